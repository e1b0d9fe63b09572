// The conversion and import jobs on a client file in a temporary folder:
// last year's file converted with a client rejected, a stop after the first
// record, Dravik returns of which one cannot be read, a Solmer company added,
// the checks of the buttons and the search for return files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/NaamAdres.h"
#include "import/ImportTaken.h"
#include "screens/core/Controles.h"
#include "import/solmer/QebVariabelen.h"
#include "tests/import/ImportTestBasis.h"
#include "tests/import/solmer/QebVorigJaarCodeerder.h"

using platform::MeldingTest::Antwoord;

// gtest makes a new fixture object for each test, so the choices, screen hooks and captured
// results start fresh. The import settings are globals that outlive it, which is why SetUp and
// TearDown put them back.
class ImportTakenTest : public ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    // Takes the place of the result window and copies title and lines, so that a test can look at
    // them after the job has ended. It holds a pointer to this fixture, so TearDown must restore
    // the hooks before the object goes.
    HoofdvensterHaken().ResultatenVenster = [this](const platform::TStringList& regels, const std::string& titel) {
      std::vector<std::string> r;
      for (int i = 0; i < regels.Count(); ++i) r.push_back(regels[i]);
      resultaten_.push_back({titel, r});
    };
    keuzes_.DoelStation = UitstelMap;
    keuzes_.Controles = VaControles();
    // Must follow ImportTest::SetUp, which sets this name to "klant". The Dravik test expects it
    // to be empty after the job.
    DravAangifteNaam = "";
    QebAangifteNaam = "";
  }
  void TearDown() override {
    HerstelHoofdvensterHaken();
    DravAangifteNaam = "";
    QebAangifteNaam = "";
    ImportTest::TearDown();
  }
  // Last year's file "UitSchat.20" of the records in a folder of its own.
  void VorigJaar(const std::vector<TKadRecord>& records) {
    keuzes_.VorigJaarMap = testsupport::NieuweMap("vorig") + "/";
    std::string bytes;
    // The records stand back to back without a header, so three clients make a file of exactly
    // three times KadRecordGrootte.
    for (const TKadRecord& r : records) bytes.append(reinterpret_cast<const char*>(r.Data()), KadRecordGrootte);
    testsupport::SchrijfBestand(keuzes_.VorigJaarMap + "UitSchat.20", bytes);
  }
  static TKadRecord Klant(const char* nummer, const char* voornaam, const char* achternaam) {
    TKadRecord r;
    r.FiscaalNummer() = nummer;
    r.Voornaam() = voornaam;
    r.Achternaam() = achternaam;
    return r;
  }
  // The entries are record positions counted from zero: three clients in order of addition give 0,
  // 1, 2.
  std::vector<int32_t> Index() const { return Entries(std::string(IndexMap) + IndexBestandNaam); }
  // Without a message this gives an empty text, so a comparison fails normally where back() on an
  // empty vector would be undefined.
  std::string LaatsteMelding() const { return Getoond().empty() ? "" : Getoond().back().tekst; }

  struct Resultaat {
    std::string titel;
    std::vector<std::string> regels;
  };
  std::vector<Resultaat> resultaten_;
  TImportKeuzes keuzes_;
  TImportScherm scherm_;
};

TEST_F(ImportTakenTest, ConversionAddsNewClientsAndListsThoseAlreadyPresent) {
  Open(1, [](int32_t, TKadRecord& r) { r.FiscaalNummer() = "111111110"; });
  // Present, new, and one without a number, which is always converted.
  VorigJaar({Klant("111111110", "A.", "Jansen"), Klant("222222220", "B.", "Bakker"), Klant("", "C.", "Smit")});
  std::vector<std::string> tellers;
  // Both texts are joined into one string per call, so the list shows the order of the calls as
  // well as their content. There is one call per record: the rejected client gives 0 and 1, the
  // two new ones raise the first counter to 1 and then 2.
  scherm_.ToonTellers = [&](const std::string& a, const std::string& b) { tellers.push_back(a + "|" + b); };
  // Answers are queued before the job runs, because the job shows its boxes during the call.
  Antwoord(platform::mrOk);
  // The result counts the clients added, not the records read: three read, one rejected, two
  // added.
  EXPECT_EQ(Converteren(keuzes_, scherm_), 2);

  EXPECT_EQ(tellers, (std::vector<std::string>{"Geconverteerd: 0|Afgewezen: 1", "Geconverteerd: 1|Afgewezen: 1",
                                               "Geconverteerd: 2|Afgewezen: 1"}));
  ASSERT_EQ(resultaten_.size(), 1u);
  EXPECT_EQ(resultaten_[0].titel, "Reeds aanwezig in de klantenlijst, en dus NIET toegevoegd");
  EXPECT_EQ(resultaten_[0].regels, (std::vector<std::string>{"111111110  " + VoegNaamSamen("A.", "", "Jansen")}));
  EXPECT_EQ(LaatsteMelding(), "Klaar met conversie");
  ASSERT_EQ(AantalInBestand(), 3);
  EXPECT_EQ(RecordInBestand(1).Achternaam(), "Bakker");
  EXPECT_EQ(RecordInBestand(2).Achternaam(), "Smit");
  EXPECT_EQ(Index(), (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(ImportTakenTest, StopAfterTheFirstRecordEndsTheConversionAndStillRebuildsTheIndex) {
  Open(0);
  VorigJaar({Klant("222222220", "B.", "Bakker"), Klant("333333330", "D.", "Visser"), Klant("444444440", "E.", "Mol")});
  // The counters are shown after a record has been handled, so a stop set here still leaves the
  // first client written. Of the three records one is converted and the other two are not.
  scherm_.ToonTellers = [](const std::string&, const std::string&) { StopVerwerking = 1; };
  bool stopGetoond = false;
  // Keeps the last value passed, so the check after the job is about the state at its end.
  scherm_.ToonStop = [&](bool z) { stopGetoond = z; };
  Antwoord(platform::mrOk);
  EXPECT_EQ(Converteren(keuzes_, scherm_), 1);
  EXPECT_EQ(LaatsteMelding(), "Klaar met conversie (afgebroken)");
  EXPECT_FALSE(stopGetoond);
  // No client was rejected, so no list is shown, unlike in the test above.
  EXPECT_TRUE(resultaten_.empty());
  EXPECT_EQ(AantalInBestand(), 1);
  EXPECT_EQ(Index(), (std::vector<int32_t>{0}));
}

TEST_F(ImportTakenTest, LastYearsFileThatIsNoFile) {
  Open(0);
  keuzes_.VorigJaarMap = testsupport::NieuweMap("vorig") + "/";
  // The name exists but belongs to a folder. The job reports this in a message and returns 0,
  // while a name that does not exist raises an exception, as the last case shows.
  std::filesystem::create_directory(keuzes_.VorigJaarMap + "UitSchat.20");
  Antwoord(platform::mrOk);
  EXPECT_EQ(Converteren(keuzes_, scherm_), 0);
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst, "Het bestand is mogelijk geen uitstelbestand 2020. Het is : 'een directorynaam'.");

  // A target drive that is not there: too little space, nothing converted.
  VorigJaar({Klant("222222220", "B.", "Bakker")});
  keuzes_.DoelStation = std::string(UitstelMap) + "geen/";
  Antwoord(platform::mrOk);
  EXPECT_EQ(Converteren(keuzes_, scherm_), 0);
  EXPECT_EQ(LaatsteMelding(), "Onvoldoende schijfruimte om te converteren");
  // Set back so that the missing file is the only thing wrong in the last case.
  keuzes_.DoelStation = UitstelMap;

  // A missing file raises the input/output error.
  keuzes_.VorigJaarMap = testsupport::NieuweMap("leeg") + "/";
  EXPECT_THROW(Converteren(keuzes_, scherm_), platform::EInOutError);
  EXPECT_EQ(AantalInBestand(), 0);
}

TEST_F(ImportTakenTest, DravikReturnThatCannotBeReadAsksWhetherToGoOn) {
  struct Geval {
    int antwoord;
    int32_t aantal;
    const char* klaar;
  };
  for (const Geval g : {Geval{platform::mrYes, 1, "Klaar met importeren"},
                        Geval{platform::mrNo, 0, "Klaar met importeren (afgebroken)"}}) {
    SCOPED_TRACE(g.antwoord);
    // Both rounds use the same global file objects, so whatever is still open is closed before
    // Open starts the next round with an empty client file.
    UitstelBestand.Sluit();
    SluitIndexBestand();
    Open(0);
    platform::MeldingTest::Wis();
    DravDoel = "u";
    DravUitstelDeel = "n";
    DravDitJaarMap = testsupport::NieuweMap("drav") + "/";
    keuzes_.JaarIndex = 1;
    TDravHoofdBestand b = VoorbeeldAangifte();
    // With "0" here the return has no partner, so a return that is read adds one client instead of
    // two.
    b.Kop[3] = "0";
    b.Item(0, 10028) = "123456782";
    b.Item(0, 10021) = "Jansen";
    // Name order ignoring case: the cut return "a" comes before "B".
    testsupport::SchrijfBestand(DravDitJaarMap + "a.a22A", b.Bytes().substr(0, 10));
    // The good return has to come second: Yes after the failure of "a" then adds this client, and
    // No leaves it unread with a count of 0.
    testsupport::SchrijfBestand(DravDitJaarMap + "B.A22a", b.Bytes());
    platform::MeldingTest::Antwoord(platform::mrOk);  // the reader's report
    Antwoord(g.antwoord);
    Antwoord(platform::mrOk);
    EXPECT_EQ(DravImporteren(keuzes_, scherm_), g.aantal);
    ASSERT_GE(Getoond().size(), 2u);
    // Counted from the end, because the reader's own report comes before the question. The last
    // message is the closing one.
    EXPECT_EQ(Getoond()[Getoond().size() - 2].tekst, "Importeren van a is niet gelukt. Doorgaan met de volgende?");
    EXPECT_EQ(LaatsteMelding(), g.klaar);
    EXPECT_EQ(AantalInBestand(), g.aantal);
    EXPECT_EQ(Index().size(), static_cast<size_t>(g.aantal));
    EXPECT_EQ(std::string(DravAangifteNaam), "");
    // The Dravik driver adds a line to this list for each client it overwrites, so a pointer left
    // behind could lead a later import to a list that is gone.
    EXPECT_EQ(OverschrijfLijst, nullptr);
  }
}

TEST_F(ImportTakenTest, SolmerCompanyAddedAndTheVariableSetsReleased) {
  Open(0);
  QebDoel = "u";
  QebUitstelDeel = "n";
  QebVorigJaarMap = testsupport::NieuweMap("qeb") + "/";
  testsupport::SchrijfBestand(QebVorigJaarMap + "bv.V21A",
                              testsupport::LeesBestand(std::string(QUILOR_IMPORT_FIXTURES) + "/qeb_vorig/vorig_2021.bin"));
  Antwoord(platform::mrOk);
  EXPECT_EQ(QebImporteren(keuzes_, scherm_), 1);
  EXPECT_EQ(LaatsteMelding(), "Klaar met importeren");
  ASSERT_EQ(AantalInBestand(), 1);
  EXPECT_EQ(RecordInBestand(0).FiscaalNummer(), "812345605");
  EXPECT_EQ(RecordInBestand(0).Bedrijfsnaam(), "Bakkerij De Korenaar BV");
  // Both global sets must be free after the job, this year's too, although the return is last
  // year's.
  EXPECT_FALSE(QebHuidig.Gereserveerd());
  EXPECT_FALSE(QebVorig.Gereserveerd());
  EXPECT_EQ(Index(), (std::vector<int32_t>{0}));
}

// A last year's return with more than ten parent-loss rows is imported like
// any other, and the job goes on to the next return of the folder.
TEST_F(ImportTakenTest, SolmerReturnWithElevenParentRowsAndTheNextOne) {
  Open(0);
  QebDoel = "u";
  QebUitstelDeel = "n";
  keuzes_.JaarIndex = 0;
  QebVorigJaarMap = testsupport::NieuweMap("qeb") + "/";
  qebtest::TVorigJaar elf;
  elf.moeder.assign(11, {"01012020", "31122020", 10});
  testsupport::SchrijfBestand(QebVorigJaarMap + "a.V21A", qebtest::CodeerAangifte(qebtest::VorigJaarAangifte(elf)));
  qebtest::TAangifte tweede = qebtest::VorigJaarAangifte();
  // These strings count from zero, while Strings of TQebVariabelen counts from one: the company
  // name is 0 here and 1 there, the fiscal number 3 here and 4 there.
  tweede.strings[0] = "Smederij Het Anker BV";
  // The number must differ from 812345605 of the first return. With an equal number the driver
  // would find the first company and ask whether to overwrite it, and no second record would be
  // added.
  tweede.strings[3] = "800000006";
  testsupport::SchrijfBestand(QebVorigJaarMap + "b.V21A", qebtest::CodeerAangifte(tweede));
  Antwoord(platform::mrOk);
  EXPECT_EQ(QebImporteren(keuzes_, scherm_), 2);
  EXPECT_EQ(LaatsteMelding(), "Klaar met importeren");
  // The closing message is the only one, so the eleven rows caused no report.
  EXPECT_EQ(Getoond().size(), 1u);
  ASSERT_EQ(AantalInBestand(), 2);
  EXPECT_EQ(RecordInBestand(0).FiscaalNummer(), "812345605");
  EXPECT_EQ(RecordInBestand(1).Bedrijfsnaam(), "Smederij Het Anker BV");
}

TEST_F(ImportTakenTest, ChecksOfTheButtons) {
  UitstelMap = "";
  DravDoel = "";
  keuzes_.JaarIndex = 1;
  DravDitJaarMap = "";
  // One answer for each failed check: the checks go on after the first failure, so the empty
  // storage area, return folder and purpose are reported in a single call.
  for (int i = 0; i < 3; ++i) Antwoord(platform::mrOk);
  EXPECT_FALSE(ControleerImport(keuzes_, false));
  ASSERT_EQ(Getoond().size(), 3u);
  EXPECT_EQ(Getoond()[0].tekst,
            "Selecteer een opslaggebied Tal2022 (Klik op een regel in de lijst onder 'Zoek opslagslaggebied Tal2022')");
  EXPECT_EQ(Getoond()[2].tekst, "Selecteer of u wilt importeren t.b.v. Uitstel of VA");

  // Purpose "u" asks the date question also after a failed check; Cancel refuses.
  platform::MeldingTest::Wis();
  // A name is enough for these checks: the test makes neither folder, yet the last call returns
  // true.
  UitstelMap = "/x/";
  QebDoel = "u";
  QebUitstelDeel = "";
  keuzes_.JaarIndex = 0;
  QebVorigJaarMap = "/y/";
  keuzes_.UitstelTotKeuze = 1;
  Antwoord(platform::mrOk);
  Antwoord(platform::mrCancel);
  EXPECT_FALSE(ControleerImport(keuzes_, true));
  ASSERT_EQ(Getoond().size(), 2u);
  EXPECT_EQ(Getoond()[1].tekst, "U kiest als datum \"Uitstel tot\" 1 Mei/Juni/Juli 2022. Is dit OK?");
  QebUitstelDeel = "n";
  // The date question comes back with each call, so the earlier Cancel does not count here and a
  // new answer is needed.
  Antwoord(platform::mrYes);
  EXPECT_TRUE(ControleerImport(keuzes_, true));
}

TEST_F(ImportTakenTest, ReturnFilesFoundWithoutRegardToCaseInNameOrder) {
  // The extension must match at the end of the name in either case: "b.A22A" and "A.a22a" count,
  // "x.A22a.bak" does not. The names come back without it.
  for (const char* naam : {"b.A22A", "A.a22a", "c.txt", "x.A22a.bak"}) testsupport::SchrijfBestand(aangiften_ + naam, "");
  // A folder with a fitting name is not taken for a return.
  std::filesystem::create_directory(aangiften_ + "d.A22a");
  EXPECT_EQ(ZoekAangiften(aangiften_, "A22a"), (std::vector<std::string>{"A", "b"}));
  // A folder that does not exist gives an empty list, not an exception.
  EXPECT_TRUE(ZoekAangiften(aangiften_ + "geen/", "A22a").empty());
}
