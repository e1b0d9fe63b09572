/*
 * Runs the windows of the program on top of Qt widgets: showing and placing them, closing them,
 * modal runs, and the bookkeeping of which control has the focus. Showing a top-level form goes
 * through SetVisible, which fires OnShow, lets Plaats work out flags and position, and then shows
 * and activates the widget. ShowModal builds on that and stays in ModaleLus until a modal result
 * is set and SluitModaal accepts it. Focus changes end up in FocusNaar, which compares the new
 * control with the last one and sends the activate, exit and enter messages in order. Forms
 * register themselves with Screen() in their constructor and leave it in their destructor, and the
 * test hook replaces the waiting part of a modal run with queued actions.
 */
#include "platform/Forms.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <deque>

#include "platform/ActnList.h"
#include "platform/Application.h"
#include "platform/MessageDlg.h"
#include "platform/core/QtEdge.h"
#include "platform/QtIntern.h"
#include "platform/SchermMaten.h"

namespace platform {
namespace {

// The focus bookkeeping of the original: a count of focus changes (a change
// made while an exit or enter handler runs ends the change in progress), and
// the form that last got the focus (its activation and deactivation follow).
int focusTeller = 0;
TCustomForm* gefocusteForm = nullptr;
// Controls for which a FocusNaar call is still on the stack. A handler that sends the focus back
// to one of them gets the fields updated but starts no second round of messages, which stops two
// handlers from bouncing the focus forever.
std::vector<TWinControl*> bezigMetFocus;

// State behind ModaalTest. A modal run takes one entry from the front of acties and, when it ends
// normally, adds one to getoond; onverwacht may be empty and is tested before it is called.
struct ModaalHook {
  bool actief = false;
  std::function<void(const std::string&)> onverwacht;
  std::deque<std::function<void(TCustomForm&)>> acties;
  std::vector<ModaalTest::GetoondeModaal> getoond;
};
// Hands out one object for the whole run. Deactiveer assigns a fresh value into it, so a reference
// held by a running ModaleLus stays valid.
ModaalHook& Hook() {
  static ModaalHook h;
  return h;
}

// Setting a modal result is not an event by itself, so ModaleLus would sleep on in processEvents
// until something else happened. The dispatcher is null while no event loop exists in this thread.
void WekLus() {
  if (auto* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

// activateWindow is a request to the window system and may take effect later; setActiveWindow
// makes Qt's own record right at once, so code that follows can set the focus. The offscreen
// platform has no stacking worth raising for.
void Activeer(QWidget* w) {
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) w->raise();
  w->activateWindow();
  if (QApplication::activeWindow() != w) QApplication::setActiveWindow(w);
}

// Visits the components the form owns, and theirs (frames own their actions).
bool ZoekSneltoets(TComponent* c, TShortCut sc) {
  // Depth first, in the order of ownership; the first action list that takes the shortcut ends the
  // search. Forms owned by this one are skipped, as their shortcuts belong to their own window.
  for (int i = 0; i < c->ComponentCount(); ++i) {
    TComponent* k = c->Components(i);
    if (auto* lijst = dynamic_cast<TCustomActionList*>(k)) {
      if (lijst->IsShortCut(sc)) return true;
    } else if (dynamic_cast<TCustomForm*>(k) == nullptr && ZoekSneltoets(k, sc)) {
      return true;
    }
  }
  return false;
}

}  // namespace

// ---- TCustomForm -----------------------------------------------------------------

TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner, MaakWidget<QWidget>()) {
  // A form starts hidden. SetVisible does the showing, so that OnShow and Plaats come before the
  // window appears.
  zichtbaar_ = false;
  SetParentFont(false);
  SetColor(clBtnFace);
  // A click on the form's own surface leaves the focus where it is.
  Widget()->setFocusPolicy(Qt::TabFocus);
  // The widget must live as long as this object: a form that is closed is usually just hidden and
  // may be shown again.
  Widget()->setAttribute(Qt::WA_DeleteOnClose, false);
  // The list does not own the forms. The destructor takes this pointer out again; otherwise loops
  // over the forms, as in DefocusControl, would reach a dead object.
  Screen().forms_.push_back(this);
  // Position 0, 0 is also what Plaats takes as "never placed" for poDesigned.
  SetBounds(0, 0, 320, 240);
}

// Takes the form out of the places that point to it without owning it: the screen's list, the
// active form, the form that last got the focus and the application's main form. A new such
// pointer needs a line here too.
TCustomForm::~TCustomForm() {
  MarkeerVernietigen();
  auto& f = Screen().forms_;
  f.erase(std::remove(f.begin(), f.end(), this), f.end());
  if (Screen().actieveForm_ == this) Screen().actieveForm_ = nullptr;
  if (gefocusteForm == this) gefocusteForm = nullptr;
  if (Application().MainForm() == this) Application().SetMainForm(nullptr);
  // Cleared before the base class destructor runs, so nothing done there can reach a control
  // through these two.
  actief_ = gefocust_ = nullptr;
}

namespace {
// Works from the inside out: what a component owns gets its Loaded before the component itself.
// Owned forms are passed over because they go through their own AfterConstruction.
void LaadOnderdelen(TComponent* c) {
  for (int i = 0; i < c->ComponentCount(); ++i) {
    TComponent* k = c->Components(i);
    if (dynamic_cast<TCustomForm*>(k)) continue;
    LaadOnderdelen(k);
    k->Loaded();
  }
}
}  // namespace

void TCustomForm::AfterConstruction() {
  TWinControl::AfterConstruction();
  LaadOnderdelen(this);
  Loaded();
  if (OnCreate) OnCreate(this);
}

// Hides while the form is still whole, so OnHide comes before OnDestroy and both handlers can use
// the form's controls.
void TCustomForm::BeforeDestruction() {
  if (Visible()) Veilig([&] { Hide(); });
  if (OnDestroy) OnDestroy(this);
  TWinControl::BeforeDestruction();
}

// The bounds of a form are those of its client area: Plaats hands the same width and height to
// setGeometry, which in Qt leaves out the window frame.
int TCustomForm::ClientWidth() const { return Width(); }
int TCustomForm::ClientHeight() const { return Height(); }

void TCustomForm::SetCaption(const std::string& tekst) {
  TWinControl::SetCaption(tekst);
  Widget()->setWindowTitle(QStr(tekst));
}

// A form taken out of its parent becomes a window of its own and stays hidden until it is shown
// again. With zichtbaar_ cleared, the next SetVisible(true) runs the full route through OnShow and
// Plaats.
void TCustomForm::SetParent(TWinControl* parent) {
  if (parent == Parent()) return;
  TWinControl::SetParent(parent);
  if (!parent) {
    zichtbaar_ = false;
    Widget()->hide();
  }
}

// Derives the window flags from border, icons and style, then the position from Position, and
// passes both to the widget. SetVisible calls it after OnShow and before the window appears; the
// style setters call it for a window already on screen.
void TCustomForm::Plaats() {
  QWidget* w = Widget();
  Qt::WindowFlags vlaggen = Qt::Window;
  switch (rand_) {
    case bsNone: vlaggen = Qt::Window | Qt::FramelessWindowHint; break;
    case bsDialog: vlaggen = Qt::Dialog; break;
    case bsToolWindow:
    case bsSizeToolWin: vlaggen = Qt::Tool; break;
    default: break;
  }
  // A borderless window gets no title bar hints at all. The close button goes together with
  // biSystemMenu, and a bsDialog form has no minimise or maximise button whatever its icons say.
  if (rand_ != bsNone) {
    vlaggen |= Qt::WindowTitleHint;
    if (randIconen_ & biSystemMenu) vlaggen |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if ((randIconen_ & biMinimize) && rand_ != bsDialog) vlaggen |= Qt::WindowMinimizeButtonHint;
    if ((randIconen_ & biMaximize) && rand_ != bsDialog) vlaggen |= Qt::WindowMaximizeButtonHint;
  }
  if (stijl_ == fsStayOnTop) vlaggen |= Qt::WindowStaysOnTopHint;
  if (w->windowFlags() != vlaggen) w->setWindowFlags(vlaggen);
  int l = Left(), t = Top();
  // Centres the form in a rectangle. Over a window at 100, 50 of 800 by 600, a form of 320 by 240
  // gets l = 100 + 480 / 2 = 340 and t = 50 + 360 / 2 = 230.
  auto midden = [&](int x, int y, int b, int h) {
    l = x + (b - Width()) / 2;
    t = y + (h - Height()) / 2;
  };
  TCustomForm* eigenaar = dynamic_cast<TCustomForm*>(Owner());
  TCustomForm* hoofd = Application().MainForm();
  // The window it opens over and stays above: its owner form when that is shown, else the main window.
  auto getoond = [this](TCustomForm* f) { return f && f != this && !f->Parent() && f->Widget()->isVisible(); };
  TCustomForm* over = getoond(eigenaar) ? eigenaar : getoond(hoofd) ? hoofd : nullptr;
  switch (Position) {
    case poDesigned:
      // A form never placed opens centred over that window, not in the screen's corner.
      if (over && !getoondOoit_ && !w->isVisible() && Left() == 0 && Top() == 0)
        midden(over->Left(), over->Top(), over->Width(), over->Height());
      break;
    case poScreenCenter:
    case poDesktopCenter: midden(0, 0, SchermMaten().Breedte(), SchermMaten().Hoogte()); break;
    case poMainFormCenter:
      if (hoofd && hoofd != this) midden(hoofd->Left(), hoofd->Top(), hoofd->Width(), hoofd->Height());
      else midden(0, 0, SchermMaten().Breedte(), SchermMaten().Hoogte());
      break;
    case poOwnerFormCenter:
      // An owner that is not shown gives way to the main window, then the screen.
      if (over) midden(over->Left(), over->Top(), over->Width(), over->Height());
      else if (eigenaar && eigenaar != this) midden(eigenaar->Left(), eigenaar->Top(), eigenaar->Width(), eigenaar->Height());
      else midden(0, 0, SchermMaten().Breedte(), SchermMaten().Hoogte());
      break;
    default: break;
  }
  // Centring a form over a smaller window can give a negative position: 1000 wide over a window at
  // 50 that is 400 wide gives 50 - 300 = -250. It is moved to 0 so that the title bar stays within
  // reach.
  if (l != Left() || t != Top()) SetBounds(std::max(l, 0), std::max(t, 0), Width(), Height());
  if (over) {
    // Before the first show a widget has no QWindow; winId creates it, and without that
    // windowHandle would return null and no transient parent could be set. The transient parent
    // keeps this window above the other.
    w->winId();
    over->Widget()->winId();
    if (w->windowHandle() && over->Widget()->windowHandle())
      w->windowHandle()->setTransientParent(over->Widget()->windowHandle());
  }
  w->setGeometry(Left(), Top(), Width(), Height());
  // These borders cannot be resized by the user, so the widget's size is fixed at the form's own.
  if (rand_ == bsDialog || rand_ == bsSingle || rand_ == bsToolWindow) w->setFixedSize(Width(), Height());
  else w->setMinimumSize(w->minimumSize());
}

// An embedded form is shown and hidden as an ordinary control, with DoShow or DoHide just before
// it. The rest of the method is for top-level windows, which also need placing and activating.
void TCustomForm::SetVisible(bool v) {
  QWidget* w = Widget();
  if (Parent()) {
    if (v == Visible()) return;
    if (v) {
      DoShow();
      TWinControl::SetVisible(true);
    } else {
      DoHide();
      TWinControl::SetVisible(false);
    }
    return;
  }
  if (v) {
    // Showing a window that is already shown just brings it forward; OnShow does not fire again.
    if (zichtbaar_ && w->isVisible()) {
      Activeer(w);
      return;
    }
    // OnShow comes first so that a size or Position set in the handler still counts in Plaats. An
    // exception from the handler leaves zichtbaar_ false and the window unseen.
    DoShow();
    zichtbaar_ = true;
    Plaats();
    w->show();
    if (WindowState() == wsNormal) Activeer(w);
    // From here on Plaats leaves a poDesigned form where it stands, even at 0, 0.
    getoondOoit_ = true;
  } else {
    if (!zichtbaar_ && !w->isVisible()) return;
    DoHide();
    zichtbaar_ = false;
    // Must be read before hide, which can itself change the active window.
    bool wasActief = QApplication::activeWindow() == w;
    w->hide();
    if (wasActief) {
      actiefVenster_ = false;
      // The original gave the activation back to the window under it.
      TCustomForm* hoofd = Application().MainForm();
      if (hoofd && hoofd != this && hoofd->Widget()->isVisible()) Activeer(hoofd->Widget());
    }
  }
}

// This method and the four below fire the matching event. A derived form that overrides one must
// call the base method, or the event is lost.
void TCustomForm::DoShow() {
  if (OnShow) OnShow(this);
}
void TCustomForm::DoHide() {
  if (OnHide) OnHide(this);
}
void TCustomForm::Activate() {
  if (OnActivate) OnActivate(this);
}
void TCustomForm::Deactivate() {
  if (OnDeactivate) OnDeactivate(this);
}
void TCustomForm::DoClose(TCloseAction& actie) {
  if (OnClose) OnClose(this, actie);
}

// Without a handler the form may close.
bool TCustomForm::CloseQuery() {
  bool mag = true;
  if (OnCloseQuery) OnCloseQuery(this, mag);
  return mag;
}

// On a modal form this just sets mrCancel; SluitModaal then asks CloseQuery and OnClose from the
// modal loop, so they are not asked twice. Otherwise both are asked here, with caHide as the
// action that OnClose may change.
void TCustomForm::Close() {
  if (modaal_) {
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction actie = caHide;
  DoClose(actie);
  if (actie == caNone) return;
  // Closing the main form ends the program, whichever action other than caNone the handler chose.
  if (Application().MainForm() == this) Application().Terminate();
  else if (actie == caHide) Hide();
  else if (actie == caMinimize) SetWindowState(wsMinimized);
  else Release();
}

// Posted rather than freed on the spot, because Release is often called from a handler of this
// very form; WndProc frees it once that handler has returned.
void TCustomForm::Release() { PostMessage(Handle(), CM_RELEASE, 0, 0); }

// Records the result and does not close anything itself. Zero means that no result has been set.
void TCustomForm::SetModalResult(int r) {
  modalResultaat_ = r;
  WekLus();
}

// Decides whether a modal result may end the run. A refusal by CloseQuery, caNone from OnClose or
// an exception sets the result back to 0, so the loop keeps waiting. For example, mrOk with an
// OnClose that sets caNone leaves the form open with result 0.
bool TCustomForm::SluitModaal() {
  TCloseAction actie = caNone;
  try {
    if (CloseQuery()) {
      actie = caHide;
      DoClose(actie);
    }
  } catch (const std::exception& e) {
    modalResultaat_ = 0;
    Application().HandleException(e);
    return false;
  }
  if (actie == caNone) modalResultaat_ = 0;
  else if (actie == caFree) Release();
  // Looks at the field again, since a handler may have changed the result while it ran.
  return modalResultaat_ != 0;
}

// Returns when the run may end, with the outcome in modalResultaat_. Without the test hook it
// sleeps between events; with the hook it runs one queued action instead.
void TCustomForm::ModaleLus() {
  ModaalHook& h = Hook();
  if (!h.actief) {
    while (true) {
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
      if (Destroying()) return;
      // The program is ending, so the run stops as cancelled without asking CloseQuery.
      if (Application().Terminated()) {
        modalResultaat_ = mrCancel;
        return;
      }
      if (modalResultaat_ != 0 && SluitModaal()) return;
    }
  }
  // Test hook: the action acts while the form is shown; what it set in motion
  // runs to the end.
  auto actie = std::move(h.acties.front());
  // Taken off the queue before it runs, so a modal form opened by the action gets the next entry
  // and not this one again.
  h.acties.pop_front();
  // Handles what showing the form set in motion, so that the action finds it settled.
  Application().ProcessAlleBerichten();
  Veilig([&] { actie(*this); });
  bool gemeld = false;
  // Takes two turns at most. If the action left no accepted result, the first turn reports that
  // and sets mrCancel, which the form may still answer through CloseQuery; if it refuses, the
  // second turn cancels without asking. sluitenGoed_ means ModaalTest::Sluit has already asked.
  while (!Destroying()) {
    Application().ProcessAlleBerichten();
    if (modalResultaat_ != 0 && (sluitenGoed_ || SluitModaal())) return;
    if (gemeld) {
      modalResultaat_ = mrCancel;
      return;
    }
    if (h.onverwacht) h.onverwacht("modale dialoog " + ClassName() + " is door de test niet gesloten");
    gemeld = true;
    modalResultaat_ = mrCancel;
  }
}

int TCustomForm::ShowModal() {
  if (Visible() || !Enabled() || modaal_)
    throw EInvalidOperation("Kan een zichtbaar venster niet modaal maken");
  ModaalHook& h = Hook();
  // With nothing queued nobody would close the form, so it is recorded as cancelled and not shown;
  // the test goes on instead of hanging.
  if (h.actief && h.acties.empty()) {
    h.getoond.push_back({ClassName(), Caption(), mrCancel});
    if (h.onverwacht) h.onverwacht("onverwachte modale dialoog " + ClassName() + " \"" + Caption() + "\"");
    return mrCancel;
  }
  QWidget* vorige = QApplication::activeWindow();
  modaal_ = true;
  // Both fields may still hold values from an earlier run of the same form.
  sluitenGoed_ = false;
  modalResultaat_ = 0;
  QWidget* w = Widget();
  // Qt applies the modality when a window is shown, so it has to be set before Show.
  w->setWindowModality(Qt::ApplicationModal);
  int resultaat = mrCancel;
  try {
    Show();
    ModaleLus();
    // Taken before Hide, so a result set by an OnHide handler does not change what is returned.
    resultaat = modalResultaat_;
  } catch (...) {
    // Puts the form back in its non-modal, hidden state before passing the exception on, so that
    // it can be shown again.
    if (!Destroying()) {
      modaal_ = false;
      w->setWindowModality(Qt::NonModal);
      Hide();
    }
    throw;
  }
  if (!Destroying()) {
    modaal_ = false;
    Hide();
    w->setWindowModality(Qt::NonModal);
  }
  if (vorige && vorige != w && vorige->isVisible()) Activeer(vorige);
  if (h.actief) h.getoond.push_back({ClassName(), Caption(), resultaat});
  return resultaat;
}

void TCustomForm::BringToFrontEnActiveer() {
  if (!Parent() && Widget()->isVisible()) Activeer(Widget());
}

// An embedded form notes the control for itself and leaves the rest to the top-level form. There
// the control must belong to this form and be able to take the focus, or EInvalidOperation
// follows; nullptr clears the active control.
void TCustomForm::SetActiveControl(TWinControl* c) {
  TCustomForm* top = GetParentForm(this);
  if (top && top != this) {
    actief_ = c;
    top->SetActiveControl(c);
    return;
  }
  if (c && (c == this || GetParentForm(c) != this || !c->CanFocus()))
    throw EInvalidOperation("Een uitgeschakeld of onzichtbaar venster kan de focus niet krijgen");
  actief_ = c;
  for (TControl* p = c ? c->Parent() : nullptr; p && p != this; p = p->Parent())
    if (auto* ef = dynamic_cast<TCustomForm*>(p)) ef->actief_ = c;
  // In a window that is not active the control is just remembered, and VensterActief gives it the
  // focus later.
  if (actiefVenster_ && Widget()->isVisible()) {
    TWinControl* doel = c ? c : this;
    doel->Widget()->setFocus(QtFocusReden());
    // If the widget already had Qt's focus no focus event comes, so FocusNaar is called directly.
    // A repeat for the same control sends no messages, since gefocust_ already equals it.
    if (QApplication::focusWidget() == doel->Widget()) FocusNaar(doel);
  }
}

// Unlike SetActiveControl this also activates the window. The old state matters: on a form that
// was already active, SetFocus would clear the active control just set.
void TCustomForm::FocusControl(TWinControl* c) {
  bool was = actiefVenster_;
  SetActiveControl(c);
  if (!was && Widget()->isVisible() && !Parent()) SetFocus();
}

void TCustomForm::SetFocus() {
  if (Parent()) {
    TWinControl::SetFocus();
    return;
  }
  if (!actiefVenster_) {
    if (!Visible() || !Enabled())
      throw EInvalidOperation("Een uitgeschakeld of onzichtbaar venster kan de focus niet krijgen");
    Activeer(Widget());
    // The activation event may not have arrived yet; this does its work at once.
    if (!actiefVenster_) VensterActief(true);
  } else {
    // On an active form, SetFocus moves the focus from the control to the form itself.
    SetActiveControl(nullptr);
  }
}

bool TCustomForm::CanFocus() const { return TWinControl::CanFocus(); }

// With verwijderen set the control is going away, so gefocust_ steps up to its parent without an
// exit message. Embedded forms of this window forget an active control inside it, and the form
// takes over the focus if its own active control was there.
void TCustomForm::DefocusControl(TWinControl* c, bool verwijderen) {
  if (verwijderen && gefocust_ && c->ContainsControl(gefocust_)) gefocust_ = c->Parent();
  for (TCustomForm* f : Screen().forms_)
    if (f != this && f->actief_ && c->ContainsControl(f->actief_) && GetParentForm(f) == this) f->actief_ = nullptr;
  if (actief_ && c->ContainsControl(actief_)) {
    actief_ = nullptr;
    if (actiefVenster_ && !Destroying() && Widget()->isVisible()) {
      Widget()->setFocus(Qt::OtherFocusReason);
      if (QApplication::focusWidget() == Widget()) FocusNaar(this);
    }
  }
}

// Losing the activation clears the flag and nothing else: actief_ stays, so the same control gets
// the focus when the window comes back, without OnExit or OnEnter. A form without an active
// control looks for a first one.
void TCustomForm::VensterActief(bool actief) {
  actiefVenster_ = actief;
  if (!actief) return;
  if (!actief_) actief_ = FindNextControl(nullptr, true, true, false);
  TWinControl* doel = actief_ ? actief_ : this;
  doel->Widget()->setFocus(Qt::ActiveWindowFocusReason);
  if (QApplication::focusWidget() == doel->Widget()) FocusNaar(doel);
}

// Brings the records and events in line with a focus that has reached c. Exits run from the old
// control outwards to the first container that also holds c, then enters run inwards. From an edit
// in one panel to an edit in another: exit edit, exit panel, enter panel, enter edit.
void TCustomForm::FocusNaar(TWinControl* c) {
  ++focusTeller;
  actief_ = c == this ? nullptr : c;
  for (TControl* p = c->Parent(); p && p != this; p = p->Parent())
    if (auto* ef = dynamic_cast<TCustomForm*>(p)) ef->actief_ = c;
  Screen().actieveForm_ = this;
  if (std::find(bezigMetFocus.begin(), bezigMetFocus.end(), c) != bezigMetFocus.end()) return;
  bezigMetFocus.push_back(c);
  // Takes c off the busy list on whichever return the method leaves by, exceptions included.
  struct Opruimen {
    TWinControl* c;
    ~Opruimen() { bezigMetFocus.erase(std::remove(bezigMetFocus.begin(), bezigMetFocus.end(), c), bezigMetFocus.end()); }
  } opruimen{c};
  // Each message goes through the error boundary; a focus change inside it
  // ends this one.
  auto stuur = [](TWinControl* doel, UINT msg) {
    // A handler that moves the focus runs a nested FocusNaar, which raises the count. The result
    // is then false and the outer call stops, as the nested one has finished the job.
    int teller = focusTeller;
    SendMessage(doel->Handle(), msg, 0, 0);
    return focusTeller == teller;
  };
  if (gefocusteForm != this) {
    if (gefocusteForm) {
      TCustomForm* oud = gefocusteForm;
      // Cleared before the message goes out, so a focus change in the handler does not deactivate
      // the same form twice.
      gefocusteForm = nullptr;
      if (!stuur(oud, CM_DEACTIVATE)) return;
    }
    gefocusteForm = this;
    if (!stuur(this, CM_ACTIVATE)) return;
  }
  // At the first focus the walk starts from the form itself, which gets no enter message.
  if (!gefocust_) gefocust_ = this;
  if (gefocust_ == c) return;
  while (gefocust_ && !gefocust_->ContainsControl(c)) {
    TWinControl* oud = gefocust_;
    // Moved up before the message is sent, so a nested change starts from the right container.
    gefocust_ = oud->Parent();
    if (!stuur(oud, CM_EXIT)) return;
  }
  // Each turn climbs from c to the direct child of gefocust_ and enters that. With an edit in a
  // panel, the first turn enters the panel and the second the edit.
  while (gefocust_ != c) {
    TWinControl* t = c;
    while (t->Parent() != gefocust_) t = t->Parent();
    gefocust_ = t;
    if (!stuur(t, CM_ENTER)) return;
  }
  TMessage m{CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(c), 0};
  Veilig([&] { Broadcast(m); });
}

void FocusBereikt(TWinControl* c) {
  if (TCustomForm* f = GetParentForm(c)) f->FocusNaar(c);
}

// A window on screen takes the new style at once; a hidden one gets it from Plaats when it is
// shown. The border style below works likewise.
void TCustomForm::SetFormStyle(TFormStyle s) {
  stijl_ = s;
  if (!Parent() && Widget()->isVisible()) Plaats();
}

void TCustomForm::SetBorderStyle(TFormBorderStyle s) {
  rand_ = s;
  if (!Parent() && Widget()->isVisible()) Plaats();
}

// Stored only; the buttons change the next time Plaats runs.
void TCustomForm::SetBorderIcons(TBorderIcons b) { randIconen_ = b; }

void TCustomForm::SetWindowState(TWindowState s) {
  QWidget* w = Widget();
  // Replaces just the minimised and maximised bits and keeps the other states Qt has set.
  Qt::WindowStates st = w->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
  if (s == wsMinimized) st |= Qt::WindowMinimized;
  if (s == wsMaximized) st |= Qt::WindowMaximized;
  w->setWindowState(st);
}

TWindowState TCustomForm::WindowState() const {
  Qt::WindowStates st = Widget()->windowState();
  // Tested first because a maximised window that is minimised can carry both bits.
  if (st & Qt::WindowMinimized) return wsMinimized;
  if (st & Qt::WindowMaximized) return wsMaximized;
  return wsNormal;
}

void TCustomForm::SysteemKleurWissel() { Invalidate(); }

void TCustomForm::SetMinimaleGrootte(int breedte, int hoogte) { Widget()->setMinimumSize(breedte, hoogte); }

// The handler goes first and can claim the key; the action lists are searched if it does not.
bool TCustomForm::IsShortCut(uint16_t key, TShiftState shift) {
  bool afgehandeld = false;
  if (OnShortCut) OnShortCut(key, shift, afgehandeld);
  if (afgehandeld) return true;
  return ZoekSneltoets(this, ShortCut(key, shift));
}

void TCustomForm::WndProc(TMessage& m) {
  switch (m.Msg) {
    case CM_ACTIVATE: Activate(); return;
    case CM_DEACTIVATE: Deactivate(); return;
    // The object is gone after Free, so nothing may follow it here but the return.
    case CM_RELEASE: Free(); return;
    case WM_NEXTDLGCTL:
      // A nonzero LParam means WParam is the handle of the control to go to. Otherwise WParam is
      // the direction: 0 for the next control, another value for the previous one.
      if (m.LParam != 0) {
        if (TWinControl* c = TWinControl::VanHandle(static_cast<HWND>(m.WParam)); c && c->CanFocus()) c->SetFocus();
      } else {
        // The dialog manager's next or previous control: a keyboard move.
        FocusDoor door(m.WParam == 0 ? TFocusReden::Tab : TFocusReden::Backtab);
        SelectNext(actief_, m.WParam == 0, true);
      }
      return;
    // Result 1 tells the sender that the key was used. Tab and Shift+Tab walk through the form,
    // arrow keys move among the controls of the active control's parent; Ctrl+Tab and combinations
    // with Alt go to the base class.
    case CM_DIALOGKEY: {
      auto shift = static_cast<TShiftState>(m.LParam);
      if (!(shift & ssAlt)) {
        if (m.WParam == VK_TAB) {
          if (!(shift & ssCtrl)) {
            FocusDoor door((shift & ssShift) ? TFocusReden::Backtab : TFocusReden::Tab);
            SelectNext(actief_, !(shift & ssShift), true);
            m.Result = 1;
            return;
          }
        } else if (m.WParam == VK_LEFT || m.WParam == VK_RIGHT || m.WParam == VK_UP || m.WParam == VK_DOWN) {
          if (actief_ && actief_->Parent()) {
            bool vooruit = m.WParam == VK_RIGHT || m.WParam == VK_DOWN;
            FocusDoor door(vooruit ? TFocusReden::Tab : TFocusReden::Backtab);
            actief_->Parent()->SelectNext(actief_, m.WParam == VK_RIGHT || m.WParam == VK_DOWN, false);
            m.Result = 1;
          }
          return;
        }
      }
      TWinControl::WndProc(m);
      return;
    }
    default: TWinControl::WndProc(m);
  }
}

void TCustomForm::Teken() { TWinControl::Teken(); }

TForm::TForm(TComponent* owner) : TCustomForm(owner) {}

TFrame::TFrame(TComponent* owner) : TWinControl(owner) { SetParentColor(true); }

// ---- Screen ---------------------------------------------------------------------------

int TScreen::Width() const { return SchermMaten().Breedte(); }
int TScreen::Height() const { return SchermMaten().Hoogte(); }
int TScreen::PixelsPerInch() const { return SchermMaten().PixelsPerInch(); }

TWinControl* TScreen::ActiveControl() const { return actieveForm_ ? actieveForm_->ActiveControl() : nullptr; }

// Qt stacks override cursors. Emptying the stack first leaves at most one, so going back to
// crDefault needs no matching count of calls. A cursor without a case here becomes the arrow.
void TScreen::SetCursor(TCursor c) {
  if (c == cursor_) return;
  VerzekerApplicatie();
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  cursor_ = c;
  if (c == crDefault) return;
  Qt::CursorShape vorm = Qt::ArrowCursor;
  switch (c) {
    case crBezig:
    case crAppStart: vorm = Qt::BusyCursor; break;
    case crHourGlass:
    case crSQLWait: vorm = Qt::WaitCursor; break;
    case crHandPoint: vorm = Qt::PointingHandCursor; break;
    case crNo:
    case crNoDrop: vorm = Qt::ForbiddenCursor; break;
    case crIBeam: vorm = Qt::IBeamCursor; break;
    case crCross: vorm = Qt::CrossCursor; break;
    default: break;
  }
  QApplication::setOverrideCursor(QCursor(vorm));
}

TScreen& Screen() {
  static TScreen s;
  return s;
}

bool ModaalVensterOpen() {
  TScreen& s = Screen();
  for (int i = 0; i < s.FormCount(); ++i)
    if (s.Forms(i)->IsModal()) return true;
  // Also finds modal widgets that are no TCustomForm. The test on instance comes first because
  // this may be asked before an application exists.
  return QApplication::instance() && QApplication::activeModalWidget();
}

// ---- Test hook -------------------------------------------------------------------------

namespace ModaalTest {
// Switches the hook on and keeps what is already queued or recorded.
void Activeer(std::function<void(const std::string&)> onverwacht) {
  Hook().actief = true;
  Hook().onverwacht = std::move(onverwacht);
}
// Resets the whole hook, including queued actions and records.
void Deactiveer() { Hook() = ModaalHook{}; }
bool Actief() { return Hook().actief; }
void Actie(std::function<void(TCustomForm&)> actie) { Hook().acties.push_back(std::move(actie)); }
bool Sluit(TCustomForm& f) {
  Application().ProcessAlleBerichten();
  if (!f.modaal_ || f.modalResultaat_ == 0) return false;
  // Remembers the answer, so ModaleLus does not ask CloseQuery a second time after the action. On
  // a refusal SluitModaal has put the result back to 0.
  f.sluitenGoed_ = f.SluitModaal();
  return f.sluitenGoed_;
}
int OpenActies() { return static_cast<int>(Hook().acties.size()); }
const std::vector<GetoondeModaal>& Getoond() { return Hook().getoond; }
// Empties the queue and the records but leaves the hook on or off as it was.
void Wis() {
  Hook().acties.clear();
  Hook().getoond.clear();
}
}  // namespace ModaalTest

}  // namespace platform
