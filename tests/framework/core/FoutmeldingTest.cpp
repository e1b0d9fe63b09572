/*
 * Checks that an error report is first appended to the log file and then shown, and that a failing
 * log does not swallow the report. The fixture fixes the clock, resets the main window hooks and
 * removes the data folder, so a test starts without a log and with a known header. That lets the
 * tests compare the whole log text at once. Shown dialogs are read from MeldingTest, with answers
 * queued beforehand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "framework/core/Foutmelding.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "platform/Application.h"
#include "platform/core/DatumTijd.h"
#include "platform/MessageDlg.h"
#include "tests/support/TestSupport.h"

using testsupport::LeesBestand;
using testsupport::SchrijfBestand;
namespace fs = std::filesystem;
using namespace platform;

namespace {

class Foutlog : public testing::Test {
 protected:
  void SetUp() override {
    NetwerkIniNaam = "*";
    InstellingenCsidl = -1;
    HerstelHoofdvensterHaken();
    // Also done before the test, since a log left by an interrupted run would be added to and
    // break the comparison of the whole file.
    fs::remove_all(testsupport::TestRoot() + "/data/Tressoma");
    KlokTest::Zet(EncodeDate(2022, 3, 7) + EncodeTime(9, 5, 3, 0));
    log_ = testsupport::TestRoot() + "/data/Tressoma/Instellingen/test_framework.log";
  }
  void TearDown() override {
    KlokTest::Herstel();
    HerstelHoofdvensterHaken();
    fs::remove_all(testsupport::TestRoot() + "/data/Tressoma");
  }
  // The header line of a log entry. It has to agree with the clock set in SetUp; the single-digit
  // minute and second show the leading zeros.
  const std::string kop_ = "07-03-2022 09:05:03 test_framework 2022.1\r\n";
  std::string log_;
};

TEST_F(Foutlog, EachReportIsAppendedWithItsHeaderAndPrintableLinesOnly) {
  EXPECT_EQ(GeefLogNaam(), log_);
  EXPECT_EQ(Tijdstempel(), "07-03-2022 09:05:03");
  EXPECT_EQ(LogKop(), "07-03-2022 09:05:03 test_framework 2022.1");

  // The last argument 1 means log only, and the result is then mrOk without any answer queued.
  // Lines are trimmed, blank ones are dropped, and the tab and "ë" disappear: "Kon niet \t
  // kopiëren" keeps both spaces and becomes "Kon niet  kopiren".
  EXPECT_EQ(ErrorMessage("Fout in X:\r\nKon niet \t kopiëren  \r\n\r\n  regel 3 ", mtError, mbOKOnly, 0, 1), mrOk);
  EXPECT_EQ(ErrorMessage("\r\n\n", mtError, mbOKOnly, 0, 1), mrOk);  // only line breaks
  EXPECT_EQ(ErrorMessage("", mtError, mbOKOnly, 0, 1), mrOk);        // an empty text
  EXPECT_TRUE(MeldingTest::Getoond().empty());                        // log only: nothing shown
  // An entry ends with a blank line. Text of line breaks alone adds one blank line after the
  // header, an empty text adds two.
  EXPECT_EQ(LeesBestand(log_), kop_ + "Fout in X:\r\nKon niet  kopiren\r\nregel 3\r\n\r\n" +  //
                                   kop_ + "\r\n" +                                              //
                                   kop_ + "\r\n\r\n");
}

TEST_F(Foutlog, AReportIsShownAfterItIsLogged) {
  MeldingTest::Antwoord(mrNo);
  EXPECT_EQ(ErrorMessage("Doorgaan?", mtConfirmation, mbYesNo, 12, 0), mrNo);
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "Doorgaan?");
  EXPECT_EQ(MeldingTest::Getoond()[0].soort, mtConfirmation);
  EXPECT_EQ(MeldingTest::Getoond()[0].knoppen, mbYesNo);
  EXPECT_EQ(MeldingTest::Getoond()[0].helpContext, 12);

  MeldingTest::Antwoord(mrOk);
  MeldFout("Fout bij lezen:\r\nweg");
  // Shown messages add up within a test, so the second report is at index 1.
  EXPECT_EQ(MeldingTest::Getoond()[1].soort, mtError);
  EXPECT_EQ(MeldingTest::Getoond()[1].knoppen, mbOKOnly);
  // With true the report is logged but not shown; the count stays at 2.
  MeldFout("stil", true);
  EXPECT_EQ(MeldingTest::Getoond().size(), 2u);
  EXPECT_EQ(LeesBestand(log_), kop_ + "Doorgaan?\r\n\r\n" + kop_ + "Fout bij lezen:\r\nweg\r\n\r\n" + kop_ + "stil\r\n\r\n");
}

TEST_F(Foutlog, AMainWindowGivesItsVersion) {
  // The hook replaces the version in the header; TearDown removes it again.
  HoofdvensterHaken().Versienummer = [] { return std::string("22.3.1"); };
  EXPECT_EQ(LogKop(), "07-03-2022 09:05:03 test_framework 22.3.1");
}

TEST_F(Foutlog, AFailingLogWriteStillShowsTheReport) {
  // A folder at the log's path makes opening it for writing fail, even for root.
  fs::create_directories(log_);  // a folder where the log should be
  MeldingTest::Antwoord(mrOk);
  // A report meant for the log alone is shown after all when the log cannot be written, since it
  // would otherwise be lost.
  EXPECT_EQ(MeldFout("De melding", true), mrOk);
  MeldingTest::Antwoord(mrYes);
  EXPECT_EQ(ErrorMessage("Vraag?", mtConfirmation, mbYesNo, 3, 0), mrYes);
  ASSERT_EQ(MeldingTest::Getoond().size(), 2u);
  const auto& stil = MeldingTest::Getoond()[0];
  EXPECT_EQ(stil.tekst, "yxAlg32 - ErrorMessage()\r\nDe melding\r\nFout bij schrijven Logbestand\r\nToegang geweigerd.");
  EXPECT_EQ(stil.soort, mtError);
  EXPECT_EQ(stil.knoppen, mbOKOnly);
  const auto& vraag = MeldingTest::Getoond()[1];
  EXPECT_EQ(vraag.tekst, "yxAlg32 - ErrorMessage()\r\nVraag?\r\nFout bij schrijven Logbestand\r\nToegang geweigerd.");
  EXPECT_EQ(vraag.knoppen, mbYesNo);  // the question keeps its answers
  EXPECT_EQ(vraag.helpContext, 3);
}

TEST_F(Foutlog, AnExceptionEscapingAHandlerIsReported) {
  MeldingTest::Antwoord(mrOk);
  // An ordinary standard exception takes the same path as a report: logged with header, then shown
  // as an error.
  Application().HandleException(std::runtime_error("Ongeldige waarde"));
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "Ongeldige waarde");
  EXPECT_EQ(MeldingTest::Getoond()[0].soort, mtError);
  EXPECT_EQ(LeesBestand(log_), kop_ + "Ongeldige waarde\r\n\r\n");
}

TEST_F(Foutlog, ALogFile) {
  std::string pad = testsupport::NieuweMap("log") + "/start.log";
  SchrijfBestand(pad, "oud\r\n");
  {
    // With false the file is added to, with true it is started anew. The block ends the log object
    // before the file is read back.
    TLogFile log(pad, false);
    // The tab and "ë" are dropped and the space left at the end is trimmed, which gives
    // "eenregel".
    log.SchrijfRegel("een\tregel ë");
    log.SchrijfRegel("");
  }
  EXPECT_EQ(LeesBestand(pad), "oud\r\neenregel\r\n\r\n");
  {
    TLogFile log(pad, true);
    log.SchrijfRegel("nieuw");
  }
  EXPECT_EQ(LeesBestand(pad), "nieuw\r\n");
  // The missing folder is not made. The object is then marked unusable and later lines are skipped
  // without an exception.
  TLogFile weg(testsupport::NieuweMap("log") + "/geen/map/x.log", true);
  EXPECT_TRUE(weg.Onbruikbaar());
  weg.SchrijfRegel("overgeslagen");
  SpoorMelding("geen effect");
}

}  // namespace
