// The extension batch: the build of one extension-request instance, the two
// passes that fill it (the clients selected in the client list, or all
// clients under the scheme) and the loop that places the send files in the
// sending module's outbox, at most 3,000 clients each, with their send
// reports and register lines. The clients of a file are marked as requested
// only once that file has been placed.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "filing/xbrl/XbrlParams.h"
#include "platform/core/StringList.h"

constexpr int32_t MaxKlantenPerBestand = 3000;

// A client of the current file, marked once the file was placed.
struct TTeMarkeren {
  int32_t RecordNummer = -1;  // 0-based
  std::string Regel;          // its listing line
};

// The state of the batch in progress.
struct TUitstelBatchStand {
  size_t VolgendeRij = 0;      // the next position among the records of the run
  int32_t AantalInBestand = 0; // clients of the current file
  int32_t Totaal = 0;          // clients of the run
  bool BestandCompleet = true; // cleared when a file reached its maximum
  int32_t Runnummer = 0;
  std::vector<TTeMarkeren> TeMarkeren;
};
extern TUitstelBatchStand UitstelBatchStand;

// Kind 15, key mode 1, for the sender's fiscal number: 2021-01-01 to
// 2021-12-31, the years "2021" and "2022", empty facts reported.
TXParams UitstelParams(const std::string& fiscaalNummer);

class TXbrl_TAL {
 public:
  // Builds one instance into the list (emptied first) with the clients the
  // current pass takes. True on success; false when a writer failed. Raises
  // platform::Exception with all the builder's messages when it collected
  // any (an empty fact among them).
  bool MaakXml(platform::TStringList& lijst);
  // The send files of the batch (UitstelRegeling: kind, dialog flag,
  // selection): true when the run placed every file. A selection without a
  // qualifying client shows "In de selectie zijn geen geschikte records
  // aanwezig"; a refused placement or a register line that cannot be
  // written ends the run with false. Raises what MaakXml raises; files placed
  // before stay placed, with their clients marked. Kad is left as it was.
  bool MaakVerzendbestanden();
};
