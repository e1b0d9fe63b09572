// The Dravik driver on a client file: taxpayer and partner added with exactly
// the mapped fields, a second import of figures only, two returns of one BSN,
// the questions and their answers, a full client file, a cut main file, an
// unknown column and a return whose figures cannot be mapped.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>

#include "import/DravImport.h"
#include "import/ZoekRecord.h"
#include "platform/core/DatumTijd.h"
#include "platform/core/StringList.h"
#include "store/clientfile/KlantHulp.h"
#include "tests/import/ImportTestBasis.h"

using platform::MeldingTest::Antwoord;

namespace {

// A return of one taxpayer with a BSN and a name.
TDravHoofdBestand EnkeleAangifte(const char* bsn, const char* achternaam) {
  TDravHoofdBestand b = VoorbeeldAangifte();
  b.Kop[3] = "0";
  b.Item(0, 10028) = bsn;
  b.Item(0, 10021) = achternaam;
  return b;
}

constexpr const char* kBsn = "123456782";

}  // namespace

class DravImportTest : public ImportTest {
 protected:
  // The record as the driver leaves it: the fields a test sets on a cleared
  // record, then the extension date of an add, the VA status and the status
  // fields as the driver computes them, and its own index.
  TKadRecord Verwacht(const std::function<void(TKadRecord&)>& vul, int32_t positie) {
    Kad = TKadRecord();
    vul(Kad);
    Kad.UitstelTot() = StandaardUitstelTot(Kad.KlantSoort(), Kad.BuitenlandsBelastingplichtig());
    BepaalVaStatus(VaControles());
    TUitstelFoutSet fouten;
    BepaalStatusVelden(true, fouten);
    Kad.EigenIndex() = positie;
    return Kad;
  }
};

TEST_F(DravImportTest, AReturnAddsTaxpayerAndPartnerWithExactlyTheMappedFields) {
  Open(0);
  DravDoel = "u";
  DravUitstelDeel = "n";
  TDravHoofdBestand b = VoorbeeldAangifte();
  b.Item(0, 10113) = "mr.";
  b.Item(0, 10024) = "030";
  b.Item(0, 10025) = "1234567";
  b.Item(0, 10083) = "j@voorbeeld.nl";
  b.Item(0, 10055) = "K-17";
  b.Item(0, 10054) = "Team A";
  b.Item(0, 10053) = "123 Utrecht";
  b.Item(0, 10058) = "JdV";
  b.Item(0, 10060) = "NL00BANK0123456789";
  b.Code(0, 12007) = "m";
  b.Code(0, 12037) = "j";
  b.Code(1, 12007) = "v";
  ASSERT_TRUE(LeesAangifte(b));
  Importeer(true);

  EXPECT_TRUE(Getoond().empty());
  EXPECT_EQ(aantal_, 2);
  ASSERT_EQ(AantalInBestand(), 2);
  const TKadRecord belastingplichtige = Verwacht(
      [&](TKadRecord& k) {
        k.UitstelRegeling() = "e";
        k.GekoppeldBestand() = aangiften_ + "klant";
        k.FiscaalNummer() = kBsn;
        k.Titels() = "mr.";
        k.Voornaam() = "J.";
        k.Tussenvoegsel() = "van";
        k.Achternaam() = "Jansen";
        k.GeboorteDatum() = "15031970";
        k.Telefoon1Netnummer() = "030";
        k.Telefoon1Nummer() = "1234567";
        k.Email() = "j@voorbeeld.nl";
        k.Geslacht() = "m";
        k.KlantNummer() = "K-17";
        k.TeamDossier() = "Team A";
        k.Inspectie() = "123 Utrecht";
        k.BehandeldDoor() = "JdV";
        k.Straat() = "Dorpsstraat";
        k.Huisnummer() = "12";
        k.HuisnummerToevoeging() = "a";
        k.Postcode() = "1234AB";
        k.Woonplaats() = "Utrecht";
        k.VaTekst50(2006) = "NL00BANK0123456789";
        k.KlantSoort() = "p";  // taxpayer code 12010 "m"
      },
      0);
  EXPECT_TRUE(RecordInBestand(0) == belastingplichtige);
  // The partner: the taxpayer's address (return code 11049 "j"), the
  // taxpayer's first user field, the return's name without folder.
  const TKadRecord partner = Verwacht(
      [&](TKadRecord& k) {
        k.UitstelRegeling() = "e";
        k.GekoppeldBestand() = "klant";
        k.FiscaalNummer() = "444555666";
        k.Voornaam() = "M.";
        k.Achternaam() = "Bakker";
        k.GeboorteDatum() = "20081972";
        k.Geslacht() = "v";
        k.BehandeldDoor() = "JdV";
        k.Straat() = "Dorpsstraat";
        k.Huisnummer() = "12";
        k.HuisnummerToevoeging() = "a";
        k.Postcode() = "1234AB";
        k.Woonplaats() = "Utrecht";
        k.KlantSoort() = "p";
      },
      1);
  EXPECT_TRUE(RecordInBestand(1) == partner);
  EXPECT_EQ(TKadConstView(Kad).FiscaalNummer(), "444555666");  // the last client written
  EXPECT_EQ(ZoekRecordNummer(false, "4445.55.666", 0), 2);
}

TEST_F(DravImportTest, TheSameReturnAsFiguresOnlyChangesNoNameOrAddressByte) {
  Open(0);
  DravDoel = "u";
  DravUitstelDeel = "n";
  TDravHoofdBestand b = VoorbeeldAangifte();
  ASSERT_TRUE(LeesAangifte(b));
  Importeer(true);
  ASSERT_EQ(AantalInBestand(), 2);
  const TKadRecord voor0 = RecordInBestand(0), voor1 = RecordInBestand(1);

  DravDoel = "v";
  DravVaDeel = "c";
  platform::TStringList lijst;
  OverschrijfLijst = &lijst;
  aantal_ = 0;
  ASSERT_TRUE(LeesAangifte(b));
  Importeer(true);
  EXPECT_TRUE(Getoond().empty());  // known clients are overwritten without a question
  EXPECT_EQ(aantal_, 2);
  ASSERT_EQ(AantalInBestand(), 2);
  const TKadRecord na0 = RecordInBestand(0), na1 = RecordInBestand(1);
  // Identification, address, type and scheme, user fields, tax office and team.
  for (auto [van, tot] : {std::pair{0, 1969}, std::pair{1969, 1971}, std::pair{1981, 2237},
                          std::pair{2369, 3619}}) {
    for (int i = van; i < tot; ++i) {
      ASSERT_EQ(na0.Data()[i], voor0.Data()[i]) << "taxpayer byte " << i;
      ASSERT_EQ(na1.Data()[i], voor1.Data()[i]) << "partner byte " << i;
    }
  }
  // The figures of each person's slot.
  EXPECT_EQ(na0.VaIbBedrag(1007), 64);
  EXPECT_EQ(na1.VaIbBedrag(1007), 100064);
  EXPECT_EQ(na0.UitstelTot(), voor0.UitstelTot());
  ASSERT_EQ(lijst.Count(), 2);
  EXPECT_EQ(lijst[0], "1         123456782  J. van Jansen");
  EXPECT_EQ(lijst[1], "2         444555666  M. Bakker");
}

TEST_F(DravImportTest, TwoReturnsWithOneBsnInOneRun) {
  Open(1, [](int32_t, TKadRecord& r) { r.FiscaalNummer() = "111111110"; });
  DravDoel = "u";
  DravUitstelDeel = "n";
  ASSERT_TRUE(LeesAangifte(EnkeleAangifte(kBsn, "Eerste"), "a"));
  Importeer(true);
  ASSERT_EQ(AantalInBestand(), 2);
  // The second finds the record the first appended, at the number it received.
  Antwoord(platform::mrYes);
  ASSERT_TRUE(LeesAangifte(EnkeleAangifte(kBsn, "Tweede"), "b"));
  Importeer(false);
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst, "BSN 123456782 komt al voor! Gegevens overschrijven?");
  EXPECT_EQ(Getoond()[0].soort, platform::mtWarning);
  EXPECT_EQ(Getoond()[0].knoppen, platform::Knoppen({platform::mbYes, platform::mbNo, platform::mbAbort,
                                                     platform::mbNoToAll, platform::mbYesToAll}));
  EXPECT_EQ(AantalInBestand(), 2);
  EXPECT_EQ(RecordInBestand(1).Achternaam(), "Tweede");
  EXPECT_EQ(RecordInBestand(0).FiscaalNummer(), "111111110");
  EXPECT_EQ(aantal_, 2);
}

// For VA an unknown client is added only on Yes; one answered No stays
// unknown, so a later return of the same BSN asks again and is appended at
// the end, never over another client.
TEST_F(DravImportTest, AnUnknownClientAnsweredNoStaysUnknown) {
  Open(1, [](int32_t, TKadRecord& r) { r.FiscaalNummer() = "111111110"; r.Achternaam() = "Ander"; });
  DravDoel = "v";
  DravVaDeel = "c";
  Antwoord(platform::mrNo);
  ASSERT_TRUE(LeesAangifte(EnkeleAangifte(kBsn, "Nieuw")));
  Importeer(true);
  EXPECT_EQ(AantalInBestand(), 1);
  Antwoord(platform::mrYes);
  ASSERT_TRUE(LeesAangifte(EnkeleAangifte(kBsn, "Nieuw")));
  Importeer(false);
  ASSERT_EQ(Getoond().size(), 2u);
  EXPECT_EQ(Getoond()[1].tekst, "BSN 123456782 komt NIET voor! Toevoegen?");
  ASSERT_EQ(AantalInBestand(), 2);
  EXPECT_EQ(RecordInBestand(0).Achternaam(), "Ander");
  // Added for VA: name, address and figures.
  const TKadRecord nieuw = RecordInBestand(1);
  EXPECT_EQ(nieuw.Achternaam(), "Nieuw");
  EXPECT_EQ(nieuw.VaIbBedrag(1007), 64);
  EXPECT_EQ(nieuw.UitstelTot(), "01052023");
  EXPECT_EQ(aantal_, 1);
}

TEST_F(DravImportTest, AnswersToTheQuestions) {
  struct Geval {
    int antwoord;
    int64_t records;  // after two returns of one unknown BSN each
    int vragen;
    bool stop;
  };
  const Geval gevallen[] = {
      {platform::mrYesToAll, 3, 1, false},  // the second return answers itself
      {platform::mrNoToAll, 1, 1, false},
      {platform::mrAbort, 1, 1, true},
      {platform::mrCancel, 1, 1, true},  // the box closed
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.antwoord);
    Open(1, [](int32_t, TKadRecord& r) { r.FiscaalNummer() = "111111110"; });
    StopVerwerking = 0;
    nee_ = ja_ = false;
    platform::MeldingTest::Wis();
    DravDoel = "v";
    DravVaDeel = "c";
    Antwoord(g.antwoord);
    ASSERT_TRUE(LeesAangifte(EnkeleAangifte("222222220", "Een")));
    Importeer(true);
    if (!StopVerwerking) {
      ASSERT_TRUE(LeesAangifte(EnkeleAangifte("333333330", "Twee")));
      Importeer(false);
    }
    EXPECT_EQ(static_cast<int>(Getoond().size()), g.vragen);
    EXPECT_EQ(AantalInBestand(), g.records);
    EXPECT_EQ(StopVerwerking != 0, g.stop);
    UitstelBestand.Sluit();
  }
}

TEST_F(DravImportTest, AFullClientFileRefusesAnAdd) {
  MaakBestand(0);
  std::filesystem::resize_file(naam_, static_cast<uintmax_t>(MaxKlantRecords) * KadRecordGrootte);
  ASSERT_EQ(OpenUitstelBestand(1), 0);
  ASSERT_EQ(AantalKlantRecords, MaxKlantRecords);
  DravDoel = "u";
  DravUitstelDeel = "n";
  ASSERT_TRUE(LeesAangifte(VoorbeeldAangifte()));
  Antwoord(platform::mrOk);
  Importeer(true);
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst.rfind("Het Uitstelbestand is te groot.", 0), 0u);
  EXPECT_EQ(StopVerwerking, 1);
  EXPECT_EQ(aantal_, 0);
  EXPECT_EQ(AantalInBestand(), MaxKlantRecords);
  EXPECT_EQ(std::filesystem::file_size(naam_), static_cast<uintmax_t>(MaxKlantRecords) * KadRecordGrootte);
}

// The job imports only a return that was read.
TEST_F(DravImportTest, ACutMainFileBesideAGoodCompanionAddsNothing) {
  Open(0);
  DravDoel = "u";
  DravUitstelDeel = "p";
  const std::string bytes = VoorbeeldAangifte().Bytes();
  testsupport::SchrijfBestand(aangiften_ + "klant.A22a", bytes.substr(0, bytes.size() / 2));
  testsupport::SchrijfBestand(aangiften_ + "klant.A22v", TDravMetgezelBestand().Bytes());
  Antwoord(platform::mrOk);
  EXPECT_FALSE(LeesDravAangifte(aangiften_ + "klant.A22a", "A22a"));
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst.rfind("Fout bij lezen van stream", 0), 0u);
  EXPECT_EQ(DravGebieden()->PersoonItem(0, 10021), "");
  EXPECT_EQ(AantalInBestand(), 0);

  // A companion that fails beside a good main file: read, and reported.
  testsupport::SchrijfBestand(aangiften_ + "klant.A22a", bytes);
  TDravMetgezelBestand kapot;
  kapot.BlokGrootte[1047] = 12;
  testsupport::SchrijfBestand(aangiften_ + "klant.A22v", kapot.Bytes());
  Antwoord(platform::mrOk);
  EXPECT_TRUE(LeesDravAangifte(aangiften_ + "klant.A22a", "A22a"));
  EXPECT_EQ(Getoond().size(), 2u);
  EXPECT_EQ(DravGebieden()->PersoonItem(0, 10021), "Jansen");
  // Neither another extension nor a missing file is read.
  EXPECT_FALSE(LeesDravAangifte(aangiften_ + "klant.A22a", "A22v"));
  EXPECT_FALSE(LeesDravAangifte(aangiften_ + "weg.A22a", "A22a"));
}

TEST_F(DravImportTest, AColumnOutsideTheBufferRefusesTheReturn) {
  Open(0);
  DravDoel = "v";
  DravVaDeel = "p";
  TDravHoofdBestand b = VoorbeeldAangifte();
  b.Post(0, 0, 3) = 13;
  ASSERT_TRUE(LeesAangifte(b));
  const TKadRecord voor = Kad;
  Antwoord(platform::mrOk);
  Importeer(true);
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_NE(Getoond()[0].tekst.find("klant is niet ge\xEFmporteerd"), std::string::npos);
  EXPECT_NE(Getoond()[0].tekst.find("kolom 3"), std::string::npos);
  EXPECT_EQ(AantalInBestand(), 0);
  EXPECT_TRUE(Kad == voor);
  EXPECT_EQ(DravKolom, 0);
  EXPECT_EQ(StopVerwerking, 0);  // the run goes on with the next return

  // Item 3 of 12 is column 2.
  b.Post(0, 0, 3) = 12;
  b.Post(2, 0, 64) = 2064;
  ASSERT_TRUE(LeesAangifte(b));
  Antwoord(platform::mrYesToAll);
  Importeer(false);
  EXPECT_EQ(DravKolom, 2);
  ASSERT_EQ(AantalInBestand(), 2);
  EXPECT_EQ(RecordInBestand(0).VaIbBedrag(1007), 2064);
}

// The partner's figures overflow: neither person is written.
TEST_F(DravImportTest, AReturnThatCannotBeMappedWritesNothing) {
  Open(0);
  DravDoel = "u";
  DravUitstelDeel = "p";
  TDravHoofdBestand b = VoorbeeldAangifte();
  b.Post(0, 1, 7) = std::numeric_limits<int32_t>::min();
  b.Post(0, 1, 14) = 1;
  ASSERT_TRUE(LeesAangifte(b));
  const TKadRecord voor = Kad;
  Antwoord(platform::mrOk);
  Importeer(true);
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_NE(Getoond()[0].tekst.find("niet ge\xEFmporteerd"), std::string::npos);
  EXPECT_EQ(AantalInBestand(), 0);
  EXPECT_EQ(aantal_, 0);
  EXPECT_TRUE(Kad == voor);
}

// The estimate as source, and the partner's type by the entrepreneur codes;
// the content checks mark each VA: the partner's BSN fails the eleven test.
TEST_F(DravImportTest, EstimateAndTypesOfTheAddedPersons) {
  platform::KlokTest::Zet(platform::EncodeDate(2022, 3, 1));
  Open(0);
  DravDoel = "u";
  DravUitstelDeel = "p";
  TDravHoofdBestand b = VoorbeeldAangifte();
  b.Code(0, 12010) = "w";
  b.Code(1, 12010) = "";
  ASSERT_TRUE(LeesAangifte(b));
  TDravMetgezelBestand m;
  m.A(0, 0) = 41000;
  m.A(1, 0) = 23000;
  testsupport::SchrijfBestand(aangiften_ + "klant.A22v", m.Bytes());
  ASSERT_TRUE(LeesDravAangifte(aangiften_ + "klant.A22a", "A22a"));
  Importeer(true, 1);
  ASSERT_EQ(AantalInBestand(), 2);
  EXPECT_EQ(RecordInBestand(0).KlantSoort(), "o");
  EXPECT_EQ(RecordInBestand(0).UitstelRegeling(), "e");
  EXPECT_EQ(RecordInBestand(0).VaIbBedrag(1191), 41000);
  // Partner without a code: director when the taxpayer is an entrepreneur,
  // outside the scheme.
  EXPECT_EQ(RecordInBestand(1).KlantSoort(), "d");
  EXPECT_EQ(RecordInBestand(1).UitstelRegeling(), "n");
  EXPECT_EQ(RecordInBestand(1).VaIbBedrag(1191), 23000);
  for (int32_t rij : {0, 1}) EXPECT_EQ(RecordInBestand(rij).VaIbBedrag(1185), 1) << rij;
  EXPECT_EQ(RecordInBestand(0).VaKeuze(5044), "n");
  EXPECT_EQ(RecordInBestand(1).VaKeuze(5044), "j");
  platform::KlokTest::Herstel();
}

TEST_F(DravImportTest, ThePartnersQuestionAndAFailedWrite) {
  Open(0);
  DravDoel = "u";
  DravUitstelDeel = "n";
  ASSERT_TRUE(LeesAangifte(VoorbeeldAangifte()));
  Importeer(true);
  ASSERT_EQ(AantalInBestand(), 2);
  Antwoord(platform::mrNo);
  Antwoord(platform::mrYes);
  Importeer(false);
  // The partner is handled only after the taxpayer was written.
  ASSERT_EQ(Getoond().size(), 1u);
  Antwoord(platform::mrYes);
  Antwoord(platform::mrOk);
  platform::BestandTest::Faal(UitstelBestandNaam, platform::TBestandActie::Schrijf, platform::ioSchrijfFout);
  const TKadRecord voor = Kad;
  Importeer(false);
  ASSERT_EQ(Getoond().size(), 3u);
  EXPECT_EQ(Getoond()[1].tekst, "BSN 123456782 komt al voor! Gegevens overschrijven?");
  EXPECT_EQ(Getoond()[2].tekst, "IO-fout bij schrijven record in uitstelbestand");
  EXPECT_EQ(StopVerwerking, 1);
  EXPECT_EQ(aantal_, 2);
  EXPECT_TRUE(Kad == voor);
  platform::MeldingTest::Wis();
  StopVerwerking = 0;
  Antwoord(platform::mrYes);
  Antwoord(platform::mrYes);
  Importeer(false);
  ASSERT_EQ(Getoond().size(), 2u);
  EXPECT_EQ(Getoond()[1].tekst, "BSN/Sofinummer 444555666 komt al voor! Gegevens overschrijven?");
  EXPECT_EQ(aantal_, 4);
}
