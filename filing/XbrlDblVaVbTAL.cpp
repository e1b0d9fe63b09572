/*
 * Test-builds the VA corporate-tax message and returns only whether that worked: the text is
 * dropped and a std::exception counts as false.
 */
#include "filing/XbrlDblVaVbTAL.h"

#include <exception>

#include "filing/VaVpbBericht.h"
#include "filing/XBuilder2022.h"
#include "filing/XbrlCube.h"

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
