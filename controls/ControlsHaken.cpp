/*
 * Holds the single hook table, created on first use; resetting assigns an empty one.
 */
#include "controls/ControlsHaken.h"

TControlsHaken& ControlsHaken() {
  static TControlsHaken haken;
  return haken;
}

void HerstelControlsHaken() { ControlsHaken() = TControlsHaken{}; }
