// The derived texts of the extension screen over a client record: the type
// and age labels, the name in the header, the book-year text, the filing
// medium list and its index, the linked return file's name part and
// shortened path, the request medium, the tax-office pick list's selections
// and the lines of the request-check panel.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "store/clientfile/UitstelFouten.h"
#include "store/record/KadRecord.h"

// "v" and "b" are shown with the company name-and-address page.
bool IsVpbNaw(const std::string& soort);

// The type label; false (the label keeps its text) for a letter without one ("b").
bool KlantSoortTekst(const std::string& soort, std::string& tekst);
// The age label of a birth date "DDMMYYYY": "(Niet ingevuld)" for a date that
// is no date or no valid age, else "Lft. 1-1-22 = " + the age + " jaar".
std::string LeeftijdLabel(const std::string& geboortedatum);
// The header name: the initials, the prefix and the surname, each followed by
// one blank, or the company name for "v" and "b".
std::string KopNaam(const TKadConstView& r);
// "Boekjaar" or the book-year kind text, the begin and end as dd-mm-yyyy
// joined by " tm "; empty unless the type is "v".
std::string BoekjaarTekst(const TKadConstView& r);

// The 12 entries of the filing-medium list, entries 3 and 4 as "(vervallen!)".
std::vector<std::string> MediumLijst();
// The list index of a record's medium letter: "e" gives 5, an empty or
// unknown letter 0.
int32_t MediumIndex(const std::string& letter);
// The filing medium as stored after the status page is computed: "e" becomes "d".
std::string OpgeslagenMedium(const std::string& letter);
// The request medium by scheme: "e" for "e" and "a", "p" for "p", else empty.
std::string VerzoekWijze(const std::string& regeling);

// The text after the last ":" or "\" of a linked file name (the whole name without either).
std::string BestandsDeel(const std::string& naam);
// True when the name holds ":" or "\" (a path, not only a file name).
bool IsPadNaam(const std::string& naam);
// The path label: for a path name longer than 25 characters its first 3
// characters, " ..\ " and its file-name part; a shorter path whole; else empty.
std::string KortPad(const std::string& naam);

// The list index (0-95, office 1-96) to select for a record's tax-office text:
// the first office whose code (its first three characters, trimmed) equals the
// leading digits of the trimmed text, else the first whose upper-cased text
// contains the upper-cased text, else 0.
int32_t InspectieVoorkeuze(const std::string& tekst);
// The list index for a typed character: the first entry whose fifth character
// upper-cased is not smaller than the character upper-cased; -1 when none.
int32_t InspectieBijLetter(char letter);

// The confirmation of "Uit de uitstelregeling halen".
extern const char* const UitstelregelingUitVraag;

// The lines of the request-check panel, in order: the deletion lines, the
// messages of the codes, the scheme lines, the feedback remark and the
// feedback signal lines (bits 1, 2, 4, 8, 16, 32, 64, 256, 128).
std::vector<std::string> UitstelMemoRegels(const TKadConstView& r, const TUitstelFoutSet& fouten,
                                           const std::string& opmerking, int32_t signalen);
