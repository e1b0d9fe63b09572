/*
 * Keeps a vector of owned objects in step with the base's lines: entry i belongs to line i and is
 * null for a line without an id. Adding and inserting compare Count before and after, because the
 * base may refuse a duplicate, and then the vector must not grow either.
 */
#include "framework/core/IDStringList.h"

int TIDstringlist::AddID(const std::string& tekst, int32_t id) {
  int voor = Count();
  int i = Add(tekst);
  // A duplicate that a sorted list ignored keeps the object it has.
  if (Count() > voor) objecten_[static_cast<size_t>(i)] = std::make_unique<TIDobj>(id);
  return i;
}

int32_t TIDstringlist::GetID(int index) const {
  TIDobj* obj = Objects(index);
  return obj ? obj->ID : 0;
}

TIDobj* TIDstringlist::Objects(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return objecten_[static_cast<size_t>(index)].get();
}

int TIDstringlist::Add(const std::string& s) {
  int voor = Count();
  int i = TStringList::Add(s);
  if (Count() > voor) objecten_.insert(objecten_.begin() + i, nullptr);
  return i;
}

void TIDstringlist::Insert(int index, const std::string& s) {
  int voor = Count();
  // Clamped here so that line and object get the same position: in a list of three, -1 becomes 0
  // and 9 becomes 3.
  index = std::max(0, std::min(index, voor));
  TStringList::Insert(index, s);
  if (Count() > voor) objecten_.insert(objecten_.begin() + index, nullptr);
}

void TIDstringlist::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  objecten_.erase(objecten_.begin() + index);
  TStringList::Delete(index);
}

void TIDstringlist::Clear() {
  while (!objecten_.empty()) objecten_.pop_back();
  TStringList::Clear();
}

void TIDstringlist::SetSorted(bool s) {
  if (!s || Sorted()) {
    TStringList::SetSorted(s);
    return;
  }
  // The lines are added again, in their order, to the empty sorted list.
  std::vector<std::string> regels = Lines();
  // Taken out first, so that emptying the list frees no object that is still needed.
  std::vector<std::unique_ptr<TIDobj>> objecten = std::move(objecten_);
  objecten_.clear();
  TStringList::Clear();
  TStringList::SetSorted(true);
  for (size_t n = 0; n < regels.size(); ++n) {
    int voor = Count();
    int i = Add(regels[n]);
    if (Count() > voor) objecten_[static_cast<size_t>(i)] = std::move(objecten[n]);
  }
}
