/*
 * Keeps the reference date's text and day number in step through one setter.
 */
#include "store/clientfile/DatumVandaag.h"

#include "framework/core/Datum.h"

platform::ShortString<8> DatumVandaag;
int32_t DagnummerVandaag = 0;

void ZetDatumVandaag(const std::string& datum) {
  DatumVandaag = datum;
  DagnummerVandaag = DagNummer(DatumVandaag.Str());
}
