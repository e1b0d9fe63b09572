// The cube of the allowance messages (return kind 17): the kind's table
// (ToeslagXbrlSoort: letter "A", context "tDecl", 60 records) on the table cube
// set of XbrlTabelCube.h, and TToeslagWriter, which writes the facts of one
// message kind from one client record.
#pragma once
#include <span>

#include "filing/xbrl/TaxoNode.h"
#include "filing/xbrl/ToeslagBerichtBron.h"
#include "filing/xbrl/XbrlTabelCube.h"

// The elements of the message, ids 2000 - 2059.
enum TToeslagElement : int {
  tsAllowanceTitle = 2000,
  tsMessageDetailsTitle,
  tsTaxReturnMessageType,
  tsSoftwareVendorAccountNumber,
  tsSoftwarePackageName,
  tsSoftwarePackageVersion,
  tsMessageSourceType,
  tsMessageSourceIdentification,
  tsMessageIdentification,
  tsIdentificationNumbersTitle,
  tsPartnerIdentificationNumber,  // 2010
  tsChildIdentificationNumber,
  tsDatesTitle,
  tsRentCommencingDate,
  tsDayCareCenterCommencingDate,
  tsPeriodEndDate,
  tsExpressionWillDate,
  tsHealthInsuranceCommencingDate,
  tsTaxConsultantDataTitle,
  tsTaxConsultantNumber,
  tsSignatureTitle,  // 2020
  tsTaxPayerSignatureIndication,
  tsPartnerSignatureIndication,
  tsResidenceAddressPresentation,
  tsAddressPresentation,
  tsHouseNumberNL,
  tsHouseNumberAddition,
  tsPostalCodeNL,
  tsStreetNameNL,
  tsPlaceOfResidenceNL,
  tsRentAllowanceSpecificTitle,  // 2030
  tsPlainRent,
  tsHabitatRent,
  tsEnergycosts,
  tsCleaningcosts,
  tsCaretakercosts,
  tsServiceRecreationRoomCosts,
  tsDayCareSpecificPresentation,
  tsDayCareMonthlyHours,
  tsDayCareHourlyRate,
  tsDayCareIndication,  // 2040
  tsDayCareOutOfSchoolIndication,
  tsDayCareGuestParentIndication,
  tsDayCareCenterIndication,
  tsDayCareCenterName,
  tsDayCareAddressPresentation,
  tsDayCareHouseNumberNL,
  tsDayCareHouseNumberAddition,
  tsDayCarePostalCodeNL,
  tsDayCareStreetNameNL,
  tsDayCarePlaceOfResidenceNL,  // 2050
  tsDayCareCenterIdentification,
  tsHealthInsuranceSpecificTitle,
  tsHealthInsurerName,
  tsIncomeTitle,
  tsIncomeAmount,
  tsIncomeYear,
  tsInhabitantSpecification,
  tsInhabitantIdentificationNumber,
  tsInhabitantSignatureIndication,  // 2059
};

// The 60 records of the message's taxonomy.
std::span<const TTaxoRecordCsv> ToeslagTaxonomie();

// The allowance kind: letter "A", context "tDecl", its 60 records.
extern const TXbrlSoort ToeslagXbrlSoort;

using TXBRL_ToeslagCust = TXBRL_TabelCust;
using TIbVbToeslagCust = TXbrlSoortCust<ToeslagXbrlSoort>;
using TToeslagWriterCust2022 = TXbrlWriterCust<ToeslagXbrlSoort>;

class TToeslagWriter : public TToeslagWriterCust2022 {
 public:
  // The source stays the caller's and must outlive the cube.
  explicit TToeslagWriter(const TToeslagBerichtBron& bron) : bron_(bron) {}
  // The facts of the source's kind; false at the first writer that failed.
  // Raises platform::ERangeError for a person or child-care record outside
  // the record's rows.
  bool Build() override;

 private:
  bool Verzoek(const std::string& datum);
  bool Kinderopvang();
  bool Huur();
  const TToeslagBerichtBron& bron_;
};
