/*
 * Checks how a font size is fitted to a reference width, how the answers are cached and how a
 * form's controls get their colours and fonts. The fixture installs a fixed screen and a meter
 * with invented widths, so the results do not depend on the fonts of the machine. The caches, the
 * colour rules and the pointers to screen and meter are global; each test therefore starts with
 * empty ones, and TearDown takes the pointers away before the fixture's members die.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "framework/KleurEnFont.h"
#include "framework/KleurSchema.h"
#include "platform/Forms.h"
#include "platform/Graphics.h"
#include "platform/MessageDlg.h"
#include "platform/SchermMaten.h"
#include "platform/StdCtrls.h"

using namespace platform;

namespace {

// A character of a font is size x its width factor / 9 pixels wide.
class BreedteMeter : public IFontMeter {
 public:
  // Ten characters of "Smal" at size 9 are 9 x 6 x 10 / 9 = 60 pixels wide. A name that is not in
  // the map makes at() throw, so a new font in a test needs an entry here.
  std::map<std::string, int> factor{{"Arial", 6}, {"Courier New", 7}, {"Smal", 6}, {"Breed", 12}, {"Enorm", 200}};
  bool fout = false;
  // Counts the width measurements, also those that fail. An unchanged count shows that an answer
  // came from a cache.
  int metingen = 0;
  int TextWidth(const TFont& f, std::string_view t) override {
    ++metingen;
    if (fout) throw std::runtime_error("geen meting");
    return f.Size() * factor.at(f.Name()) * static_cast<int>(t.size()) / 9;
  }
  int TextHeight(const TFont& f, std::string_view) override { return f.Size() * 2; }
  TTextMetric Metrics(const TFont& f) override { return TTextMetric{f.Size() * 2, f.Size(), f.Size(), 0, 0, 6}; }
};

class KleurEnFontTest : public testing::Test {
 protected:
  void SetUp() override {
    ZetSchermMaten(&scherm_);
    ZetFontMeter(&meter_);
    WisFontCaches();
    WisKleurRegels();
    MeldingTest::Wis();
  }
  void TearDown() override {
    WisFontCaches();
    WisKleurRegels();
    ZetFontMeter(nullptr);
    ZetSchermMaten(nullptr);
  }
  VasteSchermMaten scherm_{1024, 768, 96};
  BreedteMeter meter_;
};

TEST_F(KleurEnFontTest, CalcFontSizeFitsTheNinesOfTheReference) {
  struct Geval {
    int grootte;
    const char* font;
    int verwacht;
  };
  // At size 12 the reference is 80 - 1 = 79 pixels; "Smal" needs 80 at 12 and 73 at 11. "Enorm" is
  // still 222 wide at size 1, so the lower limit wins over the fit. "Courier New" would be 70 wide
  // at 9, yet keeps its size.
  const Geval gevallen[] = {
      {9, "Smal", 9},    // as narrow as the reference
      {12, "Smal", 11},  // above 9 the reference is a pixel narrower
      {9, "Breed", 4},   // 4 x 12 x 10 / 9 = 53 <= 60
      {9, "Enorm", 1},   // stops at 1
      {9, "Courier New", 9},
  };
  for (const Geval& g : gevallen) {
    WisFontCaches();
    EXPECT_EQ(CalcFontSize(g.grootte, g.font), g.verwacht) << g.font << " " << g.grootte;
  }
  // Not at 96 dpi the reference loses a pixel also at size 9.
  VasteSchermMaten hoog{1024, 768, 120};
  ZetSchermMaten(&hoog);
  // An answer found at 96 dpi must not be reused here. The limit is now 60 - 1 = 59, so size 9
  // with 60 pixels is too wide and size 8 with 53 fits.
  WisFontCaches();
  EXPECT_EQ(CalcFontSize(9, "Smal"), 8);
  // Takes the global pointer off hoog before that local variable goes out of scope.
  ZetSchermMaten(&scherm_);
}

TEST_F(KleurEnFontTest, BothCachesAnswerWithoutMeasuring) {
  EXPECT_EQ(CalcFontSize(9, "Breed"), 4);
  int metingen = meter_.metingen;
  // With factor 6 a new measurement would give 9, so the 4 below can only be a remembered answer.
  meter_.factor["Breed"] = 6;
  EXPECT_EQ(CalcFontSize(9, "Breed"), 4);  // from the cache
  EXPECT_EQ(meter_.metingen, metingen);
  EXPECT_EQ(CalcFontSize(9, "Smal"), 9);  // another name measures
  // The cache holds one answer: asking for "Smal" pushed out "Breed", which is now measured with
  // its new factor.
  EXPECT_EQ(CalcFontSize(9, "Breed"), 9);

  EXPECT_EQ(CalcGridFontSize(9), 9);
  metingen = meter_.metingen;
  meter_.factor["Courier New"] = 50;
  EXPECT_EQ(CalcGridFontSize(9), 9);
  EXPECT_EQ(meter_.metingen, metingen);
  EXPECT_EQ(CalcFontSize(9, "Breed"), 9);  // the first cache is untouched by the grids'
}

TEST_F(KleurEnFontTest, AnErrorIsReportedAndTheSizeAsked) {
  meter_.fout = true;
  // The answer is set before the call, because the message is shown while CalcFontSize runs.
  MeldingTest::Antwoord(mrOk);
  EXPECT_EQ(CalcFontSize(11, "Arial"), 11);
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  // rfind with start 0 finds the text only at the beginning, so this is a test of the prefix; the
  // rest of the message is left open.
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst.rfind("CalcFontSize: ", 0), 0u);
  EXPECT_EQ(MeldingTest::Getoond()[0].soort, mtError);
}

TEST_F(KleurEnFontTest, ThePlatformsControlsByClassAndTheRegisteredRulesFirst) {
  // These colours are global, so they are kept here and put back at the end. The test values are
  // unusual enough to recognise in a control.
  const TColor oudTekst = KleurTekst, oudInvoer = KleurInvoer;
  KleurTekst = 0x123456;
  KleurInvoer = 0x654321;
  auto* form = Create<TForm>(nullptr);
  auto* vet = Create<TButton>(form);
  vet->SetParent(form);
  vet->Font().SetSize(14);
  vet->Font().SetStyle(fsBold);
  auto* groot = Create<TButton>(form);
  groot->SetParent(form);
  groot->Font().SetSize(14);
  auto* klein = Create<TButton>(form);
  klein->SetParent(form);
  klein->Font().SetSize(6);
  auto* groep = Create<TGroupBox>(form);
  groep->SetParent(form);
  auto* vink = Create<TCheckBox>(form);
  vink->SetParent(groep);
  auto* paneel = Create<TPanel>(form);
  paneel->SetParent(form);
  auto* keuze = Create<TComboBox>(form);
  keuze->SetParent(paneel);
  auto* veld = Create<TEdit>(form);
  veld->SetParent(form);
  const TColor veldKleur = veld->Color();
  const std::string veldFont = veld->Font().Name();
  auto* eigen = Create<TPanel>(form);
  eigen->SetParent(form);
  auto* onder = Create<TCheckBox>(form);
  onder->SetParent(eigen);
  // A rule returns false to leave a control to the next rule or the table, and true to claim it.
  // Writing S into the colour shows below that the rule ran and which size it received. The
  // captured pointer dies with the form, so the rule may not be used after that; TearDown removes
  // it.
  RegistreerKleurRegel([eigen](TControl& c, const TKleurFontStap& s) {
    if (&c != eigen) return false;
    c.SetColor(static_cast<TColor>(s.S));
    return true;
  });

  ZetKleurEnFont(*form, 9, "Smal");
  // A bold button gets S - 1 even when larger; another only shrinks.
  EXPECT_EQ(vet->Font().Size(), 8);
  EXPECT_EQ(groot->Font().Size(), 9);
  EXPECT_EQ(klein->Font().Size(), 6);
  EXPECT_EQ(vet->Font().Name(), "Smal");
  // The group box's children, the panel's children.
  EXPECT_EQ(groep->Font().Color(), 0x123456);
  EXPECT_EQ(vink->Font().Color(), 0x123456);
  EXPECT_EQ(vink->Font().Name(), "Smal");
  EXPECT_EQ(keuze->Color(), 0x654321);
  EXPECT_EQ(keuze->Font().Size(), 9);
  // An edit is no class of the table.
  EXPECT_EQ(veld->Color(), veldKleur);
  EXPECT_EQ(veld->Font().Name(), veldFont);
  // The registered rule took the panel: its children are its own affair.
  EXPECT_EQ(eigen->Color(), 9);
  EXPECT_NE(onder->Font().Name(), "Smal");
  form->Free();
  KleurTekst = oudTekst;
  KleurInvoer = oudInvoer;
}

}  // namespace
