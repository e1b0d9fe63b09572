/*
 * Drives the dialog for group changes from a real main window over a client file of three records.
 * The selection is a pair of global row numbers, and the dialog is made by the main window's own
 * factory and answered by an action queued before it is shown. The tests follow the input fields
 * per operation, the effect on the records on disk, and the hand-over to the request dialog, which
 * opens after the group dialog has closed. Actions and message answers must therefore be queued in
 * the order in which the windows will appear.
 */
#include "mainwindow/lijst/FrmMultiSelect.h"

#include "mainwindow/bestand/DlgMultiUitstelAanvraag.h"
#include "store/clientfile/LockBestanden.h"
#include "store/clientfile/UitstelMappen.h"

#include "mainwindow/lijst/KlantLijst.h"
#include "platform/Simulatie.h"
#include "store/clientfile/DatumVandaag.h"
#include "store/clientfile/UitstelBestand.h"
#include "tests/mainwindow/QhHoofdFormFixture.h"

namespace testqh {
namespace {

using namespace platform;

class MultiSelectTest : public QhHoofdFormTest {
 protected:
  void SetUp() override {
    QhHoofdFormTest::SetUp();
    MaakKlanten({"n", "p", "n"});
    Start();
    // Rows count from 0 and both ends belong to the selection. Rows 0 and 1 are selected, and row
    // 2 stays outside as a control.
    SelectieBoven = 0;
    SelectieOnder = 1;
  }
  void Toon(std::function<void(TfrmMultiSelect&)> doe) {
    // doe is copied into the action, which runs later, inside ShowModal. The cast to a reference
    // throws when another dialog turns up.
    ModaalTest::Actie([doe](TCustomForm& f) { doe(dynamic_cast<TfrmMultiSelect&>(f)); });
    TForm* d = h->MaakGroepsWijziging(h);
    d->ShowModal();
    d->Free();
  }
  TKadRecord Record(int32_t rij) {
    TKadRecord r;
    // Rows count from 0 and records from 1, so row 2 is read from record 3. Reading from disk
    // shows what was really saved, not what the list holds in memory.
    LeesKadVanDisk(r, rij + 1, false);
    return r;
  }
};

TEST_F(MultiSelectTest, EachOperationShowsItsInputAndTheFeedbackDateStartsAtTheReferenceDate) {
  // Fixes the current date, so the feedback date starts at a known 12/03/2023 whatever day the
  // test runs.
  ZetDatumVandaag("12032023");
  Toon([](TfrmMultiSelect& d) {
    EXPECT_EQ(d.Caption(), "Groepsgewijs aanpassen voor geselecteerde klanten");
    EXPECT_EQ(d.lblLegeUitDats->Caption(), "(met 01-05-2023)");
    EXPECT_EQ(d.kgTerugKopUit->Cells(0, 0), "12/03/2023");
    EXPECT_TRUE(d.rgUitsRegeling->Visible());
    // Selects the rejection and keeps the height of the date field as a base. For the grant the
    // field must stand 22 lower, and its label at 25, which is 3 below the top of the field.
    const int top8 = [&] {
      d.rgWijzigKlantGegs->SetItemIndex(gwAfgewezen);
      d.rgWijzigKlantGegsClick();
      return d.kgTerugKopUit->Top();
    }();
    EXPECT_TRUE(d.kgTerugKopUit->Visible());
    EXPECT_FALSE(d.rgUitsRegeling->Visible());
    d.rgWijzigKlantGegs->SetItemIndex(gwToegekend);
    d.rgWijzigKlantGegsClick();
    EXPECT_EQ(d.kgTerugKopUit->Top(), top8 + 22);
    EXPECT_EQ(d.lblTerugKopUit->Top(), top8 + 25);
    d.rgWijzigKlantGegs->SetItemIndex(gwPlanmaandInvullen);
    d.rgWijzigKlantGegsClick();
    EXPECT_TRUE(d.kgPlanMaand->Visible());
    EXPECT_FALSE(d.kgTerugKopUit->Visible());
    d.bbSluiten->Click();
  });
}

TEST_F(MultiSelectTest, ApplyingChangesTheSelectedRowsAndAMissingDateChangesNothing) {
  // One answer, for the message that the first apply below gives because no date was filled in.
  MeldingTest::Antwoord(mrOk);
  Toon([](TfrmMultiSelect& d) {
    d.rgWijzigKlantGegs->SetItemIndex(gwUitstelTotAanpassen);
    d.rgWijzigKlantGegsClick();
    d.btnToepassenClick();
    // Scheme "Papier" for rows 0 and 1; the dialog stays open for another change.
    d.rgWijzigKlantGegs->SetItemIndex(gwOpnemenInRegeling);
    d.rgWijzigKlantGegsClick();
    d.rgUitsRegeling->SetItemIndex(1);
    d.btnToepassenClick();
    EXPECT_TRUE(d.Visible());
    // The stop button and the progress bar belong to a running change; both must be gone once it
    // is done.
    EXPECT_FALSE(d.btnStop->Visible());
    EXPECT_FALSE(d.pbVoortgang->Visible());
    // Simulated keys go to the focused window, so the dialog takes the focus before Esc closes it.
    d.SetFocus();
    Simulatie::Toets(VK_ESCAPE);
  });
  // One message in total: the first apply was refused and the second went through silently.
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "Vul een datum in");
  EXPECT_EQ(Record(0).UitstelRegeling().Str(), "p");
  EXPECT_EQ(Record(1).UitstelRegeling().Str(), "p");
  EXPECT_EQ(Record(2).UitstelRegeling().Str(), "");
  EXPECT_FALSE(ErZijnRecordLocks());
}

TEST_F(MultiSelectTest, SendingTheExtensionHandsTheSelectionToTheRequestDialog) {
  SelectieBoven = 1;
  SelectieOnder = 2;
  bool aanvraag = false;
  // The first queued action answers the group dialog, the next one the request dialog; swapping
  // them would make the cast here fail.
  ModaalTest::Actie([](TCustomForm& f) { dynamic_cast<TfrmMultiSelect&>(f).btnUitstelAanvragen->Click(); });
  // The request opens once the group dialog has closed.
  ModaalTest::Actie([&](TCustomForm& f) {
    aanvraag = dynamic_cast<TdlgMultiUitstelAanvraag*>(&f) != nullptr;
    f.SetModalResult(mrCancel);
  });
  TForm* groep = h->MaakGroepsWijziging(h);
  groep->ShowModal();
  groep->Free();
  // The request is opened from the message queue, so it does not appear until the waiting messages
  // are handled. Checking aanvraag earlier would find it false.
  Application().ProcessAlleBerichten();
  EXPECT_TRUE(aanvraag);
  // A record locked anywhere: the warning, and no request.
  ASSERT_TRUE(LockEnLeesUitfileRecord(1));
  // The locked record 1 is row 0, outside the selected rows 1 and 2, and still holds up the
  // request. The group dialog stays open after the warning.
  MeldingTest::Antwoord(mrOk);
  Toon([](TfrmMultiSelect& d) {
    d.btnUitstelAanvragen->Click();
    EXPECT_TRUE(d.Visible());
    d.bbSluiten->Click();
  });
  Application().ProcessAlleBerichten();
  ASSERT_FALSE(MeldingTest::Getoond().empty());
  // rfind from position 0 returns 0 when the text starts with this line; what follows it in the
  // message is left open.
  EXPECT_EQ(MeldingTest::Getoond().back().tekst.rfind("Het uitstelbestand is in gebruik\r\n", 0), 0u);
  // The test took this lock itself, so it also has to release it before the client file is cleaned
  // up.
  UnlockRecord(UitstelBestandsnaam(), 1);
}

}  // namespace
}  // namespace testqh
