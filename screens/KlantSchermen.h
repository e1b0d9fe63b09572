// The client screens the program registers in the main window: fills the
// main window's table of page classes (KlantSchermKlassen) at start-up.
#pragma once

void RegistreerKlantSchermen();
// The dialogs the main window's menu opens: those of the main window and the
// filing-schedule dialog of the screens.
void RegistreerMenuDialogen();
