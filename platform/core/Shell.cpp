/*
 * Opens a document or address by starting the desktop's opener, and finds a document's program by
 * walking the XDG association data. That search goes from the file's MIME type to its ancestors;
 * for each type it reads the mimeapps.list files first and the MimeType keys of the desktop
 * entries after them. The entry found is turned into a program path through its Exec line. Folder
 * order is precedence throughout, with the user's folders before the system's.
 */
#include "platform/core/Shell.h"

#include <QMimeDatabase>
#include <QStringList>
#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/core/Cp1252.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "platform/core/Processes.h"
#include "platform/core/QtEdge.h"
#include "platform/core/SpecialFolders.h"

namespace platform {
namespace {

// An empty string stands for xdg-open. As a static inside the function it is made at first use,
// whatever the order in which other statics are initialised.
std::string& Opener() {
  static std::string p;
  return p;
}

std::string Omgeving(const char* naam) {
  const char* w = std::getenv(naam);
  return w ? SysteemPad(w) : std::string();
}

// Empty parts are dropped, so "a;;b;" gives a and b, and the semicolon that closes a list in a
// desktop file adds no item.
std::vector<std::string> Lijst(const std::string& tekst, char scheider) {
  std::vector<std::string> uit;
  std::string deel;
  std::istringstream in(tekst);
  while (std::getline(in, deel, scheider))
    if (!deel.empty()) uit.push_back(deel);
  return uit;
}

// XDG configuration and data folders, the user's first. With QUILOR_ROOT only
// the folders under it.
void XdgMappen(std::vector<std::string>& config, std::vector<std::string>& data) {
  config.clear();
  data.clear();
  // Returning here keeps the system folders out of the search.
  if (!QuilorRoot().empty()) {
    config.push_back(QuilorRoot() + "/config");
    data.push_back(QuilorRoot() + "/data");
    return;
  }
  std::string thuis = Omgeving("HOME");
  std::string ch = Omgeving("XDG_CONFIG_HOME"), dh = Omgeving("XDG_DATA_HOME");
  config.push_back(!ch.empty() ? ch : thuis + "/.config");
  data.push_back(!dh.empty() ? dh : thuis + "/.local/share");
  std::string cd = Omgeving("XDG_CONFIG_DIRS"), dd = Omgeving("XDG_DATA_DIRS");
  for (auto& m : Lijst(cd.empty() ? "/etc/xdg" : cd, ':')) config.push_back(m);
  for (auto& m : Lijst(dd.empty() ? "/usr/local/share:/usr/share" : dd, ':')) data.push_back(m);
}

// The path of an installed desktop entry, empty when there is none.
std::string ZoekDesktop(const std::vector<std::string>& data, const std::string& id) {
  for (const auto& d : data) {
    std::string p = d + "/applications/" + id;
    if (BestaatBestand(p)) return p;
  }
  return {};
}

std::string EersteGeinstalleerde(const std::vector<std::string>& data, const std::string& ids) {
  for (const auto& id : Lijst(ids, ';')) {
    std::string p = ZoekDesktop(data, id);
    if (!p.empty()) return p;
  }
  return {};
}

// The program of a desktop entry's Exec line, found in PATH; empty when missing.
std::string ProgrammaVan(const std::string& desktop) {
  TIniFile ini(desktop);
  std::string exec = Utf8NaarCp1252(ini.ReadString("Desktop Entry", "Exec", ""));
  std::string prog;
  size_t i = 0;
  while (i < exec.size() && exec[i] == ' ') ++i;
  if (i < exec.size() && exec[i] == '"') {
    size_t e = exec.find('"', i + 1);
    prog = exec.substr(i + 1, e == std::string::npos ? std::string::npos : e - i - 1);
  } else {
    // Without a space find gives npos, and npos - i still reaches past the end, so substr takes
    // the whole rest. For "editor %U" the count is 6 and the field code %U falls away.
    prog = exec.substr(i, exec.find(' ', i) - i);
  }
  if (prog.empty()) return {};
  if (prog.find('/') != std::string::npos) return BestaatBestand(prog) ? prog : std::string();
  for (const auto& m : Lijst(Omgeving("PATH"), ':')) {
    std::string p = m + "/" + prog;
    if (BestaatBestand(p)) return p;
  }
  return {};
}

}  // namespace

void ZetOpener(const std::string& programma) { Opener() = programma; }

int OpenMetOpener(const std::string& document, bool isBestand) {
  if (isBestand && !BestaatIets(document)) return SE_ERR_FNF;
  TProcesInfo info;
  int fout = 0;
  if (StartProces(Opener().empty() ? "xdg-open" : Opener(), {document}, info, fout)) return 0;
  // ENOENT here concerns the opener, as a missing document was already refused above.
  return fout == ENOENT ? 1155 : SysteemFoutCode(fout);
}

int ZoekBijbehorendProgramma(const std::string& document, std::string& programma) {
  programma.clear();
  if (!BestaatBestand(document)) return SE_ERR_FNF;
  QMimeDatabase db;
  QMimeType soort = db.mimeTypeForFile(QStr(document));
  // The type itself goes first, so an ancestor such as text/plain counts only when the more
  // specific type has given no result.
  std::vector<std::string> soorten{StdStr(soort.name())};
  for (const QString& s : soort.allAncestors()) soorten.push_back(StdStr(s));

  std::vector<std::string> config, data;
  XdgMappen(config, data);
  std::vector<std::string> lijsten;
  for (const auto& c : config) lijsten.push_back(c + "/mimeapps.list");
  for (const auto& d : data) lijsten.push_back(d + "/applications/mimeapps.list");

  for (const auto& mime : soorten) {
    // The sections form the outer loop: a default in a system list goes before an added
    // association in the user's own list.
    for (const char* sectie : {"Default Applications", "Added Associations"}) {
      for (const auto& l : lijsten) {
        if (!BestaatBestand(l)) continue;
        TIniFile ini(l);
        std::string desktop = EersteGeinstalleerde(data, ini.ReadString(sectie, mime, ""));
        if (desktop.empty()) continue;
        programma = ProgrammaVan(desktop);
        // The first installed entry decides, and without its program the search ends here. The
        // MimeType scan below does go on to the next entry.
        return programma.empty() ? SE_ERR_NOASSOC : SE_OK;
      }
    }
    for (const auto& d : data) {
      std::vector<TMapItem> items;
      int fout;
      if (!LeesMap(d + "/applications", items, fout)) continue;
      for (const auto& item : items) {
        // The length test has to come first, because size() - 8 would wrap round for a shorter
        // name.
        if (!item.bestand || item.naam.size() < 8 || item.naam.substr(item.naam.size() - 8) != ".desktop") continue;
        std::string pad = d + "/applications/" + item.naam;
        TIniFile ini(pad);
        for (const auto& m : Lijst(ini.ReadString("Desktop Entry", "MimeType", ""), ';')) {
          if (m != mime) continue;
          programma = ProgrammaVan(pad);
          if (!programma.empty()) return SE_OK;
        }
      }
    }
  }
  return SE_ERR_NOASSOC;
}

}  // namespace platform
