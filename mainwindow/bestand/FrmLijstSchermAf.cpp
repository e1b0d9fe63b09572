/*
 * Sets or clears bit 8 of Opties for landscape before running the job.
 */
#include "mainwindow/bestand/FrmLijstSchermAf.h"

TfrmSchermPrtStrList* TfrmLijstSchermAf::VulVoorbeeld() {
  if (Liggend) Opties |= 8;
  else Opties &= static_cast<uint8_t>(~8);
  if (VoerLijstSoortUit) VoerLijstSoortUit();
  return TfrmSchermPrtStrList::VulVoorbeeld();
}
