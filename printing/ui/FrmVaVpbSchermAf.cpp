/*
 * Fills the line preview with PrintVaVpbFormulier, wrapped in a lambda that passes it Kad.
 */
#include "printing/ui/FrmVaVpbSchermAf.h"

#include "printing/printouts/VaVpbFormulier.h"
#include "store/record/KadRecord.h"

TfrmSchermPrtStrList* TfrmVaVpbSchermAf::VulVoorbeeld() {
  VulMetAfdruk([] { PrintVaVpbFormulier(Kad); });
  return TfrmSchermPrtStrList::VulVoorbeeld();
}
