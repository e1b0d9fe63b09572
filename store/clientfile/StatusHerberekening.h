// The recompute of the status fields of every client record: each record is
// locked and read, its status and VA marks derived again, written back with
// unlock, and every changed field reported as a line. A record locked
// elsewhere is left alone and listed. Windowless: the window over it asks for
// a stop and shows the count; progress goes through the feedback service.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/StringList.h"
#include "store/clientfile/StatusVelden.h"

// The short status word of the change lines: 1 "gevraagd", 2 "toegekend",
// 3 "afgewezen", any other value "geen".
void UitstelStatusKort(int32_t status, std::string& tekst);

struct THerberekening {
  // The VA content checks of the VA marks (BepaalVaStatus); the pass raises
  // platform::Exception at a client whose VA data is filled while the one it
  // needs is empty.
  TVaControles Controles;
  // Read before each row; true ends the pass before that row.
  std::function<bool()> StopGevraagd;
  // The count text after each written record.
  std::function<void(const std::string&)> ToonTelling;

  int32_t AantalGewijzigdeVelden = 0;
  int32_t AantalRecordsGewijzigd = 0;
  int32_t AantalGelezen = 0;
  platform::TStringList InGebruik;
  platform::TStringList Wijzigingen;

  // The pass over all records, then the summary (the results window for the
  // records in use and for the changes, or the plain message), then the
  // current client read back into Kad without lock. The closing steps also
  // run when an error ends the pass; the error then goes on to the caller.
  void HerberekenAlleRecords();
};
