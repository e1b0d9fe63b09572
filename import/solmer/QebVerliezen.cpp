/*
 * Computes the loss and interest set-off in place: the amounts come from the schedules, VpArray
 * and BiljetArray, and the totals go back to VpArray. The three steps share one pattern: clear the
 * row's findings, raise negative amounts to 0, check number and period only where an amount
 * remains, then add up. Corrected amounts, reduced numbers and marks are written back into the
 * rows, so a later run starts from them. The set must be reserved with its schedules made.
 */
#include "import/solmer/QebVerliezen.h"

#include <algorithm>

#include "framework/core/Datum.h"
#include "framework/core/NaamAdres.h"
#include "import/solmer/QebRekenRoutines.h"
#include "import/solmer/QebVariabelen.h"
#include "import/solmer/QebVerliesverrekening.h"
#include "store/tables/Leeftijden.h"
#include "store/tables/NummerControles.h"

namespace {

constexpr int JnFiscaleEenheid = 13;  // "Jn_FiscaleEenheid"
constexpr const char* Vraagteken = " ? ";

// Only a lower-case "j" means a fiscal unity; an empty answer does not.
bool FiscaleEenheid(const TQebVariabelen& set) { return set.JaNee[JnFiscaleEenheid].Str() == "j"; }

// The number reduced to nine digits and stored back; 1 when it is empty or
// fails the check, and the mark when it fails while not empty.
template <class Tekst, class Mark>
int ControleerNummer(Tekst& nummer, Mark& mark) {
  const std::string n = NegenCijfers(nummer.Str());
  // Stored before the check, so a number that fails is also kept in its reduced form.
  nummer = n;
  if (!n.empty() && IsGeldigRSIN(n)) return 0;
  if (!n.empty()) mark = Vraagteken;
  return 1;
}

// 1 a date missing, -1 the period does not fit, else 0.
template <class Tekst>
int32_t Periode(const Tekst& begin, const Tekst& einde) {
  // A missing date takes precedence, so PeriodeFout never sees an empty text from here.
  if (begin.Str().empty() || einde.Str().empty()) return 1;
  return PeriodeFout(begin.Str(), einde.Str()) ? -1 : 0;
}

}  // namespace

bool PeriodeFout(const std::string& begin, const std::string& einde) {
  const std::string b = begin.substr(0, 40);
  const std::string e = einde.substr(0, 40);
  int32_t jb = 0, mb = 0, db = 0, je = 0, me = 0, de = 0;
  SplitsDatum(b, jb, mb, db);
  SplitsDatum(e, je, me, de);
  // Only the year numbers are subtracted: 01012018 to 31122020 gives 2 and fits, though it spans
  // nearly three years. A begin year left at 0 is caught by jb <= 2010.
  return DatumVoor(e, b) || je - jb > 2 || je > 2022 || jb <= 2010;
}

// The subsidiaries go first, the parent gets the profit that remains. With B[55] = 100,
// subsidiaries 30 and B[32] = 10, the room V[187] is 60. Parent losses of 40 and 50 then take 40
// and 20, leaving 0 and 30, so V[191] = 30 + 60 = 90 and V[192] = 30 + 90 = 120.
void VerrekenVerliezenFE(TQebVariabelen& set) {
  auto& V = set.VpArray;
  auto& B = set.BiljetArray;
  V[186] = V[182] = V[193] = V[195] = V[197] = 0;
  TCFDochterList& dochters = *set.CFDochterList;
  for (int i = 0; i < dochters.Count(); ++i) {
    TCFDochterRec& rij = dochters.Regel(i);
    // Cleared first, because a row whose amount is now 0 skips the checks and would otherwise keep
    // an earlier finding.
    rij.FinrOngeldig = 0;
    rij.FoutBoekjaar = 0;
    rij.Vraagteken = "";
    rij.Verrekening = Max0(rij.Verrekening);
    rij.Resteert = Max0(rij.Resteert);
    if (rij.Verrekening > 0) {
      rij.FinrOngeldig = ControleerNummer(rij.FinrDochter, rij.Vraagteken);
      rij.FoutBoekjaar = Periode(rij.Boekjaarbegin, rij.boekjaareind);
    }
    V[186] += rij.Verrekening;
    V[182] += rij.Resteert;
    V[193] += rij.FinrOngeldig;
    // The sign separates the two counts: 1 adds to V[197] for a missing date, -1 adds to V[195]
    // for a period that does not fit.
    V[197] += std::max(rij.FoutBoekjaar, 0);
    V[195] += std::max(-rij.FoutBoekjaar, 0);
  }
  // Has to precede V[187], which would otherwise be lowered by losses that do not apply outside a
  // unity.
  if (!FiscaleEenheid(set)) V[186] = 0;
  B[32] = Max0(B[32]);
  V[187] = Max0(B[55] - V[186] - B[32]);
  long double ruimte = V[187];
  V[188] = V[189] = V[190] = V[196] = V[198] = 0;
  TCFMoederList& moeder = *set.CFMoederList;
  for (int i = 0; i < moeder.Count(); ++i) {
    TCFMoederRec& rij = moeder.Regel(i);
    rij.FoutBoekjaar = 0;
    rij.VerliesDochter = Max0(rij.VerliesDochter);
    // Rows take in list order until the room is used up, so their order decides which loss year
    // keeps a remainder.
    rij.Verrekening = Min(ruimte, rij.VerliesDochter);
    rij.Resteert = rij.VerliesDochter - rij.Verrekening;
    ruimte -= rij.Verrekening;
    V[188] += rij.VerliesDochter;
    V[189] += rij.Verrekening;
    V[190] += rij.Resteert;
    // Waits for Verrekening, since a row that takes nothing needs no valid period.
    if (rij.Verrekening > 0) rij.FoutBoekjaar = Periode(rij.Boekjaarbegin, rij.boekjaareind);
    V[198] += std::max(rij.FoutBoekjaar, 0);
    V[196] += std::max(-rij.FoutBoekjaar, 0);
  }
  moeder.FinrMoeder = set.Strings[4].Str();
  moeder.NaamMoeder = set.Strings[1].Str();
  moeder.FinrMoederGeldig = IsGeldigRSIN(moeder.FinrMoeder);
  V[191] = V[186] + V[189];
  V[192] = V[186] + V[188];
}

// First works out the company alone, then overwrites the results when subsidiaries in a unity take
// a share. With V[181] = 100, V[115] = 0 and V[184] = 50, the company takes 50 and V[241] is 50.
// If subsidiaries can take 30, V[177] = 30, the parent still takes 50, V[214] becomes 80 and
// V[241] 20.
void VerrekenVerliesTerug(TQebVariabelen& set) {
  auto& V = set.VpArray;
  V[113] = V[181];
  // V[115] is the chosen amount: above 0 it replaces the loss, below 0 it means no carry-back, and
  // 0 leaves the full loss.
  if (V[115] > 0) V[113] = V[115];
  else if (V[115] < 0) V[113] = 0;
  // Never negative, and no more than last year's taxable amount can take.
  const long double ruimte = Max0(V[184]);
  const long double c = Max0(Min(ruimte, V[113]));
  V[214] = c;
  // A chosen amount above the loss leaves nothing to carry forward, not less.
  V[241] = Max0(V[181] - c);
  V[215] = V[214];
  V[244] = ruimte - c;
  V[200] = V[184];
  V[201] = V[244];
  V[203] = V[215];
  V[185] = V[194] = V[199] = V[202] = 0;
  TCarryBackList& lijst = *set.CarryBackList;
  for (int i = 0; i < lijst.Count(); ++i) {
    TCarryBackRec& rij = lijst.Regel(i);
    rij.FinrOngeldig = 0;
    rij.Vraagteken = "";
    rij.VerliesDochter = Max0(rij.VerliesDochter);
    rij.BelastbaarDochter = Max0(rij.BelastbaarDochter);
    // A subsidiary takes no more than its own taxable amount; both are raised to 0 first, so the
    // minimum cannot be negative.
    rij.VerliesDochter = Min(rij.BelastbaarDochter, rij.VerliesDochter);
    if (rij.VerliesDochter > 0) rij.FinrOngeldig = ControleerNummer(rij.FinrDochter, rij.Vraagteken);
    V[185] += rij.VerliesDochter;
    V[199] += rij.BelastbaarDochter;
    V[194] += rij.FinrOngeldig;
  }
  const bool eenheid = FiscaleEenheid(set);
  if (!eenheid) V[185] = V[194] = 0;
  V[177] = Min(V[113], V[185]);
  TCarryBackRec& eigen = lijst.Moederregel;
  // The parent gets what the subsidiaries leave, within its own room.
  eigen.VerliesDochter = Min(ruimte, Max0(V[113] - V[177]));
  eigen.FinrDochter = set.Strings[4].Str();
  eigen.NaamDochter = set.Strings[1].Str();
  if (eenheid && V[177] > 0) {
    V[214] = eigen.VerliesDochter + V[177];
    V[241] = Max0(V[181] - V[214]);
    V[215] = eigen.VerliesDochter;
    V[244] = ruimte - V[215];
    V[202] = Max0(V[199] - V[177]);
    V[200] = V[184] + V[199];
    V[201] = V[244] + V[202];
    V[203] = V[215] + V[177];
  }
}

void VerrekenRenteDochtersFE(TQebVariabelen& set) {
  auto& V = set.VpArray;
  V[251] = V[252] = V[254] = V[255] = 0;
  TCarryForwardFeRabList& lijst = *set.CarryForwardFeRabList;
  for (int i = 0; i < lijst.Count(); ++i) {
    TCarryForwardFeRabRec& rij = lijst.Regel(i);
    rij.FinrOngeldig = 0;
    rij.BoekjaarOngeldig = 0;
    rij.Vraagteken = "";
    rij.VerrekeningRente = Max0(rij.VerrekeningRente);
    if (rij.VerrekeningRente > 0) {
      rij.FinrOngeldig = ControleerNummer(rij.FinrDochter, rij.Vraagteken);
      // Unlike the loss rows, a missing date and a period that does not fit are counted together.
      rij.BoekjaarOngeldig = Periode(rij.BeginBoekjaar, rij.EindeBoekjaar) != 0 ? 1 : 0;
    }
    V[251] += rij.VerrekeningRente;
    V[252] += rij.FinrOngeldig;
    V[254] += rij.BoekjaarOngeldig;
  }
  V[255] = V[319] - V[251];
  // Comes last so that V[255] is cleared too; before it, V[319] = 100 and subsidiaries' interest
  // of 30 give V[255] = 70.
  if (!FiscaleEenheid(set)) V[251] = V[252] = V[254] = V[255] = 0;
}
