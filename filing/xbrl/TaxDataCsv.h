// TTaxdataCsv: the element source that answers from a cube's taxonomy tree.
// Nothing is mandatory or instant, and there are no data-type records, so its
// cubes write a fact only when it has a value (or the writer forces it).
#pragma once
#include "filing/xbrl/TaxoNode.h"
#include "filing/xbrl/XbrlTaxData.h"

class TTaxdataCsv : public TTaxData {
 public:
  // The tree stays the cube's; it must outlive this element source.
  explicit TTaxdataCsv(const TTaxoNode& root) : root_(root) {}

  int GetId(int id) const override;
  std::string GetName(int id) const override;
  std::string GetLabel(int id) const override;
  int GetDataKind(int id) const override;
  int GetDataType(int id) const override;  // the data kind
  // Raises platform::Exception "GetDataTypeRec is niet beschikbaar".
  TDataTypeRec GetDataTypeRec(int index) const override;
  bool IsInstant(int id) const override;
  bool IsMandatory(int id) const override;
  int GetParent(int id) const override;
  std::string GetCubes(int id) const override;
  int GetMaxOccurs(int id) const override;
  // Raises platform::Exception "GetOrder is niet beschikbaar".
  int GetOrder(int id) const override;

 private:
  const TTaxoNode& root_;
};
