// The panel on top of the main window's frame that holds its menu bar and
// tool bar. It builds both from the frame's action list by the design tables
// below (actions missing from the list are left out), or, when they were made
// already, finds them: the action manager among its owner's components, the
// bars among its children.
#pragma once
#include <string>
#include <vector>

#include "controls/KorActionToolBar.h"
#include "platform/ActnMan.h"
#include "platform/StdCtrls.h"

// One menu of the menu bar: its caption and its items by action name ("-" a
// separator).
struct TMenuOntwerp {
  std::string Caption;
  std::vector<std::string> Acties;
};
// The six menus in order.
const std::vector<TMenuOntwerp>& HoofdMenuOntwerp();

// One tool-bar button by action name ("-" a separator), with or without caption.
struct TKnopOntwerp {
  std::string Actie;
  bool MetCaption;
};
const std::vector<TKnopOntwerp>& ToolBarOntwerp();

// Fills the menu bar's items from the design: one item per menu, an item per
// action the manager finds (without regard to case) or separator.
void BouwMenu(platform::TActionManager& manager, platform::TActionClientItem& menuBalk);
// Fills the tool bar's items the same way.
void BouwToolBar(platform::TActionManager& manager, platform::TActionClientItem& toolBar);

class TKorActionPanel : public platform::TCustomPanel {
 public:
  explicit TKorActionPanel(platform::TComponent* owner);

  platform::TActionManager* ActionManager() const { return manager_; }
  void SetActionManager(platform::TActionManager* m) { Volg(manager_, m); }
  TKorActionToolBar* ActionToolBar() const { return toolBar_; }
  void SetActionToolBar(TKorActionToolBar* b) { Volg(toolBar_, b); }
  platform::TActionMainMenuBar* ActionMainMenuBar() const { return menuBalk_; }
  void SetActionMainMenuBar(platform::TActionMainMenuBar* b) { Volg(menuBalk_, b); }
  platform::TCustomActionBarColorMap* ColorMap() const { return kleuren_; }
  platform::TCustomActionList* ActieLijst() const { return acties_; }

  // Without an action manager takes the first of "ActionManager1" ..
  // "ActionManager9" among the owner's components; missing bars are looked up
  // among the children.
  void Loaded() override;

  // Makes the menu bar, the tool bar and an action manager with both as its
  // bars (owned by the panel's owner, with unique names), links the colour
  // map to both bars and the pictures and the action list to the manager,
  // and builds the menus and the tool bar. Any of the three may be nullptr.
  void Bouw(platform::TCustomActionList* acties, platform::TCustomActionBarColorMap* kleuren,
            platform::TCustomImageList* knoppen);
  // The same with the enclosing frame's "ActieLijst", "KorColorMap1" and
  // "ButtonGlyphs"; without a frame the bars stay empty and the user is
  // warned "Frame niet gevonden..."; without a parent the error
  // "Parent = NIL!" is reported and nothing is made.
  void BouwInFrame();

  void Notification(platform::TComponent* component, platform::TOperation operatie) override;

 private:
  template <class T>
  void Volg(T*& veld, T* nieuw) {
    if (veld == nieuw) return;
    if (veld) veld->RemoveFreeNotification(this);
    veld = nieuw;
    if (veld) veld->FreeNotification(this);
  }
  void MaakBalken();
  platform::TActionManager* manager_ = nullptr;
  TKorActionToolBar* toolBar_ = nullptr;
  platform::TActionMainMenuBar* menuBalk_ = nullptr;
  platform::TCustomActionBarColorMap* kleuren_ = nullptr;
  platform::TCustomActionList* acties_ = nullptr;
};
