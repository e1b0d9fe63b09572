// A window's image on one printed page: the scale that fits it on the page and
// the drawing of the scaled image at a place on the page.
#pragma once
#include "platform/Graphics.h"

// min(0.8 x page width / bitmap width, 0.8 x page height / bitmap height) x
// sqrt(percent / 100). A bitmap without width or height raises
// "Fout bij Afdrukken".
long double AfdrukSchaal(int paginaBreedte, int paginaHoogte, int bitmapBreedte, int bitmapHoogte, int procent);
// Prints the bitmap on one page of the printer, its own size times `schaal`
// (rounded), with its top left corner at (x, y); x = -1 centres it across the
// page, y = -1 down the page. A failed drawing raises "Fout bij Afdrukken".
void DrukBitmapAfOp(const platform::TBitmap& beeld, int x, int y, long double schaal);
