/*
 * Handles an ini file as a list of lines, so comments, blank lines and their order survive a
 * change. Reads take their lines from Regels, which caches them until the file's stat data
 * changes. Changes go through Wijzig, which edits the content HerschrijfBestand hands it and not
 * the cached lines, and then drops the cache. ZoekSectie locates a section for both. The integer
 * and boolean calls end in the virtual ReadString and WriteString, so a subclass overriding those
 * two changes the typed calls as well.
 */
#include "platform/core/IniFile.h"

#include <sys/stat.h>

#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "platform/core/NumConv.h"
#include "platform/core/SpecialFolders.h"

namespace platform {
namespace {

// Folds ASCII letters only: accented Windows-1252 letters match only byte for byte.
char Klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool Gelijk(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Klein(a[i]) != Klein(b[i])) return false;
  return true;
}

// The result is a view into the caller's text, which must outlive it.
std::string_view Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

// "[name]": true with the name.
bool IsSectie(std::string_view regel, std::string_view& naam) {
  std::string_view t = Trim(regel);
  if (t.empty() || t[0] != '[') return false;
  size_t eind = t.find(']');
  // The name starts at index 1, so "[ab]" with "]" at 3 gives length 2. Without a "]" the rest of
  // the line is the name; text after the "]" is ignored.
  naam = Trim(t.substr(1, eind == std::string_view::npos ? std::string_view::npos : eind - 1));
  return true;
}

// "key=value" (not a comment): true with both parts trimmed.
bool IsSleutel(std::string_view regel, std::string_view& sleutel, std::string_view& waarde) {
  std::string_view t = Trim(regel);
  if (t.empty() || t[0] == ';' || t[0] == '[') return false;
  // The first "=" splits, so "a=b=c" gives key "a" and value "b=c".
  size_t is = t.find('=');
  if (is == std::string_view::npos) return false;
  sleutel = Trim(t.substr(0, is));
  waarde = Trim(t.substr(is + 1));
  return true;
}

std::string ZonderAanhalingstekens(std::string_view w) {
  // The length check keeps a lone quote from counting as both ends of a pair.
  if (w.size() >= 2 && (w.front() == '"' || w.front() == '\'') && w.back() == w.front())
    w = w.substr(1, w.size() - 2);
  return std::string(w);
}

std::vector<std::string> Splits(const std::string& inhoud) {
  std::vector<std::string> regels;
  size_t i = 0;
  while (i < inhoud.size()) {
    size_t j = inhoud.find('\n', i);
    // A last line without a line end still counts, while a final line end adds no empty line:
    // "a\nb" and "a\nb\n" both give two lines.
    if (j == std::string::npos) j = inhoud.size();
    size_t e = j;
    if (e > i && inhoud[e - 1] == '\r') --e;
    regels.emplace_back(inhoud.substr(i, e - i));
    i = j + 1;
  }
  return regels;
}

std::string Samen(const std::vector<std::string>& regels) {
  std::string uit;
  for (const auto& r : regels) {
    uit += r;
    uit += "\r\n";
  }
  return uit;
}

// Index range [begin, einde) of the lines of the first section named so, the
// header at begin - 1; begin = 0 when there is none.
void ZoekSectie(const std::vector<std::string>& regels, const std::string& sectie, size_t& begin, size_t& einde) {
  // Zero can mean "not found" because a header at index 0 already gives begin 1. For the lines
  // "[a]", "x=1", "[b]", section "a" gives begin 1 and einde 2.
  begin = einde = 0;
  for (size_t i = 0; i < regels.size(); ++i) {
    std::string_view naam;
    if (!IsSectie(regels[i], naam)) continue;
    // Any next header closes the range, even one repeating the same name.
    if (begin) {
      einde = i;
      return;
    }
    if (Gelijk(naam, sectie)) begin = i + 1;
  }
  if (begin) einde = regels.size();
}

void ControleerRegel(const std::string& tekst, const std::string& bestand) {
  if (tekst.find_first_of("\r\n") != std::string::npos)
    throw Exception("Kan niet schrijven naar " + bestand + ": een regelovergang in \"" + tekst + "\"");
}

}  // namespace

TIniFile::TIniFile(const std::string& bestandsNaam) : naam_(bestandsNaam) {
  pad_ = bestandsNaam.find('/') == std::string::npos && !bestandsNaam.empty()
             ? SpecialeMap(CSIDL_WINDOWS) + "/" + bestandsNaam
             : bestandsNaam;
}

// The returned reference is to regels_ itself, so a later call can change the lines under a caller
// that still holds it.
const std::vector<std::string>& TIniFile::Regels() {
  struct stat st;
  Stempel nu;
  // The stat comes before the read on purpose: if the file changes in between, the old stamp no
  // longer matches at the next call and the file is read again. The other way round, old lines
  // could be kept under a new stamp.
  if (::stat(NativePad(pad_).c_str(), &st) == 0) {
    nu.bestaat = true;
    nu.dev = st.st_dev;
    // The inode reveals a file replaced by a rename, even when size and time are equal.
    nu.ino = st.st_ino;
    nu.grootte = st.st_size;
    nu.tijd = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  }
  if (gelezen_ && nu == stempel_) return regels_;
  regels_.clear();
  std::string inhoud;
  int fout = 0;
  // A missing or unreadable file leaves the list empty, so lookups fall back to their defaults.
  if (nu.bestaat && LeesBestand(pad_, inhoud, fout)) regels_ = Splits(inhoud);
  stempel_ = nu;
  gelezen_ = true;
  return regels_;
}

// Runs `wijziging` on the lines of the current content; it returns false when it changed nothing,
// and that answer is passed on to HerschrijfBestand.
template <class F>
void TIniFile::Wijzig(F wijziging) {
  int fout = 0;
  bool ok = HerschrijfBestand(
      pad_,
      [&](const std::string& oud, bool, std::string& nieuw) {
        std::vector<std::string> regels = Splits(oud);
        if (!wijziging(regels)) return false;
        nieuw = Samen(regels);
        return true;
      },
      fout);
  // Cleared before the throw, so that the next read goes to the file after a failure too.
  gelezen_ = false;
  if (!ok) throw Exception("Kan niet schrijven naar " + naam_ + ": " + SysteemFoutTekst(fout));
}

std::string TIniFile::ReadString(const std::string& sectie, const std::string& sleutel,
                                 const std::string& standaard) {
  const auto& regels = Regels();
  size_t begin, einde;
  ZoekSectie(regels, sectie, begin, einde);
  for (size_t i = begin; begin && i < einde; ++i) {
    std::string_view s, w;
    if (IsSleutel(regels[i], s, w) && Gelijk(s, sleutel)) return ZonderAanhalingstekens(w);
  }
  return standaard;
}

void TIniFile::WriteString(const std::string& sectie, const std::string& sleutel, const std::string& waarde) {
  // Checked before Wijzig, so refused text never reaches the file.
  ControleerRegel(sectie, naam_);
  ControleerRegel(sleutel, naam_);
  ControleerRegel(waarde, naam_);
  const std::string regel = sleutel + "=" + waarde;
  Wijzig([&](std::vector<std::string>& regels) {
    size_t begin, einde;
    ZoekSectie(regels, sectie, begin, einde);
    if (!begin) {
      regels.push_back("[" + sectie + "]");
      regels.push_back(regel);
      return true;
    }
    // A new key goes after the last non-blank line of the section, or right after the header if
    // there is none. With "[a]", "x=1", "", "[b]" laatste becomes 1 and the key is inserted at 2,
    // which keeps the blank line before "[b]".
    size_t laatste = begin - 1;
    for (size_t i = begin; i < einde; ++i) {
      std::string_view s, w;
      if (IsSleutel(regels[i], s, w) && Gelijk(s, sleutel)) {
        // The comparison is exact: an identical line needs no rewrite, but a different spelling of
        // the key or spaces around "=" are replaced by the caller's form.
        if (regels[i] == regel) return false;
        regels[i] = regel;
        return true;
      }
      if (!Trim(regels[i]).empty()) laatste = i;
    }
    regels.insert(regels.begin() + static_cast<std::ptrdiff_t>(laatste + 1), regel);
    return true;
  });
}

int32_t TIniFile::ReadInteger(const std::string& sectie, const std::string& sleutel, int32_t standaard) {
  std::string w = ReadString(sectie, sleutel, "");
  int32_t uit;
  int pos;
  // The whole value must be a number: "12a" gives `standaard`, just like an empty value or a
  // missing key.
  return !w.empty() && ParseInt32(w, uit, pos) ? uit : standaard;
}

void TIniFile::WriteInteger(const std::string& sectie, const std::string& sleutel, int32_t waarde) {
  WriteString(sectie, sleutel, IntToStr(waarde));
}

// Words such as "true" are no number and so give `standaard`.
bool TIniFile::ReadBool(const std::string& sectie, const std::string& sleutel, bool standaard) {
  return ReadInteger(sectie, sleutel, standaard ? 1 : 0) != 0;
}

void TIniFile::WriteBool(const std::string& sectie, const std::string& sleutel, bool waarde) {
  WriteString(sectie, sleutel, waarde ? "1" : "0");
}

void TIniFile::ReadSection(const std::string& sectie, TStringList& namen) {
  namen.Clear();
  const auto& regels = Regels();
  size_t begin, einde;
  ZoekSectie(regels, sectie, begin, einde);
  for (size_t i = begin; begin && i < einde; ++i) {
    std::string_view s, w;
    if (IsSleutel(regels[i], s, w)) namen.Add(std::string(s));
  }
}

void TIniFile::ReadSections(TStringList& namen) {
  namen.Clear();
  for (const auto& r : Regels()) {
    std::string_view naam;
    if (IsSectie(r, naam)) namen.Add(std::string(naam));
  }
}

// A header without any key lines gives false.
bool TIniFile::SectionExists(const std::string& sectie) {
  TStringList namen;
  ReadSection(sectie, namen);
  return namen.Count() > 0;
}

bool TIniFile::ValueExists(const std::string& sectie, const std::string& sleutel) {
  TStringList namen;
  ReadSection(sectie, namen);
  return namen.IndexOf(sleutel) >= 0;
}

void TIniFile::DeleteKey(const std::string& sectie, const std::string& sleutel) {
  if (!BestaatBestand(pad_)) return;
  Wijzig([&](std::vector<std::string>& regels) {
    size_t begin, einde;
    ZoekSectie(regels, sectie, begin, einde);
    for (size_t i = begin; begin && i < einde; ++i) {
      std::string_view s, w;
      if (IsSleutel(regels[i], s, w) && Gelijk(s, sleutel)) {
        // Returns straight after the erase, since einde is no longer right then. A later duplicate
        // of the key stays and becomes the one that reads find.
        regels.erase(regels.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
      }
    }
    return false;
  });
}

void TIniFile::EraseSection(const std::string& sectie) {
  if (!BestaatBestand(pad_)) return;
  Wijzig([&](std::vector<std::string>& regels) {
    bool gewist = false;
    for (;;) {
      size_t begin, einde;
      // Searched afresh in each round because the erase shifts the indices. Unlike DeleteKey, this
      // removes every section of the name; each round takes out at least a header, so the loop
      // ends.
      ZoekSectie(regels, sectie, begin, einde);
      if (!begin) return gewist;
      regels.erase(regels.begin() + static_cast<std::ptrdiff_t>(begin - 1),
                   regels.begin() + static_cast<std::ptrdiff_t>(einde));
      gewist = true;
    }
  });
}

}  // namespace platform
