// The VA IB screen's detail dialogs (the "=" and "extra" buttons) and its two
// computation views, opened modally over the main window. The screen hands
// over the page and the button; the dialogs recompute the current client Kad
// while the user edits, so the screen shows the new totals afterwards.
#pragma once
#include <cstdint>

#include "platform/Controls.h"

class TKorHoofdForm;

// The data record a detail dialog gets at its first showing: the page, and
// the screen position of the point (0, the opening button's top inside its
// parent) of the screen.
struct TVaVtStart {
  int32_t Pagina = 0;
  int32_t Links = 0;
  int32_t Boven = 0;
};

// The start record of `knop` on `scherm` (the screen's client coordinates
// converted to screen coordinates).
TVaVtStart VaVtStartBijKnop(int32_t pagina, const platform::TWinControl& scherm, const platform::TControl& knop);

// TdlgVaVtVol on `pagina` (0 to 7, 9 to 12, 14, 15, 17, 18, 20, 22, 23)
// through the main window's DoeModaleDialoog (shown without owner when `hoofd`
// is nullptr); the focus goes back to `knop` afterwards when it can take it.
// The modal result; 0 when the main window refused to start it.
int ToonVaVtVol(TKorHoofdForm* hoofd, int32_t pagina, const platform::TWinControl& scherm, platform::TControl& knop);
// TdlgVaVtExtra on page 0 ("bbOntvangenPU") or 1 ("bbPALijfEnInkVoorz"), the same way.
int ToonVaVtExtra(TKorHoofdForm* hoofd, int32_t pagina, const platform::TWinControl& scherm, platform::TControl& knop);

// The view "Berekening van de heffingskortingen" (sbHKVolgJaar) and the view
// "Te verwachten aanslag" (sbVol_CalcBelasting) of Kad and the last computation.
int ToonHeffingskortingen(TKorHoofdForm* hoofd);
int ToonTeVerwachtenAanslag(TKorHoofdForm* hoofd);
