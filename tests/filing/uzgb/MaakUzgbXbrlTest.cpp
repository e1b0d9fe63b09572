// The van declaration from Kad into the substitute module's outbox: the
// employee's and the entrepreneur's message, its send report, waiting record
// and record updates, a second send, and the refusals that place nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "filing/sending/StatusRec.h"
#include "filing/sending/StatusUpdates.h"
#include "filing/sending/ZendraFormDLL.h"
#include "filing/uzgb/MaakUzgbXbrl.h"
#include "framework/core/Wijzigvlaggen.h"
#include "platform/MessageDlg.h"
#include "platform/core/Printers.h"
#include "platform/core/TestPrinter.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/RapportStatus.h"
#include "printing/UitvoerKanaal.h"
#include "printing/WinRtf.h"
#include "printing/printouts/UzgbAfdruk.h"
#include "store/clientfile/DatumVandaag.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/clientfile/UzgbVelden.h"
#include "tests/filing/sending/ZendraFixture.h"
#include "tests/filing/xbrl/VaBerichtTestSupport.h"

namespace {

namespace fs = std::filesystem;
using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;

// Each test starts from one complete employee's declaration in the global Kad and changes only
// what its case needs. The results are read back from the outbox folders and from Kad itself.
class MaakUzgbXbrlTest : public ZendraTest {
 protected:
  void SetUp() override {
    ZendraTest::SetUp();
    // The clock and the program's own date are separate settings, so both are put on 15-06-2022.
    // The year in the message id, the record's date and the date in the send report are compared
    // with that day.
    platform::KlokTest::Zet(platform::EncodeDate(2022, 6, 15) + platform::EncodeTime(10, 30, 0, 0));
    ZetDatumVandaag("15062022");
    KantoorGegevens = TKantoorGegevens{};
    KantoorGegevens.KantoorNaam1 = "Adviesbureau Veltra";
    KantoorGegevens.BeconNummer = "123456";
    HoofdvensterHaken().Versienummer = [] { return std::string("2022.1"); };
    oudePrinter_ = platform::ZetPrinter(&printer_);
    WinRtf.VerwijderDocumenten();
    BestandGewijzigd = false;
    VerzendverslagUzgb = false;
    Getoond();
    platform::MeldingTest::Wis();
    Kad = TKadRecord{};
    Kad.KlantSoort() = "p";
    Kad.Voornaam() = "J.A.";
    Kad.Tussenvoegsel() = "van";
    Kad.Achternaam() = "Dijk";
    Kad.FiscaalNummer() = "123456782";
    Kad.GeboorteDatum() = "15031975";
    // "1" makes it an employee's declaration and "2" an entrepreneur's. The choice decides whose
    // number and name go into the id and the waiting record.
    Kad.VaKeuze(5048) = "1";
    Kad.VaKeuze(5049) = "1";
    Kad.VaTekst35(3094) = "01072022";
    Kad.VaTekst35(3096) = "VZ-123-B";
    Kad.VaTekst35(3097) = "NL";
    Kad.VaTekst35(3098) = "010-1234567";
    Kad.VaTekst35(3099) = "Pietersen";
    Kad.VaTekst35(3100) = "P.";
    Kad.VaTekst35(3102) = "directeur";
    // This number, the "L" and the sub-number "01" together form 111222333L01, the identifier in
    // the message and the start of its id.
    Kad.VaTekst35(3104) = "111222333";
    Kad.VaKeuze(5051) = "L";
    Kad.VaTekst35(3105) = "01";
    Kad.VaTekst60(4009) = "Transport BV";
  }
  void TearDown() override {
    Kad = TKadRecord{};
    WinRtf.VerwijderDocumenten();
    WinRtf.ZetNaarBestand(true);
    // printer_ is a member of the fixture, so the old printer must be back before the fixture is
    // destroyed; otherwise the global pointer would point to an object that no longer exists.
    platform::ZetPrinter(oudePrinter_);
    AfdrukinstellingenStandaard();
    RapportModuleStart();
    UitvoerModuleStart();
    KantoorGegevens = TKantoorGegevens{};
    BestandGewijzigd = false;
    platform::MeldingTest::Wis();
    ZendraTest::TearDown();
  }
  // Reads the file again on each call, so call it anew after every step that may add or move
  // records.
  std::vector<TStatusRec> Wachtend() const { return Records(StatusMap() + "Waiting.bpi"); }
  std::string Edi() const { return data_ + "Verzenden/EDIfact/"; }
  std::string Verslagen() const { return data_ + "Verzendverslagen/"; }
  std::vector<std::string> Teksten() const {
    std::vector<std::string> t;
    for (const auto& m : Getoond()) t.push_back(m.tekst);
    return t;
  }
  // Nothing placed: no message files and no waiting record.
  void NietsGeplaatst() const {
    // The folder need not exist when nothing was placed, and is_empty would throw on a missing
    // one, so exists is asked first.
    EXPECT_TRUE(!fs::exists(Edi()) || fs::is_empty(Edi()));
    EXPECT_TRUE(Wachtend().empty());
  }

  platform::TTestPrinter printer_;
  platform::TPrinter* oudePrinter_ = nullptr;
};

}  // namespace

TEST_F(MaakUzgbXbrlTest, AnEmployeesDeclarationIsPlacedInTheOutbox) {
  ASSERT_TRUE(MaakUZGBxbrl());
  // The text behind the check is evaluated only when it fails, and then there is at least one
  // message, so index 0 is valid.
  EXPECT_TRUE(Getoond().empty()) << Teksten()[0];
  // The id is the identifier, a "Z", the two-digit year and the run number in four digits:
  // 111222333L01, Z, 22, 0001.
  const std::string id = "111222333L01Z220001";
  const std::string bericht = testsupport::LeesBestand(Edi() + id + ".xbrl");
  for (const std::string& f : Bevindingen(bericht)) ADD_FAILURE() << f;
  EXPECT_NE(bericht.find(">111222333L01</xbrli:identifier>"), std::string::npos);
  EXPECT_EQ(Waarden(bericht, "WithholdingAgentName"), std::vector<std::string>{"Transport BV"});
  const std::string verslag = testsupport::LeesBestand(Verslagen() + id + ".rtf");
  EXPECT_EQ(verslag.rfind("{\\rtf1", 0), 0u);
  EXPECT_NE(verslag.find("In verzendbestand geplaatst: 15-06-2022"), std::string::npos);

  std::vector<TStatusRec> w = Wachtend();
  ASSERT_EQ(w.size(), 1u);
  using namespace StatusVeld;
  EXPECT_EQ(w[0].Tekst(BerichtID), id);
  EXPECT_EQ(w[0].Tekst(FiNummer), "111222333");
  EXPECT_EQ(w[0].Tekst(Naam), "Transport BV");
  EXPECT_EQ(w[0].Tekst(Achternaam), "Transport BV");
  EXPECT_EQ(w[0].Int(ProgramID), 9);
  EXPECT_EQ(w[0].Int(Runnummer), 1);
  EXPECT_EQ(w[0].Int(Jaar), 2022);
  EXPECT_EQ(w[0].Int(Periode), 40);
  EXPECT_EQ(w[0].Int(Periodenummer), 1);
  EXPECT_EQ(w[0].Tekst(VerzendMedium), "d");

  // The run number started at 0 and is raised by the send. The first message uses 1 and the second
  // send below uses 2, so both files can stand side by side.
  EXPECT_EQ(UzgbRunnummer(TKadConstView(Kad)), 1);
  EXPECT_EQ(UzgbStatus(TKadConstView(Kad)), 2);
  EXPECT_EQ(UzgbBerichtId(TKadConstView(Kad)), id);
  EXPECT_EQ(Kad.UzgbDatum().Str(), "15062022");
  EXPECT_TRUE(BestandGewijzigd);
  EXPECT_FALSE(VerzendverslagUzgb);
  EXPECT_TRUE(WinRtf.NaarBestand());
  EXPECT_EQ(WinRtf.AantalDocumenten(), 0);

  // The next send raises the run number again and keeps the first message.
  ASSERT_TRUE(MaakUZGBxbrl());
  EXPECT_EQ(UzgbBerichtId(TKadConstView(Kad)), "111222333L01Z220002");
  EXPECT_TRUE(fs::exists(Edi() + id + ".xbrl"));
  EXPECT_EQ(Wachtend().size(), 2u);
}

TEST_F(MaakUzgbXbrlTest, TheEntrepreneurDeclaresWithTheClientsBsn) {
  Kad.VaKeuze(5048) = "2";
  Kad.VaTekst35(3105) = "";  // no sub-number needed
  UzgbRunnummer(Kad) = 41;
  ASSERT_TRUE(MaakUZGBxbrl());
  // Here the id starts with the client's own number and has no "L" part. Run number 41 was stored,
  // so this send takes 42.
  const std::string id = "123456782Z220042";
  EXPECT_TRUE(fs::exists(Edi() + id + ".xbrl"));
  std::vector<TStatusRec> w = Wachtend();
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0].Tekst(StatusVeld::FiNummer), "123456782");
  EXPECT_EQ(w[0].Tekst(StatusVeld::Naam), "J.A. van Dijk");
  // Naam holds the full name with initials and prefix, Achternaam the surname without "van".
  EXPECT_EQ(w[0].Tekst(StatusVeld::Achternaam), "Dijk");
  EXPECT_EQ(w[0].Int(StatusVeld::Periodenummer), 0);
  EXPECT_EQ(w[0].Int(StatusVeld::Runnummer), 42);
  EXPECT_EQ(UzgbRunnummer(TKadConstView(Kad)), 42);
}

TEST_F(MaakUzgbXbrlTest, ASubNumberOutsideOneToNinetyNinePlacesNothing) {
  // The nearest refused values on either side of 1 to 99. The second round starts from the same
  // Kad, which works only because a refusal changes neither run number nor status.
  for (const char* sub : {"0", "100"}) {
    SCOPED_TRACE(sub);
    platform::MeldingTest::Wis();
    Kad.VaTekst35(3105) = sub;
    Antwoord(platform::mrOk);
    EXPECT_FALSE(MaakUZGBxbrl());
    EXPECT_EQ(Teksten(), std::vector<std::string>{"Fout in MaakUZGBxbrl: \r\nSubnummer niet goed"});
    NietsGeplaatst();
    EXPECT_EQ(UzgbRunnummer(TKadConstView(Kad)), 0);
    EXPECT_EQ(UzgbStatus(TKadConstView(Kad)), 0);
    EXPECT_EQ(Kad.UzgbDatum().Str(), "");
    EXPECT_FALSE(BestandGewijzigd);
    EXPECT_FALSE(VerzendverslagUzgb);
  }
}

TEST_F(MaakUzgbXbrlTest, ARefusedPlacementKeepsTheRecordAndTheStoredId) {
  UzgbRunnummer(Kad) = 3;
  UzgbStatus(Kad) = 1;
  Kad.UzgbDatum() = "01022022";
  // The to-send folder cannot be made: a file stands in its way.
  fs::create_directories(data_);
  // A plain file now has the name the folder needs, so Verzenden/EDIfact/ cannot be created and
  // the placement fails after the message has been built.
  testsupport::SchrijfBestand(data_ + "Verzenden", "geen map");
  for (int i = 0; i < 3; ++i) Antwoord(platform::mrOk);
  EXPECT_FALSE(MaakUZGBxbrl());
  // The placement reports its own failure with its cause; nothing is added to it.
  const std::vector<std::string> t = Teksten();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[1].rfind("Fout in ZetInZendra", 0), 0u) << t[1];
  EXPECT_TRUE(Wachtend().empty());
  EXPECT_EQ(UzgbRunnummer(TKadConstView(Kad)), 3);
  EXPECT_EQ(UzgbStatus(TKadConstView(Kad)), 1);
  EXPECT_EQ(Kad.UzgbDatum().Str(), "01022022");
  // The id made before the build stays; a retry makes the same one.
  EXPECT_EQ(UzgbBerichtId(TKadConstView(Kad)), "111222333L01Z220004");
  EXPECT_FALSE(VerzendverslagUzgb);
  EXPECT_EQ(WinRtf.AantalDocumenten(), 0);
}

TEST_F(MaakUzgbXbrlTest, TheModuleTakesTheDeclarationAndItsStatusIsNeverApplied) {
  ASSERT_TRUE(MaakUZGBxbrl());
  // The start: the module is loaded, shown (it sends what waits) and closed.
  ASSERT_TRUE(ZendraDLL().Laden(0));
  ZendraDLL().Tonen();
  ZendraDLL().Sluiten();
  // Showing the module moved the record from Waiting.bpi to Processing.bpi, with its id unchanged.
  EXPECT_TRUE(Wachtend().empty());
  std::vector<TStatusRec> verwerkt = Records(StatusMap() + "Processing.bpi");
  ASSERT_EQ(verwerkt.size(), 1u);
  EXPECT_EQ(verwerkt[0].Tekst(StatusVeld::BerichtID), "111222333L01Z220001");
  // A declaration has no edition year: the client's status stays "waiting".
  bool afgehandeld = true;
  EXPECT_FALSE(VerwerkStatusRec(verwerkt[0], afgehandeld));
  EXPECT_FALSE(afgehandeld);
  EXPECT_EQ(UzgbStatus(TKadConstView(Kad)), 2);
}
