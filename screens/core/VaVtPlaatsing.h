// Where the VA IB detail dialogs open: the title and base height of each page
// of TdlgVaVtVol, the height scaled by the font size and the screen, and the
// top edge against the button that opened the dialog.
#pragma once
#include <cstdint>

struct TVaVtPagina {
  int32_t Pagina;
  const char* Titel;
  int BasisHoogte;  // at font size 9 and 96 pixels per inch
};

// The page's row of the table; nullptr for a page that is never opened.
const TVaVtPagina* VaVtPagina(int32_t pagina);

// round(basis x fontGrootte / 9), then scaled from 96 to `ppi` pixels per inch.
int VaVtHoogte(int basisHoogte, int fontGrootte, int ppi);
// The top just below the opening button: its top + round(44 x fontGrootte / 9).
int VaVtOnderKnop(int knopBoven, int fontGrootte);

// The top of TdlgVaVtVol opened on `pagina` from a button whose top lies at
// `knopBoven`: pages 3 to 7 open above the button (bottom at its top) when
// there is room for the client height, else at 10; pages 0, 1, 2 and 9 below
// it; the other pages at the button's top.
int VaVtVolBoven(int32_t pagina, int knopBoven, int fontGrootte, int hoogte, int clientHoogte);
// The top of TdlgVaVtExtra: page 0 with its bottom at the button's top, page 1 below it.
int VaVtExtraBoven(int32_t pagina, int knopBoven, int fontGrootte, int hoogte);
