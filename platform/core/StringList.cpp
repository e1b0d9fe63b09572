/*
 * Keeps a list of strings, optionally in sorted order, with lookup of "name=value" items and
 * conversion to and from text with line ends. Vergelijk is the one comparison behind sorting,
 * searching and name lookup, so CaseSensitive affects them all alike. Find is a binary search and
 * relies on the items being in Vergelijk's order; Add uses it in a sorted list to choose the
 * place.
 */
#include "platform/core/StringList.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace platform {
namespace {

// Folds only A to Z, independent of the locale; accented letters keep their case.
char Klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

}  // namespace

// Bytes compare as unsigned, so characters above 127 come after ASCII. When one text begins with
// the other the shorter comes first: "ab" before "abc".
int TStringList::Vergelijk(std::string_view a, std::string_view b) const {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(CaseSensitive ? a[i] : Klein(a[i]));
    unsigned char y = static_cast<unsigned char>(CaseSensitive ? b[i] : Klein(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

int TStringList::Add(const std::string& s) {
  if (!sorted_) {
    items_.push_back(s);
    return Count() - 1;
  }
  int i;
  // Without Duplicates the item already there stays as it is, even if its case differs from s, and
  // its index is returned.
  if (Find(s, i) && !Duplicates) return i;
  items_.insert(items_.begin() + i, s);
  return i;
}

void TStringList::Insert(int index, const std::string& s) {
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, s);
}

void TStringList::Delete(int index) {
  if (index >= 0 && index < Count()) items_.erase(items_.begin() + index);
}

void TStringList::Clear() { items_.clear(); }

void TStringList::AddStrings(const TStringList& andere) {
  for (const auto& s : andere.items_) Add(s);
}

int TStringList::IndexOf(std::string_view s) const {
  if (sorted_) {
    int i;
    return Find(s, i) ? i : -1;
  }
  for (int i = 0; i < Count(); ++i)
    if (Vergelijk(items_[i], s) == 0) return i;
  return -1;
}

std::string TStringList::Names(int index) const {
  const std::string& s = (*this)[index];
  // The first "=" separates, so "a=b=c" has the name "a" and the value "b=c".
  size_t p = s.find('=');
  return p == std::string::npos ? std::string() : s.substr(0, p);
}

std::string TStringList::ValueFromIndex(int index) const {
  const std::string& s = (*this)[index];
  size_t p = s.find('=');
  return p == std::string::npos ? std::string() : s.substr(p + 1);
}

int TStringList::IndexOfName(std::string_view naam) const {
  // Searches from the front even in a sorted list, because Find compares whole items and not just
  // their names.
  for (int i = 0; i < Count(); ++i) {
    size_t p = items_[i].find('=');
    if (p != std::string::npos && Vergelijk(std::string_view(items_[i]).substr(0, p), naam) == 0) return i;
  }
  return -1;
}

std::string TStringList::Values(std::string_view naam) const {
  int i = IndexOfName(naam);
  return i < 0 ? std::string() : ValueFromIndex(i);
}

void TStringList::SetValue(std::string_view naam, const std::string& waarde) {
  int i = IndexOfName(naam);
  // An empty value removes the first item with that name, or does nothing when there is none.
  if (waarde.empty()) {
    if (i >= 0) Delete(i);
    return;
  }
  std::string regel = std::string(naam) + "=" + waarde;
  if (i >= 0) items_[i] = regel;
  else Add(regel);
}

std::string TStringList::Text() const {
  std::string uit;
  for (const auto& s : items_) {
    uit += s;
    uit += "\r\n";
  }
  return uit;
}

void TStringList::SetText(std::string_view tekst) {
  Clear();
  size_t i = 0;
  while (i < tekst.size()) {
    size_t j = i;
    while (j < tekst.size() && tekst[j] != '\r' && tekst[j] != '\n') ++j;
    Add(std::string(tekst.substr(i, j - i)));
    // CR LF, a lone CR and a lone LF each end one line. Thus "a\r\n\r\nb" gives a, an empty item
    // and b, while a line end at the very end adds no item.
    if (j < tekst.size() && tekst[j] == '\r') ++j;
    if (j < tekst.size() && tekst[j] == '\n') ++j;
    i = j;
  }
}

void TStringList::SetSorted(bool s) {
  // Sorts only when the flag goes from off to on; switching it off leaves the order as it is.
  if (s && !sorted_) Sort();
  sorted_ = s;
}

bool TStringList::Find(std::string_view s, int& index) const {
  int lo = 0, hi = Count() - 1;
  bool gevonden = false;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    int c = Vergelijk(items_[mid], s);
    if (c < 0) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
      if (c == 0) {
        gevonden = true;
        // Setting lo above hi ends the loop at this match. With Duplicates it continues to the
        // left: in a, b, b, c the search for b hits index 1, rejects index 0 and ends with lo at
        // 1, the first b. Without a match lo is the place to insert.
        if (!Duplicates) lo = mid;
      }
    }
  }
  index = lo;
  return gevonden;
}

void TStringList::Sort() {
  std::stable_sort(items_.begin(), items_.end(),
                   [this](const std::string& a, const std::string& b) { return Vergelijk(a, b) < 0; });
}

bool TStringList::LoadFromFile(const std::string& pad) {
  Clear();
  std::ifstream in(pad, std::ios::binary);
  if (!in) return false;
  std::string inhoud((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  bool wasSorted = sorted_;
  // With the flag off, SetText appends in file order and one sort follows, instead of a search and
  // insertion for each line. Equal lines in the file are therefore all kept, whatever Duplicates
  // says.
  sorted_ = false;
  SetText(inhoud);
  if (wasSorted) SetSorted(true);
  return true;
}

bool TStringList::SaveToFile(const std::string& pad) const {
  std::ofstream uit(pad, std::ios::binary | std::ios::trunc);
  if (!uit) return false;
  std::string t = Text();
  uit.write(t.data(), static_cast<std::streamsize>(t.size()));
  return static_cast<bool>(uit);
}

}  // namespace platform
