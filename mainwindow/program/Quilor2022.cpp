// The program: creates the application and its main window, opens the client
// store and runs the loop.
#include "controls/KorImages.h"
#include "filing/XbrlInstellingen.h"
#include "framework/HoofdvensterHaken.h"
#include "framework/Instellingen.h"
#include "framework/TressomaIni.h"
#include "mainwindow/KlantOpslagStart.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "screens/Controles.h"
#include "store/LandenLijst.h"

int main(int argc, char** argv) {
  auto& app = platform::Application();
  app.Initialize(argc, argv);
  app.SetTitle("Quilor2022 Veltra");
  MaakKorImages();
  InstalleerLandenlijst();
  InstalleerVaControles();

  TTressomaINI ini(GeefLokaleIniNaam());
  HoofdvensterHaken().IniBestand = [&ini] { return &ini; };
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
  HoofdvensterHaken().IniBestand = nullptr;
  VrijKorImages();
  return rc;
}
