// Checks and look-ups of three-letter country codes: names, known codes, the
// code check of the screens and imports, and the EU/EEA and low-tax lists.
#pragma once
#include <string>

// The name of the country whose code equals `code` ignoring case (the last
// such entry); empty when there is none.
void LandNaamBijCode(const std::string& code, std::string& naam);

bool IsBelgieSurinameAruba(const std::string& code);
bool IsSurinameAruba(const std::string& code);

// Exactly one of the codes of LandenTabel (`groteTabel`) or of the treaty
// countries.
bool IsBekendeLandcode(const std::string& code, bool groteTabel);

// Upper case; "NL" and "NED" become "NLD".
void NormaliseerLandcode(const std::string& code, std::string& resultaat);

// Upper-cases `code` (cut to 40 characters) in place. An empty code is valid
// only with `leegToegestaan`, "NLD" only with `nldToegestaan`; any other code
// must be one of entries 1..249 of LandenTabel (`groteTabel`) or 1..94 of the
// treaty countries.
bool ControleerLandcode(std::string& code, bool nldToegestaan, bool leegToegestaan, bool groteTabel);

// A member of the European Economic Area (with Switzerland and the
// territories counted with them). For GBR, GIB and CYP the answer is
// `brexitLand`. False for a code that is not 3 characters.
bool IsEerLand(const std::string& code, bool brexitLand);
// IsEerLand, or the Caribbean Netherlands, Iceland, Norway or Liechtenstein.
bool IsEerOfBesLand(const std::string& code, bool brexitLand);

// One of the low-tax jurisdictions of the Dutch list; false for a code that
// is not 3 characters.
bool IsLaagbelastendeJurisdictie(const std::string& code);
