// The two extension send dialogs offscreen over a client file in a fresh
// root with the sending module's folders: the pages and their disabled
// buttons, the contact and date checks, the report outputs, the captions by
// selection, the selection without qualifying clients and the clean runs
// that close the dialog and show the waiting list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "filing/uitstel/UitstelRegeling.h"
#include "controls/KleurRegels.h"
#include "framework/KorDlgForm.h"
#include "framework/core/HoofdvensterHaken.h"
#include "mainwindow/bestand/DlgDisk.h"
#include "mainwindow/bestand/DlgMultiUitstelAanvraag.h"
#include "mainwindow/bestand/FrmDiskSchermAf.h"
#include "platform/Forms.h"
#include "platform/core/Drives.h"
#include "printing/SchermLijst.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/KlantIndex.h"
#include "store/clientfile/LockBestanden.h"
#include "store/clientfile/UitstelMappen.h"
#include "tests/filing/uitstel/UitstelFixture.h"
#include "tests/mainwindow/GrootteHoofd.h"
#include "tests/printing/ui/VoorbeeldTestSupport.h"
#include "tests/support/TerugkoppelingRecorder.h"

using namespace platform;

namespace {

using TTeksten = std::vector<std::string>;

// Reduces a report line to its readable text: bytes below 32 go first, then spaces at both ends,
// so a space standing before a trailing control byte is trimmed too. Byte 27 followed by "
// Totaal: 2 " gives "Totaal: 2". The cast to unsigned char matters where char is signed, because
// bytes from 128 up would count as negative and be dropped.
std::string Schoon(const std::string& regel) {
  std::string r;
  for (char c : regel)
    if (static_cast<unsigned char>(c) >= 32) r += c;
  while (!r.empty() && r.back() == ' ') r.pop_back();
  // A line of nothing but spaces is already empty here, so the search gives npos and the result is
  // an empty string.
  const size_t begin = r.find_first_not_of(' ');
  return begin == std::string::npos ? std::string() : r.substr(begin);
}

// Looks in the global SchermRegels line by line. The text has to lie within one line; a phrase
// broken over two lines is not found.
bool SchermBevat(const std::string& tekst) {
  for (int i = 0; i < SchermRegels.Count(); ++i)
    if (Schoon(SchermRegels[i]).find(tekst) != std::string::npos) return true;
  return false;
}

// Runs the two dialogs over a client file under root_. The dialogs read global state (KantoorMap,
// HoofdForm, UitstelRegeling, the index), so a test fills that first, usually through Klanten, and
// then opens a dialog through Disk or Multi. The recorder keeps the messages shown and gives the
// answers that were queued for them.
class UitstelDialoogTest : public UitstelRunTest {
 protected:
  // The base class goes first because root_ is used right after it. The office folder must exist
  // before the office data are written.
  void SetUp() override {
    UitstelRunTest::SetUp();
    KantoorMap = root_ + "/kantoor/";
    std::filesystem::create_directories(KantoorMap);
    SchrijfKantoor();
    // Keeps just the title of a result window, which is enough to tell whether the waiting list
    // was opened.
    HoofdvensterHaken().ResultatenVenster = [this](const TStringList&, const std::string& titel) {
      resultaten.push_back(titel);
    };
    // Two drives: the feedback is first looked for on the last.
    koppeltabel_ = root_ + "/mounts";
    // The temporary stream closes at the end of this statement, so the table is complete on disk
    // before it is set as the mount table.
    std::ofstream(koppeltabel_) << "/dev/sda1 / ext4 rw 0 0\n/dev/sdb1 /media/stick vfat rw 0 0\n";
    ZetKoppeltabel(koppeltabel_);
    KlantGelocked = false;
    HuidigeRij = 0;
  }
  // Undoes the globals before the base class takes down its part, the reverse of SetUp.
  // BerekenVaHaak is cleared here for the one test that sets it.
  void TearDown() override {
    ZetKoppeltabel("");
    SluitIndexBestand();
    KlantGelocked = false;
    BerekenVaHaak = nullptr;
    KantoorMap.clear();
    UitstelRunTest::TearDown();
  }
  // Can be called again within a test: the index of the previous round is closed before its folder
  // is set and the new file is opened. UitSchat21.UIN is removed so that a round starts without
  // the one left by an earlier round; removing a missing file is no error.
  void Klanten(const std::vector<TKadRecord>& klanten) {
    MaakKlantBestand(klanten);
    SluitIndexBestand();
    IndexMap = root_ + "/klanten/";
    std::filesystem::remove(root_ + "/klanten/UitSchat21.UIN");
    ASSERT_EQ(OpenIndexBestand(), 0);
  }
  template <class T>
  int Toon(void* data, const std::function<void(T&)>& actie) {
    // The void pointer carries no type, so Disk passes an int32_t and Multi a uint8_t. It points
    // to the caller's own parameter, which lives until Toon returns.
    auto* d = Create<T>(nullptr);
    d->ZetGestart(nullptr, true, data);
    // ShowModal blocks, so the action must be in place before it. A dialog that has not closed
    // itself gets mrCancel, so mrCancel from Toon means the dialog stayed open and mrOk means that
    // it set its own result.
    ModaalTest::Actie([&](TCustomForm&) {
      actie(*d);
      if (d->ModalResult() == mrNone) d->SetModalResult(mrCancel);
    });
    // The result is kept in a local because the dialog is freed before returning.
    const int r = d->ShowModal();
    d->Free();
    return r;
  }
  int Disk(int32_t pagina, const std::function<void(TdlgDisk&)>& actie) { return Toon<TdlgDisk>(&pagina, actie); }
  int Multi(std::vector<int32_t> selectie, uint8_t soort, const std::function<void(TdlgMultiUitstelAanvraag&)>& actie) {
    // The dialog takes its clients from the global selection, so this is filled before the dialog
    // is created. The numbers are positions from 0, as in Record.
    UitstelRegeling.Selectie = std::move(selectie);
    return Toon<TdlgMultiUitstelAanvraag>(&soort, actie);
  }
  // The preview of the next run: whether it showed `tekst`.
  void VerwachtVoorbeeld(const std::string& tekst) {
    // Call this inside the dialog's own action, just before the click that makes the file: the
    // dialog's hook is then already running and this one serves the next modal form. The text is
    // captured by value because the lambda runs after this function has returned.
    ModaalTest::Actie([tekst](TCustomForm& f) {
      ASSERT_NE(dynamic_cast<TfrmDiskSchermAf*>(&f), nullptr);
      EXPECT_TRUE(SchermBevat(tekst)) << tekst;
      voorbeeldtest::ControleerGedeeldeDelen(dynamic_cast<TfrmDiskSchermAf&>(f), nullptr);
      f.SetModalResult(mrOk);
    });
  }

  TTerugkoppelingRecorder recorder;
  TTeksten resultaten;
  std::string koppeltabel_;
};

// Title of the result window that a clean run opens; compared with what the ResultatenVenster hook
// has kept.
const char* const WachtLijst = "Voor verzending gereedstaande aangiften";

}  // namespace

TEST_F(UitstelDialoogTest, OnlyTheFirstPageCanMakeAFile) {
  Klanten({UitstelPersoon(0)});
  struct TGeval {
    int32_t pagina;
    const char* titel;
    uint8_t soort;
  };
  // The page number decides both the caption and BatchSoort, so the three pages are opened one
  // after the other over the same client file.
  for (const TGeval& g : {TGeval{0, "Verzendbestand uitstel aanmaken", UitstelBatch},
                          TGeval{1, "terugkoppeling inlezen", 1},
                          TGeval{2, "Verzendbestand aanwijsposten aanmaken", AanwijspostenBatch}}) {
    Disk(g.pagina, [&](TdlgDisk& d) {
      EXPECT_EQ(d.Caption(), g.titel);
      EXPECT_EQ(UitstelRegeling.BatchSoort, g.soort);
      // One page out of three shows: for page 2 the values are false, false, true.
      for (int32_t p = 0; p < 3; ++p) EXPECT_EQ(d.KorNb1[static_cast<size_t>(p)]->Visible(), p == g.pagina);
      // There is one explanation control for the three pages, and it hangs under the page that is
      // shown.
      EXPECT_EQ(d.etiUitlegBijDisk->Parent(), d.KorNb1[static_cast<size_t>(g.pagina)]);
      EXPECT_TRUE(d.sbMaakUitstel->Enabled());
      EXPECT_FALSE(d.sbTerugUitInlezen->Enabled());
      EXPECT_FALSE(d.sbMaakAanwijsPosten->Enabled());
      EXPECT_TRUE(d.lblTerugNietMogelijk->Visible());
      EXPECT_EQ(d.lblTerugNietMogelijk->Caption(),
                "Terugkoppeling inlezen niet mogelijk met deze versie van TAL (update komt in april 2022)");
      EXPECT_EQ(d.lblAanwijsNietMogelijk->Caption(), "Aanwijsposten verzenden wordt mogelijk in een update medio 2022");
      EXPECT_EQ(d.kgUitersteInlevDat->Visible(), g.pagina == 2);
      // The disabled buttons make nothing, also when clicked from code.
      d.sbMaakAanwijsPosten->Click();
      d.sbTerugUitInlezen->Click();
    });
  }
  // Checked after the three rounds together: the clicks on the disabled buttons have made no file
  // and raised no message.
  EXPECT_TRUE(Verzonden().empty());
  EXPECT_TRUE(recorder.meldingen.empty());
}

TEST_F(UitstelDialoogTest, TheExplanationKeepsItsLinesClearOfWhatIsBelowAtEveryFontSize) {
  Klanten({UitstelPersoon(0)});
  RegistreerKleurRegels();
  for (int grootte : {9, 14}) {
    // The main form is made in the size under test and put in HoofdForm before the dialogs open.
    // Afterwards the pointer is cleared before the form is freed, so that it does not point to a
    // dead form.
    auto* hoofd = Create<TGrootteHoofd>(grootte);
    HoofdForm = hoofd;
    for (int32_t pagina : {0, 2}) {
      SCOPED_TRACE("size " + std::to_string(grootte) + ", page " + std::to_string(pagina));
      Disk(pagina, [&](TdlgDisk& d) {
        const TControl& uitleg = *d.etiUitlegBijDisk;
        // A bottom edge is Top plus Height, so a text at 10 with height 30 needs the panel at 40
        // or lower. Touching is allowed, overlap is not.
        EXPECT_LE(uitleg.Top() + uitleg.Height(), d.pnlRadios->Top());
        // Below the panel the rest follows it, and all stays on the page.
        const TControl& volgend = pagina == 0 ? static_cast<TControl&>(*d.Kantoor.pnlKantoorUitstel)
                                              : static_cast<TControl&>(*d.kgKantoorNaamAdres);
        EXPECT_LE(d.pnlRadios->Top() + d.pnlRadios->Height(), volgend.Top());
        const TWinControl& blad = *d.KorNb1[static_cast<size_t>(pagina)];
        // Goes over the page's direct children, hidden ones included, so a control that grows past
        // the lower edge is found even when it does not show. The name in the message tells which
        // one.
        for (int i = 0; i < blad.ControlCount(); ++i)
          EXPECT_LE(blad.Controls(i)->Top() + blad.Controls(i)->Height(), blad.ClientHeight())
              << blad.Controls(i)->Name();
      });
    }
    HoofdForm = nullptr;
    hoofd->Free();
  }
  WisKleurRegels();
}

TEST_F(UitstelDialoogTest, TheFeedbackPageNamesTheFileOfItsTypeOnTheLastDrive) {
  Klanten({UitstelPersoon(0)});
  Disk(1, [](TdlgDisk& d) {
    EXPECT_EQ(d.lblOpslagDir->Caption(), "/media/stick/BCNUIT21.001 ");
    // The types are the strings "1" to "4" while this list counts from 0, so type "3" belongs to
    // BCNMG221.001. UpdateScherm must follow the change of type before the label is read. The
    // label text ends in a space.
    const TTeksten namen = {"BCNUIT21.001", "BCNMG121.001", "BCNMG221.001", "BCNNOA21.001"};
    for (int i = 0; i < 4; ++i) {
      d.BestandSoort = std::to_string(i + 1);
      d.UpdateScherm();
      EXPECT_EQ(d.TerugkoppelBestand(), namen[static_cast<size_t>(i)]);
      EXPECT_EQ(d.lblOpslagDir->Caption(), "/media/stick/" + namen[static_cast<size_t>(i)] + " ");
    }
    // Choosing index 2 and running the click handler gives the third label the attention style and
    // leaves the other three normal.
    d.ergDisketteSoort->SetItemIndex(2);
    d.ergDisketteSoortClick();
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(d.lblBestandSoort[static_cast<size_t>(i)]->LabelOpmaak(), i == 2 ? loAttentie : loNormaal);
  });
}

TEST_F(UitstelDialoogTest, AnEmptyContactBeconHoldsTheOfficesNumberAfterClosing) {
  // Both numbers are set before the data are written, so the office file and the memory agree when
  // the dialog opens.
  KantoorGegevens.ContactBecon = "";
  KantoorGegevens.BeconNummer = "123456";
  SchrijfKantoor();
  Klanten({UitstelPersoon(0)});
  Disk(0, [](TdlgDisk& d) {
    EXPECT_EQ(KantoorGegevens.ContactBecon.Str(), "123456");
    EXPECT_FALSE(d.Kantoor.lblBeconNietCorrect->Visible());
    EXPECT_EQ(d.Kantoor.lblContactNaam->Caption(), "P.J. de Vries");
  });
  // The data in memory are emptied and read again, so the number found below must come from the
  // file and not from what the dialog left in memory.
  KantoorGegevens = TKantoorGegevens{};
  ASSERT_TRUE(LeesKantoor());
  EXPECT_EQ(KantoorGegevens.ContactBecon.Str(), "123456");
}

TEST_F(UitstelDialoogTest, TheHeldClientIsWrittenBackWithUnlockOnOpening) {
  Klanten({UitstelPersoon(0), UitstelPersoon(1)});
  // A function that does nothing, so that no real calculation runs through this hook when the
  // client is written back.
  BerekenVaHaak = [] {};
  // Rows count from 0 and records from 1: row 1, record 2 and Record(1) are the same client. The
  // new name is set in Kad alone, so finding it in the file while the dialog is open proves that
  // opening wrote it.
  HuidigeRij = 1;
  ASSERT_TRUE(LeesKadVanDisk(Kad, 2, true));
  KlantGelocked = true;
  Kad.Achternaam() = "Gewijzigd";
  Disk(0, [](TdlgDisk&) {
    EXPECT_FALSE(KlantGelocked);
    EXPECT_EQ(Record(1).Achternaam().Str(), "Gewijzigd");
  });
  // With the dialog closed, no record lock is left behind either.
  EXPECT_FALSE(ErZijnRecordLocks());
}

// In these cases the click gives one message and then stops. Two lack a part of the contact, which
// is reported with an OK; the third is dated 20 February 2022, before 1 March, and its question is
// answered with no.
TEST_F(UitstelDialoogTest, TheContactAndAnEarlyDateStopTheRunBeforeAnythingIsMade) {
  struct TGeval {
    const char* naam;
    std::function<void()> zet;
    std::vector<int> antwoorden;
    std::string melding;
  };
  const std::string vraag =
      "Een nu aangemaakt bestand mag niet voor 01-03-2022 verzonden worden.\n\r"
      "Let op dat het niet te vroeg verzonden wordt!\n\rWilt u doorgaan?";
  const std::vector<TGeval> gevallen = {
      {"geen naam",
       [] {
         // The three parts of the name are emptied together, so nothing is left from which a name
         // could be built.
         KantoorGegevens.ContactVoorletters = "";
         KantoorGegevens.ContactTussenvoegsels = "";
         KantoorGegevens.ContactAchternaam = "";
       },
       {mrOk},
       "Consulentnaam is niet ingevuld.\r\nKlik op de knop \"Contact aanpassen\" in dit scherm"},
      {"geen telefoon", [] { KantoorGegevens.ContactTelefoon = ""; }, {mrOk},
       "Telefoon contactpersoon is niet ingevuld.\r\nKlik op de knop \"Contact aanpassen\" in dit scherm"},
      {"februari, nee", [] { KlokTest::Zet(EncodeDate(2022, 2, 20) + EncodeTime(10, 0, 0, 0)); }, {mrNo}, vraag},
  };
  for (const TGeval& g : gevallen) {
    // The saved copy restores the memory at the end of a round. The file still holds the changed
    // data then, until the next round writes it again with its own change.
    const TKantoorGegevens bewaard = KantoorGegevens;
    g.zet();
    SchrijfKantoor();
    Klanten({UitstelPersoon(0)});
    recorder.meldingen.clear();
    // Answers are queued before the dialog opens because the messages come up during the click.
    for (int a : g.antwoorden) recorder.antwoorden.push_back(a);
    const int r = Disk(0, [](TdlgDisk& d) {
      d.sbMaakUitstelClick(false);
      EXPECT_TRUE(d.sbMaakUitstel->Visible());
    });
    // The dialog did not close itself. The checks below show that the stop came early enough: no
    // send file, no XMLReg.DR and no mark on the client.
    EXPECT_EQ(r, mrCancel) << g.naam;
    EXPECT_EQ(recorder.meldingen, TTeksten{g.melding}) << g.naam;
    EXPECT_TRUE(Verzonden().empty()) << g.naam;
    EXPECT_FALSE(std::filesystem::exists(root_ + "/klanten/XMLReg.DR")) << g.naam;
    EXPECT_TRUE(Record(0).UitstelAangevraagd().Str().empty()) << g.naam;
    KantoorGegevens = bewaard;
    // Back to 14 March 2022, past the date in the question, so a following round would not be
    // asked about the date.
    KlokTest::Zet(EncodeDate(2022, 3, 14) + EncodeTime(10, 0, 0, 0));
  }
}

TEST_F(UitstelDialoogTest, TheReportGoesToItsOutputAndACleanRunClosesTheDialog) {
  struct TGeval {
    const char* uitvoer;
    std::string melding;
  };
  const std::string rapport = root_ + "/klanten/Rapport.txt";
  // Output "b" saves the report to a file and says so in a message; "s" shows it in the preview
  // without a message. An empty message therefore also selects the preview checks below.
  const std::vector<TGeval> gevallen = {
      {"b", "Rapport bij het gemaakte verzendbestand is opgeslagen als " + rapport},
      {"s", ""},
  };
  size_t bestanden = 0;
  for (const TGeval& g : gevallen) {
    // The client file is made anew, so the second run again finds clients without a request. The
    // send files do pile up: one after the first run, two after the second.
    Klanten({UitstelPersoon(0), UitstelVennootschap(1), UitstelPersoon(2)});
    recorder.meldingen.clear();
    resultaten.clear();
    // An answer is queued just for the run that gives a message; otherwise it would stay waiting
    // for a later one.
    if (!g.melding.empty()) recorder.antwoorden.push_back(mrOk);
    const int r = Disk(0, [&](TdlgDisk& d) {
      d.Uitvoer = g.uitvoer;
      d.UpdateScherm();
      EXPECT_EQ(d.kgRapportNaam->Visible(), std::string(g.uitvoer) == "b");
      EXPECT_EQ(d.lblDirectoryNaam->Caption(), "In directory: " + root_ + "/klanten/");
      // Set before the click, because the preview opens and closes while the click is being
      // handled.
      if (g.melding.empty()) VerwachtVoorbeeld("Consulent info uitstel verzendbestand 2021");
      d.sbMaakUitstelClick(false);
    });
    // Toon would have given mrCancel, so mrOk shows that the dialog closed itself after the run.
    EXPECT_EQ(r, mrOk) << g.uitvoer;
    EXPECT_EQ(recorder.meldingen, g.melding.empty() ? TTeksten{} : TTeksten{g.melding}) << g.uitvoer;
    EXPECT_EQ(resultaten, TTeksten{WachtLijst}) << g.uitvoer;
    EXPECT_EQ(Verzonden().size(), ++bestanden) << g.uitvoer;
    for (int32_t pos : {0, 1, 2}) EXPECT_EQ(Record(pos).UitstelVerzoekWijze().Str(), "E") << g.uitvoer;
    EXPECT_EQ(UitstelRegeling.DialoogVlag, true);
  }
  // Read after both runs, so the report saved by "b" must still be there after the run to the
  // screen.
  const std::string tekst = Bytes(rapport);
  EXPECT_NE(tekst.find("Consulent info uitstel verzendbestand 2021"), std::string::npos);
  EXPECT_NE(tekst.find("Totaal aantal klanten in verzendbestand:"), std::string::npos);
}

TEST_F(UitstelDialoogTest, TheMultiClientCaptionFollowsTheSelection) {
  std::vector<TKadRecord> klanten;
  // As many clients as the largest case selects, so the positions 0 to 24 exist.
  for (int i = 0; i < 25; ++i) klanten.push_back(UitstelPersoon(i));
  Klanten(klanten);
  struct TGeval {
    int aantal;
    uint8_t soort;
    const char* titel;
    const char* letOp;
  };
  // The number decides between "klant" and "klanten", and the soort decides the text in brackets,
  // the warning, the first line and whether the hint shows. Soort 0 stands beside soort 3 for that
  // reason.
  for (const TGeval& g :
       {TGeval{1, 0, "Uitstelverzoek verzenden voor 1 geselecteerde klant (IB/VPB)", " Voor geselecteerde IB en VPB klant(en)"},
        TGeval{25, 0, "Uitstelverzoek verzenden voor 25 geselecteerde klanten (IB/VPB)",
               " Voor geselecteerde IB en VPB klant(en)"},
        TGeval{2, 3, "Uitstelverzoek verzenden voor 2 geselecteerde klanten (alleen VPB 2e boekjaar in dit jaar)",
               "Alleen VPB 2e boekjaar in dit jaar"}}) {
    std::vector<int32_t> selectie;
    for (int i = 0; i < g.aantal; ++i) selectie.push_back(i);
    Multi(selectie, g.soort, [&](TdlgMultiUitstelAanvraag& d) {
      EXPECT_EQ(d.Caption(), g.titel);
      EXPECT_EQ(d.lblLetOp1->Caption(), g.letOp);
      EXPECT_EQ(d.etiMeldingSelectie->ShowHint, g.soort == 0);
      EXPECT_EQ(d.etiMeldingSelectie->Lines()[0],
                g.soort == 0 ? "Met de verzendknop kunt u na 1 april 2022 " : "Met de verzendknop kunt u ALLEEN");
      EXPECT_FALSE(d.lblVerzendingVanaf->Visible());
      // Opening the dialog leaves the flag off; it is found on after a clean run of the other
      // dialog.
      EXPECT_FALSE(UitstelRegeling.DialoogVlag);
    });
  }
}

TEST_F(UitstelDialoogTest, ASelectionWithoutQualifyingClientsMakesNoFile) {
  // Two clients that soort 0 passes over, one by its regeling and one by its fiscal number. The
  // third is an ordinary person, who is passed over under soort 3, the one for VPB alone.
  TKadRecord elders = UitstelPersoon(0);
  elders.UitstelRegeling() = "n";
  TKadRecord ongeldig = UitstelPersoon(1);
  ongeldig.FiscaalNummer() = "123456789";
  Klanten({elders, ongeldig, UitstelPersoon(2)});
  struct TGeval {
    const char* naam;
    std::vector<int32_t> selectie;
    uint8_t soort;
  };
  for (const TGeval& g : {TGeval{"niemand geschikt", {0, 1}, 0}, TGeval{"soort 3", {2}, 3}}) {
    recorder.meldingen.clear();
    recorder.antwoorden.push_back(mrOk);
    const int r = Multi(g.selectie, g.soort, [](TdlgMultiUitstelAanvraag& d) {
      d.sbMaakUitstelClick();
      // After the message the dialog is no longer busy and its button shows, so the user can try
      // again.
      EXPECT_FALSE(d.Bezig());
      EXPECT_TRUE(d.sbMaakUitstel->Visible());
    });
    EXPECT_EQ(r, mrCancel) << g.naam;
    EXPECT_EQ(recorder.meldingen, TTeksten{"In de selectie zijn geen geschikte records aanwezig"}) << g.naam;
    EXPECT_TRUE(Verzonden().empty()) << g.naam;
    EXPECT_TRUE(resultaten.empty()) << g.naam;
  }
  // The ordinary person was selected in the second case, yet no request was noted on the record.
  EXPECT_TRUE(Record(2).UitstelAangevraagd().Str().empty());
}

TEST_F(UitstelDialoogTest, ACleanMultiClientRunShowsItsReportAndTheWaitingList) {
  Klanten({UitstelPersoon(0), UitstelPersoon(1), UitstelVennootschap(2)});
  // The selection is out of order and skips the client in the middle, so the report counts 2 and
  // client 1 stays unmarked below.
  const int r = Multi({2, 0}, 0, [this](TdlgMultiUitstelAanvraag& d) {
    VerwachtVoorbeeld("Aantal klanten in verzendbestand: 2");
    d.sbMaakUitstelClick();
  });
  EXPECT_EQ(r, mrOk);
  EXPECT_TRUE(recorder.meldingen.empty());
  EXPECT_EQ(resultaten, TTeksten{WachtLijst});
  EXPECT_EQ(Verzonden().size(), 1u);
  EXPECT_EQ(Record(0).UitstelVerzoekWijze().Str(), "E");
  EXPECT_EQ(Record(2).UitstelVerzoekWijze().Str(), "E");
  EXPECT_TRUE(Record(1).UitstelVerzoekWijze().Str().empty());
  EXPECT_FALSE(ErZijnRecordLocks());
}

TEST_F(UitstelDialoogTest, AnEarlyMultiClientFileAsksAndNoStops) {
  // 1 February lies before the 1 March of the question. The clock is set before the dialog opens
  // and the answer no is waiting when the click asks.
  KlokTest::Zet(EncodeDate(2022, 2, 1) + EncodeTime(9, 0, 0, 0));
  Klanten({UitstelPersoon(0)});
  recorder.antwoorden.push_back(mrNo);
  Multi({0}, 0, [](TdlgMultiUitstelAanvraag& d) { d.sbMaakUitstelClick(); });
  EXPECT_EQ(recorder.meldingen,
            TTeksten{"Een nu aangemaakt bestand kan voor 01-03-2022 verzonden worden.\n\r"
                     "Let op dat het niet te vroeg verzonden wordt!\n\rWilt u doorgaan?"});
  EXPECT_TRUE(Verzonden().empty());
}

TEST_F(UitstelDialoogTest, TheSelectedClientsAreRefusedWhileARecordIsLocked) {
  Klanten({UitstelPersoon(0), UitstelPersoon(1)});
  // The test itself holds the lock on record 2 and releases it at the end.
  ASSERT_TRUE(LockEnLeesUitfileRecord(2));
  recorder.antwoorden.push_back(mrOk);
  // Goes through the opening function instead of Toon, since the refusal comes before a dialog is
  // shown. No modal hook is set, and the result is 0.
  EXPECT_EQ(ToonMultiUitstelAanvraag(nullptr, 0, 1), 0);
  EXPECT_EQ(recorder.meldingen,
            TTeksten{"Het uitstelbestand is in gebruik\r\nAls u de enige gebruiker bent, ga naar menu "
                     "'Instellingen/Vrijgeven uitstelbestand'."});
  UnlockRecord(UitstelBestandsnaam(), 2);
}

TEST_F(UitstelDialoogTest, AdjustingTheContactOpensTheOfficeDataAndShowsTheNewContact) {
  Klanten({UitstelPersoon(0)});
  Multi({0}, 0, [](TdlgMultiUitstelAanvraag& d) {
    EXPECT_EQ(d.Kantoor.lblContactTelefoon->Caption(), "020-5551234");
    // This hook serves the office dialog that the click opens from within the running dialog. The
    // click returns once that dialog has closed, so the label can be checked directly after it.
    ModaalTest::Actie([](TCustomForm& f) {
      EXPECT_EQ(f.Name(), "dlgKantoor");
      KantoorGegevens.ContactTelefoon = "030-1112222";
      KantoorGegevens.ContactBecon = "";
      f.SetModalResult(mrOk);
    });
    d.Kantoor.bbUitInstHuidiGebr->Click();
    EXPECT_EQ(d.Kantoor.lblContactTelefoon->Caption(), "030-1112222");
    // Read again: the emptied contact number is the office's once more.
    EXPECT_EQ(KantoorGegevens.ContactBecon.Str(), "123456");
    // Returning from the office dialog leaves the kind of batch as it was.
    EXPECT_EQ(UitstelRegeling.BatchSoort, UitstelBatch);
  });
}
