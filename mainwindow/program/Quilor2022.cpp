// The program: creates the application and its main window, opens the client
// store and runs the loop.
#include "controls/KorImages.h"
#include "filing/xbrl/XbrlInstellingen.h"
#include "framework/core/Instellingen.h"
#include "framework/core/TressomaIni.h"
#include "mainwindow/HakenStart.h"
#include "mainwindow/KlantOpslagStart.h"
#include "platform/Application.h"
#include "platform/Forms.h"

int main(int argc, char** argv) {
  auto& app = platform::Application();
  app.Initialize(argc, argv);
  app.SetTitle("Quilor2022 Veltra");
  MaakKorImages();

  TTressomaINI ini(GeefLokaleIniNaam());
  VulHaken(ini);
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
  VrijKorImages();
  return rc;
}
