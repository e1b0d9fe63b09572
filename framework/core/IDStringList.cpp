#include "framework/core/IDStringList.h"

int TIDstringlist::AddID(const std::string& tekst, int32_t id) {
  int i = Add(tekst);
  if (i >= 0 && i < Count()) objecten_[static_cast<size_t>(i)] = std::make_unique<TIDobj>(id);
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
