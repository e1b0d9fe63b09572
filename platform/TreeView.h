// The tree view of the original class library: nodes with a text and a data
// value under a parent node, one selected node, changes of the selection by
// the user (or by code) reported through OnChange. The view owns its nodes.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Controls.h"

namespace platform {

class TTreeView;

class TTreeNode {
 public:
  TTreeNode* Parent() const { return ouder_; }
  // 0 for a node at the top.
  int Level() const { return ouder_ ? ouder_->Level() + 1 : 0; }
  const std::string& Text() const { return tekst_; }
  int Count() const { return static_cast<int>(kinderen_.size()); }
  TTreeNode* Item(int i) const { return kinderen_.at(static_cast<size_t>(i)); }
  intptr_t Data = 0;
  void SetExpanded(bool open);

 private:
  friend class TTreeView;
  TTreeView* boom_ = nullptr;
  TTreeNode* ouder_ = nullptr;
  std::string tekst_;
  std::vector<TTreeNode*> kinderen_;
  void* item_ = nullptr;
};

using TTVChangedEvent = std::function<void(TObject* sender, TTreeNode* node)>;

class TTreeView : public TWinControl {
 public:
  explicit TTreeView(TComponent* owner);
  ~TTreeView() override;

  // Adds a node as the last child of `ouder` (nullptr: at the top).
  TTreeNode* AddChild(TTreeNode* ouder, const std::string& tekst);
  void Clear();
  // All nodes, in the order added.
  int Count() const { return static_cast<int>(knopen_.size()); }
  TTreeNode* Node(int i) const { return knopen_.at(static_cast<size_t>(i)).get(); }
  TTreeNode* Selected() const;
  // Selects the node (nullptr: none); runs OnChange.
  void SetSelected(TTreeNode* node);
  // Suspends repainting while many nodes are added.
  void BeginUpdate();
  void EndUpdate();

  TTVChangedEvent OnChange;

 protected:
  LRESULT DialogCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
  void FontGewijzigd() override;
  void Teken() override { TControl::Teken(); }

 private:
  friend class TTreeNode;
  std::vector<std::unique_ptr<TTreeNode>> knopen_;
  bool legen_ = false;
};

}  // namespace platform
