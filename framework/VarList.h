// The screen binding list: each screen registers, in tab order, which control
// or grid cell shows which variable; the list puts all values on screen in one
// sweep, writes a control's changed value back into its variable the moment
// the control reports it, and gives the screen's tab and focus order. One list
// serves the whole program (VarList); the screen that registers last owns it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/GebondenControls.h"
#include "platform/core/Classes.h"
#include "platform/Controls.h"
#include "platform/core/ShortString.h"

// A bound variable with its type fixed: a short string of a declared capacity,
// a 32-bit integer, an extended value or a 64-bit integer; or none (a control
// bound only for the tab and focus order). The variable is a C++ variable or a
// field in a record's bytes (little-endian integers, 10-byte extended values,
// a length byte and the characters of a short string).
class TVarRef {
 public:
  enum class Soort { Geen, ShortString, Int32, Extended, Int64 };
  TVarRef() = default;
  template <std::size_t N>
  TVarRef(platform::ShortString<N>& s)  // NOLINT: the registration calls take the variable itself
      : TVarRef(Soort::ShortString, reinterpret_cast<uint8_t*>(&s), static_cast<uint8_t>(N), false) {
    static_assert(sizeof(platform::ShortString<N>) == N + 1);
  }
  TVarRef(int32_t& v) : TVarRef(Soort::Int32, &v, 0, false) {}        // NOLINT
  TVarRef(long double& v) : TVarRef(Soort::Extended, &v, 0, false) {}  // NOLINT
  TVarRef(int64_t& v) : TVarRef(Soort::Int64, &v, 0, false) {}        // NOLINT

  // Fields in a record's bytes.
  static TVarRef RecordTekst(uint8_t* p, int capaciteit);  // capacity 1 to 255
  static TVarRef RecordInt(uint8_t* p) { return TVarRef(Soort::Int32, p, 0, true); }
  static TVarRef RecordExt(uint8_t* p) { return TVarRef(Soort::Extended, p, 0, true); }
  static TVarRef RecordInt64(uint8_t* p) { return TVarRef(Soort::Int64, p, 0, true); }

  Soort VarSoort() const { return soort_; }
  bool Aanwezig() const { return soort_ != Soort::Geen; }
  // The declared capacity of a short string; 0 for other variables.
  uint8_t Capaciteit() const { return capaciteit_; }
  const void* Adres() const { return adres_; }

  // The stored text (a length byte beyond the capacity reads as the capacity).
  std::string Tekst() const;
  // Stores the text cut to the capacity.
  void ZetTekst(const std::string& s) const;
  int32_t Int() const;
  void ZetInt(int32_t v) const;
  // EInvalidOp for a NaN, infinity or unnormal in a record field.
  long double Ext() const;
  void ZetExt(long double v) const;
  int64_t Int64() const;
  void ZetInt64(int64_t v) const;

 private:
  TVarRef(Soort s, void* adres, uint8_t capaciteit, bool inRecord)
      : soort_(s), adres_(adres), capaciteit_(capaciteit), inRecord_(inRecord) {}
  Soort soort_ = Soort::Geen;
  void* adres_ = nullptr;
  uint8_t capaciteit_ = 0;
  bool inRecord_ = false;
};

// The variable kind a value type is moved with: texts for 0 to 6 and 19,
// 32-bit integers for 7 to 9, extended values for 13 to 16, 64-bit integers
// for 17 and 18; none for the obsolete real kinds 10 to 12.
TVarRef::Soort VarSoortVanType(uint8_t type);

// One binding.
class TTransClass : public platform::TObject {
 public:
  uint8_t Type = 0;                         // a TvalType ordinal
  TVarRef Variabele;                        // the bound variable
  platform::TControl* Control = nullptr;    // the bound control
  IGebondenControl* Gebonden = nullptr;     // the control as a bound control, when it is one
  IGebondenGrid* Grid = nullptr;            // the control as a grid, when it is one
  int32_t ItemNr = 0;                       // the binding's own number, or the grid cell's item number
  int32_t Kol = 0, Rij = 0;                 // the grid cell, 0 for other controls
  bool HeeftVariabele = false;
  uint8_t Capaciteit() const { return Variabele.Capaciteit(); }
};

class TVarList : public platform::TList {
 public:
  TVarList();
  ~TVarList() override;

  // Used count 1 and the undo list emptied; the entries stay allocated.
  void Reset();
  // Entries in use including the dummy entry 0 (1 = empty).
  int Gebruikt() const { return gebruikt_; }
  // True when a binding in use has a control on `venster` (or is it).
  bool BindtIn(const platform::TWinControl& venster) const;

  // Appends one binding (reusing an entry after a reset) and returns its
  // number. EvalError when the variable cannot hold the value type's kind.
  int VoegToe(uint8_t type, const TVarRef& variabele, int32_t rij, int32_t kol, int32_t itemNr,
              platform::TControl* control);
  // Appends a grid cell's binding; cell (0, 0) first sets the grid's item
  // offset to the binding number.
  int VoegGridCelToe(uint8_t type, const TVarRef& variabele, int32_t rij, int32_t kol, IGebondenGrid& grid);
  // The index of the binding with the item number, or -1.
  int ZoekItem(int32_t itemNr) const;
  TTransClass* GeefEntry(int index) const;
  // The control of the first (last) binding that can take the focus; nullptr when none.
  platform::TWinControl* EersteFocusControl() const;
  platform::TWinControl* LaatsteFocusControl() const;
  // The tab order of the screen follows the order of registration.
  void ZetTabVolgorde();

  // The undo list of the screen's grids (nullptr until the grids' edit
  // commands hand one over; the list owns it).
  TKorUndoBasis* UndoList() const { return undo_.get(); }
  void ZetUndoList(std::unique_ptr<TKorUndoBasis> lijst) { undo_ = std::move(lijst); }

 protected:
  void Notify(platform::TObject* item, platform::TListNotification actie) override;

 private:
  int gebruikt_ = 1;
  std::unique_ptr<TKorUndoBasis> undo_;
};

// The one binding list of the program (never nullptr while the program runs).
extern TVarList* VarList;
// True while ZetAllesOpScherm runs: change notifications and refused-cell
// reports are ignored meanwhile.
extern bool BezigMetTonen;

// ---- Registration (each appends one binding to VarList) --------------------

void KoppelGridCelString(int32_t kol, int32_t rij, IGebondenGrid& grid, const TVarRef& waarde);
void KoppelGridCelInteger(int32_t kol, int32_t rij, IGebondenGrid& grid, int32_t& waarde);
void KoppelGridCelExtended(int32_t kol, int32_t rij, IGebondenGrid& grid, long double& waarde);
void KoppelGridCelInt64(int32_t kol, int32_t rij, IGebondenGrid& grid, int64_t& waarde);

// Radio groups (the plain and the extended one): value type 0 or 9.
void KoppelRadioGroepString(IGebondenControl& groep, const TVarRef& waarde);
void KoppelRadioGroepInteger(IGebondenControl& groep, int32_t& waarde);
inline void KoppelRadioGroepExtString(IGebondenControl& groep, const TVarRef& waarde) {
  KoppelRadioGroepString(groep, waarde);
}
inline void KoppelRadioGroepExtInteger(IGebondenControl& groep, int32_t& waarde) {
  KoppelRadioGroepInteger(groep, waarde);
}
// Check box: a one-character text ("j" or empty), value type 0, or an integer, 9.
void KoppelCheckBoxString(IGebondenControl& box, const TVarRef& waarde);
void KoppelCheckBoxInteger(IGebondenControl& box, int32_t& waarde);
// Calculated label and combo box: the control's HetType.
void KoppelCalcLabelInteger(IGebondenControl& label, int32_t& waarde);
void KoppelCalcLabelExtended(IGebondenControl& label, long double& waarde);
void KoppelCalcLabelString(IGebondenControl& label, const TVarRef& waarde);
void KoppelMemo(IGebondenControl& memo, const TVarRef& waarde);
void KoppelComboBoxInteger(IGebondenControl& box, int32_t& waarde);
// The same for numbers in a record's bytes (TVarRef::RecordInt, RecordExt):
// EvalError when the variable is not of the call's kind.
void KoppelRadioGroepInteger(IGebondenControl& groep, const TVarRef& waarde);
void KoppelCheckBoxInteger(IGebondenControl& box, const TVarRef& waarde);
void KoppelCalcLabelInteger(IGebondenControl& label, const TVarRef& waarde);
void KoppelCalcLabelExtended(IGebondenControl& label, const TVarRef& waarde);
void KoppelComboBoxInteger(IGebondenControl& box, const TVarRef& waarde);
void KoppelComboBoxString(IGebondenControl& box, const TVarRef& waarde);
void KoppelGridCelInteger(int32_t kol, int32_t rij, IGebondenGrid& grid, const TVarRef& waarde);
void KoppelGridCelExtended(int32_t kol, int32_t rij, IGebondenGrid& grid, const TVarRef& waarde);
void KoppelGridCelInt64(int32_t kol, int32_t rij, IGebondenGrid& grid, const TVarRef& waarde);
// Any windowed control, for the tab and focus order only.
void KoppelControl(platform::TWinControl& control);

// ---- Transfers ----------------------------------------------------------------

// The variable's value as a value record (all zeros for the obsolete kinds; a
// binding without variable gets only the kind).
void WaardeNaarRecord(const TTransClass& binding, TWaardeRec& waarde);
// Puts the variable's value on the control.
void ZetWaardeOpScherm(TTransClass& binding);
// Reads an enabled control back; a changed value is stored, the change flags
// are set and the binding host is told (MeldSchermUpdate).
void LeesWaardeVanScherm(TTransClass& binding);
// Puts the values of all bindings on their controls. The flag has no effect.
void ZetAllesOpScherm(int vlag = 0);

// Called by every bound control when its value may have changed.
void ControlGewijzigd(int32_t itemNr, platform::TControl* control);
// Called by a grid that refused a cell's input: the grid's cell message
// (CelBericht.h: the grid's component index, or the largest 32-bit integer when
// it has no current cell, with the cell's column, row and item number).
void FocusGridCel(IGebondenGrid& grid, const platform::TMessage& celBericht);

// The message a grid is sent to its cell with.
constexpr platform::UINT WM_NAARGRIDCEL = platform::WM_USER + 402;

// The control when it can take the focus (a grid when KanFocusKrijgen);
// nullptr otherwise.
platform::TWinControl* IsFocusbaar(platform::TControl* control);
