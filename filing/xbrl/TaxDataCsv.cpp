/*
 * Answers element questions by searching the taxonomy tree on every call, so a reloaded tree is
 * seen at once. An unknown id gives 0 or an empty text rather than an error.
 */
#include "filing/xbrl/TaxDataCsv.h"

#include "platform/core/Exceptions.h"

int TTaxdataCsv::GetId(int id) const { return root_.Find(id) != nullptr ? id : 0; }

std::string TTaxdataCsv::GetName(int id) const {
  const TTaxoNode* n = root_.Find(id);
  return n != nullptr ? n->Name : std::string();
}

std::string TTaxdataCsv::GetLabel(int id) const {
  const TTaxoNode* n = root_.Find(id);
  return n != nullptr ? n->Label : std::string();
}

int TTaxdataCsv::GetDataKind(int id) const {
  const TTaxoNode* n = root_.Find(id);
  return n != nullptr ? n->DataKind : 0;
}

int TTaxdataCsv::GetDataType(int id) const { return GetDataKind(id); }

TDataTypeRec TTaxdataCsv::GetDataTypeRec(int) const {
  throw platform::Exception("GetDataTypeRec is niet beschikbaar");
}

bool TTaxdataCsv::IsInstant(int) const { return false; }

bool TTaxdataCsv::IsMandatory(int) const { return false; }

// 0 stands for three cases: an unknown id, the root itself, and a node directly below the root,
// whose id is 0. Row 2000 of the allowance table therefore has parent 0.
int TTaxdataCsv::GetParent(int id) const {
  const TTaxoNode* n = root_.Find(id);
  return n != nullptr && n->Parent != nullptr ? n->Parent->Id : 0;
}

std::string TTaxdataCsv::GetCubes(int) const { return std::string(); }

int TTaxdataCsv::GetMaxOccurs(int) const { return 1; }

int TTaxdataCsv::GetOrder(int) const { throw platform::Exception("GetOrder is niet beschikbaar"); }
