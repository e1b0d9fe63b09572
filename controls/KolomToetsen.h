// What a column of the column grid lets the user type: the decision on one
// typed character, from the column's kind, characters and lengths and the
// editor's text and selection.
#pragma once
#include <string>

#include "framework/core/StrTypes.h"
#include "framework/yxAlgAll.h"

// The column's side of the key filter.
struct TToetsRegels {
  TvalType Type = valInt;
  TTekenSet Toegestaan;  // the column's own characters; empty: the kind's
  int Decs = 0;
  int StandaardLengte = 0;  // StandaardLengte(MaxKars, Validatie)
  int IntikLengte = 0;      // the typing length of text columns
};

struct TToetsBesluit {
  enum Soort {
    Door,       // the (changed) character goes on to the editor
    Slik,       // swallowed silently
    SlikPiep,   // swallowed with a beep
    HeelJaar,   // swallowed; the cell gets "01/01-31/12"
  };
  Soort Actie = Door;
  char Teken = 0;
  bool WisSelectie = false;  // the editor's selected text goes first
  bool LeegCel = false;      // the cell is emptied first (one-character columns)
  bool BewaarUndo = false;   // the pending undo record is pushed first
};

// The decision on the character typed into a cell holding `tekst` with the
// selection (0-based start, length) of the editor.
TToetsBesluit BeoordeelToets(char teken, const TToetsRegels& regels, const std::string& tekst, int selStart,
                             int selLengte);

// The number of characters a cell of the column holds at most while typing.
int ToetsLengteGrens(const TToetsRegels& regels);
