// The extension-date dialog offscreen: the current choice shown, OK keeping
// the chosen item, Annuleren keeping the old choice, and F1 and the Help
// button opening the topic "Uitstel_tot" once each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/KorForm.h"
#include "mainwindow/bestand/DlgUitstelTot.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/Help.h"
#include "platform/Simulatie.h"
#include "store/clientfile/UitstelMappen.h"

using platform::ModaalTest::Actie;

namespace {

class DlgUitstelTotTest : public testing::Test {
 protected:
  void SetUp() override { dlg = platform::Create<TdlgUitstelTot>(nullptr); }
  // The chosen date, the help topic, the help file and the captured requests are global, so they
  // are reset here; otherwise one test would decide what the next one sees.
  void TearDown() override {
    platform::Free(dlg);
    platform::Application().ProcessAlleBerichten();
    UitstelDatumKeuze = 0;
    HelpOnderwerp.clear();
    platform::ZetHelpBestand("");
    platform::HelpTest::Vang(false);
    platform::HelpTest::Wis();
  }
  TdlgUitstelTot* dlg = nullptr;
};

}  // namespace

TEST_F(DlgUitstelTotTest, TheFormAsItIsMade) {
  EXPECT_EQ(dlg->Caption(), "Datum Uitstel tot (voor eigen gebruik)");
  ASSERT_EQ(dlg->rgUitstelDatumPerBiljet->Items().Count(), 2);
  // The captions hold the years and dates as fixed text, so a change of year in the dialog needs
  // the same change here.
  EXPECT_EQ(dlg->rgUitstelDatumPerBiljet->Items()[0],
            "2023: 1 mei" + std::string(50, ' ') + "(datum MET uitstel)");
  EXPECT_EQ(dlg->rgUitstelDatumPerBiljet->Items()[1],
            "2022: 1 mei (IB), 1 juni (VPB), 1 juli (C)  (datum ZONDER uitstel)");
  ASSERT_EQ(dlg->lblUitleg->Lines().Count(), 3);
  EXPECT_EQ(dlg->lblUitleg->Lines()[1],
            "- De Belastingdienst meldt u de definitieve datum via de terugkoppeling.");
  EXPECT_EQ(dlg->lblLetOp->Caption(), "Let op!");
  EXPECT_EQ(dlg->btnAnnuleren->Caption(), "Annuleren");
  EXPECT_EQ(dlg->bbHelp->Caption(), "&Help");
}

TEST_F(DlgUitstelTotTest, OkKeepsTheChosenItemAndAnnulerenTheOldChoice) {
  // vooraf is the choice before the dialog opens, kies the item picked in it, ok tells which
  // button closes it, and daarna is the choice expected afterwards.
  struct Geval {
    int vooraf;
    int kies;
    bool ok;
    int daarna;
  };
  // Both directions with both buttons. In {1, 0, false, 1} the dialog opens on item 1, item 0 is
  // picked and Annuleren pressed, so the choice must still be 1.
  const Geval gevallen[] = {{0, 1, true, 1}, {1, 0, true, 0}, {1, 0, false, 1}, {0, 1, false, 0}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.kies);
    // A new form for each case, so nothing is left from the previous one. It replaces the
    // fixture's dlg, which TearDown then frees as usual.
    platform::Free(dlg);
    dlg = platform::Create<TdlgUitstelTot>(nullptr);
    // Set after the form is made and before it is shown: the form must take up the choice on
    // showing, not on creation.
    UitstelDatumKeuze = g.vooraf;
    // No case expects -1, so the comparison below also fails when the action never ran.
    int getoond = -1;
    Actie([&](platform::TCustomForm&) {
      getoond = dlg->rgUitstelDatumPerBiljet->ItemIndex();
      dlg->rgUitstelDatumPerBiljet->SetItemIndex(g.kies);
      (g.ok ? dlg->bbOK : dlg->btnAnnuleren)->Click();
    });
    EXPECT_EQ(dlg->ShowModal(), g.ok ? platform::mrOk : platform::mrCancel);
    EXPECT_EQ(getoond, g.vooraf);
    EXPECT_EQ(UitstelDatumKeuze, g.daarna);
  }
}

TEST_F(DlgUitstelTotTest, F1AndHelpOpenTheTopicOnce) {
  platform::HelpTest::Vang(true);
  platform::HelpTest::Wis();
  // The expected requests are this path as a file address with the topic behind the "#".
  platform::ZetHelpBestand("/help/hulp.html");
  Actie([&](platform::TCustomForm&) {
    dlg->bbHelp->Click();
    // The key press needs a focused control inside the dialog; the radio group shows that F1 also
    // works away from the Help button.
    dlg->rgUitstelDatumPerBiljet->SetFocus();
    platform::Simulatie::Toets(platform::VK_F1);
    platform::Application().ProcessAlleBerichten();
    dlg->btnAnnuleren->Click();
  });
  dlg->ShowModal();
  // One entry for the button and one for F1. A third would mean that the key was handled twice on
  // its way from the control to the form.
  EXPECT_EQ(platform::HelpTest::Gevraagd(),
            (std::vector<std::string>{"file:///help/hulp.html#Uitstel_tot", "file:///help/hulp.html#Uitstel_tot"}));
}
