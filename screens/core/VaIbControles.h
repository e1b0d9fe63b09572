// The VA income-tax content checks of the current client Kad (a person):
// general and personal data, residence, imported totals, special items,
// employments, box 1 to 3, own home, tax credits, income taxed elsewhere,
// non-resident details and the military period. They read what the VA
// computation left in Kad and VaIbRekenVariabelen and do not run it.
#pragma once

class TWarningList;

// Sets the current warning list to lijst and appends the findings. Writes back
// the partner's BSN in nine digits (when there is a partner) and, for a
// non-resident, the upper-cased codes of the country of residence and the
// nationality.
void ControleerVaIb(TWarningList& lijst);

// Row A1: a known Windows version code older than Windows 7 (1 to 10); the
// unknown code 0, which this platform always gives, is not old.
bool IsOudeWindowsVersie(int code);
