/*
 * Feeds one byte string to the feed parse and to the date parse, and keeps what both return.
 */
#include "fuzz/RSSProef.h"

#include <vector>

#include "tools/core/RSSLezen.h"

TRSSProef LeesRSSProef(const uint8_t* data, size_t grootte) {
  TRSSProef proef;
  if (grootte == 0) return proef;
  // Five bytes give 5 % 4 = 1, so "btw;loon"; empty input has already returned.
  static const char* const filters[] = {"", "btw;loon", "Alles", ";;"};
  const std::string filter = filters[grootte % 4];
  const std::string rest(reinterpret_cast<const char*>(data), grootte);
  std::vector<TRSSData> items;
  std::string fout;
  proef.gelezen = LeesRSS(RSSTekst(rest), filter, "quilor2022", items, proef.versie, fout);
  proef.items = static_cast<int>(items.size());
  for (const TRSSData& d : items)
    if (d.Gefilterd) ++proef.gefilterd;
  proef.datum = ParseRSSDatum(rest);
  return proef;
}
