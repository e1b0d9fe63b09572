// Action bars: a main menu bar whose items open their sub-items as a menu, a
// tool bar of buttons, the action manager that holds both bars' items bound to
// actions of its own and of linked action lists, and the colour map the bars
// paint with.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ActnList.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"
#include "platform/ImgList.h"

class QMenu;

namespace platform {

class TCustomActionBar;

// The colours of action bars and their menus.
class TCustomActionBarColorMap : public TComponent {
 public:
  explicit TCustomActionBarColorMap(TComponent* owner) : TComponent(owner) {}
  ~TCustomActionBarColorMap() override;
  TColor Color = clBtnFace, MenuColor = clWindow, FontColor = clWindowText, BtnFrameColor = clBtnShadow,
         BtnSelectedColor = clBtnFace, BtnSelectedFont = clWindowText, DisabledColor = clGray,
         DisabledFontColor = clGrayText, DisabledFontShadow = clBtnHighlight, FrameTopLeftInner = clWhite,
         FrameTopLeftOuter = clBtnShadow, FrameBottomRightInner = clWhite, FrameBottomRightOuter = clBtnShadow,
         HighlightColor = clBtnFace, HotColor = clDefault, HotFontColor = clDefault, SelectedColor = clHighlight,
         SelectedFontColor = clHighlightText, ShadowColor = cl3DDkShadow, UnusedColor = clBtnFace;
  // Sets the standard colours; every bar that uses the map repaints.
  virtual void UpdateColors();
  void AfterConstruction() override { UpdateColors(); }

 protected:
  // Every bar that uses the map repaints.
  void BalkenBijwerken();

 private:
  friend class TCustomActionBar;
  std::vector<TCustomActionBar*> balken_;
};

// The colour `delta` lighter in every channel (kept within 255): the
// platform's derivation of a highlight colour.
TColor GetHighLightColor(TColor kleur, int delta);

// An item of an action bar: an action, a separator ("-") or a caption with
// sub-items (a menu).
class TActionClientItem {
 public:
  std::string Caption;
  TCustomAction* Action = nullptr;
  bool ShowCaption = true;
  // A hidden item is left out of its menu (a separator has no action to hide it).
  bool Visible = true;
  bool IsSeparator() const { return !Action && Caption == "-"; }
  // The action's caption, else the item's own.
  std::string Tekst() const { return Action ? Action->Caption() : Caption; }
  int Count() const { return static_cast<int>(items_.size()); }
  // EListError outside 0 .. Count - 1.
  TActionClientItem* Items(int index) const;
  // A new item at the end; the item owns it.
  TActionClientItem* Add();
  void Clear() { items_.clear(); }
  // Forgets the action in this item and all below it.
  void VergeetActie(const TComponent* actie);

 private:
  std::vector<std::unique_ptr<TActionClientItem>> items_;
};

// A control of an action bar for one item: the bar lays it out and repaints
// it when its action changes.
class TCustomActionControl : public TGraphicControl {
 public:
  TCustomActionControl(TComponent* owner, TCustomActionBar* balk, TActionClientItem* item);
  ~TCustomActionControl() override;
  TActionClientItem* ActionClient() const { return item_; }
  TCustomActionBar* Balk() const { return balk_; }
  bool Transparent() const { return transparant_; }
  void SetTransparent(bool t);
  // The size the control wants for its text or picture.
  virtual int GewensteBreedte();
  void Click() override;
  void Notification(TComponent* component, TOperation operatie) override;

 protected:
  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;

 private:
  void ActieGewijzigd();
  TCustomActionBar* balk_;
  TActionClientItem* item_;
  TCustomAction* gekoppeld_ = nullptr;
  bool transparant_ = false;
};

class TActionManager;

// An action bar: its items come from its manager; one control per item, laid
// out from the left.
class TCustomActionBar : public TCustomControl {
 public:
  explicit TCustomActionBar(TComponent* owner);
  ~TCustomActionBar() override;

  TCustomActionBarColorMap* ColorMap() const { return kleuren_; }
  // Not owned; the bar repaints with the map's colours.
  void SetColorMap(TCustomActionBarColorMap* kaart);
  TActionManager* ActionManager() const { return manager_; }
  // The items the bar shows (the manager's bar entry); nullptr when none.
  TActionClientItem* ActionClient() const { return client_; }
  void SetActionClient(TActionClientItem* items);
  int HorzMargin = 1;
  int VertMargin = 1;
  bool Shadows = false;
  bool AllowHiding = true;

  // Makes the controls of the items again.
  void RecreateControls();
  int ActionControlCount() const { return static_cast<int>(controls_.size()); }
  TCustomActionControl* ActionControls(int index) const { return controls_.at(static_cast<size_t>(index)); }
  // Lays the controls out again (an action's visibility or caption changed).
  void Herschik();
  // Called for every control made; tool bars make them transparent.
  virtual void ControlCreated(TCustomActionControl* /*control*/) {}
  void Notification(TComponent* component, TOperation operatie) override;

 protected:
  virtual TCustomActionControl* MaakControl(TActionClientItem* item);
  void Paint() override;
  void Resize() override;

 private:
  friend class TActionManager;
  friend class TCustomActionBarColorMap;
  void ZetManager(TActionManager* m) { manager_ = m; }
  TCustomActionBarColorMap* kleuren_ = nullptr;
  TActionManager* manager_ = nullptr;
  TActionClientItem* client_ = nullptr;
  std::vector<TCustomActionControl*> controls_;
};

// The menu bar: a click on an item opens its sub-items as a menu.
class TCustomActionMainMenuBar : public TCustomActionBar {
 public:
  explicit TCustomActionMainMenuBar(TComponent* owner);
  ~TCustomActionMainMenuBar() override;
  // Opens the menu of item `index` under its control; a chosen action runs
  // when the loop handles it.
  void OpenMenu(int index);
  bool MenuOpen() const;
  // The entries of the last opened menu as shown: captions, "-" for a
  // separator, a disabled entry in brackets.
  std::vector<std::string> MenuRegels() const;
  // The shortcut column of those entries: each action's shortcut, empty without one.
  std::vector<std::string> MenuSneltoetsen() const;
  // Chooses entry `index` of the last opened menu as the user would.
  void KiesMenuRegel(int index);

 protected:
  TCustomActionControl* MaakControl(TActionClientItem* item) override;

 private:
  QMenu* menu_ = nullptr;
};

class TActionMainMenuBar : public TCustomActionMainMenuBar {
 public:
  using TCustomActionMainMenuBar::TCustomActionMainMenuBar;
};

// The tool bar: a click on a button runs its action.
class TCustomActionToolBar : public TCustomActionBar {
 public:
  explicit TCustomActionToolBar(TComponent* owner) : TCustomActionBar(owner) {}
};

class TActionToolBar : public TCustomActionToolBar {
 public:
  using TCustomActionToolBar::TCustomActionToolBar;
};

// The action list behind action bars: each bar entry holds the items one bar
// shows; the actions may come from linked action lists.
class TActionManager : public TCustomActionList {
 public:
  explicit TActionManager(TComponent* owner) : TCustomActionList(owner) {}
  ~TActionManager() override;

  // Gives the bar its entry (once per bar) and returns the entry's items.
  TActionClientItem* AddActionBar(TCustomActionBar* balk);
  int ActionBarCount() const { return static_cast<int>(balken_.size()); }
  TCustomActionBar* ActionBars(int index) const { return balken_.at(static_cast<size_t>(index)).balk; }
  // The items of the bar's entry; nullptr when the bar has none.
  TActionClientItem* ItemsVan(const TCustomActionBar* balk) const;

  const std::vector<TCustomActionList*>& LinkedActionLists() const { return gekoppeld_; }
  void AddLinkedActionList(TCustomActionList* lijst);
  // The action of that name (without regard to case) in the manager or a
  // linked list; nullptr when none.
  // An action found is watched: when it goes, the bars forget it.
  TCustomAction* FindAction(const std::string& naam);

  TCustomImageList* Images() const { return beelden_; }
  void SetImages(TCustomImageList* beelden);

  void Notification(TComponent* component, TOperation operatie) override;

 private:
  struct Balk {
    TCustomActionBar* balk;
    std::unique_ptr<TActionClientItem> items;
  };
  std::vector<Balk> balken_;
  std::vector<TCustomActionList*> gekoppeld_;
  TCustomImageList* beelden_ = nullptr;
};

}  // namespace platform
