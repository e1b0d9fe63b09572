// Today's date and the working date that the main window keeps for the run;
// the printouts print them. Both are ddmmyyyy texts, empty until set.
#pragma once
#include <string>

// Today's date, set at start-up.
extern std::string DatumVandaag;
// The working date ("Datum tbv tellingen"), today at start-up.
extern std::string Werkdatum;

// Both set to today's date by the platform's clock.
void ZetDatumVandaag();
