// The main window's actions of the extension scheme: "Alle klanten: Uitstel
// aanvragen" (tag 1, the send-file dialog on page tag - 1) and "Geselecteerde
// klant(en): Uitstel aanvragen" (the multi-client dialog over the client
// list's selection); the main window puts them in its action list and menus.
// Also what the two dialogs share with their callers.
#pragma once
#include <cstdint>

class TKorHoofdForm;

namespace platform {
class TAction;
class TComponent;
}  // namespace platform

platform::TAction* MaakActieUitstelAlleKlanten(platform::TComponent* eigenaar);
platform::TAction* MaakActieUitstelVoorSelectie(platform::TComponent* eigenaar);

// The client list made the current page when another one is; false when
// that was refused.
bool NaarKlantenlijstVoorUitstel(TKorHoofdForm& hoofd);
// After a run that placed files: the sending module when it is loaded, else
// the list of returns waiting to be sent.
void ToonZendraNaRun();
