// The calculators walked from the menu "Extra": the averaging of an income
// peak over 2020-2022 and the tax interest on an assessment, each computed
// and its printout shown in the preview.
#include "controls/CalcLabel.h"
#include "controls/KolomGrid.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorRadioGroup.h"
#include "framework/core/StrTypes.h"
#include "platform/core/DatumTijd.h"
#include "printing/SchermLijst.h"
#include "printing/ui/FrmSchermPrtStrList.h"
#include "tests/tools/CelInvoer.h"
#include "tests/walk/WandelingFixture.h"
#include "tools/DlgHefRente.h"
#include "tools/FrmHefSchermAf.h"
#include "tools/calculators/DlgMiddeling.h"
#include "tools/calculators/FrmMiddSchermAf.h"

namespace wandeling {
namespace {

using namespace platform;

// Fixes the clock at 1 March 2023, 10:00, so that whatever the calculators derive from today's
// date is the same on every run. The clock is restored only after the base's teardown, which
// therefore still runs under the fixed time.
class RekenWandeling : public Wandeling {
 protected:
  void SetUp() override {
    Wandeling::SetUp();
    KlokTest::Zet(EncodeDate(2023, 3, 1) + EncodeTime(10, 0, 0, 0));
  }
  void TearDown() override {
    Wandeling::TearDown();
    KlokTest::Herstel();
  }
};

TEST_F(RekenWandeling, TheAveragingFromTheMenuComputesTheExampleAndShowsItsPrintout) {
  ASSERT_NO_FATAL_FAILURE(Start());
  bool getoond = false, voorbeeld = false;
  // Registered before the menu is chosen, because KiesMenu returns only once the modal dialog has
  // closed. The flags show afterwards that the handlers really ran; without them a dialog that
  // never opened would pass unnoticed.
  ModaalTest::Actie([&](TCustomForm& f) {
    auto& d = dynamic_cast<TdlgMiddeling&>(f);
    getoond = true;
    // Choosing the second period makes 2020 the first year, which the caption below confirms
    // before any income is typed.
    Simulatie::Klik(*d.rgPeriode->Buttons(1), 5, 6);
    Verwerk();
    EXPECT_EQ(TrimSpaties(d.lblJaar1Voor->Caption()), "2020");
    celinvoer::TypInCel(*d.kgBel_InkomenBox1Jaar1, 0, 0, "20000");
    celinvoer::TypInCel(*d.kgBel_InkomenBox1Jaar2, 0, 0, "80000");
    celinvoer::TypInCel(*d.kgBel_InkomenBox1Jaar3, 0, 0, "20000");
    // The average of the three years: 20,000 + 80,000 + 20,000 = 120,000, divided by 3 is 40,000.
    EXPECT_EQ(TrimSpaties(d.clE_GemBelSom->Caption()), "40.000");
    EXPECT_EQ(TrimSpaties(d.clE_Teruggaaf->Caption()), "838");
    // The preview opens from within this dialog, so its handler has to be in place before
    // btnVoorbeeld is clicked.
    ModaalTest::Actie([&](TCustomForm& v) {
      auto& scherm = dynamic_cast<TfrmMiddSchermAf&>(v);
      voorbeeld = true;
      bool kop = false, teruggaaf = false;
      // The flags add up over all printed lines, so the two texts may stand anywhere and in any
      // order.
      for (int i = 0; i < SchermRegels.Count(); ++i) {
        kop = kop || SchermRegels[i].find("Middeling IB 2020 - 2022") != std::string::npos;
        teruggaaf = teruggaaf || SchermRegels[i].find("Teruggaaf") != std::string::npos;
      }
      EXPECT_TRUE(kop);
      EXPECT_TRUE(teruggaaf);
      scherm.SetModalResult(mrOk);
    });
    d.btnVoorbeeld->Click();
    Verwerk();
    // Closes the dialog; until then the menu choice below does not return.
    d.btnSluiten->Click();
  });
  KiesMenu("Extra", "Middeling");
  EXPECT_TRUE(getoond);
  EXPECT_TRUE(voorbeeld);
}

// "Extra", "Heffingsrente": an assessment of 1,000 over 2022 gives its
// interest at once, and its printout shows as one page in the preview.
TEST_F(RekenWandeling, TheTaxInterestFromTheMenuComputesAndShowsItsPrintout) {
  ASSERT_NO_FATAL_FAILURE(Start());
  bool getoond = false, voorbeeld = false;
  std::string totaal;
  ModaalTest::Actie([&](TCustomForm& f) {
    auto& d = dynamic_cast<TdlgHefRente&>(f);
    getoond = true;
    Verwerk();
    celinvoer::TypInCel(*d.kgAanslag, 0, 0, "1000");
    // Dates are typed as day, month and year without separators: 01012022 is 1 January 2022.
    celinvoer::TypInCel(*d.kgVanDat, 0, 0, "01012022");
    celinvoer::TypInCel(*d.kgTotDat, 0, 0, "31122022");
    // Copied out while the dialog is open, as the check on it comes after the dialog has closed.
    totaal = TrimSpaties(d.kgTotaal->Cells(0, 0));
    ModaalTest::Actie([&](TCustomForm& v) {
      auto& scherm = dynamic_cast<TfrmHefSchermAf&>(v);
      voorbeeld = true;
      EXPECT_EQ(scherm.LLaatsteNum->Caption(), "1");
      scherm.ButPrnAnnuleer->Click();
    });
    d.btnAfdrukVrbld->Click();
    Verwerk();
    d.bbSluiten->Click();
  });
  KiesMenu("Extra", "Heffingsrente");
  EXPECT_TRUE(getoond);
  EXPECT_TRUE(voorbeeld);
  // Just over 4 percent of the 1,000 assessed, written with a decimal comma.
  EXPECT_EQ(totaal, "40,11");
}

}  // namespace
}  // namespace wandeling
