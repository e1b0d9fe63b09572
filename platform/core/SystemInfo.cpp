/*
 * Answers three kinds of question from separate sources: the program's version comes from a text
 * compiled in, a file's type from Qt's MIME database, and the system's name and version from uname
 * and QSysInfo. The version record is built on the version parser, so both accept the same paths
 * and give the same numbers.
 */
#include "platform/core/SystemInfo.h"

#include <sys/utsname.h>

#include <QFileInfo>
#include <QMimeDatabase>
#include <QSysInfo>

#include "platform/core/QtEdge.h"
#include "platform/core/SpecialFolders.h"

#ifndef QUILOR_VERSIE
#define QUILOR_VERSIE "0.0"
#endif

namespace platform {

bool BestandsVersie(const std::string& bestand, TVersie& versie) {
  // An empty path stands for the running program itself. On a refusal `versie` keeps what the
  // caller had in it.
  if (!bestand.empty() && bestand != ProgrammaPad()) return false;
  versie = {};
  int* delen[] = {&versie.major, &versie.minor, &versie.release, &versie.build};
  int i = 0;
  // Each digit shifts its part one decimal place and each dot moves to the next part: "1.12.3"
  // gives 1, 12, 3 and a build of 0. A fourth dot ends the loop.
  for (const char* p = QUILOR_VERSIE; *p && i < 4; ++p) {
    if (*p == '.') ++i;
    else *delen[i] = *delen[i] * 10 + (*p - '0');
  }
  return true;
}

bool BestandsVersieRecord(const std::string& bestand, TVersieRecord& record) {
  TVersie v;
  if (!BestandsVersie(bestand, v)) return false;
  const std::string versie = std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.release) +
                             "." + std::to_string(v.build);
  const std::string naam = StdStr(QFileInfo(QStr(ProgrammaPad())).fileName());
  record = {};
  record.CompanyName = "Pellion Software";
  record.FileDescription = "Quilor2022 Veltra";
  record.FileVersion = versie;
  record.InternalName = "Quilor2022";
  record.LegalCopyRight = "Copyright (c) 2021-2022 Pellion Software";
  record.OriginalFileName = naam;
  record.ProductName = "Quilor2022";
  record.ProductVersion = versie;
#ifndef NDEBUG
  record.vlaggen = 1;
#endif
  record.bestandsType = 1;
  return true;
}

std::string BestandsTypeNaam(const std::string& bestand) {
  const QString pad = QStr(bestand);
  if (!QFileInfo::exists(pad)) return {};
  return StdStr(QMimeDatabase().mimeTypeForFile(pad).comment()).substr(0, 80);
}

TSysteemVersie SysteemVersie() {
  TSysteemVersie v;
  struct utsname u;
  if (::uname(&u) == 0) {
    v.naam = u.sysname;
    v.build = u.release;
    // Reads only the leading two numbers: "6.1.0-13" gives 6 and 1, and the rest remains available
    // in `build`.
    const char* p = u.release;
    while (*p >= '0' && *p <= '9') v.major = v.major * 10 + (*p++ - '0');
    if (*p == '.') ++p;
    while (*p >= '0' && *p <= '9') v.minor = v.minor * 10 + (*p++ - '0');
  }
  v.omschrijving = StdStr(QSysInfo::prettyProductName());
  return v;
}

}  // namespace platform
