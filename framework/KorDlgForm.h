// The dialog base and the dialog chain: a dialog is started from the main
// window or from another dialog, knows its parent, each parent knows its one
// active child, and the main window knows the dialog at the head of the chain.
// Starting, activating, closing and the keys go through the chain, so that a
// dialog with unaccepted input cannot be left, a parent cannot start a second
// child, and closing a modal child re-activates its parent. Also the base of
// forms embedded as child windows of the binding host.
#pragma once
#include <functional>

#include "framework/KorForm.h"

class TKorDlgForm;

// The main window's side of the dialog chain; the main-window base implements it.
class IDialoogHoofdvenster {
 public:
  virtual ~IDialoogHoofdvenster() = default;
  // A dialog is shown.
  virtual void BijTonenDialoog(bool modaal) = 0;
  // Closes the dialog chain or refocuses the page.
  virtual void HeractiveerNaDialoog() = 0;
  // The dialog at the head of the chain over the main window.
  virtual void RegistreerActieveDialoog(TKorDlgForm* dialoog) = 0;
  virtual void Rekenmachine() = 0;
  // The applied font size; dialogs are designed at size 9.
  virtual int FontGrootte() const = 0;
  // The main window's colours and font on a window.
  virtual void ZetKleurEnFont(platform::TCustomForm& form) = 0;
};

// The main window; nullptr before it exists. The main-window base sets it.
extern TKorForm* HoofdForm;
// The main window's side of the chain; nullptr without main window.
IDialoogHoofdvenster* HoofdvensterDialogen();

// The message a dialog posts to the main window when it may close over it.
constexpr platform::UINT WM_NADIALOOG = platform::WM_USER + 416;  // 1440

// A form embedded as a child window of the binding host (subforms, the tree).
class TKorChildForm : public TKorBasisForm {
 public:
  explicit TKorChildForm(platform::TComponent* owner) : TKorBasisForm(owner) {}
  // Places the form over the host control, which lies on HuidigKorForm: at the
  // sums of Left and Top of the control and its parents below HuidigKorForm,
  // the size Width by Height.
  void PasInHouder(platform::TControl* houder, int hoogte, int breedte);
  platform::TControl* Houder() const { return houder_; }

 protected:
  void InitFormSoort() override;
  void Loaded() override;

 private:
  platform::TControl* houder_ = nullptr;
};

class TKorDlgForm : public TKorBasisForm {
 public:
  explicit TKorDlgForm(platform::TComponent* owner) : TKorBasisForm(owner) {}

  TKorDlgForm* ActiefKind() const { return kind_; }
  bool Modaal() const { return modaal_; }
  TKorForm* Ouder() const { return ouder_; }
  bool CorrectGestart() const { return correctGestart_; }
  // When the chain is closed from above, this dialog is hidden (true from construction).
  bool VerbergBijSluitenKinderen = true;

  // Starts a dialog of class T from this one, modally, with this dialog as its
  // owner, and releases it when it closes (`dialoog` is nullptr afterwards,
  // also after an error). 0 when this dialog's input is not accepted or it
  // already has an open child; else the modal result.
  template <class T>
  int DoeModaleDialoog(T*& dialoog, void* data) {
    return DoeModaleDialoogMet([](platform::TComponent* o) -> TKorDlgForm* { return platform::Create<T>(o); },
                               [&dialoog](TKorDlgForm* d) { dialoog = static_cast<T*>(d); }, data);
  }
  template <class T>
  int DoeModaleDialoogZonderData(T*& dialoog) {
    return DoeModaleDialoog(dialoog, nullptr);
  }
  // Starts a dialog of class T from this one, modally or modeless; a dialog
  // kept in `dialoog` is shown again, else one is made with the main window as
  // owner. False when refused as DoeModaleDialoog refuses.
  template <class T>
  bool ActiveerDialoog(T*& dialoog, bool modaal, void* data) {
    return ActiveerDialoogMet(
        dialoog, [](platform::TComponent* o) -> TKorDlgForm* { return platform::Create<T>(o); },
        [&dialoog](TKorDlgForm* d) { dialoog = static_cast<T*>(d); }, modaal, data);
  }
  template <class T>
  bool ActiveerDialoogZonderData(T*& dialoog, bool modaal) {
    return ActiveerDialoog(dialoog, modaal, nullptr);
  }

  // Marks the dialog as started from `ouder` (the main window's starters use this).
  void ZetGestart(TKorForm* ouder, bool modaal, void* data);

  // Scales the dialog to the main window's font size and gives it the main
  // window's colours and font; nothing without a main window.
  void PasAanHoofdForm();
  // A measure of the layout at font size 9 as the dialog is scaled
  // (PasAanHoofdForm): for controls placed after loading.
  int SchaalMaat(int n) const;
  // Commits a grid cell being edited: InvoerGeldig when the active control is
  // a grid, else true.
  bool InvoerOk();
  // Closes the chain below and including this dialog; false when some input
  // is not accepted.
  bool SluitKindDialogen();
  void ActiveerKeten(bool viaActivate);
  void MeldBijOuders();

  void VerwerkWijziging() override;
  void Escape() override;
  bool CloseQuery() override;
  void WndProc(platform::TMessage& bericht) override;

 protected:
  void InitFormSoort() override;
  void Loaded() override;
  void NaLaden() override;
  void DoShow() override;
  void Activate() override;
  void Deactivate() override;
  void KeyDown(uint16_t& key, platform::TShiftState shift) override;

 private:
  using Maker = std::function<TKorDlgForm*(platform::TComponent*)>;
  using Zetter = std::function<void(TKorDlgForm*)>;
  int DoeModaleDialoogMet(const Maker& maak, const Zetter& zet, void* data);
  bool ActiveerDialoogMet(TKorDlgForm* huidig, const Maker& maak, const Zetter& zet, bool modaal, void* data);
  bool MagKindStarten();

  TKorDlgForm* kind_ = nullptr;
  bool modaal_ = false;
  TKorForm* ouder_ = nullptr;
  bool correctGestart_ = false;
  // A child is being started and has not been activated yet.
  bool kindStarten_ = false;
};

// Scales the control's size, its children's bounds and the fonts that are not
// the parent's by m / d (rounded).
void SchaalControls(platform::TWinControl& control, int m, int d);
