/*
 * Keeps the one shared hook table, made empty on first use.
 */
#include "framework/core/HoofdvensterHaken.h"

THoofdvensterHaken& HoofdvensterHaken() {
  static THoofdvensterHaken haken;
  return haken;
}

void HerstelHoofdvensterHaken() { HoofdvensterHaken() = THoofdvensterHaken{}; }
