// Actions and action lists: named commands with a caption, a shortcut and an
// enabled state. A form dispatches its keys to the shortcuts of its action
// lists before the focused control sees them.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Classes.h"
#include "platform/Controls.h"

namespace platform {

class TCustomActionList;

class TBasicAction : public TComponent {
 public:
  using TComponent::TComponent;
  // OnExecute when assigned; false when there is none.
  virtual bool Execute();
  // OnUpdate when assigned; false when there is none.
  virtual bool Update();
  TNotifyEvent OnExecute, OnUpdate;
};

class TCustomAction : public TBasicAction {
 public:
  explicit TCustomAction(TComponent* owner) : TBasicAction(owner) {}
  ~TCustomAction() override;

  TCustomActionList* ActionList() const { return lijst_; }
  void SetActionList(TCustomActionList* lijst);
  int Index() const;

  // Update, then OnExecute when the action is enabled.
  bool Execute() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c) { caption_ = c; Gewijzigd(); }
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& h) { hint_ = h; Gewijzigd(); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e) { if (e != enabled_) { enabled_ = e; Gewijzigd(); } }
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { if (v != visible_) { visible_ = v; Gewijzigd(); } }
  bool Checked() const { return checked_; }
  void SetChecked(bool c) { if (c != checked_) { checked_ = c; Gewijzigd(); } }
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut s) { shortCut_ = s; Gewijzigd(); }
  std::vector<TShortCut> SecondaryShortCuts;
  std::string Category;
  int HelpContext = 0;
  int ImageIndex = -1;

  // Called after a change of caption, hint, state or shortcut (linked controls).
  TNotifyEvent OnChange;

  // A control linked to the action (its action link) is told of every change;
  // it unlinks itself before it goes.
  void KoppelControl(TComponent* control, std::function<void()> gewijzigd);
  void OntkoppelControl(TComponent* control);

 private:
  friend class TCustomActionList;
  void Gewijzigd();
  std::vector<std::pair<TComponent*, std::function<void()>>> links_;
  TCustomActionList* lijst_ = nullptr;
  std::string caption_, hint_;
  bool enabled_ = true, visible_ = true, checked_ = false;
  TShortCut shortCut_ = 0;
};

class TAction : public TCustomAction {
 public:
  explicit TAction(TComponent* owner) : TCustomAction(owner) {}
};

class TCustomActionList : public TComponent {
 public:
  using TComponent::TComponent;
  ~TCustomActionList() override;
  int ActionCount() const { return static_cast<int>(acties_.size()); }
  TCustomAction* Actions(int index) const { return acties_.at(static_cast<size_t>(index)); }
  // The first action with this shortcut runs (when enabled); true when it ran.
  bool IsShortCut(TShortCut sc);
  // Runs OnUpdate of every action.
  void UpdateAction();

 private:
  friend class TCustomAction;
  std::vector<TCustomAction*> acties_;
};

class TActionList : public TCustomActionList {
 public:
  using TCustomActionList::TCustomActionList;
};

}  // namespace platform
