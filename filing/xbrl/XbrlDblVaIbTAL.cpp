/*
 * Builds the income-tax message in memory and hands its text, with the full element table, to the
 * inherited LoadEnCheck; a failed build returns before anything is parsed.
 */
#include "filing/xbrl/XbrlDblVaIbTAL.h"

#include "filing/xbrl/VaIbBericht.h"
#include "filing/xbrl/XBuilder2022.h"
#include "filing/xbrl/XbrlCube.h"
#include "filing/xbrl/XbrlDefs_VAIB.h"

bool TXbrlDblVaIbTAL::Check(const TVaBerichtBron& bron, int16_t generatie) {
  Meldingen.Clear();
  TXParams params = VaIbParams(bron.Record, generatie);
  TXBuilder builder;
  platform::TStringList tekst;
  if (!BouwVaIbBericht(builder, params, bron, tekst)) return false;
  const auto tabel = VaIbElementen();
  return LoadEnCheck(tekst.Text(), tabel, static_cast<int>(tabel.size()));
}
