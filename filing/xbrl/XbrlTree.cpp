/*
 * Grows a tree of fact nodes, prunes the branches without a value and puts siblings in order. A
 * node owns its children, while Parent and Context are plain pointers that are not freed here.
 * PrepareKey sets the keys of the whole subtree before it sorts, because the name order reads
 * those keys; a node added later has an empty key until PrepareKey runs again.
 */
#include "filing/xbrl/XbrlTree.h"

#include <algorithm>

#include "filing/xbrl/XbrlTaxData.h"
#include "platform/core/NumConv.h"

namespace {

std::string LocalName(const std::string& naam) {
  size_t p = naam.find(':');
  return p == std::string::npos ? naam : naam.substr(p + 1);
}

// Keys shorter than 8 characters get two blanks in front until they are not.
std::string VerlengKey(std::string key) {
  while (key.size() < 8) key.insert(0, "  ");
  // Blanks go in by pairs, so an odd length ends at 9: "abc" grows to 5, 7 and then 9 characters,
  // "12" to exactly 8.
  return key;
}

// Case-insensitive order in which a blank comes before digits and letters.
bool KeyKleiner(const std::string& a, const std::string& b) {
  // The unsigned result puts bytes from 128 after the ASCII letters, also where char is signed.
  auto klein = [](char c) { return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + 32 : c); };
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [&](char x, char y) { return klein(x) < klein(y); });
}

}  // namespace

TXTree::TXTree(TXTree* parent, int elementId, std::string value, TXContext* context, int number)
    : Parent(parent), ElementId(elementId), Value(std::move(value)), Context(context), Number(number) {}

TXTree& TXTree::AddChild(int elementId, std::string value, TXContext* context, int number) {
  Children.push_back(std::make_unique<TXTree>(this, elementId, std::move(value), context, number));
  return *Children.back();
}

bool TXTree::IsEmpty() const {
  if (!Value.empty()) return false;
  return std::all_of(Children.begin(), Children.end(), [](const auto& c) { return c->IsEmpty(); });
}

void TXTree::RemoveEmpty() {
  // Runs backwards so that an erase does not shift the indexes still to be visited. A child that
  // stays may still hold empty nodes, hence the recursion.
  for (size_t i = Children.size(); i-- > 0;) {
    if (Children[i]->IsEmpty()) Children.erase(Children.begin() + static_cast<std::ptrdiff_t>(i));
    else Children[i]->RemoveEmpty();
  }
}

void TXTree::PrepareKey(int keyMode, const TTaxData& taxData) {
  for (auto& c : Children) c->ZetKeys(keyMode, taxData, 1);
  Sorteer(keyMode, true);
}

void TXTree::ZetKeys(int keyMode, const TTaxData& taxData, int depth) {
  bool nummer = keyMode == 2 || (keyMode == 0 && depth == 1);
  Key = VerlengKey(nummer ? platform::IntToStr(Number) : LocalName(taxData.GetName(ElementId)));
  for (auto& c : Children) c->ZetKeys(keyMode, taxData, depth + 1);
}

void TXTree::Sorteer(int keyMode, bool isRoot) {
  // In mode 0 the root's children keep the order in which they were added; the levels below are
  // still sorted by name.
  if (!(isRoot && keyMode == 0)) {
    // Fact numbers compare as numbers, so 100 comes after 99.
    if (keyMode == 2)
      std::stable_sort(Children.begin(), Children.end(),
                       [](const auto& a, const auto& b) { return a->Number < b->Number; });
    else
      std::stable_sort(Children.begin(), Children.end(),
                       [](const auto& a, const auto& b) { return KeyKleiner(a->Key, b->Key); });
  }
  for (auto& c : Children) c->Sorteer(keyMode, false);
}
