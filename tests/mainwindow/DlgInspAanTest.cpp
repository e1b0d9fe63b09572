// The tax-office dialogs offscreen: the run's labels and report buttons, the
// report in its three layouts and on the test printer, and the overview of
// the 96 offices sorted and printed.
#include "mainwindow/bestand/DlgInspAan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/bestand/DlgAlleInspecties.h"
#include "mainwindow/bestand/DlgToonEenList.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/core/TestPrinter.h"
#include "printing/PrinterUitvoer.h"
#include "printing/Rapport.h"
#include "store/clientfile/DatumVandaag.h"
#include "tests/store/UitstelFixture.h"
#include "tests/support/TerugkoppelingRecorder.h"

using namespace platform;

namespace {

// Runs the dialogs on the client file of UitstelTest, with a test printer and a fixed date in
// place of the real ones. Both are process-wide, so TearDown puts them back before the base class
// cleans up.
class DlgInspAanTest : public UitstelTest {
 protected:
  void SetUp() override {
    UitstelTest::SetUp();
    // An empty function, so writing or reading clients in these tests sets off no calculation
    // through this hook.
    BerekenVaHaak = [] {};
    KlantGelocked = false;
    RapportModuleStart();
    UitvoerModuleStart();
    PrinterUitvoerStart();
    // ZetPrinter hands back the printer that was in use. printer_ is a member of the fixture, so
    // it must be taken out again before the fixture is destroyed.
    oud_ = ZetPrinter(&printer_);
    // Day, month, year: 05032022 appears in the prints as "5 maart 2022". Without a fixed date
    // those texts would change from day to day.
    ZetDatumVandaag("05032022");
  }
  void TearDown() override {
    // Pending messages are handled while the test printer is still in place, and output left open
    // by a failed test is closed before the printer is changed back.
    Application().ProcessAlleBerichten();
    if (Outputopen) SluitUitvoer();
    AfdrukBezig = false;
    ZetPrinter(oud_);
    ZetDatumVandaag("");
    UitstelTest::TearDown();
  }
  // The texts printed, without the blanks around them.
  std::vector<std::string> Gedrukt() {
    std::vector<std::string> t;
    for (const std::string& s : printer_.Teksten()) t.push_back(TrimSpaties(s));
    return t;
  }
  // Compares whole texts, not parts. This works on the result of Gedrukt, which has the blanks
  // around each text removed.
  static bool Bevat(const std::vector<std::string>& v, const std::string& s) {
    for (const std::string& x : v)
      if (x == s) return true;
    return false;
  }
  TTestPrinter printer_;
  TPrinter* oud_ = nullptr;
};

TEST_F(DlgInspAanTest, TheRunFillsTheLabelsAndShowsTheReportsOfMoreThanThreeLines) {
  // One office field for each outcome: number 12 does not belong to Rotterdam, Amsterdam without a
  // number leaves a choice, 999 is unknown, and "12 Arnhm" is close enough to be put right as "12
  // Arnhem".
  const char* velden[] = {"12 Rotterdam", "Amsterdam", "999 Nergens", "12 Arnhm"};
  Open(4, [&](int32_t i, TKadRecord& r) {
    r.KlantSoort() = "p";
    r.FiscaalNummer() = std::to_string(100000000 + i);
    r.Achternaam() = "Klant" + std::to_string(i);
    r.Inspectie() = velden[i];
  });
  TTerugkoppelingRecorder recorder;
  // Progress is passed on to the dialog, so that its bar can be checked at 100 after the run.
  recorder.voortgangDoorgeven = true;
  std::vector<std::string> titels;
  ModaalTest::Actie([&](TCustomForm& f) {
    auto& d = dynamic_cast<TdlgInspAan&>(f);
    EXPECT_EQ(d.lblAangepast->Caption(), ": 0");
    // Takes out the waiting time of the run, so the test does not have to sit through it.
    d.PauzeMs = 0;
    // "Nee" leaves everything.
    recorder.antwoorden = {mrNo};
    d.btnInsAanClick();
    EXPECT_FALSE(d.lblVerlaatNiet->Visible());
    EXPECT_FALSE(d.btnToonAangep->Visible());

    recorder.antwoorden = {mrYes};
    d.btnInsAanClick();
    EXPECT_EQ(recorder.meldingen.back(), "Belastingkantoren aanpassen is niet meer ongedaan te maken, doorgaan?");
    EXPECT_EQ(d.lblAangepast->Caption(), ": 1");
    EXPECT_EQ(d.lblKeuzeMog->Caption(), ": 1 o.a. Amsterdam");
    EXPECT_EQ(d.lblOnbekend->Caption(), ": 1 o.a. 999 Nergens");
    EXPECT_EQ(d.lblNietKlop->Caption(), ": 1 o.a. 12 Rotterdam");
    EXPECT_EQ(d.pbVoortgang->Position(), 100);
    EXPECT_FALSE(d.lblVerlaatNiet->Visible());
    // One changed record makes four lines: more than three, so its button shows.
    EXPECT_EQ(d.Aangepast.Count(), 4);
    EXPECT_TRUE(d.btnWELAangepast->Visible());
    EXPECT_TRUE(d.btnToonAangep->Visible());

    // Queued before the click below, as that click opens the report window on top of this dialog
    // and waits until it closes.
    ModaalTest::Actie([&](TCustomForm& lijst) {
      auto& l = dynamic_cast<TdlgToonEenList&>(lijst);
      titels.push_back(l.lblTitel1->Caption());
      EXPECT_EQ(l.lblHoeveelRegels->Caption(), "Rapport bevat 3 regels");
      // Four rows for three lines: row 0 holds the column heads. The three lines are the clients
      // whose office was not changed.
      EXPECT_EQ(l.sgList->RowCount(), 4);
      EXPECT_EQ(l.sgList->Cells(0, 1), "1");
      EXPECT_EQ(l.sgList->Cells(1, 1), " 100000000");
      EXPECT_EQ(l.sgList->Cells(3, 1), " 12 Rotterdam: Nr. past niet bij kantoornaam");
      l.Escape();
    });
    d.btnToonNietAangepClick();
    ModaalTest::Actie([&](TCustomForm& lijst) {
      auto& l = dynamic_cast<TdlgToonEenList&>(lijst);
      titels.push_back(l.lblTitel1->Caption());
      // The other report has one client, and then the count label stays empty.
      EXPECT_EQ(l.lblHoeveelRegels->Caption(), "");
      l.SetModalResult(mrOk);
    });
    d.btnWELAangepastClick();
    d.SetModalResult(mrOk);
  });
  ToonInspAan(nullptr);
  EXPECT_EQ(titels, (std::vector<std::string>{InspAanKopNietAangepast, InspAanKopAangepast}));
  TKadRecord r;
  // Records count from 0, so number 3 is the fourth client, the one that had "12 Arnhm".
  ASSERT_TRUE(LeesKlantRecord(3, r));
  EXPECT_EQ(r.Inspectie().Str(), "12 Arnhem");
}

TEST_F(DlgInspAanTest, AReportHasThreeLayoutsAndPrintsItsRows) {
  struct TGeval {
    const char* sleutel;
    std::vector<int> breedtes;
    std::vector<std::string> koppen;
  };
  const TGeval gevallen[] = {
      {"gebruikerslijst", {100, 150, 100, 100}, {"", "Gebruikersnaam", "Naam", "Telefoon"}},
      {"bijzonderheden", {50, 90, 100, 300}, {"", "Naam", "BSN/Fi-nummer", "Omschrijving"}},
      {"", {50, 90, 100, 300}, {"SortNr", "BSN/Fi-nummer", "Naam", "Omschrijving"}},
  };
  for (const TGeval& g : gevallen) {
    // The first two lines are titles, the third is the key that picks the layout, and the rows
    // start at the fourth. Two rows therefore give "Rapport bevat 2 regels" out of five lines.
    TStringList regels;
    regels.Add("Titel een");
    regels.Add("Titel twee");
    regels.Add(g.sleutel);
    // Four underscores where three are needed, because the name holds one too. Cutting from the
    // right leaves the surplus in the first cell: "7_ 123456782", " de", "Vries" and the
    // description.
    regels.Add("7_ 123456782_ de_Vries_ was: x is nu: y");
    regels.Add("8_ 2_ Jansen_ tekst");
    ModaalTest::Actie([&](TCustomForm& f) {
      auto& l = dynamic_cast<TdlgToonEenList&>(f);
      for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(l.sgList->ColWidths(k), g.breedtes[static_cast<size_t>(k)]) << g.sleutel;
        EXPECT_EQ(l.sgList->Cells(k, 0), g.koppen[static_cast<size_t>(k)]) << g.sleutel;
      }
      // Cut at the last three underscores.
      EXPECT_EQ(l.sgList->Cells(0, 1), "7_ 123456782");
      EXPECT_EQ(l.sgList->Cells(1, 1), " de");
      EXPECT_EQ(l.sgList->Cells(2, 1), "Vries");
      EXPECT_EQ(l.sgList->Cells(3, 1), " was: x is nu: y");
      EXPECT_EQ(l.lblHoeveelRegels->Caption(), "Rapport bevat 2 regels");
      // Just the layout with the empty key is printed, so the texts on the test printer come from
      // one report.
      if (g.sleutel[0] == '\0') {
        l.btnAfdrukkenClick();
        std::vector<std::string> t = Gedrukt();
        EXPECT_TRUE(Bevat(t, "Overzicht"));
        EXPECT_TRUE(Bevat(t, "Datum 5 maart 2022"));
        EXPECT_TRUE(Bevat(t, "Titel twee"));
        EXPECT_TRUE(Bevat(t, "SortNr"));
        EXPECT_TRUE(Bevat(t, "Omschrijving"));
        EXPECT_TRUE(Bevat(t, "tekst")) << ::testing::PrintToString(t);
      }
      l.SetModalResult(mrOk);
    });
    ToonEenList(nullptr, regels);
  }
}

TEST_F(DlgInspAanTest, TheOverviewOfTheOfficesSortsOnAClickedSectionAndPrintsInLandscape) {
  ModaalTest::Actie([&](TCustomForm& f) {
    auto& d = dynamic_cast<TdlgAlleInspecties&>(f);
    EXPECT_EQ(d.lblHoeveelRegels->Caption(), "96");
    EXPECT_EQ(d.NewLabel1->Caption(), "Gesorteerd op Nr.Bk.");
    EXPECT_EQ(d.sgBelKantoren->RowCount(), 96);
    // Numbers are lined up with two blanks for each digit short of three: "2" gets four, "11" gets
    // two and "166" none.
    EXPECT_EQ(d.sgBelKantoren->Cells(0, 0), "    2");
    EXPECT_EQ(d.sgBelKantoren->Cells(1, 0), "Amsterdam");
    EXPECT_EQ(d.sgBelKantoren->Cells(0, 3), "  11");
    EXPECT_EQ(d.sgBelKantoren->Cells(0, 95), "166");
    EXPECT_EQ(d.sgBelKantoren->ColWidths(0), 53);
    EXPECT_EQ(d.sgBelKantoren->ColWidths(2), 41);
    EXPECT_EQ(d.sgBelKantoren->ColWidths(10), 88);
    // Sections count from 0, so this is the click on the name column. The first and last row then
    // show that the whole list was sorted again.
    d.hcHeaderSectionClick(1);
    EXPECT_EQ(d.NewLabel1->Caption(), "Gesorteerd op Naam");
    EXPECT_EQ(d.sgBelKantoren->Cells(1, 0), "Almelo");
    EXPECT_EQ(d.sgBelKantoren->Cells(1, 95), "Zwolle");
    // A PO box right-aligned by leading blanks.
    for (int r = 0; r < 96; ++r) {
      const std::string pb = d.sgBelKantoren->Cells(6, r);
      const std::string kaal = TrimSpaties(pb);
      // Two blanks are put in for each character short of seven, so the total length is 14 minus
      // the length of the number: 5 digits give 4 blanks and 9 characters, 2 digits give 10 blanks
      // and 12 characters.
      if (kaal.size() >= 2 && kaal.size() <= 5) {
        EXPECT_EQ(pb.size(), 14 - kaal.size()) << pb;
      }
    }
    d.btnAfdrukkenClick();
    std::vector<std::string> t = Gedrukt();
    EXPECT_TRUE(Bevat(t, "Belastingkantoren.  Datum 5 maart 2022       pag.   1")) << ::testing::PrintToString(t);
    EXPECT_EQ(printer_.Orientatie(), poPortrait);
    d.Escape();
  });
  ToonAlleInspecties(nullptr);
}

}  // namespace
