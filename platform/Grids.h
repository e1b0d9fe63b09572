// The grid of the original class library: a windowed control of cells in
// columns and rows, the first ones fixed, with per-column widths and per-row
// heights, a current cell and a selection, scrolling, sizing and moving of
// columns and rows by the mouse, and an in-place editor on the current cell.
// Descendants draw the cells (DrawCell), give the editor its text and set the
// key handling; the grid paints its cells in four areas (fixed corner, fixed
// rows, fixed columns, data) through the platform canvas.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

namespace platform {

class TTimer;

// An index outside the grid's columns or rows, or a table that would grow too large.
class EInvalidGridOperation : public Exception {
 public:
  using Exception::Exception;
};

using TGridOptions = uint32_t;
constexpr TGridOptions goFixedVertLine = 1u << 0, goFixedHorzLine = 1u << 1, goVertLine = 1u << 2,
                       goHorzLine = 1u << 3, goRangeSelect = 1u << 4, goDrawFocusSelected = 1u << 5,
                       goRowSizing = 1u << 6, goColSizing = 1u << 7, goRowMoving = 1u << 8, goColMoving = 1u << 9,
                       goEditing = 1u << 10, goTabs = 1u << 11, goRowSelect = 1u << 12,
                       goAlwaysShowEditor = 1u << 13, goThumbTracking = 1u << 14;

using TGridDrawState = uint8_t;
constexpr TGridDrawState gdSelected = 1, gdFocused = 2, gdFixed = 4;

enum TGridState : uint8_t { gsNormal, gsSelecting, gsRowSizing, gsColSizing, gsRowMoving, gsColMoving };
enum TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };

using TGridScrollDirection = uint8_t;
constexpr TGridScrollDirection sdLeft = 1, sdRight = 2, sdUp = 4, sdDown = 8;

struct TGridCoord {
  int X = 0;
  int Y = 0;
  bool operator==(const TGridCoord&) const = default;
};

// A block of cells, its corners included.
struct TGridRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool operator==(const TGridRect&) const = default;
};

// The layout of one axis for the present size and scroll position.
struct TGridAxisDrawInfo {
  int EffectiveLineWidth = 0;
  int FixedBoundary = 0;        // end of the fixed cells, their lines included
  int GridBoundary = 0;         // end of the last cell shown (or the extent)
  int GridExtent = 0;           // client width or height
  int LastFullVisibleCell = 0;
  int FullVisBoundary = 0;
  int FixedCellCount = 0;
  int FirstGridCell = 0;        // first non-fixed cell shown
  int GridCellCount = 0;
  const std::vector<int>* Extents = nullptr;  // empty: every cell the default
  int DefaultExtent = 0;
  int GetExtent(int i) const {
    return Extents && !Extents->empty() ? (*Extents)[static_cast<size_t>(i)] : DefaultExtent;
  }
};

struct TGridDrawInfo {
  TGridAxisDrawInfo Horz;
  TGridAxisDrawInfo Vert;
};

class TCustomGrid;

// The in-place editor: an edit control without border on the current cell. Its
// grid supplies mask, text and length limit and gets the editor's keys that it
// does not use itself. The edit mask is kept but not interpreted.
class TInplaceEdit : public TCustomEdit {
 public:
  explicit TInplaceEdit(TComponent* owner);
  ~TInplaceEdit() override;

  TCustomGrid* Grid() const { return grid_; }
  void SetGrid(TCustomGrid* grid) { grid_ = grid; }
  const std::string& EditMask() const { return masker_; }
  void SetEditMask(const std::string& m) { masker_ = m; }

  // Places the editor on r (client coordinates of the grid) and shows it; an
  // empty r hides it. Move also gives it the focus when the grid has it.
  void Move(const TRect& r);
  void UpdateLoc(const TRect& r);
  // Hides the editor; when it had the focus, the grid takes it.
  void Verberg();
  bool Zichtbaar() const;
  // The caret at the end, nothing selected.
  void Deselect();
  // Invalidates the editor's window.
  void Herteken() { Invalidate(); }

  // Reloads mask, text and limit from the grid (while Laden() is true).
  virtual void UpdateContents();
  // After each placement: the text area inset, the caret in view.
  virtual void BoundsChanged();
  bool Laden() const { return laden_; }

  // The caret position and the selection (characters).
  int CaretPos() const;
  int SelEnd() const;
  int TekstLengte() const;

  // The edit control's own clipboard and undo operations.
  void StandaardKopieer();
  void StandaardKnip();
  void StandaardPlak();
  void StandaardWis();
  void StandaardOngedaan();
  bool StandaardKanOngedaan() const;

  void WndProc(TMessage& bericht) override;

  // The edit control's own handling of a key that the editor did not use up
  // (KeyDown then the character), for keys the editor hands on itself.
  void VerwerkTeken(char teken);

 protected:
  void KeyUp(uint16_t& key, TShiftState shift) override;
  void DblClick() override;
  void MouseDown(TMouseButton knop, TShiftState shift, int x, int y) override;
  bool DoMouseWheel(TShiftState shift, int delta, TPoint muis) override;
  LRESULT DialogCode() const override;
  void StandaardToets(QKeyEvent* e, bool neer, bool teken, char nieuwTeken) override;
  // The editor got the window focus: the grid becomes the form's focused
  // control and the edit control takes the focus.
  virtual void WMSetFocus();
  // The edit control's own focus handling (caret), for WMSetFocus.
  void StandaardFocusIn();

 private:
  friend class TCustomGrid;
  friend struct InplaceWidget;
  TCustomGrid* grid_ = nullptr;
  std::string masker_;
  bool laden_ = false;
  void* focusEvent_ = nullptr;
};

class TCustomGrid : public TCustomControl {
 public:
  explicit TCustomGrid(TComponent* owner);
  ~TCustomGrid() override;

  int ColCount() const { return colCount_; }
  virtual void SetColCount(int n);
  int RowCount() const { return rowCount_; }
  virtual void SetRowCount(int n);
  int FixedCols() const { return fixedCols_; }
  virtual void SetFixedCols(int n);
  int FixedRows() const { return fixedRows_; }
  virtual void SetFixedRows(int n);

  int DefaultColWidth() const { return defaultColWidth_; }
  void SetDefaultColWidth(int w);
  // Empties the row height table.
  int DefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultRowHeight(int h);
  // "Grid index out of range" for an index outside the count.
  int ColWidths(int i) const;
  void SetColWidths(int i, int w);
  int RowHeights(int i) const;
  void SetRowHeights(int i, int h);
  bool TabStops(int i) const;
  void SetTabStops(int i, bool t);
  // Whether the table exists (some extent was set to a non-default value).
  bool HeeftColWidths() const { return !colWidths_.empty(); }
  bool HeeftRowHeights() const { return !rowHeights_.empty(); }
  int GridLineWidth() const { return gridLineWidth_; }
  void SetGridLineWidth(int w);

  TGridOptions Options() const { return options_; }
  virtual void SetOptions(TGridOptions o);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle s);
  // bsNone or bsSingle (a one-pixel frame around the client area).
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle b);
  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool c);
  bool DefaultDrawing() const { return defaultDrawing_; }
  void SetDefaultDrawing(bool d);
  TColor FixedColor() const { return fixedColor_; }
  virtual void SetFixedColor(TColor c);

  int Col() const { return current_.X; }
  virtual void SetCol(int c);
  int Row() const { return current_.Y; }
  virtual void SetRow(int r);
  int LeftCol() const { return topLeft_.X; }
  void SetLeftCol(int c);
  int TopRow() const { return topLeft_.Y; }
  virtual void SetTopRow(int r);
  // Columns and rows shown whole in the client area, fixed ones not counted.
  int VisibleColCount() const;
  int VisibleRowCount() const;
  TGridRect Selection() const;
  void SetSelection(const TGridRect& s);
  TGridState GridState() const { return gridState_; }

  bool EditorMode() const { return editorMode_; }
  void SetEditorMode(bool m);
  TInplaceEdit* InplaceEditor() const { return editor_; }
  int InplaceCol() const { return inplaceCol_; }
  int InplaceRow() const { return inplaceRow_; }

  // Client rectangle of the cell; empty when it is not shown.
  virtual TRect CellRect(int col, int row) const;
  TRect BoxRect(int left, int top, int right, int bottom) const;
  // The cell under a client point; (-1, -1) outside the cells.
  TGridCoord MouseCoord(int x, int y) const;

  void MoveColumn(int van, int naar);
  void MoveRow(int van, int naar);
  virtual void DeleteColumn(int col);
  virtual void DeleteRow(int row);

  void InvalidateCell(int col, int row);
  void InvalidateCol(int col);
  void InvalidateRow(int row);
  void InvalidateGrid() { Invalidate(); }
  void InvalidateEditor();

  int ClientWidth() const override;
  int ClientHeight() const override;

  // Scaling of a form by m/d: the bounds and the font height.
  void ChangeScale(int m, int d) override;

  // The editor hands the keys it does not use itself to these.
  void VerwerkKeyDown(uint16_t& key, TShiftState shift) { KeyDown(key, shift); }
  void VerwerkKeyPress(char& key) { KeyPress(key); }
  void VerwerkKeyUp(uint16_t& key, TShiftState shift) { KeyUp(key, shift); }
  void VerwerkDblClick() { DblClick(); }
  bool VerwerkMouseWheel(TShiftState shift, int delta, TPoint muis) { return DoMouseWheel(shift, delta, muis); }
  // Grid queries of the editor.
  virtual bool CanEditModify() const { return canEditModify_; }
  virtual bool CanEditAcceptKey(char /*key*/) { return true; }

  void WndProc(TMessage& bericht) override;

 protected:
  // ---- Hooks of descendants ----
  virtual void DrawCell(int col, int row, const TRect& r, TGridDrawState state) = 0;
  virtual bool SelectCell(int /*col*/, int /*row*/) { return true; }
  virtual bool CanEditShow() const;
  virtual bool CanGridAcceptKey(uint16_t /*key*/, TShiftState /*shift*/) { return true; }
  virtual std::string GetEditText(int /*col*/, int /*row*/) { return std::string(); }
  virtual std::string GetEditMask(int /*col*/, int /*row*/) { return std::string(); }
  virtual void SetEditText(int /*col*/, int /*row*/, const std::string& /*tekst*/) {}
  // 0 no limit; -1 the text may not be changed.
  virtual int GetEditLimit() { return 0; }
  virtual TInplaceEdit* CreateEditor();
  virtual void ColumnMoved(int /*van*/, int /*naar*/) {}
  virtual void RowMoved(int /*van*/, int /*naar*/) {}
  virtual void SizeChanged(int /*oudeCols*/, int /*oudeRows*/) {}
  virtual void TopLeftChanged();
  virtual void ColWidthsChanged();
  virtual void RowHeightsChanged();
  virtual void CalcSizingState(int x, int y, TGridState& state, int& index, int& sizingPos, int& sizingOfs,
                               TGridDrawInfo& info);
  virtual bool BeginColumnDrag(int& /*origin*/, int& /*dest*/, TPoint /*p*/) { return true; }
  virtual bool BeginRowDrag(int& /*origin*/, int& /*dest*/, TPoint /*p*/) { return true; }
  virtual bool CheckColumnDrag(int& /*origin*/, int& /*dest*/, TPoint /*p*/) { return true; }
  virtual bool CheckRowDrag(int& /*origin*/, int& /*dest*/, TPoint /*p*/) { return true; }
  virtual bool EndColumnDrag(int& /*origin*/, int& /*dest*/, TPoint /*p*/) { return true; }
  virtual bool EndRowDrag(int& /*origin*/, int& /*dest*/, TPoint /*p*/) { return true; }
  virtual void TimedScroll(TGridScrollDirection richting);
  // Called at the start of each layout computation over the client area.
  virtual void VoorIndeling() {}
  // Called when the new counts are stored, before the tables and the cells follow.
  virtual void AantallenGezet() {}
  // After the editor took the text of a new cell: selects all.
  virtual void EditorGeladen();
  // The mouse released without sizing, moving or selecting: updates the editor.
  virtual void NormaleMuisLos();
  // The mouse cursor over a client point.
  virtual TCursor BepaalCursor(int x, int y);
  // A mouse press takes the focus; false ends the press.
  virtual bool MuisNeerFocus();

  // ---- Painting ----
  void Paint() override;
  void Teken() override;
  // Grid lines of the four areas.
  virtual void TekenRasterLijnen(const TGridDrawInfo& info);
  // One cell: background, DrawCell, fixed edges and focus frame.
  virtual void TekenCel(int col, int row, const TRect& r, TGridDrawState state, TColor gebiedKleur);
  // After DrawCell: the raised edges of a fixed cell and the focus frame.
  void TekenCelAfwerking(const TRect& r, TGridDrawState state);
  // The colour of the client area right of and below the cells.
  virtual TColor KleurBuitenCellen() const { return Color(); }

  // ---- Layout and moves ----
  void CalcDrawInfo(TGridDrawInfo& info) const;
  void CalcDrawInfoXY(TGridDrawInfo& info, int breedte, int hoogte) const;
  void CalcFixedInfo(TGridDrawInfo& info) const;
  TGridCoord CalcCoordFromPoint(int x, int y, const TGridDrawInfo& info) const;
  TGridCoord CalcMaxTopLeft(const TGridCoord& coord, const TGridDrawInfo& info) const;
  void MoveTopLeft(int left, int top);
  void ClampInView(const TGridCoord& coord);
  void MoveCurrent(int col, int row, bool moveAnchor, bool show);
  void MoveAnchor(const TGridCoord& anker);
  virtual void FocusCell(int col, int row, bool moveAnchor);
  virtual void ChangeSize(int nieuweCols, int nieuweRows);
  // Current cell, anchor and top-left on the first non-fixed cell.
  void Initialize();
  // Whether the grid is the active control of its form (or has the focus without form).
  bool IsActiveControl() const;
  // The layout is known: the grid is shown.
  bool IndelingBekend() const;

  // ---- Editor ----
  void ShowEditor();
  void HideEditor();
  void ShowEditorChar(char teken);
  // Writes the editor's text back to its cell and hides it.
  void HideEdit();
  void UpdateText();
  virtual void UpdateEdit();
  void ZetEditorCel(int col, int row) {
    inplaceCol_ = col;
    inplaceRow_ = row;
  }
  // Frees the editor's window (a new one is made on next need).
  void VernietigEditor();

  // ---- Keys, mouse, focus ----
  void KeyPress(char& key) override;
  // With goEditing, Backspace and the characters from space up open the editor
  // and go to it.
  bool WMChar(char& key) override;
  LRESULT DialogCode() const override;
  void MouseDown(TMouseButton knop, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton knop, TShiftState shift, int x, int y) override;
  bool DoMouseWheel(TShiftState shift, int delta, TPoint muis) override;
  void DoExit() override;
  void Resize() override;
  // The grid got the window focus (vanEditor: it came from its editor).
  virtual void WMSetFocus(bool vanEditor);
  // The grid lost the window focus (naarEditor: to its editor).
  virtual void WMKillFocus(bool naarEditor);
  // The standard focus handling of a control: the form's focused control follows.
  void StandaardFocusIn();
  // The cell under the mouse press and the time of the last left press.
  uint64_t LaatsteKlikTijd() const { return klikTijd_; }

  // ---- State ----
  int colCount_ = 5, rowCount_ = 5, fixedCols_ = 1, fixedRows_ = 1;
  int defaultColWidth_ = 64, defaultRowHeight_ = 24, gridLineWidth_ = 1;
  std::vector<int> colWidths_, rowHeights_, tabStops_;
  TGridOptions options_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
  TScrollStyle scrollBars_ = ssBoth;
  TFormBorderStyle borderStyle_ = bsSingle;
  bool ctl3D_ = true;
  bool defaultDrawing_ = true;
  TColor fixedColor_ = clBtnFace;
  TGridCoord current_{1, 1}, anchor_{1, 1}, topLeft_{1, 1};
  bool editorMode_ = false;
  bool canEditModify_ = true;
  int inplaceCol_ = -1, inplaceRow_ = -1;
  TInplaceEdit* editor_ = nullptr;
  TGridState gridState_ = gsNormal;
  int sizingIndex_ = -1, sizingPos_ = 0, sizingOfs_ = 0;
  int moveIndex_ = -1, movePos_ = -1;
  TPoint hitTest_;
  bool virtualView_ = false;

 private:
  friend struct GridWidget;
  friend struct InplaceWidget;
  friend class TInplaceEdit;
  void ModifyExtents(std::vector<int>& tabel, int aantal, int standaard);
  void UpdateExtents(std::vector<int>& tabel, int aantal, int standaard);
  void SelectionMoved(const TGridRect& oud);
  void TopLeftMoved(const TGridCoord& oud);
  void UpdateScrollRange();
  void UpdateScrollPos();
  void PlaatsScrollBars();
  void ScrollBarGewijzigd(bool verticaal, int waarde);
  void InvalidateGridRect(const TGridRect& r);
  void GridRectToScreenRect(TGridRect r, TRect& scherm, bool metLijn) const;
  void MoveAndScroll(int muis, int celHit, TGridDrawInfo& info, bool horizontaal, TPoint p);
  void TimerTik();
  int Rand() const { return borderStyle_ == bsSingle ? 1 : 0; }
  bool HeeftVerticaleBalk() const { return scrollBars_ == ssVertical || scrollBars_ == ssBoth; }
  bool HeeftHorizontaleBalk() const { return scrollBars_ == ssHorizontal || scrollBars_ == ssBoth; }
  struct Balken;
  std::unique_ptr<Balken> balken_;
  TTimer* timer_ = nullptr;
  uint64_t klikTijd_ = 0;
  bool vanEditor_ = false;
  bool scrollBezig_ = false;
  void* focusEvent_ = nullptr;
};

// The grid from its cell area: the rectangle of the cells (a, b) in client
// coordinates, both corners included.
TGridRect GridRect(TGridCoord a, TGridCoord b);

// The system's scroll bar measures: the width of a vertical one and the height
// of a horizontal one.
int VerticaleScrollBarBreedte();
int HorizontaleScrollBarHoogte();

// The system's double-click time in milliseconds, and a millisecond clock.
unsigned DubbelKlikTijd();
uint64_t MilliSeconden();

// Stacks the control directly under another control of the same parent, as the
// original's graphic controls lay under the windowed ones.
void StapelOnder(TControl& onder, TControl& boven);

}  // namespace platform
