/*
 * Holds the two run-wide dates and sets them together.
 */
#include "framework/core/WerkDatum.h"

#include "framework/core/Datum.h"

std::string DatumVandaag;
std::string Werkdatum;

void ZetDatumVandaag() {
  DatumVandaag = Vandaag();
  // Copied, so one clock reading serves both.
  Werkdatum = DatumVandaag;
}
