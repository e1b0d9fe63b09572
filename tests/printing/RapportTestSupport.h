// Support for the report engine's tests: readable code notation, a fresh
// engine per test, and an output channel that records what it receives.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "printing/UitvoerKanaal.h"
#include "tests/support/TerugkoppelingRecorder.h"

// "{2}{14}abc{15}" -> the line with the codes 2, 14 and 15.
std::string R(const std::string& notatie);
// The reverse: codes written as {n}.
std::string Zichtbaar(const std::string& regel);

// What the recording channel received, in order: lines as they came, and a
// page end as "<einde n>" with the rest lines it was given.
struct TVangst {
  std::vector<std::string> regels;
  int geopend = 0;
  int gesloten = 0;
  int afgebroken = 0;
  int fouteRegel = 0;  // the n-th line (1-based) raises; 0 never
  bool openLukt = true;
  int reserve = 3;
};
TVangst& Vangst();

class TVangKanaal : public TUitvoerKanaal {
 public:
  int PaginaReserve() const override { return Vangst().reserve; }
  bool Open() override;
  void Sluit() override { ++Vangst().gesloten; }
  void StuurRegel(const std::string& regel) override;
  void EindePagina(int rest) override;
  void Afbreken() override { ++Vangst().afgebroken; }
  void TekenKaderLijnen(int kol1, int regel1, int kol2, int regel2, int stijl) override;
};

// The output kind the recording channel is registered under during a test.
constexpr int VangSoort = 2;

// Every test starts with the engine's module state, no output, empty screen
// lists, a message pump that only counts, and the recording channel as kind 2.
class RapportTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Counts the calls that keep the window alive.
  std::unique_ptr<TTerugkoppelingRecorder> terugkoppeling_;

 private:
  TUitvoerMaker oudeMaker_;
};

// The page lines the recording channel got, split at the page ends.
std::vector<std::vector<std::string>> Paginas(const std::vector<std::string>& regels);
