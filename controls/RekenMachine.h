// The calculator window: a small modal tool window over the calculator's
// arithmetic (RekenKern.h) with its buttons, display, memory buttons, the
// scientific switch kept in the local settings, and "Plak", which hands the
// result to the grid it was opened from.
#pragma once
#include <string>

#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/RekenKern.h"
#include "platform/Buttons.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

// The settings of the calculator in the local settings file.
inline constexpr const char* kRekenMachineSectie = "RekenMachine";
inline constexpr const char* kWetenschappelijkSleutel = "Wetenschappelijk";

class TRekenMachine : public platform::TForm {
 public:
  explicit TRekenMachine(platform::TComponent* owner);
  void BeforeDestruction() override;
  int ShowModal() override;

  TKorSpeedButton* NietZicht = nullptr;
  TKorSpeedButton* ButtonClear = nullptr;
  TKorSpeedButton* ButtonClearOperand = nullptr;
  TKorSpeedButton* ButtonBS = nullptr;
  TKorSpeedButton* ButtonProcent = nullptr;
  TKorSpeedButton* ButtonDiv = nullptr;
  TKorSpeedButton* ButtonMul = nullptr;
  TKorSpeedButton* ButtonMin = nullptr;
  TKorSpeedButton* ButtonPlus = nullptr;
  TKorSpeedButton* Button[10] = {};
  TKorSpeedButton* ButtonSign = nullptr;
  TKorSpeedButton* ButtonKomma = nullptr;
  TKorSpeedButton* ButEtoF = nullptr;
  TKorSpeedButton* ButFtoE = nullptr;
  TKorSpeedButton* MC1 = nullptr;
  TKorSpeedButton* MR1 = nullptr;
  TKorSpeedButton* MS1 = nullptr;
  TKorSpeedButton* MP1 = nullptr;
  platform::TPanel* Panel1 = nullptr;
  TNewLabel* NewLabelRekm = nullptr;
  platform::TCheckBox* Wetenschappelijk1 = nullptr;
  TKorBitBtn* ButtonKopie = nullptr;
  TKorBitBtn* bbhelp = nullptr;
  platform::TBitBtn* ButtonKapOmlaag = nullptr;
  platform::TBitBtn* ButtonKapOmhoog = nullptr;
  platform::TBitBtn* ButtonIs = nullptr;

  // The help keyword; a help context (set by the openers) goes first.
  std::string HelpKeyword = "Rekenmachine";

  // Remembers the window (by its handle: a window gone meanwhile gets
  // nothing) as paste target and enables "Plak".
  void ZetPlakDoel(platform::TWinControl* doel);
  platform::HWND PlakDoel() const { return plakDoel_; }
  // Starts with an operator typed in a grid cell and the cell's text;
  // nothing for operator 0. "Plak" becomes the first in the tab order.
  void StartMetWaarde(char bewerking, const std::string& tekst);
  void Toets(char teken);
  void ToonHelp();

  TRekenKern& Kern() { return kern_; }

 private:
  TKorSpeedButton* Knop(const char* naam, const std::string& caption, int x, int y, const std::string& hint = {});
  platform::TBitBtn* BitKnop(platform::TBitBtn* knop, const char* naam, const std::string& caption, int x, int y,
                             int breedte, const std::string& hint);
  void ToetsTeken(char& key);
  void Plakken();
  // Shows the display, the pending operator's button and the memory recall.
  void Bijwerken();
  template <class F>
  void Doe(F&& actie);

  TRekenKern kern_;
  platform::HWND plakDoel_ = 0;
  bool plakNaSluiten_ = false;
};

// Registers the calculator with the form bases (F5 and an operator typed in a
// grid cell open it). Called once at start-up.
void InstalleerRekenmachine();
