// TTarvokSelectDlg: the dialog of the almanac topics for the screen at hand,
// "Relevante onderwerpen in Pellion Tarvok": the topics of every almanac whose
// keyword for this program equals the search key, or all of them ("Alles
// tonen"), optionally coloured per almanac ("Kleuren"); "&Tonen" opens the
// selected topic online, or in the PDF reader with "op cd-rom".
#pragma once
#include <string>
#include <vector>

#include "framework/KorDlgForm.h"
#include "platform/Buttons.h"
#include "platform/StdCtrls.h"
#include "tools/core/TarvokOnderwerpen.h"

class TKorTarvok;

class TTarvokSelectDlg : public TKorDlgForm {
 public:
  explicit TTarvokSelectDlg(platform::TComponent* owner);

  // The component whose almanacs are listed (nullptr: none) and the search key.
  void ZetTarvok(TKorTarvok* tarvok, const std::string& zoekSleutel);
  void BouwLijst();
  // "&Tonen" is enabled while a line is selected.
  void ZetTonenUit();
  // Opens the selected topic (when "&Tonen" is enabled): hides the dialog,
  // lets pending messages run, opens it and closes the dialog.
  void ToonOnderwerp();

  const std::vector<TDispInfo>& Regels() const { return regels_; }

  platform::TListBox* lbRuv = nullptr;
  platform::TCheckBox* cbAlles = nullptr;
  platform::TCheckBox* cbKleuren = nullptr;
  platform::TCheckBox* cbOpCdRom = nullptr;
  platform::TLabel* lbTarvokName = nullptr;
  platform::TBitBtn* bbRuvOk = nullptr;
  platform::TBitBtn* bbTerug = nullptr;

 protected:
  void DoShow() override;
  void DoHide() override;

 private:
  void RegelGekozen();
  void TekenRegel(int index, const platform::TRect& r, platform::TOwnerDrawState staat);

  TKorTarvok* tarvok_ = nullptr;
  std::string zoekSleutel_;
  std::string gebouwdZoek_, gebouwdProgramma_;
  bool gebouwd_ = false;
  std::vector<TDispInfo> regels_;
};
