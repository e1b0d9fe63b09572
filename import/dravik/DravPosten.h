// The import's year choice and column, and the lookup of one item value in the
// item-value buffers of a Dravik return.
#pragma once
#include <cstdint>
#include <string>

#include "import/dravik/DravGebieden.h"

// "2" this year's returns ("A22a"), "1" last year's ("A21a"); "1" at start-up.
extern std::string JaarKeuze;
// The column 0..2 of the item-value buffer that the figure mapping reads.
extern int32_t DravKolom;

// Jaar "2": item postDitJaar of this year's buffer, "1": item postVorigJaar of
// last year's buffer, in slot 0..11 of column DravKolom. An item below 1 gives
// 0. Another year raises platform::Exception "Geen geldig jaar in interne
// functie"; an item above 1000, a slot or a column outside its range
// platform::ERangeError.
int32_t GeefDravPost(const TDravGebieden& gebieden, int32_t slot, const std::string& jaar, int32_t postVorigJaar,
                     int32_t postDitJaar);

// "j" when the value is not 0, else empty.
std::string JaTekst(int32_t waarde);
