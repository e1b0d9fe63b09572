// The dialog "Uitstel verzenden voor de geselecteerde klant(en)": the
// extension send file for the clients selected in the client list, opened
// with a batch kind byte as data (0; kind 3 is the corporate-tax second book
// year, for which no client qualifies).
#pragma once
#include <cstdint>
#include <string>

#include "controls/KorEtiket.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorRadioGroup.h"
#include "framework/KorDlgForm.h"
#include "mainwindow/bestand/UitstelKantoorPaneel.h"
#include "platform/ComCtrls.h"
#include "platform/StdCtrls.h"
#include "platform/core/ShortString.h"

class TKorHoofdForm;

class TdlgMultiUitstelAanvraag : public TKorDlgForm {
 public:
  explicit TdlgMultiUitstelAanvraag(platform::TComponent* owner);

  TNewLabel* lblKop = nullptr;
  TKorBitBtn* sbMaakUitstel = nullptr;
  TKorEtiket* etiUitlegBijDisk = nullptr;
  TNewLabel* lblLetOp1 = nullptr;
  platform::TLabel* Lvoortgang = nullptr;
  platform::TProgressBar* ProgressBar1 = nullptr;
  TKorEtiket* etiMeldingSelectie = nullptr;
  TNewLabel* lblVerzendingVanaf = nullptr;
  TKorRadioGroup* ergTerugkopUitstel = nullptr;
  TUitstelKantoorPaneel Kantoor;
  TKorBitBtn* bbHelp = nullptr;
  TKorBitBtn* bbSluiten = nullptr;

  bool Bezig() const { return bezig_; }
  int32_t AantalGeselecteerd() const { return aantal_; }

  // "Verzendbestand maken": the checks, the send files of the selection, and
  // after a clean run the report's preview, the dialog closed with OK and the
  // sending module (or the waiting list) shown.
  void sbMaakUitstelClick();
  void bbUitInstHuidiGebrClick();
  void bbHelpClick();

  // Not while the file is being made; when allowed, the office data and
  // preferences are written.
  bool CloseQuery() override;

 protected:
  void initialiseer(void* data) override;
  void VulVarList() override;
  void Bereken() override;
  void BepaalHelpOnderwerp() override { HelpOnderwerp = "Menu_Uitstel_Schatting"; }
  void ToonHelp() override { bbHelpClick(); }

 private:
  void HerleesHuidigeKlant();
  uint8_t soort_ = 0;
  int32_t aantal_ = 0;
  bool bezig_ = false;
  int32_t vandaagDag_ = 0;
  int32_t vanafDag_ = 0;
  std::string aanmaakDatum_;
  platform::ShortString<1> medium_;
};

// The selection's rows `boven` .. `onder` (0-based rows of the client list)
// become the extension scheme's selection and the dialog is opened modally
// over the main window with batch kind 0. Refused with a warning while any
// record of the client file is locked. The modal result, 0 when not opened
// (also without a main window).
int ToonMultiUitstelAanvraag(TKorHoofdForm* hoofd, int32_t boven, int32_t onder);
