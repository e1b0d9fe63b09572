// "Overzicht": one report of text lines in a four-column grid, printable. The
// first two lines are the titles, the third chooses the layout, each line from
// the fourth on is a row whose columns are cut at its last three underscores.
#pragma once
#include <string>

#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "framework/KorDlgForm.h"
#include "platform/StringGrid.h"
#include "platform/core/StringList.h"

class TdlgToonEenList : public TKorDlgForm {
 public:
  explicit TdlgToonEenList(platform::TComponent* owner);

  TNewLabel* lblTitel1 = nullptr;
  TNewLabel* lblTitel2 = nullptr;
  TNewLabel* lblHoeveelRegels = nullptr;
  platform::TStringGrid* sgList = nullptr;
  TKorBitBtn* btnAfdrukken = nullptr;
  TKorBitBtn* bbSluiten = nullptr;

  // data: the platform::TStringList of the report (the caller keeps it).
  void initialiseer(void* data) override;
  // The report on the printer.
  void btnAfdrukkenClick();
  void Escape() override;
};

// Shows the lines modally as a child of `ouder` (over nothing without one).
void ToonEenList(TKorDlgForm* ouder, platform::TStringList& regels);
