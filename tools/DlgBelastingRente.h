// The belastingrente calculator "Belastingrente berekening": the kind of tax,
// the tax year or broken book year, the type of assessment, its dates and
// amount, whether it follows the request or return, and four extra statutory
// rates; it shows at once whether interest is due, over which interval and
// how much, and prints or previews the computation. The inputs are read from
// "BelastingRente2022" in the settings folder when the dialog opens and saved
// there when it closes.
#pragma once
#include "controls/CalcLabel.h"
#include "controls/KolomGrid.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorRadioGroup.h"
#include "framework/KorDlgForm.h"

class TdlgBelastingRente : public TKorDlgForm {
 public:
  explicit TdlgBelastingRente(platform::TComponent* owner);

  TKorRadioGroup *ErgBelastingsoort, *ErgGebrokenBoekjaar, *ERgTypeAanslag, *rgAanslagConform;
  TKolomGrid *kgBeljaar, *KgEindDatum, *kgDagTekening, *kgBelastingBedrag, *kgDatumIndiening;
  TKolomGrid *KgWettelijk, *KgRenteAlles;
  TCalcLabel *Cl6maandenNa, *ClZesWekenNaAanslag, *clBrVanDatum, *clBrTotDatum;
  TNewLabel *lblBelastingsoort, *lblBeljaar, *NLgebrokenBoekjaar, *NlEinddatum, *lblTypeAanslag;
  TNewLabel *lblDagTekening, *lblBelastingBedrag, *NlDatumIndieningString, *NlAanslagConformaangifte;
  TNewLabel *lblWettelijk, *lblWettelijk1, *lblWettelijk2, *lblRenteAlles, *lbl6maandenNa, *lblZesWeken;
  TNewLabel *lblBrVan, *lblBrTot, *NLconclusiestring, *lblHefOpslagDirectory, *lblNoot1, *lblNoot2;
  TKorBitBtn *btnAfdrukken, *btnAfdrukVrbld, *bbSluiten, *bbHelp;

  void btnAfdrukkenClick();
  void btnAfdrukVrbldClick();
  void bbHelpClick();
  // When the dialog may close: the cell being edited is committed and the
  // inputs saved.
  bool CloseQuery() override;

 protected:
  // The current client written back and released, the file name shown, the
  // saved inputs loaded.
  void initialiseer(void* data) override;
  void VulVarList() override;
  void Bereken() override;
  // The questions that apply to the kind and type, the two label texts and
  // the conclusion.
  void ZetZichtbaarheid() override;
  void BepaalHelpOnderwerp() override;
};
