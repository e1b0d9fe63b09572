// The program: creates the application and its main window, opens the client
// store and runs the loop.
#include "controls/KorImages.h"
#include "filing/xbrl/XbrlInstellingen.h"
#include "framework/DirDialg.h"
#include "framework/EnkeleInstantie.h"
#include "framework/HoofdInstellingen.h"
#include "framework/core/Editie.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "framework/core/TressomaIni.h"
#include "mainwindow/HakenStart.h"
#include "mainwindow/KlantOpslagStart.h"
#include "platform/Application.h"
#include "platform/EnkeleInstantie.h"
#include "platform/Forms.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/printouts/VaVpbFormulier.h"
#include "printing/ui/FrmPrIns.h"
#include "screens/Controles.h"

int main(int argc, char** argv) {
  auto& app = platform::Application();
  app.Initialize(argc, argv);
  // A second start brings the first copy to the front and ends here.
  if (!ControleerEnkeleInstantie(EnkeleInstantieNaam)) return 0;
  app.SetTitle("Quilor2022 Veltra");
  MaakKorImages();

  TKorHoofdInstellingen instellingen;
  instellingen.Toepassing = ToepassingsNaam;
  instellingen.VraagMap = VraagDir;
  instellingen.CreateIniBestanden();
  TTressomaINI& ini = instellingen.IniBestand();
  VulHaken(instellingen);
  // The screens sit above the main window: their checks fill the store's hook here.
  InstalleerVaControles();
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
  bool opslag = StartKlantOpslag(ini);

  auto* hoofd = platform::Create<platform::TForm>(nullptr);
  hoofd->SetCaption("Quilor2022 Veltra");
  hoofd->SetBounds(100, 100, 1024, 700);
  app.SetMainForm(hoofd);
  hoofd->Show();
  int rc = app.Run();
  platform::Free(hoofd);
  if (opslag) StopKlantOpslag();
  LeegHaken();
  platform::GeefInstantieVrij();
  VrijKorImages();
  return rc;
}
