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
  void Tekst(const std::string& tekst) override;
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
  void Tekst(const std::string& tekst) override;
  bool Zichtbaar() const override { return balk_->Visible(); }

 private:
  platform::TProgressBar* balk_;
  platform::TLabel* label_;
  platform::TControl* control_;
};

// A window's title bar as the display: the run's text and the position as a
// per cent of the maximum ("Inladen 40 %"); the window's own caption comes
// back at the end.
class TTitelVoortgang : public TVoortgangsWeergave {
 public:
  explicit TTitelVoortgang(platform::TCustomForm& venster) : venster_(venster) {}
  void Begin(const std::string& tekst, int32_t maximum, bool toonStop) override;
  void Positie(int32_t positie) override;
  void Einde() override;

 private:
  platform::TCustomForm& venster_;
  std::string tekst_, eigen_;
  int32_t maximum_ = 1;
  bool bezig_ = false;
};

// The window's title bar is the display of the runs while the guard lives.
class TTitelAlsVoortgang {
 public:
  explicit TTitelAlsVoortgang(platform::TCustomForm& venster);
  ~TTitelAlsVoortgang();
  TTitelAlsVoortgang(const TTitelAlsVoortgang&) = delete;
  TTitelAlsVoortgang& operator=(const TTitelAlsVoortgang&) = delete;

 private:
  TTitelVoortgang weergave_;
};

// A window's label as the display while the guard lives: it shows the texts
// of the progress (ZetVoortgangTekst); the bar and position have no place
// there. The label is emptied when the guard goes.
class TLabelAlsVoortgang {
 public:
  explicit TLabelAlsVoortgang(platform::TControl& label);
  ~TLabelAlsVoortgang();
  TLabelAlsVoortgang(const TLabelAlsVoortgang&) = delete;
  TLabelAlsVoortgang& operator=(const TLabelAlsVoortgang&) = delete;

 private:
  class TLabelWeergave : public TVoortgangsWeergave {
   public:
    explicit TLabelWeergave(platform::TControl& label) : label_(label) {}
    void Begin(const std::string&, int32_t, bool) override {}
    void Positie(int32_t) override {}
    void Einde() override {}
    void Tekst(const std::string& tekst) override { label_.SetCaption(tekst); }

   private:
    platform::TControl& label_;
  } weergave_;
};

// A window's own controls as the display while the guard lives, each one
// optional: the bar takes the maximum and the positions, the label the texts
// of the progress (ZetVoortgangTekst) and the window's title the text of a run
// that has one. They keep what they show when a run ends.
class TEigenVoortgang {
 public:
  TEigenVoortgang(platform::TProgressBar* balk, platform::TControl* label, platform::TCustomForm* titel = nullptr);
  ~TEigenVoortgang();
  TEigenVoortgang(const TEigenVoortgang&) = delete;
  TEigenVoortgang& operator=(const TEigenVoortgang&) = delete;

 private:
  class TWeergave : public TVoortgangsWeergave {
   public:
    TWeergave(platform::TProgressBar* balk, platform::TControl* label, platform::TCustomForm* titel)
        : balk_(balk), label_(label), titel_(titel) {}
    void Begin(const std::string& tekst, int32_t maximum, bool toonStop) override;
    void Positie(int32_t positie) override;
    void Einde() override {}
    void Tekst(const std::string& tekst) override;

   private:
    platform::TProgressBar* balk_;
    platform::TControl* label_;
    platform::TCustomForm* titel_;
  } weergave_;
};

// Registers the window's bar (the registration owns the adapter); VergeetVoortgang clears it.
void RegistreerVoortgang(platform::TProgressBar* balk, platform::TLabel* label, platform::TControl* control);

// Fills the progress display's hooks: modal dialogs, the message loop, the popup.
void InstalleerVoortgangsVenster();
