// The spreadsheet stand-in: the workbook written as a real .xlsx into a new
// file of the temporary folder and handed to the desktop's opener, read back
// for its cells, kinds, column formats and widths; the refused calls.
#include "platform/core/ExcelApplication.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "platform/core/Files.h"
#include "platform/core/Shell.h"
#include "platform/core/SpecialFolders.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XlsxLezer.h"

using namespace platform;

namespace {

class ExcelApplicationTest : public testing::Test {
 protected:
  void SetUp() override {
    map_ = testsupport::NieuweMap("excel");
    // The opener records the documents it gets.
    const std::string opener = map_ + "/opener.sh";
    testsupport::SchrijfBestand(opener, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + map_ + "/geopend'\n");
    ::chmod(opener.c_str(), 0755);
    ZetOpener(opener);
  }
  void TearDown() override { ZetOpener(""); }
  std::string map_;
};

}  // namespace

TEST_F(ExcelApplicationTest, TheWorkbookIsWrittenToANewFileOfTheTempFolderAndOpened) {
  TExcelApplication excel;
  excel.Connect();
  excel.WorkbooksAdd();
  excel.ZetKolomTekstOpmaak(1);
  excel.ZetKolomUitlijning(1, xlHAlignCenter);
  excel.ZetKolomBreedte(1, 20);
  excel.ZetKolomBreedte(2, 15);
  excel.ZetKolomUitlijning(2, xlHAlignRight);
  excel.ZetCel(1, 1, "BSN/Fi-nummer");
  excel.ZetCel(2, 1, "0012 34 567");
  excel.ZetCel(2, 2, "\x80 12,50 Caf\xE9");  // Windows-1252: euro sign, e acute
  excel.ZetCel(2, 3, "");
  excel.ZetCelDatum(2, 10, EncodeDate(1970, 6, 15));
  EXPECT_TRUE(excel.Bestand().empty());
  excel.SetVisible(true);
  const std::string pad = excel.Bestand();
  excel.Disconnect();

  ASSERT_EQ(pad.rfind(TempMap() + "/", 0), 0u) << pad;
  ASSERT_EQ(pad.substr(pad.size() - 5), ".xlsx");
  testsupport::TXlsxLezer boek(pad);
  ASSERT_TRUE(boek.Gelezen());
  EXPECT_EQ(boek.Cel(1, 1).soort, "s");
  EXPECT_EQ(boek.Tekst(1, 1), "BSN/Fi-nummer");
  EXPECT_EQ(boek.Tekst(2, 1), "0012 34 567");
  EXPECT_EQ(boek.Cel(2, 1).opmaak, "@");
  EXPECT_EQ(boek.Cel(2, 1).uitlijning, "center");
  EXPECT_EQ(boek.Tekst(2, 2), "\xE2\x82\xAC 12,50 Caf\xC3\xA9");
  EXPECT_EQ(boek.Cel(2, 2).uitlijning, "right");
  EXPECT_EQ(boek.Cel(2, 3).soort, "");
  EXPECT_EQ(boek.Cel(2, 10).soort, "n");
  EXPECT_EQ(boek.Tekst(2, 10), "25734");
  EXPECT_EQ(boek.Cel(2, 10).opmaak, "dd-mm-yyyy");
  EXPECT_EQ(boek.Kolom(1).opmaak, "@");
  EXPECT_EQ(boek.Kolom(1).uitlijning, "center");
  EXPECT_GE(boek.Kolom(1).breedte, 20.0);
  EXPECT_LT(boek.Kolom(1).breedte, 21.0);
  EXPECT_GE(boek.Kolom(2).breedte, 15.0);
  EXPECT_LT(boek.Kolom(2).breedte, 16.0);
  EXPECT_EQ(boek.Rijen(), 2);

  // Once handed over, the file is the opener's; a second workbook gets a file of its own.
  std::string geopend;
  for (int i = 0; i < 100 && geopend.empty(); ++i) {
    Slaap(20);
    geopend = testsupport::LeesBestand(map_ + "/geopend");
  }
  EXPECT_EQ(geopend, NativePad(pad) + "\n");
  excel.Connect();
  excel.WorkbooksAdd();
  excel.SetVisible(true);
  EXPECT_NE(excel.Bestand(), pad);
  EXPECT_TRUE(testsupport::TXlsxLezer(excel.Bestand()).Gelezen());
}

TEST_F(ExcelApplicationTest, RefusedCallsRaise) {
  TExcelApplication excel;
  EXPECT_THROW(excel.WorkbooksAdd(), EExcelFout);
  excel.Connect();
  EXPECT_THROW(excel.ZetCel(1, 1, "x"), EExcelFout);  // no workbook yet
  EXPECT_THROW(excel.SetVisible(true), EExcelFout);
  excel.WorkbooksAdd();
  EXPECT_THROW(excel.ZetCel(0, 1, "x"), EExcelFout);
  EXPECT_THROW(excel.ZetCel(1, ExcelMaxKolommen + 1, "x"), EExcelFout);
  EXPECT_THROW(excel.ZetKolomBreedte(1, 256), EExcelFout);
  EXPECT_THROW(excel.ZetKolomUitlijning(1, 7), EExcelFout);
  EXPECT_NO_THROW(excel.ZetCel(ExcelMaxRijen, ExcelMaxKolommen, "hoek"));
  // Without an opener the workbook is written all the same, and the failure raised.
  ZetOpener(map_ + "/geen-opener");
  EXPECT_THROW(excel.SetVisible(true), EExcelFout);
  EXPECT_TRUE(testsupport::TXlsxLezer(excel.Bestand()).Gelezen());
  EXPECT_EQ(testsupport::TXlsxLezer(excel.Bestand()).Tekst(ExcelMaxRijen, ExcelMaxKolommen), "hoek");
}
