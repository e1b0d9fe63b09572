// What the binding list and the form bases need of the system's own controls:
// the bound controls (check box, memo, combo box, radio groups, calculated
// label), the column grid, and the controls that answer the form-wide switches
// or carry screen texts with year tokens. The controls implement these
// interfaces; the framework never needs their classes.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "framework/KorBasis.h"
#include "framework/yxAlgAll.h"
#include "platform/Controls.h"
#include "platform/core/StringList.h"

// The error a bound control raises when a value record of a kind it cannot
// hold reaches it; the binding list raises it too for a variable that cannot
// hold the kind of a binding or of a value read back. It passes to the caller
// of the transfer.
class EvalError : public platform::Exception {
 public:
  using platform::Exception::Exception;
};

// The kind of a bound control; it decides how the binding list moves values.
enum class TKoppelSoort { CalcLabel, RadioGroep, CheckBox, Memo, ComboBox };

// A control bound to one variable through the binding list.
class IGebondenControl {
 public:
  virtual ~IGebondenControl() = default;
  virtual platform::TControl& AlsControl() = 0;
  virtual TKoppelSoort KoppelSoort() const = 0;
  // Shows the value; EvalError for a kind the control cannot hold.
  virtual void SetWaarde(const TWaardeRec& waarde) = 0;
  virtual void GetWaarde(TWaardeRec& waarde) = 0;
  // The item number the control reports its changes with (ControlGewijzigd).
  virtual int32_t ItemNr() const = 0;
  virtual void SetItemNr(int32_t itemNr) = 0;
  // The value type of a calculated label or combo box (`HetType`).
  virtual TvalType HetType() const { return valTekst; }
  // A memo runs its exit handling (which reports a changed text); others nothing.
  virtual void VerwerkVerlaten() {}
};

// A control that answers the form-wide read-only switch (grids, card boxes,
// radio groups, check boxes, combo boxes); the control ignores it while its
// own NegeerAlleenLezen is set.
class IAlleenLezenControl {
 public:
  virtual ~IAlleenLezenControl() = default;
  virtual void ZetAlleenLezen(bool aan) = 0;
};

// A control whose grids follow the overwrite mode of the main window (the
// column grid, the card box).
class IOverschrijfControl {
 public:
  virtual ~IOverschrijfControl() = default;
  virtual void ZetOverschrijfModus(bool aan) = 0;
};

// The column grid as the binding list and the form bases use it.
class IGebondenGrid : public IAlleenLezenControl, public IOverschrijfControl {
 public:
  platform::TWinControl& AlsGrid() { return static_cast<platform::TWinControl&>(AlsControl()); }
  virtual platform::TControl& AlsControl() = 0;
  // The value type of a column (`KolomValidatie`).
  virtual TvalType KolomValidatie(int32_t kol) const = 0;
  virtual void SetItemOffset(int32_t offset) = 0;
  // The item number of a cell; with cells registered in numbering order from
  // (0, 0) it equals the cell's binding number.
  virtual int32_t ItemNummer(int32_t kol, int32_t rij) const = 0;
  virtual void SetWaarde(int32_t kol, int32_t rij, const TWaardeRec& waarde) = 0;
  virtual void GetWaarde(int32_t kol, int32_t rij, TWaardeRec& waarde) = 0;
  // Whether the grid can take the focus (`KanFocusKrijgen`).
  virtual bool KanFocusKrijgen() const = 0;
  // Makes the cell the current cell (`GaNaarCel`).
  virtual void GaNaarCel(int32_t kol, int32_t rij) = 0;
  // The current cell, in the numbering GaNaarCel takes.
  virtual void HuidigeCel(int32_t& kol, int32_t& rij) const = 0;
  // Commits the input of the cell editor; a refused input clears InvoerGeldig
  // through FocusGridCel.
  virtual void VerwerkCelInvoer() = 0;
  // The grid's own enabled switch (`Actief`).
  virtual void SetActief(bool aan) = 0;
};

// A control whose screen texts may hold year tokens (the lines of a label
// sheet, a label's caption, the column headers of a grid, the items of a
// radio group): each text is replaced by what `vervang` makes of it.
class IJaarTokenTeksten {
 public:
  virtual ~IJaarTokenTeksten() = default;
  virtual void VervangTeksten(const std::function<std::string(const std::string&)>& vervang) = 0;
};

// A container the operations over a whole control tree descend into besides
// panels, frames and forms: pages, notebooks, scroll boxes.
class IControlHouder {
 public:
  enum class Soort { Pagina, Notitieboek, ScrollBox };
  virtual ~IControlHouder() = default;
  virtual Soort HouderSoort() const = 0;
};

// A button that carries the help glyph (`TKorBitBtn`): its help context is the
// screen's help context when no help topic is set.
class IHelpKnop {
 public:
  virtual ~IHelpKnop() = default;
  virtual bool HeeftHelpGlyph() const = 0;
};

// The undo list shared by the grids of the bound screen; the binding list owns
// it and empties it at every reset.
class TKorUndoBasis : public platform::TObject {
 public:
  virtual void Wis() = 0;
};

// A notebook of pages (`TKorNb`): a subform shows one page at a time and names
// its pages after them.
class IPaginaBoek {
 public:
  virtual ~IPaginaBoek() = default;
  virtual platform::TWinControl& AlsBoek() = 0;
  // The page names, in order.
  virtual void GeefPaginaNamen(platform::TStringList& namen) const = 0;
  // Shows the page of that name; nothing when there is none.
  virtual void ToonPaginaOpNaam(const std::string& naam) = 0;
  // The page shown; nullptr when none.
  virtual platform::TWinControl* GetoondePagina() = 0;
};

// The page header (`TKorHeader`) as the main window uses it: its tabs, the
// breadcrumb, and the three events it reports through.
class IPaginaKop {
 public:
  virtual ~IPaginaKop() = default;
  virtual void ZetTabs(const platform::TStringList* lijst) = 0;
  virtual void ZetActieveTab(const std::string& tab) = 0;
  virtual void ZetKruimelpad(const std::string& pad) = 0;
  virtual void KoppelGebeurtenissen(std::function<void(const std::string& tab)> tabKlik,
                                    std::function<void(const std::string& adres)> kruimelKlik,
                                    std::function<bool(const std::string& adres, int& tocNr)> adresCheck) = 0;
};

// The information bar (`TInfoBar`): the main window's message line.
class IInfoMelding {
 public:
  virtual ~IInfoMelding() = default;
  virtual void ZetMelding(const std::string& tekst) = 0;
  // The special text that covers the bar while a dialog is open; empty uncovers it.
  virtual void ZetSpeciaal(const std::string& tekst) = 0;
};

// The main window's action tool bar (`TKorActionToolBar`).
class IActieBalk {
 public:
  virtual ~IActieBalk() = default;
  // The scheme's gradient: on, from `hoog` to `laag`, and repainted.
  virtual void ZetVerloop(platform::TColor /*hoog*/, platform::TColor /*laag*/) {}
};
