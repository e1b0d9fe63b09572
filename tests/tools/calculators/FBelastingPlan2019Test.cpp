// The tax-plan dialog offscreen: the client's figures taken in, an edit
// recomputing the five years, the modified flag put back and the colours of
// the scheme letter.
#include <gtest/gtest.h>

#include <functional>

#include "controls/CalcLabel.h"
#include "controls/KolomGrid.h"
#include "controls/KorKnoppen.h"
#include "controls/KorPanel.h"
#include "framework/HoofdInstellingen.h"
#include "framework/core/Wijzigvlaggen.h"
#include "framework/core/StrTypes.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/Simulatie.h"
#include "store/record/KadRecord.h"
#include "tools/calculators/FBelastingPlan2019.h"
#include "tools/core/Belastingplan.h"
#include "tests/tools/CelInvoer.h"

using namespace platform;

namespace {

// An owner with the main window's colour-scheme letter.
class TSchemaEigenaar : public TForm, public TKorHoofdInstellingen {
 public:
  explicit TSchemaEigenaar(TComponent* owner) : TForm(owner) {}
};

// The dialog reads the client from the global Kad and touches the global BestandGewijzigd, so both
// are put back after each test.
class FBelastingPlan2019Test : public testing::Test {
 protected:
  void SetUp() override {
    Kad = TKadRecord();
    // Number 1126 arrives in the dialog as the box 1 income and 1092 as the mortgage interest, as
    // the first test checks.
    Kad.VaIbBedrag(1126) = 100000;
    Kad.VaIbBedrag(1092) = 15000;
  }
  void TearDown() override {
    Application().ProcessAlleBerichten();
    Kad = TKadRecord();
    BestandGewijzigd = false;
  }
  // The owner is passed on because the dialog takes its colour scheme from it; with null there is
  // none to take.
  static void Toon(TComponent* eigenaar, const std::function<void(TfBelastingPlan2019&)>& actie) {
    ModaalTest::Actie([&](TCustomForm& f) {
      actie(dynamic_cast<TfBelastingPlan2019&>(f));
      f.SetModalResult(mrOk);
    });
    ToonBelastingplan(eigenaar);
  }
  static void Verwerk() { Application().ProcessAlleBerichten(); }
  static void Typ(TKolomGrid& grid, const char* tekst) { celinvoer::TypInCel(grid, 0, 0, tekst); }
};

TEST_F(FBelastingPlan2019Test, TheClientsFiguresAreComputedAndAnEditRecomputesAllYears) {
  // Raised before the showing and lowered inside it, so finding it raised afterwards proves that
  // the dialog restored the saved value.
  BestandGewijzigd = true;
  Toon(nullptr, [](TfBelastingPlan2019& d) {
    EXPECT_EQ(d.Caption(), "Belastingplan 2019 / 2020");
    EXPECT_EQ(BelastingplanGegevens.InkomenBox1, 100000);
    EXPECT_EQ(TrimSpaties(d.kgHypotheekrente->Cells(0, 0)), "15.000");
    EXPECT_EQ(d.spbTerug->Hint(), "Deze dialoog sluiten");
    // No WOZ value and no imputed rent: the interest is deducted in full.
    EXPECT_EQ(TrimSpaties(d.clInkomenBox1[3]->Caption()), "85.000");
    Typ(*d.kgWOZwaarde, "500000");
    EXPECT_EQ(BelastingplanGegevens.WOZWaarde, 500000);
    // The home value adds 2,500, which is 0.5% of 500,000. In the first year, index 0, it adds
    // 3,250, or 0.65%, so the rate depends on the year.
    EXPECT_EQ(TrimSpaties(d.clInkomenBox1[3]->Caption()), "87.500");
    EXPECT_EQ(TrimSpaties(d.clBelastingBox1Puur[3]->Caption()), "34.781");
    EXPECT_EQ(TrimSpaties(d.clTariefsaanpassing[3]->Caption()), "1.425");
    // The adjustment is added to the plain tax: 34,781 + 1,425 = 36,206.
    EXPECT_EQ(TrimSpaties(d.clBelastingNaAanpassing[3]->Caption()), "36.206");
    EXPECT_EQ(TrimSpaties(d.clInkomenBox1[0]->Caption()), "88.250");
    EXPECT_TRUE(d.BewaardGewijzigd());
    BestandGewijzigd = false;
  });
  // The client's modified state as before the showing; nothing written to the client.
  EXPECT_TRUE(BestandGewijzigd);
  // The edits stay in BelastingplanGegevens; the client's own income keeps its value.
  EXPECT_EQ(Kad.VaIbBedrag(1126), 100000);
}

TEST_F(FBelastingPlan2019Test, TheFormAndPanelTakeTheColoursOfTheSchemeLetter) {
  struct Geval {
    char letter;
    TColor form, paneel;
  };
  const Geval gevallen[] = {
      {'A', RGB(0, 255, 255), RGB(0, 128, 128)},   {'B', RGB(0, 0, 128), RGB(192, 192, 192)},
      {'C', RGB(240, 240, 224), RGB(112, 128, 112)}, {'G', RGB(192, 192, 192), RGB(0, 128, 128)},
      {'N', RGB(246, 246, 246), RGB(0, 0, 80)},    {'S', clWindow, clBackground},
      {'T', RGB(0, 128, 128), RGB(192, 192, 192)}, {'W', RGB(255, 255, 255), RGB(128, 128, 128)},
  };
  for (const Geval& g : gevallen) {
    // Start as clNone, so a call that reports success without filling in a colour fails the
    // comparison.
    TColor form = clNone, paneel = clNone;
    ASSERT_TRUE(BelastingplanKleuren(g.letter, form, paneel));
    EXPECT_EQ(form, g.form);
    EXPECT_EQ(paneel, g.paneel);
  }
  TColor form = clNone, paneel = clNone;
  // A letter outside the table is reported as unknown through the return value.
  EXPECT_FALSE(BelastingplanKleuren('Z', form, paneel));

  auto* eigenaar = Create<TSchemaEigenaar>(nullptr);
  // Set before the dialog opens, which reads the letter from its owner. The owner must stay alive
  // for the whole modal run and is freed only afterwards.
  eigenaar->KleurSchema = 'T';
  Toon(eigenaar, [](TfBelastingPlan2019& d) {
    EXPECT_EQ(d.SchemaLetter(), 'T');
    EXPECT_EQ(d.Color(), RGB(0, 128, 128));
    EXPECT_EQ(d.pnlKnop->Color(), RGB(192, 192, 192));
  });
  eigenaar->Free();
}

}  // namespace
