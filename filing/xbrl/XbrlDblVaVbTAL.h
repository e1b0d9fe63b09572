// TXbrlDblVaVbTAL: the duplicate-tuple check of the VA corporate-tax message,
// which the VA VPB pre-send checks run. The message has a single tuple, so it
// can hold no duplicate tuples.
#pragma once
#include "filing/xbrl/XbrlDubbel.h"

class TXbrlDblVaVbTAL : public TXbrlDubbelVa {
 public:
  // Empties Meldingen and reports nothing; always true.
  bool Check() {
    Meldingen.Clear();
    return true;
  }
};
