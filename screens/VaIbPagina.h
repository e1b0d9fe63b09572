// One page of the VA IB screen laid out from its bindings: a caption label
// and a control per bound control (grids with their row captions and column
// headers, radio groups with the letters of their items, calculated labels),
// the "=" buttons beside the rows that have one, and the binding of the
// page's controls to the fields of Kad. A page too high for one column of
// rows stands in two, side by side.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "screens/core/VaIbVelden.h"

namespace platform {
class TControl;
class TWinControl;
}  // namespace platform
class TKolomGrid;
class TKorRadioGroup;
class TCalcLabel;
class TNewLabel;
class TKorBitBtn;

class TVaIbPagina {
 public:
  // Builds the page's controls on the parent (a page of the notebook).
  TVaIbPagina(platform::TWinControl* ouder, int pagina);

  int Pagina() const { return pagina_; }
  platform::TWinControl& Ouder() const { return *ouder_; }

  // Registers the page's bindings with VarList in table order; the caller
  // resets the list first.
  void Koppel();

  // The controls by component name; nullptr when the page has none.
  platform::TControl* Control(const std::string& naam) const;
  TKolomGrid* Grid(const std::string& naam) const;
  TKorRadioGroup* Radio(const std::string& naam) const;
  TCalcLabel* Label(const std::string& naam) const;
  TNewLabel* Tekst(const std::string& naam) const;
  TKorBitBtn* Knop(const std::string& naam) const;
  // The caption label of a control, of a grid's row, of a radio group's item.
  TNewLabel* Titel(const std::string& control) const;
  TNewLabel* RijTitel(const std::string& control, int rij) const;
  TNewLabel* ItemTitel(const std::string& control, int item) const;
  // The "=" button of a control; nullptr when it has none.
  TKorBitBtn* IsGelijkKnop(const std::string& control) const;
  // A control with its caption labels and "=" button: what one rule shows or hides.
  std::vector<platform::TControl*> Groep(const std::string& control) const;

  // A label of the screen's own on this page, placed below the bound rows of
  // its last column.
  TNewLabel* VoegTekstToe(const std::string& naam, const std::string& tekst);
  // A label of the screen's own in a row of its own under (or, boven, above)
  // the row of the control, in its column: the rows below move down. On a
  // page of more than one column a text wider than its column takes two lines.
  TNewLabel* VoegTekstToe(const std::string& naam, const std::string& tekst, const std::string& control,
                          bool boven = false);
  // A label of the screen's own right of the caption of row rij of the
  // control, moving with it.
  TNewLabel* VoegTekstNaast(const std::string& naam, const std::string& tekst, const std::string& control, int rij);
  // A button of the screen's own on this page.
  TKorBitBtn* VoegKnopToe(const std::string& naam, const std::string& tekst, int x, int y, int breedte);
  // A control of the screen's own that moves with the row of the control.
  void HechtAan(platform::TControl* extra, const std::string& control);

  // The rows shown one under the other in each column, without room where
  // hidden rows are, at the font size the form is scaled to (the page is
  // built at 9). A column's rows higher together than ruimte (when > 0)
  // close the gaps under them.
  void Schik(int grootte, int ruimte = 0);

  // Raised by an "=" button with the binding it belongs to.
  std::function<void(const TVaIbBinding& binding, TKorBitBtn& knop)> OnGelijkKnop;

  // The page's own windowed controls in Tab order as they read: column by
  // column, row by row, and along a row from left to right.
  void ZetTabVolgorde();

  // The grids of the page.
  std::vector<TKolomGrid*> Grids() const;

  // The groups whose items are labels beside letter buttons: one button a row
  // and each label beside its button, for the group's font of now.
  void SchikItemTeksten();

 private:
  void BouwGrid(const std::string& naam, const std::vector<const TVaIbBinding*>& cellen);
  void BouwRadio(const TVaIbBinding& b);
  // naast: beside the label before it, in its row.
  void BouwLabel(const TVaIbBinding& b, bool naast);
  void BouwKnop(const TVaIbBinding& b, int y, int hoogte);
  TNewLabel* NieuwLabel(const std::string& naam, const std::string& tekst, int x, int y, int breedte);

  // The controls of one row as built: its column, its top and its height with
  // the gap under it, and the offset of its first control, at size 9.
  struct TRij {
    std::vector<platform::TControl*> controls;
    int kolom = 0, top = 0, hoogte = 0, eerste = 0;
  };
  // A column of rows: its left edge, the width of its captions and whether
  // it keeps room for "=" buttons, at size 9.
  struct TKolom {
    int links = 0, titel = 0;
    bool knoppen = false;
  };
  void SluitRij(int top);
  // The label of a text row at top in the column, and the row's height.
  TNewLabel* TekstRij(const std::string& naam, const std::string& tekst, int kolom, int top, int& hoogte);
  const TKolom& Kolom() const { return kolommen_[static_cast<size_t>(kolom_)]; }
  int KnopRuimte() const;
  int ControlX() const;
  // The grid column of that header nearest above the next row; {nullptr, -1}
  // when there is none.
  std::pair<TKolomGrid*, int> KolomMetKop(const std::string& kop) const;
  // The index of the row that holds the control; -1 for none.
  int RijVan(const platform::TControl* c) const;

  platform::TWinControl* ouder_;
  int pagina_;
  int y_ = 8;  // the top of the next row of the column being built (the last)
  std::vector<TKolom> kolommen_;
  int kolom_ = 0;
  bool naastElkaar_ = false;  // more than one column
  std::vector<TRij> rijen_;
  std::vector<platform::TControl*> nieuw_;  // built since the last row closed
  std::map<std::string, platform::TControl*> controls_;
  std::map<std::string, TKorBitBtn*> knoppen_;  // "=" buttons by their control
};
