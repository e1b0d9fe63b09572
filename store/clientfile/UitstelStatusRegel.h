// The extension status of a client record, derived from its request, the
// feedback of the tax authority and the scheme it is in; run by the VA
// computation before it computes the client.
#pragma once

#include "store/record/KadRecord.h"

// Sets the SBU choice to "n", derives UitstelStatus (0 nothing requested,
// 1 requested, 2 granted, 3 rejected or not in the scheme, 4 granted with a
// shortened term or under the blocking scheme, 6 parked, 7 through another
// intermediary) and keeps the shortened-extension mark (VaIbBedrag 1417) in
// step with VerkortUitstel.
void BepaalUitstelStatus(TKadView record);
