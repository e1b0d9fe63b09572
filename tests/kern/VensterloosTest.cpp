// The windowless layers built and run without any window system: this program
// links every object of the store, filing, the print engine, the imports, the
// calculators' logic and the main window's rules on the platform's core only,
// and compiles without the include paths of Qt's window modules.
#include <gtest/gtest.h>

#if __has_include(<QWidget>) || __has_include(<QGuiApplication>) || __has_include(<QPrinter>)
#error "the windowless layers see the include paths of Qt's window modules"
#endif

#include <string>
#include <vector>

#include "framework/core/Foutmelding.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "framework/core/VoortgangsWeergave.h"
#include "tests/support/TerugkoppelingRecorder.h"

TEST(Vensterloos, MessagesAndReportsGoThroughTheFeedbackService) {
  TTerugkoppelingRecorder recorder;
  recorder.antwoorden = {platform::mrYes, platform::mrOk};
  EXPECT_EQ(ToonMelding("Doorgaan?", platform::mtConfirmation, platform::mbYesNo, 0), platform::mrYes);
  EXPECT_EQ(MeldFout("Fout in Proef"), platform::mrOk);
  EXPECT_EQ(recorder.meldingen, (std::vector<std::string>{"Doorgaan?", "Fout in Proef"}));
}

TEST(Vensterloos, WithoutAServiceAMessageTakesItsCancelButton) {
  TTerugkoppeling* vorige = ZetTerugkoppeling(nullptr);
  EXPECT_EQ(ToonMelding("Overschrijven?", platform::mtConfirmation, platform::mbYesNo, 0), platform::mrNo);
  EXPECT_EQ(ToonMelding("Let op", platform::mtWarning, 0, 0), platform::mrOk);
  {
    TBezigCursor bezig;
    HoudVensterLevend();
  }
  ZetTerugkoppeling(vorige);
}

TEST(Vensterloos, BusyPassesNestAndEndOnTheServiceTheyBeganOn) {
  TTerugkoppelingRecorder buiten;
  {
    TBezigCursor een;
    {
      TBezigCursor twee;
      HoudVensterLevend();
      EXPECT_EQ(buiten.bezig, 2);
    }
    TTerugkoppelingRecorder binnen;
    HoudVensterLevend();
    EXPECT_EQ(binnen.levend, 1);
    EXPECT_EQ(binnen.bezig, 0);
  }
  EXPECT_EQ(buiten.bezig, 0);
  EXPECT_EQ(buiten.bezigPassen, 2);
  EXPECT_EQ(buiten.levendBezig, 1);
}

TEST(Vensterloos, ProgressReachesTheServiceAndIsKept) {
  TTerugkoppelingRecorder recorder;
  InitVoortgang("Bijwerken", 3, false);
  ZetVoortgang(0);
  ZetVoortgang(3);
  EXPECT_EQ(VoortgangsStand().positie, 3);
  // A new text is the run's text and reaches the service.
  ZetVoortgangTekst("Bijwerken klant 3");
  EXPECT_EQ(VoortgangsStand().tekst, "Bijwerken klant 3");
  SluitVoortgang();
  EXPECT_FALSE(VoortgangsStand().actief);
  EXPECT_EQ(recorder.voortgang,
            (std::vector<std::string>{"begin Bijwerken 3", "1", "3", "tekst Bijwerken klant 3", "einde"}));
}
