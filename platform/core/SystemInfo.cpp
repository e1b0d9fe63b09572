#include "platform/core/SystemInfo.h"

#include <sys/utsname.h>

#include <QSysInfo>

#include "platform/core/QtEdge.h"
#include "platform/core/SpecialFolders.h"

#ifndef QUILOR_VERSIE
#define QUILOR_VERSIE "0.0"
#endif

namespace platform {

bool BestandsVersie(const std::string& bestand, TVersie& versie) {
  if (!bestand.empty() && bestand != ProgrammaPad()) return false;
  versie = {};
  int* delen[] = {&versie.major, &versie.minor, &versie.release, &versie.build};
  int i = 0;
  for (const char* p = QUILOR_VERSIE; *p && i < 4; ++p) {
    if (*p == '.') ++i;
    else *delen[i] = *delen[i] * 10 + (*p - '0');
  }
  return true;
}

TSysteemVersie SysteemVersie() {
  TSysteemVersie v;
  struct utsname u;
  if (::uname(&u) == 0) {
    v.naam = u.sysname;
    v.build = u.release;
    const char* p = u.release;
    while (*p >= '0' && *p <= '9') v.major = v.major * 10 + (*p++ - '0');
    if (*p == '.') ++p;
    while (*p >= '0' && *p <= '9') v.minor = v.minor * 10 + (*p++ - '0');
  }
  v.omschrijving = StdStr(QSysInfo::prettyProductName());
  return v;
}

}  // namespace platform
