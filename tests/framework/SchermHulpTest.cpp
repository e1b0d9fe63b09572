#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/KorBasis.h"
#include "framework/SchermHulp.h"
#include "framework/yxAlgAll.h"
#include "platform/Application.h"
#include "platform/SchermMaten.h"
#include "platform/StdCtrls.h"

using namespace platform;

namespace {

// A binding host that records the field-changed messages it gets.
class Host : public TForm {
 public:
  using TForm::TForm;
  std::vector<int> items;
  void WndProc(TMessage& m) override {
    if (m.Msg == WM_VELDGEWIJZIGD) {
      items.push_back(static_cast<int>((m.LParam >> 16) & 0xFFFF));
      EXPECT_EQ(m.WParam, 0u);
      EXPECT_EQ(m.LParam & 0xFFFF, 0);
      return;
    }
    TForm::WndProc(m);
  }
};

}  // namespace

namespace {

// The shared flags as the program starts, taken before any test changes them.
struct TStartVlaggen {
  bool invoerGeldig = false, bestandGewijzigd = true, schermGewijzigd = false, meldWijzigingen = false;
  platform::TForm* huidig = nullptr;
  std::string valuta;
};
TStartVlaggen StartVlaggen;

class StartVlaggenOmgeving : public ::testing::Environment {
 public:
  void SetUp() override {
    StartVlaggen = {InvoerGeldig, BestandGewijzigd, SchermGewijzigd, MeldWijzigingen, HuidigKorForm, ValutaTekst};
  }
};
[[maybe_unused]] const ::testing::Environment* const kOmgeving =
    ::testing::AddGlobalTestEnvironment(new StartVlaggenOmgeving);

}  // namespace

TEST(SchermHulp, SharedFlagsStartAsTheUnitLeavesThem) {
  EXPECT_TRUE(StartVlaggen.invoerGeldig);
  EXPECT_FALSE(StartVlaggen.bestandGewijzigd);
  EXPECT_TRUE(StartVlaggen.schermGewijzigd);
  EXPECT_TRUE(StartVlaggen.meldWijzigingen);
  EXPECT_EQ(StartVlaggen.huidig, nullptr);
  EXPECT_EQ(StartVlaggen.valuta, "e");
  EXPECT_EQ(KorStatusTekst[0], "");
  EXPECT_EQ(KorStatusTekst[9], "Fout");
  EXPECT_EQ(KorStatusTekst[10], "Geen toegang tot deze pagina");
}

TEST(SchermHulp, MeldSchermUpdateSendsTheItemToTheHostAndWaits) {
  MeldSchermUpdate(1001);  // no binding host: nothing
  auto* host = Create<Host>(nullptr);
  HuidigKorForm = host;
  MeldSchermUpdate(1001);
  MeldSchermUpdate(24999);
  EXPECT_EQ(host->items, (std::vector<int>{1001, 24999}));  // handled at once, not queued
  MeldWijzigingen = false;
  MeldSchermUpdate(5);
  MeldWijzigingen = true;
  EXPECT_EQ(host->items.size(), 2u);
  HuidigKorForm = nullptr;
  host->Free();
}

TEST(SchermHulp, TheUpdateLockNestsForOneFormAndIgnoresOthers) {
  auto* a = Create<TForm>(nullptr);
  auto* b = Create<TForm>(nullptr);
  VergrendelScherm(a);
  VergrendelScherm(a);
  VergrendelScherm(b);  // another form while one is locked: nothing
  EXPECT_EQ(SchermVergrendeling(), 2);
  OntgrendelScherm(b);
  EXPECT_EQ(SchermVergrendeling(), 2);
  OntgrendelScherm(a);
  EXPECT_EQ(SchermVergrendeling(), 1);
  EXPECT_FALSE(LockWindowUpdate(b->Handle()));  // still locked
  OntgrendelScherm(a);
  EXPECT_EQ(SchermVergrendeling(), 0);
  EXPECT_TRUE(LockWindowUpdate(b->Handle()));
  LockWindowUpdate(0);
  OntgrendelScherm(a);  // without a lock: nothing
  EXPECT_EQ(SchermVergrendeling(), 0);
  a->Free();
  b->Free();
}

TEST(SchermHulp, ColourArithmeticOnTheBytes) {
  uint8_t a, b, c;
  KleurNaarRGB(RGB(10, 20, 30), a, b, c);
  EXPECT_EQ(a, 30);  // blue
  EXPECT_EQ(b, 20);
  EXPECT_EQ(c, 10);  // red
  EXPECT_TRUE(IsDonkereKleur(RGB(128, 128, 128)));
  EXPECT_FALSE(IsDonkereKleur(RGB(129, 0, 0)));
  EXPECT_TRUE(IsLichteKleur(RGB(129, 129, 129)));
  EXPECT_FALSE(IsLichteKleur(RGB(255, 255, 128)));
  EXPECT_TRUE(IsDonkereKleur(clBlack));
  EXPECT_TRUE(IsLichteKleur(clWhite));
  EXPECT_EQ(VeranderHelderheid(RGB(10, 250, 100), 10), RGB(20, 255, 110));
  EXPECT_EQ(VeranderHelderheid(RGB(5, 250, 100), -10), RGB(0, 240, 90));
  EXPECT_EQ(MengKleuren(clSilver, clGray), RGB(160, 160, 160));
  EXPECT_EQ(MengKleuren(RGB(1, 2, 3), RGB(2, 3, 4)), RGB(1, 2, 3));
  // System colours are resolved first.
  int32_t venster = ColorToRGB(clWindow);
  EXPECT_EQ(VeranderHelderheid(clWindow, 0), venster);
}

TEST(SchermHulp, ScreenScalingFollowsTheScreensMeasures) {
  VasteSchermMaten scherm(1920, 1080, 120, 8);
  ZetSchermMaten(&scherm);
  EXPECT_EQ(SchermResolutie(), "1920x1080");
  EXPECT_FALSE(MeerDan256Kleuren());
  EXPECT_EQ(StandaardFontGrootte(), 6);  // MulDiv(8, 96, 120) = 6.4
  EXPECT_EQ(SchermSchaal(), 15);        // min(1920 div 95, 1080 div 71) = min(20, 15)
  EXPECT_EQ(SchaalPixels(96), 120);
  EXPECT_EQ(SchaalPixels(9 * 95), 1069);
  VasteSchermMaten klassiek(1024, 768, 96);
  ZetSchermMaten(&klassiek);
  EXPECT_EQ(StandaardFontGrootte(), 8);
  EXPECT_TRUE(MeerDan256Kleuren());
  ZetSchermMaten(nullptr);
}

TEST(SchermHulp, UniqueNamesControlSearchAndPositionOnTheForm) {
  auto* form = Create<TForm>(nullptr);
  EXPECT_EQ(UniekeNaam("ActionManager", form), "ActionManager1");
  Create<TComponent>(form)->SetName("ActionManager1");
  Create<TComponent>(form)->SetName("actionmanager2");
  EXPECT_EQ(UniekeNaam("ActionManager", form), "ActionManager3");
  EXPECT_EQ(UniekeNaam("X", nullptr), "X1");

  auto* p1 = Create<TPanel>(form);
  p1->SetParent(form);
  p1->SetBounds(10, 20, 200, 100);
  auto* label = Create<TLabel>(form);
  label->SetParent(form);
  auto* p2 = Create<TPanel>(form);
  p2->SetParent(p1);
  p2->SetBounds(5, 7, 100, 50);
  auto* knop = Create<TButton>(form);
  knop->SetParent(p2);
  knop->SetBounds(3, 4, 20, 20);
  auto* edit = Create<TEdit>(form);
  edit->SetParent(form);
  // Depth first: the button inside the first panel is found before the later edit.
  EXPECT_EQ(ZoekControl<TButtonControl>(form), knop);
  EXPECT_EQ(ZoekControl<TPanel>(form), p1);
  EXPECT_EQ(ZoekControl<TLabel>(form), label);
  EXPECT_EQ(ZoekControl<TEdit>(form), edit);
  EXPECT_EQ(ZoekControl<TEdit>(p1), nullptr);
  int x = 0, y = 0;
  PositieOpForm(knop, x, y);
  EXPECT_EQ(x, 18);
  EXPECT_EQ(y, 31);
  form->Free();
}

TEST(SchermHulp, TextMeasuresWithFixedMetrics) {
  VasteFontMeter meter(6, 12);
  ZetFontMeter(&meter);
  TFont f;
  EXPECT_EQ(MaxTekstPixels({"ab", "abcd", ""}, f), 24);
  f.SetStyle(fsItalic);
  EXPECT_EQ(MaxTekstPixels({"ab", "abcd"}, f), 30);  // italic: one space more
  int dh = 0, dw = 0;
  f.SetStyle(0);
  TekstMaatVerschil(dh, dw, {"a", "bb"}, 15, f, {"a", "bb", "ccccc"});
  EXPECT_EQ(dh, 15);
  EXPECT_EQ(dw, 18);
  ZetFontMeter(nullptr);
}

TEST(SchermHulp, TekenWaardeDrawsTextsLeftAndNumbersRightWithTheSign) {
  // The sign the amounts start with, as before a main window sets the screens' sign.
  const std::string vorigTeken = ValutaTekst;
  ValutaTekst = "e";
  struct Terug {
    const std::string& teken;
    ~Terug() { ValutaTekst = teken; }
  } terug{vorigTeken};
  TBitmap b(120, 16);
  TCanvas& c = b.Canvas();
  auto wis = [&] {
    c.Brush().Style = bsSolid;
    c.Brush().Color = clWhite;
    c.FillRect(Rect(0, 0, 120, 16));
    c.Brush().Style = bsClear;
  };
  auto inkt = [&](int van, int tot) {
    for (int x = std::max(van, 0); x < std::min(tot, 120); ++x)
      for (int y = 0; y < 16; ++y)
        if (b.Pixel(x, y) != clWhite) return true;
    return false;
  };
  c.Font().SetColor(clBlack);
  wis();
  // A number with the currency sign: the number ends at the right edge minus the offset.
  TekenWaarde("e 1.234", Rect(0, 0, 120, 16), c, 2, 0, valExt, vdNormaal, "");
  int w = c.TextWidth("1.234"), we = c.TextWidth("e");
  EXPECT_TRUE(inkt(2, 2 + we));                 // the sign at the left plus the offset
  EXPECT_FALSE(inkt(2 + we + 2, 118 - w - 2));  // nothing between sign and number
  EXPECT_TRUE(inkt(118 - w, 118));              // the number, right-aligned
  // Without room for the sign only the number is drawn.
  wis();
  TekenWaarde("123456789012345678", Rect(0, 0, 40, 16), c, 0, 0, valExt, vdSpeciaal, "EUR");
  EXPECT_FALSE(inkt(40, 120));  // clipped to the cell
  // A text starts at the left edge plus the offset.
  wis();
  TekenWaarde("abc", Rect(0, 0, 120, 16), c, 3, 0, valTekst, vdNormaal, "");
  EXPECT_FALSE(inkt(0, 3));
  EXPECT_TRUE(inkt(3, 3 + c.TextWidth("abc")));
  EXPECT_FALSE(inkt(3 + c.TextWidth("abc") + 2, 120));
}
