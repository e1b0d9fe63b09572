/*
 * Computes the investment deductions in three steps over lists that are cleaned first: earlier
 * years, this year and disinvestments. Results go back into the rows and into the shared VpArray,
 * and for this year also into InvestTotal, whose first index is the region (0 or 1) or 2 for both
 * together. The year's step needs two passes, since a row's percentage depends on the total of its
 * region. BerekenInvesteringen runs the steps in order and then copies the year's totals to
 * VpArray.
 */
#include "import/solmer/QebInvesteringsaftrek.h"

#include <algorithm>
#include <limits>

#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "import/solmer/QebAandeelhouders.h"
#include "import/solmer/QebInvesteringen.h"
#include "import/solmer/QebRekenRoutines.h"
#include "import/solmer/QebVariabelen.h"
#include "store/va/Investeringsaftrek.h"

namespace {

// InvestTotal categories.
constexpr int KiaPerc = 1;
constexpr int EiaPerc = 2;
// The rows take their percentage from this entry; KiaPerc receives the same value.
constexpr int KiaPercRij = 3;
constexpr int KiaBasis = 4;
constexpr int KiaTotaal = 6;
constexpr int KiaDitJaar = 7;
constexpr int EiaBasis = 9;
constexpr int EiaTotaal = 10;
constexpr int EiaDitJaar = 11;
constexpr int MiaBasis = 13;
constexpr int MiaTotaal = 14;
constexpr int MiaDitJaar = 15;
constexpr int BovenMinimum = 21;
constexpr int KiaEersteSchaal = 25;
constexpr int DitJaarTotaal = 27;
constexpr int LaterTotaal = 28;

// The KIA amount at most, in the functional currency.
constexpr long double KiaMaximum = 16568;

// The result is the first index into InvestTotal; a choice other than "j" falls in region 0.
int Regio(const TInvBaseRec& rij) { return rij.Antillen.Str() == "j" ? 1 : 0; }

// An empty date gets the fixed day number instead of going through DagNummer.
int32_t Juldat(const std::string& datum) {
  if (datum.empty()) return QebGeenInvesteringsdatum;
  return DagNummer(datum);
}

// A whole euro amount for the minimum checks: beyond 32 bits it stays at
// the bound, which meets any minimum or none.
int32_t EuroGeheel(const TQebVariabelen& set, long double x) {
  // Cut to whole euros before the bounds are applied, so 449.99 is tested as 449.
  const long double euro = QebInt(NaarEuro(set, x));
  return static_cast<int32_t>(
      std::clamp<long double>(euro, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool IsEnergie(const TInvBaseRec& rij) { return rij.Milieucategorie.Str() == "4"; }

// The part of a deduction that falls in this year for an asset not yet in
// use: in proportion to what was paid of the investment, never more than the
// deduction itself.
long double DeelDitJaar(long double aftrek, long double betaald, long double investering) {
  // A deduction of 101 with 5000 paid of 10000 gives 50.5 + 0.5 = 51. The first test also prevents
  // a division by zero, and a negative payment counts as nothing paid.
  if (!(investering > 0) || !(aftrek > 0)) return 0;
  const long double deel = QebInt(aftrek * Min(Max0(betaald) / investering, 1) + 0.5L);
  return std::min(deel, aftrek);
}

}  // namespace

void InvesteringenVorigeJaren(TQebVariabelen& set) {
  auto& V = set.VpArray;
  V[338] = V[339] = V[335] = V[332] = 0;
  V[336] = 0;
  long double betaald = 0;
  TIVJList& lijst = *set.IVJList;
  for (int i = 0; i < lijst.Count(); ++i) {
    TIVJRec& rij = lijst.Regel(i);
    rij.AandeelOnderneming = 0;
    // More deducted before than the total leaves zero, not a negative amount.
    const long double rest = std::max<long double>(rij.TotAftrek - rij.VoorAftrek, 0);
    if (rij.DatumIngebruik.lengte > 0) {
      rij.VolgAftrek = 0;
      // An asset in use takes the whole remainder this year, whatever was paid.
      rij.DitTotaalAftrek = rest;
    } else {
      // Not yet in use, the deduction goes no further than the payment: with 800 left and 300
      // paid, 300 falls in this year and 500 moves on.
      rij.DitTotaalAftrek = std::min(rest, rij.Betaald);
      rij.VolgAftrek = Max0(rest - rij.DitTotaalAftrek);
      betaald += rij.Betaald;
    }
    V[332] += rest;
    rij.JuldatInvest = Juldat(rij.DatumInvest.Str());
    V[335] += rij.DitTotaalAftrek;
    rij.AandeelOnderneming = AandeelOnderneming(set, rij.WelkBedrijf);
    (Regio(rij) == 1 ? V[339] : V[338]) += rij.DitTotaalAftrek;
    V[336] += rij.VolgAftrek;
  }
  // Payments on assets already in use are not part of this sum.
  V[334] = betaald;
}

// The first pass sets the row basics and adds up the bases per region, the middle part turns those
// bases into percentages, and the second pass computes the row deductions. The passes cannot be
// merged, because the last row can still change the percentage of the first.
void InvesteringenDitJaar(TQebVariabelen& set) {
  auto& IT = set.InvestTotal;
  auto& V = set.VpArray;
  for (int k = 0; k <= 2; ++k) IT[k].Vul(0);
  V[340] = 0;
  set.BiljetArray[198] = 0;
  const bool geenDrempel = set.JaNee[81].Str() == "j";
  TInvList& lijst = *set.InvList;

  for (int i = 0; i < lijst.Count(); ++i) {
    TInvRec& rij = lijst.Regel(i);
    // Reset for all rows, because the second pass fills these amounts under conditions and values
    // read from a file or left by an earlier run would otherwise remain.
    rij.PercentInvestAftrek = rij.PercentMilieuAftrek = rij.PercEnergieAftrek = rij.TotPerc = 0;
    rij.InvestAftrek = rij.EnergieAftrek = rij.MilieuAftrek = rij.TotAftrek = 0;
    rij.DitInvestAftrek = rij.DitEnergieAftrek = rij.DitMilieuAftrek = rij.DitTotaalAftrek = rij.VolgAftrek = 0;
    rij.NormaalInvestering = rij.EnergyInvestering = rij.MilieuInvestering = 0;
    rij.AandeelOnderneming = 0;
    rij.Foutmarkering = 0;
    rij.JuldatInvest = Juldat(rij.DatumInvest.Str());
    rij.JuldatIngebruik = DagNummer(rij.DatumIngebruik.Str());
    // A maximum of zero or less means no maximum.
    rij.MiaEaInvesteringGemaximeerd = rij.MiaEaMaximaleInvestering > 0
                                          ? std::min(rij.MiaEaMaximaleInvestering, rij.InvestBedrag)
                                          : rij.InvestBedrag;
    rij.EigenInvestbedrag = DeelVanOnderneming(set, rij.WelkBedrijf, rij.InvestBedrag);
    rij.EigenMiEAinvestering = DeelVanOnderneming(set, rij.WelkBedrijf, rij.MiaEaInvesteringGemaximeerd);
    rij.AandeelOnderneming = AandeelOnderneming(set, rij.WelkBedrijf);
    rij.MiaMeldingsNummer = HoofdLetters(rij.MiaMeldingsNummer.Str()).substr(0, 79);
    const int r = Regio(rij);
    // The minimum is tested on the full investment, not on the enterprise's own share.
    const int32_t a = EuroGeheel(set, rij.InvestBedrag);
    const bool kia = VoldoetAanMinimumInvestering(0, a, false);
    if (kia && rij.InvAftrekkeus.Str() == "j") {
      IT[r][KiaBasis] += rij.InvestBedrag;
      rij.NormaalInvestering = rij.InvestBedrag;
    }
    if (VoldoetAanMinimumInvestering(1, a, false)) {
      const std::string nummer = rij.MiaMeldingsNummer.Str();
      if (IsEnergie(rij)) {
        IT[r][EiaBasis] += rij.InvestBedrag;
        rij.EnergyInvestering = rij.InvestBedrag;
        // An invalid report number marks the row but does not stop its deduction.
        if (IsOngeldigMeldingsnummer(nummer, 'E')) rij.Foutmarkering = 1;
        set.BiljetArray[198] += 1;
      } else if (IsMiaCategorie(rij.Milieucategorie.Str())) {
        IT[r][MiaBasis] += rij.InvestBedrag;
        rij.MilieuInvestering = rij.InvestBedrag;
        if (IsOngeldigMeldingsnummer(nummer, 'M')) rij.Foutmarkering = 2;
        set.BiljetArray[198] += 1;
      }
    }
    // Counts rows above the minimum whether or not they chose the deduction, unlike KiaBasis.
    if (kia) IT[r][BovenMinimum] += rij.InvestBedrag;
  }

  // Looks at the contents, not at the row count, because Opschonen leaves an empty row in both
  // lists.
  bool bijlage = false;
  for (int i = 0; i < lijst.Count(); ++i)
    bijlage = bijlage || lijst.Regel(i).Omschr.lengte > 0 || lijst.Regel(i).InvestBedrag != 0;
  for (int i = 0; i < set.IVJList->Count(); ++i)
    bijlage = bijlage || set.IVJList->Regel(i).Omschr.lengte > 0 || set.IVJList->Regel(i).InvestBedrag != 0;
  set.JaNee[90] = bijlage ? "j" : "n";

  bool miaAan[2];
  for (int r = 0; r <= 1; ++r) {
    const int32_t k = EuroGeheel(set, IT[r][KiaBasis]);
    IT[r][KiaPerc] = IT[r][KiaPercRij] = KiaPercentage2021(k);
    // The energy percentage depends just on whether the base is nonzero in whole euros.
    IT[r][EiaPerc] = EiaPercentage(EuroGeheel(set, IT[r][EiaBasis]) != 0);
    IT[r][KiaEersteSchaal] = KiaPercentage2020(k);
    // With JaNee[81] at "j" a base above zero is enough; otherwise it has to pass the threshold.
    miaAan[r] = BovenKiaDrempel(EuroGeheel(set, IT[r][MiaBasis])) || (geenDrempel && IT[r][MiaBasis] > 0);
  }

  // Converted once here, so that it can be compared with the regional sums below.
  const long double kiaMax = NaarFunctioneel(set, KiaMaximum);
  for (int i = 0; i < lijst.Count(); ++i) {
    TInvRec& rij = lijst.Regel(i);
    const int r = Regio(rij);
    const int32_t a = EuroGeheel(set, rij.InvestBedrag);
    const bool eigen = rij.WelkBedrijf >= 1;
    // WelkBedrijf below 1 means no separate enterprise, and the full amount is used.
    rij.GebruikInvestbedrag = eigen ? rij.EigenInvestbedrag : rij.InvestBedrag;
    const long double m = eigen ? rij.EigenMiEAinvestering : rij.MiaEaInvesteringGemaximeerd;
    const bool kia = VoldoetAanMinimumInvestering(0, a, false);
    if (kia) {
      if (rij.InvAftrekkeus.Str() == "j") rij.PercentInvestAftrek = IT[r][KiaPercRij];
      // Adding 0.99 before cutting rounds up: at 28 percent, 2601 gives 728.28 and becomes 729,
      // while 2600 gives exactly 728 and stays 728. Without the choice "j" the percentage is still
      // 0 and so is the result.
      rij.InvestAftrek = QebInt(rij.PercentInvestAftrek * rij.GebruikInvestbedrag / 100 + 0.99L);
    }
    if (VoldoetAanMinimumInvestering(1, a, false)) {
      if (IsEnergie(rij)) {
        rij.PercEnergieAftrek = IT[r][EiaPerc];
        // Energy and environmental deductions are taken over the amount limited by
        // MiaEaMaximaleInvestering, though the regional bases add up the full investment.
        rij.EnergieAftrek = QebInt(rij.PercEnergieAftrek * m / 100 + 0.99L);
      } else if (IsMiaCategorie(rij.Milieucategorie.Str()) && miaAan[r]) {
        rij.PercentMilieuAftrek = MiaPercentage(rij.Milieucategorie.Str(), true);
        rij.MilieuAftrek = QebInt(m * rij.PercentMilieuAftrek / 100 + 0.99L);
      }
    }
    rij.TotPerc = rij.PercentInvestAftrek + rij.PercEnergieAftrek + rij.PercentMilieuAftrek;
    rij.TotAftrek = rij.InvestAftrek + rij.EnergieAftrek + rij.MilieuAftrek;
    if (rij.DatumIngebruik.lengte > 0) {
      rij.DitInvestAftrek = rij.InvestAftrek;
      rij.DitEnergieAftrek = rij.EnergieAftrek;
      rij.DitMilieuAftrek = rij.MilieuAftrek;
    } else {
      // The three parts are rounded separately.
      rij.DitInvestAftrek = DeelDitJaar(rij.InvestAftrek, rij.Betaald, rij.InvestBedrag);
      rij.DitEnergieAftrek = DeelDitJaar(rij.EnergieAftrek, rij.Betaald, rij.InvestBedrag);
      rij.DitMilieuAftrek = DeelDitJaar(rij.MilieuAftrek, rij.Betaald, rij.InvestBedrag);
    }
    rij.DitTotaalAftrek = rij.DitInvestAftrek + rij.DitEnergieAftrek + rij.DitMilieuAftrek;
    // Taken as the difference, so this year and later years together give exactly TotAftrek
    // despite the rounding.
    rij.VolgAftrek = rij.TotAftrek - rij.DitTotaalAftrek;
    V[340] += rij.VolgAftrek;
    IT[r][KiaTotaal] += rij.InvestAftrek;
    IT[r][KiaDitJaar] += rij.DitInvestAftrek;
    IT[r][EiaTotaal] += rij.EnergieAftrek;
    IT[r][EiaDitJaar] += rij.DitEnergieAftrek;
    IT[r][MiaTotaal] += rij.MilieuAftrek;
    IT[r][MiaDitJaar] += rij.DitMilieuAftrek;
    IT[r][DitJaarTotaal] += rij.DitTotaalAftrek;
    IT[r][LaterTotaal] += rij.VolgAftrek;
  }
  // The maximum works per region on the sums; the rows and the DitJaarTotaal and LaterTotaal sums
  // are not reduced by it.
  for (int r = 0; r <= 1; ++r) {
    IT[r][KiaTotaal] = std::min(IT[r][KiaTotaal], kiaMax);
    IT[r][KiaDitJaar] = std::min(IT[r][KiaDitJaar], kiaMax);
  }
  // Index 2 gets these four categories; its other entries stay at the zero set at the start.
  IT[2][EiaTotaal] = IT[0][EiaTotaal] + IT[1][EiaTotaal];
  IT[2][MiaTotaal] = IT[0][MiaTotaal] + IT[1][MiaTotaal];
  IT[2][DitJaarTotaal] = IT[0][DitJaarTotaal] + IT[1][DitJaarTotaal];
  IT[2][LaterTotaal] = IT[0][LaterTotaal] + IT[1][LaterTotaal];
}

// The threshold is judged on the VoorAftrek of all rows together, so the sum has to be complete
// before a row can be computed.
void Desinvesteringen(TQebVariabelen& set) {
  auto& V = set.VpArray;
  TDesList& lijst = *set.DesList;
  V[333] = 0;
  V[320] = 0;
  for (int i = 0; i < lijst.Count(); ++i) {
    TDesRec& rij = lijst.Regel(i);
    V[333] += rij.VoorAftrek;
    // The number the date text starts with.
    const std::string datum = rij.DatumInvest.Str();
    // At most nine digits are taken, which keeps std::stoi within 32 bits; a text that does not
    // start with a digit gets the fixed day number.
    std::size_t n = 0;
    while (n < datum.size() && n < 9 && datum[n] >= '0' && datum[n] <= '9') ++n;
    rij.JuldatInvest = n == 0 ? QebGeenInvesteringsdatum : std::stoi(datum.substr(0, n));
  }
  const bool drempel = BovenKiaDrempel(EuroGeheel(set, V[333]));
  const bool geenDrempel = set.JaNee[82].Str() == "j";
  for (int i = 0; i < lijst.Count(); ++i) {
    TDesRec& rij = lijst.Regel(i);
    // Cleared before the test below, so that a skipped row does not keep an old amount.
    rij.DitTotaalAftrek = 0;
    if (!drempel && !geenDrempel) continue;
    // VoorAftrek 3000, InvestBedrag 10000 and TotPerc 28 give 840. The 0.01 keeps a result just
    // under a whole number from losing a unit, and larger fractions are dropped.
    const long double terug = QebInt(std::min(rij.VoorAftrek, rij.InvestBedrag) * rij.TotPerc / 100 + 0.01L);
    // No more comes back than the row's InvestAftrek.
    rij.DitTotaalAftrek = std::min(terug, rij.InvestAftrek);
    V[320] += rij.DitTotaalAftrek;
  }
}

// The cleaning comes first because it removes and appends rows.
void BerekenInvesteringen(TQebVariabelen& set) {
  set.InvList->Opschonen();
  set.DesList->Opschonen();
  set.IVJList->Opschonen();
  set.AandeelList->Bereken();
  InvesteringenVorigeJaren(set);
  InvesteringenDitJaar(set);
  Desinvesteringen(set);
  auto& IT = set.InvestTotal;
  set.VpArray[322] = IT[0][KiaDitJaar];
  set.VpArray[323] = IT[1][KiaDitJaar];
  // Added up from both regions, since index 2 holds no this-year sums per deduction.
  set.VpArray[324] = IT[0][EiaDitJaar] + IT[0][MiaDitJaar] + IT[1][EiaDitJaar] + IT[1][MiaDitJaar];
}
