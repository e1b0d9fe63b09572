/*
 * Decides whether an assessment bears interest, over which interval, and how much.
 * BerekenBelastingrente rebuilds the rate table, fills gaps in the stored input and derives the
 * period's end. BeslisBelastingrente turns the dates into an outcome and, for outcome 1, an
 * interval in BrDatums[0] and [1], which BerekenBelastingRenteBedrag spreads over the rate
 * periods. The steps pass results through globals, so the table must be built before the amount is
 * computed, and the decision taken before the interval is read. The input is a fixed-size byte
 * record, reached by offsets and saved as it stands.
 */
#include "tools/core/Belastingrente.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "framework/core/Datum.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/Instellingen.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Extended.h"
#include "tools/core/BelastingRenteDatums.h"
#include "tools/core/Heffingsrente.h"
#include "tools/core/RenteBestand.h"

using G = TBelastingRenteGegevens;

TBelastingRenteGegevens BelastingRenteGegevens;
std::array<platform::ShortString<8>, 20> BrDatums{};
platform::ShortString<255> BrConclusie;
platform::ShortString<255> BrToelichting;
int32_t BrUitkomst = 0;
long double BrRente = 0;
int64_t BrRenteAfgerond = 0;
std::string BrLabelIndiening;
std::string BrLabelConform;
std::array<std::array<TBrPeriode, BrPerioden>, 2> BrTabel{};

namespace {

struct TIngebouwd {
  int soort;
  const char *van, *tot;
  long double wettelijk, minimum;
};

// The rate periods built into the program, per kind.
constexpr TIngebouwd kPerioden[] = {
    {0, "01012012", "31032014", 3.0L, 3.0L},    {0, "01042014", "31122014", 3.0L, 4.0L},
    {0, "01012015", "30062020", 2.0L, 4.0L},    {0, "01072020", "30092020", 0.01L, 0.01L},
    {0, "01102020", "31122024", 4.0L, 4.0L},    {1, "01012012", "31032014", 3.0L, 3.0L},
    {1, "01042014", "31082014", 8.25L, 8.0L},   {1, "01092014", "28022015", 8.15L, 8.0L},
    {1, "01032015", "31082016", 8.05L, 8.0L},   {1, "01092016", "31052020", 8.0L, 8.0L},
    {1, "01062020", "30092020", 0.01L, 0.01L},  {1, "01102020", "31122021", 4.0L, 4.0L},
    {1, "01012022", "31122024", 8.0L, 8.0L},
};
constexpr const char* kEindeTabel = "31122024";
// The dates of the extra statutory rates, per kind.
constexpr const char* kNieuweDatums[2][2] = {{"01012022", "01072022"}, {"01032022", "01092022"}};

constexpr int kCapaciteitLetter = 1, kCapaciteitDatum = 8;

// Only "v" selects the second row of the table; any other text, also an empty one, selects the
// first.
int Soort(const std::string& soort) { return soort == "v" ? 1 : 0; }

// Number of periods of a kind in use.
int Aantal(int soort) {
  // Counts up to the first empty start date, so the rows of a kind must be filled without gaps.
  int n = 0;
  while (n < BrPerioden && !BrTabel[static_cast<size_t>(soort)][static_cast<size_t>(n)].Van.Str().empty()) ++n;
  return n;
}

}  // namespace

std::string G::Letter(int offset) const { return platform::LeesShortString(&Bytes[offset], kCapaciteitLetter); }
void G::ZetLetter(int offset, const std::string& s) {
  platform::SchrijfShortString(&Bytes[offset], kCapaciteitLetter, s);
}
std::string G::Datum(int offset) const { return platform::LeesShortString(&Bytes[offset], kCapaciteitDatum); }
void G::ZetDatum(int offset, const std::string& s) { platform::SchrijfShortString(&Bytes[offset], kCapaciteitDatum, s); }
int32_t G::Belastingjaar() const {
  int32_t v;
  // Copied bytewise, because a number at an offset in the byte record need not be aligned.
  std::memcpy(&v, &Bytes[Jaar], sizeof v);
  return v;
}
void G::ZetBelastingjaar(int32_t jaar) { std::memcpy(&Bytes[Jaar], &jaar, sizeof jaar); }
// The rates lie 10 bytes apart from offset Rente. One that cannot be read gives 0, which the table
// builder takes as no extra rate.
long double G::ExtraRente(int i) const {
  long double v = 0;
  return platform::LeesExtended(&Bytes[static_cast<size_t>(Rente + 10 * i)], v) ? v : 0;
}
void G::ZetExtraRente(int i, long double rente) {
  platform::SchrijfExtended(&Bytes[static_cast<size_t>(Rente + 10 * i)], rente);
}
int64_t G::AanslagBedrag() const {
  int64_t v;
  std::memcpy(&v, &Bytes[Bedrag], sizeof v);
  return v;
}
void G::ZetAanslagBedrag(int64_t bedrag) { std::memcpy(&Bytes[Bedrag], &bedrag, sizeof bedrag); }

std::string BelastingRenteBestand() { return GeefInstellingenMap() + BelastingRenteBestandNaam; }

void LeesBelastingRenteBestand() {
  const std::string pad = BelastingRenteBestand();
  std::string gelezen;
  // When reading fails, the record keeps what it held.
  if (!LeesRenteBestand(pad, G::Grootte, gelezen)) return;
  // Copies as many bytes as were read, so the text must not be longer than the record.
  std::memcpy(BelastingRenteGegevens.Bytes.data(), gelezen.data(), gelezen.size());
  std::string geweigerd;
  // Each unreadable rate is set to 0 and its number, counted from 1, is collected, so that one
  // message names them all: "2, 4" for the second and fourth.
  for (int i = 0; i < 4; ++i) {
    long double v = 0;
    if (platform::LeesExtended(BelastingRenteGegevens.Adres(G::Rente + 10 * i), v)) continue;
    BelastingRenteGegevens.ZetExtraRente(i, 0);
    geweigerd += (geweigerd.empty() ? "" : ", ") + std::to_string(i + 1);
  }
  if (!geweigerd.empty())
    MeldFout("Fout bij lezen " + pad + "\r\nOngeldige wettelijke rente " + geweigerd + "; deze is op 0 gezet.");
}

void SchrijfBelastingRenteBestand() {
  SchrijfRenteBestand(BelastingRenteBestand(),
                      std::string(reinterpret_cast<const char*>(BelastingRenteGegevens.Bytes.data()), G::Grootte));
}

void InitBelastingRente() {
  LeesBelastingRenteBestand();
  BrDatums.fill(platform::ShortString<8>());
  BrConclusie = "";
  BrToelichting = "";
  BrRente = 0;
  BrRenteAfgerond = 0;
}

void BouwBelastingRenteTabel(long double ib1, long double ib2, long double vpb1, long double vpb2) {
  for (auto& soort : BrTabel) soort.fill(TBrPeriode());
  int n[2] = {0, 0};
  for (const TIngebouwd& p : kPerioden) {
    // The counter per kind gives the next free row, so the built-in list must keep each kind in
    // date order.
    TBrPeriode& r = BrTabel[static_cast<size_t>(p.soort)][static_cast<size_t>(n[p.soort]++)];
    r.Van = p.van;
    r.Tot = p.tot;
    r.Wettelijk = p.wettelijk;
    r.Minimum = p.minimum;
  }
  const long double extra[2][2] = {{ib1, ib2}, {vpb1, vpb2}};
  for (int s = 0; s < 2; ++s)
    for (int k = 0; k < 2; ++k) {
      // A rate of 0 means none was entered, and the built-in period then runs on.
      if (extra[s][k] == 0 || n[s] >= BrPerioden) continue;
      auto& tabel = BrTabel[static_cast<size_t>(s)];
      // The period before it is cut off the day before the new one starts. With both rates for
      // kind 0, the row from 01102020 ends on 31122021, the next on 30062022, and the last runs to
      // the table's end. This needs the first extra rate handled before the second.
      tabel[static_cast<size_t>(n[s] - 1)].Tot = DagVoor(kNieuweDatums[s][k]);
      TBrPeriode& r = tabel[static_cast<size_t>(n[s]++)];
      r.Van = kNieuweDatums[s][k];
      r.Tot = kEindeTabel;
      r.Wettelijk = extra[s][k];
      // A low minimum, so that the entered rate is in practice the one applied.
      r.Minimum = 0.01L;
    }
  // Runs after the extra rows are added, so they get their applied rate too. For kind 0 from
  // 01042014, 3 against a minimum of 4 gives 4; for kind 1 from that date, 8.25 against 8 gives
  // 8.25.
  for (auto& soort : BrTabel)
    for (TBrPeriode& r : soort) r.Toegepast = r.Wettelijk > r.Minimum ? r.Wettelijk : r.Minimum;
}

// Returns 0 for an invalid period end or an assessment within six months, 2 when a rule excludes
// interest, and 1 otherwise. The sign of the amount tells paying from receiving.
int32_t BeslisBelastingrente(const std::string& periodeEinde, const std::string& indiening,
                             const std::string& dagtekening, const std::string& soort, const std::string& conform,
                             const std::string& type, int64_t bedrag) {
  BrToelichting = "";
  BrDatums.fill(platform::ShortString<8>());
  if (!IsBrDatum(periodeEinde)) return 0;
  auto& d = BrDatums;
  d[2] = periodeEinde;
  d[3] = EindeMaand(periodeEinde);
  // For a period ending 31122019 this is 01072020, and the next two are 01052020 and 01042020. The
  // offsets in days below are whole weeks: 42 is six, 98 fourteen, 56 eight, 91 thirteen, 133
  // nineteen and 84 twelve. Without a valid filing date the texts built on it stay empty, and so
  // does an interval end taken from them by VroegsteDatum.
  d[6] = DagNaMaanden(d[3], 6);
  d[7] = DagNaMaanden(d[3], 4);
  d[11] = DagNaMaanden(d[3], 3);
  d[8] = DatumPlus(dagtekening, 42);
  d[15] = DagNaMaanden(dagtekening, 1);
  d[9] = DatumPlus(indiening, 98);
  d[10] = DatumPlus(indiening, 56);
  d[12] = DatumPlus(indiening, 91);
  d[13] = DatumPlus(indiening, 133);
  d[14] = DatumPlus(indiening, 84);
  auto p = [&](int i) { return d[static_cast<size_t>(i)].Str(); };

  // Holds for every type and is tested before the other rules; the interval stays empty.
  if (DatumVoor(dagtekening, p(6))) {
    BrConclusie = "Geen belastingrente (aanslag binnen zes maanden na belastingtijdvak)";
    return 0;
  }
  const bool betalen = bedrag > 0, ontvangen = bedrag < 0, gevraagd = conform == "j";
  // The outcome: no interest with its text, or the interval with its text.
  auto geen = [](const char* tekst) {
    BrConclusie = tekst;
    return 2;
  };
  auto rente = [&](const std::string& van, const std::string& tot, const char* tekst) {
    d[0] = van;
    d[1] = tot;
    BrConclusie = tekst;
    return 1;
  };
  if (type == "1") {
    if (betalen && gevraagd) {
      if (DatumVoor(indiening, p(7))) return geen("Geen belastingrente (verzoek voor 1e van 5e maand na tijdvak)");
      // Interest ends at the earlier of fourteen weeks after filing and six weeks after the
      // assessment. A request of 01052020 gives 07082020 for the first.
      return rente(p(6), VroegsteDatum(p(9), p(8)),
                   "Belastingrente, te betalen (verzoek op/na 1e van 5e maand na tijdvak)");
    }
    if (betalen) return rente(p(6), p(8), "Belastingrente, te betalen (aanslag niet conform verzoek)");
    if (ontvangen && gevraagd) {
      if (DatumVoor(dagtekening, p(10)))
        return geen("Geen belastingrente (aanslag binnen 8 weken na ontvangst verzoek)");
      // Interest to be received starts only after the eight weeks, and never before the first day
      // of the seventh month.
      return rente(LaatsteVan(p(10), p(6)), p(8),
                   "Belastingrente, te ontvangen (aanslag na 8 weken na ontvangst verzoek)");
    }
    if (ontvangen) return geen("Geen belastingrente (niet conform verzoek, geen teruggaaf)");
  } else if (type == "2" || type == "3") {
    if (betalen && gevraagd) {
      if (DatumVoor(indiening, p(11))) return geen("Geen belastingrente (verzoek voor 1e van 4e maand na tijdvak)");
      // For kind "i" and periods ending in 2016 or later the limit moves a month: for 2019, a
      // return filed on 15042020 bears no interest, though it misses the limit of 01042020.
      if (soort == "i" && !DatumVoor(periodeEinde, "01012016") && DatumVoor(indiening, p(7)))
        return geen("Geen belastingrente (aangifte IB binnen aangiftetermijn)");
      // The note appears only when the nineteen weeks, not the six after the assessment, set the
      // end.
      if (DatumVoor(p(13), p(8))) BrToelichting = "(negentien weken na ontvangst aangifte)";
      return rente(p(6), VroegsteDatum(p(13), p(8)),
                   type == "2" ? "Belastingrente, te betalen (verzoek op/na 1e van 4e maand na tijdvak)"
                               : "Belastingrente, te betalen (conform aangifte)");
    }
    if (betalen) return rente(p(6), p(8), "Belastingrente, te betalen (niet conform aangifte)");
    if (ontvangen && gevraagd) {
      if (DatumVoor(dagtekening, p(12)))
        return geen("Geen belastingrente (aanslag binnen 13 weken na ontvangst aangifte)");
      return rente(LaatsteVan(p(12), p(6)), p(8),
                   "Belastingrente, te ontvangen (aanslag na 13 weken na ontvangst aangifte)");
    }
    if (ontvangen) return geen("Geen belastingrente (niet conform aangifte, dan geen teruggaaf)");
  } else if (type == "4") {
    // Types 4 and 5 look at neither the sign of the amount nor the conformity answer.
    return rente(p(6), VroegsteDatum(p(14), p(15)), "Belastingrente (na verzoek)");
  } else if (type == "5") {
    return rente(p(6), p(15), "Belastingrente (zonder verzoek)");
  }
  // An unknown type or a zero amount under types 1 to 3 ends here with an empty interval, for
  // which the amount is 0.
  return 1;
}

long double BerekenBelastingRenteBedrag(const std::string& soort, const std::string& van, const std::string& tot,
                                        int64_t bedrag) {
  auto& tabel = BrTabel[static_cast<size_t>(Soort(soort))];
  // Every row is cleared before the early returns, so days and interest of an earlier calculation
  // cannot remain.
  for (TBrPeriode& r : tabel) {
    r.Dagen = 0;
    r.Rente = 0;
    r.PrintVan = "";
    r.PrintTot = "";
  }
  if (bedrag == 0 || van.empty() || tot.empty()) return 0;
  const int32_t s = std::max(0, HefDagStart(van)), e = HefDagEind(tot);
  if (e < s || DatumVoor(tot, van)) return 0;
  const int n = Aantal(Soort(soort));
  for (int i = 0; i < n; ++i) {
    TBrPeriode& r = tabel[static_cast<size_t>(i)];
    const std::string laatste = r.Tot.Str();
    int32_t eind = HefDagEind(laatste);
    // A period that ends in February inside the interval counts to the 30th.
    if ((laatste.compare(0, 4, "2802") == 0 || laatste.compare(0, 4, "2902") == 0) && DatumVoor(laatste, tot)) eind += 2;
    // The overlap of interval and period: the earlier end minus the later start, plus one because
    // both days count. A negative difference means no overlap and leaves the days at 0.
    const int32_t dagen = std::min(e, eind) - std::max(s, HefDagStart(r.Van.Str()));
    if (dagen >= 0) r.Dagen = dagen + 1;
  }
  // An interval ending on the 31st gets one extra day, in the last period that has days.
  if (tot.compare(0, 2, "31") == 0)
    for (int i = n - 1; i >= 0; --i)
      if (tabel[static_cast<size_t>(i)].Dagen > 0) {
        ++tabel[static_cast<size_t>(i)].Dagen;
        break;
      }
  long double totaal = 0;
  for (int i = 0; i < n; ++i) {
    TBrPeriode& r = tabel[static_cast<size_t>(i)];
    // Days times percentage times amount over 360 gives cents: 90 days at 4 percent on 10,000 is
    // 10,000 cents, so 100.00. Each period is cut to whole cents separately; the small addition
    // keeps a product just under a whole cent from losing it.
    r.Rente = std::trunc(r.Dagen * r.Toegepast * static_cast<long double>(bedrag) / 360.0L + 0.0001L) / 100.0L;
    totaal += r.Rente;
    if (r.Rente > 0) {
      // The printed dates are the period's own, narrowed to the interval where that starts later
      // or ends earlier.
      r.PrintVan = DagNummer(r.Van.Str()) < DagNummer(van) ? van : r.Van.Str();
      r.PrintTot = DagNummer(tot) < DagNummer(r.Tot.Str()) ? tot : r.Tot.Str();
    }
  }
  return totaal;
}

void BerekenBelastingrente() {
  G& g = BelastingRenteGegevens;
  BrUitkomst = 1;
  BrRente = 0;
  BrRenteAfgerond = 0;
  // Rebuilt at each calculation, since the extra rates in the record may have changed.
  BouwBelastingRenteTabel(g.ExtraRente(G::RenteIb1), g.ExtraRente(G::RenteIb2), g.ExtraRente(G::RenteVpb1),
                          g.ExtraRente(G::RenteVpb2));
  // The defaults are written into the record itself, so they are also what gets saved.
  if (g.Letter(G::Soort).empty()) g.ZetLetter(G::Soort, "i");
  if (g.Letter(G::Type).empty()) g.ZetLetter(G::Type, "1");
  const std::string soort = g.Letter(G::Soort), type = g.Letter(G::Type);

  BrLabelIndiening = "Datum indiening verzoek om VA";
  BrLabelConform = "Aanslag conform ingediende VA?";
  if (type == "2" || type == "3") {
    BrLabelIndiening = "Datum indiening aangifte";
    BrLabelConform = "Aanslag conform ingediende aangifte?";
  } else if (type == "4") {
    BrLabelIndiening = "Datum indiening verzoek";
  } else if (type == "5") {
    BrLabelIndiening.clear();
  }

  // The year is corrected before the year end is made from it. The period's end follows the
  // entered date only for kind "v" with Gebroken "j"; otherwise it is 31 December of the year.
  if (g.Belastingjaar() < 2012 || g.Belastingjaar() > 2021) g.ZetBelastingjaar(2021);
  const std::string jaareinde = "3112" + std::to_string(g.Belastingjaar());
  if (!IsBrDatum(g.Datum(G::EindePeriode))) g.ZetDatum(G::EindePeriode, jaareinde);
  g.ZetDatum(G::PeriodeEinde,
             soort == "v" && g.Letter(G::Gebroken) == "j" ? g.Datum(G::EindePeriode) : jaareinde);

  const std::string periodeEinde = g.Datum(G::PeriodeEinde), dagtekening = g.Datum(G::Dagtekening);
  const int64_t bedrag = g.AanslagBedrag();
  if (IsBrDatum(periodeEinde)) {
    // Stands as the conclusion until a decision replaces it.
    BrConclusie = "******";
    if (bedrag != 0 && IsBrDatum(dagtekening)) {
      BrUitkomst = BeslisBelastingrente(periodeEinde, g.Datum(G::Indiening), dagtekening, soort, g.Letter(G::Conform),
                                        type, bedrag);
      // Only outcome 1 has an interval. The amount goes in without its sign, because the periods
      // get printed dates only for interest above 0.
      if (BrUitkomst == 1)
        BrRente = BerekenBelastingRenteBedrag(soort, BrDatums[0].Str(), BrDatums[1].Str(), bedrag < 0 ? -bedrag : bedrag);
    } else {
      // No decision: no interval of an earlier one stays in view.
      BrDatums[0] = "";
      BrDatums[1] = "";
    }
  }
  // Interest to be received is rounded up.
  BrRenteAfgerond = static_cast<int64_t>(std::trunc(BrRente + (bedrag < 0 ? 0.99999L : 0.00001L)));
}
