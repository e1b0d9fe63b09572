/*
 * Turns a flat element table into a tree by the records' levels and searches it by id. Nodes own
 * their children and point back to their parent, so a loaded root must stay at its address.
 */
#include "filing/xbrl/TaxoNode.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/core/NumConv.h"

TTaxoNode::TTaxoNode() : Name("Root") {}

TTaxoNode::TTaxoNode(TTaxoNode* parent, const TTaxoRecordCsv& r)
    : Parent(parent),
      TitleFlag(r.TitleFlag),
      SecondFlag(r.SecondFlag),
      Id(r.Id),
      Name(r.Name),
      Label(r.Label),
      Tekst(r.Tekst),
      ItemTypeName(r.ItemTypeName),
      Level(r.Level),
      DataKind(r.DataKind) {}

TTaxoNode& TTaxoNode::AddChild(const TTaxoRecordCsv& record) {
  Children.push_back(std::make_unique<TTaxoNode>(this, record));
  return *Children.back();
}

const TTaxoNode* TTaxoNode::Find(int id) const {
  if (Id == id) return this;
  for (const auto& c : Children)
    if (const TTaxoNode* n = c->Find(id)) return n;
  return nullptr;
}

void TTaxoNode::LoadRecords(std::span<const TTaxoRecordCsv> records, int lastIndex) {
  if (lastIndex >= static_cast<int>(records.size()))
    throw platform::ERangeError("LoadTaxonomy: index " + platform::IntToStr(lastIndex) + " buiten de tabel");
  // Cleared only after the range check, so a refused load keeps the old tree. Pointers to earlier
  // nodes die here.
  Children.clear();
  TTaxoNode* parent = this;
  int level = 1;
  TTaxoNode* laatste = nullptr;
  for (int i = 0; i <= lastIndex; ++i) {
    const TTaxoRecordCsv& r = records[static_cast<size_t>(i)];
    // Never above the root, whatever level a record claims.
    int lv = std::max<int>(r.Level, 1);
    // Levels 1, 2, 3, 2 give A, B under A, C under B; the fourth record climbs one step from B and
    // lands under A.
    while (lv < level) {
      --level;
      if (parent != this) parent = parent->Parent;
    }
    if (lv > level && laatste != nullptr) parent = laatste;
    laatste = &parent->AddChild(r);
    level = lv;
  }
}
