/*
 * Exercises the search in the client list through the main window's Ctrl+F action, over three
 * clients of which the middle one is a company. An action queued beforehand fills in the dialog,
 * and the outcome is read from globals: the current row, the last question and whether the search
 * was cancelled. Those globals also carry the question from one dialog to the next, so the order
 * of searches within a test matters.
 */
#include "mainwindow/lijst/FrmZoekInKLijst.h"

#include "controls/InfoBar.h"
#include "mainwindow/lijst/KlantLijst.h"
#include "platform/Simulatie.h"
#include "tests/mainwindow/QhHoofdFormFixture.h"
#include "tests/tools/CelInvoer.h"

namespace testqh {
namespace {

using namespace platform;

class ZoekInLijstTest : public QhHoofdFormTest {
 protected:
  void SetUp() override {
    QhHoofdFormTest::SetUp();
    // The last question is kept in globals; clearing it keeps an earlier test from filling in this
    // one's dialog.
    ZoekWat = 0;
    ZoekTekst.clear();
    MaakKlanten({"n", "v", "n"});
    MetTestSchermen();
    Start();
  }
  // Ctrl+F's action with the dialog answered by `doe`.
  void Zoek(std::function<void(TfrmZoekInKLijst&)> doe) {
    ModaalTest::Actie([doe](TCustomForm& f) { doe(dynamic_cast<TfrmZoekInKLijst&>(f)); });
    h->acZoekInLijst->Execute();
  }
  // Builds the answer for Zoek. The values are captured by copy because the function runs later,
  // when the arguments of this call are gone.
  static std::function<void(TfrmZoekInKLijst&)> Zoeken(int32_t wat, const std::string& tekst) {
    return [wat, tekst](TfrmZoekInKLijst& d) {
      d.ergZoekWat->SetItemIndex(wat);
      celinvoer::TypInCel(*d.kgZoekTekst, 0, 0, tekst);
      d.bbZoekenClick();
    };
  }
};

TEST_F(ZoekInLijstTest, TheDialogSearchesFromTheFirstRowAndRemembersWhatWasAsked) {
  EXPECT_EQ(h->acZoekInLijst->ShortCut(), ShortCut('F', ssCtrl));
  // A text of its own in the info bar, checked after each search: searching must not overwrite it.
  h->ZetInfoLabel(0, "eigen tekst");
  // wat is the index of the kind of search, rij the row where the search must end. Rows count from
  // 0 but the user types from 1, so searching for row "1" ends on row 0.
  struct Geval {
    int32_t wat;
    const char* tekst;
    int32_t rij;
  };
  // Surname part without regard to case, a company by its name, a row number.
  for (const Geval& g : {Geval{2, "klant2", 2}, Geval{2, "BEDR", 1}, Geval{0, "1", 0}}) {
    Zoek(Zoeken(g.wat, g.tekst));
    EXPECT_EQ(HuidigeRij, g.rij) << g.tekst;
    EXPECT_EQ(ZoekWat, g.wat);
    EXPECT_EQ(ZoekTekst, g.tekst);
    EXPECT_EQ(h->KorHoofdFrame1->InfoBar->Labels().GetItem(0)->Caption(), "eigen tekst");
  }
  // The next dialog starts with the last question.
  Zoek([](TfrmZoekInKLijst& d) {
    // The last case was {0, "1", 0}, so the dialog must open on kind 0 with the text "1".
    EXPECT_EQ(d.ergZoekWat->ItemIndex(), 0);
    EXPECT_EQ(d.kgZoekTekst->Cells(0, 0), "1");
    d.bbAnnuleren->Click();
  });
}

TEST_F(ZoekInLijstTest, OneEnterInTheTextCellSearches) {
  // Starts as true, so the test also fails when the action never ran.
  bool open = true;
  Zoek([&open](TfrmZoekInKLijst& d) {
    d.ergZoekWat->SetItemIndex(2);
    d.kgZoekTekst->GaNaarCel(0, 0);
    d.kgZoekTekst->SetFocus();
    Application().ProcessAlleBerichten();
    Simulatie::Typ("klant2");
    // This one Enter has to finish the editing in the cell and start the search as well; a second
    // key press is not sent.
    Simulatie::Toets(VK_RETURN);
    Application().ProcessAlleBerichten();
    open = d.ModalResult() == mrNone;
    // Closes the dialog when Enter did not, so that the failure is reported instead of the test
    // hanging.
    if (open) d.SetModalResult(mrCancel);
  });
  EXPECT_FALSE(open);
  EXPECT_FALSE(ZoekGeannuleerd);
  EXPECT_EQ(ZoekTekst, "klant2");
  EXPECT_EQ(HuidigeRij, 2);
}

TEST_F(ZoekInLijstTest, CancelAnEmptyTextAndOtherScreensSearchNothing) {
  // A successful search first, so that row 2 is current and an unwanted move to another row would
  // show.
  Zoek(Zoeken(2, "Klant2"));
  ASSERT_EQ(HuidigeRij, 2);
  // Drops earlier messages, so the check for none further on covers the cancelled and the empty
  // search.
  MeldingTest::Wis();
  Zoek([](TfrmZoekInKLijst& d) {
    d.ergZoekWat->SetItemIndex(0);
    d.bbAnnuleren->Click();
  });
  EXPECT_TRUE(ZoekGeannuleerd);
  EXPECT_EQ(HuidigeRij, 2);
  // Searching with an empty text counts as cancelling: no message, and the row stays.
  Zoek(Zoeken(2, ""));
  EXPECT_TRUE(ZoekGeannuleerd);
  EXPECT_EQ(HuidigeRij, 2);
  EXPECT_TRUE(MeldingTest::Getoond().empty());
  // Not found: the message, and the row stays.
  MeldingTest::Antwoord(mrOk);
  Zoek(Zoeken(1, "999"));
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "Waarde niet gevonden");
  EXPECT_EQ(HuidigeRij, 2);
  // On a client screen Ctrl+F opens no dialog (the modal hook would fail on one).
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::Uitstel));
  h->acZoekInLijst->Execute();
}

}  // namespace
}  // namespace testqh
