/*
 * Binds controls and grid cells to program variables or record fields and carries values both
 * ways. The Koppel functions check the variable's kind and register a TTransClass entry in the
 * global VarList, where the entry's index is its binding number. ZetAllesOpScherm then shows the
 * registered variables, and ControlGewijzigd looks up the entry of an edited control and stores
 * its value. Both directions pass through a TWaardeRec and through VarSoortVanType, which maps
 * value types to storage kinds. Reset starts a new round of bindings and must come before the next
 * set is registered.
 */
#include "framework/VarList.h"

#include <cstring>
#include <limits>

#include "framework/core/Afronding.h"
#include "framework/CelBericht.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Extended.h"

// ---- TVarRef ----------------------------------------------------------------------

namespace {

// Builds the value byte by byte, lowest first, so the address needs no alignment and the machine's
// byte order plays no part. The bytes 2C 01 00 00 give 300.
template <class T>
T LeesLE(const void* p) {
  auto* b = static_cast<const uint8_t*>(p);
  uint64_t u = 0;
  // The byte is widened before the shift; shifting an int by 32 or more is undefined.
  for (std::size_t i = 0; i < sizeof(T); ++i) u |= uint64_t(b[i]) << (8 * i);
  return static_cast<T>(u);
}

// A negative value is sign-extended to 64 bits first, but only the low sizeof(T) bytes are
// written, so -1 as int32_t becomes four bytes FF.
template <class T>
void SchrijfLE(void* p, T v) {
  auto* b = static_cast<uint8_t*>(p);
  auto u = static_cast<uint64_t>(v);
  for (std::size_t i = 0; i < sizeof(T); ++i) b[i] = static_cast<uint8_t>(u >> (8 * i));
}

}  // namespace

TVarRef TVarRef::RecordTekst(uint8_t* p, int capaciteit) {
  // The length of a short string fits in one byte. Without this test the cast below would turn a
  // capacity of 256 into 0.
  if (capaciteit < 1 || capaciteit > 255)
    throw EvalError("Tekstveld met capaciteit " + IntNaarStr(capaciteit) + " kan niet gekoppeld worden");
  return TVarRef(Soort::ShortString, p, static_cast<uint8_t>(capaciteit), true);
}

std::string TVarRef::Tekst() const { return platform::LeesShortString(adres_, capaciteit_); }

void TVarRef::ZetTekst(const std::string& s) const { platform::SchrijfShortString(adres_, capaciteit_, s); }

// A record field is read as bytes, since it can lie at an unaligned address; a plain variable is
// read through its own type. The other number accessors make the same split.
int32_t TVarRef::Int() const { return inRecord_ ? LeesLE<int32_t>(adres_) : *static_cast<int32_t*>(adres_); }

void TVarRef::ZetInt(int32_t v) const {
  if (inRecord_) SchrijfLE(adres_, v);
  else *static_cast<int32_t*>(adres_) = v;
}

long double TVarRef::Ext() const {
  if (!inRecord_) return *static_cast<long double*>(adres_);
  long double x = 0;
  // Bytes that form no readable number raise EInvalidOp. LeesWaardeVanScherm catches it and
  // overwrites the field; WaardeNaarRecord lets it through to its caller.
  if (!platform::LeesExtended(adres_, x)) throw platform::EInvalidOp("Ongeldige drijvende-kommawaarde in een gekoppeld veld");
  return x;
}

void TVarRef::ZetExt(long double v) const {
  if (inRecord_) platform::SchrijfExtended(adres_, v);
  else *static_cast<long double*>(adres_) = v;
}

int64_t TVarRef::Int64() const { return inRecord_ ? LeesLE<int64_t>(adres_) : *static_cast<int64_t*>(adres_); }

void TVarRef::ZetInt64(int64_t v) const {
  if (inRecord_) SchrijfLE(adres_, v);
  else *static_cast<int64_t*>(adres_) = v;
}

// Types 10 to 12 and those above 19 have no storage kind. VoegToe and the transfers share this
// mapping, so a binding accepted at registration is read as the same kind later.
TVarRef::Soort VarSoortVanType(uint8_t type) {
  if (type <= 6 || type == 19) return TVarRef::Soort::ShortString;
  if (type >= 7 && type <= 9) return TVarRef::Soort::Int32;
  if (type >= 13 && type <= 16) return TVarRef::Soort::Extended;
  if (type == 17 || type == 18) return TVarRef::Soort::Int64;
  return TVarRef::Soort::Geen;
}

// ---- TVarList ---------------------------------------------------------------------

TVarList* VarList = nullptr;
// True while ZetAllesOpScherm fills the controls; ControlGewijzigd and FocusGridCel then leave the
// variables and the focus alone.
bool BezigMetTonen = false;

namespace {
// The list lives as long as the program; it is released at its end.
struct VarListHouder {
  VarListHouder() { VarList = new TVarList; }
  ~VarListHouder() {
    TVarList* l = VarList;
    // Cleared before the release, so code that tests VarList during the destruction finds no list.
    VarList = nullptr;
    platform::Free(l);
  }
} varListHouder;

std::string SoortNaam(TVarRef::Soort s) {
  switch (s) {
    case TVarRef::Soort::ShortString: return "tekst";
    case TVarRef::Soort::Int32: return "integer";
    case TVarRef::Soort::Extended: return "extended";
    case TVarRef::Soort::Int64: return "int64";
    case TVarRef::Soort::Geen: break;
  }
  return "geen";
}
}  // namespace

// Index 0 holds a null entry, so binding numbers start at 1 and the loops over bindings do too.
TVarList::TVarList() { Add(nullptr); }

// Clear has to run here: once this destructor is done, virtual calls no longer reach the Notify
// below and the entries would not be freed.
TVarList::~TVarList() { Clear(); }

// The list owns its entries: one that is deleted from it is freed here.
void TVarList::Notify(platform::TObject* item, platform::TListNotification actie) {
  if (actie == platform::lnDeleted) platform::Free(item);
}

void TVarList::Reset() {
  // The entries themselves stay allocated for reuse. Those from gebruikt_ on hold data of an
  // earlier round, so loops must stop at gebruikt_ and not at Count().
  gebruikt_ = 1;
  if (undo_) undo_->Wis();
}

int TVarList::VoegToe(uint8_t type, const TVarRef& variabele, int32_t rij, int32_t kol, int32_t itemNr,
                      platform::TControl* control) {
  // Both checks come before any change, so a refused binding leaves the list and the count as they
  // were.
  if (type >= AantalValTypes)
    throw EvalError("Onbekend waardetype " + IntNaarStr(type) + " bij koppeling " + IntNaarStr(gebruikt_));
  TVarRef::Soort nodig = VarSoortVanType(type);
  // A binding without a variable, or with a type that has no storage kind, is accepted unchecked;
  // the transfers skip it or show an empty value.
  if (variabele.Aanwezig() && nodig != TVarRef::Soort::Geen && nodig != variabele.VarSoort())
    throw EvalError("Koppeling " + IntNaarStr(gebruikt_) + ": waardetype " + IntNaarStr(type) +
                    " past niet in een variabele van het type " + SoortNaam(variabele.VarSoort()));
  TTransClass* t;
  // A new entry is made only when no old one is left. After 40 bindings and a Reset, 10 new
  // bindings refill entries 1 to 10 and Count() stays 41.
  if (gebruikt_ == Count()) {
    t = new TTransClass;
    Add(t);
  } else {
    t = GeefEntry(gebruikt_);
  }
  t->Type = type;
  t->Variabele = variabele;
  t->Control = control;
  // The interfaces are looked up once here, so the transfers need no casts. Each is null when the
  // control does not offer it or when there is no control.
  t->Gebonden = dynamic_cast<IGebondenControl*>(control);
  t->Grid = dynamic_cast<IGebondenGrid*>(control);
  t->ItemNr = itemNr;
  t->Kol = kol;
  t->Rij = rij;
  t->HeeftVariabele = variabele.Aanwezig();
  return gebruikt_++;
}

int TVarList::VoegGridCelToe(uint8_t type, const TVarRef& variabele, int32_t rij, int32_t kol,
                             IGebondenGrid& grid) {
  // Cell (0, 0) is about to get number gebruikt_, which the grid receives as its offset before it
  // is asked for an item number. That cell therefore has to be registered before the grid's other
  // cells.
  if (kol == 0 && rij == 0) grid.SetItemOffset(gebruikt_);
  int32_t itemNr = grid.ItemNummer(kol, rij);
  return VoegToe(type, variabele, rij, kol, itemNr, &grid.AlsControl());
}

bool TVarList::BindtIn(const platform::TWinControl& venster) const {
  for (int i = 1; i < gebruikt_; ++i) {
    const platform::TControl* c = GeefEntry(i)->Control;
    if (c && venster.ContainsControl(c)) return true;
  }
  return false;
}

TTransClass* TVarList::GeefEntry(int index) const { return static_cast<TTransClass*>(Get(index)); }

int TVarList::ZoekItem(int32_t itemNr) const {
  // Item numbers share the range of the binding numbers, so a number outside it is not searched
  // for.
  if (itemNr <= 0 || itemNr >= gebruikt_) return -1;
  // For an ordinary control the item number equals the binding number, so this direct try
  // succeeds; the scan below serves the cases where they differ.
  if (GeefEntry(itemNr)->ItemNr == itemNr) return itemNr;
  for (int i = 1; i < gebruikt_; ++i)
    if (GeefEntry(i)->ItemNr == itemNr) return i;
  return -1;
}

platform::TWinControl* TVarList::EersteFocusControl() const {
  for (int i = 1; i < gebruikt_; ++i)
    if (platform::TWinControl* c = IsFocusbaar(GeefEntry(i)->Control)) return c;
  return nullptr;
}

platform::TWinControl* TVarList::LaatsteFocusControl() const {
  for (int i = gebruikt_ - 1; i >= 1; --i)
    if (platform::TWinControl* c = IsFocusbaar(GeefEntry(i)->Control)) return c;
  return nullptr;
}

void TVarList::ZetTabVolgorde() {
  int volgorde = 0;
  for (int i = 1; i < gebruikt_; ++i) {
    platform::TControl* c = GeefEntry(i)->Control;
    // Controls without a window take no number. A grid passes once for each bound cell and uses up
    // a number each time, so the numbers can have gaps.
    if (c && c->IsWindowed()) static_cast<platform::TWinControl*>(c)->SetTabOrder(volgorde++);
  }
}

platform::TWinControl* IsFocusbaar(platform::TControl* control) {
  if (!control) return nullptr;
  // A grid is asked first, because it decides by KanFocusKrijgen and not by the general CanFocus.
  if (auto* grid = dynamic_cast<IGebondenGrid*>(control)) return grid->KanFocusKrijgen() ? &grid->AlsGrid() : nullptr;
  if (!control->IsWindowed()) return nullptr;
  auto* w = static_cast<platform::TWinControl*>(control);
  return w->CanFocus() ? w : nullptr;
}

// ---- Registration -----------------------------------------------------------------

namespace {

TVarList& Lijst() {
  // Registering without a list is an error, whereas ZetAllesOpScherm and ControlGewijzigd simply
  // return.
  if (!VarList) throw EvalError("Er is geen koppellijst");
  return *VarList;
}

void EisSoort(IGebondenControl& c, TKoppelSoort soort, const char* aanroep) {
  if (c.KoppelSoort() != soort) throw EvalError(std::string(aanroep) + ": dit control kan zo niet gekoppeld worden");
}

// Registers an ordinary control; its item number becomes the binding number.
void Koppel(IGebondenControl& c, TKoppelSoort soort, const char* aanroep, uint8_t type, const TVarRef& waarde) {
  EisSoort(c, soort, aanroep);
  TVarList& l = Lijst();
  // Gebruikt() is the number VoegToe is about to hand out, so item number and binding number are
  // equal. The control learns it only after the registration has succeeded.
  int nr = l.VoegToe(type, waarde, 0, 0, l.Gebruikt(), &c.AlsControl());
  c.SetItemNr(nr);
}

// A string call needs a short string (whatever the control's value type).
const TVarRef& EisTekst(const TVarRef& waarde, const char* aanroep) {
  // The reference is passed on unchanged, so the check can stand inside the argument list and runs
  // before anything is registered.
  if (waarde.VarSoort() != TVarRef::Soort::ShortString)
    throw EvalError(std::string(aanroep) + ": de variabele is geen tekst");
  return waarde;
}

}  // namespace

void KoppelGridCelString(int32_t kol, int32_t rij, IGebondenGrid& grid, const TVarRef& waarde) {
  // The value type of a cell comes from its column, so all rows of a column share it.
  Lijst().VoegGridCelToe(grid.KolomValidatie(kol), EisTekst(waarde, "KoppelGridCelString"), rij, kol, grid);
}
void KoppelGridCelInteger(int32_t kol, int32_t rij, IGebondenGrid& grid, int32_t& waarde) {
  Lijst().VoegGridCelToe(grid.KolomValidatie(kol), waarde, rij, kol, grid);
}
void KoppelGridCelExtended(int32_t kol, int32_t rij, IGebondenGrid& grid, long double& waarde) {
  Lijst().VoegGridCelToe(grid.KolomValidatie(kol), waarde, rij, kol, grid);
}
void KoppelGridCelInt64(int32_t kol, int32_t rij, IGebondenGrid& grid, int64_t& waarde) {
  Lijst().VoegGridCelToe(grid.KolomValidatie(kol), waarde, rij, kol, grid);
}

// Radio groups and check boxes get a fixed value type, one character or integer. Combo boxes and
// calculated labels supply their own through HetType, which VoegToe then checks against the
// variable.
void KoppelRadioGroepString(IGebondenControl& groep, const TVarRef& waarde) {
  Koppel(groep, TKoppelSoort::RadioGroep, "KoppelRadioGroepString", val1KarStr,
         EisTekst(waarde, "KoppelRadioGroepString"));
}
void KoppelRadioGroepInteger(IGebondenControl& groep, int32_t& waarde) {
  Koppel(groep, TKoppelSoort::RadioGroep, "KoppelRadioGroepInteger", valInt, waarde);
}
void KoppelCheckBoxString(IGebondenControl& box, const TVarRef& waarde) {
  Koppel(box, TKoppelSoort::CheckBox, "KoppelCheckBoxString", val1KarStr, EisTekst(waarde, "KoppelCheckBoxString"));
}
void KoppelCheckBoxInteger(IGebondenControl& box, int32_t& waarde) {
  Koppel(box, TKoppelSoort::CheckBox, "KoppelCheckBoxInteger", valInt, waarde);
}
void KoppelCalcLabelInteger(IGebondenControl& label, int32_t& waarde) {
  Koppel(label, TKoppelSoort::CalcLabel, "KoppelCalcLabelInteger", label.HetType(), waarde);
}
void KoppelCalcLabelExtended(IGebondenControl& label, long double& waarde) {
  Koppel(label, TKoppelSoort::CalcLabel, "KoppelCalcLabelExtended", label.HetType(), waarde);
}
void KoppelCalcLabelString(IGebondenControl& label, const TVarRef& waarde) {
  Koppel(label, TKoppelSoort::CalcLabel, "KoppelCalcLabelString", label.HetType(),
         EisTekst(waarde, "KoppelCalcLabelString"));
}
void KoppelMemo(IGebondenControl& memo, const TVarRef& waarde) {
  Koppel(memo, TKoppelSoort::Memo, "KoppelMemo", valTekst, EisTekst(waarde, "KoppelMemo"));
}
void KoppelComboBoxInteger(IGebondenControl& box, int32_t& waarde) {
  Koppel(box, TKoppelSoort::ComboBox, "KoppelComboBoxInteger", box.HetType(), waarde);
}
void KoppelComboBoxString(IGebondenControl& box, const TVarRef& waarde) {
  Koppel(box, TKoppelSoort::ComboBox, "KoppelComboBoxString", box.HetType(), EisTekst(waarde, "KoppelComboBoxString"));
}
namespace {
// The overloads below take a TVarRef, which can also point into a record. Its kind is known only
// at run time, so it is tested here; with an int32_t& or long double& the compiler does that.
const TVarRef& EisSoort(const TVarRef& waarde, TVarRef::Soort soort, const char* aanroep) {
  if (waarde.VarSoort() != soort)
    throw EvalError(std::string(aanroep) + ": de variabele is geen " +
                    (soort == TVarRef::Soort::Int32 ? "integer" : "extended"));
  return waarde;
}
}  // namespace

void KoppelRadioGroepInteger(IGebondenControl& groep, const TVarRef& waarde) {
  Koppel(groep, TKoppelSoort::RadioGroep, "KoppelRadioGroepInteger", valInt,
         EisSoort(waarde, TVarRef::Soort::Int32, "KoppelRadioGroepInteger"));
}
void KoppelCheckBoxInteger(IGebondenControl& box, const TVarRef& waarde) {
  Koppel(box, TKoppelSoort::CheckBox, "KoppelCheckBoxInteger", valInt,
         EisSoort(waarde, TVarRef::Soort::Int32, "KoppelCheckBoxInteger"));
}
void KoppelCalcLabelInteger(IGebondenControl& label, const TVarRef& waarde) {
  Koppel(label, TKoppelSoort::CalcLabel, "KoppelCalcLabelInteger", label.HetType(),
         EisSoort(waarde, TVarRef::Soort::Int32, "KoppelCalcLabelInteger"));
}
void KoppelCalcLabelExtended(IGebondenControl& label, const TVarRef& waarde) {
  Koppel(label, TKoppelSoort::CalcLabel, "KoppelCalcLabelExtended", label.HetType(),
         EisSoort(waarde, TVarRef::Soort::Extended, "KoppelCalcLabelExtended"));
}
void KoppelComboBoxInteger(IGebondenControl& box, const TVarRef& waarde) {
  Koppel(box, TKoppelSoort::ComboBox, "KoppelComboBoxInteger", box.HetType(),
         EisSoort(waarde, TVarRef::Soort::Int32, "KoppelComboBoxInteger"));
}

void KoppelGridCelInteger(int32_t kol, int32_t rij, IGebondenGrid& grid, const TVarRef& waarde) {
  Lijst().VoegGridCelToe(grid.KolomValidatie(kol), EisSoort(waarde, TVarRef::Soort::Int32, "KoppelGridCelInteger"),
                         rij, kol, grid);
}
void KoppelGridCelExtended(int32_t kol, int32_t rij, IGebondenGrid& grid, const TVarRef& waarde) {
  Lijst().VoegGridCelToe(grid.KolomValidatie(kol),
                         EisSoort(waarde, TVarRef::Soort::Extended, "KoppelGridCelExtended"), rij, kol, grid);
}
void KoppelGridCelInt64(int32_t kol, int32_t rij, IGebondenGrid& grid, const TVarRef& waarde) {
  Lijst().VoegGridCelToe(grid.KolomValidatie(kol), EisSoort(waarde, TVarRef::Soort::Int64, "KoppelGridCelInt64"),
                         rij, kol, grid);
}

void KoppelControl(platform::TWinControl& control) {
  TVarList& l = Lijst();
  // Without a variable the entry counts only for focus, tab order and BindtIn; both transfers skip
  // it. The type valInt merely has to pass the type check.
  l.VoegToe(valInt, TVarRef(), 0, 0, l.Gebruikt(), &control);
}

// ---- Transfers ----------------------------------------------------------------------

void WaardeNaarRecord(const TTransClass& b, TWaardeRec& w) {
  // Cleared first, so the fields of the other kinds are zero or empty whatever the caller passed
  // in.
  w = TWaardeRec{};
  TVarRef::Soort soort = VarSoortVanType(b.Type);
  if (soort == TVarRef::Soort::Geen) return;  // the obsolete real kinds stay all zero
  switch (soort) {
    // The many value types shrink to one per kind, so type 8 is passed on as valInt. Text alone
    // keeps a distinction: types 0 and 1 go as one character, the rest as valTekst.
    case TVarRef::Soort::ShortString: w.Soort = b.Type <= 1 ? val1KarStr : valTekst; break;
    case TVarRef::Soort::Int32: w.Soort = valInt; break;
    case TVarRef::Soort::Extended: w.Soort = valExt; break;
    case TVarRef::Soort::Int64: w.Soort = valInt64; break;
    case TVarRef::Soort::Geen: break;
  }
  // The kind is already set here, so a binding without a variable still gives an empty value of
  // the right kind.
  if (!b.HeeftVariabele) return;
  switch (soort) {
    case TVarRef::Soort::ShortString: w.Tekst = b.Variabele.Tekst(); break;
    case TVarRef::Soort::Int32: w.Int = b.Variabele.Int(); break;
    case TVarRef::Soort::Extended: w.Ext = b.Variabele.Ext(); break;
    case TVarRef::Soort::Int64: w.Int64 = b.Variabele.Int64(); break;
    case TVarRef::Soort::Geen: break;
  }
}

namespace {

// A disabled control is enabled for the transfer and disabled again right after.
struct TijdelijkAan {
  platform::TControl& c;
  bool was;
  explicit TijdelijkAan(platform::TControl& control) : c(control), was(control.Enabled()) {
    if (!was) c.SetEnabled(true);
  }
  // As a destructor this also runs when SetWaarde throws, so the control does not stay enabled by
  // accident.
  ~TijdelijkAan() {
    if (!was) c.SetEnabled(false);
  }
};

}  // namespace

void ZetWaardeOpScherm(TTransClass& b) {
  if (!b.HeeftVariabele || !b.Control) return;
  TWaardeRec w;
  // The order of the tests matters: a grid needs its column and row, and calculated labels and
  // radio groups are filled without being enabled first. The last branch takes the remaining bound
  // controls.
  if (b.Gebonden && b.Gebonden->KoppelSoort() == TKoppelSoort::CalcLabel) {
    WaardeNaarRecord(b, w);
    b.Gebonden->SetWaarde(w);
  } else if (b.Grid) {
    WaardeNaarRecord(b, w);
    TijdelijkAan aan(*b.Control);
    b.Grid->SetWaarde(b.Kol, b.Rij, w);
  } else if (b.Gebonden && b.Gebonden->KoppelSoort() == TKoppelSoort::RadioGroep) {
    WaardeNaarRecord(b, w);
    b.Gebonden->SetWaarde(w);
  } else if (b.Gebonden) {
    WaardeNaarRecord(b, w);
    TijdelijkAan aan(*b.Control);
    b.Gebonden->SetWaarde(w);
  }
}

void LeesWaardeVanScherm(TTransClass& b) {
  // A disabled control is not read, so its variable keeps the value it had.
  if (!b.HeeftVariabele || !b.Control || !b.Control->Enabled()) return;
  TWaardeRec w;
  if (b.Grid) {
    b.Grid->GetWaarde(b.Kol, b.Rij, w);
  } else if (b.Gebonden && b.Gebonden->KoppelSoort() != TKoppelSoort::CalcLabel) {
    b.Gebonden->GetWaarde(w);
  } else {
    // Calculated labels only show values, and a control bound by KoppelControl alone has nothing
    // to read.
    return;
  }
  // The kind comes from the value the control delivered, not from the type given at registration.
  // A mismatch throws before the variable is touched.
  TVarRef::Soort soort = VarSoortVanType(w.Soort);
  if (soort == TVarRef::Soort::Geen) return;
  const TVarRef& v = b.Variabele;
  if (soort != v.VarSoort())
    throw EvalError("Waarde van het type " + IntNaarStr(w.Soort) + " past niet in de variabele van item " +
                    IntNaarStr(b.ItemNr));
  bool anders = false;
  switch (soort) {
    case TVarRef::Soort::ShortString: {
      // Cut first, so that an unchanged text longer than the field is no change.
      std::string nieuw = w.Tekst.Str().substr(0, v.Capaciteit());
      if (nieuw != v.Tekst()) {
        v.ZetTekst(nieuw);
        anders = true;
      }
      break;
    }
    case TVarRef::Soort::Int32:
      if (w.Int != v.Int()) {
        v.ZetInt(w.Int);
        anders = true;
      }
      break;
    case TVarRef::Soort::Extended: {
      bool gelijk = false;
      try {
        // Reading the old value can throw; the write below does not depend on it.
        gelijk = IsGelijk(w.Ext, v.Ext());
      } catch (const platform::EInvalidOp&) {
        gelijk = false;  // a field that cannot be read takes the new value
      }
      if (!gelijk) {
        v.ZetExt(w.Ext);
        anders = true;
      }
      break;
    }
    case TVarRef::Soort::Int64:
      if (w.Int64 != v.Int64()) {
        v.ZetInt64(w.Int64);
        anders = true;
      }
      break;
    case TVarRef::Soort::Geen: break;
  }
  // Equal values end here, so leaving a field without an edit does not mark the file as changed.
  if (!anders) return;
  BestandGewijzigd = true;
  SchermGewijzigd = true;
  // Comes last, when the variable and both flags already hold the new state.
  MeldSchermUpdate(b.ItemNr);
}

void ZetAllesOpScherm(int /*vlag*/) {
  if (!VarList) return;
  // The destructor lowers the flag even when a transfer throws; otherwise later edits would be
  // ignored.
  struct Tonen {
    Tonen() { BezigMetTonen = true; }
    ~Tonen() { BezigMetTonen = false; }
  } tonen;
  for (int i = 1; i < VarList->Gebruikt(); ++i) ZetWaardeOpScherm(*VarList->GeefEntry(i));
}

void ControlGewijzigd(int32_t itemNr, platform::TControl* control) {
  // Set before the tests, so it also holds for changes that are not stored.
  InvoerGeldig = true;
  // While values are being shown the controls change through the program; reading them back would
  // count as edits by the user.
  if (BezigMetTonen || itemNr >= MaxItemNr || !VarList) return;
  int i = VarList->ZoekItem(itemNr);
  if (i < 0) return;
  TTransClass* b = VarList->GeefEntry(i);
  // After a Reset the number may belong to another control. The comparison keeps a control of an
  // earlier round from writing into that variable.
  if (b->Control == control) LeesWaardeVanScherm(*b);
}

void FocusGridCel(IGebondenGrid& grid, const platform::TMessage& celBericht) {
  if (BezigMetTonen || !grid.KanFocusKrijgen()) return;
  TCelPositie cel = LeesCelBericht(celBericht.WParam, celBericht.LParam);
  // The largest integer as component stops the jump and leaves InvoerGeldig untouched.
  if (cel.Component == std::numeric_limits<int32_t>::max()) return;
  // From here on the input counts as invalid, even when the cell turns out not to be bound; the
  // next ControlGewijzigd makes it valid again.
  InvoerGeldig = false;
  if (!VarList) return;
  int32_t itemNr = cel.ItemNr;
  int i = VarList->ZoekItem(itemNr);
  // The item must belong to this very grid, or the focus would go to a grid that does not hold the
  // cell.
  if (i < 1 || i >= VarList->Gebruikt() || VarList->GeefEntry(i)->Control != &grid.AlsControl()) return;
  grid.AlsGrid().SetFocus();
  // Posted and not sent, so the grid moves to the cell only after the messages of the focus change
  // have been handled.
  platform::PostMessage(grid.AlsGrid().Handle(), WM_NAARGRIDCEL, celBericht.WParam, celBericht.LParam);
}
