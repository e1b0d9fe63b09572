/*
 * Runs actions and keeps the ties between an action, its list and its linked controls. List and
 * action hold plain pointers to each other that both destructors clear, so either may go first.
 */
#include "platform/ActnList.h"

#include <algorithm>

namespace platform {

bool TBasicAction::Execute() {
  if (!OnExecute) return false;
  OnExecute(this);
  return true;
}

bool TBasicAction::Update() {
  if (!OnUpdate) return false;
  OnUpdate(this);
  return true;
}

TCustomAction::~TCustomAction() { SetActionList(nullptr); }

void TCustomAction::KoppelControl(TComponent* control, std::function<void()> gewijzigd) {
  // Dropping an older link first keeps one callback per control.
  OntkoppelControl(control);
  links_.emplace_back(control, std::move(gewijzigd));
}

void TCustomAction::OntkoppelControl(TComponent* control) {
  links_.erase(std::remove_if(links_.begin(), links_.end(), [control](const auto& l) { return l.first == control; }),
               links_.end());
}

void TCustomAction::Gewijzigd() {
  if (OnChange) OnChange(this);
  // A callback may link or unlink controls, which would upset a loop over links_ itself.
  auto kopie = links_;
  for (auto& l : kopie) l.second();
}

void TCustomAction::SetActionList(TCustomActionList* lijst) {
  if (lijst == lijst_) return;
  if (lijst_) {
    auto& a = lijst_->acties_;
    a.erase(std::remove(a.begin(), a.end(), this), a.end());
  }
  lijst_ = lijst;
  if (lijst_) lijst_->acties_.push_back(this);
}

int TCustomAction::Index() const {
  if (!lijst_) return -1;
  auto& a = lijst_->acties_;
  auto it = std::find(a.begin(), a.end(), this);
  return it == a.end() ? -1 : static_cast<int>(it - a.begin());
}

bool TCustomAction::Execute() {
  // OnUpdate may change the enabled state, so it must run before the test.
  Update();
  return enabled_ && TBasicAction::Execute();
}

TCustomActionList::~TCustomActionList() {
  MarkeerVernietigen();
  for (TCustomAction* a : acties_) a->lijst_ = nullptr;
  acties_.clear();
}

bool TCustomActionList::IsShortCut(TShortCut sc) {
  if (sc == 0) return false;
  std::vector<TCustomAction*> kopie = acties_;
  for (TCustomAction* a : kopie) {
    // The first match decides: when it is disabled the result is false, and a later action with
    // the same shortcut is not tried.
    if (a->ShortCut() == sc ||
        std::find(a->SecondaryShortCuts.begin(), a->SecondaryShortCuts.end(), sc) != a->SecondaryShortCuts.end())
      return a->Execute();
  }
  return false;
}

void TCustomActionList::UpdateAction() {
  std::vector<TCustomAction*> kopie = acties_;
  for (TCustomAction* a : kopie) a->Update();
}

}  // namespace platform
