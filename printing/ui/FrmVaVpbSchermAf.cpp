#include "printing/ui/FrmVaVpbSchermAf.h"

#include "printing/AfdrukInstellingen.h"
#include "printing/AfdrukTaak.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportStatus.h"
#include "printing/printouts/VaVpbFormulier.h"
#include "store/record/KadRecord.h"

TfrmSchermPrtStrList* TfrmVaVpbSchermAf::VulVoorbeeld() {
  WinPrinterLees();
  WinPrinterCalc();
  ResetPaginaKop();
  LijstModus = true;
  NieuweLijst = true;
  UitvoerSoort = uvScherm;
  VoerAfdrukUit([] { PrintVaVpbFormulier(Kad); });
  return TfrmSchermPrtStrList::VulVoorbeeld();
}
