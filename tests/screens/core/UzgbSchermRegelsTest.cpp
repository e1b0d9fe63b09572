// The layout rules of the van declaration's screen: which blocks show for the
// van user and the statement type, the send button by the check, the sending
// reason or the date window, the refusal's reason and the box's caption.
#include <gtest/gtest.h>

#include "screens/core/UzgbSchermRegels.h"

TEST(UzgbSchermRegels, BlocksByUserAndStatementType) {
  struct TGeval {
    const char* gebruiker;
    const char* soort;
    bool agent, telefoon, reden;
  };
  const TUzgbMeldingen leeg;
  // The two letters work independently: the first chooses between the agent block and the
  // telephone block, the second alone decides on the reason for withdrawal. Two empty letters show
  // none of the three.
  for (TGeval g : {TGeval{"1", "1", true, false, false}, {"1", "2", true, false, true}, {"2", "1", false, true, false},
                   {"2", "2", false, true, true}, {"", "", false, false, false}}) {
    SCOPED_TRACE(std::string(g.gebruiker) + "/" + g.soort);
    // The send button copies the verdict passed in, whatever the user and statement type are.
    for (bool verzendbaar : {false, true}) {
      const TUzgbIndeling i = UzgbIndeling(g.gebruiker, g.soort, verzendbaar, leeg);
      EXPECT_EQ(i.Inhoudingsplichtige, g.agent);
      EXPECT_EQ(i.TelefoonOndernemer, g.telefoon);
      EXPECT_EQ(i.RedenIntrekking, g.reden);
      EXPECT_EQ(i.Verzenden, verzendbaar);
    }
  }
}

TEST(UzgbSchermRegels, TheSendingReasonFallsBackToTheDateWindow) {
  TUzgbMeldingen m;
  m.Periode = "Te laat voor UZGB 2022";
  EXPECT_EQ(UzgbIndeling("1", "1", false, m).VerzendTekst, "Te laat voor UZGB 2022");
  // The window text stays filled in m, so this shows that a message about the data goes before it;
  // the window text is used only while Gegevens is empty.
  m.Gegevens = "Vul kenteken in ";
  EXPECT_EQ(UzgbIndeling("1", "1", false, m).VerzendTekst, "Vul kenteken in ");
  EXPECT_EQ(UzgbIndeling("1", "1", true, TUzgbMeldingen{}).VerzendTekst, "");
}

TEST(UzgbSchermRegels, TheRefusalNamesTheFirstReasonThatStands) {
  struct TGeval {
    const char *klant, *kenteken, *datum, *periode, *gegevens, *reden;
  };
  // Rows with two messages fix the order pair by pair: client before number plate, number plate
  // before date, date before window. Each text is passed on unchanged, trailing space included,
  // and with nothing filled the reason is empty.
  for (TGeval g : {TGeval{"", "", "", "", "Vul kenteken in ", "Vul kenteken in "},
                   {"Niet voor VPB", "Onjuist kenteken", "", "", "", "Niet voor VPB"},
                   {"", "Onjuist kenteken", "Datum mag niet in het verleden liggen", "", "", "Onjuist kenteken"},
                   {"", "", "Datum mag niet in het verleden liggen", "Te laat", "", "Datum mag niet in het verleden liggen"},
                   {"", "", "", "Te laat voor UZGB 2022", "", "Te laat voor UZGB 2022"},
                   {"", "", "", "", "", ""}}) {
    TUzgbMeldingen m;
    m.Klant = g.klant;
    m.Kenteken = g.kenteken;
    m.Datum = g.datum;
    m.Periode = g.periode;
    m.Gegevens = g.gegevens;
    EXPECT_EQ(UzgbVerzendReden(m), g.reden);
  }
}

TEST(UzgbSchermRegels, TheBoxCaptionFollowsTheLoadedModule) {
  // The flag alone picks the caption: true offers to start the module, false offers the list of
  // files instead.
  EXPECT_EQ(UzgbStartZendraTekst(true), "Zendra starten na aanmaken bestand");
  EXPECT_EQ(UzgbStartZendraTekst(false), "Lijst te verzenden bestanden tonen na aanmaken bestand");
}
