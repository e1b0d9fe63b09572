/*
 * The overload with a source first runs the empty one to clear Meldingen, then turns a
 * std::exception from the trial build into false.
 */
#include "filing/xbrl/XbrlDblVaVbTAL.h"

#include <exception>

#include "filing/xbrl/VaVpbBericht.h"
#include "filing/xbrl/XBuilder2022.h"
#include "filing/xbrl/XbrlCube.h"

bool TXbrlDblVaVbTAL::Check(const TVaBerichtBron& bron) {
  Check();
  try {
    TXParams params = VaVpbParams(bron.Record);
    TVbVaBuilder builder;
    platform::TStringList tekst;
    return BouwVaVpbBericht(builder, params, bron, tekst);
  } catch (const std::exception&) {
    return false;
  }
}
