/*
 * Finds files by mask, either in one folder or in a whole tree below it. Both searches use Lees,
 * which splits a folder's entries into sorted files and subfolders, so equal contents give equal
 * results. The walk keeps the folders still to visit in a queue and hands each to the caller
 * before reading it.
 */
#include "framework/MapZoeken.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "framework/core/Bestanden.h"
#include "framework/core/PadTeksten.h"
#include "platform/core/Files.h"

namespace {
// The folder's files and subfolders, each in name order; false when it cannot be read.
bool Lees(const std::string& map, std::vector<std::string>& bestanden, std::vector<std::string>& mappen) {
  std::vector<platform::TMapItem> items;
  int fout = 0;
  if (!platform::LeesMap(map, items, fout)) return false;
  for (const auto& i : items) (i.map ? mappen : bestanden).push_back(i.naam);
  std::sort(bestanden.begin(), bestanden.end());
  std::sort(mappen.begin(), mappen.end());
  return true;
}

std::string EersteVan(const std::vector<std::string>& bestanden, const std::string& masker) {
  for (const auto& b : bestanden)
    if (PastOpMasker(b, masker)) return b;
  return {};
}
}  // namespace

std::string EersteBestand(const std::string& map, const std::string& masker) {
  std::vector<std::string> bestanden, mappen;
  if (masker.empty() || !Lees(map, bestanden, mappen)) return {};
  return EersteVan(bestanden, masker);
}

void ZoekBreedte(const std::string& begin, const std::string& masker,
                 const std::function<void(const std::string& map)>& bijMap,
                 const std::function<void(const std::string& naam, const std::string& map)>& bijVondst,
                 const std::function<bool()>& gestopt) {
  std::deque<std::string> rij{MetBackslash(begin)};
  // The stop test comes once per folder, so a folder already begun is finished first.
  while (!rij.empty() && !(gestopt && gestopt())) {
    std::string map = rij.front();
    rij.pop_front();
    if (bijMap) bijMap(map);
    std::vector<std::string> bestanden, mappen;
    // The folder was already passed to bijMap; unreadable, it yields no find and no subfolders.
    if (!Lees(map, bestanden, mappen)) continue;
    std::string naam = masker.empty() ? std::string() : EersteVan(bestanden, masker);
    if (!naam.empty() && bijVondst) bijVondst(naam, map);
    // Map ends in "/": "a/" with subfolder "b" queues "a/b/", behind the rest of the level.
    for (const auto& m : mappen) rij.push_back(map + m + "/");
  }
}
