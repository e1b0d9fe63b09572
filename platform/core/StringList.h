// TStringList: the platform's list of texts, with the name=value access, the
// sorted search and the CR LF text form the system uses.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TStringList {
 public:
  TStringList() = default;
  virtual ~TStringList() = default;

  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }
  const std::string& operator[](int i) const { return items_.at(static_cast<size_t>(i)); }
  std::string& operator[](int i) { return items_.at(static_cast<size_t>(i)); }
  const std::string& Strings(int i) const { return (*this)[i]; }

  // Adds at the end, or at the sorted place when Sorted; returns the index.
  // A sorted list with Duplicates off returns the existing index instead.
  virtual int Add(const std::string& s);
  virtual void Insert(int index, const std::string& s);
  virtual void Delete(int index);
  virtual void Clear();
  void AddStrings(const TStringList& andere);

  // Index of the first line equal to s (case-insensitive unless CaseSensitive), -1 if none.
  int IndexOf(std::string_view s) const;

  // "name=value" lines.
  std::string Names(int index) const;
  std::string ValueFromIndex(int index) const;
  int IndexOfName(std::string_view naam) const;
  std::string Values(std::string_view naam) const;
  // Sets the value; an empty value deletes the line.
  void SetValue(std::string_view naam, const std::string& waarde);

  // The lines joined with CR LF after each; setting splits at CR LF, LF or CR.
  std::string Text() const;
  void SetText(std::string_view tekst);

  bool Sorted() const { return sorted_; }
  void SetSorted(bool s);
  bool CaseSensitive = false;
  bool Duplicates = true;
  // Binary search of a sorted list: true with the index of s, or false with the
  // index where s would go.
  bool Find(std::string_view s, int& index) const;
  void Sort();

  // Reads the file's lines (an absent file gives false and leaves the list empty).
  bool LoadFromFile(const std::string& pad);
  // Writes the lines with CR LF; false when the file cannot be written.
  bool SaveToFile(const std::string& pad) const;

  const std::vector<std::string>& Lines() const { return items_; }

 protected:
  int Vergelijk(std::string_view a, std::string_view b) const;
  std::vector<std::string> items_;
  bool sorted_ = false;
};

}  // namespace platform
