// Group printing of VA forms, "Afdrukken": one page for the corporate-tax
// estimate forms of the company clients (page 0, "Schatting VPB": tax-office
// filter with its list, record range) and one for the income-tax VA requests
// of the private clients (page 1, "VaVt": one list number, type filters), on
// the printer or in the preview TfrmPapierSchermAf. The main window opens it
// modally with the page as data.
#pragma once
#include <cstdint>

#include "controls/KolomGrid.h"
#include "controls/KorCheckBox.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorListBox.h"
#include "controls/KorPanel.h"
#include "framework/KorDlgForm.h"
#include "platform/StdCtrls.h"
#include "platform/core/ShortString.h"
#include "printing/ui/FrmSchermPrtStrList.h"

class TdlgPapier : public TKorDlgForm {
 public:
  explicit TdlgPapier(platform::TComponent* owner);

  // The two pages of the notebook, by page number.
  TKorPanel *tsSchattingVPB, *tsVaVt;
  TKorPanel* pnlKantoor;
  TNewLabel *lblKantoor, *lblKantoorNaam;

  // Page 0.
  TNewLabel* lblVaVpb;
  platform::TGroupBox* gbSelectieVpb;
  TNewLabel *lblInspectie, *lblBiljettenVan, *lblSorteernummer, *lblTm, *lblLijst;
  TKolomGrid *kgEenh_VpB, *kgEerste_Biljet_VpB, *kgLaatste_Biljet_VpB;
  TKorListBox* lbxEenh_VpB;
  TKorCheckBox* cbxMultiVaVPBvzDatPrinten;
  TKorBitBtn *btnAfdrukkenVpb, *btnVoorbeeldVpb;

  // Page 1.
  TNewLabel *lblVaIb, *lblLegeSelectie;
  platform::TGroupBox* gbSelectieIb;
  TNewLabel *lblAlleenBiljet, *lblSortOfRecNr_VA;
  TKolomGrid* kgEersteBiljet_VA;
  TKorCheckBox *cbxOndernemers, *cbxParticulieren, *cbxDgas;
  TKorCheckBox* cbxMultiVaIBvzDatPrinten;
  TKorBitBtn *btnVoorbeeldIb, *btnAfdrukkenIb;

  TKorBitBtn *bbHelp, *bbSluiten;

  // 0 corporate tax, 1 income tax.
  int32_t Pagina() const { return pagina_; }
  // The tax-office filter text of the filter cell.
  platform::ShortString<60> InspectieFilter;
  // False while the tax-office list is open.
  bool MagSluiten() const { return magSluiten_; }

  // The handlers of the controls.
  void ToonInspectieLijst();
  void KiesInspectie();
  void SluitInspectieLijst();
  void InspectieLijstToets(char& key);
  void AfdrukkenVpb();
  void VoorbeeldVpb();
  void AfdrukkenIb();
  void VoorbeeldIb();
  void bbHelpClick();

  // The answer is MagSluiten; when closing, the send-date option and the
  // office data and label preferences are saved.
  bool CloseQuery() override;
  // Escape closes the open tax-office list first.
  void Escape() override;

 protected:
  // data: the page (int32_t*).
  void initialiseer(void* data) override;
  void VulVarList() override;
  void Bereken() override;
  void BepaalHelpOnderwerp() override;
  void NaLaden() override;

 private:
  void ToonVoorbeeld();
  int32_t pagina_ = 0;
  bool magSluiten_ = true;
};

// The preview of group printing: the page's job once in list mode.
class TfrmPapierSchermAf : public TfrmSchermPrtStrList {
 public:
  explicit TfrmPapierSchermAf(platform::TComponent* owner) : TfrmSchermPrtStrList(owner) {}
  TfrmSchermPrtStrList* VulVoorbeeld() override;
  int32_t Pagina = 0;

 protected:
  // data: the page (int32_t*).
  void initialiseer(void* data) override;
};

// The VPB page's job and its preview's refuse a negative first or last
// number with "Sorteernummer mag niet negatief zijn"; true when refused.
bool WeigerNegatiefSorteernummer();
// The current client read again into Kad from its list row (HuidigeRij + 1)
// without lock; a failure is ignored.
void HerleesHuidigeKlant();
