// The program block: the start-up picture when the settings ask for it, the
// application's title and the main window as the application's main form.
#pragma once

class TqhHoofdForm;

// Sets the title "Quilor2022 Veltra" and creates the main window as the
// application's main form. The start-up picture (the about box) is shown
// while the window is made when StartPlaatjeGewenst is not 0 and hidden
// again afterwards, also when making the window fails; it stays owned by the
// application. `plaatjeGetoond` tells whether it was shown.
TqhHoofdForm* MaakHoofdvenster(bool* plaatjeGetoond = nullptr);
// Releases the start-up picture at the end of the program.
void GeefStartPlaatjeVrij();
