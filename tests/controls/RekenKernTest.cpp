#include "controls/RekenKern.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Drives the calculator with a key sequence: every character is a key of
// Toets, except F (euro to guilder), E (guilder to euro), S (MS), A (M+),
// R (MR), Q (MC), W (scientific mode on) and b (backspace).
struct Kern {
  TRekenKern k;
  int piepen = 0;
  int gesloten = 0;  // 1 OK, -1 Cancel
  int geplakt = 0;
  Kern() {
    k.OnPiep = [this] { ++piepen; };
    k.OnSluit = [this](bool ok) { gesloten = ok ? 1 : -1; };
    k.OnPlak = [this] { ++geplakt; };
  }
  const std::string& Typ(const std::string& reeks) {
    for (char c : reeks) {
      switch (c) {
        case 'F': k.EuroNaarGulden(); break;
        case 'E': k.GuldenNaarEuro(); break;
        case 'S': k.GeheugenBewaren(); break;
        case 'A': k.GeheugenPlus(); break;
        case 'R': k.GeheugenTerug(); break;
        case 'Q': k.GeheugenWissen(); break;
        case 'W': k.SetWetenschappelijk(true); break;
        case 'b': k.Toets('\b'); break;
        default: k.Toets(c);
      }
    }
    return k.Display();
  }
};

struct Geval {
  const char* reeks;
  const char* display;
  int piepen;
};

TEST(RekenKern, KeySequencesAndWhatTheDisplayShows) {
  const Geval gevallen[] = {
      // whole numbers, and decimals once a division leaves a remainder
      {"7/2=", "3,5", 0},
      {"8/2=", "4", 0},
      {"1/3=", "0,33333333", 0},
      {"3X4=", "12", 0},
      {"8:2=", "4", 0},
      {"9\\3=", "3", 0},
      {"1.5+1=", "2,5", 0},
      {"0,1+0,2=", "0,3", 0},
      {"3,5*2=", "7", 0},
      // errors
      {"5/0=", "Deling door nul", 0},
      {"99999*99999=", "Getal te groot", 0},
      {"999999999+1=", "Getal te groot", 0},
      {"999999999*9,5=", "Getal te groot", 0},
      // office percentages
      {"200+10%", "220", 0},
      {"200-10%", "180", 0},
      {"200*10%", "20", 0},
      {"50/200%", "25", 0},
      // precedence
      {"2+3*4=", "20", 0},
      {"W2+3*4=", "14", 0},
      {"W2+3*4*5=", "62", 0},
      {"W2*3+4=", "10", 0},
      {"W2+3*4+5=", "19", 0},
      // euro and guilder
      {"100F", "220,371", 0},
      {"100E", "45,3780216", 0},
      // rounding up and down; a pending operation is dropped
      {"7,5H", "8", 0},
      {"7,5MH", "-8", 0},
      {"7,0MH", "-7", 0},
      {"7,5L", "7", 0},
      {"7,5ML", "-7", 0},
      {"7H", "7", 0},
      {"2+3,5H", "2", 0},
      // entry length: nine digits, nine after a minus
      {"123456789", "123456789", 0},
      {"1234567890", "123456789", 1},
      {"M123456789", "-123456789", 0},
      {"M1234567890", "-123456789", 1},
      {"1,,", "1,", 1},
      {",5", "0,5", 0},
      {"M0", "-0", 0},
      {"M05", "-5", 0},
      // after "=": a digit starts anew, an operator goes on with the result
      {"2+3=4", "4", 0},
      {"2+3=+1=", "6", 0},
      // clearing and backspace
      {"5+3D", "0", 0},
      {"5+3D2=", "7", 0},
      {"123b", "12", 0},
      {"5b", "0", 0},
      {"12+3C", "0", 0},
      {"3,5*2=b", "0", 0},
      // memory
      {"5S3+R=", "8", 0},
      {"12S3,5*2=R", "12", 0},
      {"5S3A", "3", 0},
      {"5S3AR", "8", 0},
      {"5SM1R", "5", 0},
      {"2,5MS1R", "-2,5", 0},
  };
  for (const Geval& g : gevallen) {
    Kern t;
    EXPECT_EQ(t.Typ(g.reeks), g.display) << g.reeks;
    EXPECT_EQ(t.piepen, g.piepen) << g.reeks;
  }
}

TEST(RekenKern, AnErrorIsClearedByTheNextOperation) {
  Kern t;
  t.Typ("5/0=");
  EXPECT_EQ(t.k.Fout(), rfDelingDoorNul);
  EXPECT_EQ(t.Typ("+2="), "7");
  EXPECT_EQ(t.k.Fout(), rfGeen);
}

TEST(RekenKern, TheOperatorButtonFollowsThePendingOperator) {
  Kern t;
  t.Typ("2+");
  EXPECT_EQ(t.k.BewerkingKnop(), '+');
  t.Typ("3X");
  EXPECT_EQ(t.k.BewerkingKnop(), '*');
  t.Typ("4=");
  EXPECT_EQ(t.k.BewerkingKnop(), 0);
  t.Typ("+5%");
  EXPECT_EQ(t.k.BewerkingKnop(), 0);
  t.Typ("1F");
  EXPECT_EQ(t.k.BewerkingKnop(), 0);
}

TEST(RekenKern, MemoryStoreWithZeroDisablesRecallButKeepsTheMemory) {
  Kern t;
  t.Typ("5S");
  EXPECT_TRUE(t.k.GeheugenTerugAan());
  t.Typ("CS");
  EXPECT_FALSE(t.k.GeheugenTerugAan());
  EXPECT_EQ(t.k.Geheugen(), "5");
  t.Typ("Q");
  EXPECT_EQ(t.k.Geheugen(), "");
  EXPECT_EQ(t.Typ("7R"), "7");  // an empty memory recalls nothing
}

TEST(RekenKern, MemoryPlusLeavesTheCalculationAsItWas) {
  Kern t;
  t.Typ("4S2+3A");
  EXPECT_EQ(t.k.Geheugen(), "7");
  EXPECT_EQ(t.k.Display(), "3");
  EXPECT_EQ(t.Typ("="), "5");  // the calculation goes on where it was
  // An error does not reach the memory.
  Kern g;
  g.Typ("5/0=S");
  EXPECT_EQ(g.k.Geheugen(), "");
}

TEST(RekenKern, PasteComputesWhatIsPendingAndClosesWithOk) {
  Kern t;
  t.k.ZetPlakDoel(true);
  RekenmachineResultaat = "";
  t.Typ("2+3P");
  EXPECT_EQ(RekenmachineResultaat.Str(), "5");
  EXPECT_EQ(t.geplakt, 1);
  EXPECT_EQ(t.gesloten, 1);
  // Zero is handed over but not pasted.
  Kern n;
  n.k.ZetPlakDoel(true);
  n.Typ("0P");
  EXPECT_EQ(RekenmachineResultaat.Str(), "0");
  EXPECT_EQ(n.geplakt, 0);
  EXPECT_EQ(n.gesloten, 1);
  // Without a paste target nothing is posted.
  Kern z;
  z.Typ("4P");
  EXPECT_EQ(z.geplakt, 0);
  EXPECT_EQ(RekenmachineResultaat.Str(), "4");
  // An error pastes nothing and keeps the calculator open.
  Kern f;
  f.k.ZetPlakDoel(true);
  f.Typ("5/0P");
  EXPECT_EQ(f.k.Display(), "Deling door nul");
  EXPECT_EQ(f.geplakt, 0);
  EXPECT_EQ(f.gesloten, 0);
  EXPECT_EQ(RekenmachineResultaat.Str(), "4");
  // Esc closes with Cancel.
  f.Typ("\x1b");
  EXPECT_EQ(f.gesloten, -1);
}

TEST(RekenKern, StartingWithAValueEntersTheOperator) {
  struct Start {
    char op;
    const char* tekst;
    const char* reeks;
    const char* display;
  };
  const Start gevallen[] = {
      {'x', " 12 ", "3=", "36"}, {'X', "12", "3=", "36"}, {':', "12", "3=", "4"}, {'\\', "12", "3=", "4"},
      {'-', "", "5=", "-5"},     {'-', "-", "5=", "-5"},  {'+', "2,5", "1=", "3,5"}, {0, "7", "", "0"},
  };
  for (const Start& s : gevallen) {
    Kern t;
    t.k.StartMetWaarde(s.op, s.tekst);
    EXPECT_EQ(t.Typ(s.reeks), s.display) << s.op << " " << s.tekst;
  }
}

TEST(RekenKern, TheRateTextAndTheErrorTexts) {
  EXPECT_EQ(MaakKoersTekst(GuldenKoers), "2,20371");
  EXPECT_EQ(TRekenKern().KoersTekst(), "2,20371");
  EXPECT_EQ(RekenFoutTekst(rfOnbekend), "Fout onbekend");
  EXPECT_EQ(RekenFoutTekst(rfTeGroot), "Getal te groot");
  EXPECT_EQ(RekenFoutTekst(rfDelingDoorNul), "Deling door nul");
}

TEST(RekenKern, AnUnreadableOperandIsAnUnknownError) {
  Kern t;
  t.k.StartMetWaarde('+', "abc");
  EXPECT_EQ(t.Typ("1="), "Fout onbekend");
  Kern d;
  d.k.StartMetWaarde('+', "1,2,3");
  EXPECT_EQ(d.Typ("1="), "Fout onbekend");
}

}  // namespace
