/*
 * Holds the one shared settings object, created on first use.
 */
#include "filing/XbrlInstellingen.h"

TXbrlInstellingen& XbrlInstellingen() {
  static TXbrlInstellingen instellingen;
  return instellingen;
}
