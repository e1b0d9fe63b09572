// The tree list: columns, rows under rows, opening and closing, the focused row.
#include "platform/TreeList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace platform;

TEST(TreeList, RowsOpenCloseAndReportTheFocusedRow) {
  auto* lijst = Create<TTreeList>(nullptr);
  lijst->VoegKolomToe("Element", 380, 50);
  lijst->VoegKolomToe("Waarde", 200, 50);
  EXPECT_EQ(lijst->KolomAantal(), 2);
  EXPECT_EQ(lijst->KolomKop(1), "Waarde");
  EXPECT_EQ(lijst->KolomBreedte(0), 380);

  TTreeListNode* a = lijst->AddChild(nullptr, {"a", "1"});
  TTreeListNode* a1 = lijst->AddChild(a, {"a1"});
  TTreeListNode* a11 = lijst->AddChild(a1, {"a11", "x"});
  TTreeListNode* b = lijst->AddChild(nullptr, {"b"});
  EXPECT_EQ(lijst->TopCount(), 2);
  EXPECT_EQ(a11->Level(), 2);
  // Counted from zero in tree order, a is 0, a1 is 1 and a11 is 2, although no row has been opened
  // yet.
  EXPECT_EQ(a11->AbsoluteIndex(), 2);
  EXPECT_EQ(a11->Texts(1), "x");
  EXPECT_EQ(a1->Texts(1), "");  // a column not given is empty
  EXPECT_EQ(b->Texts(5), "");

  std::vector<TTreeListNode*> geopend, gefocust;
  lijst->OnExpanded = [&](TObject*, TTreeListNode* n) { geopend.push_back(n); };
  lijst->OnFocusedNodeChanged = [&](TObject*, TTreeListNode* n) { gefocust.push_back(n); };
  a->Expand(true);
  EXPECT_TRUE(a->Expanded());
  EXPECT_TRUE(a1->Expanded());
  // Expand(true) goes down the tree and reports a parent before its child. a11 has no rows under
  // it, so it gives no event.
  EXPECT_EQ(geopend, (std::vector<TTreeListNode*>{a, a1}));
  a->Collapse(false);
  EXPECT_FALSE(a->Expanded());
  // Collapse(false) closes a alone; a1 keeps its own open state out of sight, which is why
  // FullCollapse still has something to close.
  EXPECT_TRUE(a1->Expanded());
  lijst->FullCollapse();
  EXPECT_FALSE(a1->Expanded());
  lijst->FullExpand();
  EXPECT_TRUE(a->Expanded() && a1->Expanded());

  lijst->SetFocusedNode(a11);
  EXPECT_EQ(lijst->FocusedNode(), a11);
  EXPECT_EQ(gefocust.back(), a11);
  a11->SetKleur(TColor(0xFFFFDF));
  EXPECT_EQ(a11->Kleur(), TColor(0xFFFFDF));

  lijst->Clear();
  // Clear also drops the focus, so FocusedNode does not go on pointing at the removed a11.
  EXPECT_EQ(lijst->Count(), 0);
  EXPECT_EQ(lijst->FocusedNode(), nullptr);
  Free(lijst);
}

}  // namespace
