/*
 * Checks the scale at which a bitmap is printed, the rectangle it gets on the page and the printer
 * it goes to. AfdrukSchaal works on numbers alone; DrukBitmapAfOp is followed once through
 * captured pictures and once through a test printer that records its calls. The printer and the
 * capture are shared state, so a test puts them back when it is done.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "framework/BitmapAfdruk.h"
#include "framework/KorBasis.h"
#include "platform/PrinterAfbeelding.h"
#include "platform/core/TestPrinter.h"

using namespace platform;

namespace {

TEST(BitmapAfdrukTest, AfdrukSchaal) {
  struct Geval {
    int pb, ph, bb, bh, procent;
    long double verwacht;
  };
  // The scale is 0.8 times the smaller of the two page-to-bitmap ratios, times the root of the
  // percentage over 100. For the first case 4800/100 = 48 and 6600/50 = 132, so 0.8 x 48 = 38.4.
  const Geval gevallen[] = {
      {4800, 6600, 100, 50, 100, 38.4L},  // the width decides
      {4800, 6600, 100, 200, 100, 26.4L}, // the height decides
      {1000, 1000, 1000, 1000, 100, 0.8L},
      {1000, 1000, 1000, 1000, 25, 0.4L}, // times the root of a quarter
      {1000, 1000, 1000, 1000, 400, 1.6L},
  };
  for (const Geval& g : gevallen)
    EXPECT_NEAR(static_cast<double>(AfdrukSchaal(g.pb, g.ph, g.bb, g.bh, g.procent)),
                static_cast<double>(g.verwacht), 1e-12)
        << g.bb << "x" << g.bh << " " << g.procent;
  // A bitmap without width or height is a failed print, not a division by zero.
  for (auto [b, h] : {std::pair{0, 50}, std::pair{100, 0}, std::pair{0, 0}}) {
    try {
      AfdrukSchaal(4800, 6600, b, h, 100);
      ADD_FAILURE() << b << "x" << h;
    } catch (const EKorFouten& e) {
      EXPECT_STREQ(e.what(), "Fout bij Afdrukken");
    }
  }
}

TEST(BitmapAfdrukTest, DrukBitmapAfOpPlacesTheScaledImage) {
  PrinterAfbeeldingTest::Vang(true, "Testprinter", 4800, 6600);
  TBitmap beeld(100, 50);
  DrukBitmapAfOp(beeld, 10, 20, 2.5L);
  // A coordinate of -1 centres the picture along that axis only; the next call centres across the
  // page but keeps 7 as its top.
  DrukBitmapAfOp(beeld, -1, -1, 3.333L);  // 333 x 167 (rounded), centred
  DrukBitmapAfOp(beeld, -1, 7, 1.0L);
  const auto& p = PrinterAfbeeldingTest::Gevangen();
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].doel.Left, 10);
  EXPECT_EQ(p[0].doel.Top, 20);
  // 10 + 100 x 2.5 = 260, and for the bottom 20 + 50 x 2.5 = 145.
  EXPECT_EQ(p[0].doel.Right, 260);
  EXPECT_EQ(p[0].doel.Bottom, 145);
  EXPECT_EQ(p[1].doel.Left, (4800 - 333) / 2);
  EXPECT_EQ(p[1].doel.Top, (6600 - 167) / 2);
  EXPECT_EQ(p[1].doel.Right - p[1].doel.Left, 333);
  EXPECT_EQ(p[1].doel.Bottom - p[1].doel.Top, 167);
  EXPECT_EQ(p[2].doel.Left, 2350);
  EXPECT_EQ(p[2].doel.Top, 7);
  PrinterAfbeeldingTest::Wis();
  PrinterAfbeeldingTest::Vang(false);
}

TEST(BitmapAfdrukTest, ThePictureGoesToTheChosenPrinterNotTheDefault) {
  TTestPrinter printer;
  // The test printer is a local object, so the previous one is kept and put back at the end;
  // otherwise a pointer to a destroyed printer would stay behind.
  TPrinter* vorige = ZetPrinter(&printer);
  ASSERT_TRUE(printer.KiesPrinter("Tweede printer"));
  EXPECT_EQ(PrinterNaam(), "Tweede printer");
  TBitmap beeld(4, 2);
  DrukBitmapAfOp(beeld, -1, 10, 2.0L);
  ASSERT_EQ(printer.getekend.size(), 1u);
  const TAfdrukItem& item = printer.getekend[0];
  EXPECT_EQ(item.Soort, "afbeelding");
  EXPECT_EQ(item.X1, (4800 - 8) / 2);
  EXPECT_EQ(item.Y1, 10);
  EXPECT_EQ(item.X2 - item.X1, 8);
  EXPECT_EQ(item.Y2 - item.Y1, 4);
  // Punten holds the bitmap's own size, 4 by 2, while X1 to Y2 give the scaled 8 by 4 on paper.
  ASSERT_EQ(item.Punten.size(), 1u);
  EXPECT_EQ(item.Punten[0].X, 4);
  EXPECT_EQ(item.Punten[0].Y, 2);
  EXPECT_NE(std::find(printer.aanroepen.begin(), printer.aanroepen.end(), "BeginDoc Tweede printer"),
            printer.aanroepen.end());
  EXPECT_EQ(printer.aanroepen.back(), "EndDoc");
  // Without a printer the picture is a failed print.
  ZetPrinter(nullptr);
  EXPECT_EQ(PrinterNaam(), "");
  try {
    DrukBitmapAfOp(beeld, 0, 0, 1.0L);
    ADD_FAILURE();
  } catch (const EKorFouten& e) {
    EXPECT_STREQ(e.what(), "Fout bij Afdrukken");
  }
  ZetPrinter(vorige);
}

}  // namespace
