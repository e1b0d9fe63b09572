// The full allowance printout as text output: the message part of each kind
// of send, the four calculation sections of households worked out by hand,
// the month overview of the child-care allowance, the send report and the
// RTF export.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Cp1252.h"
#include "platform/core/MsgDlgTypes.h"
#include "platform/core/StringList.h"
#include "printing/RapportStatus.h"
#include "printing/WinRtf.h"
#include "printing/printouts/ToeslagVolledig.h"
#include "store/allowances/Toeslagen.h"
#include "store/clientfile/DatumVandaag.h"
#include "store/record/KadRecord.h"
#include "tests/printing/printouts/VaAfdrukFixture.h"

namespace {

using Regels = std::vector<std::string>;

class ToeslagVolledigTest : public VaAfdrukTest {
 protected:
  void SetUp() override {
    VaAfdrukTest::SetUp();
    ProgrammaDatum = "15032022";
    GekozenKotMaand = 3;
    ToeslagSoort = 0;
    Aanvrager();
  }
  void TearDown() override {
    ToeslagSoort = 0;
    VaAfdrukTest::TearDown();
  }
  // A single applicant of 42 with a test income of 20,000.
  static void Aanvrager() {
    Kad = TKadRecord{};
    Kad.KlantSoort() = "p";
    Kad.Voornaam() = "A.B.";
    Kad.Tussenvoegsel() = "de";
    Kad.Achternaam() = "Vries";
    Kad.FiscaalNummer() = "111222333";
    Kad.GeboorteDatum() = "01011980";
    Kad.ToeslagBedrag(9001) = 20000;
  }
  static void Partner(const char* keuze, int32_t inkomen) {
    Kad.ToeslagKeuze(10) = keuze;
    Kad.NaamPartner() = "C. de Vries";
    Kad.BsnPartner() = "123456782";
    Kad.JaarInkomenPartner() = inkomen;
    Kad.AanvragerKort(1) = "02021982";
  }
  // Child care: Anna at day care, 100 hours at 8.00 from February, sent.
  static void Kinderopvang() {
    Kad.KinderenNaam(1) = "Anna";
    Kad.KinderenBsn(1) = "123456782";
    Kad.InstellingenNaam(1) = "KDV De Zon";
    Kad.InstellingenAdres(1) = "Laan";
    Kad.InstellingenHuisnummer(1) = "1";
    Kad.InstellingenToevoeging(1) = "a";
    Kad.InstellingenPostcode(1) = "3511ab";
    Kad.InstellingenPlaats(1) = "Utrecht";
    Kad.InstellingenRegistratienummer(1) = "123456782";
    Kad.OpvangKind(1) = 1;
    Kad.OpvangInstelling(1) = 1;
    Kad.OpvangUren(1) = 100;
    Kad.OpvangBedragX(1, 1) = 8.0L;
    Kad.OpvangSoort(1) = "d";
    Kad.OpvangAanbieder(1) = "c";
    Kad.OpvangDatum(1, 1) = "01022022";
    Kad.OpvangKeuze(1, 1) = "j";
  }
  std::string Tekst() { return TekstVan(PrintToeslagVolledig); }
  // The text (UTF-8) holds the part (Windows-1252).
  static bool Bevat(const std::string& tekst, const std::string& deel) {
    return platform::Utf8NaarCp1252(tekst).find(deel) != std::string::npos;
  }
};

// Without the underlines of the headings (rules are shorter than an amount field).
Regels ZonderOnderstreping(Regels r) {
  std::erase_if(r, [](const std::string& s) { return s.size() > 11 && s.find_first_not_of('-') == std::string::npos; });
  return r;
}

const char* const Voetnoot = "* = Maakt geen onderdeel uit van verzendbericht(en)";

// Kind 3, a request with one record: the message part on its own page, then
// only the child-care section. Anna: 100 hours x 8.00 = 800 a month, 96 % at
// 20,000 = 768; from February, so the overview shows month 2.
TEST_F(ToeslagVolledigTest, KinderopvangAanvraagVanEenHuishouden) {
  Kinderopvang();
  Kad.ToeslagKeuze(7) = "v";
  Kad.ToeslagDatum(4) = "01022022";
  ToeslagSoort = 3;
  const std::string tekst = Tekst();
  const Regels bericht = {"Toeslagbericht(en) | 2022",
                          "Naam aanvrager * | A.B. de Vries",
                          "BSN | 1112 22 333",
                          "",
                          "Beconnummer intermediair | 654321",
                          "",
                          "Aanvraag kinderopvangtoeslag (M8)",
                          "Ingangsdatum | 01-02-2022",
                          "Inkomen aanvrager | € | 20.000",
                          "",
                          "Bericht kinderopvanggegevens (M218)",
                          "Naam kind * | Anna",
                          "BSN | 1234 56 782",
                          "Naam kinderopvanginstelling KDV De Zon",
                          "Adres | Laan | 1 a",
                          "Postcode en plaats | 3511 AB | Utrecht",
                          "Identificatie | 123456782",
                          "Ingangsdatum | 01-02-2022",
                          "Aantal uren per maand | € | 100",
                          "Uurtarief | € | 8,00",
                          "Dagopvang",
                          "Kindercentrum",
                          "",
                          Voetnoot};
  Regels deel = Deel(tekst, "Toeslagbericht(en)", "Berekening");
  deel = ZonderOnderstreping(deel);
  while (!deel.empty() && deel.back().empty()) deel.pop_back();
  EXPECT_EQ(deel, bericht);
  // The explanation starts on a page of its own.
  EXPECT_TRUE(Bevat(tekst, Voetnoot + std::string("\n<<pagina>>")));
  EXPECT_FALSE(Bevat(tekst, "Berekening zorgtoeslag"));
  EXPECT_FALSE(Bevat(tekst, "Berekening huurtoeslag"));
  EXPECT_FALSE(Bevat(tekst, "Berekening kindgebonden budget"));

  Regels berekening = Deel(tekst, "Berekening kinderopvangtoeslag 2022", "");
  berekening = ZonderOnderstreping(berekening);
  const Regels verwacht = {"Berekening kinderopvangtoeslag 2022",
                           "Toetsingsinkomen | € | 20.000",
                           "",
                           "Anna",
                           "----",
                           "BSN | 1234 56 782",
                           "Naam kinderopvanginstelling KDV De Zon",
                           "Dagopvang",
                           "Kindercentrum",
                           "Aantal uren per maand | € | 100",
                           "Benodigd aantal werkuren pm € | 72",
                           "Uurtarief | € | 8,00",
                           "Kosten per maand | € | 800",
                           "Percentage | 96,00%",
                           "Toeslag per maand | € | 768",
                           "Vanaf | 01022022",
                           "+ ---------",
                           "Totaal huidige maand (03-2022) | € | 768",
                           "Benodigde werkuren huidige maand | € | 72",
                           "",
                           "Overzicht kinderopvangtoeslagbedragen per maand",
                           "Vanaf maand 1 | € | 0",
                           "Vanaf maand 2 | € | 768"};
  EXPECT_EQ(berekening, verwacht);
  // The columns: labels to 28, the amounts of column 1 end at 53 (43 + 11 - 1).
  EXPECT_TRUE(Bevat(tekst, "\nPercentage" + std::string(18, ' ') + "96,00%\n"));
  EXPECT_TRUE(Bevat(tekst, "\nToeslag per maand" + std::string(25, ' ') + "€       768\n"));
  // The month computations leave the record as the section found it.
  EXPECT_EQ(Kad.ToeslagBedrag(9012), 768);
}

// The month overview: equal months print none, a change in month 7 and a
// change in the next year only.
TEST_F(ToeslagVolledigTest, MaandoverzichtKinderopvang) {
  Kinderopvang();
  Kad.ToeslagKeuze(3) = "l";
  struct Geval {
    const char* naam;
    const char* begin;
    const char* einde;
    Regels overzicht;
  };
  const Geval gevallen[] = {
      {"gelijke maanden", "01012022", "", {}},
      {"wijziging in maand 7", "01012022", "30062022",
       {"Overzicht kinderopvangtoeslagbedragen per maand", "Vanaf maand 1 | € | 768", "Vanaf maand 7 | € | 0"}},
      {"alleen in het nieuwe jaar", "01012022", "31122022",
       {"Overzicht kinderopvangtoeslagbedragen per maand", "Vanaf maand 1 | € | 768",
        "In nieuwe jaar (cijfers 2022) | € | 0"}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Kad.OpvangDatum(1, 1) = g.begin;
    Kad.OpvangDatum(1, 2) = g.einde;
    Regels regels = ZonderOnderstreping(Deel(Tekst(), "Overzicht kinderopvangtoeslagbedragen", ""));
    while (!regels.empty() && regels.back().empty()) regels.pop_back();
    EXPECT_EQ(regels, g.overzicht);
  }
}

// A stopped record is sent with its "(gestopt)" lines but not computed.
TEST_F(ToeslagVolledigTest, GestoptOpvangrecord) {
  Kinderopvang();
  Kad.KinderenNaam(2) = "Bram";
  Kad.KinderenBsn(2) = "111222333";
  Kad.OpvangKind(2) = 2;
  Kad.OpvangInstelling(2) = 1;
  Kad.OpvangUren(2) = 50;
  Kad.OpvangBedragX(2, 1) = 7.0L;
  Kad.OpvangSoort(2) = "b";
  Kad.OpvangAanbieder(2) = "g";
  Kad.OpvangStop(2) = "x";
  Kad.OpvangDatum(2, 1) = "01012022";
  Kad.OpvangKeuze(2, 1) = "j";
  Kad.OpvangKeuze(1, 1) = "";
  Kad.ToeslagKeuze(3) = "l";
  Kad.ToeslagKeuze(7) = "m";
  ToeslagSoort = 3;
  const std::string tekst = Tekst();
  const Regels blok = {"Bericht kinderopvanggegevens (M218)",
                       "Naam kind * | Bram",
                       "BSN | 1112 22 333",
                       "Naam kinderopvanginstelling KDV De Zon",
                       "Adres | Laan | 1 a",
                       "Postcode en plaats | 3511 AB | Utrecht",
                       "Identificatie | 123456782",
                       "Ingangsdatum | 01-01-2022",
                       "Aantal uren per maand (gestopt)€ | 0",
                       "Uurtarief (gestopt) | € | 0,00",
                       "Buitenschoolse opvang",
                       "Gastouderopvang",
                       ""};
  EXPECT_EQ(ZonderOnderstreping(Deel(tekst, "Bericht kinderopvanggegevens", Voetnoot)), blok);
  const Regels berekening = Deel(tekst, "Berekening kinderopvangtoeslag", "");
  EXPECT_NE(std::find(berekening.begin(), berekening.end(), "Anna"), berekening.end());
  EXPECT_EQ(std::find(berekening.begin(), berekening.end(), "Bram"), berekening.end());
}

TEST_F(ToeslagVolledigTest, BenodigdeWerkurenNaarOpvangsoort) {
  EXPECT_EQ(BenodigdeWerkuren(100, "d"), 72);   // 71.43 upwards
  EXPECT_EQ(BenodigdeWerkuren(100, "b"), 143);  // 142.86 upwards
  EXPECT_EQ(BenodigdeWerkuren(140, "d"), 100);
  EXPECT_EQ(BenodigdeWerkuren(0, "b"), 0);
}

// Kinds without a message part (5, 0) print only the calculation sections.
TEST_F(ToeslagVolledigTest, SoortZonderBerichtdeel) {
  Kad.ToeslagKeuze(1) = "l";
  Kad.ToeslagKeuze(5) = "v";
  for (int32_t soort : {5, 0}) {
    SCOPED_TRACE(soort);
    ToeslagSoort = soort;
    EXPECT_FALSE(HeeftToeslagBericht(soort));
    const std::string tekst = Tekst();
    EXPECT_FALSE(Bevat(tekst, "Toeslagbericht(en)"));
    EXPECT_FALSE(Bevat(tekst, Voetnoot));
    EXPECT_FALSE(Bevat(tekst, "Aanvraag zorgtoeslag"));
    EXPECT_TRUE(Bevat(tekst, "Berekening zorgtoeslag 2022"));
    EXPECT_FALSE(Bevat(tekst, "Berekening huurtoeslag 2022"));
  }
  // Kind 2 without a rent status, and no status of health care: only the rent section.
  Kad.ToeslagKeuze(1) = "";
  ToeslagSoort = 2;
  const std::string tekst = Tekst();
  EXPECT_FALSE(Bevat(tekst, "Berekening zorgtoeslag"));
  EXPECT_TRUE(Bevat(tekst, "Berekening huurtoeslag 2022"));
}

// Kind 6: the partner's income change only with the choice "2" or "3".
TEST_F(ToeslagVolledigTest, PartnerInkomen) {
  ToeslagSoort = 6;
  Partner("3", 10000);
  const Regels verwacht = {"Toeslagbericht(en) | 2022",
                           "Naam aanvrager * | A.B. de Vries",
                           "BSN | 1112 22 333",
                           "",
                           "Beconnummer intermediair | 654321",
                           "",
                           "Bericht mutatie in inkomen (M49)",
                           "Naam toeslagpartner * | C. de Vries",
                           "BSN | 1234 56 782",
                           "Inkomen partner (M49) | € | 10.000",
                           "",
                           Voetnoot};
  auto bericht = [this] {
    Regels r = Deel(Tekst(), "Toeslagbericht(en)", "Berekening");
    r = ZonderOnderstreping(r);
    while (!r.empty() && r.back().empty()) r.pop_back();
    return r;
  };
  EXPECT_EQ(bericht(), verwacht);
  Partner("1", 10000);
  const Regels zonder = {"Toeslagbericht(en) | 2022", "Naam aanvrager * | A.B. de Vries", "BSN | 1112 22 333", "",
                         "Beconnummer intermediair | 654321", "", Voetnoot};
  EXPECT_EQ(bericht(), zonder);
}

// Rent action "w": the co-residents marked "j"; an income change or nothing for "x".
TEST_F(ToeslagVolledigTest, WijzigingMedebewoners) {
  ToeslagSoort = 2;
  Kad.ToeslagKeuze(2) = "l";
  Kad.ToeslagKeuze(6) = "w";
  auto bericht = [this] {
    Regels r = Deel(Tekst(), "Beconnummer intermediair", Voetnoot);
    r = ZonderOnderstreping(r);
    return r;
  };
  EXPECT_EQ(bericht(), (Regels{"Beconnummer intermediair | 654321", ""}));
  Kad.MedebewonersNaam(2) = "D. Jansen";
  Kad.MedebewonersBsn(2) = "123456782";
  Kad.MedebewonersInkomen(2) = 6000;
  Kad.MedebewonersKeuze(2, 1) = "x";
  Kad.MedebewonersKeuze(2, 2) = "j";
  EXPECT_EQ(bericht(), (Regels{"Beconnummer intermediair | 654321", ""}));
  Kad.MedebewonersKeuze(2, 1) = "a";
  EXPECT_EQ(bericht(), (Regels{"Beconnummer intermediair | 654321", "", "Bericht mutatie in inkomen (M49)", "",
                               "Naam medebewoner * | D. Jansen", "BSN | 1234 56 782",
                               "Inkomen medebewoner (M49) | € | 6.000", ""}));
}

// The rent data: each service cost capped at 12.00; a caravan pitch instead of them.
TEST_F(ToeslagVolledigTest, HuurgegevensBericht) {
  ToeslagSoort = 2;
  Kad.ToeslagKeuze(2) = "l";
  Kad.ToeslagKeuze(6) = "m";
  Kad.ToeslagBedragX(7001) = 500.0L;
  for (int32_t n = 7003; n <= 7006; ++n) Kad.ToeslagBedragX(n) = 15.0L;
  Kad.AanvragerTekst(101) = "Kerkweg";
  Kad.AanvragerKort(3) = "5";
  Kad.AanvragerTekst(103) = "b";
  Kad.AanvragerKort(4) = "1234ab";
  Kad.AanvragerTekst(102) = "Utrecht";
  const Regels verwacht = {"Huurgegevens per maand (M19)", "Kale huur | € | 500,00", "Energiekosten | € | 12,00",
                           "Schoonmaakkosten | € | 12,00",     "Kosten huismeester | € | 12,00",
                           "Dienst/recreatieruimte | € | 12,00", "Adres | Kerkweg 5b", "Plaats | 1234 AB | Utrecht", ""};
  EXPECT_EQ(ZonderOnderstreping(Deel(Tekst(), "Huurgegevens per maand", Voetnoot)), verwacht);
  Kad.ToeslagBedragX(7002) = 30.0L;
  const Regels woonwagen = {"Huurgegevens per maand (M19)", "Kale huur | € | 500,00", "Standplaats woonwagen | € | 30,00",
                            "Adres | Kerkweg 5b", "Plaats | 1234 AB | Utrecht", ""};
  EXPECT_EQ(ZonderOnderstreping(Deel(Tekst(), "Huurgegevens per maand", Voetnoot)), woonwagen);
}

TEST_F(ToeslagVolledigTest, NormpremieTekst) {
  EXPECT_EQ(NormpremieTekst(true, 30000), "4,225% x 22.356 + 13,610% x (30.000 - 22.356)");
  EXPECT_EQ(NormpremieTekst(false, 22356), "1,848% x 22.356");
  EXPECT_EQ(NormpremieTekst(false, 22357), "1,848% x 22.356 + 13,610% x (22.357 - 22.356)");
}

// Partners with 30,000 together: norm premium 4.225 % x 22,356 + 13.61 % x
// 7,644 = 944.54 + 1,040.35 = 1,984 (truncated); 3,498 - 1,984 = 1,514 a
// year, 126 a month.
TEST_F(ToeslagVolledigTest, ZorgtoeslagMetPartner) {
  Kad.ToeslagKeuze(1) = "l";
  Partner("1", 10000);
  const Regels verwacht = {"Berekening zorgtoeslag 2022",
                           "Toetsingsinkomen | € | 20.000",
                           "Toetsingsinkomen partner | € | 10.000",
                           "+ ---------",
                           "€ | 30.000",
                           "",
                           "Standaardpremie | = 2 x 1.749 | € | 3.498",
                           "Normpremie = 4,225% x 22.356 + 13,610% x (30.000 - 22.356) | € | 1.984",
                           "- ---------",
                           "Zorgtoeslag | € | 1.514",
                           "Zorgtoeslag per maand | € | 126"};
  Regels regels = Deel(Tekst(), "Berekening zorgtoeslag", "");
  regels = ZonderOnderstreping(regels);
  EXPECT_EQ(regels, verwacht);
  // The military letter halves it; the asset test stops it.
  Kad.ToeslagKeuze(13) = "j";
  Kad.ToeslagKeuze(12) = "j";
  const std::string tekst = Tekst();
  EXPECT_TRUE(Bevat(tekst, "In verband met niet verzekerd zijn van één van beiden x 50%"));
  EXPECT_TRUE(Bevat(tekst, "Geen zorgtoeslag bij box 3 vermogen hoger dan €      151.767"));
}

// Single at the threshold and one above; an applicant under 18 and one
// without a birth date get the age note.
TEST_F(ToeslagVolledigTest, ZorgtoeslagAlleenstaandEnLeeftijd) {
  Kad.ToeslagKeuze(1) = "a";
  Kad.ToeslagBedrag(9001) = 22356;
  std::string tekst = Tekst();
  EXPECT_TRUE(Bevat(tekst, "Normpremie = 1,848% x 22.356  "));
  EXPECT_FALSE(Bevat(tekst, "Leeftijd < 18"));
  Kad.ToeslagBedrag(9001) = 22357;
  EXPECT_TRUE(Bevat(Tekst(), "Normpremie = 1,848% x 22.356 + 13,610% x (22.357 - 22.356)"));
  Kad.GeboorteDatum() = "01062005";
  Kad.ToeslagDatum(1) = "01022022";
  EXPECT_TRUE(Bevat(Tekst(), "- Leeftijd < 18 jaar. Recht op zorgtoeslag? (Geboortedatum 01-06-2005 -> leeftijd op "
                             "01-02-2022 is 16 jaar)"));
  // Without a birth date the years count 1: the adviser is asked to look.
  Kad.GeboorteDatum() = "";
  Kad.ToeslagDatum(1) = "";
  EXPECT_TRUE(Bevat(Tekst(), "(Geboortedatum  -> leeftijd op 15-03-2022 is 1 jaar)"));
}

// A calculation rent above the maximum rent limit gives no rent allowance.
TEST_F(ToeslagVolledigTest, HuurBovenMaximaleHuurgrens) {
  Kad.ToeslagKeuze(2) = "l";
  Kad.ToeslagBedragX(7001) = 800.0L;
  const Regels verwacht = {"Berekening huurtoeslag 2022",
                           "Toetsingsinkomen aanvrager (geb. 01-01-1980) | € | 20.000",
                           "",
                           "Kale huur per maand | € | 800,00",
                           "Rekenhuur | € | 800,00",
                           "",
                           "De huurtoeslag wordt op 0 berekend.",
                           "Rekenhuur ( | 800,00) hoger dan maximale huurgrens van | 763,47"};
  EXPECT_EQ(ZonderOnderstreping(Deel(Tekst(), "Berekening huurtoeslag", "")), verwacht);
}

// Every birth date of the rent section's incomes is written dd-mm-yyyy; a
// co-resident adds the total.
TEST_F(ToeslagVolledigTest, HuurInkomensMetGeboortedata) {
  Kad.ToeslagKeuze(2) = "l";
  Kad.ToeslagBedragX(7001) = 550.0L;
  Partner("1", 10000);
  Kad.MedebewonersDatum(1, 1) = "01062001";
  Kad.MedebewonersInkomen(1) = 6000;
  const Regels verwacht = {"Berekening huurtoeslag 2022",
                           "Toetsingsinkomen aanvrager (geb. 01-01-1980) | € | 20.000",
                           "Toetsingsinkomen partner (02-02-1982) | € | 10.000",
                           "Toetsingsinkomen medebewoner (geb. 01-06-2001) | € | 6.000",
                           "+ ---------"};
  const Regels regels = ZonderOnderstreping(Deel(Tekst(), "Berekening huurtoeslag", ""));
  ASSERT_GE(regels.size(), verwacht.size() + 1);
  EXPECT_EQ(Regels(regels.begin(), regels.begin() + 5), verwacht);
  EXPECT_EQ(regels[5].rfind("Totaal rekeninkomen | € |", 0), 0u);
}

// Rent 550 for a single of 42 with 20,000: base rent 302.98, A = 442.46 -
// 302.98 = 139.48, B = 0.65 x (550 - 442.46) = 69.90, no C for a single below
// the capping limit (550 - 633.25 < 0 gives 0.00), 209.38 a month.
TEST_F(ToeslagVolledigTest, HuurtoeslagBerekening) {
  Kad.ToeslagKeuze(2) = "l";
  Kad.ToeslagBedragX(7001) = 550.0L;
  const Regels verwacht = {"Basishuur (afh. van huishoudsamenstelling en inkomen) € | 302,98",
                           "",
                           "",
                           "Berekening",
                           "----------",
                           "Maximale huurgrens | € | 763,47",
                           "Rekenhuur | € | 550,00",
                           "Kortingsgrens | € | 442,46",
                           "Laagste bedrag van rekenhuur en kortingsgrens | € | 442,46",
                           "Basishuur | € | 302,98",
                           "- ---------",
                           "Huurtoeslag deel A | € | 139,48",
                           "",
                           "Aftoppingsgrens | € | 633,25",
                           "Rekenhuur | € | 550,00",
                           "Laagste bedrag van rekenhuur en aftoppingsgrens | € | 550,00",
                           "Hoogste bedrag van basishuur en kortingsgrens | € | 442,46",
                           "- ---------",
                           "Verschil | € | 107,54",
                           "Huurtoeslag deel B = verschil x 0,65 | € | 69,90",
                           "",
                           "Rekenhuur | € | 550,00",
                           "Basishuur | € | 302,98",
                           "Aftoppingsgrens | € | 633,25",
                           "Hoogste bedrag van basishuur en aftoppingsgrens | € | 633,25",
                           "- ---------",
                           "Verschil | € | 0,00",
                           "Huurtoeslag deel C = verschil x 0,40 | € | 0,00",
                           "+ ---------",
                           "Berekende huurtoeslag per maand A + B + C | € | 209,38"};
  Regels regels = Deel(Tekst(), "Basishuur (afh.", "");
  regels = ZonderOnderstreping(regels);
  EXPECT_EQ(regels, verwacht);
}

// Two children under 12 for a single of 20,000: 2,326 + the single-parent
// supplement; below the limit of 22,356 nothing comes off.
TEST_F(ToeslagVolledigTest, KindgebondenBudget) {
  Kad.ToeslagKeuze(4) = "l";
  Kad.ToeslagBedrag(9029) = 2;
  const Regels verwacht = {"Berekening kindgebonden budget 2022",
                           "",
                           "Maximumtoeslag per jaar voor 2 kinderen | € | 2.326",
                           "Bij: Alleenstaande-ouderkop | € | 3.285",
                           "Toetsingsinkomen | € | 20.000",
                           "Grensbedrag | € | 22.356",
                           "- ---------",
                           "Verschil | NIHIL",
                           "Af: Vermenigvuldig met 0,0675 | NIHIL",
                           "---------",
                           "Kindgebonden budget per jaar | € | 5.611",
                           "Kindgebonden budget per maand | € | 467"};
  EXPECT_EQ(ZonderOnderstreping(Deel(Tekst(), "Berekening kindgebonden budget", "")), verwacht);
}

TEST_F(ToeslagVolledigTest, VerzendverslagEnExport) {
  ToeslagSoort = 7;
  EXPECT_THROW(PrintToeslagVerzendverslag(nullptr), std::exception);
  platform::TStringList verslag;
  PrintToeslagVerzendverslag(&verslag);
  EXPECT_NE(verslag.Text().find("Afdrukdatum 15-03-2022"), std::string::npos);
  EXPECT_NE(verslag.Text().find("Bericht mutatie in inkomen (M49)"), std::string::npos);

  WinRtf.VerwijderDocumenten();
  UitvoerSoort = uvRtf;
  WinRtf.ZetNaarBestand(false);
  EXPECT_EQ(ToeslagExportBestand(), map_ + "/TO2022_111222333.rtf");
  ASSERT_TRUE(ExporteerToeslagRtf());
  ASSERT_EQ(WinRtf.AantalDocumenten(), 1);
  TRTFDocInfo& doc = WinRtf.Document(0);
  EXPECT_EQ(doc.Naam, "TO2022_111222333");
  EXPECT_EQ(doc.BestandsNaam, map_ + "/TO2022_111222333.rtf");
  EXPECT_TRUE(doc.NietBewaard);

  // A job that fails (an income above the child-care scale rows the store
  // holds) is shown and leaves no document.
  WinRtf.VerwijderDocumenten();
  Kad.ToeslagBedrag(9001) = 90000;
  melder_->antwoorden.push_back(platform::mrOk);
  EXPECT_FALSE(ExporteerToeslagRtf());
  EXPECT_EQ(WinRtf.AantalDocumenten(), 0);
  ASSERT_FALSE(melder_->meldingen.empty());
  EXPECT_EQ(melder_->meldingen.back(), "Staffeltabel 1 is niet ingevuld voor het bedrag 90000");
}

}  // namespace
