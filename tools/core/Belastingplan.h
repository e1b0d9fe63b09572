// The tax-plan calculator: box-1 tax and premiums of a person under the
// state-pension age in each of 2019 to 2023 under the rates of the tax plan
// 2019/2020, with the rate adjustment on deductions in the top bracket. No
// tax credits. Starts from a client's VA figures; writes nothing back.
#pragma once
#include <array>
#include <cstdint>

class TKadConstView;

constexpr int32_t BPEersteJaar = 2019;
constexpr int32_t BPLaatsteJaar = 2023;
// Where the top bracket starts, every year.
constexpr int32_t BPTopGrens = 68507;

// One year's column of the tables.
struct TBelastingplanTabel {
  std::array<int32_t, 3> Lengte{};      // brackets 1 to 3
  std::array<long double, 4> Tarief{};  // brackets 1 to 3 and the top, percent
  long double Aanpassing = 0;           // rate-adjustment fraction
  long double EwfPercentage = 0;        // imputed rent, percent of the WOZ value
  long double Afbouw = 0;               // phase-out factor of the excess imputed rent
};
extern std::array<TBelastingplanTabel, 5> BelastingplanTabellen;

struct TBelastingplanJaar {
  int32_t Belastbaar = 0;         // "Belastbaar inkomen box 1"
  int32_t BelastingPuur = 0;      // "IB / PH  box 1"
  int32_t Tariefsaanpassing = 0;
  int32_t NaAanpassing = 0;       // "Belasting na tariefsaanpassing"
};

struct TBelastingplanGegevens {
  int32_t InkomenBox1 = 0;
  int32_t WOZWaarde = 0;
  int32_t Eigenwoningforfait = 0;
  int32_t Hypotheekrente = 0;
  int32_t AndereAftrek = 0;  // other base-reducing items
  std::array<TBelastingplanJaar, 5> Jaren;  // 2019 .. 2023
};
extern TBelastingplanGegevens BelastingplanGegevens;

// Builds the tables.
void VulBelastingplanTabellen();
// The table of the year; ERangeError outside 2019 .. 2023.
const TBelastingplanTabel& BelastingplanTabel(int32_t jaar);

int32_t BerekenBelastingBP(int32_t inkomen, int32_t jaar);
int32_t BerekenPremieBP(int32_t inkomen, int32_t jaar);
int32_t BPTariefsaanpassing(int32_t belastbaar, int32_t aftrek, int32_t jaar);
// A WOZ value of 0 or less gives the entered imputed rent of the data set;
// otherwise the year's percentage, 2.35 % above 1,080,000, each part cut to
// whole euros.
int32_t BerekenEigenwoningforfait(int32_t woz, int32_t jaar);

// The tables built, the data set cleared and its inputs taken from the
// client's VA items (1126 income, 1088 imputed rent, 1092 mortgage interest,
// 1014 personal deductions); the WOZ value 0.
void InitBelastingplan(const TKadConstView& klant);
// The results of the five years from the inputs; ERangeError on an overflow.
void BerekenBelastingplan();
