/*
 * Checks the schedules that are validated as well as added up: shareholders, form C directors and
 * substantial interests, separated private assets, and the indicators drawn from them. Tests fill
 * rows of the shared variable set, run one check and read back messages, corrected fields, counts
 * and flags. The checks rewrite their input, for example country codes and house numbers, so what
 * a test reads afterwards may differ from what it entered. Answer 149 switches on the form C
 * results.
 */
#include <gtest/gtest.h>

#include <string>

#include "import/solmer/QebAandeelhouders.h"
#include "import/solmer/QebAfgezonderdParticulierVermogen.h"
#include "import/solmer/QebBerekening.h"
#include "import/solmer/QebBuitenlandseResultaten.h"
#include "import/solmer/QebIndicatoren.h"
#include "import/solmer/QebInnovatiebox.h"
#include "import/solmer/QebSchemaControles.h"
#include "import/solmer/QebVariabelen.h"

namespace {

class QebSchemaControles : public ::testing::Test {
 protected:
  TQebReservering reservering;
  TQebVariabelen& set = QebHuidig;

  // Name and birth date are filled in advance, so a message about the address comes from the
  // arguments alone. The tests number directors from 1.
  TBestuurderRec& Bestuurder(int i, const std::string& land, const std::string& straat, const std::string& nummer,
                             const std::string& postcode = "") {
    TBestuurderRec& b = set.BestuurderEVC[i];
    b.ZetTekst(BestuurderVeld::AchterNaam, "Jansen");
    b.ZetTekst(BestuurderVeld::gebdat, "01011970");
    b.ZetTekst(BestuurderVeld::woonland, land);
    b.ZetTekst(BestuurderVeld::Adres, straat);
    b.ZetTekst(BestuurderVeld::huisnummer, nummer);
    b.ZetTekst(BestuurderVeld::postcode, postcode);
    return b;
  }
};

}  // namespace

// Paid-up capital 18,000: a nominal value of 6,000 is 33.33 %; without
// capital every percentage is 0.
TEST_F(QebSchemaControles, ShareholderPercentagesAndTotals) {
  TAandeelList& lijst = *set.AandeelList;
  TAandeelData& a = lijst.Regel(0);
  a.Naam = "Jansen";
  a.NominaleWaarde = 5000;
  a.Pref = 1000;
  a.Schuld = 300;
  a.BetaaldeRente = 20;
  a.Dividendaandeelhouder = 700;
  TAandeelData& b = lijst.NieuweRegel();
  b.Naam = "De Vries";
  b.NominaleWaarde = 12000;
  set.VpArray[36] = 18000;
  AandeelhoudersBerekenen(set);
  // Preference shares count along: (5,000 + 1,000) / 18,000. Percentages are rounded to
  // hundredths, so 66.666 becomes 66.67.
  EXPECT_EQ(lijst.Regel(0).Perc, 3333.0L / 100);
  EXPECT_EQ(lijst.Regel(1).Perc, 6667.0L / 100);
  EXPECT_EQ(lijst.Regel(0).TotaalBezit, 6000);
  EXPECT_EQ(set.VpArray[390], 2);
  // The holdings of both rows, 6,000 + 12,000, which here equal the paid-up capital.
  EXPECT_EQ(set.VpArray[394], 18000);
  EXPECT_EQ(set.VpArray[388], 300);
  EXPECT_EQ(set.VpArray[395], 20);
  EXPECT_EQ(set.VpArray[397], 700);
  EXPECT_EQ(set.JaNee[92].Str(), "j");
  set.VpArray[36] = 0;
  AandelenPercentages(set);
  // The percentage from the earlier run must be overwritten, not left standing, when there is no
  // capital to divide by.
  EXPECT_EQ(lijst.Regel(0).Perc, 0);
}

// Blanks are dropped and letters raised. What is not four digits, the first other than 0, followed
// by two letters comes back empty.
TEST_F(QebSchemaControles, PostalCodes) {
  EXPECT_EQ(PostcodeTekens("1234 ab"), "1234AB");
  EXPECT_EQ(PostcodeTekens("12345"), "");
  EXPECT_EQ(PostcodeTekens("0234AB"), "");
}

// With the form-C choice the directors are checked; without it nothing counts.
TEST_F(QebSchemaControles, DirectorsOfFormC) {
  Bestuurder(1, "BEL", "", "");
  Bestuurder(2, "nl", "Dorpsstraat", "12a", "1234 ab");
  Bestuurder(3, "NLD", "Dorpsstraat", "12", "12345");
  // Neither a birth date nor a usable number: "123" is not accepted as one, so the second text
  // asks for either.
  TBestuurderRec& zonderDatum = Bestuurder(4, "XXQ", "Rue", "1");
  zonderDatum.ZetTekst(BestuurderVeld::gebdat, "");
  zonderDatum.ZetTekst(BestuurderVeld::Sofi, "123");
  TBestuurderRec& auto_ = Bestuurder(5, "DEU", "Weg", "3");
  // A list price calls for the other car data too; the make alone is not enough.
  auto_.ZetBedrag(BestuurderVeld::Catalogusprijs, 40000);
  auto_.ZetTekst(BestuurderVeld::MerkAuto, "Merk");
  // The postal code is missing as well, but the house number is reported first.
  Bestuurder(6, "NLD", "Laan", "");
  CBiljetBerekenen(set);
  EXPECT_EQ(set.BiljetArray[261], 0);
  EXPECT_EQ(set.BestuurderControle[1].Tekst1, "");

  set.JaNee[149] = "j";
  set.BiljetArray[253] = 1000;
  set.BiljetArray[258] = 500;
  set.BiljetArray[252] = 1200;
  CBiljetBerekenen(set);
  const auto& c = set.BestuurderControle;
  EXPECT_EQ(c[1].Tekst1, "Straat?");
  EXPECT_EQ(c[2].Tekst1, "");
  EXPECT_TRUE(c[2].Verzendbaar);
  // Rewritten from "nl"; the addition to the house number is removed and the postal code gets its
  // space.
  EXPECT_EQ(set.BestuurderEVC[2].Tekst(BestuurderVeld::woonland), "NLD");
  EXPECT_EQ(set.BestuurderEVC[2].Tekst(BestuurderVeld::huisnummer), "12");
  EXPECT_EQ(set.BestuurderEVC[2].Tekst(BestuurderVeld::postcode), "1234 AB");
  EXPECT_EQ(c[3].Tekst1, "Postcode?");
  EXPECT_EQ(c[4].Tekst1, "Landcode?");
  EXPECT_EQ(c[4].Tekst2, "Vul geboortedatum of BSN in");
  EXPECT_EQ(c[5].Tekst3, "Vul Bouwjaar, merk en model in");
  EXPECT_EQ(c[6].Tekst1, "Huisnummer?");
  // 1,000 + 500, and below it what remains after the 1,200 of item 252.
  EXPECT_EQ(set.BiljetArray[259], 1500);
  EXPECT_EQ(set.BiljetArray[260], 300);
  // Six directors, of whom only the second can be sent; the other five each have a message.
  EXPECT_EQ(set.BiljetArray[261], 6);
  EXPECT_EQ(set.BiljetArray[262], 1);
  EXPECT_EQ(set.BiljetArray[263], 5);
}

TEST_F(QebSchemaControles, SubstantialInterestsOfFormC) {
  // An index past the last entry is brought back to 20.
  set.ABEVCIndex = 25;
  set.ABEVC[1].ZetBedrag(ABEVCVeld::WinstAB, 800);
  set.ABEVC[1].ZetBedrag(ABEVCVeld::OverigAB, -40);
  set.ABEVC[1].ZetTekst(ABEVCVeld::HuisnummerAB, "12-b");
  // The last entry must still be added: 800 + 200 = 1,000, with the -40 of the first entry made 0.
  set.ABEVC[20].ZetBedrag(ABEVCVeld::WinstAB, 200);
  CBiljetABBerekenen(set);
  EXPECT_EQ(set.ABEVCIndex, 20);
  EXPECT_EQ(set.BiljetArray[273], 1000);
  // The total in item 273 is always worked out here, but it reaches item 274 only once answer 149
  // is "j".
  EXPECT_EQ(set.BiljetArray[274], 0);
  EXPECT_EQ(set.ABEVC[1].Bedrag(ABEVCVeld::OverigAB), 0);
  EXPECT_EQ(set.ABEVC[1].Tekst(ABEVCVeld::HuisnummerAB), "12");
  set.JaNee[149] = "j";
  CBiljetABBerekenen(set);
  EXPECT_EQ(set.BiljetArray[274], 1000);
}

// The first applicable text; a legal form missing wins over the answers.
TEST_F(QebSchemaControles, SeparatedPrivateAssets) {
  TApv& lijst = *set.Apv;
  // One argument answers all three questions. The return type is spelled out because a lambda
  // would otherwise return a copy, and changes such as the one to IsOnderneming would miss the
  // list.
  auto rij = [&](const char* rechtsvorm, const char* ja, const char* land) -> TApvData& {
    TApvData& r = lijst.NieuweRegel();
    r.NaamApv = "Stichting";
    r.RechtsvormApv = rechtsvorm;
    r.Landcode = land;
    r.IsVermogenIngebracht = ja;
    r.IsAandeelhouder = ja;
    r.HeeftTransacties = ja;
    return r;
  };
  TApvData& zonderVorm = rij("", "j", "CUW");
  // Two faults in one row: the three answers give the message, while the unknown country is marked
  // in its own field.
  TApvData& geenJa = rij("stichting", "n", "xxq");
  TApvData& activiteit = rij("trust", "j", "");
  activiteit.IsOnderneming = "j";
  TApvData& goed = rij("trust", "j", "BEL");
  ApvControleren(set);
  EXPECT_EQ(zonderVorm.Foutmelding, "Vul rechtsvorm in");
  EXPECT_EQ(geenJa.Foutmelding, "Antwoord ja op tenminste één van de drie vragen");
  EXPECT_EQ(geenJa.LandMarkering.Str(), "?");
  EXPECT_EQ(activiteit.Foutmelding, "Vul activiteit in");
  EXPECT_TRUE(activiteit.Fout);
  EXPECT_EQ(goed.Foutmelding, "");
  EXPECT_FALSE(goed.Fout);
  EXPECT_EQ(goed.LandMarkering.Str(), "");
  EXPECT_EQ(set.JaNee[113].Str(), "j");
  EXPECT_EQ(set.GwwArray[132], 1);
}

// The indicators of a run: foreign detail schedules counted before the
// summary indicator reads them.
TEST_F(QebSchemaControles, IndicatorsInOneRun) {
  set.Strings[1] = "Bakkerij BV";
  set.VpArray[39] = 1000;
  set.VpArray[121] = 500;
  TObjVrijData& obj = set.ObjVrij->NieuweRegel();
  obj.LandCode = "DEU";
  obj.WinstValuta = 100;
  set.JaNee[4] = "ja";
  set.MemoRegels[QebTaalNL][3][2] = "Toelichting";
  set.VpArray[36] = 18000;
  set.AandeelList->Regel(0).Naam = "Jansen";
  set.AandeelList->Regel(0).NominaleWaarde = 6000;
  TInnovData& octrooi = set.Innovatiebox->NieuweRegel();
  octrooi.Omsch = "Octrooi";
  octrooi.VoordeelDJActivumSec = 1000;
  // Only input has been entered so far; this single call has to work out the schedules before it
  // sets the indicators.
  BerekenVpbAangifteGeforceerd(set);
  const auto& G = set.GwwArray;
  EXPECT_EQ(G[81], 1);
  EXPECT_EQ(G[97], 1);
  EXPECT_EQ(G[93], 1);
  EXPECT_EQ(G[94], 0);
  EXPECT_EQ(G[98], 2);
  EXPECT_EQ(G[85], 1);
  EXPECT_EQ(G[83], 1);
  EXPECT_EQ(set.JaNee[26].Str(), "n");
  EXPECT_EQ(set.JaNee[89].Str(), "n");
  EXPECT_EQ(set.JaNee[23].Str(), "j");
  EXPECT_EQ(G[96], 1);
  // Paid-up capital of 18,000 less the 6,000 held by the one shareholder entered.
  EXPECT_EQ(G[75], 12000);
  EXPECT_EQ(G[100], 1);
  EXPECT_EQ(set.JaNee[132].Str(), "j");
  EXPECT_EQ(G[133], 1);
}

// The appendix count takes the investment-institution and insurance answers
// when they start with a lower-case "j" only; the arrangements indicator adds.
TEST_F(QebSchemaControles, AppendixCountTakesLowerCaseJOnly) {
  // Only the first character is looked at, so "ja" and "jA" count and "Ja" does not. With "n", "j"
  // and an arrangements indicator of 1 the count is 0 + 1 + 1 = 2.
  struct Geval {
    const char* beleg;
    const char* verzek;
    long double apv;
    long double g98;
  } gevallen[] = {
      {"j", "j", 0, 2}, {"J", "J", 0, 0}, {"ja", "", 0, 1}, {"", "J", 0, 0},
      {"n", "j", 1, 2}, {"", "", 0, 0},   {"Ja", "jA", 0, 1},
  };
  // No Reset is needed, as each case overwrites all three inputs; the count must start afresh on
  // each call, or earlier cases would add up.
  for (const Geval& g : gevallen) {
    set.JaNee[4] = g.beleg;
    set.JaNee[5] = g.verzek;
    set.GwwArray[132] = g.apv;
    // Called on its own, so that it reads the arrangements indicator just written.
    VerschillenEnIndicatoren(set);
    EXPECT_EQ(set.GwwArray[98], g.g98) << g.beleg << "/" << g.verzek;
  }
}
