// Synthetic keyboard and mouse input for tests: the events take the real road
// through the Qt event loop, the error boundary and the key handling.
#pragma once
#include <cstdint>

#include "platform/Controls.h"

namespace platform::Simulatie {

// A key press (and release) at the control that has the focus, or at the
// active window when none has. `teken` is the character the key gives (0: the
// usual one for letters, digits, space, Enter, Tab, Esc and Backspace).
void Toets(uint16_t vk, TShiftState shift = 0, char teken = 0);
// Only the press, or only the release.
void ToetsNeer(uint16_t vk, TShiftState shift = 0, char teken = 0, bool herhaling = false);
void ToetsLos(uint16_t vk, TShiftState shift = 0);
// Types the characters one key each.
void Typ(const char* tekst);

// A click of the mouse button at (x, y) of the control: press and release.
void Klik(TControl& control, int x, int y, TMouseButton knop = mbLeft, TShiftState shift = 0);
void DubbelKlik(TControl& control, int x, int y);
void MuisNeer(TControl& control, int x, int y, TMouseButton knop = mbLeft, TShiftState shift = 0);
void MuisLos(TControl& control, int x, int y, TMouseButton knop = mbLeft, TShiftState shift = 0);
void Wiel(TControl& control, int delta, TShiftState shift = 0);
// The mouse moved to (x, y) of the control, no button held.
void MuisBeweeg(TControl& control, int x, int y, TShiftState shift = 0);

// Gives another window than the program's forms the activation (as a popup or
// another program would), and takes it back.
void AnderVensterActief();
// The desktop changed its colours: every top-level window hears of it.
void SysteemKleurenGewijzigd();
void AnderVensterWeg();

}  // namespace platform::Simulatie
