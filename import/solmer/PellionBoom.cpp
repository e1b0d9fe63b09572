/*
 * Builds a tree of named elements and writes it out as indented XML lines. Each node is a string
 * list naming its children, beside a vector that owns the child nodes; index i must mean the same
 * child in both, which the overridden list methods maintain. The root keeps a cursor, Huidig:
 * OpenTuple moves it down, CloseTuple moves it back to the parent, and new elements are added
 * under it.
 */
#include "import/solmer/PellionBoom.h"

#include "platform/core/Exceptions.h"
#include "platform/core/NumConv.h"

TPellionNode::~TPellionNode() { TPellionNode::Clear(); }

void TPellionNode::Clear() {
  kinderen_.clear();
  platform::TStringList::Clear();
}

int TPellionNode::Add(const std::string& s) {
  int voor = Count();
  int index = platform::TStringList::Add(s);
  // The slot goes in at the index the list returned, as a sorted list may put the line in the
  // middle. A refused line gets no slot.
  if (Count() > voor) kinderen_.insert(kinderen_.begin() + index, nullptr);
  return index;
}

void TPellionNode::Insert(int index, const std::string& s) {
  // The list goes first, so that an index error raised there leaves the child slots untouched.
  platform::TStringList::Insert(index, s);
  kinderen_.insert(kinderen_.begin() + index, nullptr);
}

void TPellionNode::Delete(int index) {
  platform::TStringList::Delete(index);
  kinderen_.erase(kinderen_.begin() + index);
}

TPellionNode* TPellionNode::Kind(int i) const {
  (void)(*this)[i];  // the list's index check
  return kinderen_[static_cast<size_t>(i)].get();
}

TPellionNode* TPellionNode::VoegKindToe(const std::string& naam, const std::string& waarde) {
  auto kind = std::make_unique<TPellionNode>(this, naam, waarde);
  TPellionNode* p = kind.get();
  int voor = Count();
  int index = Add(naam);
  if (Count() == voor) return nullptr;  // a sorted list without duplicates refused the line
  kinderen_[static_cast<size_t>(index)] = std::move(kind);
  return p;
}

bool TPellionNode::SchrijfXml(platform::TStringList& regels, int niveau) const {
  if (Count() == 0) {
    regels.Add(Inspringen("<" + ElementNaam + ">" + Waarde + "</" + ElementNaam + ">", niveau));
    return true;
  }
  regels.Add(Inspringen("<" + ElementNaam + ">", niveau));
  // Lines without a node of their own are skipped.
  for (const auto& kind : kinderen_)
    if (kind && !kind->SchrijfXml(regels, niveau + 1)) return false;
  regels.Add(Inspringen("</" + ElementNaam + ">", niveau));
  return true;
}

std::string Inspringen(const std::string& tekst, int niveau) {
  return std::string(static_cast<size_t>(niveau > 0 ? 2 * niveau : 0), ' ') + tekst;
}

TTreeRoot::TTreeRoot(const std::string& naam) : TPellionNode(nullptr, naam, ""), Huidig(this) { IsTuple = 1; }

void TTreeRoot::Clear() {
  TPellionNode::Clear();
  // Clearing has destroyed the child nodes, so a cursor left on an open tuple would dangle.
  Huidig = this;
  ElementTeller = 0;
  TupleTeller = 0;
}

void TTreeRoot::VoegElementToe(const std::string& naam, const std::string& waarde) {
  if (!Huidig) return;
  std::string n = naam;
  // Only unnamed elements raise the counter, so the first of them is Element1 whatever named ones
  // came before.
  if (n.empty()) n = "Element" + platform::IntToStr(++ElementTeller);
  Huidig->VoegKindToe(n, waarde);
}

void TTreeRoot::OpenTuple(const std::string& naam) {
  if (!Huidig) return;
  std::string n = naam;
  if (n.empty()) n = "Tuple" + platform::IntToStr(++TupleTeller);
  TPellionNode* tuple = Huidig->VoegKindToe(n, "");
  if (!tuple) return;
  tuple->IsTuple = 1;
  Huidig = tuple;
}

void TTreeRoot::CloseTuple(const std::string& naam) {
  if (!Huidig || Huidig == this) return;
  // Tuples must close innermost first, under the name they were stored with; a generated Tuple1 is
  // closed as "Tuple1".
  if (Huidig->ElementNaam != naam) throw platform::Exception("TTreeRoot.CloseTuple. ElementName is anders: " + naam);
  Huidig = Huidig->Ouder;
}
