// The program: the application, the hooks of the layers, the main window
// (with the start-up picture when the settings ask for it) and the loop.
#include "controls/KorImages.h"
#include "filing/xbrl/XbrlInstellingen.h"
#include "framework/DirDialg.h"
#include "framework/HoofdInstellingen.h"
#include "framework/core/Editie.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/TressomaIni.h"
#include "mainwindow/start/HakenStart.h"
#include "mainwindow/lijst/KlantLijstHoofd.h"
#include "mainwindow/core/KlantSchermKeten.h"
#include "mainwindow/start/ProgrammaStart.h"
#include "program/ProgrammaHaken.h"
#include "mainwindow/QhHoofdForm.h"
#include "platform/Application.h"
#include "platform/EnkeleInstantie.h"
#include "platform/Forms.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/printouts/VaVpbFormulier.h"
#include "printing/ui/FrmPrIns.h"
#include "screens/core/Controles.h"
#include "screens/KlantSchermen.h"

void VulProgrammaHaken(TKorHoofdInstellingen& instellingen) {
  instellingen.Toepassing = ToepassingsNaam;
  instellingen.VraagMap = VraagDir;
  instellingen.CreateIniBestanden();
  TTressomaINI& ini = instellingen.IniBestand();
  VulHaken(instellingen);
  // The screens sit above the main window: their classes and the main
  // window's warnings of the open screen are filled here.
  RegistreerKlantSchermen();
  RegistreerMenuDialogen();
  auto& controles = SchermHaken().Controles;
  controles[static_cast<size_t>(TKlantScherm::Uitstel)] = ControleerUitstel;
  controles[static_cast<size_t>(TKlantScherm::VaIb)] = WaarschuwingenVaIb;
  controles[static_cast<size_t>(TKlantScherm::VaVpb)] = WaarschuwingenVaVpb;
  // Printing sits above the framework too: the main window's print-settings action.
  HoofdvensterHaken().AfdrukinstellingenDialoog = [] {
    WinPrinterLees();
    auto* dialoog = platform::Create<TfrmPrIns>(HoofdForm);
    dialoog->ShowModal();
    dialoog->Free();
  };
  // The report column layout of every report, and the VA printouts' selections.
  StartVaAfdrukken();
  LeesXbrlInstellingen(ini);
}

void LeegProgrammaHaken(TKorHoofdInstellingen& instellingen) {
  // The main window's settings objects went with it: the hooks take the program's again.
  instellingen.KoppelHaken();
  LeegHaken();
}

#ifndef QUILOR_GEEN_MAIN
int main(int argc, char** argv) {
  auto& app = platform::Application();
  app.Initialize(argc, argv);
  // Qt's own texts (the file dialogs) in the system's language, when installed.
  app.LaadQtVertalingen();
  MaakKorImages();

  TKorHoofdInstellingen instellingen;
  VulProgrammaHaken(instellingen);

  TqhHoofdForm* hoofd = MaakHoofdvenster();
  int rc = 0;
  if (!app.Terminated()) {
    hoofd->Show();
    rc = app.Run();
  }
  platform::Free(hoofd);
  GeefStartPlaatjeVrij();
  LeegProgrammaHaken(instellingen);
  platform::GeefInstantieVrij();
  VrijKorImages();
  return rc;
}
#endif
