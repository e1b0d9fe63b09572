/*
 * Shows four dialogs modally through one template, ToonModaal, which either hands the work to the
 * main window or creates, shows and frees the dialog itself. The two detail dialogs pass through
 * ToonDetail, which derives a start record from the button and puts the focus back afterwards; the
 * two views get no data.
 */
#include "screens/VaVtDialogen.h"

#include "framework/KorHoofdForm.h"
#include "platform/Forms.h"
#include "screens/DlgToonBerekening.h"
#include "screens/DlgVaVtExtra.h"
#include "screens/DlgVaVtVol.h"

using namespace platform;

namespace {

// Modally over the main window, or on its own without one.
template <class T>
int ToonModaal(TKorHoofdForm* hoofd, void* data) {
  T* dialoog = nullptr;
  if (hoofd) return hoofd->DoeModaleDialoog(dialoog, data);
  dialoog = Create<T>(nullptr);
  int resultaat = 0;
  try {
    dialoog->SetData(data);
    resultaat = dialoog->ShowModal();
  } catch (...) {
    // The dialog was created without an owner, so it has to be freed here on both ways out.
    dialoog->Free();
    throw;
  }
  dialoog->Free();
  return resultaat;
}

void FocusTerug(TControl& knop) {
  if (auto* w = dynamic_cast<TWinControl*>(&knop); w && w->CanFocus()) w->SetFocus();
}

template <class T>
int ToonDetail(TKorHoofdForm* hoofd, int32_t pagina, const TWinControl& scherm, TControl& knop) {
  // Lives in this stack frame and is passed by address, so the pointer is valid only until
  // ToonModaal returns.
  TVaVtStart start = VaVtStartBijKnop(pagina, scherm, knop);
  const int resultaat = ToonModaal<T>(hoofd, &start);
  FocusTerug(knop);
  return resultaat;
}

}  // namespace

TVaVtStart VaVtStartBijKnop(int32_t pagina, const TWinControl& scherm, const TControl& knop) {
  const TPoint p = scherm.ClientToScreen(Point(0, knop.Top()));
  return {pagina, p.X, p.Y};
}

int ToonVaVtVol(TKorHoofdForm* hoofd, int32_t pagina, const TWinControl& scherm, TControl& knop) {
  return ToonDetail<TdlgVaVtVol>(hoofd, pagina, scherm, knop);
}

int ToonVaVtExtra(TKorHoofdForm* hoofd, int32_t pagina, const TWinControl& scherm, TControl& knop) {
  return ToonDetail<TdlgVaVtExtra>(hoofd, pagina, scherm, knop);
}

int ToonHeffingskortingen(TKorHoofdForm* hoofd) { return ToonModaal<TdlgToonHK>(hoofd, nullptr); }

int ToonTeVerwachtenAanslag(TKorHoofdForm* hoofd) { return ToonModaal<TdlgToonBelCalc>(hoofd, nullptr); }
