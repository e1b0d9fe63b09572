/*
 * Gives the schedule row for a date and turns count lines into month groups with totals, each from
 * its arguments alone.
 */
#include "screens/core/InleverRegels.h"

#include <algorithm>
#include <vector>

#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"

using platform::TStringList;

int32_t HuidigeInleverRij(const std::string& datum) {
  // Guards the substr below, which needs all eight characters to yield a full year.
  if (datum.size() < 8) return -1;
  const int32_t maand = MaandNummer(datum);
  const std::string jaar = datum.substr(4, 4);
  if (jaar == "2022" && maand >= 5 && maand <= 8) return 0;
  if (jaar == "2022" && maand >= 9 && maand <= 12) return maand - 8;
  if (jaar == "2023" && maand >= 1 && maand <= 4) return maand + 4;
  return -1;
}

TStringList InleverDetails(const TStringList& regels) {
  std::vector<std::string> lijst;
  for (int i = 0; i < regels.Count(); ++i) lijst.push_back(regels[i]);
  // Equal months must be neighbours, because a total is written whenever the month differs from
  // that of the previous line.
  std::sort(lijst.begin(), lijst.end());
  TStringList uit;
  auto maand = [](const std::string& r) { return r.size() >= 7 ? r.substr(5, 2) : std::string(); };
  auto totaal = [](const std::string& m, int aantal) {
    return "++++ Totaal ingeleverd in " + KleineLetters(MaandNaam("01" + m + "2022")) + ": " + IntNaarStr(aantal);
  };
  int aantal = 0;
  for (size_t i = 0; i < lijst.size(); ++i) {
    if (i > 0 && maand(lijst[i]) != maand(lijst[i - 1])) {
      uit.Add(totaal(maand(lijst[i - 1]), aantal));
      aantal = 0;
    }
    uit.Add(lijst[i]);
    ++aantal;
  }
  // The loop closes a group only on a change of month, so the last one is closed here; empty input
  // gives no total.
  if (!lijst.empty()) uit.Add(totaal(maand(lijst.back()), aantal));
  return uit;
}
