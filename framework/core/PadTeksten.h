// Taking paths apart and putting them together. Paths are native Linux paths:
// "/" is the separator and a folder path with its separator ends in "/". There
// are no drive letters, so ":" is an ordinary character here; the "drive" of a
// path is the mount point that holds it.
#pragma once
#include <string>

// The text after the last ".", at most 255 characters, provided no "/" comes
// after that "." and it is not the last character; empty otherwise.
std::string BestandsExtensie(const std::string& naam);
// The name without its extension: from the last "." on, unless a "/" comes later.
std::string ZonderExtensie(const std::string& naam);
// The folder part with its "/" (empty when the path has no "/").
std::string MapVanPad(const std::string& pad);
// The part after the last "/", at most 255 characters.
std::string BestandsNaam(const std::string& pad);
// A non-empty path that does not start with "/" first gets "/" in front; then
// "/" is appended unless it ends in one. An empty path stays empty.
std::string MetBackslash(const std::string& pad);
// One trailing "/" removed.
std::string ZonderBackslash(const std::string& pad);
// "/" appended when the path is nothing but its drive part, a mount point.
std::string StationMetBackslash(const std::string& pad);
// ":" for a non-empty drive letter, empty otherwise.
std::string DubbelePunt(const std::string& stationsLetter);
// False for an empty path, for "//" anywhere after the first character, and
// for a path with a character that a network share refuses in names: below a
// blank, the double quote, "*", ":", "<", ">", "?", "\", "|" and 127.
// Characters 128 to 255 are allowed.
bool IsGeldigPad(const std::string& pad);

// The folder and the name joined with exactly one "/" between them.
std::string VoegSamen(const std::string& map, const std::string& naam);
