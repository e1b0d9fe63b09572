// What the two extension send dialogs share with their callers.
#pragma once
#include <cstdint>

class TKorHoofdForm;

// The client list made the current page when another one is; false when
// that was refused.
bool NaarKlantenlijstVoorUitstel(TKorHoofdForm& hoofd);
// After a run that placed files: the sending module when it is loaded, else
// the list of returns waiting to be sent.
void ToonZendraNaRun();
