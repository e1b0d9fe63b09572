// The Dutch labels of the XML viewer's XBRL mode: three constant tables of
// element records (the corporate-tax, the income-tax and the contact and
// intermediary data), then the fixed labels of the instance's own elements.
#pragma once
#include <span>
#include <string>

#include "filing/xbrl/XbrlRecord.h"

// Ids from 1, from 2001 and from 6001; the labels are stored UTF-8.
std::span<const TXbrlRecord> VpbLabelTabel();
std::span<const TXbrlRecord> IbLabelTabel();
std::span<const TXbrlRecord> ContactLabelTabel();

// The two-byte forms of the letters with a diaeresis or accent that the labels
// use (ë, ó, é, ö, è) replaced by their Windows-1252 letter.
std::string LabelNaarCp1252(std::string_view label);

// The label of a qualified element name: the first table record with exactly
// that name, else the fixed label, else the name as it is.
std::string XbrlLabel(const std::string& naam);
