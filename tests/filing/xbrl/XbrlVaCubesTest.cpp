/*
 * Checks the income-tax and corporate-tax cubes on top of the real element tables. The first two
 * tests only create cubes and look at the letter, the flags and the element source that creation
 * leaves behind. The last two build whole instances through TVaIbBouw and read its messages and
 * text: one shows that a value failing its check is reported but kept, the other that the cubes
 * together give a sound instance with the expected contexts.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "filing/xbrl/TaxDataCsv.h"
#include "filing/xbrl/VAIB_Custom.h"
#include "filing/xbrl/XbrlVACust.h"
#include "platform/core/Exceptions.h"
#include "tests/filing/xbrl/VaIbTestSupport.h"
#include "tests/filing/xbrl/XbrlTestSupport.h"

namespace {

// Writes no facts and reports success; the test needs only what creating the cube sets up.
class TVpbTestCube : public TVpbVaCust {
 public:
  bool Build() override { return true; }
};

// Gives the message of the exception thrown while creating the cube, or an empty string when
// creation succeeds, so a letter accepted by mistake fails the comparison.
std::string Fout(char letter) {
  try {
    MaakCube<TVaIbTestCube>(letter, "Decl", nullptr);
  } catch (const platform::Exception& e) {
    return e.what();
  }
  return std::string();
}

}  // namespace

TEST(VaCubes, IncomeTaxCubesOnlyWithTheirLetters) {
  // Runs over the class's own list, so a letter added there without an element source fails here.
  for (char letter : TXBRL_IBVACust::Letters) {
    auto cube = MaakCube<TVaIbTestCube>(letter, "Decl", nullptr);
    EXPECT_EQ(cube->Letter(), letter);
    EXPECT_FALSE(cube->NoVerify);
    EXPECT_TRUE(cube->AllItems);
    EXPECT_NE(dynamic_cast<TVAIB_Custom*>(&cube->TaxData()), nullptr);
    EXPECT_EQ(cube->TaxData().CubeLetter(), letter);
  }
  EXPECT_EQ(Fout('G'), "TXBRL_IBVACust.DefineTaxData: Cube is onbekend =[G].");
  // Letters are case sensitive: 'a', 'c' and 'x' are refused although 'A', 'C' and 'X' are cubes.
  for (char letter : std::string("BaciMx5"))
    EXPECT_EQ(Fout(letter), std::string("TXBRL_IBVACust.DefineTaxData: Cube is onbekend =[") + letter + "].");
}

TEST(VaCubes, CorporateTaxCubeIsNotVerifiedAndAnswersFromItsTree) {
  auto cube = MaakCube<TVpbTestCube>();
  EXPECT_EQ(cube->Letter(), 'G');
  EXPECT_TRUE(cube->NoVerify);
  EXPECT_TRUE(cube->AllItems);
  ASSERT_NE(dynamic_cast<TTaxdataCsv*>(&cube->TaxData()), nullptr);
  // Index 0 is the root of the taxonomy tree, not an element that can be written.
  EXPECT_EQ(cube->TaxData().GetName(0), "Root");
  try {
    // This source has no data-type records to check a value against, which is why the cube must
    // have NoVerify set.
    cube->TaxData().GetDataTypeRec(1);
    ADD_FAILURE() << "no exception";
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "GetDataTypeRec is niet beschikbaar");
  }
}

TEST(VaCubes, VerifiedFactsAreCheckedAndKept) {
  TVaIbBouw b;
  // The values are chosen around the limits: the package name has 33 characters against 30, the
  // telephone number 16 against 14, and the postal code 7 against 6 because its blank counts.
  b.Cube('A', "Decl", [](TVaIbTestCube& c) {
    return c.WriteString("15", true, false, 8181) &&                      // anstring2F: fine
           c.WriteString("Pellion TAL Programma 2022 editie", true, false, 8155) &&  // beyond 30
           c.WriteString("0612345678901234", true, false, 8182) &&       // beyond 14
           c.WriteInteger(true, 8020, false, -1500) &&                   // amounts may be negative
           c.WriteJN("j", true, false, 8019) && c.WriteDate("01011970", true, 8043) &&
           c.Tuple(8229, {{8231, "1234 AB"}, {8234, "Dorpsstraat"}, {8235, "12"}});
  });
  ASSERT_TRUE(b.Bouw());
  // Messages come in the order of writing. Severity 1 goes with the proposed shortening, 0 with
  // the other two, and neither makes the build fail.
  EXPECT_EQ(b.Meldingen,
            (std::vector<std::pair<int, std::string>>{
                {1, "Bij SoftwarePackageName: Tekst Pellion TAL Programma 2022 editie moet worden afgekort tot bijv. "
                    "Pellion TAL Programma 2022 edi"},
                {0, "TelephoneNumber: De tekst lengte van [0612345678901234] is langer dan 14"},
                {0, "PostalCodeNL: De tekst lengte van [1234 AB] is niet 6"},
            }));
  // Every fact stays, with its value as written.
  for (const char* feit : {">Pellion TAL Programma 2022 editie</bd-i:SoftwarePackageName>",
                           ">0612345678901234</bd-i:TelephoneNumber>", ">-1500</bd-i:BusinessIncome>",
                           ">1234 AB</nl-cd:PostalCodeNL>", ">1970-01-01</bd-i:DateOfBirth>", ">true</bd-i:"})
    EXPECT_NE(b.Tekst.find(feit), std::string::npos) << feit;
  EXPECT_EQ(StructuurFouten(b.Tekst), std::vector<std::string>{});
}

TEST(VaCubes, EveryCubeLetterBuildsASoundInstance) {
  // One fact per cube in its own context; the mandatory children of a tuple
  // are written also when zero.
  TVaIbBouw b;
  // The names given here are not all the ids that come out: the cube named DeclDom is found back
  // as DeclDomestic, and partnerNL as PartnerNL.
  const struct {
    char Letter;
    const char* Naam;
  } cubes[] = {{'A', "Decl"},        {'1', "DeclNL"},          {'2', "DeclWorld"},
               {'X', "DeclNational"}, {'Y', "DeclAbroad"},      {'W', "DeclDom"},
               {'R', "DeclDomesticAbroad"}, {'U', "DeclDomesticNL"}, {'w', "DeclForeigner"},
               {'u', "DeclForeignerNL"}, {'C', "Partner"},       {'3', "partnerNL"},
               {'4', "PartnerWorld"}, {'t', "partnerForeign"},  {'v', "partnerForeignNL"}};
  for (const auto& c : cubes)
    b.Cube(c.Letter, c.Naam, [](TVaIbTestCube& cube) { return cube.WriteInteger(true, 8020, false, 100); });
  // A second cube with letter 'w', holding a tuple whose amount is zero. Sixteen cubes thus lead
  // to fifteen context ids.
  b.Cube('w', "DeclForeigner", [](TVaIbTestCube& c) { return c.Tuple(8260, {{8261, "Loon"}}, {{8262, 0}}); });
  ASSERT_TRUE(b.Bouw());
  EXPECT_EQ(b.Meldingen, (std::vector<std::pair<int, std::string>>{}));
  EXPECT_EQ(StructuurFouten(b.Tekst), std::vector<std::string>{});
  std::set<std::string> refs;
  // 12 is the length of contextRef=" including the quote, so the piece taken runs from there to
  // the closing quote. The set folds repeated references.
  for (size_t p = b.Tekst.find("contextRef=\""); p != std::string::npos; p = b.Tekst.find("contextRef=\"", p + 1))
    refs.insert(b.Tekst.substr(p + 12, b.Tekst.find('"', p + 12) - p - 12));
  // Equal contexts of different cubes merge into the first cube's.
  EXPECT_EQ(refs, (std::set<std::string>{"Decl", "DeclAbroad", "DeclDomestic", "DeclDomesticAbroad", "DeclDomesticNL",
                                         "DeclForeignNL", "DeclForeigner", "DeclNL", "DeclNational", "DeclWorld",
                                         "Partner", "PartnerForeignNL", "PartnerForeigner", "PartnerNL",
                                         "PartnerWorld"}));
  // The zero of the second 'w' cube is present, refers to the context of the first one, and is
  // written as 0 without decimals.
  EXPECT_NE(b.Tekst.find("<bd-i:TaxationElsewhereBox1IncomeAmount contextRef=\"DeclForeigner\" "
                         "unitRef=\"EUR\" decimals=\"INF\">0</bd-i:TaxationElsewhereBox1IncomeAmount>"),
            std::string::npos);
}
