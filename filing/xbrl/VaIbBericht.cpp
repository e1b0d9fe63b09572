/*
 * Assembles the message in three steps: parameters from the client record, cubes into the builder,
 * then the finish. The partner number in the parameters also decides which cubes are added, so it
 * must be set before VoegVaIbCubesToe runs.
 */
#include "filing/xbrl/VaIbBericht.h"

#include "filing/xbrl/VaIbAangever.h"
#include "filing/xbrl/VaIbAangeverCubes.h"
#include "filing/xbrl/VaIbPartnerCubes.h"
#include "filing/xbrl/XbrlTekst.h"
#include "framework/core/NaamAdres.h"

TXParams VaIbParams(const TKadConstView& record, int16_t generatie) {
  TXParams p(7);
  p.Finum = NegenCijfers(record.FiscaalNummer());
  p.FinumPartner = NegenCijfers(record.PartnerFiscaalNummer());
  p.BeginDatum = MakeXBRLDate("01012022");
  p.EindDatum = MakeXBRLDate("31122022");
  p.DitJaar = "2021";
  p.VolgJaar = "2022";
  p.Generatie = generatie;
  return p;
}

// The declarant's cubes are added whatever the record holds; each decides in its own Build() or
// SchrijfFeiten() whether it has facts.
void VoegVaIbCubesToe(TXBuilderCust& builder, const TXParams& params, const TVaBerichtBron& bron) {
  builder.AddCube(MaakCube<TJDeclDJ>(bron), "", -1);
  builder.AddCube(MaakCube<TJDeclNL>(bron), "", -1);
  builder.AddCube(MaakCube<TJDeclWorld>(bron), "", -1);
  builder.AddCube(MaakCube<TJDeclNational>(bron), "", -1);
  builder.AddCube(MaakCube<TJDelcAbroad>(bron), "", -1);
  builder.AddCube(MaakCube<TJDeclDom>(bron), "", -1);
  builder.AddCube(MaakCube<TJDeclDomAbr>(bron), "", -1);
  builder.AddCube(MaakCube<TJDeclDomNL>(bron), "", -1);
  builder.AddCube(MaakCube<TJDeclFor>(bron), "", -1);
  builder.AddCube(MaakCube<TJDeclForNL>(bron), "", -1);
  // The number decides here, not the fiscal-partner mark that TVaIbCube::FiscaalPartner() reads.
  if (params.FinumPartner.empty()) return;
  builder.AddCube(MaakCube<TJPartDJ>(bron), "", -1);
  builder.AddCube(MaakCube<TJPartNL>(bron), "", -1);
  builder.AddCube(MaakCube<TJPartWorld>(bron), "", -1);
  builder.AddCube(MaakCube<TJPartFor>(bron), "", -1);
  builder.AddCube(MaakCube<TJPartForNL>(bron), "", -1);
}

bool BouwVaIbBericht(TXBuilderCust& builder, TXParams& params, const TVaBerichtBron& bron,
                     platform::TStringList& uit) {
  // A failed start returns before a cube is added, so Finish() is not called then.
  if (!builder.Start(uit, params)) return false;
  VoegVaIbCubesToe(builder, params, bron);
  return builder.Finish();
}
