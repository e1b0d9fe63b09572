// When the update notice is due and the settings key that switches it off.
#pragma once
#include <cstdint>
#include <string>

// Whether the notice is due: the version text is exactly "1.0", the day
// number of today lies more than 60 days after that of "15122021", and the
// key's value is not 0.
bool UpdateMeldingNodig(const std::string& versie, int32_t dagnummerVandaag, int32_t updateMelding);

// "UpdateMelding" of the section (default -1); the section is kept for the writer.
int32_t LeesUpdateMelding(const std::string& sectie);
void SchrijfUpdateMelding(int32_t waarde);
