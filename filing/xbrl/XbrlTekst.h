// The value texts of XBRL facts: dates, amounts, whole numbers and cleaned text,
// the XML escaping of everything written into an instance, and the placeholders
// that a sender passes to say "no value".
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Placeholders: a writer given one of these writes nothing for the element.
inline constexpr std::string_view GeenWaardeDatum = "1700-01-01";
inline constexpr long double GeenWaardeGetal = 2147483644.0L;
inline constexpr std::string_view GeenWaardeJN = "{6F1D2C84-3B5E-4A7F-9C21-0D8E5B4A3F17}";
// Also the value the allowance writer passes for a text without value.
inline constexpr std::string_view GeenWaardeTekst = "{A3C5E7F9-1B2D-4E6F-8A0C-2E4F6A8C0E1B}";

// ddmmyyyy -> yyyy-mm-dd after trimming; an empty text and "1700-01-01" come
// back unchanged. Anything but 8 digits raises platform::Exception
// "MakeXBRLDate: Fout KorDatum format niet ddmmyyyy maar " + text.
std::string MakeXBRLDate(const std::string& tekst);

// Text fact value: trimmed, runs of blanks cut to one, CR -> "|", "<", ">" and
// "&" dropped, a few Windows-1252 letters folded to ASCII, every other
// character outside 32..126 dropped.
std::string CleanText(const std::string& tekst);

// Amount or percentage: the absolute value rounded to four decimals, then the
// whole part and the first two decimals, "-" in front of a negative value
// ("1234.50", "-0.12", "12.34"). Raises platform::EInvalidOp on NaN/infinity.
std::string XbrlBedragTekst(long double x);

// Whole number, halves to the even neighbour ("2" for 2.5, "-2" for -2.5).
// Raises platform::EInvalidOp outside the 64-bit range.
int64_t XbrlAfgerond(long double x);
std::string XbrlGeheelTekst(long double x);

// Text for XML content or an attribute value: "&", "<", ">" and '"' as entities,
// Windows-1252 characters from 128 as character references, so the result is
// ASCII; control characters that XML cannot hold are dropped.
std::string XmlTekst(std::string_view tekst);
