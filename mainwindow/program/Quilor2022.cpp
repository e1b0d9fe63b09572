// The program: creates the application and its main window, opens the client
// store and runs the loop.
#include "controls/KorImages.h"
#include "controls/RekenMachine.h"
#include "filing/XbrlInstellingen.h"
#include "framework/DirDialg.h"
#include "framework/Editie.h"
#include "framework/EnkeleInstantie.h"
#include "framework/HoofdInstellingen.h"
#include "framework/VoortgangsVenster.h"
#include "mainwindow/KlantOpslagStart.h"
#include "platform/Application.h"
#include "platform/EnkeleInstantie.h"
#include "platform/Forms.h"
#include "platform/QtPrinter.h"
#include "store/LandenLijst.h"

int main(int argc, char** argv) {
  auto& app = platform::Application();
  app.Initialize(argc, argv);
  // A second start brings the first copy to the front and ends here.
  if (!ControleerEnkeleInstantie(EnkeleInstantieNaam)) return 0;
  app.SetTitle("Quilor2022 Veltra");
  MaakKorImages();
  InstalleerRekenmachine();
  InstalleerLandenlijst();

  InstalleerVoortgangsVenster();
  platform::InstalleerQtPrinter();

  TKorHoofdInstellingen instellingen;
  instellingen.Toepassing = ToepassingsNaam;
  instellingen.VraagMap = VraagDir;
  instellingen.CreateIniBestanden();
  instellingen.KoppelHaken();
  TTressomaINI& ini = instellingen.IniBestand();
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
  instellingen.OntkoppelHaken();
  platform::GeefInstantieVrij();
  VrijKorImages();
  return rc;
}
