// The fixture of the almanac windows' tests: link files in a program folder,
// the almanac settings file and scrambled PDF data files, written by the test.
#pragma once
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/core/Files.h"
#include "tests/support/TestSupport.h"
#include "tests/tools/PdfProef.h"
#include "tests/tools/core/KtlProef.h"
#include "tools/core/AlmanakInstellingen.h"
#include "tools/core/KorScrambler.h"

namespace tarvoktest {

// The almanac settings file with these lines.
inline void SchrijfAlmanakIni(const std::string& inhoud) {
  std::filesystem::create_directories(std::filesystem::path(AlmanakIniPad()).parent_path());
  testsupport::SchrijfBestand(AlmanakIniPad(), inhoud);
}

// Scrambles the bytes into the data file with the default settings.
inline void SchrijfDataBestand(const std::string& pad, const std::string& bytes) {
  ASSERT_TRUE(TKorScrambler().SchrijfBestand(pad, bytes));
}

// A stand-in for the desktop's opener that writes its argument to `uit`.
inline std::string Opener(const std::string& map) {
  std::string pad = map + "/opener.sh";
  testsupport::SchrijfBestand(pad, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + map + "/uit'\n");
  ::chmod(pad.c_str(), 0755);
  return pad;
}

// Waits until the file has a line (the opener runs without being waited for).
inline std::string WachtOpRegel(const std::string& pad) {
  for (int i = 0; i < 200; ++i) {
    std::string t = testsupport::LeesBestand(pad);
    if (t.find('\n') != std::string::npos) return t;
    platform::Slaap(20);
  }
  return testsupport::LeesBestand(pad);
}

}  // namespace tarvoktest
