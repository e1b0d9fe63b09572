// The columns of the column grid: their properties and the rules that tie
// them to the column's value type.
#include <algorithm>

#include "controls/KolomGrid.h"
#include "controls/KolomSoorten.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Exceptions.h"

using namespace platform;

namespace {

// Types within one family can follow each other in SetValidatie without losing the column's
// maximum length.
bool IsTekstFamilie(TvalType t) { return t == valTekst || t == valDatum || t == valTekstMetAcc; }

bool IsGetalFamilie(TvalType t) {
  return t == valPosInt || t == valInt || t == valPercExt || t == valPosExt || t == valExt || t == valPosInt64 ||
         t == valInt64;
}

}  // namespace

// The column number starts as the grid's column count at this moment, or 0 without a grid; the
// grid is also passed on as the owner.
TColObject::TColObject(TKolomGrid* grid) : TComponent(grid), Kolom(grid ? grid->ColCount() : 0), grid_(grid) {}

int TColObject::StandaardLengte() const { return ::StandaardLengte(maxKars_, validatie_); }

int TColObject::IntikLengte() const { return std::max(StandaardLengte(), static_cast<int>(maxIntikLengte_)); }

// The header may widen the column, counted as one character less than its length: a header of 12
// against a display width of 8 gives 11. The cast to int makes an empty header -1 instead of a
// huge unsigned number.
int TColObject::TekenKars() const {
  int w = WeergaveLengte(validatie_, valutaDisp_ != vdGeen, ValutaStr(), StandaardLengte(), decs_);
  return std::max(w, static_cast<int>(kopRegel_.size()) - 1);
}

int TColObject::CelLengte() const { return std::max(TekenKars(), IntikLengte()); }

std::string TColObject::ValutaStr() const {
  switch (valutaDisp_) {
    case vdNormaal: return ValutaTekst;
    case vdSpeciaal: return valutaTeken_;
    case vdGeen: break;
  }
  return {};
}

// Trimming comes before the cut, so " Euro" is kept as "Eur".
void TColObject::SetValutaStr(const std::string& tekst) {
  if (tekst == valutaTeken_) return;
  valutaTeken_ = TrimSpaties(tekst).substr(0, 3);
}

// Changing the type discards the settings that do not fit the new one, so callers set the type
// first and then length, decimals and limits.
void TColObject::SetValidatie(TvalType v) {
  if (v == validatie_) return;
  TvalType oud = validatie_;
  // This comparison leans on the order of the TvalType enumerators; inserting or moving one
  // changes which types keep their specStr_.
  if (v > valJaarStr && v != valTekstMetAcc) specStr_.clear();
  // From valInt to valExt a length of 5 stays 5; from valTekst to valInt it falls back to 0, the
  // type's default.
  if (!((IsTekstFamilie(oud) && IsTekstFamilie(v)) || (IsGetalFamilie(oud) && IsGetalFamilie(v)))) maxKars_ = 0;
  if (v != valTekst && v != valTekstMetAcc) maxIntikLengte_ = 0;
  if (!KolomSoort(v).DecsBewaard) decs_ = 0;
  if (!BehoudtBereik(v)) {
    minValueStr_.clear();
    maxValueStr_.clear();
    minimum_ = 0;
    maximum_ = 0;
    valutaTeken_.clear();
    valutaDisp_ = vdGeen;
    displayNul_ = false;
  }
  validatie_ = v;
  // The default limits are computed from validatie_ and the length, so this has to follow the
  // assignment of the new type.
  if (minValueStr_.empty()) SetMinValueStr("");
  if (maxValueStr_.empty()) SetMaxValueStr("");
  if (maxIntikLengte_ > 0 && StandaardLengte() >= maxIntikLengte_) maxIntikLengte_ = 0;
}

// Empty text selects the type's default minimum. The conversion runs before the text is stored, so
// a failure leaves number and text as they were. The number is then held to the type's bounds,
// while the text stays as given.
void TColObject::SetMinValueStr(const std::string& tekst) {
  if (!HeeftBereik(validatie_)) return;
  std::string t = TrimSpaties(tekst);
  if (t.empty()) {
    minimum_ = StandaardMinimum(validatie_, StandaardLengte());
    minValueStr_.clear();
  } else {
    try {
      minimum_ = StrNaarFloat(t);
      minValueStr_ = t;
    } catch (const EConvertError&) {
      return;  // the previous range stays
    }
  }
  minimum_ = BegrensMinimum(validatie_, minimum_);
}

void TColObject::SetMaxValueStr(const std::string& tekst) {
  if (!HeeftBereik(validatie_)) return;
  std::string t = TrimSpaties(tekst);
  if (t.empty()) {
    maximum_ = StandaardMaximum(validatie_, StandaardLengte());
    // An unchanged text is not converted again; its number is only held to the type's bounds once
    // more.
    maxValueStr_.clear();
  } else if (t != maxValueStr_) {
    try {
      maximum_ = StrNaarFloat(t);
      maxValueStr_ = t;
    } catch (const EConvertError&) {
      return;
    }
  }
  maximum_ = BegrensMaximum(validatie_, maximum_);
}

void TColObject::SetMaxKars(int16_t n) {
  if (KolomSoort(validatie_).MaxKarsNul) n = 0;
  if (n == maxKars_) return;
  // The new length must be in place before the limits are set again, because an empty limit text
  // derives its default from it.
  maxKars_ = n;
  SetMaxValueStr(maxValueStr_);
  SetMinValueStr(minValueStr_);
  if (StandaardLengte() >= maxIntikLengte_) maxIntikLengte_ = 0;
}

// An input length counts only when it exceeds the normal length: at a length of 30, 40 is kept and
// 20 becomes 0. Set the maximum length before this one.
void TColObject::SetMaxIntikLengte(int16_t n) {
  bool tekst = validatie_ == valTekst || validatie_ == valTekstMetAcc;
  maxIntikLengte_ = tekst && n > StandaardLengte() ? n : 0;
}

void TColObject::SetSpecStr(const std::string& s) {
  specStr_ = KolomSoort(validatie_).SpecStrBewaard ? s : std::string();
}

void TColObject::SetReadonly(bool r) {
  if (r == readonly_) return;
  readonly_ = r;
  if (!grid_ || grid_->Destroying()) return;
  // The column may not be in the grid's list, or may lie beyond its column count; then no tab stop
  // is changed.
  int i = grid_->ColData().IndexOf(this);
  if (i >= 0 && i < grid_->ColCount()) grid_->SetTabStops(i, !r);
  grid_->ControleerAllesAlleenLezen();
  grid_->InvalidateGrid();
}
