/*
 * Fills the line preview; the lambda supplies Kad, since VulMetAfdruk takes a routine without
 * arguments.
 */
#include "printing/ui/FrmUzgbSchermAf.h"

#include "printing/printouts/UzgbAfdruk.h"
#include "store/record/KadRecord.h"

TfrmSchermPrtStrList* TfrmUzgbSchermAf::VulVoorbeeld() {
  VulMetAfdruk([] { PrintUzgbAfdruk(Kad); });
  return TfrmSchermPrtStrList::VulVoorbeeld();
}
