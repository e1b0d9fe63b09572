// TXTree: one node of a cube's fact tree, a fact or an open tuple with its
// child nodes, their sort keys and the empty-node pruning.
#pragma once
#include <memory>
#include <string>
#include <vector>

class TXContext;
class TTaxData;

class TXTree {
 public:
  TXTree(TXTree* parent, int elementId, std::string value, TXContext* context, int number);

  TXTree* Parent;
  int ElementId;
  std::string Value;    // empty for tuples
  TXContext* Context;   // one of the cube's contexts
  int Number;           // the builder's running fact number at creation
  std::string Key;      // sort key, set by PrepareKey
  std::vector<std::unique_ptr<TXTree>> Children;

  // Appends a child node and returns it; the node owns it.
  TXTree& AddChild(int elementId, std::string value, TXContext* context, int number);

  // Empty: no value and all children empty.
  bool IsEmpty() const;
  // Deletes the empty nodes below this one, last child first.
  void RemoveEmpty();

  // Gives every node below this one (the root) its key by key mode and sorts the
  // children: mode 0 fact number at depth 1, local name deeper; mode 1 local
  // name; mode 2 fact number. Sorting is stable; mode 0 keeps the root's order.
  void PrepareKey(int keyMode, const TTaxData& taxData);

 private:
  void ZetKeys(int keyMode, const TTaxData& taxData, int depth);
  void Sorteer(int keyMode, bool isRoot);
};
