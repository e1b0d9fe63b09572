// The allowance checks of the current client Kad before an allowance message
// is built: the common rows, then the checks of the allowance of the current
// send (ToeslagSoort). They read what the allowance computations left in Kad
// and write nothing; every finding is an entry.
#pragma once
#include <cstdint>

#include "store/allowances/Toeslagen.h"

class TWarningList;

// Sets the current warning list to lijst and appends the findings.
void WaarschuwingenToeslagen(TWarningList& lijst);

// Parts of the run; they append to the current list.
void ControleerInkomenAanvragerToeslag();
void ControleerInkomenPartnerToeslag();
void ControleerBsnMedebewoners();
