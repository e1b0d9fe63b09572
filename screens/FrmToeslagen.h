// The client screen "Toeslagen": a person's allowance data on eight pages
// (the applicant, the allowance partner, care, rent, co-residents, child care,
// the child-care institutions and the child budget), the computed allowances
// and the send buttons of each allowance message.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "controls/CalcLabel.h"
#include "controls/KolomGrid.h"
#include "controls/KorCheckBox.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorRadioGroup.h"
#include "platform/core/ShortString.h"
#include "screens/KlantSchermBasis.h"
#include "screens/core/ToeslagIndeling.h"

class TsubFrmToeslagen : public TKlantSchermBasis {
 public:
  explicit TsubFrmToeslagen(platform::TComponent* owner);

  // ---- The screen's operations ----
  void VulVarList() override;
  void Bereken() override;
  void ZetZichtbaarheid() override;
  void ZetPagina(int32_t pagina) override;

  // ---- Event handlers ----
  // A send button: the page's input accepted, the allowance kind set, the
  // send dialog opened; the values shown again afterwards.
  void Verzend(int32_t toeslagSoort);
  void bbVerzendZorgClick() { Verzend(1); }
  void bbVerzendhuurClick() { Verzend(2); }
  void BBVerzendKOClick() { Verzend(3); }
  void BBVerzendKGBClick() { Verzend(4); }
  void BBVerzendPartnerClick() { Verzend(6); }
  void BBVerzendInkomenClick() { Verzend(7); }
  void sbVolVulLoonhVeldClick();
  void SPPartnerinkomenClick();
  void bbGegsPartnerClick();

  // Top panel.
  TCalcLabel* clRecNoIB;
  TNewLabel *lblNaam, *lblTypeKlant, *lblGeenKlanttype;
  // "Algemeen".
  TKorRadioGroup *ErgStatusZorg, *ErgStatusHuur, *ErgStatusKO, *ErgStatusKGB, *ErgNieuwInkomenAanvrager;
  TKolomGrid *kgSofiNr, *KgToeslagInkomen, *kgVoornaam, *kgAchternaam, *kgAdres, *kgPCWoonpl, *kgGebDatum;
  TNewLabel *lblNaamAanvrager, *lblBsnAanvrager, *lblAdresAanvrager, *lblPlaatsAanvrager, *lblBsnMerk;
  TKorBitBtn* BBVerzendInkomen;
  TKorSpeedButton* sbVolVulLoonhVeld;
  // "Toeslagpartner".
  TKorRadioGroup* ErgPartnerNieuw;
  TKorCheckBox* cbxPartnerUitLijst;
  TKolomGrid *KgNaamPartner, *KgBsnpartner, *KGGebdatpartner, *KgJaarInkomenPartner, *KgDatumPartner;
  TNewLabel *lblNaamPartner, *lblBsnPartner, *lblInkomenPartner, *lblGebdatPartner, *lblVanafPartner, *lblPartnerBsnMerk;
  TKorBitBtn *BBVerzendPartner, *bbGegsPartner;
  TKorSpeedButton* SPPartnerinkomen;
  // "Zorgtoeslag".
  TKorRadioGroup *ErgZorgStatus, *ErgZorgVraagaan, *ERgVermogenstoets, *ERGPartnerMilitair;
  TKolomGrid* kgZorgIngangsdatum;
  TNewLabel *lblZorgPer, *lblZorgWijzig, *lblZorgNieuw, *lblZorgWaarschuwing, *lblZorgVermogen, *lblMilitair;
  TCalcLabel *ClRelevantINkomen, *ClZorgtoeslag, *ClZorgMaand, *ClgrondslagViaVa;
  TKorBitBtn* bbVerzendZorg;
  // "Huurtoeslag".
  TKorRadioGroup *ErgHuurStatus, *ErgHuurVraagaan, *ergbox3Inkomen;
  TKolomGrid *KghuurIngangsdatum, *KghuurMutatiedatum, *KgHuurgegevens;
  TKolomGrid *KgHuurNieuwAdres, *KgHuurNieuwNummer, *KgHuurNieuweToev, *KgHuurNieuwePostcode, *KgHuurNieuwePlaats;
  TNewLabel *lblHuurPer, *lblHuurMutatie, *lblHuurNieuw, *lblHuurWaarschuwing, *lblStandplaats, *lblHuurVermogen;
  TCalcLabel *ClHuuRtot, *ClHuurtoeslag;
  TKorBitBtn* bbVerzendhuur;
  // "Medebewoners".
  TKolomGrid* Kgmedebewoners;
  // "Kinderopvangtoeslag".
  TKorRadioGroup *ERgKindStatus, *ErgKOVraagaan;
  TKolomGrid *KgKOIngangsdatum, *KgKinderen, *KgInstellingen, *kgOpvang, *kgMaand;
  TNewLabel *lblKoPer, *lblKoNieuw, *lblKoWijzig, *lblKoWaarschuwing;
  TCalcLabel *clKOTmaand, *ClKOtotaal;
  TKorBitBtn* BBVerzendKO;
  // "Kinderopvanginstellingen": per institution LRK id, name, street, number,
  // addition, postcode, city and the read-only text.
  std::array<TKolomGrid*, 5> kgInstLrkNaam{}, kgInstAdres{}, kgInstPlaats{};
  // "Kindgebonden budget".
  TKorRadioGroup *ErgKGBstat, *ErgKgbVraagaan, *ErgVermogenstoetsKGB;
  TKolomGrid *KgKgbIngangsdatum, *KGAantalKGB;
  TNewLabel *lblKgbPer, *lblKgbWaarschuwing, *lblKgbVermogen;
  TCalcLabel *ClKGBtoeslag, *CLKGBperjaar, *ClgrondslagViaVaKGB;
  TKorBitBtn* BBVerzendKGB;

 protected:
  void NaStart() override;
  // The top panel after a client step (then DataGewijzigd).
  void VernieuwAfgeleid() override { ToonKop(); }

 private:
  void ToonKop();

  int32_t recNr_ = 0;
  // "Uit klantenlijst": kept by the screen, not in the record.
  platform::ShortString<1> partnerUitLijst_;
};
