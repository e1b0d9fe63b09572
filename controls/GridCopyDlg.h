// The several-cells dialog of the column grid: the grid's cells shown over the
// grid itself, where the user selects a block to copy, cut or wipe.
#pragma once
#include <map>
#include <string>
#include <utility>

#include "platform/Forms.h"
#include "platform/Grids.h"
#include "platform/StdCtrls.h"

class TKolomGrid;

// A plain grid of texts.
class TTekstGrid : public platform::TCustomGrid {
 public:
  explicit TTekstGrid(platform::TComponent* owner);
  const std::string& Cells(int col, int row) const;
  void SetCells(int col, int row, const std::string& tekst);
  using platform::TCustomGrid::FocusCell;
  // The font of the fixed cells (the header), as the column grid draws its own.
  platform::TFont KopFont;

 protected:
  void DrawCell(int col, int row, const platform::TRect& r, platform::TGridDrawState state) override;

 private:
  std::map<std::pair<int, int>, std::string> cellen_;
};

class TGridCopyDlg : public platform::TForm {
 public:
  // The dialog over the grid, which owns it.
  explicit TGridCopyDlg(TKolomGrid& grid);
  // The cells as the user sees them, and in their edit form (never seen).
  TTekstGrid* Grid1 = nullptr;
  TTekstGrid* Grid2 = nullptr;
  platform::TPanel* Paneel = nullptr;
  platform::TButton* Kopieren = nullptr;
  platform::TButton* Wissen = nullptr;
  platform::TButton* Knippen = nullptr;
  platform::TButton* Annuleren = nullptr;

  // The edit forms of the selected block on the clipboard: a tab between the
  // cells of a row and CR LF after every row.
  void Kopieer();

 protected:
  void DoShow() override;

 private:
  void Grid1KeyDown(uint16_t& key, platform::TShiftState shift);
};

// Shows the dialog for the grid; the modal result (mrYes: wipe or cut) and the
// selected block (physical columns and rows).
int ToonGridCopyDlg(TKolomGrid& grid, platform::TGridRect& blok);
