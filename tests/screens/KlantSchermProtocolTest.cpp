// The client-screen protocol over a real client file: entering with a locked
// read, leaving with write and unlock, the previous/next steps with each
// screen's skip rule, the refused locks with a second workstation holding the
// record, the type change and the per-screen table.
#include <gtest/gtest.h>

#include "mainwindow/frame/KorFrame.h"
#include "tests/screens/KlantSchermFixture.h"

using namespace platform;
using namespace testscherm;

namespace {

const char* Naam(TKlantScherm s) { return KlantSchermNaam(s); }

// The result of NaarScherm is not asserted here. What counts is the outcome for each screen: with
// no row to read, the list is the current screen and no lock is held.
TEST_F(KlantSchermTest, AnEmptyClientFileShowsTheListAtOnceForEveryScreen) {
  MaakKlanten({});
  Start();
  for (TKlantScherm s : {TKlantScherm::Uitstel, TKlantScherm::VaIb, TKlantScherm::VaVpb, TKlantScherm::Toeslagen,
                         TKlantScherm::Uzgb}) {
    h->NaarScherm(s);
    EXPECT_EQ(Huidig(), TKlantScherm::Klantenlijst) << Naam(s);
    EXPECT_FALSE(KlantGelocked);
  }
  // Falling back to the list on an empty file is silent, whereas a client locked elsewhere does
  // give a message.
  EXPECT_TRUE(MeldingTest::Getoond().empty());
}

// The lock is judged from outside, by letting the helper process try for the same record, because
// KlantGelocked only tells what this process believes.
TEST_F(KlantSchermTest, EnteringTakesTheLockAndLeavingWritesAndReleasesIt) {
  MaakBestand({{"p", "123456782"}, {"p", ""}});
  Start();
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::Uitstel));
  ASSERT_EQ(Huidig(), TKlantScherm::Uitstel);
  EXPECT_TRUE(KlantGelocked);
  EXPECT_TRUE(Proef()->KlantGenomen());
  // Records count from 1 and rows from 0, so row 0 is "lock 1". The helper answers "5" while the
  // record is held here and "0" once it gets the lock itself.
  EXPECT_EQ(Ander().Doe("lock 1"), "5");
  EXPECT_EQ(HuidigBestand, UitstelMap.Str() + "123456782");
  EXPECT_EQ(Application().HintHidePause, 10000);
  EXPECT_EQ(h->KorHoofdFrame1->InfoBar->Labels().GetItem(0)->Caption(), KlantSchermSleutelhulp);
  // Changed in memory only. Nothing in the test saves it, so finding "Zwolle" on disk after the
  // switch shows that leaving the screen wrote the client.
  Kad.Woonplaats() = "Zwolle";
  // A switch to another screen writes with unlock and reads again with lock.
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::VaIb));
  EXPECT_TRUE(VaIbSchermOpen);
  EXPECT_TRUE(KlantGelocked);
  EXPECT_EQ(OpSchijf(0).Woonplaats().Str(), "Zwolle");
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::Klantenlijst));
  EXPECT_FALSE(VaIbSchermOpen);
  EXPECT_FALSE(KlantGelocked);
  EXPECT_EQ(Ander().Doe("lock 1"), "0");
  // The helper's trial lock is given back, so that it holds no record while the screens go on.
  EXPECT_EQ(Ander().Doe("unlock 1"), "0");
  // The client without BSN shares the notes file named after the client file.
  HuidigeRij = 1;
  // The row set in HuidigeRij is read by the entry itself, so no separate read is needed before
  // it.
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::Uitstel));
  EXPECT_EQ(HuidigBestand, UitstelMap.Str() + "UitSchat.21");
  EXPECT_TRUE(MeldingTest::Getoond().empty());
}

// The helper keeps record 1 locked for the whole test, so both screens meet the same refusal and
// only row 1 is left to enter at the end.
TEST_F(KlantSchermTest, AClientLockedElsewhereShowsTheListThenTheMessage) {
  MaakKlanten({"p", "p"});
  Start();
  ASSERT_EQ(Ander().Doe("lock 1"), "0");
  for (TKlantScherm s : {TKlantScherm::Uitstel, TKlantScherm::VaIb}) {
    // The log and the shown messages are emptied for each screen, since the checks below look at
    // the first log line and at the exact number of messages.
    logboek.clear();
    MeldingTest::Wis();
    // The answer has to be ready before the call, because the message is shown inside NaarScherm.
    MeldingTest::Antwoord(mrOk);
    h->NaarScherm(s);
    EXPECT_EQ(Huidig(), TKlantScherm::Klantenlijst) << Naam(s);
    EXPECT_FALSE(KlantGelocked);
    ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
    EXPECT_EQ(MeldingTest::Getoond()[0].tekst, KlantInGebruikMelding);
    // The list came first: the refused screen was left before the message.
    ASSERT_FALSE(logboek.empty());
    // The test screen logs how many messages had been shown when it was left. "na 0 meldingen"
    // therefore proves that the list came before the message; a refused step to another client
    // gives "na 1 meldingen" instead.
    EXPECT_EQ(logboek.front(), h->GeefSubForm(Naam(s))->Name() + ".verlaten na 0 meldingen");
  }
  // The text is also compared as a literal, because the check above has the constant itself on one
  // side and would follow a change to it. The line break is "\n\r", in that order.
  EXPECT_EQ(std::string(KlantInGebruikMelding),
            "Klant wordt verwerkt door iemand anders.\n\rAls deze melding niet terecht is, ga naar menu "
            "'Instellingen/Vrijgeven uitstelbestand'.");
  // The other row can be taken.
  HuidigeRij = 1;
  h->NaarScherm(TKlantScherm::Uitstel);
  EXPECT_EQ(Huidig(), TKlantScherm::Uitstel);
  EXPECT_TRUE(KlantGelocked);
}

// One previous/next step: the client types in file order, the screen and row it starts from, and
// what must hold afterwards.
struct StapGeval {
  const char* naam;
  std::vector<std::string> soorten;
  TKlantScherm scherm;
  int32_t vanRij;
  int richting;         // -1 previous, +1 next
  // Equal to vanRij when no client in that direction suits the screen: the step then ends on the
  // client it started from.
  int32_t naarRij;
  // The action of that direction disabled afterwards: only when the row
  // stepped to first is the edge, or the skipping reached it.
  bool actieUit;
};

TEST_F(KlantSchermTest, ClientStepsFollowEachScreensSkipRule) {
  // Landing on the last row does not by itself disable the action. From row 0 of p, p the first
  // row stepped to is the edge, so it is disabled. With p, v, b in VA IB row 1 is skipped and last
  // row 2 is taken, yet the action stays enabled. With p, v, v the skipping runs to the edge
  // without a match, so the step ends on row 0 with the action disabled.
  const std::vector<StapGeval> gevallen = {
      {"previous on row 0", {"p", "p"}, TKlantScherm::Uitstel, 0, -1, 0, true},
      {"next to the last row", {"p", "p"}, TKlantScherm::Uitstel, 0, 1, 1, true},
      {"next within the list", {"p", "p", "p"}, TKlantScherm::Uitstel, 0, 1, 1, false},
      {"Uitstel skips nothing", {"p", "v", "p"}, TKlantScherm::Uitstel, 0, 1, 1, false},
      {"VA IB: only companies after", {"p", "v", "v"}, TKlantScherm::VaIb, 0, 1, 0, true},
      {"VA IB does not skip b", {"p", "v", "b"}, TKlantScherm::VaIb, 0, 1, 2, false},
      {"VA IB backwards over a company", {"p", "v", "d"}, TKlantScherm::VaIb, 2, -1, 0, false},
      {"Toeslagen skips v", {"o", "v", "o", "p"}, TKlantScherm::Toeslagen, 0, 1, 2, false},
      {"UZGB skips v", {"p", "v", "v", "o"}, TKlantScherm::Uzgb, 0, 1, 3, false},
      {"VA VPB skips persons and b", {"v", "p", "b", "v"}, TKlantScherm::VaVpb, 0, 1, 3, false},
      {"VA VPB with no company before", {"p", "b", "v"}, TKlantScherm::VaVpb, 2, -1, 2, true},
      {"one row", {"p"}, TKlantScherm::VaIb, 0, 1, 0, true},
  };
  // Each case gets a client file and a main window of its own, so the enabled state of the actions
  // and the held lock never come from the case before.
  for (const StapGeval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    MaakKlanten(g.soorten);
    Start();
    // As a click in the list: the row's client read without lock.
    HuidigeRij = g.vanRij;
    ASSERT_TRUE(LeesKadVanDisk(Kad, HuidigeRij + 1, false));
    ASSERT_TRUE(h->NaarScherm(g.scherm));
    ASSERT_EQ(Huidig(), g.scherm);
    // Marks the client being left, in memory only. It is expected on disk in every case, also
    // where the step ends on the same row, so a step that finds no other client must write too.
    Kad.Email() = "stap@voorbeeld.nl";
    logboek.clear();
    if (g.richting < 0) h->VorigeKlant();
    else h->VolgendeKlant();
    EXPECT_EQ(HuidigeRij, g.naarRij);
    EXPECT_EQ(Kad.Achternaam().Str(), "Klant" + std::to_string(g.naarRij));
    EXPECT_TRUE(KlantGelocked);
    EXPECT_EQ(Huidig(), g.scherm);
    TAction* actie = g.richting < 0 ? h->AcVorigeKlant : h->acVolgendeklant;
    TAction* andere = g.richting < 0 ? h->acVolgendeklant : h->AcVorigeKlant;
    EXPECT_EQ(actie->Enabled(), !g.actieUit);
    // The opposite action stays enabled in every case, even with a single row: a step only
    // disables its own direction.
    EXPECT_TRUE(andere->Enabled());
    // The client left was written with unlock; the new one is held here.
    EXPECT_EQ(OpSchijf(g.vanRij).Email().Str(), "stap@voorbeeld.nl");
    EXPECT_EQ(Ander().Doe("lock " + std::to_string(g.naarRij + 1)), "5");
    // When the step ended where it began, that record is the one held here and the helper could
    // not lock it. Only a real move leaves a released record to try.
    if (g.naarRij != g.vanRij) {
      EXPECT_EQ(Ander().Doe("lock " + std::to_string(g.vanRij + 1)), "0");
      EXPECT_EQ(Ander().Doe("unlock " + std::to_string(g.vanRij + 1)), "0");
    }
    ASSERT_FALSE(logboek.empty());
    // The line carries the surname found in Kad, so it shows that the screen was refreshed after
    // the new client had been read, and that nothing was logged later.
    EXPECT_EQ(logboek.back(), h->HuidigeSubForm->Name() + ".vernieuw Klant" + std::to_string(g.naarRij));
    EXPECT_TRUE(MeldingTest::Getoond().empty());
    // Closes the helper, the window and the client file before the next case writes a new
    // UitSchat.21 in the same place.
    Stop();
  }
}

// A refused step has to undo itself: the client left is already released and the next one cannot
// be had, so the program returns to the list without any lock.
TEST_F(KlantSchermTest, ARefusedLockInAStepGivesTheMessageThenTheListOnTheClientLeft) {
  MaakKlanten({"p", "p"});
  Start();
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::Uitstel));
  // Record 2 is row 1, the row the step goes to. It is locked only after the entry on row 0, which
  // needs just record 1.
  ASSERT_EQ(Ander().Doe("lock 2"), "0");
  logboek.clear();
  MeldingTest::Antwoord(mrOk);
  h->VolgendeKlant();
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst, KlantInGebruikMelding);
  EXPECT_EQ(Huidig(), TKlantScherm::Klantenlijst);
  EXPECT_FALSE(KlantGelocked);
  // The row number and the record buffer are separate globals, so both are checked to be back on
  // the client left.
  EXPECT_EQ(HuidigeRij, 0);
  EXPECT_EQ(Kad.Achternaam().Str(), "Klant0");
  // Here the message came before the list.
  ASSERT_FALSE(logboek.empty());
  EXPECT_EQ(logboek.front(), "Uitstel.verlaten na 1 meldingen");
  // Row 0 was released and left free.
  EXPECT_EQ(Ander().Doe("lock 1"), "0");
}

// Changing "p" to "v" in Kad and leaving the type field asks for confirmation. Yes keeps "v" and
// moves to VA VPB, the screen for companies; No puts "p" back and stays. In both cases the same
// row is still held with its lock.
TEST_F(KlantSchermTest, ATypeChangeAsksAndMovesACompanyToVaVpb) {
  struct Geval {
    TKlantScherm scherm;
    int antwoord;
    TKlantScherm daarna;
    std::string soort;  // in Kad afterwards
  };
  const std::vector<Geval> gevallen = {
      {TKlantScherm::Uitstel, mrYes, TKlantScherm::VaVpb, "v"},
      {TKlantScherm::Uitstel, mrNo, TKlantScherm::Uitstel, "p"},
      {TKlantScherm::VaIb, mrYes, TKlantScherm::VaVpb, "v"},
      {TKlantScherm::VaIb, mrNo, TKlantScherm::VaIb, "p"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(Naam(g.scherm)) + (g.antwoord == mrYes ? " Ja" : " Nee"));
    MaakKlanten({"p", "p"});
    Start();
    // Row 1 rather than 0, so that the check on HuidigeRij afterwards would notice a jump back to
    // the first client.
    HuidigeRij = 1;
    ASSERT_TRUE(h->NaarScherm(g.scherm));
    // Kept in a variable because Proef() follows the current screen, which is a different one
    // after a Yes.
    auto* s = Proef();
    ASSERT_EQ(s->OnthoudenSoort(), "p");
    // The entry remembered "p", so this edit must come after it: TypeKlantVerlaten has a change to
    // ask about only when Kad and the remembered type differ.
    Kad.KlantSoort() = "v";
    MeldingTest::Wis();
    MeldingTest::Antwoord(g.antwoord);
    s->TypeKlantVerlaten();
    ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
    EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "Type klant is veranderd, akkoord?");
    EXPECT_EQ(MeldingTest::Getoond()[0].soort, mtConfirmation);
    EXPECT_EQ(MeldingTest::Getoond()[0].knoppen, mbYesNo);
    EXPECT_EQ(Huidig(), g.daarna);
    EXPECT_EQ(Kad.KlantSoort().Str(), g.soort);
    EXPECT_EQ(HuidigeRij, 1);
    EXPECT_TRUE(KlantGelocked);
    // The switch wrote the new type with unlock and read it again with lock.
    EXPECT_EQ(OpSchijf(1).KlantSoort().Str(), g.antwoord == mrYes ? "v" : "p");
    // The same type again asks nothing.
    if (g.daarna == g.scherm) {
      // Only reached after a No. Kad and the remembered type are then both "p" again, so leaving
      // the field a second time must stay silent.
      MeldingTest::Wis();
      s->TypeKlantVerlaten();
      EXPECT_TRUE(MeldingTest::Getoond().empty());
    }
    Stop();
  }
}

// Only "v" moves the client to another screen. After a Yes on "b" the screen stays, remembers "b"
// as the type to compare with next time, and refreshes itself.
TEST_F(KlantSchermTest, AnotherTypeThanVIsKeptAsTheRememberedOne) {
  MaakKlanten({"p"});
  Start();
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::Uitstel));
  Kad.KlantSoort() = "b";
  logboek.clear();
  MeldingTest::Antwoord(mrYes);
  Proef()->TypeKlantVerlaten();
  EXPECT_EQ(Huidig(), TKlantScherm::Uitstel);
  EXPECT_EQ(Proef()->OnthoudenSoort(), "b");
  // The whole log is compared: a single refresh, with neither a leave nor a new start of the
  // screen.
  EXPECT_EQ(logboek, std::vector<std::string>{"Uitstel.vernieuw Klant0"});
}

// BehoudHuidigeKlant works for one entry. It is set before each NaarScherm and must be false again
// after it, whether or not the client could be kept.
TEST_F(KlantSchermTest, TheTreeKeepsTheHeldClientOnTheNextStart) {
  MaakKlanten({"p"});
  Start();
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::Uitstel));
  // A town that exists only in memory serves as the probe: a new read from disk would overwrite
  // it, and a write would make it show up in OpSchijf.
  Kad.Woonplaats() = "in het geheugen";
  // Another page of the same screen: no new read, the lock is kept.
  BehoudHuidigeKlant = true;
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::Uitstel, 1));
  EXPECT_FALSE(BehoudHuidigeKlant);
  EXPECT_EQ(Pagina(), 1);
  EXPECT_EQ(Kad.Woonplaats().Str(), "in het geheugen");
  EXPECT_TRUE(KlantGelocked);
  EXPECT_EQ(OpSchijf(0).Woonplaats().Str(), "");
  // To another screen the leave has released the client: it is read again.
  BehoudHuidigeKlant = true;
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::VaIb));
  EXPECT_FALSE(BehoudHuidigeKlant);
  EXPECT_TRUE(KlantGelocked);
  EXPECT_EQ(OpSchijf(0).Woonplaats().Str(), "in het geheugen");
  EXPECT_EQ(Ander().Doe("lock 1"), "5");
}

// VoegTabToe and PaginaGeldig depend on the type in Kad, so the screens are asked directly through
// GeefSubForm, without entering each one for a client of that type.
TEST_F(KlantSchermTest, TabsPagesAndF7FollowTheTableByClientType) {
  struct Geval {
    TKlantScherm scherm;
    std::string tabP, tabV;  // the tab for a "p" and a "v" client ("" none)
    bool geldigP, geldigV;
  };
  const std::vector<Geval> gevallen = {
      {TKlantScherm::Uitstel, "Uitstel", "Uitstel", true, true},
      {TKlantScherm::VaIb, "Voorlopige aangifte", "", true, false},
      {TKlantScherm::VaVpb, "", "Voorlopige aangifte", false, true},
      {TKlantScherm::Toeslagen, "Toeslagen", "Toeslagen", true, true},
      {TKlantScherm::Uzgb, "U.Z.G.B.", "U.Z.G.B.", true, true},
  };
  MaakKlanten({"p"});
  Start();
  // A client screen has to be current during the loop, because in list mode no tabs are added at
  // all.
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::Uitstel));
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(Naam(g.scherm));
    auto* s = dynamic_cast<TKlantSchermBasis*>(h->GeefSubForm(Naam(g.scherm)));
    ASSERT_NE(s, nullptr);
    for (const std::string soort : {"p", "v"}) {
      // Set straight into Kad without TypeKlantVerlaten, so no confirmation is asked and no screen
      // change follows.
      Kad.KlantSoort() = soort;
      TStringList tabs;
      s->VoegTabToe(tabs);
      const std::string verwacht = soort == "p" ? g.tabP : g.tabV;
      EXPECT_EQ(tabs.Count(), verwacht.empty() ? 0 : 1) << soort;
      if (tabs.Count() == 1) {
        EXPECT_EQ(tabs[0], verwacht);
      }
      EXPECT_EQ(s->PaginaGeldig(0), soort == "p" ? g.geldigP : g.geldigV) << soort;
    }
  }
  // The loop ends on "v", and leaving the screen writes Kad to disk. The type goes back first, or
  // the VA IB entry below would get a company, for which its page is not valid.
  Kad.KlantSoort() = "p";
  // In list mode no client-screen tab is added.
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::Klantenlijst));
  TStringList tabs;
  dynamic_cast<TKlantSchermBasis*>(h->GeefSubForm(NaamUitstel))->VoegTabToe(tabs);
  EXPECT_EQ(tabs.Count(), 0);
  // F7: "Uitstel" to its page 1, "VA IB" to its page 0, the others nothing.
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::Uitstel));
  h->HuidigeSubForm->ToetsF7();
  EXPECT_EQ(Huidig(), TKlantScherm::Uitstel);
  EXPECT_EQ(Pagina(), 1);
  h->HuidigeSubForm->ToetsF7();
  EXPECT_EQ(Pagina(), 1);
  // Starts on page 2, so that ending on page 0 is a real move.
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::VaIb, 2));
  h->HuidigeSubForm->ToetsF7();
  EXPECT_EQ(Huidig(), TKlantScherm::VaIb);
  EXPECT_EQ(Pagina(), 0);
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::Toeslagen, 3));
  h->HuidigeSubForm->ToetsF7();
  EXPECT_EQ(Pagina(), 3);
  // The van-declaration screen leaves the key help alone.
  h->KorHoofdFrame1->InfoBar->setInfoTekst(0, "");
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::Uzgb));
  EXPECT_EQ(h->KorHoofdFrame1->InfoBar->Labels().GetItem(0)->Caption(), "");
}

// Needs no window or client file: the table and the skip rules are looked up by value alone.
TEST(KlantSchermRegels, TheTableAndTheNotesFileName) {
  struct Geval {
    TKlantScherm scherm;
    TOverslaRegel overslaan;
    TVerlaatStatus status;
  };
  for (const Geval& g : {Geval{TKlantScherm::Uitstel, TOverslaRegel::Niets, TVerlaatStatus::StatusVelden},
                         Geval{TKlantScherm::VaIb, TOverslaRegel::SoortV, TVerlaatStatus::VaStatus},
                         Geval{TKlantScherm::VaVpb, TOverslaRegel::BehalveV, TVerlaatStatus::VaStatus},
                         Geval{TKlantScherm::Toeslagen, TOverslaRegel::SoortV, TVerlaatStatus::StatusVelden},
                         Geval{TKlantScherm::Uzgb, TOverslaRegel::SoortV, TVerlaatStatus::Geen}}) {
    const TKlantSchermRegel& r = KlantSchermRegel(g.scherm);
    EXPECT_EQ(r.Overslaan, g.overslaan) << Naam(g.scherm);
    EXPECT_EQ(r.Status, g.status) << Naam(g.scherm);
  }
  // The list has no row in the table, and asking for it throws instead of giving a default, so
  // callers must pass one of the five client screens.
  EXPECT_THROW(KlantSchermRegel(TKlantScherm::Klantenlijst), std::out_of_range);
  // Only "v" separates the two rules. Every other type tried here, an unset one included, is kept
  // by SoortV and skipped by BehalveV.
  for (const char* soort : {"p", "d", "o", "b", ""}) {
    EXPECT_FALSE(SlaKlantOver(TOverslaRegel::SoortV, soort)) << soort;
    EXPECT_TRUE(SlaKlantOver(TOverslaRegel::BehalveV, soort)) << soort;
  }
  EXPECT_TRUE(SlaKlantOver(TOverslaRegel::SoortV, "v"));
  EXPECT_FALSE(SlaKlantOver(TOverslaRegel::BehalveV, "v"));
  EXPECT_FALSE(SlaKlantOver(TOverslaRegel::Niets, "v"));
  // The folder as held, no separator added.
  EXPECT_EQ(KlantNotitieBestand("/data/klanten/", "123456782"), "/data/klanten/123456782");
  EXPECT_EQ(KlantNotitieBestand("/data/klanten", "123456782"), "/data/klanten123456782");
  EXPECT_EQ(KlantNotitieBestand("/data/klanten/", ""), "/data/klanten/UitSchat.21");
  // A BSN of nothing but spaces counts as no BSN and leads to the shared file too.
  EXPECT_EQ(KlantNotitieBestand("/data/klanten/", "   "), "/data/klanten/UitSchat.21");
}

}  // namespace
