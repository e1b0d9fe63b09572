// Forms (top-level windows, dialogs and forms embedded in another window), the
// screen object, and the test hook of modal runs. A form keeps its active
// control; OnEnter and OnExit fire only when that control really changes, not
// when Qt lends the focus to a popup, a menu or another window.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Controls.h"

namespace platform {

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TPosition {
  poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
  poMainFormCenter, poOwnerFormCenter
};
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
// fsStayOnTop keeps the window above the program's other windows.
enum TFormStyle { fsNormal, fsStayOnTop };
using TBorderIcons = uint8_t;
constexpr TBorderIcons biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8;

using TCloseEvent = std::function<void(TObject* sender, TCloseAction& actie)>;
using TCloseQueryEvent = std::function<void(TObject* sender, bool& magSluiten)>;
using TShortCutEvent = std::function<void(uint16_t key, TShiftState shift, bool& afgehandeld)>;

class TCustomForm;
namespace ModaalTest {
bool Sluit(TCustomForm& form);
}

class TCustomForm : public TWinControl {
 public:
  explicit TCustomForm(TComponent* owner);
  ~TCustomForm() override;

  // After construction: Loaded for every component the form owns (and theirs,
  // but not those of forms it owns), then for the form itself, then OnCreate.
  // OnDestroy before destruction.
  void AfterConstruction() override;
  void BeforeDestruction() override;

  void SetVisible(bool v) override;
  void SetParent(TWinControl* parent) override;
  void SetCaption(const std::string& tekst) override;
  int ClientWidth() const override;
  int ClientHeight() const override;

  // Shows the form modally and returns its modal result once it is set (by
  // code, a button with a modal result, Close: mrCancel) and CloseQuery allows.
  // EInvalidOperation for a form that is visible or already modal.
  virtual int ShowModal();
  int ModalResult() const { return modalResultaat_; }
  void SetModalResult(int r);
  bool IsModal() const { return modaal_; }
  // Asks CloseQuery; then OnClose decides: hide (the default), free, or nothing.
  void Close();
  virtual bool CloseQuery();
  // Frees the form after the messages queued before it are handled.
  void Release();
  // Brings the window to the front and activates it.
  void BringToFrontEnActiveer();

  // The control of this form that has (or last had) the focus; nullptr when none.
  TWinControl* ActiveControl() const { return actief_; }
  // Records the control as active; on an active form it takes the focus.
  void SetActiveControl(TWinControl* c);
  void FocusControl(TWinControl* c);
  // Takes the focus away from the control (hidden, disabled or going away).
  void DefocusControl(TWinControl* c, bool verwijderen);
  // The form's window is the active window.
  bool Active() const { return actiefVenster_; }
  void SetFocus() override;
  bool CanFocus() const override;

  bool KeyPreview = false;
  TPosition Position = poDesigned;
  void SetBorderStyle(TFormBorderStyle s);
  TFormBorderStyle BorderStyle() const { return rand_; }
  void SetBorderIcons(TBorderIcons b);
  void SetFormStyle(TFormStyle s);
  TFormStyle FormStyle() const { return stijl_; }
  TBorderIcons BorderIcons() const { return randIconen_; }
  void SetWindowState(TWindowState s);
  TWindowState WindowState() const;
  // After the window state changed (normal, minimised, maximised), by code or by the user.
  virtual void Resizing(TWindowState /*staat*/) {}
  void SetMinimaleGrootte(int breedte, int hoogte);

  // The form's shortcuts: OnShortCut, then the actions of its action lists
  // (and of those of its frames). True when an action ran.
  virtual bool IsShortCut(uint16_t key, TShiftState shift);

  TNotifyEvent OnCreate, OnDestroy, OnShow, OnHide, OnActivate, OnDeactivate;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;
  TShortCutEvent OnShortCut;

  void WndProc(TMessage& bericht) override;

 protected:
  virtual void DoShow();
  virtual void DoHide();
  virtual void Activate();
  virtual void Deactivate();
  virtual void DoClose(TCloseAction& actie);
  // The system's colours changed (the desktop's palette); repaints the window.
  virtual void SysteemKleurWissel();
  void Teken() override;

 private:
  friend struct EventVerwerker;
  friend class TWinControl;
  friend class TControl;
  friend bool ModaalTest::Sluit(TCustomForm& form);
  friend void FocusBereikt(TWinControl* c);
  void FocusNaar(TWinControl* c);  // the focus reached c
  void VensterActief(bool actief);
  bool SluitModaal();
  void Plaats();
  void ModaleLus();
  TWinControl* actief_ = nullptr;
  TWinControl* gefocust_ = nullptr;
  bool actiefVenster_ = false;
  bool modaal_ = false;
  int modalResultaat_ = 0;
  bool sluitenGoed_ = false;
  bool getoondOoit_ = false;
  bool focusBezig_ = false;
  TFormBorderStyle rand_ = bsSizeable;
  TFormStyle stijl_ = fsNormal;
  TBorderIcons randIconen_ = biSystemMenu | biMinimize | biMaximize;
};

class TForm : public TCustomForm {
 public:
  explicit TForm(TComponent* owner);
};

// A frame: a container of controls designed as one piece and placed on forms.
class TFrame : public TWinControl {
 public:
  explicit TFrame(TComponent* owner);
};

// The screen: its measures (through SchermMaten), the forms, the active form and
// control, and the screen cursor (crBezig is the program's busy cursor).
class TScreen {
 public:
  int Width() const;
  int Height() const;
  int PixelsPerInch() const;
  int FormCount() const { return static_cast<int>(forms_.size()); }
  TCustomForm* Forms(int index) const { return forms_.at(static_cast<size_t>(index)); }
  TCustomForm* ActiveForm() const { return actieveForm_; }
  TWinControl* ActiveControl() const;
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor c);

 private:
  friend class TCustomForm;
  std::vector<TCustomForm*> forms_;
  TCustomForm* actieveForm_ = nullptr;
  TCursor cursor_ = crDefault;
};

TScreen& Screen();

// Test hook of modal runs: with the hook on, each ShowModal shows the form and
// runs the next queued action while the form is shown; the action works on the
// form and closes it (a modal result, a button, Close). A modal run with no
// action queued calls `onverwacht` and returns mrCancel without showing the
// form; one that the action leaves open is reported the same way and closed
// with mrCancel.
namespace ModaalTest {
struct GetoondeModaal {
  std::string klasse;
  std::string caption;
  int resultaat = 0;
};
void Activeer(std::function<void(const std::string& melding)> onverwacht);
void Deactiveer();
bool Actief();
void Actie(std::function<void(TCustomForm& form)> actie);
// Inside an action: handles what is pending and then, when the form has a
// modal result, asks CloseQuery as the modal loop does after each message.
// True when the form closes; false when it stays open (its result is 0 again).
bool Sluit(TCustomForm& form);
int OpenActies();
const std::vector<GetoondeModaal>& Getoond();
void Wis();
}  // namespace ModaalTest

}  // namespace platform
