// Popup menus: a menu of items with captions, shortcuts and enabled and
// visible states, opened over a control. The menu's items are its own; a
// caption "-" is a separator line.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Classes.h"
#include "platform/Controls.h"

class QMenu;

namespace platform {

class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* owner) : TComponent(owner) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c) { caption_ = c; }
  bool IsLine() const { return caption_ == "-"; }
  TShortCut ShortCut = 0;
  bool Enabled = true;
  bool Visible = true;
  // Shown with a check mark.
  bool Checked = false;
  TNotifyEvent OnClick;
  // OnClick when the item is enabled.
  virtual void Click();

 private:
  std::string caption_;
};

class TPopupMenu : public TComponent {
 public:
  explicit TPopupMenu(TComponent* owner);
  ~TPopupMenu() override;

  int Count() const { return static_cast<int>(items_.size()); }
  // EListError outside 0 .. Count - 1.
  TMenuItem* Items(int index) const;
  // Makes an item at the end; the menu owns it.
  TMenuItem* Add(const std::string& caption, TShortCut shortCut = 0, TNotifyEvent onClick = nullptr);

  // Runs OnPopup and opens the menu at the screen position; a chosen item's
  // click runs when the loop handles it. The menu closes by itself.
  virtual void Popup(int x, int y);
  // The menu is open.
  bool Open() const;
  // Closes an open menu without a choice.
  void Sluit();
  // The item with this shortcut runs its click when it is enabled; true when
  // it ran (a disabled item leaves the key to the control).
  virtual bool IsShortCut(TShortCut sc);

  TNotifyEvent OnPopup;

 protected:
  virtual void DoPopup();

 private:
  std::vector<TMenuItem*> items_;
  QMenu* qmenu_ = nullptr;
};

}  // namespace platform
