#include "filing/xbrl/VaIbWereldcijfers.h"

#include <stdexcept>
#include <string>

namespace {

struct TWereldRegel {
  std::string_view Naam;
  int32_t Regel;
};

// Lines 101 - 123 are the rows of the worksheet's grids, 124 - 139 its results
// (the labels of the VA IB screen in the comments).
constexpr TWereldRegel kRegels[] = {
    {"TaxableProfit", 101},                                     // Winst uit onderneming
    {"WageHealthInsurancePayments", 102},                       // Loon en ziektewetuitkering
    {"WageHealthInsurancePaymentsAbroad", 102},
    {"IncomeEmploymentWithoutWageTax", 103},                    // Fooien e.d.
    {"AowPensionAllowancesOther", 104},                         // AOW, pensioen e.d.
    {"AowPensionAllowancesOtherAbroad", 104},
    {"RedemptionsAnnuities", 105},                              // Afkoop lijfrenten
    {"ExemptedWagesInternationalOrganisationPresentWork", 106}, // Vrijgesteld internat.org.tegenw
    {"ExemptedWagesInternationalOrganisationPreviousWork", 107},
    {"IncomeOtherActivities", 108},                             // Inkomsten overig werk
    {"AssetsMadeAvailable", 109},                               // Ter beschikkingstelling
    {"AlimonyRedemption", 110},                                 // Alimentatie inkomsten
    {"PeriodicPaymentsRedemption", 111},                        // Periodieke uitkeringen
    {"TravelDeductionPublicTransport", 113},                    // Reisaftrek openbaar vervoer
    {"SubstantialInterestBenefitsSharePartyFilingTaxReturn", 114},  // Voordeel aanmerkelijk belang
    {"SavingsAndInvestmentsBenefits", 115},                     // Voordeel box 3
    {"PersonDependentDeductionNegativeTotal", 116},             // Terugontvangen pers.geb.aftrek
    {"IncomeProvisionExpensesNegative", 117},                   // Afkoop lijfrente/neg.premies
    {"IncomeProvisionsDeductibleExpensesTotal", 118},           // Uitgaven premies inkomensvoorz
    {"OwnHouseIncomeSharePartyFilingTaxReturn", 119},           // Saldo inkomsten eigen woning
    {"TaxableIncomeOwnerOccupiedHouseMainResidence", 119},
    // Aftrek geen/kleine woningschuld
    {"OwnHouseDeductibleNonOrMinorAcquisitionDebtPartyFilingTaxReturnPartAmount", 120},
    {"OwnerOccupiesHouseDeductibleNonOrMinorAcquisitionDebt", 120},
    {"TaxationElsewhereBox1", 122},                             // Aftrek elders belast box 1
    {"TaxationElsewhereBox2", 123},                             // Aftrek elders belast box 2
    {"SavingsAndInvestmentsTaxBase", 124},                      // base less the tax-free capital
    {"SavingsAndInvestmentsTaxBasePartyShare", 124},
    {"SavingsAndInvestmentsYieldTaxBase", 125},                 // assets less deductible debts
    {"IncomeRatioNetherlandsWorld", 127},                       // share earned in the Netherlands
    {"IncomeRatioJoinedNetherlandsWorld", 127},
    {"PersonDependentDeduction", 130},                          // personal deductions
    {"PersonDependentDeductionOther", 130},
    {"AssetsDebtReductionTimeProportional", 134},               // reduction base
    {"YieldForfait", 135},
    {"YieldForfaitReduction", 136},
    {"SavingsAndInvestmentsAssets", 137},
    {"SavingsAndInvestmentsDebts", 138},
    {"SavingsAndInvestmentsDebtsThreshold", 139},
};

}  // namespace

int32_t WereldRegel(std::string_view localName) {
  for (const TWereldRegel& r : kRegels)
    if (r.Naam == localName) return r.Regel;
  throw std::logic_error("Geen wereldinkomen-regel voor " + std::string(localName));
}

int32_t Wereldcijfer(const TKadConstView& record, TWereldPersoon persoon, TWereldKolom kolom,
                     std::string_view localName) {
  return record.Wereldinkomen(persoon, kolom, WereldRegel(localName));
}
