// Names and values of the corporate-tax migration XML, made from the texts the
// return stream's writer sends (Windows-1252).
#pragma once
#include <string>

// An element name from a field name: trimmed; separators (blank and
// !@#$%^&*()+~-={}|[]\:";<>?,./) dropped, the next kept character upper-cased
// as the first one is; accented e, o and u without accent, any other character
// above 126 as "X". Underscore and apostrophe stay.
std::string MaakElementNaam(const std::string& tekst);

// An element value: trimmed; "&", "<" and ">" as entities, the euro sign as
// "&#x20AC;", every other byte from 128 as "&#" + its value + ";".
std::string XmlTekst(const std::string& tekst);
