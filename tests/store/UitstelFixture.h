// The fixture of the client-file tests: a fresh office folder holding the
// client file, its side files and the index, a semaphore clock that records
// its pauses instead of sleeping, and the store's hooks empty.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/TypedFile.h"
#include "store/record/KadRecord.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/KlantIndex.h"
#include "store/clientfile/LijstTeksten.h"
#include "store/clientfile/LockBestanden.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"
#include "tests/support/TestSupport.h"

class UitstelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    map_ = testsupport::NieuweMap("uitstel");
    UitstelMap = map_ + "/";
    IndexMap = map_ + "/";
    naam_ = UitstelBestandsnaam();
    pauzes_.clear();
    SemafoorKlok().Pauze = [this](int32_t ms) { pauzes_.push_back(ms); };
    SemafoorKlok().Toeval = [](int32_t) { return 7; };
    SemafoorKlok().Herzaai = [] {};
    AantalKlantRecords = 0;
    WisHuidigKlantRecord();
    BerekenVaHaak = nullptr;
    UitstelStatusTekenHaak = nullptr;
  }
  void TearDown() override {
    UitstelBestand.Sluit();
    SluitIndexBestand();
    HerstelSemafoorKlok();
    platform::BestandTest::Wis();
    UitstelStatusTekenHaak = UitstelStatusTeken;
  }

  // Writes a client file of n records, record i (0-based) made by `maak`.
  void MaakBestand(int32_t n, const std::function<void(int32_t, TKadRecord&)>& maak = {}) {
    std::ofstream uit(naam_, std::ios::binary | std::ios::trunc);
    for (int32_t i = 0; i < n; ++i) {
      TKadRecord r;
      if (maak) maak(i, r);
      else r.FiscaalNummer() = std::to_string(100000000 + i);
      uit.write(reinterpret_cast<const char*>(r.Data()), KadRecordGrootte);
    }
  }
  // MaakBestand, then the file opened as at start-up and the index as the identity.
  void Open(int32_t n, const std::function<void(int32_t, TKadRecord&)>& maak = {}) {
    MaakBestand(n, maak);
    ASSERT_EQ(OpenUitstelBestand(1), 0);
    ASSERT_EQ(OpenIndexBestand(), 0);
  }

  static std::vector<uint8_t> Bytes(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The 32-bit entries of a file of them (the lock table, the index).
  static std::vector<int32_t> Entries(const std::string& pad) {
    std::vector<uint8_t> b = Bytes(pad);
    std::vector<int32_t> e;
    for (size_t i = 0; i + 4 <= b.size(); i += 4) e.push_back(LeesKadInt(b.data() + i));
    return e;
  }
  std::vector<int32_t> LockTabelInhoud() const { return Entries(naam_ + "#"); }
  std::vector<int32_t> IndexInhoud() const { return Entries(map_ + "/UitSchat21.UIN"); }
  // The record at a 0-based position, as it lies in the file.
  TKadRecord RecordInBestand(int32_t pos) const {
    TKadRecord r;
    std::ifstream in(naam_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(pos) * KadRecordGrootte);
    in.read(reinterpret_cast<char*>(r.Data()), KadRecordGrootte);
    return r;
  }

  std::string map_;
  std::string naam_;
  std::vector<int32_t> pauzes_;
};
