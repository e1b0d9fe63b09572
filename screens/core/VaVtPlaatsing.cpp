/*
 * Supplies the title, height and top edge for the detail dialogs. A fixed table gives each page
 * its title and base height; VaVtHoogte scales that height for font and screen. The resulting
 * pixel height then goes into VaVtVolBoven or VaVtExtraBoven, which set it against the top of the
 * opening button.
 */
#include "screens/core/VaVtPlaatsing.h"

#include <cmath>

#include "platform/core/Types.h"

namespace {

constexpr TVaVtPagina kPaginas[] = {
    {0, "Loon, uitkering ZW en andere inkomsten huidige arbeid onder LH", 401},
    {1, "AOW, pensioen en andere inkomsten uit vroegere arbeid", 401},
    {2, "Afkoopsommen lijfrente met revisierente", 200},
    {3, "Vrijgestelde looninkomsten bij internationale organisatie", 200},
    {4, "Vrijgesteld pensioen van de Europese Unie", 200},
    {5, "Buitenlandse inkomsten uit huidige arbeid, zoals loon", 200},
    {6, "Buitenlandse inkomsten uit vroegere arbeid", 200},
    {7, "Eigen woning", 401},
    {9, "Loon, pensioen of uitkeringen", 400},
    {10, "Inkomsten als artiest of beroepssporter", 300},
    {11, "Dividend, royalties en rente", 300},
    {12, "Overige inkomsten", 300},
    {14, "Buitenlandse belastingplichtige: Vrijgesteld inkomen box 1", 300},
    {15, "Voorkoming dubbele belasting box 2", 300},
    {17, "Buitenlandse belastingplichtige:   Vrijgesteld inkomen box 2", 300},
    {18, "Voorkoming dubbele belasting box 3, bijv. aandelen, spaartegoed", 300},
    {20, "Voorkoming dubbele belasting box 3, onroerende zaken", 300},
    {22, "Elders belast verlaagd tarief", 300},
    {23, "Gegevens van de persoon aan wie u onderhoudsverplichtingen betaalt", 300},
};

// Rounds to the nearest whole number: 44 at font size 10 is 48.9, so 49.
int NaarFont(int n, int fontGrootte) { return static_cast<int>(std::lround(n * fontGrootte / 9.0)); }

}  // namespace

const TVaVtPagina* VaVtPagina(int32_t pagina) {
  for (const TVaVtPagina& p : kPaginas)
    if (p.Pagina == pagina) return &p;
  return nullptr;
}

int VaVtHoogte(int basisHoogte, int fontGrootte, int ppi) {
  // Rounding happens here first and again in MulDiv, so the order matters: 401 at size 10 becomes
  // 446 and at 192 pixels per inch 892, where a single rounding would give 891.
  const long long h = NaarFont(basisHoogte, fontGrootte);
  return platform::MulDiv(static_cast<int>(h), ppi, 96);
}

int VaVtOnderKnop(int knopBoven, int fontGrootte) { return knopBoven + NaarFont(44, fontGrootte); }

int VaVtVolBoven(int32_t pagina, int knopBoven, int fontGrootte, int hoogte, int clientHoogte) {
  // The room is judged by clientHoogte with a margin of 10, but the shift upward uses hoogte.
  if (pagina >= 3 && pagina <= 7) return knopBoven > clientHoogte + 10 ? knopBoven - hoogte : 10;
  if (pagina <= 2 || pagina == 9) return VaVtOnderKnop(knopBoven, fontGrootte);
  return knopBoven;
}

int VaVtExtraBoven(int32_t pagina, int knopBoven, int fontGrootte, int hoogte) {
  return pagina == 0 ? knopBoven - hoogte : VaVtOnderKnop(knopBoven, fontGrootte);
}
