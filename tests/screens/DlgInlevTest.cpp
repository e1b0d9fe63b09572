// The filing-schedule dialog offscreen over a client file in a fresh folder:
// the current period's markers, the count on opening (after the held client
// went back with unlock), the details by month, and the close query on a
// falling target.
#include "screens/DlgInlev.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "filing/uitstel/TerugkoppelVerslag.h"
#include "framework/ResultatenVenster.h"
#include "framework/SchermTerugkoppeling.h"
#include "platform/Forms.h"
#include "platform/MessageDlg.h"
#include "platform/core/Printers.h"
#include "platform/core/TestPrinter.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/SchermLijst.h"
#include "printing/ui/FrmSchermPrtStrList.h"
#include "framework/core/StrTypes.h"
#include "store/clientfile/DatumVandaag.h"
#include "store/clientfile/Inleverschema.h"
#include "store/clientfile/KadToegang.h"
#include "tests/printing/ui/VoorbeeldTestSupport.h"
#include "tests/store/UitstelFixture.h"
#include "tests/support/TerugkoppelingRecorder.h"

using namespace platform;

namespace {

// Drives the real schedule dialog over a small client file and checks both what it shows and what
// it leaves on disk. A test fills the file through Open, with Klant supplying the fields the tests
// share, and passes its checks to Toon, which runs them while the dialog is modal and frees it
// afterwards. Dialog and tests work on the same globals (Kad, HuidigeRij, KlantGelocked,
// Inleverschema), so the fixture resets them around each test. Windows that the dialog opens
// itself get their own ModaalTest action, which has to be registered before the click that shows
// them.
void Klant(TKadRecord& r, const std::string& naam, const std::string& verzonden) {
  r.KlantSoort() = "p";
  r.Voornaam() = "J.";
  r.Achternaam() = naam;
  r.FiscaalNummer() = "111222333";
  r.UitstelRegeling() = "e";
  r.UitstelAangevraagd() = "01022022";
  r.UitstelTot() = "01052023";
  r.AangifteVerzondenOp() = verzonden;
}

class DlgInlevTest : public UitstelTest {
 protected:
  void SetUp() override {
    UitstelTest::SetUp();
    // A fixed today keeps the current period and the year in the printed heading independent of
    // the clock.
    ZetDatumVandaag("15062022");
    KlantGelocked = false;
    HuidigeRij = 0;
    WisInleverschema();
  }
  void TearDown() override {
    ZetDatumVandaag("");
    KlantGelocked = false;
    // Opening the dialog sets this global, and it outlives the dialog, so it is cleared here for
    // the next test.
    InleverschemaMetAantallen = false;
    WisInleverschema();
    UitstelTest::TearDown();
  }
  // Shows the dialog modally, runs the action inside it and returns the modal result. The dialog
  // is deleted before the return, so a pointer taken from it in the action is dead afterwards.
  int Toon(const std::function<void(TdlgInlev&)>& actie) {
    auto* d = Create<TdlgInlev>(nullptr);
    d->ZetGestart(nullptr, true, nullptr);
    // Registered before ShowModal, which does not return until the dialog closes; the action is
    // what ends it.
    ModaalTest::Actie([&](TCustomForm&) {
      actie(*d);
      // An action that only looks leaves mrNone, which would keep the dialog open, so it is
      // cancelled. A result the action chose itself, such as mrOk, is kept.
      if (d->ModalResult() == mrNone) d->SetModalResult(mrCancel);
    });
    const int r = d->ShowModal();
    d->Free();
    return r;
  }
  // The schedule file's raw contents, so that a test can compare the file before and after without
  // going through Inleverschema.
  std::string Schema() const { return testsupport::LeesBestand(map_ + "/INLEVER.UB"); }
  TTerugkoppelingRecorder recorder;
};

}  // namespace

TEST_F(DlgInlevTest, TheCurrentPeriodIsMarked) {
  Open(1, [](int32_t, TKadRecord& r) { Klant(r, "Een", ""); });
  for (const char* datum : {"15062022", "15052023"}) {
    ZetDatumVandaag(datum);
    Toon([&](TdlgInlev& d) {
      // Every row is compared, not just the current one, so a marker left on a second row fails
      // too.
      const int32_t rij = HuidigeInleverRij(datum);
      for (int r = 0; r < InlevRijen; ++r) {
        EXPECT_EQ(d.kgTotEnMetTxt->Cells(0, r), r == rij ? ">>" : "") << datum << " " << r;
        EXPECT_EQ(d.HaakRechts[static_cast<size_t>(r)].Str(), r == rij ? "<<" : "") << datum << " " << r;
      }
      EXPECT_EQ(d.kgTotEnMetTxt->Cells(1, 0), "April t/m augustus");
      EXPECT_EQ(d.kgTotEnMetTxt->Cells(1, 8), "April     2023");
      EXPECT_FALSE(d.btnTellen->Visible());
    });
  }
}

TEST_F(DlgInlevTest, EveryColumnHasItsCaptionAboveIt) {
  Open(1, [](int32_t, TKadRecord& r) { Klant(r, "Een", ""); });
  Toon([](TdlgInlev& d) {
    struct TGeval {
      const TKolomGrid* grid;
      std::vector<std::string> koppen;
    };
    const TGeval gevallen[] = {
        {d.kgTotEnMetTxt, {"Tot en met"}},
        {d.kgPercentageTxt, {"Cumulatief", "percentage"}},
        {d.kgInTeLevCum, {"In te leveren", "Cumulatief", "aantal"}},
        {d.kgInTeLevPer, {"Per periode", "aantal"}},
        {d.kgInGeLevUitAan, {"Klanten waarvoor uitstel", "aangevraagd", "Ingeleverd"}},
        {d.kgAchterStandUitAan, {"Achterstand"}},
        {d.kgInGeLevUitToe, {"Klanten waarvoor uitstel", "toegekend (terugkoppeling)", "Ingeleverd"}},
        {d.kgAchterStandUitToe, {"Achterstand"}},
    };
    for (const TGeval& g : gevallen) {
      // The shown labels starting at the grid's left edge above it, top down.
      std::vector<std::pair<int, std::string>> boven;
      // Finds captions by position instead of by name: same left edge as the grid, and ending at
      // or above its top. The pairs sort on Top first, which gives the reading order.
      for (int i = 0; i < d.ControlCount(); ++i) {
        const TControl* c = d.Controls(i);
        if (dynamic_cast<const TCustomLabel*>(c) && c->Visible() && c->Left() == g.grid->Left() &&
            c->Top() + c->Height() <= g.grid->Top())
          boven.push_back({c->Top(), c->Caption()});
      }
      std::sort(boven.begin(), boven.end());
      std::vector<std::string> koppen;
      // Drops labels that start above the bottom of lblKantoor; they share a left edge with a grid
      // but belong to the area over the columns.
      for (const auto& [top, tekst] : boven)
        if (top >= d.lblKantoor->Top() + d.lblKantoor->Height()) koppen.push_back(tekst);
      EXPECT_EQ(koppen, g.koppen) << g.grid->Name();
    }
  });
}

TEST_F(DlgInlevTest, OpeningWritesTheHeldClientBackAndCounts) {
  Open(3, [](int32_t i, TKadRecord& r) { Klant(r, "K" + std::to_string(i), i == 2 ? "20092022" : "15032022"); });
  BerekenVaHaak = [] {};
  HuidigeRij = 1;
  // Takes record 2 with a lock and changes it in memory only, as if the user were still editing
  // it. The new name can reach the file only if opening the dialog writes the client back.
  ASSERT_TRUE(LeesKadVanDisk(Kad, 2, true));
  KlantGelocked = true;
  Kad.Achternaam() = "Gewijzigd";
  Toon([](TdlgInlev& d) {
    EXPECT_FALSE(KlantGelocked);
    EXPECT_TRUE(InleverschemaMetAantallen);
    // The count is cumulative: the two clients sent on 15 March give 2 in the first row, and the
    // one sent on 20 September makes it 3 in the second.
    EXPECT_EQ(TrimSpaties(d.kgInGeLevUitAan->Cells(0, 0)), "2");
    EXPECT_EQ(TrimSpaties(d.kgInGeLevUitAan->Cells(0, 1)), "3");
    EXPECT_FALSE(d.lblNietMeegeteld->Visible());
  });
  EXPECT_EQ(RecordInBestand(1).Achternaam().Str(), "Gewijzigd");
  EXPECT_FALSE(ErZijnRecordLocks());
}

TEST_F(DlgInlevTest, TheCountShowsEachClientOnTheLabelWhileItRuns) {
  Open(2, [](int32_t i, TKadRecord& r) { Klant(r, "K" + std::to_string(i), "15032022"); });
  // The screen's service shows the texts; the label is read as each one
  // arrives (the count that opening runs comes before the label is known).
  struct TKijker : TTerugkoppelingRecorder {
    TSchermTerugkoppeling scherm;
    TNewLabel* label = nullptr;
    std::vector<std::string> getoond;
    void VoortgangTekst(const std::string& t) override {
      // Forward first, read after: the caption holds the new text only once the screen's service
      // has set it.
      scherm.VoortgangTekst(t);
      if (label) getoond.push_back(label->Caption());
    }
  } kijker;
  Toon([&](TdlgInlev& d) {
    kijker.label = d.lblKantoor;
    kijker.getoond.clear();
    // Counts a second time, now that the label is known. The empty caption afterwards shows that
    // the progress text is removed.
    d.Tellen();
    EXPECT_EQ(kijker.getoond, (std::vector<std::string>{"Bezig met klant: 1", "Bezig met klant: 2"}));
    EXPECT_EQ(d.lblKantoor->Caption(), "");
  });
}

TEST_F(DlgInlevTest, TheDetailsCloseEveryMonthWithItsTotal) {
  // In file order the October client stands between the two September ones, so the totals of 2 and
  // 1 come out only if the details are ordered by date.
  Open(3, [](int32_t i, TKadRecord& r) {
    Klant(r, "K" + std::to_string(i), i == 1 ? "03102022" : (i == 0 ? "20092022" : "21092022"));
  });
  Toon([](TdlgInlev& d) {
    ModaalTest::Actie([](TCustomForm& f) {
      // Set before the checks, because the ASSERT below leaves this lambda early and the window
      // must still close.
      f.SetModalResult(mrOk);
      auto& venster = dynamic_cast<TfrmResults&>(f);
      const std::string tekst = venster.mResults->Caption();
      const size_t sep = tekst.find("2022-09-20"), totSep = tekst.find("++++ Totaal ingeleverd in september: 2");
      const size_t okt = tekst.find("2022-10-03"), totOkt = tekst.find("++++ Totaal ingeleverd in oktober: 1");
      EXPECT_NE(tekst.find("Ingeleverd  ur Aangevr. op Uitstel tot BSN        Naam"), std::string::npos);
      // Only the last position needs its own check. A text that is not found gives npos, the
      // largest value, so any of the other three would fail the "less than" where it stands on the
      // left.
      ASSERT_NE(totOkt, std::string::npos) << tekst;
      EXPECT_LT(sep, totSep);
      EXPECT_LT(totSep, okt);
      EXPECT_LT(okt, totOkt);
    });
    d.btnGeteldeKlantenClick();
  });
}

TEST_F(DlgInlevTest, AFallingTargetAsksAndNoLeavesTheFileUnchanged) {
  Open(1, [](int32_t, TKadRecord& r) { Klant(r, "Een", ""); });
  Inleverschema.Slot(1).DoelCumulatief = 50;
  SchrijfInleverschema();
  const std::string voor = Schema();
  const std::string vraag =
      "De kolom Cumulatief aantal in te leveren is niet goed ingevuld: \n\rIn te leveren aantal in april t/m augustus "
      "mag niet groter zijn dan aantal in september\n\rWilt u de fout verbeteren?";
  // One answer per close attempt: yes goes back to the dialog to correct the targets, no closes it
  // and drops the changes.
  recorder.antwoorden = {mrYes, mrNo};
  Toon([](TdlgInlev& d) {
    // 100 up to August against 90 up to September: a cumulative target that falls, which is what
    // the question is about.
    Inleverschema.Slot(1).DoelCumulatief = 100;
    Inleverschema.Slot(2).DoelCumulatief = 90;
    d.UpdateScherm();
    d.SetModalResult(mrOk);
    EXPECT_FALSE(ModaalTest::Sluit(d));
    // Gives Toon a result to close with, so it does not cancel. This second attempt asks again and
    // gets mrNo.
    d.SetModalResult(mrOk);
  });
  EXPECT_EQ(recorder.meldingen, (std::vector<std::string>{vraag, vraag}));
  EXPECT_EQ(Schema(), voor);
  EXPECT_EQ(Inleverschema.Slot(1).DoelCumulatief, 50);
  // A rising schedule is written when the dialog closes.
  recorder.meldingen.clear();
  Toon([](TdlgInlev& d) {
    // Targets of 60, 120, up to 540 for slot 9 rise at each step, so no question may appear.
    for (int32_t s = 1; s <= InlevRijen; ++s) Inleverschema.Slot(s).DoelCumulatief = 60 * s;
    d.UpdateScherm();
    d.SetModalResult(mrOk);
  });
  EXPECT_TRUE(recorder.meldingen.empty());
  // Reads the file again, so the values below come from disk and not from what the action left in
  // memory.
  ASSERT_TRUE(LeesInleverschema());
  EXPECT_EQ(Inleverschema.Slot(2).DoelCumulatief, 120);
  EXPECT_EQ(Inleverschema.Slot(9).DoelCumulatief, 540);
}

TEST_F(DlgInlevTest, TheSchedulePrintsLandscapeOnThePrinterAndInThePreview) {
  Open(1, [](int32_t, TKadRecord& r) { Klant(r, "Een", "15032022"); });
  TTestPrinter printer;
  TPrinter* oud = ZetPrinter(&printer);
  Toon([&](TdlgInlev& d) {
    d.btnDrukVoortgangAfClick();
    // Keeps only the orientation and BeginDoc calls, in order. Landscape must be set first and
    // portrait put back last, with the document's start between them, hence at least three.
    std::vector<std::string> orientaties;
    for (const std::string& a : printer.aanroepen)
      if (a.rfind("SetOrientatie", 0) == 0 || a.rfind("BeginDoc", 0) == 0) orientaties.push_back(a);
    ASSERT_GE(orientaties.size(), 3u);
    EXPECT_EQ(orientaties.front(), "SetOrientatie liggend");
    EXPECT_EQ(orientaties.back(), "SetOrientatie staand");
    bool kop = false;
    for (const std::string& t : printer.Teksten())
      kop |= t.find("Inleverschema Uitstelregeling Belastingconsulenten 2022") != std::string::npos;
    EXPECT_TRUE(kop);
    ModaalTest::Actie([&printer](TCustomForm& f) {
      auto& v = dynamic_cast<TfrmSchermPrtStrList&>(f);
      EXPECT_TRUE(v.Opties & 8);
      bool ingeleverd = false;
      for (int i = 0; i < SchermRegels.Count(); ++i)
        ingeleverd |= SchermRegels[i].find("Klanten waarvoor uitstel") != std::string::npos;
      EXPECT_TRUE(ingeleverd);
      // The helper prints from the preview on this same printer. It compares the number of
      // finished documents before and after its click, so the earlier print does not disturb it.
      voorbeeldtest::ControleerGedeeldeDelen(v, &printer);
      f.SetModalResult(mrOk);
    });
    d.btnAfdrukVrbldClick();
  });
  // The printer is a local, so the previous one must be back before it goes out of scope. A failed
  // ASSERT above only leaves its lambda, and this line still runs.
  ZetPrinter(oud);
}
