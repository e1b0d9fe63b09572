/*
 * Registers three menu dialogs as small functions that get the main window when they are called,
 * not at registration.
 */
#include "mainwindow/bestand/DlgDisk.h"
#include "mainwindow/dialogen/DlgIniInstellingen.h"
#include "mainwindow/bestand/DlgMultiUitstelAanvraag.h"
#include "mainwindow/lijst/KlantLijst.h"
#include "mainwindow/MenuDialogen.h"
#include "mainwindow/QhHoofdForm.h"

void RegistreerHoofdvensterDialogen() {
  RegistreerMenuDialoog(TMenuDialoog::UitstelAlleKlanten,
                        [](TKorHoofdForm& h, int32_t pagina) { ToonUitstelDisk(&h, pagina); });
  RegistreerMenuDialoog(TMenuDialoog::UitstelSelectie, [](TKorHoofdForm& h, int32_t) {
    // SelectieBoven and SelectieOnder are read when the dialog opens, so they give the selection
    // of that moment.
    ToonMultiUitstelAanvraag(&h, SelectieBoven, SelectieOnder);
  });
  RegistreerMenuDialoog(TMenuDialoog::Instellingenbestanden, [](TKorHoofdForm& h, int32_t) {
    if (auto* qh = dynamic_cast<TqhHoofdForm*>(&h)) qh->InstellingenBestanden();
  });
}
