/*
 * Calls the line-building functions and compares what they leave in HeapArray with the expected
 * text, control codes written as {n}. RegelsInBuffer says how many entries are in use, so the
 * newest line is the one just below it. The fixture's base resets the engine before each test;
 * after that a test changes globals such as LinkerMargeTekst and NihilTekst, and the next call
 * picks them up.
 */
#include <gtest/gtest.h>

#include "framework/core/StrTypes.h"
#include "printing/NormaliseerRegel.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportRegels.h"
#include "printing/RapportStatus.h"
#include "printing/RegelCodes.h"
#include "printing/Velden.h"
#include "tests/printing/RapportTestSupport.h"

namespace {

// The operations fill the block buffer; no job is needed to read it.
class RapportRegelsTest : public RapportTest {
 protected:
  static std::vector<std::string> Buffer() {
    std::vector<std::string> r;
    for (int i = 0; i < RegelsInBuffer; ++i) r.push_back(Zichtbaar(HeapArray[static_cast<size_t>(i)]));
    return r;
  }
  // Needs at least one line in the buffer, as the index is RegelsInBuffer - 1.
  static std::string Laatste() { return Zichtbaar(HeapArray[static_cast<size_t>(RegelsInBuffer - 1)]); }
};

// Four calls give three entries: a false condition adds nothing, while an empty line is an entry
// without margin or codes.
TEST_F(RapportRegelsTest, RegelMetMargeEnLegeRegelZonder) {
  PrintRegel("tekst");
  PrintLegeRegel();
  PrintRegelAls("niet", false);
  PrintRegelAls("wel", true);
  EXPECT_EQ(Buffer(), (std::vector<std::string>{"    {2}{14}tekst{15}", "", "    {2}{14}wel{15}"}));
}

TEST_F(RapportRegelsTest, KolommenVanLabelsEnTeksten) {
  LinkerMargeTekst.clear();
  PrintInspringend(4, "x");
  EXPECT_EQ(Laatste(), "{2}{14}   {15}{2}{14}x{15}");
  // The number is the 1-based column where the value starts: 8 pads "Naam" to 7 characters.
  PrintLabelTekst("Naam", "Jansen", 8);
  EXPECT_EQ(Laatste(), "{2}{14}Naam   {15}{2}{14}Jansen{15}");
  PrintLabelTekst("Langer dan de kolom", "x", 4);  // never cut
  EXPECT_EQ(Laatste(), "{2}{14}Langer dan de kolom{15}{2}{14}x{15}");
  // The second width counts from the start of the second text: "a" is padded to 3 - 1 = 2
  // characters, "b" to 4 - 1 = 3.
  PrintDrieTeksten("a", "b", "c", 3, 4);
  EXPECT_EQ(Laatste(), "{2}{14}a {15}{2}{14}b  {15}{2}{14}c{15}");
  PrintLabelTweeWaarden("L", "1", 3, "2");
  EXPECT_EQ(Laatste(), "{2}{14}L {15}{4}{14}" + Spaties(10) + "1{15}{2}{14} {15}{4}{14}" + Spaties(10) + "2{15}");
}

TEST_F(RapportRegelsTest, BedragRegels) {
  LinkerMargeTekst.clear();
  ValutaInBedrag = false;
  const std::string label = "{2}{14}Post{15}";
  PrintBedragRegel("Post", 5, 1500);
  EXPECT_EQ(Laatste(), label + "{4}{14}      1.500{15}");
  PrintTweeBedragen("Post", 5, 1, 2);
  EXPECT_EQ(Laatste(), label + "{4}{14}          1{15}{2}{14} {15}{4}{14}          2{15}");
  PrintBedragOpKolom(3, 7);
  EXPECT_EQ(Laatste(), "{2}{14}  {15}{4}{14}          7{15}");

  int voor = RegelsInBuffer;
  PrintBedragAlsNietNul("Post", 5, 0);
  PrintTweeBedragenAlsNietNul("Post", 5, 0, 0);
  PrintDrieBedragenAlsNietNul("Post", 5, 0, 0, 0);
  // A value this close to zero counts as zero, so no line is added.
  PrintGetalAlsNietNul("Post", 5, 0.000001L);
  EXPECT_EQ(RegelsInBuffer, voor);
  // One amount other than zero is enough to print the line, the zero included.
  PrintTweeBedragenAlsNietNul("Post", 5, 0, 3);
  PrintGetalAlsNietNul("Post", 5, -0.5L);
  EXPECT_EQ(RegelsInBuffer, voor + 2);
  EXPECT_EQ(Laatste(), label + "{4}{14}      -0,50{15}");

  PrintBedragOfNihil("Post", 5, 0);
  EXPECT_EQ(Laatste(), label + "{4}{14}      NIHIL{15}");
  // The word for zero is read at the time of the call and right-aligned in the same 11 positions
  // as an amount.
  NihilTekst = "0";
  PrintBedragOfNihil("Post", 5, 0);
  EXPECT_EQ(Laatste(), label + "{4}{14}          0{15}");
}

TEST_F(RapportRegelsTest, Strepen) {
  LinkerMargeTekst.clear();
  const std::string plus = "{2}{14}+ {15}{5}{14}---------{15}";
  const std::string min = "{2}{14}- {15}{5}{14}---------{15}";
  PrintPlusStreep(3);
  EXPECT_EQ(Laatste(), "{2}{14}  {15}" + plus);
  // A column of 0 skips that rule, so '?' is not printed. The first rule fills columns 3 to 13,
  // which leaves six spaces up to column 20.
  PrintStrepen(3, 0, 20, 0, '+', '?', '-', '?');
  EXPECT_EQ(Laatste(), "{2}{14}  {15}" + plus + "{2}{14}      {15}" + min);
  PrintTweeMinStrepen(1, 12);
  EXPECT_EQ(Laatste(), min + min);
  PrintTotaalStreep(2);
  EXPECT_EQ(Laatste(), "{2}{14} {15}{5}{14}~~~~~~~~~~~{15}");
}

TEST_F(RapportRegelsTest, KoppenGrafischEnAlsTekst) {
  LinkerMargeTekst.clear();
  PrintKop1("Inkomen");
  EXPECT_EQ(Buffer(), (std::vector<std::string>{"", "{14}{15}", "{14}{15}", "{29}{2}{14}Inkomen{15}{28}", "{14}{15}"}));
  EXPECT_EQ(TussenRegels, 3);
  LeegRegelBuffer();
  PrintKop2("");
  EXPECT_EQ(Buffer(), (std::vector<std::string>{"", ""}));
  LeegRegelBuffer();

  TekstModus = true;
  LijnTeken = '=';
  TitelWijdte = 5;
  PrintKop1("Inkomen");
  // The rule under this heading is TitelWijdte times LijnTeken, here five '='; the one under
  // "Inkomen" follows the title's length, seven dashes.
  PrintKop2("Aftrek");
  PrintTussenRegel();  // nothing in plain text
  EXPECT_EQ(Buffer(), (std::vector<std::string>{"", "{2}{14}Inkomen{15}", "{5}{14}-------{15}", "",
                                                "{20}{2}{14}Aftrek{15}{21}", "{5}{14}====={15}"}));
  EXPECT_EQ(TussenRegels, 0);
}

}  // namespace
