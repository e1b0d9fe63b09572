/*
 * Keeps the undo records that the grids share and runs the popup menu through which a grid's edit
 * commands are reached. The list lives in VarList and is made at the first request, while plain
 * queries leave it absent. The menu is built once from a table whose order equals TItem. Before it
 * opens, or before a known shortcut is handled, the items are set for the current cell, and the
 * undo item looks at the newest shared record, whichever grid that came from.
 */
#include "controls/KolomPopUp.h"

#include <algorithm>

#include "controls/KolomGrid.h"
#include "framework/VarList.h"
#include "platform/Clipboard.h"

using namespace platform;

// ---- The shared undo list --------------------------------------------------------------

void TUndoList::Push(const TUndoInfo& record) {
  records_.push_back(record);
  // With 20 records present, the 21st is added first and then record 0 goes.
  if (Count() > MaxRecords) records_.erase(records_.begin());
}

TUndoInfo TUndoList::Pop() {
  // The list must not be empty; callers ask Leeg first.
  TUndoInfo r = records_.back();
  records_.pop_back();
  return r;
}

void TUndoList::VergeetGrid(const TKolomGrid* grid) {
  // Records hold plain grid pointers that the menu follows, so a grid must be removed from the
  // list before it is destroyed.
  records_.erase(std::remove_if(records_.begin(), records_.end(), [grid](const TUndoInfo& r) { return r.Grid == grid; }),
                 records_.end());
}

TUndoList& GedeeldeUndoLijst() {
  if (auto* lijst = BestaandeUndoLijst()) return *lijst;
  auto nieuw = std::make_unique<TUndoList>();
  // The pointer is taken before the move, because VarList owns the list afterwards. VarList itself
  // must exist at this point.
  TUndoList* p = nieuw.get();
  VarList->ZetUndoList(std::move(nieuw));
  return *p;
}

TUndoList* BestaandeUndoLijst() { return VarList ? dynamic_cast<TUndoList*>(VarList->UndoList()) : nullptr; }

bool IsZichtbaarEnBruikbaar(const TControl* control) {
  // One hidden or disabled parent is enough for false. A null control skips the loop and gives
  // false as well.
  for (const TControl* c = control; c; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return control != nullptr;
}

// ---- The menu --------------------------------------------------------------------------

namespace {

struct TItemRegel {
  const char* Caption;
  TShortCut ShortCut;
  void (TKolomGrid::*Commando)();
};

// MenuItem finds an item by its TItem number, so a row inserted or moved here needs the same
// change in the enum.
const TItemRegel ItemTabel[TKolomPopUp::AantalItems] = {
    {"&Ongedaan maken", scCtrl | 'Z', &TKolomGrid::PopOngedaanMaken},
    {"&Kopieer", scCtrl | 'C', &TKolomGrid::PopKopieer},
    {"&Plak", scCtrl | 'V', &TKolomGrid::PopPlak},
    {"K&nip", scCtrl | 'X', &TKolomGrid::PopKnip},
    {"-", 0, nullptr},
    {"&Invoegen blanco regel", scCtrl | VK_INSERT, &TKolomGrid::PopInvoegenBlancoRegel},
    {"&Leegmaken regel", scCtrl | VK_DELETE, &TKolomGrid::PopLeegmakenRegel},
    // A second key of the euro-to-guilder conversion sits on this separator.
    {"-", scCtrl | 'G', &TKolomGrid::PopEuroNaarGulden},
    {"&Euro naar gulden", scCtrl | 'F', &TKolomGrid::PopEuroNaarGulden},
    {"&Gulden naar euro", scCtrl | 'E', &TKolomGrid::PopGuldenNaarEuro},
    {"&Rekenmachine", VK_F5, &TKolomGrid::PopRekenmachine},
    {"&Datum vandaag", scCtrl | 'D', &TKolomGrid::PopDatumVandaag},
    {"Land&code", scCtrl | 'L', &TKolomGrid::PopLandcode},
    {"Omzetten naar IBAN", scCtrl | 'I', &TKolomGrid::PopOmzettenNaarIBAN},
    {"&Kalender", scCtrl | 'K', &TKolomGrid::PopKalender},
    {"-", 0, nullptr},
    {"Kopieer/wis &meerdere cellen...", scCtrl | 'A', &TKolomGrid::PopMeerdereCellen},
    {"&Doorkopieren", 0, &TKolomGrid::PopDoorkopieren},
};

bool Binnen(TvalType t, TvalType van, TvalType tot) { return t >= van && t <= tot; }

}  // namespace

TKolomPopUp::TKolomPopUp(TComponent* owner, TKolomGrid& grid) : TPopupMenu(owner), grid_(grid) {
  for (const TItemRegel& r : ItemTabel) {
    TNotifyEvent klik;
    // A row without a command keeps an empty handler. The second separator does have one, which
    // makes its shortcut work.
    if (r.Commando) klik = [this, c = r.Commando](TObject*) { (grid_.*c)(); };
    Add(r.Caption, r.ShortCut, std::move(klik));
  }
}

void TKolomPopUp::DoPopup() {
  Voorbereiden();
  TPopupMenu::DoPopup();
}

bool TKolomPopUp::IsShortCut(TShortCut sc) {
  bool bekend = false;
  // Items without a shortcut hold 0, so a zero key must not match them. Unknown keys return before
  // the items are prepared.
  for (int i = 0; i < Count() && !bekend; ++i) bekend = sc != 0 && Items(i)->ShortCut == sc;
  if (!bekend) return false;
  Voorbereiden();
  return TPopupMenu::IsShortCut(sc);
}

void TKolomPopUp::Voorbereiden() {
  TKolomGrid& g = grid_;
  // Beyond the described columns the items keep the state of the previous call.
  if (g.Col() >= g.ColData().Count()) return;
  const TColObject& k = g.Kolom(g.Col());
  if (k.Readonly()) {
    for (int i = 0; i < Count(); ++i) Items(i)->Visible = false;
    return;
  }
  // A read-only cell may have hidden everything earlier, so all items return first and the rules
  // below hide some again.
  for (int i = 0; i < Count(); ++i) Items(i)->Visible = true;
  TUndoList* undo = BestaandeUndoLijst();
  TInplaceEdit* editor = g.InplaceEditor();
  const bool selectie = editor && editor->SelLength() > 0;
  const bool bewerken = g.CanEditModify();
  const TvalType t = k.Validatie();
  // The newest record can belong to another grid, which must be visible and enabled together with
  // its parents.
  MenuItem(piOngedaanMaken)->Enabled = undo && !undo->Leeg() && IsZichtbaarEnBruikbaar(undo->Laatste().Grid);
  MenuItem(piKopieer)->Enabled = selectie;
  MenuItem(piPlak)->Enabled = bewerken && Clipboard().HasText();
  MenuItem(piKnip)->Enabled = bewerken && selectie;
  MenuItem(piInvoegenBlancoRegel)->Enabled = g.RijCount() > 1;
  MenuItem(piLeegmakenRegel)->Enabled = g.ColCount() > g.FixedCols() && g.RowCount() > g.FixedRows();
  // By enum order this covers the kinds from valPosInt to valInt64; valJaarInt comes just before,
  // so years are not offered for conversion.
  MenuItem(piEuroNaarGulden)->Visible = bewerken && Binnen(t, valPosInt, valInt64);
  MenuItem(piGuldenNaarEuro)->Visible = bewerken && Binnen(t, valPosInt, valInt64);
  MenuItem(piKalender)->Visible = bewerken && (t == valTekst || t == valDatumEE || t == valTekstMetAcc);
  MenuItem(piDatumVandaag)->Visible =
      bewerken && (t == valTekst || t == valDatum || t == valDatumEE || t == valTekstMetAcc);
  MenuItem(piLandcode)->Visible = bewerken && (t == valTekst || t == valTekstMetAcc) && k.MaxKars() == 3;
  // Row and RowCount both include the fixed rows: with RowCount 6, row 5 is the last and has
  // nothing below it to copy to.
  MenuItem(piDoorkopieren)->Visible = bewerken && g.RijCount() > 1 && g.Row() < g.RowCount() - 1;
  MenuItem(piOmzettenNaarIBAN)->Visible = false;
  const bool meerdere = g.RijCount() > 1 || g.KolomCount() > 1;
  MenuItem(piStreep3)->Visible = meerdere;
  MenuItem(piMeerdereCellen)->Visible = meerdere;
}
