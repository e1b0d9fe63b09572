// The scrambler of the almanacs' PDF data files and the almanac settings file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "framework/core/SpecialeMappen.h"
#include "platform/core/Stream.h"
#include "tests/support/TerugkoppelingRecorder.h"
#include "tests/support/TestSupport.h"
#include "tools/core/AlmanakInstellingen.h"
#include "tools/core/KorScrambler.h"

namespace {

// The almanac settings file with these lines (its folder made when missing).
void SchrijfAlmanakIni(const std::string& inhoud) {
  std::filesystem::create_directories(std::filesystem::path(AlmanakIniPad()).parent_path());
  testsupport::SchrijfBestand(AlmanakIniPad(), inhoud);
}

// Building the string from pointer and size keeps zero bytes, so the comparisons cover binary data
// to its full length.
std::string Inhoud(platform::TMemoryStream& s) { return std::string(s.Memory(), static_cast<size_t>(s.Size())); }

// The bytes are the same on each run. The i / 13 term keeps the pattern from repeating after 256
// bytes, so blocks that change places show up as a difference: byte 0 is 0, byte 1 is 239, byte 13
// is 36.
std::string Proefdata(size_t n) {
  std::string d(n, '\0');
  for (size_t i = 0; i < n; ++i) d[i] = static_cast<char>((i * 7919 + i / 13) & 0xFF);
  return d;
}

TEST(KorScrambler, AScrambledFileReadsBackByteForByte) {
  std::string map = testsupport::NieuweMap("scrambler");
  TKorScrambler s;
  s.VulGrootte = 5;
  s.BlokGrootte = 16;
  s.VulPosities = {0, 2, 3};
  // The sizes sit around the block of 16: nothing, less than a block, one and two whole blocks,
  // one byte over, and 200 for twelve blocks with 8 bytes left.
  for (size_t n : {size_t(0), size_t(1), size_t(16), size_t(32), size_t(33), size_t(200)}) {
    std::string data = Proefdata(n);
    ASSERT_TRUE(s.SchrijfBestand(map + "/data.bin", data));
    platform::TMemoryStream stroom;
    ASSERT_TRUE(s.LeesInStream(map + "/data.bin", stroom)) << n;
    // The stream comes back rewound, so a caller can read from it at once.
    EXPECT_EQ(stroom.Position(), 0);
    EXPECT_EQ(Inhoud(stroom), data) << n;
  }
  // The layout: filler, data, filler, filler, data ...
  ASSERT_TRUE(s.SchrijfBestand(map + "/data.bin", Proefdata(20)));
  std::string bestand = testsupport::LeesBestand(map + "/data.bin");
  // Positions 0, 2 and 3 count pieces of the file, filler included: 5 filler, 16 data, 5 and 5
  // filler, then the last 4 data bytes without padding. That puts the second data block at 5 + 16
  // + 5 + 5 = 31.
  EXPECT_EQ(bestand.size(), 5u + 16 + 5 + 5 + 4);
  EXPECT_EQ(bestand.substr(5, 16), Proefdata(20).substr(0, 16));
  EXPECT_EQ(bestand.substr(31), Proefdata(20).substr(16));

  // With the defaults, a document of several blocks.
  TKorScrambler standaard;
  std::string groot = Proefdata(100000);
  ASSERT_TRUE(standaard.SchrijfBestand(map + "/groot.bin", groot));
  platform::TMemoryStream stroom;
  ASSERT_TRUE(standaard.LeesInStream(map + "/groot.bin", stroom));
  EXPECT_EQ(Inhoud(stroom), groot);
}

TEST(KorScrambler, AMissingFileIsReportedAndAnEmptyOneReadsAsEmpty) {
  std::string map = testsupport::NieuweMap("scrambler-leeg");
  TTerugkoppelingRecorder rec;
  rec.antwoorden.push_back(platform::mrOk);
  TKorScrambler s;
  platform::TMemoryStream stroom;
  EXPECT_FALSE(s.LeesInStream(map + "/weg.bin", stroom));
  EXPECT_EQ(rec.meldingen, (std::vector<std::string>{"Kan bestand " + map + "/weg.bin niet vinden"}));
  // An empty file is a success with no data, unlike a missing one. The stream of the failed read
  // is used again here.
  testsupport::SchrijfBestand(map + "/leeg.bin", "");
  EXPECT_TRUE(s.LeesInStream(map + "/leeg.bin", stroom));
  EXPECT_EQ(stroom.Size(), 0);
}

TEST(KorScrambler, TheSizesAndPositionsAreSettingsOfTheAlmanacs) {
  TKorScrambler s;
  s.LeesInstellingen();
  EXPECT_EQ(s.BlokGrootte, TKorScrambler::StandaardBlokGrootte);
  EXPECT_EQ(AlmanakIniPad(), GeefSpecialeMap(35) + "/Tressoma/Tressoma.ini");
  // The keys count from 1 and the array from 0, so Vulpositie3 lands in element 2. Vulpositie2 is
  // left out on purpose: its element must keep the default while its neighbours change.
  SchrijfAlmanakIni(
                              "[Scrambler]\r\nVulgrootte=7\r\nBlokgrootte=0\r\nVulpositie1=3\r\nVulpositie3=12\r\n");
  s.LeesInstellingen();
  EXPECT_EQ(s.VulGrootte, 7);
  EXPECT_EQ(s.BlokGrootte, TKorScrambler::StandaardBlokGrootte);  // 0 is no block size
  EXPECT_EQ(s.VulPosities, (std::array<int32_t, 3>{3, TKorScrambler::StandaardVulPosities[1], 12}));
  // The settings file has one fixed path, so it must go before another test runs; the next one
  // expects no data file before it writes its own settings.
  std::remove(AlmanakIniPad().c_str());
}

TEST(AlmanakInstellingen, AnAlmanacHasADataFileWhenItsSectionNamesOneThatExists) {
  std::string map = testsupport::NieuweMap("almanak-ini");
  EXPECT_EQ(AlmanakDataBestand("TIB2022"), "");
  testsupport::SchrijfBestand(map + "/ib.dat", "x");
  // Both sections name a data file but only ib.dat is on disk, so TLH2022 yields an empty path.
  SchrijfAlmanakIni("[TIB2022]\r\nTitel=Tarvok IB\r\nDatabestand=" + map +
                                                   "/ib.dat\r\n[TLH2022]\r\nDatabestand=" + map + "/weg.dat\r\n");
  // Spaces around the code are ignored.
  EXPECT_EQ(AlmanakDataBestand(" TIB2022 "), map + "/ib.dat");
  EXPECT_EQ(AlmanakDataBestand("TLH2022"), "");
  EXPECT_EQ(AlmanakDataBestand(""), "");
  std::string titel, data;
  EXPECT_TRUE(LeesAlmanakInstellingen("TIB2022", titel, data));
  EXPECT_EQ(titel, "Tarvok IB");
  EXPECT_FALSE(LeesAlmanakInstellingen("", titel, data));
  // With the file gone the same call fails, so the settings are read anew and not remembered from
  // the earlier success.
  std::remove(AlmanakIniPad().c_str());
  EXPECT_FALSE(LeesAlmanakInstellingen("TIB2022", titel, data));
}

}  // namespace
