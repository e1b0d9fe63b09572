/*
 * Drives the loadable module and its command-line program from outside, as a host program would:
 * load the library, look up exports by name, create a module and call it with the returned handle.
 * The fixture gives every test its own program and data folders, joined by the settings file. The
 * module works on files of fixed 753-byte records in the Status folder, so the tests plant records
 * there and compare bytes afterwards. A last test covers file dates and the current folder.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/core/Bibliotheek.h"
#include "platform/core/DatumTijd.h"
#include "platform/core/Files.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using TExport = intptr_t (*)(intptr_t);

// A status record of 753 bytes with a message id, a ProgramID and a status.
std::string Record(const std::string& id, int32_t programID, uint8_t status) {
  // The rest of the record stays zero. The id is stored as a length byte at 659 with its
  // characters from 660 on, so "M1" gives 2, 'M', '1'.
  std::string r(753, '\0');
  r[659] = static_cast<char>(id.size());
  std::memcpy(r.data() + 660, id.data(), id.size());
  // Lowest byte first: 213 is stored as D5 00 00 00 at offsets 541 to 544.
  for (int i = 0; i < 4; ++i) r[static_cast<size_t>(541 + i)] = static_cast<char>(programID >> (8 * i));
  r[276] = static_cast<char>(status);
  return r;
}

// The substitute module copied into a program area of its own, its settings
// naming a data area.
class ZendraModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = testsupport::NieuweMap("module");
    prog_ = root_ + "/prog/";
    data_ = root_ + "/data/";
    // Only the program folder is made here. The data folder is left out on purpose, as creating
    // the module has to make it.
    fs::create_directories(prog_);
    for (const char* naam : {"Zendra2002.dll", "ZendraVeltra.exe"})
      fs::copy_file(std::string(ZENDRA_PROGRAMMA_MAP) + "/" + naam, prog_ + naam);
    testsupport::SchrijfBestand(prog_ + "ZENDRA.INI",
                                "[Zendra]\r\nZendraMode=Veltra\r\nVersie=13.3\r\n[Bapi]\r\nBapi_DIR=" + root_ + "/data\r\n");
  }
  // A test that releases the library itself must set the handle to zero, or it would be released
  // twice.
  void TearDown() override {
    if (bibliotheek_) platform::GeefBibliotheekVrij(bibliotheek_);
  }
  void Laad() {
    int code = 0;
    std::string tekst;
    bibliotheek_ = platform::LaadBibliotheek(prog_ + "Zendra2002.dll", code, tekst);
    ASSERT_NE(bibliotheek_, 0u) << tekst;
  }
  // The cast checks nothing: it gives every export the same signature, one intptr_t in and one
  // out. A name that is not exported yields nullptr.
  TExport Export(const char* naam) { return reinterpret_cast<TExport>(platform::ZoekProcedure(bibliotheek_, naam)); }

  std::string root_, prog_, data_;
  platform::TBibliotheek bibliotheek_ = 0;
};

// The release is tested too, which is why the handle is cleared afterwards.
TEST_F(ZendraModuleTest, TheLibraryExportsItsSixProceduresByName) {
  Laad();
  for (const char* naam : {"CreateZendra", "ShowZendra", "UpdateZendra", "CloseZendra", "SetVerwerkProcZendra",
                           "HideZendra"})
    EXPECT_NE(Export(naam), nullptr) << naam;
  EXPECT_EQ(Export("Verzend"), nullptr);  // nothing else is visible
  EXPECT_TRUE(platform::GeefBibliotheekVrij(bibliotheek_));
  bibliotheek_ = 0;
}

// Two different failures must look alike to the caller: a file that does not exist and one that
// exists but is no library. The zero handle they return is then shown to be harmless in the lookup
// and in the release.
TEST_F(ZendraModuleTest, ALibraryThatCannotBeLoadedGivesNoHandleAndTheLoadersReason) {
  int code = 0;
  std::string tekst;
  EXPECT_EQ(platform::LaadBibliotheek(prog_ + "Bestaat.niet", code, tekst), 0u);
  EXPECT_FALSE(tekst.empty());
  testsupport::SchrijfBestand(prog_ + "Leeg.dll", "geen bibliotheek");
  EXPECT_EQ(platform::LaadBibliotheek(prog_ + "Leeg.dll", code, tekst), 0u);
  EXPECT_FALSE(tekst.empty());
  EXPECT_EQ(platform::ZoekProcedure(0, "CreateZendra"), nullptr);
  EXPECT_FALSE(platform::GeefBibliotheekVrij(0));
}

TEST_F(ZendraModuleTest, CreatedTheModuleMakesItsFoldersAndShowingItSendsWhatWaits) {
  Laad();
  intptr_t module = Export("CreateZendra")(1234);
  ASSERT_NE(module, 0);
  for (const char* map : {"Status", "Verzenden/EDIfact", "Verzendverslagen", "EKA"})
    EXPECT_TRUE(fs::is_directory(data_ + map)) << map;
  // Both records wait, but only M1 gets a file to send, so one call covers the sent and the
  // held-back path.
  testsupport::SchrijfBestand(data_ + "Status/Waiting.bpi", Record("M1", 213, 1) + Record("M2", 213, 1));
  testsupport::SchrijfBestand(data_ + "Verzenden/EDIfact/M1.xbrl", "<xbrl/>");
  EXPECT_EQ(Export("ShowZendra")(module), 1);
  // M1 went on with status 2 and today's date; M2 without its file waits, marked.
  std::string verwerkt = testsupport::LeesBestand(data_ + "Status/Processing.bpi");
  // Exactly one record long, so M2 was not moved along with M1.
  ASSERT_EQ(verwerkt.size(), 753u);
  EXPECT_EQ(verwerkt[276], 2);
  // A length byte of 8 followed by the date as eight digits, nine bytes in all.
  EXPECT_EQ(verwerkt.substr(697, 9), "\x08" + platform::FormatDateTime("ddmmyyyy", platform::Now()));
  EXPECT_EQ(testsupport::LeesBestand(data_ + "Status/Sended.bpi"), verwerkt);
  std::string wacht = testsupport::LeesBestand(data_ + "Status/Waiting.bpi");
  ASSERT_EQ(wacht.size(), 753u);
  EXPECT_EQ(wacht.substr(660, 2), "M2");
  EXPECT_EQ(wacht[281], 1);
  // Again a length byte first: hex 1C is 28, the length of the message, which makes 29 bytes
  // together.
  EXPECT_EQ(wacht.substr(285, 29), "\x1CVerzendbestand niet gevonden");
  // Every list is free again, its write count raised once.
  for (const char* lock : {"Waiting.inf", "Processing.inf", "Sended.inf"})
    EXPECT_EQ(testsupport::LeesBestand(data_ + "Status/" + lock), std::string("\0\x01\0\0\0", 5)) << lock;
  EXPECT_EQ(Export("UpdateZendra")(module), 1);
  EXPECT_EQ(Export("HideZendra")(module), 0);
  Export("CloseZendra")(module);
  // Closing handle zero must be harmless, since that is what a failed CreateZendra returns.
  Export("CloseZendra")(0);
}

TEST_F(ZendraModuleTest, TheStatusListsAreNotRewrittenThroughLinksPlantedInTheSharedFolder) {
  Laad();
  intptr_t module = Export("CreateZendra")(1234);
  ASSERT_NE(module, 0);
  // The target lies outside the data folder, so any change to it can only have come through one of
  // the links.
  const std::string eigen = testsupport::NieuweMap("eigen") + "/eigen";
  testsupport::SchrijfBestand(eigen, "van de gebruiker");
  // Links under every temporary name a writer in this process could guess.
  const std::string pid = std::to_string(::getpid());
  for (const char* lijst : {"Waiting.bpi", "Processing.bpi", "Sended.bpi", "Waiting.inf", "Processing.inf",
                            "Sended.inf"})
    fs::create_symlink(eigen, data_ + "Status/" + lijst + ".tmp" + pid);
  testsupport::SchrijfBestand(data_ + "Status/Waiting.bpi", Record("M1", 213, 1));
  testsupport::SchrijfBestand(data_ + "Verzenden/EDIfact/M1.xbrl", "<xbrl/>");
  EXPECT_EQ(Export("ShowZendra")(module), 1);
  // The send must succeed and still leave the linked file untouched, so the lists have to be
  // written without following these names.
  EXPECT_EQ(testsupport::LeesBestand(eigen), "van de gebruiker");
  EXPECT_EQ(testsupport::LeesBestand(data_ + "Status/Processing.bpi").size(), 753u);
  for (const char* lijst : {"Waiting.bpi", "Processing.bpi", "Sended.bpi"}) {
    // Tested before the permissions because fs::status follows links and would report on the
    // target.
    EXPECT_FALSE(fs::is_symlink(data_ + "Status/" + lijst)) << lijst;
    // Shared with the office's group, as the program's own files.
    EXPECT_EQ(fs::status(data_ + "Status/" + lijst).permissions() & fs::perms::group_read, fs::perms::group_read);
  }
  Export("CloseZendra")(module);
}

// The settings are changed after the library is loaded and still take effect, so they are read
// when a module is created. First the mode is unknown, then the mode is "db" and no data folder is
// named.
TEST_F(ZendraModuleTest, WithoutUsableSettingsTheModuleIsNotCreated) {
  Laad();
  testsupport::SchrijfBestand(prog_ + "ZENDRA.INI", "[Zendra]\r\nZendraMode=anders\r\n[Bapi]\r\nBapi_DIR=" + data_ + "\r\n");
  EXPECT_EQ(Export("CreateZendra")(0), 0);
  testsupport::SchrijfBestand(prog_ + "ZENDRA.INI", "[Zendra]\r\nZendraMode=db\r\n");
  EXPECT_EQ(Export("CreateZendra")(0), 0);
  // -1 tells a call without a module apart from the 1 of a successful one.
  EXPECT_EQ(Export("ShowZendra")(0), -1);
}

TEST_F(ZendraModuleTest, TheProgramFileGivesItsUsageAndRefusesAnUnknownList) {
  // The whole output (both streams) and the exit code of the program file.
  auto voer = [](const std::string& regel) {
    std::string uit;
    // The command runs through the shell, so the redirect merges both streams into the one pipe
    // that popen offers.
    FILE* p = popen((regel + " 2>&1").c_str(), "r");
    if (!p) return std::string("<popen>");
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) uit += buf;
    // pclose returns a wait status and not the exit code. A program ended by a signal shows as
    // "exit -1" and fails the comparison.
    const int status = pclose(p);
    return uit + "exit " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  };
  const std::string programma = "'" + prog_ + "ZendraVeltra.exe'";
  // Both command lines lack an instruction, with and without the folder option, and must give the
  // usage and exit code 2. Errors in an instruction itself give 1.
  for (const std::string& regel : {programma, programma + " -p '" + prog_ + "'"}) {
    const std::string uit = voer(regel);
    EXPECT_EQ(uit.rfind("Gebruik: ZendraVeltra.exe [-p <programmamap>] <opdracht>\n", 0), 0u) << uit;
    EXPECT_NE(uit.find("  toon <lijst>"), std::string::npos) << uit;
    EXPECT_EQ(uit.substr(uit.size() - 6), "exit 2");
  }
  EXPECT_EQ(voer(programma + " toon Onbekend"), "fout onbekende lijst: Onbekend\nexit 1");
  // No status file exists yet, and an absent list is shown as empty with exit code 0.
  EXPECT_EQ(voer(programma + " toon waiting"), "einde 0\nexit 0");
}

TEST(BestandsDatumTest, AFilesDateAsALocalMomentAndTheCurrentFolder) {
  const std::string map = testsupport::NieuweMap("datum");
  testsupport::SchrijfBestand(map + "/a", "x");
  platform::TDateTime moment = 0;
  ASSERT_TRUE(platform::BestandsDatum(map + "/a", moment));
  // Moments count in days, so 1/1440 is one minute. A date in UTC instead of local time would miss
  // this by whole hours wherever the two differ.
  EXPECT_LT(std::fabs(moment - platform::Now()), 1.0 / 1440);
  EXPECT_FALSE(platform::BestandsDatum(map + "/b", moment));
  // The current folder belongs to the whole process, so it is kept here and put back at the end
  // for later tests.
  const std::string vorige = platform::HuidigeMap();
  int fout = 0;
  ASSERT_TRUE(platform::ZetHuidigeMap(map, fout));
  // Compared with the resolved path, as the system reports the current folder without symbolic
  // links.
  EXPECT_EQ(platform::HuidigeMap(), platform::ReeelPad(map));
  EXPECT_FALSE(platform::ZetHuidigeMap(map + "/b", fout));
  EXPECT_EQ(platform::SysteemFoutCode(fout), 2);
  ASSERT_TRUE(platform::ZetHuidigeMap(vorige, fout));
}

}  // namespace
