/*
 * Keeps one process-wide set of hooks, built on the first call.
 */
#include "framework/HoofdvensterHaken.h"

THoofdvensterHaken& HoofdvensterHaken() {
  static THoofdvensterHaken haken;
  return haken;
}
