/*
 * Checks which messages a value gets when it is held against a data-type record. Controleer runs
 * one check with a fresh message list and returns severity and text in order; the records come
 * from the real income-tax table through Type, or are made up with Eigen. The tests cover rules
 * tied to the name of the type, lengths taken from the record, numeric types, and empty values. A
 * finding appears only in the list: the check itself is expected to answer true in all these
 * cases.
 */
#include "filing/xbrl/XbrlVerifier.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "filing/xbrl/VAIB_Custom.h"
#include "filing/xbrl/XbrlDefs_VAIB.h"
#include "filing/xbrl/XbrlMeldingen.h"

namespace {

using TMeldingen = std::vector<std::pair<int, std::string>>;  // severity, text

// The messages of one check of the value against the record.
TMeldingen Controleer(const TDataTypeRec& type, const std::string& value, const std::string& label = "Veld") {
  TXMeldingen lijst;
  TVAIB_Custom bron;
  // The verifier knows only the source, so its messages reach the list through it. The list has to
  // be attached before the check runs.
  bron.ZetToevoeging(&lijst, "", -1);
  TVerifier v(bron, type);
  EXPECT_TRUE(v.Check(value, label));
  TMeldingen uit;
  for (int i = 0; i < lijst.Count(); ++i) uit.emplace_back(lijst.Ernst(i), lijst[i]);
  return uit;
}

// A record of the VA income-tax table by its item type name.
const TDataTypeRec& Type(std::string_view naam) {
  for (const TDataTypeRec& r : VaIbDataTypes())
    if (r.ItemTypeName == naam) return r;
  // A misspelled or removed type name stops the test here instead of checking some other record.
  throw std::runtime_error("no type " + std::string(naam));
}

// Makes a record for one case. A length of 0 means no limit, as the text of 300 characters further
// down shows.
TDataTypeRec Eigen(std::string_view naam, uint8_t kind, uint16_t min = 0, uint16_t max = 0, uint16_t exact = 0) {
  TDataTypeRec r;
  r.ItemTypeName = naam;
  r.DataKind = kind;
  r.MinLength = min;
  r.MaxLength = max;
  r.ExactLength = exact;
  return r;
}

}  // namespace

TEST(Verifier, TextTypesByName) {
  // In these cases the name decides the rule, not the lengths in the record: the made-up
  // gYearItemType has no lengths and still demands 4. One value can give two messages, as 2O2
  // does, but a leading minus gives only the message on negative values: -2021 is not also
  // reported for its length or its non-digit.
  struct {
    TDataTypeRec Type;
    std::string Waarde;
    TMeldingen Verwacht;
  } gevallen[] = {
      {Type("nlzipItemType"), "1234 AB", {{0, "Veld: De tekst lengte van [1234 AB] is niet 6"}}},
      {Type("nlzipItemType"), "1234AB", {}},
      {Eigen("gYearItemType", dkTekst), "-2021", {{0, "Veld: Bedrag [-2021] mag niet negatief zijn."}}},
      {Eigen("gYearItemType", dkTekst), "20a1", {{0, "Veld: Bedrag [20a1] mag alleen cijfer bevatten."}}},
      {Eigen("gYearItemType", dkTekst), "202",
       {{1, "Bij Veld: Tekst lengte van [202] is niet 4"}}},
      {Eigen("gYearItemType", dkTekst), "2O2",  // wrong length and a letter: both
       {{1, "Bij Veld: Tekst lengte van [2O2] is niet 4"}, {0, "Veld: Bedrag [2O2] mag alleen cijfer bevatten."}}},
      {Eigen("test11ItemType", dkTekst), "123456782", {}},
      {Type("anstring14VItemType"), "123456789012345", {{0, "Veld: De tekst lengte van [123456789012345] is langer dan 14"}}},
      {Type("aCAPITALstring4FItemType"), "ZIDE", {}},
      {Type("aCAPITALstring4FItemType"), "ZID", {{0, "Veld: De tekst lengte van [ZID] is niet 4"}}},
      {Type("contactItemType"), "ABCD", {{0, "Veld: De tekst lengte van [ABCD] is langer dan 3"}}},
      {Eigen("donorRelationCodeItemType", dkTekst), "12", {{1, "Bij Veld: Tekst lengte van [12] is niet 3"}}},
      {Eigen("stringItemType", dkTekst, 0, 2), "lange tekst", {}},  // no check, whatever the record says
      // The name is compared exactly: this type of the table takes its record's lengths.
      {Type("isoCountryCodes3CharactersItemType"), "NLDX", {}},
      {Eigen("IsoCountryCodes3CharactersItemType", dkTekst), "NLDX", {{0, "Veld: De tekst lengte van [NLDX] is niet 3"}}},
  };
  for (const auto& g : gevallen)
    EXPECT_EQ(Controleer(g.Type, g.Waarde), g.Verwacht) << g.Type.ItemTypeName << " [" << g.Waarde << "]";
}

// The steps work on each other's result: cut to the maximum, lengthen to the minimum, then compare
// with the exact length. ABCDEFG with maximum 5 and exact length 4 is cut to ABCDE and then
// reported again for having 5 characters.
TEST(Verifier, LengthsFromTheRecord) {
  // anstring11V: minimum 1, maximum 11; one error naming the first 11 characters.
  EXPECT_EQ(Controleer(Type("anstring11VItemType"), "12345678901234", "Naam"),
            (TMeldingen{{1, "Bij Naam: Tekst 12345678901234 moet worden afgekort tot bijv. 12345678901"}}));
  EXPECT_EQ(Controleer(Type("anstring12FItemType"), "ABC", "Code"),
            (TMeldingen{{1, "Bij Code: Tekst lengte van ABC is niet 12"}}));
  // Too long for the maximum and, once cut, still not the exact length.
  EXPECT_EQ(Controleer(Eigen("eigenItemType", dkTekst, 0, 5, 4), "ABCDEFG"),
            (TMeldingen{{1, "Bij Veld: Tekst ABCDEFG moet worden afgekort tot bijv. ABCDE"},
                        {1, "Bij Veld: Tekst lengte van ABCDE is niet 4"}}));
  // Shorter than the minimum is not reported: lengthened with dots, it has the exact length.
  EXPECT_EQ(Controleer(Eigen("eigenItemType", dkTekst, 5, 0, 5), "AB"), TMeldingen{});
  // Lengthened to the minimum of 3 the text is "AB.", and the message quotes that form, not the
  // value as written.
  EXPECT_EQ(Controleer(Eigen("eigenItemType", dkTekst, 3, 0, 5), "AB"),
            (TMeldingen{{1, "Bij Veld: Tekst lengte van AB. is niet 5"}}));
  EXPECT_EQ(Controleer(Eigen("eigenItemType", dkTekst), std::string(300, 'x')), TMeldingen{});
}

TEST(Verifier, NumbersOfNonNegativeTypes) {
  const TDataTypeRec& bedrag = Type("nonNegativeMonetaryNoDecimals10VItemType");
  // Guards the case itself: the expectations below hold for an amount type, and another kind in
  // the table would make them meaningless.
  ASSERT_EQ(bedrag.DataKind, dkBedrag);
  // Only the sign is reported, although the minus is not a digit either.
  EXPECT_EQ(Controleer(bedrag, "-100", "Loon"), (TMeldingen{{0, "Loon: Bedrag [-100] mag niet negatief zijn."}}));
  EXPECT_EQ(Controleer(bedrag, "100"), TMeldingen{});
  // The decimal point counts as a non-digit, so an amount of this type has to arrive as a whole
  // number.
  EXPECT_EQ(Controleer(bedrag, "100.00"), (TMeldingen{{0, "Veld: Bedrag [100.00] mag alleen cijfer bevatten."}}));
  const TDataTypeRec& getal = Type("nonNegativeInteger6FItemType");
  ASSERT_EQ(getal.DataKind, dkGetal);
  EXPECT_EQ(Controleer(getal, "12a"), (TMeldingen{{0, "Veld: Bedrag [12a] mag alleen cijfer bevatten."}}));
  EXPECT_EQ(Controleer(getal, "12"), TMeldingen{});  // no length for numbers
  // An amount type without nonNegative in its name accepts the minus sign.
  EXPECT_EQ(Controleer(Type("monetaryNoDecimals10VItemType"), "-100"), TMeldingen{});
  // Yes/no and date values pass unchecked at this point; WriteJN and WriteDate refuse wrong ones
  // before a fact is made.
  EXPECT_EQ(Controleer(Type("booleanItemType"), "misschien"), TMeldingen{});
  EXPECT_EQ(Controleer(Type("dateItemType"), "geen datum"), TMeldingen{});
}

// Whether a value may be missing is not decided by this check, so no type may complain about an
// empty one.
TEST(Verifier, AnEmptyValueGivesNoMessageForAnyType) {
  for (const TDataTypeRec& r : VaIbDataTypes()) EXPECT_EQ(Controleer(r, ""), TMeldingen{}) << r.ItemTypeName;
  // These names are tried on a record without lengths, so that a message could come only from a
  // rule tied to the name.
  for (const char* naam : {"gYearItemType", "test11ItemType", "nlzipItemType", "MediaCodeItemType",
                           "NotificationNumberItemType", "donorRelationCodeItemType"})
    EXPECT_EQ(Controleer(Eigen(naam, dkTekst), ""), TMeldingen{}) << naam;
}
