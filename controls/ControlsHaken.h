// The controls' calls to the layers beside and above them, in one place: the
// country lists of the column grid's country dialog, which the store holds.
// The program's start-up routine fills them; tests reset them with
// HerstelControlsHaken.
#pragma once
#include <cstdint>
#include <vector>

#include "framework/core/LandRegel.h"

// Fills the list of a kind (1 all countries, 2 "Nvt" only, 4 the treaty
// countries, any other kind an empty list).
using TLandenlijstVuller = void (*)(std::vector<TLandRegel>& lijst, uint8_t soort);

struct TControlsHaken {
  // The store's VulLandenlijst; while it is not set the dialog has no list.
  TLandenlijstVuller LandenlijstVuller = nullptr;
};
TControlsHaken& ControlsHaken();
// Empties every hook.
void HerstelControlsHaken();
