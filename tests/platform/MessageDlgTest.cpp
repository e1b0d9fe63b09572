/*
 * Checks the message dialog's captions, titles and button results, and the test hook that answers
 * a dialog without a user. An answer is queued before MessageDlg is called, and the hook records
 * what would have been shown. A dialog without a queued answer goes to the active reporter.
 */
#include <gtest/gtest.h>

#include "platform/MessageDlg.h"

using namespace platform;

TEST(MessageDlg, ButtonsCaptionsAndResults) {
  EXPECT_EQ(KnopTekst(mbYes), "&Ja");
  EXPECT_EQ(KnopTekst(mbNo), "&Nee");
  EXPECT_EQ(KnopTekst(mbOK), "Ok");
  EXPECT_EQ(KnopTekst(mbCancel), "Annuleren");
  EXPECT_EQ(DialoogTitel(mtWarning), "Waarschuwing");
  EXPECT_EQ(DialoogTitel(mtError), "Fout");
  EXPECT_EQ(DialoogTitel(mtInformation), "Informatie");
  EXPECT_EQ(DialoogTitel(mtConfirmation), "Bevestigen");
  // Indexed by the button's enum value, so the order must follow the enum from mbYes to
  // mbYesToAll.
  int verwacht[] = {6, 7, 1, 2, 3, 4, 5, 8, 9, 10};
  for (int b = mbYes; b <= mbYesToAll; ++b) EXPECT_EQ(KnopResultaat(static_cast<TMsgDlgBtn>(b)), verwacht[b]);
  EXPECT_EQ(StandaardKnop(mbYesNoCancel), mbYes);
  EXPECT_EQ(AnnuleerKnop(mbYesNoCancel), mbCancel);
  // Without a Cancel button, No takes the role of the cancel button.
  EXPECT_EQ(AnnuleerKnop(mbYesNo), mbNo);
  EXPECT_EQ(StandaardKnop(mbOKCancel), mbOK);
}

TEST(MessageDlg, HookReturnsQueuedAnswersAndRecordsDialogs) {
  MeldingTest::Antwoord(mrNo);
  EXPECT_EQ(MessageDlg("Doorgaan?", mtConfirmation, mbYesNo, 0), mrNo);
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "Doorgaan?");
  EXPECT_EQ(MeldingTest::Getoond()[0].soort, mtConfirmation);
  EXPECT_EQ(MeldingTest::Getoond()[0].knoppen, mbYesNo);
}

TEST(MessageDlg, UnexpectedDialogIsReported) {
  int gemeld = 0;
  MeldingTest::Activeer([&](const GetoondeMelding&) { ++gemeld; });
  // With no answer queued, the call is reported and returns mrCancel.
  EXPECT_EQ(MessageDlg("x", mtWarning, mbYesNoCancel, 0), mrCancel);
  EXPECT_EQ(gemeld, 1);
  // The first reporter refers to a local counter, so it is replaced before the test ends; from
  // here an unexpected dialog fails the test.
  MeldingTest::Activeer([](const GetoondeMelding& m) { ADD_FAILURE() << "unexpected dialog: " << m.tekst; });
}
