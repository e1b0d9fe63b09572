// What the program fills before it makes its main window: the settings files,
// the hooks of every layer (VulHaken), the screens' checks and classes, the
// print-settings action, the printouts' selections and the XBRL settings.
// The walk-through tests start the program with the same routine.
#pragma once

class TKorHoofdInstellingen;

// `instellingen` holds the program's settings objects; it must outlive LeegProgrammaHaken.
void VulProgrammaHaken(TKorHoofdInstellingen& instellingen);
// After the main window is freed: the hooks back on `instellingen`, then emptied.
void LeegProgrammaHaken(TKorHoofdInstellingen& instellingen);
