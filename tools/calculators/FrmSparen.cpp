/*
 * Builds the savings form in code and keeps one of five items as the outcome while the other four
 * take input. The choice is held in SpaarGegevens.TeBerekenen, and VulVarList binds the cells to
 * that same record, so the computation works on the record and not on the controls. A click on a
 * button goes to KiesItem, which commits the edit, moves the read-only and bold state to the new
 * item and lays out the rows again. Bereken computes, and ToonUitkomst then sets what is visible
 * from the flags in the record.
 */
#include "tools/calculators/FrmSparen.h"

#include <string>

#include "controls/CalcLabel.h"
#include "controls/ControlBouw.h"
#include "controls/KolomGrid.h"
#include "controls/KorEtiket.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorLijn.h"
#include "framework/KorHoofdForm.h"
#include "framework/VarList.h"
#include "platform/core/StringList.h"
#include "tools/core/Sparen.h"

using namespace platform;
using namespace controlbouw;

namespace {

constexpr int KolLabel = 10, KolGrid = 180, GridBreedte = 90, KolEenheid = 275;
constexpr int GekozenTop = 114;
constexpr int AndereTops[4] = {12, 30, 48, 66};

}  // namespace

TfrmSparen::TfrmSparen(TComponent* owner) : TKorDlgForm(owner) {
  SetName("frmSparen");
  SetCaption("Pellion Spaarcalculator");
  SetBounds(0, 0, 560, 240);
  // Label and cell are made at top 0; LegItemsNeer, the constructor's last step, gives them their
  // real place, so the fields must all exist by then.
  auto maakItem = [this](TNewLabel*& label, TKolomGrid*& grid, const std::string& naam, const std::string& tekst,
                     TvalType soort, uint8_t decimalen, const std::string& hint) {
    label = Maak<TNewLabel>(this, KolLabel, 0, 165, 16, tekst);
    label->SetName("lbl" + naam);
    grid = Cel(this, "kg" + naam, KolGrid, 0, GridBreedte, 22, soort, 0, decimalen);
    // The rows lie 18 apart: a cell of a 15-pixel row (18 with its lines)
    // stays clear of the next.
    grid->SetDefaultRowHeight(15);
    grid->SetHint(hint);
  };
  maakItem(lblBeginkapitaal, kgBeginkapitaal, "Beginkapitaal", "Beginkapitaal", valInt, 0,
       "Het kapitaal waarmee u begint te sparen ");
  maakItem(lblSpaarbedrag, kgSpaarbedrag, "Spaarbedrag", "Spaarbedrag per maand", valInt, 0,
       "Het bedrag dat u elke maand aan uw startkapitaal toevoegt");
  maakItem(lblRente, kgRente, "Rente", "Effectieve rente per jaar", valPercExt, 2,
       "De rente die u bij uw bank voor uw spaargeld ontvangt");
  maakItem(lblLooptijd, kgLooptijd, "Looptijd", "Looptijd", valPosInt, 0, "Het aantal maanden dat u spaart");
  maakItem(lblEindkapitaal, kgEindkapitaal, "Eindkapitaal", "Eindkapitaal", valInt, 0,
       "Het bedrag dat u bereikt door te sparen");
  lblProcent = Maak<TNewLabel>(this, KolEenheid, 0, 20, 16, "%");
  lblMaanden = Maak<TNewLabel>(this, KolEenheid, 0, 60, 16, "maanden");
  Bevel1 = Maak<TKorLijn>(this, KolLabel, 96, 340, 2);
  Bevel1->SetStyle(ssGeen);
  LKAnNiet = Maak<TNewLabel>(this, KolEenheid, GekozenTop, 180, 16, "kan niet worden berekend ");
  LKAnNiet->SetName("LKAnNiet");
  LKAnNiet->SetVisible(false);
  lblInflatie = Maak<TNewLabel>(this, KolLabel, 150, 165, 16, "Inflatie (per jaar)");
  kgInflatie = Cel(this, "kgInflatie", KolGrid, 147, GridBreedte, 22, valPercExt, 0, 2);
  kgInflatie->SetHeight(20);
  kgInflatie->SetHint("Het percentage geldontwaarding per jaar ");
  lblInflatieProcent = Maak<TNewLabel>(this, KolEenheid, 150, 20, 16, "%");
  lblEindKapCorr = Maak<TNewLabel>(this, KolLabel, 174, 165, 16, "Eindkapitaal, gecorrigeerd");
  clEindKapCorr = Bedrag(this, "clEindKapCorr", KolGrid, 174, GridBreedte, valInt, 18);
  clEindKapCorr->SetHint("Het eindkapitaal gecorrigeerd voor de inflatie");

  EtKlikOp = Maak<TKorEtiket>(this, 360, 10, 180, 45);
  TStringList regels;
  regels.Add("Klik op het");
  regels.Add("item dat u ");
  regels.Add("wilt berekenen");
  EtKlikOp->SetLines(regels);
  auto knop = [this](const std::string& naam, const std::string& tekst, int y, int32_t item) {
    auto* k = Maak<TKorSpeedButton>(this, 360, y, 120, 22, tekst);
    k->SetName("sb" + naam);
    // One shared group: KiesItem only presses the new button and relies on the group to release
    // the previous one.
    k->SetGroupIndex(1);
    k->OnClick = [this, item](TObject*) { KiesItem(item); };
    return k;
  };
  sbBeginkapitaal = knop("Beginkapitaal", "beginkapitaal", 60, siBeginkapitaal);
  sbSpaarbedrag = knop("Spaarbedrag", "spaarbedrag", 84, siSpaarbedrag);
  sbRente = knop("Rente", "rente", 108, siRente);
  sbLooptijd = knop("Looptijd", "looptijd", 132, siLooptijd);
  sbEindkapitaal = knop("Eindkapitaal", "eindkapitaal", 156, siEindkapitaal);
  // Runs over the item numbers themselves, so these constants must stay consecutive.
  for (int32_t i = siBeginkapitaal; i <= siLooptijd; ++i) ItemLabel(i)->OnClick = [this, i](TObject*) { KiesItem(i); };
  LegItemsNeer();
}

// Any number other than the four named ones gives the end capital, so the result is never an unset
// choice. ItemLabel and ItemKnop must keep the same mapping.
TKolomGrid* TfrmSparen::ItemGrid(int32_t item) const {
  switch (item) {
    case siBeginkapitaal: return kgBeginkapitaal;
    case siSpaarbedrag: return kgSpaarbedrag;
    case siRente: return kgRente;
    case siLooptijd: return kgLooptijd;
    default: return kgEindkapitaal;
  }
}

TNewLabel* TfrmSparen::ItemLabel(int32_t item) const {
  switch (item) {
    case siBeginkapitaal: return lblBeginkapitaal;
    case siSpaarbedrag: return lblSpaarbedrag;
    case siRente: return lblRente;
    case siLooptijd: return lblLooptijd;
    default: return lblEindkapitaal;
  }
}

TKorSpeedButton* TfrmSparen::ItemKnop(int32_t item) const {
  switch (item) {
    case siBeginkapitaal: return sbBeginkapitaal;
    case siSpaarbedrag: return sbSpaarbedrag;
    case siRente: return sbRente;
    case siLooptijd: return sbLooptijd;
    default: return sbEindkapitaal;
  }
}

void TfrmSparen::VulVarList() {
  TKorDlgForm::VulVarList();
  TSpaarGegevens& g = SpaarGegevens;
  // Cleared before the label is bound, so that the outcome of an earlier showing does not appear.
  g.EindkapitaalGecorrigeerd = 0;
  KoppelGridCelInteger(0, 0, *kgBeginkapitaal, g.Beginkapitaal);
  KoppelGridCelInteger(0, 0, *kgSpaarbedrag, g.Spaarbedrag);
  KoppelGridCelExtended(0, 0, *kgRente, g.Rente);
  KoppelGridCelInteger(0, 0, *kgLooptijd, g.Looptijd);
  KoppelGridCelInteger(0, 0, *kgEindkapitaal, g.Eindkapitaal);
  KoppelGridCelExtended(0, 0, *kgInflatie, g.Inflatie);
  KoppelCalcLabelInteger(*clEindKapCorr, g.EindkapitaalGecorrigeerd);
  ItemKnop(g.TeBerekenen)->SetDown(true);
  TFont f = EtKlikOp->Font();
  f.SetSize(8);
  EtKlikOp->SetFont(f);
  EtKlikOp->SetHeight(45);
}

// The order of the items from the top; the chosen one apart below the bevel.
void TfrmSparen::LegItemsNeer() {
  const int32_t gekozen = SpaarGegevens.TeBerekenen;
  const int32_t volgorde[5] = {siBeginkapitaal, siSpaarbedrag, siRente, siLooptijd, siEindkapitaal};
  // Advances only for items that are not chosen, so four tops serve four rows. With siRente chosen
  // the tops are 12, 30, 114, 48 and 66. The choice must be one of the five, or a fifth top would
  // be needed.
  int rij = 0;
  for (int32_t item : volgorde) {
    // The tops at size 9, scaled as the dialog is.
    const int top = SchaalMaat(item == gekozen ? GekozenTop : AndereTops[rij++]);
    ItemLabel(item)->SetTop(top);
    // The cell starts 3 above its label, the same offset as kgInflatie at 147 beside its label at
    // 150.
    ItemGrid(item)->SetTop(top - SchaalMaat(3));
    if (item == siRente) lblProcent->SetTop(top);
    if (item == siLooptijd) lblMaanden->SetTop(top);
  }
}

void TfrmSparen::KiesItem(int32_t item) {
  // Comes first, so that the edited value reaches the record while the old item is still the
  // chosen one.
  VerwerkInvoer();
  TSpaarGegevens& g = SpaarGegevens;
  TKolomGrid* vorig = ItemGrid(g.TeBerekenen);
  // Undoes everything the choice and ToonUitkomst did to the previous item. Choosing the same item
  // again also works, because the state is removed here and set again below.
  vorig->ZetKolomReadOnly(0, false);
  vorig->ZetKolomDisplayNul(0, true);
  TNewLabel* vorigLabel = ItemLabel(g.TeBerekenen);
  vorigLabel->SetEnabled(true);
  TFont normaal = vorigLabel->Font();
  normaal.SetStyle(normaal.Style() & ~fsBold);
  vorigLabel->SetFont(normaal);
  g.TeBerekenen = item;
  ItemKnop(item)->SetDown(true);
  // The focus goes to a cell that stays an input, before the chosen one becomes read-only: the
  // first item, or the second when the first is the outcome.
  TKolomGrid* focus = item == siBeginkapitaal ? kgSpaarbedrag : kgBeginkapitaal;
  if (focus->CanFocus()) focus->SetFocus();
  ItemGrid(item)->ZetKolomReadOnly(0, true);
  TNewLabel* label = ItemLabel(item);
  TFont vet = label->Font();
  vet.SetStyle(vet.Style() | fsBold);
  label->SetFont(vet);
  LegItemsNeer();
  // No computation is called here; the data are marked as changed first and UpdateScherm does the
  // rest.
  UpdateStatus = usDataGewijzigd;
  UpdateScherm();
}

void TfrmSparen::Bereken() {
  BerekenSparen();
  ToonUitkomst();
}

// Without an outcome the zero in the chosen cell is left blank, its label is greyed and the
// message stands in its row. The corrected capital has its own flag, since it can fail separately.
void TfrmSparen::ToonUitkomst() {
  const TSpaarGegevens& g = SpaarGegevens;
  const bool ok = g.Berekenbaar;
  ItemGrid(g.TeBerekenen)->ZetKolomDisplayNul(0, ok);
  ItemLabel(g.TeBerekenen)->SetEnabled(ok);
  LKAnNiet->SetTop(SchaalMaat(GekozenTop));
  LKAnNiet->SetVisible(!ok);
  clEindKapCorr->SetVisible(g.CorrectieBerekenbaar);
}

// Redoes only the inflation correction, leaving the five items alone. The call inside differs by
// its capital letter and is the free function, not this method.
void TfrmSparen::inflatiecorrectie() {
  Inflatiecorrectie();
  clEindKapCorr->SetVisible(SpaarGegevens.CorrectieBerekenbaar);
}

void TfrmSparen::Activate() {
  TKorDlgForm::Activate();
  // Each activation starts from the end capital, whatever item the record still held; KiesItem
  // clears that item's state.
  KiesItem(siEindkapitaal);
}

void ToonSpaarcalculator(TComponent* eigenaar) {
  auto* hoofd = dynamic_cast<TKorHoofdForm*>(eigenaar);
  if (!hoofd) {
    if (auto* ouder = dynamic_cast<TKorDlgForm*>(eigenaar)) {
      // Stays null; its type tells the call which dialog to open.
      TfrmSparen* dialoog = nullptr;
      ouder->DoeModaleDialoogZonderData(dialoog);
      return;
    }
  }
  // Reached with the main window, or with hoofd null when the owner is neither a main window nor a
  // dialog.
  ToonModaleDialoog<TfrmSparen>(hoofd, eigenaar);
}
