// The reports of a feedback reading, through the report engine: the feedback
// report of the file read (its counts, the changes made, the clients not
// recognised and the deviating values) and the delivery schedule that the
// tax authority sets for the office, printed inside the main file's report.
#pragma once
#include <array>
#include <cstdint>
#include <string>

// The nine periods of the schedule's slots 1 - 9 and their cumulative percentages.
extern const std::array<const char*, 9> InleverPeriodeNamen;
extern const std::array<const char*, 9> InleverPercentages;
// The label of a slot (1 - 25): the feedback's text of the slot when this run
// read one, else the period name of slots 1 - 9, else empty.
std::string InleverSlotLabel(int32_t slot);

// The schedule printout shows the delivered and backlog columns (the
// schedule dialog switches this on; a feedback report leaves it off).
extern bool InleverschemaMetAantallen;

// The print routines, run inside a print job.
void TerugkoppelVerslag();
void InleverschemaVerslag();
