/*
 * Answers the questions about an element's properties by looking up its definition record on each
 * call; the class itself keeps no state, and the texts are returned as copies.
 */
#include "filing/xbrl/VAIB_Custom.h"

#include "filing/xbrl/XbrlDefs_VAIB.h"

int TVAIB_Custom::GetId(int id) const { return VaIbElement(id).Id; }

std::string TVAIB_Custom::GetName(int id) const { return std::string(VaIbElement(id).Name); }

std::string TVAIB_Custom::GetLabel(int id) const { return std::string(VaIbElement(id).Label); }

// Only the low byte is the kind; higher bits are masked off, so a stored 0x0103 answers 3.
int TVAIB_Custom::GetDataKind(int id) const { return VaIbElement(id).DataKind & 0xFF; }

int TVAIB_Custom::GetDataType(int id) const { return VaIbElement(id).DataType; }

TDataTypeRec TVAIB_Custom::GetDataTypeRec(int index) const { return VaIbDataType(index); }

// Exactly 1 counts as true; any other flag value answers false.
bool TVAIB_Custom::IsInstant(int id) const { return VaIbElement(id).PeriodFlag == 1; }

bool TVAIB_Custom::IsMandatory(int id) const { return VaIbElement(id).MandatoryFlag == 1; }

int TVAIB_Custom::GetParent(int id) const { return VaIbElement(id).Parent; }

std::string TVAIB_Custom::GetCubes(int id) const { return std::string(VaIbElement(id).Cubes); }

int TVAIB_Custom::GetMaxOccurs(int id) const { return VaIbElement(id).MaxOccurs; }

int TVAIB_Custom::GetOrder(int id) const { return VaIbElement(id).Order; }
