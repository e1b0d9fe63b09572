// The client screens the program registers in the main window: fills the
// main window's table of page classes (KlantSchermKlassen) at start-up.
#pragma once

void RegistreerKlantSchermen();
