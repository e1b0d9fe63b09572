/*
 * Turns trees of items into controls on a bar and into Qt menus that run actions. The manager owns
 * one item tree per bar; the bar only points to its tree and makes one control per top-level item.
 * A change in an action reaches the control over its link, and the control has the bar lay itself
 * out again. A click goes the other way, to the action or to a QMenu filled afresh at each
 * opening. Free notifications clear the pointers between manager, bars, actions and images when
 * one of them goes.
 */
#include "platform/ActnMan.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

#include "platform/Application.h"
#include "platform/core/QtEdge.h"
#include "platform/QtIntern.h"

namespace platform {

// ---- Colour map ---------------------------------------------------------------------------

TCustomActionBarColorMap::~TCustomActionBarColorMap() {
  // Clears the field directly: SetColorMap would erase from balken_ during this loop. Afterwards
  // the bar's destructor finds no map to unregister from.
  for (TCustomActionBar* b : balken_) b->kleuren_ = nullptr;
}

TColor GetHighLightColor(TColor kleur, int delta) {
  int32_t c = ColorToRGB(kleur);
  // Clamping stops a channel from running over into its neighbour: 250 with delta 15 gives 255,
  // and a negative delta stops at 0.
  auto kanaal = [delta](int v) { return std::clamp(v + delta, 0, 255); };
  return RGB(kanaal(GetRValue(c)), kanaal(GetGValue(c)), kanaal(GetBValue(c)));
}

void TCustomActionBarColorMap::UpdateColors() {
  Color = clBtnFace;
  MenuColor = clWindow;
  FontColor = clWindowText;
  BtnFrameColor = clBtnShadow;
  BtnSelectedColor = clBtnFace;
  BtnSelectedFont = clWindowText;
  DisabledColor = clGray;
  DisabledFontColor = clGrayText;
  DisabledFontShadow = clBtnHighlight;
  FrameTopLeftInner = FrameBottomRightInner = clWhite;
  FrameTopLeftOuter = FrameBottomRightOuter = clBtnShadow;
  HighlightColor = UnusedColor = GetHighLightColor(clBtnFace, 15);
  HotColor = HotFontColor = clDefault;
  SelectedColor = clHighlight;
  SelectedFontColor = clHighlightText;
  ShadowColor = cl3DDkShadow;
  // Comes last, so that the bars repaint with the complete new set of colours.
  BalkenBijwerken();
}

void TCustomActionBarColorMap::BalkenBijwerken() {
  for (TCustomActionBar* b : balken_) {
    b->Invalidate();
    for (TCustomActionControl* c : b->controls_) c->Invalidate();
  }
}

// ---- Items ------------------------------------------------------------------------------------

TActionClientItem* TActionClientItem::Items(int index) const {
  if (index < 0 || index >= Count())
    throw EListError("Lijstindex valt buiten de grenzen (" + std::to_string(index) + ")");
  return items_[static_cast<size_t>(index)].get();
}

TActionClientItem* TActionClientItem::Add() {
  // Items live on the heap, so their addresses stay valid when the vector grows; controls and menu
  // callbacks keep such pointers.
  items_.push_back(std::make_unique<TActionClientItem>());
  return items_.back().get();
}

void TActionClientItem::VergeetActie(const TComponent* actie) {
  if (Action && static_cast<const TComponent*>(Action) == actie) Action = nullptr;
  for (auto& i : items_) i->VergeetActie(actie);
}

// ---- Controls of a bar ----------------------------------------------------------------------

namespace {
// clDefault in the map means that no colour was chosen. HotColor and HotFontColor start that way,
// and Paint then takes SelectedColor and SelectedFontColor.
TColor Of(TColor kleur, TColor anders) { return kleur == clDefault ? anders : kleur; }
}  // namespace

TCustomActionControl::TCustomActionControl(TComponent* owner, TCustomActionBar* balk, TActionClientItem* item)
    : TGraphicControl(owner), balk_(balk), item_(item), gekoppeld_(item->Action) {
  // The action is watched in two ways: the free notification clears the pointer when it goes, the
  // link reports its changes.
  if (gekoppeld_) {
    gekoppeld_->FreeNotification(this);
    gekoppeld_->KoppelControl(this, [this] { ActieGewijzigd(); });
  }
}

TCustomActionControl::~TCustomActionControl() {
  // gekoppeld_ is null when the action went first, so a destroyed action is not called here.
  if (gekoppeld_) {
    gekoppeld_->OntkoppelControl(this);
    gekoppeld_->RemoveFreeNotification(this);
  }
}

void TCustomActionControl::Notification(TComponent* component, TOperation operatie) {
  TGraphicControl::Notification(component, operatie);
  if (operatie == opRemove && gekoppeld_ && component == static_cast<TComponent*>(gekoppeld_)) {
    gekoppeld_ = nullptr;
    // The item holds its own pointer to the action, and Paint and Click read that one, so it must
    // be cleared as well.
    item_->VergeetActie(component);
  }
}

void TCustomActionControl::SetTransparent(bool t) {
  transparant_ = t;
  Invalidate();
}

void TCustomActionControl::ActieGewijzigd() {
  // A new caption or visibility changes the width, which shifts the controls to the right of this
  // one; repainting this control alone would not do.
  if (balk_) balk_->Herschik();
  Invalidate();
}

int TCustomActionControl::GewensteBreedte() {
  TActionManager* m = balk_->ActionManager();
  bool beeld = m && m->Images() && item_->Action && item_->Action->ImageIndex >= 0;
  std::string t = item_->Tekst();
  // With pictures 16 wide, a button with only a picture takes 16 + 7 = 23. A text of 50 takes 50 +
  // 12 = 62, or 82 with the picture, which adds 16 + 4.
  if (!item_->ShowCaption && beeld) return m->Images()->Width() + 7;
  if (item_->IsSeparator()) return 6;
  Canvas().SetFont(balk_->Font());
  return Canvas().TextWidth(t) + (beeld ? m->Images()->Width() + 4 : 0) + 12;
}

void TCustomActionControl::Click() {
  // An assigned OnClick replaces the action; the two do not both run.
  if (OnClick) OnClick(this);
  else if (item_->Action) item_->Action->Execute();
}

void TCustomActionControl::MouseEnter() {
  TGraphicControl::MouseEnter();
  Invalidate();
}

void TCustomActionControl::MouseLeave() {
  TGraphicControl::MouseLeave();
  Invalidate();
}

void TCustomActionControl::Paint() {
  TCanvas& c = Canvas();
  TCustomActionBarColorMap* k = balk_->ColorMap();
  TRect r = ClientRect();
  // An item without an action counts as enabled, so a menu heading lights up under the mouse.
  bool aan = !item_->Action || item_->Action->Enabled();
  if (item_->IsSeparator()) {
    c.Pen().Color = k ? k->DisabledColor : clGray;
    c.MoveTo(r.Width() / 2, r.Top + 3);
    c.LineTo(r.Width() / 2, r.Bottom - 3);
    return;
  }
  c.Brush().Style = bsSolid;
  if (muisIn_ && aan) {
    c.Brush().Color = k ? Of(k->HotColor, k->SelectedColor) : clHighlight;
    c.FillRect(r);
  } else if (!transparant_) {
    c.Brush().Color = k ? k->Color : balk_->Color();
    c.FillRect(r);
  }
  int x = 6;
  TActionManager* m = balk_->ActionManager();
  if (m && m->Images() && item_->Action && item_->Action->ImageIndex >= 0) {
    // With a caption the picture stands at 3 and, when 16 wide, the text starts at 3 + 16 + 4 =
    // 23; without one the picture is centred.
    int links = item_->ShowCaption ? 3 : (r.Width() - m->Images()->Width()) / 2;
    m->Images()->Draw(c, links, (r.Height() - m->Images()->Height()) / 2, item_->Action->ImageIndex);
    x = links + m->Images()->Width() + 4;
  }
  if (!item_->ShowCaption) return;
  c.SetFont(balk_->Font());
  TColor tekst = k ? k->FontColor : clWindowText;
  if (muisIn_ && aan && k) tekst = Of(k->HotFontColor, k->SelectedFontColor);
  if (!aan) tekst = k ? k->DisabledFontColor : clGrayText;
  c.Font().SetColor(tekst);
  c.Brush().Style = bsClear;
  TRect t = Rect(x, r.Top, r.Right, r.Bottom);
  c.DrawText(item_->Tekst(), t, DT_SINGLELINE | DT_VCENTER);
}

// ---- Bars -------------------------------------------------------------------------------------

TCustomActionBar::TCustomActionBar(TComponent* owner) : TCustomControl(owner) {}

TCustomActionBar::~TCustomActionBar() {
  // Takes the bar off the map's list, which would otherwise keep a pointer to a destroyed bar.
  SetColorMap(nullptr);
  if (manager_) manager_->RemoveFreeNotification(this);
}

void TCustomActionBar::SetColorMap(TCustomActionBarColorMap* kaart) {
  if (kaart == kleuren_) return;
  if (kleuren_) {
    auto& b = kleuren_->balken_;
    b.erase(std::remove(b.begin(), b.end(), this), b.end());
  }
  kleuren_ = kaart;
  if (kleuren_) kleuren_->balken_.push_back(this);
  Invalidate();
}

void TCustomActionBar::SetActionClient(TActionClientItem* items) {
  client_ = items;
  // The old controls point to items of the previous tree, so they are replaced at once.
  RecreateControls();
}

void TCustomActionBar::Notification(TComponent* component, TOperation operatie) {
  TCustomControl::Notification(component, operatie);
  if (operatie != opRemove) return;
  if (component == manager_) {
    manager_ = nullptr;
    // The items belong to the manager and go with it, so client_ must be dropped before the
    // controls are made again. A bar that is itself being destroyed only clears its pointers.
    client_ = nullptr;
    if (!Destroying()) RecreateControls();
  }
  controls_.erase(std::remove(controls_.begin(), controls_.end(), component), controls_.end());
}

TCustomActionControl* TCustomActionBar::MaakControl(TActionClientItem* item) {
  return Create<TCustomActionControl>(this, this, item);
}

void TCustomActionBar::RecreateControls() {
  // Freeing a control can come back through Notification, which erases from controls_; the loop
  // therefore walks a copy and the list is emptied first.
  auto oud = controls_;
  controls_.clear();
  for (TCustomActionControl* c : oud) c->Free();
  if (!client_) return;
  for (int i = 0; i < client_->Count(); ++i) {
    TCustomActionControl* c = MaakControl(client_->Items(i));
    c->SetParent(this);
    // Each control is added before the next is made, because the menu bar takes the current count
    // as the index of the new control.
    controls_.push_back(c);
    ControlCreated(c);
  }
  Herschik();
}

void TCustomActionBar::Herschik() {
  // With a margin of 1 and widths of 40 and 60, the controls start at 1 and 41. A hidden one takes
  // no room, so the next moves up.
  int x = HorzMargin;
  for (TCustomActionControl* c : controls_) {
    TCustomAction* a = c->ActionClient()->Action;
    // Item and action must both be visible; an item without an action depends on its own flag.
    c->SetVisible(c->ActionClient()->Visible && (!a || a->Visible()));
    if (!c->Visible()) continue;
    int b = c->GewensteBreedte();
    // Keeps the height at 1 or more when the bar is lower than its two margins.
    c->SetBounds(x, VertMargin, b, std::max(ClientHeight() - 2 * VertMargin, 1));
    x += b;
  }
}

void TCustomActionBar::Resize() {
  TCustomControl::Resize();
  Herschik();
}

void TCustomActionBar::Paint() {
  if (!kleuren_) return;
  Canvas().Brush().Style = bsSolid;
  Canvas().Brush().Color = kleuren_->Color;
  Canvas().FillRect(ClientRect());
}

// ---- Menu bar ---------------------------------------------------------------------------------

namespace {

class TMenuBalkKnop : public TCustomActionControl {
 public:
  TMenuBalkKnop(TComponent* owner, TCustomActionMainMenuBar* balk, TActionClientItem* item, int index)
      : TCustomActionControl(owner, balk, item), menuBalk_(balk), index_(index) {}
  void Click() override {
    // Sub-items take precedence over an action on the same item; the action runs from the bar only
    // when there are none.
    if (ActionClient()->Count() > 0 || !ActionClient()->Action) menuBalk_->OpenMenu(index_);
    else TCustomActionControl::Click();
  }

 private:
  TCustomActionMainMenuBar* menuBalk_;
  int index_;
};

// A sub-menu with nothing to show is left out.
bool HeeftZichtbaarItem(const TActionClientItem& items) {
  // Looks down through nested sub-menus, so one that holds just separators or hidden actions
  // counts as empty.
  for (int i = 0; i < items.Count(); ++i) {
    const TActionClientItem* item = items.Items(i);
    if (!item->Visible || item->IsSeparator()) continue;
    if (item->Count() > 0 ? HeeftZichtbaarItem(*item) : !item->Action || item->Action->Visible()) return true;
  }
  return false;
}

void VulMenu(QMenu* menu, const TActionClientItem& items) {
  for (int i = 0; i < items.Count(); ++i) {
    TActionClientItem* item = items.Items(i);
    if (!item->Visible) continue;
    if (item->IsSeparator()) {
      menu->addSeparator();
      continue;
    }
    TCustomAction* a = item->Action;
    if (a && !a->Visible()) continue;
    if (item->Count() > 0) {
      if (HeeftZichtbaarItem(*item)) VulMenu(menu->addMenu(QStr(item->Tekst())), *item);
      continue;
    }
    // The action's shortcut stands in the menu's shortcut column (after the tab); the
    // keys themselves go through the platform's key handling.
    const std::string toets = a ? SneltoetsTekst(a->ShortCut()) : std::string();
    QAction* q = menu->addAction(QStr(toets.empty() ? item->Tekst() : item->Tekst() + "\t" + toets));
    if (!a) continue;
    q->setEnabled(a->Enabled());
    // Only a checked action gets a checkable entry. The menu is filled again at each opening, so a
    // later change of state shows then.
    q->setCheckable(a->Checked());
    q->setChecked(a->Checked());
    // Captures the item and reads its action at the moment of choice: the action may have been
    // forgotten while the menu was open.
    QObject::connect(q, &QAction::triggered, [item] {
      Veilig([item] {
        if (item->Action) item->Action->Execute();
      });
    });
  }
}

}  // namespace

TCustomActionMainMenuBar::TCustomActionMainMenuBar(TComponent* owner) : TCustomActionBar(owner) {}

TCustomActionMainMenuBar::~TCustomActionMainMenuBar() {
  MarkeerVernietigen();
  if (menu_) {
    menu_->close();
    menu_->deleteLater();
  }
}

TCustomActionControl* TCustomActionMainMenuBar::MaakControl(TActionClientItem* item) {
  // The count so far equals the index of the item, as RecreateControls makes one control per item
  // in order.
  return Create<TMenuBalkKnop>(this, this, item, ActionControlCount());
}

void TCustomActionMainMenuBar::OpenMenu(int index) {
  if (!ActionClient() || index < 0 || index >= ActionClient()->Count()) return;
  // Deletion waits for the event loop, as the opening may come from an action that the old menu is
  // still running.
  if (menu_) menu_->deleteLater();
  menu_ = new QMenu;
  if (ColorMap()) {
    QPalette p = menu_->palette();
    p.setColor(QPalette::Window, NaarQColor(ColorMap()->MenuColor));
    p.setColor(QPalette::WindowText, NaarQColor(ColorMap()->FontColor));
    p.setColor(QPalette::Text, NaarQColor(ColorMap()->FontColor));
    p.setColor(QPalette::Highlight, NaarQColor(ColorMap()->SelectedColor));
    p.setColor(QPalette::HighlightedText, NaarQColor(ColorMap()->SelectedFontColor));
    menu_->setPalette(p);
  }
  VulMenu(menu_, *ActionClient()->Items(index));
  // Item and control share the same index, hidden ones included, so the menu opens under the right
  // heading.
  TCustomActionControl* c = ActionControls(index);
  TPoint onder = c->ClientToScreen(Point(0, c->Height()));
  // popup returns at once, so the menu must live on in menu_ after this method ends.
  menu_->popup(QPoint(onder.X, onder.Y));
}

bool TCustomActionMainMenuBar::MenuOpen() const { return menu_ && menu_->isVisible(); }

std::vector<std::string> TCustomActionMainMenuBar::MenuRegels() const {
  std::vector<std::string> regels;
  if (!menu_) return regels;
  for (QAction* a : menu_->actions()) {
    // VulMenu puts the shortcut after a tab: "Open\tCtrl+O" gives "Open" here and "Ctrl+O" in
    // MenuSneltoetsen.
    std::string t = a->isSeparator() ? std::string("-") : StdStr(a->text().section('\t', 0, 0));
    regels.push_back(a->isEnabled() ? t : "[" + t + "]");
  }
  return regels;
}

std::vector<std::string> TCustomActionMainMenuBar::MenuSneltoetsen() const {
  std::vector<std::string> toetsen;
  if (!menu_) return toetsen;
  for (QAction* a : menu_->actions()) toetsen.push_back(a->isSeparator() ? std::string() : StdStr(a->text().section('\t', 1)));
  return toetsen;
}

void TCustomActionMainMenuBar::KiesMenuRegel(int index) {
  // Separators count in the index, so it matches the positions in MenuRegels. Out of range, or
  // before a first menu, nothing happens.
  if (!menu_ || index < 0 || index >= static_cast<int>(menu_->actions().size())) return;
  QAction* a = menu_->actions().at(index);
  menu_->close();
  // Qt ignores a trigger on a disabled entry, so such a choice runs nothing.
  a->trigger();
}

// ---- Manager ----------------------------------------------------------------------------------

TActionManager::~TActionManager() {
  MarkeerVernietigen();
  // The bars outlive the manager, so each drops its controls while the items still exist and then
  // forgets the manager. Otherwise its destructor would call a manager that is gone.
  for (Balk& b : balken_) {
    b.balk->RemoveFreeNotification(this);
    b.balk->SetActionClient(nullptr);
    b.balk->ZetManager(nullptr);
  }
}

TActionClientItem* TActionManager::AddActionBar(TCustomActionBar* balk) {
  if (TActionClientItem* bestaand = ItemsVan(balk)) return bestaand;
  balken_.push_back({balk, std::make_unique<TActionClientItem>()});
  // The watch goes both ways: the manager drops the entry when the bar goes, and the bar drops its
  // items when the manager goes.
  balk->FreeNotification(this);
  balk->ZetManager(this);
  FreeNotification(balk);
  TActionClientItem* items = balken_.back().items.get();
  balk->SetActionClient(items);
  return items;
}

TActionClientItem* TActionManager::ItemsVan(const TCustomActionBar* balk) const {
  for (const Balk& b : balken_)
    if (b.balk == balk) return b.items.get();
  return nullptr;
}

void TActionManager::AddLinkedActionList(TCustomActionList* lijst) {
  if (!lijst || std::find(gekoppeld_.begin(), gekoppeld_.end(), lijst) != gekoppeld_.end()) return;
  gekoppeld_.push_back(lijst);
  lijst->FreeNotification(this);
}

TCustomAction* TActionManager::FindAction(const std::string& naam) {
  auto zoek = [&naam](const TCustomActionList* l) -> TCustomAction* {
    for (int i = 0; i < l->ActionCount(); ++i)
      if (SameText(l->Actions(i)->Name(), naam)) return l->Actions(i);
    return nullptr;
  };
  // The manager's own actions come first, then the linked lists in the order they were added; the
  // first match wins.
  TCustomAction* a = zoek(this);
  for (size_t i = 0; !a && i < gekoppeld_.size(); ++i) a = zoek(gekoppeld_[i]);
  if (a) a->FreeNotification(this);
  return a;
}

void TActionManager::SetImages(TCustomImageList* beelden) {
  if (beelden_) beelden_->RemoveFreeNotification(this);
  beelden_ = beelden;
  if (beelden_) beelden_->FreeNotification(this);
  // The width of a button depends on the width of the pictures, so the bars are laid out again.
  for (Balk& b : balken_) b.balk->Herschik();
}

void TActionManager::Notification(TComponent* component, TOperation operatie) {
  TCustomActionList::Notification(component, operatie);
  if (operatie != opRemove) return;
  if (component == beelden_) beelden_ = nullptr;
  gekoppeld_.erase(std::remove(gekoppeld_.begin(), gekoppeld_.end(), component), gekoppeld_.end());
  // Erasing the entry also destroys the item tree of the bar that goes.
  balken_.erase(std::remove_if(balken_.begin(), balken_.end(), [component](const Balk& b) { return b.balk == component; }),
                balken_.end());
  // The component may be an action of a bar's items (already past its own class).
  for (Balk& b : balken_) b.items->VergeetActie(component);
}

}  // namespace platform
