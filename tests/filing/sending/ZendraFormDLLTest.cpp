/*
 * Takes the host of the sending module through loading, creating, showing, closing and freeing.
 * Most tests give it a loader whose exports are functions in this file; these write to one shared
 * log, so the exact order of calls can be compared. The later tests load the substitute module
 * from the program area instead. ZendraDLL() is shared by the tests, and a failed load can leave
 * its library handle set until Sluiten.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "filing/sending/ZendraFormDLL.h"
#include "platform/core/Files.h"
#include "platform/MessageDlg.h"
#include "tests/filing/sending/ZendraFixture.h"

namespace {

namespace fs = std::filesystem;
using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;

// A library that is not loaded: its exports are functions of this test that
// record their calls.
std::vector<std::string> aanroepen;
// The module handle that Create returns; 0 plays a module that could not be created.
intptr_t createAntwoord = 77;
intptr_t Create(intptr_t a) {
  aanroepen.push_back("Create " + std::to_string(a));
  return createAntwoord;
}
intptr_t Show(intptr_t h) {
  aanroepen.push_back("Show " + std::to_string(h));
  return 0;
}
intptr_t Update(intptr_t) {
  aanroepen.push_back("Update");
  return 0;
}
intptr_t Close(intptr_t h) {
  aanroepen.push_back("Close " + std::to_string(h));
  return 0;
}
intptr_t SetProc(intptr_t p) {
  aanroepen.push_back("SetVerwerkProc " + std::to_string(p));
  return 0;
}

class ZendraFormDLLTest : public ZendraTest {
 protected:
  void SetUp() override {
    ZendraTest::SetUp();
    // The log and the answer are globals that outlive a test, and the previous teardown may have
    // logged a close.
    aanroepen.clear();
    createAntwoord = 77;
    // The host finds these by name, so erasing an entry plays a library without that export.
    exports_ = {{"CreateZendra", reinterpret_cast<void*>(&Create)},
                {"ShowZendra", reinterpret_cast<void*>(&Show)},
                {"UpdateZendra", reinterpret_cast<void*>(&Update)},
                {"CloseZendra", reinterpret_cast<void*>(&Close)},
                {"SetVerwerkProcZendra", reinterpret_cast<void*>(&SetProc)}};
  }
  // The host loads "the library" with this handle and finds exports_.
  void NepLader(uintptr_t handle, int code = 0) {
    TZendraLader l;
    l.Laad = [this, handle, code](const std::string& pad, int& foutCode) {
      geladen_ = pad;
      foutCode = code;
      // The current folder is noted during the load itself, because the host changes it back
      // afterwards.
      huidigeMapBijLaden_ = platform::HuidigeMap();
      return handle;
    };
    l.Zoek = [this](uintptr_t, const std::string& naam) {
      auto i = exports_.find(naam);
      return i == exports_.end() ? nullptr : i->second;
    };
    l.GeefVrij = [](uintptr_t h) { aanroepen.push_back("Vrij " + std::to_string(h)); };
    // The lambdas point into this test object. The base teardown first closes the module through
    // them and then puts the platform's loader back.
    ZendraDLL().Lader = l;
  }
  // Laden, which must fail with this report.
  void LadenMislukt(const std::string& fout) {
    Antwoord(platform::mrOk);
    EXPECT_FALSE(ZendraDLL().Laden(5));
    ASSERT_EQ(Getoond().size(), 1u);
    EXPECT_EQ(Getoond()[0].tekst, "Fout bij opstarten Zendra.\n\r" + fout);
    EXPECT_EQ(Getoond()[0].soort, platform::mtError);
    // Clearing the shown messages lets one test call this several times and still expect exactly
    // one message each time.
    platform::MeldingTest::Wis();
  }
  std::map<std::string, void*> exports_;
  std::string geladen_, huidigeMapBijLaden_;
};

TEST_F(ZendraFormDLLTest, LoadingCreatesTheModuleInsideTheProgramAreaAndThenHandsOverTheProcedure) {
  NepLader(4096);
  const std::string vorige = platform::HuidigeMap();
  ASSERT_TRUE(ZendraDLL().Laden(5));
  EXPECT_EQ(geladen_, prog_ + "Zendra2002.dll");
  EXPECT_EQ(huidigeMapBijLaden_ + "/", prog_);
  // The program area is the current folder only while loading; the caller gets its own folder
  // back.
  EXPECT_EQ(platform::HuidigeMap(), vorige);
  EXPECT_TRUE(ZendraDLL().Geladen());
  EXPECT_EQ(ZendraDLL().ModuleHandle(), 77);
  ZendraDLL().Tonen();
  ZendraDLL().Tonen();
  ZendraDLL().Sluiten();
  // The 5 given to Laden reaches Create, whose 77 is then passed to Show and Close, while 4096 is
  // the library's handle and is freed last. Closing must come before freeing, since the close
  // function lives in the library.
  EXPECT_EQ(aanroepen, (std::vector<std::string>{"Create 5", "SetVerwerkProc 0", "Show 77", "Show 77", "Close 77",
                                                  "Vrij 4096"}));
  EXPECT_FALSE(ZendraDLL().Geladen());
  EXPECT_EQ(ZendraDLL().BibliotheekHandle(), 0u);
  // After Sluiten nothing is called any more.
  ZendraDLL().Tonen();
  EXPECT_EQ(aanroepen.size(), 6u);
}

TEST_F(ZendraFormDLLTest, AHandleBelow32IsAFailureWithItsCode) {
  NepLader(2);
  // Without an error code the handle itself is reported, added to 1000000000: handle 2 gives
  // 1000000002. With a code, as in the next case, the code is reported unchanged.
  LadenMislukt("Fout 1000000002 bij laden DLL");
  NepLader(0, 193);
  LadenMislukt("Fout 193 bij laden DLL");
  EXPECT_TRUE(aanroepen.empty());
}

TEST_F(ZendraFormDLLTest, TheRequiredExportsInTheirOrder) {
  NepLader(4096);
  exports_.erase("UpdateZendra");
  exports_.erase("ShowZendra");
  // Both exports are missing, yet only the first in the host's order is named; the other surfaces
  // once this one is back.
  LadenMislukt("Kan procedure ShowZendra niet vinden in DLL:\n\r" + prog_ + "Zendra2002.dll");
  exports_["ShowZendra"] = reinterpret_cast<void*>(&Show);
  LadenMislukt("Kan procedure UpdateZendra niet vinden in DLL:\n\r" + prog_ + "Zendra2002.dll");
  // The optional ones may be missing.
  exports_["UpdateZendra"] = reinterpret_cast<void*>(&Update);
  // Without CloseZendra the host frees the library with no close call before it, as the log below
  // shows.
  exports_.erase("CloseZendra");
  exports_.erase("SetVerwerkProcZendra");
  EXPECT_TRUE(ZendraDLL().Laden(5));
  ZendraDLL().Sluiten();
  // A failed load keeps its library until Sluiten; the next load starts afresh.
  EXPECT_EQ(aanroepen, (std::vector<std::string>{"Create 5", "Vrij 4096"}));
}

TEST_F(ZendraFormDLLTest, AModuleThatIsNotCreatedLeavesTheLibraryLoadedUntilSluiten) {
  NepLader(4096);
  createAntwoord = 0;
  LadenMislukt("Fout bij creeren communicatiemodule");
  // The library handle and the module handle are separate: the library is in, but Geladen stays
  // false because there is no module.
  EXPECT_EQ(ZendraDLL().BibliotheekHandle(), 4096u);
  EXPECT_FALSE(ZendraDLL().Geladen());
  ZendraDLL().Sluiten();
  // Sluiten also works in this half-loaded state: it passes the module handle 0 to Close and then
  // frees the library.
  EXPECT_EQ(aanroepen, (std::vector<std::string>{"Create 5", "Close 0", "Vrij 4096"}));
}

TEST_F(ZendraFormDLLTest, TheStorageAreasAndTheLibraryFileMustBeThere) {
  NepLader(4096);
  fs::remove(prog_ + "ZENDRA.INI");
  // The storage areas are checked before the library file, so the settings file has to be put back
  // before the second failure can show.
  LadenMislukt("Fout bij ophalen opslaggebieden Zendra:\r\nBestand niet gevonden:\r\n" + prog_ +
               "ZENDRA.INI\r\nDe installatie is niet correct uitgevoerd en/of \r\n"
               "het opslaggebied programmabestanden is onjuist. ");
  fs::copy_file(std::string(ZENDRA_PROGRAMMA_MAP) + "/ZENDRA.INI", prog_ + "ZENDRA.INI");
  fs::remove(prog_ + "Zendra2002.dll");
  LadenMislukt("Kan programma-bestand niet vinden:\r\n" + prog_ + "Zendra2002.dll");
  EXPECT_TRUE(aanroepen.empty());
}

TEST_F(ZendraFormDLLTest, TheSubstituteModuleLoadsShowsAndCloses) {
  ASSERT_TRUE(ZendraDLL().Laden(0)) << (Getoond().empty() ? "" : Getoond()[0].tekst);
  EXPECT_TRUE(ZendraDLL().Geladen());
  // 32 is the lowest handle that counts as a successful load.
  EXPECT_GE(ZendraDLL().BibliotheekHandle(), 32u);
  // Created, the module has made its folders.
  EXPECT_TRUE(fs::is_directory(data_ + "Status"));
  EXPECT_TRUE(fs::is_directory(data_ + "Verzenden/EDIfact"));
  // 13.3 has no exact binary form, so the comparison allows a small difference.
  EXPECT_NEAR(static_cast<double>(ZendraDLL().Versie()), 13.3, 1e-9);
  EXPECT_EQ(ZendraDLL().Modus(), "Veltra");
  ZendraDLL().Tonen();
  ZendraDLL().Sluiten();
  EXPECT_FALSE(ZendraDLL().Geladen());
}

TEST_F(ZendraFormDLLTest, AModuleWithoutUsableSettingsIsNotCreated) {
  // The system's check passes; the module cannot make its status folder.
  testsupport::SchrijfBestand(data_ + "Status", "geen map");
  // A plain file already bears the folder's name, so the folder cannot be made and the module's
  // create call fails.
  LadenMislukt("Fout bij creeren communicatiemodule");
  EXPECT_GE(ZendraDLL().BibliotheekHandle(), 32u);
  ZendraDLL().Sluiten();
}

TEST_F(ZendraFormDLLTest, TheVersionIsReadOnceAndAgainWhileItReadsAsZero) {
  ASSERT_TRUE(LeesOpslag());
  // A host of its own, because each host keeps the version it has read and the shared one may
  // already have one.
  TZendraFormDLL host;
  SchrijfIni(prog_ + "ZENDRA.INI", "Zendra", "Versie", "0.0");
  // Zero is not kept as an answer, so the next call reads the file again.
  EXPECT_EQ(host.Versie(), 0);
  SchrijfIni(prog_ + "ZENDRA.INI", "Zendra", "Versie", "912.7");
  // The leading nine of a two-digit major is dropped: 912.7 reads as 12.7. Being nonzero, it is
  // kept, and the later 14.0 goes unnoticed.
  EXPECT_NEAR(static_cast<double>(host.Versie()), 12.7, 1e-9);
  SchrijfIni(prog_ + "ZENDRA.INI", "Zendra", "Versie", "14.0");
  EXPECT_NEAR(static_cast<double>(host.Versie()), 12.7, 1e-9);
}

}  // namespace
