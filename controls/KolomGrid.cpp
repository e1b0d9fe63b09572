// The column grid: construction, columns, the cell store, item numbers, the
// read-only handling and the layout.
#include "controls/KolomGrid.h"

#include <algorithm>

#include "controls/CalcLabel.h"
#include "controls/CelTekst.h"
#include "controls/KolomSoorten.h"
#include "controls/KorLijn.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Checked.h"
#include "platform/MessageDlg.h"

using namespace platform;

// ---- Construction ----------------------------------------------------------------------

TKolomGrid::TKolomGrid(TComponent* owner) : TKorDrawGrid(owner) {
  SetOptions(Options() | goEditing | goAlwaysShowEditor);
  SetCtl3D(false);
  SetParentFont(false);
  Font().SetName("Courier New");
  Font().SetSize(9);
}

void TKolomGrid::AfterConstruction() {
  TKorDrawGrid::AfterConstruction();
  SyncColData();
  popup_ = Create<TKolomPopUp>(this, *this);
  SetPopupMenu(popup_);
}

// A std::exception while clearing is shown as a message and goes no further, so the base class's
// own teardown still runs.
void TKolomGrid::BeforeDestruction() {
  // The shared undo list forgets this grid's records.
  if (TUndoList* lijst = BestaandeUndoLijst()) lijst->VergeetGrid(this);
  try {
    colData_.Clear();
    cellen_.clear();
  } catch (const std::exception& e) {
    MessageDlg(std::string("Fout in KolSGrid.destroy:\r\n") + e.what(), mtError, mbOKOnly, 0);
  }
  TKorDrawGrid::BeforeDestruction();
}

TKolomGrid::~TKolomGrid() { MarkeerVernietigen(); }

// The order matters: SyncColData gives the columns their TColObject, without which
// ControleerAllesAlleenLezen does nothing. Its outcome decides whether EersteInvoerKolom looks for
// a column, and SetSizeGridGoed measures last.
void TKolomGrid::Loaded() {
  TKorDrawGrid::Loaded();
  geladen_ = true;
  SyncColData();
  ControleerAllesAlleenLezen();
  EersteInvoerKolom();
  ZetKopRegels();
  SetSizeGridGoed();
}

// ---- Columns ---------------------------------------------------------------------------

void TKolomGrid::SyncColData() {
  while (colData_.Count() > ColCount()) colData_.Delete(colData_.Count() - 1);
  while (colData_.Count() < ColCount()) colData_.Add(Create<TColObject>(this));
}

void TKolomGrid::SetDecimalen(uint8_t d) {
  decimalen_ = d;
  MessageDlg("Fout in " + Name() + ": Decimalen mag geen waarde meer bevatten.\r\n"
             "Decimalen zijn nu een eigenschap van een kolom; verwijder de waarde uit de formulierbeschrijving.",
             mtInformation, mbOKOnly, 0);
}

void TKolomGrid::ZetKolomReadOnly(int col, bool waarde) { Kolom(col).SetReadonly(waarde); }

void TKolomGrid::ZetKolomDisplayNul(int col, bool waarde) { Kolom(col).SetDisplayNul(waarde); }

TvalType TKolomGrid::KolomValidatie(int32_t kol) const { return Kolom(kol).Validatie(); }

bool TKolomGrid::KolomAlleenLezen(int col) { return alleenLezen_ || Kolom(col).Readonly(); }

// The tab stops follow the read-only state, so that the Tab key passes over columns that take no
// input.
void TKolomGrid::ZetAlleenLezen(bool aan) {
  if (negeerAlleenLezen_ || aan == alleenLezen_) return;
  alleenLezen_ = aan;
  for (int i = 0; i < std::min(ColCount(), colData_.Count()); ++i) SetTabStops(i, !KolomAlleenLezen(i));
  ControleerAllesAlleenLezen();
  InvalidateGrid();
}

void TKolomGrid::SetNegeerAlleenLezen(bool n) {
  // Must come before the flag is set: once negeerAlleenLezen_ is true, ZetAlleenLezen returns at
  // once and a read-only grid would stay so.
  if (n) ZetAlleenLezen(false);
  negeerAlleenLezen_ = n;
}

// Does nothing while the numbers of columns and TColObjects differ. Fixed columns are not looked
// at, so a grid with nothing but fixed columns is taken as wholly read-only.
void TKolomGrid::ControleerAllesAlleenLezen() {
  if (colData_.Count() != ColCount()) return;
  bool alles = true;
  for (int i = FixedCols(); i < ColCount() && alles; ++i) alles = KolomAlleenLezen(i);
  ZetAllesAlleenLezen(alles);
}

// Stays put when the current column is a tab stop; otherwise goes to the first one after the fixed
// columns, or to the last column when there is none.
void TKolomGrid::EersteInvoerKolom() {
  if (AllesAlleenLezen() || TabStops(Col())) return;
  int kolom = ColCount() - 1;
  for (int i = FixedCols(); i < ColCount(); ++i)
    if (TabStops(i)) {
      kolom = i;
      break;
    }
  FocusCell(kolom, Row(), true);
}

// With 5 columns and itemOffset_ 0, row 2 and column 3 give 2 * 5 + 0 + 3 = 13 in nsHorz. In
// nsVert a column with StartNummer 100 gives 102 for row 2.
int32_t TKolomGrid::ItemNummer(int32_t kol, int32_t rij) const {
  switch (NummerStyle) {
    case nsHorz: return CheckedAdd(CheckedAdd(CheckedMul(rij, ColCount()), itemOffset_), kol);
    case nsVert: return CheckedAdd(CheckedAdd(Kolom(kol).StartNummer, rij), itemOffset_);
  }
  return 0;
}

void TKolomGrid::VervangTeksten(const std::function<std::string(const std::string&)>& vervang) {
  for (int i = 0; i < colData_.Count(); ++i)
    if (!Kolom(i).KopRegel().empty()) Kolom(i).SetKopRegel(vervang(Kolom(i).KopRegel()));
  ZetKopRegels();
}

// ---- The cell store --------------------------------------------------------------------

const std::string& TKolomGrid::Cells(int col, int row) const {
  static const std::string leeg;
  auto r = cellen_.find(row);
  if (r == cellen_.end()) return leeg;
  auto c = r->second.find(col);
  return c == r->second.end() ? leeg : c->second.Tekst;
}

TObject* TKolomGrid::Objects(int col, int row) const {
  auto r = cellen_.find(row);
  if (r == cellen_.end()) return nullptr;
  auto c = r->second.find(col);
  return c == r->second.end() ? nullptr : c->second.Object;
}

// A cell is kept only while it has a text or an object, and a row only while it has cells. The
// entry is made first and taken out again when it proves empty, so cel may not be used after that.
void TKolomGrid::SetCells(int col, int row, const std::string& tekst) {
  auto& rij = cellen_[row];
  TCel& cel = rij[col];
  cel.Tekst = tekst;
  if (cel.Tekst.empty() && !cel.Object) {
    rij.erase(col);
    if (rij.empty()) cellen_.erase(row);
  }
  CelGewijzigd(col, row);
}

void TKolomGrid::SetObjects(int col, int row, TObject* object) {
  auto& rij = cellen_[row];
  TCel& cel = rij[col];
  cel.Object = object;
  if (cel.Tekst.empty() && !cel.Object) {
    rij.erase(col);
    if (rij.empty()) cellen_.erase(row);
  }
  CelGewijzigd(col, row);
}

// Between BeginUpdate and EndUpdate a change is just noted in herteken_. The editor on the current
// cell is invalidated at once even then, except when the change comes from SetEditText, which
// raises editUpdate_.
void TKolomGrid::CelGewijzigd(int col, int row) {
  if (bijwerken_ > 0) herteken_ = true;
  else InvalidateCell(col, row);
  if (col == Col() && row == Row() && editUpdate_ == 0) InvalidateEditor();
}

void TKolomGrid::BeginUpdate() { ++bijwerken_; }

// Calls may be nested: the last EndUpdate repaints the whole grid once, if a cell was changed, and
// one without a BeginUpdate is ignored.
void TKolomGrid::EndUpdate() {
  if (bijwerken_ > 0 && --bijwerken_ == 0 && herteken_) {
    herteken_ = false;
    InvalidateGrid();
  }
}

std::string TKolomGrid::GetEditText(int col, int row) {
  std::string tekst = Cells(col, row);
  if (OnGetEditText) OnGetEditText(this, col, row, tekst);
  return tekst;
}

// editUpdate_ keeps SetCells from invalidating the editor whose text is being stored. It is
// lowered on an exception as well, or later changes would no longer reach the editor.
void TKolomGrid::SetEditText(int col, int row, const std::string& tekst) {
  if (tekst != Cells(col, row)) {
    ++editUpdate_;
    try {
      SetCells(col, row, tekst);
    } catch (...) {
      --editUpdate_;
      throw;
    }
    --editUpdate_;
  }
  TKorDrawGrid::SetEditText(col, row, tekst);
}

// Gives the stored cells their column numbers after the move: from 1 to 3, 1 becomes 3, 2 becomes
// 1 and 3 becomes 2. A new map is filled, since renumbering in place would overwrite cells still
// to be moved.
void TKolomGrid::ColumnMoved(int van, int naar) {
  for (auto& [row, rij] : cellen_) {
    std::map<int, TCel> nieuw;
    for (auto& [col, cel] : rij) {
      int c = col;
      if (col == van) c = naar;
      else if (van < naar && col > van && col <= naar) c = col - 1;
      else if (van > naar && col >= naar && col < van) c = col + 1;
      nieuw[c] = cel;
    }
    rij.swap(nieuw);
  }
  InvalidateGrid();
  TKorDrawGrid::ColumnMoved(van, naar);
}

void TKolomGrid::RowMoved(int van, int naar) {
  std::map<int, std::map<int, TCel>> nieuw;
  for (auto& [row, rij] : cellen_) {
    int r = row;
    if (row == van) r = naar;
    else if (van < naar && row > van && row <= naar) r = row - 1;
    else if (van > naar && row >= naar && row < van) r = row + 1;
    nieuw[r] = std::move(rij);
  }
  cellen_.swap(nieuw);
  InvalidateGrid();
  TKorDrawGrid::RowMoved(van, naar);
}

// ---- Drawing ---------------------------------------------------------------------------

void TKolomGrid::DrawCell(int col, int row, const TRect& r, TGridDrawState state) {
  if (!DefaultDrawing()) {
    TKorDrawGrid::DrawCell(col, row, r, state);
    return;
  }
  const TColObject& k = Kolom(col);
  TValutaDisp valuta = row < FixedRows() ? vdGeen : k.ValutaDisp();
  TekenWaarde(Cells(col, row), r, Canvas(), textMarge_, 2, k.Validatie(), valuta, k.ValutaStr());
}

// ---- Layout ----------------------------------------------------------------------------

void TKolomGrid::ZetKopRegels() {
  if (FixedRows() <= 0) return;
  for (int i = 0; i < std::min(ColCount(), colData_.Count()); ++i) {
    const TColObject& k = Kolom(i);
    std::string kop = Trim(k.KopRegel());
    // The test leans on the order of the values in TvalType: types from valPosInt up to valInt64
    // get their heading through SpatiesLinks.
    if (k.Validatie() >= valPosInt && k.Validatie() <= valInt64) kop = SpatiesLinks(kop, k.TekenKars() + 1);
    SetCells(i, 0, kop);
  }
}

bool TKolomGrid::HeeftExtraBreedte(int /*col*/, int /*row*/) { return false; }

int TKolomGrid::ExtraBreedte() { return 0; }

// Fits the window to its contents: first the column widths, then the rows, then the scroll bars. A
// std::exception ends in a message here, so that sizing_ is lowered in that case too.
void TKolomGrid::SetSizeGridGoed() {
  if (Destroying()) return;
  sizing_ = true;
  try {
    SyncColData();
    ZetKopRegels();
    Canvas().SetFont(Font());
    const int lijn = GridLineWidth();
    int x = KolomCountShow() > 0 ? lijn : 0;
    for (int i = 0; i < ColCount(); ++i) {
      const TColObject& k = Kolom(i);
      if (k.Validatie() >= AantalValTypes) throw Exception("Onbekende validatie in SetSizeGridGoed");
      int breedte = Canvas().TextWidth(KolomMonsterTekst(k.Validatie(), k.TekenKars()));
      if (!k.KopRegel().empty()) {
        TFont oud = Canvas().Font();
        Canvas().SetFont(FixedFont());
        breedte = std::max(breedte, Canvas().TextWidth(k.KopRegel()));
        Canvas().SetFont(oud);
      }
      breedte += 2 * (lijn + textMarge_);
      if (HeeftExtraBreedte(i, -1)) breedte += ExtraBreedte();
      SetColWidths(i, breedte);
      // Columns from KolomCountShow on get a width but add nothing to the window, and their labels
      // are not placed.
      if (i < KolomCountShow()) {
        AlignCalcLabels(i, Left() + x, breedte);
        x += breedte + lijn;
      }
    }
    const int getoond = ZichtbareRijen();
    // Three rows of 20 with a line of 1 give 1 * 4 + 1 + 60 = 65.
    int hoogte = lijn * (getoond + 1) + 1;
    for (int r = 0; r < getoond && r < RowCount(); ++r) hoogte += RowHeights(r);
    // Comes before the two tests below, which add room for the bars then in use.
    PasScrollBarsAan();
    if (ScrollBars() == ssVertical || ScrollBars() == ssBoth) x += VerticaleScrollBarBreedte();
    if (ScrollBars() == ssHorizontal || ScrollBars() == ssBoth) hoogte += HorizontaleScrollBarHoogte();
    SetBounds(Left(), Top(), x, hoogte);
  } catch (const std::exception& e) {
    MessageDlg(std::string("Fout in SetSizeGridGoed:\n\r") + e.what(), mtError, mbOKOnly, 0);
  }
  sizing_ = false;
}

void TKolomGrid::SetBounds(int left, int top, int width, int height) {
  TKorDrawGrid::SetBounds(left, top, width, height);
}

// Searches the parent's controls for the labels and lines tied to this grid and column, so those
// must share the grid's parent; links counts in that parent's coordinates.
void TKolomGrid::AlignCalcLabels(int col, int links, int breedte) {
  TWinControl* ouder = Parent();
  if (!ouder) return;
  try {
    const int w = breedte - GridLineWidth();
    const TColObject& k = Kolom(col);
    for (int i = 0; i < ouder->ControlCount(); ++i) {
      TControl* c = ouder->Controls(i);
      if (auto* label = dynamic_cast<TCustomCalcLabel*>(c); label && label->KolomGrid() == this && label->KolomNr() == col) {
        label->SetHetType(k.Validatie());
        label->SetMaxLength(k.StandaardLengte());
        // Types outside valJaarInt to valInt64 fill the column from its left side. The others are
        // placed by their right end, so SetEind follows the font and the width: with links 100,
        // breedte 61 and a line of 1, w is 60 and the end 160.
        if (k.Validatie() < valJaarInt || k.Validatie() > valInt64) {
          label->SetBounds(links, label->Top(), w, label->Height());
        } else {
          label->SetValutaDisp(k.ValutaDisp());
          label->SetValutaStr(k.ValutaStr());
          label->SetDecimalen(k.Decs());
          label->SetFont(Font());
          if (!label->AutoSize()) label->SetWidth(w);
          label->SetEind(links + w);
        }
      } else if (auto* lijn = dynamic_cast<TKorLijn*>(c); lijn && lijn->KolomGrid() == this && lijn->KolomNr() == col) {
        lijn->SetBounds(links + textMarge_, lijn->Top(), w - 2 * textMarge_, lijn->Height());
      }
    }
  } catch (const std::exception& e) {
    MessageDlg(std::string("Fout in AlignCalcLabels:\r\n") + e.what(), mtError, mbOKOnly, 0);
  }
}
