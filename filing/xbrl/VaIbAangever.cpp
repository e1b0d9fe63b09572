/*
 * Writes the facts of an income-tax return from one client record and the office data, section by
 * section. SchrijfFeiten runs the sections in a fixed order and ends at the first that fails. A
 * section that does not apply returns true, so true means "go on" and not "something was written".
 * The sections hand each other no results: each reads the answers and amounts it needs from the
 * source again. Some items steer several sections, such as 5016 and 5027 for insurance and 1362
 * and 1365 for annuities, so a change in their use has to be followed through all of them.
 */
#include "filing/xbrl/VaIbAangever.h"

#include <string>

#include "filing/xbrl/SoftwareGegevens.h"
#include "framework/core/Datum.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "store/clientfile/KlantToetsen.h"
#include "store/tables/Landcodes.h"
#include "store/clientfile/LijstTeksten.h"
#include "store/va/VaHulpfuncties.h"
#include "store/va/VaIbLoonheffing.h"

namespace {

// The year given to each PeriodeBegin and PeriodeEinde call below, so the periods of residence,
// tax credits, home ownership, insurance and military service are all read against the same year.
constexpr const char* kJaar = "2022";

// The phone that the phone choice names: empty or "T" home, "W" work, "M"
// mobile; any other choice none.
std::string GekozenTelefoon(const TKadConstView& r) {
  // The getter names do not tell which phone they return: by this choice Telefoon1Netnummer is the
  // home phone, Telefoon1Nummer the work phone and Telefoon2Netnummer the mobile one. An unknown
  // choice gives an empty text and does not fall back on the home phone.
  const std::string keuze = r.WelkeTelefoon();
  if (keuze.empty() || keuze == "T") return r.Telefoon1Netnummer();
  if (keuze == "W") return r.Telefoon1Nummer();
  if (keuze == "M") return r.Telefoon2Netnummer();
  return std::string();
}

// The first amount of an income-grid row (rows 1..10).
int32_t GridBedrag(const TKadConstView& r, int32_t grid, int32_t rij, int32_t kolom = 1) {
  // Callers that need another column name it: EldersBelast reads the foreign tax from column 2 and
  // the property value from column 3.
  return r.InkomensgridBedrag(grid, rij, kolom);
}

}  // namespace

bool TJDeclDJ::SchrijfFeiten() {
  // The && chain runs from left to right, so a new section belongs at the place where its facts
  // should come, and it must return true when it has nothing to write.
  return Bericht() && Buitenland() && Partnersituatie() && Werk() && Winst() && OverigeBedragen() &&
         EigenWoning() && PremiesEnAanmerkelijkBelang() && SparenEnBeleggen() && Alimentatie() &&
         Aftrekposten() && PremieGrondslag() && Kortingen() && EldersBelast() && Zorgverzekeringswet();
}

// The three parts of the contact's name share one test, a surname that is not blank: initials or a
// prefix without a surname do not meet it. The contact's phone is passed without that test.
bool TJDeclDJ::Bericht() {
  const TKadConstView& r = R();
  const TKantoorGegevens& k = Bron().Kantoor;
  // Sending without a Becon number makes the condition of both number elements false, the office's
  // as well as the contact's.
  const bool becon = !Bron().IndienerZonderBecon;
  // The office number is meant to go out only beside a different contact number. With "123456" for
  // both, only TaxConsultantNumber has a true condition. Both are trimmed first, because a stray
  // space would otherwise make equal numbers look different.
  const std::string kantoorBecon = Trim(k.BeconNummer), contactBecon = Trim(k.ContactBecon);
  // A birth date known by its year only keeps its stored 1 January: an XBRL
  // date has no form without day and month ("0000" + year would go out as
  // "1960-00-00").
  return S("TaxReturnMessageType", Buitenlands() ? "16" : "15") &&
         S("SoftwareVendorAccountNumber", std::string(SoftwareOntwikkelaarNummer)) &&
         S("SoftwarePackageName", std::string(SoftwarePakketNaam)) &&
         S("SoftwarePackageVersion", Bron().ProgrammaVersie) &&
         S("SoftwareSupplierCode", std::string(SoftwareLeverancierCode)) &&
         S("Initials", KapAf(r.Voornaam(), 10)) && S("Prefix", KapAf(r.Tussenvoegsel(), 10)) &&
         S("Surname", r.Achternaam()) && D("DateOfBirth", r.GeboorteDatum()) &&
         S("TelephoneNumber", AlleenCijfersMax14(GekozenTelefoon(r))) &&
         S("IntermediaryTaxConsultantNumber", kantoorBecon, becon && kantoorBecon != contactBecon) &&
         S("TaxConsultantNumber", contactBecon, becon) &&
         S("TaxConsultantInitials", KapAf(k.ContactVoorletters, 10), !Trim(k.ContactAchternaam).empty()) &&
         S("TaxConsultantPrefix", KapAf(k.ContactTussenvoegsels, 10), !Trim(k.ContactAchternaam).empty()) &&
         S("TaxConsultantSurname", k.ContactAchternaam, !Trim(k.ContactAchternaam).empty()) &&
         S("TaxConsultantTelephoneNumber", AlleenCijfersMax14(k.ContactTelefoon));
}

bool TJDeclDJ::Buitenland() {
  // A resident has no facts in this section; true lets SchrijfFeiten go on.
  if (!Buitenlands()) return true;
  const TKadConstView& r = R();
  // Period 9 is the residence abroad, period 10 the time for which tax credits are claimed. Both
  // are stored as one text, from which PeriodeBegin and PeriodeEinde take the two dates.
  const std::string verblijf = r.Periode(9), kortingen = r.Periode(10);
  if (!(S("NationalityCode", T(2009)) &&
        JTestAltijd("ForeignerPartTaxYearTaxpayerExists", Ja(5025)) &&
        JTestAltijd("ForeignerPartTaxYearSocialInsuranceContributionsPayableExists", Ja(5027)) &&
        Tuple("ResidenceForeignCountrySpecification", true, [&] {
          return D("CountryResidenceEndDate", PeriodeEinde(verblijf, kJaar)) &&
                 D("CountryResidenceStartDate", PeriodeBegin(verblijf, kJaar)) &&
                 S("ResidenceForeignCountryCountryCodeISO", T(2001));
        })))
    return false;
  // The qualification questions below matter only to someone who was a foreign taxpayer for part
  // of the year, the answer just written from item 5025. Without it the section ends here,
  // successfully.
  if (!Ja(5025)) return true;
  // One of the two grounds, 5030 or 5031, is enough for the credit period; with neither, both
  // dates get a false condition.
  const bool kortingPeriode = Ja(5030) || Ja(5031);
  // Item 5033 is compared with "n", so an unanswered question does not block 5030. With 5033 = "n"
  // the condition for 5030 is false and that for 5031 true; with 5033 blank and 5030 = "n" both
  // are true, as 5031 is the next ground to try.
  return JTest("QualifyingForeignTaxpayerResidentCountry", Ja(5033)) &&
         JTestAltijd("QualifyingForeignTaxpayer", Ja(5030), C(5033) != "n") &&
         JAltijd("ResidentCountryQualificationNonDiscrimination", C(5031), C(5033) == "n" || C(5030) == "n") &&
         I("IncomeRatioNetherlandsWorld", Wereld(wpAangever, wkWereld, "IncomeRatioNetherlandsWorld"), Ja(5030)) &&
         D("TaxCreditsTaxpayerPeriodStartDate", PeriodeBegin(kortingen, kJaar), kortingPeriode) &&
         D("TaxCreditsTaxpayerPeriodEndDate", PeriodeEinde(kortingen, kJaar), kortingPeriode);
}

bool TJDeclDJ::Partnersituatie() {
  const TKadConstView& r = R();
  const bool buitenlands = Buitenlands();
  // Item 5021 gives the living situation: "1" is married all year, "2" married for part of it, "3"
  // can lead to the questions on a shared address, and "4" or empty means not living together.
  // Item 5046 tells how long the address was shared: "1" the entire year, "2" or "3" part of it.
  const std::string samen = C(5021), ingeschreven = C(5046);
  if (!JTest("LivingTogetherSpousesExists", samen != "4" && !samen.empty(), !buitenlands || C(5029) != "3"))
    return false;
  // The fact above is handled before this test, so it does not depend on a fiscal partner; the
  // facts below do.
  const bool partner = FiscaalPartner();
  if (!(JTest("BothQualifiedForeignTaxpayerOrQualificationNonDiscrimination", Ja(5002), partner && buitenlands) &&
        IAltijd("IncomeRatioJoinedNetherlandsWorld", Wereld(wpSamen, wkWereld, "IncomeRatioJoinedNetherlandsWorld"),
                partner && buitenlands && KwalificerendePartner() && Ja(5002))))
    return false;
  // The facts on marriage and address need a fiscal partner, and for a non-resident also Ja(5002),
  // the joint qualification handled just above. Otherwise the section is complete here.
  if (!partner || (buitenlands && !Ja(5002))) return true;
  // Any code but "1" and "2" counts as unmarried, "4" and empty included, while samenwonend asks
  // for "3" together with Ja(5045).
  const bool ongehuwd = samen != "1" && samen != "2";
  const bool samenwonend = samen == "3" && Ja(5045);
  const bool deelsJaar = ingeschreven == "2" || ingeschreven == "3";
  // RequestEntireYearPartnerTaxPurposes occurs twice, but its conditions exclude each other: the
  // first needs "3" in item 5021, the second "2". Unmarried with 5046 = "2" makes deelsJaar true
  // and opens the first. Married for part of the year opens the second unless 5046 is "1", so an
  // empty 5046 opens it too. Keep them exclusive, or one element would be offered twice.
  return JTest("MarriedEntireTaxYear", samen == "1") &&
         JTest("MarriedPartOfTaxYear", samen == "2", samen != "1") &&
         JTestAltijd("UnmarriedConstraintSatisfactionPartnerTaxPurposes", Ja(5045), ongehuwd) &&
         JTest("UnmarriedConstraintEntireYearIdenticalAddress", ingeschreven == "1", samenwonend) &&
         JTest("UnmarriedConstraintPartOfYearIdenticalAddress", deelsJaar, samenwonend && ingeschreven != "1") &&
         JTestAltijd("RequestEntireYearPartnerTaxPurposes", Ja(5047), samenwonend && deelsJaar) &&
         JTest("MarriedPartOfTaxYearEntireYearIdenticalAddress", ingeschreven == "1", samen == "2") &&
         JTestAltijd("RequestEntireYearPartnerTaxPurposes", Ja(5047), samen == "2" && ingeschreven != "1") &&
         D("ApplicationDivorceDate", r.DatumScheiding(), Ja(5022) || Ja(5023)) &&
         D("YoungestChildDateOfBirth", r.GeboorteDatumJongsteKind(), B(1271) < 12);
}

bool TJDeclDJ::Werk() {
  const TKadConstView& r = R();
  // Rows of the wage tables count from 0, unlike the income grids in EldersBelast, which count
  // from 1. Tuple is called for each row, also one with a zero amount, and the amount only sets
  // its condition. The test is on non-zero, so a negative correction counts as an amount.
  for (int32_t rij = 0; rij < AantalLoonRijen; ++rij)
    if (!Tuple("PresentWorkSpecification", r.WerkgeversBedrag(rij, 1) != 0, [&] {
          return S("PresentWorkEmployerOrBenefitsAgencyName", r.WerkgeversOmschrijving(rij)) &&
                 I("PresentWorkWages", r.WerkgeversBedrag(rij, 1));
        }))
      return false;
  if (!I("IncomeEmploymentWithoutWageTax", B(1057))) return false;
  // The withheld levy on pensions, column 6, is passed with a true condition only in wage-tax mode
  // 3. The mode is read once, as it holds for the record and not for a single row.
  const bool metHeffing = LoonheffingModus(r) == 3;
  for (int32_t rij = 0; rij < AantalLoonRijen; ++rij)
    if (!Tuple("PreviousWorkSpecification", r.PensioenenBedrag(rij, 1) != 0, [&] {
          return S("PreviousWorkBenefitsAgencyName", r.PensioenenOmschrijving(rij)) &&
                 I("PreviousWorkIncomeAmount", r.PensioenenBedrag(rij, 1)) &&
                 IAltijd("PreviousWorkWithheldWageLevy", r.PensioenenBedrag(rij, 6), metHeffing);
        }))
      return false;
  // This table has its own row count, AantalAfkoopRijen; the wage and pension tables share
  // AantalLoonRijen.
  for (int32_t rij = 0; rij < AantalAfkoopRijen; ++rij)
    if (!Tuple("RedemptionAnnuitiesCoveredByWagetaxSpecification", r.AfkooplijfrentenBedrag(rij, 1) != 0, [&] {
          return I("RedemptionAnnuitiesCoveredByWagetaxAnnuityRedemption", r.AfkooplijfrentenBedrag(rij, 1)) &&
                 S("RedemptionAnnuitiesCoveredByWagetaxPayingAgencyName", r.AfkooplijfrentenOmschrijving(rij));
        }))
      return false;
  // Several employments in the record raise the question, so a "no" on item 5036 can then be
  // reported too. Without them, only Ja(5036) makes the condition true.
  const bool meerdere = MeerdereDienstbetrekkingen(r);
  if (!JTest("DoublePosition", Ja(5036), meerdere || Ja(5036))) return false;

  // The four tables of employments abroad and at international organisations,
  // rows 0..3: a tuple only for a row with an amount.
  if (!Buitenlands()) {
    // BedragItem and NaamItem are the first of four consecutive items, one for each row. The views
    // point to string literals, which outlive the table.
    struct TTabel {
      std::string_view Tuple, Bedrag, Naam;
      int32_t BedragItem, NaamItem;
    };
    // Row 3 of the first table reads amount 1065 and name 3012. A fifth row would run into the
    // next table: 1072 + 4 is 1076 and 4001 + 4 is 4005, where the fourth table starts.
    const TTabel tabellen[] = {
        {"ExemptedWagesInternationalOrganisationPresentWorkSpecification",
         "ExemptedWagesInternationalOrganisationPresentWorkAmount",
         "ExemptedWagesInternationalOrganisationPresentWorkName", 1062, 3009},
        {"ExemptedWagesInternationalOrganisationPreviousWorkSpecification",
         "ExemptedWagesInternationalOrganisationPreviousWorkAmount",
         "ExemptedWagesInternationalOrganisationPreviousWorkName", 1067, 3013},
        {"IncomePresentWorkAbroadWithoutDutchWageTaxSpecification", "IncomePresentWorkAbroadWithoutDutchWageTaxAmount",
         "ForeignEmployerNameAndAddress", 1072, 4001},
        {"IncomePreviousWorkAbroadWithoutDutchWageTaxSpecification",
         "IncomePreviousWorkAbroadWithoutDutchWageTaxAmount", "ForeignBenefitsAgencyNameAndAddress", 1076, 4005},
    };
    for (const TTabel& t : tabellen)
      for (int32_t rij = 0; rij < 4; ++rij)
        if (!Tuple(t.Tuple, B(t.BedragItem + rij) != 0, [&] {
              return I(t.Bedrag, B(t.BedragItem + rij)) && S(t.Naam, T(t.NaamItem + rij));
            }))
          return false;
  }
  // The sum is taken in 64 bits, since two 32-bit amounts of 1,500,000,000 would overflow. It
  // decides for both facts together: with 0 income and 300 costs the condition is also true for
  // the income of 0.
  const bool activiteiten = int64_t{B(1007)} + B(1207) > 0;
  // The travel allowance depends on the table amount: when item 1421 is zero, the condition is
  // false for both, even if 1422 holds an amount.
  return Bedragen({{"CommutingExpensesAccordingToTableTotalAmount", 1421},
                   {"TravelAllowanceReceivedTotalAmount", 1422}},
                  B(1421) != 0) &&
         IAltijd("ActivitiesWorkResultsGrossTotalAmount", B(1007), activiteiten) &&
         IAltijd("ActivitiesWorkCostsTotalAmount", B(1207), activiteiten) &&
         Bedragen({{"WageTaxArtistsAndSportsProfessionals", 1083},
                   {"FictitiousActivitiesResultGrossTotalAmount", 1082},
                   {"FictitiousActivitiesCostsTotalAmount", 1209},
                   {"FictitiousActivitiesExemptionAmount", 1210}});
}

bool TJDeclDJ::Winst() {
  // One non-zero item out of these seven opens the section, a negative result included. The
  // annuity items 1362, 1365 and 1366 are among them, so the section can open while the profit
  // itself, item 1001, is zero.
  const bool winst = B(1001) != 0 || B(1198) != 0 || B(1191) != 0 || B(1206) != 0 || B(1362) != 0 ||
                     B(1365) != 0 || B(1366) != 0;
  if (!winst) return true;
  // The last fact uses the same item 1001 either way. With one of the three annuities filled it
  // goes through IAltijd, otherwise through the plain call.
  return Bedragen({{"BusinessIncome", 1191},
                   {"JointEntitlementProfitClaimAmount", 1192},
                   {"SelfEmployedPersonsAllowanceAmount", 1198},
                   {"BeginningEntrepeneurDeductionAmount", 1190},
                   {"SelfEmployedPersonsAllowanceAmountPreviousYears", 1206},
                   {"SelfEmployedPersonsAllowanceNotRealizedAmount", 1199},
                   {"ResearchAndDevelopmentDeductionTotalAmount", 1194},
                   {"CoWorkingPartnersDeduction", 1195},
                   {"EntrepeneurStartingDeductionOccupationalDisability", 1197},
                   {"DiscontinuationDeduction", 1196},
                   {"ProfitExemptionAmountSmallMediumSizedCompanies", 1200}}) &&
         (B(1362) != 0 || B(1365) != 0 || B(1366) != 0 ? IAltijd("TaxableProfit", B(1001))
                                                       : I("TaxableProfit", B(1001)));
}

bool TJDeclDJ::OverigeBedragen() {
  // Alimony received is conditional on being a resident; the second list has no condition and is
  // offered for non-residents too.
  return Bedragen({{"AlimonyReceivedTotalAmount", 1367}, {"AlimonyDeductibleCostsTotal", 1368}}, !Buitenlands()) &&
         Bedragen({{"OwnHousePeriodicContributionsTotalAmount", 1352},
                   {"PeriodicPaymentsOtherTotalAmount", 1353},
                   {"PeriodicPaymentsDeductibleCostsTotal", 1355},
                   {"PersonDependentDeductionNegativeTotal", 1084},
                   {"RedemptionsAnnuitiesAndNegativeExpendituresIncomeProvision", 1423},
                   {"RefundPremiumsAnnuitiesAndDisability", 1424},
                   {"CapitalBenefitsWideRevaluation", 1010}});
}

bool TJDeclDJ::EigenWoning() {
  // The section is skipped only when both items are zero. Item 1086 is also the value of the first
  // object, so a home with a value always opens it.
  if (B(1095) == 0 && B(1086) == 0) return true;
  const TKadConstView& r = R();
  // Objects 0 and 1: value, entitlement, ownership period; an object without
  // value or period gives an empty tuple.
  for (int32_t object = 0; object < 2; ++object) {
    // Object 0 reads value 1086, period 7 and share 1; object 1 reads 1087, 8 and 2. The three
    // numbers have to move together, or one home would get the period or share of the other.
    const int32_t waarde = B(1086 + object);
    const std::string periode = r.Periode(7 + object);
    if (!Tuple("OwnHousePrincipalResidenceObjectSpecification", waarde > 0 && !Trim(periode).empty(), [&] {
          return I("OwnHousePrincipalResidenceImmovablePropertyLawValue", waarde) &&
                 I("OwnHousePrincipalResidencePercentageEntitlement", r.VaBedragX(1 + object)) &&
                 D("OwnHousePrincipalResidencePeriodEnd", PeriodeEinde(periode, kJaar)) &&
                 D("OwnHousePrincipalResidencePeriodStart", PeriodeBegin(periode, kJaar));
        }))
      return false;
  }
  // These totals belong to the section as a whole and follow both objects, also when neither
  // object had a value and a period.
  return IAltijd("OwnHousePrincipalResidenceRentalValueTotal", B(1088)) &&
         IAltijd("OwnHouseTaxableBenefitCapitalInsuranceSavingsAccountParticipatingInterestAccount", B(1089)) &&
         IAltijd("OwnHouseTemporaryLetIncomeTotal", B(1090)) &&
         Bedragen({{"OwnHouseInterestLoan", 1092},
                   {"OwnHouseCostLoan", 1216},
                   {"OwnHouseDisposedRestDebtInterest", 1217}}) &&
         IAltijd("OwnHouseGroundLeaseBuildingPeriodicPayments", B(1093)) &&
         IAltijd("OwnHouseIncomeSharePartyFilingTaxReturn", B(1011)) &&
         Bedragen({{"OwnHouseBenefitsPartyFilingTaxReturnPart", 1252},
                   {"OwnHouseDeductibleCostsPartyFilingTaxReturnPart", 1253},
                   {"OwnHouseDebtInterestLoanRefundRemainder", 1427},
                   {"OwnHouseDeductibleNonOrMinorAcquisitionDebtPartyFilingTaxReturnPartAmount", 1429}});
}

bool TJDeclDJ::PremiesEnAanmerkelijkBelang() {
  // Items 1362, 1365 and 1366 also open the section in Winst, and 1362 and 1365 return in
  // Zorgverzekeringswet under other element names. A change to one of these items therefore shows
  // up in several places of the same message.
  return Bedragen({{"PremiumsAnnuitiesUponUseOfAnnualMarginTotal", 1360},
                   {"PremiumsAnnuitiesUponUseOfReserveMarginTotal", 1361},
                   {"PremiumsAnnuityTransferredOldAgeReserveContinuationBusinessTotal", 1362},
                   {"PremiumsAnnuityTransferredOldAgeReserveDiscontinuationBusinessTotal", 1365},
                   {"PremiumsAnnuityDiscontinuationProfitWithoutOldAgeReserveTotal", 1366},
                   {"PremiumsAnnuitiesForDisabledChildrenTotal", 1363},
                   {"PremiumsPrivateInsurancePoliciesTotal", 1364},
                   {"SubstantialInterestRegularBenefitsGrossTotal", 1025},
                   {"SubstantialInterestRegularBenefitsDeductibleCostsTotal", 1027},
                   {"SubstantialInterestTransferPriceTotal", 1026},
                   {"SubstantialInterestAcquisitionPrice", 1028},
                   {"SubstantialInterestBenefitsSharePartyFilingTaxReturn", 1016}});
}

bool TJDeclDJ::SparenEnBeleggen() {
  // A zero or negative item 1465 skips savings and investments altogether, whatever the separate
  // assets hold.
  if (B(1465) <= 0) return true;
  const bool ingezetene = !Buitenlands();
  // The amounts are cut into several lists because the condition belongs to a whole list. Items
  // 1281 to 1289 are for residents only, the green investments and the allowance 1307 for
  // everyone. The taxpayer's share 1461 needs Ja(5022) and a zero in item 1299.
  return Bedragen({{"StockTotal", 1281}}, ingezetene) &&
         Bedragen({{"GreenInvestmentsExemptionBeforeAllocation", 1311}, {"GreenInvestmentsTotal", 1466}}) &&
         Bedragen({{"CashValueTotal", 1282},
                   {"MoneyLendReceivablesOtherTotal", 1283},
                   {"CapitalInsuranceNonExemptedPartTotal", 1286},
                   {"PeriodicPaymentsRightsValue", 1287},
                   {"TaxableIncomeNetAnnuityRetirement", 1289}},
                  ingezetene) &&
         Bedragen({{"AssetsAndLiabilitiesPrivateTaxFreeAllowance", 1307}}) &&
         Bedragen({{"CapitalYieldTaxBaseCapitalTestTaxpayerPartyShare", 1461}}, Ja(5022) && B(1299) == 0);
}

bool TJDeclDJ::Alimentatie() {
  // No maintenance paid means no recipient either: the tuple below has a fixed true condition, so
  // this test is what keeps it out.
  if (B(1104) <= 0) return true;
  const TKadConstView& r = R();
  return I("MaintenanceObligationsPeriodicPaymentsPartyFilingTaxReturnPart", B(1104)) &&
         Tuple("MaintenanceObligationPaidPersonSpecification", true, [&] {
           // The address is a tuple of its own inside the recipient's tuple and comes first. If it
           // fails, none of the recipient's personal facts are written.
           return AlimentatieAdres() && D("MaintenanceObligationPaidPersonDateOfBirth", r.AliOntGebDatum()) &&
                  S("MaintenanceObligationPaidPersonIdentificationNumber", NegenCijfers(r.AliOntSoFi())) &&
                  S("MaintenanceObligationPaidPersonInitials", r.AliOntVoorletters()) &&
                  S("MaintenanceObligationPaidPersonPrefix", r.AliOntTussenvoegsels()) &&
                  S("MaintenanceObligationPaidPersonSurname", r.AliOntAchternaam());
         });
}

// The recipient's address as a domestic or a foreign address tuple.
bool TJDeclDJ::AlimentatieAdres() {
  const TKadConstView& r = R();
  // The country is put in capitals before the comparison, so "nld" is treated as domestic as well.
  const std::string land = KapAf(HoofdLetters(r.AliOntWoonLand()), 40);
  const int32_t nummer = r.AliOntHuisNrBINN();
  // House number 0 means none and becomes an empty text. The foreign address glues number and
  // addition together, so 12 with " a" gives "12a" and 0 with "bis" gives "bis" instead of "0bis".
  const std::string nummerTekst = nummer != 0 ? IntNaarStr(nummer) : std::string();
  const std::string toevoeging = r.AliOntHuisNrExt();
  // A blank country counts as the Netherlands.
  if (land.empty() || land == "NLD") {
    const std::string postcode = HoofdLetters(r.AliOntPostCode());
    const TTekenSet cijfersEnHoofdletters = TTekenSet::Bereik('0', '9').VoegBereik('A', 'Z');
    return Tuple("AddressPresentation", true, [&] {
      // The number goes through text so that it can be cut to five digits before it becomes a
      // number again. The postcode is already in capitals here: if IsPostcode accepts "1234 AB" it
      // goes out as "1234AB", the space not being in the set, and a rejected code becomes an empty
      // text.
      return S("HouseNumberAddition", KapAf(toevoeging, 4)) &&
             I("HouseNumberNL", StrNaarInt(KapAf(AlleenCijfers(nummerTekst), 5))) &&
             S("PlaceOfResidenceNL", KapAf(r.AliOntPlaats(), 24)) &&
             S("PostalCodeNL", IsPostcode(postcode) ? BewaarTekens(postcode, cijfersEnHoofdletters) : std::string()) &&
             S("StreetNameNL", KapAf(r.AliOntStraat(), 24));
    });
  }
  return Tuple("AddressAbroadPresentation", true, [&] {
    // Abroad the postcode is not checked or cleaned, only cut to nine characters. The country is
    // passed only if IsBekendeLandcode knows it; otherwise the code is an empty text and the rest
    // of the address still goes out.
    return S("StreetNameAbroad", KapAf(r.AliOntStraat(), 24)) &&
           S("HouseNumberAbroad", KapAf(nummerTekst + Trim(toevoeging), 9)) &&
           S("PostalCodeAbroad", KapAf(r.AliOntPostCode(), 9)) &&
           S("PlaceOfResidenceAbroad", KapAf(r.AliOntPlaats(), 24)) &&
           S("CountryCodeISO", IsBekendeLandcode(land, true) ? land : std::string());
  });
}

bool TJDeclDJ::Aftrekposten() {
  // There is no section test and no condition here: the five amounts are offered for residents and
  // non-residents alike.
  return Bedragen({{"ExtraordinaryExpenditureHealthDeductibleAmountPartyFilingTaxReturnPart", 1098},
                   {"WeekendExpensesDisabledPersonsPartyFilingTaxReturnAmount", 1100},
                   {"TrainingExpensesDeductionPartyFilingTaxReturnPart", 1101},
                   {"GiftsBalanceDeductibleTotalPartyFilingTaxReturn", 1103},
                   {"PersonDependentDeductionRemainderPreviousYears", 1106}});
}

bool TJDeclDJ::PremieGrondslag() {
  // One condition covers the whole list: a non-resident with Ja(5027), the answer that Buitenland
  // reports as liability for social insurance contributions. For a resident these bases are not
  // offered.
  return Bedragen({{"ContributionBaseWageTax", 1039},
                   {"ContributionBaseCompensationRefund", 1331},
                   {"ContributionBaseIncomeFictitiousActivities", 1329},
                   {"ContributionbaseIncomeFromMaintenanceRelatives", 1327},
                   {"ContributionBaseIncomeOtherActivities", 1326},
                   {"ContributionBaseIncomeOwnHouse", 1333},
                   {"ContributionBaseIncomePeriodicPayments", 1328},
                   {"ContributionBaseIncomeRelatedPremiumsContributions", 1334},
                   {"ContributionBaseOwnHouseNoneMinorDebtDeduction", 1336},
                   {"ContributionBasePersonDependentDeduction", 1337},
                   {"ContributionBaseProfit", 1321},
                   {"ContributionBaseTravelDeduction", 1335},
                   {"NegativeExpendituresIncomeProvisionsContributionBaseIncome", 1332}},
                  Buitenlands() && Ja(5027));
}

bool TJDeclDJ::Kortingen() {
  const TKadConstView& r = R();
  const bool partner = FiscaalPartner();
  const bool ingezetene = !Buitenlands();
  // A resident always counts as insured here, a non-resident unless item 5027 is "n". A blank
  // answer therefore counts as insured, which is wider than the test in PremieGrondslag, where
  // Ja(5027) has to hold.
  const bool verzekerd = ingezetene || C(5027) != "n";
  // Period 1 belongs to item 5015 (AOW and Anw), period 2 to item 5016 (long-term care).
  const std::string aow = r.Periode(1), wlz = r.Periode(2);
  // Items 5015 and 5016 each have three outcomes. "n" is turned round into "j", because the
  // element states that someone was not insured all year; "d" gives the start and end of the
  // deviating period; any other answer gives neither. The general compensation is also a fixed
  // "j", since AlgemeneCompensatie works it out and no stored answer is read for it. The special
  // increase needs "n" on both items, a partner, Ja(5024) and also Ja(5017), the payment right
  // itself.
  return J("GeneralTaxCreditPaymentRight", C(5017), partner && Ja(5017)) &&
         J("SpecialIncreaseTaxCreditRight", C(5024),
           partner && C(5015) == "n" && C(5016) == "n" && Ja(5024) && Ja(5017)) &&
         J("IncomeDependentCombinationTaxCreditExists", C(5004), Ja(5004)) &&
         J("SupplementaryElderlyPersonsTaxCreditRight", C(5009), Ja(5009)) &&
         J("YoungDisabledPersonsTaxCreditRightExists", C(5011), Ja(5011)) &&
         Bedragen({{"GreenInvestmentsExemptionTaxpayerPartyShare", 1468},
                   {"LossesToBeSettOffIncomeBox1", 1015},
                   {"RevisionInterestCalculatedAmount", 1114}}) &&
         J("GeneralCompensatorySchemeApplicable", "j", ingezetene && AlgemeneCompensatie(r)) &&
         J("SpecialCompensatorySchemeApplicable", C(5041), ingezetene && Ja(5041)) &&
         I("BelgianIndividualIncomeTaxAdvanceLevyAmount", B(1147), ingezetene) &&
         J("SocialInsuranceAowAnwWholeYearNotInsured", "j", verzekerd && C(5015) == "n") &&
         D("SocialInsuranceAowAnwDeviatingPeriodStartDate", PeriodeBegin(aow, kJaar), verzekerd && C(5015) == "d") &&
         D("SocialInsuranceAowAnwDeviatingPeriodEndDate", PeriodeEinde(aow, kJaar), verzekerd && C(5015) == "d") &&
         J("SocialInsuranceLongTermCareLawHealthInsuranceLawWholeYearNotInsured", "j", verzekerd && C(5016) == "n") &&
         D("SocialInsuranceObligationLongTermCareLawHealthInsuranceLawDeviatingPeriodStartDate",
           PeriodeBegin(wlz, kJaar), verzekerd && C(5016) == "d") &&
         D("SocialInsuranceObligationLongTermCareLawHealthInsuranceLawDeviatingPeriodEndDate",
           PeriodeEinde(wlz, kJaar), verzekerd && C(5016) == "d") &&
         Bedragen({{"ReductionContributionBaseTotalAmount", 1033},
                   {"ExemptedWagesInternationalOrganisationSocialInsuranceObligationAmount", 1265}});
}

bool TJDeclDJ::EldersBelast() {
  // The whole section is a resident's.
  if (Buitenlands()) return true;
  const TKadConstView& r = R();
  // These short lambdas bind the record, so that the lists below need to give only grid, row and
  // column.
  auto land = [&](int32_t grid, int32_t rij) { return r.InkomensgridLand(grid, rij); };
  auto omschrijving = [&](int32_t grid, int32_t rij) { return r.InkomensgridOmschrijving(grid, rij); };
  auto bedrag = [&](int32_t grid, int32_t rij, int32_t kolom) { return GridBedrag(r, grid, rij, kolom); };
  // One itemised list (specificatie): ten tuples over the rows of an income grid, facts
  // only in a row whose amount (`bedragKolom`) is not zero.
  auto specificatie = [&](std::string_view tuple, int32_t grid, int32_t bedragKolom, auto feiten) {
    // Rows of the income grids run from 1 to 10. Tuple gets a call for each of them, with a false
    // condition for a zero amount, and the first failure ends the list.
    for (int32_t rij = 1; rij <= 10; ++rij)
      if (!Tuple(tuple, bedrag(grid, rij, bedragKolom) != 0, [&] { return feiten(rij); })) return false;
    return true;
  };
  // The exemption method: the other income of grid 5, then the wages and
  // pensions of grid 1.
  auto vrijstelling = [&](int32_t grid) {
    // Both exemption grids write to the same tuple name, so the two runs make twenty calls
    // together. Only the description tells them apart: a text "Salaris" from grid 1 becomes
    // "Salaris (loon,pensioen)", while one from grid 5 stays as it is. There is no tax amount
    // under this method.
    return specificatie("TaxationElsewhereBox1IncomeOtherExemptionMethodSpecification", grid, 1, [&](int32_t rij) {
      return I("TaxationElsewhereBox1IncomeOtherAmountExemptionMethod", bedrag(grid, rij, 1)) &&
             S("TaxationElsewhereBox1IncomeOtherCountryCodeExemptionMethod", land(grid, rij)) &&
             S("TaxationElsewhereBox1IncomeOtherDescriptionExemptionMethod",
               omschrijving(grid, rij) + (grid == 1 ? " (loon,pensioen)" : ""));
    });
  };
  // The grid number occurs in the call and again in each lambda, and the two have to agree: the
  // call tests the amount in one grid, the lambda reads the facts. Column 1 is the income and
  // column 2 the foreign tax, except for property.
  const bool ok =
      specificatie("TaxationElsewhereBox1IncomeWageAndPensionSpecification", 2, 1,
                   [&](int32_t rij) {
                     return S("TaxationElsewhereBox1IncomeWageAndPensionCountryCode", land(2, rij)) &&
                            S("TaxationElsewhereBox1IncomeWageAndPensionDescription", omschrijving(2, rij)) &&
                            I("TaxationElsewhereBox1IncomeWageAndPensionIncomeAmount", bedrag(2, rij, 1)) &&
                            I("TaxationElsewhereBox1IncomeWageAndPensionTaxAmount", bedrag(2, rij, 2));
                   }) &&
      specificatie("TaxationElsewhereBox1IncomeSportsmenAndArtistsSpecification", 3, 1,
                   [&](int32_t rij) {
                     return I("TaxationElsewhereBox1IncomeSportsmenAndArtistsIncomeAmount", bedrag(3, rij, 1)) &&
                            S("TaxationElsewhereBox1IncomeSportsmenAndArtistsIncomeCountryCode", land(3, rij)) &&
                            S("TaxationElsewhereBox1IncomeSportsmenAndArtistsIncomeDescription",
                              omschrijving(3, rij)) &&
                            I("TaxationElsewhereBox1IncomeSportsmenAndArtistsIncomeTaxAmount", bedrag(3, rij, 2));
                   }) &&
      specificatie("TaxationElsewhereBox1IncomeDividendInterestAndRoyaltiesSpecification", 4, 1,
                   [&](int32_t rij) {
                     return S("TaxationElsewhereBox1IncomeDividendInterestAndRoyaltiesCountryCode", land(4, rij)) &&
                            S("TaxationElsewhereBox1IncomeDividendInterestAndRoyaltiesDescription",
                              omschrijving(4, rij)) &&
                            I("TaxationElsewhereBox1IncomeDividendInterestAndRoyaltiesIncomeAmount",
                              bedrag(4, rij, 1)) &&
                            I("TaxationElsewhereBox1IncomeDividendInterestAndRoyaltiesTaxAmount", bedrag(4, rij, 2));
                   }) &&
      vrijstelling(5) && vrijstelling(1) &&
      specificatie("TaxationElsewhereBox2IncomeSpecification", 8, 1,
                   [&](int32_t rij) {
                     // Box 2 reads grid 8, and the box 3 lists below read 13 and 11; the grid
                     // numbers do not follow the order of the message.
                     return I("TaxationElsewhereBox2IncomeAmount", bedrag(8, rij, 1)) &&
                            S("TaxationElsewhereBox2IncomeCountryCode", land(8, rij)) &&
                            S("TaxationElsewhereBox2IncomeDescription", omschrijving(8, rij)) &&
                            I("TaxationElsewhereBox2IncomeTaxAmount", bedrag(8, rij, 2));
                   }) &&
      // The property grid keeps its value in the third amount.
      specificatie("TaxationElsewhereBox3ImmovablePropertyDeductionSpecification", 13, 3,
                   [&](int32_t rij) {
                     // The value written is the same third amount that was tested, so a property
                     // row with only its first amount filled has a false condition.
                     return S("TaxationElsewhereBox3ImmovablePropertyDeductionCountryCode", land(13, rij)) &&
                            S("TaxationElsewhereBox3ImmovablePropertyDeductionDescripton", omschrijving(13, rij)) &&
                            I("TaxationElsewhereBox3ImmovablePropertyDeductionValue", bedrag(13, rij, 3));
                   }) &&
      specificatie("TaxationElsewhereBox3SetoffSpecification", 11, 1, [&](int32_t rij) {
        return I("TaxationElsewhereBox3SetoffAmount", bedrag(11, rij, 1)) &&
               S("TaxationElsewhereBox3SetoffCountryCode", land(11, rij)) &&
               S("TaxationElsewhereBox3SetoffDescription", omschrijving(11, rij)) &&
               I("TaxationElsewhereBox3SetoffTaxAmount", bedrag(11, rij, 2));
      });
  if (!ok) return false;
  // The two closing answers exclude each other: once Ja(5038) holds, item 5039 is not looked at,
  // even if it was answered.
  if (Ja(5038)) return J("CollectiveIncomeReceivedFromOtherCountryMoreThanNinetyPercent", C(5038));
  return J("DeductionBenefitInOtherCountryForPersonAttachedDeductionExists", C(5039), Ja(5039));
}

bool TJDeclDJ::Zorgverzekeringswet() {
  // Nothing is written for someone not insured all year under item 5016, nor when item 1140 is
  // below 1.
  if (C(5016) == "n" || B(1140) < 1) return true;
  if (!J("WagesHealthInsuranceLawMaximumContribution", C(5012))) return false;
  // The answer on the maximum contribution has just been written. If it is Ja, the breakdown below
  // is left out, and the section still succeeds.
  if (Ja(5012)) return true;
  // Period 3 is the military service.
  const std::string militair = R().Periode(3);
  // The annuity items 1362 and 1365 were already offered in PremiesEnAanmerkelijkBelang; here the
  // same amounts go out as transferred old-age reserve.
  return D("ActiveMilitaryPeriodStartDate", PeriodeBegin(militair, kJaar)) &&
         D("ActiveMilitaryPeriodEndDate", PeriodeEinde(militair, kJaar)) &&
         Bedragen({{"WagesPartProfit", 1036},
                   {"ProfitFisherman", 1310},
                   {"OldAgeReserveContinuationBusinessTransferredToAnnuity", 1362},
                   {"OldAgeReserveDiscontinuationBusinessTransferredToAnnuity", 1365},
                   {"ForeignWagesCalculationHealthInsuranceLaw", 1037},
                   {"CompulsoryHealthInsuranceContributionAdjustmentAmount", 1041},
                   {"HealthInsuranceLawReductionContribution", 1038}});
}
