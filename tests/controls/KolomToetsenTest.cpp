/*
 * Runs a table of single keystrokes through BeoordeelToets, which decides what a grid column does
 * with a typed character. Each row builds a TToetsRegels from column type, own character set,
 * decimals and lengths, passes it along with the cell text and selection, and compares five
 * members of the returned TToetsBesluit. No form or grid is created, so the rows do not depend on
 * each other or on their order.
 */
#include <gtest/gtest.h>

#include "controls/KolomToetsen.h"

namespace {

using B = TToetsBesluit;

// The rows below fill this struct by position: type up to teken is the input, actie up to undo the
// expected decision. A field added or moved here shifts the values of the rows after it.
struct ToetsGeval {
  const char* naam;
  TvalType type;
  const char* tekens;
  // intik is a typing length beside lengte: with lengte 3 and the text "abc", another character is
  // refused at intik 0 and accepted at intik 5.
  int decs, lengte, intik;
  const char* tekst;
  int selStart, selLengte;
  char teken;
  B::Soort actie;
  char wordt;
  bool wis, leeg, undo;
};

}  // namespace

TEST(KolomToetsen, TheColumnDecidesOnEveryTypedCharacter) {
  // Room is counted without the selected text, and some types get more than lengte. A date of
  // length 8 takes a tenth character but no eleventh. valExt with length 3 and 2 decimals takes
  // "-123,4" plus one digit: 3 digits, sign, comma and 2 decimals make 7.
  const ToetsGeval gevallen[] = {
      {"point in an integer column", valPosInt, "", 0, 9, 0, "12", 2, 0, '.', B::SlikPiep, '.', false, false, false},
      {"digit", valPosInt, "", 0, 9, 0, "12", 2, 0, '3', B::Door, '3', false, false, true},
      {"second comma swallowed silently", valExt, "", 2, 11, 0, "12,3", 4, 0, ',', B::Slik, ',', false, false,
       false},
      {"point becomes a comma", valExt, "", 2, 11, 0, "12", 2, 0, '.', B::Door, ',', false, false, true},
      {"comma without decimals", valExt, "", 0, 11, 0, "12", 2, 0, ',', B::SlikPiep, ',', false, false, false},
      {"comma replacing a selected comma", valExt, "", 2, 11, 0, "1,2", 1, 1, ',', B::Door, ',', true, false,
       true},
      {"accent folded in a text column", valTekst, "", 0, 40, 0, "", 0, 0, '\xE9', B::Door, 'e', false, false,
       true},
      {"accent kept with accents", valTekstMetAcc, "", 0, 40, 0, "", 0, 0, '\xE9', B::Door, '\xE9', false, false,
       true},
      {"outside the column's own set", valTekst, "AB", 0, 40, 0, "", 0, 0, 'C', B::SlikPiep, 'C', false, false,
       false},
      {"Ctrl+J in a period", valPeriode, "", 0, 9, 0, "", 0, 0, '\n', B::HeelJaar, '\n', false, false, false},
      {"one-character column replaces", valJN, "", 0, 1, 0, "J", 1, 0, 'n', B::Door, 'N', false, true, true},
      {"text full", valTekst, "", 0, 3, 0, "abc", 3, 0, 'd', B::SlikPiep, 'd', false, false, false},
      {"text full, typing length", valTekst, "", 0, 3, 5, "abc", 3, 0, 'd', B::Door, 'd', false, false, true},
      {"selection makes room", valTekst, "", 0, 3, 0, "abc", 1, 1, 'd', B::Door, 'd', true, false, true},
      {"date: length + 2", valDatumEE, "", 0, 8, 0, "01/01/202", 9, 0, '2', B::Door, '2', false, false, true},
      {"date full", valDatumEE, "", 0, 8, 0, "01/01/2022", 10, 0, '2', B::SlikPiep, '2', false, false, false},
      {"sign room in valInt", valInt, "", 0, 3, 0, "-12", 3, 0, '3', B::Door, '3', false, false, true},
      {"valInt full", valInt, "", 0, 3, 0, "-123", 4, 0, '4', B::SlikPiep, '4', false, false, false},
      {"valPosInt full", valPosInt, "", 0, 3, 0, "123", 3, 0, '4', B::SlikPiep, '4', false, false, false},
      {"decimals room", valExt, "", 2, 3, 0, "-123,4", 6, 0, '5', B::Door, '5', false, false, true},
      {"Backspace skips the checks", valPosInt, "", 0, 3, 0, "123", 3, 0, 8, B::Door, 8, false, false, true},
      {"Ctrl+V skips the checks", valPosInt, "", 0, 3, 0, "123", 3, 0, 22, B::Door, 22, false, false, true},
      {"Tab pushes no undo", valPosInt, "", 0, 3, 0, "123", 3, 0, 9, B::Door, 9, false, false, false},
      {"Enter pushes no undo", valPosInt, "", 0, 3, 0, "1", 1, 0, 13, B::Door, 13, false, false, false},
  };
  for (const auto& g : gevallen) {
    TToetsRegels r{g.type, TTekenSet(g.tekens), g.decs, g.lengte, g.intik};
    TToetsBesluit b = BeoordeelToets(g.teken, r, g.tekst, g.selStart, g.selLengte);
    // The row's name goes with each check, because a failed EXPECT does not stop the loop.
    EXPECT_EQ(b.Actie, g.actie) << g.naam;
    EXPECT_EQ(b.Teken, g.wordt) << g.naam;
    EXPECT_EQ(b.WisSelectie, g.wis) << g.naam;
    EXPECT_EQ(b.LeegCel, g.leeg) << g.naam;
    EXPECT_EQ(b.BewaarUndo, g.undo) << g.naam;
  }
}
