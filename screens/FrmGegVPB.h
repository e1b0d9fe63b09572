// The client screen "VA VPB": a company's provisional corporate-tax
// assessment on two pages, "Vragen vooraf" (book years, foreign liability,
// functional currency, send status) and "Schatting" (the currency, the
// estimate figures and the computed assessment), with its send button.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "controls/CalcLabel.h"
#include "controls/KolomGrid.h"
#include "controls/KorCheckBox.h"
#include "controls/KorComboBox.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorListBox.h"
#include "controls/KorRadioGroup.h"
#include "screens/KlantSchermBasis.h"

class TsubFrmGegVPB : public TKlantSchermBasis {
 public:
  explicit TsubFrmGegVPB(platform::TComponent* owner);

  static constexpr int32_t PaginaVragen = 0, PaginaSchatting = 1;

  // ---- The screen's operations ----
  void VulVarList() override;
  void Bereken() override;
  void ZetZichtbaarheid() override;
  void ResetScherm() override;
  void ZetPagina(int32_t pagina) override;
  void KeyUp(uint16_t& key, platform::TShiftState shift) override;

  // ---- Event handlers ----
  void bbVerzendVaVpbClick();
  void bbDELverzenddatVolClick();
  void cmbVolVal_CodeVpbCloseUp();

  // Top panel.
  TCalcLabel* clRecNo_VpB;
  TNewLabel *lblNaam, *lblTypeKlant, *lblGeenKlanttype;
  // "Vragen vooraf".
  TNewLabel *lblJaar0, *lblAanvrager, *lblAangiften, *lblUitstelBoekJaar, *lblVABoekJaar;
  TKolomGrid *kgUitstelBoekJaar, *kgVABoekJaar, *kgVaVpbVerzOpVol;
  TKorListBox *lbUitstelFouten, *lbVaFouten, *lbBoekjaarNotitie;
  TKorRadioGroup *ergBuitBelPlicht_VpB, *ergVol_FuncValJN;
  TKorCheckBox *cbxSchatOK_Ingevuld, *cbxUitstelRlgNvt;
  TNewLabel* lblVerzendStatus;
  TKorBitBtn *bbVerzendVaVpbVol, *bbDELverzenddatVol;
  // "Schatting".
  TNewLabel *lblJaar1, *lblValuta, *lblValutaCode, *lblValutaFactor, *lblKoers, *lblEenheid, *imgValuta;
  TKorComboBox* cmbVolVal_CodeVpb;
  TKolomGrid *kgVolVal_CodeVpb, *kgVolVal_FactVpb, *kgVolKoersVpb;
  TKolomGrid *kgVol_BelWinst, *kgVol_Verlies, *kgVol_BelVerm, *kgVol_KansDivBel;
  TCalcLabel *clVolMaxVerrekVerlies, *clVolBelastbaar, *clVol_BelastbareGrondslag, *clVol_AanslNaVermPreBel,
      *clVol_MaxVerrekVoorhef, *clVol_Aanslag_Vpb, *clVol_Aanslag_Vpb2;
  TNewLabel *lblGrondslag, *lblOpmerkingCD, *lblSterC, *lblSterD, *lblHelpValuta, *lblAanslag, *lblAanslag2;

 protected:
  void NaStart() override;
  bool MagKlantWisselen() override;
  void NaKlantWissel() override;

 private:
  // The currency cells' edit state, remark, help text and unit label.
  void ToonValutaCellen();
  // The regular or the broken-book-year assessment.
  void ToonAanslag();

  int32_t recNr_ = 0;
  // The client type seen when the screen was filled.
  std::string klantType_;
};
