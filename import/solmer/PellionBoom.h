// The element tree of the corporate-tax migration XML: a root named after the
// sibling program, tuples (element groups) and elements (name and value). The
// return stream fills it from the dual writer's events (TQEB_IOBase::
// WriterCallBack); SchrijfXml writes it as indented XML lines.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/StringList.h"

// One node: its lines are the element names of its children, each line owning
// its child node.
class TPellionNode : public platform::TStringList {
 public:
  TPellionNode(TPellionNode* ouder, const std::string& naam, const std::string& waarde)
      : Ouder(ouder), Waarde(waarde), ElementNaam(naam) {}
  ~TPellionNode() override;
  TPellionNode(const TPellionNode&) = delete;
  TPellionNode& operator=(const TPellionNode&) = delete;

  TPellionNode* Ouder;
  std::string Waarde;  // empty for tuples
  std::string ElementNaam;
  uint8_t IsTuple = 0;  // 1 for the root and opened tuples

  // Releases every child node, then empties the list.
  void Clear() override;
  // Lines added or removed directly keep their child slots in step (a line
  // added so has no node).
  int Add(const std::string& s) override;
  void Insert(int index, const std::string& s) override;
  void Delete(int index) override;

  // The i-th child (from 0); the list's index error outside 0..Count-1.
  TPellionNode* Kind(int i) const;
  // Adds a child line `naam` owning a new node (this parent, naam, waarde).
  TPellionNode* VoegKindToe(const std::string& naam, const std::string& waarde);

  // Appends the node to the lines at the indentation level: a node without
  // children as one line "<name>value</name>", else its opening tag, its
  // children one level deeper and its closing tag. False when a child fails.
  virtual bool SchrijfXml(platform::TStringList& regels, int niveau) const;

 private:
  std::vector<std::unique_ptr<TPellionNode>> kinderen_;
};

// The text preceded by niveau times two spaces.
std::string Inspringen(const std::string& tekst, int niveau);

class TTreeRoot : public TPellionNode {
 public:
  explicit TTreeRoot(const std::string& naam);

  // The node to which new children are added.
  TPellionNode* Huidig;
  // Counters of the generated names "Element<n>" and "Tuple<n>".
  uint16_t ElementTeller = 0;
  uint16_t TupleTeller = 0;

  // Also makes the root current and sets both counters to 0.
  void Clear() override;

  // An element under the current node; an empty name becomes "Element<n>".
  void VoegElementToe(const std::string& naam, const std::string& waarde);
  // A tuple under the current node that becomes current; an empty name
  // becomes "Tuple<n>".
  void OpenTuple(const std::string& naam);
  // Makes the parent of the open tuple current; nothing at the root. Raises
  // platform::Exception when the open tuple has another name.
  void CloseTuple(const std::string& naam);
};
