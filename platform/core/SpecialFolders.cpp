/*
 * Maps folder numbers to paths in one of two ways: under QUILOR_ROOT when that is set, else
 * through the XDG variables and Qt. The environment is read afresh at each call, so a changed
 * variable takes effect at once. Outside the root only the user's configuration and data folders
 * are passed to MaakMappen; the others are just named.
 */
#include "platform/core/SpecialFolders.h"

#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>

#include "platform/core/Files.h"
#include "platform/core/QtEdge.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Folder number -> sub-folder under QUILOR_ROOT.
struct TSpecialeMap {
  int csidl;
  const char* onderRoot;
};
const TSpecialeMap kSpecialeMappen[] = {
    {CSIDL_PERSONAL, "Documents"},     {CSIDL_DESKTOPDIRECTORY, "Desktop"},
    {CSIDL_APPDATA, "config"},         {CSIDL_LOCAL_APPDATA, "data"},
    {CSIDL_COMMON_APPDATA, "common"},  {CSIDL_WINDOWS, "windows"},
};

// Turns "/a//" into "/a" but keeps a lone "/", which would otherwise become the empty string that
// callers read as not set.
std::string ZonderSlash(std::string p) {
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

std::string OnderRoot(const std::string& sub) {
  std::string map = QuilorRoot() + "/" + sub;
  std::string fout;
  MaakMappen(map, fout);
  return map;
}

std::string Omgeving(const char* naam) {
  const char* w = std::getenv(naam);
  return w ? SysteemPad(w) : std::string();
}

std::string Thuis() {
  std::string h = Omgeving("HOME");
  return h.empty() ? std::string() : ZonderSlash(h);
}

// A per-user folder outside QUILOR_ROOT, created when missing.
std::string Gebruikersmap(const std::string& p) {
  if (p.empty() || p[0] != '/') return {};
  std::string fout;
  MaakMappen(p, fout);
  return ZonderSlash(p);
}

}  // namespace

std::string QuilorRoot() { return ZonderSlash(Omgeving("QUILOR_ROOT")); }

std::string SpecialeMap(int csidl) {
  const TSpecialeMap* gevonden = nullptr;
  for (const auto& m : kSpecialeMappen)
    if (m.csidl == csidl) gevonden = &m;
  if (!gevonden) return {};
  if (!QuilorRoot().empty()) return OnderRoot(gevonden->onderRoot);

  switch (csidl) {
    case CSIDL_PERSONAL:
      return ZonderSlash(StdStr(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
    case CSIDL_DESKTOPDIRECTORY:
      return ZonderSlash(StdStr(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)));
    case CSIDL_APPDATA:
    // Both numbers share one folder here, whereas under the root they are kept apart as config and
    // windows.
    case CSIDL_WINDOWS: {
      std::string c = Omgeving("XDG_CONFIG_HOME");
      // A relative value counts as not set, and without HOME the path stays empty, which
      // Gebruikersmap passes on as empty.
      if (c.empty() || c[0] != '/') c = Thuis().empty() ? std::string() : Thuis() + "/.config";
      return Gebruikersmap(c);
    }
    case CSIDL_LOCAL_APPDATA: {
      std::string d = Omgeving("XDG_DATA_HOME");
      if (d.empty() || d[0] != '/') d = Thuis().empty() ? std::string() : Thuis() + "/.local/share";
      return Gebruikersmap(d);
    }
    case CSIDL_COMMON_APPDATA: {
      std::string dirs = Omgeving("XDG_CONFIG_DIRS");
      // Only the first folder counts: "/etc/a:/etc/b" gives "/etc/a". Without a colon substr takes
      // the whole text.
      std::string eerste = dirs.substr(0, dirs.find(':'));
      return eerste.empty() || eerste[0] != '/' ? std::string("/etc/xdg") : ZonderSlash(eerste);
    }
  }
  return {};
}

std::string TempMap() {
  if (!QuilorRoot().empty()) return OnderRoot("tmp");
  std::string t = Omgeving("TMPDIR");
  return t.empty() || t[0] != '/' ? std::string("/tmp") : ZonderSlash(t);
}

std::string ProgrammaPad() {
  std::error_code ec;
  // With the error code passed in, a link that cannot be read does not throw; under the root a
  // fixed file name then serves, elsewhere the result is empty.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  std::string naam = ec ? std::string("quilor2022") : SysteemPad(exe.filename().string());
  if (!QuilorRoot().empty()) return OnderRoot("programma") + "/" + naam;
  return ec ? std::string() : SysteemPad(exe.string());
}

}  // namespace platform
