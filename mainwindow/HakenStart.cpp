/*
 * Connects the lower layers to the screen feedback, the country list and the settings, the last as
 * a reference to ini, and undoes this in LeegHaken.
 */
#include "mainwindow/HakenStart.h"

#include "controls/ControlsHaken.h"
#include "framework/SchermTerugkoppeling.h"
#include "framework/core/HoofdvensterHaken.h"
#include "store/tables/LandenLijst.h"
#include "store/OpslagHaken.h"

void VulHaken(TTressomaINI& ini) {
  InstalleerSchermTerugkoppeling();
  ControlsHaken().LandenlijstVuller = VulLandenlijst;
  HoofdvensterHaken().IniBestand = [&ini] { return &ini; };
}

void LeegHaken() {
  HerstelHoofdvensterHaken();
  HerstelOpslagHaken();
  HerstelControlsHaken();
}
