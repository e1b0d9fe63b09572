/*
 * Runs PrintHeffingsrente through VoerAfdrukUit ahead of the inherited navigation step, which thus
 * follows fresh output.
 */
#include "tools/FrmHefSchermAf.h"

#include "printing/AfdrukTaak.h"
#include "tools/core/HeffingsrenteAfdruk.h"

TfrmHefSchermAf::TfrmHefSchermAf(platform::TComponent* owner) : TfrmSchermAf(owner) { SetName("frmHefSchermAf"); }

void TfrmHefSchermAf::ToonNavigatie() {
  VoerAfdrukUit(PrintHeffingsrente);
  TfrmSchermAf::ToonNavigatie();
}
