// The cube of the VA corporate-tax change request (return kind 8):
// TVbVaWriterCust2022 carries the message's taxonomy table, TVbVaWriter2022
// (context "vDecl") writes the company's facts from one client record, the
// office's sending contact and the send flags.
#pragma once
#include <span>
#include <string>

#include "filing/xbrl/TaxoNode.h"
#include "filing/xbrl/VaBerichtBron.h"
#include "filing/xbrl/XbrlVACust.h"

// The elements of the message, ids 2000 - 2022.
enum TVbVaElement : int {
  vbTitel = 2000,
  vbBerichtgegevens,
  vbSoftwareVendorAccountNumber,
  vbSoftwarePackageName,
  vbSoftwarePackageVersion,
  vbSoftwareSupplierCode,
  vbConsulentgegevens,
  vbTaxConsultantNumber,
  vbTaxConsultantInitials,
  vbTaxConsultantPrefix,
  vbTaxConsultantSurname,
  vbTaxConsultantTelephoneNumber,
  vbBoekjaargegevens,
  vbFunctionalCurrencySchemeExists,
  vbTaxableProfit,
  vbLossesToBeSetOffThisYearTotal,
  vbCorporationTaxTaxableAmount,
  vbTaxReductionsTotal,
  vbAdvanceLeviesTotal,
  vbFunctionalCurrencyOrderSpecification,
  vbTaxableAmountBaseForTaxCalculation,
  vbExchangeRateFinancialYearFunctionalCurrencySchemeAverage,
  vbFunctionalCurrencySchemeCurrencyFactor,
};

// The 23 records of the message's taxonomy.
std::span<const TTaxoRecordCsv> VbVaTaxonomie();

// The average exchange rate as its element takes it: fixed-point, 8 decimals,
// "." as separator, one integer digit made two ("01.25000000"); empty for a
// value that is no number.
std::string VbVaKoersTekst(long double koers);

// The cube "G" with the message's table and its context "vDecl".
using TVbVaWriterCust2022 = TXbrlWriterCust<VbVaXbrlSoort>;

class TVbVaWriter2022 : public TVbVaWriterCust2022 {
 public:
  // The source stays the caller's and must outlive the cube.
  explicit TVbVaWriter2022(const TVaBerichtBron& bron) : bron_(bron) {}
  bool Build() override;

 private:
  const TVaBerichtBron& bron_;
};
