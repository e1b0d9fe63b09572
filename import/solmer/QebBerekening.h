// The recomputation of a corporate-tax return's derived figures: the driver,
// the book-year check, the day split and the functional currency.
#pragma once
#include <cstdint>
#include <string>

class TQebVariabelen;

// Items of the book year and the functional currency.
constexpr int QebStrBeginBoekjaar = 7;       // "_be_boekjaar", ddmmyyyy
constexpr int QebStrEindeBoekjaar = 8;       // "_ei_boekjaar", ddmmyyyy
constexpr int QebStrOmschrFunctioneel = 16;  // "_omschrFunctioneel"
constexpr int QebStrEldersValuta = 18;       // "S_eldersValuta"
constexpr int QebStrFunctiValuta = 19;       // "S_FunctiValuta"
constexpr int QebStrLand = 28;
constexpr int QebJnIndicatorBoekjaar = 71;   // "Indicator_boekjaar"
constexpr int QebJnFvOnwaarschijnlijk = 181; // "Jn_FV_Onwaarschijnlijk"
constexpr int QebBXDag = 101;                // "xDag"
constexpr int QebBYDag = 102;                // "yDag"
constexpr int QebBZDag = 103;                // "zDag"
constexpr int QebBKoersInvoer = 152;         // "b_koersfunctioneelinput"
constexpr int QebBFactorInvoer = 160;        // "b_factorFunctioneelInput"

// Recomputes every derived figure of the set, unless the last run was less
// than 500 ms ago on the steady clock and no forced run was asked for.
void BerekenVpbAangifte(TQebVariabelen& set);
// The import's entry: always computes.
void BerekenVpbAangifteGeforceerd(TQebVariabelen& set);
// The driver at millisecond tick `tik` (32 bits, wrapping); returns whether
// it computed.
bool BerekenVpbAangifteBijTik(TQebVariabelen& set, uint32_t tik, bool geforceerd);
// Forgets the moment of the last run.
void HerstelVpbBerekening();

// The letter of the book year in JaNee[71]: "a" dates missing, invalid or
// reversed; "b" not beginning in 2021; "c" too long; "d" short; "e" long;
// "f" regular. A begin year "00yy" becomes "19yy" first.
void ControleerBoekjaar(TQebVariabelen& set);

// BiljetArray[101..103]: the book year's days up to 31-12-2021, in 2022 and
// in all.
void BerekenDagSplitsing(TQebVariabelen& set);

// The functional rate from its two inputs, the unlikely mark and the switch.
void BerekenFunctioneleKoers(TQebVariabelen& set);
// The two currency texts by the switch.
void ZetValutaTeksten(TQebVariabelen& set);
// The currency description looked up in the table of codes.
void ZoekFunctioneleValuta(TQebVariabelen& set);

// The table's index found by the last lookup: 0 none, 1..30 a code, 31 the
// user's own entry.
int FunctioneleValutaIndex();
// The 31 codes and their quotation units; entry 31 is the user's own.
std::string FunctioneleValutaCode(int index);
int32_t FunctioneleValutaEenheid(int index);
