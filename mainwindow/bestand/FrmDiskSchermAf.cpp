/*
 * Prints a supplied report into a preview form, which ToonUitstelVoorbeeld creates, shows modally
 * and frees, also when showing it throws.
 */
#include "mainwindow/bestand/FrmDiskSchermAf.h"

TfrmSchermPrtStrList* TfrmDiskSchermAf::VulVoorbeeld() {
  VulMetAfdruk(Rapport);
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
