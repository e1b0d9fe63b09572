// The edit commands' side of the column grid: its popup menu of eighteen items
// bound to the grid's commands, and the undo records of its cells in the list
// that all grids of a screen share.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/GebondenControls.h"
#include "platform/Menus.h"

class TKolomGrid;

// What must be pasted at (Kolom, Rij) of the grid to undo a change: one cell
// text followed by CR LF, or a block of texts with a tab between the columns
// and CR LF after every row. Rij is a physical row.
struct TUndoInfo {
  TKolomGrid* Grid = nullptr;
  int32_t Kolom = -1;
  int32_t Rij = -1;
  std::string Tekst;
};

// The undo records of the grids of one screen, oldest first, at most 20; the
// binding list owns it and empties it whenever it is reset.
class TUndoList : public TKorUndoBasis {
 public:
  static constexpr int MaxRecords = 20;
  // Appends a copy; beyond 20 records the oldest goes.
  void Push(const TUndoInfo& record);
  bool Leeg() const { return records_.empty(); }
  int Count() const { return static_cast<int>(records_.size()); }
  const TUndoInfo& Laatste() const { return records_.back(); }
  const TUndoInfo& Record(int index) const { return records_.at(static_cast<size_t>(index)); }
  // Takes the newest record off the list.
  TUndoInfo Pop();
  void Wis() override { records_.clear(); }
  void MaakLeeg() { Wis(); }
  // Forgets the records of a grid that goes away.
  void VergeetGrid(const TKolomGrid* grid);

 private:
  std::vector<TUndoInfo> records_;
};

// The shared undo list of the bound screen: the binding list's, made and handed
// to it on first use.
TUndoList& GedeeldeUndoLijst();
// The list when it exists; nullptr otherwise.
TUndoList* BestaandeUndoLijst();

// The grid's popup menu: the items in their order, each bound to the grid's
// command of its position, shown and enabled for the current cell each time
// it opens (and before a shortcut is looked up).
class TKolomPopUp : public platform::TPopupMenu {
 public:
  enum TItem {
    piOngedaanMaken, piKopieer, piPlak, piKnip, piStreep1, piInvoegenBlancoRegel, piLeegmakenRegel,
    piStreep2, piEuroNaarGulden, piGuldenNaarEuro, piRekenmachine, piDatumVandaag, piLandcode,
    piOmzettenNaarIBAN, piKalender, piStreep3, piMeerdereCellen, piDoorkopieren, AantalItems
  };
  TKolomPopUp(platform::TComponent* owner, TKolomGrid& grid);
  TKolomGrid& Grid() const { return grid_; }
  platform::TMenuItem* MenuItem(TItem i) const { return Items(static_cast<int>(i)); }
  // Shows and enables the items for the grid's current cell.
  void Voorbereiden();
  bool IsShortCut(platform::TShortCut sc) override;

 protected:
  void DoPopup() override;

 private:
  TKolomGrid& grid_;
};

// The grid enabled and visible together with all its parents.
bool IsZichtbaarEnBruikbaar(const platform::TControl* control);
