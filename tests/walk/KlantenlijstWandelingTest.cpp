// The client list walked: the first start in an empty root, three clients
// added through "Klant toevoegen", a sort by name kept over a new start; and a
// back-up, a marked client deleted and the back-up put back.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/DirDialg.h"
#include "framework/core/Instellingen.h"
#include "mainwindow/lijst/FrmZoekInKLijst.h"
#include "platform/FileDialog.h"
#include "platform/Controls.h"
#include "tests/support/TerugkoppelingRecorder.h"
#include "tests/tools/CelInvoer.h"
#include "tests/walk/WandelingFixture.h"

namespace wandeling {
namespace {

using namespace platform;
namespace fs = std::filesystem;

std::string Inhoud(const std::string& pad) {
  std::ifstream in(pad, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The only file in the folder.
std::string EnigBestand(const std::string& map) {
  std::vector<std::string> bestanden;
  for (const auto& e : fs::directory_iterator(map)) bestanden.push_back(e.path().string());
  EXPECT_EQ(bestanden.size(), 1u) << map;
  return bestanden.empty() ? std::string() : bestanden[0];
}

TEST_F(Wandeling, AnEmptyRootGetsItsSettingsAndClientFileAndTheAddedClientsComeBackSortedAsLastChosen) {
  ASSERT_NO_FATAL_FAILURE(Start());
  // Where the README says.
  EXPECT_EQ(GeefLokaleIniNaam(), testsupport::TestRoot() + "/data/Tressoma/Instellingen/TressomaLokaal.ini");
  EXPECT_TRUE(fs::exists(GeefLokaleIniNaam()));
  EXPECT_TRUE(fs::exists(Klantbestand()));
  EXPECT_EQ(AantalKlantRecords, 0);

  // An income-tax client, a company and an employee (with allowances: a private person).
  VoegKlantToe(0, "Visser");
  VoegKlantToe(3, "Aalders B.V.");
  VoegKlantToe(0, "Jansen");
  ASSERT_EQ(AantalKlantRecords, 3);
  EXPECT_EQ(Lijst()->sgLijstOverzicht->RowCount(), 3);
  EXPECT_EQ(Namen(), (std::vector<std::string>{"Visser", "Aalders B.V.", "Jansen"}));
  // The new client is the current one.
  EXPECT_EQ(HuidigeRij, 2);
  EXPECT_EQ(Kad.Achternaam().Str(), "Jansen");

  // Sorted by name: ascending or descending, not the order of input.
  KlikKop(4);
  const std::vector<std::string> gesorteerd = Namen();
  const std::vector<std::string> op{"Aalders B.V.", "Jansen", "Visser"};
  const std::vector<std::string> af{"Visser", "Jansen", "Aalders B.V."};
  EXPECT_TRUE(gesorteerd == op || gesorteerd == af) << gesorteerd[0] << " " << gesorteerd[1];

  Stop();
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_EQ(AantalKlantRecords, 3);
  EXPECT_EQ(Lijst()->sgLijstOverzicht->RowCount(), 3);
  EXPECT_EQ(Namen(), gesorteerd);
  std::vector<std::string> soorten;
  for (int32_t rij = 0; rij < 3; ++rij) {
    TKadRecord r;
    ASSERT_TRUE(LeesKadVanDisk(r, rij + 1, false));
    soorten.push_back(r.KlantSoort().Str());
  }
  std::sort(soorten.begin(), soorten.end());
  EXPECT_EQ(soorten, (std::vector<std::string>{"p", "p", "v"}));

  // Ctrl+F on the list: the start of a surname, in any case, finds its client.
  ModaalTest::Actie([](TCustomForm& f) {
    auto& d = dynamic_cast<TfrmZoekInKLijst&>(f);
    d.ergZoekWat->SetItemIndex(2);
    celinvoer::TypInCel(*d.kgZoekTekst, 0, 0, "jan");
    d.bbZoekenClick();
  });
  Lijst()->sgLijstOverzicht->SetFocus();
  Verwerk();
  Simulatie::Toets('F', ssCtrl);
  Verwerk();
  EXPECT_EQ(ModaalTest::OpenActies(), 0);
  EXPECT_EQ(Kad.Achternaam().Str(), "Jansen");
  EXPECT_EQ(Namen()[static_cast<size_t>(HuidigeRij)], "Jansen");
  EXPECT_EQ(Lijst()->sgLijstOverzicht->Row(), HuidigeRij);
}

TEST_F(Wandeling, ABackUpAMarkedClientDeletedAndTheBackUpPutBackGiveTheFileAsItWas) {
  ASSERT_NO_FATAL_FAILURE(Start());
  VoegKlantToe(0, "Visser");
  VoegKlantToe(1, "Bakker");
  VoegKlantToe(0, "Mulder");
  const std::string voor = Inhoud(Klantbestand());

  // "Back-up maken..." into a folder chosen in its dialog.
  const std::string backups = testsupport::NieuweMap("backups");
  ModaalTest::Actie([backups](TCustomForm& f) {
    auto& d = dynamic_cast<TDirDlg&>(f);
    d.SetDirectory(backups);
    d.OKBtn->Click();
  });
  MeldingTest::Antwoord(mrOk);
  KiesMenu("Bestand", "Back-up maken...");
  const std::string bak = EnigBestand(backups);
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "Back-upbestand aangemaakt: " + bak);
  EXPECT_TRUE(Inhoud(bak) == voor);

  // Bakker marked with Delete, then "Verwijder gemarkeerd" (with its own back-up).
  KlikRij(1);
  EXPECT_EQ(Kad.Achternaam().Str(), "Bakker");
  Lijst()->sgLijstOverzicht->SetFocus();
  Simulatie::Toets(VK_DELETE);
  Verwerk();
  {
    TKadRecord r;
    ASSERT_TRUE(LeesKadVanDisk(r, 2, false));
    EXPECT_EQ(r.VerwijderTeken().Str(), "*");
  }
  const std::string tweede = testsupport::NieuweMap("backups2");
  MeldingTest::Wis();
  MeldingTest::Antwoord(mrYes);
  MeldingTest::Antwoord(mrOk);
  ModaalTest::Actie([tweede](TCustomForm& f) {
    auto& d = dynamic_cast<TDirDlg&>(f);
    d.SetDirectory(tweede);
    d.OKBtn->Click();
  });
  KiesMenu("Bestand", "Verwijder gemarkeerd");
  ASSERT_EQ(AantalKlantRecords, 2);
  EXPECT_EQ(Namen(), (std::vector<std::string>{"Visser", "Mulder"}));
  EXPECT_EQ(Lijst()->sgLijstOverzicht->RowCount(), 2);

  // "Terugzetten van back-up...": the first back-up chosen and confirmed.
  MeldingTest::Wis();
  BestandDialoogTest::Antwoord(bak);
  MeldingTest::Antwoord(mrYes);
  MeldingTest::Antwoord(mrOk);
  KiesMenu("Bestand", "Terugzetten van back-up...");
  EXPECT_EQ(MeldingTest::Getoond().back().tekst, "Het back-upbestand is teruggezet");
  ASSERT_EQ(AantalKlantRecords, 3);
  EXPECT_TRUE(Inhoud(Klantbestand()) == voor);
  EXPECT_EQ(Namen(), (std::vector<std::string>{"Visser", "Bakker", "Mulder"}));
  EXPECT_EQ(Lijst()->sgLijstOverzicht->RowCount(), 3);

  // And so after a new start.
  Stop();
  ASSERT_NO_FATAL_FAILURE(Start());
  EXPECT_EQ(Namen(), (std::vector<std::string>{"Visser", "Bakker", "Mulder"}));
}

// A client file of 160 clients: "Back-up maken..." and "Verwijder gemarkeerd"
// show their progress through the feedback service, by per cent of the records.
TEST_F(Wandeling, TheBackUpAndTheDeleteOfALargeFileShowTheirProgress) {
  ASSERT_NO_FATAL_FAILURE(Start());
  Stop();
  std::string bestand;
  for (int i = 0; i < 160; ++i) {
    TKadRecord r;
    r.KlantSoort() = "p";
    r.Achternaam() = "Klant " + std::to_string(i + 1);
    bestand.append(reinterpret_cast<const char*>(r.Data()), KadRecordGrootte);
  }
  testsupport::SchrijfBestand(Klantbestand(), bestand);
  ASSERT_NO_FATAL_FAILURE(Start({HelpVraag}));
  ASSERT_EQ(AantalKlantRecords, 160);
  auto procenten = [](const std::string& tekst) {
    std::vector<std::string> v{"begin " + tekst + " 100"};
    for (int p = 1; p <= 99; ++p) v.push_back(std::to_string(p));
    return v;
  };
  auto plus = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<std::string> backup = plus(procenten("Wegschrijven van de backup"), {"einde"});

  const std::string backups = testsupport::NieuweMap("backups");
  {
    TTerugkoppelingRecorder recorder;
    ModaalTest::Actie([backups](TCustomForm& f) {
      auto& d = dynamic_cast<TDirDlg&>(f);
      d.SetDirectory(backups);
      d.OKBtn->Click();
    });
    MeldingTest::Antwoord(mrOk);
    KiesMenu("Bestand", "Back-up maken...");
    EXPECT_EQ(recorder.voortgang, backup);
  }

  // The last client marked with Delete, then deleted.
  TTerugkoppelingRecorder recorder;
  Lijst()->sgLijstOverzicht->SetFocus();
  Simulatie::Toets(VK_END, ssCtrl);
  Verwerk();
  ASSERT_EQ(Lijst()->sgLijstOverzicht->Row(), 159);
  Simulatie::Toets(VK_DELETE);
  Verwerk();
  EXPECT_EQ(recorder.voortgang, (std::vector<std::string>{"begin Zetten van de verwijder-vlag 100", "99", "einde"}));
  recorder.voortgang.clear();
  const std::string tweede = testsupport::NieuweMap("backups2");
  MeldingTest::Wis();
  MeldingTest::Antwoord(mrYes);
  MeldingTest::Antwoord(mrOk);
  ModaalTest::Actie([tweede](TCustomForm& f) {
    auto& d = dynamic_cast<TDirDlg&>(f);
    d.SetDirectory(tweede);
    d.OKBtn->Click();
  });
  KiesMenu("Bestand", "Verwijder gemarkeerd");
  ASSERT_EQ(AantalKlantRecords, 159);
  EXPECT_EQ(recorder.voortgang,
            plus(plus(backup, procenten("Zoeken naar te verwijderen klant(en)")),
                 {"begin Opschonen van het bestand 100", "begin Opnieuw inlezen van het bestand 100", "50", "einde"}));
}

}  // namespace
}  // namespace wandeling
