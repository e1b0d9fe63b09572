/*
 * Prints the interest calculation from the globals of Heffingsrente.h, which BerekenHeffingsrente
 * must have filled for the current dates and amount. The loop clips each period with interest to
 * the calculation interval and counts the rows for the total.
 */
#include "tools/core/HeffingsrenteAfdruk.h"

#include <cmath>
#include <string>

#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "printing/Rapport.h"
#include "tools/core/Heffingsrente.h"
#include "tools/core/RenteRegels.h"

void PrintHeffingsrente() {
  PrintKop2("Berekening heffingsrente");
  PrintLegeRegel();
  const double aanslag = static_cast<double>(HefAanslag);
  const std::string bedrag =
      std::trunc(HefAanslag) == HefAanslag ? BedragNaarStr(aanslag, 10, 0) : BedragNaarStr(aanslag, 12, 2);
  PrintLabelTekst("Bedrag waarover rente wordt berekend", bedrag, Kolom2);
  PrintLegeRegel();
  PrintLabelTekst("Datum aanvang berekening rente", DatumMetTeken(HefVanDatum.Str(), '-'), Kolom2);
  PrintLabelTekst("Datum van de aanslag", DatumMetTeken(HefTotDatum.Str(), '-'), Kolom2);
  PrintLegeRegel();
  PrintLegeRegel();
  PrintRegel(RenteKolomKop());
  PrintLegeRegel();

  const std::string vanDatum = HefVanDatum.Str(), totDatum = HefTotDatum.Str();
  // Holds the end date printed last, so the assessment date is not repeated on a line of its own
  // when the last row already ended there.
  std::string t;
  int rijen = 0;
  for (size_t i = 1; i <= HefAantal; ++i) {
    const std::string vanaf = HefVanaf[i].Str(), totEnMet = HefTotEnMet[i].Str();
    if (HefBedrag[i] != 0) {
      ++rijen;
      // With a start of 15-03-2013, the period from 01-01-2013 prints from 15-03-2013; the end is
      // clipped likewise to the assessment date.
      const std::string begin = DagNummer(vanaf) < DagNummer(vanDatum) ? vanDatum : vanaf;
      t = DagNummer(totEnMet) > DagNummer(totDatum) ? totDatum : totEnMet;
      PrintRegel(RenteRegel(begin, t, HefDagen[i], HefRente[i], HefBedrag[i]));
    } else if (HefRente[i] < 0.001L && t != totDatum && DagNummer(totEnMet) < DagNummer(totDatum)) {
      // A calculation past the last period ends with the assessment date.
      t = totDatum;
      PrintRegel(DatumMetTeken(t, '-'));
    }
  }
  if (rijen > 1) PrintRenteTotaal(HefTotaal);
  PrintBlok();
}
