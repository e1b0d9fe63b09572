/*
 * Takes a main window through the life of its documents: opening, claiming, saving, giving up,
 * importing and reopening. TDocHoofd holds one TDocSub, and both write to the shared logboek, so
 * the order of calls between window and subform can be checked. The tests use files in a fresh
 * directory; a document is known by its path without ".qlr", and a file ending in ".qlr$" beside
 * it marks the claim. Answers to messages and file dialogs are queued before the call that asks
 * for them. Where time matters, the test sets the clock itself.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/KorDbForms.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Wijzigvlaggen.h"
#include "platform/FileDialog.h"
#include "platform/Forms.h"
#include "platform/MessageDlg.h"
#include "platform/RadioGroup.h"
#include "platform/core/DatumTijd.h"
#include "platform/core/Files.h"
#include "tests/framework/TestHoofdvenster.h"

using namespace testhoofd;
using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;

namespace {

// A subform that logs its hooks, with its own name in front as in "Sub_Een.NaOpenen", and that can
// be told to fail while saving or refreshing.
class TDocSub : public TTestSub {
 public:
  using TTestSub::TTestSub;
  void NaOpenen() override { Log("NaOpenen"); }
  // The text of the exception comes back in the message about the failed save, so the test can
  // recognise it.
  void VoorOpslaan() override {
    Log("VoorOpslaan");
    if (faalOpslaan) throw std::runtime_error("schijf vol");
  }
  void DoApplicationActivate() override { Log("Activeer"); }
  void BevestigInvoer() override { Log("BevestigInvoer"); }
  // When told to fail it throws before the base class is called, so the refresh itself does not
  // take place.
  void DataGewijzigd() override {
    Log("DataGewijzigd");
    if (faalGewijzigd) throw std::runtime_error("scherm kapot");
    TTestSub::DataGewijzigd();
  }
  bool faalOpslaan = false;
  bool faalGewijzigd = false;
};

// A main window that claims its documents, with the extension "qlr".
class TDocHoofd : public TKorDbHoofdForm {
 public:
  // FormulierPaneel must point to the panel before StartHetProgramma runs, since the subform is
  // installed in it.
  explicit TDocHoofd(platform::TComponent* owner) : TKorDbHoofdForm(owner) {
    SetBounds(0, 0, 640, 480);
    paneel = platform::Create<platform::TPanel>(this);
    paneel->SetParent(this);
    paneel->SetBounds(10, 40, 600, 400);
    FormulierPaneel = paneel;
    OpenViaParameter = false;
  }
  // Supplies the names the tests rely on. The display name and version form the start of the
  // caption, "Quilor2022 Veltra 22.3.1", and the section name is where the settings are read and
  // written. The extension has no dot.
  void InitIniConst() override {
    TKorHoofdForm::InitIniConst();
    IniBestand().pc_Versienummer = "22.3.1";
    IniBestand().pc_SectieNaam = "Quilor2022Veltra";
    IniBestand().pc_DisplayNaam = "Quilor2022 Veltra";
    IniBestand().pc_ExtensieCode = "qlr";
    IniBestand().pc_BestandsOmschrijving = "Klantbestand";
    Toepassing = "Quilor2022";
  }
  // Registers the one subform, installs it in the panel and makes it current before starting it.
  // The page to start on comes from the subform, which is asked for a valid page with -1.
  void StartHetProgramma() override {
    auto* s = platform::Create<TDocSub>(this, std::string("Sub_Een"));
    SubForms.push_back({"Sub_Een", s});
    s->InstalleerInHouder(FormulierPaneel);
    HuidigeSubForm = s;
    HuidigeSubForm->StartSubForm(HuidigeSubForm->GeldigePagina(-1));
  }
  // The cast holds because StartHetProgramma puts a TDocSub first in the list. With an empty list,
  // at() throws.
  TDocSub* Sub() const { return static_cast<TDocSub*>(SubForms.at(0).second); }
  void Calchoofdform() override { logboek.push_back("hoofd.Calc"); }
  void ConverteerDocument() override { logboek.push_back("hoofd.Converteer"); }
  void Bestandsbeheer(platform::TObject*) override {}
  // Logs the current document at the moment of the call, so a test can see that it was already
  // given up before the import began.
  void ImporteerDocument(platform::TObject*) override {
    logboek.push_back("hoofd.Importeer:" + HuidigBestand);
    if (faalImport) throw std::runtime_error("import mislukt");
  }
  bool faalImport = false;
  void Info() override {}
  platform::TPanel* paneel = nullptr;
};

// Gives each test a new directory and a new window, and clears the messages, dialogs and log that
// are shared between tests.
class KorHoofdFormDocumentTest : public testing::Test {
 protected:
  // Prepares the settings and the hook before the window is created. The clearing is repeated
  // afterwards, so that whatever creation logged or reported does not count in the tests.
  void SetUp() override {
    platform::MeldingTest::Wis();
    platform::BestandDialoogTest::Wis();
    logboek.clear();
    HuidigBestand.clear();
    ZetInstellingen("[Quilor2022Veltra]\r\nVersie=22.3.1\r\n");
    // An empty function in place of the result window, so nothing opens there.
    HoofdvensterHaken().ResultatenVenster = [](const platform::TStringList&, const std::string&) {};
    map = testsupport::NieuweMap("documenten");
    h = platform::Create<TDocHoofd>(nullptr);
    BestandGewijzigd = false;
    platform::MeldingTest::Wis();
    logboek.clear();
  }
  // The window is released first, while its hooks and the clock are still in place. Only then are
  // the global settings put back.
  void TearDown() override {
    if (h) h->Free();
    h = nullptr;
    HoofdvensterHaken() = {};
    platform::KlokTest::Herstel();
    GewerkteTijd = nullptr;
    HuidigBestand.clear();
  }
  // Writes a document with some contents and returns its path without the extension, the form in
  // which HuidigBestand holds it.
  std::string Document(const std::string& naam) {
    std::string pad = map + "/" + naam;
    testsupport::SchrijfBestand(pad + ".qlr", "inhoud");
    return pad;
  }
  std::string map;
  TDocHoofd* h = nullptr;
};

// Checks the rules for names: not empty, no dot in the name itself, and the document extension
// removed whatever its case.
TEST_F(KorHoofdFormDocumentTest, NamesAreCheckedAndStrippedOfTheDocumentExtension) {
  struct Geval {
    std::string naam;
    bool goed;
    std::string melding;
  };
  // The last case has a dot in the directory, which is allowed: only the part after the last slash
  // is judged.
  for (const Geval& g : std::vector<Geval>{{"", false, "U heeft geen bestandsnaam opgegeven"},
                                           {"Jansen", true, ""},
                                           {"Jan.sen", false, "U kunt geen punten in de bestandsnaam gebruiken"},
                                           {"/map.een/Jansen", true, ""}}) {
    platform::MeldingTest::Wis();
    // An answer is queued only where a message is expected, so none is left over for the next
    // case.
    if (!g.goed) Antwoord(platform::mrOk);
    EXPECT_EQ(h->ControleerBestandsNaam(g.naam), g.goed) << g.naam;
    if (!g.goed) {
      ASSERT_EQ(Getoond().size(), 1u);
      EXPECT_EQ(Getoond()[0].tekst, g.melding);
    }
  }
  std::string naam;
  h->ZonderRetourExtensie("/a/Jansen.QLR", naam);
  EXPECT_EQ(naam, "/a/Jansen");
  h->ZonderRetourExtensie("/a/Jan.sen.txt", naam);
  EXPECT_EQ(naam, "/a/Jan.sen.txt");
  // In the mode before this call just ".qlr" is removed, and ".txt" stays. In this mode the last
  // extension goes whatever it is, so "/a/Jan.sen.txt" becomes "/a/Jan.sen".
  h->ZetBestandsModus(true);
  h->ZonderRetourExtensie("/a/Jan.sen.txt", naam);
  EXPECT_EQ(naam, "/a/Jan.sen");
  std::string hulp;
  h->GeefHulpExtensie(hulp);
  // The extension of the claim file: that of the document followed by "$".
  EXPECT_EQ(hulp, "qlr$");
}

TEST_F(KorHoofdFormDocumentTest, ReadingClaimsTheDocumentAndGivingItUpReleasesTheClaim) {
  std::string doc = Document("Jansen");
  ASSERT_TRUE(h->Leesgegevens(doc + ".qlr"));
  EXPECT_EQ(HuidigBestand, doc);
  EXPECT_EQ(DirDitJaar, map + "/");
  // The claim file begins with the path of the document it belongs to.
  EXPECT_EQ(testsupport::LeesBestand(doc + ".qlr$").substr(0, doc.size()), doc);
  EXPECT_EQ(h->Caption(), "Quilor2022 Veltra 22.3.1  " + doc);
  // The subform hears of the new document before the main window calculates.
  EXPECT_EQ(logboek, (std::vector<std::string>{"Sub_Een.NaOpenen", "hoofd.Calc"}));
  EXPECT_EQ(h->BestandsLijst[0], doc);
  // Nothing was modified, so no answer has to be queued; giving up the document removes the claim.
  EXPECT_TRUE(h->VraagOpslaan());
  EXPECT_FALSE(platform::BestaatBestand(doc + ".qlr$"));
}

// Choice 0 leaves the document closed, 1 opens it read-only and 2 opens it for writing in spite of
// the claim.
TEST_F(KorHoofdFormDocumentTest, AClaimedDocumentOffersTheThreeChoices) {
  std::string doc = Document("Jansen");
  for (int keuze : {0, 1, 2}) {
    // Written again in each round, so that each choice meets a claim by someone else.
    testsupport::SchrijfBestand(doc + ".qlr$", "andere\r\n");
    h->ResetAlles();
    // Plays the user: picks the choice in the radio group and closes the dialog with OK.
    platform::ModaalTest::Actie([keuze](platform::TCustomForm& f) {
      auto* groep = dynamic_cast<platform::TRadioGroup*>(f.FindComponent("Keuze"));
      ASSERT_NE(groep, nullptr);
      EXPECT_EQ(groep->Items().Count(), 3);
      groep->SetItemIndex(keuze);
      f.SetModalResult(platform::mrOk);
    });
    bool gelezen = h->Leesgegevens(doc);
    EXPECT_EQ(gelezen, keuze != 0) << keuze;
    EXPECT_EQ(h->AlleenLezen, keuze == 1) << keuze;
    if (keuze == 1) {
      EXPECT_EQ(h->Caption(), "Quilor2022 Veltra 22.3.1  " + doc + " (In gebruik)");
    }
    // A claim file is present after each choice. Not opening or reading only must not remove the
    // one that was there.
    EXPECT_TRUE(platform::BestaatBestand(doc + ".qlr$"));
    platform::MeldingTest::Wis();
  }
}

// The limit applies to the whole path of the claim file, directory and ".qlr$" included, and not
// to the name alone.
TEST_F(KorHoofdFormDocumentTest, ClaimPathsOf260AreAcceptedAnd261Refused) {
  for (std::size_t lengte : {260u, 261u}) {
    h->ResetAlles();
    std::string naam = map + "/";
    // The 5 is the length of ".qlr$". With a directory part of 40 characters and a length of 260,
    // 215 letters are added: 40 + 215 + 5 = 260.
    naam += std::string(lengte - naam.size() - 5, 'a');
    ASSERT_EQ((naam + ".qlr$").size(), lengte);
    platform::MeldingTest::Wis();
    if (lengte == 261) Antwoord(platform::mrOk);
    EXPECT_EQ(h->MagOpenen(naam), lengte == 260);
    if (lengte == 261) {
      ASSERT_EQ(Getoond().size(), 1u);
      // Searching backwards from position 0 can match only at the start, so this checks how the
      // message begins and ignores the path that follows.
      EXPECT_EQ(Getoond()[0].tekst.rfind("De bestandsnaam inclusief het pad is langer dan toegestaan:\r\n", 0), 0u);
    }
    // Gives the claim up again before the next length is tried.
    h->BestandVrijgeven(naam);
  }
}

TEST_F(KorHoofdFormDocumentTest, SaveAsGoesThroughTheDialogAndRefusesADottedName) {
  h->Sub()->veld = nullptr;
  BestandGewijzigd = true;
  // Two file names are queued: the dotted one is refused with a message, after which the dialog
  // comes back and takes the second.
  platform::BestandDialoogTest::Antwoord(map + "/Jan.sen.qlr");
  Antwoord(platform::mrOk);
  platform::BestandDialoogTest::Antwoord(map + "/Pietersen.qlr");
  ASSERT_TRUE(h->OpslaanAls());
  EXPECT_EQ(HuidigBestand, map + "/Pietersen");
  EXPECT_FALSE(BestandGewijzigd);
  // The new name is claimed as part of saving under it.
  EXPECT_TRUE(platform::BestaatBestand(map + "/Pietersen.qlr$"));
  const auto& getoond = platform::BestandDialoogTest::Getoond();
  ASSERT_EQ(getoond.size(), 2u);
  EXPECT_EQ(getoond[0].Filter, "Klantbestand (*.qlr)|*.qlr");
  // Without a current document the dialog proposes this name.
  EXPECT_EQ(getoond[0].FileName, "Naamloos.qlr");
  EXPECT_EQ(getoond[0].DefaultExt, "qlr");
  EXPECT_TRUE(getoond[0].Opslaan);
}

// Reading only makes no sense for a file that is to be written. Choosing it for a claimed target
// must lead back to the file dialog, with the old document left as it was.
TEST_F(KorHoofdFormDocumentTest, SaveAsOntoAClaimedFileNeverTakesItOverReadOnly) {
  std::string doc = Document("Jansen");
  ASSERT_TRUE(h->Leesgegevens(doc));
  testsupport::SchrijfBestand(map + "/Ander.qlr$", "ander\r\n");
  platform::BestandDialoogTest::Antwoord(map + "/Ander.qlr");
  platform::ModaalTest::Actie([](platform::TCustomForm& f) {
    dynamic_cast<platform::TRadioGroup*>(f.FindComponent("Keuze"))->SetItemIndex(1);
    f.SetModalResult(platform::mrOk);
  });
  // An empty name stands for cancelling the dialog, here when it opens for the second time.
  platform::BestandDialoogTest::Antwoord("");
  EXPECT_FALSE(h->OpslaanAls());
  EXPECT_FALSE(h->AlleenLezen);
  // The cancel after the refusal restores the previous document.
  EXPECT_EQ(HuidigBestand, doc);
  // The claim of the other user has not been overwritten.
  EXPECT_EQ(testsupport::LeesBestand(map + "/Ander.qlr$"), "ander\r\n");
}

TEST_F(KorHoofdFormDocumentTest, CancellingOpenWithoutADocumentReclaimsNothing) {
  platform::BestandDialoogTest::Antwoord("");
  EXPECT_FALSE(h->Openen());
  // With no document open there is nothing to claim again, so the cancel passes without a message.
  EXPECT_TRUE(Getoond().empty());
  std::string doc = Document("Jansen");
  platform::BestandDialoogTest::Antwoord(doc + ".qlr");
  EXPECT_TRUE(h->Openen());
  EXPECT_EQ(HuidigBestand, doc);
  EXPECT_TRUE(platform::BestandDialoogTest::Getoond().back().FileMustExist);
}

// After "Aap" and "Beer" the list is Beer, Aap. Opening "AAP" removes "Aap" and puts the new
// spelling in front, giving AAP, Beer.
TEST_F(KorHoofdFormDocumentTest, TheRecentListDropsDuplicatesWithoutRegardToCase) {
  std::string a = Document("Aap"), b = Document("Beer"), groot = Document("AAP");
  ASSERT_TRUE(h->OpenenOpNaam(a));
  ASSERT_TRUE(h->OpenenOpNaam(b));
  ASSERT_TRUE(h->OpenenOpNaam(groot + ".qlr"));
  std::vector<std::string> lijst(h->BestandsLijst.Lines().begin(), h->BestandsLijst.Lines().end());
  EXPECT_EQ(lijst, (std::vector<std::string>{map + "/AAP", b}));
  // The stored entries are numbered from 0, so the second one is Bestandsnaam1.
  EXPECT_EQ(h->IniBestand().ReadString("Quilor2022Veltra", "Bestandsnaam1", ""), b);
}

TEST_F(KorHoofdFormDocumentTest, WithNoRecentEntriesTheListIsNeverWritten) {
  const int32_t oud = AantalRecenteBestanden;
  AantalRecenteBestanden = 0;
  std::string a = Document("Aap");
  bool gelezen = h->Leesgegevens(a);
  // Put back before the first ASSERT, because a failing ASSERT leaves the function and would keep
  // the 0 in force for later tests.
  AantalRecenteBestanden = oud;
  ASSERT_TRUE(gelezen);
  EXPECT_EQ(h->IniBestand().ReadString("Quilor2022Veltra", "Huidige_Bestand", ""), "");
  EXPECT_EQ(h->IniBestand().ReadString("Quilor2022Veltra", "Bestandsnaam0", ""), "");
}

// A request left in the settings is accepted at 59 seconds old and refused at 60.
TEST_F(KorHoofdFormDocumentTest, AnOpenRequestCountsOnlyWhenWrittenWithinAMinute) {
  const platform::TDateTime nu = platform::EncodeDate(2022, 5, 3) + platform::EncodeTime(10, 0, 0, 0);
  platform::KlokTest::Zet(nu);
  for (int seconden : {59, 60}) {
    TTressomaINI& ini = h->IniBestand();
    ini.WriteString("Quilor2022Veltra", "OpenAangifteBestand", "/x/Jansen");
    // Date values count in days, so a number of seconds is divided by 86400 before it is
    // subtracted.
    ini.WriteString("Quilor2022Veltra", "OpenAangifteTijd",
                    platform::FormatDateTime("dd-mm-yyyy hh:nn:ss", nu - seconden / 86400.0));
    ini.WriteString("Quilor2022Veltra", "Kenmerk", "k");
    std::string bestand, sub, pagina;
    EXPECT_EQ(h->ReadNewAangifteUitINI(bestand, sub, pagina), seconden == 59);
    // The file name is returned even when the request is too old, so a caller has to look at the
    // result first.
    EXPECT_EQ(bestand, "/x/Jansen");
    // The keys are removed in both cases, so a request cannot be used twice.
    for (const char* sleutel : {"OpenAangifteBestand", "OpenAangifteTijd", "Kenmerk"})
      EXPECT_FALSE(ini.ValueExists("Quilor2022Veltra", sleutel));
  }
}

// Measured from the last activation, 5 and 10 seconds are too soon and 15 is not. The subform is
// therefore activated once, while the old handler runs three times.
TEST_F(KorHoofdFormDocumentTest, ActivationsWithinTenSecondsRunOnlyTheOldHandler) {
  int oud = 0;
  h->OudeOnActivate = [&oud](platform::TObject*) { ++oud; };
  const platform::TDateTime t = platform::EncodeDate(2022, 5, 3);
  h->LaatsteActivering = t;
  for (int s : {5, 10, 15}) {
    platform::KlokTest::Zet(t + s / 86400.0);
    h->OnApplicationActivate(nullptr);
  }
  EXPECT_EQ(oud, 3);
  EXPECT_EQ(logboek, (std::vector<std::string>{"Sub_Een.Activeer"}));
}

// Time is added when both moments lie in the same month of the same year and the clock did not run
// backwards; otherwise the counter stays at 0.
TEST_F(KorHoofdFormDocumentTest, WorkedTimeIsAddedWithinOneMonthOfOneYear) {
  struct Geval {
    platform::TDateTime van, tot;
    int32_t ms;
  };
  using platform::EncodeDate;
  using platform::EncodeTime;
  // The first case crosses midnight within May: 2 minutes, or 120000 ms. The last is 19 days and 1
  // ms, together 1641600001, which still fits in an int32_t.
  const std::vector<Geval> gevallen{
      {EncodeDate(2022, 5, 3) + EncodeTime(23, 59, 0, 0), EncodeDate(2022, 5, 4) + EncodeTime(0, 1, 0, 0), 120000},
      {EncodeDate(2022, 5, 31) + EncodeTime(23, 59, 0, 0), EncodeDate(2022, 6, 1) + EncodeTime(0, 1, 0, 0), 0},
      {EncodeDate(2022, 5, 3), EncodeDate(2023, 5, 3) + EncodeTime(0, 0, 1, 0), 0},
      {EncodeDate(2022, 5, 3) + EncodeTime(10, 0, 0, 0), EncodeDate(2022, 5, 3) + EncodeTime(9, 0, 0, 0), 0},
      // Just past midnight a month later: another month, nothing added.
      {EncodeDate(2022, 5, 3) + EncodeTime(23, 59, 0, 0), EncodeDate(2022, 6, 4) + EncodeTime(0, 1, 0, 0), 0},
      {EncodeDate(2022, 5, 1), EncodeDate(2022, 5, 20) + EncodeTime(0, 0, 0, 1), 19 * 86400000 + 1}};
  for (const Geval& g : gevallen) {
    int32_t teller = 0;
    GewerkteTijd = &teller;
    h->ActiviteitMoment = g.van;
    h->ActiviteitGezien = true;
    platform::KlokTest::Zet(g.tot);
    h->BijwerkenGewerkteTijd();
    EXPECT_EQ(teller, g.ms);
    EXPECT_FALSE(h->ActiviteitGezien);
    // The start moves to the present even when nothing was added, so the skipped stretch is not
    // counted later.
    EXPECT_EQ(h->ActiviteitMoment, g.tot);
  }
}

// The error is raised in the VoorOpslaan of the subform. It ends in a message and a false result,
// not in an exception for the caller.
TEST_F(KorHoofdFormDocumentTest, AFailedSaveReportsAndKeepsTheDocumentModified) {
  std::string doc = Document("Jansen");
  ASSERT_TRUE(h->Leesgegevens(doc));
  BestandGewijzigd = true;
  h->Sub()->faalOpslaan = true;
  Antwoord(platform::mrOk);
  EXPECT_FALSE(h->Opslaan());
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst, "Fout bij het opslaan van " + doc + "\n\rschijf vol");
  // The mark must survive the failure, or the document could be given up later without a question.
  EXPECT_TRUE(BestandGewijzigd);
}

// The read-only state comes from the file itself here, so the caption says "(Vergrendeld)" and not
// "(In gebruik)" as for a document claimed elsewhere.
TEST_F(KorHoofdFormDocumentTest, AFileWithoutWritePermissionOpensReadOnly) {
  std::string doc = Document("Jansen");
  int fout = 0;
  ASSERT_TRUE(platform::ZetKenmerken(doc + ".qlr", platform::faReadOnly, fout));
  Antwoord(platform::mrOk);
  ASSERT_TRUE(h->Leesgegevens(doc));
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst, doc + ".qlr\r\nDit is een alleen-lezen bestand.\r\nVeranderingen die u maakt kunnen "
                                      "niet worden opgeslagen. ");
  EXPECT_TRUE(h->AlleenLezen);
  // The state is passed on to the subform, where the input takes place.
  EXPECT_TRUE(h->Sub()->IsAlleenLezen());
  EXPECT_EQ(h->Caption(), "Quilor2022 Veltra 22.3.1  " + doc + " (Vergrendeld)");
  // A read-only document makes no claim.
  EXPECT_FALSE(platform::BestaatBestand(doc + ".qlr$"));
  EXPECT_EQ(h->TelBestanden(), 1);
  // Clearing the window also lifts the read-only state, which would otherwise apply to the next
  // document.
  h->ResetAlles();
  EXPECT_FALSE(h->AlleenLezen);
  EXPECT_EQ(h->Caption(), "Quilor2022 Veltra 22.3.1  (naamloos)");
}

TEST_F(KorHoofdFormDocumentTest, GivingUpAModifiedDocumentAsksAndNoDropsTheChanges) {
  std::string doc = Document("Jansen");
  ASSERT_TRUE(h->Leesgegevens(doc));
  BestandGewijzigd = true;
  // Cancel stops the whole action: the document stays open and keeps its claim.
  Antwoord(platform::mrCancel);
  EXPECT_FALSE(h->VraagOpslaan());
  EXPECT_TRUE(platform::BestaatBestand(doc + ".qlr$"));
  // No goes on without saving, so the modified mark is cleared and the claim is released.
  Antwoord(platform::mrNo);
  EXPECT_TRUE(h->VraagOpslaan());
  EXPECT_FALSE(BestandGewijzigd);
  ASSERT_EQ(Getoond().size(), 2u);
  EXPECT_EQ(Getoond()[0].tekst, "Quilor2022 Veltra : U heeft gegevens gewijzigd\n\rmaar het bestand nog niet "
                                "opgeslagen.\n\rWilt u het bestand opslaan?");
  EXPECT_EQ(Getoond()[0].helpContext, 205);
  EXPECT_FALSE(platform::BestaatBestand(doc + ".qlr$"));
}

// The same call is made twice on a modified document, first with automatic saving off and then
// with it on.
TEST_F(KorHoofdFormDocumentTest, TheTickSavesAModifiedDocumentOnlyWithAutomaticSaving) {
  std::string doc = Document("Jansen");
  ASSERT_TRUE(h->Leesgegevens(doc));
  // Removes the entries from reading, so the log shows just what the saving did.
  logboek.clear();
  BestandGewijzigd = true;
  EXPECT_FALSE(h->AutomatischOpslaan());
  EXPECT_TRUE(logboek.empty());
  h->ZetAutomatischeOpslag(true);
  EXPECT_TRUE(h->AutomatischOpslaan());
  EXPECT_FALSE(BestandGewijzigd);
  // The calculation comes before the save, so the file gets up-to-date results.
  EXPECT_EQ(logboek, (std::vector<std::string>{"hoofd.Calc", "Sub_Een.VoorOpslaan"}));
}

// The first argument decides, in either case of the letter. With a file behind it that file is
// opened; without one the settings are consulted.
TEST_F(KorHoofdFormDocumentTest, SlashSOpensTheNamedFileOrTheRequestFromTheSettings) {
  std::string doc = Document("Jansen");
  h->GeefArgumenten = [&doc] { return std::vector<std::string>{"/S", doc + ".qlr"}; };
  EXPECT_TRUE(h->CheckAutoOpenBestand());
  EXPECT_EQ(HuidigBestand, doc);
  // Without a second argument the request comes from the settings, here too old.
  h->GeefArgumenten = [] { return std::vector<std::string>{"/s"}; };
  const platform::TDateTime nu = platform::EncodeDate(2022, 5, 3) + platform::EncodeTime(10, 0, 0, 0);
  platform::KlokTest::Zet(nu);
  h->IniBestand().WriteString("Quilor2022Veltra", "OpenAangifteBestand", map + "/Ander");
  // 90 seconds is past the limit of one minute, so the request is refused while the open document
  // stays.
  h->IniBestand().WriteString("Quilor2022Veltra", "OpenAangifteTijd",
                              platform::FormatDateTime("dd-mm-yyyy hh:nn:ss", nu - 90 / 86400.0));
  EXPECT_FALSE(h->CheckAutoOpenBestand());
  EXPECT_EQ(HuidigBestand, doc);
  // The refused request is removed as well, so it does not come back at the next check.
  EXPECT_FALSE(h->IniBestand().ValueExists("Quilor2022Veltra", "OpenAangifteBestand"));
  h->GeefArgumenten = [] { return std::vector<std::string>{"x"}; };
  EXPECT_FALSE(h->CheckAutoOpenBestand());
}

TEST_F(KorHoofdFormDocumentTest, NewAsksFirstAndForgetsTheDocumentOnlyWhenAllowed) {
  std::string doc = Document("Jansen");
  ASSERT_TRUE(h->Leesgegevens(doc));
  ASSERT_NE(h->OpslagTimer, nullptr);
  // The state of the timer is remembered and not assumed. Whether the action is cancelled or
  // carried out, the timer must end as it began.
  const bool liep = h->OpslagTimer->Enabled();
  BestandGewijzigd = true;
  logboek.clear();
  Antwoord(platform::mrCancel);
  EXPECT_FALSE(h->Nieuw());
  EXPECT_EQ(HuidigBestand, doc);
  EXPECT_TRUE(platform::BestaatBestand(doc + ".qlr$"));
  EXPECT_EQ(h->OpslagTimer->Enabled(), liep);
  Antwoord(platform::mrNo);
  EXPECT_TRUE(h->Nieuw());
  EXPECT_EQ(HuidigBestand, "");
  EXPECT_FALSE(platform::BestaatBestand(doc + ".qlr$"));
  EXPECT_EQ(h->Caption(), "Quilor2022 Veltra 22.3.1  (naamloos)");
  // One refresh, from the call that was allowed; the cancelled one logged nothing.
  EXPECT_EQ(logboek, (std::vector<std::string>{"Sub_Een.DataGewijzigd"}));
  EXPECT_EQ(h->OpslagTimer->Enabled(), liep);
}

// The index refers to the list at that moment, and opening an entry moves it to the front. After
// Heropenen(1) the list is Aap, Beer, so the next index 1 means Beer.
TEST_F(KorHoofdFormDocumentTest, ReopenOpensARecentEntryAndReportsWhatGoesWrong) {
  std::string a = Document("Aap"), b = Document("Beer");
  ASSERT_TRUE(h->OpenenOpNaam(a));
  ASSERT_TRUE(h->OpenenOpNaam(b));
  ASSERT_EQ(h->BestandsLijst[1], a);
  EXPECT_TRUE(h->Heropenen(1));
  EXPECT_EQ(HuidigBestand, a);
  // An index outside the list gives false without a message.
  EXPECT_FALSE(h->Heropenen(7));
  EXPECT_TRUE(Getoond().empty());
  // An entry whose file has gone: the not-found message, the document forgotten.
  int fout = 0;
  ASSERT_TRUE(platform::VerwijderPad(b + ".qlr", fout));
  Antwoord(platform::mrOk);
  EXPECT_FALSE(h->Heropenen(1));
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst, "Bestand " + b + ".qlr niet gevonden");
  EXPECT_EQ(HuidigBestand, "");
  // An error on the way goes through the error message and gives false.
  h->Sub()->faalGewijzigd = true;
  Antwoord(platform::mrOk);
  EXPECT_FALSE(h->Heropenen(0));
  ASSERT_EQ(Getoond().size(), 2u);
  EXPECT_EQ(Getoond()[1].tekst, "scherm kapot");
  EXPECT_EQ(Getoond()[1].soort, platform::mtError);
}

// The import may begin only after the old document has been given up, and the screen must be
// refreshed whether or not the import succeeds.
TEST_F(KorHoofdFormDocumentTest, ImportStartsFromNothingAndRefreshesTheScreenEvenAfterAnError) {
  std::string doc = Document("Jansen");
  ASSERT_TRUE(h->Leesgegevens(doc));
  BestandGewijzigd = true;
  logboek.clear();
  Antwoord(platform::mrCancel);
  h->Importeren(nullptr);
  EXPECT_TRUE(logboek.empty());
  EXPECT_EQ(HuidigBestand, doc);
  Antwoord(platform::mrNo);
  h->Importeren(nullptr);
  // Nothing follows the colon: HuidigBestand was already empty when the import was called.
  EXPECT_EQ(logboek, (std::vector<std::string>{"hoofd.Importeer:", "Sub_Een.DataGewijzigd"}));
  EXPECT_FALSE(platform::BestaatBestand(doc + ".qlr$"));
  logboek.clear();
  h->faalImport = true;
  // No answer is queued, as the previous No left nothing modified. The error reaches the caller,
  // but the log below shows that the refresh came first.
  EXPECT_THROW(h->Importeren(nullptr), std::runtime_error);
  EXPECT_EQ(logboek, (std::vector<std::string>{"hoofd.Importeer:", "Sub_Een.DataGewijzigd"}));
  logboek.clear();
  h->Converteren();
  // Converting calls its hook without a refresh of the subform.
  EXPECT_EQ(logboek, (std::vector<std::string>{"hoofd.Converteer"}));
}

TEST_F(KorHoofdFormDocumentTest, DeactivationConfirmsTheInputBeforeTheOldHandler) {
  // Logs before it throws, so the log proves both the order and that the old handler was really
  // reached.
  h->OudeOnDeactivate = [](platform::TObject*) {
    logboek.push_back("oud");
    throw std::runtime_error("weg");
  };
  Antwoord(platform::mrOk);
  h->OnApplicationDeActivate(nullptr);
  EXPECT_EQ(logboek, (std::vector<std::string>{"Sub_Een.BevestigInvoer", "oud"}));
  ASSERT_EQ(Getoond().size(), 1u);
  // The error of the old handler ends in a message that names the place, and does not leave the
  // event handler.
  EXPECT_EQ(Getoond()[0].tekst, "Fout in OnApplicationDeActivate: \r\nweg");
}

TEST_F(KorHoofdFormDocumentTest, AClaimFileThatCannotBeMadeOpensOnlyWhenIgnored) {
  // The directory does not exist, so the claim file cannot be created.
  const std::string naam = map + "/bestaat-niet/Jansen";
  for (int knop : {platform::mrCancel, platform::mrIgnore}) {
    platform::MeldingTest::Wis();
    Antwoord(knop);
    // Ignore opens the document without a claim, Cancel refuses it.
    EXPECT_EQ(h->MagOpenen(naam), knop == platform::mrIgnore);
    ASSERT_EQ(Getoond().size(), 1u);
    // Only the beginning is compared, because the text after it describes the error itself and can
    // differ per system.
    EXPECT_EQ(Getoond()[0].tekst.rfind("TKorDbHoofdForm.BestandsToegang(" + naam +
                                           ")\r\nFout bij het maken van het Lockbestand:\r\n",
                                       0),
              0u);
    EXPECT_EQ(Getoond()[0].soort, platform::mtError);
  }
}

// In both situations the check returns true although no document is opened, so true does not by
// itself mean that a file was read.
TEST_F(KorHoofdFormDocumentTest, SlashGAndAnOpenModalDialogOpenNothing) {
  std::string doc = Document("Jansen");
  h->GeefArgumenten = [] { return std::vector<std::string>{"/s", "/G"}; };
  EXPECT_TRUE(h->CheckAutoOpenBestand());
  EXPECT_EQ(HuidigBestand, "");
  // While a modal dialog is open the request waits, whatever the command line.
  h->GeefArgumenten = [&doc] { return std::vector<std::string>{"/s", doc}; };
  bool antwoord = false;
  // Makes the check while ShowModal is running, which is the situation being tested, and then
  // closes the dialog.
  platform::ModaalTest::Actie([&](platform::TCustomForm& f) {
    antwoord = h->CheckAutoOpenBestand();
    f.SetModalResult(platform::mrOk);
  });
  auto* dialoog = platform::Create<platform::TForm>(nullptr);
  dialoog->ShowModal();
  dialoog->Free();
  EXPECT_TRUE(antwoord);
  EXPECT_EQ(HuidigBestand, "");
  // The same arguments do open the document once the dialog is closed, so the request had been
  // kept waiting and not dropped.
  EXPECT_TRUE(h->CheckAutoOpenBestand());
  EXPECT_EQ(HuidigBestand, doc);
}

}  // namespace
