// Small builders of the main window's maintenance dialogs: a label, a button
// and a one-cell column grid placed on a parent in one call.
#pragma once
#include <functional>
#include <string>

#include "controls/KolomGrid.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"

inline TNewLabel* MaakDlgLabel(platform::TWinControl* ouder, const char* naam, const std::string& tekst, int x, int y,
                               int w) {
  auto* l = platform::Create<TNewLabel>(ouder);
  l->SetName(naam);
  l->SetParent(ouder);
  l->SetCaption(tekst);
  l->SetBounds(x, y, w, 16);
  return l;
}

inline TKorBitBtn* MaakDlgKnop(platform::TWinControl* ouder, const char* naam, const std::string& tekst, int x, int y,
                               int w, std::function<void()> klik) {
  auto* b = platform::Create<TKorBitBtn>(ouder);
  b->SetName(naam);
  b->SetParent(ouder);
  b->SetCaption(tekst);
  b->SetBounds(x, y, w, 26);
  if (klik) b->OnClick = [klik](platform::TObject*) { klik(); };
  return b;
}

// A one-cell grid of the value kind, at most maxKars characters when given.
inline TKolomGrid* MaakDlgCel(platform::TWinControl* ouder, const char* naam, int x, int y, int w, TvalType soort,
                              int maxKars = 0) {
  auto* g = platform::Create<TKolomGrid>(ouder);
  g->SetName(naam);
  g->SetParent(ouder);
  g->SetBounds(x, y, w, 24);
  g->SetKolomCount(1);
  g->SetFixedRows(0);
  g->SetRijen(1, 1);
  g->Kolom(0).SetValidatie(soort);
  if (maxKars > 0) g->Kolom(0).SetMaxKars(static_cast<int16_t>(maxKars));
  g->Loaded();
  return g;
}
