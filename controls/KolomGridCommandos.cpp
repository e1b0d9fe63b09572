// The column grid's edit commands: the paste engine that every change of cells
// goes through, undo, the clipboard, inserting, emptying and copying rows down,
// currency conversion, today's date, the calendar, the country code and the
// several-cells dialog.
#include <algorithm>

#include "controls/CelTekst.h"
#include "controls/DlgLand.h"
#include "controls/GridCopyDlg.h"
#include "controls/KiesDatum.h"
#include "controls/KolomGrid.h"
#include "controls/KorInplaceEdit.h"
#include "controls/RekenKern.h"
#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "framework/VarList.h"
#include "platform/Application.h"
#include "platform/Clipboard.h"
#include "platform/Forms.h"

using namespace platform;

namespace {

// The screen cursor and the change notification for the time of a paste.
class PlakToestand {
 public:
  // Saves the cursor and MeldWijzigingen before changing them. The destructor puts back the saved
  // values rather than fixed ones, so a paste that starts while notification is already off leaves
  // it off, and an exception during the paste restores both as well.
  PlakToestand() : cursor_(Screen().Cursor()), melden_(MeldWijzigingen) {
    Screen().SetCursor(crBezig);
    MeldWijzigingen = false;
  }
  ~PlakToestand() {
    MeldWijzigingen = melden_;
    Screen().SetCursor(cursor_);
  }
  PlakToestand(const PlakToestand&) = delete;
  PlakToestand& operator=(const PlakToestand&) = delete;

 private:
  TCursor cursor_;
  bool melden_;
};

// Tab, line feed, carriage return and every character from the space on but
// DEL: what each cell's column allows is kept by its own cleaning.
std::string PlakTekens(const std::string& tekst) {
  std::string r;
  r.reserve(tekst.size());
  for (char c : tekst) {
    // Without the cast, a platform with signed char would see accented characters as negative,
    // below the space, and drop them.
    auto u = static_cast<unsigned char>(c);
    if (c == '\t' || c == '\n' || c == '\r' || (u >= ' ' && u != 127)) r += c;
  }
  return r;
}

// n tabs separate n + 1 cells; a negative n gives an empty string.
std::string Tabs(int n) { return std::string(static_cast<size_t>(std::max(n, 0)), '\t'); }

}  // namespace

// ---- Undo records ---------------------------------------------------------------------

void TKolomGrid::OnthoudUndo(int col, int row) {
  // The first text remembered for a cell wins: later calls for the same cell must not replace it
  // with a half-typed one. For an empty or read-only cell nothing is recorded, and a pending
  // record of another cell then stays as it is.
  if (undoGeldig_ && undo_.Kolom == col && undo_.Rij == row) return;
  if (CelIsLeeg(col, row)) return;
  // The closing CR LF makes PlakInCellen write the text back as a cell; without a tab or CR it
  // would be inserted in the editor at the selection.
  undo_ = TUndoInfo{this, col, row, Cells(col, row) + "\r\n"};
  undoGeldig_ = true;
}

void TKolomGrid::BewaarUndo() {
  if (!undoGeldig_ || undo_.Kolom != Col() || undo_.Rij != Row()) return;
  GedeeldeUndoLijst().Push(undo_);
  undoGeldig_ = false;
}

// Derives the block to save from the shape of the text about to be pasted: tabs before the first
// CR give the width, CRs the height. For example "1\t2\t3\r\n4\t5\t6\r\n" at column 2, row 1 has 2
// such tabs and 2 CRs, so columns 2 to 4 and rows 1 to 2 are saved. Both ends are cut off at the
// grid's last column and row.
void TKolomGrid::BewaarUndoBlok(int col, int row, const std::string& tekst) {
  size_t cr = tekst.find('\r');
  int tabs = static_cast<int>(std::count(tekst.begin(), cr == std::string::npos ? tekst.end() : tekst.begin() + static_cast<long>(cr), '\t'));
  int crs = static_cast<int>(std::count(tekst.begin(), tekst.end(), '\r'));
  int rechts = std::min(col + tabs, ColCount() - 1);
  int onder = std::min(row + std::max(crs - 1, 0), RowCount() - 1);
  GedeeldeUndoLijst().Push(TUndoInfo{this, col, row, CelTekstVanBlok(col, row, rechts, onder)});
}

// Builds the same format that PlakInCellen splits: tabs between cells and CR LF after every row,
// the last one included, so that even a one-cell block is pasted back as a cell.
std::string TKolomGrid::CelTekstVanBlok(int links, int boven, int rechts, int onder) const {
  std::string r;
  for (int j = boven; j <= onder; ++j) {
    for (int i = links; i <= rechts; ++i) {
      if (i > links) r += '\t';
      r += Cells(i, j);
    }
    r += "\r\n";
  }
  return r;
}

bool TKolomGrid::CelIsLeeg(int col, int row) {
  const TColObject& k = Kolom(col);
  // A read-only column counts as empty whatever it shows, so its contents never make a row look
  // filled and never get an undo record.
  if (k.Readonly()) return true;
  const std::string& t = Cells(col, row);
  if (TrimSpaties(t).empty()) return true;
  switch (k.Validatie()) {
    case val1KarStr:
    case valJN:
    case valTekst:
    case valTekstMetAcc: return false;
    default: break;
  }
  // In the remaining column types a text of only zeros, spaces and separators is empty: "0,00" is,
  // "0,05" is not because of the 5. In the text types above, a "0" is real content.
  return t.find_first_not_of(" 0,./-%") == std::string::npos;
}

bool TKolomGrid::RijIsLeeg(int row) {
  for (int i = 0; i < ColCount(); ++i)
    if (!CelIsLeeg(i, row)) return false;
  return true;
}

// ---- The paste engine ------------------------------------------------------------------

void TKolomGrid::PlakTekst(const std::string& tekst, bool bewaarUndo) {
  // The undo block has to be read before the paste overwrites the cells.
  if (bewaarUndo) BewaarUndoBlok(Col(), Row(), tekst);
  PlakInCellen(Col(), Row(), tekst);
}

// Empties by pasting empty cells, so the usual checks, notifications and undo apply. The focus
// moves first because PlakTekst starts at the current cell. Three columns by two rows become
// "\t\t\r\n" twice. Note the parameter order: bottom comes before right, unlike CelTekstVanBlok.
void TKolomGrid::WisCellen(int links, int boven, int onder, int rechts) {
  FocusCell(links, boven, true);
  std::string leeg;
  for (int j = boven; j <= onder; ++j) leeg += Tabs(rechts - links) + "\r\n";
  PlakTekst(leeg, true);
}

bool TKolomGrid::PlakInCellen(int col, int row, const std::string& invoer) {
  const std::string tekst = PlakTekens(invoer);
  if (tekst.empty()) return false;
  {
    PlakToestand toestand;
    // A text without tab or CR is one piece and goes into the current cell at the selection. A
    // lone line feed does not make it a block.
    if (tekst.find_first_of("\t\r") == std::string::npos) {
      PlakInEditor(tekst);
    } else {
      bool mislukt = false;
      std::string eersteFout;
      int j = col, i = row;
      size_t pos = 0;
      // Each piece ends at a tab, a CR or the end of the text. "1\t2\r\n" gives "1" and "2" and
      // then stops, without an empty third piece. An empty last cell is therefore only written
      // when a CR follows it, which is why the block builders close every row with CR LF.
      while (pos < tekst.size()) {
        size_t eind = tekst.find_first_of("\t\r", pos);
        std::string stuk = tekst.substr(pos, eind == std::string::npos ? std::string::npos : eind - pos);
        // Called before the bounds check, so that an override can add rows in time for this piece.
        // If the row count stays the same, the piece is dropped.
        if (i == RowCount()) RijenVol();
        if (j <= ColCount() - 1 && i <= RowCount() - 1) {
          // A fixed or read-only cell uses up its piece without being written, which keeps the
          // following pieces in line with their columns.
          if (j >= FixedCols() && i >= FixedRows() && !KolomAlleenLezen(j)) {
            const TColObject& k = Kolom(j);
            stuk = SchoonInvoer(stuk, TTekenSet(k.SpecStr()), k.Validatie(), k.IntikLengte(), k.Decs());
            stuk = StripString(stuk, j);
            if (ValideerCel(stuk, j) != 0) {
              // Every validation sets melding_ anew, so the first failure's message is kept apart
              // for the end. A rejected cell keeps its old text and the paste goes on with the
              // next one.
              if (!mislukt) eersteFout = melding_;
              mislukt = true;
            } else {
              SetCells(j, i, MaakWeergave(stuk, k.DisplayNul(), k.Decs(), k.Validatie(), k.CelLengte(),
                                          k.ValutaDisp() != vdGeen, k.ValutaStr()));
              // Item numbers count logical rows, so the fixed rows are taken off.
              ControlGewijzigd(ItemNummer(j, i - FixedRows()), this);
            }
          }
          ++j;
        }
        if (eind == std::string::npos) break;
        if (tekst[eind] == '\t') {
          pos = eind + 1;
        } else {
          // Skips the CR and the LF after it, then returns to the starting column one row down.
          pos = eind + 2;
          j = col;
          ++i;
        }
      }
      if (Col() != col || Row() != row) FocusCell(col, row, true);
      if (mislukt) {
        melding_ = eersteFout;
        ToonMelding(melding_, mtWarning, mbOKOnly, 0);
      }
      // Pasted cells were stored in display form; the current cell has to be in edit form again.
      if (Col() < colData_.Count()) SetCells(Col(), Row(), StripString(Cells(Col(), Row()), Col()));
    }
  }
  // The screen hears of the pasted cells once.
  rekenFout_ = false;
  {
    // The block above has ended, so cursor and notification are restored before the screen is
    // updated. Errors that reach the application's handler during the update and those thrown
    // directly both end in RekenFoutHandler; the previous handler is put back afterwards.
    auto wissel = std::move(Application().OnException);
    Application().OnException = [this](const std::exception& e) { RekenFoutHandler(e); };
    try {
      MeldSchermUpdate(ItemNummer(Col(), Row() - FixedRows()));
    } catch (const std::exception& e) {
      RekenFoutHandler(e);
    }
    Application().OnException = std::move(wissel);
  }
  rekenFout_ = false;
  return true;
}

void TKolomGrid::PlakInEditor(const std::string& tekst) {
  TInplaceEdit* editor = InplaceEditor();
  const std::string oud = editor ? editor->Text() : Cells(Col(), Row());
  // Without an editor the text is appended at the end of the cell.
  const int selStart = editor ? editor->SelStart() : static_cast<int>(oud.size());
  const int selLengte = editor ? editor->SelLength() : 0;
  const TColObject& k = Kolom(Col());
  // Selected characters are replaced, so they add to the room left: with a typing length of 10, a
  // text of 8 and 3 selected, 5 characters fit.
  int ruimte = k.IntikLengte() - static_cast<int>(oud.size()) + selLengte;
  std::string schoon = SchoonInvoer(tekst, TTekenSet(k.SpecStr()), k.Validatie(), std::max(ruimte, 0), k.Decs());
  std::string nieuw = oud.substr(0, static_cast<size_t>(selStart)) + schoon +
                      oud.substr(std::min(oud.size(), static_cast<size_t>(selStart + selLengte)));
  if (editor) editor->SetText(nieuw);
  SetCells(Col(), Row(), nieuw);
  VorigeCel = TGridCoord{Col(), Row()};
  // The new text is already in the cell when it is checked; a rejection puts back the old text and
  // the selection.
  if (VerlaatCel(Col(), Row()) != 0) {
    SetCells(Col(), Row(), oud);
    if (editor) {
      editor->SetText(oud);
      editor->SetSelStart(selStart);
      editor->SetSelLength(selLengte);
    }
    return;
  }
  if (editor) {
    editor->SetSelStart(selStart);
    editor->SetSelLength(static_cast<int>(tekst.size()));
  }
}

// ---- Clipboard and undo ----------------------------------------------------------------

bool TKolomGrid::Kopieer() {
  // Only the selected text is copied; without an editor the clipboard keeps what it had.
  if (TInplaceEdit* editor = InplaceEditor()) Clipboard().SetAsText(editor->SelText());
  return true;
}

bool TKolomGrid::Knip() {
  // The pending record holds the text from before the cut, so it is pushed first.
  BewaarUndo();
  if (TInplaceEdit* editor = InplaceEditor()) {
    Clipboard().SetAsText(editor->SelText());
    std::string t = editor->Text();
    int s = editor->SelStart();
    t.erase(static_cast<size_t>(s), static_cast<size_t>(editor->SelLength()));
    editor->SetText(t);
    editor->SetSelStart(s);
    SetCells(Col(), Row(), t);
  }
  return true;
}

bool TKolomGrid::Plak() {
  PlakTekst(Clipboard().AsText(), true);
  return true;
}

bool TKolomGrid::OngedaanMaken() {
  TUndoList* lijst = BestaandeUndoLijst();
  // The undo list is shared between grids, so the last record may belong to another one. When that
  // grid is hidden or disabled, the record stays on the list and only a beep follows.
  if (!lijst || lijst->Leeg() || !IsZichtbaarEnBruikbaar(lijst->Laatste().Grid)) {
    MessageBeep(0);
    return false;
  }
  VorigeCel = TGridCoord{Col(), Row()};
  // The current cell must be accepted before the record is popped; otherwise a rejected cell would
  // cost the user that undo step.
  if (VerlaatCel(-1, -1) != 0) return false;
  TUndoInfo r = lijst->Pop();
  TKolomGrid& g = *r.Grid;
  g.FocusCell(r.Kolom, r.Rij, true);
  // Calls the engine directly instead of PlakTekst, so that undoing does not push a new undo
  // block.
  g.PlakInCellen(r.Kolom, r.Rij, r.Tekst);
  TMessage m = CelBericht(TCelPositie{g.ComponentIndex(), g.Col(), g.Row() - g.FixedRows(), 0});
  PostMessage(g.Handle(), WM_NAARGRIDCEL, m.WParam, m.LParam);
  return true;
}

// ---- Rows ----------------------------------------------------------------------------

bool TKolomGrid::InvoegenBlancoRegel() {
  const int col = Col(), row = Row();
  int i = FixedCols();
  while (i < ColCount() && KolomAlleenLezen(i)) ++i;
  if (i >= ColCount()) return false;
  // The rows below move down one place, which pushes the last row out. When that row is filled,
  // RijenVol gets the chance to add one; RowCount is read again afterwards.
  if (!RijIsLeeg(RowCount() - 1)) RijenVol();
  std::string tekst = Tabs(ColCount() - i - 1) + "\r\n";
  // Copies from the current row to the last but one. With 5 rows and row 2 current, the blank line
  // lands on row 2 and the old rows 2 and 3 on rows 3 and 4. The undo block covers the same rows,
  // including the overwritten last one.
  if (row <= RowCount() - 2) tekst += CelTekstVanBlok(i, row, ColCount() - 1, RowCount() - 2);
  FocusCell(i, row, true);
  PlakTekst(tekst, true);
  // The paste had to start at the first editable column; this message asks for the user's own
  // column again.
  TMessage m = CelBericht(TCelPositie{ComponentIndex(), col, row - FixedRows(), 0});
  PostMessage(Handle(), WM_NAARGRIDCEL, m.WParam, m.LParam);
  return true;
}

// Pastes one blank line from the first editable column on; false when every column is read-only.
bool TKolomGrid::LeegmakenRegel() {
  const int col = Col(), row = Row();
  int i = FixedCols();
  while (i < ColCount() && KolomAlleenLezen(i)) ++i;
  if (i >= ColCount()) return false;
  FocusCell(i, row, true);
  PlakTekst(Tabs(ColCount() - i - 1) + "\r\n", true);
  TMessage m = CelBericht(TCelPositie{ComponentIndex(), col, row - FixedRows(), 0});
  PostMessage(Handle(), WM_NAARGRIDCEL, m.WParam, m.LParam);
  return true;
}

void TKolomGrid::Doorkopieren() {
  std::string tekst;
  // One line for each row from the current to the last: with 10 rows and row 7 current, 3 lines
  // for rows 7 to 9. The current cell gets its own text back.
  for (int r = Row(); r < RowCount(); ++r) tekst += Cells(Col(), Row()) + "\r\n";
  PlakTekst(tekst, true);
}

// ---- Conversions and dates -------------------------------------------------------------

void TKolomGrid::ConverteerValuta(bool naarEuro) {
  const TColObject& k = Kolom(Col());
  int decimalen;
  switch (k.Validatie()) {
    case valTekst:
    case valTekstMetAcc: decimalen = 2; break;
    case valPosInt:
    case valInt:
    case valPosInt64:
    case valInt64: decimalen = 0; break;
    case valPosExt:
    // Only these columns have decimals of their own; text converts with 2, whole numbers with 0,
    // and other types are left alone.
    case valExt: decimalen = k.Decs(); break;
    default: return;
  }
  const std::string& t = Cells(Col(), Row());
  SetCells(Col(), Row(), naarEuro ? GuldenNaarEuro(t, decimalen) : EuroNaarGulden(t, decimalen));
  ControleerHuidigeCel();
}

// ---- The popup commands ------------------------------------------------------------------

void TKolomGrid::PopOngedaanMaken() {
  if (TInplaceEdit* editor = InplaceEditor()) editor->Perform(WM_UNDO, 0, 0);
  else OngedaanMaken();
}

void TKolomGrid::PopKopieer() {
  if (TInplaceEdit* editor = InplaceEditor()) editor->Perform(WM_COPY, 0, 0);
  else Kopieer();
}

void TKolomGrid::PopPlak() {
  // With an editor open the command goes to it as a window message; only the grid's own path asks
  // CanEditModify first.
  if (TInplaceEdit* editor = InplaceEditor()) editor->Perform(WM_PASTE, 0, 0);
  else if (CanEditModify()) Plak();
}

void TKolomGrid::PopKnip() {
  if (TInplaceEdit* editor = InplaceEditor()) editor->Perform(WM_CUT, 0, 0);
  else if (CanEditModify()) Knip();
}

void TKolomGrid::PopInvoegenBlancoRegel() { InvoegenBlancoRegel(); }

void TKolomGrid::PopLeegmakenRegel() { LeegmakenRegel(); }

void TKolomGrid::PopEuroNaarGulden() { ConverteerValuta(false); }

void TKolomGrid::PopGuldenNaarEuro() { ConverteerValuta(true); }

void TKolomGrid::PopRekenmachine() {
  if (auto* editor = dynamic_cast<TKorInplaceEdit*>(InplaceEditor())) editor->OpenRekenmachine(0, "");
}

void TKolomGrid::WMPlakResultaat() {
  BewaarUndo();
  const TvalType t = Kolom(Col()).Validatie();
  const std::string resultaat = RekenmachineResultaat.Str();
  if (t == valTekst || t == valTekstMetAcc) SetCells(Col(), Row(), Cells(Col(), Row()) + resultaat);
  else if (t >= valJaarInt && t <= valInt64) SetCells(Col(), Row(), StripString(resultaat, Col()));
  ControleerHuidigeCel();
}

void TKolomGrid::PopDatumVandaag() {
  std::string tekst;
  switch (Kolom(Col()).Validatie()) {
    case valTekst:
    case valTekstMetAcc: tekst = DatumVoluit(Vandaag()); break;
    case valDatum: tekst = VandaagKort(); break;
    case valDatumEE: tekst = Vandaag(); break;
    default: return;
  }
  SetCells(Col(), Row(), tekst);
  ControleerHuidigeCel();
}

void TKolomGrid::PopKalender() {
  const TvalType t = Kolom(Col()).Validatie();
  std::string datum = Vandaag();
  // A cancelled calendar changes nothing.
  if (!KiesDatum(datum, 8)) return;
  switch (t) {
    case valTekst:
    case valTekstMetAcc: SetCells(Col(), Row(), DatumVoluit(datum)); break;
    case valDatumEE: SetCells(Col(), Row(), datum); break;
    default: break;
  }
  ControleerHuidigeCel();
}

void TKolomGrid::PopLandcode() {
  const TvalType t = Kolom(Col()).Validatie();
  if ((t != valTekst && t != valTekstMetAcc) || LandenSoort == 0) return;
  auto* dlg = Create<TdlgLand>(GetParentForm(this));
  try {
    dlg->ZetLijst(LandenSoort);
    // Trimmed and in capitals, so a code typed in small letters is looked up as well.
    dlg->ZoekCode(HoofdLetters(Trim(Cells(Col(), Row()))));
    if (dlg->ShowModal() == mrOk) SetCells(Col(), Row(), dlg->GeefCode());
  } catch (...) {
    // The dialog is freed on both paths, also when showing it throws.
    dlg->Free();
    throw;
  }
  dlg->Free();
  ControleerHuidigeCel();
}

void TKolomGrid::PopMeerdereCellen() {
  if (RijCount() > 1 || KolomCount() > 1) {
    TGridRect blok;
    // WisCellen takes bottom before right, hence this order. Any answer other than mrYes leaves
    // the cells alone.
    if (ToonGridCopyDlg(*this, blok) == mrYes) WisCellen(blok.Left, blok.Top, blok.Bottom, blok.Right);
  } else if (TInplaceEdit* editor = InplaceEditor()) {
    editor->SelectAll();
  }
}

void TKolomGrid::PopDoorkopieren() { Doorkopieren(); }
