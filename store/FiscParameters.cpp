#include "store/FiscParameters.h"

#include "framework/core/Datum.h"
#include "store/AangifteJaar.h"
#include "store/VpbTarieven.h"

TFiscParameters FiscParameters = FiscParametersAangifteJaar;

namespace {

// The two-digit years are read against the return year from the start on.
const bool PeilJaarGezet = (PeilJaar = AangifteJaar, true);

}  // namespace

void InitFiscDat() {
  (void)PeilJaarGezet;
  PeilJaar = AangifteJaar;
  FiscParameters = FiscParametersAangifteJaar;
  ZetVpbSchijfgrenzen();
}
