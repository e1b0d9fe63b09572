// The office-data dialog "Kantoorgegevens": the fields of KantoorGegevens in
// one-cell grids, checked after each change, written back to "Kant2022" when
// the dialog closes; the office folder can be chosen anew.
#pragma once
#include <cstdint>
#include <string>

#include "controls/KolomGrid.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorPanel.h"
#include "framework/KorDlgForm.h"

class TdlgKantoor : public TKorDlgForm {
 public:
  explicit TdlgKantoor(platform::TComponent* owner);

  TNewLabel* lbldir_Kantoor = nullptr;
  TKorSpeedButton* sbDir_kantoor = nullptr;
  TNewLabel* lblBeconKantoorFout = nullptr;
  TNewLabel* lblBeconVerzendFout = nullptr;
  TNewLabel* lblBsnFiUit_notOK = nullptr;
  TNewLabel* lblKantoorNummerExtra = nullptr;
  TNewLabel* NlNotarisProtocol = nullptr;
  TKorPanel* pnlVerzend = nullptr;
  TKorPanel* pnlTerugKnop = nullptr;
  TKorBitBtn* bbSluiten = nullptr;
  TKorBitBtn* bbHelp = nullptr;

  TKolomGrid *kgKantoorNaam, *kgStraat, *kgHuisNr, *kgHuisNrExt, *kgPostCode, *kgPlaats, *kgLocBezoek;
  TKolomGrid *kgStraat2, *kgHuisNr2, *kgHuisNrExt2, *kgPostcode2, *kgPlaats2, *kgLocPost;
  TKolomGrid *kgKantoorBecon, *kgTelFax, *Kgfax, *kgEmail, *kgKoepelOrganisatie, *KgNotarisnummer;
  TKolomGrid *kgKantoorNummerExtra;
  TKolomGrid *kgVerzend_VoorVoegsels, *kgVerzend_Tussenvoegsels, *kgVerzend_Achternaam, *KgVerzend_Telefoon,
      *KgVerzend_Becon, *kgBSNofFIvoorUitstel;

  // The display mode the caller passes as data (an int32_t, or none): modes 1
  // and 2 hide the extension-number row, mode 2 alone shows the notary row.
  void initialiseer(void* data) override;
  void VulVarList() override;
  void sbDir_kantoorClick();
  // The three error labels and the default office names from their codes.
  void Controleer();
  bool BestandWasGewijzigd() const { return bewaardGewijzigd_; }

 protected:
  void Bereken() override { Controleer(); }
  void BepaalHelpOnderwerp() override;
  void DoShow() override;
  void DoClose(platform::TCloseAction& actie) override;

 private:
  void Laad();
  bool bewaardGewijzigd_ = false;
};
