/*
 * Holds the fixed currency table and looks codes up in it. ValutaBerichtCode normalises a stored
 * code, searches through ValutaIndex and takes the table's spelling only on a real match.
 */
#include "store/va/ValutaLijst.h"

#include "framework/core/StrTypes.h"

namespace {
// Positions carry meaning: the first and last entries must stay in place. Raise AantalValutas with
// each added row; a count that is too high leaves rows with null pointers, which ValutaIndex would
// compare.
constexpr std::array<TValuta, AantalValutas> kValutas = {{
    {"(geen)", "", 0},
    {"Amerikaanse Dollar", "USD", 1},
    {"Australische Dollar", "AUD", 1},
    {"Braziliaanse Teaal", "BRL", 1},
    {"Britse Pond Sterling", "GBP", 1},
    {"Canadese Dollar", "CAD", 1},
    {"Chinese Yuan Renminbi", "CNY", 10},
    {"Deense Kroon", "DKK", 10},
    {"Filipijnse Peso", "PHP", 100},
    {"Hongaarse Florint", "HUF", 100},
    {"Hongkong Dollar", "HKD", 10},
    {"Indiase Roepie", "INR", 100},
    {"Indonesische Roepia", "IDR", 10000},
    {"Israelische nw Shekel", "ILS", 1},
    {"Japanse Yen", "JPY", 100},
    {"Maleisische Ringgit", "MYR", 1},
    {"Mexicaanse Peso", "MXN", 10},
    {"Nieuw-Zeelandse Dollar", "NZD", 1},
    {"Koreaanse Won", "KRW", 1000},
    {"Noorse Kroon", "NOK", 10},
    {"Poolse Zloty", "PLN", 1},
    {"Nieuwe Roemeense Leu", "RON", 1},
    {"Russische Roebel", "RUB", 10},
    {"Singaporese Dollar", "SGD", 1},
    {"Taiwanese Dollar", "TWD", 100},
    {"Thaise Baht", "THB", 100},
    {"Tjechische Kroon", "CZK", 10},
    {"Turkse Lira", "TRY", 1},
    {"Zuid-Afrikaanse Rand", "ZAR", 10},
    {"Zweedse Kroon", "SEK", 10},
    {"Zwitserse Franc", "CHF", 1},
    {"Andere (specificeer)", "XXX", 1},
}};

}  // namespace

const std::array<TValuta, AantalValutas>& ValutaLijst() { return kValutas; }

int32_t ValutaIndex(const std::string& code) {
  if (code.empty()) return ValutaGeen;
  // Starts after the empty entry. "XXX" matches the last row, giving the same index as an unknown
  // code.
  for (int32_t i = 1; i < AantalValutas; ++i)
    if (code == kValutas[static_cast<size_t>(i)].Code) return i;
  return ValutaAndere;
}

std::string ValutaBerichtCode(const std::string& code) {
  const std::string c = Trim(code);
  const int32_t i = ValutaIndex(HoofdLetters(c));
  // " jpy " becomes "JPY", while " abc " becomes "abc" with its case kept.
  return i != ValutaGeen && i != ValutaAndere ? std::string(kValutas[static_cast<size_t>(i)].Code) : c;
}
