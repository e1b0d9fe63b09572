// The base of every grid on the system's screens: the class library's grid with
// logical rows (the rows under the fixed ones) and columns, the system's
// defaults, a one-time fit to screens that are not 96 pixels per inch, a font
// and colour of its own for fixed cells, a colour for read-only cells, grid
// lines coloured per column, an outer top and left line drawn by a companion
// control, the keyboard walk over the editable cells that leaves the grid at
// either end, and the operations through which the column grid validates cells,
// handles clipboard and undo and tells which columns are read-only.
#pragma once
#include <vector>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/KorForm.h"
#include "framework/VarList.h"
#include "framework/yxAlgAll.h"
#include "platform/Grids.h"

class TKorInplaceEdit;
class TGridBorder;

// The screen's colour of one cell, called with the colour chosen so far.
using TCelKleurEvent =
    std::function<void(platform::TObject* sender, int aCol, int aRow, platform::TColor& kleur)>;

// The component index of the grid in which the left mouse button last went
// down; every grid exit raises it by one, so that a later release in the grid
// that was left does not match.
extern int LaatsteMuisGrid;

// The grid answers WM_NAARGRIDCEL (1426) of the binding list: go to a cell,
// the cell message of framework/CelBericht.h (the grid's component index, the
// column and the logical row, each a full 32-bit number).
// The grid answers WM_PLAATSFOCUS (1436) of the form bases too: it restores
// its own focus after an update cycle.

class TKorCustomGrid : public platform::TCustomGrid {
 public:
  explicit TKorCustomGrid(platform::TComponent* owner);
  ~TKorCustomGrid() override;
  void AfterConstruction() override;

  // ---- Logical counts: a row (rij) is the physical row minus FixedRows ----
  int KolomCount() const { return ColCount(); }
  void SetKolomCount(int n) { SetColCount(n); }
  int KolomCountShow() const { return colCountShow_; }
  void SetKolomCountShow(int n);
  int GetRijCount() const { return RowCount() - FixedRows(); }
  int RijCount() const { return GetRijCount(); }
  void SetRijCount(int n) { SetRowCount(n + FixedRows()); }
  int GetRijCountShow() const { return rowCountShow_ - FixedRows(); }
  int RijCountShow() const { return GetRijCountShow(); }
  void SetRijCountShow(int n) { SetZichtbareRijen(n + FixedRows()); }
  // Physical rows shown: RijCountShow plus FixedRows.
  int ZichtbareRijen() const { return rowCountShow_; }
  void SetZichtbareRijen(int n);
  // RijCount := count (at least 1), then RijCountShow := countShow (at least 1).
  void SetRijen(int count, int countShow);
  int ColNaarKolom(int col) const { return col; }
  int KolomNaarCol(int kolom) const { return kolom; }
  int RowNaarRij(int row) const { return row - FixedRows(); }
  int RijNaarRow(int rij) const { return rij + FixedRows(); }

  void SetColCount(int n) override;
  void SetRowCount(int n) override;
  // Negative becomes 0; the counts of data rows stay.
  void SetFixedRows(int n) override;
  // Negative becomes 0, at most KolomCount - 1.
  void SetFixedCols(int n) override;

  // ---- The system's properties ----
  bool Actief() const { return actief_; }
  void SetActief(bool v);
  bool AllesAlleenLezen() const { return allesAlleenLezen_; }
  void ZetAllesAlleenLezen(bool v);
  bool DoorgaandeCursor = false;
  bool OverwriteMode = false;
  // The right edge of the grid in its parent.
  int Eind() const { return eind_; }
  void SetEind(int x);
  platform::TFont& FixedFont() { return fixedFont_; }
  const platform::TFont& FixedFont() const { return fixedFont_; }
  void SetFixedFont(const platform::TFont& f);
  platform::TColor ReadOnlyColor() const { return readOnlyColor_; }
  void SetReadOnlyColor(platform::TColor c);
  platform::TColor BorderColor() const { return borderColor_; }
  void SetBorderColor(platform::TColor c);
  bool BorderVisible() const { return borderVisible_; }
  void SetBorderVisible(bool v);
  TGridBorder* Border() const { return border_; }
  // The cell being left; (-1, -1) when none.
  platform::TGridCoord VorigeCel{-1, -1};
  // The screen's colour hook for single cells (set in code).
  TCelKleurEvent OnCelKleur;

  // ScrollBars from the shown and the whole counts of columns and rows.
  void PasScrollBarsAan();
  void ChangeScale(int m, int d) override;
  void SetBounds(int left, int top, int width, int height) override;
  void SetParent(platform::TWinControl* parent) override;
  void SetVisible(bool v) override;
  void SetName(const std::string& naam) override;
  void Notification(platform::TComponent* component, platform::TOperation operatie) override;

  // ---- Navigation and focus ----
  // The window can take the focus, the grid is Actief and not AllesAlleenLezen.
  bool KanFocusKrijgen() const;
  void HaalHuidigeCel(int& kolom, int& rij) const;
  // Sends message 1426 to the grid itself.
  void GaNaarCel(int kolom, int rij);
  void SetCol(int c) override;
  void SetRow(int r) override;
  // Takes the focus, then posts message 1436 to itself.
  void SetFocus() override;
  // Validates the cell being left; when accepted, puts the current cell on the
  // first data row, moves the focus on and sets FocusRichting. True in both
  // cases; a descendant returns false to let the walk go on.
  virtual bool VerlaatGrid(uint8_t richting);
  // Walks from the cell to the next (1) or previous (2) cell that takes the
  // cursor; false when the grid was left or the walk ended without a cell.
  bool ZoekInvoerCel(uint8_t richting, platform::TGridCoord& cel);

  void WndProc(platform::TMessage& bericht) override;

  // One outer line of the grid: its colour and its ends on the border.
  struct TRandLijn {
    platform::TColor kleur;
    int x0, y0, x1, y1;
    bool operator==(const TRandLijn&) const = default;
  };
  // The outer top and left lines as the grid stands now; empty without grid lines.
  std::vector<TRandLijn> RandLijnen();
  // The outer top and left lines, on the canvas of the companion border.
  void TekenRand(platform::TCanvas& canvas);
  // The line colour of the grid: BorderColor when BorderVisible, else
  // clWindowText with a single border, else the parent form's colour.
  platform::TColor LijnKleur() const;
  // The colour of the grid lines of a column.
  platform::TColor KolomKleur(int col);

 protected:
  friend class TKorInplaceEdit;

  // ---- Operations of descendants ----
  virtual bool CelNietKiesbaar(int x, int y) = 0;
  virtual void MeerdereCellen() = 0;
  virtual bool WisSelectie() { return false; }
  virtual bool Kopieer() { return false; }
  virtual bool Knip() { return false; }
  virtual bool Plak() { return false; }
  virtual bool OngedaanMaken() { return false; }
  virtual bool InvoegenBlancoRegel() { return false; }
  // Validates the cell being left (VorigeCel, or (-1, -1)); 0 = accepted.
  virtual uint8_t VerlaatCel(int col, int row) = 0;
  virtual uint8_t ControleerHuidigeCel() = 0;
  virtual void SyncColData() = 0;
  virtual void SetSizeGridGoed() = 0;
  virtual void BewaarUndo() = 0;
  virtual bool IsNumeriekeKolom(TvalType& soort) = 0;
  virtual bool KolomAlleenLezen(int col) = 0;

  // ---- The class library's grid, changed ----
  platform::TInplaceEdit* CreateEditor() override;
  bool CanEditShow() const override;
  void EditorGeladen() override;
  void FocusCell(int col, int row, bool moveAnchor) override;
  void VoorIndeling() override;
  void AantallenGezet() override { SyncColData(); }
  void NormaleMuisLos() override;
  platform::TCursor BepaalCursor(int x, int y) override;
  void KeyDown(uint16_t& key, platform::TShiftState shift) override;
  void MouseDown(platform::TMouseButton knop, platform::TShiftState shift, int x, int y) override;
  // The press took the focus already (MuisNeer).
  bool MuisNeerFocus() override { return true; }
  void WMSetFocus(bool vanEditor) override;
  void DoExit() override;
  void KleurGewijzigd() override;
  void FontGewijzigd() override;

  // ---- Painting ----
  void Paint() override;
  void TekenRasterLijnen(const platform::TGridDrawInfo& info) override;
  void TekenCel(int col, int row, const platform::TRect& r, platform::TGridDrawState state,
                platform::TColor gebiedKleur) override;
  platform::TColor KleurBuitenCellen() const override { return FormKleur(); }
  // The colour of the form the grid lies on (the grid's own without one).
  platform::TColor FormKleur() const;

 private:
  void MuisNeer(platform::TMouseButton knop, platform::TShiftState shift, int x, int y);
  void PlaatsRand();
  void PasKolommenAan();
  void PasRijenAan();
  bool actief_ = true;
  bool allesAlleenLezen_ = false;
  int colCountShow_ = 1;
  int rowCountShow_ = 1;
  int eind_ = 0;
  platform::TFont fixedFont_;
  platform::TColor readOnlyColor_ = 0xF6F6F6;
  platform::TColor borderColor_ = 0xC0C0C0;
  bool borderVisible_ = true;
  TGridBorder* border_ = nullptr;
  // The lines the border drew last: the grid's paint asks the border for a
  // paint only when they changed.
  std::vector<TRandLijn> getekendeRand_;
  bool passenKolommen_ = true;
  bool passenRijen_ = true;
  bool verlaatBezig_ = false;
};
