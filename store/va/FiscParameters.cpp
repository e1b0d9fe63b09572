#include "store/va/FiscParameters.h"

#include "framework/core/Datum.h"
#include "store/tables/AangifteJaar.h"
#include "store/va/VpbTarieven.h"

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
