/*
 * Has the owning check dialog print its deviations before the base fills the preview; another
 * owner skips that step.
 */
#include "mainwindow/bestand/FrmChkUitSchermAf.h"

#include "mainwindow/bestand/DlgChkUitTot.h"
#include "printing/AfdrukInstellingen.h"

TfrmSchermPrtStrList* TfrmChkUitSchermAf::VulVoorbeeld() {
  if (auto* dlg = dynamic_cast<TdlgChkUitTot*>(Owner())) {
    WinPrinterCalc();
    dlg->PrintAfwijkingen();
  }
  return TfrmSchermPrtStrList::VulVoorbeeld();
}
