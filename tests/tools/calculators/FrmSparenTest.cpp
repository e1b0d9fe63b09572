// The savings calculator offscreen: the end capital chosen at activation,
// choosing another item by its button or label, the layout of the chosen
// item, and the greyed item that cannot be computed.
#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>

#include <functional>

#include "controls/CalcLabel.h"
#include "controls/KolomGrid.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/StrTypes.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/Simulatie.h"
#include "tools/calculators/FrmSparen.h"
#include "tools/core/Sparen.h"
#include "tests/tools/CelInvoer.h"

using namespace platform;

namespace {

// The calculator works on the global SpaarGegevens, so SetUp replaces it entirely and each test
// starts from 1,000 at the start, 100 a month, 12 months and 5% interest.
class FrmSparenTest : public testing::Test {
 protected:
  void SetUp() override {
    SpaarGegevens = TSpaarGegevens();
    SpaarGegevens.Beginkapitaal = 1000;
    SpaarGegevens.Spaarbedrag = 100;
    SpaarGegevens.Looptijd = 12;
    SpaarGegevens.Rente = 5;
  }
  void TearDown() override { Application().ProcessAlleBerichten(); }
  static void Toon(const std::function<void(TfrmSparen&)>& actie) {
    ModaalTest::Actie([&](TCustomForm& f) {
      actie(dynamic_cast<TfrmSparen&>(f));
      f.SetModalResult(mrOk);
    });
    ToonSpaarcalculator(nullptr);
  }
  static void Verwerk() { Application().ProcessAlleBerichten(); }
  static void Typ(TKolomGrid& grid, const char* tekst) { celinvoer::TypInCel(grid, 0, 0, tekst); }
  // Tests only the bold bit, so other font styles do not affect the outcome.
  static bool Vet(TNewLabel* l) { return (l->Font().Style() & fsBold) != 0; }
};

TEST_F(FrmSparenTest, TheCalculatorOpensOverItsOwnerAndStaysAboveIt) {
  auto* hoofd = Create<TForm>(nullptr);
  hoofd->SetBounds(40, 30, 900, 640);
  hoofd->Show();
  // Filled in while the calculator is shown and checked afterwards, when its window can no longer
  // be asked.
  QWindow* boven = nullptr;
  int midden = 0;
  ModaalTest::Actie([&](TCustomForm& f) {
    // A window system keeps a window above its transient parent. The handle is null for a widget
    // without a native window, hence the test before using it.
    boven = f.Widget()->windowHandle() ? f.Widget()->windowHandle()->transientParent() : nullptr;
    midden = f.Left() + f.Width() / 2;
    f.SetModalResult(mrOk);
  });
  ToonSpaarcalculator(hoofd);
  EXPECT_EQ(boven, hoofd->Widget()->windowHandle());
  // The owner's middle is at 40 + 450 = 490; a few pixels of difference are allowed.
  EXPECT_NEAR(midden, 40 + 900 / 2, 8);
  hoofd->Free();
}

TEST_F(FrmSparenTest, ActivationComputesTheEndCapitalApartBelowTheOthers) {
  Toon([](TfrmSparen& d) {
    EXPECT_EQ(d.Caption(), "Pellion Spaarcalculator");
    EXPECT_EQ(SpaarGegevens.TeBerekenen, siEindkapitaal);
    EXPECT_TRUE(d.sbEindkapitaal->Down());
    // Paid in is 1,000 + 12 x 100 = 2,200; the other 77 is interest. With no inflation entered,
    // the corrected amount is the same.
    EXPECT_EQ(TrimSpaties(d.kgEindkapitaal->Cells(0, 0)), "2.277");
    EXPECT_EQ(TrimSpaties(d.clEindKapCorr->Caption()), "2.277");
    EXPECT_TRUE(d.kgEindkapitaal->KolomAlleenLezen(0));
    EXPECT_TRUE(Vet(d.lblEindkapitaal));
    EXPECT_FALSE(d.LKAnNiet->Visible());
    // The computed item stands apart at 114; the others follow each other in steps of 18 from 12
    // to 66. An input cell sits 3 higher than its label.
    EXPECT_EQ(d.lblEindkapitaal->Top(), 114);
    EXPECT_EQ(d.kgEindkapitaal->Top(), 111);
    EXPECT_EQ(d.lblBeginkapitaal->Top(), 12);
    EXPECT_EQ(d.lblSpaarbedrag->Top(), 30);
    EXPECT_EQ(d.lblRente->Top(), 48);
    EXPECT_EQ(d.lblProcent->Top(), 48);
    EXPECT_EQ(d.lblLooptijd->Top(), 66);
    EXPECT_EQ(d.lblMaanden->Top(), 66);
    EXPECT_EQ(d.kgLooptijd->Top(), 63);
    EXPECT_EQ(d.kgRente->Hint(), "De rente die u bij uw bank voor uw spaargeld ontvangt");
    // Inflation corrects the unrounded end capital.
    Typ(*d.kgInflatie, "2");
    EXPECT_EQ(SpaarGegevens.Inflatie, 2.0L);
    // The shown 2,277 divided by 1.02 is 2,232.35 and would round to 2,232; the cents of the
    // unrounded capital bring it to 2,233.
    EXPECT_EQ(TrimSpaties(d.clEindKapCorr->Caption()), "2.233");
  });
}

TEST_F(FrmSparenTest, ChoosingTheMonthlySavingAndTheTerm) {
  Toon([](TfrmSparen& d) {
    d.sbSpaarbedrag->Click();
    Verwerk();
    EXPECT_EQ(SpaarGegevens.TeBerekenen, siSpaarbedrag);
    // Calculates back from the end capital found at opening and so returns the 100 it started
    // from.
    EXPECT_EQ(TrimSpaties(d.kgSpaarbedrag->Cells(0, 0)), "100");
    EXPECT_EQ(d.lblSpaarbedrag->Top(), 114);
    // The computed item leaves its place in the row and those below it move up: the interest goes
    // from 48 to 30, and the end capital takes the last place at 66.
    EXPECT_EQ(d.lblRente->Top(), 30);
    EXPECT_EQ(d.lblEindkapitaal->Top(), 66);
    // The end capital is editable again, its label normal.
    EXPECT_FALSE(d.kgEindkapitaal->KolomAlleenLezen(0));
    EXPECT_FALSE(Vet(d.lblEindkapitaal));
    EXPECT_TRUE(d.kgSpaarbedrag->KolomAlleenLezen(0));
    // The term by its label; without a monthly saving it cannot be computed.
    Simulatie::Klik(*d.lblLooptijd, 3, 3);
    Verwerk();
    EXPECT_EQ(SpaarGegevens.TeBerekenen, siLooptijd);
    // The same figures again, now solved for the term, give back the 12 months.
    EXPECT_EQ(SpaarGegevens.Looptijd, 12);
    Typ(*d.kgSpaarbedrag, "0");
    EXPECT_FALSE(SpaarGegevens.Berekenbaar);
    EXPECT_TRUE(d.LKAnNiet->Visible());
    EXPECT_EQ(d.LKAnNiet->Caption(), "kan niet worden berekend ");
    EXPECT_FALSE(d.lblLooptijd->Enabled());
  });
}

TEST_F(FrmSparenTest, AFailedSearchForTheMonthlySavingShowsTheNotice) {
  // With a term of zero months no monthly saving can lead to the end capital, so the search has no
  // solution.
  SpaarGegevens.Looptijd = 0;
  Toon([](TfrmSparen& d) {
    d.sbSpaarbedrag->Click();
    Verwerk();
    EXPECT_FALSE(SpaarGegevens.Berekenbaar);
    EXPECT_TRUE(d.LKAnNiet->Visible());
    EXPECT_FALSE(d.lblSpaarbedrag->Enabled());
    // The cell is left empty, so no old or zero amount can pass for a result.
    EXPECT_EQ(TrimSpaties(d.kgSpaarbedrag->Cells(0, 0)), "");
    // Back to the end capital: the notice goes.
    d.sbEindkapitaal->Click();
    Verwerk();
    EXPECT_FALSE(d.LKAnNiet->Visible());
    // The greyed label recovers with the next computation that succeeds, not only when its own
    // item is chosen again.
    EXPECT_TRUE(d.lblSpaarbedrag->Enabled());
  });
}

}  // namespace
