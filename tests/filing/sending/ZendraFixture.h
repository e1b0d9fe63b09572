// The fixture of the sending-module tests: a fresh data area and a program
// area holding the substitute module as the build made it, the local settings
// naming both, no network settings file, and retry pauses that are recorded
// instead of slept. A small client file can be added.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "filing/sending/StatusLijst.h"
#include "filing/sending/StatusRec.h"
#include "filing/sending/ZendraFormDLL.h"
#include "filing/sending/ZendraInstellingen.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "platform/core/DatumTijd.h"
#include "platform/core/IniFile.h"
#include "platform/core/TypedFile.h"
#include "store/record/KadRecord.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"
#include "tests/support/TestSupport.h"

class ZendraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    root_ = testsupport::NieuweMap("zendra");
    data_ = root_ + "/data/";
    prog_ = root_ + "/prog/";
    fs::create_directories(data_);
    fs::create_directories(prog_);
    for (const char* naam : {"Zendra2002.dll", "ZendraVeltra.exe", "ZENDRA.INI"})
      fs::copy_file(std::string(ZENDRA_PROGRAMMA_MAP) + "/" + naam, prog_ + naam);
    NetwerkIniNaam = "";
    HoofdvensterHaken() = {};
    fs::create_directories(fs::path(GeefLokaleIniNaam()).parent_path());
    fs::remove(GeefLokaleIniNaam());
    SchrijfIni(GeefLokaleIniNaam(), "Bapi", "Bapi_DIR", data_);
    SchrijfIni(GeefLokaleIniNaam(), "Bapi", "Bapi_DIR_PROG", prog_);
    WisZendraOpslag();
    pauzes_.clear();
    StatusLijstKlok().Pauze = [this](int32_t ms) { pauzes_.push_back(ms); };
    UitstelMap = "";
  }
  void TearDown() override {
    ZendraDLL().Sluiten();
    ZendraDLL().Lader = PlatformLader();
    HerstelStatusLijstKlok();
    platform::KlokTest::Herstel();
    HoofdvensterHaken() = {};
    UitstelBestand.Sluit();
    UitstelMap = "";
    WisZendraOpslag();
    // The local settings go too: a later test of the same program finds no module.
    std::filesystem::remove(GeefLokaleIniNaam());
  }

  static void SchrijfIni(const std::string& bestand, const std::string& sectie, const std::string& sleutel,
                         const std::string& waarde) {
    platform::TIniFile(bestand).WriteString(sectie, sleutel, waarde);
  }
  static std::string LeesIni(const std::string& bestand, const std::string& sectie, const std::string& sleutel) {
    return platform::TIniFile(bestand).ReadString(sectie, sleutel, "<geen>");
  }

  // HaalZendradirsUitINI, its message kept in melding_.
  bool LeesOpslag() { return HaalZendradirsUitINI(melding_); }

  static TStatusRec Rec(const std::string& id, const std::string& fi, int32_t programID, uint8_t status = 1,
                        int32_t run = 1) {
    TStatusRec r;
    r.ZetTekst(StatusVeld::BerichtID, id);
    r.ZetTekst(StatusVeld::FiNummer, fi);
    r.ZetTekst(StatusVeld::Naam, "Klant " + fi);
    r.ZetInt(StatusVeld::ProgramID, programID);
    r.ZetStatus(status);
    r.ZetInt(StatusVeld::Runnummer, run);
    r.ZetInt(StatusVeld::Jaar, 2022);
    r.ZetInt(StatusVeld::Soort, 1);
    r.ZetInt(StatusVeld::Periode, 99);
    r.ZetTekst(StatusVeld::Datum, "01022022");
    return r;
  }

  static std::string Bytes(const std::string& pad) { return testsupport::LeesBestand(pad); }
  static void SchrijfRecords(const std::string& pad, const std::vector<TStatusRec>& records) {
    std::filesystem::create_directories(std::filesystem::path(pad).parent_path());
    std::string b;
    for (const TStatusRec& r : records) b.append(reinterpret_cast<const char*>(r.Data()), TStatusRec::Grootte);
    testsupport::SchrijfBestand(pad, b);
  }
  static std::vector<TStatusRec> Records(const std::string& pad) {
    std::string b = Bytes(pad);
    std::vector<TStatusRec> uit;
    for (size_t i = 0; i + TStatusRec::Grootte <= b.size(); i += TStatusRec::Grootte) {
      TStatusRec r;
      std::copy_n(b.data() + i, TStatusRec::Grootte, reinterpret_cast<char*>(r.Data()));
      uit.push_back(r);
    }
    return uit;
  }
  // A 5-byte lock file.
  static void SchrijfLock(const std::string& pad, uint8_t inGebruik, int32_t teller) {
    std::string b(5, '\0');
    b[0] = static_cast<char>(inGebruik);
    for (int i = 0; i < 4; ++i) b[static_cast<size_t>(1 + i)] = static_cast<char>(static_cast<uint32_t>(teller) >> (8 * i));
    testsupport::SchrijfBestand(pad, b);
  }
  std::string StatusMap() const { return data_ + "Status/"; }

  // A client file of clients with these fiscal numbers (closed, as the
  // sent-return routines expect); UitstelMap names its folder.
  void MaakKlanten(const std::vector<std::string>& nummers) {
    std::string map = root_ + "/klanten/";
    std::filesystem::create_directories(map);
    UitstelMap = map;
    std::ofstream uit(UitstelBestandsnaam(), std::ios::binary | std::ios::trunc);
    for (const std::string& n : nummers) {
      TKadRecord r;
      r.FiscaalNummer() = n;
      r.KlantSoort() = "p";
      uit.write(reinterpret_cast<const char*>(r.Data()), KadRecordGrootte);
    }
  }
  // The client record at a 0-based position, as it lies in the file.
  static TKadRecord Klant(int32_t pos) {
    TKadRecord r;
    std::ifstream in(UitstelBestandsnaam(), std::ios::binary);
    in.seekg(static_cast<std::streamoff>(pos) * KadRecordGrootte);
    in.read(reinterpret_cast<char*>(r.Data()), KadRecordGrootte);
    return r;
  }

  std::string root_, data_, prog_, melding_;
  std::vector<int32_t> pauzes_;
};
