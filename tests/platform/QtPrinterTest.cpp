// The Qt printer's choice of printer on machines with and without system
// printers; the machine's own printers are replaced by the test's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/QtPrinter.h"
#include "platform/core/Printers.h"

namespace {

using namespace platform;

class QtPrinterTest : public testing::Test {
 protected:
  void SetUp() override { oud_ = ZetPrinter(nullptr); }
  void TearDown() override {
    ZetSysteemPrinterBron(nullptr);
    ZetPrinter(oud_);
  }
  // The Qt printer on a machine with these printers.
  TPrinter& Machine(const TSysteemPrinters& systeem) {
    ZetSysteemPrinterBron([systeem] { return systeem; });
    InstalleerQtPrinter();
    return Printer();
  }
  TPrinter* oud_ = nullptr;
};

TEST_F(QtPrinterTest, ThePdfPrinterIsChosenWithoutSystemPrinterElseTheSystemsDefault) {
  struct Geval {
    TSysteemPrinters systeem;
    std::string gekozen;
  };
  const std::vector<Geval> gevallen = {
      {{{}, ""}, "PDFcamp Printer"},
      {{{}, "Weg"}, "PDFcamp Printer"},
      {{{"Kantoor", "Balie"}, "Balie"}, "Balie"},
      {{{"Kantoor", "Balie"}, ""}, "Kantoor"},
      {{{"Kantoor"}, "Weg"}, "Kantoor"},
  };
  for (const Geval& g : gevallen) {
    TPrinter& p = Machine(g.systeem);
    EXPECT_EQ(p.PrinterNaam(), g.gekozen) << g.systeem.Namen.size() << " " << g.systeem.Standaard;
    EXPECT_EQ(p.Printers().back(), p.PdfPrinterNaam());
    // The default again after a refresh and for index -1.
    p.SetPrinterIndex(0);
    p.SetPrinterIndex(-1);
    EXPECT_EQ(p.PrinterNaam(), g.gekozen);
  }
}

TEST_F(QtPrinterTest, WithoutSystemPrinterThePdfPrinterMeasuresItsPage) {
  TPrinter& p = Machine({});
  const TPrinterMaten m = p.Maten();
  EXPECT_EQ(m.ResolutieX, 600);
  EXPECT_GT(m.PaginaBreedte, 0);
  EXPECT_GT(m.PaginaHoogte, m.PaginaBreedte);
}

TEST_F(QtPrinterTest, AChosenPrinterStaysChosenUntilTheNextRefresh) {
  TPrinter& p = Machine({{"Kantoor", "Balie"}, "Balie"});
  ASSERT_TRUE(p.KiesPrinter("pdfcamp printer"));
  EXPECT_EQ(p.PrinterNaam(), "PDFcamp Printer");
  ASSERT_TRUE(p.KiesPrinter("Kantoor"));
  EXPECT_EQ(p.PrinterNaam(), "Kantoor");
  p.Refresh();
  EXPECT_EQ(p.PrinterNaam(), "Balie");
}

}  // namespace
