/*
 * Works out, per country row, how much of the foreign tax withheld may be credited, and adds up
 * the rows that count. Each row finds out through its Lijst pointer whether it belongs to the
 * innovation box, which decides the income kinds it uses. A list computes all its rows before it
 * sums them, because the test for counting reads a computed profit. TBuitenBelast holds one list
 * of each kind, reads them in a fixed order and adds their totals.
 */
#include "import/solmer/QebBuitenlandseBelasting.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "import/solmer/QebRekenRoutines.h"
#include "platform/core/Checked.h"
#include "store/tables/Landcodes.h"
#include "store/va/VpbTarieven.h"

namespace {

using R = TBuitVerrekeningData;
constexpr TQebPoort Tarieven = Boven(2020000);
// Wis and Lees both use this table. Lijst is not in it, since it links a row to its list and is
// not stored data.
constexpr TQebVeld<R> VerrekeningVelden[] = {
    QebVeld<&R::LandCode>("LandCode"),
    QebVeld<&R::InkomenDividend>("InkomenDividend"),
    QebVeld<&R::InkomenInterest>("InkomenInterest"),
    QebVeld<&R::InkomenRoyalty>("InkomenRoyalty"),
    QebVeld<&R::InkomenOverige>("InkomenOverige"),
    QebVeld<&R::Kosten>("Kosten"),
    QebVeld<&R::SomWinstBuitDitJaar>("SomWinstBuitDitJaar"),
    QebVeld<&R::BuitBelDividend>("BuitBelDividend"),
    QebVeld<&R::BuitBelInterest>("BuitBelInterest"),
    QebVeld<&R::BuitBelRoyalty>("BuitBelRoyalty"),
    QebVeld<&R::BuitBelOverige>("BuitBelOverige"),
    QebVeld<&R::BuitBelIngetikt>("BuitBelIngetikt"),
    QebVeld<&R::BuitBelVerrekenbaar>("BuitBelVerrekenbaar"),
    QebVeld<&R::BuitBelNietVerrekenbaar>("BuitBelNietVerrekenbaar"),
    QebVeld<&R::Stalling2>("Stalling2"),
    QebVeld<&R::VerrekenbaarBelOVerDividend>("VerrekenbaarBelOVerDividend"),
    QebVeld<&R::VerrekenbaarBelOVerInterest>("VerrekenbaarBelOVerInterest"),
    QebVeld<&R::VerrekenbaarBelOVerRoyalty>("VerrekenbaarBelOVerRoyalty"),
    QebVeld<&R::VerrekenbaarBelOVerOvBruto>("VerrekenbaarBelOVerOvBruto"),
    QebVeld<&R::OudeBelast>("OudeBelast"),
    QebVeld<&R::xMaximaalTeVerrekenenLandenMethode>("xMaximaalTeVerrekenenLandenMethode"),
    QebVeld<&R::xStalling>("xStalling"),
    QebVeld<&R::TotaleBelast>("TotaleBelast"),
    QebVeld<&R::Belasting>("Belasting"),
    QebVeld<&R::TotaleWinst>("TotaleWinst"),
    QebVeld<&R::GebruikLandenCheck>("GebruikLandenCheck"),  // a plain text
    QebVeld<&R::PercDividend>("PercDividend", Tarieven),
    QebVeld<&R::PercInterest>("PercInterest", Tarieven),
    QebVeld<&R::PercRoyalty>("PercRoyalty", Tarieven),
    QebVeld<&R::PercOverige>("PercOverige", Tarieven),
};

// 15 % of the income, at most the tax; an amount that is no number or that
// no integer holds raises the range error.
long double VijftienProcent(long double tax, long double income) {
  // Amounts that are not finite and the EInvalidOp caught below end in the same range error, so a
  // caller has one kind of failure to handle.
  if (!std::isfinite(tax) || !std::isfinite(income)) platform::RaiseRangeError();
  try {
    return VijftienProcentBegrensd(tax, income);
  } catch (const platform::EInvalidOp&) {
    platform::RaiseRangeError();
  }
}

}  // namespace

TQebVelden<TBuitVerrekeningData> TBuitVerrekeningData::Velden() { return VerrekeningVelden; }
void TBuitVerrekeningData::Wis() { QebWisVelden(*this, Velden()); }

bool TBuitVerrekeningData::IsLeeg() const {
  return LandCode.lengte == 0 && Kosten == 0 && SomWinstBuitDitJaar == 0 && OudeBelast == 0 &&
         InkomenDividend == 0 && InkomenInterest == 0 && InkomenRoyalty == 0 && InkomenOverige == 0 &&
         BuitBelDividend == 0 && BuitBelInterest == 0 && BuitBelRoyalty == 0 && BuitBelOverige == 0;
}

// The cast looks at the actual type of the list; a row whose Lijst is null gives null here and is
// treated as outside the box.
bool TBuitVerrekeningData::IsInnovatie() const { return dynamic_cast<const TBuitInnov*>(Lijst) != nullptr; }

bool TBuitVerrekeningData::ControleerLand() {
  // The check edits the text it is given, so it works on a copy that is then written back to the
  // row, whether or not the code is known.
  std::string code = LandCode;
  bool bekend = ControleerLandcode(code, true, true, true);
  LandCode = code;
  return bekend;
}

bool TBuitVerrekeningData::TeltMee() {
  // The length is tested first because ControleerLand also accepts an empty code.
  // SomWinstBuitDitJaar is computed, so Bereken has to run before this.
  return LandCode.lengte > 0 && ControleerLand() && (SomWinstBuitDitJaar != 0 || Kosten != 0 || OudeBelast != 0);
}

long double TBuitVerrekeningData::Begrensd(long double rate, long double tax, long double income) {
  // Rate 15 on income 1003 gives 150.45 + 0.5, so 150; with a tax of 200 the result is 150, with a
  // tax of 100 it is 100. A negative income with a positive tax gives 0.
  return std::min(std::max(QebInt(rate * income / 100 + 0.5L), 0.0L), tax);
}

void TBuitVerrekeningData::Bereken() {
  // Anything but "n" turns the rates on, an empty text included.
  const bool tarieven = GebruikLandenCheck.Str() != "n";
  // Only royalties count in the box: the other creditable parts are set to zero so that no results
  // of an earlier run remain, and their incomes and taxes stay out of the totals.
  if (IsInnovatie()) {
    VerrekenbaarBelOVerDividend = 0;
    VerrekenbaarBelOVerInterest = 0;
    VerrekenbaarBelOVerOvBruto = 0;
    VerrekenbaarBelOVerRoyalty = tarieven ? Begrensd(PercRoyalty, BuitBelRoyalty, InkomenRoyalty) : BuitBelRoyalty;
    BuitBelVerrekenbaar = VerrekenbaarBelOVerRoyalty;
    TotaleWinst = InkomenRoyalty;
    BuitBelIngetikt = BuitBelRoyalty;
  } else {
    if (tarieven) {
      VerrekenbaarBelOVerDividend = Begrensd(PercDividend, BuitBelDividend, InkomenDividend);
      VerrekenbaarBelOVerInterest = Begrensd(PercInterest, BuitBelInterest, InkomenInterest);
      VerrekenbaarBelOVerRoyalty = Begrensd(PercRoyalty, BuitBelRoyalty, InkomenRoyalty);
      VerrekenbaarBelOVerOvBruto = Begrensd(PercOverige, BuitBelOverige, InkomenOverige);
    } else {
      // Without rates only the dividend tax is limited. Dividend 1000 with tax 250, plus a royalty
      // tax of 80, gives 150 + 80 = 230 creditable and 100 not creditable.
      VerrekenbaarBelOVerDividend = VijftienProcent(BuitBelDividend, InkomenDividend);
      VerrekenbaarBelOVerInterest = BuitBelInterest;
      VerrekenbaarBelOVerRoyalty = BuitBelRoyalty;
      VerrekenbaarBelOVerOvBruto = BuitBelOverige;
    }
    TotaleWinst = InkomenDividend + InkomenInterest + InkomenRoyalty + InkomenOverige;
    BuitBelIngetikt = BuitBelDividend + BuitBelInterest + BuitBelRoyalty + BuitBelOverige;
    BuitBelVerrekenbaar = VerrekenbaarBelOVerDividend + VerrekenbaarBelOVerInterest + VerrekenbaarBelOVerRoyalty +
                          VerrekenbaarBelOVerOvBruto;
  }
  Belasting = BuitBelVerrekenbaar;
  // Costs lower the profit in both kinds of list, but not the creditable tax, which is limited on
  // the income before costs.
  SomWinstBuitDitJaar = TotaleWinst - Kosten;
  BuitBelNietVerrekenbaar = BuitBelIngetikt - Belasting;
  TotaleBelast = OudeBelast + Belasting;
}

bool TBuitVerrekeningData::Lees(TQebReader& lezer) {
  QebLeesVelden(*this, Velden(), lezer);
  return true;
}

void TBuitVerrekening::Opschonen() {
  VerwijderLegeRegels();
  NieuweRegel();
}

bool TBuitVerrekening::Lees(TQebReader& lezer) {
  // Clearing first keeps old rows from mixing with the ones read. Opschonen is not called here, so
  // the rows stay as LeesRegels left them.
  Clear();
  return LeesRegels(lezer);
}

void TBuitVerrekening::NeemRegelOver(const TBuitVerrekeningData& vorig) {
  // The carried tax is never zero past this point, so IsLeeg is false for the new row even when it
  // has no country code.
  if (vorig.IsLeeg() || vorig.Stalling2 == 0) return;
  TBuitVerrekeningData& rij = NieuweRegel();
  // Only the code, the switch and the tax are copied; last year's incomes, costs and rates are
  // not.
  rij.LandCode = vorig.LandCode;
  rij.GebruikLandenCheck = vorig.GebruikLandenCheck;
  rij.OudeBelast = vorig.Stalling2;
}

bool TBuitVerrekening::Bereken() {
  // The totals start at zero on each run, so computing twice does not count a row twice.
  TotaalBelasting = 0;
  TotaalOudeBelast = 0;
  for (int i = 0; i < Count(); ++i) Regel(i).Bereken();
  for (int i = 0; i < Count(); ++i) {
    TBuitVerrekeningData& rij = Regel(i);
    // A row that does not count still has its own figures computed; it is only kept out of the
    // totals.
    if (!rij.TeltMee()) continue;
    TotaalBelasting += rij.Belasting;
    TotaalOudeBelast += rij.OudeBelast;
  }
  return true;
}

// The concrete list types matter although both pointers have the base type: IsInnovatie tells the
// rows apart by them.
TBuitenBelast::TBuitenBelast() : exInnov_(std::make_unique<TBuitExInnov>()), innov_(std::make_unique<TBuitInnov>()) {}

void TBuitenBelast::Bereken() {
  // Both lists must be computed before the sums, which read the totals they leave behind.
  exInnov_->Bereken();
  innov_->Bereken();
  TotaalBelasting = exInnov_->TotaalBelasting + innov_->TotaalBelasting;
  TotaalOudeBelast = exInnov_->TotaalOudeBelast + innov_->TotaalOudeBelast;
}

bool TBuitenBelast::Lees(TQebReader& lezer) {
  // A failure in the first list stops the read, since the second list follows it in the stream.
  if (!exInnov_->Lees(lezer)) return false;
  return innov_->Lees(lezer);
}
