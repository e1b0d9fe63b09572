// The almanacs' own settings file: "Tressoma.ini" in the folder "Tressoma" of
// the common application-data folder, written by the almanacs' installation.
// One section per almanac code with "Titel" (the reader's window title) and
// "Databestand" (the scrambled PDF data file); section "Scrambler" holds the
// scrambler's block sizes and filler positions.
#pragma once
#include <string>

// The settings file's path; empty when the folder cannot be determined.
std::string AlmanakIniPad();
// The settings file exists.
bool AlmanakIniBestaat();
// The almanac's data file: the trimmed code is given, the settings file exists
// and the code's section names a "Databestand" that exists; else empty.
std::string AlmanakDataBestand(const std::string& code);
// "Titel" and "Databestand" of the code's section; false when the code is
// empty or there is no settings file.
bool LeesAlmanakInstellingen(const std::string& code, std::string& titel, std::string& dataBestand);
