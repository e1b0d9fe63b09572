// The allowance checks of the current client Kad before an allowance message
// is built: the common rows, then the checks of the allowance of the current
// send (ToeslagSoort). They read what the allowance computations left in Kad
// and write nothing; every finding is an entry.
#pragma once
#include <cstdint>

class TWarningList;

// The allowance of the current send: 1 care, 2 rent, 3 child care, 4 child
// budget, 6 partner data, 7 the applicant's income. Set by the allowances
// screen before it opens the send dialog.
extern int32_t ToeslagSoort;

// Sets the current warning list to lijst and appends the findings.
void WaarschuwingenToeslagen(TWarningList& lijst);

// Parts of the run; they append to the current list.
void ControleerInkomenAanvragerToeslag();
void ControleerInkomenPartnerToeslag();
void ControleerBsnMedebewoners();
