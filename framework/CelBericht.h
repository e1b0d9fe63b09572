// The cell message of the column grids: the position of one cell (the grid's
// component index, the column, the logical row and the cell's item number) in
// the two parameters of the go-to-cell message, each a full 32-bit number.
#pragma once
#include <cstdint>

#include "platform/Messages.h"

// The component index is the largest 32-bit integer when no cell is meant.
struct TCelPositie {
  int32_t Component = 2147483647;
  int32_t Kolom = 0;
  int32_t Rij = 0;
  int32_t ItemNr = 0;
};

// WParam: the component index in the low, the item number in the high 32
// bits; LParam: the column in the low, the logical row in the high 32 bits.
platform::TMessage CelBericht(const TCelPositie& p);
TCelPositie LeesCelBericht(platform::WPARAM wParam, platform::LPARAM lParam);
