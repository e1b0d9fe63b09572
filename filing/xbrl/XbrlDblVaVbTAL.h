// TXbrlDblVaVbTAL: the duplicate-tuple check of the VA corporate-tax message,
// which the VA VPB pre-send checks run. The message has a single tuple, so it
// can hold no duplicate tuples.
#pragma once
#include "filing/xbrl/VaBerichtBron.h"
#include "filing/xbrl/XbrlDubbel.h"

class TXbrlDblVaVbTAL : public TXbrlDubbelVa {
 public:
  // Empties Meldingen and reports nothing; always true.
  bool Check() {
    Meldingen.Clear();
    return true;
  }
  // The test build: empties Meldingen and builds the company's message as the
  // send dialog does, into a list that is thrown away; reports nothing. True
  // when the message was built; false when a writer failed or the record
  // could not be turned into parameters (nothing is then reported, the send
  // reports it). Writes no file and changes nothing of the record.
  bool Check(const TVaBerichtBron& bron);
};
