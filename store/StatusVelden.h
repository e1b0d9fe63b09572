// The status fields of a client record, never entered by the user: derived
// from the contents of Kad whenever a client is written back and when all
// records are recomputed.
#pragma once

#include "store/UitstelFouten.h"

// With herbereken, first the VA computation on Kad (BerekenVaHaak; raises
// platform::Exception while it is not there). Then fills fouten with the codes
// of the extension checks and sets UitstelFout: "n" with codes, "u" without.
void BepaalStatusVelden(bool herbereken, TUitstelFoutSet& fouten);
