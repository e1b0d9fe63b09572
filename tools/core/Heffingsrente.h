// The heffingsrente table and its computation: 63 interest periods (59 built
// in, 4 free for the user) with their yearly rates, the calculation interval
// split over the periods on a 30/360 day count, and the table kept in the
// file "Hef2022" so that the user's rates and dates last between uses.
// Arrays are 1-based: index 0 is unused.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/ShortString.h"

constexpr int HefAantal = 63;        // periods in the table
constexpr int HefIngebouwd = 59;     // built-in periods; 60 to 63 are free rows
constexpr int HefHuidigePeriode = 59;
inline constexpr const char* HefBestandNaam = "Hef2022";
constexpr int HefDatumGrootte = 41;  // a stored date: length byte and 40 characters
constexpr int HefBestandGrootte = HefAantal * 10 + 2 * HefAantal * HefDatumGrootte;  // 5,796

using THefDatum = platform::ShortString<40>;

extern std::array<long double, HefAantal + 1> HefRente;    // yearly rate, percent
extern std::array<THefDatum, HefAantal + 1> HefVanaf;      // first day, ddmmyyyy
extern std::array<THefDatum, HefAantal + 1> HefTotEnMet;   // last day, ddmmyyyy
extern std::array<long double, HefAantal + 1> HefDagen;    // days of the interval in the period
extern std::array<long double, HefAantal + 1> HefBedrag;   // interest of the period, euros and cents
extern THefDatum HefVanDatum;  // start of the calculation
extern THefDatum HefTotDatum;  // date of the assessment, end of the calculation
extern long double HefAanslag; // the amount on which interest is charged
extern long double HefTotaal;
// The folder of "Hef2022" with its closing separator; set by the calculator.
extern std::string HefMap;

// Empties the whole table, the amount, both dates and the total, then stores
// the built-in periods in 1 to 59.
void VulHeffingsrenteTabel();

// 30/360 day numbers from 1980 of a ddmmyyyy text (its first 8 characters;
// a part that is not a number counts as 0) for the first and the last day of
// an interval. Start: empty is 30000, 29 February is 1 March, a 31st the 1st
// of the next month. End: empty is 0, 29 February is the 28th, a 31st the 30th.
int32_t HefDagStart(const std::string& datum);
int32_t HefDagEind(const std::string& datum);

// Days and interest per period and the total, from the two dates, the amount
// and the table. An end date on the 31st gives the last period with days one
// day more; interest is cut to whole cents.
void BerekenHeffingsrente();

// The table file HefMap + "Hef2022": the 63 rates (10-byte extended), then the
// start dates and the end dates (63 short strings of 41 bytes each).
// Reading: a file that cannot be opened is passed over and the table stays; a
// shorter file overwrites only what it holds; a length byte above 40 reads as
// 40; a rate the codec refuses keeps the value it replaces and is reported. A
// read error of the opened file raises platform::EInOutError.
void LeesHefBestand();
// Writes the whole table through a temporary file and a rename. A file that
// cannot be created is passed over; a write error raises platform::EInOutError.
void SchrijfHefBestand();

// The file image of the table, and the table from an image (as LeesHefBestand
// does with the bytes it read over the current image); the second returns the
// periods whose rate was refused.
std::string HefBestandsBeeld();
std::vector<int> LeesHefBeeld(const std::string& beeld);
