#include "mainwindow/DlgDisk.h"
#include "mainwindow/DlgIniInstellingen.h"
#include "mainwindow/DlgMultiUitstelAanvraag.h"
#include "mainwindow/KlantLijst.h"
#include "mainwindow/MenuDialogen.h"
#include "mainwindow/QhHoofdForm.h"

void RegistreerHoofdvensterDialogen() {
  RegistreerMenuDialoog(TMenuDialoog::UitstelAlleKlanten,
                        [](TKorHoofdForm& h, int32_t pagina) { ToonUitstelDisk(&h, pagina); });
  RegistreerMenuDialoog(TMenuDialoog::UitstelSelectie, [](TKorHoofdForm& h, int32_t) {
    ToonMultiUitstelAanvraag(&h, SelectieBoven, SelectieOnder);
  });
  RegistreerMenuDialoog(TMenuDialoog::Instellingenbestanden, [](TKorHoofdForm& h, int32_t) {
    if (auto* qh = dynamic_cast<TqhHoofdForm*>(&h)) qh->InstellingenBestanden();
  });
}
