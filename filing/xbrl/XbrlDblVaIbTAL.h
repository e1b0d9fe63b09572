// TXbrlDblVaIbTAL: the duplicate-tuple check of the VA income-tax message. It
// builds the client's message as the send dialog does and reports every
// repeating tuple of the VA income-tax element definitions that occurs twice
// with the same content.
#pragma once
#include <cstdint>

#include "filing/xbrl/VaBerichtBron.h"
#include "filing/xbrl/XbrlDubbel.h"

class TXbrlDblVaIbTAL : public TXbrlDubbelCust {
 public:
  // Empties Meldingen, builds the message of the generation and checks it;
  // the texts found stay in Meldingen. True when the check ran; false when the
  // message could not be built (nothing is then reported). Raises what the
  // builder raises; builder and list are released on every path.
  bool Check(const TVaBerichtBron& bron, int16_t generatie);
};
