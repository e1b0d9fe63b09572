/*
 * Builds the VA income-tax message from the source's record and checks its text against the VAIB
 * element table; a failed build returns false before that check.
 */
#include "filing/XbrlDblVaIbTAL.h"

#include "filing/VaIbBericht.h"
#include "filing/XBuilder2022.h"
#include "filing/XbrlCube.h"
#include "filing/XbrlDefs_VAIB.h"

bool TXbrlDblVaIbTAL::Check(const TVaBerichtBron& bron, int16_t generatie) {
  Meldingen.Clear();
  TXParams params = VaIbParams(bron.Record, generatie);
  TXBuilder builder;
  platform::TStringList tekst;
  if (!BouwVaIbBericht(builder, params, bron, tekst)) return false;
  const auto tabel = VaIbElementen();
  return LoadEnCheck(tekst.Text(), tabel, static_cast<int>(tabel.size()));
}
