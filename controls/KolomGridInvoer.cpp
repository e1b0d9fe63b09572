// The column grid: typing with the key filter per column, the check of a cell
// when it is left with its messages and questions, and the value transfer with
// the binding list.
#include <algorithm>

#include "controls/CelTekst.h"
#include "controls/CelValidatie.h"
#include "controls/KolomGrid.h"
#include "controls/KolomSoorten.h"
#include "controls/KolomToetsen.h"
#include "controls/KorFocus.h"
#include "controls/RekenKern.h"
#include "framework/CelBericht.h"
#include "framework/core/StrTypes.h"
#include "framework/VarList.h"
#include "platform/Application.h"
#include "platform/core/Checked.h"
#include "platform/Forms.h"

using namespace platform;

namespace {

// Replaces the application's error handler for the time of a store.
class FoutHandlerWissel {
 public:
  // Takes the current handler out before the new one goes in; the destructor puts it back.
  // Whatever `nieuw` captures must stay alive until then.
  explicit FoutHandlerWissel(std::function<void(const std::exception&)> nieuw)
      : vorige_(std::move(Application().OnException)) {
    Application().OnException = std::move(nieuw);
  }
  // Also runs when an exception leaves the block, so the old handler returns on that path too.
  // Nested instances undo each other in reverse order.
  ~FoutHandlerWissel() { Application().OnException = std::move(vorige_); }
  // A copy would hand the old handler back twice, the second time from an already emptied member.
  FoutHandlerWissel(const FoutHandlerWissel&) = delete;
  FoutHandlerWissel& operator=(const FoutHandlerWissel&) = delete;

 private:
  std::function<void(const std::exception&)> vorige_;
};

// Whether a value record of kind `soort` fits a column of kind `kolom`.
bool PastInKolom(TvalType soort, TvalType kolom) {
  // The fit goes one way: a general record enters narrower columns, but not the reverse. A valInt
  // record fits a valPosInt column, while a valPosInt record falls to the default and fits its own
  // kind alone. The text case relies on the enum order from valTekst to valJaarStr.
  switch (soort) {
    case val1KarStr: return kolom == val1KarStr || kolom == valJN;
    case valTekst:
    case valTekstMetAcc: return (kolom >= valTekst && kolom <= valJaarStr) || kolom == valTekstMetAcc;
    case valInt: return kolom == valJaarInt || kolom == valPosInt || kolom == valInt;
    case valExt: return kolom == valPercExt || kolom == valPosExt || kolom == valExt;
    case valInt64: return kolom == valPosInt64 || kolom == valInt64;
    default: return soort == kolom;
  }
}

const char* const EenDagVraag =
    "U heeft een periode van maar 1 dag ingevuld. Is dat uw bedoeling?\r\n\r\n"
    "Het hele jaar vult u in als 01/01-31/12 (Ctrl+J)";

const char* const RekenFoutMelding =
    "Er is een rekenfout opgetreden doordat een eind- \n\rof tussenresultaat groter is dan toegestaan.\n\r"
    "Voer een kleiner getal in.";

}  // namespace

// ---- Cell forms and the check ----------------------------------------------------------

std::string TKolomGrid::StripString(const std::string& tekst, int col) const {
  const TColObject& k = Kolom(col);
  return ::StripString(tekst, k.Validatie(), k.CelLengte(), k.Decs());
}

// Code 0 means the text passed. For other codes VerlaatCel shows melding_, so the two must be used
// together.
int TKolomGrid::ValideerCel(const std::string& tekst, int col) {
  const TColObject& k = Kolom(col);
  TCelRegels regels{TTekenSet(k.SpecStr()), k.Validatie(), k.Minimum(), k.Maximum()};
  return ValideerCelTekst(tekst, regels, melding_);
}

TCelPositie TKolomGrid::GeefCelPositie() const {
  TCelPositie p;
  TGridCoord v = VorigeCel;
  // VorigeCel counts physical rows and Rij counts data rows: with one fixed row, Y = 3 gives Rij
  // 2. When VorigeCel lies outside the grid the default position is returned.
  if (v.X >= 0 && v.Y >= 0 && v.X < colData_.Count() && v.Y < RowCount()) {
    p.Component = ComponentIndex();
    p.Kolom = v.X;
    p.Rij = v.Y - FixedRows();
    p.ItemNr = ItemNummer(p.Kolom, p.Rij);
  }
  return p;
}

// Called both through the swapped application handler and from the catch in VerlaatCel. rekenFout_
// makes a range error show its message once per store, however many cells of the calculation
// overflow.
void TKolomGrid::RekenFoutHandler(const std::exception& e) {
  if (dynamic_cast<const ERangeError*>(&e)) {
    if (!rekenFout_) ToonMelding(RekenFoutMelding, mtError, mbOKOnly, 0);
    rekenFout_ = true;
    return;
  }
  // Any other error gets the platform's own report.
  auto handler = std::move(Application().OnException);
  // HandleException would call OnException again if it were still set, and end up back in this
  // handler.
  Application().OnException = nullptr;
  Application().HandleException(e);
  Application().OnException = std::move(handler);
}

// Checks the cell in VorigeCel; col and row name the cell being entered, or -1, -1 when there is
// none. Returns 0 when the cell may be left or nothing had to be checked, 3 when the one-day
// question is answered with No, 10 for a calculation error or a refusal by OnExitField, and
// otherwise the code of ValideerCel.
uint8_t TKolomGrid::VerlaatCel(int col, int row) {
  if (sizing_) return 0;
  const TGridCoord v = VorigeCel;
  if (v.X < 0 || v.Y < 0 || v.X >= colData_.Count() || v.Y >= RowCount()) return 0;
  if (!KanFocusKrijgen()) return 0;
  const TColObject& k = Kolom(v.X);
  if (k.Readonly()) return 0;

  // The cell may hold its display form, so it is stripped before the check and the store see it.
  const std::string t = StripString(Cells(v.X, v.Y), v.X);
  int code = ValideerCel(t, v.X);
  // A period of a single day is asked about, except while a paste stores cells.
  if (code == 0 && k.Validatie() == valPeriode && PeriodeNaarCijfers(t) == "0101-0101" && MeldWijzigingen) {
    // Reached for the period whose digits are 0101-0101; other one-day periods pass without a
    // question. On No the focus returns to the cell before OnExitField runs or anything is stored.
    if (ToonMelding(EenDagVraag, mtConfirmation, mbYesNo, 0) == mrNo) {
      FocusGridCel(*this, CelBericht(GeefCelPositie()));
      return 3;
    }
  }
  bool magVerlaten = code == 0;
  // The handler has the last word in both directions: it can refuse a text that passed, which
  // becomes code 10 below, or accept one that failed, whose code is then reset to 0.
  if (OnExitField) OnExitField(this, t, magVerlaten);
  if (magVerlaten) {
    code = 0;
    rekenFout_ = false;
    // The binding list reads the cell as it was checked (decimals beyond the
    // column's cut off, as shown).
    if (Cells(v.X, v.Y) != t) SetCells(v.X, v.Y, t);
    {
      // Errors can arrive by two routes during the store: reported through the application handler
      // or thrown to the catch. Both end in RekenFoutHandler, so rekenFout_ tells afterwards
      // whether the calculation overflowed.
      FoutHandlerWissel wissel([this](const std::exception& e) { RekenFoutHandler(e); });
      try {
        ControlGewijzigd(ItemNummer(v.X, v.Y - FixedRows()), this);
      } catch (const std::exception& e) {
        RekenFoutHandler(e);
      }
    }
    // The cell keeps its stripped text for correction and gets the focus again. Clearing the flag
    // lets the next failure show its message.
    if (rekenFout_) {
      code = 10;
      FocusGridCel(*this, CelBericht(GeefCelPositie()));
      rekenFout_ = false;
    } else {
      // Reads the cell again instead of using t, so a text changed during the store is the one
      // that gets formatted.
      SetCells(v.X, v.Y,
               MaakWeergave(StripString(Cells(v.X, v.Y), v.X), k.DisplayNul(), k.Decs(), k.Validatie(),
                            k.CelLengte(), k.ValutaDisp() != vdGeen, k.ValutaStr()));
      // The entered cell goes from display form to editing form. ControleerHuidigeCel passes -1,
      // -1 and skips this.
      if (col >= 0 && row >= 0 && col < colData_.Count() && row < RowCount())
        SetCells(col, row, StripString(Cells(col, row), col));
    }
  } else {
    if (code == 0) {
      // The screen refused a text that passed the checks.
      code = 10;
      melding_ = GridFoutMeldingen[10] + "\r\n";
    }
    ToonMelding(melding_, mtWarning, mbOKOnly, 0);
    FocusGridCel(*this, CelBericht(GeefCelPositie()));
  }
  return static_cast<uint8_t>(code);
}

// Checks the current cell without moving, by making it the previous cell first. VerlaatCel leaves
// an accepted cell in display form, so the text is stripped again for further editing.
uint8_t TKolomGrid::ControleerHuidigeCel() {
  VorigeCel = TGridCoord{Col(), Row()};
  uint8_t code = VerlaatCel(-1, -1);
  if (Col() < colData_.Count() && Row() < RowCount()) SetCells(Col(), Row(), StripString(Cells(Col(), Row()), Col()));
  return code;
}

void TKolomGrid::VerwerkCelInvoer() { ControleerHuidigeCel(); }

// Takes mouse coordinates. A point outside the columns gives false; inside, the column's tab stop
// decides and the row plays no part.
bool TKolomGrid::CelNietKiesbaar(int x, int y) {
  if (!Actief()) return true;
  TGridCoord c = MouseCoord(x, y);
  if (c.X < 0 || c.X >= ColCount()) return false;
  return !TabStops(c.X);
}

// soort is filled in on both outcomes, so a caller can use the kind even when the answer is false.
bool TKolomGrid::IsNumeriekeKolom(TvalType& soort) {
  soort = Kolom(Col()).Validatie();
  switch (soort) {
    case valJaarInt:
    case valPosInt:
    case valInt:
    case valPercExt:
    case valPosExt:
    case valExt:
    case valPosInt64:
    case valInt64: return true;
    default: return false;
  }
}

// ---- Typing ------------------------------------------------------------------------------

int TKolomGrid::TypeLengte(int col) const { return Kolom(col).IntikLengte(); }

// BeoordeelToets decides, this method carries it out. Setting key to 0 swallows the character; a
// column without column data goes straight to the base class.
void TKolomGrid::KeyPress(char& key) {
  if (Col() < colData_.Count()) {
    const TColObject& k = Kolom(Col());
    TToetsRegels regels{k.Validatie(), TTekenSet(k.SpecStr()), k.Decs(), k.StandaardLengte(), k.IntikLengte()};
    TInplaceEdit* editor = InplaceEditor();
    // Without an editor the cell text counts, with the caret at its end and nothing selected.
    std::string tekst = editor ? editor->Text() : Cells(Col(), Row());
    int selStart = editor ? editor->SelStart() : static_cast<int>(tekst.size());
    int selLengte = editor ? editor->SelLength() : 0;
    TToetsBesluit b = BeoordeelToets(key, regels, tekst, selStart, selLengte);
    if (b.Actie == TToetsBesluit::HeelJaar) {
      SetCells(Col(), Row(), "01/01-31/12");
      key = 0;
      return;
    }
    // Done even when the key is swallowed afterwards. With "12,5" in a decimal column and the 2
    // selected, a comma leaves "1,5" and is then dropped, because a comma is already there.
    if (b.WisSelectie || b.LeegCel) {
      std::string rest = tekst;
      int caret = selStart;
      if (b.LeegCel) {
        rest.clear();
        caret = 0;
      } else {
        // erase throws when its start lies past the end of the text, hence the clamp; a length
        // that is too long is cut off by erase itself.
        rest.erase(static_cast<size_t>(std::clamp(selStart, 0, static_cast<int>(rest.size()))),
                   static_cast<size_t>(selLengte));
      }
      // Editor and cell both get the shortened text so they stay equal; the caret is set after the
      // text because replacing the text can move it.
      if (editor) {
        editor->SetText(rest);
        editor->SetSelStart(caret);
        editor->SetSelLength(0);
      }
      SetCells(Col(), Row(), rest);
    }
    if (b.Actie == TToetsBesluit::SlikPiep) MessageBeep(0);
    if (b.Actie != TToetsBesluit::Door) {
      key = 0;
      return;
    }
    // The character may have been changed, such as a point into a comma in a decimal column.
    key = b.Teken;
    if (b.BewaarUndo) BewaarUndo();
  }
  TKorDrawGrid::KeyPress(key);
}

// ---- Focus -------------------------------------------------------------------------------

void TKolomGrid::DoEnter() {
  TKorDrawGrid::DoEnter();
  OnthoudUndo(Col(), Row());
  MeldFocusAanHoofdvenster(this);
  SetOptions(Options() | goTabs);
  // Direction 1 jumps to the first data row, 2 to the last, any other nonzero value stays on the
  // current row; the column is the first one that is not fixed. The jump is posted, so it happens
  // after this entry has finished.
  if (FocusRichting != 0) {
    TCelPositie p;
    p.Component = ComponentIndex();
    p.Kolom = FixedCols();
    p.Rij = FocusRichting == 1 ? 0 : FocusRichting == 2 ? RijCount() - 1 : Row() - FixedRows();
    TMessage m = CelBericht(p);
    PostMessage(Handle(), WM_NAARGRIDCEL, m.WParam, m.LParam);
  }
  // An inactive or wholly read-only grid keeps the direction, so it can still be read after this
  // entry.
  if (Actief() && !AllesAlleenLezen()) FocusRichting = 0;
  // Posted after the jump, so the cell that is stripped for editing is the one jumped to.
  PostMessage(Handle(), WM_CELBEWERKVORM, static_cast<WPARAM>(ComponentIndex()), 0);
}

bool TKolomGrid::SelectCell(int col, int row) {
  OnthoudUndo(col, row);
  return TKorDrawGrid::SelectCell(col, row);
}

void TKolomGrid::WndProc(TMessage& m) {
  switch (m.Msg) {
    case WM_CELBEWERKVORM:
      // A message with another component's index is ignored, and a read-only cell keeps its
      // display form.
      if (m.WParam == static_cast<WPARAM>(ComponentIndex()) && Col() < colData_.Count() && !Kolom(Col()).Readonly())
        SetCells(Col(), Row(), StripString(Cells(Col(), Row()), Col()));
      return;
    case WM_PLAKRESULTAAT: WMPlakResultaat(); return;
    case EM_CANUNDO:
      // LParam is the address of a 16-bit answer. The question does not create the list, and a
      // record of any grid in it counts.
      if (m.LParam) {
        TUndoList* lijst = BestaandeUndoLijst();
        *reinterpret_cast<uint16_t*>(m.LParam) = lijst && !lijst->Leeg() ? 1 : 0;
      }
      return;
    default: TKorDrawGrid::WndProc(m);
  }
}

// ---- Value transfer ------------------------------------------------------------------------

void TKolomGrid::SetWaarde(int32_t kol, int32_t rij, const TWaardeRec& waarde) {
  // rij is a data row. A record that does not fit throws before the cell is touched.
  const TColObject& k = Kolom(kol);
  if (!PastInKolom(waarde.Soort, k.Validatie())) throw EGridFout("Type fout bij het brengen van waarden naar scherm.");
  SetCells(kol, rij + FixedRows(),
           MaakWeergave(MaakTypeToStr(waarde, k.Decs()), k.DisplayNul(), k.Decs(), k.Validatie(), k.CelLengte(),
                        k.ValutaDisp() != vdGeen, k.ValutaStr()));
  TCustomForm* form = GetParentForm(this);
  // The cell now holds its display form. When this grid has the focus, entering it again renews
  // the undo text and posts the message that strips the current cell.
  if (form && form->ActiveControl() == this) DoEnter();
}

void TKolomGrid::GetWaarde(int32_t kol, int32_t rij, TWaardeRec& waarde) {
  const TColObject& k = Kolom(kol);
  StringToType(Cells(kol, rij + FixedRows()), k.Validatie(), k.Decs(), waarde);
}

void TKolomGrid::ZetTekst(int32_t kol, int32_t rij, const std::string& tekst) {
  TWaardeRec w;
  // Date, period and year text columns accept the valTekst record too; a number column makes
  // SetWaarde throw.
  w.Soort = Kolom(kol).Validatie() == valTekstMetAcc ? valTekstMetAcc : valTekst;
  w.Tekst = tekst;
  SetWaarde(kol, rij, w);
}

void TKolomGrid::ZetGetal(int32_t kol, int32_t rij, int32_t waarde) {
  TWaardeRec w;
  // Fits the valJaarInt, valPosInt and valInt columns; 64-bit and decimal columns make SetWaarde
  // throw.
  w.Soort = valInt;
  w.Int = waarde;
  SetWaarde(kol, rij, w);
}

void TKolomGrid::ZetKarakter(int32_t kol, int32_t rij, const std::string& tekst) {
  TWaardeRec w;
  w.Soort = val1KarStr;
  w.Tekst = tekst;
  SetWaarde(kol, rij, w);
}
