// TIniFile: the platform's settings file of sections and "key=value" lines, in
// Windows-1252 bytes. Reads accept CR LF and LF; every write rewrites the whole
// file with CR LF through a temporary file and a rename, at once, like the
// original's profile calls did. Names of sections and keys ignore case.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/StringList.h"

namespace platform {

class TIniFile {
 public:
  // A name without "/" lies in the "Windows folder" (SpecialeMap(CSIDL_WINDOWS)).
  explicit TIniFile(const std::string& bestandsNaam);
  virtual ~TIniFile() = default;
  TIniFile(const TIniFile&) = delete;
  TIniFile& operator=(const TIniFile&) = delete;

  // The name as given, and the path it stands for.
  const std::string& FileName() const { return naam_; }
  const std::string& Pad() const { return pad_; }

  // The value of the first such key in the first such section, trimmed and
  // without one pair of enclosing quotes; `standaard` when there is none or
  // the file cannot be read.
  virtual std::string ReadString(const std::string& sectie, const std::string& sleutel,
                                 const std::string& standaard);
  // Raises platform::Exception when the file cannot be written, and for a
  // section, key or value holding a line break (it would add lines to the file).
  virtual void WriteString(const std::string& sectie, const std::string& sleutel, const std::string& waarde);

  // Through ReadString: a decimal or "0x"/"$" hexadecimal number, else `standaard`.
  int32_t ReadInteger(const std::string& sectie, const std::string& sleutel, int32_t standaard);
  void WriteInteger(const std::string& sectie, const std::string& sleutel, int32_t waarde);
  // Through ReadInteger: non-zero is true. Written as "1" or "0".
  bool ReadBool(const std::string& sectie, const std::string& sleutel, bool standaard);
  void WriteBool(const std::string& sectie, const std::string& sleutel, bool waarde);

  // The keys of a section, and the section names, in file order (the list is cleared first).
  virtual void ReadSection(const std::string& sectie, TStringList& namen);
  virtual void ReadSections(TStringList& namen);
  bool SectionExists(const std::string& sectie);
  bool ValueExists(const std::string& sectie, const std::string& sleutel);

  // Remove a key or a whole section; nothing is written when there is none.
  void DeleteKey(const std::string& sectie, const std::string& sleutel);
  void EraseSection(const std::string& sectie);
  // Writes are immediate; nothing is left to flush.
  void UpdateFile() {}

 private:
  const std::vector<std::string>& Regels();
  template <class F>
  void Wijzig(F wijziging);

  std::string naam_;
  std::string pad_;
  // The lines as last read, and the file identity they were read from.
  std::vector<std::string> regels_;
  struct Stempel {
    bool bestaat = false;
    uint64_t dev = 0, ino = 0;
    int64_t grootte = 0, tijd = 0;
    bool operator==(const Stempel&) const = default;
  } stempel_;
  bool gelezen_ = false;
};

}  // namespace platform
