// The year-conversion copies: last year's VA data and allowance data carried
// into this year's client record, keeping what stays valid and clearing what
// must be entered or derived again. Only the destination changes.
#pragma once
#include <cstdint>

#include "store/record/KadRecord.h"

void KopieerVaGegevens(TKadConstView bron, TKadView doel);
void KopieerToeslagGegevens(TKadConstView bron, TKadView doel);

// Copies item n (1001 to 1520) of VaIbBedrag within the running
// KopieerVaGegevens; any other number raises platform::ERangeError.
void KopieerVaIbBedrag(int32_t item);
