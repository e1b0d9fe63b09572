// The print options of the VA send dialog, which the VA and allowance
// printouts read: the address page with its extra margins, whether the sent
// date is printed, and whether the sender has no BECON number. The send dialog
// and group printing set them; they keep their values for the run.
#pragma once
#include <cstdint>

#include "platform/core/ShortString.h"

// "Met NAW voorblad:": "j" prints the address page.
extern platform::ShortString<1> MetNAWVoorblad;
// Extra top margin of the address page in lines (key "NAWVanBoven") and extra
// left margin in spaces (key "NAWVanLinks").
extern int32_t NAWVanBoven;
extern int32_t NAWVanLinks;
// "Verzenddatum printen (alleen bij Status: verzonden)" (key "WilVerzendDatum_VA").
extern bool WilVerzendDatum;
// "Indiener heeft GEEN Becon nummer": send without the sending contact's Becon
// number (no consultant elements), and the printouts leave it out.
extern bool IndienerZonderBecon;

// True when MetNAWVoorblad is "j".
bool NawVoorbladAan();
// The start values: no address page, no extra margins, the sent date printed,
// a sender with a BECON number.
void HerstelVaVerzendOpties();
