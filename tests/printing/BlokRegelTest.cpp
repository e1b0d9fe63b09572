#include <gtest/gtest.h>

#include "printing/AfdrukTaak.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportRegels.h"
#include "printing/RapportStatus.h"
#include "printing/RegelCodes.h"
#include "tests/printing/RapportTestSupport.h"

namespace {

// A page of 30 lines without bottom margin: 27 usable lines (the reserve is 3),
// top margin 2 and one header line, so a fresh page has 24 free lines.
class BlokRegelTest : public RapportTest {
 protected:
  void SetUp() override {
    RapportTest::SetUp();
    UitvoerSoort = VangSoort;
    RegelsPerPagina = 30;
    OnderMarge = 0;
    BovenMarge = 2;
    LinkerMargeTekst.clear();
    ResetPaginaKop();
    VoegPaginaKopToe("Kop ###");
    ASSERT_TRUE(BeginAfdruk());
  }
  void TearDown() override {
    if (AfdrukBezig) EindeAfdruk();
    RapportTest::TearDown();
  }
  // n lines "tekst 1" .. "tekst n" (with the prefix) as one block
  static void Regels(int n, const std::string& voorvoegsel = "r") {
    for (int i = 1; i <= n; ++i) PrintRegel(voorvoegsel + std::to_string(i));
  }
  static std::string Tekst(const std::string& t) { return R("{2}{14}") + t + R("{15}"); }
  static std::vector<std::vector<std::string>> Gevangen() { return Paginas(Vangst().regels); }
};

TEST_F(BlokRegelTest, PaginaKopBovenaanMetNummer) {
  Regels(3);
  PrintBlok();
  ASSERT_EQ(Vangst().regels.size(), 6u);
  EXPECT_EQ(Vangst().regels[0], "");
  EXPECT_EQ(Vangst().regels[1], "");
  EXPECT_EQ(Zichtbaar(Vangst().regels[2]), "{31}{2}{14}Kop   1{15}{28}");
  EXPECT_EQ(Vangst().regels[3], Tekst("r1"));
  EXPECT_EQ(GebruikteRegels, 6);
  EXPECT_EQ(VrijeRegels(), 21);
}

TEST_F(BlokRegelTest, BlokDatNietPastGaatHeelNaarDeVolgendePagina) {
  Regels(20);
  PrintBlok();  // 23 used, 4 free
  Regels(6, "b");
  PrintBlok();
  auto paginas = Gevangen();
  ASSERT_EQ(paginas.size(), 2u);
  EXPECT_EQ(paginas[0].size(), 23u);
  EXPECT_EQ(Vangst().regels[23], "<einde 7>");
  ASSERT_EQ(paginas[1].size(), 9u);
  EXPECT_EQ(Zichtbaar(paginas[1][2]), "{31}{2}{14}Kop   2{15}{28}");
  EXPECT_EQ(paginas[1][3], Tekst("b1"));
}

TEST_F(BlokRegelTest, LegeStaartDieNietPastVervaltZonderPaginawissel) {
  Regels(20);
  PrintBlok();  // 4 free
  Regels(4, "b");
  PrintLegeRegel();
  PrintRegel("   ");  // only spaces: no character above a space
  PrintLegeRegel();
  PrintBlok();
  auto paginas = Gevangen();
  ASSERT_EQ(paginas.size(), 1u);
  EXPECT_EQ(paginas[0].size(), 27u);
  EXPECT_EQ(paginas[0].back(), Tekst("b4"));
  EXPECT_EQ(GebruikteRegels, 27);
}

TEST_F(BlokRegelTest, KleinBlokMetLegeStaartHoudtAlleRegels) {
  // more lines free than buffered: nothing dropped, nothing invented
  Regels(2);
  PrintLegeRegel();
  PrintBlok();
  EXPECT_EQ(Vangst().regels.size(), 3u + 3u);
  EXPECT_EQ(Vangst().regels.back(), "");
  EXPECT_EQ(GebruikteRegels, 6);
  EXPECT_EQ(RegelsInBuffer, 0);
}

TEST_F(BlokRegelTest, AlleenLegeRegelsOpNieuwePaginaDruktNiets) {
  PrintLegeRegel();
  PrintLegeRegel();
  PrintBlok();
  EXPECT_TRUE(Vangst().regels.empty());
  EXPECT_EQ(PaginaTeller, 0);
  EXPECT_TRUE(NieuwePaginaNodig);
}

TEST_F(BlokRegelTest, GrootBlokOpVollePaginaBegintOpNieuwePagina) {
  Regels(20);
  PrintBlok();  // 4 free: fewer than 15
  Regels(60, "g");
  PrintBlok();
  auto paginas = Gevangen();
  ASSERT_EQ(paginas.size(), 4u);
  EXPECT_EQ(paginas[0].size(), 23u);
  EXPECT_EQ(paginas[1].size(), 27u);  // 3 + 24
  EXPECT_EQ(paginas[1][3], Tekst("g1"));
  EXPECT_EQ(paginas[2].size(), 27u);
  EXPECT_EQ(paginas[2][3], Tekst("g25"));
  EXPECT_EQ(paginas[3].size(), 15u);  // 3 + 12
  EXPECT_EQ(paginas[3].back(), Tekst("g60"));
  EXPECT_EQ(PaginaTeller, 4);
}

TEST_F(BlokRegelTest, GrootBlokBreektBijLaatsteLegeRegelInOnderhelft) {
  Regels(2);
  PrintBlok();  // 5 used, 22 free
  for (int i = 1; i <= 40; ++i) PrintRegel(i == 15 || i == 5 ? "" : "g" + std::to_string(i));
  PrintBlok();
  auto paginas = Gevangen();
  ASSERT_GE(paginas.size(), 2u);
  ASSERT_EQ(paginas[0].size(), 5u + 14u);  // the lines above the blank line 15
  EXPECT_EQ(paginas[0].back(), Tekst("g14"));
  EXPECT_EQ(paginas[1][3], "");  // the blank line heads the rest
  EXPECT_EQ(paginas[1][4], Tekst("g16"));
}

TEST_F(BlokRegelTest, GrootBlokZonderLegeRegelInOnderhelftVultDePagina) {
  Regels(2);
  PrintBlok();  // 22 free; a blank line at 5 lies in the upper half
  for (int i = 1; i <= 40; ++i) PrintRegel(i == 5 ? "" : "g" + std::to_string(i));
  PrintBlok();
  auto paginas = Gevangen();
  ASSERT_GE(paginas.size(), 2u);
  EXPECT_EQ(paginas[0].size(), 5u + 22u);
  EXPECT_EQ(paginas[0].back(), Tekst("g22"));
}

TEST_F(BlokRegelTest, TussenRegelsTellenVoorEenDerde) {
  PrintTussenRegel();
  PrintTussenRegel();
  PrintTussenRegel();
  PrintRegel("x");
  EXPECT_EQ(TussenRegels, 3);
  PrintBlok();
  EXPECT_EQ(GebruikteRegels, 3 + 2);  // four lines, two of them given back
  EXPECT_EQ(TussenRegels, 0);
  EXPECT_EQ(Vangst().regels[3], TussenRegelTekst);
}

TEST_F(BlokRegelTest, SplitsingZoektVanafLaatsteRegelAlsErMeerVrijIs) {
  // 27 spacer lines make 42 lines free for a buffer of 30: the search starts
  // at the last buffered line, and no line beyond the buffer is printed
  for (int i = 0; i < 27; ++i) PrintTussenRegel();
  PrintRegel("a");
  PrintLegeRegel();
  PrintRegel("b");
  Regels(0);
  PrintPaginaKop();
  ASSERT_EQ(RegelsInBuffer, 30);
  EXPECT_EQ(VrijeRegels(), 24 + 18);
  EXPECT_EQ(BepaalSplitsing(), 28);
  PrintBlok();
  EXPECT_EQ(Vangst().regels.size(), 3u + 28u + 1u + 3u + 2u);
  EXPECT_EQ(Vangst().regels.back(), Tekst("b"));
}

TEST_F(BlokRegelTest, BlokDatEenVersePaginaOverschrijdtBreektSchoon) {
  // top margin 4: a block of 26 lines fits the page's 27 usable lines with
  // the header, yet overruns a fresh page by the top margin
  EindeAfdruk();
  BovenMarge = 4;
  ASSERT_TRUE(BeginAfdruk());
  Regels(26);
  PrintBlok();
  EXPECT_EQ(GebruikteRegels, 31);
  EindePagina();
  EXPECT_EQ(Vangst().regels.back(), "<einde 0>");
  EXPECT_EQ(GebruikteRegels, 0);
}

TEST_F(BlokRegelTest, VolleBufferWordtVanzelfGedrukt) {
  Regels(99);
  EXPECT_EQ(RegelsInBuffer, 99);
  PrintRegel("honderd");
  EXPECT_EQ(RegelsInBuffer, 0);
  EXPECT_FALSE(Vangst().regels.empty());
}

TEST_F(BlokRegelTest, PrintBlokEnSluitPagina) {
  Regels(3);
  PrintBlokEnSluitPagina();
  EXPECT_EQ(Vangst().regels.back(), "<einde 24>");
  PrintBlokEnSluitPagina();  // an empty page is not ended again
  EXPECT_EQ(Vangst().regels.back(), "<einde 24>");
}

TEST_F(BlokRegelTest, PaginaKopHoogstensZevenRegelsEnResetHerstartNummering) {
  for (int i = 0; i < 9; ++i) VoegPaginaKopToe("k" + std::to_string(i) + " ###");
  EXPECT_EQ(KopRegels, 7);
  EXPECT_EQ(Zichtbaar(KopArray[6]), "{2}{14}k5 ###{15}");
  Regels(1);
  PrintBlokEnSluitPagina();
  Regels(1);
  PrintBlokEnSluitPagina();
  ResetPaginaKop();
  VoegPaginaKopToe("Nieuw ###");
  Regels(1);
  PrintBlok();
  auto paginas = Gevangen();
  ASSERT_EQ(paginas.size(), 3u);
  EXPECT_EQ(Zichtbaar(paginas[1][2]), "{31}{2}{14}Kop   2{15}");
  EXPECT_EQ(Zichtbaar(paginas[1][8]), "{2}{14}k5   2{15}{28}");
  EXPECT_EQ(Zichtbaar(paginas[2][2]), "{31}{2}{14}Nieuw   1{15}{28}");
  EXPECT_EQ(PaginaTeller, 3);
}

}  // namespace
