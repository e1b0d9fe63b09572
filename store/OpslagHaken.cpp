/*
 * Keeps one shared set of hooks, created on first use.
 */
#include "store/OpslagHaken.h"

TOpslagHaken& OpslagHaken() {
  static TOpslagHaken haken;
  return haken;
}

void HerstelOpslagHaken() { OpslagHaken() = TOpslagHaken{}; }
