/*
 * Stores each message's severity in a list parallel to the inherited texts. The methods here
 * change both together, because Ernst(i) belongs to text i only while the positions match.
 */
#include "filing/xbrl/XbrlMeldingen.h"

#include <algorithm>

void TXMeldingen::AddMessage(int ernst, const std::string& tekst) {
  for (int i = 0; i < Count(); ++i)
    if (items_[static_cast<size_t>(i)] == tekst && ernst_[static_cast<size_t>(i)] <= ernst) return;
  items_.push_back(tekst);
  ernst_.push_back(ernst);
}

int TXMeldingen::Add(const std::string& s) {
  Insert(Count(), s);
  return Count() - 1;
}

void TXMeldingen::Insert(int index, const std::string& s) {
  // An index out of range is moved to the nearest end: with 3 messages, -1 becomes 0 and 9 becomes
  // 3.
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, s);
  ernst_.insert(ernst_.begin() + index, 0);
}

void TXMeldingen::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  items_.erase(items_.begin() + index);
  ernst_.erase(ernst_.begin() + index);
}

void TXMeldingen::Clear() {
  items_.clear();
  ernst_.clear();
}
