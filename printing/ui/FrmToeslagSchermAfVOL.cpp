/*
 * Fills the line preview by handing PrintToeslagVolledig to VulMetAfdruk as its print routine.
 */
#include "printing/ui/FrmToeslagSchermAfVOL.h"

#include "printing/printouts/ToeslagVolledig.h"

TfrmSchermPrtStrList* TfrmToeslagSchermAfVOL::VulVoorbeeld() {
  VulMetAfdruk(PrintToeslagVolledig);
  return TfrmSchermPrtStrList::VulVoorbeeld();
}
