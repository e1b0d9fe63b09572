/*
 * Derives the identifiers and parameters of an allowance message and hands its build to the table
 * cube. The fiscal number leads the message id, and the message code supplies both the id's tail
 * and the period number.
 */
#include "filing/xbrl/ToeslagBericht.h"

#include "filing/xbrl/ToeslagWriter.h"
#include "filing/xbrl/XbrlTekst.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "store/allowances/Toeslagen.h"

std::string ToeslagFiscaalNummer(const TKadConstView& record, int32_t soort, int32_t persoon) {
  std::string bsn = record.FiscaalNummer();
  // Only kind 14 switches person. A kind 12 message stays under the client's own number, although
  // it is about a co-resident.
  if (soort == 14 && persoon == 9) bsn = record.BsnPartner();
  else if (soort == 14 && persoon >= 1 && persoon <= 5) bsn = record.MedebewonersBsn(persoon);
  return NegenCijfers(bsn).substr(0, 9);
}

std::string ToeslagBerichtId(const TKadConstView& record, int32_t run, int32_t soort, int32_t persoon,
                             int32_t opvangNr) {
  int32_t periode = 0;
  std::string code;
  ToeslagBerichtCode(soort, persoon, opvangNr, periode, code);
  // For run 3 the part before the code is nine digits, "T", "22" and "03", 14 characters, which
  // leaves 21 for the code.
  const std::string id = ToeslagFiscaalNummer(record, soort, persoon) + "T" + "22" + IntMetVoorloopNullen(run, 2) + code;
  return id.substr(0, 35);
}

int32_t ToeslagPeriodeNummer(int32_t soort, int32_t persoon, int32_t opvangNr) {
  int32_t periode = 0;
  std::string code;
  ToeslagBerichtCode(soort, persoon, opvangNr, periode, code);
  return periode;
}

TXParams ToeslagParams(const std::string& fiscaalNummer) {
  TXParams p(17);
  p.Finum = fiscaalNummer;
  p.BeginDatum = MakeXBRLDate("01012022");
  p.EindDatum = MakeXBRLDate("31122022");
  p.DitJaar = "2021";
  p.VolgJaar = "2022";
  return p;
}

bool BouwToeslagBericht(TXBuilderCust& builder, TXParams& params, const TToeslagBerichtBron& bron,
                        platform::TStringList& uit) {
  return BouwTabelBericht<TToeslagWriter>(builder, params, uit, bron);
}
