/*
 * Fills a TCode with values that differ from the initial ones, calls InitCode and checks member by
 * member what was set, cleared or left alone. The filling has to come first: a kept member is
 * recognised by its old value, and a cleared one proves nothing if it was already zero or empty.
 */
#include "controls/KorCode.h"

#include <gtest/gtest.h>

TEST(KorCode, InitCodeSetsItsMembersAndKeepsTheOthers) {
  TCode c;
  // Everything filled with something else first.
  c.Soort = c.ToonTekst1 = c.ToonTekst2 = c.ToonTekst3 = c.ToonKarakter = 7;
  c.Byte6 = c.Byte7 = c.Byte8 = c.Byte9 = c.Byte10 = c.Byte11 = 7;
  c.Getal1 = c.Getal2 = c.Getal3 = c.Getal4 = c.Getal5 = c.Getal6 = 7;
  c.Code1 = c.Code2 = c.Code3 = "ABCDEFGHI";
  c.Code4 = "ABCDEFGHIJKL";
  for (std::string* t : {&c.Omschrijving, &c.Hulptekst, &c.Zoekwoorden, &c.Tekst4, &c.Tekst5, &c.Tekst6, &c.Kop1,
                         &c.Kop2, &c.Kop3, &c.Kop4, &c.Tekst11, &c.Tekst12, &c.Tekst13})
    *t = "x";
  c.Kolommen.fill(7);
  for (auto* a : {&c.ToonBedrag, &c.Bytes2, &c.Bytes3, &c.Blok1, &c.Blok2, &c.Blok3, &c.Blok4, &c.Blok5}) a->fill(7);
  // The address of a local value, so that a reference InitCode fails to redirect stays different
  // from the shared empty one.
  TCodeWaarde eigen;
  c.Waarden.fill(&eigen);
  EXPECT_EQ(c.Code1.Str(), "ABCDEFG");  // cut to seven
  EXPECT_EQ(c.Code4.Str(), "ABCDEFGHIJ");

  InitCode(c);

  // Exactly one byte holds 100, exactly one 32-bit member 1.
  const uint8_t bytes[] = {c.Soort, c.ToonTekst1, c.ToonTekst2, c.ToonTekst3, c.ToonKarakter, c.Byte6,
                           c.Byte7, c.Byte8,      c.Byte9,      c.Byte10,     c.Byte11};
  // The loop shows that one member holds the value and the rest are zero; the separate check
  // afterwards says which member it is.
  int honderd = 0;
  for (uint8_t b : bytes) {
    if (b == 100) ++honderd;
    else EXPECT_EQ(b, 0);
  }
  EXPECT_EQ(honderd, 1);
  EXPECT_EQ(c.Byte8, 100);
  const int32_t getallen[] = {c.Getal1, c.Getal2, c.Getal3, c.Getal4, c.Getal5, c.Getal6};
  int een = 0;
  for (int32_t g : getallen) {
    if (g == 1) ++een;
    else EXPECT_EQ(g, 0);
  }
  EXPECT_EQ(een, 1);
  EXPECT_EQ(c.Getal5, 1);
  // Texts empty, but one with the single character 0; Tekst5 kept.
  for (const std::string* t : {&c.Omschrijving, &c.Hulptekst, &c.Zoekwoorden, &c.Tekst4, &c.Kop1, &c.Kop2, &c.Kop3,
                               &c.Kop4, &c.Tekst11, &c.Tekst12, &c.Tekst13})
    EXPECT_EQ(*t, "");
  // The length is given explicitly, since a string built from the literal "\0" would be empty.
  EXPECT_EQ(c.Tekst6, std::string(1, '\0'));
  EXPECT_EQ(c.Tekst5, "x");
  for (const auto* k : {&c.Code1, &c.Code2, &c.Code3}) EXPECT_EQ(k->Str(), "");
  EXPECT_EQ(c.Code4.Str(), "");
  // Arrays cleared, references to the shared empty value, blocks kept.
  for (int16_t k : c.Kolommen) EXPECT_EQ(k, 0);
  for (const auto* a : {&c.ToonBedrag, &c.Bytes2, &c.Bytes3})
    for (uint8_t b : *a) EXPECT_EQ(b, 0);
  // Compares addresses, not contents: the entries must point to the shared object itself.
  for (const TCodeWaarde* w : c.Waarden) EXPECT_EQ(w, &LegeCodeWaarde);
  for (const auto* a : {&c.Blok1, &c.Blok2, &c.Blok3, &c.Blok4, &c.Blok5})
    for (uint8_t b : *a) EXPECT_EQ(b, 7);
}
