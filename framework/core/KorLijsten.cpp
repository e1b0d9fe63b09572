/*
 * Adds an index check to list access and, in TKorObjectList, ownership of the items, with Clear
 * and the destructor both freeing through Delete.
 */
#include "framework/core/KorLijsten.h"

#include "framework/core/StrTypes.h"

void KorListIndexFout(const std::string& klasse, int index, int count) {
  throw platform::EListError("TKorList Get: Fout op " + klasse + ". Index=" + IntNaarStr(index) +
                             ". Count=" + IntNaarStr(count));
}

platform::TObject* TKorList::Get(int index) const {
  if (index < 0 || index >= Count()) KorListIndexFout(ClassName(), index, Count());
  return platform::TList::Get(index);
}

TKorObjectList::~TKorObjectList() { TKorObjectList::Clear(); }

void TKorObjectList::Delete(int index) {
  platform::TObject* o = Get(index);
  // Taken out of the list before it is freed, so the list never holds a dangling pointer.
  platform::TList::Delete(index);
  platform::Free(o);
}

void TKorObjectList::Clear() {
  for (int i = Count() - 1; i >= 0; --i) Delete(i);
  platform::TList::Clear();
}
