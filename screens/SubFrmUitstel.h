// The client screen "Uitstel": the client's fixed data (page "Vaste gegevens"
// with the person's or the company's name-and-address page by type) and the
// state of the extension request (page "Status uitstel"), with the checks that
// still block the request, the tax-office pick list, leaving the scheme and
// the motivation dialog of an additional extension.
#pragma once
#include <string>
#include <vector>

#include "controls/CalcLabel.h"
#include "controls/KolomGrid.h"
#include "controls/KorCheckBox.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorListBox.h"
#include "controls/KorMemo.h"
#include "controls/KorNb.h"
#include "controls/KorPanel.h"
#include "controls/KorRadioGroup.h"
#include "platform/core/ShortString.h"
#include "screens/KlantSchermBasis.h"

class TsubFrmUitstel : public TKlantSchermBasis {
 public:
  explicit TsubFrmUitstel(platform::TComponent* owner);

  // ---- Top panel ----
  TKorPanel* pnlBoven = nullptr;
  TNewLabel *clRecNoIB = nullptr, *lblTypeKlant = nullptr, *lblGeenKlantType = nullptr, *lblNaam = nullptr;
  TKorNb* nbUitstel = nullptr;
  // ---- "Vaste gegevens" ----
  TKolomGrid *kgKlantNr = nullptr, *kgAdres = nullptr, *kgPCWoonpl = nullptr, *kgLocatie = nullptr, *kgLand = nullptr,
             *kgEmail = nullptr, *kgPerAdres = nullptr, *kgInspectie = nullptr, *kgTeamDossier = nullptr;
  TKorRadioGroup *ergTypeKlant_IB = nullptr, *ergBuitBelPlicht_IB_VpB = nullptr;
  TKorListBox* lbInspectie = nullptr;
  TKorPanel* gbAdresBelastingKantoor = nullptr;
  TNewLabel *lblBezoekAdres = nullptr, *lblPostAdres = nullptr, *lblAntwoordNummer = nullptr, *lblPlaats = nullptr;
  TKorNb* nbNawIBofVPB = nullptr;
  // "IB NAW"
  TKolomGrid *kgVoornaam = nullptr, *kgAchternaam = nullptr, *kgOrnamenten = nullptr, *kgSoFiNr = nullptr,
             *kgGebDatum = nullptr, *kgTel1 = nullptr, *kgTel2 = nullptr;
  TKorRadioGroup* rgGeslacht = nullptr;
  TNewLabel *lblLeeftijd1 = nullptr, *lblSofiCheckIB = nullptr;
  // "VPB NAW"
  TKolomGrid *kgNaam_VpB = nullptr, *kgSofiNr_VpB = nullptr, *kgTelefoon_VpB = nullptr, *kgFax_VpB = nullptr,
             *kgWebSite_VpB = nullptr, *kgBeginBoekjaar_VpB = nullptr, *kgEindeBoekjaar_VpB = nullptr,
             *kgNummerKvK = nullptr;
  TNewLabel *lblSoortBoekjaar = nullptr, *lblSofiCheckVPB = nullptr;
  // ---- "Status uitstel" ----
  TKorRadioGroup *ergSoortUitsRegeling = nullptr, *ergOverigUitstel = nullptr;
  TKorBitBtn* bbMotivatie = nullptr;
  TKolomGrid *kgUitstelAangevraagd = nullptr, *kgTerugKop = nullptr, *kgUitstelTot = nullptr,
             *kgBehandeldDoor = nullptr, *kgVeltraPlanMaandInlev = nullptr, *kgBestNaamAangift = nullptr,
             *kgClasAangVerzondOp = nullptr, *kgOverigeDatums = nullptr;
  TKorCheckBox *cbxParkeerLijst = nullptr, *cbxUitstelBijDerden = nullptr, *cbxBlokReg = nullptr;
  TKorButton* btnIB_UitstelAfgewezen = nullptr;
  TNewLabel *LStatusOmschrijving = nullptr, *clBasPad = nullptr, *lblBoekjaarPagStatus = nullptr;
  TKorPanel *gbVeltraAangVerzonden = nullptr, *gbStatusOveriDatums = nullptr, *gbStatusUitSchat = nullptr;
  // ---- The request checks, beside both pages ----
  TKorPanel* pnlFout = nullptr;
  TKorMemo* EtiFout = nullptr;
  // The same lines on "Status uitstel".
  TKorPanel* pnlFoutStatus = nullptr;
  TKorMemo* EtiFoutStatus = nullptr;

  // The filing-medium list (not shown in this edition) and the record's entry in it.
  std::vector<std::string> MediumNamenLijst;
  int32_t MediumNr = 0;
  // The file-name part of the linked return file.
  platform::ShortString<255> BestNaamAangifte;
  // The lines of EtiFout as last filled.
  std::vector<std::string> FoutRegels;

  // ---- The page base and the framework ----
  void VulVarList() override;
  void Bereken() override;
  void ZetZichtbaarheid() override;
  void NaUpdateCyclus() override;
  void ToetsF9() override;

  // ---- The handlers ----
  void ergTypeKlant_IBExit() { TypeKlantVerlaten(); }
  void kgInspectieDblClick() { OpenInspectieLijst(); }
  void kgInspectieKeyDown(uint16_t& key);
  void lbInspectieDblClick() { KiesInspectie(); }
  void lbInspectieKeyDown(uint16_t& key);
  void lbInspectieKeyPress(char& key);
  void lbInspectieExit() { SluitInspectieLijst(); }
  void bb_BijzIncUitstelClick();
  void btnIB_UitstelAfgewezenClick();
  void gbStatusUitSchatClick() {}
  void btnWijzigenClick() {}

  // Opens the tax-office list over the grid with the record's office selected.
  void OpenInspectieLijst();
  // The selected office into the record; the list closed.
  void KiesInspectie();
  void SluitInspectieLijst();
  // The request checks into EtiFout.
  void ControleerVerzoek();

 protected:
  void NaStart() override;
  void VernieuwAfgeleid() override;

 private:
  // The type and name texts, the office address and the name-and-address
  // page by type (its bindings rebuilt when it changes).
  void VernieuwTypeTeksten();
  void VernieuwKantoorAdres();
  void VernieuwBoekjaarTekst();
  // While the office list is open "Overzichten" and "Klantenlijst" have no
  // shortcut; closed, each gets back the one it had.
  void ZetActies(bool lijstOpen);
  platform::TShortCut overzichtenToets_ = 0;
  platform::TShortCut klantenlijstToets_ = 0;
  bool inCyclus_ = false;
  bool herbouwen_ = false;
};
