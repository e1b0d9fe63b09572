// The income-scale tables of the child-care allowance: per joint assessment
// income, the share of the costs that is paid (in hundredths of a percent)
// for the first child and for each further child.
#pragma once
#include <cstdint>
#include <span>

struct TStaffelRij {
  int32_t Grens;   // the highest income of the row; the last row has INT32_MAX
  int32_t Waarde1;  // first child
  int32_t Waarde2;  // second and further children
};

// Table 0 is the scale of 2021, table 1 that of 2022; rows ascend by Grens.
std::span<const TStaffelRij> StaffelTabel(int32_t tabel);

// The value of the first row of table `tabel` (0 or 1) whose Grens is at least
// `bedrag`: Waarde1 with `variant`, else Waarde2; 0 when no row qualifies or
// the table does not exist.
int32_t StaffelWaarde(int32_t tabel, int32_t bedrag, bool variant);
