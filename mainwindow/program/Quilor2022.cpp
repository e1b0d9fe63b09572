// The program: creates the application and its main window and runs the loop.
#include "platform/Application.h"
#include "platform/Forms.h"

int main(int argc, char** argv) {
  auto& app = platform::Application();
  app.Initialize(argc, argv);
  app.SetTitle("Quilor2022 Veltra");
  auto* hoofd = platform::Create<platform::TForm>(nullptr);
  hoofd->SetCaption("Quilor2022 Veltra");
  hoofd->SetBounds(100, 100, 1024, 700);
  app.SetMainForm(hoofd);
  hoofd->Show();
  int rc = app.Run();
  platform::Free(hoofd);
  return rc;
}
