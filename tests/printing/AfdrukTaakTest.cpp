/*
 * Tests the life of a print job: open the output, run a routine that prints lines, flush the
 * buffer and close again, also when something fails halfway. Output goes to a capturing channel
 * whose Vangst record keeps the lines and counts opens, closes and aborts. That record also tells
 * the channel to refuse opening or to fail at a given line. VoerAfdrukUit wraps the whole job,
 * while BeginAfdruk and EindeAfdruk do it in two steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/core/Exceptions.h"
#include "platform/MessageDlg.h"
#include "printing/AfdrukTaak.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportRegels.h"
#include "printing/RapportStatus.h"
#include "tests/printing/RapportTestSupport.h"

namespace {

// Directs the output to the capturing channel and clears the margins, so the captured lines hold
// only what a test prints.
class AfdrukTaakTest : public RapportTest {
 protected:
  void SetUp() override {
    RapportTest::SetUp();
    UitvoerSoort = VangSoort;
    LinkerMargeTekst.clear();
    BovenMarge = 0;
  }
};

TEST_F(AfdrukTaakTest, MaxopPagina) {
  struct Geval {
    int regelsPerPagina, onderMarge, kopRegels, reserve, verwacht;
  };
  // The larger of bottom margin and reserve is taken off the page: 64 lines with margin 4 and
  // reserve 3 leave 60, and with reserve 8 they leave 56. In the last case 5 - 3 = 2 would not
  // hold the three header lines, so the result is raised to 3 + 1 = 4.
  const Geval gevallen[] = {
      {64, 4, 0, 3, 60}, {64, 0, 0, 3, 61}, {64, 4, 0, 8, 56}, {64, 10, 0, 8, 54},
      // never fewer than one line beside the header
      {5, 0, 3, 3, 4},
  };
  // The count depends on the open output, so asking for it before opening or after closing is an
  // error.
  EXPECT_THROW(MaxopPagina(), platform::Exception);
  for (const Geval& g : gevallen) {
    RegelsPerPagina = g.regelsPerPagina;
    OnderMarge = g.onderMarge;
    Vangst().reserve = g.reserve;
    // Header lines add up between calls, so each case starts from an empty header.
    ResetPaginaKop();
    for (int i = 0; i < g.kopRegels; ++i) VoegPaginaKopToe("kop");
    ASSERT_TRUE(OpenUitvoer());
    EXPECT_EQ(MaxopPagina(), g.verwacht) << g.regelsPerPagina << " " << g.onderMarge;
    SluitUitvoer();
  }
  EXPECT_THROW(MaxopPagina(), platform::Exception);
}

TEST_F(AfdrukTaakTest, TaakLooptVanBeginTotEinde) {
  bool gedraaid = false;
  VoerAfdrukUit([&] {
    gedraaid = true;
    EXPECT_TRUE(AfdrukBezig);
    EXPECT_FALSE(BeginAfdruk());  // one job at a time
    PrintRegel("een");
    PrintBlokEnSluitPagina();
    PrintRegel("twee");
    PrintBlok();
  });
  EXPECT_TRUE(gedraaid);
  EXPECT_FALSE(AfdrukBezig);
  EXPECT_FALSE(Outputopen);
  EXPECT_EQ(Vangst().geopend, 1);
  EXPECT_EQ(Vangst().gesloten, 1);
  EXPECT_EQ(AantalPaginas, 2);
  EXPECT_EQ(terugkoppeling_->levend, 3);  // after each output line and the page end
}

// PrintRegel only buffers. Without a closing PrintBlok the job's end has to print the two lines
// and still count their page.
TEST_F(AfdrukTaakTest, EindeAfdrukDruktWatNogInDeBufferStaat) {
  ASSERT_TRUE(BeginAfdruk());
  PrintRegel("een");
  PrintRegel("twee");
  EindeAfdruk();
  ASSERT_EQ(Vangst().regels.size(), 2u);
  EXPECT_EQ(Vangst().regels[1], R("{2}{14}twee{15}"));
  EXPECT_EQ(RegelsInBuffer, 0);
  EXPECT_EQ(AantalPaginas, 1);
}

TEST_F(AfdrukTaakTest, UitvoerDieNietOpentDraaitDeRoutineNiet) {
  Vangst().openLukt = false;
  bool gedraaid = false;
  VoerAfdrukUit([&] { gedraaid = true; });
  EXPECT_FALSE(gedraaid);
  EXPECT_FALSE(Outputopen);
  EXPECT_FALSE(AfdrukBezig);

  // An unknown kind of output ends the same way as one that refuses to open: the routine is not
  // run and nothing is thrown.
  UitvoerSoort = 9;  // no such output
  VoerAfdrukUit([&] { gedraaid = true; });
  EXPECT_FALSE(gedraaid);
}

// An ordinary exception does not spoil the output: the job closes normally, prints what was
// buffered and passes the exception on. No message is shown, as the caller still has to deal with
// it.
TEST_F(AfdrukTaakTest, FoutInRoutineSluitDeTaakEnGaatDoor) {
  EXPECT_THROW(VoerAfdrukUit([] {
                 PrintRegel("regel");
                 throw std::runtime_error("mis");
               }),
               std::runtime_error);
  EXPECT_FALSE(AfdrukBezig);
  EXPECT_FALSE(Outputopen);
  EXPECT_EQ(Vangst().gesloten, 1);
  EXPECT_EQ(Vangst().regels.size(), 1u);  // the buffered line still printed
  EXPECT_TRUE(platform::MeldingTest::Getoond().empty());
}

// A printer error differs from an ordinary one: the output is aborted, the buffered line is
// dropped and the user gets a message with the help context of the exception. The caller still
// receives the exception afterwards.
TEST_F(AfdrukTaakTest, PrinterfoutBreektAfMeldtEnGaatDoor) {
  platform::MeldingTest::Antwoord(platform::mrOk);
  EXPECT_THROW(VoerAfdrukUit([] {
                 PrintRegel("regel");
                 throw platform::EPrinter("Printer niet gereed", 77);
               }),
               platform::EPrinter);
  EXPECT_EQ(Vangst().afgebroken, 1);
  EXPECT_TRUE(Vangst().regels.empty());  // nothing printed after the abort
  EXPECT_FALSE(AfdrukBezig);
  ASSERT_EQ(platform::MeldingTest::Getoond().size(), 1u);
  const auto& m = platform::MeldingTest::Getoond()[0];
  EXPECT_EQ(m.tekst, "Printer niet gereed");
  EXPECT_EQ(m.soort, platform::mtError);
  EXPECT_EQ(m.knoppen, platform::mbOKOnly);
  EXPECT_EQ(m.helpContext, 77);
}

TEST_F(AfdrukTaakTest, UitvoerfoutWordtEenmaalGemeldEnDeTaakLooptDoor) {
  // The third line fails, so two are kept. Later lines are swallowed quietly: the routine runs to
  // its end without an exception and without a message for each line.
  Vangst().fouteRegel = 3;
  platform::MeldingTest::Antwoord(platform::mrOk);
  bool einde = false;
  VoerAfdrukUit([&] {
    for (int i = 0; i < 250; ++i) PrintRegel("regel " + std::to_string(i));
    PrintBlokEnSluitPagina();
    einde = true;
  });
  EXPECT_TRUE(einde);
  EXPECT_TRUE(AfdrukAfgebroken);
  EXPECT_FALSE(AfdrukBezig);
  EXPECT_EQ(Vangst().regels.size(), 2u);
  EXPECT_EQ(Vangst().afgebroken, 1);
  ASSERT_EQ(platform::MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(platform::MeldingTest::Getoond()[0].tekst, "Fout in StuurNaarOutput: papier op");
  EXPECT_EQ(platform::MeldingTest::Getoond()[0].soort, platform::mtError);

  // the next job starts afresh
  Vangst().fouteRegel = 0;
  VoerAfdrukUit([] { PrintRegel("weer"); });
  EXPECT_FALSE(AfdrukAfgebroken);
  // The capture is not emptied between jobs: two lines from the failed job plus one from this one.
  EXPECT_EQ(Vangst().regels.size(), 3u);
}

// A box needs an open output, a visible line character and a job that is not aborted. Of the four
// calls before the first EindeAfdruk only the second meets all three.
TEST_F(AfdrukTaakTest, KaderAlleenMetLijnenZonderAfbrekingEnOpDeGetoondePagina) {
  TekenKader(1, 1, 2, 2, 0);  // no output open
  ASSERT_TRUE(BeginAfdruk());
  TekenKader(1, 2, 30, 4, 3);
  LijnTeken = ' ';
  TekenKader(1, 1, 2, 2, 0);
  LijnTeken = '=';
  AfdrukAfbreken();
  TekenKader(1, 1, 2, 2, 0);
  EindeAfdruk();
  EXPECT_EQ(Vangst().regels, (std::vector<std::string>{"<kader 1 2 30 4 3>"}));

  // on the screen only the page shown gets the box
  TUitvoerMaker scherm = ZetUitvoerKanaal(uvScherm, [] { return std::make_unique<TVangKanaal>(); });
  // Installing a channel returned the earlier maker for the screen, kept in scherm so that it can
  // be put back.
  UitvoerSoort = uvScherm;
  TeTonenPagina = 1;
  ASSERT_TRUE(BeginAfdruk());
  TekenKader(1, 1, 2, 2, 0);  // page 0: nothing started yet
  PrintRegel("x");
  PrintBlok();
  // The printed line has started page 1, which is the page shown, so this box is drawn and the one
  // before it is not.
  TekenKader(5, 1, 9, 2, 1);
  EindeAfdruk();
  ZetUitvoerKanaal(uvScherm, scherm);
  EXPECT_EQ(Vangst().regels.back(), "<kader 5 1 9 2 1>");
  // One box from each of the two jobs, as the capture still holds the first.
  EXPECT_EQ(std::count_if(Vangst().regels.begin(), Vangst().regels.end(),
                          [](const std::string& r) { return r.rfind("<kader", 0) == 0; }),
            2);
}

}  // namespace
