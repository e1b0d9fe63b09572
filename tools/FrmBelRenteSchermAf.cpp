/*
 * Runs PrintBelastingrente through VoerAfdrukUit before the inherited navigation step, so that
 * step follows a fresh printout.
 */
#include "tools/FrmBelRenteSchermAf.h"

#include "printing/AfdrukTaak.h"
#include "tools/core/BelastingrenteAfdruk.h"

TfrmBelRenteSchermAf::TfrmBelRenteSchermAf(platform::TComponent* owner) : TfrmSchermAf(owner) {
  SetName("frmBelRenteSchermAf");
}

void TfrmBelRenteSchermAf::ToonNavigatie() {
  VoerAfdrukUit(PrintBelastingrente);
  TfrmSchermAf::ToonNavigatie();
}
