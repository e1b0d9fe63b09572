#include "printing/ui/FrmUzgbSchermAf.h"

#include "printing/AfdrukInstellingen.h"
#include "printing/AfdrukTaak.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportStatus.h"
#include "printing/printouts/UzgbAfdruk.h"
#include "store/record/KadRecord.h"

TfrmSchermPrtStrList* TfrmUzgbSchermAf::VulVoorbeeld() {
  WinPrinterLees();
  WinPrinterCalc();
  ResetPaginaKop();
  LijstModus = true;
  NieuweLijst = true;
  UitvoerSoort = uvScherm;
  VoerAfdrukUit([] { PrintUzgbAfdruk(Kad); });
  return TfrmSchermPrtStrList::VulVoorbeeld();
}
