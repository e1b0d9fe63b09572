/*
 * Checks the participations list (TDeelneming) and its rows at three stages: reading encoded bytes
 * by file version, calculating with Bereken, and the row helpers for emptiness, continued holding
 * and copying. The reading tests encode a row with CodeerRij and read it back, so a value that the
 * version lacks must come out as zero or empty. The other tests fill rows directly and compare
 * fields, marks and totals after the call. Rows keep a pointer to their list, which both reading
 * and copying must leave pointing at the right owner.
 */
#include <gtest/gtest.h>

#include <string>

#include "import/solmer/QebDeelnemingen.h"
#include "tests/import/solmer/QebRijCodeerder.h"
#include "tests/import/solmer/QebSchemaLezer.h"

using filertest::TCodeerder;
using qebtest::CodeerRij;
using qebtest::LeesSchema;

namespace {

// A fiscal number that the entity check accepts, so a row with it stays free of Fout even without
// a place or country. The number 123456789 in the Fout cases is the refused counterpart.
constexpr const char* GeldigRsin = "812345605";

// Appends a row and returns a reference into the list, so the caller can set further fields before
// calculating. Nominal is 100 unless a test overrides it, as the sold row in the holding test does
// with 0.
TDeelnemingData& Rij(TDeelneming& lijst, const std::string& naam, const std::string& finum,
                     const std::string& plaats, const std::string& land, const std::string& adres = "") {
  TDeelnemingData& d = lijst.NieuweRegel();
  d.Naam = naam;
  d.Finum = finum;
  d.Plaats = plaats;
  d.Land = land;
  d.Adres = adres;
  d.Nominal = 100;
  return d;
}

}  // namespace

// The interest paid from above 2008002, the totals from above 2008004, the
// hidden distribution with its persons from above 2017000, their postcodes and
// the row's from above 2018000.
TEST(QebDeelnemingen, ReadsTheValuesOfTheFilesVersion) {
  // The versions sit around the limits, which are strict: 2008002 still reads no interest paid,
  // 2008003 does. Laag_WinstbelastingVorigJaar has a limit of its own, above 2020000, so only the
  // last two versions give 7.
  for (int32_t versie : {2008002, 2008003, 2008005, 2017000, 2017001, 2018001, 2020001, 2022001}) {
    TCodeerder c;
    // The row count comes first, then the rows, then the totals. The encoding has to follow the
    // order in which Lees consumes the bytes.
    c.Int(1);
    // The same values are offered for every version, and the expectations below tell which ones
    // that version really holds. The country of 45 characters is longer than its field on purpose.
    CodeerRij(c, TDeelnemingData::Velden(), versie,
              {{"Naam", std::string("Dochter BV")}, {"RenteSchuldBetaald", 12.0L}, {"Persoon2_Naam", std::string("Jansen")},
               {"Persoon2_Postcode", std::string("1234AB")}, {"Postcode", std::string("9999ZZ")},
               {"Laag_WinstbelastingVorigJaar", 7.0L}, {"Land", std::string(45, 'L')}});
    // Here the totals follow the rows, whereas TBuitControlled has its totals in front of them.
    CodeerRij(c, TDeelneming::Totalen(), versie, {{"Balans", 500.0L}});
    TDeelneming lijst;
    ASSERT_TRUE(LeesSchema(lijst, c, versie)) << versie;
    ASSERT_EQ(lijst.Count(), 1);
    const TDeelnemingData& d = lijst.Regel(0);
    EXPECT_EQ(d.Naam.Str(), "Dochter BV");
    EXPECT_EQ(d.Land.Str(), std::string(40, 'L'));  // cut to its field
    EXPECT_EQ(d.RenteSchuldBetaald, versie > 2008002 ? 12 : 0) << versie;
    EXPECT_EQ(lijst.Balans, versie > 2008004 ? 500 : 0) << versie;
    EXPECT_EQ(d.Personen[QebPersoon2].Naam.Str(), versie > 2017000 ? "Jansen" : "") << versie;
    EXPECT_EQ(d.Personen[QebPersoon2].Postcode.Str(), versie > 2018000 ? "1234AB" : "") << versie;
    EXPECT_EQ(d.Postcode.Str(), versie > 2018000 ? "9999ZZ" : "") << versie;
    EXPECT_EQ(d.Laag_WinstbelastingVorigJaar, versie > 2020000 ? 7 : 0) << versie;
    // Reading has to set the back pointer as well, not only the stored values.
    EXPECT_EQ(d.Lijst, &lijst);
  }
}

// A row count beyond the bytes left is a read error before any row is made.
TEST(QebDeelnemingen, ACountBeyondTheBytesIsAReadError) {
  TCodeerder c;
  // Promises 1000 rows but supplies one short text. The count of zero checked afterwards shows
  // that the refusal comes before rows are added, not halfway through them.
  c.Int(1000).Str("x");
  TDeelneming lijst;
  qebtest::TSchemaLezer l(c.bytes, 2022001);
  EXPECT_THROW(lijst.Lees(l.lezer), platform::EReadError);
  EXPECT_EQ(lijst.Count(), 0);
}

// Without a fiscal number the country and place decide Fout; with one the
// entity check does.
TEST(QebDeelnemingen, FoutByFiscalNumberCountryAndPlace) {
  struct Geval {
    const char *finum, *plaats, *land, *adres;
    // Fout and counting in the totals are separate outcomes: BEL with only the address "Rue 1" is
    // not wrong, yet its value stays out of Balans.
    bool fout, telt;
  } gevallen[] = {
      {"", "", "BEL", "", true, false},          {"", "Brussel", "BEL", "", false, true},
      {"", "", "BEL", "Rue 1", false, false},    {"", "", "", "", true, false},
      {"", "Parijs", "XXX", "", true, false},    {"", "Antwerpen", "bel", "", false, true},
      {GeldigRsin, "", "", "", false, true},      {"123456789", "Utrecht", "NLD", "", true, false},
  };
  for (const Geval& g : gevallen) {
    TDeelneming lijst;
    TDeelnemingData& d = Rij(lijst, "Dochter BV", g.finum, g.plaats, g.land, g.adres);
    // A recognisable amount: Balans becomes 250 when the row counts and stays 0 when it does not.
    d.Waardering = 250;
    lijst.Bereken();
    EXPECT_EQ(d.Fout, g.fout) << g.finum << "/" << g.plaats << "/" << g.land;
    EXPECT_EQ(lijst.Balans, g.telt ? 250 : 0) << g.finum << "/" << g.plaats << "/" << g.land;
  }
}

// Trimming, the address cut to 24, the gross amounts and the totals.
TEST(QebDeelnemingen, BerekenTidiesAndSums) {
  TDeelneming lijst;
  // The address has a leading space, so the order shows: trimming first and cutting to 24
  // afterwards gives "Een heel lange straatnaa". Cutting first would lose one more letter. The
  // place of 40 characters must survive whole.
  TDeelnemingData& d = Rij(lijst, "  Dochter BV ", "", std::string(40, 'p'), " NLD ",
                           " Een heel lange straatnaam van dertig ");
  d.VoordelenOnbelast = 100;
  // An entered value that Bereken has to replace; 100 is expected afterwards.
  d.Voordelen = 999;
  // Bereken accepts the capital J, since Worv_bruto still comes out at 100. BlijftInBezit is
  // stricter about IsVervreemd and takes only the small letter.
  d.IsVerworven = "J";
  // Negative costs are brought to zero, so they cannot raise the gross amount: it stays 100 and
  // does not become 105. The negative OmVangVerkapt below is treated alike.
  d.Worv_Kosten = -5;
  d.Vremd_Kosten = 8;  // not disposed of: no gross amount
  d.OmVangVerkapt = -3;
  d.IsLiquideerd = "j";
  d.Liq_Verlies = 40;
  d.IsLaagbelaste = "j";
  d.Laag_Brutering = 60;
  d.RenteVorderingOntvangen = 5;
  d.Schuld = 11;
  // A leftover total. Bereken must start its totals from zero, otherwise a second calculation
  // would add to the first.
  lijst.xVoordel = 77;
  lijst.Bereken();
  EXPECT_EQ(d.Naam.Str(), "Dochter BV");
  EXPECT_EQ(d.Adres.Str(), "Een heel lange straatnaa");
  EXPECT_EQ(d.Plaats.Str(), std::string(40, 'p'));
  EXPECT_EQ(d.Voordelen, 100);
  EXPECT_EQ(d.Worv_Kosten, 0);
  EXPECT_EQ(d.Worv_bruto, 100);
  EXPECT_EQ(d.Vremd_bruto, 0);
  EXPECT_EQ(d.OmVangVerkapt, 0);
  EXPECT_FALSE(d.Fout);
  EXPECT_EQ(lijst.TotaalVoordelen, 100);
  EXPECT_EQ(lijst.TotaalLiquidatieverlies, 40);
  EXPECT_EQ(lijst.TotaalBrutering, 60);
  EXPECT_EQ(lijst.TotaalVoordelenLaagbelast, 100);
  EXPECT_EQ(lijst.NominOntvangenRente, 5);
  EXPECT_EQ(lijst.Schuld, 11);
  EXPECT_EQ(lijst.xVoordel, 0);
}

// Only a lower-case "n" starts the checks of persons 1 to 3; the parent
// company is never checked.
TEST(QebDeelnemingen, PersonChecks) {
  for (const char* ontgaan : {"n", "N", "j"}) {
    TDeelneming lijst;
    TDeelnemingData& d = Rij(lijst, "Dochter BV", GeldigRsin, "", "");
    d.IsVerkapt_dividend = "j";
    d.HeeftVoordeelLatenOntgaan = ontgaan;
    // Every person gets the same place, so only the address and the country can make the statuses
    // differ.
    auto persoon = [&](std::size_t k, const char* naam, const char* adres, const char* land) {
      d.Personen[k].Naam = naam;
      d.Personen[k].Adres = adres;
      d.Personen[k].Plaats = "Gent";
      d.Personen[k].Land = land;
    };
    // The parent has no address, just like person 2. If it were checked it would end as
    // QebPersoonAdresOnvolledig, so the unchecked status proves that it is skipped.
    persoon(QebMoederMij, "Moeder", "", "BEL");
    // A country code in small letters is still recognised, so this person is complete.
    persoon(QebPersoon1, "Een", "Straat 1", "bel");
    persoon(QebPersoon2, "Twee", "", "BEL");
    persoon(QebPersoon3, "Drie", "Straat 3", "XXX");
    lijst.Bereken();
    bool n = std::string(ontgaan) == "n";
    EXPECT_EQ(d.Personen[QebMoederMij].Status, QebPersoonNietGecontroleerd);
    EXPECT_EQ(d.Personen[QebPersoon1].Status, n ? QebPersoonCompleet : QebPersoonNietGecontroleerd) << ontgaan;
    EXPECT_EQ(d.Personen[QebPersoon2].Status, n ? QebPersoonAdresOnvolledig : QebPersoonNietGecontroleerd);
    EXPECT_EQ(d.Personen[QebPersoon3].Status, n ? QebPersoonLandOnbekend : QebPersoonNietGecontroleerd);
  }
}

// What the empty test looks at, and BlijftInBezit.
TEST(QebDeelnemingen, EmptyRowsAndWhatIsStillHeld) {
  TDeelneming lijst;
  TDeelnemingData& leeg = lijst.NieuweRegel();
  // A sequence number, a Guid, the acquisition mark and the benefits do not make a row filled;
  // IsLeeg ignores all four.
  leeg.Volgnummer = 3;
  leeg.Guid = "{1}";
  leeg.IsVerworven = "j";
  leeg.Voordelen = 5;
  EXPECT_TRUE(leeg.IsLeeg());
  leeg.Vremd_IsVanPersoon = "j";
  EXPECT_FALSE(leeg.IsLeeg());
  leeg.Vremd_IsVanPersoon = "";
  // Spaces alone count as empty, also in the text of a person.
  leeg.Personen[QebPersoon3].Plaats = "  ";
  EXPECT_TRUE(leeg.IsLeeg());
  leeg.Personen[QebPersoon3].Plaats = "Gent";
  EXPECT_FALSE(leeg.IsLeeg());

  TDeelnemingData& verworven = Rij(lijst, "A", GeldigRsin, "", "");
  verworven.IsVerworven = "j";
  verworven.Worv_Nominal = 50;
  verworven.Worv_IsVanPersoon = "j";
  // The call does more than answer: when the participation is still held it also clears the
  // acquisition fields. Call it only where losing this year's acquisition data is intended.
  EXPECT_TRUE(verworven.BlijftInBezit());
  EXPECT_EQ(verworven.IsVerworven.Str(), "");
  EXPECT_EQ(verworven.Worv_Nominal, 0);
  EXPECT_EQ(verworven.Worv_IsVanPersoon.Str(), "");

  TDeelnemingData& geliquideerd = Rij(lijst, "B", GeldigRsin, "", "");
  geliquideerd.IsLiquideerd = "j";
  geliquideerd.IsVerworven = "j";
  geliquideerd.Worv_Nominal = 50;
  // A liquidated participation is no longer held, and then the acquisition amount is left
  // untouched.
  EXPECT_FALSE(geliquideerd.BlijftInBezit());
  EXPECT_EQ(geliquideerd.Worv_Nominal, 50);

  TDeelnemingData& verkocht = Rij(lijst, "C", GeldigRsin, "", "");
  verkocht.IsVervreemd = "j";
  // Marked as disposed of with no nominal value left, so no longer held. With the capital J below
  // the mark is not recognised and the same zero nominal value no longer matters.
  verkocht.Nominal = 0;
  EXPECT_FALSE(verkocht.BlijftInBezit());
  verkocht.IsVervreemd = "J";  // compared exactly
  EXPECT_TRUE(verkocht.BlijftInBezit());
}

// Kopieer takes the stored values and the persons' texts; the list, Fout and
// the persons' Status stay.
TEST(QebDeelnemingen, KopieerKeepsListAndMarks) {
  TDeelneming a, b;
  TDeelnemingData& bron = Rij(a, "Bron", "", "", "");
  // Fout and Status get values other than their initial ones, so that copying them by mistake
  // would show in the target row.
  bron.Fout = true;
  bron.Personen[QebPersoon1].Naam = "Jansen";
  bron.Personen[QebPersoon1].Status = QebPersoonCompleet;
  TDeelnemingData& doel = b.NieuweRegel();
  doel.Kopieer(bron);
  EXPECT_EQ(doel.Naam.Str(), "Bron");
  EXPECT_EQ(doel.Personen[QebPersoon1].Naam.Str(), "Jansen");
  EXPECT_EQ(doel.Personen[QebPersoon1].Status, QebPersoonNietGecontroleerd);
  EXPECT_FALSE(doel.Fout);
  EXPECT_EQ(doel.Lijst, &b);
}

// A person read on its own: the postcode from above 2018000.
TEST(QebDeelnemingen, APersonReadsItsOwnValues) {
  for (int32_t versie : {2018000, 2018001}) {
    TCodeerder c;
    // On its own a person's values are named with a leading underscore; inside a participation row
    // the same value is called Persoon2_Naam.
    CodeerRij(c, TQebPersoon::Velden(), versie, {{"_Naam", std::string("Jansen")}, {"_Postcode", std::string("1234AB")}});
    TPersoonGegevens p;
    qebtest::TSchemaLezer l(c.bytes, versie);
    EXPECT_TRUE(p.Lees(l.lezer));
    // All bytes must be used up. A postcode skipped by mistake in the newer version would leave
    // bytes behind, and the next read would start in the wrong place.
    EXPECT_EQ(l.lezer.Resterend(), 0);
    EXPECT_EQ(p.Naam.Str(), "Jansen");
    EXPECT_EQ(p.Postcode.Str(), versie > 2018000 ? "1234AB" : "");
  }
}
