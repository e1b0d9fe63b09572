#include "screens/FrmInlevSchermAf.h"

#include "filing/uitstel/TerugkoppelVerslag.h"
#include "platform/core/Printers.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/Rapport.h"

namespace {

void ZetLiggend(bool liggend) {
  platform::TPrinter& pr = platform::Printer();
  if (pr.KanOrientatie()) pr.SetOrientatie(liggend ? platform::poLandscape : platform::poPortrait);
}

}  // namespace

TfrmSchermPrtStrList* TfrmInlevSchermAf::VulVoorbeeld() {
  WinPrinterCalc();
  ZetLiggend(true);
  Opties |= 8;
  ResetPaginaKop();
  LijstModus = true;
  NieuweLijst = true;
  UitvoerSoort = uvScherm;
  try {
    VoerAfdrukUit(InleverschemaVerslag);
  } catch (...) {
    ZetLiggend(false);
    throw;
  }
  ZetLiggend(false);
  return TfrmSchermPrtStrList::VulVoorbeeld();
}
