// The office panel of the extension send dialogs: the office name, the
// contact's Becon number and the office's fiscal number for extension
// requests with their marks, the contact's name and phone, and the button
// "* Contact aanpassen" that opens the office-data dialog.
#pragma once
#include <functional>

#include "controls/CalcLabel.h"
#include "controls/KolomGrid.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorPanel.h"

class TKorDlgForm;

struct TUitstelKantoorPaneel {
  TKorPanel* pnlKantoorUitstel = nullptr;
  TCalcLabel* clUitstelKantoornaam = nullptr;
  TKolomGrid* kgUitstelBeconNrInzender = nullptr;
  TNewLabel* lblBeconNietCorrect = nullptr;
  TKolomGrid* kgUitstelBSNInzender = nullptr;
  TNewLabel* lblBsnNietCorrect = nullptr;
  TNewLabel* lblContactNaam = nullptr;
  TNewLabel* lblContactTelefoon = nullptr;
  TKorBitBtn* bbUitInstHuidiGebr = nullptr;

  // Builds the panel on `ouder`; the button runs `contactAanpassen`.
  void Maak(platform::TWinControl* ouder, int x, int y, std::function<void()> contactAanpassen);
  // The office name, the contact's Becon number and the fiscal number bound to their controls.
  void Koppel();
  // The Becon mark when the contact's number (digits only) is no valid Becon
  // number, the BSN mark when the fiscal number is no valid one.
  void ZetMarkeringen();
  // The contact's name (UitstelContactNaamTekst) and phone.
  void ZetContact();
};

// "* Contact aanpassen": the office data written, the office folder asked
// when it does not exist (stops when it stays empty), then the office-data
// dialog modally from `dialoog`. True when the dialog was opened.
bool PasUitstelContactAan(TKorDlgForm& dialoog);
