/*
 * Walks a folder tree level by level from a queue and collects the folders that hold a file whose
 * name fits a wildcard pattern. A folder taken from the queue is reported to the callback, read
 * once, and its sorted subfolders join the end of the queue. The stop flag is a global that code
 * run by the callback can set; the loop tests it before taking the next folder.
 */
#include "import/ZoekOpslaggebieden.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <system_error>

uint8_t StopZoeken = 0;

namespace {

char Klein(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool Past(const char* n, const char* p) {
  for (; *p; ++p, ++n) {
    if (*p == '*') {
      // The star tries the rest of the name from here, the empty rest last: "*.A22a" against
      // "x.a22a" fails at "x" and then fits from the dot.
      for (const char* r = n;; ++r) {
        if (Past(r, p + 1)) return true;
        if (!*r) return false;
      }
    }
    if (!*n || (*p != '?' && Klein(*p) != Klein(*n))) return false;
  }
  return !*n;
}

}  // namespace

bool PastOpBestandsPatroon(const std::string& naam, const std::string& patroon) { return Past(naam.c_str(), patroon.c_str()); }

std::vector<std::string> ZoekOpslaggebieden(const std::string& start, const std::string& patroon,
                                            const std::function<void(const std::string&)>& perMap) {
  namespace fs = std::filesystem;
  StopZoeken = 0;
  std::vector<std::string> gevonden;
  std::deque<std::string> wachtrij;
  wachtrij.push_back(!start.empty() && start.back() == '/' ? start : start + "/");
  while (!wachtrij.empty() && !StopZoeken) {
    const std::string map = wachtrij.front();
    wachtrij.pop_front();
    if (perMap) perMap(map);
    bool past = false;
    std::vector<std::string> onder;
    std::error_code ec;
    for (fs::directory_iterator it(map, ec), eind; !ec && it != eind; it.increment(ec)) {
      std::error_code ec2;
      const fs::file_status st = it->symlink_status(ec2);
      // symlink_status looks at the entry itself, so a link to a higher folder cannot make the
      // walk go round in circles.
      if (ec2 || fs::is_symlink(st)) continue;
      const std::string naam = it->path().filename().string();
      if (fs::is_directory(st)) onder.push_back(map + naam + "/");
      else if (!past && PastOpBestandsPatroon(naam, patroon)) past = true;
    }
    if (past) gevonden.push_back(map);
    // The system gives entries in no fixed order; sorting makes the result repeatable.
    std::sort(onder.begin(), onder.end());
    wachtrij.insert(wachtrij.end(), onder.begin(), onder.end());
  }
  return gevonden;
}
