// TVaBerichtBron: what a VA message is built from: one client record (not
// necessarily the one on screen), the office data with the sending contact,
// the send dialog's choice to send without a Becon number and the program's
// version text. The send dialog, the pre-send checks and list passes fill one
// and hand it to the same builders.
#pragma once
#include <string>
#include <utility>

#include "store/record/KadRecord.h"
#include "store/clientfile/KantoorGegevens.h"

struct TVaBerichtBron {
  TVaBerichtBron(TKadConstView record, const TKantoorGegevens& kantoor, bool indienerZonderBecon,
                 std::string programmaVersie)
      : Record(record),
        Kantoor(kantoor),
        IndienerZonderBecon(indienerZonderBecon),
        ProgrammaVersie(std::move(programmaVersie)) {}

  // Both must outlive every cube built from this source.
  TKadConstView Record;
  const TKantoorGegevens& Kantoor;
  bool IndienerZonderBecon;     // no Becon number element is written
  std::string ProgrammaVersie;  // SoftwarePackageVersion, at most 20 characters
};
