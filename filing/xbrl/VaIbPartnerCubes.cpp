/*
 * Writes the fiscal partner's part of the VA income-tax message, one cube per view of the
 * partner's figures. Three cubes are guarded by a test in Geschreven. The two foreign ones have no
 * such test here and apply their conditions inside SchrijfFeiten. Facts come straight from the
 * record R() or, by element name, from the world-income worksheet, and each && chain ends at the
 * first write that fails.
 */
#include "filing/xbrl/VaIbPartnerCubes.h"

#include <cstdint>
#include <string>

#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "store/va/VaHulpfuncties.h"

namespace {

bool PartnerNummerBekend(const TKadConstView& r) { return !NegenCijfers(r.PartnerFiscaalNummer()).empty(); }

}  // namespace

bool TJPartDJ::Geschreven() const { return PartnerNummerBekend(R()) && HeeftPartner(R()); }

bool TJPartDJ::SchrijfFeiten() {
  const TKadConstView& r = R();
  // As for the declarant, a birth date known by its year only keeps its 1 January.
  const bool persoon = !Trim(r.PartnerGeboorteDatum()).empty() && PartnerNummerBekend(r) &&
                       !Trim(T(2002)).empty() && !Trim(T(3050)).empty();
  // The personal facts go out as one group or not at all: without a birth date, a known number,
  // item 2002 or item 3050 the group is skipped and the amounts still follow. The prefix (3051) is
  // not part of that test, so a partner without one keeps the other facts.
  return (!persoon || (D("DateOfBirth", r.PartnerGeboorteDatum()) && S("Initials", KapAf(T(3050), 10)) &&
                       S("Prefix", KapAf(T(3051), 10)) && S("Surname", T(2002)))) &&
         Bedragen({{"IncomeTaxOwed", 1051}, {"IncomeOverallAmount", 1024}}, Ja(5020) && Ja(5017)) &&
         Bedragen({{"AssetsAndLiabilitiesPrivateTaxFreeAllowance", 1306}}, B(1465) != 0) &&
         Wereldcijfers(wpPartner, wkWereld, {"IncomeRatioNetherlandsWorld"}, KwalificerendePartner());
}

// The same three conditions as TJPartWorld::Geschreven, so the Netherlands column and the world
// column pass or fail together.
bool TJPartNL::Geschreven() const { return Buitenlands() && Ja(5030) && KwalificerendePartner(); }

bool TJPartNL::SchrijfFeiten() {
  return Wereldcijfers(wpPartner, wkNederland,
                       {"AowPensionAllowancesOther", "AssetsMadeAvailable", "IncomeEmploymentWithoutWageTax",
                        "IncomeOtherActivities", "PeriodicPaymentsRedemption", "RedemptionsAnnuities",
                        "SavingsAndInvestmentsBenefits", "SubstantialInterestBenefitsSharePartyFilingTaxReturn",
                        "TaxableProfit", "TravelDeductionPublicTransport", "WageHealthInsurancePayments",
                        "TaxationElsewhereBox1", "TaxationElsewhereBox2"});
}

bool TJPartWorld::Geschreven() const { return Buitenlands() && Ja(5030) && KwalificerendePartner(); }

bool TJPartWorld::SchrijfFeiten() {
  return Wereldcijfers(wpPartner, wkWereld,
                       {"TaxableProfit", "AlimonyRedemption", "AssetsMadeAvailable",
                        "ExemptedWagesInternationalOrganisationPresentWork",
                        "ExemptedWagesInternationalOrganisationPreviousWork", "IncomeEmploymentWithoutWageTax",
                        "IncomeOtherActivities", "PeriodicPaymentsRedemption", "RedemptionsAnnuities",
                        "SubstantialInterestBenefitsSharePartyFilingTaxReturn", "TravelDeductionPublicTransport",
                        "WageHealthInsurancePaymentsAbroad", "AowPensionAllowancesOtherAbroad",
                        "PersonDependentDeduction"}) &&
         Wereldcijfers(wpPartner, wkWereld, {"SavingsAndInvestmentsTaxBasePartyShare", "SavingsAndInvestmentsBenefits"},
                       Wereld(wpPartner, wkWereld, "SavingsAndInvestmentsBenefits") > 0) &&
         JTest("NoIncomeTaxMinorIncomeResidenceCountry", Ja(5007));
}

bool TJPartFor::SchrijfFeiten() {
  // Only the partner's status is tested, not residence, unlike in TJPartForNL.
  return Wereldcijfers(wpPartner, wkWereld,
                       {"IncomeProvisionExpensesNegative", "IncomeProvisionsDeductibleExpensesTotal",
                        "OwnHouseDeductibleNonOrMinorAcquisitionDebtPartyFilingTaxReturnPartAmount",
                        "OwnHouseIncomeSharePartyFilingTaxReturn", "PersonDependentDeductionNegativeTotal"},
                       KwalificerendePartner());
}

bool TJPartForNL::SchrijfFeiten() {
  // True here means nothing to write; false would count as a failed cube.
  if (!Buitenlands() || !KwalificerendePartner()) return true;
  // Widened before subtracting, so that two int32_t figures cannot overflow. Debts of 10000 with a
  // threshold of 6400 give 3600 and both are written; debts of 5000 give -1400 and both stay out.
  const int64_t schulden = int64_t{Wereld(wpPartner, wkNederland, "SavingsAndInvestmentsDebts")} -
                           Wereld(wpPartner, wkNederland, "SavingsAndInvestmentsDebtsThreshold");
  return Wereldcijfers(wpPartner, wkNederland, {"SavingsAndInvestmentsAssets"}) &&
         Wereldcijfers(wpPartner, wkNederland, {"SavingsAndInvestmentsDebts", "SavingsAndInvestmentsDebtsThreshold"},
                       schulden > 0) &&
         Wereldcijfers(wpPartner, wkNederland,
                       {"SavingsAndInvestmentsYieldTaxBase", "SavingsAndInvestmentsTaxBase", "YieldForfait",
                        "AssetsDebtReductionTimeProportional", "YieldForfaitReduction"});
}
