// A form for control tests: made at a fixed place, controls made on it at a
// position, shown with the messages handled; freed at the end of the test.
#pragma once
#include "platform/Application.h"
#include "platform/Forms.h"

namespace testsupport {

struct TTestFormulier {
  platform::TForm* form = platform::Create<platform::TForm>(nullptr);
  TTestFormulier() { form->SetBounds(10, 10, 400, 300); }
  ~TTestFormulier() { form->Free(); }
  TTestFormulier(const TTestFormulier&) = delete;
  TTestFormulier& operator=(const TTestFormulier&) = delete;
  template <class T>
  T* Maak(int x, int y) {
    auto* c = platform::Create<T>(form);
    c->SetParent(form);
    c->SetLeft(x);
    c->SetTop(y);
    return c;
  }
  void Toon() {
    form->Show();
    platform::Application().ProcessAlleBerichten();
  }
};

}  // namespace testsupport
