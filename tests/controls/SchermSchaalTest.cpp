// A small form rendered at the pixel ratios of real screens (1, 1.5 and 2),
// checked for what a user sees: lines whole, captions within their room, the
// start of a combo box's text, a focus cue after Tab, and a right click that
// opens the grid's menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cmath>
#include <string>
#include <vector>

#include "Bijschriften.h"
#include "Formulier.h"
#include "controls/GraphBtn.h"
#include "controls/GridCopyDlg.h"
#include "controls/KolomPopUp.h"
#include "controls/KorComboBox.h"
#include "controls/KorImages.h"
#include "controls/KorCheckBox.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLijn.h"
#include "controls/KorPanel.h"
#include "controls/KorRadioGroup.h"
#include "controls/KorSpinEdit.h"
#include "framework/KleurSchema.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/Simulatie.h"
#include "platform/core/StringList.h"
#include "tests/controls/KolomScherm.h"

using namespace platform;
using testcontrols::Formulier;

namespace {

const double Schalen[] = {1.0, 1.5, 2.0};

// The form painted into a picture at a pixel ratio.
std::unique_ptr<TBitmap> Beeld(Formulier& f, double schaal) {
  auto b = std::make_unique<TBitmap>(f.form->Width(), f.form->Height(), schaal);
  f.form->PaintTo(b->Canvas(), 0, 0);
  return b;
}

// The device pixels that lie inside drawing unit v at the scale.
std::pair<int, int> Pixels(int v, double schaal) {
  return {static_cast<int>(std::floor(v * schaal)), static_cast<int>(std::ceil((v + 1) * schaal))};
}

bool Donker(TColor k) { return GetRValue(k) < 100 && GetGValue(k) < 100 && GetBValue(k) < 100; }

// The device pixels wholly inside drawing units a up to b.
std::pair<int, int> Binnen(int a, int b, double schaal) {
  return {static_cast<int>(std::ceil(a * schaal)), static_cast<int>(std::floor(b * schaal))};
}

// Every device column from unit x1 up to x2 has a dark pixel in unit row y.
bool HorizontaalHeel(const TBitmap& b, int x1, int x2, int y) {
  double s = b.Schaal();
  auto [r0, r1] = Pixels(y, s);
  auto [k0, k1] = Binnen(x1, x2, s);
  for (int x = k0; x < k1; ++x) {
    bool donker = false;
    for (int r = r0; r < r1 && !donker; ++r) donker = Donker(b.BeeldPixel(x, r));
    if (!donker) return false;
  }
  return true;
}

bool VerticaalHeel(const TBitmap& b, int x, int y1, int y2) {
  double s = b.Schaal();
  auto [k0, k1] = Pixels(x, s);
  auto [r0, r1] = Binnen(y1, y2, s);
  for (int y = r0; y < r1; ++y) {
    bool donker = false;
    for (int k = k0; k < k1 && !donker; ++k) donker = Donker(b.BeeldPixel(k, y));
    if (!donker) return false;
  }
  return true;
}

}  // namespace

TEST(SchermSchaal, TotalLinesAndTheirPlusAreWholeAtEveryScale) {
  for (double s : Schalen) {
    SCOPED_TRACE(s);
    Formulier f;
    auto* lijn = f.Maak<TKorLijn>(20, 20);
    lijn->SetWidth(120);
    lijn->SetStyle(ssPlus);
    auto* vet = f.Maak<TKorLijn>(20, 40);
    vet->SetWidth(120);
    vet->SetVet(true);
    f.Toon();
    auto b = Beeld(f, s);
    const int h = lijn->Hoogte();
    EXPECT_TRUE(HorizontaalHeel(*b, 20 + h + 5, 20 + 120, 20 + 3));
    EXPECT_TRUE(HorizontaalHeel(*b, 20, 20 + h, 20 + 3));  // the plus
    EXPECT_TRUE(VerticaalHeel(*b, 20 + 3, 20, 20 + h));
    EXPECT_TRUE(HorizontaalHeel(*b, 20 + vet->Hoogte() + 5, 20 + 120, 40 + 4));
    // Between the sign and the line stays blank.
    EXPECT_FALSE(Donker(b->Pixel(20 + h + 2, 20 + 3)));
  }
}

TEST(SchermSchaal, APanelGradientRunsWithoutGaps) {
  for (double s : Schalen) {
    SCOPED_TRACE(s);
    Formulier f;
    auto* p = f.Maak<TKorPanel>(10, 10);
    p->SetBounds(10, 10, 60, 40);
    p->SetBevelOuter(bvNone);
    p->SetColorHigh(clWhite);
    p->SetColorLow(clBlack);
    p->SetGradient(true);
    f.Toon();
    auto b = Beeld(f, s);
    // Light to dark row after row: a row left out would show the panel's
    // own colour, the mean of the two, among the light rows.
    auto [r0, r1] = Binnen(12, 48, s);
    auto [k0, k1] = Binnen(12, 68, s);
    for (int x = k0; x < k1; x += 7) {
      int vorige = 256;
      for (int y = r0; y < r1; ++y) {
        int rood = GetRValue(b->BeeldPixel(x, y));
        ASSERT_LE(rood, vorige) << x << "," << y;
        vorige = rood;
      }
    }
  }
}

TEST(SchermSchaal, RadioCaptionsFitTheRoomOfTheirButtons) {
  // The phone group of the VA screen in the forms' font, sized by the old
  // method (the default): every caption fits its share of the group.
  struct Geval {
    std::vector<std::string> items;
    int breedte;
  };
  const Geval gevallen[] = {
      {{"Thuis", "Werk", "Mobiel", "Geen"}, 220},
      {{"Ja", "Nee"}, 100},
      {{"Man", "Vrouw"}, 120},
  };
  for (const Geval& g : gevallen) {
    Formulier f;
    auto* groep = f.Maak<TKorRadioGroup>(10, 10);
    TFont font;
    font.SetName("Tahoma");
    font.SetSize(8);
    groep->SetFont(font);
    groep->SetBounds(10, 10, g.breedte, 22);
    TStringList l;
    for (const auto& s : g.items) l.Add(s);
    groep->SetItems(l);
    f.Toon();
    ASSERT_TRUE(groep->OldHorzSizingMethod);
    ASSERT_EQ(groep->ButtonCount(), static_cast<int>(g.items.size()));
    TCanvas& c = groep->Canvas();
    c.SetFont(groep->Font());
    for (int i = 0; i < groep->ButtonCount(); ++i) {
      TRadioButton* k = groep->Buttons(i);
      EXPECT_LE(c.TextWidth(k->Caption()), k->CaptionRuimte()) << k->Caption() << " in " << g.breedte;
    }
  }
}

TEST(SchermSchaal, AComboBoxNotBeingEditedShowsTheStartOfItsText) {
  Formulier f;
  auto* voor = f.Maak<TEdit>(10, 10);
  auto* combo = f.Maak<TKorComboBox>(10, 40);
  combo->SetWidth(80);
  combo->Items().Add("Voorlopige teruggaaf inkomstenbelasting");
  combo->Items().Add("Kort");
  f.Toon();
  voor->SetFocus();
  combo->SetItemIndex(0);
  EXPECT_EQ(combo->SelStart(), 0);
  combo->SetCaption("Voorlopige aanslag inkomstenbelasting");
  EXPECT_EQ(combo->SelStart(), 0);
  // Typed at the end, the cursor stays there while editing; leaving shows the start.
  combo->SetFocus();
  Application().ProcessAlleBerichten();
  combo->SetSelStart(static_cast<int>(combo->Caption().size()));
  Simulatie::Typ("x");
  EXPECT_EQ(combo->SelStart(), static_cast<int>(combo->Caption().size()));
  Simulatie::Toets(VK_TAB);
  Application().ProcessAlleBerichten();
  ASSERT_FALSE(combo->Focused());
  EXPECT_EQ(combo->SelStart(), 0);
}

TEST(SchermSchaal, TabShowsAFocusCueOnButtonsAndCheckBoxes) {
  for (double s : Schalen) {
    SCOPED_TRACE(s);
    Formulier f;
    auto* voor = f.Maak<TEdit>(10, 10);
    auto* knop = f.Maak<TKorButton>(10, 40);
    knop->SetBounds(10, 40, 80, 25);
    auto* bit = f.Maak<TKorBitBtn>(10, 80);
    bit->SetBounds(10, 80, 80, 25);
    auto* vink = f.Maak<TKorCheckBox>(10, 120);
    vink->SetBounds(10, 120, 80, 17);
    for (TButtonControl* c : std::vector<TButtonControl*>{knop, bit, vink}) c->SetCaption("");
    f.Toon();
    voor->SetFocus();
    Application().ProcessAlleBerichten();
    // Each control as it looks without the focus, then after Tab reached it.
    std::vector<std::unique_ptr<TBitmap>> zonder;
    for (TWinControl* c : std::vector<TWinControl*>{knop, bit, vink}) {
      zonder.push_back(std::make_unique<TBitmap>(c->Width(), c->Height(), s));
      c->PaintTo(zonder.back()->Canvas(), 0, 0);
    }
    int i = 0;
    for (TWinControl* c : std::vector<TWinControl*>{knop, bit, vink}) {
      Simulatie::Toets(VK_TAB);
      Application().ProcessAlleBerichten();
      ASSERT_TRUE(c->Focused()) << i;
      TBitmap met(c->Width(), c->Height(), s);
      c->PaintTo(met.Canvas(), 0, 0);
      int anders = 0;
      for (int y = 0; y < met.BeeldHoogte(); ++y)
        for (int x = 0; x < met.BeeldBreedte(); ++x) anders += met.BeeldPixel(x, y) != zonder[i]->BeeldPixel(x, y);
      EXPECT_GT(anders, 0) << "no focus cue on control " << i;
      ++i;
    }
  }
}

TEST(SchermSchaal, FocusMovesCarryTheReasonOfTheKey) {
  Formulier f;
  auto* a = f.Maak<TEdit>(10, 10);
  auto* b = f.Maak<TEdit>(10, 40);
  f.Toon();
  a->SetFocus();
  Application().ProcessAlleBerichten();
  std::vector<TFocusReden> redenen;
  b->OnEnter = [&](TObject*) { redenen.push_back(FocusDoor::Huidig()); };
  a->OnEnter = [&](TObject*) { redenen.push_back(FocusDoor::Huidig()); };
  Simulatie::Toets(VK_TAB);
  Simulatie::Toets(VK_TAB, ssShift);
  b->SetFocus();
  // Posted by a key, the dialog manager's move keeps the key's direction.
  {
    FocusDoor door(TFocusReden::Tab);
    PostMessage(f.form->Handle(), WM_NEXTDLGCTL, 1, 0);
  }
  Application().ProcessAlleBerichten();
  EXPECT_EQ(redenen, (std::vector<TFocusReden>{TFocusReden::Tab, TFocusReden::Backtab, TFocusReden::Anders,
                                               TFocusReden::Backtab}));
  EXPECT_EQ(FocusDoor::Huidig(), TFocusReden::Anders);
}

TEST(SchermSchaal, TheSimulatedRightClickOpensTheGridMenuLikeARealOne) {
  KolomScherm s;
  s.Toon();
  s.Naar(0, 0);
  TRect r = s.grid->CellRect(1, 2);
  Simulatie::Klik(*s.grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2, mbRight);
  s.Verwerk();
  // The clicked cell became current and the menu opened, prepared for it.
  EXPECT_EQ(s.grid->Col(), 1);
  EXPECT_EQ(s.grid->Row(), 2);
  ASSERT_TRUE(s.grid->PopUp().Open());
  EXPECT_TRUE(s.grid->PopUp().MenuItem(TKolomPopUp::piEuroNaarGulden)->Visible);
  EXPECT_FALSE(s.grid->PopUp().MenuItem(TKolomPopUp::piKalender)->Visible);
  s.grid->PopUp().Sluit();
  s.Verwerk();
  // A control without a menu leaves the request to its parent's menu.
  TPopupMenu* menu = Create<TPopupMenu>(s.form);
  menu->Add("Iets");
  s.form->SetPopupMenu(menu);
  auto* paneel = Create<TPanel>(s.form);
  paneel->SetParent(s.form);
  paneel->SetBounds(300, 200, 50, 30);
  Simulatie::Klik(*paneel, 3, 3, mbRight);
  s.Verwerk();
  EXPECT_TRUE(menu->Open());
  menu->Sluit();
  s.Verwerk();
}

TEST(SchermSchaal, TheBlockDialogShowsTheGridsHeaderAndTheSchemesSelection) {
  KolomScherm s;
  s.Toon();
  s.Naar(0, 0);
  TColor selectie = KleurSelectie;
  KleurSelectie = RGB(0x20, 0x80, 0x40);
  ModaalTest::Actie([&](TCustomForm& f) {
    auto& d = dynamic_cast<TGridCopyDlg&>(f);
    // The header in the grid's own header font, over the grid's own widths.
    EXPECT_TRUE(d.Grid1->KopFont == s.grid->FixedFont());
    EXPECT_EQ(d.Grid1->ColWidths(3), s.grid->ColWidths(3));
    d.Grid1->SetSelection(TGridRect{0, 1, 1, 2});
    for (double schaal : Schalen) {
      TBitmap b(d.Grid1->Width(), d.Grid1->Height(), schaal);
      d.Grid1->PaintTo(b.Canvas(), 0, 0);
      // The bottom right of a selected cell that has not the focus: no glyph there.
      TRect r = d.Grid1->CellRect(1, 2);
      EXPECT_EQ(ColorToRGB(b.Pixel(r.Right - 2, r.Bottom - 2)), ColorToRGB(KleurSelectie)) << schaal;
    }
    d.SetModalResult(mrCancel);
  });
  s.grid->PopMeerdereCellen();
  KleurSelectie = selectie;
}

TEST(SchermSchaal, EditFieldsShareOneFlatSquareFrame) {
  for (double schaal : Schalen) {
    SCOPED_TRACE(schaal);
    Formulier f;
    auto* edit = f.Maak<TEdit>(10, 10);
    auto* spin = f.Maak<TKorSpinEdit>(10, 40);
    auto* combo = f.Maak<TKorComboBox>(10, 70);
    f.Toon();
    for (TWinControl* c : std::vector<TWinControl*>{edit, spin, combo}) {
      c->SetWidth(100);
      TBitmap b(c->Width(), c->Height(), schaal);
      c->PaintTo(b.Canvas(), 0, 0);
      const int bw = b.BeeldBreedte(), bh = b.BeeldHoogte();
      // Square corners and the whole edge in one frame colour.
      TColor rand = b.BeeldPixel(0, 0);
      EXPECT_LT(GetRValue(rand), 200) << c->ClassName();
      for (auto [x, y] : std::vector<std::pair<int, int>>{{bw - 1, 0}, {0, bh - 1}, {bw - 1, bh - 1}, {bw / 3, 0},
                                                          {bw / 3, bh - 1}, {0, bh / 2}})
        EXPECT_EQ(b.BeeldPixel(x, y), rand) << c->ClassName() << " " << x << "," << y;
    }
  }
}

TEST(SchermSchaal, PicturesAndTheSpecialButtonAreDrawnAtTheScreensPixels) {
  MaakKorImages();
  for (double schaal : Schalen) {
    SCOPED_TRACE(schaal);
    Formulier f;
    auto* knop = f.Maak<TSpecBtn>(10, 10);
    knop->SetBounds(10, 10, 90, 24);
    knop->SetCaption("Verzend/Print...");
    f.Toon();
    auto b = Beeld(f, schaal);
    // The button's strip was built at the screen's pixels, not stretched to them.
    EXPECT_EQ(knop->Strip().Schaal(), schaal);
    EXPECT_EQ(knop->Strip().BeeldBreedte(), static_cast<int>(90 * schaal + 0.5));
    // A picture of the list: above ratio 1 its own pixels at twice the size.
    TBitmap laag, hoog;
    ASSERT_TRUE(dmKorImages->imlWaarschuwingen->GetBitmap(9, laag, &hoog));
    ASSERT_EQ(hoog.Schaal(), 2.0);
    TBitmap doel(16, 16, schaal);
    dmKorImages->imlWaarschuwingen->Draw(doel.Canvas(), 0, 0, 9);
    if (schaal == 2.0) {
      int anders = 0;
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
          if (hoog.BeeldPixel(x, y) != dmKorImages->imlWaarschuwingen->Transparant(9))
            anders += doel.BeeldPixel(x, y) != hoog.BeeldPixel(x, y);
      EXPECT_EQ(anders, 0);
    }
  }
  VrijKorImages();
}

namespace {
TEST(SchermSchaal, TheSimulatedRightClickLeavesTheEditedCellFormatted) {
  for (TMouseButton knop : {mbLeft, mbRight}) {
    KolomScherm s;
    s.Toon();
    s.Naar(2, 0);
    s.Typ("12,5");
    TRect r = s.grid->CellRect(1, 2);
    Simulatie::Klik(*s.grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2, knop);
    s.Verwerk();
    EXPECT_EQ(s.Cel(2, 0), "      12,50%") << knop;
    EXPECT_EQ(s.rec.Perc[0], 12.5L) << knop;
    EXPECT_EQ(s.grid->Col(), 1) << knop;
    if (s.grid->PopUp().Open()) s.grid->PopUp().Sluit();
    s.Verwerk();
  }
}
}  // namespace

namespace {
TEST(SchermSchaal, TheRowsOfATwoColumnRadioGroupStandApart) {
  for (double s : Schalen) {
    SCOPED_TRACE(s);
    Formulier f;
    auto* groep = f.Maak<TKorRadioGroup>(10, 10);
    TFont font;
    font.SetName("Tahoma");
    font.SetSize(8);
    groep->SetFont(font);
    TStringList l;
    for (const char* t : {"Gehuwd", "Samenwonend", "Alleenstaand", "Weduwe"}) l.Add(t);
    groep->SetItems(l);
    groep->OldHorzSizingMethod = false;
    groep->SetArrangement(baTwoCols);
    f.Toon();
    auto b = Beeld(f, s);
    // Down the middle of the first column's marks: each mark's outline is a
    // top and a bottom edge, and the lower mark's top edge starts below the
    // upper mark's bottom edge with at least one pixel between them.
    TRadioButton* boven = groep->Buttons(0);
    TRadioButton* onder = groep->Buttons(1);
    ASSERT_EQ(boven->Left(), onder->Left());
    const int x = static_cast<int>(std::lround((groep->Left() + boven->Left() + 6) * s));
    const int y0 = static_cast<int>(std::floor((groep->Top() + boven->Top()) * s));
    const int y1 = static_cast<int>(std::ceil((groep->Top() + onder->Top() + onder->Height()) * s));
    std::vector<std::pair<int, int>> randen;  // runs of outline rows
    for (int y = y0; y < y1 && y < b->BeeldHoogte(); ++y) {
      if (GetRValue(ColorToRGB(b->BeeldPixel(x, y))) >= 0xD0) continue;
      if (!randen.empty() && randen.back().second == y - 1) randen.back().second = y;
      else randen.push_back({y, y});
    }
    ASSERT_EQ(randen.size(), 4u);
    EXPECT_GE(randen[2].first - randen[1].second, 2);
  }
}
}  // namespace

namespace {
TEST(SchermSchaal, TheDropdownChoosesInTheSchemesSelectionColours) {
  const TColor selectie = KleurSelectie, selectieTekst = KleurSelectieTekst;
  KleurSelectie = RGB(0x20, 0x80, 0x40);
  KleurSelectieTekst = clWhite;
  Formulier f;
  auto* combo = f.Maak<TKorComboBox>(10, 10);
  combo->SetWidth(120);
  for (const char* t : {"Een", "Twee", "Drie"}) combo->Items().Add(t);
  f.Toon();
  combo->SetItemIndex(1);
  combo->SetDroppedDown(true);
  Application().ProcessAlleBerichten();
  ASSERT_TRUE(combo->DroppedDown());
  QWidget* lijst = QApplication::activePopupWidget();
  ASSERT_NE(lijst, nullptr);
  const QImage beeld = lijst->grab().toImage();
  // The chosen line is drawn in shades of the scheme's selection colour (a
  // green here), none in the style's blue.
  int inSchema = 0, blauw = 0;
  for (int y = 0; y < beeld.height(); ++y)
    for (int x = 0; x < beeld.width(); ++x) {
      const QColor k = beeld.pixelColor(x, y);
      if (k.green() - k.red() > 8 && k.green() - k.blue() > 4) ++inSchema;
      if (k.blue() - k.red() > 16 && k.blue() - k.green() > 8) ++blauw;
    }
  EXPECT_GT(inSchema, 100);
  EXPECT_EQ(blauw, 0);
  combo->SetDroppedDown(false);
  Application().ProcessAlleBerichten();
  KleurSelectie = selectie;
  KleurSelectieTekst = selectieTekst;
}
}  // namespace

namespace {
TEST(SchermSchaal, ASmallFontKeepsTheMarksOfAGroupWhole) {
  // The screens' groups in the scheme's smallest font: its line is lower than
  // the mark, so the buttons take the mark's height and the rows stand apart.
  for (TArrangement a : {baHorizontal, baVertical, baTwoCols}) {
    for (bool oud : {true, false}) {
      SCOPED_TRACE(std::to_string(a) + (oud ? " old" : " new"));
      Formulier f;
      auto* groep = f.Maak<TKorRadioGroup>(10, 10);
      TFont font;
      font.SetName("Tahoma");
      font.SetHeight(-9);
      groep->SetFont(font);
      groep->OldHorzSizingMethod = oud;
      groep->SetBounds(10, 10, 300, 24);
      groep->SetArrangement(a);
      TStringList l;
      for (const char* t : {"Loopt", "Aangevraagd", "Muteert", "Niet"}) l.Add(t);
      groep->SetItems(l);
      f.Toon();
      ASSERT_GE(groep->Buttons(0)->MarkHoogte(), 12);
      for (double s : Schalen) {
        const auto fouten = testcontrols::AfgesnedenBijschriften(*f.form, s);
        EXPECT_TRUE(fouten.empty()) << s << ": " << (fouten.empty() ? "" : fouten.front());
      }
    }
  }
}
}  // namespace
