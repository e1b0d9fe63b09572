/*
 * Tests the list of shareholders from reading to clean-up. Rows are encoded for a given file
 * version and read back, or filled in by hand and passed through Bereken, which normalises the
 * fields and sets the status of the persons in a row. The last test covers which rows count as
 * empty, what a copy leaves alone and how Opschonen rearranges the list.
 */
#include <gtest/gtest.h>

#include <string>

#include "import/solmer/QebAandeelhouders.h"
#include "tests/import/solmer/QebRijCodeerder.h"
#include "tests/import/solmer/QebSchemaLezer.h"

using filertest::TCodeerder;
using qebtest::CodeerRij;
using qebtest::LeesSchema;

// A file before 2009001 holds the address on one line, split on reading; a
// newer file holds the three parts and the one-line address is emptied.
TEST(QebAandeelhouders, TheOldAddressIsSplit) {
  // The versions lie around the points where the layout changes. 2007000 has neither fiscal number
  // nor country code, 2008005 has both but still the one-line address, 2009001 is the first with
  // separate parts, and of these only 2022001 has the dividend.
  struct Geval {
    int32_t versie;
    const char *straat, *nummer, *toevoeging;
  } gevallen[] = {
      {2007000, "Hoofdstraat", "12", "a"},
      {2008005, "Hoofdstraat", "12", "a"},
      {2009001, "Kerkweg", "3", "b"},
      {2022001, "Kerkweg", "3", "b"},
  };
  for (const Geval& g : gevallen) {
    TCodeerder c;
    // The number of rows comes before the first row.
    c.Int(1);
    CodeerRij(c, TAandeelData::Velden(), g.versie,
              {{"Naam", std::string("Jansen")}, {"adres2008", std::string("Hoofdstraat 12a")},
               {"StraatNaam", std::string("Kerkweg")}, {"HuisNum", std::string("3")}, {"ToevNum", std::string("b")},
               {"FiscNumAandeelhouder", std::string("12345672")}, {"Landcode", std::string("nld")},
               {"Dividendaandeelhouder", 800.0L}});
    TAandeelList lijst;
    ASSERT_TRUE(LeesSchema(lijst, c, g.versie)) << g.versie;
    ASSERT_EQ(lijst.Count(), 1);
    const TAandeelData& a = lijst.Regel(0);
    EXPECT_EQ(a.StraatNaam.Str(), g.straat) << g.versie;
    EXPECT_EQ(a.HuisNum.Str(), g.nummer) << g.versie;
    EXPECT_EQ(a.ToevNum.Str(), g.toevoeging) << g.versie;
    EXPECT_EQ(a.adres2008.Str(), g.versie < 2009001 ? "Hoofdstraat 12a" : "") << g.versie;
    EXPECT_EQ(a.FiscNumAandeelhouder.Str(), g.versie > 2008000 ? "12345672" : "") << g.versie;
    EXPECT_EQ(a.Landcode.Str(), g.versie > 2007000 ? "nld" : "") << g.versie;
    EXPECT_EQ(a.Dividendaandeelhouder, g.versie > 2019000 ? 800 : 0) << g.versie;
  }
}

// A citizen number is padded to nine digits; any other number leaves the
// residence cut to 24.
TEST(QebAandeelhouders, FiscalNumberRule) {
  // The first number passes the eleven test once padded: 8 + 14 + 18 + 20 + 20 + 18 + 14 - 2 =
  // 110, a multiple of 11. The second ends in 3, gives 109 and stays as it was typed, without
  // padding.
  struct Geval {
    const char *nummer, *verwacht;
    std::size_t woonplaats;
  } gevallen[] = {
      {" 12345672 ", "012345672", 30},
      {"12345673", "12345673", 24},
      {"", "", 24},
  };
  for (const Geval& g : gevallen) {
    TAandeelList lijst;
    TAandeelData& a = lijst.Regel(0);
    a.Naam = "Jansen";
    a.FiscNumAandeelhouder = g.nummer;
    a.Woonplaats = std::string(30, 'w');
    a.Landcode = "bel";
    // Negative amounts are brought back to 0 whatever the fiscal number is, and the country code
    // goes to capitals.
    a.OmVangInformeelKapitaal = -10;
    a.Dividendaandeelhouder = -1;
    lijst.Bereken();
    EXPECT_EQ(a.FiscNumAandeelhouder.Str(), g.verwacht) << g.nummer;
    EXPECT_EQ(a.Woonplaats.Str().size(), g.woonplaats) << g.nummer;
    EXPECT_EQ(a.Landcode.Str(), "BEL");
    EXPECT_EQ(a.OmVangInformeelKapitaal, 0);
    EXPECT_EQ(a.Dividendaandeelhouder, 0);
  }
}

// Persons are checked for informal capital with the answer exactly "n".
TEST(QebAandeelhouders, PersonChecks) {
  for (const char* voordeel : {"n", "N"}) {
    TAandeelList lijst;
    TAandeelData& a = lijst.Regel(0);
    a.Naam = "Jansen";
    a.IsInformeel = "J";
    a.HeeftVoordeelvanAandeelhouder = voordeel;
    // Only a name is filled in, so a person who is checked ends with an incomplete address. The
    // other one has a name too but is left unchecked for both answers.
    a.Personen[QebPersoon1].Naam = "Een";
    a.Personen[QebMoederMij].Naam = "Moeder";
    lijst.Bereken();
    EXPECT_EQ(a.Personen[QebPersoon1].Status,
              std::string(voordeel) == "n" ? QebPersoonAdresOnvolledig : QebPersoonNietGecontroleerd);
    EXPECT_EQ(a.Personen[QebMoederMij].Status, QebPersoonNietGecontroleerd);
  }
}

// A row with only the date and the compensation is empty; Kopieer keeps the
// dividend and the benefit answer of the row copied onto.
TEST(QebAandeelhouders, EmptyRowsAndKopieer) {
  TAandeelList lijst;
  TAandeelData& leeg = lijst.Regel(0);
  leeg.xDatum = "01012021";
  leeg.xVergoed = 12;
  // The reference to the first row is used again after this call, so rows must keep their place in
  // memory when the list grows.
  TAandeelData& vol = lijst.NieuweRegel();
  vol.Naam = "Jansen";
  vol.Dividendaandeelhouder = 300;
  vol.HeeftVoordeelvanAandeelhouder = "j";
  EXPECT_TRUE(leeg.IsLeeg());
  EXPECT_TRUE(IsIngevuld(vol));

  TAandeelList ander;
  TAandeelData& doel = ander.Regel(0);
  doel.Dividendaandeelhouder = 500;
  doel.HeeftVoordeelvanAandeelhouder = "n";
  // The copy goes from the argument into the row it is called on. The 500 and the "n" differ from
  // the source so that an overwrite would be noticed.
  doel.Kopieer(vol);
  EXPECT_EQ(doel.Naam.Str(), "Jansen");
  EXPECT_EQ(doel.Dividendaandeelhouder, 500);
  EXPECT_EQ(doel.HeeftVoordeelvanAandeelhouder.Str(), "n");

  // The empty row at the front goes, the filled row moves up, and the list ends with an empty row,
  // so the count is still 2. The rows are fetched again because the earlier references may no
  // longer match their positions.
  lijst.Opschonen();
  ASSERT_EQ(lijst.Count(), 2);
  EXPECT_EQ(lijst.Regel(0).Naam.Str(), "Jansen");
  EXPECT_TRUE(lijst.Regel(1).IsLeeg());
}
