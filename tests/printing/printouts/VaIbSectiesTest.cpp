// The income, deduction, insurance, credit, foreign-income and computation
// sections of the full VA income-tax printout: whole printouts of clients
// computed by BerekenVa against expected files, and the lines of single
// sections per case.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/AfdrukOpslag.h"
#include "platform/core/Cp1252.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/printouts/VaIbVolledig.h"
#include "store/record/KadRecord.h"
#include "tests/printing/printouts/VaAfdrukFixture.h"
#include "tests/support/TestSupport.h"

namespace {

using Regels = std::vector<std::string>;

// A client without partner or children.
void Alleenstaand() {
  Particulier();
  // Choice 5021 is what takes the partner away; the partner's name, birth date and number from
  // Particulier stay filled in Kad.
  Kad.VaKeuze(5021) = "4";
  Kad.GeboorteDatumJongsteKind() = "";
}

void Werkgever(int rij, const char* naam, int32_t loon) {
  // Rows count from 0 and the wage goes in column 1. Other rows are untouched, so a test can add a
  // second employer to a client that it has already printed.
  Kad.WerkgeversOmschrijving(rij) = naam;
  Kad.WerkgeversBedrag(rij, 1) = loon;
}

// Two employers and a pension, an own home with a mortgage, savings and
// shares above the tax-free capital, and gifts.
void LoonWoningBox3() {
  // Alleenstaand starts with a new Kad, so calling this scenario again also removes what a test
  // added to it.
  Alleenstaand();
  Werkgever(0, "Bouwbedrijf Noord B.V.", 38000);
  Werkgever(1, "Horeca Zuid", 6000);
  Kad.PensioenenOmschrijving(0) = "Pensioenfonds";
  Kad.PensioenenBedrag(0, 1) = 3000;
  Kad.VaIbBedrag(1086) = 350000;
  // A period is written as ddmm-ddmm without a year; this one is the whole year.
  Kad.Periode(7) = "0101-3112";
  Kad.VaIbBedrag(1425) = 9000;
  // Together with the next amount this makes 230.000 of assets, well above the tax-free 50.650.
  Kad.VaIbBedrag(1279) = 150000;
  Kad.VaIbBedrag(1281) = 80000;
  Kad.VaIbBedrag(1103) = 1500;
}

// A second home for half a year at a half share, periodic benefits under the
// Zvw, and a wage abroad with relief by the proportional method.
void TweedeWoningZvw() {
  Alleenstaand();
  // These 30.000 of benefits and the 10.000 wage abroad make the 40.000 on which the Zvw premium
  // is computed: 5,50% gives 2.200.
  Kad.VaIbBedrag(1353) = 30000;
  Kad.VaIbBedrag(1087) = 200000;
  // The half year prints as 01-01-2022 tem 30-06-2022, with the share of 50% from the next line in
  // front of it.
  Kad.Periode(8) = "0101-3006";
  Kad.VaBedragX(2) = 50;
  Kad.InkomensgridOmschrijving(1, 1) = "Loon Duitsland";
  Kad.InkomensgridLand(1, 1) = "DEU";
  Kad.InkomensgridBedrag(1, 1, 1) = 10000;
  Kad.VaIbBedrag(1072) = 10000;
  Kad.VaTekst60(4001) = "Werk GmbH, Aachen";
}

// A non-resident in Germany who does not qualify.
void Buitenlander() {
  // Unlike the scenarios above, this one keeps the partner of Particulier; the child and the bank
  // account are emptied below.
  Particulier();
  Kad.VaKeuze(5026) = "j";
  Kad.VaTekst50(2001) = "DEU";
  Kad.Periode(9) = "0101-3112";
  Kad.VaTekst50(2009) = "Duitse";
  Kad.VaKeuze(5028) = "j";
  // "3" stands for not qualifying; WereldinkomenKwalificerend changes it to "2" to get the other
  // treatment.
  Kad.VaKeuze(5029) = "3";
  Kad.VaTekst50(2006) = "";
  Kad.GeboorteDatumJongsteKind() = "";
}

class VaIbSectiesTest : public VaAfdrukTest {
 protected:
  void TearDown() override {
    AfdrukMap = oudeMap_;
    AfdrukBestand = oudBestand_;
    // Instellingen changes the global settings record, so the defaults are put back before the
    // shared teardown.
    AfdrukinstellingenStandaard();
    VaAfdrukTest::TearDown();
  }

  // The print settings' currency signs (0 none, 1 letters, 2 symbols) and
  // zero text (1 "NIHIL"), in a settings file of the test that the next job
  // reads.
  void Instellingen(int valuta, int nihil = 1) {
    // The earlier folder and file name are saved on the first call alone; a second call in the
    // same test would otherwise save the test's own path as the one to restore.
    if (!eigenBestand_) {
      oudeMap_ = AfdrukMap;
      oudBestand_ = AfdrukBestand;
      AfdrukMap = testsupport::NieuweMap("afdruk");
      AfdrukBestand = "Quilor2022.prs";
      eigenBestand_ = true;
    }
    AfdrukInstellingen.ValSymAfdruk = valuta;
    AfdrukInstellingen.Nihilprint = nihil;
    // TekstVan reads the settings again through WinPrinterLees before each job, so values set in
    // memory alone would not be enough.
    WinPrinterSchrijf();
  }

  // A section's lines without the dashes under its headings and without the
  // blank lines at its end.
  static Regels Sectie(const std::string& tekst, const std::string& van, const std::string& tot) {
    Regels regels = Deel(tekst, van, tot);
    // The empty check is needed because find_first_not_of gives npos for an empty line as well,
    // and blank lines inside a section must stay. Rules such as "+ ---------" survive, as they
    // hold other characters than dashes.
    std::erase_if(regels,
                  [](const std::string& r) { return !r.empty() && r.find_first_not_of('-') == std::string::npos; });
    while (!regels.empty() && regels.back().empty()) regels.pop_back();
    return regels;
  }

 private:
  bool eigenBestand_ = false;
  std::string oudeMap_, oudBestand_;
};

// The text output (UTF-8) holds the line part (Windows-1252).
bool Bevat(const std::string& tekst, const std::string& deel) {
  // Just the text is converted; `deel` is searched as it stands, so a literal with an accent or a
  // "€" must already be in Windows-1252 bytes.
  return platform::Utf8NaarCp1252(tekst).find(deel) != std::string::npos;
}

TEST_F(VaIbSectiesTest, HeleAfdrukAlsTekst) {
  // The three clients follow each other in one test, which works because each scenario first
  // replaces Kad. The print settings stay at their defaults here, so the expected files depend on
  // those too.
  LoonWoningBox3();
  EXPECT_EQ(TekstVan(PrintVaIbVolledig), Verwacht("vaib_loon_box3.txt"));
  TweedeWoningZvw();
  EXPECT_EQ(TekstVan(PrintVaIbVolledig), Verwacht("vaib_tweede_woning_zvw.txt"));
  Buitenlander();
  Werkgever(0, "Transport Venlo B.V.", 30000);
  EXPECT_EQ(TekstVan(PrintVaIbVolledig), Verwacht("vaib_premie_buitenlands.txt"));
}

// The addition rule and the total only under more than one row.
TEST_F(VaIbSectiesTest, EenEnTweeWerkgevers) {
  // Without currency signs the amounts stand alone in their columns, which keeps the expected
  // lines short.
  Instellingen(0);
  Alleenstaand();
  Werkgever(0, "Bouwbedrijf Noord B.V.", 38000);
  const std::string kop = "Loon of een ziektewetuitkering in 2022";
  EXPECT_EQ(Sectie(TekstVan(PrintVaIbVolledig), kop, "Verzending loonheffing"),
            (Regels{kop, "Naam van uw werkgever(s) | LB + PH | Heffingsk. | Loon",
                    "Bouwbedrijf Noord B.V. | 14.086 | 6.067 | 38.000"}));
  // The second row brings the rule and the total 38.000 + 6.000 = 44.000. It also changes the
  // first row, whose credit falls from 6.067 to 4.625, so the withheld amounts of a row depend on
  // the other employers.
  Werkgever(1, "Horeca Zuid", 6000);
  EXPECT_EQ(Sectie(TekstVan(PrintVaIbVolledig), kop, "Verzending loonheffing"),
            (Regels{kop, "Naam van uw werkgever(s) | LB + PH | Heffingsk. | Loon",
                    "Bouwbedrijf Noord B.V. | 14.085 | 4.625 | 38.000", "Horeca Zuid | 2.224 | 730 | 6.000",
                    "+ ---------", "44.000"}));
}

TEST_F(VaIbSectiesTest, AfkoopsommenEnGroepen) {
  Instellingen(0);
  Alleenstaand();
  Kad.AfkooplijfrentenOmschrijving(0) = "Verzekeraar A";
  Kad.AfkooplijfrentenBedrag(0, 1) = 5000;
  // Amounts and names are paired by field: 1062 belongs to the organisation in 3009 and 1064 to
  // the one in 3011, which gives the rows 4.000 and 1.000 and the total 5.000.
  Kad.VaIbBedrag(1062) = 4000;
  Kad.VaIbBedrag(1064) = 1000;
  Kad.VaTekst35(3009) = "NAVO";
  Kad.VaTekst35(3011) = "ESA";
  const std::string tekst = TekstVan(PrintVaIbVolledig);
  const Regels afkoop = Sectie(tekst, "Afkoopsommen lijfrente met revisierente in 2022", "Verzending");
  // The size is asserted, not just expected, because the next checks index into the list.
  ASSERT_EQ(afkoop.size(), 3u);
  EXPECT_EQ(afkoop[1], "Naam van de uitkeringsinstantie | LB + PH | Uitkering");
  EXPECT_EQ(afkoop[2].rfind("Verzekeraar A | ", 0), 0u);
  // The last eight characters are the column mark and "5.000"; the computed withholding between
  // name and payment is not pinned.
  EXPECT_EQ(afkoop[2].substr(afkoop[2].size() - 8), " | 5.000");
  EXPECT_EQ(Sectie(tekst, "Vrijgestelde looninkomsten", "Verzekerd voor"),
            (Regels{"Vrijgestelde looninkomsten als werknemer bij internationale organisatie in 2022",
                    "Naam van de organisatie | Loon", "NAVO | 4.000", "ESA | 1.000", "+ ---------", "5.000"}));
  // A non-resident has no such groups.
  Buitenlander();
  // Buitenlander has emptied Kad, so the amount is entered again; without it the group would be
  // missing for lack of data and the check would prove nothing.
  Kad.VaIbBedrag(1062) = 4000;
  EXPECT_FALSE(Bevat(TekstVan(PrintVaIbVolledig), "Vrijgestelde looninkomsten"));
}

// Only a second home: the heading line, " tem " and no first home.
TEST_F(VaIbSectiesTest, AlleenTweedeWoning) {
  Instellingen(0);
  TweedeWoningZvw();
  // The choice "t" adds the line "Tijdelijke verhuur" under the home.
  Kad.VaKeuze(5054) = "t";
  // Share and period print without a gap of two spaces, so Deel leaves them joined as
  // "50%01-01-2022".
  const Regels regels = Sectie(TekstVan(PrintVaIbVolledig), "Eigen woning in 2022", "Eigenwoningforfait");
  EXPECT_EQ(regels, (Regels{"Eigen woning in 2022", "WOZ-waarde % gerecht. Periode",
                            "Waarde tweede woning | 200.000 | 50%01-01-2022 tem 30-06-2022", "Tijdelijke verhuur"}));
}

TEST_F(VaIbSectiesTest, Box3) {
  Instellingen(0);
  // Below the asset test of the allowances: only the heading and the question.
  Alleenstaand();
  // 20.000 is below the limit of 50.650, so the answer is "Nee", no asset rows follow and the box
  // 3 income ends as "NIHIL".
  Kad.VaIbBedrag(1279) = 20000;
  std::string tekst = TekstVan(PrintVaIbVolledig);
  EXPECT_EQ(Sectie(tekst, "Bezittingen in 2022", "Voordeel uit sparen"),
            (Regels{"Bezittingen in 2022", "Is de waarde van uw bezittingen meer dan | 50.650?Nee"}));
  EXPECT_EQ(Sectie(tekst, "Voordeel uit sparen en beleggen in 2022", "Berekening inkomen")
                .back(),
            "Box 3: belastbaar inkomen uit sparen en beleggen | NIHIL");

  LoonWoningBox3();
  // Of the debt of 70.000 the threshold of 3.200 does not count, which leaves 66.800 to deduct.
  Kad.VaIbBedrag(1320) = 70000;
  tekst = TekstVan(PrintVaIbVolledig);
  EXPECT_EQ(Sectie(tekst, "Schulden in 2022", "Voordeel uit sparen"),
            (Regels{"Schulden in 2022", "Overige schulden | 70.000", "+ ---------", "Totaal van de schulden | 70.000",
                    "Drempel | 3.200", "- ---------", "Aftrekbaar | 66.800"}));
  // The brackets divide 230.000 - 66.800 - 50.650 = 112.550 into 50.650 and 61.900. Each part's
  // yield is rounded down, also below zero: 33.936 at -0,01% is -3,39 and prints as -4, while
  // 16.714 at 5,53% is 924,28 and prints as 924.
  const Regels schijven = Sectie(tekst, "67% van schijf", "Box 3:");
  EXPECT_EQ(schijven, (Regels{"67% van schijf 1 a -0,01% | 50.650 | 33.936 | -4",
                              "33% van schijf 1 a 5,53% | 50.650 | 16.714 | 924",
                              "21% van schijf 2 a -0,01% | 61.900 | 12.999 | -2",
                              "79% van schijf 2 a 5,53% | 61.900 | 48.901 | 2.704", "+ ---------",
                              "N.B. Belastingdienst rekent tot in maart 2023 met 0,00% (ipv -0,01%)"}));
}

TEST_F(VaIbSectiesTest, PersoonsgebondenAftrekEnAlimentatieOntvanger) {
  Instellingen(0);
  LoonWoningBox3();
  // With the gifts of 1.500 from the scenario this makes the total of 7.500.
  Kad.VaIbBedrag(1104) = 6000;
  Kad.AliOntVoorletters() = "K.";
  Kad.AliOntAchternaam() = "Bakker";
  Kad.AliOntGebDatum() = "05061979";
  // The number prints in groups as 1234 56 782, one space after its label, so no " | " appears in
  // that line.
  Kad.AliOntSoFi() = "123456782";
  Kad.AliOntStraat() = "Laan";
  // The house number is a number here, unlike the client's own, which is text; with the addition
  // it prints as "12 - b".
  Kad.AliOntHuisNrBINN() = 12;
  Kad.AliOntHuisNrExt() = "b";
  Kad.AliOntPostCode() = "1000AA";
  Kad.AliOntPlaats() = "Amsterdam";
  Kad.AliOntWoonLand() = "BEL";
  // The person's details belong to this section because its end is the next line that starts with
  // "Berekening"; the blank line between the two blocks is kept.
  const Regels regels = Sectie(TekstVan(PrintVaIbVolledig), "Persoonsgebonden aftrek in 2022", "Berekening");
  const Regels verwacht = {"Persoonsgebonden aftrek in 2022",
                           "Giften | 1.500",
                           "Te betalen partneralimentatie e.d. | 6.000",
                           "+ ---------",
                           "7.500",
                           "",
                           "Gegevens van de persoon aan wie u partneralimentatie e.d. betaalt in 2022",
                           "Naam | K. Bakker",
                           "Geboortedatum | 05-06-1979",
                           "Burgerservicenummer 1234 56 782",
                           "Adres | Laan 12 - b",
                           "Woonplaats | 1000 AA | Amsterdam",
                           "Woonland | België (BEL)"};
  EXPECT_EQ(regels, verwacht);
}

// The Zvw question carries the sign of the print settings; the suffix of the
// premium its own "€".
TEST_F(VaIbSectiesTest, ZvwValutaTeken) {
  TweedeWoningZvw();
  Instellingen(1);
  std::string tekst = TekstVan(PrintVaIbVolledig);
  // 40.000 of income is below the limit of 59.706, hence "Nee". Sign and column spacing are part
  // of the searched text, so a shifted column fails as well.
  EXPECT_TRUE(Bevat(tekst, "Is het totale loon Zorgverzekeringswet hoger dan E 59.706 ?       Nee"));
  EXPECT_TRUE(Bevat(tekst, "Verschuldigde premie Zvw                              E     2.200 (5,50% over € 40.000)"));
  // A new setting is enough for the second printout: Kad still holds the same client, and the next
  // job reads the changed file.
  Instellingen(2);
  tekst = TekstVan(PrintVaIbVolledig);
  EXPECT_TRUE(Bevat(tekst, "Is het totale loon Zorgverzekeringswet hoger dan € 59.706 ?       Nee"));
  EXPECT_TRUE(Bevat(tekst, "Verschuldigde premie Zvw                              €     2.200 (5,50% over € 40.000)"));
}

TEST_F(VaIbSectiesTest, ZvwNietVerzekerd) {
  Instellingen(0);
  TweedeWoningZvw();
  // The stored choice and the printed question are opposites: "n" for insured prints "Ja" after
  // "niet verzekerd".
  Kad.VaKeuze(5016) = "n";
  std::string tekst = TekstVan(PrintVaIbVolledig);
  EXPECT_TRUE(Bevat(tekst, "Heel 2022 niet verzekerd voor Wlz en Zvw?                         Ja"));
  EXPECT_FALSE(Bevat(tekst, "Inkomsten die onder de Zorgverzekering vallen"));
  EXPECT_FALSE(Bevat(tekst, "Berekening Zvw-aanslag"));
  // With a provisional Zvw assessment paid: the assessment without its income lines.
  Kad.VaKeuze(5016) = "n";
  // A paid amount alone brings the assessment back: a premium of 0 less 500 paid gives -500.
  Kad.VaIbBedrag(1148) = 500;
  tekst = TekstVan(PrintVaIbVolledig);
  // With an empty end mark the section runs to the end of the printout, and the closing "=" rule
  // stays because Sectie removes lines of dashes.
  EXPECT_EQ(Sectie(tekst, "Berekening Zvw-aanslag 2022", ""),
            (Regels{"Berekening Zvw-aanslag 2022", "Verschuldigde premie Zvw | 0",
                    "Reeds betaalde voorlopige aanslag premie Zvw | 500", "- ---------",
                    "Verschuldigde voorlopige aanslag premie Zvw | -500", "==========="}));
}

TEST_F(VaIbSectiesTest, NihilOfNul) {
  Alleenstaand();
  Instellingen(0, 1);
  // Without income the box 1 amount is zero. Both texts are right-aligned, so "0" has four more
  // spaces before it than "NIHIL".
  EXPECT_TRUE(Bevat(TekstVan(PrintVaIbVolledig),
                    "Box 1: belastbaar inkomen uit werk en woning                            NIHIL"));
  Instellingen(0, 0);
  EXPECT_TRUE(Bevat(TekstVan(PrintVaIbVolledig),
                    "Box 1: belastbaar inkomen uit werk en woning                                0"));
}

// A resident without foreign income gets no relief; a foreign real estate
// prints its rows by their value.
TEST_F(VaIbSectiesTest, DubbeleBelasting) {
  Instellingen(0);
  LoonWoningBox3();
  std::string tekst = TekstVan(PrintVaIbVolledig);
  EXPECT_FALSE(Bevat(tekst, "Aftrek ter voorkoming van dubbele belasting in 2022"));
  EXPECT_FALSE(Bevat(tekst, "evenredigheidsmethode"));
  // The client of the first printout is extended, not rebuilt, so the foreign property is the one
  // difference between the two texts.
  Kad.VaIbBedrag(1285) = 100000;
  Kad.InkomensgridOmschrijving(13, 1) = "Appartement Nice";
  Kad.InkomensgridLand(13, 1) = "FRA";
  // For this group the value goes in column 3 and prints as "Waarde per 1 januari"; the wage
  // abroad in TweedeWoningZvw uses column 1 of group 1.
  Kad.InkomensgridBedrag(13, 1, 3) = 100000;
  tekst = TekstVan(PrintVaIbVolledig);
  EXPECT_EQ(Sectie(tekst, "Aftrek ter voorkoming van dubbele belasting in 2022", "Ontvangt"),
            (Regels{"Aftrek ter voorkoming van dubbele belasting in 2022",
                    "Overige bezittingen box 3, onroerende zaken", "Appartement Nice | FRA",
                    "Waarde per 1 januari | 100.000"}));
  EXPECT_TRUE(Bevat(tekst, "Aftrek elders belast onroerende zaken: (D/E) X F"));
}

// The Belgian section of a resident: the special scheme takes the general one
// with it, whatever C5040 says.
TEST_F(VaIbSectiesTest, BelgischeCompensatieregelingen) {
  Instellingen(0);
  struct Geval {
    // The first two are the answers for choices 5040 and 5041, the third the text expected for the
    // general scheme. In the last two cases 5040 is "n" or empty and still prints "Ja".
    const char *algemeen, *bijzonder, *afgedrukt;
  } gevallen[] = {{"j", "n", "Ja"}, {"n", "j", "Ja"}, {"", "j", "Ja"}};
  for (const Geval& g : gevallen) {
    LoonWoningBox3();
    Kad.VaKeuze(5040) = g.algemeen;
    Kad.VaKeuze(5041) = g.bijzonder;
    const Regels sectie =
        Sectie(TekstVan(PrintVaIbVolledig), "Inkomsten uit loondienst in België in 2022", "Ingehouden");
    // A section without its three lines stops the test here, before the second line is read; the
    // message names the case by its two answers.
    ASSERT_EQ(sectie.size(), 3u) << g.algemeen << g.bijzonder;
    EXPECT_EQ(sectie[1], std::string("In aanmerking voor algemene compensatieregeling? | ") + g.afgedrukt)
        << g.algemeen << g.bijzonder;
  }
}

// A non-resident's box 3: Dutch real estate only, and the correction for a sale.
TEST_F(VaIbSectiesTest, Box3Buitenlander) {
  Instellingen(0);
  Buitenlander();
  Kad.VaIbBedrag(1284) = 400000;
  // These 50.000 must stay out of the assets of a non-resident, so the total is the 400.000 of
  // Dutch real estate alone.
  Kad.VaIbBedrag(1279) = 50000;
  // The correction takes the sold part out of the yield: 13.962 x 100.000 / 400.000 = 3.490,5,
  // rounded up to 3.491, which leaves 10.471.
  Kad.VaIbBedrag(1357) = 100000;
  const std::string tekst = TekstVan(PrintVaIbVolledig);
  EXPECT_EQ(Sectie(tekst, "Bezittingen in 2022", "Voordeel uit sparen"),
            (Regels{"Bezittingen in 2022", "Is de waarde van uw bezittingen meer dan | 50.650?Ja",
                    "Onroerende zaken in Nederland | 400.000", "+ ---------", "Totaal | 400.000"}));
  EXPECT_EQ(Sectie(tekst, "Voordeel sparen beleggen volgens schijventarief", "Premieplichtig"),
            (Regels{"Voordeel sparen beleggen volgens schijventarief | 13.962", "Correctie bezit wegens verkoop | 100.000",
                    "Bezittingen minus schulden | 400.000",
                    "Vermindering voordeel | (13.962 x 100.000 / 400.000) | 3.491", "- ---------",
                    "Box 3: belastbaar inkomen uit sparen en beleggen | 10.471"}));
}

// A non-resident's wage is premium income under its own label.
TEST_F(VaIbSectiesTest, PremieInkomenBuitenlander) {
  Instellingen(0);
  Buitenlander();
  Werkgever(0, "Transport Venlo B.V.", 30000);
  // Unlike the employers' table, this list prints its rule and total under a single row too.
  EXPECT_EQ(Sectie(TekstVan(PrintVaIbVolledig), "Premieplichtig voor Nederlandse volksverzekeringen in 2022",
                   "Wereldarbeidsinkomen"),
            (Regels{"Premieplichtig voor Nederlandse volksverzekeringen in 2022",
                    "Loon en ziektewetuitkering in NLD | 30.000", "+ ---------", "30.000", "",
                    "Premie-inkomen | 30.000"}));
}

TEST_F(VaIbSectiesTest, Tariefsaanpassing) {
  Instellingen(0);
  Alleenstaand();
  Werkgever(0, "Bank N.V.", 120000);
  Kad.VaIbBedrag(1086) = 600000;
  Kad.Periode(7) = "0101-3112";
  Kad.VaIbBedrag(1425) = 12000;
  const std::string tekst = TekstVan(PrintVaIbVolledig);
  EXPECT_TRUE(Bevat(tekst, "Belasting box 1"));
  const Regels regels = Sectie(tekst, "In aftrek gebrachte hypotheekrente", "");
  // Both the first and the last line are read below, which an empty list does not allow.
  ASSERT_FALSE(regels.empty());
  EXPECT_EQ(regels[0], "In aftrek gebrachte hypotheekrente eigen woning | 12.000");
  // Just the start of the line is compared, so the label and the 9,50% are pinned but the
  // resulting amount is not.
  EXPECT_EQ(regels.back().rfind("Tariefsaanpassing wegens grondslagverminderende posten (C x 9,50%)", 0), 0u);
}

// The payment of the general credit: its lines only while the increase stays
// below the credit not used.
TEST_F(VaIbSectiesTest, UitbetalingAlgemeneHeffingskorting) {
  Instellingen(0);
  // This client has a partner and a child but no income, so much of the credit stays unused and
  // the lines print.
  Particulier();
  std::string tekst = TekstVan(PrintVaIbVolledig);
  EXPECT_TRUE(Bevat(tekst, "Toetsniveau heffingskorting voor verhoging"));
  EXPECT_TRUE(Bevat(tekst, "Verzoek voorlopige teruggaaf heffingskorting?                     Nee"));
  // Kad is rebuilt before the wage is added; with 38.000 of income the whole block disappears.
  Particulier();
  Werkgever(0, "Bouwbedrijf Noord B.V.", 38000);
  tekst = TekstVan(PrintVaIbVolledig);
  EXPECT_FALSE(Bevat(tekst, "Toetsniveau heffingskorting voor verhoging"));
  EXPECT_FALSE(Bevat(tekst, "Uitbetaling algemene heffingskorting in 2022"));
}

// A qualifying non-resident: the person table, the 90% share, the pension
// question and the threshold income.
TEST_F(VaIbSectiesTest, WereldinkomenKwalificerend) {
  Instellingen(0);
  Buitenlander();
  // This overrides the "3" set by Buitenlander, so it has to come after that call.
  Kad.VaKeuze(5029) = "2";
  Kad.Periode(10) = "0101-3112";
  Werkgever(0, "Transport Venlo B.V.", 30000);
  const std::string tekst = TekstVan(PrintVaIbVolledig);
  // The one wage is taxed in the Netherlands and also counts as world income, so both columns show
  // 30.000 and the share is 100%, above the 90% limit.
  const Regels verwacht = {
      "Opgaaf inkomsten in Nederland en het wereldinkomen",
      "Berekening 90% of meer in Nederland onderworpen aan inkomstenbelasting",
      "Uw inkomsten | Belast in | Nederland",
      "Nederland | en elders",
      "Loon en ziektewetuitkeringen | 30.000 | 30.000",
      "+ --------- + ---------",
      "Totaal inkomen | 30.000 | 30.000",
      "",
      "Aandeel Nederlands inkomen van Wereldinkomen | 100%",
      "",
      "Bestaat uw Nederlands inkomen uitsluitend uit een pensioen, lijfrente",
      "of een soortgelijke uitkering? En is er in het woonland wegens geringe",
      "hoogte van het inkomen geen inkomstenbelasting verschuldigd? | Nee",
      "",
      "Berekening drempelinkomen",
      "Wereldinkomen voor factorberekening | 30.000",
      "+ ---------",
      "Drempelinkomen | 30.000",
      "Verzamelinkomen | 30.000"};
  EXPECT_EQ(Sectie(tekst, "Opgaaf inkomsten", "Wereldarbeidsinkomen als grondslag"), verwacht);
  // This line ends the section above and is not part of its result, so its presence is checked on
  // the whole text.
  EXPECT_TRUE(Bevat(tekst, "Wereldarbeidsinkomen als grondslag voor heffingskortingen"));
}

}  // namespace
