// The framework's own lists: TKorList with checked item access, and
// TKorObjectList, which owns the objects it holds.
#pragma once
#include <string>
#include "platform/core/Classes.h"

// The framework's list-index error: "TKorList Get: Fout op " + klasse +
// ". Index=" + index + ". Count=" + count.
[[noreturn]] void KorListIndexFout(const std::string& klasse, int index, int count);

// A list whose item access raises, for an index outside 0 to Count - 1,
// "TKorList Get: Fout op " + the list's class name + ". Index=" + index +
// ". Count=" + count.
class TKorList : public platform::TList {
 public:
  platform::TObject* Get(int index) const override;
};

// A list that owns its objects: Delete frees the item's object, Clear frees
// them all (last first), and so does the destructor.
class TKorObjectList : public TKorList {
 public:
  ~TKorObjectList() override;
  void Delete(int index) override;
  void Clear() override;
};
