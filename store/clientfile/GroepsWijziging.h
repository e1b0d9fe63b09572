// One change of the extension data applied to a range of client-list rows,
// each record under its own lock: the ten operations of the client list's
// group change.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "store/record/KadRecord.h"

// The operations by item index (0 .. 9; their texts number them 1 .. 10).
enum TGroepsWijzigItem : int32_t {
  gwOpnemenInRegeling = 0,
  gwPlanmaandInvullen,
  gwPlanmaandLeeg,
  gwUitstelTotVullen,
  gwUitstelTotAanpassen,
  gwVerzenddatumLeeg,
  gwVerzenddatumVullen,
  gwAfgewezen,
  gwToegekend,
  gwTerugkoppeldatumLeeg,
};

struct TGroepsWijziging {
  int32_t Item = gwOpnemenInRegeling;
  std::string Regeling = "n";  // n, p, e or a
  int32_t PlanMaand = 0;
  std::string UitstelTot;        // ddmmyyyy or empty
  std::string AanvraagDatum;     // ddmmyyyy or empty
  std::string TerugkoppelDatum;  // ddmmyyyy or empty
};

// True when the operation needs a date that was not given.
bool GroepsWijzigingMistDatum(const TGroepsWijziging& w);
// Operation 1 on a record (nothing for the other operations).
void PasRegelingToe(TKadRecord& r, const TGroepsWijziging& w);
// Operations 2 .. 10 on a record (nothing for operation 1).
void PasGroepsWijzigingToe(TKadRecord& r, const TGroepsWijziging& w);

// Rows `boven` .. `onder` (0-based list rows): each read with lock into Kad,
// operation 1, the status fields recomputed, operations 2 .. 10, written back
// with unlock. A refused lock is reported per row and the row skipped.
// The progress is the percentage before each row and 100 at the end;
// `doorgaan` is asked before each row and stops the run by returning false.
// The number of records changed.
int32_t VoerGroepsWijzigingUit(int32_t boven, int32_t onder, const TGroepsWijziging& w,
                               const std::function<bool()>& doorgaan);
