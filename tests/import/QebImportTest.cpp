// The Solmer driver and the year conversion on a client file: book years of
// a calendar and a broken year, the functional currency and the currencies
// the euro replaced, a company added and then found by its fiscal number, and
// last year's records made into this year's.
#include <gtest/gtest.h>

#include <memory>

#include "import/ConverteerKlant.h"
#include "import/ImportVariabelen.h"
#include "import/QebImport.h"
#include "import/solmer/QebVariabelen.h"
#include "import/ZoekRecord.h"
#include "tests/import/ImportTestBasis.h"

using platform::MeldingTest::Antwoord;

class QebImportTest : public ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    reservering_ = std::make_unique<TQebReservering>();
    QebAangifteNaam = "bv";
  }
  void TearDown() override {
    reservering_.reset();
    ImportTest::TearDown();
  }
  static void Bedrijf(TQebVariabelen& set) {
    set.Strings[1] = "Bakkerij De Korenaar BV";
    set.Strings[4] = "8000.00.006";
    set.Strings[3] = "Utrecht";
    set.Strings[21] = "Molenweg";
    set.Strings[22] = "3";
    set.Strings[20] = "3511AB";
    set.Strings[29] = "123 Utrecht";
  }
  std::unique_ptr<TQebReservering> reservering_;
};

TEST_F(QebImportTest, BookYearsOfLastYearsReturn) {
  struct Geval {
    const char* einde;
    const char* kalender;
    const char* begin, *eind, *vaBegin, *vaEind;
  };
  const Geval gevallen[] = {
      {"31122021", "j", "", "", "01012022", "31122022"},
      {"30062021", "", "01072021", "30062022", "01072022", "30062023"},
      {"", "", "", "", "", ""},
  };
  JaarKeuze = "1";
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.einde);
    Kad = TKadRecord();
    Kad.KlantSoort() = "v";
    Kad.UitstelRegeling() = "e";
    QebVorig.Strings[8] = g.einde;
    QebNaarKlant(ImportCijfers, aangiften_);
    const TKadConstView k(Kad);
    EXPECT_EQ(k.VaKeuze(5056), g.kalender);
    EXPECT_EQ(k.BoekjaarBegin(), g.begin);
    EXPECT_EQ(k.BoekjaarEinde(), g.eind);
    EXPECT_EQ(k.VaBoekjaarBegin(), g.vaBegin);
    EXPECT_EQ(k.VaBoekjaarEinde(), g.vaEind);
  }
}

TEST_F(QebImportTest, FunctionalCurrency) {
  struct Geval {
    const char* jaar;
    const char* valuta;
    const char* keuze;
  };
  const Geval gevallen[] = {
      {"2", "", "n"},      {"2", "USD", "j"}, {"2", "DEM", "n"}, {"2", "dem", "n"}, {"2", "ESP", "n"},
      {"2", "EM", "j"},    {"2", "UF", "j"},  // fragments of the list are no codes of it
      {"2", "CYP", "j"},   {"1", "CYP", "n"}, {"1", "SIT", "n"}, {"1", "GBP", "j"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.jaar) + g.valuta);
    JaarKeuze = g.jaar;
    TQebVariabelen& set = JaarKeuze == "2" ? QebHuidig : QebVorig;
    set.Strings[16] = g.valuta;
    set.BiljetArray[160] = 1.25L;
    set.BiljetArray[152] = 0.8L;
    set.BiljetArray[61] = 1000;
    set.BiljetArray[63] = 200;
    set.BiljetArray[94] = 30;
    set.BiljetArray[203] = 4;
    set.BiljetArray[108] = 50;
    Kad = TKadRecord();
    QebNaarKlant(ImportCijfers, aangiften_);
    const TKadConstView k(Kad);
    EXPECT_EQ(k.VaKeuze(5014), g.keuze);
    EXPECT_EQ(k.VaTekst50(2004), std::string(g.valuta).substr(0, 3));
    EXPECT_EQ(k.VaVpbBedrag(6006), *g.valuta ? 1.25L : 0.0L);
    EXPECT_EQ(k.VaVpbBedrag(6004), 1000.0L);
    EXPECT_EQ(k.VaVpbBedrag(6007), 200.0L);
    EXPECT_EQ(k.VaVpbBedrag(6015), 34.0L);
    EXPECT_EQ(k.VaVpbBedrag(6001), 50.0L);
    // Figures only: no identity.
    EXPECT_EQ(k.KlantSoort(), "");
  }
}

TEST_F(QebImportTest, ACompanyAddedAndThenFoundByItsFiscalNumber) {
  Open(0);
  QebDoel = "u";
  QebUitstelDeel = "n";
  Bedrijf(QebHuidig);
  QebHuidig.Strings[7] = "01012021";
  QebHuidig.Strings[8] = "31122021";
  bool ja = false, nee = false;
  QebImporteerKlant(true, aangiften_, ja, aantal_, nee, VaControles());
  ASSERT_EQ(AantalInBestand(), 1);
  const TKadRecord r = RecordInBestand(0);
  EXPECT_EQ(r.KlantSoort(), "v");
  EXPECT_EQ(r.UitstelRegeling(), "e");
  EXPECT_EQ(r.BuitenlandsBelastingplichtig(), "n");
  EXPECT_EQ(r.Bedrijfsnaam(), "Bakkerij De Korenaar BV");
  EXPECT_EQ(r.FiscaalNummer(), "800000006");
  EXPECT_EQ(r.Straat(), "Molenweg");
  EXPECT_EQ(r.GekoppeldBestand(), aangiften_ + "bv");
  EXPECT_EQ(r.BoekjaarBegin(), "01012021");
  EXPECT_EQ(r.VaBoekjaarEinde(), "31122022");
  EXPECT_EQ(r.UitstelTot(), "01052023");
  EXPECT_EQ(aantal_, 1);
  // A return without VA figures: the computed assessments are nil.
  for (int32_t n : {6005, 6017, 6018, 6014}) EXPECT_EQ(static_cast<long double>(r.VaVpbBedrag(n)), 0.0L) << n;

  Antwoord(platform::mrNo);
  QebImporteerKlant(false, aangiften_, ja, aantal_, nee, VaControles());
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst, "Fi-nummer 800000006 komt al voor! Gegevens overschrijven?");
  EXPECT_EQ(AantalInBestand(), 1);
  EXPECT_EQ(aantal_, 1);
}

// A company imported with its figures: the content checks mark its VA, with
// an error when the return has no book year and so the VA none either.
TEST_F(QebImportTest, TheContentChecksMarkTheImportedVa) {
  const struct {
    const char* einde;
    const char* fout;
  } gevallen[] = {{"31122021", "n"}, {"", "j"}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.einde);
    Open(0);
    QebDoel = "u";
    QebUitstelDeel = "p";
    Bedrijf(QebHuidig);
    QebHuidig.Strings[7] = "01012021";
    QebHuidig.Strings[8] = g.einde;
    QebHuidig.BiljetArray[61] = 100000;
    bool ja = false, nee = false;
    QebImporteerKlant(true, aangiften_, ja, aantal_, nee, VaControles());
    ASSERT_EQ(AantalInBestand(), 1);
    const TKadRecord r = RecordInBestand(0);
    EXPECT_EQ(r.VaVpbBedrag(6004), 100000);
    EXPECT_EQ(r.VaIbBedrag(1185), 1);
    EXPECT_EQ(r.VaKeuze(5044), g.fout);
  }
}

TEST_F(QebImportTest, ConversionOfLastYearsRecords) {
  Open(0);
  ZoekRecordNummer(true, "", 0);
  UitstelBestand.Seek(0);
  VorigJaarKlant = TKadRecord();
  VorigJaarKlant.Voornaam() = "A.";
  VorigJaarKlant.Achternaam() = "de Vries";
  VorigJaarKlant.FiscaalNummer() = "12345678";
  VorigJaarKlant.Straat() = "Kerkstraat";
  VorigJaarKlant.BehandeldDoor() = "JdV";
  VorigJaarKlant.AccountantExtra() = "extra";
  VorigJaarKlant.NotitiePermanent() = "blijft";
  VorigJaarKlant.NotitieDitJaar() = "gaat";
  VorigJaarKlant.ImportWaarde1() = 5;
  VorigJaarKlant.PlanMaandInlever() = 4;
  ConverteerKlant(4);
  ASSERT_EQ(AantalInBestand(), 1);
  TKadRecord r = RecordInBestand(0);
  EXPECT_EQ(r.KlantSoort(), "p");  // an empty type
  EXPECT_EQ(r.Achternaam(), "de Vries");
  EXPECT_EQ(r.FiscaalNummer(), "012345678");
  EXPECT_EQ(r.Straat(), "Kerkstraat");
  EXPECT_EQ(r.BehandeldDoor(), "JdV");
  EXPECT_EQ(r.AccountantExtra(), "extra");
  EXPECT_EQ(r.NotitiePermanent(), "blijft");
  EXPECT_EQ(r.NotitieDitJaar(), "");
  EXPECT_EQ(r.ImportWaarde1(), 0);
  EXPECT_EQ(r.PlanMaandInlever(), 4);
  EXPECT_EQ(r.UitstelRegeling(), "e");
  EXPECT_EQ(r.UitstelTot(), "01052023");
  EXPECT_EQ(r.EigenIndex(), 0);
  // A later record of last year with the same number is found.
  EXPECT_EQ(ZoekRecordNummer(false, "12345678", 1), 1);

  // A company with a broken book year: the year comes with the VA data, and
  // gives the scheme "a" and, without extension, the broken-year date.
  UitstelDatumKeuze = 1;
  VorigJaarKlant = TKadRecord();
  VorigJaarKlant.KlantSoort() = "v";
  VorigJaarKlant.Bedrijfsnaam() = "Korenaar BV";
  VorigJaarKlant.Achternaam() = "niet voor een bedrijf";
  VorigJaarKlant.FiscaalNummer() = "800000006";
  VorigJaarKlant.VaBoekjaarBegin() = "01072021";
  VorigJaarKlant.VaBoekjaarEinde() = "30062022";
  ConverteerKlant(4);
  ASSERT_EQ(AantalInBestand(), 2);
  r = RecordInBestand(1);
  EXPECT_EQ(r.Bedrijfsnaam(), "Korenaar BV");
  EXPECT_EQ(r.Achternaam(), "");
  EXPECT_EQ(r.BoekjaarEinde(), "30062022");
  EXPECT_EQ(r.UitstelRegeling(), "a");
  EXPECT_EQ(r.UitstelTot(), "01122022");
  EXPECT_EQ(r.EigenIndex(), 1);
  EXPECT_EQ(StopVerwerking, 0);
}

TEST(ImportVariabelen, YearChoiceAndFreeSpace) {
  EXPECT_EQ(JaarKeuzeTekst(-1), "1");
  EXPECT_EQ(JaarKeuzeTekst(0), "1");
  EXPECT_EQ(JaarKeuzeTekst(1), "2");
  EXPECT_EQ(JaarKeuzeTekst(2), "1");
  // A drive is the mount point of a folder; empty is the current folder.
  EXPECT_GE(VrijeRuimteOpStation(""), 0);
  EXPECT_GE(VrijeRuimteOpStation(testsupport::TestRoot()), 0);
  EXPECT_EQ(VrijeRuimteOpStation(testsupport::TestRoot() + "/bestaat-niet"), -1);
}

TEST_F(QebImportTest, LookupsOfTheKeyList) {
  Open(4, [](int32_t i, TKadRecord& r) {
    const char* nummers[] = {"123456782", "", "000000000", "123456782"};
    r.FiscaalNummer() = nummers[i];
  });
  UitstelBestand.Seek(3);
  EXPECT_EQ(ZoekRecordNummer(true, "1234.56.782", 0), 1);  // the first record of a key
  EXPECT_EQ(UitstelBestand.Positie(), 3);                  // the position is kept
  EXPECT_EQ(ZoekRecordNummer(false, "", 0), 0);            // no digits: no key
  EXPECT_EQ(ZoekRecordNummer(false, "geen", 0), 0);
  EXPECT_EQ(ZoekRecordNummer(false, "0", 0), 3);           // all zeros is a key
  EXPECT_EQ(ZoekRecordNummer(false, "999999999", 7), 0);   // only looked up
  EXPECT_EQ(ZoekRecordNummer(false, "999999999", 7), 0);
}

TEST_F(QebImportTest, AFailedConversionWriteStopsTheRun) {
  Open(0);
  ZoekRecordNummer(true, "", 0);
  UitstelBestand.Seek(0);
  VorigJaarKlant = TKadRecord();
  VorigJaarKlant.FiscaalNummer() = "123456782";
  platform::BestandTest::Faal(UitstelBestandNaam, platform::TBestandActie::Schrijf, platform::ioSchrijfFout);
  Antwoord(platform::mrOk);
  ConverteerKlant(4);
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst, "Fout bij schrijven uitstelbestand\r\nI/O-fout 101");
  EXPECT_EQ(StopVerwerking, 1);
  EXPECT_EQ(AantalInBestand(), 0);
  EXPECT_EQ(ZoekRecordNummer(false, "123456782", 0), 0);
}
