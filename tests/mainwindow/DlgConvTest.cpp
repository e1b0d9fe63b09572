// The conversion and import dialog offscreen on a temporary folder tree: the
// search finds last year's file past a folder loop and the conversion runs
// from the button; a Dravik return picked in the file-name box; the target
// change refused and accepted; the explanation text of the choices.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/core/HoofdvensterHaken.h"
#include "import/ImportVariabelen.h"
#include "import/dravik/DravPosten.h"
#include "mainwindow/bestand/DlgConv.h"
#include "platform/Application.h"
#include "platform/MessageDlg.h"
#include "store/clientfile/KadToegang.h"
#include "tests/support/TestSupport.h"
#include "store/va/BerekenVa.h"
#include "tests/import/dravik/DravTestBestand.h"
#include "tests/store/UitstelFixture.h"

using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;

namespace {

class TestDlgConv : public TdlgConv {
 public:
  using TdlgConv::TdlgConv;
  // Selects the page by task number: 0 is the conversion, 1 the Dravik import and 2 the Solmer
  // import. This differs from the fixture's own Open, which creates the client file with the given
  // number of records.
  void Open(int32_t taak) { initialiseer(&taak); }
  // Runs the close handling without a modal loop, since these tests never show the dialog.
  void Sluit() {
    platform::TCloseAction a = platform::caHide;
    DoClose(a);
  }
};

class DlgConvTest : public UitstelTest {
 protected:
  // The real VA calculation is hooked in, while the result window is replaced by a function that
  // does nothing. The return names and lists are global and are cleared before the dialog is
  // created, so a pick from an earlier test cannot filter this one.
  void SetUp() override {
    UitstelTest::SetUp();
    BerekenVaHaak = BerekenVa;
    HoofdvensterHaken().ResultatenVenster = [](const platform::TStringList&, const std::string&) {};
    StopVerwerking = 0;
    DravAangifteNaam = "";
    QebAangifteNaam = "";
    OverschrijfLijst = nullptr;
    ZoekRecordLijst.Clear();
    dlg = platform::Create<TestDlgConv>(nullptr);
  }
  // The dialog goes first and the pending messages are handled after it. The hint pause is set
  // back by hand because opening the dialog raises it to 10000 and most tests do not close the
  // dialog through Sluit.
  void TearDown() override {
    platform::Free(dlg);
    platform::Application().ProcessAlleBerichten();
    platform::Application().HintHidePause = 2500;
    HerstelHoofdvensterHaken();
    DravAangifteNaam = "";
    JaarKeuze = "1";
    DravDitJaarMap.clear();
    DravVorigJaarMap.clear();
    UitstelDatumKeuze = 0;
    UitstelTest::TearDown();
  }
  // Gives an empty text when no message was shown, so a comparison fails normally instead of
  // reading from an empty list.
  std::string Laatste() const { return Getoond().empty() ? "" : Getoond().back().tekst; }
  TestDlgConv* dlg = nullptr;
};

}  // namespace

TEST_F(DlgConvTest, SearchFindsLastYearsFileAndTheConversionRuns) {
  Open(0);
  const std::string boom = testsupport::NieuweMap("boom");
  std::filesystem::create_directories(boom + "/a/b");
  // The link lus points back to the root of the tree. A search that followed it would come past
  // the same file again and again, so exactly one hit is expected below.
  std::filesystem::create_directory_symlink(boom, boom + "/a/lus");
  TKadRecord r;
  r.FiscaalNummer() = "222222220";
  r.Achternaam() = "Bakker";
  // The file consists of the raw bytes of one record, so the conversion has exactly one client to
  // read.
  testsupport::SchrijfBestand(boom + "/a/b/UitSchat.20",
                              std::string(reinterpret_cast<const char*>(r.Data()), KadRecordGrootte));
  dlg->Open(0);
  EXPECT_EQ(dlg->Caption(), "Converteren");
  dlg->dlbBron->SetDirectory(boom);
  dlg->btnZoekClick();
  ASSERT_EQ(dlg->lbxGevonden->Items().Count(), 1);
  EXPECT_EQ(dlg->lbxGevonden->Items()[0], boom + "/a/b/");
  // The folder that was found is also taken over as the source of the conversion, without a
  // separate click in the list.
  EXPECT_EQ(dlg->Keuzes.VorigJaarMap, boom + "/a/b/");

  // Answers are queued in the order in which the messages will appear: first the question about
  // the date, then the closing message.
  Antwoord(platform::mrYes);  // the date question
  Antwoord(platform::mrOk);
  dlg->btnConverteerClick();
  EXPECT_EQ(Getoond()[0].tekst, "U kiest als datum \"Uitstel tot\" 1 Mei 2023. Is dit OK?");
  EXPECT_EQ(Laatste(), "Klaar met conversie");
  EXPECT_EQ(dlg->lblTeller1[0]->Caption(), "Geconverteerd: 1");
  EXPECT_EQ(RecordInBestand(0).Achternaam(), "Bakker");
  EXPECT_EQ(Entries(std::string(IndexMap) + IndexBestandNaam), (std::vector<int32_t>{0}));
}

TEST_F(DlgConvTest, ADravikReturnPickedInTheNameBox) {
  Open(0);
  const std::string map = testsupport::NieuweMap("drav") + "/";
  TDravHoofdBestand b = VoorbeeldAangifte();
  b.Kop[3] = "0";
  b.Item(0, 10028) = "123456782";
  b.Item(0, 10021) = "Jansen";
  testsupport::SchrijfBestand(map + "Zeta.A22a", b.Bytes());
  // The same return is written twice with a different number, so the number found after the import
  // tells which of the two files was read.
  b.Item(0, 10028) = "111222333";
  testsupport::SchrijfBestand(map + "alfa.a22a", b.Bytes());
  DravDitJaarMap = map;
  dlg->Open(1);
  EXPECT_EQ(dlg->Caption(), "Importeren");
  dlg->ergDRAVWelkJaar->SetItemIndex(1);
  dlg->WelkJaarClick(1);
  ASSERT_EQ(dlg->cmbDravBestanden->Items().Count(), 2);
  // The names are listed without extension, whichever case the extension has, and sorted without
  // regard to case. In plain byte order "Zeta" would come before "alfa".
  EXPECT_EQ(dlg->cmbDravBestanden->Items()[0], "alfa");
  EXPECT_EQ(dlg->cmbDravBestanden->Items()[1], "Zeta");
  dlg->cmbDravBestanden->SetItemIndex(1);
  // Setting the index in code is followed by a direct call of the handler, which is what copies
  // the pick to DravAangifteNaam. The argument 1 is the page, not the item.
  dlg->cmbBestandenSelect(1);
  EXPECT_EQ(std::string(DravAangifteNaam), "Zeta");
  // The same year again reads the same folder: the box keeps the pick, which is what is imported.
  dlg->WelkJaarClick(1);
  EXPECT_EQ(dlg->cmbDravBestanden->ItemIndex(), 1);
  EXPECT_EQ(dlg->cmbDravBestanden->Text(), "Zeta");
  EXPECT_EQ(std::string(DravAangifteNaam), "Zeta");

  // The imported clients' VA marks are set with the screens' checks.
  EXPECT_TRUE(dlg->Keuzes.Controles.ControleerVaIbInhoud);
  EXPECT_TRUE(dlg->Keuzes.Controles.ControleerVaVpb);
  Antwoord(platform::mrYes);  // the date question
  dlg->btnImportDRAVClick();
  // The folder holds two returns, but the picked name limits the import to one.
  EXPECT_EQ(AantalGeimporteerd, 1);
  EXPECT_EQ(RecordInBestand(0).FiscaalNummer(), "123456782");
  EXPECT_EQ(dlg->lblTeller1[1]->Caption(), "Geïmporteerd: 1");
  EXPECT_EQ(dlg->lblTeller2[1]->Caption(), "Bestand: Zeta     ");
  // Typing in the box selects all returns again.
  dlg->cmbBestandenChange(1);
  // An empty name stands for all returns in the folder.
  EXPECT_EQ(std::string(DravAangifteNaam), "");
  // A pick that the other year's folder does not hold is no pick there.
  dlg->cmbDravBestanden->SetItemIndex(1);
  dlg->cmbBestandenSelect(1);
  // Item 0 of the year choice reads the folder of last year, which is new and empty here. The name
  // has to be cleared along with the box, or the import would keep filtering on a return that this
  // folder does not have.
  DravVorigJaarMap = testsupport::NieuweMap("dravvorig") + "/";
  dlg->ergDRAVWelkJaar->SetItemIndex(0);
  dlg->WelkJaarClick(1);
  EXPECT_EQ(dlg->cmbDravBestanden->Items().Count(), 0);
  EXPECT_EQ(std::string(DravAangifteNaam), "");
}

TEST_F(DlgConvTest, ExplanationOfTheChoices) {
  dlg->Open(2);
  // The groups are bound to the dialog's choices.
  dlg->HerbouwScherm(true);
  struct Geval {
    int doel, deel;
    const char* regel;
  };
  // Each case sets the target (0 adds, 1 overwrites) and the VA part (0 figures only, 1 name and
  // address as well). Only the beginning of the explanation is compared, because the caption
  // continues after it.
  for (const Geval& g : {Geval{0, 0, "Klantgegevens (alléén Naw) worden toegevoegd (Als een klant al "},
                         Geval{1, 0, "Klantgegevens (alléén Cijfers) worden overschreven (Als een klant "},
                         Geval{1, 1, "Klantgegevens (Naw + Cijfers) worden overschreven (Als een klant "}}) {
    dlg->ergDoel[2]->SetItemIndex(g.doel);
    dlg->ergVaDeel[2]->SetItemIndex(g.deel);
    dlg->Bereken();
    EXPECT_EQ(dlg->lblUitleg[2]->Caption().substr(0, std::string(g.regel).size()), g.regel);
    // The two groups take the same place on the page, so exactly one of them may be visible for
    // each target.
    EXPECT_EQ(dlg->ergUitstelDeel[2]->Visible(), g.doel == 0);
    EXPECT_EQ(dlg->ergVaDeel[2]->Visible(), g.doel == 1);
  }
  // The choices are stored as letters; these are the values left by the last case, target 1 with
  // part 1.
  EXPECT_EQ(QebDoel, "v");
  EXPECT_EQ(QebVaDeel, "p");
}

TEST_F(DlgConvTest, ATargetChangeRefusedAsksAgain) {
  Open(0);
  // A copy is needed because UitstelMap itself changes during the test.
  const std::string oud = UitstelMap;
  const std::string nieuw = testsupport::NieuweMap("nieuw");
  dlg->Open(0);
  dlg->dlbDoel->SetDirectory(nieuw);
  Antwoord(platform::mrNo);
  dlg->dlbDoelMouseUp();
  EXPECT_EQ(std::string(UitstelMap), oud);
  // A refusal is not remembered: the same folder chosen again brings up the question again. Only
  // after the yes are later changes made silently, so the count of messages stays at 2.
  dlg->dlbDoel->SetDirectory(nieuw);
  Antwoord(platform::mrYes);
  dlg->dlbDoelMouseUp();
  EXPECT_EQ(std::string(UitstelMap), nieuw + "/");
  EXPECT_EQ(Getoond().size(), 2u);
  // Once accepted no further question.
  dlg->dlbDoel->SetDirectory(oud);
  dlg->dlbDoelMouseUp();
  EXPECT_EQ(Getoond().size(), 2u);
  EXPECT_EQ(std::string(UitstelMap), oud);
}

TEST_F(DlgConvTest, OpeningWritesBackTheHeldClientAndSetsUpThePages) {
  Open(2);
  // The current client is held by this workstation with a change not yet written.
  AantalKlantRecords = 2;
  HuidigeRij = 1;
  Kad = RecordInBestand(1);
  Kad.Achternaam() = "Gewijzigd";
  KlantGelocked = true;
  dlg->Open(0);
  EXPECT_FALSE(KlantGelocked);
  EXPECT_EQ(RecordInBestand(1).Achternaam(), "Gewijzigd");
  EXPECT_EQ(platform::Application().HintHidePause, 10000);
  EXPECT_EQ(dlg->lblKop[0]->Caption(), "Converteren  Quilor2021  naar  Quilor2022");
  EXPECT_EQ(dlg->lblConvRegel->Caption(), "Vullen van de klantenlijst met klanten uit Quilor2021");
  EXPECT_EQ(dlg->lblKop[1]->Caption(), "Uitstel en VA vullen met cijfers uit Dravik Veltra aangiften");
  EXPECT_EQ(dlg->lblKop[2]->Caption(), "Uitstel en VA vullen met cijfers uit Solmer Veltra aangiften");
  EXPECT_EQ(dlg->lblConvDubbel->Caption(),
            "Bij toevoegen aan het uitstelbestand 2021 wordt op dubbele BSNs gecheckt. Dit kan enige tijd duren!");
  EXPECT_EQ(dlg->lblNoot[0]->Font().Size(), 8);
  EXPECT_EQ(dlg->lblUitleg[1]->Font().Size(), 9);
  EXPECT_FALSE(dlg->cbxLenL_AlleenNAW->Visible());
  EXPECT_FALSE(dlg->lblKantoor->Visible());
  EXPECT_FALSE(dlg->lblKantoorWaarde->Visible());
  EXPECT_EQ(dlg->lblBezig->Caption(), "");
  // Page 0 is skipped; only the two import pages are checked for groups lying on top of each
  // other.
  for (int p = 1; p < 3; ++p) {
    EXPECT_EQ(dlg->ergVaDeel[p]->Left(), dlg->ergUitstelDeel[p]->Left());
    EXPECT_EQ(dlg->ergVaDeel[p]->Top(), dlg->ergUitstelDeel[p]->Top());
  }
  dlg->Sluit();
  EXPECT_EQ(platform::Application().HintHidePause, 2500);
}

TEST_F(DlgConvTest, TheDateLabelsAndThePlaceOfTheirButtons) {
  Open(0);
  dlg->Open(0);
  struct Geval {
    int32_t keuze;
    const char* conversie;
    const char* dravik;
    const char* solmer;
  };
  for (const Geval& g : {Geval{0, "1 mei 2023", "1 mei 2023", "1 mei 2023"},
                         Geval{1, "1 mei (IB), 1 juni (VPB), 1 juli (C) 2022", "1 mei 2022",
                               "1 juni (binnenlands) c.q. 1 juli (C) 2022"}}) {
    dlg->Keuzes.UitstelTotKeuze = g.keuze;
    // Has to run after the choice is changed, since it fills in the date captions and then places
    // the buttons by the new label widths.
    dlg->ZetZichtbaarheid();
    EXPECT_EQ(dlg->lblDatum[0]->Caption(), g.conversie);
    EXPECT_EQ(dlg->lblDatum[1]->Caption(), g.dravik);
    EXPECT_EQ(dlg->lblDatum[2]->Caption(), g.solmer);
    // The gap in pixels between the end of the date label and its button: 30 on the conversion
    // page and 10 on both import pages. A longer caption, such as the one with three dates, pushes
    // the button to the right.
    const int afstand[3] = {30, 10, 10};
    for (int p = 0; p < 3; ++p)
      EXPECT_EQ(dlg->btnPasAan[p]->Left(), dlg->lblDatum[p]->Left() + dlg->lblDatum[p]->Width() + afstand[p]) << p;
  }
  EXPECT_EQ(dlg->btnPasAan[0]->Name(), "btnConvUitTotPasAan");
  EXPECT_EQ(dlg->btnPasAan[1]->Name(), "btnDravUitDatPasAan");
  EXPECT_EQ(dlg->btnPasAan[2]->Name(), "btnVpbUitDatPasAan");
}

TEST_F(DlgConvTest, TheBusyLabelWalksAndADriveChangeClearsTheFoundList) {
  Open(0);
  dlg->Open(0);
  dlg->lblBezig->SetLeft(5);
  dlg->ToonBezig();
  EXPECT_EQ(dlg->lblBezig->Left(), 6);
  EXPECT_EQ(dlg->lblBezig->Caption(), "...");
  // One step further would put the label at the full width of the panel, outside it, so it starts
  // again at 0. Elsewhere a step is one pixel, as from 5 to 6 above.
  dlg->lblBezig->SetLeft(dlg->pnlOnder->Width() - 1);
  dlg->ToonBezig();
  EXPECT_EQ(dlg->lblBezig->Left(), 0);

  // A folder found on the previous drive would no longer fit the source list, so the drive change
  // has to empty this list.
  dlg->lbxGevonden->Items().Add("/ergens/");
  dlg->drvcomboBron->SetDrive("/");
  dlg->drvComboBronChange();
  EXPECT_EQ(dlg->lbxGevonden->Items().Count(), 0);
  EXPECT_EQ(dlg->dlbBron->Directory(), "/");
}

TEST_F(DlgConvTest, ASolmerImportAddsThenOverwritesAndListsTheOverwrittenClient) {
  Open(0);
  std::string titel;
  std::vector<std::string> regels;
  // Replaces the empty hook from SetUp and keeps the title and lines of the result list instead of
  // showing them.
  HoofdvensterHaken().ResultatenVenster = [&](const platform::TStringList& l, const std::string& t) {
    titel = t;
    for (int i = 0; i < l.Count(); ++i) regels.push_back(l[i]);
  };
  QebVorigJaarMap = testsupport::NieuweMap("qeb") + "/";
  testsupport::SchrijfBestand(QebVorigJaarMap + "bv.V21A",
                              testsupport::LeesBestand(std::string(QUILOR_IMPORT_FIXTURES) + "/qeb_vorig/vorig_2021.bin"));
  dlg->Open(2);
  dlg->HerbouwScherm(true);
  ASSERT_EQ(dlg->cmbQebBestanden->Items().Count(), 1);
  EXPECT_EQ(dlg->cmbQebBestanden->Items()[0], "bv");
  ASSERT_EQ(dlg->lbxGevonden->Items().Count(), 1);
  EXPECT_EQ(dlg->lbxGevonden->Items()[0], QebVorigJaarMap);
  // "u" shows only the extension part, "v" only the VA part.
  dlg->ergDoel[2]->SetItemIndex(1);
  dlg->Bereken();
  EXPECT_FALSE(dlg->ergUitstelDeel[2]->Visible());
  EXPECT_TRUE(dlg->ergVaDeel[2]->Visible());
  // The target is put back to adding, because the first import below must add the client and not
  // look for one to overwrite.
  dlg->ergDoel[2]->SetItemIndex(0);
  dlg->Bereken();
  EXPECT_TRUE(dlg->ergUitstelDeel[2]->Visible());
  EXPECT_FALSE(dlg->ergVaDeel[2]->Visible());

  Antwoord(platform::mrYes);  // the date question
  Antwoord(platform::mrOk);
  dlg->btnImportQEBClick();
  EXPECT_EQ(Laatste(), "Klaar met importeren");
  EXPECT_EQ(RecordInBestand(0).FiscaalNummer(), "812345605");
  // Adding a new client gives no lines in the result list; only the second run, which overwrites,
  // fills it.
  EXPECT_TRUE(regels.empty());

  // The same file is imported again, so its number is already present and one more question comes
  // between the date question and the closing message.
  Antwoord(platform::mrYes);  // the date question
  Antwoord(platform::mrYes);  // overwrite
  Antwoord(platform::mrOk);
  dlg->btnImportQEBClick();
  // The last message is the closing one, so the overwrite question is the one before it.
  EXPECT_EQ(Getoond()[Getoond().size() - 2].tekst, "Fi-nummer 812345605 komt al voor! Gegevens overschrijven?");
  EXPECT_EQ(titel, "Quilor: Database overschrijven met gegevens uit Solmer2021 Veltra");
  ASSERT_FALSE(regels.empty());
  EXPECT_NE(regels.back().find("812345605"), std::string::npos);
  // rfind with position 0 only tests whether the line begins with "1 ".
  EXPECT_EQ(regels.back().rfind("1 ", 0), 0u);
  // The index still has the single entry 0: the client was overwritten in place and not added a
  // second time.
  EXPECT_EQ(Entries(std::string(IndexMap) + IndexBestandNaam), (std::vector<int32_t>{0}));
}

TEST_F(DlgConvTest, EachPageNamesWhereItsSourceAndTargetFilesAre) {
  Open(0);
  const std::string map = testsupport::NieuweMap("bronmap") + "/";
  DravVorigJaarMap = map;
  QebVorigJaarMap = map;
  struct Geval {
    int32_t taak;
    const char* bron;
    const char* doel;
  };
  // All three sources point to the same folder, so only the headings differ per page. The double
  // space in the last target text is part of the expected caption.
  for (const Geval& g : {Geval{0, "Het Quilor2021 gegevensbestand staat in map:", "Het Quilor2022 gegevensbestand staat in map:"},
                         Geval{1, "De Dravik2021 Veltra-bestanden staan in map:", "Het Quilor2022 gegevensbestand staat in map:"},
                         Geval{2, "De Solmer2021 Veltra-bestanden staan in map:", "Het  Quilor2022 gegevensbestand staat in map:"}}) {
    dlg->Keuzes.VorigJaarMap = map;
    dlg->Open(g.taak);
    EXPECT_EQ(dlg->lblBronKop[g.taak]->Caption(), g.bron);
    EXPECT_EQ(dlg->lblBronWaarde[g.taak]->Caption(), map);
    // The source labels exist per page, but the heading and folder of the target are single labels
    // shared by all pages, so each Open has to fill them again.
    EXPECT_EQ(dlg->lblDoelKop->Caption(), g.doel);
    EXPECT_EQ(dlg->lblDoelMap->Caption(), std::string(UitstelMap));
  }
}
