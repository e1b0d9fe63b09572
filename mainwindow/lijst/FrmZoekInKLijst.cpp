/*
 * Asks for a search kind and a text and leaves the answer in the globals ZoekWat, ZoekTekst and
 * ZoekGeannuleerd, which KlantLijst.cpp defines. initialiseer loads the remembered text into a
 * working copy, VulVarList binds the controls, and bbZoekenClick writes the text back. CloseQuery
 * tells a search from a cancel by gezocht_, so that flag must be set before the dialog closes.
 */
#include "mainwindow/lijst/FrmZoekInKLijst.h"

#include "controls/ControlBouw.h"
#include "framework/VarList.h"
#include "mainwindow/lijst/KlantLijst.h"
#include "platform/core/StringList.h"

using namespace platform;

TfrmZoekInKLijst::TfrmZoekInKLijst(TComponent* owner) : TKorDlgForm(owner) {
  SetName("frmZoekInKLijst");
  SetCaption("Zoek in de klantenlijst");
  SetBorderStyle(bsDialog);
  SetClientWidth(330);
  SetClientHeight(152);

  // The group paints no caption: its label stands above it.
  controlbouw::LabelVast(this, "lblZoekWat", "Zoeken op", 12, 8, 200);
  ergZoekWat = Create<TKorRadioGroup>(this);
  ergZoekWat->SetName("ergZoekWat");
  ergZoekWat->SetParent(this);
  ergZoekWat->SetCaption("Zoeken op");
  ergZoekWat->SetBounds(12, 26, 306, 50);
  ergZoekWat->SetArrangement(baVertical);
  TStringList items;
  // The accelerators are the keys "(", b and a.
  items.Add("&(Vanaf) recordnummer");
  items.Add("&BSN/Fi-nummer (-deel)");
  items.Add("&Achternaam (-deel)");
  // No item is chosen here: VulVarList binds the group to ZoekWat, which holds the last choice.
  ergZoekWat->SetItems(items);

  // The limit of 15 characters equals the length of tekst_, to which the cell is bound.
  kgZoekTekst = controlbouw::Cel(this, "kgZoekTekst", 12, 80, 306, 24, valTekst, 15);
  // Enter in the text searches at once; the grid's own Enter would only step to the button.
  kgZoekTekst->OnKeyDown = [this](TObject*, uint16_t& key, TShiftState shift) {
    // Enter together with Shift, Alt or Ctrl is left to the grid.
    if (key != VK_RETURN || (shift & (ssShift | ssAlt | ssCtrl))) return;
    // Marks the key as handled, so the grid does not act on it as well.
    key = 0;
    bbZoekenClick();
  };

  bbZoeken = Create<TKorBitBtn>(this);
  bbZoeken->SetName("bbZoeken");
  bbZoeken->SetParent(this);
  bbZoeken->SetCaption("&Zoeken");
  bbZoeken->SetDefault(true);
  bbZoeken->SetBounds(12, 114, 96, 26);
  bbZoeken->OnClick = [this](TObject*) { bbZoekenClick(); };

  bbAnnuleren = Create<TKorBitBtn>(this);
  bbAnnuleren->SetName("bbAnnuleren");
  bbAnnuleren->SetParent(this);
  bbAnnuleren->SetKind(bkCancel);
  bbAnnuleren->SetCaption("&Annuleren");
  bbAnnuleren->SetBounds(116, 114, 96, 26);
}

void TfrmZoekInKLijst::initialiseer(void*) {
  // The user edits a copy, so a cancel leaves the remembered ZoekTekst as it was.
  tekst_ = ZoekTekst;
  gezocht_ = false;
}

void TfrmZoekInKLijst::VulVarList() {
  TKorDlgForm::VulVarList();
  KoppelRadioGroepInteger(*ergZoekWat, ZoekWat);
  KoppelGridCelString(0, 0, *kgZoekTekst, tekst_);
}

void TfrmZoekInKLijst::bbZoekenClick() {
  // tekst_ is read only after the input is accepted; otherwise the dialog stays open.
  if (!InvoerOk()) return;
  ZoekTekst = tekst_.Str();
  ZoekGeannuleerd = ZoekTekst.empty();
  // Set before the modal result, because CloseQuery looks at it when the dialog closes.
  gezocht_ = true;
  SetModalResult(mrOk);
}

bool TfrmZoekInKLijst::CloseQuery() {
  // When the base class refuses to close, the dialog stays open and ZoekGeannuleerd is left alone.
  if (!TKorDlgForm::CloseQuery()) return false;
  if (!gezocht_) ZoekGeannuleerd = true;
  return true;
}
