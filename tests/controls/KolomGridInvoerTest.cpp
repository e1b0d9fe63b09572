#include <gtest/gtest.h>

#include "platform/MessageDlg.h"
#include "tests/controls/KolomScherm.h"

using namespace platform;

TEST(KolomGridInvoer, TypedValuesReachTheRecordFieldsThroughTheBindingList) {
  KolomScherm s;
  s.rec.Bedrag[0] = 1234;
  s.Toon();
  EXPECT_EQ(s.Cel(1, 0), "  1.234");  // display form
  s.Naar(0, 0);
  s.Typ("Caf\xE9 Noord");
  s.Druk(VK_TAB);
  EXPECT_EQ(s.rec.Naam[0].Str(), "Cafe Noord");  // a text column folds to ASCII
  // The current cell holds the edit form.
  EXPECT_EQ(s.grid->Col(), 1);
  EXPECT_EQ(s.Cel(1, 0), "1234");
  s.Druk(VK_BACK);
  s.Typ("5");
  s.Druk(VK_RETURN);
  EXPECT_EQ(s.rec.Bedrag[0], 1235);
  EXPECT_EQ(s.Cel(1, 0), "  1.235");
  s.Typ("12.345");
  s.Druk(VK_RETURN);
  EXPECT_EQ(s.rec.Perc[0], 12.34L);  // the point became a comma, the third decimal is cut off
  EXPECT_EQ(s.Cel(2, 0), "      12,34%");
  s.Typ("01021995");
  s.Druk(VK_RETURN);
  EXPECT_EQ(s.rec.Datum[0].Str(), "01021995");
  s.Typ("0101-3006");
  s.Druk(VK_RETURN);
  EXPECT_EQ(s.rec.Periode[0].Str(), "0101-3006");
  s.Typ("95");
  s.Druk(VK_RETURN);
  EXPECT_EQ(s.rec.Jaar[0], 1995);
  EXPECT_TRUE(MeldingTest::Getoond().empty());
}
