// The tree list of the original's component set: a tree whose rows carry a
// text per column under column headers, rows that open and close one level or
// a whole subtree, one focused (and selected) row, a background colour per
// row, and the notices of a change of the focused row and of a row opened.
// The list owns its rows.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Graphics.h"

namespace platform {

class TTreeList;

class TTreeListNode {
 public:
  TTreeListNode* Parent() const { return ouder_; }
  // 0 for a row at the top.
  int Level() const { return ouder_ ? ouder_->Level() + 1 : 0; }
  // The row's place among all rows in the order they were added.
  int AbsoluteIndex() const { return index_; }
  int Count() const { return static_cast<int>(kinderen_.size()); }
  TTreeListNode* Item(int i) const { return kinderen_.at(static_cast<size_t>(i)); }
  const std::string& Texts(int kolom) const;
  bool Expanded() const;
  // One level (a row without children stays as it is); with `alles` every
  // descendant too.
  void Expand(bool alles);
  void Collapse(bool alles);
  // Scrolls the row into view.
  void MakeVisible();
  // The row's background (clNone: the list's own colour).
  void SetKleur(TColor kleur);
  TColor Kleur() const { return kleur_; }
  // Changes the text of a column.
  void SetTexts(int kolom, const std::string& tekst);
  // The picture drawn in a column's cell instead of its text (nullptr: none).
  void SetPictogram(int kolom, const TBitmap* beeld);
  bool HeeftPictogram(int kolom) const;

 private:
  friend class TTreeList;
  TTreeList* lijst_ = nullptr;
  TTreeListNode* ouder_ = nullptr;
  std::vector<std::string> teksten_;
  std::vector<TTreeListNode*> kinderen_;
  int index_ = 0;
  TColor kleur_ = clNone;
  void* item_ = nullptr;
};

class TTreeList : public TWinControl {
 public:
  explicit TTreeList(TComponent* owner);
  ~TTreeList() override;

  // Adds a column at the right: its header, width and the least width the
  // user may size it to.
  void VoegKolomToe(const std::string& kop, int breedte, int minBreedte);
  int KolomAantal() const { return static_cast<int>(kolommen_.size()); }
  std::string KolomKop(int i) const;
  int KolomBreedte(int i) const;
  void SetKolomBreedte(int i, int breedte);
  void SetKolomZichtbaar(int i, bool zichtbaar);
  // The height of a row and the number of rows that are shown (those whose
  // ancestors are all open).
  int RijHoogte() const;
  int ZichtbareRijen() const;

  // Adds a row as the last child of `ouder` (nullptr: at the top).
  TTreeListNode* AddChild(TTreeListNode* ouder, const std::vector<std::string>& teksten);
  void Clear();
  int Count() const { return static_cast<int>(rijen_.size()); }
  TTreeListNode* Node(int i) const { return rijen_.at(static_cast<size_t>(i)).get(); }
  int TopCount() const { return static_cast<int>(top_.size()); }
  TTreeListNode* TopItem(int i) const { return top_.at(static_cast<size_t>(i)); }

  // The focused row, also the selected one; nullptr when none.
  TTreeListNode* FocusedNode() const;
  // Makes the row focused and selected (runs OnFocusedNodeChanged).
  void SetFocusedNode(TTreeListNode* node);
  void FullExpand();
  void FullCollapse();
  void BeginUpdate();
  void EndUpdate();

  std::function<void(TObject* sender, TTreeListNode* node)> OnFocusedNodeChanged;
  // A row was opened (by the user or by code).
  std::function<void(TObject* sender, TTreeListNode* node)> OnExpanded;
  // A row was closed (by the user or by code).
  std::function<void(TObject* sender, TTreeListNode* node)> OnCollapsed;
  // The width of a vertical scroll bar of the list.
  int ScrollbarBreedte() const;

 protected:
  LRESULT DialogCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
  // The item view paints its rows itself.
  void Teken() override { TControl::Teken(); }

 private:
  friend class TTreeListNode;
  struct Kolom {
    std::string kop;
    int breedte, min;
  };
  std::vector<Kolom> kolommen_;
  std::vector<std::unique_ptr<TTreeListNode>> rijen_;
  std::vector<TTreeListNode*> top_;
  bool stil_ = false;
};

}  // namespace platform
