// The taxonomy tree of a cube: TTaxoRecordCsv, one record of a message writer's
// constant element table, and TTaxoNode, one node of the tree built from such a
// table by the records' levels.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TTaxoRecordCsv {
  int16_t Id;                    // 2000 upwards
  int16_t ParentId;              // informative: the tree is built from the levels
  int16_t Level;                 // 1 = top
  std::string_view Name;         // "bd-i:SoftwarePackageName"
  std::string_view Label;        // Dutch label
  int16_t TitleFlag;             // 1 on presentation titles
  int16_t SecondFlag;            // 1 on the same titles
  std::string_view Tekst;        // filled by no table
  int32_t Getal;                 // filled by no table
  std::string_view ItemTypeName; // "string", "anstring8F", ...
  uint8_t DataKind;              // TXDataKind
};

// One record of a kind's table: id, parent, level, element, Dutch label, item
// type and data kind; no title flags.
constexpr TTaxoRecordCsv TaxoRij(int16_t id, int16_t ouder, int16_t niveau, std::string_view naam,
                                 std::string_view label, std::string_view type, uint8_t kind) {
  return {id, ouder, niveau, naam, label, 0, 0, "", 0, type, kind};
}
// The same for a table whose abstract titles carry both title flags.
constexpr TTaxoRecordCsv TaxoTitelRij(int16_t id, int16_t ouder, int16_t niveau, std::string_view naam,
                                      std::string_view label, std::string_view type, uint8_t kind) {
  const int16_t titel = type == "abstract" ? 1 : 0;
  return {id, ouder, niveau, naam, label, titel, titel, "", 0, type, kind};
}

class TTaxoNode {
 public:
  TTaxoNode(TTaxoNode* parent, const TTaxoRecordCsv& record);
  // The root: id 0, name "Root", empty label.
  TTaxoNode();

  TTaxoNode* Parent = nullptr;
  int16_t TitleFlag = 0;
  int16_t SecondFlag = 0;
  int Id = 0;
  std::string Name;
  std::string Label;
  std::string Tekst;
  std::string ItemTypeName;
  int Level = 0;
  uint8_t DataKind = 0;
  std::vector<std::unique_ptr<TTaxoNode>> Children;

  TTaxoNode& AddChild(const TTaxoRecordCsv& record);
  // Depth first, parent before children: the first node with the id.
  const TTaxoNode* Find(int id) const;

  // Replaces the nodes below this one (the root) by a tree of records
  // 0..lastIndex: each record goes under the last node of the level above it;
  // a jump of more than one level goes one level deeper only. Raises
  // platform::ERangeError when lastIndex is beyond the records.
  void LoadRecords(std::span<const TTaxoRecordCsv> records, int lastIndex);
};
