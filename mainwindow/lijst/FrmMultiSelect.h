// "Groepsgewijs aanpassen voor geselecteerde klanten": one change of the
// extension data for the rows the client list selected (SelectieBoven ..
// SelectieOnder), or those rows handed to the extension request.
#pragma once
#include <functional>

#include "controls/KolomGrid.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorRadioGroup.h"
#include "framework/KorForm.h"
#include "platform/ComCtrls.h"
#include "platform/StdCtrls.h"
#include "platform/core/ShortString.h"
#include "store/clientfile/GroepsWijziging.h"

class TfrmMultiSelect : public TKorBasisForm {
 public:
  explicit TfrmMultiSelect(platform::TComponent* owner);

  platform::TGroupBox* gbWijzigen = nullptr;
  TKorRadioGroup* rgWijzigKlantGegs = nullptr;
  TKorRadioGroup* rgUitsRegeling = nullptr;
  TNewLabel* lblUitsRegeling = nullptr;
  TNewLabel* lblPlanMaand = nullptr;
  TKolomGrid* kgPlanMaand = nullptr;
  TNewLabel* lblUitstelTotZet = nullptr;
  TKolomGrid* kgUitstelTotZet = nullptr;
  TNewLabel* lblUitAanvraagDat = nullptr;
  TKolomGrid* kgUitAanvraagDat = nullptr;
  TNewLabel* lblTerugKopUit = nullptr;
  TKolomGrid* kgTerugKopUit = nullptr;
  TNewLabel* lblLegeUitDats = nullptr;
  TNewLabel* lblLetOp[3] = {};
  TKorBitBtn* btnToepassen = nullptr;
  TKorBitBtn* btnStop = nullptr;
  platform::TProgressBar* pbVoortgang = nullptr;
  TKorBitBtn* bbSluiten = nullptr;
  TKorBitBtn* bbHelp = nullptr;
  TKorBitBtn* btnUitstelAanvragen = nullptr;

  // Opens the extension request for rows boven .. onder after this dialog
  // closed; set by whoever makes the dialog.
  std::function<void(int32_t boven, int32_t onder)> UitstelAanvragen;

  void VulVarList() override;
  void rgWijzigKlantGegsClick();
  void btnToepassenClick();
  void btnUitstelAanvragenClick();
  // The change as the dialog's fields give it.
  TGroepsWijziging Wijziging() const;

 protected:
  void DoShow() override;
  void KeyUp(uint16_t& key, platform::TShiftState shift) override;

 private:
  int32_t planMaand_ = 0;
  platform::ShortString<8> uitstelTot_, aanvraagDatum_, terugkoppelDatum_;
  int gridTop_ = 0;
  bool stop_ = false;
  bool bezig_ = false;
};
