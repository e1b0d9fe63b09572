// The van declaration's message (return kind 18) of one client record: who
// declares it (the withholding agent for an employee, else the entrepreneur),
// the builder parameters and the build.
#pragma once
#include <cstdint>
#include <string>

#include "filing/xbrl/XbrlBase.h"
#include "filing/xbrl/XbrlParams.h"
#include "platform/core/StringList.h"
#include "store/record/KadRecord.h"

// The declarant of the message.
struct TUzgbAangever {
  std::string FiscaalNummer;  // nine digits, without suffix
  std::string Naam;
  std::string Achternaam;
  int32_t Subnummer = 0;
  std::string Achtervoegsel;  // "L" + the two-digit sub-number for an employee
};

// For van user "1" the withholding agent (its payroll-tax number, name and
// sub-number); raises platform::Exception "Subnummer niet goed" for a
// sub-number outside 1 - 99. For any other user the client with its BSN.
TUzgbAangever UzgbAangever(const TKadConstView& record);

// Kind 18, key mode 2, for the fiscal number with its suffix: 2022-01-01 to
// 2022-12-31, the years "2021" and "2022".
TXParams UzgbParams(const TUzgbAangever& aangever);

// Start, the cube TUZGBWriter2018 and Finish: true when the instance was
// appended to uit. The parameters and the record must outlive the builder's
// use of them. Raises what the builder raises.
bool BouwUzgbBericht(TXBuilderCust& builder, TXParams& params, const TKadConstView& record,
                     const std::string& versie, platform::TStringList& uit);
