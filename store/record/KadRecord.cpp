// The current-client buffer and the record accessors' errors.
#include "store/record/KadRecord.h"

#include "platform/core/Exceptions.h"

TKadRecord Kad;

void KadSoortFout(const TKadVeld& veld) {
  throw platform::Exception(std::string("Veld ") + veld.naam + " is van een andere soort");
}

// Names the field and its indexes in the error, so that an unreadable number can be traced to its
// place in the record.
long double LeesKadExt(const uint8_t* p, const TKadVeldRef& ref) {
  long double x;
  if (!platform::LeesExtended(p, x))
    throw platform::EInvalidOp("Ongeldige extended waarde in " + ref.Tekst());
  return x;
}
