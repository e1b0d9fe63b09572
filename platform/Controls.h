// Controls of the original class library on Qt widgets: TControl (position,
// size, visibility, font, colour, mouse, messages), TWinControl (a window that
// holds child controls, takes the focus, has a tab order and gets keys),
// TGraphicControl and TCustomControl (controls that paint themselves on a
// canvas). A control belongs to its owner, who frees it, and is shown in its
// parent, which frees it too when it goes first.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Classes.h"
#include "platform/Graphics.h"
#include "platform/Messages.h"
#include "platform/core/Types.h"

class QWidget;
class QKeyEvent;
class QPaintEvent;

namespace platform {

class TWinControl;
class TCustomForm;
class TPopupMenu;
struct KorWidgetBasis;

// ---- Keys, shift state, mouse ----------------------------------------------------

using TShiftState = uint16_t;
constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32,
                      ssDouble = 64;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Virtual key codes of the original platform.
constexpr uint16_t VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18,
                   VK_PAUSE = 19, VK_CAPITAL = 20, VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34,
                   VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40,
                   VK_INSERT = 45, VK_DELETE = 46, VK_NUMPAD0 = 96, VK_MULTIPLY = 106, VK_ADD = 107,
                   VK_SUBTRACT = 109, VK_DECIMAL = 110, VK_DIVIDE = 111, VK_F1 = 112, VK_F2 = 113,
                   VK_F3 = 114, VK_F4 = 115, VK_F5 = 116, VK_F6 = 117, VK_F7 = 118, VK_F8 = 119, VK_F9 = 120,
                   VK_F10 = 121, VK_F11 = 122, VK_F12 = 123, VK_OEM_1 = 186, VK_OEM_PLUS = 187,
                   VK_OEM_COMMA = 188, VK_OEM_MINUS = 189, VK_OEM_PERIOD = 190, VK_OEM_2 = 191,
                   VK_OEM_3 = 192, VK_OEM_4 = 219, VK_OEM_5 = 220, VK_OEM_6 = 221, VK_OEM_7 = 222;

using TCursor = int16_t;
constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSizeNESW = -6,
                  crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10, crHourGlass = -11,
                  crDrag = -12, crNoDrop = -13, crHSplit = -14, crVSplit = -15, crMultiDrag = -16,
                  crSQLWait = -17, crNo = -18, crAppStart = -19, crHelp = -20, crHandPoint = -21,
                  crSizeAll = -22;
// The program's own busy cursor, installed at start-up as cursor 1.
constexpr TCursor crBezig = 1;

using TKeyEvent = std::function<void(TObject* sender, uint16_t& key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;
using TMouseEvent = std::function<void(TObject* sender, TMouseButton knop, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;
using TMouseWheelUpDownEvent =
    std::function<void(TObject* sender, TShiftState shift, TPoint muis, bool& afgehandeld)>;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// Limits on a control's size, in pixels; 0 is no limit. Every change of the
// bounds, aligned or not, keeps within them.
struct TSizeConstraints {
  int MinWidth = 0, MinHeight = 0, MaxWidth = 0, MaxHeight = 0;
};
using TAnchors = uint8_t;
constexpr TAnchors akLeft = 1, akTop = 2, akRight = 4, akBottom = 8;

// The keyboard's shift state now; while a key is handled, that key's.
TShiftState HuidigeShiftState();

// ---- TControl -------------------------------------------------------------------

class TControl : public TComponent {
 public:
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);
  // True for controls with a window of their own (TWinControl and below).
  virtual bool IsWindowed() const { return false; }

  int Left() const { return links_; }
  int Top() const { return boven_; }
  int Width() const { return breedte_; }
  int Height() const { return hoogte_; }
  void SetLeft(int x) { SetBounds(x, boven_, breedte_, hoogte_); }
  void SetTop(int y) { SetBounds(links_, y, breedte_, hoogte_); }
  void SetWidth(int b) { SetBounds(links_, boven_, b, hoogte_); }
  void SetHeight(int h) { SetBounds(links_, boven_, breedte_, h); }
  virtual void SetBounds(int left, int top, int width, int height);
  // Scaling with its form by m / d: the bounds and a font of its own; a
  // control with measures of its own scales those too.
  virtual void ChangeScale(int m, int d);
  TRect BoundsRect() const { return Bounds(links_, boven_, breedte_, hoogte_); }
  virtual int ClientWidth() const { return breedte_; }
  virtual int ClientHeight() const { return hoogte_; }
  void SetClientWidth(int b) { SetBounds(links_, boven_, b + breedte_ - ClientWidth(), hoogte_); }
  void SetClientHeight(int h) { SetBounds(links_, boven_, breedte_, h + hoogte_ - ClientHeight()); }
  TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }
  TAlign Align() const { return align_; }
  void SetAlign(TAlign a);
  const TSizeConstraints& Constraints() const { return grenzen_; }
  // Sets the limits and brings the present size within them.
  void SetConstraints(const TSizeConstraints& c);
  TAnchors Anchors() const { return ankers_; }
  void SetAnchors(TAnchors a) { ankers_ = a; AnkerAfstandenBewaren(); }

  bool Visible() const { return zichtbaar_; }
  virtual void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible with all parents up to a shown window.
  bool Showing() const;
  bool Enabled() const { return ingeschakeld_; }
  virtual void SetEnabled(bool e);

  // Caption and Text are one property, as in the original.
  const std::string& Caption() const { return tekst_; }
  virtual void SetCaption(const std::string& tekst);
  const std::string& Text() const { return Caption(); }
  void SetText(const std::string& tekst) { SetCaption(tekst); }

  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& f) { font_ = f; }
  bool ParentFont() const { return ouderFont_; }
  void SetParentFont(bool p);
  TColor Color() const { return kleur_; }
  virtual void SetColor(TColor kleur);
  bool ParentColor() const { return ouderKleur_; }
  void SetParentColor(bool p);

  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor c);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& h);
  bool ShowHint = false;
  int HelpContext = 0;
  // The menu a right click (or the menu key) opens over the control; its
  // shortcuts are tried before the form's while the control or a child has the
  // focus. Not owned.
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu);
  void Notification(TComponent* component, TOperation operatie) override;

  void Invalidate();
  void Repaint();
  void Update();
  void Refresh() { Repaint(); }
  void BringToFront();
  void SendToBack();
  TPoint ClientToScreen(TPoint p) const;
  TPoint ScreenToClient(TPoint p) const;

  // Delivers a message to WndProc at once; an error passes to the caller.
  LRESULT Perform(UINT msg, WPARAM wParam, LPARAM lParam);
  // The message dispatch: overrides handle their messages and pass the others on.
  virtual void WndProc(TMessage& bericht);
  virtual void DefaultHandler(TMessage& /*bericht*/) {}

  TNotifyEvent OnClick, OnDblClick, OnResize, OnMouseEnter, OnMouseLeave;
  TMouseEvent OnMouseDown, OnMouseUp;
  TMouseMoveEvent OnMouseMove;

  virtual void Click();
  virtual void DblClick();

  // Renders the control with its children onto the canvas at (x, y).
  void PaintTo(TCanvas& canvas, int x, int y);

  // The Qt widget behind the control, for the platform's own use.
  QWidget* Widget() const;
  KorWidgetBasis* WidgetBasis() const { return widget_; }

 protected:
  // Subclasses pass the widget they stand on (made by the platform).
  TControl(TComponent* owner, KorWidgetBasis* widget);

  virtual void MouseDown(TMouseButton knop, TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton knop, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  // Moves without a button held reach MouseMove too (off at creation).
  void VolgMuis(bool aan);
  virtual bool DoMouseWheel(TShiftState shift, int delta, TPoint muis);
  virtual void MouseEnter();
  virtual void MouseLeave();
  virtual void Resize();
  // Whether a mouse release inside the control counts as a click (buttons
  // report their clicks themselves).
  virtual bool KlikBijLoslaten() const { return true; }
  // Applies font and colour to the widget; repaints.
  virtual void FontGewijzigd();
  virtual void KleurGewijzigd();
  virtual void TekstGewijzigd();
  // The parent's font or colour changed.
  void OuderFontGewijzigd();
  void OuderKleurGewijzigd();

  // Stores the text the widget already shows (typed by the user).
  void ZetTekstIntern(const std::string& tekst) { tekst_ = tekst; }

  // The widget's paint event: the standard painting. TCustomControl and
  // TGraphicControl paint on their canvas instead.
  virtual void Teken();

  bool muisIn_ = false;

 private:
  friend class TWinControl;
  friend class TCustomForm;
  friend struct KorWidgetBasis;
  friend struct EventVerwerker;
  friend void VerwerkPaint(KorWidgetBasis& w, QPaintEvent* e);
  void AnkerAfstandenBewaren();
  KorWidgetBasis* widget_ = nullptr;
  TWinControl* parent_ = nullptr;
  int links_ = 0, boven_ = 0, breedte_ = 0, hoogte_ = 0;
  TSizeConstraints grenzen_;
  int ankerRechts_ = 0, ankerOnder_ = 0;
  TAlign align_ = alNone;
  TAnchors ankers_ = akLeft | akTop;
  bool zichtbaar_ = true;
  bool ingeschakeld_ = true;
  std::string tekst_;
  TFont font_;
  bool ouderFont_ = true;
  TColor kleur_ = clBtnFace;
  bool ouderKleur_ = false;
  TCursor cursor_ = crDefault;
  std::string hint_;
  TPopupMenu* popupMenu_ = nullptr;
  bool muisNeer_ = false;
  bool plaatsen_ = false;
};

// ---- TWinControl -----------------------------------------------------------------

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  bool IsWindowed() const override { return true; }

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const;
  bool ContainsControl(const TControl* c) const;

  // The window's handle; stays the same while the control exists.
  HWND Handle() const { return handle_; }
  static TWinControl* VanHandle(HWND h);

  // Position in the parent's tab order (-1 without parent); setting moves it.
  int TabOrder() const;
  void SetTabOrder(int volgorde);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool t);
  // The tab order list of this control's tree: each child in tab order, each
  // followed by its own list.
  void GetTabOrderList(std::vector<TWinControl*>& lijst) const;
  // The next (or previous) control after cur in the tab order of this control's
  // tree that can take the focus; nullptr when none.
  TWinControl* FindNextControl(TWinControl* cur, bool vooruit, bool checkTabStop, bool checkParent) const;
  void SelectNext(TWinControl* cur, bool vooruit, bool checkTabStop);
  void SelectFirst();

  // Visible and enabled up to its form.
  virtual bool CanFocus() const;
  // Has the keyboard focus now.
  bool Focused() const;
  // Gives the control the focus through its form; EInvalidOperation when it
  // cannot take it.
  virtual void SetFocus();

  // Sends the message to every child control in turn until one sets a result.
  void Broadcast(TMessage& bericht);

  TNotifyEvent OnEnter, OnExit;
  TKeyEvent OnKeyDown, OnKeyUp;
  TKeyPressEvent OnKeyPress;
  TMouseWheelUpDownEvent OnMouseWheelDown, OnMouseWheelUp;

  void WndProc(TMessage& bericht) override;

  // Align the children (alTop ... alClient) and follow their anchors.
  virtual void AlignControls();
  // A child's place, size or visibility changed (or a child came).
  virtual void KindVerplaatst(TControl& /*kind*/) {}
  // Its children are parts it lays out itself (for its size and font): a
  // form scaled as a whole leaves them to it.
  virtual bool SchiktEigenKinderen() const { return false; }

 protected:
  TWinControl(TComponent* owner, KorWidgetBasis* widget);

  virtual void DoEnter();
  virtual void DoExit();
  virtual void KeyDown(uint16_t& key, TShiftState shift);
  virtual void KeyUp(uint16_t& key, TShiftState shift);
  virtual void KeyPress(char& key);
  // The key handling of the original before KeyDown, for a key that reached
  // this control: the form's shortcuts (then the main form's), the parents'
  // child-key handling (CM_CHILDKEY), and the dialog keys (Tab, arrows, Enter,
  // Esc) that the control does not want (CM_DIALOGKEY to the form). True when
  // the key was used up there.
  bool VoorafToets(uint16_t key, TShiftState shift);
  // With the form's key preview first; true when the key became 0.
  bool DoKeyDown(uint16_t& key, TShiftState shift);
  bool DoKeyUp(uint16_t& key, TShiftState shift);
  bool DoKeyPress(char& key);
  // The character message of a key: KeyPress with the form's preview first;
  // true when the character was used up. Controls that take characters
  // otherwise (a grid handing them to its editor) override it.
  virtual bool WMChar(char& key) { return DoKeyPress(key); }
  // The answer to WM_GETDLGCODE: the DLGC_ flags of the keys the control wants.
  virtual LRESULT DialogCode() const { return 0; }
  void Resize() override;
  bool DoMouseWheel(TShiftState shift, int delta, TPoint muis) override;
  void FontGewijzigd() override;
  void KleurGewijzigd() override;
  // Fills the background with Color.
  void Teken() override;

  // What the widget does with a key the control did not use up.
  virtual void StandaardToets(QKeyEvent* e, bool neer, bool teken, char nieuwTeken);
  // The widget the child controls are placed in (the control's own widget,
  // or an inner client widget of a control with a border or scroll bars).
  virtual QWidget* KindWidget() const;

 private:
  friend class TControl;
  friend class TCustomForm;
  friend struct EventVerwerker;
  void InsertControl(TControl* c);
  void RemoveControl(TControl* c);
  void MaakHandle();
  std::vector<TControl*> controls_;
  std::vector<TWinControl*> tabLijst_;
  bool tabStop_ = false;
  HWND handle_ = 0;
};

// A control without a window of its own that paints itself (labels, lines).
class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* owner);
  ~TGraphicControl() override;
  TCanvas& Canvas() { return *canvas_; }

 protected:
  virtual void Paint() {}
  void Teken() override;

 private:
  std::unique_ptr<TCanvas> canvas_;
};

// A windowed control that paints itself on its canvas (grids, panels).
class TCustomControl : public TWinControl {
 public:
  explicit TCustomControl(TComponent* owner);
  ~TCustomControl() override;
  TCanvas& Canvas() { return *canvas_; }

 protected:
  TCustomControl(TComponent* owner, KorWidgetBasis* widget);
  // Paints the client area; the background is already filled with Color.
  virtual void Paint() {}
  void Teken() override;

 private:
  std::unique_ptr<TCanvas> canvas_;
};

// The form a control lies on: the outermost form among its parents (an embedded
// form's controls belong to the window of the form that holds it).
TCustomForm* GetParentForm(const TControl* control);
// The nearest form among the control and its parents.
TCustomForm* GetNearestForm(const TControl* control);

// ShortCut values: a key with scShift, scCtrl, scAlt.
using TShortCut = uint16_t;
constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;
inline TShortCut ShortCut(uint16_t key, TShiftState shift) {
  return static_cast<TShortCut>(key | ((shift & ssShift) ? scShift : 0) | ((shift & ssCtrl) ? scCtrl : 0) |
                                ((shift & ssAlt) ? scAlt : 0));
}

// The shortcut as the menus show it ("Ctrl+F2", "Esc", "Ctrl+Pijl omhoog");
// empty for none.
std::string SneltoetsTekst(TShortCut sc);

// Window-update lock of one window at a time: false when another window is
// locked. LockWindowUpdate(0) releases the lock.
bool LockWindowUpdate(HWND wnd);

void MessageBeep(unsigned soort);

// Why the focus moves: the key or the mouse that moved it, or anything else.
// The platform shows focus cues only after a move by the keyboard.
enum class TFocusReden { Tab, Backtab, Muis, Popup, Anders };

// The reason focus moves get while this object lives (scoped, nests).
class FocusDoor {
 public:
  explicit FocusDoor(TFocusReden reden);
  ~FocusDoor();
  FocusDoor(const FocusDoor&) = delete;
  FocusDoor& operator=(const FocusDoor&) = delete;
  // The reason in force now; Anders outside any FocusDoor.
  static TFocusReden Huidig();

 private:
  TFocusReden vorige_;
};

}  // namespace platform
