// A workstation killed at random moments while it writes a back-up, restores
// one or copies a file: the target is always the old file or the whole new
// one, and the next copy to that folder removes what the dead writer left.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/core/Files.h"
#include "store/clientfile/KlantBackup.h"
#include "tests/store/UitstelFixture.h"
#include "tests/store/Werkstation.h"

namespace {

using Bytes_t = std::vector<uint8_t>;
using Klok = std::chrono::steady_clock;

constexpr int Kills = 12;

class KlantBackupCrashTest : public UitstelTest {
 protected:
  static std::vector<std::string> Tijdelijk(const std::string& map) {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(map)) {
      const std::string n = e.path().filename().string();
      if (n.size() > 4 && n[0] == '.' && n.compare(n.size() - 4, 4, ".tmp") == 0) namen.push_back(n);
    }
    return namen;
  }
  static std::string AlsTekst(const Bytes_t& b) { return {b.begin(), b.end()}; }
  // The client records with `naam` as every client's surname.
  static std::string Records(int32_t n, const std::string& naam) {
    std::string inhoud;
    for (int32_t i = 0; i < n; ++i) {
      TKadRecord r;
      r.Achternaam() = naam + std::to_string(i);
      inhoud.append(reinterpret_cast<const char*>(r.Data()), KadRecordGrootte);
    }
    return inhoud;
  }
  // How long the helper takes for the command, to spread the kills over it.
  static Klok::duration Duur(TWerkstation& w, const std::string& opdracht) {
    const auto begin = Klok::now();
    EXPECT_EQ(w.Doe(opdracht), "0") << opdracht;
    return Klok::now() - begin;
  }
  // Sends the command and kills the helper after a random part of `duur`
  // (now and then after it has finished).
  void DoodTijdens(TWerkstation& w, const std::string& opdracht, Klok::duration duur) {
    std::uniform_int_distribution<int64_t> d(0, std::chrono::duration_cast<std::chrono::microseconds>(duur).count() *
                                                    11 / 10);
    w.Stuur(opdracht);
    std::this_thread::sleep_for(std::chrono::microseconds(d(toeval_)));
    w.Dood();
  }
  std::mt19937 toeval_{20221231};
};

TEST_F(KlantBackupCrashTest, ABackUpKilledAtAnyMomentLeavesTheOldOneOrTheNewOne) {
  Open(300);
  const std::string bakMap = map_ + "/bak", bak = bakMap + "/UitSchat01022022.BAK";
  std::filesystem::create_directory(bakMap);
  const std::string nieuw = AlsTekst(Bytes(naam_)), oud = Records(40, "Oud");
  Klok::duration duur{};
  {
    TWerkstation w(map_);
    ASSERT_EQ(w.Doe("open 1"), "0");
    duur = Duur(w, "backup " + bak);
    ASSERT_EQ(AlsTekst(Bytes(bak)), nieuw);
  }
  for (int k = 0; k < Kills; ++k) {
    testsupport::SchrijfBestand(bak, oud);
    TWerkstation w(map_);
    ASSERT_EQ(w.Doe("open 1"), "0");
    DoodTijdens(w, "backup " + bak, duur);
    const std::string na = AlsTekst(Bytes(bak));
    EXPECT_TRUE(na == oud || na == nieuw) << "kill " << k << ": " << na.size() << " bytes";
  }
  // The next back-up to the folder removes what the killed ones left.
  int32_t fase = 0;
  ASSERT_EQ(MaakBackupBestand(bak, fase), 0);
  EXPECT_EQ(AlsTekst(Bytes(bak)), nieuw);
  EXPECT_TRUE(Tijdelijk(bakMap).empty());
}

TEST_F(KlantBackupCrashTest, ARestoreKilledAtAnyMomentLeavesTheOldClientFileOrTheWholeBackUp) {
  const std::string oud = Records(150, "Klant"), bak = map_ + "/b.BAK", uitBak = Records(300, "Terug");
  testsupport::SchrijfBestand(bak, uitBak);
  testsupport::SchrijfBestand(naam_, oud);
  Klok::duration duur{};
  {
    TWerkstation w(map_);
    ASSERT_EQ(w.Doe("open 1"), "0");
    duur = Duur(w, "terug " + bak);
    ASSERT_EQ(AlsTekst(Bytes(naam_)), uitBak);
  }
  for (int k = 0; k < Kills; ++k) {
    // A killed restore leaves its whole-file lock: released as after a crash.
    ASSERT_EQ(LeegLockTabel(naam_), 0);
    testsupport::SchrijfBestand(naam_, oud);
    TWerkstation w(map_);
    ASSERT_EQ(w.Doe("open 1"), "0");
    DoodTijdens(w, "terug " + bak, duur);
    const std::string na = AlsTekst(Bytes(naam_));
    EXPECT_TRUE(na == oud || na == uitBak) << "kill " << k << ": " << na.size() << " bytes";
  }
  // The next opening of the client file removes what the killed ones left.
  ASSERT_EQ(LeegLockTabel(naam_), 0);
  ASSERT_EQ(OpenUitstelBestand(1), 0);
  EXPECT_TRUE(Tijdelijk(map_).empty());
  // A restore that is not a whole number of records is refused untouched.
  ASSERT_EQ(SluitUitstelBestand(1), 0);
  const Bytes_t voor = Bytes(naam_);
  testsupport::SchrijfBestand(bak, uitBak.substr(0, uitBak.size() - 100));
  TWerkstation w(map_);
  ASSERT_EQ(w.Doe("open 1"), "0");
  EXPECT_EQ(w.Doe("terug " + bak), std::to_string(BackupOnvolledig));
  EXPECT_EQ(Bytes(naam_), voor);
}

TEST_F(KlantBackupCrashTest, ACopyKilledAtAnyMomentLeavesTheOldTargetAndItsFileGoesWithTheNextCopy) {
  const std::string bron = map_ + "/bron", doelMap = map_ + "/kopie", doel = doelMap + "/doel";
  std::filesystem::create_directory(doelMap);
  const std::string nieuw = Records(300, "Nieuw"), oud = "oude kopie";
  testsupport::SchrijfBestand(bron, nieuw);
  Klok::duration duur{};
  {
    TWerkstation w(map_);
    duur = Duur(w, "kopieer " + bron + " " + doel);
  }
  for (int k = 0; k < Kills; ++k) {
    testsupport::SchrijfBestand(doel, oud);
    TWerkstation w(map_);
    DoodTijdens(w, "kopieer " + bron + " " + doel, duur);
    const std::string na = AlsTekst(Bytes(doel));
    EXPECT_TRUE(na == oud || na == nieuw) << "kill " << k << ": " << na.size() << " bytes";
  }
  // A dead copy's file in a folder that is not the client file's.
  testsupport::SchrijfBestand(doel, oud);
  {
    TWerkstation w(map_);
    w.Stuur("kopieer " + bron + " " + doel);
    for (int i = 0; i < 5000 && Tijdelijk(doelMap).empty(); ++i)
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    w.Dood();
  }
  if (AlsTekst(Bytes(doel)) == oud) {
    EXPECT_FALSE(Tijdelijk(doelMap).empty());
  }
  TWerkstation w(map_);
  EXPECT_EQ(w.Doe("kopieer " + bron + " " + doel), "0");
  EXPECT_EQ(AlsTekst(Bytes(doel)), nieuw);
  EXPECT_TRUE(Tijdelijk(doelMap).empty());
}

}  // namespace
