// A report in kind 5 through the platform's PDF printer, read back by pdfinfo.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/MessageDlg.h"
#include "platform/core/Printers.h"
#include "platform/QtPrinter.h"
#include "printing/PdfWriter.h"
#include "printing/PrinterUitvoer.h"
#include "printing/Rapport.h"
#include "tests/support/TestSupport.h"

namespace {

std::string PdfInfo(const std::string& bestand) {
  std::string uit;
  FILE* p = popen(("pdfinfo '" + bestand + "' 2>&1").c_str(), "r");
  if (!p) return uit;
  char buf[256];
  while (fgets(buf, sizeof buf, p)) uit += buf;
  pclose(p);
  return uit;
}

// The value after a label of pdfinfo's output.
std::string Veld(const std::string& info, const std::string& label) {
  size_t i = info.find(label);
  if (i == std::string::npos) return "";
  i = info.find_first_not_of(' ', i + label.size());
  return info.substr(i, info.find('\n', i) - i);
}

TEST(PdfUitvoer, AThreePageReportBecomesAThreePagePdf) {
  if (std::system("command -v pdfinfo >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdfinfo is not installed";
  RapportModuleStart();
  UitvoerModuleStart();
  PrinterUitvoerStart();
  platform::TPrinter* oud = platform::ZetPrinter(nullptr);
  // A machine with one system printer, its default.
  platform::ZetSysteemPrinterBron([] { return platform::TSysteemPrinters{{"Kantoor"}, "Kantoor"}; });
  platform::InstalleerQtPrinter();
  // A font of this machine, so no font question comes.
  const std::vector<std::string> fonts = platform::Printer().Fonts();
  ASSERT_FALSE(fonts.empty());
  bool arial = false;
  for (const std::string& f : fonts) arial = arial || f == "Arial";
  if (!arial) RapportLettertypen[rfStandaard].Naam = fonts.front();

  UitvoerSoort = uvPdf;
  UitvoerBestand = testsupport::NieuweMap("pdfinfo") + "/rapport.pdf";
  PrinterTitel = "Rapport";
  ResetPaginaKop();
  VoegPaginaKopToe("Pagina ###");
  VoerAfdrukUit([] {
    for (int p = 1; p <= 3; ++p) {
      PrintRegel("Regel op pagina " + std::to_string(p) + " € ");
      PrintRegel(BedragVeld(1234567));
      if (p < 3) PrintBlokEnSluitPagina();
    }
  });
  EXPECT_EQ(AantalPaginas, 3);
  EXPECT_FALSE(PdfWriter.Actief());
  const std::string info = PdfInfo(UitvoerBestand);
  EXPECT_EQ(Veld(info, "Pages:"), "3") << info;
  EXPECT_EQ(Veld(info, "Title:"), "Rapport") << info;
  // The selection went back from the PDF printer.
  EXPECT_EQ(platform::Printer().PrinterNaam(), "Kantoor");
  platform::ZetSysteemPrinterBron(nullptr);
  platform::ZetPrinter(oud);
}

}  // namespace
