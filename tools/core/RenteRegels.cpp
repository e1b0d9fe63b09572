/*
 * Lays out the rate table as fixed-width text. Heading and rows use the same field widths, so a
 * width changed in one must change in the other and in the total's column.
 */
#include "tools/core/RenteRegels.h"

#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "printing/Rapport.h"

namespace {
// The width of a row with its underscores: 12 + 12 + 6 + 2 + 10 + 15 = 57.
constexpr int kTotaalKolom = 57;
}

std::string RenteKolomKop() {
  return "Van        _Tot en met _" + RechtsUitlijnen("Dagen", 6) + " _" + RechtsUitlijnen("Perc.", 10) +
         RechtsUitlijnen("Rente", 15);
}

std::string RenteRegel(const std::string& van, const std::string& totEnMet, long double dagen, long double rente,
                       long double bedrag) {
  return DatumMetTeken(van, '-') + " _" + DatumMetTeken(totEnMet, '-') + " _" +
         RechtsUitlijnen(BedragNaarStr(static_cast<double>(dagen), 5, 0), 6) + " _" +
         RechtsUitlijnen(BedragNaarStr(static_cast<double>(rente), 5, 2) + "%", 10) +
         RechtsUitlijnen(BedragNaarStr(static_cast<double>(bedrag), 7, 2), 15);
}

void PrintRenteTotaal(long double totaal) {
  PrintRegel(RechtsUitlijnen(PlusStreepTekst(), kTotaalKolom));
  PrintRegel(RechtsUitlijnen(BedragNaarStr(static_cast<double>(totaal), 12, 2), kTotaalKolom));
}
