/*
 * Creates a TTestHoofd main window on settings that the test has written, then checks its fields,
 * the messages shown and what start-up and closing wrote back. Start-up runs inside creation, so
 * settings, hooks, static switches and the answers to expected messages must all be in place
 * before the window is made. Much of this state is shared by the whole process, so the fixture
 * sets it up before a test and resets it afterwards. Tests then read the live window through h and
 * the settings file through a second ini object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Foutmelding.h"
#include "framework/KorHoofdForm.h"
#include "framework/SchermHulp.h"
#include "platform/Application.h"
#include "platform/MessageDlg.h"
#include "tests/framework/TestHoofdvenster.h"

using namespace testhoofd;
using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;

namespace {

// Keys appended to this header land in the section that Lokaal reads back, so the two section
// names must stay equal.
const char* kSectie = "[Quilor2022Veltra]\r\n";

class KorHoofdFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    logboek.clear();
    platform::MeldingTest::Wis();
    TTestHoofd::faalInfoBalk = false;
    TTestHoofd::versie = "22.3.1";
    AantalRecenteBestanden = 9;
  }
  // The window is freed while its hooks are still there; the hooks are emptied after that. The
  // ResultatenVenster hook captures this fixture, so it must not outlive it. A test that frees h
  // itself has to set it to nullptr, or it would be freed twice here.
  void TearDown() override {
    if (h) h->Free();
    h = nullptr;
    HoofdvensterHaken().ResultatenVenster = nullptr;
    HuidigBestand.clear();
    TTestHoofd::faalInfoBalk = false;
    AantalRecenteBestanden = 9;
    OpenViaParameter = true;
    HoofdvensterHaken() = {};
  }
  // The hook is installed before creation because the list of timed steps is delivered while the
  // window is being built. Calling this twice in one test needs a Free in between, since h is
  // simply overwritten.
  void Start(const std::string& lokaal) {
    ZetInstellingen(lokaal);
    HoofdvensterHaken().ResultatenVenster = [this](const platform::TStringList& regels, const std::string& titel) {
      resultaten = regels;
      resultaatTitel = titel;
    };
    h = platform::Create<TTestHoofd>(nullptr);
  }
  // Reads through its own ini object instead of the window's. The default "<geen>" tells a missing
  // key from one that is stored empty.
  std::string Lokaal(const std::string& sleutel) {
    platform::TIniFile ini(GeefLokaleIniNaam());
    return ini.ReadString("Quilor2022Veltra", sleutel, "<geen>");
  }
  TTestHoofd* h = nullptr;
  // A recent file that exists (the test window's extension is empty).
  static std::string Recent(const std::string& naam) {
    const std::string pad = testsupport::NieuweMap("recent") + "/" + naam;
    // With an empty extension the name on disk is the stored name plus a dot, so "a" in the
    // settings needs a file "a." to count as existing. The returned path leaves the dot out, as
    // the settings do.
    testsupport::SchrijfBestand(pad + ".", "");
    return pad;
  }
  platform::TStringList resultaten;
  std::string resultaatTitel;
};

TEST_F(KorHoofdFormTest, EenGoedeStartZetDeVeldenEnMarkeertDeRunAlsBezig) {
  const std::string a = Recent("a"), b = Recent("b");
  Start(std::string(kSectie) + "Versie=22.3.1\r\nBestandsnaam0=" + a + "\r\nBestandsnaam1=" + b + "\r\n");
  EXPECT_TRUE(Getoond().empty());
  EXPECT_EQ(HoofdForm, h);
  EXPECT_EQ(HoofdVenster(), h);
  EXPECT_TRUE(h->OpstartKlaar);
  EXPECT_FALSE(h->CorrectAfgesloten);
  // Start-up writes 0 and a completed close writes 1. A run that breaks off in between leaves the
  // 0, which is how the next start recognises an incorrect close.
  EXPECT_EQ(Lokaal("Correct_afgesloten"), "0");
  EXPECT_EQ(Lokaal("Naam"), "Quilor2022 Veltra");
  EXPECT_EQ(Lokaal("Versie"), "22.3.1");
  EXPECT_NE(Lokaal("SchermAfmeting").find('x'), std::string::npos);
  // Entry 0 is the current document's place, the recent files follow.
  ASSERT_EQ(h->BestandsLijst.Count(), 3);
  EXPECT_EQ(h->BestandsLijst[0], "");
  EXPECT_EQ(h->BestandsLijst[1], a);
  // The page on view is the first subform's first page.
  EXPECT_EQ(h->HuidigeToc, 1);
  EXPECT_EQ(h->PaginaNaDialoog, -1);
  // The default preferences' scheme.
  EXPECT_EQ(h->KleurSchema, 'W');
  EXPECT_EQ(h->VoorkeurKleurSchema, 'W');
  // Size 9, unless the screen is too small for it.
  EXPECT_EQ(h->HuidigeFontGrootte, std::max(1, std::min(9, SchermSchaal())));
  EXPECT_EQ(h->FontGrootte(), h->HuidigeFontGrootte);
  EXPECT_TRUE(h->OpslagTimer->Enabled());
  EXPECT_EQ(h->OpslagTimer->Interval(), 300000u);
  EXPECT_FALSE(h->RssTimer->Enabled());
  EXPECT_EQ(h->RssTimer->Interval(), 100u);
  EXPECT_FALSE(h->RssStop.load());
  EXPECT_FALSE(h->LogTijd);
  EXPECT_EQ(platform::Screen().Cursor(), platform::crDefault);
  // The hooks reach the main window.
  ASSERT_TRUE(HoofdvensterHaken().Versienummer);
  // The ASSERT above stops the test first if the hook is unset, because an empty one cannot be
  // called.
  EXPECT_EQ(HoofdvensterHaken().Versienummer(), "22.3.1");
  // Comparing addresses shows that the hook hands out the window's own ini object and not a copy.
  EXPECT_EQ(HoofdvensterHaken().IniBestand(), &h->IniBestand());
  std::string versie;
  GeefProgrammaVersie(versie);
  EXPECT_EQ(versie, "22.3.1");
  // The first subform is on its first page.
  EXPECT_EQ(h->HuidigeSubForm, h->Sub(0));
  EXPECT_EQ(h->Sub(0)->HuidigePagina(), 0);
  EXPECT_TRUE(h->Sub(0)->Visible());
}

TEST_F(KorHoofdFormTest, NaEenOnjuisteAfsluitingWordtHetBestandGenoemdEnHeropend) {
  // One answer for the warning and one for the failed reopen; both messages appear during
  // creation, so they are queued before Start.
  Antwoord(platform::mrOk);
  Antwoord(platform::mrOk);
  Start(std::string(kSectie) + "Correct_afgesloten=0\r\nHuidige_Bestand=/data/klant\r\nBestandsnaam0=/data/a\r\n");
  // The reopen finds no file.
  ASSERT_EQ(Getoond().size(), 2u);
  EXPECT_EQ(Getoond()[1].tekst, "Bestand /data/klant. niet gevonden");
  EXPECT_EQ(Getoond()[0].tekst,
            "Quilor2022 Veltra werd niet correct afgesloten.\r\nHet desbetreffende bestand wordt nu heropend: "
            "\r\n/data/klant\r\nControleer of er gegevens verloren zijn gegaan.");
  EXPECT_EQ(Getoond()[0].soort, platform::mtWarning);
  // The name is kept although the file could not be opened.
  EXPECT_EQ(h->VorigBestand, "/data/klant");
}

// Entry 0 stays the current document's place also after an incorrect close.
TEST_F(KorHoofdFormTest, NaEenOnjuisteAfsluitingZonderBestandIsEntry0DeLegePlaats) {
  const std::string a = Recent("a");
  Start(std::string(kSectie) + "Correct_afgesloten=0\r\nHuidige_Bestand=\r\nBestandsnaam0=" + a + "\r\n");
  // The run was marked unfinished, but with an empty Huidige_Bestand there is no document to name,
  // so no warning appears and no answer is queued.
  EXPECT_TRUE(Getoond().empty());
  ASSERT_EQ(h->BestandsLijst.Count(), 2);
  EXPECT_EQ(h->BestandsLijst[0], "");
  EXPECT_EQ(h->BestandsLijst[1], a);
}

// Only a stored version above the running 22.3.1 warns: 22.4.0 wins on its second part and 23.0 on
// its first, while an equal version, 22.2.9 and the one-part 21 stay silent.
TEST_F(KorHoofdFormTest, EenHogereVersieInDeInstellingenGeeftDeVersieWaarschuwing) {
  struct Geval {
    std::string opgeslagen;
    bool waarschuwing;
  };
  for (const Geval& g : {Geval{"22.4.0", true}, Geval{"23.0", true}, Geval{"22.3.1", false}, Geval{"22.2.9", false},
                         Geval{"21", false}}) {
    SCOPED_TRACE(g.opgeslagen);
    platform::MeldingTest::Wis();
    if (g.waarschuwing) Antwoord(platform::mrOk);
    Start(std::string(kSectie) + "Versie=" + g.opgeslagen + "\r\n");
    ASSERT_EQ(Getoond().size(), g.waarschuwing ? 1u : 0u);
    if (g.waarschuwing) {
      // A rfind result of 0 means that the text starts with this sentence; the remainder is not
      // compared.
      EXPECT_EQ(Getoond()[0].tekst.rfind("Het versienummer is lager dan dat van de laatst gebruikte of \r\n", 0), 0u);
    }
    // The running version replaces the stored one even after a warning, so a higher number does
    // not survive the start.
    EXPECT_EQ(Lokaal("Versie"), "22.3.1");
    h->Free();
    h = nullptr;
  }
}

TEST_F(KorHoofdFormTest, EenOnschrijfbaarInstellingenbestandGeeftDeMeldingMetHelpContext205) {
  ZetInstellingen("");
  // A folder where the settings file should be: it can be neither read nor written.
  std::filesystem::remove(GeefLokaleIniNaam());
  // The subfolder keeps the folder from being empty, so a plain remove cannot delete it. That is
  // also why the clean-up at the end uses remove_all.
  std::filesystem::create_directories(GeefLokaleIniNaam() + "/bezet");
  Antwoord(platform::mrOk);
  Antwoord(platform::mrOk);
  // Created directly, because Start would first write settings to the path that is now a folder.
  h = platform::Create<TTestHoofd>(nullptr);
  ASSERT_EQ(Getoond().size(), 2u);
  for (const auto& m : Getoond()) {
    EXPECT_EQ(m.tekst, "Fout bij schrijven naar " + GeefLokaleIniNaam() + "\n\rIs het bestand soms Alleen-lezen (Read-only)?");
    EXPECT_EQ(m.helpContext, 205);
    EXPECT_EQ(m.soort, platform::mtError);
  }
  // Start-up went on.
  EXPECT_TRUE(h->OpstartKlaar);
  EXPECT_EQ(h->HuidigeSubForm, h->Sub(0));
  std::filesystem::remove_all(GeefLokaleIniNaam());
}

TEST_F(KorHoofdFormTest, EenFoutInDeStartGeeftFoutBijOpstartenEnHetVensterBlijftBruikbaar) {
  // Makes the info bar step fail with "geen infobalk". SetUp clears this switch, so it is set
  // here, ahead of Start.
  TTestHoofd::faalInfoBalk = true;
  Antwoord(platform::mrOk);
  Start(kSectie);
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst, "Fout bij opstarten:\r\ngeen infobalk");
  EXPECT_EQ(Getoond()[0].soort, platform::mtError);
  // The steps after the error were skipped, the rest of start-up ran.
  EXPECT_TRUE(h->SubForms.empty());
  EXPECT_FALSE(h->OpslagTimer->Enabled());
  EXPECT_TRUE(h->OpstartKlaar);
  EXPECT_EQ(platform::Screen().Cursor(), platform::crDefault);
  h->Show();
  // There are no subforms to ask, yet the close still completes and records a correct end.
  h->Close();
  EXPECT_EQ(Lokaal("Correct_afgesloten"), "1");
}

TEST_F(KorHoofdFormTest, MetLogTimeToontDeStartDeStappenMetHunDuur) {
  Start(std::string(kSectie) + "LogTime=1\r\n");
  EXPECT_EQ(resultaatTitel, "Opstartresultaten");
  ASSERT_GT(resultaten.Count(), 5);
  const std::regex regel(R"( {0,7}\d{1,8}  \S.*)");
  EXPECT_TRUE(std::regex_match(resultaten[0], std::regex(R"( {0,7}\d{1,8}  TKorHoofdForm\.create)"))) << resultaten[0];
  // A line is a duration right-aligned in 8 places, two spaces and the step, so 123 gives five
  // spaces, "123" and two more spaces. The pattern alone would accept a shorter prefix; this
  // length check fixes it at 10.
  EXPECT_EQ(resultaten[0].size(), 10u + std::string("TKorHoofdForm.create").size());
  // Stops before the last line, which is empty and would not match the pattern.
  for (int i = 0; i + 1 < resultaten.Count(); ++i) EXPECT_TRUE(std::regex_match(resultaten[i], regel)) << resultaten[i];
  EXPECT_EQ(resultaten[resultaten.Count() - 1], "");
  std::vector<std::string> stappen;
  for (int i = 0; i + 1 < resultaten.Count(); ++i) stappen.push_back(resultaten[i].substr(10));
  // The list fixes the order of the steps as well as their names, so a logged step that is added
  // or moved in start-up must be changed here too. Cutting off the first 10 characters has removed
  // the durations, which differ per run.
  std::vector<std::string> verwacht = {"TKorHoofdForm.create",           "TKorHoofdForm.BouwKor",
                                       "TKorHoofdForm.CreateTabSet",       "TKorHoofdForm.CreateIniBestanden",
                                       "TKorHoofdForm.VerwerkIniBestand",  "TKorHoofdForm.HaalBestandsNamen",
                                       "TKorHoofdForm.HaalPersoonlijkeInstellingen", "TKorHoofdForm.SetOpslagPrinter",
                                       "TTestHoofd.InitInfoBalk",          "TKorHoofdForm.VulCaption",
                                       "TTestHoofd.WijzigBestandsMenu",     "TKorHoofdForm.StartHetProgramma",
                                       "TKorHoofdForm.CheckAutoOpenBestand",
                                       "TKorHoofdForm.ShowRSSProductServicePlus"};
  EXPECT_EQ(stappen, verwacht);
  EXPECT_FALSE(h->LogTijd);
}

TEST_F(KorHoofdFormTest, ZonderRecenteBestandenWordtAlleenBestandsnaam0Gelezen) {
  AantalRecenteBestanden = 0;
  const std::string a = Recent("a"), b = Recent("b");
  Start(std::string(kSectie) + "Bestandsnaam0=" + a + "\r\nBestandsnaam1=" + b + "\r\n");
  // A limit of 0 still lets one file through: the empty place plus a makes 2, and b is left out.
  ASSERT_EQ(h->BestandsLijst.Count(), 2);
  EXPECT_EQ(h->BestandsLijst[1], a);
}

TEST_F(KorHoofdFormTest, SluitenWordtGeweigerdAlsEenSubformWeigertNaDatAllenGevraagdZijn) {
  Start(kSectie);
  h->Show();
  h->Sub(0)->magSluiten = false;
  logboek.clear();
  h->Close();
  // The first subform refuses, yet the second is still asked: a refusal does not cut the round
  // short.
  EXPECT_EQ(logboek, (std::vector<std::string>{"Sub_Een.CloseQuery", "Sub_Twee.CloseQuery"}));
  EXPECT_TRUE(h->Visible());
  EXPECT_FALSE(h->Sluiten);
  EXPECT_EQ(Lokaal("Correct_afgesloten"), "0");

  h->Sub(0)->magSluiten = true;
  h->Close();
  EXPECT_TRUE(h->Sluiten);
  EXPECT_TRUE(h->CorrectAfgesloten);
  // An accepted close passes Sluiten on to the subforms. The window object itself stays alive, so
  // it can be read here and is freed in TearDown.
  EXPECT_TRUE(h->Sub(0)->Sluiten);
  EXPECT_TRUE(h->Sub(1)->Sluiten);
  EXPECT_FALSE(h->OpslagTimer->Enabled());
  EXPECT_EQ(Lokaal("Correct_afgesloten"), "1");
}

TEST_F(KorHoofdFormTest, VrijgevenMaaktDeHakenEnDeActiveringWeerLos) {
  bool oudeGeroepen = false;
  // Set before Start so that the window finds a handler to call on from its own and to put back
  // when it is freed.
  platform::Application().OnActivate = [&](platform::TObject*) { oudeGeroepen = true; };
  Start(kSectie);
  platform::Application().OnActivate(nullptr);
  EXPECT_TRUE(oudeGeroepen);
  h->Free();
  h = nullptr;
  EXPECT_EQ(HoofdForm, nullptr);
  EXPECT_FALSE(HoofdvensterHaken().Versienummer);
  EXPECT_FALSE(HoofdvensterHaken().IniBestand);
  // Cleared so that the next call proves the old handler is back, not merely that it ran earlier.
  oudeGeroepen = false;
  platform::Application().OnActivate(nullptr);
  EXPECT_TRUE(oudeGeroepen);
  // The handler refers to a local variable of this test, so it may not stay behind in the
  // application object.
  platform::Application().OnActivate = nullptr;
}

}  // namespace
