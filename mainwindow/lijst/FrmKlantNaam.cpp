/*
 * Builds a modal dialog in code and checks its input before it lets OK close it. A change in the
 * radio group passes through TypeGewijzigd to the name label, and bbOkClick asks the two getters
 * whether both answers are there. The getters read the live controls, so a caller must take the
 * type and the name before it frees the dialog.
 */
#include "mainwindow/lijst/FrmKlantNaam.h"

#include "framework/HoofdFormSchaal.h"
#include "framework/core/StrTypes.h"
#include "platform/core/StringList.h"

using namespace platform;

namespace {
// One letter for each radio item, in the order the constructor adds them: index 2, "Ondernemer",
// gives "o". Change both together.
constexpr const char* kTypeLetters = "pdov";
}  // namespace

TfrmKlantNaam::TfrmKlantNaam(TComponent* owner) : TForm(owner) {
  SetName("frmKlantNaam");
  SetCaption("Klant toevoegen");
  SetBorderStyle(bsDialog);
  Position = poScreenCenter;
  SetFormStyle(fsStayOnTop);
  SetClientWidth(360);
  SetClientHeight(210);

  // The group paints no caption: its label stands above it.
  auto* kop = Create<TNewLabel>(this);
  kop->SetName("lblTypeKlant");
  kop->SetParent(this);
  kop->SetCaption("Type klant");
  kop->SetBounds(12, 8, 200, 16);

  ergTypeKlant = Create<TKorRadioGroup>(this);
  ergTypeKlant->SetName("ergTypeKlant");
  ergTypeKlant->SetParent(this);
  ergTypeKlant->SetCaption("Type klant");
  ergTypeKlant->SetBounds(12, 26, 336, 84);
  ergTypeKlant->SetArrangement(baVertical);
  TStringList items;
  items.Add("&Particulier");
  items.Add("&DGA");
  items.Add("&Ondernemer (met winst)");
  items.Add("&Vennootschap");
  ergTypeKlant->SetItems(items);
  ergTypeKlant->SetItemIndex(0);
  // Connected after the first item is chosen: TypeGewijzigd uses lblNaam, which is still null at
  // this point.
  ergTypeKlant->OnDataModify = [this](TObject*) { TypeGewijzigd(); };

  lblNaam = Create<TNewLabel>(this);
  lblNaam->SetName("lblNaam");
  lblNaam->SetParent(this);
  lblNaam->SetCaption("Achternaam");
  lblNaam->SetBounds(12, 120, 100, 16);

  edKlantNaam = Create<TEdit>(this);
  edKlantNaam->SetName("edKlantNaam");
  edKlantNaam->SetParent(this);
  edKlantNaam->SetBounds(12, 138, 336, 22);

  bbOk = Create<TKorBitBtn>(this);
  bbOk->SetName("bbOk");
  bbOk->SetParent(this);
  bbOk->SetCaption("OK");
  bbOk->SetDefault(true);
  bbOk->SetBounds(12, 174, 90, 26);
  bbOk->OnClick = [this](TObject*) { bbOkClick(); };

  bbCancel = Create<TKorBitBtn>(this);
  bbCancel->SetName("bbCancel");
  bbCancel->SetParent(this);
  bbCancel->SetKind(bkCancel);
  bbCancel->SetCaption("Annuleren");
  bbCancel->SetBounds(110, 174, 90, 26);
  // Comes last, when all controls exist with their unscaled bounds.
  SchaalNaarHoofdForm(*this);
}

std::string TfrmKlantNaam::GeefTypeKlant() const {
  const int i = ergTypeKlant->ItemIndex();
  // With no choice the index is -1; the range check keeps it from being used on the letters and
  // gives the empty text that bbOkClick refuses.
  return i >= 0 && i < 4 ? std::string(1, kTypeLetters[i]) : std::string();
}

void TfrmKlantNaam::TypeGewijzigd() {
  lblNaam->SetCaption(GeefTypeKlant() == "v" ? "Bedrijfsnaam" : "Achternaam");
}

void TfrmKlantNaam::bbOkClick() {
  // The type is checked first, so with both answers missing only the type is reported.
  if (GeefTypeKlant().empty()) {
    ToonMelding("Vul Type klant in", mtError, mbOKOnly, 0);
    ergTypeKlant->SetFocus();
    return;
  }
  if (GeefKlantNaam().empty()) {
    ToonMelding("Vul klantnaam in", mtError, mbOKOnly, 0);
    edKlantNaam->SetFocus();
    return;
  }
  SetModalResult(mrOk);
}
