// Small bound controls for the tests of the binding list and the form bases:
// an edit that acts as memo, combo box or check box, a calculated label and a
// column grid with typed columns and an editor that can refuse its input.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/CelBericht.h"
#include "framework/GebondenControls.h"
#include "framework/VarList.h"
#include "framework/yxAlgAll.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

namespace testcontrols {

// The shared flags and the binding host as the program starts with them, for
// the tests that change them.
inline void HerstelVlaggen() {
  InvoerGeldig = true;
  BestandGewijzigd = false;
  SchermGewijzigd = true;
  HuidigKorForm = nullptr;
  if (VarList) VarList->Reset();
}

// An edit bound as a memo, combo box, check box or radio group: it shows the
// stored text of the value and reports a changed text when it is left.
class TTestVeld : public platform::TEdit, public IGebondenControl, public IAlleenLezenControl {
 public:
  TTestVeld(platform::TComponent* owner, TKoppelSoort soort, TvalType type = valTekst)
      : platform::TEdit(owner), soort_(soort), type_(type) {}

  platform::TControl& AlsControl() override { return *this; }
  TKoppelSoort KoppelSoort() const override { return soort_; }
  TvalType HetType() const override { return type_; }
  void SetWaarde(const TWaardeRec& w) override {
    ++getoond;
    laatsteSoort = w.Soort;
    if (meldBijTonen) ControlGewijzigd(itemNr_, this);
    SetText(MaakTypeToStr(w, 2));
    getoondeTekst_ = Text();
  }
  void GetWaarde(TWaardeRec& w) override {
    if (geefSoort) {
      w = TWaardeRec{};
      w.Soort = *geefSoort;
      w.Tekst = Text();
      return;
    }
    StringToType(Text(), type_, 2, w);
  }
  int32_t ItemNr() const override { return itemNr_; }
  void SetItemNr(int32_t n) override { itemNr_ = n; }
  void VerwerkVerlaten() override { Meld(); }
  void ZetAlleenLezen(bool aan) override { alleenLezen = aan; }

  // The user typed a text (the value the control now holds).
  void Typ(const std::string& t) { SetText(t); }

  int getoond = 0;
  int laatsteSoort = -1;
  bool meldBijTonen = false;
  bool alleenLezen = false;
  const TvalType* geefSoort = nullptr;  // hands back a record of this kind

 protected:
  void DoExit() override {
    platform::TEdit::DoExit();
    Meld();
  }

 private:
  void Meld() {
    if (Text() == getoondeTekst_) return;
    getoondeTekst_ = Text();
    ControlGewijzigd(itemNr_, this);
  }
  TKoppelSoort soort_;
  TvalType type_;
  int32_t itemNr_ = 0;
  std::string getoondeTekst_;
};

// A calculated label: shows the stored text of its value.
class TTestLabel : public platform::TLabel, public IGebondenControl {
 public:
  TTestLabel(platform::TComponent* owner, TvalType type) : platform::TLabel(owner), type_(type) {}
  platform::TControl& AlsControl() override { return *this; }
  TKoppelSoort KoppelSoort() const override { return TKoppelSoort::CalcLabel; }
  TvalType HetType() const override { return type_; }
  void SetWaarde(const TWaardeRec& w) override { SetCaption(MaakTypeToStr(w, 2)); }
  void GetWaarde(TWaardeRec& w) override { StringToType(Caption(), type_, 2, w); }
  int32_t ItemNr() const override { return itemNr_; }
  void SetItemNr(int32_t n) override { itemNr_ = n; }

 private:
  TvalType type_;
  int32_t itemNr_ = 0;
};

// A grid of typed columns. Its editor holds a typed text for the current cell;
// committing checks it by the column's type and either stores it and reports
// the change, or refuses it (FocusGridCel).
class TTestGrid : public platform::TCustomControl, public IGebondenGrid {
 public:
  TTestGrid(platform::TComponent* owner, std::vector<TvalType> kolommen)
      : platform::TCustomControl(owner), kolommen_(std::move(kolommen)) {
    SetTabStop(true);
  }
  platform::TControl& AlsControl() override { return *this; }
  TvalType KolomValidatie(int32_t kol) const override { return kolommen_.at(static_cast<size_t>(kol)); }
  void SetItemOffset(int32_t offset) override { itemOffset = offset; }
  int32_t ItemNummer(int32_t kol, int32_t rij) const override {
    return itemOffset + rij * static_cast<int32_t>(kolommen_.size()) + kol;
  }
  void SetWaarde(int32_t kol, int32_t rij, const TWaardeRec& w) override {
    ++getoond;
    ingeschakeldBijTonen = Enabled();
    cellen[{kol, rij}] = MaakTypeToStr(w, 2);
  }
  void GetWaarde(int32_t kol, int32_t rij, TWaardeRec& w) override {
    StringToType(cellen[{kol, rij}], KolomValidatie(kol), 2, w);
  }
  bool KanFocusKrijgen() const override { return actief && CanFocus(); }
  void GaNaarCel(int32_t kol, int32_t rij) override {
    huidigeKol = kol;
    huidigeRij = rij;
  }
  void HuidigeCel(int32_t& kol, int32_t& rij) const override {
    kol = huidigeKol;
    rij = huidigeRij;
  }
  void VerwerkCelInvoer() override {
    if (!bewerken) return;
    std::string t = editor;
    bewerken = false;
    if (ControleerInvoer(t, KolomValidatie(huidigeKol)) != 0) {
      bewerken = true;  // the editor stays open with the refused text
      FocusGridCel(*this, CelBericht(TCelPositie{ComponentIndex(), huidigeKol, huidigeRij,
                                                 ItemNummer(huidigeKol, huidigeRij)}));
      return;
    }
    cellen[{huidigeKol, huidigeRij}] = t;
    ControlGewijzigd(ItemNummer(huidigeKol, huidigeRij), this);
  }
  void SetActief(bool aan) override { actief = aan; }
  void ZetAlleenLezen(bool aan) override { alleenLezen = aan; }
  void ZetOverschrijfModus(bool aan) override { overschrijven = aan; }
  void WndProc(platform::TMessage& m) override {
    if (m.Msg == WM_NAARGRIDCEL) naarCel.push_back({m.WParam, m.LParam});
    platform::TCustomControl::WndProc(m);
  }

  // The user types a text into the cell's editor.
  void Typ(int32_t kol, int32_t rij, const std::string& t) {
    huidigeKol = kol;
    huidigeRij = rij;
    editor = t;
    bewerken = true;
  }

  std::map<std::pair<int32_t, int32_t>, std::string> cellen;
  std::vector<std::pair<platform::WPARAM, platform::LPARAM>> naarCel;
  int32_t itemOffset = 0;
  int32_t huidigeKol = -1, huidigeRij = -1;
  std::string editor;
  bool bewerken = false;
  bool actief = true;
  bool alleenLezen = false;
  bool overschrijven = false;
  int getoond = 0;
  bool ingeschakeldBijTonen = false;

 private:
  std::vector<TvalType> kolommen_;
};

}  // namespace testcontrols
