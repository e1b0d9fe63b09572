/*
 * Runs the start and stop of the client store on real files under the settings root, then checks
 * the folders, the record count and the reference date. A start that succeeds is followed by a
 * stop. Within the first test the order matters: the second start depends on the files and
 * settings the first one left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/core/Datum.h"
#include "framework/core/Instellingen.h"
#include "framework/core/TressomaIni.h"
#include "mainwindow/KlantOpslagStart.h"
#include "platform/core/DatumTijd.h"
#include "store/allowances/Toeslagen.h"
#include "store/clientfile/DatumVandaag.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"

namespace fs = std::filesystem;

TEST(KlantOpslagStart, FirstStartMakesTheFoldersAndAnEmptyClientFile) {
  std::string root = GeefInstellingenRoot();
  {
    TTressomaINI ini(GeefLokaleIniNaam());
    ASSERT_TRUE(StartKlantOpslag(ini));
    EXPECT_EQ(UitstelMap.Str(), root + "Uitstel/");
    EXPECT_EQ(IndexMap.Str(), root + "Lokaal/");
    EXPECT_EQ(AantalKlantRecords, 0);
    StopKlantOpslag();
    EXPECT_EQ(ini.ReadString(kProgrammaSectie, "Dir_Uitstel", ""), root + "Uitstel/");
  }
  EXPECT_TRUE(fs::exists(root + "Uitstel/UitSchat.21"));
  EXPECT_EQ(fs::file_size(root + "Uitstel/UitSchat.21"), 0u);
  EXPECT_TRUE(fs::exists(root + "Lokaal/UitSchat21.UIN"));
  EXPECT_TRUE(fs::is_directory(root + "Kantoor"));

  // A second start finds the folders in the settings and keeps the file.
  {
    // Appends one blank record. The unnamed stream closes at the end of the statement, so the
    // bytes are in the file before the store counts them: one record length gives a count of 1.
    std::ofstream(root + "Uitstel/UitSchat.21", std::ios::binary | std::ios::app)
        << std::string(KadRecordGrootte, '\0');
    TTressomaINI ini(GeefLokaleIniNaam());
    ASSERT_TRUE(StartKlantOpslag(ini));
    EXPECT_EQ(AantalKlantRecords, 1);
    StopKlantOpslag();
  }
  EXPECT_EQ(fs::file_size(root + "Uitstel/UitSchat.21"), static_cast<uintmax_t>(KadRecordGrootte));
}

TEST(KlantOpslagStart, TheStartSetsTheReferenceDateFromTheClock) {
  platform::KlokTest::Zet(StrNaarDatumTijd("15032022", "10:30"));
  TTressomaINI ini(GeefLokaleIniNaam());
  // The result is kept aside so that the clock is put back before a failed check can end the test.
  bool gestart = StartKlantOpslag(ini);
  platform::KlokTest::Herstel();
  ASSERT_TRUE(gestart);
  StopKlantOpslag();
  EXPECT_EQ(DatumVandaag.Str(), "15032022");
  EXPECT_EQ(DagnummerVandaag, DagNummer("15032022"));
  EXPECT_GT(DagnummerVandaag, DagNummer("14032022"));
  EXPECT_EQ(ProgrammaDatum, "15032022");
}
