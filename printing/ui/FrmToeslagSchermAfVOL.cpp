#include "printing/ui/FrmToeslagSchermAfVOL.h"

#include "printing/AfdrukInstellingen.h"
#include "printing/AfdrukTaak.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportStatus.h"
#include "printing/printouts/ToeslagVolledig.h"

TfrmSchermPrtStrList* TfrmToeslagSchermAfVOL::VulVoorbeeld() {
  WinPrinterLees();
  WinPrinterCalc();
  ResetPaginaKop();
  LijstModus = true;
  NieuweLijst = true;
  UitvoerSoort = uvScherm;
  VoerAfdrukUit(PrintToeslagVolledig);
  return TfrmSchermPrtStrList::VulVoorbeeld();
}
