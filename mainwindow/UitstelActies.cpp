/*
 * Builds two actions for requesting extensions and holds the steps they share with the dialogs.
 * One opens the disk dialog for all clients; the other makes the client list the current page and
 * passes its selected rows to the multi-client dialog. Both look up the main window when they run,
 * not when they are made.
 */
#include "mainwindow/UitstelActies.h"

#include <string>

#include "filing/sending/StatusUpdates.h"
#include "framework/KorHoofdForm.h"
#include "framework/KorSubForm.h"
#include "mainwindow/DlgDisk.h"
#include "mainwindow/DlgMultiUitstelAanvraag.h"
#include "mainwindow/KlantLijst.h"
#include "platform/ActnList.h"

namespace {

constexpr const char* KlantenlijstScherm = "Klantenlijst";

}  // namespace

platform::TAction* MaakActieUitstelAlleKlanten(platform::TComponent* eigenaar) {
  auto* actie = platform::Create<platform::TAction>(eigenaar);
  actie->SetName("acUitstelAlleKlanten");
  actie->SetCaption("Alle klanten: Uitstel aanvragen");
  actie->Tag = 1;
  actie->OnExecute = [actie](platform::TObject*) {
    // The page follows from Tag at the moment of the click: the initial Tag 1 gives page 0.
    ToonUitstelDisk(HoofdVenster(), static_cast<int32_t>(actie->Tag) - 1);
  };
  return actie;
}

platform::TAction* MaakActieUitstelVoorSelectie(platform::TComponent* eigenaar) {
  auto* actie = platform::Create<platform::TAction>(eigenaar);
  actie->SetName("acUitstelVoorSelectie");
  actie->SetCaption("Geselecteerde klant(en): Uitstel aanvragen");
  actie->OnExecute = [](platform::TObject*) {
    TKorHoofdForm* hoofd = HoofdVenster();
    if (!hoofd || !NaarKlantenlijstVoorUitstel(*hoofd)) return;
    // NaarKlantenlijstVoorUitstel also answers true when there is no client list, so the list is
    // looked up and tested again before its selection is read.
    auto* lijst = dynamic_cast<TsubFrmKlantLijst*>(hoofd->GeefSubForm(KlantenlijstScherm));
    if (!lijst) return;
    const platform::TGridRect sel = lijst->sgLijstOverzicht->Selection();
    ToonMultiUitstelAanvraag(hoofd, sel.Top, sel.Bottom);
  };
  return actie;
}

bool NaarKlantenlijstVoorUitstel(TKorHoofdForm& hoofd) {
  TKorSubForm* lijst = hoofd.GeefSubForm(KlantenlijstScherm);
  // The switch is tried only when the list exists and is not current; its answer is then the
  // result.
  return !lijst || hoofd.HuidigeSubForm == lijst || hoofd.ActiveerSubForm(KlantenlijstScherm, "", -1);
}

void ToonZendraNaRun() {
  TKorHoofdForm* hoofd = HoofdVenster();
  if (hoofd && hoofd->OpToonZendra) hoofd->ToonZendraVenster(0, 0);
  else ToonTeVerzendenAangiften();
}
