// The typed combo box of bound choice fields: it carries a value type and
// exchanges the chosen item's index, text or first letter with the binding
// list. By default only items can be chosen (with the mouse, the arrow keys or
// by typing the first letters of an item); an editable text box keeps free
// text and can remember typed texts as items. Its keys move the focus like
// the other system controls, and it has its own small edit menu.
#pragma once
#include <cstdint>
#include <string>

#include "framework/GebondenControls.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"

class TKorCustomComboBox : public platform::TCustomComboBox, public IGebondenControl, public IAlleenLezenControl {
 public:
  explicit TKorCustomComboBox(platform::TComponent* owner);

  // Bound control.
  platform::TControl& AlsControl() override { return *this; }
  TKoppelSoort KoppelSoort() const override { return TKoppelSoort::ComboBox; }
  // EvalError for a kind other than val1KarStr, valJN, valTekst, valPosInt,
  // valInt, valTekstMetAcc, or one that is not HetType in a box whose type is
  // not val1KarStr or valJN.
  void SetWaarde(const TWaardeRec& waarde) override;
  // HetType with the chosen item's index, text or first letter (lower case);
  // an editable box gives its trimmed text.
  void GetWaarde(TWaardeRec& waarde) override;
  int32_t ItemNr() const override { return itemNr_; }
  void SetItemNr(int32_t n) override { itemNr_ = n; }
  TvalType HetType() const override { return type_; }

  // valJN, valPosInt and valInt make the box read-only, valPosInt also
  // MustBeSelected; kinds other than the texts clear CaseSensitive.
  void SetHetType(TvalType t);
  bool AlleenLezen() const { return alleenLezenKeuze_; }
  // False is refused for valJN, valPosInt and valInt.
  void SetAlleenLezen(bool aan);
  bool MustBeSelected() const { return moetGekozen_; }
  // False is refused for valPosInt.
  void SetMustBeSelected(bool aan);
  bool CaseSensitive() const { return hoofdletters_; }
  // True is refused for kinds other than valTekst and valTekstMetAcc.
  void SetCaseSensitive(bool aan);
  bool GeschiedenisOpslaan = false;

  // Ignored while the form-wide read-only switch is on.
  void SetEnabled(bool aan) override;
  void ZetAlleenLezen(bool aan) override;
  bool NegeerAlleenLezen() const { return negeer_; }
  void SetNegeerAlleenLezen(bool aan);

  // The texts compare: only the first characters for val1KarStr and valJN;
  // with CaseSensitive exactly, otherwise without regard to case.
  bool CompareItem(const std::string& a, const std::string& b) const;
  // The item index the box had when it last received the focus.
  int InvoerIndex() const { return invoerIndex_; }
  bool Gewijzigd() const { return gewijzigd_; }
  platform::TPopupMenu* BewerkMenu() const { return menu_; }

  // The shared incremental search: its text (at most 10 characters).
  static const std::string& ZoekTekst();

 protected:
  void Change() override;
  void DropDown() override;
  void CloseUp() override;
  void DoEnter() override;
  void DoExit() override;
  void KeyDown(uint16_t& key, platform::TShiftState shift) override;
  void KeyUp(uint16_t& key, platform::TShiftState shift) override;
  void KeyPress(char& key) override;
  platform::LRESULT DialogCode() const override;

 private:
  void Zoek(char teken);
  void VoorMenu();
  void Ongedaan();
  int32_t itemNr_ = 0;
  TvalType type_ = valTekst;
  bool alleenLezenKeuze_ = true;
  bool moetGekozen_ = false;
  bool hoofdletters_ = false;
  bool gewijzigd_ = false;
  bool gefocust_ = false;
  int invoerIndex_ = -1;
  int undoIndex_ = -1;
  int laatsteIndex_ = -2;
  std::string laatsteTekst_;
  bool eigenEnabled_ = true;
  bool alleenLezen_ = false;
  bool negeer_ = false;
  platform::TPopupMenu* menu_ = nullptr;
  platform::TMenuItem *ongedaan_ = nullptr, *kopieer_ = nullptr, *plak_ = nullptr, *knip_ = nullptr;
};

class TKorComboBox : public TKorCustomComboBox {
 public:
  explicit TKorComboBox(platform::TComponent* owner) : TKorCustomComboBox(owner) {}
};
