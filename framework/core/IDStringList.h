// TIDstringlist: a string list whose lines may each own a TIDobj holding an
// integer id, as the choice lists of tax offices and dialogs use it.
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/StringList.h"

class TIDobj {
 public:
  explicit TIDobj(int32_t id) : ID(id) {}
  int32_t ID;
};

class TIDstringlist : public platform::TStringList {
 public:
  TIDstringlist() = default;
  TIDstringlist(const TIDstringlist&) = delete;
  TIDstringlist& operator=(const TIDstringlist&) = delete;
  ~TIDstringlist() override { Clear(); }

  // Adds the line with a new TIDobj holding `id`; returns its index.
  int AddID(const std::string& tekst, int32_t id);
  // The id of the line's object; 0 outside the list or for a line without one.
  int32_t GetID(int index) const;
  // The line's object, or nullptr; the list keeps owning it.
  TIDobj* Objects(int index) const;

  int Add(const std::string& s) override;
  void Insert(int index, const std::string& s) override;
  // Frees the line's object and removes the line; a bad index does nothing.
  void Delete(int index) override;
  // Frees every line's object, last line first, and clears.
  void Clear() override;
  // Sorting moves each line's object with it; in a sorted list with
  // Duplicates off a line already present is not added again (its object is
  // freed), and AddID gives the index of the line that was there.
  void SetSorted(bool s);

 private:
  // The base's reordering call would part lines from their objects.
  using platform::TStringList::Sort;

  std::vector<std::unique_ptr<TIDobj>> objecten_;
};
