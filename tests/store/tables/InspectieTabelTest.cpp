/*
 * Checks the table of tax offices and the functions built on it. An office is reached by its code,
 * by a position that counts from 1, or through three lists split by kind. InspectieTekst makes a
 * text that starts with the code, and InspectieAdres takes such a text back and fills in the part
 * of the address that a letter asks for.
 */
#include <gtest/gtest.h>

#include <set>

#include "store/tables/InspectieTabel.h"

TEST(InspectieTabel, EntriesAndFieldSizes) {
  std::set<int32_t> codes;
  const std::set<std::string_view> soorten = {"P", "Po", "O", "pO", "GO"};
  for (const TInspectie& i : InspectieTabel) {
    // insert reports false in second when the code is already in the set, so a duplicate fails
    // here.
    EXPECT_TRUE(codes.insert(i.Code).second) << i.Code;
    EXPECT_TRUE(soorten.count(i.Soort)) << i.Code;
    for (std::string_view veld : {i.Naam, i.BezoekStraat, i.Postbus, i.Antwoordnummer, i.Telefoon, i.PostPlaats,
                                  i.BezoekPlaats})
      EXPECT_LE(veld.size(), 25u) << i.Code;
    for (std::string_view veld : {i.BezoekPostcode, i.PostbusPostcode, i.AntwoordPostcode})
      EXPECT_LE(veld.size(), 7u) << i.Code;
    EXPECT_LE(i.Belastingen.size(), 29u) << i.Code;
  }
  const TInspectie& eerste = InspectieTabel[0];
  EXPECT_EQ(eerste.Code, 130);
  EXPECT_EQ(eerste.BezoekStraat, "Nieuwe Steen 4");
  EXPECT_EQ(eerste.BezoekPostcode, "1625 HV");
  EXPECT_EQ(eerste.AntwoordPostcode, "1040 VE");
  EXPECT_EQ(eerste.BezoekPlaats, "Hoorn NH");
  EXPECT_EQ(InspectieTabel[95].Code, 121);
  EXPECT_EQ(InspectieTabel[95].Naam, "Zwolle");
}

TEST(InspectieTabel, TextAndIndex) {
  std::string tekst = "oud";
  InspectieTekst(1, tekst);
  EXPECT_EQ(tekst, "130 Hoorn");
  InspectieTekst(3, tekst);
  // The code is padded to three places with blanks, which keeps the names in line.
  EXPECT_EQ(tekst, " 23 Almelo");
  InspectieTekst(11, tekst);
  EXPECT_EQ(tekst, "  2 Amsterdam");
  // One past the 96 offices: the old text is cleared, not kept.
  InspectieTekst(97, tekst);
  EXPECT_EQ(tekst, "");
  // Positions count from 1, so code 130 in InspectieTabel[0] has position 1. An unknown code gives
  // -1.
  EXPECT_EQ(InspectieIndex(130), 1);
  EXPECT_EQ(InspectieIndex(121), 96);
  EXPECT_EQ(InspectieIndex(1), -1);
}

TEST(InspectieTabel, ListsByKind) {
  // Five kinds are spread over three lists; the sum shows that no office is dropped or counted
  // twice in total.
  EXPECT_EQ(InspectiesParticulier.Count() + InspectiesOndernemingen.Count() + InspectiesGroteOndernemingen.Count(),
            96);
  EXPECT_EQ(InspectiesOndernemingen[0], "Hoorn");
  EXPECT_EQ(InspectiesOndernemingen.GetID(0), 130);
  EXPECT_EQ(InspectiesParticulier.GetID(0), 156);
  EXPECT_EQ(InspectiesParticulier.GetID(1), 23);
  EXPECT_EQ(InspectiesGroteOndernemingen.GetID(0), 140);
  // The 1 is taken off to turn the position into an array index.
  for (int k = 0; k < InspectiesGroteOndernemingen.Count(); ++k)
    EXPECT_EQ(InspectieTabel[static_cast<size_t>(InspectieIndex(InspectiesGroteOndernemingen.GetID(k)) - 1)].Soort,
              "GO");
}

TEST(InspectieTabel, AddressByKind) {
  // These strings are carried from call to call on purpose: a call leaves the fields its letter
  // does not cover as they were, so the later checks depend on the order of the calls.
  std::string adres, postcode, naam, telefoon, plaats, bezoek;
  InspectieAdres("130 Hoorn", "P", adres, postcode, naam, telefoon, plaats, bezoek);
  EXPECT_EQ(adres, "58944");
  EXPECT_EQ(postcode, "1040 EE");
  EXPECT_EQ(plaats, "Amsterdam");
  EXPECT_EQ(naam, "Hoorn");
  InspectieAdres("130 Hoorn", "A", adres, postcode, naam, telefoon, plaats, bezoek);
  EXPECT_EQ(adres, "45637");
  EXPECT_EQ(postcode, "1040 VE");
  InspectieAdres("130", "B", adres, postcode, naam, telefoon, plaats, bezoek);
  EXPECT_EQ(adres, "Nieuwe Steen 4");
  EXPECT_EQ(postcode, "1625 HV");
  EXPECT_EQ(plaats, "Amsterdam");  // left from before
  InspectieAdres("130", "V", adres, postcode, naam, telefoon, plaats, bezoek);
  EXPECT_EQ(bezoek, "Hoorn NH");
  InspectieAdres("130", "F", adres, postcode, naam, telefoon, plaats, bezoek);
  EXPECT_EQ(telefoon, "0800-0543");
  // Another letter only sets the name.
  InspectieAdres(" 99 Buitenland", "X", adres, postcode, naam, telefoon, plaats, bezoek);
  EXPECT_EQ(naam, "Buitenland");
  EXPECT_EQ(adres, "Nieuwe Steen 4");
  // A PO box in 6401 lies in Heerlen.
  InspectieAdres(" 99 Buitenland", "P", adres, postcode, naam, telefoon, plaats, bezoek);
  EXPECT_EQ(postcode, "6401 DJ");
  EXPECT_EQ(plaats, "Heerlen");
  // Only the first five characters count; no office or no kind clears everything.
  for (auto [tekst, soort] : {std::pair{"Hoorn 130", "P"}, {"130 Hoorn", ""}, {"999", "P"}, {"", "P"}}) {
    // The filler makes a field that was not cleared show up.
    adres = postcode = naam = telefoon = plaats = bezoek = "x";
    InspectieAdres(tekst, soort, adres, postcode, naam, telefoon, plaats, bezoek);
    for (auto* s : {&adres, &postcode, &naam, &telefoon, &plaats, &bezoek}) EXPECT_EQ(*s, "") << tekst << "/" << soort;
  }
}
