/*
 * Holds four kinds of foreign rows: losses in transition, the object exemption, controlled
 * entities and low-taxed profits. Rows are read through field tables, and for the last two kinds
 * the stored totals are read ahead of the rows. A list's Bereken resets its totals, computes the
 * rows where they have figures of their own, and adds up those for which TeltMee holds. That test
 * also upper-cases the country code in three of the four kinds, so it can change a row.
 */
#include "import/solmer/QebBuitenlandseResultaten.h"

#include <algorithm>
#include <string>

#include "framework/core/StrTypes.h"
#include "import/solmer/QebRekenRoutines.h"
#include "store/tables/Landcodes.h"

namespace {

long double Positief(long double x) { return std::max(x, 0.0L); }

// The code upper-cased in place and checked: NLD and empty allowed, the full
// table.
bool LandBekend(TQebTekst<40>& code) {
  // The check edits a std::string, so the field is copied out and back. An empty code passes too,
  // which is why callers also test the length.
  std::string tekst = code;
  bool bekend = ControleerLandcode(tekst, true, true, true);
  code = tekst;
  return bekend;
}

using O = TBuitOvergangData;
constexpr TQebVeld<O> OvergangVelden[] = {
    QebVeld<&O::LandCode>("LandCode"),
    QebVeld<&O::NStalling>("NStalling"),
    QebVeld<&O::Gestald>("Gestald"),
};

using V = TObjVrijData;
constexpr TQebVeld<V> ObjVrijVelden[] = {
    QebVeld<&V::LandCode>("LandCode"),       QebVeld<&V::WinstValuta>("WinstValuta"),
    QebVeld<&V::Verliezen>("Verliezen"),     QebVeld<&V::StakingVerlies>("StakingVerlies"),
    QebVeld<&V::Vrijstelling>("Vrijstelling"), QebVeld<&V::CumulatiefWinst>("CumulatiefWinst"),
    QebVeld<&V::Oudewinst1>("Oudewinst1"),   QebVeld<&V::Oudewinst2>("Oudewinst2"),
    QebVeld<&V::Oudewinst3>("Oudewinst3"),   QebVeld<&V::Oudewinst4>("Oudewinst4"),
    QebVeld<&V::Oudewinst5>("Oudewinst5"),
};

using C = TBuitControlledData;
constexpr TQebVeld<C> ControlledVelden[] = {
    QebVeld<&C::NaamLichaam>("NaamLichaam"),
    QebVeld<&C::LandCode>("LandCode"),
    QebVeld<&C::ControlledWinstInput>("ControlledWinstInput"),
    QebVeld<&C::NegControlledWinstInput>("NegControlledWinstInput"),
    QebVeld<&C::NegControlledWinstCalc>("NegControlledWinstCalc"),
    QebVeld<&C::NegControlledWinstStalling>("NegControlledWinstStalling"),
    QebVeld<&C::SaldoVoordelenControlled>("SaldoVoordelenControlled"),
    QebVeld<&C::BuitBronControlledInput>("BuitBronControlledInput"),
    QebVeld<&C::BuitBronControlledGestaldInput>("BuitBronControlledGestaldInput"),
    QebVeld<&C::BuitBronControlledTeVerrekenen>("BuitBronControlledTeVerrekenen"),
    QebVeld<&C::BuitBronControlledTeVerrekenen23e2ab>("BuitBronControlledTeVerrekenen23e2ab"),
    QebVeld<&C::BuitBronControlledVerrekenbaar>("BuitBronControlledVerrekenbaar"),
    QebVeld<&C::BuitBronControlledStallingTotaal>("BuitBronControlledStallingTotaal"),
};

using CL = TBuitControlled;
// TOTBuitBronControlledTeVerrekenen23e2ab is not among these stored totals; it gets its value from
// TBuitControlled::Bereken.
constexpr TQebVeld<CL> ControlledTotalen[] = {
    QebVeld<&CL::TotControlledWinstPosVoordeel>("TotControlledWinstPosVoordeel"),
    QebVeld<&CL::TotControlledWinstNegVoordeel>("TotControlledWinstNegVoordeel"),
    QebVeld<&CL::TOTNegControlledWinstCalcEnSend>("TOTNegControlledWinstCalcEnSend"),
    QebVeld<&CL::TOTSaldoVoordelenControlled>("TOTSaldoVoordelenControlled"),
    QebVeld<&CL::TOTBuitBronControlledInput>("TOTBuitBronControlledInput"),
    QebVeld<&CL::TOTBuitBronControlledGestaldInput>("TOTBuitBronControlledGestaldInput"),
    QebVeld<&CL::TOTBuitBronControlledTeVerrekenen>("TOTBuitBronControlledTeVerrekenen"),
    QebVeld<&CL::TOTBuitBronControlledVerrekenbaar>("TOTBuitBronControlledVerrekenbaar"),
};

using B = TBuitLaagData;
// The fields with this gate are stored only from above 2008005; the first seven are in the stream
// regardless.
constexpr TQebPoort Verrekening = Boven(2008005);
constexpr TQebVeld<B> LaagVelden[] = {
    QebVeld<&B::LandCode>("LandCode"),
    QebVeld<&B::xWinstVal>("xWinstVal"),
    QebVeld<&B::xKoers>("xKoers"),
    QebVeld<&B::WinstEuroOfFV>("WinstEuroOfFV"),
    QebVeld<&B::NegLaagbelWinst>("NegLaagbelWinst"),
    QebVeld<&B::OudeBronbelast>("OudeBronbelast"),
    QebVeld<&B::GehevenBelasting>("GehevenBelasting"),
    QebVeld<&B::GebruikVerrekening>("GebruikVerrekening", Verrekening),
    QebVeld<&B::Evenredigheidsbedrag>("Evenredigheidsbedrag", Verrekening),
    QebVeld<&B::Verrekeningsbedrag>("Verrekeningsbedrag", Verrekening),
    QebVeld<&B::TeVerrekenen>("TeVerrekenen", Verrekening),
    QebVeld<&B::ResteertAanWinst>("ResteertAanWinst", Verrekening),
    QebVeld<&B::NietverrekenbaarLimiet1>("NietverrekenbaarLimiet1", Verrekening),
    QebVeld<&B::Stalling>("Stalling", Verrekening),
};

using BL = TBuitLaag;
// TBuitLaag::Bereken recomputes the first five; the three EldersBelast totals at the end are left
// as they are.
constexpr TQebVeld<BL> LaagTotalen[] = {
    QebVeld<&BL::TotWinstEuroFuntValLaagBelWinst>("TotWinstEuroFuntValLaagBelWinst"),
    QebVeld<&BL::TotNEglaagbelWinst>("TotNEglaagbelWinst"),
    QebVeld<&BL::TotVoortwLaagBelWinst>("TotVoortwLaagBelWinst"),
    QebVeld<&BL::TotBuitenlLaagBelWinstBelasting>("TotBuitenlLaagBelWinstBelasting"),
    QebVeld<&BL::TotEldersBelast>("TotEldersBelast"),
    QebVeld<&BL::EldersBelastVrijstMethode>("EldersBelastVrijstMethode"),
    QebVeld<&BL::EldersBelastBronbe>("EldersBelastBronbe"),
    QebVeld<&BL::EldersBelastPasWinst>("EldersBelastPasWinst"),
};

}  // namespace

// ---- Transition of foreign losses --------------------------------------------

TQebVelden<TBuitOvergangData> TBuitOvergangData::Velden() { return OvergangVelden; }
void TBuitOvergangData::Wis() { QebWisVelden(*this, Velden()); }
// Only the country code decides, so a row with amounts but no code is empty as well.
bool TBuitOvergangData::IsLeeg() const { return LandCode.lengte == 0; }
bool TBuitOvergangData::TeltMee() {
  // The code is upper-cased in the row itself before the check, so asking whether a row counts can
  // change its text.
  LandCode = HoofdLetters(LandCode);
  return LandBekend(LandCode) && LandCode.lengte > 0 && Gestald != 0;
}
bool TBuitOvergangData::Lees(TQebReader& lezer) {
  QebLeesVelden(*this, Velden(), lezer);
  return true;
}

void TBuitOvergang::NeemRegelOver(const TBuitOvergangData& vorig) {
  // Written as a negation so that zero, negative amounts and NaN are all refused; only a positive
  // remainder is carried over.
  if (vorig.IsLeeg() || !(vorig.NStalling > 0)) return;
  TBuitOvergangData& rij = NieuweRegel();
  rij.LandCode = vorig.LandCode;
  // What was left over last year becomes this year's opening amount: an NStalling of 500 gives a
  // row with Gestald 500.
  rij.Gestald = vorig.NStalling;
}

// ---- Object exemption ----------------------------------------------------------

TQebVelden<TObjVrijData> TObjVrijData::Velden() { return ObjVrijVelden; }
void TObjVrijData::Wis() { QebWisVelden(*this, Velden()); }
// Oudewinst1 to Oudewinst4 are not looked at, so a row filled only there is empty.
bool TObjVrijData::IsLeeg() const {
  return LandCode.lengte == 0 && WinstValuta == 0 && Verliezen == 0 && StakingVerlies == 0 && Vrijstelling == 0 &&
         CumulatiefWinst == 0 && Oudewinst5 == 0;
}
bool TObjVrijData::TeltMee() { return LandBekend(LandCode) && LandCode.lengte > 0; }
void TObjVrijData::Bereken() {
  Vrijstelling = 0;
  StakingVerlies = Positief(StakingVerlies);
  // Losses are set off against the year's profit only and never beyond it. Profit 1000,
  // StakingVerlies 50 and losses 300 give 750; losses of 1500 give 50. With a profit of -200 the
  // losses are not used and the result is -150.
  if (Verliezen > 0 && WinstValuta >= 0)
    Vrijstelling = WinstValuta + StakingVerlies - std::min(Verliezen, WinstValuta);
  else
    Vrijstelling = WinstValuta + StakingVerlies;
  // Builds on Oudewinst5 alone, not on its own earlier value, so running it again gives the same
  // figure.
  CumulatiefWinst = Oudewinst5 + WinstValuta;
}
bool TObjVrijData::Lees(TQebReader& lezer) {
  QebLeesVelden(*this, Velden(), lezer);
  return true;
}

bool TObjVrij::Bereken() {
  TotaalVrijstelling = 0;
  for (int i = 0; i < Count(); ++i) {
    TObjVrijData& rij = Regel(i);
    // Each row is computed, also one without a known country; only the sum is limited to rows that
    // count. A negative Vrijstelling lowers the total.
    rij.Bereken();
    if (rij.TeltMee()) TotaalVrijstelling += rij.Vrijstelling;
  }
  return true;
}

// ---- Controlled foreign entities -------------------------------------------------

TQebVelden<TBuitControlledData> TBuitControlledData::Velden() { return ControlledVelden; }
void TBuitControlledData::Wis() { QebWisVelden(*this, Velden()); }
bool TBuitControlledData::IsLeeg() const {
  return NaamLichaam.lengte == 0 && LandCode.lengte == 0 && ControlledWinstInput == 0 &&
         NegControlledWinstInput == 0 && BuitBronControlledInput == 0 && BuitBronControlledGestaldInput == 0;
}
// Unlike the other row kinds this test leaves the code as it is, and an unlisted country does not
// count however large its amounts. It expects Bereken to have run, which sets negative inputs to
// zero.
bool TBuitControlledData::TeltMee() const {
  // The first three characters count.
  return LandCode.lengte > 0 && IsLaagbelastendeJurisdictie(LandCode.Str().substr(0, 3)) &&
         NegControlledWinstInput + ControlledWinstInput + BuitBronControlledInput != 0;
}
// The row's set-off and credit. Profit 1000, negative 300, tax 100, earlier tax 50 and bronBreuk
// 0.25 give a set-off of 300, a balance of 700 and a tax of 150; 700 * 0.25 + 0.5 cuts to 175, so
// the credit is the full 150.
void TBuitControlledData::Bereken(long double bronBreuk) {
  NegControlledWinstInput = Positief(NegControlledWinstInput);
  BuitBronControlledInput = Positief(BuitBronControlledInput);
  BuitBronControlledGestaldInput = Positief(BuitBronControlledGestaldInput);
  // The set-off cannot exceed the profit: a negative of 1200 against a profit of 1000 uses 1000
  // and leaves 200 in NegControlledWinstStalling. With a loss nothing is used and the whole amount
  // is left.
  NegControlledWinstCalc = std::min(NegControlledWinstInput, Positief(ControlledWinstInput));
  NegControlledWinstStalling = NegControlledWinstInput - NegControlledWinstCalc;
  SaldoVoordelenControlled = Positief(ControlledWinstInput - NegControlledWinstCalc);
  BuitBronControlledTeVerrekenen = BuitBronControlledInput + BuitBronControlledGestaldInput;
  // The limit follows the balance after the set-off, so a balance of 0 gives no credit, even when
  // there is tax.
  BuitBronControlledTeVerrekenen23e2ab =
      std::min(QebInt(SaldoVoordelenControlled * bronBreuk + 0.5L), BuitBronControlledTeVerrekenen);
}
bool TBuitControlledData::Lees(TQebReader& lezer) {
  QebLeesVelden(*this, Velden(), lezer);
  return true;
}

TQebVelden<TBuitControlled> TBuitControlled::Totalen() { return ControlledTotalen; }

bool TBuitControlled::Lees(TQebReader& lezer) {
  // The stored totals come before the rows in the stream, so this order is fixed. The totals read
  // stay until Bereken replaces them.
  Clear();
  QebLeesVelden(*this, Totalen(), lezer);
  return LeesRijen(lezer);
}

bool TBuitControlled::Bereken() {
  TotControlledWinstPosVoordeel = TotControlledWinstNegVoordeel = TOTNegControlledWinstCalcEnSend = 0;
  TOTSaldoVoordelenControlled = TOTBuitBronControlledInput = TOTBuitBronControlledGestaldInput = 0;
  // TOTBuitBronControlledVerrekenbaar is only reset here; the loop below adds nothing to it.
  TOTBuitBronControlledTeVerrekenen = TOTBuitBronControlledVerrekenbaar = 0;
  TOTBuitBronControlledTeVerrekenen23e2ab = 0;
  for (int i = 0; i < Count(); ++i) {
    TBuitControlledData& rij = Regel(i);
    // BronBreuk is the list's own field and must have its value before this call, because the
    // credit limit of each row depends on it.
    rij.Bereken(BronBreuk);
    if (!rij.TeltMee()) continue;
    // Profits and losses are summed apart, both as positive amounts: a row of -400 adds 0 here and
    // 400 to the next total.
    TotControlledWinstPosVoordeel += Positief(rij.ControlledWinstInput);
    TotControlledWinstNegVoordeel += Positief(-rij.ControlledWinstInput);
    TOTNegControlledWinstCalcEnSend += rij.NegControlledWinstCalc;
    TOTSaldoVoordelenControlled += rij.SaldoVoordelenControlled;
    TOTBuitBronControlledInput += rij.BuitBronControlledInput;
    TOTBuitBronControlledGestaldInput += rij.BuitBronControlledGestaldInput;
    TOTBuitBronControlledTeVerrekenen += rij.BuitBronControlledTeVerrekenen;
    TOTBuitBronControlledTeVerrekenen23e2ab += rij.BuitBronControlledTeVerrekenen23e2ab;
  }
  return true;
}

// ---- Low-taxed foreign profits ---------------------------------------------------

TQebVelden<TBuitLaagData> TBuitLaagData::Velden() { return LaagVelden; }
void TBuitLaagData::Wis() { QebWisVelden(*this, Velden()); }
// Only entered amounts are tested; the gated fields such as TeVerrekenen do not keep a row from
// being empty.
bool TBuitLaagData::IsLeeg() const {
  return LandCode.lengte == 0 && WinstEuroOfFV == 0 && NegLaagbelWinst == 0 && OudeBronbelast == 0 &&
         GehevenBelasting == 0;
}
bool TBuitLaagData::TeltMee() {
  // The code is checked first, so it is upper-cased even in a row that then turns out not to
  // count.
  return LandBekend(LandCode) && LandCode.lengte > 0 &&
         WinstEuroOfFV + NegLaagbelWinst + OudeBronbelast + GehevenBelasting != 0;
}
bool TBuitLaagData::Lees(TQebReader& lezer) {
  QebLeesVelden(*this, Velden(), lezer);
  return true;
}

TQebVelden<TBuitLaag> TBuitLaag::Totalen() { return LaagTotalen; }

bool TBuitLaag::Lees(TQebReader& lezer) {
  // Works like TBuitControlled::Lees: rows cleared, then the totals, then the rows.
  Clear();
  QebLeesVelden(*this, Totalen(), lezer);
  return LeesRijen(lezer);
}

// Rows have no computation of their own here; their fields are summed as they stand.
// LaagbelasteWinst calls this right before it reads the totals.
bool TBuitLaag::Bereken() {
  TotWinstEuroFuntValLaagBelWinst = TotNEglaagbelWinst = TotVoortwLaagBelWinst = 0;
  TotBuitenlLaagBelWinstBelasting = TotEldersBelast = 0;
  for (int i = 0; i < Count(); ++i) {
    TBuitLaagData& rij = Regel(i);
    if (!rij.TeltMee()) continue;
    TotWinstEuroFuntValLaagBelWinst += rij.WinstEuroOfFV;
    TotNEglaagbelWinst += rij.NegLaagbelWinst;
    // This total is the earlier tax carried forward, despite its name; LaagbelasteWinst adds it to
    // both the 5 percent amount and the tax levied.
    TotVoortwLaagBelWinst += rij.OudeBronbelast;
    TotBuitenlLaagBelWinstBelasting += rij.GehevenBelasting;
    TotEldersBelast += rij.TeVerrekenen;
  }
  // The floor is applied to the sum and not to each row, so a negative row first lowers the
  // others.
  TotEldersBelast = Positief(TotEldersBelast);
  return true;
}
