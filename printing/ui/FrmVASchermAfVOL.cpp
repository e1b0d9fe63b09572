#include "printing/ui/FrmVASchermAfVOL.h"

#include "printing/AfdrukInstellingen.h"
#include "printing/AfdrukTaak.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportStatus.h"
#include "printing/printouts/VaIbVolledig.h"

TfrmSchermPrtStrList* TfrmVASchermAfVOL::VulVoorbeeld() {
  WinPrinterLees();
  WinPrinterCalc();
  ResetPaginaKop();
  LijstModus = true;
  NieuweLijst = true;
  UitvoerSoort = uvScherm;
  VerzendverslagIb = false;
  VoerAfdrukUit(PrintVaIbVolledig);
  return TfrmSchermPrtStrList::VulVoorbeeld();
}
