// The element definitions of the VA income-tax change request (return kind 7):
// 292 element records with the ids 8001..8292 and the 152 data-type records
// their values are checked against. Constant data, never changed.
#pragma once
#include <span>
#include <string_view>

#include "filing/xbrl/XbrlRecord.h"
#include "filing/xbrl/XbrlTaxData.h"

inline constexpr int VaIbEersteId = 8001;
inline constexpr int VaIbLaatsteId = 8292;
inline constexpr int VaIbAantalDataTypes = 152;

// Record i holds id 8001 + i.
std::span<const TXbrlRecord> VaIbElementen();
// Record i holds index i + 1.
std::span<const TDataTypeRec> VaIbDataTypes();

// The record of an element id; platform::ERangeError outside 8001..8292.
const TXbrlRecord& VaIbElement(int id);
// The data-type record of an index; platform::ERangeError outside 1..152.
const TDataTypeRec& VaIbDataType(int index);
// The id of the element with the local name (the name after its prefix; each
// occurs once); std::logic_error for a name the table does not hold.
int VaIbId(std::string_view localName);
