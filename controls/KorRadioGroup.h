// The typed radio group of bound choice fields: its value is one character
// per item (the item's accelerator letter, a character of its own, or the
// item's index plus an offset), moved by the binding list as a value record.
// Items can be disabled one by one through the enabled letters; the group lays
// out its buttons in one of four arrangements, sizes itself to them, paints
// only a focus frame, and moves the focus on Tab, Enter, Up and Down.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/GebondenControls.h"
#include "framework/VarList.h"
#include "platform/StdCtrls.h"
#include "platform/core/StringList.h"

enum TArrangement : uint8_t { baHorizontal, baVertical, baTwoCols, baThreeCols };
// The last four are the old names (geen, JaNee, NeeJa, ManVrouw), mapped on
// writing to sgGeen, sgJaNee, sgNeeJa and sgManVrouw.
enum TSoortGroep : uint8_t { sgJaNee, sgNeeJa, sgManVrouw, sgGeen, oudGeen, oudJaNee, oudNeeJa, oudManVrouw };
using TDataModifyEvent = std::function<void(platform::TObject* sender)>;

class TKorCustomRadioGroup;

// One button of a group, made and owned by the group.
class TGroupButton : public platform::TRadioButton {
 public:
  explicit TGroupButton(TKorCustomRadioGroup* groep);
  void Click() override;
  void DblClick() override;

 protected:
  void Geklikt() override;
  void KeyDown(uint16_t& key, platform::TShiftState shift) override;
  void KeyPress(char& key) override;
  void DoExit() override;
  platform::LRESULT DialogCode() const override;

 private:
  TKorCustomRadioGroup* groep_;
  bool inKlik_ = false;
};

class TKorCustomRadioGroup : public platform::TCustomGroupBox,
                             public IGebondenControl,
                             public IAlleenLezenControl,
                             public IJaarTokenTeksten {
 public:
  explicit TKorCustomRadioGroup(platform::TComponent* owner);

  // Bound control.
  platform::TControl& AlsControl() override { return *this; }
  TKoppelSoort KoppelSoort() const override { return TKoppelSoort::RadioGroep; }
  // All buttons enabled first; a letter record selects by character, an
  // integer record by index (minus the offset); the enabled states are
  // refreshed afterwards in any case. The kind is remembered: an integer
  // record makes this an integer group.
  void SetWaarde(const TWaardeRec& waarde) override;
  // An integer group: ItemIndex + ZerobasedOffset; otherwise valJN for the
  // yes/no kinds (val1KarStr for others) and the selected character, lower case.
  void GetWaarde(TWaardeRec& waarde) override;
  int32_t ItemNr() const override { return itemNr_; }
  void SetItemNr(int32_t n) override { itemNr_ = n; }
  void ZetAlleenLezen(bool aan) override;
  void VervangTeksten(const std::function<std::string(const std::string&)>& vervang) override;

  // After every selection change: ControlGewijzigd when bound; otherwise the
  // linked variable takes the character and OnDataModify is raised.
  virtual void DataGewijzigd();
  // Links a short-string variable and selects its character; unlinks.
  virtual void KoppelVariabele(const TVarRef& variabele);
  virtual void OntkoppelVariabele() { variabele_ = TVarRef(); }

  platform::TStrings& Items() { return items_; }
  const platform::TStrings& Items() const { return items_; }
  // Copies the items and lays the group out with resizing.
  void SetItems(const platform::TStringList& lijst);
  int ItemIndex() const { return itemIndex_; }
  // Clamped to the items (-1 becomes 0 with MustBeSelected); a disabled item
  // is not selected.
  void SetItemIndex(int index);
  std::string SelectedCh() const;
  void SetSelectedCh(const std::string& tekst);
  const std::string& EnabledChars() const { return enabledChars_; }
  // Ignored while the group is disabled; stored in lower case.
  void SetEnabledChars(const std::string& tekst);
  std::string ReturnedChars;
  TSoortGroep Soortgroep() const { return soort_; }
  void SetSoortgroep(TSoortGroep soort);
  bool MustBeSelected = false;
  int32_t ZerobasedOffset = 0;
  TArrangement Arrangement() const { return schikking_; }
  void SetArrangement(TArrangement a);
  int GapHorz() const { return gapHorz_; }
  void SetGapHorz(int g);
  int GapVert() const { return gapVert_; }
  void SetGapVert(int g);
  // Reads false; writing re-lays the group out.
  bool BestFit() const { return false; }
  void SetBestFit(bool);
  bool WithShiftKey = false;
  bool OldHorzSizingMethod = true;
  platform::TColor BorderColor() const { return randKleur_; }
  void SetBorderColor(platform::TColor kleur);
  bool StaatOpKorVlak() const { return opVlak_; }
  void SetStaatOpKorVlak(bool aan);
  bool NegeerAlleenLezen() const { return negeer_; }
  void SetNegeerAlleenLezen(bool aan);
  bool AlleenLezen() const { return alleenLezen_; }
  bool ItemTabbed() const { return itemTabbed_; }
  void SetItemTabbed(bool aan);
  const platform::TStringList& ItemTabs() const { return itemTabs_; }
  void SetItemTabs(const platform::TStringList& tabs);
  TDataModifyEvent OnDataModify;

  int ButtonCount() const { return static_cast<int>(knoppen_.size()); }
  TGroupButton* Buttons(int index) const { return knoppen_.at(static_cast<size_t>(index)); }
  // The accelerator letter of item i.
  char Letter(int index) const { return letters_.at(static_cast<size_t>(index)); }
  // Lays the buttons out; with zetMaat the group takes the size they need.
  void ArrangeButtons(bool zetMaat);
  bool FrameGetoond() const { return kader_; }

  void SetEnabled(bool aan) override;
  void Loaded() override;
  // The buttons follow the group's size and font.
  bool SchiktEigenKinderen() const override { return true; }

 protected:
  void DoEnter() override;
  void DoExit() override;
  void KeyDown(uint16_t& key, platform::TShiftState shift) override;
  void KeyPress(char& key) override;
  platform::LRESULT DialogCode() const override;
  void Paint() override;
  void Resize() override;
  void FontGewijzigd() override;

 private:
  friend class TGroupButton;
  void ItemsGewijzigd();
  void VernieuwKnoppen();
  void VernieuwBruikbaar();
  void VerlaatGroep(uint8_t richting);
  void ZetKnopAan(int index, bool aan);
  // The key handling of the group for a key of its own or of one of its
  // buttons; false for a key it leaves alone.
  bool GroepToets(uint16_t& key, platform::TShiftState shift);
  void GroepTeken(char key);
  void KnopGeklikt(TGroupButton* knop);

  platform::TStrings items_;
  std::vector<TGroupButton*> knoppen_;
  std::vector<char> letters_;
  int itemIndex_ = -1;
  bool bijwerken_ = false;
  bool indexZetten_ = false;
  bool stil_ = false;
  int32_t itemNr_ = 0;
  TVarRef variabele_;
  bool kader_ = false;
  platform::TColor randKleur_ = platform::clWindowFrame;
  std::string enabledChars_;
  TSoortGroep soort_ = sgGeen;
  TvalType laatsteSoort_ = val1KarStr;
  TArrangement schikking_ = baHorizontal;
  int gapHorz_ = 1, gapVert_ = 1;
  bool itemTabbed_ = false;
  platform::TStringList itemTabs_;
  bool opVlak_ = false;
  bool alleenLezen_ = false;
  bool negeer_ = false;
};

class TKorRadioGroup : public TKorCustomRadioGroup {
 public:
  explicit TKorRadioGroup(platform::TComponent* owner) : TKorCustomRadioGroup(owner) {}
};

// The variant with tab-aligned item texts (ItemTabbed, ItemTabs).
class TKorRadioGroupExt : public TKorRadioGroup {
 public:
  explicit TKorRadioGroupExt(platform::TComponent* owner) : TKorRadioGroup(owner) {}
};
