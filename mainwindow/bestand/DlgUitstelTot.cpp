/*
 * Lets the user choose between two extension dates and keeps the choice as an item index in the
 * global UitstelDatumKeuze. The index is read into the radio group by initialiseer and written
 * back only by the OK button, so cancelling leaves the old choice in force. The help button, F1
 * and the base's help call all come together in bbHelpClick, which sets the topic before calling
 * the base.
 */
#include "mainwindow/bestand/DlgUitstelTot.h"

#include "platform/core/StringList.h"
#include "store/clientfile/UitstelMappen.h"

using namespace platform;

namespace {

constexpr const char* kHelpOnderwerp = "Uitstel_tot";

}  // namespace

TdlgUitstelTot::TdlgUitstelTot(TComponent* owner) : TKorDlgForm(owner) {
  SetName("dlgUitstelTot");
  SetCaption("Datum Uitstel tot (voor eigen gebruik)");
  SetBorderStyle(bsDialog);
  SetClientWidth(520);
  SetClientHeight(228);

  // The group paints no caption: its label, after the dialog's title, stands above it.
  auto* kop = Create<TNewLabel>(this);
  kop->SetName("lblUitstelDatumPerBiljet");
  kop->SetParent(this);
  kop->SetCaption("Datum Uitstel tot");
  kop->SetBounds(16, 8, 300, 16);

  rgUitstelDatumPerBiljet = Create<TKorRadioGroup>(this);
  rgUitstelDatumPerBiljet->SetName("rgUitstelDatumPerBiljet");
  rgUitstelDatumPerBiljet->SetParent(this);
  rgUitstelDatumPerBiljet->SetArrangement(baVertical);
  rgUitstelDatumPerBiljet->SetBounds(16, 26, 488, 56);
  TStringList items;
  // The runs of blanks align the remarks in brackets.
  items.Add("2023: 1 mei                                                  (datum MET uitstel)");
  // The position in this list is the stored value, so swapping or inserting items changes the
  // meaning of UitstelDatumKeuze.
  items.Add("2022: 1 mei (IB), 1 juni (VPB), 1 juli (C)  (datum ZONDER uitstel)");
  rgUitstelDatumPerBiljet->SetItems(items);

  lblLetOp = Create<TNewLabel>(this);
  lblLetOp->SetName("lblLetOp");
  lblLetOp->SetParent(this);
  lblLetOp->SetCaption("Let op!");
  lblLetOp->SetBounds(16, 98, 60, 16);

  lblUitleg = Create<TKorEtiket>(this);
  lblUitleg->SetName("lblUitleg");
  lblUitleg->SetParent(this);
  lblUitleg->SetBounds(16, 118, 488, 54);
  TStringList regels;
  regels.Add("- Deze datum is voor EIGEN gebruik.");
  regels.Add("- De Belastingdienst meldt u de definitieve datum via de terugkoppeling.");
  regels.Add("");
  lblUitleg->SetLines(regels);

  bbOK = Create<TKorBitBtn>(this);
  bbOK->SetName("bbOK");
  bbOK->SetParent(this);
  bbOK->SetKind(bkOK);
  bbOK->SetBounds(16, 190, 90, 26);
  bbOK->OnClick = [this](TObject*) { bbOKClick(); };

  btnAnnuleren = Create<TKorBitBtn>(this);
  btnAnnuleren->SetName("btnAnnuleren");
  btnAnnuleren->SetParent(this);
  btnAnnuleren->SetKind(bkCancel);
  btnAnnuleren->SetCaption("Annuleren");
  btnAnnuleren->SetBounds(114, 190, 90, 26);

  bbHelp = Create<TKorBitBtn>(this);
  bbHelp->SetName("bbHelp");
  bbHelp->SetParent(this);
  bbHelp->SetCaption("&Help");
  bbHelp->SetBounds(414, 190, 90, 26);
  bbHelp->OnClick = [this](TObject*) { bbHelpClick(); };
}

void TdlgUitstelTot::initialiseer(void*) { rgUitstelDatumPerBiljet->SetItemIndex(UitstelDatumKeuze); }

void TdlgUitstelTot::bbOKClick() {
  UitstelDatumKeuze = rgUitstelDatumPerBiljet->ItemIndex();
  SetModalResult(mrOk);
}

// The base call must stay qualified: a plain ToonHelp() would reach the override below, which
// calls this method again without end.
void TdlgUitstelTot::bbHelpClick() {
  HelpOnderwerp = kHelpOnderwerp;
  TKorDlgForm::ToonHelp();
}

void TdlgUitstelTot::ToonHelp() { bbHelpClick(); }

void TdlgUitstelTot::FormKeyDown(uint16_t& key, TShiftState shift) {
  // Only F1 without Shift, Alt or Ctrl is taken; with one of them the key goes on to the base.
  // Setting key to 0 marks it as handled.
  if (key == VK_F1 && (shift & (ssShift | ssAlt | ssCtrl)) == 0) {
    bbHelpClick();
    key = 0;
  }
}

void TdlgUitstelTot::KeyDown(uint16_t& key, TShiftState shift) {
  FormKeyDown(key, shift);
  // A key cleared by FormKeyDown stops here, otherwise the base would get the same F1.
  if (key != 0) TKorDlgForm::KeyDown(key, shift);
}
