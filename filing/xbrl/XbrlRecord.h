// TXbrlRecord: one element record of an element definitions table compiled
// into the program (the VA income-tax message's, the viewer's label tables):
// the element's place in the tuple structure, its name, label, data type and
// occurrence rules.
#pragma once
#include <cstdint>
#include <string_view>

struct TXbrlRecord {
  int16_t Id;
  int16_t Parent;          // id of the enclosing tuple, 0 at top level
  int16_t DataType;        // index into the data-type records, 0 for tuples
  int16_t Order;           // position within the parent
  std::string_view Name;   // prefix:localname
  std::string_view Label;
  int32_t Reserved1;
  std::string_view Source;     // source document of the definition
  std::string_view Paragraph;  // paragraph within the source
  std::string_view Cubes;      // letters of the cubes the element may occur in
  std::string_view Code;       // reference number of the element
  int16_t DataKind;        // TXDataKind in the low byte
  int16_t MinOccurs;
  int16_t MaxOccurs;
  int16_t Depth;           // 1 top level, 2 inside a tuple, 3 inside a nested tuple
  int16_t Children;        // elements whose parent it is
  int16_t PeriodFlag;      // 1 = instant
  int16_t TupleFlag;
  int16_t Reserved2;
  int16_t MandatoryFlag;   // 1 = written also when empty or zero
  int16_t Reserved3;
};
