// TVAIB_Custom: the element source of the VA income-tax cubes, which answers
// the builder from the VA income-tax element definitions (ids 8001..8292).
#pragma once
#include "filing/xbrl/XbrlTaxData.h"

class TVAIB_Custom : public TTaxData {
 public:
  // Every answer reads the element's definition record; an id outside
  // 8001..8292 (or a data-type index outside 1..152) raises platform::ERangeError.
  int GetId(int id) const override;
  std::string GetName(int id) const override;
  std::string GetLabel(int id) const override;
  int GetDataKind(int id) const override;
  int GetDataType(int id) const override;
  TDataTypeRec GetDataTypeRec(int index) const override;
  bool IsInstant(int id) const override;
  bool IsMandatory(int id) const override;
  int GetParent(int id) const override;
  std::string GetCubes(int id) const override;
  int GetMaxOccurs(int id) const override;
  int GetOrder(int id) const override;
};
