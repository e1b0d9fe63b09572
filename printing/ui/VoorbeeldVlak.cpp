/*
 * Builds the scrolling page area of a preview and keeps it in step with the printing engine's
 * shared state. The panels are nested: the scroll box holds the grey background, that holds the
 * white page, and that holds the picture which beeld_ wraps for the engine. PaginaMaat sizes the
 * panels and the bars' ranges, and PasVensterAan reads the background's size, so the page size has
 * to come first. Zoom changes the shared ZoomPercentage and ZoomExtended and recalculates the
 * metrics but draws nothing; the caller has to draw the page again.
 */
#include "printing/ui/VoorbeeldVlak.h"

#include <cmath>

#include "controls/KorPanel.h"
#include "platform/Buttons.h"
#include "platform/ControlBouw.h"
#include "platform/SchermMaten.h"
#include "printing/PrinterUitvoer.h"
#include "printing/RapportStatus.h"

using namespace platform;

namespace {

// The scroll box hands the wheel to its window.
class TVoorbeeldScrollBox : public TScrollBox {
 public:
  explicit TVoorbeeldScrollBox(TComponent* owner) : TScrollBox(owner) {}
  std::function<void(int)> wiel;

 protected:
  bool DoMouseWheel(TShiftState shift, int delta, TPoint muis) override {
    // Without a handler the box treats the wheel in its own way. With one the turn is reported as
    // handled, so the box does not scroll on top of what the handler did.
    if (!wiel) return TScrollBox::DoMouseWheel(shift, delta, muis);
    wiel(delta);
    return true;
  }
};

TKorPanel* Paneel(TWinControl* ouder) {
  auto* p = Plaats<TKorPanel>(ouder, "");
  p->SetBevelOuter(bvNone);
  return p;
}

enum class TZoom { Uit, In, Origineel };

// A magnifier with the zoom's sign in its glass, on fuchsia (the transparent colour).
void TekenVergrootglas(platform::TBitmap& b, TZoom soort) {
  using namespace platform;
  TCanvas& c = b.Canvas();
  c.Brush().Style = bsSolid;
  c.Brush().Color = clFuchsia;
  c.FillRect(Rect(0, 0, 16, 16));
  c.Pen().Color = RGB(40, 40, 40);
  c.Brush().Color = clWhite;
  c.Ellipse(1, 1, 12, 12);
  // Two parallel strokes, one pixel apart, make the handle thicker than the rim.
  for (int d = 0; d < 2; ++d) {
    c.MoveTo(10 + d, 11);
    c.LineTo(15 + d, 16);
  }
  c.Pen().Color = RGB(0, 0, 160);
  if (soort == TZoom::Origineel) {
    for (int x : {4, 8}) {
      c.MoveTo(x, 4);
      c.LineTo(x, 9);
    }
    c.SetPixel(6, 5, RGB(0, 0, 160));
    c.SetPixel(6, 7, RGB(0, 0, 160));
  } else {
    c.MoveTo(4, 6);
    c.LineTo(9, 6);
    if (soort == TZoom::In) {
      c.MoveTo(6, 4);
      c.LineTo(6, 9);
    }
  }
  // The buttons take the lower left pixel as the transparent colour.
  c.SetPixel(0, 15, clFuchsia);
}

void ZetZoomPlaatje(platform::TSpeedButton& knop, TZoom soort) {
  platform::TBitmap b(16, 16);
  TekenVergrootglas(b, soort);
  knop.SetGlyph(b);
}

}  // namespace

void ZetZoomPlaatjes(platform::TSpeedButton& verkleinen, platform::TSpeedButton& vergroten,
                     platform::TSpeedButton& schaal100) {
  ZetZoomPlaatje(verkleinen, TZoom::Uit);
  ZetZoomPlaatje(vergroten, TZoom::In);
  ZetZoomPlaatje(schaal100, TZoom::Origineel);
}

// The form owns the box and the picture; beeld_ belongs to this object and refers to that picture.
// Whatever `wiel` captures has to live as long as the box can receive wheel turns.
TVoorbeeldVlak::TVoorbeeldVlak(TCustomForm& form, std::function<void(int delta)> wiel) {
  auto* box = Create<TVoorbeeldScrollBox>(&form);
  box->wiel = std::move(wiel);
  ScrollBox = box;
  ScrollBox->SetParent(&form);
  ScrollBox->SetAlign(alClient);
  ScrollBox->SetColor(clGray);
  pBackGround = Paneel(ScrollBox);
  pBackGround->SetColor(clGray);
  pImage = Paneel(pBackGround);
  pImage->SetColor(clWhite);
  imVoorbeeld = Create<TImage>(&form);
  imVoorbeeld->SetParent(pImage);
  beeld_ = std::make_unique<TPaginaBeeld>(*imVoorbeeld);
}

TVoorbeeldVlak::~TVoorbeeldVlak() {
  // The shared pointers are cleared only while they still lead to this page image, so one set by
  // another preview stays. beeld_ still exists here, because members are destroyed after the
  // destructor's body.
  if (SchermBeeld == beeld_.get()) SchermBeeld = nullptr;
  if (OutputCanvas == &beeld_->Canvas()) OutputCanvas = nullptr;
}

void TVoorbeeldVlak::WordSchermBeeld() { SchermBeeld = beeld_.get(); }

void TVoorbeeldVlak::PaginaMaat(int breedte, int hoogte) {
  TControlScrollBar& h = ScrollBox->HorzScrollBar();
  TControlScrollBar& v = ScrollBox->VertScrollBar();
  // The scroll positions are subtracted so that the same part of the page stays in view. A page of
  // 600 by 800 with the vertical bar at 100 gives a background of 620 by 820 with its top at -100.
  pBackGround->SetBounds(-h.Position(), -v.Position(), breedte + 20, hoogte + 20);
  pImage->SetBounds(10, 10, breedte, hoogte);
  h.SetRange(breedte + 20);
  v.SetRange(hoogte + 20);
}

void TVoorbeeldVlak::NaarBegin() {
  ScrollBox->HorzScrollBar().SetPosition(0);
  ScrollBox->VertScrollBar().SetPosition(0);
}

bool TVoorbeeldVlak::Scroll(int delta) {
  TControlScrollBar& v = ScrollBox->VertScrollBar();
  const int oud = v.Position();
  // The division drops the remainder: a delta of 120 goes 3 increments up, -120 goes 3 down. The
  // position is read back afterwards to see whether the bar moved.
  v.SetPosition(oud - (delta / 40) * v.Increment);
  return v.Position() != oud;
}

void TVoorbeeldVlak::NaarEinde() {
  TControlScrollBar& v = ScrollBox->VertScrollBar();
  v.SetPosition(v.Range());
}

void TVoorbeeldVlak::Horizontaal(int stappen) {
  TControlScrollBar& h = ScrollBox->HorzScrollBar();
  h.SetPosition(h.Position() + stappen * h.Increment);
}

void TVoorbeeldVlak::Verticaal(int stappen) {
  TControlScrollBar& v = ScrollBox->VertScrollBar();
  v.SetPosition(v.Position() + stappen * v.Increment);
}

void TVoorbeeldVlak::Herbereken() {
  // The metrics are those of the screen, on the page image's canvas.
  const int soort = UitvoerSoort;
  // The calculation works from the shared output kind and canvas, so both are switched for its
  // duration and put back on either way out. Without that, an exception would leave the page image
  // as the canvas for later output.
  TAfdrukCanvas* oud = OutputCanvas;
  UitvoerSoort = uvScherm;
  OutputCanvas = &beeld_->Canvas();
  try {
    BerekenGlobalePrintervariabelen();
  } catch (...) {
    OutputCanvas = oud;
    UitvoerSoort = soort;
    throw;
  }
  OutputCanvas = oud;
  UitvoerSoort = soort;
}

void TVoorbeeldVlak::Zoom(long double factor) {
  // The effective zoom from before the step is kept, because Herbereken may change the
  // ZoomExtended that `stap` sets.
  const long double effectief = ZoomExtended;
  auto stap = [&] {
    ZoomPercentage = static_cast<int>(std::nearbyint(ZoomPercentage * factor));
    ZoomExtended = ZoomPercentage;
    Herbereken();
  };
  if (factor == 0) {
    factor = 1;
    ZoomPercentage = 100;
    ZoomExtended = 100;
    Herbereken();
  } else {
    stap();
  }
  // One extra step at most. With factor 1.1, 100 becomes 110; if the effective zoom is still 100
  // after that, the percentage goes on to 121. A return to 100 is excluded, so the reset with
  // factor 0 never takes a second step.
  if (std::fabs(ZoomExtended - effectief) < 0.0001L && ZoomPercentage != 100) stap();
}

void TVoorbeeldVlak::PasVensterAan(TCustomForm& form, const TControl& onder, int rand) {
  // The window's frame, the page with its rim and room for a scroll bar are added up. With a work
  // area 1920 wide and `rand` 10, 1900 is available; a needed width of 700 is centred at 610 from
  // the work area's left. A size that does not fit takes all the available space, separately for
  // width and height.
  const int breedte = form.Width() - form.ClientWidth() + pBackGround->Width() + ScrollBalkBreedte() + 2;
  const int hoogte =
      form.Height() - form.ClientHeight() + onder.Height() + pBackGround->Height() + ScrollBalkBreedte() + 2;
  const TRect werk = SchermMaten().WerkGebied();
  const int links = werk.Left + rand, boven = werk.Top + rand;
  const int beschikbaarB = werk.Width() - 2 * rand, beschikbaarH = werk.Height() - 2 * rand;
  int x = links, y = boven, b = beschikbaarB, h = beschikbaarH;
  if (breedte <= beschikbaarB) {
    b = breedte;
    x = links + (beschikbaarB - breedte) / 2;
  }
  if (hoogte <= beschikbaarH) {
    h = hoogte;
    y = boven + (beschikbaarH - hoogte) / 2;
  }
  form.SetBounds(x, y, b, h);
}
