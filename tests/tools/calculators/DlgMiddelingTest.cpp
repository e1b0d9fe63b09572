// The averaging dialog offscreen: typing and binding per period, the labels
// of the AOW tariff, the recompute buttons, "Wissen", the printout on the
// test printer and in its preview, and the figures kept for the run.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "controls/CalcLabel.h"
#include "controls/KolomGrid.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorRadioGroup.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/StrTypes.h"
#include "store/clientfile/DatumVandaag.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/Simulatie.h"
#include "platform/core/TestPrinter.h"
#include "printing/PrinterUitvoer.h"
#include "printing/Rapport.h"
#include "printing/ui/FrmSchermPrtStrList.h"
#include "tools/calculators/DlgMiddeling.h"
#include "tools/calculators/FrmMiddSchermAf.h"
#include "tools/core/Middeling.h"
#include "tools/core/MiddelingTarief.h"
#include "tests/printing/ui/VoorbeeldTestSupport.h"
#include "tests/tools/CelInvoer.h"

using namespace platform;

namespace {

// Captions and cells may carry padding spaces; the tests compare only the figures and words.
std::string Kaal(const std::string& t) { return TrimSpaties(t); }

// The dialog works on the global MiddelingGegevens, which outlives each showing. Tests fill it
// before opening the dialog and read it back afterwards, so SetUp has to reset it.
class DlgMiddelingTest : public testing::Test {
 protected:
  void SetUp() override {
    RapportModuleStart();
    UitvoerModuleStart();
    PrinterUitvoerStart();
    // The test printer is a member of the fixture, so the previous printer is kept and put back
    // before this one is destroyed.
    oud_ = ZetPrinter(&printer_);
    StartMiddeling();
    InitMiddeling();
    // Day, month and year, here 1 March 2023: a fixed date keeps the results independent of the
    // day of the run.
    ZetDatumVandaag("01032023");
  }
  void TearDown() override {
    // Waiting messages go first, while the test printer and the hooks are still in place; then
    // open output is closed, and only after that is the printer put back.
    Application().ProcessAlleBerichten();
    if (Outputopen) SluitUitvoer();
    AfdrukBezig = false;
    ZetPrinter(oud_);
    HoofdvensterHaken() = {};
    ZetDatumVandaag("");
  }
  // Shows the dialog modally without a main window; the action runs while it is shown.
  static void Toon(const std::function<void(TdlgMiddeling&)>& actie) {
    // Registered before the dialog opens, because ToonMiddeling does not return until the modal
    // run ends. The cast to a reference throws if another form appears.
    ModaalTest::Actie([&](TCustomForm& f) {
      auto& d = dynamic_cast<TdlgMiddeling&>(f);
      actie(d);
      d.SetModalResult(mrOk);
    });
    ToonMiddeling(nullptr);
  }
  static void Verwerk() { Application().ProcessAlleBerichten(); }
  static void Typ(TKolomGrid& grid, const char* tekst) { celinvoer::TypInCel(grid, 0, 0, tekst); }
  TTestPrinter printer_;
  TPrinter* oud_ = nullptr;
};

TEST_F(DlgMiddelingTest, TypedIncomesAreComputedAndTheRefundShown) {
  // Period 2 uses Jaren[1] to Jaren[3], the years 2020 to 2022, so the first row of the dialog is
  // Jaren[1]. The radio group counts from 0 and therefore shows index 1.
  MiddelingGegevens.Periode = 2;
  Toon([&](TdlgMiddeling& d) {
    EXPECT_EQ(Kaal(d.lblMiddelingjaren->Caption()), "Middeling 2019-2021 / 2020-2022");
    EXPECT_EQ(d.rgPeriode->ItemIndex(), 1);
    EXPECT_EQ(Kaal(d.lblJaar1Voor->Caption()), "2020");
    EXPECT_EQ(Kaal(d.lblJaar3Na->Caption()), "2022");
    Typ(*d.kgBel_InkomenBox1Jaar1, "20000");
    Typ(*d.kgBel_InkomenBox1Jaar2, "80000");
    Typ(*d.kgBel_InkomenBox1Jaar3, "20000");
    EXPECT_EQ(MiddelingGegevens.Jaren[1].InkomenBox1, 20000);
    // Only the income was typed; the levied tax was filled in by the calculation.
    EXPECT_EQ(Kaal(d.kgBel_GehevenBox1Jaar2->Cells(0, 0)), "31.104");
    // 20,000 + 80,000 + 20,000 = 120,000, divided by three years.
    EXPECT_EQ(Kaal(d.clE_GemBelSom->Caption()), "40.000");
    EXPECT_EQ(Kaal(d.clE_HerrekendJaar1->Caption()), "14.939");
    // Each year has its own tariff: three times the 14,939 of the first year would be 44,817, not
    // 44,605.
    EXPECT_EQ(Kaal(d.clE_HerrekendTot->Caption()), "44.605");
    EXPECT_EQ(Kaal(d.clE_Teruggaaf->Caption()), "838");
    // Without a birth date there is no choice of tariff to report.
    EXPECT_FALSE(d.lblBerekeningstarief->Visible());
    EXPECT_EQ(d.sbGehevenBelastingJaar1->Hint(), "Herbereken belasting");
  });
  // Kept for the run: reopening shows the last figures.
  Toon([](TdlgMiddeling& d) {
    EXPECT_EQ(Kaal(d.clE_Teruggaaf->Caption()), "838");
    EXPECT_EQ(Kaal(d.kgBel_InkomenBox1Jaar2->Cells(0, 0)), "80.000");
  });
}

TEST_F(DlgMiddelingTest, ChoosingTheOtherPeriodRebindsTheRowsAndKeepsTheSharedYears) {
  // Period 1 uses Jaren[0] to Jaren[2], so 25,000 in Jaren[3] stays out of the figures until the
  // period changes.
  MiddelingGegevens.Periode = 1;
  MiddelingGegevens.Jaren[0].InkomenBox1 = 16000;
  MiddelingGegevens.Jaren[1].InkomenBox1 = 46000;
  MiddelingGegevens.Jaren[2].InkomenBox1 = -3000;
  MiddelingGegevens.Jaren[3].InkomenBox1 = 25000;
  Toon([](TdlgMiddeling& d) {
    EXPECT_EQ(Kaal(d.kgBel_InkomenBox1Jaar1->Cells(0, 0)), "16.000");
    // The negative year counts as zero and the cents are dropped: (16,000 + 46,000 + 0) / 3 =
    // 20,666.67. With -3,000 included it would be 19,666.
    EXPECT_EQ(Kaal(d.clE_GemBelSom->Caption()), "20.666");
    EXPECT_EQ(Kaal(d.clE_Teruggaaf->Caption()), "0");
    Simulatie::Klik(*d.rgPeriode->Buttons(1), 5, 6);
    Verwerk();
    EXPECT_EQ(MiddelingGegevens.Periode, 2);
    EXPECT_EQ(Kaal(d.lblJaar1Voor->Caption()), "2020");
    // Jaren[1] moved from the second row to the first; its amount is the same, only the binding
    // changed.
    EXPECT_EQ(Kaal(d.kgBel_InkomenBox1Jaar1->Cells(0, 0)), "46.000");
    EXPECT_EQ(Kaal(d.kgBel_InkomenBox1Jaar3->Cells(0, 0)), "25.000");
    // The new rows are the ones written to.
    Typ(*d.kgBel_InkomenBox1Jaar3, "30000");
    EXPECT_EQ(MiddelingGegevens.Jaren[3].InkomenBox1, 30000);
    // The third row showed this year before the switch, so a row still bound to it would have
    // overwritten the -3,000.
    EXPECT_EQ(MiddelingGegevens.Jaren[2].InkomenBox1, -3000);
  });
}

TEST_F(DlgMiddelingTest, TheTariffLabelsFollowTheBirthDate) {
  // Under 65 in 2019, 65 or more in 2020.
  std::string wissel;
  // Tries the first day of each month from February 1950 to January 1956 and stops at the first
  // that fits. Month 1 gives 01021950 and month 12 gives 01011951. Searching leaves the exact age
  // rule to MiddelingLeeftijd.
  for (int maand = 1; maand <= 12 * 6 && wissel.empty(); ++maand) {
    char d[9];
    std::snprintf(d, sizeof d, "01%02d%04d", maand % 12 + 1, 1950 + maand / 12);
    if (MiddelingLeeftijd(d, 2019) < 65 && MiddelingLeeftijd(d, 2020) >= 65) wissel = d;
  }
  ASSERT_FALSE(wissel.empty());
  Toon([&](TdlgMiddeling& d) {
    Typ(*d.KgGeboortedatum, "01011970");
    EXPECT_EQ(MiddelingGegevens.Geboortedatum.Str(), "01011970");
    EXPECT_TRUE(d.lblBerekeningstarief->Visible());
    EXPECT_EQ(Kaal(d.lblBerekeningstarief->Caption()),
              "Geheven belasting wordt berekend volgens tarief niet AOW-gerechtigden");
    EXPECT_FALSE(d.lblWisselingBerekening->Visible());
    Typ(*d.KgGeboortedatum, "01011940");
    EXPECT_EQ(Kaal(d.lblBerekeningstarief->Caption()), "Geheven belasting wordt berekend volgens tarief AOW-gerechtigden");
    // The age passes 65 between the first years of the two periods, so tax levied under one tariff
    // no longer fits after a switch.
    Typ(*d.KgGeboortedatum, wissel.c_str());
    EXPECT_TRUE(d.lblWisselingBerekening->Visible());
    EXPECT_EQ(Kaal(d.lblWisselingBerekening->Caption()), "Bij wisseling van periode moet geheven belasting worden herrekend !");
  });
}

TEST_F(DlgMiddelingTest, TheRecomputeButtonReplacesALeviedTaxEnteredByHandAndWissenClearsAll) {
  MiddelingGegevens.Periode = 2;
  MiddelingGegevens.Jaren[1].InkomenBox1 = 20000;
  MiddelingGegevens.Jaren[1].GehevenBox1 = 5000;
  MiddelingGegevens.Naam = "Jansen";
  Toon([](TdlgMiddeling& d) {
    // Opening the dialog leaves an amount entered by hand alone; only the button replaces it with
    // the computed 7,470.
    EXPECT_EQ(Kaal(d.kgBel_GehevenBox1Jaar1->Cells(0, 0)), "5.000");
    d.sbGehevenBelastingJaar1->Click();
    EXPECT_EQ(MiddelingGegevens.Jaren[1].GehevenBox1, 7470);
    EXPECT_EQ(Kaal(d.kgBel_GehevenBox1Jaar1->Cells(0, 0)), "7.470");
    d.btnLeegmaken->Click();
    EXPECT_EQ(MiddelingGegevens.Naam.Str(), "");
    EXPECT_EQ(MiddelingGegevens.Jaren[1].InkomenBox1, 0);
    EXPECT_EQ(Kaal(d.kgNaam->Cells(0, 0)), "");
    EXPECT_EQ(Kaal(d.clE_Teruggaaf->Caption()), "0");
    // Clearing empties the name and the amounts but keeps the chosen period.
    EXPECT_EQ(MiddelingGegevens.Periode, 2);
  });
}

TEST_F(DlgMiddelingTest, PrintingAndThePreview) {
  MiddelingGegevens.Periode = 2;
  MiddelingGegevens.Jaren[1].InkomenBox1 = 20000;
  MiddelingGegevens.Jaren[2].InkomenBox1 = 80000;
  MiddelingGegevens.Jaren[3].InkomenBox1 = 20000;
  Toon([&](TdlgMiddeling& d) {
    d.btnAfdrukken->Click();
    EXPECT_EQ(printer_.paginas, 1);
    bool teruggaaf = false;
    for (const std::string& t : printer_.Teksten()) teruggaaf = teruggaaf || t.find("Teruggaaf") != std::string::npos;
    EXPECT_TRUE(teruggaaf);
    // A second modal run inside the first: its action has to be registered before the click, since
    // the click returns only when the preview closes.
    ModaalTest::Actie([this](TCustomForm& f) {
      auto& voorbeeld = dynamic_cast<TfrmMiddSchermAf&>(f);
      EXPECT_EQ(voorbeeld.LaatstePagina, 1);
      bool kop = false;
      // The preview's lines are in the global SchermRegels; one of them must carry the heading
      // with the years of period 2.
      for (int i = 0; i < SchermRegels.Count(); ++i)
        kop = kop || SchermRegels[i].find("Middeling IB 2020 - 2022") != std::string::npos;
      EXPECT_TRUE(kop);
      voorbeeldtest::ControleerGedeeldeDelen(voorbeeld, &printer_);
      voorbeeld.SetModalResult(mrOk);
    });
    d.btnVoorbeeld->Click();
    Verwerk();
  });
}

}  // namespace
