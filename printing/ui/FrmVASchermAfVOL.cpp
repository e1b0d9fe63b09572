/*
 * Clears VerzendverslagIb before VulMetAfdruk gets PrintVaIbVolledig, so the printout finds it
 * false.
 */
#include "printing/ui/FrmVASchermAfVOL.h"

#include "printing/printouts/VaIbVolledig.h"

TfrmSchermPrtStrList* TfrmVASchermAfVOL::VulVoorbeeld() {
  VerzendverslagIb = false;
  VulMetAfdruk(PrintVaIbVolledig);
  return TfrmSchermPrtStrList::VulVoorbeeld();
}
