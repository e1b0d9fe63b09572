// The fixed code tables that the client store, the screens and the messages
// share: the filing media of a return, the texts of the extension statuses and
// the leading digit part of a text.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/StrTypes.h"

constexpr int VerzendMediumAantal = 12;

// The filing media that the extension screen offers, by index; 0 is none.
inline constexpr std::array<std::string_view, VerzendMediumAantal> VerzendMediumNamen = {
    "",
    "Niet verzenden (Geen aangifte doen)",
    "Niet verzenden (Eerder ingezonden)",
    "Elektronisch (BAPI certificaten)",
    "Elektronisch (BAPI pincode)",
    "Elektronisch (DigiPoort)",
    "Elektronisch (Orte Business verzendservice)",
    "Elektronisch (DigiD)",
    "Elektronisch (Webservice)",
    "Papier (Q-biljet op Pdf)",
    "Overschrijven op uitgereikte biljet",
    "Niet verzenden (Klant stuurt in)",
};

// The letter that the client record stores for each medium (same index).
inline constexpr std::array<char, VerzendMediumAantal> VerzendMediumLetters = {
    '\0', 'g', 'a', 'e', 'n', 'd', 'v', 'i', 'w', 'p', 'q', 'z',
};

// The characters '0'..'9'.
inline const TTekenSet CijferSet = TTekenSet::Bereik('0', '9');

// The text of extension status `status`. `soort` is the record's kind of
// extension, `inBehandeling` whether its feedback date is filled. Status 0
// clears `tekst`; status 8, an unknown status or (for status 2) an unknown
// kind leave it as it was.
void UitstelStatusTekst(int32_t status, int32_t soort, bool inBehandeling, std::string& tekst);

// The number of digits at the start of `tekst` (its whole length when every
// character is a digit, at most 255).
uint8_t LengteCijferDeel(const std::string& tekst);
