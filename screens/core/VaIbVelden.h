// What the pages of the VA IB screen bind, as data: per page each control
// with its caption, the kind of value and its limits, the record field, the
// letters of a radio group in item order, and for grids the cell, whether the
// column is read-only (a computed field shown with zero as 0) and whether it
// offers the country list. The screen lays its pages out from these rows and
// binds only the rows of the page shown.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "store/record/KadVeld.h"

// The number of pages of the screen (0 to 13).
constexpr int VaIbPaginas = 14;

// The caption of a page (0 to 13).
const char* VaIbPaginaTitel(int pagina);

enum class TVaIbSoort : uint8_t {
  Bedrag,      // a whole-euro amount in a grid cell, within Min..Max
  Datum,       // a date in a grid cell (dd/mm/yyyy, stored DDMMYYYY)
  Periode,     // a period in a grid cell (ddmm-ddmm)
  Tekst,       // a text in a grid cell of at most Max characters
  Keuze,       // a radio group storing the letter of the chosen item
  Berekend,    // a label showing an amount the VA computation writes
  BerekendJN,  // a label showing a j/n answer the VA computation writes
};

// The "=" button beside a row: none, the detail dialog of the page, the extra
// dialog, the alimony recipient's page of the detail dialog.
enum class TVaIbKnop : uint8_t { Geen, Detail, Extra, Alimentatie };

// The record field of a binding: a field of the record by name with its item
// numbers (VaIbBedrag 1001, Wereldinkomen 0 41 101, Achternaam).
struct TVaIbVeld {
  const char* Naam = "";
  int32_t I = 0, J = 0, K = 0;
  int Indexen = 0;
  // The element; ERangeError for an item outside the field's range, nullptr
  // result never (an unknown name raises too).
  TKadVeldRef Ref() const;
  std::string Tekst() const;
};

struct TVaIbBinding {
  int Pagina = 0;
  const char* Control = "";  // the component name
  int Kol = 0, Rij = 0;      // the grid cell; 0, 0 for other controls
  std::string Titel;         // the caption (of the row, in a grid)
  TVaIbSoort Soort = TVaIbSoort::Bedrag;
  int32_t Min = 0, Max = 0;  // the range of an amount; Max the length of a text
  std::string Letters;       // a radio group's letters in item order
  std::vector<std::string> Items;  // a radio group's item captions
  TVaIbVeld Veld;
  bool AlleenLezen = false;  // a read-only cell (a computed field in an input grid)
  bool NulTonen = false;     // zero is shown as 0
  bool Land = false;         // the column offers the country list (Ctrl+L)
  TVaIbKnop Knop = TVaIbKnop::Geen;
  const char* KnopNaam = "";  // the "=" button's component name
  int32_t DetailPagina = -1;  // the page of the detail or extra dialog it opens
  // The column's header in a grid with headers; for a computed label, the
  // header of the grid column above under which it stands.
  std::string KolomKop;

  bool IsGridCel() const {
    return Soort == TVaIbSoort::Bedrag || Soort == TVaIbSoort::Datum || Soort == TVaIbSoort::Periode ||
           Soort == TVaIbSoort::Tekst;
  }
  // A value the user types or chooses (not a label, not a read-only cell).
  bool IsInvoer() const {
    return !AlleenLezen && Soort != TVaIbSoort::Berekend && Soort != TVaIbSoort::BerekendJN;
  }
};

// All bindings of the screen, page by page, each grid's cells in row order.
std::span<const TVaIbBinding> VaIbBindingen();
// The bindings of one page, in registration (tab) order.
std::vector<const TVaIbBinding*> VaIbBindingenVanPagina(int pagina);
// The bindings of one control on a page (a grid's cells, in row order).
std::vector<const TVaIbBinding*> VaIbBindingenVanControl(int pagina, const std::string& control);

// The amount limits that recur.
constexpr int32_t VaIbMaxBedrag = 99999999;
constexpr int32_t VaIbMax9Cijfers = 999999999;
constexpr int32_t VaIbMaxPremie = 88888888;
constexpr int32_t VaIbOnbegrensd = 2147483647;
