// The shared choice dialogs: a radio-button choice that sizes itself to its
// explanation and options (MaakKeuze), and a combo-box choice from a list the
// caller fills (TdlgComboKeuze).
#pragma once
#include <cstdint>
#include <string>

#include "controls/KorEtiket.h"
#include "framework/core/IDStringList.h"
#include "platform/Forms.h"
#include "platform/RadioGroup.h"
#include "platform/StdCtrls.h"
#include "platform/core/StringList.h"

class TfrmMaakKeuze : public platform::TForm {
 public:
  // The design-time size; every change of size starts from it.
  static constexpr int OntwerpBreedte = 360, OntwerpHoogte = 230;
  explicit TfrmMaakKeuze(platform::TComponent* owner);
  TKorEtiket* KorEtiket1 = nullptr;
  platform::TRadioGroup* RadioGroup1 = nullptr;
  platform::TButton* bbOk = nullptr;
  platform::TButton* bbAnnuleren = nullptr;
  // Sizes the form to the explanation and the options (the options' empty
  // texts are replaced in place) and sets the preselection.
  void Richt(const std::string& toelichting, const std::string& groepTitel, platform::TStringList& opties,
             bool moetKiezen, int32_t standaardIndex);
};

// The index chosen, and its text in `gekozen`; -1 (gekozen unchanged) when the
// user cancels. With moetKiezen the group's index is answered however the
// window closes.
int32_t MaakKeuze(const std::string& toelichting, const std::string& groepTitel, platform::TStringList& opties,
                  bool moetKiezen, int32_t standaardIndex, std::string& gekozen);
// The options cut from a text at CR.
int32_t MaakKeuzeUitTekst(const std::string& toelichting, const std::string& groepTitel,
                          const std::string& optiesTekst, bool moetKiezen);

class TdlgComboKeuze : public platform::TForm {
 public:
  explicit TdlgComboKeuze(platform::TComponent* owner);
  platform::TLabel* LTitel = nullptr;
  TKorEtiket* eeToelichting = nullptr;
  platform::TComboBox* ComboBox1 = nullptr;
  platform::TButton* bbOk = nullptr;
  platform::TButton* bbCancel = nullptr;
  // The choices, filled by the caller (compared without regard to case).
  TIDstringlist Keuzes;

  void ZetTitel(const std::string& tekst);
  // The explanation's lines; the dialog grows or shrinks with the label.
  void ZetToelichting(const std::string& tekst);
  // Fills the combo box from Keuzes and selects the entry equal to the text
  // without regard to case, or none.
  void ZetKeuze(const std::string& tekst);
  // The entry of Keuzes at the combo box's index; call only with an item selected.
  void GeefKeuze(std::string& tekst) const;

 protected:
  void DoShow() override;

 private:
  bool gevuld_ = false;
};
