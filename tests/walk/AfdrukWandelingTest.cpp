// Printing walked: the VA VPB forms of three companies from the menu "VA's
// printen", previewed, and each form written from the preview to a PDF file
// that holds its company's name and figures as text; and the client list as
// a workbook.
#include <cstdio>
#include <filesystem>
#include <set>

#include "controls/KolomGrid.h"
#include "controls/KorKnoppen.h"
#include "framework/core/Instellingen.h"
#include "platform/FileDialog.h"
#include "mainwindow/bestand/DlgLijst.h"
#include "platform/core/Shell.h"
#include "platform/core/SpecialFolders.h"
#include "printing/ui/DlgPapier.h"
#include "printing/ui/FrmSchermPrtStrList.h"
#include "tests/support/XlsxLezer.h"
#include "tests/tools/CelInvoer.h"
#include "tests/walk/WandelingFixture.h"

namespace wandeling {
namespace {

using namespace platform;
namespace fs = std::filesystem;

// The text of the PDF file, by the poppler tools the setup installs.
std::string PdfTekst(const std::string& pad) {
  // The final "-" sends the text to standard output, and the quotes keep a path with spaces in one
  // argument. Errors go to /dev/null, so a PDF that cannot be read shows up as an empty text, on
  // which the checks for the names fail.
  FILE* p = popen(("pdftotext -layout '" + pad + "' - 2>/dev/null").c_str(), "r");
  if (!p) return "";
  std::string tekst;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) tekst.append(buf, n);
  pclose(p);
  return tekst;
}

TEST_F(Wandeling, TheVaVpbFormsOfThreeCompaniesGoFromThePreviewToPdfFilesWithTheirNamesAndFigures) {
  {
    // The client file and the settings must be in place before Start.
    std::string inhoud;
    const char* namen[] = {"Alfa BV", "Beta BV", "Gamma BV"};
    for (int i = 0; i < 3; ++i) {
      TKadRecord r;
      r.KlantSoort() = "v";
      r.Bedrijfsnaam() = namen[i];
      r.FiscaalNummer() = std::to_string(800000006 + i);
      r.VaBoekjaarBegin() = "01012022";
      r.VaBoekjaarEinde() = "31122022";
      // Gives 100000, 200000 and 300000, so each form has its own amount; in the PDF they read
      // 100.000, 200.000 and 300.000.
      r.VaVpbBedrag(6004) = 100000 * (i + 1);
      // The client file is a plain row of records of KadRecordGrootte bytes each, with nothing
      // between them.
      inhoud.append(reinterpret_cast<const char*>(r.Data()), KadRecordGrootte);
    }
    testsupport::SchrijfBestand(Klantbestand(), inhoud);
    const std::string ini = GeefLokaleIniNaam();
    fs::create_directories(fs::path(ini).parent_path());
    testsupport::SchrijfBestand(ini, "[Quilor2022Veltra]\r\nDir_Uitstel=" + klantMap_ + "\r\n");
  }
  // A fatal failure inside Start would only leave Start itself; the macro makes it end the test as
  // well.
  ASSERT_NO_FATAL_FAILURE(Start({HelpVraag, ZendraVraag}));
  const std::string map = testsupport::NieuweMap("pdf");
  int getoond = 0;
  // Runs when KiesMenu below opens the dialog. Actions have to be lined up before the step that
  // opens their form: this one before the menu, the one for the preview before its button. The
  // lambdas capture by reference so that getoond is filled for the checks after the menu.
  ModaalTest::Actie([&](TCustomForm& f) {
    auto& d = dynamic_cast<TdlgPapier&>(f);
    Verwerk();
    // Forms 1 to 3, previewed; each form of the preview written to its PDF file.
    celinvoer::TypInCel(*d.kgEerste_Biljet_VpB, 0, 0, "1");
    celinvoer::TypInCel(*d.kgLaatste_Biljet_VpB, 0, 0, "3");
    ModaalTest::Actie([&](TCustomForm& v) {
      auto& scherm = dynamic_cast<TfrmSchermPrtStrList&>(v);
      // Three forms of one page each are expected; 0 would remain if the preview never opened.
      getoond = scherm.LaatstePagina;
      for (int i = 0; i < 3; ++i) {
        // The file name must be ready before the click that asks for it.
        BestandDialoogTest::Antwoord(map + "/va-vpb-" + std::to_string(i + 1) + ".pdf");
        scherm.btnPdf->Click();
        Verwerk();
        scherm.spbVolgendFormulier->Click();
        Verwerk();
      }
      // Closes the preview, so that the dialog behind it can be closed in turn.
      scherm.SetModalResult(mrOk);
    });
    d.btnVoorbeeldVpb->Click();
    Verwerk();
    d.SetModalResult(mrOk);
  });
  KiesMenu("VA's printen", "VA VPB printen (groepsgewijs)");
  EXPECT_EQ(getoond, 3);
  const char* namen[] = {"Alfa BV", "Beta BV", "Gamma BV"};
  const char* winst[] = {"100.000", "200.000", "300.000"};
  for (int i = 0; i < 3; ++i) {
    const std::string pdf = map + "/va-vpb-" + std::to_string(i + 1) + ".pdf";
    ASSERT_TRUE(fs::exists(pdf)) << pdf;
    const std::string tekst = PdfTekst(pdf);
    EXPECT_NE(tekst.find(namen[i]), std::string::npos) << pdf;
    EXPECT_NE(tekst.find(winst[i]), std::string::npos) << pdf;
    for (int j = 0; j < 3; ++j) {
      if (j == i) continue;
      // Each file must hold just the form shown at that moment, not the whole preview.
      EXPECT_EQ(tekst.find(namen[j]), std::string::npos) << pdf << " " << namen[j];
    }
  }
}

// "VA IB printen (groepsgewijs)": the income-tax VA forms of three persons
// previewed from the menu, each form written from the preview to its PDF file,
// which holds that person's name, wage and employer as text.
TEST_F(Wandeling, TheVaIbFormsOfThreePersonsGoFromThePreviewToPdfFilesWithTheirNamesAndFigures) {
  const char* namen[] = {"Aarts", "Bos", "Claassen"};
  const char* werkgevers[] = {"Bouwbedrijf Noord", "Zorggroep Oost", "Transport Zuid"};
  const char* lonen[] = {"31.000", "42.000", "53.000"};
  {
    std::string inhoud;
    for (int i = 0; i < 3; ++i) {
      TKadRecord r;
      r.KlantSoort() = "p";
      r.Voornaam() = "K.";
      r.Achternaam() = namen[i];
      r.FiscaalNummer() = std::to_string(111222333 + 9 * i);
      r.GeboorteDatum() = "01011980";
      r.WerkgeversOmschrijving(0) = werkgevers[i];
      // Wages of 31000, 42000 and 53000, matching the texts in lonen by index.
      r.WerkgeversBedrag(0, 1) = 31000 + 11000 * i;
      inhoud.append(reinterpret_cast<const char*>(r.Data()), KadRecordGrootte);
    }
    testsupport::SchrijfBestand(Klantbestand(), inhoud);
    const std::string ini = GeefLokaleIniNaam();
    fs::create_directories(fs::path(ini).parent_path());
    testsupport::SchrijfBestand(ini, "[Quilor2022Veltra]\r\nDir_Uitstel=" + klantMap_ + "\r\n");
  }
  ASSERT_NO_FATAL_FAILURE(Start({HelpVraag, ZendraVraag}));
  const std::string map = testsupport::NieuweMap("pdf-ib");
  int documenten = 0;
  bool dialoog = false;
  ModaalTest::Actie([&](TCustomForm& f) {
    auto& d = dynamic_cast<TdlgPapier&>(f);
    dialoog = true;
    Verwerk();
    // No form range is typed here, unlike in the VPB test: the dialog must open on page 1 and
    // preview the three persons with what it proposes itself.
    EXPECT_EQ(d.Pagina(), 1);
    ModaalTest::Actie([&](TCustomForm& v) {
      auto& scherm = dynamic_cast<TfrmSchermPrtStrList&>(v);
      // Counts forms rather than pages: the last page belongs to the last document, so the result
      // is 3 however many pages a form takes.
      documenten = scherm.DocumentVanPagina(scherm.LaatstePagina);
      for (int i = 0; i < 3; ++i) {
        BestandDialoogTest::Antwoord(map + "/va-ib-" + std::to_string(i + 1) + ".pdf");
        scherm.btnPdf->Click();
        Verwerk();
        if (i == 2) break;
        scherm.spbVolgendFormulier->Click();
        Verwerk();
      }
      scherm.SetModalResult(mrOk);
    });
    d.btnVoorbeeldIb->Click();
    Verwerk();
    d.SetModalResult(mrOk);
  });
  KiesMenu("VA's printen", "VA IB printen (groepsgewijs)");
  ASSERT_TRUE(dialoog);
  EXPECT_EQ(documenten, 3);
  for (int i = 0; i < 3; ++i) {
    const std::string pdf = map + "/va-ib-" + std::to_string(i + 1) + ".pdf";
    ASSERT_TRUE(fs::exists(pdf)) << pdf;
    const std::string tekst = PdfTekst(pdf);
    EXPECT_NE(tekst.find(std::string("K. ") + namen[i]), std::string::npos) << pdf;
    EXPECT_NE(tekst.find(werkgevers[i]), std::string::npos) << pdf;
    EXPECT_NE(tekst.find(lonen[i]), std::string::npos) << pdf;
    for (int j = 0; j < 3; ++j) {
      if (j == i) continue;
      EXPECT_EQ(tekst.find(werkgevers[j]), std::string::npos) << pdf << " " << werkgevers[j];
    }
  }
}

// "Rapportages", "Exporteren": the whole client list as a workbook, opened
// with the desktop's program; the sheet holds a row per client under its heading.
TEST_F(Wandeling, TheClientListAsAWorkbookHoldsARowPerClient) {
  ASSERT_NO_FATAL_FAILURE(Start());
  VoegKlantToe(0, "Visser");
  VoegKlantToe(3, "Aalders B.V.");
  VoegKlantToe(1, "Jansen");
  std::set<std::string> voor;
  // directory_iterator throws on a folder that does not exist. The files already there are noted,
  // so that the export's own file can be told from them.
  fs::create_directories(TempMap());
  for (const auto& e : fs::directory_iterator(TempMap())) voor.insert(e.path().string());
  // /bin/true takes the place of the desktop's program: it ends at once with success and opens
  // nothing. The opener is set back right after the menu.
  ZetOpener("/bin/true");
  bool geopend = false;
  ModaalTest::Actie([&](TCustomForm& f) {
    auto& d = dynamic_cast<TdlgLijst&>(f);
    geopend = true;
    d.btnExcelNaw->Click();
    Verwerk();
    // The export may have closed the dialog already; its result is then left alone.
    if (d.ModalResult() == mrNone) d.SetModalResult(mrOk);
  });
  KiesMenu("Rapportages", "Exporteren");
  ZetOpener("");
  ASSERT_TRUE(geopend);
  std::vector<std::string> nieuw;
  for (const auto& e : fs::directory_iterator(TempMap()))
    if (e.path().extension() == ".xlsx" && !voor.count(e.path().string())) nieuw.push_back(e.path().string());
  ASSERT_EQ(nieuw.size(), 1u);
  testsupport::TXlsxLezer boek(nieuw[0]);
  ASSERT_TRUE(boek.Gelezen());
  EXPECT_EQ(boek.Tekst(1, 1), "BSN/Fi-nummer");
  EXPECT_EQ(boek.Rijen(), 4);
  std::vector<std::string> gevonden;
  // Searching 30 columns keeps the test independent of the column that holds the name. A name
  // found twice would also fail, and the order shows that the rows follow the order of adding.
  for (int rij = 2; rij <= 4; ++rij)
    for (int kolom = 1; kolom <= 30; ++kolom)
      for (const char* naam : {"Visser", "Aalders B.V.", "Jansen"})
        if (boek.Tekst(rij, kolom) == naam) gevonden.push_back(naam);
  EXPECT_EQ(gevonden, (std::vector<std::string>{"Visser", "Aalders B.V.", "Jansen"}));
}

}  // namespace
}  // namespace wandeling
