// Small helpers around the client record: the client type, the display name,
// the standard extension date, the codes of a withdrawal reason, and two text
// helpers of the client store.
#pragma once
#include <cstdint>
#include <istream>
#include <string>

#include "store/record/KadRecord.h"

// The type letter of Kad as a text.
std::string KlantTypeHuidig();
// Kad's type is "v" or "b".
bool IsVennootschapType();
// persoonTekst for the types "p", "d" and "o", else bedrijfTekst.
std::string KiesTekstOpKlantType(const std::string& klantSoort, const std::string& persoonTekst,
                                 const std::string& bedrijfTekst);

// Type "v": the company name; else initials, prefix and surname joined.
std::string KlantWeergaveNaam(const TKadConstView& record);
// The bytes of a list-side record: a header of its own, then a client record.
constexpr int32_t LijstRecordKop = 21;
std::string RecordWeergaveNaam(const uint8_t* lijstRecord);

// "01052023" unless UitstelDatumKeuze is 1; then "01072022" for a foreign
// answer "j", else "01062022" for type "v" and "01052022" for the others.
std::string StandaardUitstelTot(const std::string& klantSoort, const std::string& buitenlandsAntwoord);
// The first character of the reason; for a kind other than "1" the
// one-character reasons "1"/"2" become "1", "3"/"4" "2" and "5" "3".
std::string VertaalRedenIntrekking(const std::string& soort, const std::string& reden);
// 1-based position of the first character that is not a digit; 1 when every
// character is a digit or the text is empty.
int32_t PositieNaCijfers(const std::string& tekst);
// Reads lines to the end or a read error, then starts the text again from the
// beginning; returns the lines read + 1.
int32_t TelRegels(std::istream& tekst);
