/*
 * Collects the dialog's lines by finding the program's keyword column in each almanac and matching
 * the topics on it. Each new line is checked against those already collected, so the earlier
 * almanac in the list wins. The lines hold bare pointers to the almanacs and records, which must
 * stay alive as long as the lines are used.
 */
#include "tools/core/TarvokOnderwerpen.h"

#include <algorithm>

#include "framework/core/StrTypes.h"
#include "platform/core/Classes.h"

namespace {

std::string Klein(const std::string& s) { return KleineLetters(s); }

bool Bevat(const std::vector<TDispInfo>& regels, const std::string& sleutel) {
  std::string k = Klein(sleutel);
  return std::any_of(regels.begin(), regels.end(), [&k](const TDispInfo& d) { return Klein(d.Sleutel) == k; });
}

// The index found also serves for the keywords of each record; -1 makes the caller skip the
// almanac.
int Kolom(const TKTLInfo& info, const std::string& programmaSleutel) {
  for (size_t i = 0; i < info.ProgrammaNamen.size(); ++i)
    if (platform::SameText(Trim(info.ProgrammaNamen[i]), programmaSleutel)) return static_cast<int>(i);
  return -1;
}

}  // namespace

std::vector<TDispInfo> BouwOnderwerpen(const TAlmanakLijst& lijst, const std::string& zoekSleutel,
                                       const std::string& programmaSleutel, bool allesTonen, int32_t maxLengte) {
  std::vector<TDispInfo> regels;
  std::string k = Klein(Trim(zoekSleutel));
  bool alles = allesTonen || k == "*";
  if (k.empty() && !alles) return regels;
  for (const auto& a : lijst) {
    int c = Kolom(*a.Info, programmaSleutel);
    if (c < 0) continue;
    for (const auto& rec : a.Info->Onderwerpen) {
      if (rec->Titel.empty()) continue;
      // A record can have fewer keywords than there are program names; a missing one counts as
      // empty.
      std::string trefwoord =
          static_cast<size_t>(c) < rec->Trefwoorden.size() ? rec->Trefwoorden[static_cast<size_t>(c)] : std::string();
      if (alles) {
        if (trefwoord.empty() || Bevat(regels, rec->Titel)) continue;
      } else if (Klein(Trim(trefwoord)) != k) {
        continue;
      }
      std::string titel = rec->Titel;
      // With maxLengte 5, "Aftrekpost" becomes "Aftre..." in the key. Titles that differ only
      // beyond the cut and share a qualifier therefore count as one, and the first stays.
      if (maxLengte > 0 && static_cast<int32_t>(titel.size()) > maxLengte)
        titel = titel.substr(0, static_cast<size_t>(maxLengte)) + "...";
      TDispInfo d;
      d.Sleutel = titel + rec->Kwalificatie;
      if (Bevat(regels, d.Sleutel)) continue;
      d.Titel = rec->Titel;
      if (!Trim(rec->Kwalificatie).empty()) d.Titel += " (" + rec->Kwalificatie + ")";
      d.Info = a.Info.get();
      d.Record = rec.get();
      regels.push_back(std::move(d));
    }
  }
  // Bevat compares in lower case too, so no two lines tie here.
  std::stable_sort(regels.begin(), regels.end(),
                   [](const TDispInfo& x, const TDispInfo& y) { return Klein(x.Sleutel) < Klein(y.Sleutel); });
  return regels;
}
