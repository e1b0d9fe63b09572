// The client screen "Uitsluitend zakelijk gebruik bestelauto": a person's
// declaration of exclusively business use of a delivery van, with the results
// of its check, the printout and the send step that builds the message and
// places it in the sending module's outbox.
#pragma once
#include "controls/CalcLabel.h"
#include "controls/KolomGrid.h"
#include "controls/KorCheckBox.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorNb.h"
#include "controls/KorRadioGroup.h"
#include "platform/core/ShortString.h"
#include "screens/KlantSchermBasis.h"

class TsubFrmUZGB : public TKlantSchermBasis {
 public:
  explicit TsubFrmUZGB(platform::TComponent* owner);

  void VulVarList() override;
  void Bereken() override;
  void ZetZichtbaarheid() override;
  void BepaalHelpOnderwerp() override;

  // "Verzendbestand maken": the input accepted and the check passed, the
  // message built and placed; the label tells what happened.
  void sbVerzendenClick();
  // "&Afdrukken": the preview of the printout (not the send report).
  void bbPrintClick();
  // Writes the box's state to "StartZendra".
  void cbxStartZendraClick();

  TKorNb* nbUzgb = nullptr;
  TCalcLabel *clAchternaam = nullptr, *clBSNGebruikerBest = nullptr, *cLTelefoonOndernemer = nullptr;
  TKorRadioGroup *ErgGebruiker = nullptr, *ErgIndienen = nullptr, *ErgRedenIntrekking = nullptr,
                 *ergWelkeTelefoon = nullptr;
  TKolomGrid *KgKenteken = nullptr, *KgLandKenteken = nullptr, *KgIngangsdatum = nullptr,
             *kgBsnInhoudingsplichtige = nullptr, *KgNaamIhp = nullptr, *KgTelihp = nullptr, *KgVoorletter = nullptr,
             *KgToevoeging = nullptr, *KgNaam = nullptr, *KgFunctie = nullptr;
  TNewLabel *lblTelefoonOndernemer = nullptr, *lblInhoudingsplichtige = nullptr, *lblNaamIhp = nullptr,
            *lblLoonheffingsnummer = nullptr, *lblTelihp = nullptr;
  // The check's texts: client type, registration, date, sending reason (or
  // the date window), send-date notice and the final digit (hidden).
  TNewLabel *lblKlant = nullptr, *lblKenteken = nullptr, *lblDatum = nullptr, *lblVerzending = nullptr,
            *lblVerzendDatum = nullptr, *lblControlecijfer = nullptr;
  TNewLabel* lblZendrakeuze = nullptr;
  TKorSpeedButton* sbVerzenden = nullptr;
  TKorBitBtn* bbPrint = nullptr;
  TKorCheckBox* cbxStartZendra = nullptr;

 protected:
  // The label of the send step and the check's texts cleared before the start.
  void VoorStart() override;
  void NaStart() override;

 private:
  void WisMeldingen();
  platform::ShortString<79> naam_;
};
