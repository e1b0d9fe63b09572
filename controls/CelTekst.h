// The two forms of a column grid cell's text: the edit form the current cell
// holds (the text as typed, without thousands points or currency sign) and
// the plain number text it is read from.
#pragma once
#include <string>

#include "framework/yxAlgAll.h"

// A plain number text: a currency sign in front (up to three characters),
// spaces, points and percent signs removed, leading zeros dropped, decimals
// beyond `decimalen` cut off, the minus in front. A text that is no such
// number (a second comma or minus, another character) comes back unchanged.
std::string StripGetal(const std::string& tekst, int decimalen);

// The edit form of a cell text of a column of the kind, cell length and decimals.
std::string StripString(const std::string& tekst, TvalType type, int celLengte, int decimalen);
