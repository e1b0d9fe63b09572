// The status fields of a client record, never entered by the user: derived
// from the contents of Kad whenever a client is written back and when all
// records are recomputed.
#pragma once
#include <functional>

#include "store/clientfile/UitstelFouten.h"

// With herbereken, first the VA computation on Kad (BerekenVaHaak; raises
// platform::Exception while it is not there). Then fills fouten with the codes
// of the extension checks and sets UitstelFout: "n" with codes, "u" without.
void BepaalStatusVelden(bool herbereken, TUitstelFoutSet& fouten);
// BepaalStatusVelden with the VA computation, then the VA marks of Kad:
// VaIbBedrag 1185 is 1 when the VA data is filled (VaVpbGevuld for type "v",
// else VaIbGevuld), and VaKeuze 5044 then "j" when its content checks, run on
// a fresh warning list, report an error of level 9, else "n"; while the data
// is not filled 1185 is 0 and 5044 empty, and no check runs.
void BepaalVaStatus();
