// A screen with a column grid bound to a record of the test's own: an edit
// before and after the grid, one row of a header and two data rows, one
// column per kind of field.
#pragma once
#include <string>

#include "controls/KolomGrid.h"
#include "framework/VarList.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/core/ShortString.h"
#include "platform/Simulatie.h"
#include "platform/StdCtrls.h"

struct ProefRecord {
  platform::ShortString<35> Naam[2];
  int32_t Bedrag[2] = {0, 0};
  long double Perc[2] = {0, 0};
  platform::ShortString<8> Datum[2];
  platform::ShortString<9> Periode[2];
  int32_t Jaar[2] = {0, 0};
};

// Columns: 0 text (35), 1 integer (range 0 .. 99999), 2 percentage with 2
// decimals, 3 date with a four-digit year, 4 period, 5 year.
struct KolomScherm {
  platform::TForm* form = platform::Create<platform::TForm>(nullptr);
  platform::TEdit* voor = nullptr;
  TKolomGrid* grid = nullptr;
  platform::TEdit* na = nullptr;
  ProefRecord rec;

  KolomScherm() {
    VarList->Reset();
    form->SetBounds(0, 0, 700, 300);
    voor = platform::Create<platform::TEdit>(form);
    voor->SetParent(form);
    voor->SetBounds(10, 10, 80, 21);
    grid = platform::Create<TKolomGrid>(form);
    grid->SetName("Grid");
    grid->SetParent(form);
    grid->SetBounds(10, 50, 600, 80);
    grid->SetKolomCount(6);
    grid->SetFixedRows(1);
    grid->SetRijen(2, 2);
    Kolom(0, valTekst, "Naam").SetMaxKars(35);
    Kolom(1, valPosInt, "Bedrag").SetMaxKars(5);
    Kolom(2, valPercExt, "Perc").SetDecs(2);
    Kolom(3, valDatumEE, "Datum");
    Kolom(4, valPeriode, "Periode");
    Kolom(5, valJaarInt, "Jaar");
    na = platform::Create<platform::TEdit>(form);
    na->SetParent(form);
    na->SetBounds(10, 200, 80, 21);
    grid->Loaded();
    for (int r = 0; r < 2; ++r) {
      KoppelGridCelString(0, r, *grid, rec.Naam[r]);
      KoppelGridCelInteger(1, r, *grid, rec.Bedrag[r]);
      KoppelGridCelExtended(2, r, *grid, rec.Perc[r]);
      KoppelGridCelString(3, r, *grid, rec.Datum[r]);
      KoppelGridCelString(4, r, *grid, rec.Periode[r]);
      KoppelGridCelInteger(5, r, *grid, rec.Jaar[r]);
    }
  }
  ~KolomScherm() {
    VarList->Reset();
    form->Free();
  }
  TColObject& Kolom(int i, TvalType t, const std::string& kop) {
    TColObject& k = grid->Kolom(i);
    k.SetValidatie(t);
    k.SetKopRegel(kop);
    return k;
  }
  void Toon() {
    ZetAllesOpScherm();
    form->Show();
    Verwerk();
  }
  static void Verwerk() { platform::Application().ProcessAlleBerichten(); }
  // The grid takes the focus on a cell (column, logical row).
  void Naar(int kol, int rij) {
    grid->GaNaarCel(kol, rij);
    grid->SetFocus();
    Verwerk();
  }
  void Typ(const char* tekst) {
    platform::Simulatie::Typ(tekst);
    Verwerk();
  }
  void Druk(uint16_t vk, platform::TShiftState shift = 0) {
    platform::Simulatie::Toets(vk, shift);
    Verwerk();
  }
  // A data cell's text (logical row).
  const std::string& Cel(int kol, int rij) const { return grid->Cells(kol, rij + grid->FixedRows()); }
};
