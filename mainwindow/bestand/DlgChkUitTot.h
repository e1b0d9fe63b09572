// The dialog "Checken uitsteldatums": the clients in the extension scheme
// whose extension-until date is not the standard one, in a grid, with a
// print preview of the result. Reads only; the current client is written
// back with unlock first.
#pragma once
#include <cstdint>

#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "framework/KorDlgForm.h"
#include "platform/ComCtrls.h"
#include "platform/StringGrid.h"

class TdlgChkUitTot : public TKorDlgForm {
 public:
  explicit TdlgChkUitTot(platform::TComponent* owner);

  TNewLabel* lblTitel = nullptr;
  TNewLabel* NewLabel1 = nullptr;
  TNewLabel* lblAlleenUitstel = nullptr;
  TNewLabel* lblVerlaatNiet = nullptr;
  TKorBitBtn* bChkStart = nullptr;
  platform::TStringGrid* sgResultOfCheck = nullptr;
  platform::TProgressBar* ProgressBar1 = nullptr;
  TNewLabel* lbl0 = nullptr;
  TNewLabel* lbl100 = nullptr;
  TKorBitBtn* btnPrint = nullptr;
  TKorBitBtn* bbHelp = nullptr;
  TKorBitBtn* bbSluiten = nullptr;

  // The deviations the last check listed.
  int32_t AantalAfwijkingen() const { return afwijkingen_; }
  bool Bezig() const { return bezig_; }

  // "Check starten": runs the check. Afterwards (also after an error, which
  // then goes on) the progress bar, the cursor, the main window's client
  // navigation and the warning label are back as they were.
  void bChkStartClick();
  // "Afdrukvoorbeeld": the preview of the result as a child dialog.
  void btnPrintClick();
  // The preview's report into the screen list; with no deviations the list
  // is emptied and nothing printed.
  void PrintAfwijkingen();
  void bbSluitenClick();

  // Not while a check runs.
  bool CloseQuery() override;

 protected:
  void initialiseer(void* data) override;

 private:
  void ZetKoppen();
  int32_t afwijkingen_ = 0;
  bool bezig_ = false;
};

// Opens the dialog modally over the main window; its modal result, 0 when
// it could not be opened.
int ToonCheckUitsteldatums();
