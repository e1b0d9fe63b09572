// Personal and address data taken apart and put together as Dutch tax forms and
// messages need them: names into initials, prefix and surname; address lines
// into street, house number and addition; postal codes; fiscal numbers and
// message file names; vehicle registrations with their dashes.
#pragma once
#include <string>

#include "platform/core/ShortString.h"

// ---- Names -------------------------------------------------------------------

// One of the name prefixes ("van", "de", "'t", ...), ignoring the case of A-Z.
bool IsTussenvoegsel(const std::string& woord);
// Contains "." or is one character.
bool IsVoorletter(const std::string& woord);
// Splits a name ("J. van der Berg", "Jansen, J.P.") into initials, prefix and
// surname; the initials and prefix are cut to `maxLengte`, the surname is not.
// An error is shown through ToonMelding and leaves the name in `achternaam`.
void SplitsNaam(const std::string& naam, std::string& voorletters, std::string& tussenvoegsel,
                std::string& achternaam, int maxLengte);
// SplitsNaam with each part cut to 50 characters.
void SplitsNaam50(const std::string& naam, std::string& voorletters, std::string& tussenvoegsel,
                  std::string& achternaam, int maxLengte);
// SplitsNaam into short strings, each part cut to its own capacity.
template <std::size_t A, std::size_t B, std::size_t C>
void SplitsNaamIn(const std::string& naam, platform::ShortString<A>& voorletters,
                  platform::ShortString<B>& tussenvoegsel, platform::ShortString<C>& achternaam, int maxLengte) {
  std::string v, t, a;
  SplitsNaam(naam, v, t, a, maxLengte);
  voorletters = v;
  tussenvoegsel = t;
  achternaam = a;
}
template <std::size_t A, std::size_t B, std::size_t C>
void SplitsNaamKort(const std::string& naam, platform::ShortString<A>& voorletters,
                    platform::ShortString<B>& tussenvoegsel, platform::ShortString<C>& achternaam) {
  SplitsNaamIn(naam, voorletters, tussenvoegsel, achternaam, 15);
}
// Initials, prefix and surname with one space each (no prefix, no space),
// without leading and trailing spaces.
std::string VoegNaamSamen(const std::string& voorletters, const std::string& tussenvoegsel,
                          const std::string& achternaam);

// ---- Addresses ---------------------------------------------------------------

// "Hoofdstraat 12a" -> "Hoofdstraat", "12", "a"; a digit in the first place
// belongs to the street ("2e Hogeweg 7").
void SplitsAdres(const std::string& adres, std::string& straat, std::string& huisnummer, std::string& toevoeging);
// SplitsAdres into short strings, each part cut to its own capacity.
template <std::size_t A, std::size_t B, std::size_t C>
void SplitsAdres(const std::string& adres, platform::ShortString<A>& straat, platform::ShortString<B>& huisnummer,
                 platform::ShortString<C>& toevoeging) {
  std::string s, h, t;
  SplitsAdres(adres, s, h, t);
  straat = s;
  huisnummer = h;
  toevoeging = t;
}
// Of 0-9 and A-Z (lower case is dropped too) exactly "1234AB" remains: a digit
// 1-9, three digits, two letters.
bool IsPostcode(const std::string& tekst);
// Upper-cased, only 0-9 and A-Z kept, and "1234 AB" when that is a postal code.
std::string PostcodeOpmaak(const std::string& tekst);

// ---- Fiscal numbers and message names ------------------------------------------

// The digits padded with "0" to nine (longer stays longer, cut at 15); empty
// without digits.
std::string NegenCijfers(const std::string& tekst);
// "0123 45 678"; 11 spaces for an empty text. No digit check.
std::string FiscaalNummerOpmaak(const std::string& tekst);
// NegenCijfers of the fiscal number, "-", the run number in at least two
// digits, "-", the suffix: "123456789-05-VA".
std::string BerichtNaam(const std::string& fiscaalNummer, int volgNummer, const std::string& achtervoegsel);

// ---- Vehicle registrations ---------------------------------------------------

// A run of exactly three digits or exactly three letters in the registration.
bool HeeftDrieGroep(const std::string& kenteken);
// The first two of positions 1..5 where a digit or letter run ends; 0 when none.
void KentekenGrenzen(const std::string& kenteken, int& eerste, int& tweede);
// Writes a registration of six letters and digits with its dashes ("12-ABC-3",
// "XX-99-99"); any other registration stays exactly as typed.
void KentekenOpmaak(std::string& kenteken);
