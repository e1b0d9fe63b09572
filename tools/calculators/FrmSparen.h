// The savings calculator "Pellion Spaarcalculator": five quantities of a
// savings plan, of which the user chooses one to compute (by its button or
// its label) and enters the other four; the computed item stands apart below
// the others. Also the end capital corrected for inflation.
#pragma once
#include <array>
#include <cstdint>

#include "framework/KorDlgForm.h"

class TKolomGrid;
class TCalcLabel;
class TKorSpeedButton;
class TKorEtiket;
class TKorLijn;
class TNewLabel;

class TfrmSparen : public TKorDlgForm {
 public:
  explicit TfrmSparen(platform::TComponent* owner);

  TKolomGrid *kgBeginkapitaal, *kgSpaarbedrag, *kgRente, *kgLooptijd, *kgEindkapitaal, *kgInflatie;
  TNewLabel *lblBeginkapitaal, *lblSpaarbedrag, *lblRente, *lblLooptijd, *lblEindkapitaal;
  TNewLabel *lblProcent, *lblMaanden, *lblInflatie, *lblInflatieProcent, *lblEindKapCorr;
  TNewLabel* LKAnNiet;
  TCalcLabel* clEindKapCorr;
  TKorSpeedButton *sbBeginkapitaal, *sbSpaarbedrag, *sbRente, *sbLooptijd, *sbEindkapitaal;
  TKorEtiket* EtKlikOp;
  TKorLijn* Bevel1;

  void VulVarList() override;
  void Bereken() override;

  // The grid, label and button of an item (TSpaarItem).
  TKolomGrid* ItemGrid(int32_t item) const;
  TNewLabel* ItemLabel(int32_t item) const;
  TKorSpeedButton* ItemKnop(int32_t item) const;
  // Chooses the item to compute: the input being edited committed, the item
  // laid out apart and read-only, then the computation.
  void KiesItem(int32_t item);
  void inflatiecorrectie();

 protected:
  void Activate() override;

 private:
  void LegItemsNeer();
  void ToonUitkomst();
};

// The main frame's savings calculator: modally over the main window, else
// over the owner, without data.
void ToonSpaarcalculator(platform::TComponent* eigenaar);
