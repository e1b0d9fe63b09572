#include "framework/Toc.h"

#include <algorithm>

TTocRec* TTocList::GetTocRec(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<size_t>(index)];
}

TTocRec& TTocList::VoegToe(TTocRec& rec) {
  kopieen_.push_back(std::make_unique<TTocRec>(rec));
  TTocRec* kopie = kopieen_.back().get();
  kopie->Kopie = kopie;
  items_.push_back(kopie);
  rec.Kopie = kopie;
  return rec;
}

void TTocList::Insert(int index, TTocRec* rec) {
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, rec);
}

void TTocList::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  items_.erase(items_.begin() + index);
}

int TTocList::IndexOf(const TTocRec* rec) const {
  auto it = std::find(items_.begin(), items_.end(), rec);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TTocList::Clear() {
  items_.clear();
  kopieen_.clear();
}
