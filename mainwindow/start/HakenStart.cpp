/*
 * Connects the framework to dialogs and tools in higher layers by storing functions in shared hook
 * objects, so the callers need not include those classes. The program runs VulHaken after the ini
 * files are created and before the main window exists, and LeegHaken once that window is freed and
 * the client store is stopped.
 */
#include "mainwindow/start/HakenStart.h"

#include "controls/ControlsHaken.h"
#include "controls/KleurRegels.h"
#include "controls/NoteForm.h"
#include "controls/RekenMachine.h"
#include "mainwindow/dialogen/BapiOpslaggebieden.h"
#include "framework/HoofdInstellingen.h"
#include "framework/KleurEnFont.h"
#include "framework/ResultatenVenster.h"
#include "framework/SchermTerugkoppeling.h"
#include "framework/VoortgangsVenster.h"
#include "framework/core/HoofdvensterHaken.h"
#include "mainwindow/dialogen/DlgKantoor.h"
#include "mainwindow/dialogen/FrmAbout.h"
#include "mainwindow/KlantSchermKlassen.h"
#include "import/dravik/DravGebieden.h"
#include "mainwindow/lijst/KlantLijstHoofd.h"
#include "platform/QtPrinter.h"
#include "store/tables/LandenLijst.h"
#include "tools/calculators/FrmSparen.h"
#include "tools/KorTarvok.h"
#include "tools/KorUpdate.h"
#include "tools/RSSReaderDlg.h"

void VulHaken(TKorHoofdInstellingen& instellingen) {
  InstalleerSchermTerugkoppeling();
  InstalleerVoortgangsVenster();
  platform::InstalleerQtPrinter();
  ControlsHaken().LandenlijstVuller = VulLandenlijst;
  InstalleerRekenmachine();
  InstalleerResultatenVenster();
  InstalleerTarvok();
  InstalleerUpdate();
  InstalleerNotitieScherm();
  InstalleerRSSReader();
  InstalleerInfoVenster();
  InstalleerZendraOpslaggebieden();
  RegistreerKleurRegels();
  // The stated return type hands the dialog over as its base class, so the hook's user never needs
  // TdlgKantoor.
  HoofdvensterHaken().MaakKantoorDialoog = [](platform::TComponent* eigenaar) -> TKorDlgForm* {
    return platform::Create<TdlgKantoor>(eigenaar);
  };
  instellingen.KoppelHaken();
  HoofdvensterHaken().ToonSpaarRekenmachine = ToonSpaarcalculator;
  // Both functions are set in one assignment, so a reserve is not registered without its release.
  DravBufferRegistratie() = {ReserveerDravBuffers, GeefDravBuffersVrij};
}

void LeegHaken() {
  HerstelHoofdvensterHaken();
  HerstelControlsHaken();
  VoortgangsHaken() = {};
  WisKleurRegels();
  // A list that still existed here would find GeefVrij unset and could not release its buffers
  // through it.
  DravBufferRegistratie() = {};
  SchermHaken() = {};
  HerstelKlantSchermKlassen();
}
