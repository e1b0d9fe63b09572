// Windows-1252 <-> Unicode, for every text that crosses the platform edge.
// The system's texts are std::string of Windows-1252 bytes; only the platform
// converts them, with the full table (0x80-0x9F included: 0x80 is the euro sign).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Unicode code point of one Windows-1252 byte. The five bytes the code page leaves
// undefined (81 8D 8F 90 9D) map to the C1 control of the same value.
char32_t Cp1252NaarUnicode(unsigned char c);

// Windows-1252 byte of a code point; '?' when the code page has no such character.
char UnicodeNaarCp1252(char32_t u);

std::string Cp1252NaarUtf8(std::string_view s);
// Invalid UTF-8 sequences and characters outside Windows-1252 become '?'.
std::string Utf8NaarCp1252(std::string_view s);

// Strict forms for data read from files: false (and `uit` empty) for invalid
// UTF-8 (a cut or overlong sequence, a surrogate, a code point above U+10FFFF)
// or UTF-16 (an unpaired surrogate). Characters outside Windows-1252 become '?'.
bool Utf8NaarCp1252Strikt(std::string_view s, std::string& uit);
// `eenheden` code units of 2 bytes each, little-endian, at `data`.
bool Utf16NaarCp1252(const unsigned char* data, std::size_t eenheden, std::string& uit);

}  // namespace platform
