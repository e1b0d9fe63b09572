/*
 * Answers registry calls from an ini file, with a small built-in table behind it. Opening a key
 * stores its full section name in open_, and the value calls work on that name until CloseKey
 * clears it. Reading asks the file first and the table second, while writing and deleting touch
 * the file alone.
 */
#include "platform/core/Registry.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "platform/core/SpecialFolders.h"
#include "platform/core/StringList.h"

namespace platform {
namespace {

// What this platform answers for keys that the file does not hold.
struct TVasteWaarde {
  const char* sleutel;
  const char* naam;
  const char* waarde;
};
const TVasteWaarde kVasteWaarden[] = {
    {"HKEY_CLASSES_ROOT\\http\\shell\\open\\command", "@", "\"xdg-open\" \"%1\""},
};

const char* RootNaam(TRootKey r) {
  switch (r) {
    case TRootKey::HKEY_CLASSES_ROOT: return "HKEY_CLASSES_ROOT";
    case TRootKey::HKEY_LOCAL_MACHINE: return "HKEY_LOCAL_MACHINE";
    case TRootKey::HKEY_CURRENT_USER: break;
  }
  return "HKEY_CURRENT_USER";
}

// Folds ASCII letters only; bytes above 127 compare as they are, whatever the locale.
char Klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
bool Gelijk(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Klein(a[i]) != Klein(b[i])) return false;
  return true;
}

std::string WaardeNaam(const std::string& naam) { return naam.empty() ? "@" : naam; }

const TVasteWaarde* Vast(const std::string& sectie, const std::string& naam) {
  for (const auto& v : kVasteWaarden)
    if (Gelijk(sectie, v.sleutel) && Gelijk(WaardeNaam(naam), v.naam)) return &v;
  return nullptr;
}

bool HeeftVast(const std::string& sectie) {
  for (const auto& v : kVasteWaarden)
    if (Gelijk(sectie, v.sleutel)) return true;
  return false;
}

}  // namespace

std::string TRegistry::BestandsNaam() { return SpecialeMap(CSIDL_LOCAL_APPDATA) + "/Tressoma/Register.ini"; }

TRegistry::TRegistry() : ini_(std::make_unique<TIniFile>(BestandsNaam())) {}
TRegistry::~TRegistry() = default;

// Puts the root in front and drops outer backslashes: "\Software\X\" under the default root
// becomes "HKEY_CURRENT_USER\Software\X". RootKey is read at this moment, so changing it later
// does not move a key that is already open.
std::string TRegistry::Sectie(const std::string& sleutel) const {
  std::string s = sleutel;
  while (!s.empty() && s.front() == '\\') s.erase(0, 1);
  while (!s.empty() && s.back() == '\\') s.pop_back();
  return std::string(RootNaam(RootKey)) + "\\" + s;
}

bool TRegistry::KeyExists(const std::string& sleutel) {
  std::string s = Sectie(sleutel);
  if (HeeftVast(s) || ini_->SectionExists(s)) return true;
  // A key without values of its own still exists when a section lies below it. The backslash must
  // follow directly, so that "A\Bc" does not count as a subkey of "A\B".
  TStringList secties;
  ini_->ReadSections(secties);
  for (int i = 0; i < secties.Count(); ++i)
    if (secties[i].size() > s.size() && secties[i][s.size()] == '\\' && Gelijk(secties[i].substr(0, s.size()), s))
      return true;
  return false;
}

void TRegistry::GetKeyNames(std::vector<std::string>& namen) {
  namen.clear();
  if (open_.empty()) return;
  TStringList secties;
  ini_->ReadSections(secties);
  for (int i = 0; i < secties.Count(); ++i) {
    const std::string& s = secties[i];
    if (s.size() <= open_.size() + 1 || s[open_.size()] != '\\' || !Gelijk(s.substr(0, open_.size()), open_)) continue;
    std::string naam = s.substr(open_.size() + 1);
    // Keeps one level: with "HKEY_CURRENT_USER\A" open, the section "HKEY_CURRENT_USER\A\B\C"
    // yields "B". Several sections can share that level, hence the search for a name already
    // listed.
    naam = naam.substr(0, naam.find('\\'));
    bool al = false;
    for (const auto& n : namen) al = al || Gelijk(n, naam);
    if (!naam.empty() && !al) namen.push_back(naam);
  }
}

bool TRegistry::OpenKeyReadOnly(const std::string& sleutel) {
  CloseKey();
  if (!KeyExists(sleutel)) return false;
  open_ = Sectie(sleutel);
  return true;
}

// With maken set, a missing key opens too, but nothing is stored until a value is written.
bool TRegistry::OpenKey(const std::string& sleutel, bool maken) {
  CloseKey();
  if (!maken && !KeyExists(sleutel)) return false;
  open_ = Sectie(sleutel);
  schrijven_ = true;
  return true;
}

void TRegistry::CloseKey() {
  open_.clear();
  schrijven_ = false;
}

bool TRegistry::ValueExists(const std::string& naam) {
  if (open_.empty()) return false;
  return ini_->ValueExists(open_, WaardeNaam(naam)) || Vast(open_, naam);
}

std::string TRegistry::ReadString(const std::string& naam) {
  if (open_.empty()) return {};
  // Tests for existence, not for an empty result, so an empty value in the file still goes before
  // the table.
  if (ini_->ValueExists(open_, WaardeNaam(naam))) return ini_->ReadString(open_, WaardeNaam(naam), "");
  const TVasteWaarde* v = Vast(open_, naam);
  return v ? v->waarde : std::string();
}

void TRegistry::WriteString(const std::string& naam, const std::string& waarde) {
  if (open_.empty() || !schrijven_) throw Exception("Registersleutel is niet geopend om te schrijven");
  std::string fout;
  MaakMappen(SpecialeMap(CSIDL_LOCAL_APPDATA) + "/Tressoma", fout);
  // Quoted, so that enclosing quotes of the value survive reading back.
  ini_->WriteString(open_, WaardeNaam(naam), "\"" + waarde + "\"");
}

// Removes only what the file holds. A value that is also in the built-in table then reads as the
// built-in one again.
bool TRegistry::DeleteValue(const std::string& naam) {
  if (open_.empty() || !schrijven_ || !ini_->ValueExists(open_, WaardeNaam(naam))) return false;
  ini_->DeleteKey(open_, WaardeNaam(naam));
  return true;
}

}  // namespace platform
