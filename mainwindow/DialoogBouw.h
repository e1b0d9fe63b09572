// Small builders of the main window's maintenance dialogs: a label and a
// button placed on a parent in one call.
#pragma once
#include <functional>
#include <string>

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
