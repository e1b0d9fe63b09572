// The extension-date check offscreen over fixture client files: the current
// client written back with unlock first, the result grid, the message when
// every date is standard, the state after a check (also a failed one) and
// the print preview of the result.
#include "mainwindow/bestand/DlgChkUitTot.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/HoofdvensterHaken.h"
#include "mainwindow/bestand/ControlePauze.h"
#include "mainwindow/lijst/KlantLijstHoofd.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/MessageDlg.h"
#include "platform/core/TestPrinter.h"
#include "printing/PrinterUitvoer.h"
#include "printing/Rapport.h"
#include "store/clientfile/DatumVandaag.h"
#include "tests/framework/TestHoofdvenster.h"
#include "tests/printing/ui/VoorbeeldTestSupport.h"
#include "tests/store/UitstelFixture.h"
#include "tests/support/TerugkoppelingRecorder.h"

using namespace platform;

namespace {

// A test main window with the client list's interface: the navigation and
// the write-back are recorded.
class TNavHoofd : public testhoofd::TTestHoofd, public IKlantLijstHoofd {
 public:
  explicit TNavHoofd(TComponent* owner) : testhoofd::TTestHoofd(owner) {}
  bool InLijstModus() const override { return true; }
  // Each call is appended, so the vector keeps the order in which the previous and next buttons
  // were switched off and on.
  void ZetKlantNavigatie(bool vorige, bool volgende) override { navigatie.push_back({vorige, volgende}); }
  void HerstelKlantNavigatie() override {}
  void OpenKlantSchermen() override {}
  void ZetInfoLabel(int32_t, const std::string&) override {}
  void ZetVerversHint(const std::string&) override {}
  void ZetLijstStartPagina(int32_t) override {}
  TForm* MaakGroepsWijziging(TComponent*) override { return nullptr; }
  // Counts the call and then runs the interface's own implementation, so the held client is still
  // written and unlocked while the test only watches how often that happens.
  void SchrijfEnUnlockKlant() override {
    ++terugGeschreven;
    IKlantLijstHoofd::SchrijfEnUnlockKlant();
  }
  std::vector<std::pair<bool, bool>> navigatie;
  int terugGeschreven = 0;
};

class DlgChkUitTotTest : public UitstelTest {
 protected:
  // Installs the test printer, the fixed date and the pause hook over global state. The old
  // printer and pause function are kept in members so that TearDown can put them back.
  void SetUp() override {
    UitstelTest::SetUp();
    RapportModuleStart();
    UitvoerModuleStart();
    PrinterUitvoerStart();
    oudePrinter_ = ZetPrinter(&printer_);
    MeldingTest::Wis();
    ZetDatumVandaag("05032023");
    oudePauze_ = ControlePauze;
    // The check calls this hook instead of really waiting. Because the click returns only when the
    // check is done, tijdensPauze is a test's way to look at the dialog, or to throw, halfway
    // through.
    ControlePauze = [this](int ms) {
      pauzes.push_back(ms);
      if (tijdensPauze) tijdensPauze();
    };
    KlantGelocked = false;
    HuidigeRij = 0;
  }
  // Open output is closed while the test printer is still the current one, and only then is the
  // old printer set back. The pause hook holds this fixture's pointer and the printer is a member,
  // so neither may stay installed after the fixture is gone.
  void TearDown() override {
    Application().ProcessAlleBerichten();
    if (Outputopen) SluitUitvoer();
    ZetPrinter(oudePrinter_);
    ControlePauze = oudePauze_;
    ZetDatumVandaag("");
    KlantGelocked = false;
    BerekenVaHaak = nullptr;
    UitstelTest::TearDown();
  }
  // Writes one client per pair, the first value being the extension code and the second the date
  // as ddmmyyyy. Name and number follow from the index: index 1 becomes "Klant2" with number
  // 111111111, which the grid shows as "1111 11 111" in record 2.
  void Bestand(const std::vector<std::pair<const char*, const char*>>& klanten) {
    Open(static_cast<int32_t>(klanten.size()), [&](int32_t i, TKadRecord& r) {
      r.UitstelRegeling() = klanten[static_cast<size_t>(i)].first;
      r.UitstelTot() = klanten[static_cast<size_t>(i)].second;
      r.KlantSoort() = "p";
      r.Voornaam() = "A.";
      r.Achternaam() = "Klant" + std::to_string(i + 1);
      r.FiscaalNummer() = std::to_string(111111110 + i);
    });
  }
  // The action is registered before ShowModal because that call does not return until the dialog
  // closes. An action that leaves the modal result at mrNone gets mrCancel, otherwise the modal
  // loop would not end. The result is read before the dialog is freed.
  int Toon(const std::function<void(TdlgChkUitTot&)>& actie) {
    auto* d = Create<TdlgChkUitTot>(nullptr);
    ModaalTest::Actie([&](TCustomForm&) {
      actie(*d);
      if (d->ModalResult() == mrNone) d->SetModalResult(mrCancel);
    });
    const int r = d->ShowModal();
    d->Free();
    return r;
  }
  static std::vector<std::string> Rij(TdlgChkUitTot& d, int r) {
    std::vector<std::string> cellen;
    for (int c = 0; c < d.sgResultOfCheck->ColCount(); ++c) cellen.push_back(d.sgResultOfCheck->Cells(c, r));
    return cellen;
  }
  std::vector<int> pauzes;
  std::function<void()> tijdensPauze;
  TTestPrinter printer_;
  TPrinter* oudePrinter_ = nullptr;
  std::function<void(int)> oudePauze_;
};

// Drops every byte below 32 and then the trailing spaces, so report lines can be compared as plain
// text. The cast to unsigned char keeps bytes of 128 and higher, which would count as negative
// where char is signed.
std::string ZonderCodes(const std::string& regel) {
  std::string r;
  for (char c : regel)
    if (static_cast<unsigned char>(c) >= 32) r += c;
  while (!r.empty() && r.back() == ' ') r.pop_back();
  return r;
}

}  // namespace

TEST_F(DlgChkUitTotTest, TheHeldClientIsWrittenBackWithUnlockBeforeAnything) {
  Bestand({{"p", "01052023"}, {"p", "01052023"}});
  BerekenVaHaak = [] {};
  // The read takes record number 2, counted from one, while HuidigeRij and RecordInBestand use 1
  // for the same client, counted from zero.
  ASSERT_TRUE(LeesKadVanDisk(Kad, 2, true));
  KlantGelocked = true;
  HuidigeRij = 1;
  // The date is emptied in memory only; the file still holds 01052023. The " <leeg> " row further
  // on can therefore appear only if opening the dialog wrote the client back before the check read
  // the file.
  Kad.UitstelTot() = "";
  Toon([&](TdlgChkUitTot& d) {
    EXPECT_FALSE(KlantGelocked);
    EXPECT_EQ(RecordInBestand(1).UitstelTot().Str(), "");
    EXPECT_EQ(d.NewLabel1->Caption(), "Check uitsteldatums:");
    EXPECT_EQ(d.sgResultOfCheck->ColCount(), 5);
    EXPECT_EQ(d.sgResultOfCheck->ColWidths(2), 220);
    EXPECT_FALSE(d.lblVerlaatNiet->Visible());
    d.bChkStart->Click();
    EXPECT_EQ(Rij(d, 1), (std::vector<std::string>{"2", "1111 11 111", "A. Klant2", "p", " <leeg> "}));
  });
  EXPECT_FALSE(ErZijnRecordLocks());
}

TEST_F(DlgChkUitTotTest, TheGridListsTheDeviationsUnderItsHeading) {
  // Only records 2 and 4 are expected in the grid: code "a" with 15 September and code "e" without
  // a date. Record 1 has the standard date, and the clients with code "n" or no code are left out
  // although their dates differ from it.
  Bestand({{"p", "01052023"}, {"a", "15092023"}, {"n", "01012020"}, {"e", ""}, {"", "15092023"}});
  std::vector<bool> tijdensCheck;
  Toon([&](TdlgChkUitTot& d) {
    tijdensPauze = [&] {
      // Records one flag per pause, true only if the warning is visible, the dialog is busy, the
      // bar is enabled and closing is refused, all at the same moment.
      tijdensCheck.push_back(d.lblVerlaatNiet->Visible() && d.Bezig() && d.ProgressBar1->Enabled() && !d.CloseQuery());
    };
    d.bChkStart->Click();
    EXPECT_EQ(pauzes, (std::vector<int>{500, 500}));
    EXPECT_EQ(tijdensCheck, (std::vector<bool>{true, true}));
    EXPECT_EQ(d.sgResultOfCheck->FixedRows(), 1);
    // One heading row plus the two deviations. The label below counts all five clients read,
    // including those that are not listed.
    EXPECT_EQ(d.sgResultOfCheck->RowCount(), 3);
    EXPECT_EQ(Rij(d, 0), (std::vector<std::string>{"Rec.Nr", "BSN/FiNummer", "Naam", "Klanttype",
                                                   "Afwijkende uitsteldatum"}));
    EXPECT_EQ(Rij(d, 1), (std::vector<std::string>{"2", "1111 11 111", "A. Klant2", "p", "15 september 2023"}));
    EXPECT_EQ(Rij(d, 2), (std::vector<std::string>{"4", "1111 11 113", "A. Klant4", "p", " <leeg> "}));
    EXPECT_EQ(d.NewLabel1->Caption(), "Check de Uitsteldatum: 5 van 5");
    EXPECT_EQ(d.AantalAfwijkingen(), 2);
    EXPECT_FALSE(d.lblVerlaatNiet->Visible());
    EXPECT_FALSE(d.ProgressBar1->Enabled());
    // After the check the position goes back to 0, but the maximum keeps the number of clients of
    // the last run.
    EXPECT_EQ(d.ProgressBar1->Position(), 0);
    EXPECT_EQ(d.ProgressBar1->Max(), 5);
    EXPECT_FALSE(d.Bezig());
  });
}

TEST_F(DlgChkUitTotTest, TheBarAndTheLabelFollowEachRowWhileTheCheckRuns) {
  Bestand({{"p", "01052023"}, {"a", "15092023"}, {"n", "01012020"}});
  // The screen's service shows the progress; bar and label are read as each
  // position arrives.
  struct TKijker : TTerugkoppelingRecorder {
    TdlgChkUitTot* d = nullptr;
    std::vector<std::string> getoond;
    void VoortgangPositie(int32_t positie) override {
      // The base method handles the position first, so the text recorded after it shows bar and
      // label as already updated for this row, for example "1/3" on the first client.
      TTerugkoppelingRecorder::VoortgangPositie(positie);
      if (d)
        getoond.push_back(std::to_string(d->ProgressBar1->Position()) + "/" + std::to_string(d->ProgressBar1->Max()) +
                          " " + d->NewLabel1->Caption());
    }
  } kijker;
  kijker.voortgangDoorgeven = true;
  Toon([&](TdlgChkUitTot& d) {
    // The recorder exists before the dialog does. Until this assignment its pointer is null and
    // positions only go to the base recorder.
    kijker.d = &d;
    d.bChkStart->Click();
    EXPECT_EQ(kijker.getoond, (std::vector<std::string>{"1/3 Check de Uitsteldatum: 1 van 3",
                                                        "2/3 Check de Uitsteldatum: 2 van 3",
                                                        "3/3 Check de Uitsteldatum: 3 van 3"}));
    EXPECT_TRUE(d.ProgressBar1->Visible());
    EXPECT_EQ(d.NewLabel1->Caption(), "Check de Uitsteldatum: 3 van 3");
  });
}

TEST_F(DlgChkUitTotTest, StandardDatesOnlyGiveTheOneLineAndAnEmptyPreview) {
  // The second client has no date, yet code "n" keeps it out of the deviations, so the whole file
  // counts as standard.
  Bestand({{"p", "01052023"}, {"n", ""}});
  MeldingTest::Antwoord(mrOk);
  Toon([&](TdlgChkUitTot& d) {
    d.bChkStart->Click();
    // Without deviations the grid shrinks to one wide column and the text stands in row 1, where
    // the first deviation would otherwise be.
    EXPECT_EQ(d.sgResultOfCheck->ColCount(), 1);
    EXPECT_EQ(d.sgResultOfCheck->ColWidths(0), 445);
    EXPECT_EQ(d.sgResultOfCheck->Cells(0, 1), "Alle uitsteldatums zijn volgens de standaard ingevuld");
    // An earlier preview's pages are not shown again.
    SchermRegels.Add("oud");
    SchermRegels.Add("oud");
    ModaalTest::Actie([](TCustomForm&) {});
    d.btnPrint->Click();
  });
  // The check reports its outcome in the grid and not in a message, so the single message here
  // comes from the print button.
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "Er zijn geen gegevens om te tonen");
}

TEST_F(DlgChkUitTotTest, ThePreviewShowsTheReportOfTheResult) {
  // Twelve clients without a date all deviate, which also brings a record number of two digits
  // into the report columns.
  std::vector<std::pair<const char*, const char*>> klanten(12, {"p", ""});
  Bestand(klanten);
  std::vector<std::string> regels;
  Toon([&](TdlgChkUitTot& d) {
    d.bChkStart->Click();
    ASSERT_EQ(d.AantalAfwijkingen(), 12);
    // The preview is a second modal form opened from within the first one, so its action has to be
    // registered before the print click. The lines are copied while the preview is still open.
    ModaalTest::Actie([&](TCustomForm& f) {
      for (int i = 0; i < SchermRegels.Count(); ++i) regels.push_back(ZonderCodes(SchermRegels[i]));
      voorbeeldtest::ControleerGedeeldeDelen(dynamic_cast<TVoorbeeldForm&>(f), &printer_);
      f.Close();
    });
    d.btnPrint->Click();
  });
  // Returns the first line that starts with the given text once leading spaces are skipped,
  // without those spaces. If no line matches it returns "-", so the comparison fails with a
  // readable value.
  auto regel = [&](const std::string& begin) {
    for (const std::string& r : regels) {
      const size_t p = r.find_first_not_of(' ');
      if (p != std::string::npos && r.compare(p, begin.size(), begin) == 0) return r.substr(p);
    }
    return std::string("-");
  };
  EXPECT_EQ(regel("Afwijkende"), "Afwijkende uitsteldatum van klanten die in de uitstelregeling zijn opgenomen  pag.   1");
  EXPECT_EQ(regel("Datum:"), "Datum: 5 maart 2023");
  EXPECT_EQ(regel("Rec.Nr"), "Rec.Nr  BSN/FiNummer Naam                                Klanttype Datum uitstel");
  // The space after 12 makes the search match the whole record number. The client has index 11, so
  // its number is 111111110 + 11 = 111111121.
  EXPECT_EQ(regel("12 "), "12      1111 11 121  A. Klant12                          p          <leeg>");
}

TEST_F(DlgChkUitTotTest, AFailingCheckPutsTheDialogBackAndPassesTheErrorOn) {
  Bestand({{"p", ""}});
  Toon([&](TdlgChkUitTot& d) {
    tijdensPauze = [] { throw std::runtime_error("kapot"); };
    // The handler is called directly and the exception is caught inside the modal action, so Toon
    // can still close the dialog afterwards.
    EXPECT_THROW(d.bChkStartClick(), std::runtime_error);
    EXPECT_FALSE(d.lblVerlaatNiet->Visible());
    EXPECT_FALSE(d.ProgressBar1->Enabled());
    EXPECT_FALSE(d.Bezig());
    EXPECT_TRUE(d.CloseQuery());
  });
}

TEST_F(DlgChkUitTotTest, OverTheMainWindowTheClientNavigationIsOffWhileChecking) {
  Bestand({{"p", ""}});
  EXPECT_EQ(ToonCheckUitsteldatums(), 0);  // no main window
  testhoofd::ZetInstellingen("[Quilor2022Veltra]\r\n");
  auto* h = Create<TNavHoofd>(nullptr);
  h->Show();
  Application().ProcessAlleBerichten();
  std::vector<std::pair<bool, bool>> tijdens;
  ModaalTest::Actie([&](TCustomForm& f) {
    auto& d = dynamic_cast<TdlgChkUitTot&>(f);
    EXPECT_EQ(h->terugGeschreven, 1);
    // Copies the calls made so far at the moment of the pause. Comparing that copy with the full
    // list afterwards separates switching off before the work from switching on after it.
    tijdensPauze = [&] { tijdens = h->navigatie; };
    d.bChkStart->Click();
    EXPECT_EQ(d.AantalAfwijkingen(), 1);
    d.bbSluiten->Click();
  });
  EXPECT_EQ(ToonCheckUitsteldatums(), mrOk);
  EXPECT_EQ(tijdens, (std::vector<std::pair<bool, bool>>{{false, false}}));
  EXPECT_EQ(h->navigatie, (std::vector<std::pair<bool, bool>>{{false, false}, {true, true}}));
  h->Free();
  HoofdvensterHaken() = {};
  OpenViaParameter = true;
}
