// The about box "Info ", also the start-up picture: version, program
// information and the credits strip.
#pragma once
#include "controls/KorKrediet.h"
#include "platform/Buttons.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TfrmAbout : public platform::TForm {
 public:
  explicit TfrmAbout(platform::TComponent* owner);
  platform::TPanel* pnlRandje = nullptr;
  platform::TImage* Image1 = nullptr;
  platform::TLabel* lblVersie = nullptr;
  platform::TSpeedButton* sbProgInfo = nullptr;
  platform::TLabel* lblCompany = nullptr;
  platform::TListBox* ListBox1 = nullptr;
  platform::TPanel* KorPanel1 = nullptr;
  TKorKrediet* KorKrediet1 = nullptr;
  // "Sluiten": Enter and Esc press it too; hidden on the start-up picture.
  platform::TButton* btnSluiten = nullptr;

  // The picture: the program's name on a coloured band.
  void TekenPlaatje();
  // Single-line border, no program-information or close button.
  void AlsStartPlaatje();
  void Activate() override;
  void lblCompanyClick();
  void sbProgInfoClick();
};

// Fills the screen hook that makes the about box and the start-up picture.
void InstalleerInfoVenster();
