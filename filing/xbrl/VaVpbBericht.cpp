#include "filing/xbrl/VaVpbBericht.h"

#include "filing/xbrl/VbVaWriter2022.h"
#include "filing/xbrl/XbrlTekst.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "store/va/ValutaLijst.h"

TXParams VaVpbParams(const TKadConstView& record) {
  TXParams p(8);
  p.Finum = NegenCijfers(record.FiscaalNummer());
  p.BeginDatum = MakeXBRLDate(record.VaBoekjaarBegin());
  p.EindDatum = MakeXBRLDate(record.VaBoekjaarEinde());
  p.DitJaar = "2021";
  p.VolgJaar = "2022";
  // A code left under "n" (an imported record) would put the amounts in a
  // currency the message says is not used.
  if (record.VaKeuze(5014) == "j") p.Valuta = ValutaBerichtCode(record.VaTekst50(2004));
  return p;
}

bool BouwVaVpbBericht(TVbVaBuilder& builder, TXParams& params, const TVaBerichtBron& bron,
                      platform::TStringList& uit) {
  return BouwTabelBericht<TVbVaWriter2022>(builder, params, uit, bron);
}
