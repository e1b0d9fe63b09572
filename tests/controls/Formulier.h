// A form for the controls' tests: controls made on it, shown, and the whole
// form painted into a bitmap to read colours back. The binding list starts
// empty for every form.
#pragma once
#include <memory>

#include "framework/VarList.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/Graphics.h"

namespace testcontrols {

struct Formulier {
  platform::TForm* form = platform::Create<platform::TForm>(nullptr);
  Formulier() {
    form->SetBounds(10, 10, 400, 300);
    form->SetColor(platform::clWhite);
    VarList->Reset();
  }
  ~Formulier() {
    VarList->Reset();
    form->Free();
  }
  template <class T>
  T* Maak(int x, int y, platform::TWinControl* ouder = nullptr) {
    auto* c = platform::Create<T>(form);
    c->SetParent(ouder ? ouder : form);
    c->SetLeft(x);
    c->SetTop(y);
    return c;
  }
  void Toon() {
    form->Show();
    platform::Application().ProcessAlleBerichten();
  }
  // The form as painted now.
  std::unique_ptr<platform::TBitmap> Beeld() {
    auto b = std::make_unique<platform::TBitmap>(form->Width(), form->Height());
    form->PaintTo(b->Canvas(), 0, 0);
    return b;
  }
};

// Fixed font metrics for the test's lifetime: every character `breedte`
// pixels, every line `hoogte`.
struct VasteMaten {
  platform::VasteFontMeter meter;
  VasteMaten(int breedte, int hoogte, int extern_ = 0) : meter(breedte, hoogte, extern_) {
    platform::ZetFontMeter(&meter);
  }
  ~VasteMaten() { platform::ZetFontMeter(nullptr); }
};

}  // namespace testcontrols
