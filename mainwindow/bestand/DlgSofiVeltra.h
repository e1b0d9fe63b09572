// The dialog "Checken van dubbele BSN/Fi-nummers": the pairs of records of
// the client file that carry the same BSN/fiscal number, with their deletion
// marks. Reads only; the current client is written back with unlock first.
#pragma once
#include <cstdint>

#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "framework/KorDlgForm.h"
#include "platform/ComCtrls.h"
#include "platform/StringGrid.h"

class TdlgSofiVeltra : public TKorDlgForm {
 public:
  explicit TdlgSofiVeltra(platform::TComponent* owner);

  TNewLabel* NewLabel1 = nullptr;
  TKorBitBtn* bChkStart = nullptr;
  platform::TStringGrid* sgResultOfCheck = nullptr;
  platform::TProgressBar* ProgressBar1 = nullptr;
  TNewLabel* lbl0 = nullptr;
  TNewLabel* lbl100 = nullptr;
  TNewLabel* lblSterBetekent = nullptr;
  TKorBitBtn* bbHelp = nullptr;
  TKorBitBtn* bbSluiten = nullptr;

  // The pairs the last check found.
  int32_t AantalParen() const { return paren_; }
  bool Bezig() const { return bezig_; }

  // "Check starten": runs the check; afterwards (also after an error, which
  // then goes on) the progress bar and the cursor are back as they were.
  void bChkStartClick();
  void bbSluitenClick();
  // Not while a check runs.
  bool CloseQuery() override;

 protected:
  void initialiseer(void* data) override;

 private:
  void ZetKolommen();
  int32_t paren_ = 0;
  bool bezig_ = false;
};

// Opens the dialog modally over the main window; its modal result, 0 when
// it could not be opened.
int ToonCheckDubbeleBsns();
