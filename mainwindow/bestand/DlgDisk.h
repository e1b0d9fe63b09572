// The extension scheme's dialog "Uitstel/Schatting verzenden/terugkoppeling",
// opened with a page number as data: page 0 makes the extension send file for
// all clients under the scheme, page 1 reads a feedback file of the tax
// authority, page 2 makes a send file of designated items. Only page 0 acts
// in this edition; the other two say so and keep their buttons disabled.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "controls/KolomGrid.h"
#include "controls/KorEtiket.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorPanel.h"
#include "controls/KorRadioGroup.h"
#include "framework/KorDlgForm.h"
#include "mainwindow/bestand/UitstelKantoorPaneel.h"
#include "platform/ComCtrls.h"
#include "platform/StdCtrls.h"
#include "platform/core/ShortString.h"

class TKorHoofdForm;

// The pages, by the number the dialog is opened with.
enum : int32_t { dpUitstel = 0, dpTerugkoppeling = 1, dpAanwijsposten = 2 };

class TdlgDisk : public TKorDlgForm {
 public:
  explicit TdlgDisk(platform::TComponent* owner);

  // The notebook: "Uitstel", "Terugk. uitstel", "Aanwijsposten".
  std::array<TKorPanel*, 3> KorNb1{};
  TKorEtiket* etiUitlegBijDisk = nullptr;
  // Page "Uitstel".
  TKorBitBtn* sbMaakUitstel = nullptr;
  platform::TLabel* Lvoortgang = nullptr;
  platform::TProgressBar* ProgressBar1 = nullptr;
  TKorPanel* pnlRadios = nullptr;
  TKorRadioGroup* ergRappUitvoer = nullptr;
  TNewLabel* lblRapportNaam = nullptr;
  TKolomGrid* kgRapportNaam = nullptr;
  TNewLabel* lblDirectoryNaam = nullptr;
  TKorRadioGroup* ergTerugkopUitstel = nullptr;
  TUitstelKantoorPaneel Kantoor;
  // Page "Terugk. uitstel".
  std::array<TNewLabel*, 4> lblBestandSoort{};
  TKorRadioGroup* ergDisketteSoort = nullptr;
  TNewLabel* lblOpslagDir = nullptr;
  TKorBitBtn* bbOpslaggebied = nullptr;
  TKorBitBtn* sbTerugUitInlezen = nullptr;
  TNewLabel* lblTerugNietMogelijk = nullptr;
  TNewLabel* lblKantoorTerugUit = nullptr;
  // Page "Aanwijsposten".
  TKorBitBtn* sbMaakAanwijsPosten = nullptr;
  TNewLabel* lblAanwijsNietMogelijk = nullptr;
  TKolomGrid *kgKantoorNaamAdres = nullptr, *kgKantoorStraatNrToev = nullptr, *kgPostPostcode = nullptr,
             *kgPostplaats = nullptr, *kgBeconAanwijs = nullptr, *kgAanwijsBSNInzender = nullptr,
             *kgDatumInzending = nullptr, *kgUitersteInlevDat = nullptr;
  TNewLabel *lblBeconAanwijsFout = nullptr, *lblBsnAanwijsFout = nullptr, *lblUitersteInlevDat = nullptr;
  TNewLabel *lblContactNaamAanwijs = nullptr, *lblContactTelefoonAanwijs = nullptr;
  TNewLabel* lblHelpGebrBoek = nullptr;
  TKorBitBtn* bbHelp = nullptr;
  TKorBitBtn* bbSluiten = nullptr;

  // The bound values of the extension scheme's settings, taken over when a run starts.
  platform::ShortString<1> Medium, Uitvoer, BestandSoort;
  platform::ShortString<50> RapportNaam;
  platform::ShortString<8> AanmaakDatum, InleverDatum;

  int32_t PaginaSoort() const { return pagina_; }
  const std::string& TerugkoppelBestand() const { return terugBestand_; }

  // Both "Verzendbestand maken" buttons: the run, then on success the dialog
  // closes with OK and the sending module (or the waiting list) is shown.
  void sbMaakUitstelClick(bool aanwijsposten);
  // The checks and the run of the page's batch; true when files were placed
  // (the report of the run then went to its output).
  bool MaakUitstelAanwijs();
  void sbTerugUitInlezenClick();
  void ergDisketteSoortClick();
  void bbOpslaggebiedClick();
  void bbUitInstHuidiGebrClick();
  void bbHelpClick();
  void lblHelpGebrBoekClick();

 protected:
  void initialiseer(void* data) override;
  void VulVarList() override;
  void Bereken() override;
  void BepaalHelpOnderwerp() override;
  void ToonHelp() override { bbHelpClick(); }
  bool CloseQuery() override;

 private:
  void MaakRuimteOnderUitleg();
  void NeemSchermWaardenOver();
  void VoerRapportUit();
  void HerleesHuidigeKlant();
  void* data_ = nullptr;
  int32_t pagina_ = dpUitstel;
  std::string terugBestand_;
  int32_t vandaagDag_ = 0;
  int32_t vanafDag_ = 0;
  std::string gewaarschuwdeDatum_;
};

// Shows the client list first, then the dialog modally over the main window
// with the page as data; its modal result, 0 when it could not be opened.
int ToonUitstelDisk(TKorHoofdForm* hoofd, int32_t pagina);
