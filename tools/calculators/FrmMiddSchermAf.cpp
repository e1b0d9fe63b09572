/*
 * Sets the screen and list flags before the print run, which receives only PrintMiddeling, then
 * continues with the base preview.
 */
#include "tools/calculators/FrmMiddSchermAf.h"

#include "printing/Rapport.h"
#include "tools/core/MiddelingAfdruk.h"

TfrmSchermPrtStrList* TfrmMiddSchermAf::VulVoorbeeld() {
  UitvoerSoort = uvScherm;
  LijstModus = true;
  NieuweLijst = true;
  VoerAfdrukUit(PrintMiddeling);
  return TfrmSchermPrtStrList::VulVoorbeeld();
}
