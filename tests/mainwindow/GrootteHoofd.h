// A main window for the dialogs that only gives its font, at a chosen size.
#pragma once
#include "framework/KleurEnFont.h"
#include "framework/KorDlgForm.h"
#include "framework/KorForm.h"

class TGrootteHoofd : public TKorForm, public IDialoogHoofdvenster {
 public:
  explicit TGrootteHoofd(int grootte) : TKorForm(nullptr), grootte_(grootte) {}
  void VerwerkWijziging() override {}
  void BijTonenDialoog(bool) override {}
  void HeractiveerNaDialoog() override {}
  void RegistreerActieveDialoog(TKorDlgForm*) override {}
  void Rekenmachine() override {}
  int FontGrootte() const override { return grootte_; }
  void ZetKleurEnFont(platform::TCustomForm& f) override { ::ZetKleurEnFont(f, grootte_, "Arial"); }

 private:
  int grootte_;
};
