/*
 * Recalculates an income-tax estimate in place, on numbered amounts per person and a table of
 * joint items split by percentage. HerberekenIb runs the steps in a fixed order because later ones
 * read what earlier ones wrote: ages and periods, business income, totals, own home, box 3, joint
 * income, personal deductions, set-off and credits. Inputs of the household as a whole stand in
 * the taxpayer's amounts or in the split table. VerdeelPost writes the two shares of a joint item
 * and DravAandeel reads them back, so an item must be split before its shares are used.
 */
#include "import/dravik/HerberekenIb.h"

#include <string>

#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Checked.h"
#include "store/tables/AOWLeeftijd.h"
#include "store/tables/AangifteJaar.h"
#include "store/tables/Leeftijden.h"
#include "store/va/PremiesKortingen.h"
#include "store/va/VaJaarParameters.h"
#include "store/va/VpbTarieven.h"

using platform::CheckedAdd;
using platform::CheckedSub;

namespace {

const std::string kHeelJaar = "0101-3112";

using TPersoonBedragen = std::array<int32_t, 200>;

// Turns an item number into a table index and raises on a number outside the table. With items 500
// to 515, item 503 is at index 3.
size_t VerdeelIndex(int32_t n) {
  if (n < TDravVerdeelTabel::Eerste || n > TDravVerdeelTabel::Laatste)
    throw platform::ERangeError("Geen geldige verdeelpost: " + std::to_string(n));
  return static_cast<size_t>(n - TDravVerdeelTabel::Eerste);
}

int32_t& Bedrag(TDravMetgezel& m, int32_t n) { return m.Verdeling.Bedrag[VerdeelIndex(n)]; }
int32_t& Percentage(TDravMetgezel& m, int32_t n) { return m.Verdeling.Percentage[VerdeelIndex(n)]; }

int32_t Som(std::initializer_list<int32_t> waarden) {
  int32_t s = 0;
  for (int32_t w : waarden) s = CheckedAdd(s, w);
  return s;
}

// Step 2: business income.
void Winst(TDravMetgezel& m, int32_t p) {
  // Works out the profit after business deductions in a[10]. It needs a[80], the age the
  // preparation stores, to choose the deduction amounts.
  TPersoonBedragen& a = m.Bedragen[static_cast<size_t>(p)];
  bool onderAow = a[80] < 65;
  a[2] = CheckedAdd(a[0], a[1]);
  // Both are cleared first because a kind other than "1" or "2" sets neither, and the credits
  // later test whether a[3] is 0.
  a[3] = 0;
  a[28] = 0;
  std::string soort = m.Vlag(p, 2);
  if (soort == "1") {
    a[3] = CheckedAdd(Zelfstandigenaftrek(onderAow), a[8]);
    // For kind "1" the deduction counts only up to the profit, and the excess is kept in a[28].
    // With a[3] 7000 and a[0] 5000, a[28] is 2000 and a[9] takes in 5000. Kind "2" has no such
    // limit, so a[28] stays 0.
    a[28] = PositiefDeel(CheckedSub(a[3], PositiefDeel(a[0])));
  } else if (soort == "2") {
    a[3] = Som({Startersaftrek(1, "j", onderAow), Zelfstandigenaftrek(onderAow), a[8]});
  }
  a[9] = Som({CheckedSub(a[3], a[28]), a[4], a[5], a[6], a[7], a[26]});
  // The exemption is based on a[0] less the deductions. The addition a[1] is left out here, but
  // does count in a[10] through a[2].
  a[30] = MkbWinstvrijstelling(CheckedSub(a[0], a[9]));
  a[10] = CheckedSub(CheckedSub(a[2], a[9]), a[30]);
}

// Step 3: income totals.
void InkomenTotalen(TPersoonBedragen& a) {
  // a[21] is both input and result: it is cut to at most a[11] and at least 0, and the uncut value
  // is not kept. Fill it anew before recalculating with a higher a[11].
  BegrensAftrek(a[21]);
  a[21] = PositiefDeel(Kleinste(a[21], a[11]));
  a[160] = TbsVrijstelling(a[16]);
  a[29] = CheckedSub(Som({a[10], a[11], a[12], a[13], a[14], a[15], a[16], a[17], a[18]}), a[160]);
  // Built from the profit a[0] before deductions, unlike a[29]. It decides later which partner has
  // the highest income and goes into the credits.
  a[35] = Som({a[0], a[13], a[11], a[15]});
}

// Step 15: the deductions set off against boxes 1, 3 and 2.
void Verrekening(TDravMetgezel& m, int32_t p) {
  TPersoonBedragen& a = m.Bedragen[static_cast<size_t>(p)];
  int32_t box2 = DravAandeel(m, p, 509);
  // Each call passes on what is left of the deduction: a[54] goes against a[43], the rest a[56]
  // against a[85], and the rest a[87] against box 2. With a[54] 12000, a[43] 10000 and a[85] 5000,
  // a[55] is 10000, a[86] is 2000 and nothing remains for box 2. Another order would change the
  // taxable amount per box.
  a[55] = VerrekenMetRest(a[43], a[54], a[56]);
  a[86] = VerrekenMetRest(a[85], a[56], a[87]);
  a[68] = VerrekenMetRest(box2, a[87], a[67]);
  a[57] = CheckedSub(a[43], a[55]);
  a[88] = CheckedSub(a[85], a[86]);
  a[165] = CheckedSub(box2, a[68]);
  // The second round works on the incomes left by the first. a[53] goes only against box 1 and
  // a[166] only against box 2; their rests stay in a[170] and a[168] and do not move to another
  // box.
  a[53] = PositiefDeel(a[53]);
  a[169] = VerrekenMetRest(a[57], a[53], a[170]);
  a[59] = CheckedSub(a[57], a[169]);
  a[166] = PositiefDeel(a[166]);
  a[167] = VerrekenMetRest(a[165], a[166], a[168]);
  a[69] = CheckedSub(a[165], a[167]);
  a[89] = Som({a[57], a[69], a[88]});
}

}  // namespace

int32_t DravAandeel(const TDravMetgezel& m, int32_t persoon, int32_t n) {
  size_t i = VerdeelIndex(n);
  if (persoon == 0) return m.Verdeling.Deel[i];
  if (persoon == 1) return m.Verdeling.Rest[i];
  throw platform::ERangeError("Geen geldige persoon: " + std::to_string(persoon));
}

void VerdeelPost(TDravMetgezel& m, int32_t n) {
  size_t i = VerdeelIndex(n);
  TDravVerdeelTabel& v = m.Verdeling;
  int32_t bedrag = v.Bedrag[i];
  // Without a partner, or at 100 percent or more, the whole amount stays with the taxpayer and the
  // partner's rest is 0.
  v.Deel[i] = bedrag;
  v.Rest[i] = 0;
  if (m.PartnerAanwezig && v.Percentage[i] < 100) {
    // The correction follows the sign of the amount, because joint items such as the own home can
    // be negative.
    long double correctie = bedrag < 0 ? -0.01L : 0.01L;
    v.Deel[i] = platform::T32(static_cast<long double>(bedrag) / 100 * v.Percentage[i], correctie);
    // The rest is found by subtraction, not from its own percentage, so the two parts add up to
    // the amount however the first was rounded. 1000 at 30 percent gives 300 and 700.
    v.Rest[i] = CheckedSub(bedrag, v.Deel[i]);
  }
}

void HerberekenIbVoorbereiding(TDravMetgezel& m) {
  m.PartnerAanwezig = m.PartnerVlag() == "j";
  for (int32_t p = 0; p < 2; ++p) {
    TPersoonBedragen& a = m.Bedragen[static_cast<size_t>(p)];
    std::string geboorte = m.GeboorteDatum(p);
    int32_t leeftijd = 0, maand = 0;
    BereiktAOWLeeftijd(geboorte, "", VaJaar, leeftijd, maand);
    a[80] = leeftijd;
    a[81] = maand;
    a[99] = MaandNummer(geboorte);

    TPremieGegevens& r = m.Perioden[static_cast<size_t>(p)];
    // Starts from a blank record, so codes and days of an earlier run do not linger. The flags
    // below must clear their period before the days are counted from it.
    r = TPremieGegevens{};
    r.AowAnwPeriode = r.WlzPeriode = r.DienstplichtPeriode = kHeelJaar;
    if (m.Vlag(p, 6) == "j") {
      r.AowAnwPeriode.clear();
      r.AowAnwCode = 1;
    }
    if (m.Vlag(p, 4) == "j") {
      r.WlzPeriode.clear();
      r.WlzCode = 1;
    }
    int32_t vlaggen = r.AowAnwCode + r.WlzCode;
    // Both flags set give 1, just one of them gives 2 and none gives 0.
    r.GecombineerdeCode = vlaggen == 2 ? 1 : vlaggen == 1 ? 2 : 0;
    r.AowAnwDagen = DagenInPeriode30(r.AowAnwPeriode);
    r.WlzDagen = DagenInPeriode30(r.WlzPeriode);
    r.DienstplichtDagen = DagenInPeriode30(r.DienstplichtPeriode);
    r.AowAnwDagenVoorAow = DagenVoorAOWLeeftijd(r.AowAnwDagen, a[80], a[81], r.AowAnwPeriode);
  }
  int32_t kind = LeeftijdOp1Januari(m.GeboorteDatum(2), VaJaar);
  m.Bedragen[0][97] = kind;
  // The age on 1 January may be -1 and still count; 11 counts too, 12 does not.
  m.KindOnder12 = kind >= -1 && kind < 12;
}

void HerberekenIbKortingen(TDravMetgezel& m) {
  const TPersoonBedragen& t = m.Bedragen[0];
  const TPersoonBedragen& pa = m.Bedragen[1];
  // Item 503 goes to the taxpayer unless there is a partner. Then it follows the box 3 split if
  // item 510 is above 0, and otherwise goes whole to the one with the higher a[89]; on a tie the
  // partner gets it if born earlier. With 20000 against 30000 the percentage is 0, so all of it is
  // the partner's.
  Percentage(m, 503) = 100;
  if (m.PartnerAanwezig) {
    if (Bedrag(m, 510) > 0)
      Percentage(m, 503) = Percentage(m, 510);
    else if (t[89] < pa[89] || (t[89] == pa[89] && DatumVoor(m.GeboorteDatum(1), m.GeboorteDatum(0))))
      Percentage(m, 503) = 0;
  }
  VerdeelPost(m, 503);
  for (int32_t p = 0; p < 2; ++p) {
    size_t i = static_cast<size_t>(p);
    TPersoonBedragen& a = m.Bedragen[i];
    std::string geboorte = m.GeboorteDatum(p);
    bool combinatie = m.KindOnder12 && (!m.PartnerAanwezig || m.HoogsteInkomen[i]);
    VulHeffingskortingenPersoon(m.Kortingen[i], a[35], a[3] != 0, a[89], a[80], 0, DravAandeel(m, p, 503), a[99],
                                a[59], combinatie, !m.PartnerAanwezig, m.Vlag(p, 0) == "j");
    VerdeelHeffingskortingen(0, m.Perioden[i].GecombineerdeCode, a[80], a[81], m.Perioden[i], 0, 360, true,
                             m.Kortingen[i], m.KortingUitkomst[i]);
    TKortingTotalen totalen;
    // Comes after the two calls above, since it adds up the outcome that they fill from this
    // person's credits and premium period.
    TotaliseerHeffingskortingen(m.KortingUitkomst[i], geboorte, totalen);
    a[127] = totalen.UitbetaalbareAlgemeneKorting;
    a[128] = totalen.TotaalUitbetaalbaar;
    a[135] = totalen.TotaalToepasbaar;
    a[119] = totalen.UitbetaalbareCombinatieKorting;
    a[125] = totalen.UitbetaalbareArbeidskorting;
  }
}

void HerberekenIb(TDravMetgezel& m) {
  HerberekenIbVoorbereiding(m);
  TPersoonBedragen& t = m.Bedragen[0];
  TPersoonBedragen& pa = m.Bedragen[1];
  const bool partner = m.PartnerAanwezig;

  for (int32_t p = 0; p < 2; ++p) Winst(m, p);
  for (auto& a : m.Bedragen) InkomenTotalen(a);

  // Own home, joint.
  t[32] = EigenWoningForfait(t[31], DagenInJaar(JaarVA));
  t[83] = HillenAftrek(PositiefDeel(CheckedSub(t[32], t[33])));
  // Becomes negative when the deductible costs t[33] exceed t[32]; the shares then lower each
  // person's a[43].
  Bedrag(m, 501) = CheckedSub(CheckedSub(t[32], t[83]), t[33]);
  VerdeelPost(m, 501);
  for (int32_t p = 0; p < 2; ++p) {
    TPersoonBedragen& a = m.Bedragen[static_cast<size_t>(p)];
    a[43] = CheckedSub(CheckedSub(CheckedAdd(a[29], DravAandeel(m, p, 501)), a[37]), a[21]);
  }
  // The amount and percentage of item 509 are not set in this calculation; they must already be in
  // the table.
  VerdeelPost(m, 509);

  // Box 3.
  t[74] = PositiefDeel(CheckedSub(t[72], DrempelSchuldenBox3(t[72], partner)));
  t[78] = PositiefDeel(CheckedSub(t[70], t[74]));
  Bedrag(m, 502) = PositiefDeel(CheckedSub(t[78], HeffingsvrijVermogen(partner)));
  Bedrag(m, 510) = PositiefDeel(Bedrag(m, 502));
  VerdeelPost(m, 510);
  for (int32_t p = 0; p < 2; ++p) {
    TPersoonBedragen& a = m.Bedragen[static_cast<size_t>(p)];
    TBox3Rendement delen;
    a[84] = BerekenBox3Rendement(DravAandeel(m, p, 510), delen);
    a[85] = a[84];
  }

  // Joint income.
  m.Verdeling.Deel[VerdeelIndex(511)] = Som({t[43], DravAandeel(m, 0, 509), t[85]});
  // Item 511 is built the other way round: the shares come first and the amount is their sum.
  // VerdeelPost must not run on it, as it would overwrite these shares.
  m.Verdeling.Rest[VerdeelIndex(511)] = Som({pa[43], DravAandeel(m, 1, 509), pa[85]});
  Bedrag(m, 511) = partner ? CheckedAdd(DravAandeel(m, 0, 511), DravAandeel(m, 1, 511)) : DravAandeel(m, 0, 511);

  // Specific healthcare costs, study costs and gifts.
  const int32_t personen = partner ? 2 : 1;
  t[38] = VerhogingSpecifiekeZorgkosten(t[45], Bedrag(m, 511), personen, t[80], pa[80]);
  t[60] = Som({t[45], t[39], t[38]});
  t[46] = DrempelSpecifiekeZorgkosten(Bedrag(m, 511), personen);
  Bedrag(m, 504) = PositiefDeel(CheckedSub(t[60], t[46]));
  // The threshold counts once per person. If it were 250, a couple's would be 500, and study costs
  // of 800 would leave 300.
  t[44] = platform::CheckedMul(DrempelScholingsuitgaven(), personen);
  Bedrag(m, 506) = PositiefDeel(CheckedSub(t[47], t[44]));
  int32_t drempel = 0;
  t[52] = BerekenGiftenaftrek(Bedrag(m, 511), t[50], drempel);
  // t[49] is added in full, outside the threshold calculation that yields t[52].
  Bedrag(m, 507) = CheckedAdd(t[52], t[49]);

  // One percentage, t[91], governs all six deductions, so it replaces any percentage these items
  // had. It must be set before they are split.
  for (int32_t n : {504, 505, 506, 507, 512, 500}) Percentage(m, n) = t[91];
  for (int32_t n : {512, 500, 505, 504, 506, 507}) VerdeelPost(m, n);
  for (int32_t p = 0; p < 2; ++p) {
    m.Bedragen[static_cast<size_t>(p)][54] =
        Som({DravAandeel(m, p, 512), DravAandeel(m, p, 505), DravAandeel(m, p, 500), DravAandeel(m, p, 504),
             DravAandeel(m, p, 506), DravAandeel(m, p, 507)});
  }

  for (int32_t p = 0; p < 2; ++p) Verrekening(m, p);
  m.HoogsteInkomen = {true, true};
  if (partner) {
    // On equal income the taxpayer counts as the highest, so with a partner exactly one flag stays
    // true.
    if (t[35] < pa[35])
      m.HoogsteInkomen[0] = false;
    else
      m.HoogsteInkomen[1] = false;
  }

  HerberekenIbKortingen(m);
}
