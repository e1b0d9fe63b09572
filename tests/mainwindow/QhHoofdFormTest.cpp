// The main window's start-up on fresh settings, its modes, the header-tab
// routing and client actions along the chain of client screens, and the close.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/QhDirDialg.h"
#include "framework/core/Datum.h"
#include "framework/core/SpecialeMappen.h"
#include "import/ImportVariabelen.h"
#include "mainwindow/lijst/KlantLijst.h"
#include "mainwindow/start/UitschatNietGev.h"
#include "mainwindow/start/UpdateMelding.h"
#include "platform/core/SpecialFolders.h"
#include "tests/mainwindow/QhHoofdFormFixture.h"

using namespace platform;
using namespace testqh;
namespace fs = std::filesystem;

namespace {

// MaakKlanten is not called, so the configured folder exists but holds no client file. The start
// then asks what to do, and "Nieuw" must give an empty file, an index and the default folders.
TEST_F(QhHoofdFormTest, AFolderWithoutClientFileAsksAndMakesANewFileWithTheDefaultFolders) {
  ModaalTest::Actie([this](TCustomForm& f) {
    auto& prompt = dynamic_cast<TfrmUitschatNietGev&>(f);
    // The settings carry the folder without a closing slash; the start has added one by the time
    // the prompt shows it.
    EXPECT_EQ(prompt.lblDirNaam_a->Caption(), uitstel_ + "/");
    prompt.btnNieuw->Click();
  });
  Start();
  ASSERT_EQ(ModaalTest::Getoond().size(), 1u);
  EXPECT_EQ(ModaalTest::Getoond()[0].caption, "Geen uitstelbestand gevonden");
  EXPECT_TRUE(fs::exists(uitstel_ + "/UitSchat.21"));
  EXPECT_EQ(AantalKlantRecords, 0);
  // "Dir_Kantoor" empty: the program's folder + "Kantoor", made and written back.
  const std::string kantoor = MapVanPad(ProgrammaPad()) + "Kantoor/";
  // Ini reads the local settings file itself and gives "<geen>" for a missing key, so this proves
  // the write-back, not just the value in memory.
  EXPECT_EQ(Ini("Quilor2022Veltra", "Dir_Kantoor"), kantoor);
  EXPECT_TRUE(fs::is_directory(kantoor));
  EXPECT_EQ(Ini("Quilor2022Veltra", "Dir_Lokaal"), GeefAlgemeneDataMap());
  EXPECT_EQ(IndexPad, GeefAlgemeneDataMap() + "UitSchat21.UIN");
  EXPECT_TRUE(fs::exists(IndexPad));
  // The client list is the first page, in list mode.
  EXPECT_EQ(Huidig(), TKlantScherm::Klantenlijst);
  EXPECT_EQ(h->KlantSchermModus, 0);
  EXPECT_TRUE(h->sbKlantgegevens->Visible());
  EXPECT_FALSE(h->sbOverzichten->Visible());
  EXPECT_FALSE(h->acOverzichten->Visible());
  EXPECT_FALSE(h->KorHoofdFrame1->axVolgende->Visible());
  EXPECT_TRUE(h->KorHoofdFrame1->axRefresh->Visible());
  EXPECT_FALSE(h->KorHoofdFrame1->axNieuw->Visible());
  EXPECT_EQ(h->KorHoofdFrame1->pTreeList->Width(), 160);
  std::string versie;
  h->GeefVersienummer(versie);
  EXPECT_EQ(h->Caption(), "Pellion Desktop TAL Programma 2022 Veltra " + versie);
  // ProgrammaVersie keeps at most the first 20 characters of the version text, while the caption
  // shows it whole.
  EXPECT_EQ(ProgrammaVersie.Str(), versie.substr(0, 20));
  EXPECT_EQ(KantoorModus, 1);
}

// Differs from the prompt test in that the settings lack "Dir_Uitstel" altogether. One dialog
// action is queued, so after the picker the new file must come without a further question.
TEST_F(QhHoofdFormTest, AnEmptyClientFileFolderAsksThePickerAtOnce) {
  ModaalTest::Actie([this](TCustomForm& f) {
    auto& kiezer = dynamic_cast<TqhDirDlg&>(f);
    EXPECT_EQ(kiezer.Caption(), "Locatie Uitstelbestand onbekend, bepaal een opslaggebied");
    EXPECT_EQ(kiezer.ZoekBestand, "UitSchat.21");
    kiezer.GekozenMap = uitstel_ + "/";
    kiezer.SetModalResult(mrOk);
  });
  // The false leaves the "Dir_Uitstel" line out of the settings that Start writes.
  Start("", false);
  EXPECT_EQ(Ini("Quilor2022Veltra", "Dir_Uitstel"), uitstel_ + "/");
  EXPECT_EQ(UitstelMap.Str(), uitstel_ + "/");
  EXPECT_TRUE(fs::exists(uitstel_ + "/UitSchat.21"));
}

TEST_F(QhHoofdFormTest, ThePickerOfAFirstStartOpensInTheUsersDocumentsFolder) {
  // MetBackslash on both sides gives the two paths the same ending, so a missing closing separator
  // cannot make them differ.
  const std::string documenten = MetBackslash(GeefMijnDocumentenMap());
  std::string getoond;
  ModaalTest::Actie([&getoond](TCustomForm& f) {
    auto& kiezer = dynamic_cast<TqhDirDlg&>(f);
    getoond = MetBackslash(kiezer.DirListBox->Directory());
    // GekozenMap is left alone here: OK without a choice takes the folder in which the picker
    // opened.
    kiezer.SetModalResult(mrOk);
  });
  Start("", false);
  EXPECT_EQ(getoond, documenten);
  EXPECT_EQ(Ini("Quilor2022Veltra", "Dir_Uitstel"), documenten);
  EXPECT_TRUE(fs::exists(documenten + "UitSchat.21"));
}

TEST_F(QhHoofdFormTest, TheProgramKeysAreReadAndABadWarningDayCountDoesNotStopTheStart) {
  MaakKlanten({"p", "v"});
  // Start puts this text right behind its own lines, so the first two keys still fall under
  // [Quilor2022Veltra]; the section header after them opens a new one.
  Start("AantWrschDagen=tien\r\nDir_Kantoor=" + uitstel_ + "/\r\n[Dravik2022Veltra]\r\nDir_DitJaar=/drav/22\r\n");
  // "tien" is not a number, yet the count ends at 10 and the start goes on.
  EXPECT_EQ(AantalWaarschuwDagen, 10);
  EXPECT_EQ(WilEersteRij.Str(), "n");
  // The folder comes from the other program's section. In memory it gets a closing slash, while
  // the copy stored under "Dir_DravDitJaar" stays as it was read. Last year's folder has no key
  // and stays empty.
  EXPECT_EQ(DravDitJaarMap, "/drav/22/");
  EXPECT_EQ(Ini("Quilor2022Veltra", "Dir_DravDitJaar"), "/drav/22");
  EXPECT_EQ(DravVorigJaarMap, "");
  // The rest of the start ran: the list shows the two clients, row 0 in Kad.
  EXPECT_EQ(AantalKlantRecords, 2);
  EXPECT_EQ(Huidig(), TKlantScherm::Klantenlijst);
  EXPECT_EQ(Kad.Achternaam().Str(), "Klant0");
}

// Three starts in one test: a day too early, on the first day of the notice, and after it was
// switched off. Counted from 15 December, 13 February is day 60 and 14 February day 61 (16 + 31 +
// 14).
TEST_F(QhHoofdFormTest, TheUpdateNoticeAppearsFrom61DaysAfterMidDecemberForVersion10) {
  MaakKlanten({"p"});
  TTestQh::versie = "1.0";
  KlokTest::Zet(StrNaarDatumTijd("13022022", "09:00"));
  Start();  // no notice: strict modal hook
  EXPECT_TRUE(ModaalTest::Getoond().empty());
  // Between two starts the test repeats the fixture's own clean-up by hand: free the window, then
  // close index and client file. Start makes a new window and would otherwise meet files still
  // open.
  h->Free();
  h = nullptr;
  SluitIndexBestand();
  SluitKlantBestand(0);

  KlokTest::Zet(StrNaarDatumTijd("14022022", "09:00"));
  ModaalTest::Actie([](TCustomForm& f) {
    auto& d = dynamic_cast<TdlgUpdateMelding&>(f);
    EXPECT_EQ(d.Caption(), "Update informatie");
    // Despite its name, ticking this box switches the notice off: the key is stored as "0".
    d.cbxMeldingWeergeven->SetChecked(true);
    d.btnAfsluiten->Click();
  });
  Start();
  // No action left in the queue means that the notice did appear and used it.
  EXPECT_EQ(ModaalTest::OpenActies(), 0);
  EXPECT_EQ(Ini("Quilor2022", "UpdateMelding"), "0");
  h->Free();
  h = nullptr;
  SluitIndexBestand();
  SluitKlantBestand(0);

  // Switched off: the next start, on the stored value, shows no notice
  // (strict modal hook; the fixture writes the local file afresh).
  const size_t getoond = ModaalTest::Getoond().size();
  // The stored value is read before Start runs, as its argument, and so survives the rewriting of
  // the local file. The list of dialogs spans all starts of this test, hence the comparison with
  // the earlier count.
  Start("[Quilor2022]\r\nUpdateMelding=" + Ini("Quilor2022", "UpdateMelding") + "\r\n");
  EXPECT_EQ(ModaalTest::Getoond().size(), getoond);
}

// Walks page by page with the small test screens: "Uitstel" has pages 0 and 1, VA IB 0 to 2,
// "Toeslagen" 0 to 7 and "U.Z.G.B." one page. Past a last page the next screen opens at its first;
// before a first page the previous one opens at its last. VaVpb is not on a person's path.
TEST_F(QhHoofdFormTest, TheChainForAPersonRunsThroughTheFiveScreensAndBack) {
  MetTestSchermen();
  MaakKlanten({"p"});
  Start();
  h->UitstelKlantScherm();
  ASSERT_EQ(Huidig(), TKlantScherm::Uitstel);
  EXPECT_EQ(h->KlantSchermModus, 1);
  EXPECT_TRUE(h->sbOverzichten->Visible());
  EXPECT_FALSE(h->sbKlantgegevens->Visible());
  EXPECT_TRUE(h->acOverzichten->Visible());
  // The frame's notes button serves the client screens (shown when the page has a note).
  EXPECT_EQ(h->NotitieKnop, h->KorHoofdFrame1->sbNotitie);
  EXPECT_TRUE(h->KorHoofdFrame1->axNotitie->Enabled());
  EXPECT_TRUE(h->KorHoofdFrame1->axVolgende->Visible());
  EXPECT_FALSE(h->KorHoofdFrame1->axRefresh->Visible());
  struct Stap {
    bool vooruit;
    TKlantScherm scherm;
    int32_t pagina;
  };
  // Where each step must arrive, starting from "Uitstel" page 0. The single step back goes from
  // "Toeslagen" 0 to VA IB page 2, and the step after it returns.
  const std::vector<Stap> pad = {
      {true, TKlantScherm::Uitstel, 1},   {true, TKlantScherm::VaIb, 0},      {true, TKlantScherm::VaIb, 1},
      {true, TKlantScherm::VaIb, 2},      {true, TKlantScherm::Toeslagen, 0}, {false, TKlantScherm::VaIb, 2},
      {true, TKlantScherm::Toeslagen, 0},
  };
  for (const Stap& s : pad) {
    // HuidigeSubForm is fetched anew for each step, because a step may have changed the current
    // screen.
    if (s.vooruit) h->HuidigeSubForm->VolgendePagina();
    else h->HuidigeSubForm->VorigePagina();
    EXPECT_EQ(Huidig(), s.scherm);
    EXPECT_EQ(Pagina(), s.pagina);
  }
  // Jumps straight to the last page instead of stepping through seven, to reach the border with
  // "U.Z.G.B.".
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::Toeslagen, 7));
  ASSERT_EQ(Pagina(), 7);
  h->HuidigeSubForm->VolgendePagina();
  EXPECT_EQ(Huidig(), TKlantScherm::Uzgb);
  h->HuidigeSubForm->VorigePagina();
  EXPECT_EQ(Huidig(), TKlantScherm::Toeslagen);
  EXPECT_EQ(Pagina(), 7);
  // The first step opens "U.Z.G.B."; as that has a single page, the second runs off the end of the
  // chain and lands on the client list.
  h->HuidigeSubForm->VolgendePagina();
  h->HuidigeSubForm->VolgendePagina();
  EXPECT_EQ(Huidig(), TKlantScherm::Klantenlijst);
  EXPECT_EQ(h->KlantSchermModus, 0);
  // PgDn and PgUp on the list do nothing.
  h->HuidigeSubForm->VolgendePagina();
  h->HuidigeSubForm->VorigePagina();
  EXPECT_EQ(Huidig(), TKlantScherm::Klantenlijst);
}

TEST_F(QhHoofdFormTest, ACompanyGoesToVaVpbAndIsRefusedTheAllowanceScreens) {
  MetTestSchermen();
  MaakKlanten({"v"});
  Start();
  h->UitstelKlantScherm();
  ASSERT_EQ(Huidig(), TKlantScherm::Uitstel);
  for (const auto& t : h->KorHoofdFrame1->KorHeader1->TabBoxen())
    EXPECT_EQ(t->Ingeschakeld, t->Tekst != "Toeslagen" && t->Tekst != "U.Z.G.B.") << t->Tekst;
  h->HuidigeSubForm->VolgendePagina();
  ASSERT_EQ(Pagina(), 1);
  h->HuidigeSubForm->VolgendePagina();
  EXPECT_EQ(Huidig(), TKlantScherm::VaVpb);
  h->HuidigeSubForm->VorigePagina();
  EXPECT_EQ(Huidig(), TKlantScherm::Uitstel);
  EXPECT_EQ(Pagina(), 1);
  // Called directly, both actions refuse without a message. The tab clicks further down refuse
  // with one each, and the total of two messages there confirms that these calls gave none.
  h->ToeslagKlantScherm();
  h->UzgbKlantScherm();
  EXPECT_EQ(Huidig(), TKlantScherm::Uitstel);
  h->VaKlantScherm();
  EXPECT_EQ(Huidig(), TKlantScherm::VaVpb);
  MeldingTest::Antwoord(mrOk);
  MeldingTest::Antwoord(mrOk);
  h->TabKlik("Toeslagen");
  h->TabKlik("U.Z.G.B.");
  ASSERT_EQ(MeldingTest::Getoond().size(), 2u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "Toeslagen alleen voor natuurlijke personen.");
  EXPECT_EQ(MeldingTest::Getoond()[0].soort, mtInformation);
  EXPECT_EQ(MeldingTest::Getoond()[1].tekst, "UZGB alleen voor natuurlijke personen.");
  EXPECT_EQ(Huidig(), TKlantScherm::VaVpb);
  // The same tab text stands for both VA screens; for this client it leads to VaVpb, not to VaIb.
  h->TabKlik("Voorlopige aangifte");
  EXPECT_EQ(Huidig(), TKlantScherm::VaVpb);
  // Esc ("Overzicht") back to the list.
  h->Overzichten();
  EXPECT_EQ(Huidig(), TKlantScherm::Klantenlijst);
}

// The client type is tested in two places with different outcomes: a tab click refuses type "b"
// with a message, while the action lets it through. The action then opens VaIb, as it does for a
// person; VaVpb is for type "v".
TEST_F(QhHoofdFormTest, TypeBIsRefusedByTheTabsButAdmittedByTheActions) {
  MetTestSchermen();
  MaakKlanten({"b"});
  Start();
  h->UitstelKlantScherm();
  ASSERT_EQ(Huidig(), TKlantScherm::Uitstel);
  MeldingTest::Antwoord(mrOk);
  h->TabKlik("Voorlopige aangifte");
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "Voor een bedrijf geen Schatting of Uitstel nodig.");
  EXPECT_EQ(Huidig(), TKlantScherm::Uitstel);
  h->VaKlantScherm();
  EXPECT_EQ(Huidig(), TKlantScherm::VaIb);
  h->ToeslagKlantScherm();
  EXPECT_EQ(Huidig(), TKlantScherm::Toeslagen);
}

// The test screens write their name and the called method to logboek, so its content shows which
// screen a key reached. Both clients are persons, so the VA screen here is VA_IB.
TEST_F(QhHoofdFormTest, PreviousAndNextClientKeysReachOnlyTheVaScreens) {
  MetTestSchermen();
  MaakKlanten({"p", "p"});
  Start();
  h->UitstelKlantScherm();
  h->HuidigeSubForm->VolgendeTocItem();  // Ctrl+PgDn on "Uitstel": nothing
  h->HuidigeSubForm->VorigeTocItem();
  EXPECT_TRUE(logboek.empty());
  h->VaKlantScherm();
  h->HuidigeSubForm->VolgendeTocItem();
  h->HuidigeSubForm->VorigeTocItem();
  h->ToeslagKlantScherm();
  h->HuidigeSubForm->VolgendeTocItem();
  // The two entries come from the VA screen alone; the key pressed on "Toeslagen" has added
  // nothing.
  EXPECT_EQ(logboek, (std::vector<std::string>{"VA_IB.VolgendeKlant", "VA_IB.VorigeKlant"}));
  // The actions "Vorige klant" and "Volgende klant" go to the current page's.
  h->VolgendeKlant();
  EXPECT_EQ(logboek.back(), "Toeslagen.VolgendeKlant");
}

TEST_F(QhHoofdFormTest, AnEmptyClientFileOpensNoClientScreen) {
  MetTestSchermen();
  // Writes a file of zero bytes. It exists, so the start does not ask for a new one, but it holds
  // no client to open.
  MaakKlanten({});
  Start();
  // One answer for each of the four openings below, which must all be refused with the same
  // message.
  for (int i = 0; i < 4; ++i) MeldingTest::Antwoord(mrOk);
  h->UitstelKlantScherm();
  h->VaKlantScherm();
  h->ToeslagKlantScherm();
  h->UzgbKlantScherm();
  ASSERT_EQ(MeldingTest::Getoond().size(), 4u);
  for (const auto& m : MeldingTest::Getoond()) {
    EXPECT_EQ(m.tekst,
              "Het Klantscherm kan niet geopend worden, de klantenlijst is nog leeg. \r\nVoeg eerst een klant toe.");
    EXPECT_EQ(m.soort, mtInformation);
  }
  EXPECT_EQ(Huidig(), TKlantScherm::Klantenlijst);
}

// Closes twice with an edited client held: first a page objects, then it agrees. The objection
// must come before anything is written, unlocked or closed, or the user would go on working in a
// client no longer held.
TEST_F(QhHoofdFormTest, ClosingAsksThePagesFirstAndOnlyThenWritesBackAndCloses) {
  MetTestSchermen();
  MaakKlanten({"p", "p"});
  Start();
  h->UitstelKlantScherm();
  ASSERT_TRUE(LockEnLeesUitfileRecord(1));
  h->ZetLockStatus(true);
  // Changed in Kad only. The reads below go to the file through a stream of their own, so they
  // show what is on disk and not this edit.
  Kad.Achternaam() = "Bewerkt";
  auto* uitstel = dynamic_cast<TTestScherm*>(h->GeefSubForm("Uitstel"));
  uitstel->magSluiten = false;
  EXPECT_FALSE(h->CloseQuery());
  EXPECT_TRUE(KlantGelocked);
  EXPECT_TRUE(UitstelBestand.IsOpen());
  TKadRecord opSchijf;
  {
    std::ifstream in(uitstel_ + "/UitSchat.21", std::ios::binary);
    // No seek is needed: lock number 1 is the first record, at offset 0.
    in.read(reinterpret_cast<char*>(opSchijf.Data()), KadRecordGrootte);
  }
  EXPECT_EQ(opSchijf.Achternaam().Str(), "Klant0");

  uitstel->magSluiten = true;
  // With "Uitstel" as the current screen the held client is written back, the lock released and
  // the file closed, already in CloseQuery and before Close itself.
  EXPECT_TRUE(h->CloseQuery());
  EXPECT_FALSE(KlantGelocked);
  EXPECT_FALSE(UitstelBestand.IsOpen());
  {
    std::ifstream in(uitstel_ + "/UitSchat.21", std::ios::binary);
    in.read(reinterpret_cast<char*>(opSchijf.Data()), KadRecordGrootte);
  }
  EXPECT_EQ(opSchijf.Achternaam().Str(), "Bewerkt");
  // The close itself marks the run as closed correctly (not as the main form:
  // that would end the tests' application).
  Application().SetMainForm(nullptr);
  h->Close();
  EXPECT_EQ(Ini("Quilor2022Veltra", "Correct_afgesloten"), "1");
}

// The counterpart of closing from a client screen: with the list in front, the edit in Kad is
// dropped and the lock is released all the same. Code that needs an edit saved must therefore call
// this before it moves to the list.
TEST_F(QhHoofdFormTest, SchrijfEnUnlockKlantWritesOnlyFromAClientScreen) {
  MetTestSchermen();
  MaakKlanten({"p"});
  Start();
  ASSERT_TRUE(LockEnLeesUitfileRecord(1));
  h->ZetLockStatus(true);
  EXPECT_EQ(h->lblLock->Caption(), "Gelocked");
  // The label is hidden on the list, but its caption keeps following the lock status.
  EXPECT_FALSE(h->lblLock->Visible());
  Kad.Achternaam() = "Niet geschreven";
  h->SchrijfEnUnlockKlant();  // the list is the current page
  EXPECT_FALSE(KlantGelocked);
  EXPECT_EQ(h->lblLock->Caption(), "Niet gelocked");
  TKadRecord r;
  std::ifstream in(uitstel_ + "/UitSchat.21", std::ios::binary);
  in.read(reinterpret_cast<char*>(r.Data()), KadRecordGrootte);
  EXPECT_EQ(r.Achternaam().Str(), "Klant0");
}

}  // namespace
