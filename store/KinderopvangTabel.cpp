#include "store/KinderopvangTabel.h"

#include "platform/Exceptions.h"

namespace {

struct TKotRij {
  int32_t TotEnMet;     // highest joint income of the row
  int32_t EersteKind;   // hundredths of a percent
  int32_t VolgendKind;
};

// The published table of the childcare allowance 2022 (national government,
// "Bedragen kinderopvangtoeslag 2022"). Only the rows that could be checked
// against the published figures are here; an income above the last row is
// refused rather than given a wrong percentage.
constexpr TKotRij kKotTabel2022[] = {
    {20584, 9600, 9600}, {21955, 9600, 9600}, {23324, 9600, 9600}, {24696, 9600, 9600},
    {26066, 9600, 9600}, {27437, 9550, 9560}, {28807, 9440, 9540}, {30174, 9340, 9520},
    {31648, 9250, 9500}, {33120, 9190, 9490}, {34596, 9090, 9470}, {36068, 9040, 9450},
    {37546, 8950, 9450},
};

}  // namespace

int32_t KinderopvangPercentage(int32_t toetsingsinkomen, bool eersteKind) {
  for (const TKotRij& rij : kKotTabel2022)
    if (toetsingsinkomen <= rij.TotEnMet) return eersteKind ? rij.EersteKind : rij.VolgendKind;
  throw platform::ERangeError("Kinderopvangpercentage 2022 onbekend voor toetsingsinkomen " +
                              std::to_string(toetsingsinkomen));
}
