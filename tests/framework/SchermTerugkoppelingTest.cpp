/*
 * Checks the feedback service of the screen: nested busy scopes keep the hourglass until the
 * outermost ends, and messages and progress reach the dialog and the registered bar. The service
 * is shared, so the tests put back the cursor and the bar they set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/SchermTerugkoppeling.h"
#include "framework/core/StrTypes.h"
#include "framework/core/VoortgangsWeergave.h"
#include "platform/Forms.h"
#include "platform/MessageDlg.h"

// The test main puts the screen's service in place, as the program does.
TEST(SchermTerugkoppeling, BusyPassesNestAndRestoreTheCursorBeforeThem) {
  ASSERT_NE(dynamic_cast<TSchermTerugkoppeling*>(Terugkoppeling()), nullptr);
  // A cursor other than the default shows that the old one is restored, not merely reset.
  platform::Screen().SetCursor(platform::crCross);
  {
    TBezigCursor buiten;
    EXPECT_EQ(platform::Screen().Cursor(), platform::crHourGlass);
    {
      TBezigCursor binnen;
      EXPECT_EQ(platform::Screen().Cursor(), platform::crHourGlass);
    }
    EXPECT_EQ(platform::Screen().Cursor(), platform::crHourGlass);
  }
  EXPECT_EQ(platform::Screen().Cursor(), platform::crCross);
  platform::Screen().SetCursor(platform::crDefault);
}

TEST(SchermTerugkoppeling, MessagesGoToTheDialogAndProgressToTheRegisteredBar) {
  platform::MeldingTest::Antwoord(platform::mrNo);
  EXPECT_EQ(ToonMelding("Opslaan?", platform::mtConfirmation, platform::mbYesNoCancel, 7), platform::mrNo);
  ASSERT_EQ(platform::MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(platform::MeldingTest::Getoond()[0].helpContext, 7);

  struct TBalk : TVoortgangsWeergave {
    std::vector<std::string> gezien;
    void Begin(const std::string& t, int32_t m, bool) override { gezien.push_back(t + " " + std::to_string(m)); }
    void Positie(int32_t p) override { gezien.push_back(std::to_string(p)); }
    void Einde() override { gezien.push_back("einde"); }
    void Tekst(const std::string& t) override { gezien.push_back("tekst " + t); }
  } balk;
  RegistreerVoortgang(&balk);
  InitVoortgang("Lezen", 2, false);
  // Positions are passed in from zero and reach the bar one higher, so 0 is recorded as 1.
  ZetVoortgang(0);
  ZetVoortgangTekst("Lezen klant 2");
  SluitVoortgang();
  // The bar is a local variable and must be unregistered before it goes out of scope.
  RegistreerVoortgang(nullptr);
  EXPECT_EQ(balk.gezien, (std::vector<std::string>{"Lezen 2", "1", "tekst Lezen klant 2", "einde"}));
}
