// The two bases of all windows of the system. TKorForm adds to the platform
// form the binding host, the data pointer a dialog gets at its first showing,
// and the handling of the field-changed message. TKorBasisForm adds the fixed
// update cycle every screen and dialog goes through: decide where the focus
// goes, compute, set help topics and warnings, put all bound values on screen,
// adjust visibility, then focus. Screens override the cycle's hooks.
//
// Forms are made with platform::Create<T>(owner): the construction steps
// (InitFormSoort, the platform's Loaded, the host's first build) run once the
// whole object exists, so the hooks reach the derived screen.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/KorBasis.h"
#include "platform/ActnList.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

// Private messages of the form bases.
constexpr platform::UINT WM_PLAATSFOCUS = platform::WM_USER + 412;     // 1436: place the focus after a cycle
constexpr platform::UINT WM_NAUPDATECYCLUS = platform::WM_USER + 434;  // 1458: after the update cycle
constexpr platform::UINT WM_EERSTGETOOND = platform::WM_USER + 424;    // 1448: first showing, to the controls
constexpr platform::UINT WM_GAATSLUITEN = platform::WM_USER + 425;     // 1449: about to close, to the controls
// 1442: a control entered the focus; wParam the address of a variable that
// holds a reference to the control, lParam 0.
constexpr platform::UINT WM_FOCUSWISSEL = platform::WM_USER + 418;

// The current screen's help topic and almanac topic.
extern std::string HelpOnderwerp;
extern std::string TarvokOnderwerp;

// The direction of the last focus move, set by the keyboard handling of the
// system's controls.
constexpr uint8_t FocusGeen = 0, FocusVooruit = 1, FocusAchteruit = 2;
extern uint8_t FocusRichting;

class TKorForm : public platform::TForm {
 public:
  explicit TKorForm(platform::TComponent* owner);

  void AfterConstruction() override;
  void BeforeDestruction() override;
  bool CloseQuery() override;
  void WndProc(platform::TMessage& bericht) override;

  // The data pointer the dialog starters store before showing.
  void* Data() const { return data_; }
  void SetData(void* data) { data_ = data; }
  bool IsHostForm() const { return hostForm_; }
  bool Getoond() const { return getoond_; }

  // Broadcast of a message without parameters: every child control in turn,
  // windowed children descended into (not nested TKorForms); stops as soon as
  // a control sets a non-zero result.
  void StuurBericht(platform::UINT msg);

  // Reaction to the field-changed message 1428.
  virtual void VerwerkWijziging() = 0;

 protected:
  // First step of construction: sets the host-form flag (true here).
  virtual void InitFormSoort();
  // Once, at the first showing, with the data pointer.
  virtual void initialiseer(void* /*data*/) {}
  // The construction steps after the form's components are built and loaded.
  virtual void NaLaden();
  // The destruction steps before the platform's.
  virtual void VoorVrijgeven() {}

  void DoShow() override;
  void Activate() override;

  bool hostForm_ = true;

 private:
  bool bezig_ = false;
  bool getoond_ = false;
  void* data_ = nullptr;
};

class TKorBasisForm;

// The focus sink of every TKorBasisForm ("Dummyknop", 0 x 0 at the top left):
// the focus it receives goes on to the bound controls.
class TDummyButton : public platform::TButton {
 public:
  explicit TDummyButton(platform::TComponent* owner);

 protected:
  void DoEnter() override;
};

// UpdateStatus values.
enum : uint8_t {
  usRust = 0,             // idle
  usInvoerVerwerken = 1,  // committing the active control's input
  usInvoerGeldig = 2,     // input committed and valid
  usNietVerlaten = 3,     // the page may not be left
  usNaarEerste = 4,       // rebuilt, focus to the first bound control
  usFocusBlijft = 5,      // rebuilt, focus stays on the active control
  usDataGewijzigd = 6,    // data changed, focus left alone
  usAangemaakt = 7,       // created, not yet built
  usSpeciaal = 8,         // a subform started from the main window's tree
};

class TKorBasisForm : public TKorForm {
 public:
  explicit TKorBasisForm(platform::TComponent* owner);

  uint8_t UpdateStatus = usAangemaakt;

  // The control to focus after the cycle; nullptr when none is decided.
  platform::TWinControl* TeFocussenControl() const;
  void SetTeFocussenControl(platform::TWinControl* c);
  // Set for every subform when the program closes; the cycle is then skipped.
  bool Sluiten = false;
  bool FocusOpen() const { return focusOpen_; }
  // The focus is to be placed by the next message 1436.
  void ZetFocusOpen(bool aan) { focusOpen_ = aan; }
  TDummyButton* FocusPut() const { return dummy_; }

  // UpdateStatus 4 and a complete rebuild.
  void initzelfstandig();
  // UpdateStatus 4 (ToFirst) or 6, then BouwVarList.
  void HerbouwScherm(bool naarEerste);
  // The update cycle.
  void UpdateScherm();
  void UpdateControls();
  void BepaalTeFocussenControl();
  // Commits the active control's input: UpdateStatus 2 and true when it was
  // accepted, else 0 and false.
  bool VerwerkInvoer();
  void ResetUpdateStatus() { UpdateStatus = usRust; }
  // The help context of the form's first button with the help glyph; true when not 0.
  bool HelpContextVanKnop(int& context) const;
  // Opens the help file's page for a topic "page#anchor".
  void ToonHtmlHelp(const std::string& onderwerp);
  void Rekenmachine();

  void VerwerkWijziging() override;

  // The hooks of the cycle and of the keys, in their order.
  virtual void NaAanmaken() {}
  virtual void VoorVernietigen() {}
  virtual platform::TWinControl* GeefPaginaHouder() { return this; }
  // VulVarList, the tab order, NaVulVarList; then, also after an error, UpdateScherm.
  virtual void BouwVarList();
  // Registers the screen's bindings; overrides call this first.
  virtual void VulVarList();
  // The text of a screen token "###" + code other than the year tokens.
  virtual void GeefTokenTekst(char code, std::string& tekst);
  virtual void Bereken() {}
  virtual void VerwerkWaarschuwingen() {}
  virtual void ToonPaginaStatus() {}
  virtual void ZetZichtbaarheid() {}
  virtual void NaUpdateControls() {}
  virtual void BepaalHelpOnderwerp();
  virtual void BepaalTarvokOnderwerp();
  virtual void NaUpdateCyclus() {}
  virtual void ResetScherm() {}
  // Commits the input of the control that has the focus (application-wide).
  virtual void VerwerkActieveControl();
  // Reaction to a changed field, by UpdateStatus.
  virtual void DataGewijzigd();
  virtual void NaVulVarList() {}
  // F1.
  virtual void ToonHelp();
  virtual void ShiftF5();
  virtual void Escape() {}

  void WndProc(platform::TMessage& bericht) override;

 protected:
  void NaLaden() override;
  void VoorVrijgeven() override;

 private:
  void PlaatsFocus();
  platform::HWND teFocussen_ = 0;
  bool focusOpen_ = false;
  TDummyButton* dummy_ = nullptr;
};

// The calculator is the framework's hook Rekenmachine (filled at start-up).
bool RekenmachineGeregistreerd();
// Makes the calculator, gives it help context 102, shows it modally and
// releases it; its modal result, 0 when no calculator is registered.
int ToonRekenmachine(platform::TComponent* eigenaar, platform::TWinControl* plakDoel, char operatorTeken,
                     const std::string& tekst);
// The calculator for the form: its active control, when a grid, is the paste target.
void ToonRekenmachine(TKorBasisForm* form);

// ---- Operations over a control tree -------------------------------------------
// Both descend into pages, forms, notebooks, panels, frames and scroll boxes.

// The overwrite mode of every grid and card box below the control.
void ZetOverschrijfModus(platform::TWinControl* control, bool aan);
// The form-wide read-only switch to every grid, card box, radio group, check
// box and combo box below the control.
void ZetAlleenLezenInControls(platform::TWinControl* control, bool aan);
// Visible of each control.
void ZetZichtbaar(bool zichtbaar, const std::vector<platform::TControl*>& controls);
// A grid gets Actief, a control or an action Enabled; any other object raises
// "<class name> is niet gedefinieerd in ZetControlsEnabled".
void ZetControlsEnabled(bool aan, const std::vector<platform::TObject*>& items);
