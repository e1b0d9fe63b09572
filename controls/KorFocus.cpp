/*
 * Reports focus changes to a host or main window, and passes the focus on to a neighbouring
 * control.
 */
#include "controls/KorFocus.h"

#include "framework/KorDlgForm.h"

using namespace platform;

namespace {

void MeldFocus(TWinControl* control, TWinControl* ontvanger) {
  if (!ontvanger || !control) return;
  // The address of this local is valid only during the SendMessage call, so the receiver must not
  // keep it.
  TWinControl* referentie = control;
  SendMessage(ontvanger->Handle(), WM_FOCUSWISSEL, reinterpret_cast<WPARAM>(&referentie), 0);
}

}  // namespace

void MeldFocusAanHost(TWinControl* control) { MeldFocus(control, HuidigKorForm); }

void MeldFocusAanHoofdvenster(TWinControl* control) { MeldFocus(control, HoofdForm); }

void VerlaatControl(TWinControl* control, uint8_t richting) {
  if (TCustomForm* f = GetParentForm(control))
    PostMessage(f->Handle(), WM_NEXTDLGCTL, richting == FocusAchteruit ? 1 : 0, 0);
  FocusRichting = richting;
}
