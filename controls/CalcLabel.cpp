/*
 * Shows a computed value as formatted text in a label that can stand under a grid column.
 * SetWaarde checks the kind of the value against the label's type and puts the formatted text in
 * the caption; Paint then draws number types through TekenWaarde and leaves the others to the base
 * class. Until a value arrives, the caption holds a sample text, which also sets the width of
 * number labels. The link to the grid is dropped when the grid is freed.
 */
#include "controls/CalcLabel.h"

#include "controls/KolomGrid.h"

#include "framework/core/StrTypes.h"

using namespace platform;

namespace {

// A range test, so it depends on the order of the values in TvalType.
bool IsGetalType(TvalType t) { return t >= valJaarInt && t <= valInt64 && !IsVervallenSoort(t); }

}  // namespace

// The test works one way: a valInt value fits a valPosInt label, but a valPosInt value does not
// fit a valInt label, as it falls to the default and must match exactly.
bool SoortPastBijType(TvalType soort, TvalType type) {
  switch (soort) {
    case val1KarStr: return type == val1KarStr || type == valJN;
    case valTekst:
    case valTekstMetAcc: return (type >= valTekst && type <= valJaarStr) || type == valTekstMetAcc;
    case valInt: return type == valJaarInt || type == valPosInt || type == valInt;
    case valExt: return type == valPercExt || type == valPosExt || type == valExt;
    case valInt64: return type == valPosInt64 || type == valInt64;
    default: return soort == type;
  }
}

TCustomCalcLabel::TCustomCalcLabel(TComponent* owner) : TKorCustomLabel(owner) {
  ZetOpmaakVeld(loGetal);
  SetAutoSize(!IsGetalType(type_));
  SetCaption(VoorbeeldTekst());
  if (!AutoSize()) {
    // The font is set before measuring, as the width of the sample text depends on it.
    Canvas().SetFont(Font());
    SetWidth(Canvas().TextWidth(Caption()) + 4);
  }
}

void TCustomCalcLabel::SetHetType(TvalType t) {
  if (t == type_) return;
  type_ = t;
  SetAutoSize(!IsGetalType(t) && !IsVervallenSoort(t));
}

// The standard length of the type is stored as 0, so lengte_ holds a number only when it differs
// from that standard.
void TCustomCalcLabel::SetMaxLength(int n) { lengte_ = n == TypeStandaardLengte(type_) ? 0 : n; }

std::string TCustomCalcLabel::ValutaStr() const {
  switch (valuta_) {
    case vdGeen: return std::string();
    case vdNormaal: return ValutaTekst;
    case vdSpeciaal: return eigenTeken_;
  }
  return std::string();
}

// Trimmed before cutting, so " EURO" gives "EUR". The limit counts bytes, not characters.
void TCustomCalcLabel::SetValutaStr(const std::string& s) { eigenTeken_ = Trim(s).substr(0, 3); }

void TCustomCalcLabel::SetWaarde(const TWaardeRec& waarde) {
  // Thrown before anything changes, so the old caption stays.
  if (!SoortPastBijType(waarde.Soort, type_))
    throw EvalFout("Type fout bij het brengen van berekende waarden naar scherm.");
  bool metTeken = valuta_ != vdGeen;
  std::string teken = ValutaStr();
  std::string t = MaakTypeToStr(waarde, decimalen_);
  int w = WeergaveLengte(type_, metTeken, teken, MaxLength(), decimalen_);
  SetCaption(MaakWeergave(t, true, decimalen_, type_, w, metTeken, teken));
}

// Only the kind is filled in; the number shown is not read back from the caption.
void TCustomCalcLabel::GetWaarde(TWaardeRec& waarde) {
  waarde = TWaardeRec();
  waarde.Soort = type_;
}

std::string TCustomCalcLabel::VoorbeeldTekst() const {
  switch (type_) {
    case val1KarStr: return "A";
    case valJN: return "J/N";
    case valTekst:
    case valTekstMetAcc: return std::string(static_cast<size_t>(MaxLength()), 'A');
    case valPeriode: return "DD/MM-DD/MM";
    case valDatum: return "DD/MM/JJ";
    case valDatumEE: return "DD/MM/EEJJ";
    case valJaarStr:
    case valJaarInt: return "EEJJ";
    default: break;
  }
  if (IsVervallenSoort(type_)) return std::string();
  // The widest number as nines: length 6 with 2 decimals gives "999999,99" before formatting.
  std::string negens(static_cast<size_t>(MaxLength()), '9');
  if (decimalen_ > 0) negens += "," + std::string(decimalen_, '9');
  bool metTeken = valuta_ != vdGeen;
  std::string teken = ValutaStr();
  return MaakWeergave(negens, true, 0, type_, WeergaveLengte(type_, metTeken, teken, MaxLength(), decimalen_),
                      metTeken, teken);
}

void TCustomCalcLabel::Paint() {
  if (!IsGetalType(type_)) {
    TKorCustomLabel::Paint();
    return;
  }
  TCanvas& c = Canvas();
  TRect r = ClientRect();
  c.SetFont(Font());
  if (!Transparent()) {
    c.Brush().Style = bsSolid;
    c.Brush().Color = Color();
    c.FillRect(r);
  }
  c.Brush().Style = bsClear;
  TekenWaarde(Caption(), r, c, 2, 0, type_, valuta_, ValutaStr());
}

// ---- The column under which the label stands ----------------------------------------------

void TCustomCalcLabel::SetKolomGrid(TKolomGrid* grid) {
  if (grid == grid_) return;
  // The old grid is released before the new one is registered, so only the current grid reports
  // its end here. Without a grid the column number is dropped too.
  if (grid_) grid_->RemoveFreeNotification(this);
  grid_ = grid;
  if (grid_) grid_->FreeNotification(this);
  else kolomNr_ = -1;
}

void TCustomCalcLabel::Notification(TComponent* component, TOperation operatie) {
  TKorCustomLabel::Notification(component, operatie);
  if (operatie == opRemove && grid_ && component == static_cast<TComponent*>(grid_)) {
    // Cleared directly, since SetKolomGrid would call back into a grid that is being destroyed.
    grid_ = nullptr;
    kolomNr_ = -1;
  }
}

void TCustomCalcLabel::SetAdjust(bool) {
  if (!grid_ || kolomNr_ < 0) return;
  try {
    // A column past the end moves to the last one: with 5 columns, 7 becomes 4. If the grid
    // throws, the label lets go of it.
    if (kolomNr_ > grid_->KolomCount() - 1) kolomNr_ = grid_->KolomCount() - 1;
    grid_->SetSizeGridGoed();
  } catch (const std::exception&) {
    SetKolomGrid(nullptr);
  }
}
