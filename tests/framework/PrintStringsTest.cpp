/*
 * Checks that a list of lines is printed with CR LF after each line and a form feed for the
 * page-break marker, and that a failing print returns false and shows an error dialog.
 */
#include <gtest/gtest.h>

#include "framework/PrintStrings.h"
#include "platform/MessageDlg.h"
#include "platform/PrinterTekst.h"

using platform::TStringList;

TEST(StrTypes, PrintStringsWritesPagesAndReportsFailure) {
  platform::PrinterTest::Vang(true);
  platform::PrinterTest::Wis();
  TStringList regels;
  regels.Add("een");
  regels.Add("--~~~--");
  regels.Add("drie");
  EXPECT_TRUE(PrintStrings(regels));
  EXPECT_EQ(platform::PrinterTest::Gevangen(), "een\r\n\f\r\ndrie\r\n");
  platform::PrinterTest::Vang(false);

  // Without a default printer the error is shown and false returned.
  if (platform::HeeftStandaardPrinter()) return;
  platform::MeldingTest::Antwoord(platform::mrOk);
  EXPECT_FALSE(PrintStrings(regels));
  ASSERT_EQ(platform::MeldingTest::Getoond().size(), 1u);
  // rfind from position 0 can only match at the start, so just this prefix is fixed and the rest
  // of the message may vary.
  EXPECT_EQ(platform::MeldingTest::Getoond()[0].tekst.rfind("StrTypes.PrintStrings()\r\n", 0), 0u);
  EXPECT_EQ(platform::MeldingTest::Getoond()[0].soort, platform::mtError);
}
