// The windowing side of the progress display: the small stay-on-top popup
// with its text, bar and stop button, a window's own bar registered with its
// label and extra control, and the start-up routine that hands them to the
// framework's progress display.
#pragma once
#include <string>

#include "framework/SchermTerugkoppeling.h"
#include "framework/core/VoortgangsWeergave.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

// Prepares a bar for 0 .. maximum (kept within 1 .. 65534) at position 0, visible.
void BereidBalkVoor(platform::TProgressBar& balk, int32_t maximum);

class TfrmShowVoortGang : public platform::TForm, public TVoortgangsWeergave {
 public:
  explicit TfrmShowVoortGang(platform::TComponent* owner);
  void Begin(const std::string& tekst, int32_t maximum, bool toonStop) override;
  void Positie(int32_t positie) override;
  // Hides and releases the popup.
  void Einde() override;
  bool Zichtbaar() const override { return Visible(); }

  platform::TLabel* LMelding = nullptr;
  platform::TProgressBar* ProgressBar1 = nullptr;
  platform::TButton* bbStop = nullptr;
};

// A window's own progress bar with its text label and extra control (usually
// its stop button); any of the last two may be null.
class TVoortgangsBalk : public TVoortgangsWeergave {
 public:
  TVoortgangsBalk(platform::TProgressBar* balk, platform::TLabel* label, platform::TControl* control);
  void Begin(const std::string& tekst, int32_t maximum, bool toonStop) override;
  void Positie(int32_t positie) override;
  void Einde() override;
  bool Zichtbaar() const override { return balk_->Visible(); }

 private:
  platform::TProgressBar* balk_;
  platform::TLabel* label_;
  platform::TControl* control_;
};

// Registers the window's bar (the registration owns the adapter); VergeetVoortgang clears it.
void RegistreerVoortgang(platform::TProgressBar* balk, platform::TLabel* label, platform::TControl* control);

// Fills the progress display's hooks: modal dialogs, the message loop, the popup.
void InstalleerVoortgangsVenster();
