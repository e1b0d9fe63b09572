/*
 * Switches the main window to the client list or to what is waiting to be sent.
 */
#include "mainwindow/bestand/UitstelActies.h"

#include <string>

#include "filing/sending/StatusUpdates.h"
#include "framework/KorHoofdForm.h"
#include "framework/KorSubForm.h"

namespace {

constexpr const char* KlantenlijstScherm = "Klantenlijst";

}  // namespace

bool NaarKlantenlijstVoorUitstel(TKorHoofdForm& hoofd) {
  TKorSubForm* lijst = hoofd.GeefSubForm(KlantenlijstScherm);
  // A missing list page counts as success, and ActiveerSubForm runs only when another page is
  // current.
  return !lijst || hoofd.HuidigeSubForm == lijst || hoofd.ActiveerSubForm(KlantenlijstScherm, "", -1);
}

void ToonZendraNaRun() {
  TKorHoofdForm* hoofd = HoofdVenster();
  if (hoofd && hoofd->OpToonZendra) hoofd->ToonZendraVenster(0, 0);
  else ToonTeVerzendenAangiften();
}
