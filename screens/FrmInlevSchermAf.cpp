/*
 * Switches to landscape for the schedule printout and back again, also when printing throws,
 * before the base class method takes over.
 */
#include "screens/FrmInlevSchermAf.h"

#include "filing/uitstel/TerugkoppelVerslag.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/AfdrukTaak.h"

TfrmSchermPrtStrList* TfrmInlevSchermAf::VulVoorbeeld() {
  WinPrinterCalc();
  ZetOrientatie(true);
  Opties |= 8;
  StartLijst();
  try {
    VoerAfdrukUit(InleverschemaVerslag);
  } catch (...) {
    ZetOrientatie(false);
    throw;
  }
  ZetOrientatie(false);
  return TfrmSchermPrtStrList::VulVoorbeeld();
}
