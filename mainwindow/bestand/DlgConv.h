// The conversion and import dialog: last year's client file converted into
// this year's (job 0), or the clients of the sibling programs' Dravik (job 1)
// and Solmer (job 2) returns imported. The source and target storage folders
// are chosen on a drive box and folder list; the jobs themselves are windowless
// (import/ImportTaken.h).
#pragma once
#include <cstdint>
#include <string>

#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorRadioGroup.h"
#include "framework/KorDlgForm.h"
#include "import/ImportTaken.h"
#include "platform/FileCtrl.h"
#include "platform/StdCtrls.h"

class TKorHoofdForm;

class TdlgConv : public TKorDlgForm {
 public:
  explicit TdlgConv(platform::TComponent* owner);

  // The job's own panel (0 conversion, 1 Dravik, 2 Solmer).
  platform::TPanel* pagina[3] = {};
  TNewLabel* lblBronMap = nullptr;
  TNewLabel* lblDoelMap = nullptr;
  TNewLabel* lblTeller1[3] = {};
  TNewLabel* lblTeller2[3] = {};
  TNewLabel* lblDatum[3] = {};
  TNewLabel* lblUitleg[3] = {};
  TKorBitBtn* btnConverteer = nullptr;
  TKorBitBtn* btnStopConversie = nullptr;
  TKorBitBtn* btnImportDRAV = nullptr;
  TKorBitBtn* btnStopDravImp = nullptr;
  TKorBitBtn* btnImportQEB = nullptr;
  TKorBitBtn* btnStopVpbImport = nullptr;
  TKorRadioGroup* ergDRAVWelkJaar = nullptr;
  TKorRadioGroup* ergQebWelkJaar = nullptr;
  // Purpose ("u", "v") and the parts of each import page.
  TKorRadioGroup* ergDoel[3] = {};
  TKorRadioGroup* ergUitstelDeel[3] = {};
  TKorRadioGroup* ergVaDeel[3] = {};
  TKorRadioGroup* ErgxDRAVSchattingJaarVol_A_S = nullptr;
  platform::TComboBox* cmbDravBestanden = nullptr;
  platform::TComboBox* cmbQebBestanden = nullptr;
  platform::TDriveComboBox* drvcomboDoel = nullptr;
  platform::TDirectoryListBox* dlbDoel = nullptr;
  platform::TDriveComboBox* drvcomboBron = nullptr;
  platform::TDirectoryListBox* dlbBron = nullptr;
  platform::TListBox* lbxGevonden = nullptr;
  TNewLabel* lblGevonden = nullptr;
  TKorBitBtn* btnZoek = nullptr;
  TKorBitBtn* btnStop = nullptr;
  TKorBitBtn* bbSluiten = nullptr;
  TKorBitBtn* bbHelp = nullptr;
  // The note above the pages, the headings and the conversion's notes.
  TNewLabel* lblNoot[2] = {};
  TNewLabel* lblKop[3] = {};
  TNewLabel* lblConvRegel = nullptr;
  TNewLabel* lblConvDubbel = nullptr;
  // Per page: where the source files are, and the heading of the target folder.
  TNewLabel* lblBronKop[3] = {};
  TNewLabel* lblBronWaarde[3] = {};
  TNewLabel* lblDoelKop = nullptr;
  // The "Pas aan" buttons of the extension date: btnConvUitTotPasAan,
  // btnDravUitDatPasAan, btnVpbUitDatPasAan.
  TKorBitBtn* btnPasAan[3] = {};
  // The Solmer page's office labels and the Dravik page's name-only box: hidden in this edition.
  TNewLabel* lblKantoor = nullptr;
  TNewLabel* lblKantoorWaarde = nullptr;
  platform::TCheckBox* cbxLenL_AlleenNAW = nullptr;
  platform::TPanel* pnlOnder = nullptr;
  TNewLabel* lblBezig = nullptr;

  int32_t Taak() const { return taak_; }
  // The jobs' choices beside the import variables (last year's folder etc.).
  TImportKeuzes Keuzes;

  void btnConverteerClick();
  void btnImportDRAVClick();
  void btnImportQEBClick();
  void btnStopImpClick();
  void btnZoekClick();
  void btnStopClick();
  void lbxGevondenClick();
  void dlbDoelMouseUp();
  void dlbBronMouseUp();
  void cmbBestandenSelect(int32_t taak);
  void cmbBestandenChange(int32_t taak);
  void WelkJaarClick(int32_t taak);
  // Moves the source folder list to the chosen drive and clears the found list.
  void drvComboBronChange();
  // The busy label one pixel on, back at the left edge past the bottom panel's width.
  void ToonBezig();
  void ZetLettertypen();
  void VulVarList() override;
  void ZetZichtbaarheid() override;
  void BepaalHelpOnderwerp() override;
  // The choices into the import variables and the explanation text.
  void Bereken();
  void BijAanwezigheidBronTonen();

 protected:
  // Data points at the job number.
  void initialiseer(void* data) override;
  // Sets the hint pause back.
  void DoClose(platform::TCloseAction& actie) override;

 private:
  void ToonPagina();
  void ToonBronMappen();
  std::string& BronVariabele();
  std::string BronPatroon() const;
  TImportScherm Scherm(int32_t taak);

  // The bound choices of the import pages (item indices; purpose "u" or "v").
  int32_t dravJaar_ = 0, dravUitstelDeel_ = 0, dravVaDeel_ = 0, dravBron_ = 0;
  int32_t qebJaar_ = 0, qebUitstelDeel_ = 0, qebVaDeel_ = 0;
  platform::ShortString<1> dravDoel_, qebDoel_;

  int32_t taak_ = 0;
  bool vraagBijDoelWissel_ = true;
  bool doelGewijzigd_ = false;
};

// Opens the dialog for job 0, 1 or 2 modally over the main window (over
// nothing without one); the menus' actions 1-3 pass their tag - 1.
void ToonConversieDialoog(TKorHoofdForm* hoofd, int32_t taak);
