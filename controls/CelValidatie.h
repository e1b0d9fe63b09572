// The check of a column grid cell when it is left: the error codes and their
// messages, and the check of a cell text against its column's characters,
// type and range.
#pragma once
#include <array>
#include <string>

#include "framework/core/StrTypes.h"
#include "framework/yxAlgAll.h"

// The messages of the error codes 1 to 10 (index 0, no error, is empty).
extern const std::array<std::string, 11> GridFoutMeldingen;

// What a cell is checked against: its column's own characters (empty: the
// kind's), its kind and its range.
struct TCelRegels {
  TTekenSet Toegestaan;
  TvalType Type = valInt;
  long double Minimum = 0;
  long double Maximum = 0;
};

// The value lies within the range; a text that is no number lies outside.
bool BinnenBereik(const std::string& tekst, long double minimum, long double maximum);

// The error code of the edit form of a cell (0: accepted; an empty text is
// always accepted), with the message text: the code's message, CR LF and a
// detail (the offending character, or the range). A two-digit year is checked
// with the century it is stored with.
int ValideerCelTekst(const std::string& tekst, const TCelRegels& regels, std::string& melding);
