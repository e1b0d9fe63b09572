// The two read-only views of the VA income-tax computation of the current
// client Kad: the tax credits (TdlgToonHK) and the expected assessment
// (TdlgToonBelCalc). Each shows a text column and a right-aligned amount
// column, filled once when it opens, and prints the same lines.
#pragma once
#include <vector>

#include "controls/KorEtiket.h"
#include "controls/KorKnoppen.h"
#include "framework/KorDlgForm.h"
#include "printing/printouts/VaIbToonRegels.h"

// The common part: the two columns, "Afdrukken" and "&Sluiten".
class TdlgToonVaBerekening : public TKorDlgForm {
 public:
  explicit TdlgToonVaBerekening(platform::TComponent* owner);

  TKorEtiket* etiTxt = nullptr;
  TKorEtiket* etiBed = nullptr;
  TKorBitBtn* btnAfdrukken = nullptr;
  TKorBitBtn* bbSluiten = nullptr;

  const std::vector<TToonRegel>& Regels() const { return regels_; }
  // One print job of the lines on the printer.
  void btnAfdrukkenClick();

 protected:
  // Both columns cleared, then filled with the lines, each sized to its text.
  void ToonRegels(std::vector<TToonRegel> regels);
  virtual void PrintRegels() = 0;

 private:
  std::vector<TToonRegel> regels_;
};

class TdlgToonHK : public TdlgToonVaBerekening {
 public:
  explicit TdlgToonHK(platform::TComponent* owner);
  void initialiseer(void* data) override;

 protected:
  void PrintRegels() override;
};

class TdlgToonBelCalc : public TdlgToonVaBerekening {
 public:
  explicit TdlgToonBelCalc(platform::TComponent* owner);
  void initialiseer(void* data) override;

 protected:
  void PrintRegels() override;
};
