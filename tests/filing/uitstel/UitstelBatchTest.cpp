// The extension batch over generated client files: the selection pass and
// the pass over all clients land in the outbox with their register lines,
// reports and marks; every instance built is sound; files of at most 3,000
// clients; the faults of placement, building, locks and the register.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "filing/uitstel/UitstelRedenen.h"
#include "filing/uitstel/UitstelRegeling.h"
#include "filing/uitstel/UitstelVerslag.h"
#include "filing/uitstel/XbrlTAL.h"
#include "framework/core/NaamAdres.h"
#include "platform/MessageDlg.h"
#include "store/clientfile/LockBestanden.h"
#include "tests/filing/uitstel/UitstelFixture.h"
#include "tests/filing/xbrl/VaBerichtTestSupport.h"

namespace {

using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;
using TTeksten = std::vector<std::string>;

// Runs the batch the two ways a user can start it. Input and results both pass through the global
// UitstelRegeling, so counts and report lines must be read before the next run changes them.
class UitstelBatchTest : public UitstelRunTest {
 protected:
  bool VerzendSelectie(std::vector<int32_t> selectie) {
    // The flag chooses the route: false takes the clients listed in Selectie, true goes through
    // the whole client file.
    UitstelRegeling.DialoogVlag = false;
    UitstelRegeling.Selectie = std::move(selectie);
    return TXbrl_TAL().MaakVerzendbestanden();
  }
  bool VerzendAlle() {
    UitstelRegeling.DialoogVlag = true;
    return TXbrl_TAL().MaakVerzendbestanden();
  }
  // The one message in the outbox, checked as every instance is.
  std::string EnigBericht() {
    const TTeksten namen = Verzonden();
    EXPECT_EQ(namen.size(), 1u);
    // EXPECT_EQ does not stop the helper, so without this return an empty outbox would lead to
    // reading namen[0] out of range.
    if (namen.empty()) return {};
    const std::string tekst = Bericht(namen[0]);
    EXPECT_EQ(Bevindingen(tekst), TTeksten{});
    return tekst;
  }
  // A client counts as marked when both the request date and the way of requesting, "E", are
  // filled in. A failed run must leave both fields alone.
  static bool Gemarkeerd(int32_t pos) {
    const TKadRecord r = Record(pos);
    return r.UitstelAangevraagd() == "14032022" && r.UitstelVerzoekWijze() == "E";
  }
  std::vector<TStatusRec> Wachtend() const { return Records(StatusMap() + "Waiting.bpi"); }
};

// One message with a company and four persons, each with another form of request, next to two
// clients that must be left out. Positions count from 0 in the order given to MaakKlantBestand, so
// the company built with number 5 is at position 4.
TEST_F(UitstelBatchTest, SelectionOfEveryKindLandsInTheOutbox) {
  TKadRecord individueel = UitstelPersoon(1, "d");
  individueel.OverigUitstel() = "d";
  TKadRecord aanvullend = UitstelPersoon(2, "o");
  aanvullend.OverigUitstel() = "a";
  aanvullend.UitstelRegeling() = "a";
  const char* motivering[] = {"Stukken uit", "het buitenland", "nog niet", "ontvangen"};
  // The motivation is spread over four consecutive text fields, 3086 up to 3089, and comes out as
  // a single fact.
  for (int i = 0; i < 4; ++i) aanvullend.VaTekst35(3086 + i) = motivering[i];
  TKadRecord afmelden = UitstelPersoon(3);
  afmelden.OverigUitstel() = "m";
  TKadRecord ongeldig = UitstelPersoon(4);
  // Fails the eleven-test for a BSN: 9+16+21+24+25+24+21+16-9 makes 147, which is not a multiple
  // of 11.
  ongeldig.FiscaalNummer() = "123456789";
  TKadRecord elders = UitstelPersoon(6);
  elders.UitstelRegeling() = "n";
  MaakKlantBestand({UitstelPersoon(0), individueel, aanvullend, afmelden, UitstelVennootschap(5), ongeldig, elders,
                    UitstelPersoon(7)});

  // The selection's order, not the file's, is the order of the message.
  ASSERT_TRUE(VerzendSelectie({4, 0, 1, 2, 3, 5, 6}));
  const std::string t = EnigBericht();
  EXPECT_EQ(Verzonden(), TTeksten{"123456U2102.xbrl"});
  EXPECT_EQ(Waarden(t, "TaxpayerIdentificationNumber"),
            (TTeksten{GeldigNummer(5, true), GeldigNummer(0, false), GeldigNummer(1, false), GeldigNummer(2, false),
                      GeldigNummer(3, false)}));
  // Follows the selection order: the company and client 0 ask for ordinary extension with 1, then
  // "d" gives 4, "a" gives 6 and "m" gives 9.
  EXPECT_EQ(Waarden(t, "PostponementRequestType"), (TTeksten{"1", "1", "4", "6", "9"}));
  EXPECT_EQ(Waarden(t, "TaxName"), (TTeksten{"0", "1", "1", "1", "1"}));
  EXPECT_EQ(Waarden(t, "TaxpayerSurname"), (TTeksten{"Bakkerij 5 BV", "Klant0", "Klant1", "Klant2", "Klant3"}));
  EXPECT_EQ(Waarden(t, "TaxpayerPrefix"), (TTeksten{"van", "van"}));
  // Four for five clients, because the company has no initials and an empty fact is not written.
  EXPECT_EQ(Waarden(t, "TaxpayerInitials").size(), 4u);
  EXPECT_EQ(Waarden(t, "FinancialYearStart"),
            (TTeksten{"2021-07-01", "2021-01-01", "2021-01-01", "2021-01-01", "2021-01-01"}));
  EXPECT_EQ(Waarden(t, "FinancialYearEnd"),
            (TTeksten{"2022-06-30", "2021-12-31", "2021-12-31", "2021-12-31", "2021-12-31"}));
  // The four lines joined by CR LF; the builder writes a line break as "|".
  EXPECT_EQ(Waarden(t, "SpecialMotivationPostponementTaxConsultant"),
            TTeksten{"Stukken uit|het buitenland|nog niet|ontvangen"});
  EXPECT_EQ(Waarden(t, "TaxConsultantNumber"), TTeksten{"123456"});
  EXPECT_EQ(Waarden(t, "TaxConsultantMessageAttribute"), TTeksten{"123456U2102"});
  EXPECT_EQ(Waarden(t, "TaxConsultantSurname"), TTeksten{"Vries"});
  EXPECT_EQ(Waarden(t, "TaxConsultantTelephoneNumber"), TTeksten{"0205551234"});
  EXPECT_EQ(Waarden(t, "SoftwarePackageVersion"), TTeksten{"2022.1"});
  EXPECT_EQ(Waarden(t, "MotivationCodeTaxConsultant"), TTeksten{});
  EXPECT_EQ(Feiten(t, "TaxName")[0].Context, "iUitstel");

  // The register, the status record and the send report.
  EXPECT_EQ(Register(), "002 123456 14032022 Uitstel2021\r\n");
  const auto wachtend = Wachtend();
  ASSERT_EQ(wachtend.size(), 1u);
  EXPECT_EQ(wachtend[0].Tekst(StatusVeld::BerichtID), "123456U2102");
  EXPECT_EQ(wachtend[0].Int(StatusVeld::ProgramID), 211);
  EXPECT_EQ(wachtend[0].Int(StatusVeld::Runnummer), 2);
  EXPECT_EQ(wachtend[0].Int(StatusVeld::Jaar), 2021);
  EXPECT_EQ(wachtend[0].Tekst(StatusVeld::FiNummer), "111222333");
  EXPECT_EQ(wachtend[0].Tekst(StatusVeld::Naam), "Adviesbureau Veltra");
  const std::string rtf = Bytes(VerslagMap() + "123456U2102.rtf");
  EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
  EXPECT_NE(rtf.find("Aantal klanten in verzendbestand: 5"), std::string::npos);

  // The marks of the clients sent; the others untouched.
  for (int32_t pos : {0, 1, 2, 3, 4}) EXPECT_TRUE(Gemarkeerd(pos)) << pos;
  EXPECT_EQ(Record(2).UitstelRegeling(), "a");
  EXPECT_EQ(Record(0).UitstelRegeling(), "e");
  for (int32_t pos : {5, 6, 7}) EXPECT_EQ(Record(pos).UitstelAangevraagd(), "") << pos;
  EXPECT_FALSE(ErZijnRecordLocks());

  // The run's report.
  const TTeksten verslag = UitstelRegeling.TotaalVerslag.Lines();
  // Twelve lines: the count, a blank, five clients, a blank, the heading and the line below it,
  // and two clients left out.
  ASSERT_EQ(verslag.size(), 12u);
  EXPECT_EQ(verslag[0], "Aantal klanten in verzendbestand: 5");
  EXPECT_EQ(verslag[1], "");
  EXPECT_EQ(verslag[2], FiscaalNummerOpmaak(GeldigNummer(5, true)) + "   " + Kol("Bakkerij 5 BV", 29) + "  _");
  // The third client line is the third of the selection, position 1. Its last 22 characters are
  // the remark including the gap before it.
  EXPECT_EQ(verslag[4].substr(verslag[4].size() - 22), "  _Individueel uitstel");
  EXPECT_EQ(verslag[7], "");
  EXPECT_EQ(verslag[8], "NIET in verzendbestand opgenomen");
  EXPECT_EQ(verslag[10], "1234 56 789   " + Kol("J. Klant4", 19) + "  _Ongeldig BSN (123456789) Klant4");
  // The first 14 characters hold the number column, eleven for the grouped number and three
  // spaces, and are skipped here.
  EXPECT_EQ(verslag[11].substr(14),
            Kol("J. Klant6", 19) + "  _Uitstelregeling moet op \"Elektronisch\" of \"Apart\" staan");

  // A client requested before is not asked again (another choice than "n" would be).
  Antwoord(platform::mrOk);
  EXPECT_FALSE(VerzendSelectie({0}));
  EXPECT_EQ(Getoond().back().tekst, "In de selectie zijn geen geschikte records aanwezig");
  // Another client later gets the next run.
  ASSERT_TRUE(VerzendSelectie({7}));
  // The refused run in between used up no number: the next file is 03, directly after 02.
  EXPECT_EQ(Verzonden(), (TTeksten{"123456U2102.xbrl", "123456U2103.xbrl"}));
  EXPECT_EQ(Register(), "002 123456 14032022 Uitstel2021\r\n003 123456 14032022 Uitstel2021\r\n");
  EXPECT_EQ(Bevindingen(Bericht("123456U2103.xbrl")), TTeksten{});
  EXPECT_EQ(Waarden(Bericht("123456U2103.xbrl"), "PostponementSpecification").size(), 1u);
}

// Eight clients, of which four go into the file and four are left out, each for a different
// reason. The reasons must add up to AantalUitgesloten, and only the clients in the file may be
// marked.
TEST_F(UitstelBatchTest, AllClientsPassTakesOnlyThoseUnderTheScheme) {
  TKadRecord kort = UitstelVennootschap(2);
  kort.BoekjaarBegin() = "010721";  // passes the book-year rules, but is no ddmmyyyy date
  kort.BoekjaarEinde() = "300622";
  TKadRecord aanvullend = UitstelPersoon(3);
  aanvullend.OverigUitstel() = "a";
  TKadRecord aangevraagd = UitstelPersoon(4);
  aangevraagd.UitstelAangevraagd() = "01032022";
  TKadRecord papier = UitstelPersoon(5);
  papier.UitstelRegeling() = "p";
  MaakKlantBestand({UitstelPersoon(0, "p"), UitstelPersoon(1, "d"), kort, aanvullend, aangevraagd, papier,
                    UitstelPersoon(6, "o"), UitstelVennootschap(7)});
  ASSERT_TRUE(VerzendAlle());
  const std::string t = EnigBericht();
  EXPECT_EQ(Waarden(t, "TaxpayerIdentificationNumber"),
            (TTeksten{GeldigNummer(0, false), GeldigNummer(1, false), GeldigNummer(6, false), GeldigNummer(7, true)}));
  EXPECT_EQ(Waarden(t, "PostponementRequestType"), (TTeksten{"1", "1", "1", "1"}));
  // The company comes last in the file order and keeps its broken book year, where the persons
  // have the calendar year.
  EXPECT_EQ(Waarden(t, "FinancialYearStart").back(), "2021-07-01");

  const TUitstelRegeling& u = UitstelRegeling;
  EXPECT_EQ(u.AantalInBestand, 4);
  EXPECT_EQ(u.AantalVerzoeken, 4);
  EXPECT_EQ(u.AantalOndernemers, 1);
  EXPECT_EQ(u.AantalVennootschappen, 1);
  // The client with the six-digit date passes the selection and only fails while its tuple is
  // written, so it is counted under the XML error.
  EXPECT_EQ(u.PerReden[urXmlFout], 1);
  EXPECT_EQ(u.PerReden[urAanvullend], 1);
  EXPECT_EQ(u.PerReden[urReedsIngezonden], 1);
  EXPECT_EQ(u.PerReden[urAlleenPapier], 1);
  EXPECT_EQ(u.AantalUitgesloten, 4);

  for (int32_t pos : {0, 1, 6, 7}) {
    EXPECT_TRUE(Gemarkeerd(pos)) << pos;
    EXPECT_EQ(Record(pos).UitstelStatus(), 1) << pos;
  }
  // Position 4 is missing from this list because it already had a request; the next check shows
  // that its older date is not overwritten.
  for (int32_t pos : {2, 3, 5}) EXPECT_EQ(Record(pos).UitstelVerzoekWijze(), "") << pos;
  EXPECT_EQ(Record(4).UitstelAangevraagd(), "01032022");
  EXPECT_EQ(Register(), "002 123456 14032022 Uitstel2021\r\n");
  // The send report is the consultant page.
  const std::string rtf = Bytes(VerslagMap() + "123456U2102.rtf");
  EXPECT_NE(rtf.find("Consulent info uitstel verzendbestand 2021"), std::string::npos);
  // The reason for the client that failed during writing has to reach the printed page as well,
  // not only the counter.
  EXPECT_NE(rtf.find("Fout in schrijven naar XML verzendbestand"), std::string::npos);
}

// 7000 clients split into 3000, 3000 and 1000, with the runs 2, 3 and 4. Each file has its own
// message id, register line and waiting entry.
TEST_F(UitstelBatchTest, SevenThousandClientsGoInFilesOfThreeThousand) {
  std::vector<TKadRecord> klanten;
  std::vector<int32_t> selectie;
  for (int i = 0; i < 7000; ++i) {
    klanten.push_back(UitstelPersoon(i));
    selectie.push_back(i);
  }
  MaakKlantBestand(klanten);
  ASSERT_TRUE(VerzendSelectie(selectie));
  const TTeksten namen = Verzonden();
  ASSERT_EQ(namen, (TTeksten{"123456U2102.xbrl", "123456U2103.xbrl", "123456U2104.xbrl"}));
  const size_t aantallen[] = {3000, 3000, 1000};
  for (size_t i = 0; i < 3; ++i) {
    const std::string t = Bericht(namen[i]);
    EXPECT_EQ(Bevindingen(t), TTeksten{}) << namen[i];
    EXPECT_EQ(Waarden(t, "TaxpayerIdentificationNumber").size(), aantallen[i]) << namen[i];
    // The first eleven characters are the file name without ".xbrl", so the id inside each message
    // must match the name of its file.
    EXPECT_EQ(Waarden(t, "TaxConsultantMessageAttribute"), TTeksten{namen[i].substr(0, 11)});
  }
  // Two full files take clients 0 up to 5999, so the third has to open with 6000; another number
  // would mean a client lost or sent twice at a boundary.
  EXPECT_EQ(Waarden(Bericht(namen[2]), "TaxpayerIdentificationNumber").front(), GeldigNummer(6000, false));
  EXPECT_EQ(Register(), "002 123456 14032022 Uitstel2021\r\n003 123456 14032022 Uitstel2021\r\n"
                        "004 123456 14032022 Uitstel2021\r\n");
  EXPECT_EQ(Wachtend().size(), 3u);
  EXPECT_TRUE(Gemarkeerd(0));
  EXPECT_TRUE(Gemarkeerd(6999));
  // The report opens with the first file's own count of 3000, not with the 7000 of the whole run.
  EXPECT_EQ(UitstelRegeling.TotaalVerslag[0], "Aantal klanten in verzendbestand: 3000");
  EXPECT_FALSE(ErZijnRecordLocks());
}

// At exactly 3000 the file is full just as the clients run out. Starting a new file at that moment
// would give a message without clients and a second register line.
TEST_F(UitstelBatchTest, ExactlyAFullFileLeavesNoEmptySecondFile) {
  std::vector<TKadRecord> klanten;
  for (int i = 0; i < 3000; ++i) klanten.push_back(UitstelPersoon(i));
  MaakKlantBestand(klanten);
  ASSERT_TRUE(VerzendAlle());
  EXPECT_EQ(Verzonden(), TTeksten{"123456U2102.xbrl"});
  EXPECT_EQ(Register(), "002 123456 14032022 Uitstel2021\r\n");
}

TEST_F(UitstelBatchTest, NothingQualifiesMakesNoFile) {
  TKadRecord r = UitstelPersoon(0);
  // A date as former client is enough to keep an otherwise suitable client out.
  r.VoormaligeKlant() = "01012022";
  MaakKlantBestand({r, UitstelPersoon(1)});
  Antwoord(platform::mrOk);
  EXPECT_FALSE(VerzendSelectie({0}));
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst, "In de selectie zijn geen geschikte records aanwezig");
  // Kind 3 never finds any.
  UitstelRegeling.BatchSoort = VpbTweedeBoekjaarBatch;
  Antwoord(platform::mrOk);
  EXPECT_FALSE(VerzendSelectie({1}));
  EXPECT_EQ(Verzonden(), TTeksten{});
  // The register is not even created, so a run without clients takes no run number.
  EXPECT_FALSE(std::filesystem::exists(root_ + "/klanten/XMLReg.DR"));
  EXPECT_EQ(Record(1).UitstelAangevraagd(), "");
}

// Registering and marking come after placement. A message that could not be saved must therefore
// leave the clients as they were, so that the same selection can simply be sent again.
TEST_F(UitstelBatchTest, ARefusedPlacementLeavesTheClientsForTheNextRun) {
  MaakKlantBestand({UitstelPersoon(0), UitstelPersoon(1)});
  // A file where the to-send folder should be: the message cannot be saved.
  testsupport::SchrijfBestand(data_ + "Verzenden", "");
  Antwoord(platform::mrOk);  // the save's own report
  Antwoord(platform::mrOk);
  EXPECT_FALSE(VerzendSelectie({0, 1}));
  ASSERT_EQ(Getoond().size(), 2u);
  // The second dialog is the one from ZetInZendra; the first reports the failed save itself.
  EXPECT_EQ(Getoond()[1].tekst.rfind("Fout in ZetInZendra", 0), 0u);
  EXPECT_EQ(Record(0).UitstelAangevraagd(), "");
  EXPECT_EQ(Record(1).UitstelVerzoekWijze(), "");
  EXPECT_FALSE(std::filesystem::exists(root_ + "/klanten/XMLReg.DR"));
  EXPECT_FALSE(ErZijnRecordLocks());

  std::filesystem::remove(data_ + "Verzenden");
  // The same selection succeeds once the obstacle is gone, with both clients in the message, so
  // the failed attempt left nothing behind that excludes them.
  ASSERT_TRUE(VerzendSelectie({0, 1}));
  EXPECT_EQ(Waarden(EnigBericht(), "PostponementSpecification").size(), 2u);
  EXPECT_TRUE(Gemarkeerd(0));
  EXPECT_TRUE(Gemarkeerd(1));
}

TEST_F(UitstelBatchTest, ABuilderErrorAbortsTheRunAndMarksNobody) {
  MaakKlantBestand({UitstelPersoon(0), UitstelPersoon(1)});
  // The telephone number belongs to the sender block, which the whole message needs. There is no
  // single client to leave out, so the run ends with an exception.
  KantoorGegevens.ContactTelefoon = "";  // an empty fact: the builder reports it
  try {
    VerzendSelectie({0, 1});
    // Without this line the test would also pass if the run ended normally.
    FAIL() << "no error";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "Telefoonnummer belastingconsulentis niet ingevuld.");
  }
  EXPECT_EQ(Verzonden(), TTeksten{});
  EXPECT_EQ(Record(0).UitstelAangevraagd(), "");
  // The exception leaves the run halfway, so the locks taken on the selected clients must be
  // released on that path too.
  EXPECT_FALSE(ErZijnRecordLocks());
}

TEST_F(UitstelBatchTest, AClientWithAnEmptyFactIsReportedAndLeftOutAndTheRunGoesOn) {
  // An additional extension without its motivation in the second file: that
  // client is named in the report and not marked, the others are placed.
  std::vector<TKadRecord> klanten;
  std::vector<int32_t> selectie;
  for (int i = 0; i < 3002; ++i) {
    klanten.push_back(UitstelPersoon(i));
    selectie.push_back(i);
  }
  // Position 3000 is the first client of the second file. That file is offered 3000 and 3001 and
  // keeps only 3001.
  klanten[3000].OverigUitstel() = "a";
  MaakKlantBestand(klanten);
  ASSERT_TRUE(VerzendSelectie(selectie));
  const TTeksten namen = Verzonden();
  ASSERT_EQ(namen, (TTeksten{"123456U2102.xbrl", "123456U2103.xbrl"}));
  const std::string tweede = Bericht(namen[1]);
  EXPECT_EQ(Bevindingen(tweede), TTeksten{});
  EXPECT_EQ(Waarden(tweede, "TaxpayerIdentificationNumber"), TTeksten{GeldigNummer(3001, false)});
  EXPECT_EQ(Waarden(tweede, "SpecialMotivationPostponementTaxConsultant"), TTeksten{});
  EXPECT_EQ(Register(), "002 123456 14032022 Uitstel2021\r\n003 123456 14032022 Uitstel2021\r\n");
  EXPECT_TRUE(Gemarkeerd(2999));
  EXPECT_EQ(Record(3000).UitstelAangevraagd(), "");
  EXPECT_TRUE(Gemarkeerd(3001));
  // Counts the second file alone: one request, although 3001 clients were sent in the run as a
  // whole.
  EXPECT_EQ(UitstelRegeling.AantalVerzoeken, 1);
  const TTeksten verslag = UitstelRegeling.TotaalVerslag.Lines();
  EXPECT_EQ(verslag.back().substr(verslag.back().size() - 22), "  _Fout bij maken XBRL");
  EXPECT_FALSE(ErZijnRecordLocks());
}

// The first file runs from client 0 through 3000 without client 10, which makes 3000. Clients 3001
// and 3003 remain for the second file, with 3002 left out.
TEST_F(UitstelBatchTest, EachFileOfTheAllClientsPassReportsItsOwnCounts) {
  // 3,004 clients, one on paper in each file: the second file's report
  // counts its own two clients and one exclusion, not the run's.
  std::vector<TKadRecord> klanten;
  for (int i = 0; i < 3004; ++i) klanten.push_back(UitstelPersoon(i));
  klanten[10].UitstelRegeling() = "p";
  klanten[3002].UitstelRegeling() = "p";
  MaakKlantBestand(klanten);
  ASSERT_TRUE(VerzendAlle());
  ASSERT_EQ(Verzonden(), (TTeksten{"123456U2102.xbrl", "123456U2103.xbrl"}));
  const TUitstelRegeling& u = UitstelRegeling;
  // After the run the counters hold the last file's figures, so they have to start again whenever
  // a new file is begun.
  EXPECT_EQ(u.AantalInBestand, 2);
  EXPECT_EQ(u.AantalVerzoeken, 2);
  EXPECT_EQ(u.PerReden[urAlleenPapier], 1);
  EXPECT_EQ(u.AantalUitgesloten, 1);
  struct Geval {
    const char* verslag;
    const char *inBestand, *verzoeken, *uitgesloten;
  } gevallen[] = {{"123456U2102.rtf", "3000", "3.000", "1"}, {"123456U2103.rtf", "2", "2", "1"}};
  // The first file's total appears as 3000 in one place and as 3.000 in another, because the
  // number of requests is printed with a thousands point.
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.verslag);
    const std::string rtf = Bytes(VerslagMap() + g.verslag);
    // Finds the label in the RTF text and returns the first number after it, skipping any markup
    // in between. Points are taken as part of the number, so "3.000" comes back whole; a missing
    // label gives "?".
    auto getalNa = [&](const std::string& label) {
      const size_t p = rtf.find(label);
      if (p == std::string::npos) return std::string("?");
      size_t b = rtf.find_first_of("0123456789", p + label.size());
      size_t e = rtf.find_first_not_of("0123456789.", b);
      return rtf.substr(b, e - b);
    };
    EXPECT_EQ(getalNa("Totaal aantal klanten in verzendbestand:"), g.inBestand);
    EXPECT_EQ(getalNa("Aantal uitstelverzoeken"), g.verzoeken);
    EXPECT_EQ(getalNa("Totaal NIET in verzendbestand"), g.uitgesloten);
  }
}

// The middle client's book year cannot be turned into a date, so writing fails when its tuple has
// already been started.
TEST_F(UitstelBatchTest, AFailedTupleLeavesNoLockAndNoHalfTuple) {
  TKadRecord kort = UitstelVennootschap(1);
  kort.BoekjaarBegin() = "010721";
  kort.BoekjaarEinde() = "300622";
  MaakKlantBestand({UitstelPersoon(0), kort, UitstelPersoon(2)});
  ASSERT_TRUE(VerzendSelectie({0, 1, 2}));
  const std::string t = EnigBericht();
  EXPECT_EQ(Waarden(t, "TaxpayerIdentificationNumber"), (TTeksten{GeldigNummer(0, false), GeldigNummer(2, false)}));
  // Two values and not three: what had been written for the failed client before the error must be
  // taken out again.
  EXPECT_EQ(Waarden(t, "TaxName"), (TTeksten{"1", "1"}));
  EXPECT_FALSE(ErZijnRecordLocks());
  EXPECT_EQ(Record(1).UitstelAangevraagd(), "");
  EXPECT_EQ(UitstelRegeling.AantalVerzoeken, 2);
  const TTeksten verslag = UitstelRegeling.TotaalVerslag.Lines();
  EXPECT_EQ(verslag.back().substr(verslag.back().size() - 22), "  _Fout bij maken XBRL");
}

TEST_F(UitstelBatchTest, AClientLockedElsewhereIsSkippedOrNamedAsNotMarked) {
  MaakKlantBestand({UitstelPersoon(0), UitstelPersoon(1)});
  // Held by another workstation while the selection pass reads it: not in the file.
  ASSERT_EQ(LockRecord(UitstelBestandsnaam(), 2), 0);
  ASSERT_TRUE(VerzendSelectie({0, 1}));
  EXPECT_EQ(Waarden(EnigBericht(), "PostponementSpecification").size(), 1u);
  EXPECT_EQ(UitstelRegeling.TotaalVerslag.Lines().back().substr(14),
            Kol("J. van Klant1", 19) + "  _Klant wordt verwerkt door iemand anders.");
  EXPECT_EQ(Record(1).UitstelAangevraagd(), "");

  // The pass over all clients reads without lock: sent, but it cannot be marked.
  std::filesystem::remove_all(data_ + "Verzenden");
  ASSERT_TRUE(VerzendAlle());
  // Client 0 was marked by the first run, so only client 1 still qualifies.
  EXPECT_EQ(Waarden(EnigBericht(), "TaxpayerIdentificationNumber"), TTeksten{GeldigNummer(1, false)});
  EXPECT_EQ(Record(1).UitstelAangevraagd(), "");
  ASSERT_EQ(UitstelRegeling.NietGemarkeerd.size(), 1u);
  EXPECT_EQ(UitstelRegeling.NietGemarkeerd[0].substr(14), "J. van Klant1");
  const TTeksten verslag = UitstelRegeling.TotaalVerslag.Lines();
  ASSERT_GE(verslag.size(), 2u);
  EXPECT_EQ(verslag[verslag.size() - 3], UitstelNietGemarkeerdKop);
  // The test's own lock has to go first; the check after it then shows that neither run left one
  // of its own.
  EXPECT_EQ(UnlockRecord(UitstelBestandsnaam(), 2), 0);
  EXPECT_FALSE(ErZijnRecordLocks());
}

TEST_F(UitstelBatchTest, ARegisterThatCannotBeWrittenIsReportedAndTheFileStands) {
  MaakKlantBestand({UitstelPersoon(0)});
  // A folder under the register's name makes writing the register impossible.
  std::filesystem::create_directories(root_ + "/klanten/XMLReg.DR");
  Antwoord(platform::mrOk);
  // The run still succeeds, because the message is already in the outbox by then. The client is
  // marked as well, or a next run would send the same request again.
  EXPECT_TRUE(VerzendSelectie({0}));
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_NE(Getoond()[0].tekst.find("Runnummer 2 is niet vastgelegd"), std::string::npos);
  EXPECT_EQ(Verzonden(), TTeksten{"123456U2102.xbrl"});
  EXPECT_TRUE(Gemarkeerd(0));
}

}  // namespace
