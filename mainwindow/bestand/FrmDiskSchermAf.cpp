#include "mainwindow/bestand/FrmDiskSchermAf.h"

#include "printing/AfdrukInstellingen.h"
#include "printing/AfdrukTaak.h"
#include "printing/Rapport.h"
#include "printing/RapportStatus.h"

TfrmSchermPrtStrList* TfrmDiskSchermAf::VulVoorbeeld() {
  WinPrinterLees();
  WinPrinterCalc();
  ResetPaginaKop();
  LijstModus = true;
  NieuweLijst = true;
  UitvoerSoort = uvScherm;
  if (Rapport) VoerAfdrukUit(Rapport);
  return TfrmSchermPrtStrList::VulVoorbeeld();
}

void ToonUitstelVoorbeeld(TKorDlgForm& dialoog, std::function<void()> rapport) {
  auto* frm = platform::Create<TfrmDiskSchermAf>(&dialoog);
  frm->Rapport = std::move(rapport);
  frm->ZetGestart(&dialoog, true, nullptr);
  try {
    frm->ShowModal();
  } catch (...) {
    platform::Free(frm);
    throw;
  }
  platform::Free(frm);
}
