/*
 * Keeps the print choices in global variables; their initialisers and HerstelVaVerzendOpties
 * repeat the same start values and must change together.
 */
#include "store/VaVerzendOpties.h"

platform::ShortString<1> MetNAWVoorblad = "n";
int32_t NAWVanBoven = 0;
int32_t NAWVanLinks = 0;
bool WilVerzendDatum = true;
bool IndienerZonderBecon = false;

bool NawVoorbladAan() { return MetNAWVoorblad.Str() == "j"; }

void HerstelVaVerzendOpties() {
  MetNAWVoorblad = "n";
  NAWVanBoven = 0;
  NAWVanLinks = 0;
  WilVerzendDatum = true;
  IndienerZonderBecon = false;
}
