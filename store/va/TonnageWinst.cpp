/*
 * Splits the tonnage over five bands, adds up each part times its rate as a day amount in cents,
 * and multiplies that by the days of the period to get euros.
 */
#include "store/va/TonnageWinst.h"

#include <algorithm>

#include "platform/core/Checked.h"
#include "store/va/FiscParameters.h"
#include "store/tables/Leeftijden.h"

using platform::T32;

int32_t TonnageWinst(const std::string& code, long double nettoTonnage, const std::string& periode,
                     int32_t& dagBedrag, int32_t& dagen) {
  const TFiscParameters& p = FiscParameters;
  dagen = DagenInPeriode(periode);
  long double t = nettoTonnage / 1000.0L;
  long double tarief5 = code == "x" ? 50.0L : 227.0L;
  // The limits are widths in thousands of tons, so 30,000 tons (t = 30) puts 1, 9, 15, 5 and 0 in
  // the bands.
  long double perDag = std::min(1.0L, t) * p.TonnageBand1 +
                       std::max(0.0L, std::min(9.0L, t - 1.0L)) * p.TonnageBand2 +
                       std::max(0.0L, std::min(15.0L, t - 10.0L)) * p.TonnageBand3 +
                       std::max(0.0L, std::min(25.0L, t - 25.0L)) * p.TonnageBand4 +
                       std::max(0.0L, t - 50.0L) * tarief5;
  // Made whole before the multiplication, so the total rests on the same day amount that the
  // caller receives.
  dagBedrag = T32(perDag, 0.0001L);
  if (dagen == 0) {
    dagBedrag = 0;
    return 0;
  }
  return T32(static_cast<long double>(dagen) * dagBedrag / 100.0L, 0.0L);
}
