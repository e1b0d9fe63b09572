// The address page that the VA printouts put before a form when the send
// dialog asks for it: the name and address at the extra margins, a document
// of its own.
#pragma once
#include <string>

// With the option "Met NAW voorblad:" on: the open block and page finished,
// NAWVanBoven + 1 blank lines, then the name, the street line, a blank line,
// the postcode line and the country, each indented by NAWVanLinks spaces; the
// block printed and DocumentNummer raised by one. Nothing with the option off.
void PrintNawVoorblad(const std::string& naam, const std::string& straatRegel, const std::string& postcodeRegel,
                      const std::string& land);

// Street, house number and addition joined by single spaces.
std::string StraatRegel(const std::string& straat, const std::string& huisnummer, const std::string& toevoeging);
