/*
 * Shows the progress of long work in one of several places: a popup of its own, a bar and labels
 * already on a screen, a window's caption or a single label. The displays share the calls Begin,
 * Positie, Tekst and Einde. The wrapper classes register their display when constructed and
 * withdraw it when destroyed, so it lasts as long as the wrapper. InstalleerVoortgangsVenster
 * fills the shared hooks, among them the one that creates the popup.
 */
#include "framework/VoortgangsVenster.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/Application.h"

using namespace platform;

namespace {
constexpr int kMinimaleBreedte = 224;
// Owns the display made by the bar overload of RegistreerVoortgang; the registration itself only
// gets a raw pointer to it.
std::unique_ptr<TVoortgangsBalk> geregistreerd;
}  // namespace

void BereidBalkVoor(TProgressBar& balk, int32_t maximum) {
  balk.SetMin(0);
  balk.SetMax(VoortgangsMaximum(maximum));
  balk.SetPosition(0);
  balk.SetVisible(true);
}

TfrmShowVoortGang::TfrmShowVoortGang(TComponent* owner) : TForm(owner) {
  SetBorderStyle(bsNone);
  SetFormStyle(fsStayOnTop);
  Position = poOwnerFormCenter;
  SetClientWidth(kMinimaleBreedte);
  SetClientHeight(76);
  LMelding = Create<TLabel>(this);
  LMelding->SetParent(this);
  LMelding->SetAutoSize(true);
  LMelding->SetBounds(8, 8, 208, 16);
  ProgressBar1 = Create<TProgressBar>(this);
  ProgressBar1->SetParent(this);
  ProgressBar1->SetBounds(8, 28, 208, 16);
  bbStop = Create<TButton>(this);
  bbStop->SetParent(this);
  bbStop->SetCaption("Stop");
  bbStop->SetBounds(75, 48, 75, 25);
  // A click only sets the flag; the running work has to look at it and stop by itself.
  bbStop->OnClick = [](TObject*) { VoortgangGestopt = true; };
  // Also reports the popup gone when it is destroyed without Einde, for instance together with its
  // owner.
  OnDestroy = [this](TObject*) { VoortgangsVensterWeg(this); };
}

void TfrmShowVoortGang::Begin(const std::string& tekst, int32_t maximum, bool toonStop) {
  BereidBalkVoor(*ProgressBar1, maximum);
  // The old width is taken before the caption changes, as the label sizes itself to its text. A
  // label going from 60 to 100 pixels widens a 224 popup to 264 and its bar to 248; a shorter text
  // narrows it again, down to 224.
  int oud = LMelding->Width();
  LMelding->SetCaption(tekst);
  // The popup grows with its text.
  SetClientWidth(std::max(ClientWidth() + LMelding->Width() - oud, kMinimaleBreedte));
  ProgressBar1->SetWidth(ClientWidth() - 16);
  bbStop->SetLeft((ClientWidth() - bbStop->Width()) / 2);
  bbStop->SetVisible(toonStop);
  Show();
}

void TfrmShowVoortGang::Positie(int32_t positie) { ProgressBar1->SetPosition(positie); }

void TfrmShowVoortGang::Tekst(const std::string& tekst) { LMelding->SetCaption(tekst); }

void TfrmShowVoortGang::Einde() {
  VoortgangsVensterWeg(this);
  Hide();
  Release();
}

TVoortgangsBalk::TVoortgangsBalk(TProgressBar* balk, TLabel* label, TControl* control)
    : balk_(balk), label_(label), control_(control) {}

void TVoortgangsBalk::Begin(const std::string& tekst, int32_t maximum, bool toonStop) {
  BereidBalkVoor(*balk_, maximum);
  if (label_) {
    label_->SetCaption(tekst);
    label_->SetVisible(true);
  }
  if (control_) control_->SetVisible(toonStop);
}

void TVoortgangsBalk::Positie(int32_t positie) { balk_->SetPosition(positie); }

void TVoortgangsBalk::Tekst(const std::string& tekst) {
  if (label_) label_->SetCaption(tekst);
}

void TVoortgangsBalk::Einde() {
  balk_->SetVisible(false);
  if (label_) label_->SetVisible(false);
  if (control_) control_->SetVisible(false);
}

void TTitelVoortgang::Begin(const std::string& tekst, int32_t maximum, bool) {
  // Only the first Begin saves the window's own caption; a second one before Einde would otherwise
  // save the progress text as the title to restore.
  if (!bezig_) eigen_ = venster_.Caption();
  bezig_ = true;
  tekst_ = tekst;
  maximum_ = VoortgangsMaximum(maximum);
  venster_.SetCaption(tekst);
}

void TTitelVoortgang::Positie(int32_t positie) {
  if (!bezig_) return;
  // The product is taken in 64 bits: position 30,000,000 times 100 no longer fits in 32 bits.
  venster_.SetCaption(tekst_ + " " + std::to_string(static_cast<int64_t>(positie) * 100 / maximum_) + " %");
}

void TTitelVoortgang::Einde() {
  if (!bezig_) return;
  bezig_ = false;
  venster_.SetCaption(eigen_);
}

TTitelAlsVoortgang::TTitelAlsVoortgang(TCustomForm& venster) : weergave_(venster) {
  RegistreerVoortgang(&weergave_);
}

TTitelAlsVoortgang::~TTitelAlsVoortgang() {
  // Restores the caption when the work broke off before its own Einde; after a normal end this
  // call does nothing.
  weergave_.Einde();
  VergeetVoortgang();
}

TLabelAlsVoortgang::TLabelAlsVoortgang(TControl& label) : weergave_(label) { RegistreerVoortgang(&weergave_); }

TLabelAlsVoortgang::~TLabelAlsVoortgang() {
  VergeetVoortgang();
  weergave_.Tekst("");
}

TEigenVoortgang::TEigenVoortgang(TProgressBar* balk, TControl* label, TCustomForm* titel)
    : weergave_(balk, label, titel) {
  RegistreerVoortgang(&weergave_);
}

// Puts no title back: the window keeps the last non-empty text that Begin gave it.
TEigenVoortgang::~TEigenVoortgang() { VergeetVoortgang(); }

void TEigenVoortgang::TWeergave::Begin(const std::string& tekst, int32_t maximum, bool) {
  if (balk_) BereidBalkVoor(*balk_, maximum);
  if (titel_ && !tekst.empty()) titel_->SetCaption(tekst);
}

void TEigenVoortgang::TWeergave::Positie(int32_t positie) {
  if (balk_) balk_->SetPosition(positie);
}

void TEigenVoortgang::TWeergave::Tekst(const std::string& tekst) {
  if (label_) label_->SetCaption(tekst);
}

void RegistreerVoortgang(TProgressBar* balk, TLabel* label, TControl* control) {
  // Withdrawn before the reset, so that the registration does not point to a destroyed display.
  // Without a bar the call ends here and merely clears the registration.
  VergeetVoortgang();
  geregistreerd.reset();
  if (!balk) return;
  geregistreerd = std::make_unique<TVoortgangsBalk>(balk, label, control);
  RegistreerVoortgang(geregistreerd.get());
}

void InstalleerVoortgangsVenster() {
  TVoortgangsHaken& h = VoortgangsHaken();
  h.ModaleDialoogOpen = [] {
    for (int i = 0; i < Screen().FormCount(); ++i)
      if (Screen().Forms(i)->IsModal()) return true;
    return false;
  };
  h.VerwerkBerichten = [] { Application().ProcessMessages(); };
  // The main form is the popup's owner, and so also the form it is centred on.
  h.MaakVenster = []() -> TVoortgangsWeergave* { return Create<TfrmShowVoortGang>(Application().MainForm()); };
}
