#include <gtest/gtest.h>

#include "printing/NormaliseerRegel.h"
#include "printing/Velden.h"
#include "tests/printing/RapportTestSupport.h"

namespace {

struct Geval {
  const char* invoer;
  const char* verwacht;
};

// Codes in the notation {n}: 2 left, 4 right, 14/15 field begin/end, 24/25
// bold, 20/21 italic, 28 standard font, 29 Kop1, 30 SubKop.
const Geval Gevallen[] = {
    {"", "{2}{14}{15}"},
    {"abc", "{2}{14}abc{15}"},
    {"ab_cd", "{2}{14}ab {15}{2}{14}cd{15}"},
    {"a_b_c", "{2}{14}a {15}{2}{14}b {15}{2}{14}c{15}"},
    // a label followed by an explicit right field
    {"Label{4}{14}123{15}", "{2}{14}Label{15}{4}{14}123{15}"},
    // codes directly in front of the first field stay outside the label field
    {"Naam: {24}{2}{14}x{15}", "{2}{14}Naam: {15}{24}{2}{14}x{15}"},
    // trailing text becomes a left field
    {"{2}{14}a{15} staart", "{2}{14}a{15}{2}{14} staart{15}"},
    {"{2}{14}a{15}{24}b", "{2}{14}a{15}{24}{2}{14}b{15}"},
    // an open field is closed
    {"{4}{14}12", "{4}{14}12{15}"},
    // text between two fields becomes a field of its own
    {"{2}{14}a{15}   {4}{14}b{15}", "{2}{14}a{15}{2}{14}   {15}{4}{14}b{15}"},
    {"{2}{14}a{15}{24} x {25}{4}{14}b{15}", "{2}{14}a{15}{24}{2}{14} x {15}{25}{4}{14}b{15}"},
    // style codes inside a field are copied around it
    {"{2}{14}{24}vet{25}{15}", "{2}{24}{14}{24}vet{25}{15}{25}"},
    {"{2}{14}{30}{20}x{21}{28}{15}", "{2}{30}{20}{14}{30}{20}x{21}{28}{15}{21}{28}"},
    {"{2}{14}{16}{18}x{19}{17}{15}", "{2}{16}{18}{14}{16}{18}x{19}{17}{15}{19}{17}"},
    {"{2}{14}{24}a_b{25}{15}", "{2}{24}{14}{24}a {15}{2}{14}b{25}{15}{25}"},
    // alignment and other codes inside a field are not moved
    {"{2}{14}a{3}b{5}{26}{27}{15}", "{2}{14}a{3}b{5}{26}{27}{15}"},
    // a heading is already well formed
    {"{29}{2}{14}Kop{15}{28}", "{29}{2}{14}Kop{15}{28}"},
};

TEST(NormaliseerRegel, Gevallen) {
  for (const Geval& g : Gevallen)
    EXPECT_EQ(Zichtbaar(NormaliseerRegel(R(g.invoer))), g.verwacht) << "invoer " << g.invoer;
}

TEST(NormaliseerRegel, TekstMetHogeTekensBlijftTekst) {
  // 0x80 (euro) and accented letters are text, not codes
  EXPECT_EQ(NormaliseerRegel("€ café"), R("{2}{14}") + "€ café" + R("{15}"));
}

TEST(NormaliseerRegel, VeldenVanDeBouwersBlijvenGelijk) {
  for (const std::string& veld : {LinksUitlijnen("x", 5), RechtsUitlijnen("12", 11), VulVeld('-', 9)})
    EXPECT_EQ(Zichtbaar(NormaliseerRegel(veld)), Zichtbaar(veld));
}

}  // namespace
