/*
 * Runs print jobs with the screen as output and checks the two lists they fill: SchermRegels with
 * the lines of the pages one after another, and SchermPaginas with an entry per page that points
 * to its first line. Both start with a placeholder, so pages and lines count from 1. NieuweLijst
 * decides whether a job starts the lists afresh or adds to them, and the job itself switches it
 * off.
 */
#include <gtest/gtest.h>

#include "platform/MessageDlg.h"
#include "printing/AfdrukTaak.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportRegels.h"
#include "printing/RapportStatus.h"
#include "printing/RegelCodes.h"
#include "printing/SchermLijst.h"
#include "printing/UitvoerKanaal.h"
#include "tests/printing/RapportTestSupport.h"

namespace {

class SchermLijstTest : public RapportTest {
 protected:
  void SetUp() override {
    // Must come first, because it resets the module state that the settings below change.
    RapportTest::SetUp();
    UitvoerSoort = uvScherm;
    LijstModus = true;
    NieuweLijst = true;
    UitvoerBestand = "/tmp/lijsten/klanten.txt";
    RegelsPerPagina = 20;
    OnderMarge = 0;
    BovenMarge = 2;
    ResetPaginaKop();
    // The ### becomes the page number, right-aligned in three positions.
    VoegPaginaKopToe("Klanten ###");
  }
};

// Page 1: three spacer lines and 12 lines; the next 8 lines go to page 2.
void TweePaginas() {
  PrintTussenRegel();
  PrintTussenRegel();
  PrintTussenRegel();
  for (int i = 1; i <= 12; ++i) PrintRegel("klant " + std::to_string(i));
  // Page 1 now has 2 + 1 + 1 + 12 = 16 of its 20 lines in use. The next block needs 8, so it moves
  // to page 2 as a whole and four empty lines fill page 1.
  PrintBlok();
  for (int i = 13; i <= 20; ++i) PrintRegel("klant " + std::to_string(i));
  PrintBlok();
}

TEST_F(SchermLijstTest, RegelsEnPaginasVanEenNieuweLijst) {
  VoerAfdrukUit(TweePaginas);
  EXPECT_TRUE(LijstModus);
  EXPECT_FALSE(NieuweLijst);
  EXPECT_EQ(AantalPaginas, 2);
  // entry 0 of both lists is a placeholder
  EXPECT_EQ(SchermRegels[0], "");
  ASSERT_EQ(SchermPaginas.Count(), 3);
  EXPECT_EQ(SchermPaginas.Strings(0), "");
  EXPECT_EQ(SchermPaginas.Objects(0), nullptr);

  const TAfdrukProps* p1 = SchermPaginas.Objects(1);
  const TAfdrukProps* p2 = SchermPaginas.Objects(2);
  // Stops the test here if a page has no properties, as both pointers are used below.
  ASSERT_TRUE(p1 && p2);
  EXPECT_EQ(SchermPaginas.Strings(1), "1");
  EXPECT_EQ(p1->EersteRegel, 1);
  EXPECT_EQ(p1->TitelWijdte, 75);
  EXPECT_FALSE(p1->KleinLetter);
  EXPECT_EQ(p1->Bestand, "klanten.txt");
  // page 1: 2 margin lines, header, 3 spacer lines that count as one, 12
  // lines, filled up to 20 lines of budget: 22 entries
  EXPECT_EQ(p2->EersteRegel, 1 + 22);
  // Entries 1 and 2 are the top margin. The spacer lines follow at 4 to 6, the twelve customers at
  // 7 to 18 and the filling from 19.
  EXPECT_EQ(SchermRegels[3], R("{31}    {2}{14}Klanten   1{15}{28}"));
  EXPECT_EQ(SchermRegels[4], TussenRegelTekst);
  EXPECT_EQ(SchermRegels[7], R("    {2}{14}klant 1{15}"));
  EXPECT_EQ(SchermRegels[19], "");
  // page 2, filled up by the job's end
  EXPECT_EQ(SchermRegels[p2->EersteRegel + 2], R("{31}    {2}{14}Klanten   2{15}{28}"));
  EXPECT_EQ(SchermRegels[p2->EersteRegel + 3], R("    {2}{14}klant 13{15}"));
  EXPECT_EQ(SchermRegels.Count(), 1 + 22 + 20);
}

TEST_F(SchermLijstTest, ZonderNieuweLijstWordenPaginasToegevoegd) {
  VoerAfdrukUit(TweePaginas);
  DocumentNummer = 2;
  ResetPaginaKop();
  VoegPaginaKopToe("Tweede ###");
  VoerAfdrukUit([] { PrintRegel("een regel"); });
  ASSERT_EQ(SchermPaginas.Count(), 4);
  // The page's text is the document number, not the page number: this is page 1 of document 2.
  EXPECT_EQ(SchermPaginas.Strings(3), "2");
  EXPECT_EQ(SchermPaginas.Objects(3)->EersteRegel, 1 + 22 + 20);
  EXPECT_EQ(SchermRegels[1 + 22 + 20 + 2], R("{31}    {2}{14}Tweede   1{15}{28}"));
  EXPECT_EQ(AantalPaginas, 1);

  // Starting a new list drops the three earlier pages and sets the document number back to 1.
  NieuweLijst = true;
  VoerAfdrukUit([] { PrintRegel("opnieuw"); });
  EXPECT_EQ(SchermPaginas.Count(), 2);
  EXPECT_EQ(DocumentNummer, 1);
  EXPECT_EQ(SchermRegels.Count(), 1 + 20);
}

TEST_F(SchermLijstTest, AndereUitvoerZetLijstModusUit) {
  UitvoerSoort = VangSoort;
  VoerAfdrukUit([] { PrintRegel("x"); });
  EXPECT_FALSE(LijstModus);
  // Not even the placeholder is added when the output goes elsewhere.
  EXPECT_EQ(SchermRegels.Count(), 0);
  EXPECT_EQ(Vangst().regels.size(), 4u);
}

TEST_F(SchermLijstTest, PaginaweergaveZonderPaginabeeldOpentNiet) {
  LijstModus = false;
  // The reply has to be ready before the job runs, since the failed opening shows a message.
  platform::MeldingTest::Antwoord(platform::mrOk);
  bool gedraaid = false;
  VoerAfdrukUit([&] { gedraaid = true; });
  EXPECT_FALSE(gedraaid);
  ASSERT_EQ(platform::MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(platform::MeldingTest::Getoond()[0].tekst.rfind("Fout in OpenSchermOutput\r\n", 0), 0u);
}

}  // namespace
