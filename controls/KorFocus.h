// The focus rules the system's own controls share: a control entering the
// focus tells the binding host or the main window (message 1442, with the
// address of a reference to the control), and keys that leave a control move
// the focus on in the form's tab order and remember the direction.
#pragma once
#include <cstdint>

#include "framework/KorForm.h"
#include "platform/Controls.h"

// Sends 1442 for the control to the binding host (HuidigKorForm) when there is one.
void MeldFocusAanHost(platform::TWinControl* control);
// Sends 1442 for the control to the main window (HoofdForm) when it exists.
void MeldFocusAanHoofdvenster(platform::TWinControl* control);

// Posts the next-control request to the control's form (backward for
// FocusAchteruit) and sets FocusRichting to the direction.
void VerlaatControl(platform::TWinControl* control, uint8_t richting);
