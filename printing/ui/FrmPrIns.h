// The dialog "Afdrukinstellingen" in which the user edits the print settings:
// the general dialog and the program's own, which leaves some groups out and
// can put every setting back to its default.
#pragma once
#include <array>
#include <vector>

#include "framework/KorDlgForm.h"

class TKolomGrid;
class TKorCheckBox;
class TKorComboBox;
class TKorRadioGroup;
class TNewLabel;
class TKorButton;

class TfrmPrIns : public TKorDlgForm {
 public:
  explicit TfrmPrIns(platform::TComponent* owner);

  TNewLabel* lblFont;
  TKorComboBox* cbFont;
  TKorCheckBox* cbWysiwyg;
  TKorCheckBox* cbDatabase;
  TNewLabel *lblLinks, *lblBoven, *lblOnder;
  TKolomGrid *grLinks, *grBoven, *grOnder;
  TNewLabel* lblValuta;
  TKorRadioGroup* rgValuta;
  TKorCheckBox *cbNul, *cbKantoor, *cbNihil;
  TNewLabel* lblRaster;
  TKorRadioGroup* rgRaster;
  TNewLabel* lblLijnen;
  TKorRadioGroup* rgLijnen;
  TNewLabel* lblTotaal;
  TKorRadioGroup* rgTotaal;
  TNewLabel* lblRapportKop;
  TKolomGrid* grRapportKop;
  // Standard size and the four heading levels: label, size grid, sample.
  struct TKopGroep {
    TNewLabel* label = nullptr;
    TKolomGrid* grootte = nullptr;
    TNewLabel* voorbeeld = nullptr;
    TKorCheckBox *vet = nullptr, *cursief = nullptr, *onderstreept = nullptr;
  };
  TKopGroep Standaard, Kop1, Kop2, SubKop, PaginaKop;
  TKorCheckBox *cbKapitaal, *cbRechts;
  TNewLabel *lblOpslag, *lblMap;
  TKorButton *btnOpslag, *btnOphalen, *btnHelp, *btnOK;

  // The controls of each settings group, shown while the group is in use.
  std::vector<platform::TControl*>& GroepControls(int groep) { return groepen_[static_cast<size_t>(groep)]; }
  bool Bezig() const { return bezig_; }

  void initialiseer(void* data) override;
  void VulVarList() override;
  void ZetZichtbaarheid() override;
  void BepaalHelpOnderwerp() override;

  // Fills the font box with the selected printer's fonts, sorted.
  void VulLettertypen();
  void ToonVoorbeelden();
  void ValutaGekozen();
  void OphalenUitAnderBestand();
  void OpslaggebiedWijzigen();

 protected:
  void DoClose(platform::TCloseAction& actie) override;
  bool bezig_ = true;

 private:
  std::array<std::vector<platform::TControl*>, 17> groepen_;
};

class TfrmQhPrIns : public TfrmPrIns {
 public:
  explicit TfrmQhPrIns(platform::TComponent* owner);
  TKorButton* btnStandaard;
  void BepaalHelpOnderwerp() override {}
  // "&Standaard printeropmaak": every field but Wysiwyg, Nihilprint and
  // defRKopIB back to its default.
  void StandaardPrinteropmaak();

 protected:
  void DoShow() override;
};
