/*
 * Starts real child processes on a POSIX system and checks what reached them and what came back. A
 * small shell script, written into a fresh directory, appends its arguments to a result file and
 * exits with 3, so a test can compare that file with what it passed. The process tests wait for
 * the children they start; the opener test gets no process to wait for and polls the result file
 * instead. Opener and desktop settings outlive one call, so the tests that change them set or
 * clear them again at the end.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "platform/core/Files.h"
#include "platform/core/Processes.h"
#include "platform/core/Shell.h"
#include "tests/support/TestSupport.h"

using namespace platform;
using testsupport::LeesBestand;
using testsupport::SchrijfBestand;

namespace {

// A script that writes each of its arguments on a line of `uit`.
std::string Schrijver(const std::string& map, const std::string& uit) {
  std::string pad = map + "/schrijver.sh";
  // The result path stands between single quotes in the script, so it must not hold a single quote
  // itself. Appending lets several runs share one result file.
  SchrijfBestand(pad, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + uit + "'; done\nexit 3\n");
  ::chmod(pad.c_str(), 0755);
  return pad;
}

TEST(Processes, ArgumentsArriveAsTheyAreAndTheExitCodeComesBack) {
  std::string map = testsupport::NieuweMap("proces");
  std::string prog = Schrijver(map, map + "/uit");
  TProcesInfo info;
  int nr = 0, code = -1;
  // No shell may interpret these: `$(rm -rf /)` and `x;y` have to arrive as plain text, and the
  // space in `a b` must not split it in two.
  ASSERT_TRUE(StartProces(prog, {"a b", "$(rm -rf /)", "x;y", "\"q\"", "ë"}, info, nr));
  ASSERT_TRUE(WachtOpProces(info, code));
  EXPECT_EQ(code, 3);
  EXPECT_EQ(LeesBestand(map + "/uit"), "a b\n$(rm -rf /)\nx;y\n\"q\"\n\xC3\xAB\n");
  EXPECT_FALSE(WachtOpProces(info, code));  // waited for already

  EXPECT_FALSE(StartProces(map + "/bestaat-niet", {}, info, nr));
  EXPECT_EQ(nr, ENOENT);
  EXPECT_FALSE(StartProces("", {}, info, nr));
}

TEST(Processes, AProcessThatEndedBeforeTheWaitStillGivesItsCode) {
  TProcesInfo eerste, tweede;
  int nr = 0, code = -1;
  ASSERT_TRUE(StartProces("true", {}, eerste, nr));
  // The pause lets the first child end before the second is started. Their codes differ, 0 and 1,
  // so mixing up the two would show.
  Slaap(200);
  ASSERT_TRUE(StartProces("false", {}, tweede, nr));  // reaps the first meanwhile
  ASSERT_TRUE(WachtOpProces(eerste, code));
  EXPECT_EQ(code, 0);
  ASSERT_TRUE(WachtOpProces(tweede, code));
  EXPECT_EQ(code, 1);
}

TEST(Processes, TheOwnNumberIsTheOneTheSystemKnowsThisProcessBy) {
  EXPECT_EQ(std::to_string(EigenProcesNummer()), std::filesystem::read_symlink("/proc/self").string());
}

TEST(Shell, TheOpenerGetsTheDocumentAsItsOneArgument) {
  std::string map = testsupport::NieuweMap("opener");
  ZetOpener(Schrijver(map, map + "/uit"));
  std::string doc = map + "/rapport met 'quote'.pdf";
  SchrijfBestand(doc, "%PDF");
  // The script ends with 3, yet 0 is expected: the result tells that the opener was started, not
  // how it ended.
  EXPECT_EQ(OpenMetOpener(doc, true), 0);
  EXPECT_EQ(OpenMetOpener("https://example.org/?a=1&b=2", false), 0);
  EXPECT_EQ(OpenMetOpener(map + "/weg.pdf", true), SE_ERR_FNF);
  ZetOpener(map + "/geen-opener");
  EXPECT_EQ(OpenMetOpener(doc, true), 1155);
  ZetOpener("");
  std::string uit = LeesBestand(map + "/uit");
  // The openers run on their own, so their lines may come late and in either order. The loop looks
  // again up to 100 times until two line ends are there, and the checks below search the text
  // instead of comparing it whole.
  for (int i = 0; i < 100 && std::count(uit.begin(), uit.end(), '\n') < 2; ++i) {
    Slaap(20);
    uit = LeesBestand(map + "/uit");
  }
  EXPECT_NE(uit.find(NativePad(doc) + "\n"), std::string::npos);
  EXPECT_NE(uit.find("https://example.org/?a=1&b=2\n"), std::string::npos);
}

TEST(Shell, TheAssociatedProgramComesFromTheXdgDefaults) {
  const std::string& r = testsupport::TestRoot();
  std::string map = testsupport::NieuweMap("associatie");
  std::string prog = Schrijver(map, map + "/uit");
  std::filesystem::create_directories(r + "/data/applications");
  std::filesystem::create_directories(r + "/config");
  SchrijfBestand(r + "/data/applications/lezer.desktop",
                 "[Desktop Entry]\nType=Application\nExec=\"" + prog + "\" %f\nMimeType=application/pdf;\n");
  SchrijfBestand(r + "/data/applications/kladblok.desktop",
                 "[Desktop Entry]\nType=Application\nExec=" + prog + " %U\n");
  // No weg.desktop is installed, so the lookup for text/plain has to go on to the second name in
  // the list.
  SchrijfBestand(r + "/config/mimeapps.list", "[Default Applications]\ntext/plain=weg.desktop;kladblok.desktop;\n");
  SchrijfBestand(map + "/a.txt", "tekst");
  SchrijfBestand(map + "/b.pdf", "%PDF-1.4\n");
  SchrijfBestand(map + "/c.onbekend-soort", std::string("\x01\x02\x03", 3));

  std::string gevonden;
  EXPECT_EQ(ZoekBijbehorendProgramma(map + "/a.txt", gevonden), SE_OK);  // first installed default
  EXPECT_EQ(gevonden, prog);
  EXPECT_EQ(ZoekBijbehorendProgramma(map + "/b.pdf", gevonden), SE_OK);  // by its MimeType entry
  EXPECT_EQ(gevonden, prog);
  EXPECT_EQ(ZoekBijbehorendProgramma(map + "/c.onbekend-soort", gevonden), SE_ERR_NOASSOC);
  EXPECT_EQ(ZoekBijbehorendProgramma(map + "/weg.txt", gevonden), SE_ERR_FNF);
  // These files lie under the common test root and not in this test's own directory, so they would
  // otherwise stay for later lookups. The checks above are EXPECTs, so a failing one still lets
  // this clean-up run.
  std::filesystem::remove(r + "/config/mimeapps.list");
  std::filesystem::remove_all(r + "/data/applications");
}

}  // namespace
