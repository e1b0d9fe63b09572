// The cube of the extension request (return kind 15): the office's consultant
// data and one PostponementSpecification tuple per client: the kind's table
// (UitXbrlSoort: letter "A", context "iUitstel", 24 records) on the table cube set
// of XbrlTabelCube.h, and TUitWriter2022, which writes the facts.
#pragma once
#include <functional>
#include <span>
#include <string>

#include "filing/uitstel/UitstelRegeling.h"
#include "filing/xbrl/TaxoNode.h"
#include "filing/xbrl/XbrlTabelCube.h"

// The elements of the message, ids 2000 - 2023.
enum TUitElement : int {
  uiTitel = 2000,
  uiBerichtgegevens,
  uiSoftwareVendorAccountNumber,
  uiSoftwarePackageName,
  uiSoftwarePackageVersion,
  uiConsulentgegevens,
  uiTaxConsultantNumber,
  uiTaxConsultantInitials,
  uiTaxConsultantPrefix,
  uiTaxConsultantSurname,
  uiTaxConsultantTelephoneNumber,
  uiTaxConsultantFeedbackSignalIndication,
  uiTaxConsultantMessageAttribute,
  uiPostponementSpecification,
  uiPostponementRequestType,
  uiMotivationCodeTaxConsultant,
  uiSpecialMotivationPostponementTaxConsultant,
  uiTaxName,
  uiTaxpayerIdentificationNumber,
  uiTaxpayerInitials,
  uiTaxpayerPrefix,
  uiTaxpayerSurname,
  uiFinancialYearStart,
  uiFinancialYearEnd,
};

// The 24 records of the message's taxonomy.
std::span<const TTaxoRecordCsv> UitTaxonomie();

// The extension request's kind: letter "A", context "iUitstel", its 24 records.
extern const TXbrlSoort UitXbrlSoort;

using TXBRL_UitCust = TXBRL_TabelCust;
using TIbVbUitCust = TXbrlSoortCust<UitXbrlSoort>;
using TUitWriterCust2022 = TXbrlWriterCust<UitXbrlSoort>;

class TUitWriter2022 : public TUitWriterCust2022 {
 public:
  // Writes the clients of the file, one SchrijfKlant each; its result is that
  // of the clients' part of Build.
  using TKlantenPass = std::function<bool(TUitWriter2022&)>;

  // The sender block stays the caller's and must outlive the cube.
  TUitWriter2022(const TZenderGegevens& zender, std::string versie, TKlantenPass klanten)
      : zender_(zender), versie_(std::move(versie)), klanten_(std::move(klanten)) {}
  bool Build() override;

  // One client's tuple. False when a writer failed or raised or a fact of it
  // was reported empty: the tuple and its messages are then taken out of the
  // message again.
  bool SchrijfKlant(const TGegsKlantUi& klant);

 private:
  const TZenderGegevens& zender_;
  std::string versie_;
  TKlantenPass klanten_;
};
