// The world figures of the VA income-tax message: the element names that stand
// for a line of the world-income worksheet (Wereldinkomen) of the VA
// computation, and the figure of a person and column of a record.
#pragma once
#include <cstdint>
#include <string_view>

#include "store/record/KadRecord.h"

// Persons and columns of the worksheet.
enum TWereldPersoon : int32_t { wpAangever = 0, wpPartner = 1, wpSamen = 2 };
enum TWereldKolom : int32_t { wkNederland = 41, wkBuitenland = 42, wkWereld = 43 };

// The worksheet line (101..140) of an element by its local name;
// std::logic_error for a name that is no world figure.
int32_t WereldRegel(std::string_view localName);

// The figure of the record for the person, column and element.
int32_t Wereldcijfer(const TKadConstView& record, TWereldPersoon persoon, TWereldKolom kolom,
                     std::string_view localName);
