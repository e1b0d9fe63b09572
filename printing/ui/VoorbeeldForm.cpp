/*
 * Builds the common part of a print preview window: a drawing area above a bottom panel, with
 * helpers that put zoom, page and print buttons where the caller wants them. Showing the window
 * directs report output to the screen by setting the shared UitvoerSoort, SchermAf and
 * TeTonenPagina. Buttons, keys and mouse wheel then end in a zoom, a scroll or a page turn. The
 * page size comes back as a window message and is handed to the drawing area. AfdrukBezig blocks
 * zooming and closing while it is set.
 */
#include "printing/ui/VoorbeeldForm.h"

#include "controls/ControlBouw.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorPanel.h"
#include "framework/KleurSchema.h"
#include "platform/core/Printers.h"
#include "printing/PrinterUitvoer.h"
#include "printing/RapportStatus.h"
#include "printing/ui/VoorbeeldVlak.h"

using namespace platform;

TVoorbeeldForm::TVoorbeeldForm(TComponent* owner, const TVoorbeeldSoort& soort)
    : TKorDlgForm(owner), soort_(soort) {
  SetName(soort.naam);
  SetCaption(soort.titel);
  SetBounds(0, 0, 820, 640);
  KeyPreview = true;
  pOnder = Create<TKorPanel>(this);
  pOnder->SetParent(this);
  pOnder->SetAlign(alBottom);
  pOnder->SetHeight(soort.onderHoogte);
  vlak_ = std::make_unique<TVoorbeeldVlak>(*this, [this](int delta) { Scroll(delta); });
  vlak_->WordSchermBeeld();
}

// SchermAf is shared, so it is cleared only while it still holds this window's handle; a handle
// set since by another window stays.
TVoorbeeldForm::~TVoorbeeldForm() {
  if (SchermAf == Handle()) SchermAf = 0;
}

TKorSpeedButton* TVoorbeeldForm::Knop(TWinControl* ouder, int x, int y, int b, const std::string& tekst,
                                      const std::string& hint) {
  return controlbouw::MetHint(Maak<TKorSpeedButton>(ouder, x, y, b, 25, tekst), hint);
}

// The values start 102 to the right of captions 100 wide, leaving a gap of 2: with x = 10 they
// stand at 112.
void TVoorbeeldForm::MaakPaginaNummers(TWinControl* ouder, int x, int y, int regelAfstand, int hoogte) {
  lblHuidigePagina = Maak<TNewLabel>(ouder, x, y, 100, hoogte, "Huidige pagina:");
  LHuidigNum = Maak<TNewLabel>(ouder, x + 102, y, 40, hoogte);
  lblLaatstePagina = Maak<TNewLabel>(ouder, x, y + regelAfstand, 100, hoogte, "Laatste pagina:");
  LLaatsteNum = Maak<TNewLabel>(ouder, x + 102, y + regelAfstand, 40, hoogte);
}

void TVoorbeeldForm::MaakZoomKnoppen(TWinControl* ouder, int y, int xVerkleinen, int xVergroten, int xSchaal100,
                                     const std::string& hintSchaal100) {
  spbSchaal100 = Knop(ouder, xSchaal100, y, 28, "", hintSchaal100);
  spbVergroten = Knop(ouder, xVergroten, y, 28, "", "Vergroten");
  spbVerkleinen = Knop(ouder, xVerkleinen, y, 28, "", "Verkleinen");
  ZetZoomPlaatjes(*spbVerkleinen, *spbVergroten, *spbSchaal100);
  // One handler serves all three buttons; ZoomKnop tells them apart by the sender's pointer.
  for (TKorSpeedButton* k : {spbSchaal100, spbVergroten, spbVerkleinen})
    k->OnClick = [this](TObject* knop) { ZoomKnop(knop); };
}

void TVoorbeeldForm::MaakBladerPaneel(int x, int y, int b, int h) {
  pBladeren = Maak<TKorPanel>(pOnder, x, y, b, h);
  pBladeren->SetBevelOuter(bvNone);
}

// Call MaakBladerPaneel first, since pBladeren becomes the parent of both buttons.
void TVoorbeeldForm::MaakPaginaKnoppen(int xVorige, int xVolgende, int y, int b) {
  vorigeKnop_ = Knop(pBladeren, xVorige, y, b, "<", "Vorige pagina (Pg Up)");
  volgendeKnop_ = Knop(pBladeren, xVolgende, y, b, ">", "Volgende pagina (Pg Dn)");
  vorigeKnop_->OnClick = [this](TObject*) { VorigePagina(); };
  volgendeKnop_->OnClick = [this](TObject*) { VolgendePagina(); };
}

void TVoorbeeldForm::MaakAfdrukKnop(int x, int y, int b, const std::string& hint) {
  afdrukKnop_ = Knop(pOnder, x, y, b, "&Afdrukken", hint);
  afdrukKnop_->OnClick = [this](TObject*) { Afdrukken(); };
}

void TVoorbeeldForm::ZetOrientatie(bool liggend) {
  TPrinter& pr = Printer();
  // A printer that can't change orientation keeps its setting.
  if (pr.KanOrientatie()) pr.SetOrientatie(liggend ? poLandscape : poPortrait);
}

void TVoorbeeldForm::DoShow() {
  TKorDlgForm::DoShow();
  FormShow();
}

void TVoorbeeldForm::FormShow() {
  pOnder->SetColor(PaneelKleur);
  UitvoerSoort = uvScherm;
  SchermAf = Handle();
  // Each showing starts again at page 1.
  TeTonenPagina = 1;
}

void TVoorbeeldForm::ZoomKnop(TObject* knop) {
  if (AfdrukBezig) return;
  if (knop == spbSchaal100) vlak_->Zoom(0);
  else if (knop == spbVergroten) vlak_->Zoom(soort_.vergroten);
  else if (knop == spbVerkleinen) vlak_->Zoom(0.9L);
  else return;
  TekenOpnieuw();
}

bool TVoorbeeldForm::ZoomToets(uint16_t key, TShiftState shift) {
  // Shift must be tested first: the same key with Shift enlarges, without it returns to 100%. The
  // result is true even when ZoomKnop ignores the request during printing.
  if (key == VK_ADD || (key == VK_OEM_PLUS && (shift & ssShift))) ZoomKnop(spbVergroten);
  else if (key == VK_SPACE || key == VK_OEM_PLUS) ZoomKnop(spbSchaal100);
  else if (key == VK_SUBTRACT || key == VK_OEM_MINUS) ZoomKnop(spbVerkleinen);
  else return false;
  return true;
}

// Turns the page only when the drawing area can't scroll further. A positive delta goes back: at
// the top of page 3 it shows page 2 at its end, so reading continues without a jump.
void TVoorbeeldForm::Scroll(int delta) {
  if (vlak_->Scroll(delta)) return;
  if (delta > 0 && HeeftVorigePagina()) {
    VorigePagina();
    vlak_->NaarEinde();
  } else if (delta < 0 && HeeftVolgendePagina()) {
    VolgendePagina();
  }
}

bool TVoorbeeldForm::DoMouseWheel(TShiftState, int delta, TPoint) {
  Scroll(delta);
  return true;
}

void TVoorbeeldForm::Bladeren(bool vooruit, TShiftState) {
  if (vooruit) VolgendePagina();
  else VorigePagina();
}

void TVoorbeeldForm::KeyDown(uint16_t& key, TShiftState shift) {
  switch (key) {
    case VK_PRIOR: Bladeren(false, shift); break;
    case VK_NEXT: Bladeren(true, shift); break;
    case VK_LEFT: vlak_->Horizontaal(-1); break;
    case VK_RIGHT: vlak_->Horizontaal(1); break;
    default: break;
  }
  // The key is passed on unchanged, so the base class also sees the keys handled above.
  TKorDlgForm::KeyDown(key, shift);
}

void TVoorbeeldForm::PasVensterAan() { vlak_->PasVensterAan(*this, *pOnder, soort_.rand); }

void TVoorbeeldForm::Activate() {
  TKorDlgForm::Activate();
  PasVensterAan();
}

// While printing the base class isn't even asked.
bool TVoorbeeldForm::CloseQuery() { return !AfdrukBezig && TKorDlgForm::CloseQuery(); }

void TVoorbeeldForm::WndProc(TMessage& m) {
  if (m.Msg == SchermMaatBericht) {
    vlak_->PaginaMaat(static_cast<int>(m.WParam), static_cast<int>(m.LParam));
    return;
  }
  TKorDlgForm::WndProc(m);
}
