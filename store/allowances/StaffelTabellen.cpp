#include "store/allowances/StaffelTabellen.h"

#include <array>
#include <limits>
#include <string>

#include "platform/core/Exceptions.h"

namespace {

constexpr int32_t Rest = std::numeric_limits<int32_t>::max();

// Besluit kinderopvangtoeslag, table of 2021. Only the rows below are
// entered so far; the published rows between them and the top row are
// still to be added.
constexpr std::array<TStaffelRij, 4> Staffel2021 = {{
    {20302, 9600, 9600},
    {21654, 9600, 9600},
    {23004, 9600, 9600},
    {Rest, 3330, 6760},
}};

// Besluit kinderopvangtoeslag, table of 2022 as the Rijksoverheid publishes
// it. Only the rows below are entered so far; the published rows above
// 37,546 up to the top row are still to be added.
constexpr std::array<TStaffelRij, 14> Staffel2022 = {{
    {20584, 9600, 9600},
    {21955, 9600, 9600},
    {23324, 9600, 9600},
    {24696, 9600, 9600},
    {26066, 9600, 9600},
    {27437, 9550, 9560},
    {28807, 9440, 9540},
    {30174, 9340, 9520},
    {31648, 9250, 9500},
    {33120, 9190, 9490},
    {34596, 9090, 9470},
    {36068, 9040, 9450},
    {37546, 8950, 9450},
    {Rest, 3330, 6760},
}};

// The highest income up to which each table holds the published rows; the
// top row is only known to hold from its own (not yet entered) lower limit.
constexpr int32_t BekendTot[2] = {23004, 37546};

}  // namespace

std::span<const TStaffelRij> StaffelTabel(int32_t tabel) {
  if (tabel == 0) return Staffel2021;
  if (tabel == 1) return Staffel2022;
  return {};
}

int32_t StaffelWaarde(int32_t tabel, int32_t bedrag, bool variant) {
  // An income in the rows still to be entered is refused, not given the top row's share.
  if ((tabel == 0 || tabel == 1) && bedrag > BekendTot[tabel])
    throw platform::ERangeError("Staffeltabel " + std::to_string(tabel) + " is niet ingevuld voor het bedrag " +
                                std::to_string(bedrag));
  for (const TStaffelRij& rij : StaffelTabel(tabel))
    if (rij.Grens >= bedrag) return variant ? rij.Waarde1 : rij.Waarde2;
  return 0;
}
