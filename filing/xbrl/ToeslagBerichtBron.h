// TToeslagBerichtBron: what one allowance message is built from: one client
// record (not necessarily the one on screen), the office data with the sending
// contact, the program's version text, the message id and the choice of the
// message: kind 1 - 14, the person of an income or signature message (0 the
// applicant, 1 - 5 a co-resident, 9 the partner) and the child-care record
// 1 - 14 of kind 9.
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "store/clientfile/KantoorGegevens.h"
#include "store/record/KadRecord.h"

struct TToeslagBerichtBron {
  TToeslagBerichtBron(TKadView record, const TKantoorGegevens& kantoor, std::string programmaVersie,
                      std::string berichtId, int32_t soort, int32_t persoon = 0, int32_t opvangNr = 0)
      : Record(record),
        Kantoor(kantoor),
        ProgrammaVersie(std::move(programmaVersie)),
        BerichtId(std::move(berichtId)),
        Soort(soort),
        Persoon(persoon),
        OpvangNr(opvangNr) {}

  // Both must outlive every cube built from this source. The child-care
  // message writes the institution's cleaned postcode back into the record.
  TKadView Record;
  const TKantoorGegevens& Kantoor;
  std::string ProgrammaVersie;  // SoftwarePackageVersion, at most 20 characters
  std::string BerichtId;        // MessageIdentification
  int32_t Soort;
  int32_t Persoon;
  int32_t OpvangNr;
};
