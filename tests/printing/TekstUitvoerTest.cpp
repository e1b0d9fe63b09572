#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/core/Foutmelding.h"
#include "framework/core/StrTypes.h"
#include "platform/MessageDlg.h"
#include "platform/core/Files.h"
#include "printing/AfdrukTaak.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportRegels.h"
#include "printing/RapportStatus.h"
#include "printing/TekstUitvoer.h"
#include "tests/printing/RapportTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

std::string LeesBestand(const std::string& pad) {
  std::ifstream in(pad, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void SchrijfBestand(const std::string& pad, const std::string& inhoud) {
  std::ofstream(pad, std::ios::binary) << inhoud;
}

// The file's lines (each ended by CR LF), split into pages at the form feeds.
std::vector<std::vector<std::string>> TekstPaginas(const std::string& inhoud) {
  std::vector<std::vector<std::string>> paginas(1);
  size_t begin = 0;
  while (begin < inhoud.size()) {
    size_t eind = inhoud.find("\r\n", begin);
    EXPECT_NE(eind, std::string::npos) << "line without CR LF";
    if (eind == std::string::npos) break;
    std::string regel = inhoud.substr(begin, eind - begin);
    if (regel == "\f") paginas.emplace_back();
    else paginas.back().push_back(regel);
    begin = eind + 2;
  }
  return paginas;
}

class TekstUitvoerTest : public RapportTest {
 protected:
  void SetUp() override {
    RapportTest::SetUp();
    UitvoerSoort = uvTekst;
    UitvoerBestand = testsupport::NieuweMap("tekst") + "/rapport.txt";
  }
};

// 40 groups of ten lines (heading, five amounts, total rule and total), then
// one list of 70 lines without a blank line.
void GroteRapportage() {
  for (int g = 1; g <= 40; ++g) {
    PrintKop1("Groep " + std::to_string(g));
    for (int j = 1; j <= 5; ++j) PrintBedragRegel("Post " + std::to_string(j), 30, g * 1000 + j);
    PrintTotaalStreep(30);
    PrintBedragRegel("Totaal", 30, 5 * g * 1000 + 15);
    PrintBlok();
  }
  for (int i = 1; i <= 70; ++i) PrintRegel("Lijst " + std::to_string(i));
  PrintBlok();
}

TEST_F(TekstUitvoerTest, LangeRapportagePaginaVoorPagina) {
  ResetPaginaKop();
  VoegPaginaKopToe("Overzicht");
  VoegPaginaKopToe("Pagina ###");
  VoegPaginaKopToe("");
  VoerAfdrukUit(GroteRapportage);
  EXPECT_TRUE(TekstModus);
  EXPECT_EQ(RegelsPerPagina, 60);
  EXPECT_EQ(AantalPaginas, 12);

  auto paginas = TekstPaginas(LeesBestand(UitvoerBestand));
  ASSERT_EQ(paginas.size(), 12u);
  for (size_t p = 0; p < paginas.size(); ++p) {
    // every ended page is 60 lines; the last one is not ended
    EXPECT_EQ(paginas[p].size(), p < 11 ? 60u : 28u) << "page " << p + 1;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(paginas[p][static_cast<size_t>(i)], "");
    // the header was made with the left margin in force before the job
    EXPECT_EQ(paginas[p][4], "    Overzicht");
    EXPECT_EQ(paginas[p][5], "    Pagina " + SpatiesLinks(std::to_string(p + 1), 3));
    EXPECT_EQ(paginas[p][6], "");
  }
  const std::vector<std::string> groep1 = {
      "", "Groep 1", "-------",
      "Post 1" + Spaties(23) + "\x80" + "     1.001",
      "Post 2" + Spaties(23) + "\x80" + "     1.002",
      "Post 3" + Spaties(23) + "\x80" + "     1.003",
      "Post 4" + Spaties(23) + "\x80" + "     1.004",
      "Post 5" + Spaties(23) + "\x80" + "     1.005",
      Spaties(29) + "===========",
      "Totaal" + Spaties(23) + "\x80" + "     5.015",
  };
  EXPECT_EQ(std::vector<std::string>(paginas[0].begin() + 7, paginas[0].begin() + 17), groep1);
  // four groups a page, then the page is filled up
  EXPECT_EQ(paginas[0][46], "Totaal" + Spaties(23) + "\x80" + "    20.015");
  for (size_t i = 47; i < 60; ++i) EXPECT_EQ(paginas[0][i], "");
  EXPECT_EQ(paginas[1][8], "Groep 5");
  // the list goes to a new page (fewer than 15 lines free) and fills it
  EXPECT_EQ(paginas[9][46], "Totaal" + Spaties(23) + "\x80" + "   200.015");
  EXPECT_EQ(paginas[10][7], "Lijst 1");
  EXPECT_EQ(paginas[10][55], "Lijst 49");
  EXPECT_EQ(paginas[11][7], "Lijst 50");
  EXPECT_EQ(paginas[11].back(), "Lijst 70");
}

TEST_F(TekstUitvoerTest, TekstRegelLaatCodesEnSlotspatiesWeg) {
  const std::string regel = R("{2}{24}{14}{24}Vet{25}{15}{25}{20}{2}{14} schuin   {15}{21}{28}   ");
  EXPECT_EQ(TekstRegel(regel, false), "Vet schuin");
  EXPECT_EQ(Zichtbaar(TekstRegel(regel, true)), "{24}{24}Vet{25}{25}{20} schuin   {21}");
}

TEST_F(TekstUitvoerTest, TekstMetStijlHoudtCursiefEnVetZonderPaginaEinde) {
  UitvoerSoort = uvTekstMetStijl;
  ResetPaginaKop();
  VoerAfdrukUit([] {
    PrintRegel(R("{2}{14}{24}Vet{25}{15} normaal"));
    PrintBlokEnSluitPagina();
    PrintKop2("Kop");
  });
  std::string inhoud = LeesBestand(UitvoerBestand);
  EXPECT_EQ(inhoud.find('\f'), std::string::npos);
  auto regels = TekstPaginas(inhoud)[0];
  ASSERT_EQ(regels.size(), 4u + 1u + 55u + 4u + 3u);
  EXPECT_EQ(Zichtbaar(regels[4]), "{24}{24}Vet{25}{25} normaal");
  EXPECT_EQ(Zichtbaar(regels[4 + 56 + 4 + 1]), "{20}Kop{21}");
  EXPECT_EQ(regels.back(), std::string(75, '-'));
}

TEST_F(TekstUitvoerTest, BestaandBestandNietOverschrijven) {
  SchrijfBestand(UitvoerBestand, "oud");
  platform::MeldingTest::Antwoord(platform::mrNo);
  bool gedraaid = false;
  VoerAfdrukUit([&] { gedraaid = true; });
  EXPECT_FALSE(gedraaid);
  EXPECT_EQ(LeesBestand(UitvoerBestand), "oud");
  ASSERT_EQ(platform::MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(platform::MeldingTest::Getoond()[0].tekst,
            "Het tekstbestand is al aanwezig: \r\nrapport.txt\r\nWilt u dit bestand overschrijven? ");
  EXPECT_EQ(platform::MeldingTest::Getoond()[0].knoppen, platform::mbYesNo);
}

TEST_F(TekstUitvoerTest, BestaandBestandOverschrijven) {
  SchrijfBestand(UitvoerBestand, "oude inhoud die langer is");
  platform::MeldingTest::Antwoord(platform::mrYes);
  VoerAfdrukUit([] { PrintRegel("nieuw"); });
  EXPECT_EQ(LeesBestand(UitvoerBestand), "\r\n\r\n\r\n\r\nnieuw\r\n");
}

TEST_F(TekstUitvoerTest, EenMapMetAccentenKrijgtHetBestandEnEenBestaandWordtHerkend) {
  // "Één" in Windows-1252; on disk the folder has the file system's own name.
  const std::string map = testsupport::NieuweMap("tekst") + "/\xC9\xE9n";
  std::filesystem::create_directories(platform::NativePad(map));
  UitvoerBestand = map + "/rapport.txt";
  VoerAfdrukUit([] { PrintRegel("nieuw"); });
  EXPECT_TRUE(platform::MeldingTest::Getoond().empty());
  EXPECT_EQ(LeesBestand(platform::NativePad(UitvoerBestand)), "\r\n\r\n\r\n\r\nnieuw\r\n");
  // Again: the file there is seen and the question asked.
  platform::MeldingTest::Antwoord(platform::mrNo);
  VoerAfdrukUit([] { PrintRegel("anders"); });
  EXPECT_EQ(platform::MeldingTest::Getoond().size(), 1u);
}

TEST_F(TekstUitvoerTest, BestandDatNietTeMakenIsWordtGemeld) {
  UitvoerBestand = testsupport::NieuweMap("tekst") + "/ontbreekt/rapport.txt";
  platform::MeldingTest::Antwoord(platform::mrOk);
  bool gedraaid = false;
  VoerAfdrukUit([&] { gedraaid = true; });
  EXPECT_FALSE(gedraaid);
  EXPECT_FALSE(Outputopen);
  ASSERT_EQ(platform::MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(platform::MeldingTest::Getoond()[0].tekst.rfind("Fout bij openen tekstbestand\r\n" + UitvoerBestand + "\r\n", 0),
            0u);
}

TEST_F(TekstUitvoerTest, SchrijffoutWordtEenmaalGemeld) {
  SchrijfBestand(UitvoerBestand, "oud");
  platform::MeldingTest::Antwoord(platform::mrYes);  // it exists: overwrite
  platform::MeldingTest::Antwoord(platform::mrOk);   // the one error report
  bool einde = false;
  {
    // A disk that is full after a few lines: writes past the limit fail. The
    // limit holds for the error log too, so it starts empty and has room for
    // the one report whatever ran before in this process.
    std::error_code ec;
    std::filesystem::remove(platform::NativePad(GeefLogNaam()), ec);
    struct TLimiet {
      rlimit oud{};
      void (*signaal)(int) = nullptr;
      TLimiet() {
        getrlimit(RLIMIT_FSIZE, &oud);
        signaal = signal(SIGXFSZ, SIG_IGN);
        rlimit klein = oud;
        klein.rlim_cur = 1024;
        setrlimit(RLIMIT_FSIZE, &klein);
      }
      ~TLimiet() {
        setrlimit(RLIMIT_FSIZE, &oud);
        signal(SIGXFSZ, signaal);
      }
    } limiet;
    VoerAfdrukUit([&] {
      for (int i = 0; i < 300; ++i) PrintRegel("regel");
      PrintBlokEnSluitPagina();
      einde = true;
    });
  }
  EXPECT_TRUE(einde);
  EXPECT_FALSE(AfdrukBezig);
  ASSERT_EQ(platform::MeldingTest::Getoond().size(), 2u);
  EXPECT_EQ(platform::MeldingTest::Getoond()[1].tekst.rfind("Fout in StuurNaarOutput: ", 0), 0u);
  // The half-written export did not take the old file's place.
  EXPECT_EQ(LeesBestand(UitvoerBestand), "oud");
}

TEST_F(TekstUitvoerTest, AnExportOverALinkPlantedUnderItsNameReplacesTheLink) {
  const std::string eigen = testsupport::NieuweMap("eigen") + "/eigen.txt";
  SchrijfBestand(eigen, "van de gebruiker");
  std::filesystem::create_symlink(eigen, UitvoerBestand);
  platform::MeldingTest::Antwoord(platform::mrYes);  // it exists: overwrite
  VoerAfdrukUit([] { PrintRegel("nieuw"); });
  EXPECT_EQ(LeesBestand(eigen), "van de gebruiker");
  EXPECT_FALSE(std::filesystem::is_symlink(UitvoerBestand));
  EXPECT_EQ(LeesBestand(UitvoerBestand), "\r\n\r\n\r\n\r\nnieuw\r\n");
}

}  // namespace
