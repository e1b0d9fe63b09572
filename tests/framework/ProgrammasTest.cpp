/*
 * Exercises starting programs, opening links and documents, choosing a file, and reading version
 * and system names. Where a program has to run, a small shell script takes its place and appends
 * its arguments to a file named uit, which the test reads back. Answers to dialogs are set before
 * the call and the recorded dialogs are inspected after it. Programs that are started without
 * waiting finish in their own time, so those tests poll the file before comparing it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "framework/core/Instellingen.h"
#include "framework/Programmas.h"
#include "framework/core/Systeem.h"
#include "platform/FileDialog.h"
#include "platform/core/Files.h"
#include "platform/MessageDlg.h"
#include "platform/core/Registry.h"
#include "platform/core/Shell.h"
#include "tests/support/TestSupport.h"

using testsupport::LeesBestand;
using testsupport::SchrijfBestand;
namespace fs = std::filesystem;
using namespace platform;

namespace {

// Writes a script into map that logs each argument as a line of its own in map/uit and ends with
// exitCode. An argument containing a space thus stays one line, and several runs in the same map
// add up because the script appends.
std::string Schrijver(const std::string& map, int exitCode) {
  std::string pad = map + "/prog.sh";
  // The map stands between single quotes in the script, so its path may contain spaces but no
  // single quote.
  SchrijfBestand(pad, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + map + "/uit'; done\nexit " +
                          std::to_string(exitCode) + "\n");
  ::chmod(pad.c_str(), 0755);
  return pad;
}

// Polls at most 100 times and returns once the file has the asked number of line ends. Running out
// of time is not reported here; the caller's comparison of the file then fails.
void WachtOpRegels(const std::string& pad, size_t regels) {
  for (int i = 0; i < 100; ++i) {
    std::string t = LeesBestand(pad);
    if (static_cast<size_t>(std::count(t.begin(), t.end(), '\n')) >= regels) return;
    Slaap(20);
  }
}

TEST(Programmas, StartAndWait) {
  std::string map = testsupport::NieuweMap("start");
  int code = -1;
  // Exit code 4 is only known after the script has ended, so uit can be read below without
  // polling.
  EXPECT_TRUE(StartEnWacht(Schrijver(map, 4), {"/verysilent", "een twee"}, code));
  EXPECT_EQ(code, 4);
  EXPECT_EQ(LeesBestand(map + "/uit"), "/verysilent\neen twee\n");

  MeldingTest::Antwoord(mrOk);
  EXPECT_FALSE(StartEnWacht(map + "/geen", {"a"}, code));
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  // The message joins the path and the arguments with spaces, here the missing program followed by
  // a.
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "Could not create process:\r\n" + map + "/geen a");

  TProcesInfo info;
  EXPECT_TRUE(StartProgramma(Schrijver(map, 0), {"los"}, info));
  EXPECT_GT(info.pid, 0);
  EXPECT_FALSE(StartProgramma(map + "/geen", {}, info));
}

TEST(Programmas, BrowseStartsTheRegisteredBrowserWithTheAddressAsOneArgument) {
  std::string map = testsupport::NieuweMap("browser");
  TRegistry reg;
  reg.RootKey = TRootKey::HKEY_CLASSES_ROOT;
  ASSERT_TRUE(reg.OpenKey("\\http\\shell\\open\\command", true));
  // The script would log the -- if it were passed on. The file checked below holds only addresses,
  // so just the quoted program is taken from this command and the address is its single argument.
  reg.WriteString("", "\"" + Schrijver(map, 0) + "\" -- \"%1\"");

  // Only http and https addresses reach the browser; a news item or a page can carry any link.
  for (const char* ander : {"abcd", "file:///etc/passwd", "smb://server/deel/x.exe", "/usr/bin/xterm",
                            "javascript:alert(1)", "ftp://example.org/", "https://", "http:///etc/passwd",
                            "https://example.org/\nx", "mailto:a@example.org", "httpx://example.org"})
    EXPECT_FALSE(Browse(ander)) << ander;
  // A shell would split this at the space and the semicolon and expand $(x). One unchanged line in
  // uit shows that the address arrives as it is.
  const std::string adres = "https://example.org/a b?c=1;d=$(x)";
  EXPECT_TRUE(Browse(adres));
  WachtOpRegels(map + "/uit", 1);  // the browsers run apart: one at a time keeps their order
  // The scheme is accepted in capitals too, and the address is handed over without changing its
  // case.
  EXPECT_TRUE(Browse("HTTP://example.org/"));
  WachtOpRegels(map + "/uit", 2);
  EXPECT_EQ(LeesBestand(map + "/uit"), adres + "\nHTTP://example.org/\n");  // the others started nothing

  reg.WriteString("", Schrijver(map, 0) + " %1");  // no quoted program
  EXPECT_FALSE(Browse(adres));
  // Takes the command out of the shared registry again, so that later tests do not find this
  // browser.
  reg.DeleteValue("");
}

TEST(Programmas, DocumentsAndTheirPrograms) {
  std::string map = testsupport::NieuweMap("shell");
  // A missing document gives 2, the code that ShellFoutTekst turns into Bestand niet gevonden
  // further on.
  EXPECT_EQ(OpenMetShell(map + "/weg.pdf"), 2);
  SchrijfBestand(map + "/a.pdf", "%PDF");
  ZetOpener(Schrijver(map, 0));
  EXPECT_EQ(OpenMetShell(map + "/a.pdf"), 0);
  // The opener is shared state and is reset right after the call; the script was started by then
  // and only its output still has to arrive.
  ZetOpener("");
  WachtOpRegels(map + "/uit", 1);
  EXPECT_EQ(LeesBestand(map + "/uit"), map + "/a.pdf\n");

  std::string programma;
  MeldingTest::Antwoord(mrOk);
  EXPECT_FALSE(GeefBijbehorendProgramma(map + "/weg.pdf", programma));
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "Fout bij openen " + map + "/weg.pdf:  \r\nBestand niet gevonden");

  // Codes 0 and 8 share one text, and 27 gets the general text about a failed start.
  struct {
    int code;
    const char* tekst;
  } redenen[] = {{0, "Te weinig geheugen of bronnen beschikbaar"},
                 {8, "Te weinig geheugen of bronnen beschikbaar"},
                 {2, "Bestand niet gevonden"},
                 {3, "Opslaggebied niet gevonden"},
                 {5, "Toegang tot het bestand geweigerd"},
                 {11, "ongeldige EXE-file"},
                 {26, "Inbreuk op gedeelde bestanden of apparaten bij openen programma"},
                 {31, "Er is geen programmma verbonden met bestand"},
                 {27, "Fout bij opstarten programma"}};
  for (auto& r : redenen) EXPECT_EQ(ShellFoutTekst(r.code), r.tekst) << r.code;
}

TEST(Programmas, ChoosingAFixedFile) {
  BestandDialoogTest::Antwoord("/elders/map/tressomanetwerk.ini");
  // The chosen name differs from the requested one only in case, and is accepted.
  EXPECT_EQ(KiesBestand("TRESSOMANETWERK.INI", "Centraal instellingenbestand", ".ini", 0, "/start"),
            "/elders/map/tressomanetwerk.ini");
  ASSERT_EQ(BestandDialoogTest::Getoond().size(), 1u);
  const TOpenDialog& d = BestandDialoogTest::Getoond()[0];
  EXPECT_EQ(d.Filter, "Centraal instellingenbestand (TRESSOMANETWERK.INI) |TRESSOMANETWERK.INI");
  // The extension was passed as .ini and loses its dot; the next call passes ini without one.
  EXPECT_EQ(d.DefaultExt, "ini");
  EXPECT_EQ(d.InitialDir, "/start");
  EXPECT_TRUE(d.HideReadOnly && d.FileMustExist && d.PathMustExist);
  EXPECT_FALSE(d.ShowHelp);

  // Another name than the one asked for: the choice is refused with a message and the result is
  // empty.
  BestandDialoogTest::Antwoord("/elders/Tressoma.ini");
  MeldingTest::Antwoord(mrOk);
  EXPECT_EQ(KiesBestand("TressomaNetwerk.ini", "Centraal instellingenbestand", "ini", 205, ""), "");
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "U kunt hier alleen het bestand TressomaNetwerk.ini selecteren.");
  // The help button follows the help context: 0 in the first call hides it, 205 shows it.
  EXPECT_TRUE(BestandDialoogTest::Getoond()[1].ShowHelp);
  EXPECT_EQ(BestandDialoogTest::Getoond()[1].HelpContext, 205);

  BestandDialoogTest::Antwoord("");  // cancelled
  EXPECT_EQ(KiesBestand("", "Exportbestand", "csv", 0, ""), "");
  // Without a fixed name the filter is built from the extension, and any chosen name is returned
  // as it is.
  EXPECT_EQ(BestandDialoogTest::Getoond()[2].Filter, "Exportbestand (*.csv) |*.csv");
  BestandDialoogTest::Antwoord("/x/y.csv");
  EXPECT_EQ(KiesBestand("", "Exportbestand", "csv", 0, ""), "/x/y.csv");
}

TEST(Systeem, VersionsAndNames) {
  EXPECT_EQ(GeefBestandsVersie(""), "2022.1");
  EXPECT_EQ(GeefBestandsVersie("/usr/bin/ls"), "Geen versie-informatie beschikbaar voor /usr/bin/ls");
  // This is the name of the running test program, so renaming that program means changing this
  // line.
  EXPECT_EQ(GeefProgrammaNaam(), "test_framework");
  // One leading 9 is dropped, and only if a digit follows it: 912.7 becomes 12.7 and 99 becomes 9,
  // but 9.5 and a single 9 stay whole.
  struct {
    const char* in;
    const char* uit;
  } negens[] = {{"912.7", "12.7"}, {"9.5", "9.5"}, {"9", "9"}, {"12.7", "12.7"}, {"", ""}, {"99", "9"}};
  for (auto& n : negens) EXPECT_EQ(VersieZonderNegen(n.in), n.uit) << n.in;

  // The platform counts as well as the version: 4.0 gives 3 on platform 1 and 6 on platform 2.
  // Versions 6.2 and 6.3 share code 12, and combinations without a code, such as 6.4, give 0.
  struct {
    int major, minor, platformId, code;
  } versies[] = {{3, 10, 0, 1}, {3, 51, 2, 2}, {4, 0, 1, 3},  {4, 10, 1, 4},  {4, 90, 1, 5},  {4, 0, 2, 6},
                 {5, 0, 2, 7},  {5, 1, 2, 8},  {5, 2, 2, 9},  {6, 0, 2, 10},  {6, 1, 2, 11},  {6, 2, 2, 12},
                 {6, 3, 2, 12}, {10, 0, 2, 13}, {6, 4, 2, 0}, {11, 0, 2, 0}};
  for (auto& v : versies) EXPECT_EQ(BepaalWindowsVersie(v.major, v.minor, v.platformId), v.code) << v.major << "." << v.minor;
  // Without arguments the running system is judged; the tests run on Linux, so no Windows code
  // fits.
  EXPECT_EQ(BepaalWindowsVersie(), 0);
  EXPECT_EQ(WindowsVersieTekst().rfind("Linux versie ", 0), 0u) << WindowsVersieTekst();
  EXPECT_NE(WindowsVersieTekst().find(" build "), std::string::npos);
  EXPECT_FALSE(GeefComputerNaam().empty());
  EXPECT_LE(GeefComputerNaam().size(), 16u);
}

}  // namespace
