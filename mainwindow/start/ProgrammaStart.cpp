/*
 * Keeps the start-up picture in one file-level pointer, so that it outlives the call that shows it
 * and can be freed at the end of the program or before a new one is made.
 */
#include "mainwindow/start/ProgrammaStart.h"

#include "mainwindow/lijst/KlantLijstHoofd.h"
#include "mainwindow/QhHoofdForm.h"
#include "platform/Application.h"
#include "platform/Forms.h"

namespace {
platform::TForm* plaatje_ = nullptr;
}  // namespace

void GeefStartPlaatjeVrij() { platform::FreeAndNil(plaatje_); }

TqhHoofdForm* MaakHoofdvenster(bool* plaatjeGetoond) {
  platform::TApplication& app = platform::Application();
  GeefStartPlaatjeVrij();
  platform::TForm*& plaatje = plaatje_;
  if (StartPlaatjeGewenst() != 0 && SchermHaken().MaakInfoVenster) {
    plaatje = SchermHaken().MaakInfoVenster(nullptr, true);
    if (plaatje) {
      plaatje->Show();
      plaatje->Repaint();
    }
  }
  if (plaatjeGetoond) *plaatjeGetoond = plaatje != nullptr;
  // The destructor hides the picture on each way out, also when Create throws; without a picture
  // it does nothing.
  struct Verberg {
    platform::TForm* p;
    ~Verberg() {
      if (p) p->Hide();
    }
  } verberg{plaatje};
  app.SetTitle("Quilor2022 Veltra");
  auto* hoofd = platform::Create<TqhHoofdForm>(nullptr);
  app.SetMainForm(hoofd);
  return hoofd;
}
