// The status fields of a client record, never entered by the user: derived
// from the contents of Kad whenever a client is written back and when all
// records are recomputed.
#pragma once
#include <functional>

#include "store/clientfile/UitstelFouten.h"

class TWarningList;

// The content checks of the VA data, given by the layer that owns them: each
// appends its findings on Kad to the list, level 9 for an error that blocks
// sending.
struct TVaControles {
  std::function<void(TWarningList&)> ControleerVaIbInhoud;
  std::function<void(TWarningList&)> ControleerVaVpb;
};

// With herbereken, first the VA computation on Kad (BerekenVaHaak; raises
// platform::Exception while it is not there). Then fills fouten with the codes
// of the extension checks and sets UitstelFout: "n" with codes, "u" without.
void BepaalStatusVelden(bool herbereken, TUitstelFoutSet& fouten);
// BepaalStatusVelden with the VA computation, then the VA marks of Kad:
// VaIbBedrag 1185 is 1 when the VA data is filled (VaVpbGevuld for type "v",
// else VaIbGevuld), and VaKeuze 5044 then "j" when its content check of
// `controles` (ControleerVaVpb for type "v", else ControleerVaIbInhoud), run
// on a fresh warning list, reports an error of level 9, else "n"; while the
// data is not filled 1185 is 0 and 5044 empty, and no check runs. Raises
// platform::Exception when the check it needs is empty.
void BepaalVaStatus(const TVaControles& controles);
