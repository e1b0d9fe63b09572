// The sending module's storage-areas form "Opslaggebieden Zendra": the data
// area, the program area, the to-send, web-service, received and report
// folders, for this user or for all users (the network settings file), and
// whether the module may be started from this program. OK checks and stores
// the areas; the main frame then reloads the module.
#pragma once
#include <array>
#include <string>

#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "framework/KorDlgForm.h"
#include "platform/StdCtrls.h"

class TfrmBapiOpslaggebieden : public TKorDlgForm {
 public:
  explicit TfrmBapiOpslaggebieden(platform::TComponent* owner);

  // The areas in the order of the form.
  enum Gebied { gData, gUit, gIn, gProg, gWeb, gVerslag, gAantal };
  struct TGebiedControls {
    TNewLabel* Kop = nullptr;
    TNewLabel* Map = nullptr;
    TKorSpeedButton* Wijzig = nullptr;
    platform::TCheckBox* VoorAlle = nullptr;
    TNewLabel* Prive = nullptr;
  };
  std::array<TGebiedControls, gAantal> Gebieden;

  TNewLabel *LKopZendra, *LZendra, *LKopVerzBest, *LDirVerzBest, *LkopOntvBest, *LDirOntvBest, *LKopProgs, *LDirProgs,
      *LkopWebBest, *LDirWebBest, *LkopVerzVers, *LDirVerzVers;
  TKorSpeedButton *sbZendra, *sbVerzBest, *sbOntvBest, *sbProgs, *sbWebbest, *sbVerzVers, *sbZoekDirZendra,
      *sbZoekDirProg;
  platform::TCheckBox *cbxZendra, *cbxVerzBest, *cbxOntvBest, *cbxProgs, *cbxWebBest, *cbxVerzVers;
  TNewLabel *LprivateDirZendra, *LprivateDirVerzBest, *LprivateDirOntvBest, *LPRivateDirprogs, *LprivateDirWebBest,
      *LprivateDirVerzVers;
  platform::TCheckBox *cbxZendralocal, *cbxUitDir, *cbxWebDir, *cbxOpstarten;
  TNewLabel *LGeenRechten, *LToelichting;
  TKorBitBtn *bbOk, *bbCancel, *bbHelp;

  void SetOpstarten(bool aan);
  bool GetOpstarten() const;

  // The chosen folders: stored form with a trailing "/", empty when not valid.
  const std::string& Veld(Gebied g) const { return velden_[g]; }
  bool NetwerkIniBestaat() const { return netBestaat_; }
  bool NetwerkIniSchrijfbaar() const { return netSchrijfbaar_; }

  void ToonMap(const std::string& map, Gebied g);
  void ToonDataMap(const std::string& map);
  void ToonUitMap(const std::string& map);
  void ZetControls();
  void FormShow();
  // The folder dialog from Current or Default; true with `nieuw` on a valid choice.
  bool ChangeDir(const std::string& titel, const std::string& huidig, std::string& nieuw, const std::string& standaard);
  void KiesZendraInstantie();

  void bbOkClick();
  void bbCancelClick();
  void bbHelpClick();
  void sbZendraClick();
  void sbProgsClick();
  void sbVerzBestClick();
  void sbVerzVersClick();
  void sbWebbestClick();
  void sbOntvBestClick();
  void sbZoekDirProgClick();
  void sbZoekDirZendraClick();
  void cbxUitDirClick();
  void cbxWebDirClick();
  void cbxZendraClick();
  // The other all-users boxes: their area's private-folder notice.
  void cbxVoorAlleClick(Gebied g);

 protected:
  void DoShow() override;
  // Esc is the cancel button, with its question.
  void Escape() override { bbCancelClick(); }

 private:
  void ToonPrive(Gebied g);
  void KiesMapBuitenRoot(Gebied g, const std::string& titel, const std::string& standaard);
  bool VanNetwerk(Gebied g) const;
  bool OkControles();
  std::array<std::string, gAantal> velden_;
  bool netBestaat_ = false, netSchrijfbaar_ = false;
  bool getoond_ = false, gekozen_ = false;
  bool lokaalMag_ = true;  // the local-only box may be offered
};

// Fills the main window's hook with this form (shown modally, released after).
void InstalleerZendraOpslaggebieden();
