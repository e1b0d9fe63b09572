// The preferences dialog "Voorkeuren": hints, colour scheme (applied at once),
// font face and size (previewed on the dialog), currency sign, overstrike,
// the news mode, how storage areas are shown and the start-up timing. The
// frame reads its controls into the preferences record on OK.
#pragma once
#include <cstdint>
#include <string>

#include "platform/Buttons.h"
#include "platform/ComCtrls.h"
#include "platform/FontDialog.h"
#include "platform/Forms.h"
#include "platform/RadioGroup.h"
#include "platform/Spin.h"
#include "platform/StdCtrls.h"
#include "platform/Timer.h"

class TKorHoofdForm;

class TfrmInstellingen : public platform::TForm {
 public:
  explicit TfrmInstellingen(platform::TComponent* owner);

  platform::TCheckBox* cbxHint = nullptr;
  platform::TSpinEdit* cxSpinEdit1 = nullptr;
  platform::TLabel* lblMs = nullptr;
  platform::TRadioGroup* rgKleurNw = nullptr;
  platform::TTrackBar* TrackBarSize = nullptr;
  platform::TLabel* LLettergrootte = nullptr;
  platform::TButton* bbLettertype = nullptr;
  platform::TCheckBox* cbxValutateken = nullptr;
  platform::TCheckBox* cbxOverstrikeMode = nullptr;
  platform::TRadioGroup* rgRSS = nullptr;
  platform::TRadioGroup* rgOpslag = nullptr;
  platform::TCheckBox* cbxMetPdf = nullptr;
  platform::TCheckBox* cbxLogTime = nullptr;
  platform::TButton* bbStandaardwaarden = nullptr;
  // Hidden; their values pass through.
  platform::TCheckBox* cbxAutoOpslag = nullptr;
  platform::TCheckBox* cbxGebruikWord = nullptr;
  platform::TRadioGroup* rgAfdrukken = nullptr;
  // Hidden, never shown.
  platform::TRadioGroup* rgKleur = nullptr;
  platform::TCheckBox* cbxKadersOmInvul = nullptr;
  platform::TRadioGroup* rgTaal = nullptr;
  platform::TCheckBox* cbxVIES = nullptr;
  platform::TButton* bbOk = nullptr;
  platform::TBitBtn* bbHelp = nullptr;
  platform::TFontDialog* FontDialog1 = nullptr;
  // Takes the place of the track bar's wait: the preview follows once the bar rests.
  platform::TTimer* TrackBarTimer = nullptr;

  // The main window whose preferences are shown; set before ShowModal.
  TKorHoofdForm* Hoofd = nullptr;

  // The news mode and its choice: 0 item 0, 2 item 1, any other item 2; and back.
  void ZetRssModus(int32_t modus);
  int32_t GeefRssModus() const;
  // The scheme letter of a colour choice (0 "W", 1 "N", 2 "G", 3 "Z", other "S")
  // and the choice of a letter (-1 for any other letter).
  static char KleurLetter(int index);
  static int KleurIndex(char letter);

  void KleurGekozen();
  void KiesLettertype();
  void TrackBarGewijzigd();
  void TrackBarRust();
  void Standaardwaarden();
  bool Getoond() const { return getoond_; }

 protected:
  void DoShow() override;
  void KeyDown(uint16_t& key, platform::TShiftState shift) override;

 private:
  void PasFontToe();
  bool getoond_ = false;
  bool trackBezig_ = false;
  int vorigePositie_ = -1;
};
