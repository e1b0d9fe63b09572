/*
 * Fills nine contexts of the message with the declarant's figures, the same element name often
 * taking a different item in each context. Buitenlands() splits the resident's facts from the
 * non-resident's, and the answers 5030 and 5031 admit the Dutch and world figures. A cube with no
 * facts for its record returns true, because false means that a writer failed. The writers are
 * chained with &&, so the chain's order is the order of the facts and the first failure ends the
 * cube.
 */
#include "filing/xbrl/VaIbAangeverCubes.h"

#include <cstdint>
#include <string>

// Both tests are needed: a "j" at item 5030 of a resident's record does not bring this cube into
// the message.
bool TJDeclNL::Geschreven() const { return Buitenlands() && Ja(5030); }

bool TJDeclNL::SchrijfFeiten() {
  return Wereldcijfers(wpAangever, wkNederland,
                       {"SavingsAndInvestmentsBenefits", "SubstantialInterestBenefitsSharePartyFilingTaxReturn"});
}

// With 5030 "n" and 5031 "j" this cube is written while TJDeclNL is not.
bool TJDeclWorld::Geschreven() const { return Buitenlands() && (Ja(5030) || Ja(5031)); }

// The savings pair depends on the yield alone: with a yield of 0 or less the tax base is left out
// as well, whatever its value. The last answer needs 5030 "j"; an empty 5006 then counts as "n",
// since Ja() accepts nothing but "j".
bool TJDeclWorld::SchrijfFeiten() {
  return Wereldcijfers(wpAangever, wkWereld,
                       {"TaxableProfit", "AlimonyRedemption", "AssetsMadeAvailable",
                        "ExemptedWagesInternationalOrganisationPresentWork",
                        "ExemptedWagesInternationalOrganisationPreviousWork", "IncomeEmploymentWithoutWageTax",
                        "IncomeOtherActivities", "PeriodicPaymentsRedemption", "RedemptionsAnnuities",
                        "SubstantialInterestBenefitsSharePartyFilingTaxReturn", "TravelDeductionPublicTransport",
                        "WageHealthInsurancePaymentsAbroad", "AowPensionAllowancesOtherAbroad"}) &&
         Wereldcijfers(wpAangever, wkWereld,
                       {"SavingsAndInvestmentsBenefits", "SavingsAndInvestmentsTaxBasePartyShare"},
                       Wereld(wpAangever, wkWereld, "SavingsAndInvestmentsBenefits") > 0) &&
         Wereldcijfers(wpAangever, wkWereld,
                       {"PersonDependentDeductionOther", "IncomeProvisionsDeductibleExpensesTotal"}, Ja(5031)) &&
         JTest("NoIncomeTaxMinorIncomeResidenceCountry", Ja(5006), Ja(5030));
}

// The two groups exclude each other: the contribution bases need a non-resident, the bank balance
// a resident.
bool TJDeclNational::SchrijfFeiten() {
  const bool buitenlands = Buitenlands();
  return Bedragen({{"ContributionBaseIncomePresentEmployment", 1322},
                   {"ContributionBaseIncomePreviousEmployment", 1323}},
                  buitenlands && Ja(5027)) &&
         Bedragen({{"AssetBankAccountSavingsCertificatesEtcBalance", 1279}}, !buitenlands && B(1465) != 0);
}

bool TJDelcAbroad::SchrijfFeiten() {
  const bool buitenlands = Buitenlands();
  // The base amount is dropped just for a non-resident who answered "n"; with 5027 still empty it
  // is offered to the writer.
  if (!Bedragen({{"SocialInsuranceObligationBaseAmount", 1032}}, !(buitenlands && C(5027) == "n"))) return false;
  if (!buitenlands) return Bedragen({{"AssetBankAccountSavingsCertificatesEtcBalance", 1280}}, B(1465) != 0);
  // Each group hangs on its own answer, so one "n" leaves the others in place. Items 1324 and 1325
  // go to the same element names that TJDeclNational fills from 1322 and 1323; the context keeps
  // them apart.
  return Wereldcijfers(wpAangever, wkBuitenland,
                       {"TaxableIncomeOwnerOccupiedHouseMainResidence",
                        "OwnerOccupiesHouseDeductibleNonOrMinorAcquisitionDebt"},
                       Ja(5031)) &&
         Bedragen({{"WorkIncomeOther", 1314}}, Ja(5005)) &&
         Bedragen({{"ContributionBaseIncomePresentEmployment", 1324},
                   {"ContributionBaseIncomePreviousEmployment", 1325}},
                  Ja(5027));
}

bool TJDeclDom::SchrijfFeiten() {
  if (Buitenlands()) return true;
  if (!Bedragen({{"AdvanceLeviedGamblingTaxAndDividendTaxPartyShare", 1030}})) return false;
  // The levied tax above does not depend on item 1465, so this test has to come after it.
  if (B(1465) <= 0) return true;
  // With 1465 at 40000 and 1297 and 1304 at 0, the debt facts are skipped but the tax base is
  // still written, as 0, through IAltijd.
  return Bedragen({{"PropertyOtherTotal", 1288}}) &&
         Bedragen({{"DebtsOtherTotal", 1320}, {"PropertyOtherDebtsTotal", 1319}, {"ThresholdDebtsAmount", 1301}},
                  B(1297) > 0) &&
         IAltijd("SavingsAndInvestmentsTaxBaseTaxpayerPartyShare", B(1304));
}

// Same element names as TJDeclDomNL, with items 1285 and 1318 here against 1284 and 1317 there.
bool TJDeclDomAbr::SchrijfFeiten() {
  if (Buitenlands() || B(1465) <= 0) return true;
  return Bedragen({{"ImmovablePropertyTotal", 1285}}) &&
         Bedragen({{"ImmovablePropertyDebtsTotal", 1318}}, B(1297) > 0);
}

bool TJDeclDomNL::SchrijfFeiten() {
  if (Buitenlands() || B(1465) <= 0) return true;
  // The yield tax base stands outside the debt test, so it is offered with or without debts.
  return Bedragen({{"ImmovablePropertyTotal", 1284}}) &&
         Bedragen({{"ImmovablePropertyDebtsTotal", 1317}}, B(1297) > 0) &&
         Bedragen({{"SavingsAndInvestmentsYieldTaxBase", 1302}});
}

bool TJDeclFor::SchrijfFeiten() {
  if (!Buitenlands()) return true;
  if (!Bedragen({{"AdvanceLeviedGamblingTaxAndDividendTaxPartyShare", 1030}})) return false;
  // The group sits inside a negation rather than behind an early return: with 1465 at 0 or below
  // the && stops without writing, and control still reaches the income tuples below.
  if (B(1465) > 0 &&
      !(Bedragen({{"PropertyOtherTotal", 1288}}) &&
        Bedragen({{"PropertyOtherDebtsTotal", 1319}, {"ThresholdDebtsAmount", 1301}}, B(1297) > 0) &&
        Bedragen({{"AssetsDebtReductionTimeProportionalTotal", 1357}}) &&
        IAltijd("SavingsAndInvestmentsTaxBaseTaxpayerPartyShare", B(1304))))
    return false;
  const TKadConstView& r = R();
  // The income grids of the non-resident: box 1 (grid 7) and box 2 (grid 10).
  struct TGrid {
    int32_t Grid;
    std::string_view Tuple, Bedrag, Omschrijving;
  };
  const TGrid grids[] = {
      {7, "TaxationElsewhereBox1IncomeForeignTaxpayerIncomeSpecification", "TaxationElsewhereBox1IncomeAmount",
       "TaxationElsewhereBox1IncomeDescription"},
      {10, "TaxationElsewhereBox2IncomeForeignTaxpayerIncomeSpecification", "TaxationElsewhereBox2IncomeAmount",
       "TaxationElsewhereBox2IncomeDescription"},
  };
  // Each of the ten rows opens and closes its tuple, filled or not. The amount decides: a negative
  // one counts, while a row with a description and amount 0 gets no facts.
  for (const TGrid& g : grids)
    for (int32_t rij = 1; rij <= 10; ++rij) {
      const int32_t bedrag = r.InkomensgridBedrag(g.Grid, rij, 1);
      if (!Tuple(g.Tuple, bedrag != 0, [&] {
            return I(g.Bedrag, bedrag) && S(g.Omschrijving, r.InkomensgridOmschrijving(g.Grid, rij));
          }))
        return false;
    }
  // The row number shifts all four sources together: row 0 reads 1149, 3048, 3046 and percentage
  // 3, row 1 reads 1150, 3049, 3047 and percentage 4. Changing one base number pairs an amount
  // with another row's country.
  for (int32_t rij = 0; rij < 2; ++rij)
    if (!Tuple("TaxationElsewhereLimitedRateForeignTaxpayerSpecification", B(1149 + rij) != 0, [&] {
          return S("TaxationElsewhereLimitedRateCountryCode", T(3048 + rij)) &&
                 I("TaxationElsewhereLimitedRateIncomeAmount", B(1149 + rij)) &&
                 S("TaxationElsewhereLimitedRateIncomeDescription", T(3046 + rij)) &&
                 P("TaxationElsewhereLimitedRatePercentage", r.VaBedragX(3 + rij));
        }))
      return false;
  return true;
}

bool TJDeclForNL::SchrijfFeiten() {
  if (!Buitenlands()) return true;
  if (B(1465) > 0 && !(Bedragen({{"ImmovablePropertyTotal", 1284}}) &&
                       Bedragen({{"ImmovablePropertyDebtsTotal", 1317}}, B(1297) > 0)))
    return false;
  // The property facts above need no 5030 answer; the Dutch world figures below do.
  if (!Ja(5030)) return true;
  // Widened to 64 bits before subtracting, so the difference of two 32-bit figures cannot
  // overflow. It serves as a test only: debts of 10000 with a threshold of 6000 give 4000 and both
  // full figures are written, debts of 5000 give -1000 and neither is.
  const int64_t schulden = int64_t{Wereld(wpAangever, wkNederland, "SavingsAndInvestmentsDebts")} -
                           Wereld(wpAangever, wkNederland, "SavingsAndInvestmentsDebtsThreshold");
  return Wereldcijfers(wpAangever, wkNederland, {"SavingsAndInvestmentsAssets"}) &&
         Wereldcijfers(wpAangever, wkNederland, {"SavingsAndInvestmentsDebts", "SavingsAndInvestmentsDebtsThreshold"},
                       schulden > 0) &&
         Wereldcijfers(wpAangever, wkNederland,
                       {"SavingsAndInvestmentsYieldTaxBase", "SavingsAndInvestmentsTaxBase", "YieldForfait",
                        "AssetsDebtReductionTimeProportional", "YieldForfaitReduction"});
}
