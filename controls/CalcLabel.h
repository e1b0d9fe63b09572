// The calculated label: shows a computed value of a value type that the
// binding list hands to it, formatted as a cell of the column grid.
#pragma once
#include <cstdint>
#include <string>

#include "controls/KorLabel.h"
#include "framework/GebondenControls.h"
#include "framework/yxAlgAll.h"
#include "platform/core/Exceptions.h"

// The error for a value record of a kind the label cannot show.
class EvalFout : public platform::Exception {
 public:
  using platform::Exception::Exception;
};

class TKolomGrid;

class TCustomCalcLabel : public TKorCustomLabel, public IGebondenControl {
 public:
  explicit TCustomCalcLabel(platform::TComponent* owner);

  platform::TControl& AlsControl() override { return *this; }
  TKoppelSoort KoppelSoort() const override { return TKoppelSoort::CalcLabel; }
  // The binding list's item number (0 until bound).
  int32_t ItemNr() const override { return itemNr_; }
  void SetItemNr(int32_t n) override { itemNr_ = n; }

  TvalType HetType() const override { return type_; }
  // A text, date, period or year-text type sizes the label to its text; a
  // number type does not.
  void SetHetType(TvalType t);
  // The length: the type's default when none is given.
  int MaxLength() const { return StandaardLengte(lengte_, type_); }
  void SetMaxLength(int n);
  uint8_t Decimalen() const { return decimalen_; }
  void SetDecimalen(uint8_t d) { decimalen_ = d; }
  TValutaDisp ValutaDisp() const { return valuta_; }
  void SetValutaDisp(TValutaDisp v) { valuta_ = v; }
  // The sign text: empty for vdGeen, ValutaTekst for vdNormaal, the own text
  // (at most 3 characters, trimmed) for vdSpeciaal.
  std::string ValutaStr() const;
  void SetValutaStr(const std::string& s);

  // Shows the value: EvalFout for a record whose kind does not suit HetType.
  void SetWaarde(const TWaardeRec& waarde) override;
  // The label's kind; a label holds no value to read back.
  void GetWaarde(TWaardeRec& waarde) override;

  // The caption a new label shows: the type's shape ("A", "J/N", nines, ...).
  std::string VoorbeeldTekst() const;

  // The column grid and column under which the label is aligned; no grid
  // sets the column to -1.
  TKolomGrid* KolomGrid() const { return grid_; }
  void SetKolomGrid(TKolomGrid* grid);
  int32_t KolomNr() const { return kolomNr_; }
  void SetKolomNr(int32_t nr) { kolomNr_ = nr; }
  // Reads false; writing aligns the label: the column is kept within the
  // grid's columns and the grid lays itself out again. An error forgets the grid.
  bool Adjust() const { return false; }
  void SetAdjust(bool);
  void Notification(platform::TComponent* component, platform::TOperation operatie) override;

 protected:
  void Paint() override;

 private:
  int32_t itemNr_ = 0;
  TvalType type_ = valInt;
  int lengte_ = 0;
  uint8_t decimalen_ = 0;
  TValutaDisp valuta_ = vdGeen;
  std::string eigenTeken_;
  TKolomGrid* grid_ = nullptr;
  int32_t kolomNr_ = -1;
};

class TCalcLabel : public TCustomCalcLabel {
 public:
  explicit TCalcLabel(platform::TComponent* owner) : TCustomCalcLabel(owner) {}
};

// The record kind suits the value type (the kinds a grid cell or calculated
// label of that type accepts).
bool SoortPastBijType(TvalType soort, TvalType type);
