// The lines of the almanac topic dialog: the topics of all almanacs whose
// keyword for this program equals the search key, one line per title and
// qualifier, sorted.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/core/TarvokZoeken.h"

// One line of the topic dialog.
struct TDispInfo {
  std::string Sleutel;  // sort key: title (cut to the maximum length) + qualifier
  std::string Titel;    // the line: title, and " (" + qualifier + ")" when not blank
  TKTLInfo* Info = nullptr;
  TKtlRecord* Record = nullptr;
};

// The lines for the search key (lower-cased and trimmed here) and the program
// key. All topics with a keyword for the program when `allesTonen` or the key
// is "*" (one per title); none for an empty key otherwise. Titles longer than
// `maxLengte` (> 0) are cut to it plus "..." in the sort key.
std::vector<TDispInfo> BouwOnderwerpen(const TAlmanakLijst& lijst, const std::string& zoekSleutel,
                                       const std::string& programmaSleutel, bool allesTonen, int32_t maxLengte);
