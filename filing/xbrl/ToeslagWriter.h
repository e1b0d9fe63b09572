// The cube of the allowance messages (return kind 17): TXBRL_ToeslagCust,
// whose values are not checked and which writes every top-level item,
// TIbVbToeslagCust (letter "A", its taxonomy tree as element source),
// TToeslagWriterCust2022 with the message's 60-record taxonomy table and
// TToeslagWriter (context "tDecl"), which writes the facts of one message kind
// from one client record.
#pragma once
#include <span>

#include "filing/xbrl/TaxoNode.h"
#include "filing/xbrl/ToeslagBerichtBron.h"
#include "filing/xbrl/XbrlCube.h"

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

class TXBRL_ToeslagCust : public TXBRL_Custom {
 public:
  explicit TXBRL_ToeslagCust(char letter);
};

class TIbVbToeslagCust : public TXBRL_ToeslagCust {
 public:
  TIbVbToeslagCust();

 protected:
  // A TTaxdataCsv over the cube's taxonomy tree.
  void DefineTaxData() override;
};

class TToeslagWriterCust2022 : public TIbVbToeslagCust {
 public:
  TToeslagWriterCust2022();
};

class TToeslagWriter : public TToeslagWriterCust2022 {
 public:
  // The source stays the caller's and must outlive the cube.
  explicit TToeslagWriter(const TToeslagBerichtBron& bron) : bron_(bron) {}
  // The facts of the source's kind; false at the first writer that failed.
  // Raises platform::ERangeError for a person or child-care record outside
  // the record's rows.
  bool Build() override;

 protected:
  void NaAanmaken() override;

 private:
  bool Verzoek(const std::string& datum);
  bool Kinderopvang();
  bool Huur();
  const TToeslagBerichtBron& bron_;
};
