/*
 * Estimates the payroll tax per row of three tables and adds it up into numbered items of the
 * client. VerdeelLoonheffing drives the run: TelRijen derives the amounts used and their total
 * B1373, C5036 then decides between sharing out one calculation over that total and calculating
 * row by row, and the row totals, the buy-off rows and the final sums follow. Results travel
 * through the record Kad rather than through return values, so the steps depend on the order in
 * which they run. The premium record in VaIbRekenVariabelen must have been filled by
 * BepaalPremieDagen beforehand; the credit tables there serve as scratch space.
 */
#include "store/va/VaIbLoonheffing.h"

#include <algorithm>

#include "framework/core/StrTypes.h"
#include "platform/core/Checked.h"
#include "store/tables/Landcodes.h"
#include "store/va/PremiesKortingen.h"
#include "store/va/VaHulpfuncties.h"
#include "store/va/VaIbRekenVariabelen.h"
#include "store/va/VaJaarParameters.h"

using platform::CheckedAdd;
using platform::CheckedMul;
using platform::CheckedSub;
using platform::T32;

namespace {

KadInt B(int32_t n) { return Kad.VaIbBedrag(n); }
bool Ja(int32_t item) { return Kad.VaKeuze(item) == "j"; }

// Note texts.
constexpr const char* kNotitieVoorspelling =
    "Loonheffing (LB+PH -/- heffingskorting) voorspelt berekening Belastingdienst (kan niet worden "
    "verzonden/zie F1-help)";
constexpr const char* kNotitieKolommen =
    "Kolommen \"Mnd\", \"X\" en \"overrule LH\" in deze situatie niet van toepassing. Zie F1-help";
constexpr const char* kNotitieTotaalLoon =
    "(Bij meer dan één dienstbetrekking/uitkering na elkaar verdeling vanuit totaalbedrag)";
constexpr const char* kNotitieTotaalUitkering =
    "(Bij meer dan één uitkering/dienstbetrekking na elkaar verdeling vanuit totaalbedrag)";
constexpr const char* kNotitieHoogsteInkomen =
    "Bij meer dan één dienstbetrekking/uitkering heffingskorting bij hoogste inkomen TA (of evt. VA)";
constexpr const char* kNotitieHoogsteKorting =
    "Bij meer dan één dienstbetrekking/uitkering: alleen hoogste heffingskorting (VA inc. TA)";
constexpr const char* kNotitieDubbelLoon =
    "Dubbele dienstbetrekking: Voorheffing vroegere arbeid wel verzendbaar (kies daar zelf)";
constexpr const char* kNotitieDubbelVoorspelling =
    "Bij dubbele dienstbetrekking met totaal inkomen boven ouderenkortinggrens wordt LH (LB+PH minus HK) "
    "verzonden.";
constexpr const char* kNotitieDubbelUitkering =
    "Pas desgewenst aan (X=geen heffingskorting, of overrule LH in laatste kolom)";

// Taken from the working set and not from the answers, so a change to C5015 or C5016 counts here
// only after BepaalPremieDagen has run again.
int32_t CombinatieCode() { return VaIbRekenVariabelen.Premie.GecombineerdeCode; }

// Row totals of one table into its items: amounts, amounts used, rows used and
// rows without a name.
void TelRijen(LoonTabel tabel, int32_t itemBedrag, int32_t itemAantal, int32_t itemZonderNaam) {
  B(itemBedrag) = 0;
  B(itemAantal) = 0;
  B(itemZonderNaam) = 0;
  for (int32_t r = 0; r < AantalLoonRijen; ++r) {
    TLoonRij rij(tabel, r);
    rij.NaamOntbreekt() = 0;
    // A negative amount lowers this sum but not B1373: rows of 1,000 and -200 give 800 here and
    // 1,000 in B1373.
    B(itemBedrag) = CheckedAdd(B(itemBedrag), rij.Bedrag());
    rij.Gebruikt() = PositiefDeel(rij.Bedrag());
    // B1373 is not reset in this function, because both payroll tables add to it;
    // VerdeelLoonheffing clears it before the first call.
    B(1373) = CheckedAdd(B(1373), rij.Gebruikt());
    if (rij.Gebruikt() != 0) B(itemAantal) = CheckedAdd(B(itemAantal), 1);
    // Tests the amount itself and not the amount used, so a negative row without a name is
    // reported too.
    if (rij.Bedrag() != 0 && rij.Naam().Leeg()) rij.NaamOntbreekt() = 1;
    B(itemZonderNaam) = CheckedAdd(B(itemZonderNaam), rij.NaamOntbreekt());
  }
}

// Distribution from the total (C5036 not "j"): each row its share by amount of
// the tax and credits of the total. Rows without an amount get nothing, so no
// figure of an earlier run stays in them.
void VerdeelVanuitTotaal() {
  TLoonheffingNotities& n = VaIbRekenVariabelen.Notities;
  n.Dienstbetrekking = kNotitieTotaalLoon;
  n.Uitkering = kNotitieTotaalUitkering;
  // B1384 holds the levy on the whole total for the time being; VerdeelLoonheffing replaces it at
  // the end with the sum of the row figures.
  B(1384) = Box1BelastingEnPremie(B(1373), B(1268), B(1275), B(1276), CombinatieCode());
  int32_t totaal = 0, begrensd = 0;
  // The total is passed once as labour income and, further down, once with labour income 0.
  // Employment rows share in the first credit and benefit rows in the second. C5036 is not "j" on
  // this path, so the capped value equals the uncapped one.
  BerekenKortingLoonregel(B(1373), B(1373), B(1384), totaal, begrensd);
  B(1382) = totaal;
  B(1383) = begrensd;
  BerekenKortingLoonregel(0, B(1373), B(1384), totaal, begrensd);
  B(1370) = totaal;
  B(1369) = begrensd;

  const int32_t heel = B(1385);
  for (LoonTabel tabel : {LoonTabel::Werkgevers, LoonTabel::Pensioenen}) {
    const int32_t korting = tabel == LoonTabel::Werkgevers ? B(1383) : B(1369);
    for (int32_t r = 0; r < AantalLoonRijen; ++r) {
      TLoonRij rij(tabel, r);
      rij.LbPh() = 0;
      rij.Hk() = 0;
      rij.HkVoorSelectie() = 0;
      rij.Jaarbedrag() = 0;
      if (rij.Bedrag() > 0 && heel > 0) {
        // The cast comes before the division, which would otherwise be an integer division and
        // give 0 for a row smaller than the total.
        const long double aandeel = static_cast<long double>(rij.Bedrag()) / heel;
        rij.LbPh() = T32(aandeel * B(1384), 0.001L);
        rij.Hk() = T32(aandeel * korting, 0.001L);
      }
    }
  }
}

// The row of a table with the highest value (the first of equals) and that
// value; row -1 when no row has a value above 0.
struct THoogste {
  int32_t Rij = -1;
  int32_t Waarde = 0;
};
template <class F>
THoogste HoogsteRij(LoonTabel tabel, F waarde) {
  THoogste h;
  for (int32_t r = 0; r < AantalLoonRijen; ++r) {
    const int32_t w = waarde(TLoonRij(tabel, r));
    // The strict comparison keeps the first of equals: values 0, 500 and 500 give row 1 with 500.
    // Starting from 0 also means that a table of zeros leaves row -1.
    if (w > h.Waarde) h = {r, w};
  }
  return h;
}

// Each row by itself (C5036 "j"); only one row keeps its credit.
void VerdeelPerRegel() {
  // C5036 is "j" on this path, so the mode is 1, 2 or 3. It depends on B1373, which TelRijen must
  // have set in this run.
  const int32_t modus = LoonheffingModus(Kad);
  auto bedrag = [](TLoonRij rij) { return static_cast<int32_t>(rij.Gebruikt()); };
  auto korting = [](TLoonRij rij) { return static_cast<int32_t>(rij.Hk()); };
  for (int32_t r = 0; r < AantalLoonRijen; ++r) BerekenLoonheffingRegel({LoonTabel::Werkgevers, r}, true, modus, 0);
  const THoogste loonBedrag = HoogsteRij(LoonTabel::Werkgevers, bedrag);
  const THoogste loonKorting = HoogsteRij(LoonTabel::Werkgevers, korting);
  // In mode 3 the benefit rows are first calculated as in mode 2, so that their highest credit is
  // compared on whole-year terms, without part-year scaling, "x" marks or overrules. The second
  // pass below then replaces those figures, with the overrule of row r taken from B1441 + r.
  for (int32_t r = 0; r < AantalLoonRijen; ++r)
    BerekenLoonheffingRegel({LoonTabel::Pensioenen, r}, false, modus == 3 ? 2 : modus, 0);
  const THoogste uitkBedrag = HoogsteRij(LoonTabel::Pensioenen, bedrag);
  const THoogste uitkKorting = HoogsteRij(LoonTabel::Pensioenen, korting);
  if (modus == 3)
    for (int32_t r = 0; r < AantalLoonRijen; ++r)
      BerekenLoonheffingRegel({LoonTabel::Pensioenen, r}, false, 3, B(1441 + r));

  // The row that keeps its credit (-1: none in that table).
  int32_t loonHoudt = -1, uitkHoudt = -1;
  TLoonheffingNotities& n = VaIbRekenVariabelen.Notities;
  if (modus == 1) {
    // In mode 1 an employment with an amount goes before every benefit, even a higher one; a
    // benefit keeps its credit only when no employment row has an amount.
    if (loonBedrag.Rij >= 0)
      loonHoudt = loonBedrag.Rij;
    else
      uitkHoudt = uitkBedrag.Rij;
    n.Dienstbetrekking = n.Uitkering = kNotitieHoogsteInkomen;
  } else {
    // In modes 2 and 3 the credits decide, not the amounts, and a tie goes to the employment. When
    // no row has a credit, both indexes stay -1 and nothing is kept.
    if (loonKorting.Rij >= 0 && loonKorting.Waarde >= uitkKorting.Waarde)
      loonHoudt = loonKorting.Rij;
    else
      uitkHoudt = uitkKorting.Rij;
    if (modus == 2) {
      n.Dienstbetrekking = n.Uitkering = kNotitieHoogsteKorting;
    } else {
      n.Dienstbetrekking = kNotitieDubbelLoon;
      n.Voorspelling = kNotitieDubbelVoorspelling;
      n.Uitkering = kNotitieDubbelUitkering;
      n.Kolommen.clear();
    }
  }
  for (int32_t r = 0; r < AantalLoonRijen; ++r) {
    // In mode 3 the benefit rows are left alone, since their credit was already settled row by row
    // in the second pass; the comparison then decides only whether an employment row keeps its
    // credit.
    if (r != loonHoudt) TLoonRij(LoonTabel::Werkgevers, r).Hk() = 0;
    if (modus != 3 && r != uitkHoudt) TLoonRij(LoonTabel::Pensioenen, r).Hk() = 0;
  }
}

// LH of every row of a table and the sums of LB+PH and HK.
void RijTotalen(LoonTabel tabel, int32_t itemLbPh, int32_t itemHk) {
  B(itemLbPh) = 0;
  B(itemHk) = 0;
  for (int32_t r = 0; r < AantalLoonRijen; ++r) {
    TLoonRij rij(tabel, r);
    // LH is worked out again here because the choice of row may have cleared HK after
    // BerekenLoonheffingRegel had computed it.
    rij.Lh() = CheckedSub(rij.LbPh(), rij.Hk());
    B(itemLbPh) = CheckedAdd(B(itemLbPh), rij.LbPh());
    B(itemHk) = CheckedAdd(B(itemHk), rij.Hk());
  }
}

}  // namespace

// Columns are numbered alike in the three tables, which lets the row calculations work on any of
// them. The last table is returned after the switch, so that every path gives a value.
KadInt TLoonRij::Veld(int32_t k) const {
  switch (tabel_) {
    case LoonTabel::Werkgevers: return Kad.WerkgeversBedrag(rij_, k);
    case LoonTabel::Pensioenen: return Kad.PensioenenBedrag(rij_, k);
    case LoonTabel::Afkooplijfrenten: break;
  }
  return Kad.AfkooplijfrentenBedrag(rij_, k);
}

KadTekst TLoonRij::Naam() const {
  switch (tabel_) {
    case LoonTabel::Werkgevers: return Kad.WerkgeversOmschrijving(rij_);
    case LoonTabel::Pensioenen: return Kad.PensioenenOmschrijving(rij_);
    case LoonTabel::Afkooplijfrenten: break;
  }
  return Kad.AfkooplijfrentenOmschrijving(rij_);
}

KadTekst TLoonRij::Markering() const {
  switch (tabel_) {
    case LoonTabel::Werkgevers: return Kad.WerkgeversKeuze(rij_);
    case LoonTabel::Pensioenen: return Kad.PensioenenKeuze(rij_);
    case LoonTabel::Afkooplijfrenten: break;
  }
  return Kad.AfkooplijfrentenKeuze(rij_);
}

// Uses B1373 as it stands in the record, so the answer is current only after the amounts have been
// counted. A total exactly at the elderly-credit limit still gives mode 2.
int32_t LoonheffingModus(const TKadConstView& record) {
  if (record.VaKeuze(5036) != "j") return 0;
  if (record.VaIbBedrag(1275) <= 63) return 1;
  return record.VaIbBedrag(1373) > OuderenkortingGrens() ? 3 : 2;
}

void VerdeelLoonheffing() {
  B(1373) = 0;
  TelRijen(LoonTabel::Werkgevers, 1003, 1374, 1375);
  TelRijen(LoonTabel::Pensioenen, 1004, 1255, 1378);
  // The credits of the total are computed only for a distribution from it.
  for (int32_t item : {1384, 1382, 1383, 1370, 1369}) B(item) = 0;
  B(1385) = CheckedAdd(B(1003), B(1004));

  TLoonheffingNotities& n = VaIbRekenVariabelen.Notities;
  n.Dienstbetrekking.clear();
  n.Uitkering.clear();
  // These two notes are defaults and have to be set before the distribution, because mode 3
  // replaces the first and clears the second.
  n.Voorspelling = kNotitieVoorspelling;
  n.Kolommen = kNotitieKolommen;

  if (Ja(5036))
    VerdeelPerRegel();
  else
    VerdeelVanuitTotaal();

  RijTotalen(LoonTabel::Werkgevers, 1372, 1371);
  RijTotalen(LoonTabel::Pensioenen, 1377, 1376);

  for (int32_t item : {1272, 1380, 1379, 1381}) B(item) = 0;
  for (int32_t r = 0; r < AantalAfkoopRijen; ++r) {
    TLoonRij rij(LoonTabel::Afkooplijfrenten, r);
    // The buy-off rows stay outside B1373 and B1385, so they influence neither the mode nor the
    // shares of the other rows.
    BerekenAnoniemRegel(rij);
    B(1272) = CheckedAdd(B(1272), rij.Bedrag());
    B(1381) = CheckedAdd(B(1381), rij.NaamOntbreekt());
    B(1380) = CheckedAdd(B(1380), rij.LbPh());
    B(1379) = CheckedAdd(B(1379), rij.Hk());
  }

  // Adds the levies of the three tables, and the next line their credits. Both rest on the
  // RijTotalen results and the buy-off loop above. With levies of 9,000 and credits of 2,500,
  // B1129 becomes 6,500; it does not drop below 0.
  B(1384) = Som({B(1372), B(1377), B(1380)});
  B(1359) = Som({B(1371), B(1376), B(1379)});
  B(1129) = PositiefDeel(CheckedSub(B(1384), B(1359)));
}

// Expects the amount used to have been set by TelRijen. Figures of an earlier run are cleared
// first, so a row without an amount ends with zeros. Months above 12 become 12, and 0 months
// become 12 once there is an amount; both corrections are written back to the row.
void BerekenLoonheffingRegel(TLoonRij rij, bool loonRegel, int32_t modus, int32_t overrule) {
  if (rij.Maanden() > 12) rij.Maanden() = 12;
  rij.LbPh() = 0;
  rij.Hk() = 0;
  rij.HkVoorSelectie() = 0;
  rij.Jaarbedrag() = rij.Gebruikt();
  if (rij.Gebruikt() >= 1) {
    if (rij.Maanden() == 0) rij.Maanden() = 12;
    const int32_t maanden = rij.Maanden();
    const bool deelJaar = modus == 3 && maanden != 12 && !loonRegel;
    const int32_t kortingInkomen = loonRegel ? static_cast<int32_t>(rij.Jaarbedrag()) : 0;
    // A benefit of 6,000 over 4 months counts as 18,000 a year. Levy and credit are computed on
    // that year amount, then brought back to one month and multiplied by 4.
    if (deelJaar) rij.Jaarbedrag() = T32(static_cast<long double>(rij.Gebruikt()) / maanden * 12, 0.01L);

    const int32_t g = Box1BelastingEnPremie(rij.Jaarbedrag(), B(1268), B(1275), B(1276), CombinatieCode());
    int32_t totaal = 0, begrensd = 0;
    BerekenKortingLoonregel(kortingInkomen, rij.Jaarbedrag(), g, totaal, begrensd);
    rij.LbPh() = g;
    rij.Hk() = totaal;
    if (deelJaar) {
      rij.LbPh() = CheckedMul(T32(g / 12.0L, 0.01L), maanden);
      rij.Hk() = CheckedMul(T32(totaal / 12.0L, 0.01L), maanden);
    }
    // The credit may not exceed the levy, so that LH cannot become negative. The cap comes after
    // the part-year scaling so that both sides cover the same months.
    rij.Hk() = std::min<int32_t>(rij.Hk(), rij.LbPh());
    // Stored before the "x" mark, the overrule and the choice of row can clear HK, so the original
    // credit stays available.
    rij.HkVoorSelectie() = rij.Hk();
    if (modus == 3 && !loonRegel) {
      if (rij.Markering() == "x") rij.Hk() = 0;
      // An overrule of 0 means none was given. Any other value replaces the levy and removes the
      // credit, so LH equals the overrule, or 0 when it is negative.
      if (overrule != 0) {
        rij.LbPh() = PositiefDeel(overrule);
        rij.Hk() = 0;
      }
    }
  }
  rij.Lh() = CheckedSub(rij.LbPh(), rij.Hk());
}

void BerekenAnoniemRegel(TLoonRij rij) {
  rij.LbPh() = 0;
  rij.Hk() = 0;
  rij.NaamOntbreekt() = 0;
  // Unlike TelRijen, this overwrites the amount itself: a negative entry becomes 0 in the record
  // before it is added to B1272.
  rij.Bedrag() = PositiefDeel(rij.Bedrag());
  rij.Gebruikt() = rij.Bedrag();
  if (rij.Bedrag() > 0) {
    rij.LbPh() = AnoniemTarief(rij.Bedrag());
    if (rij.Naam().Leeg()) rij.NaamOntbreekt() = 1;
  }
  rij.Lh() = CheckedSub(rij.LbPh(), rij.Hk());
}

// Overwrites the shared scratch tables on each call, so results must be taken from the out
// parameters before the next one. With credits of 3,000 and a `grens` of 2,500, `begrensd` is
// 2,500 when C5036 is "j" and 3,000 otherwise.
void BerekenKortingLoonregel(int32_t arbeidsinkomen, int32_t inkomen, int32_t grens, int32_t& totaal,
                             int32_t& begrensd) {
  TVaIbRekenVariabelen& w = VaIbRekenVariabelen;
  // Requires labour income 0, so a call for an employment row with an amount does not set this
  // flag.
  const bool alleenstaand = Ja(5009) && Kad.VaKeuze(5021) != "1" && arbeidsinkomen == 0;
  VulHeffingskortingenPersoon(w.LoonKortingen, arbeidsinkomen, false, inkomen, B(1275), 0, 0, B(1276), inkomen,
                              false, alleenstaand, Ja(5011));

  int32_t modus = 0, code = 0, dagen = 360;
  bool ingezetenenKorting = true;
  // For a non-resident the distribution gets its own mode and code and 0 days instead of 360, and
  // the country in the record decides whether the resident credits apply.
  if (IsBuitenlandsBelastingplichtig()) {
    modus = 1;
    code = 2;
    dagen = 0;
    ingezetenenKorting = IsEerOfBesLand(Kad.VaTekst50(2001), Ja(5057));
  }
  VerdeelHeffingskortingen(modus, CombinatieCode(), B(1275), B(1276), w.Premie, code, dagen, ingezetenenKorting,
                           w.LoonKortingen, w.LoonUitkomst);
  TotaliseerHeffingskortingen(w.LoonUitkomst, Kad.GeboorteDatum(), w.LoonTotalen);
  totaal = w.LoonTotalen.TotaalToepasbaar;
  begrensd = Ja(5036) ? std::min(totaal, grens) : totaal;
}
