// "Aanpassen van namen van de belastingkantoren": the irreversible run that
// brings every client's tax-office field into line with the office table
// (mainwindow/core/InspAan.h), its counts with examples, and the two reports of
// records changed and not changed.
#pragma once
#include <string>

#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "framework/KorDlgForm.h"
#include "mainwindow/core/InspAan.h"
#include "platform/ComCtrls.h"
#include "platform/core/StringList.h"

class TKorHoofdForm;

class TdlgInspAan : public TKorDlgForm {
 public:
  explicit TdlgInspAan(platform::TComponent* owner);

  TNewLabel* lblKop = nullptr;
  TNewLabel* lblSubKop = nullptr;
  TNewLabel* lblToelichting = nullptr;
  TNewLabel* lblAangepast = nullptr;
  TNewLabel* lblKeuzeMog = nullptr;
  TNewLabel* lblOnbekend = nullptr;
  TNewLabel* lblNietKlop = nullptr;
  TNewLabel* lblVerlaatNiet = nullptr;
  TNewLabel* lbl0 = nullptr;
  TNewLabel* lbl100 = nullptr;
  platform::TProgressBar* pbVoortgang = nullptr;
  TKorBitBtn* btnInsAan = nullptr;
  TKorBitBtn* btnWELAangepast = nullptr;
  TKorBitBtn* btnToonAangep = nullptr;
  TKorBitBtn* bbHelp = nullptr;
  TKorBitBtn* bbSluiten = nullptr;

  // Owned from initialiseer to the closing.
  platform::TStringList Aangepast;
  platform::TStringList NietAangepast;
  TInspAanTellers Tellers;
  // The pause before and after the run, so that the labels are seen.
  int PauzeMs = 500;

  void initialiseer(void* data) override;
  // "Pas aan".
  void btnInsAanClick();
  void btnWELAangepastClick();
  void btnToonNietAangepClick();

 protected:
  void DoClose(platform::TCloseAction& actie) override;

 private:
  void ToonUitkomst();
};

// The dialog modally over the main window (over nothing without one).
void ToonInspAan(TKorHoofdForm* hoofd);
