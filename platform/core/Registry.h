// TRegistry: a stand-in for the original platform's registry, for the keys the
// system reads. The values live in the settings file "Register.ini" in the folder
// "Tressoma" under the local application-data folder (the default settings
// root): one section per key ("HKEY_CLASSES_ROOT\http\shell\open\command"), one
// line per value ("@" is the key's default value). Keys this platform answers
// itself (the browser's open command is xdg-open) come from a built-in table
// unless the file holds them.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/IniFile.h"

namespace platform {

enum class TRootKey { HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE };

class TRegistry {
 public:
  TRegistry();
  ~TRegistry();

  TRootKey RootKey = TRootKey::HKEY_CURRENT_USER;

  // Opens a key for reading; false when it has neither values nor subkeys.
  bool OpenKeyReadOnly(const std::string& sleutel);
  // Opens a key for reading and writing; false when it does not exist and may not be made.
  bool OpenKey(const std::string& sleutel, bool maken);
  void CloseKey();
  // The key has values or subkeys.
  bool KeyExists(const std::string& sleutel);
  // The names of the open key's subkeys (one level down), in file order.
  void GetKeyNames(std::vector<std::string>& namen);

  // Values of the open key; "" is the default value. ReadString gives "" for a
  // missing value. WriteString raises platform::Exception when it cannot write.
  bool ValueExists(const std::string& naam);
  std::string ReadString(const std::string& naam);
  void WriteString(const std::string& naam, const std::string& waarde);
  bool DeleteValue(const std::string& naam);

  // The file that holds the values.
  static std::string BestandsNaam();

 private:
  std::string Sectie(const std::string& sleutel) const;
  std::unique_ptr<TIniFile> ini_;
  std::string open_;
  bool schrijven_ = false;
};

}  // namespace platform
