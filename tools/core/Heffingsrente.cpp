/*
 * Keeps the table of interest periods in global arrays, splits a calculation interval over them
 * and stores the table as a file image of fixed size. VulHeffingsrenteTabel wipes everything and
 * sets the built-in periods, so it has to come before LeesHefBestand, which lays the saved rates
 * and dates over them. BerekenHeffingsrente then takes the two dates, the amount and the table,
 * and rewrites the days, the interest and the total. The image functions convert between the
 * 1-based arrays and 0-based file positions.
 */
#include "tools/core/Heffingsrente.h"

#include <algorithm>
#include <cmath>

#include "framework/core/Foutmelding.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Extended.h"
#include "tools/core/RenteBestand.h"

std::array<long double, HefAantal + 1> HefRente{};
std::array<THefDatum, HefAantal + 1> HefVanaf{};
std::array<THefDatum, HefAantal + 1> HefTotEnMet{};
std::array<long double, HefAantal + 1> HefDagen{};
std::array<long double, HefAantal + 1> HefBedrag{};
THefDatum HefVanDatum;
THefDatum HefTotDatum;
long double HefAanslag = 0;
long double HefTotaal = 0;
std::string HefMap;

namespace {

// Both dates are inclusive ddmmyyyy texts. In kPerioden each period starts on the day after the
// previous one ends; keep it so when adding a row, or days are missed or counted twice.
struct TIngebouwdePeriode {
  const char* vanaf;
  const char* totEnMet;
  long double rente;
};

// The rate periods built into the program.
constexpr std::array<TIngebouwdePeriode, HefIngebouwd> kPerioden = {{
    {"01041987", "31121989", 8.0L},   {"01011990", "30061990", 10.0L},  {"01071990", "31121991", 11.0L},
    {"01011992", "30091992", 12.0L},  {"01101992", "31121992", 7.9L},   {"01011993", "31031993", 7.1L},
    {"01041993", "30061993", 6.65L},  {"01071993", "30091993", 6.45L},  {"01101993", "31121993", 5.55L},
    {"01011994", "31031994", 5.15L},  {"01041994", "30061994", 4.9L},   {"01071994", "30091994", 5.25L},
    {"01101994", "30061995", 5.0L},   {"01071995", "30091995", 4.5L},   {"01101995", "31121995", 4.25L},
    {"01011996", "31031996", 4.0L},   {"01041996", "30061996", 3.25L},  {"01071996", "30061997", 2.5L},
    {"01071997", "31121997", 3.0L},   {"01011998", "30061999", 3.25L},  {"01071999", "31032000", 2.75L},
    {"01042000", "30062000", 3.25L},  {"01072000", "30092000", 4.0L},   {"01102000", "31122000", 4.5L},
    {"01012001", "31032001", 4.7L},   {"01042001", "30062001", 4.1L},   {"01072001", "30092001", 4.45L},
    {"01102001", "31122001", 4.2L},   {"01012002", "31032002", 3.45L},  {"01042002", "31032003", 3.25L},
    {"01042003", "30062003", 3.1L},   {"01072003", "30092003", 2.5L},   {"01102003", "31122003", 2.0L},
    {"01012004", "31122004", 3.5L},   {"01012005", "31122005", 5.0L},   {"01012006", "31032006", 3.5L},
    {"01042006", "30062006", 3.75L},  {"01072006", "30092006", 4.0L},   {"01102006", "31122006", 4.25L},
    {"01012007", "31032007", 4.7L},   {"01042007", "30062007", 5.0L},   {"01072007", "30092007", 5.25L},
    {"01102007", "31122007", 5.4L},   {"01012008", "31032008", 5.3L},   {"01042008", "30062008", 4.75L},
    {"01072008", "30092008", 5.15L},  {"01102008", "31122008", 5.45L},  {"01012009", "31032009", 4.9L},
    {"01042009", "30062009", 3.5L},   {"01072009", "30092009", 2.75L},  {"01102009", "30062011", 2.5L},
    {"01072011", "30092011", 2.75L},  {"01102011", "31122011", 3.0L},   {"01012012", "31032012", 2.85L},
    {"01042012", "30062012", 2.3L},   {"01072012", "30092012", 2.5L},   {"01102012", "31122012", 2.25L},
    {"01012013", "31032014", 3.0L},   {"01042014", "31122025", 4.0L},
}};

// The rates take 63 * 10 = 630 bytes, so the start dates begin at 630 and the end dates at 630 +
// 63 * 41 = 3213.
constexpr int kDatumsStart = HefAantal * platform::ExtendedGrootte;
constexpr int kEindDatumsStart = kDatumsStart + HefAantal * HefDatumGrootte;

// Day, month and year of the first 8 characters, each 0 when not a number.
void DelenVan(const std::string& datum, int32_t& d, int32_t& m, int32_t& j) {
  const std::string t = datum.substr(0, 8);
  // The length test comes first because substr throws when its start lies beyond the end of the
  // text.
  auto deel = [&t](size_t van, size_t n) { return van < t.size() ? StrNaarInt(t.substr(van, n)) : 0; };
  d = deel(0, 2);
  m = deel(2, 2);
  j = deel(4, 4);
}

// Years before 1980 count as 1980 and month 0 as January. Month 13 needs no special case: its 360
// days equal one year. For 1 January 2012 the result is 32 * 360 + 0 + 1 = 11521.
int32_t DagVan360(int32_t d, int32_t m, int32_t j) {
  return std::max(0, j - 1980) * 360 + (std::max(m, 1) - 1) * 30 + d;
}

}  // namespace

void VulHeffingsrenteTabel() {
  HefRente.fill(0);
  HefVanaf.fill(THefDatum());
  HefTotEnMet.fill(THefDatum());
  HefDagen.fill(0);
  HefBedrag.fill(0);
  HefAanslag = 0;
  HefVanDatum = "";
  HefTotDatum = "";
  HefTotaal = 0;
  // kPerioden counts from 0 and the table from 1. Rows 60 to 63 stay without dates, and the
  // calculation passes over them until they are filled.
  for (int i = 1; i <= HefIngebouwd; ++i) {
    const TIngebouwdePeriode& p = kPerioden[static_cast<size_t>(i - 1)];
    HefVanaf[static_cast<size_t>(i)] = p.vanaf;
    HefTotEnMet[static_cast<size_t>(i)] = p.totEnMet;
    HefRente[static_cast<size_t>(i)] = p.rente;
  }
}

int32_t HefDagStart(const std::string& datum) {
  // Day 30000 is 30 April 2063, so with an earlier end date an empty start falls after the end and
  // BerekenHeffingsrente gives no interest.
  if (datum.empty()) return 30000;
  int32_t d, m, j;
  DelenVan(datum, d, m, j);
  if (d == 29 && m == 2) {
    d = 1;
    m = 3;
  } else if (d == 31) {
    d = 1;
    ++m;  // 31 December gives month 13: 1 January of the next year
  }
  return DagVan360(d, m, j);
}

int32_t HefDagEind(const std::string& datum) {
  if (datum.empty()) return 0;
  int32_t d, m, j;
  DelenVan(datum, d, m, j);
  // The end moves back where HefDagStart moves forward, so an interval of just 29 February or just
  // a 31st has its start after its end.
  if (d == 29 && m == 2) d = 28;
  else if (d == 31) d = 30;
  return DagVan360(d, m, j);
}

void BerekenHeffingsrente() {
  HefDagen.fill(0);
  HefBedrag.fill(0);
  const int32_t s = std::max(0, HefDagStart(HefVanDatum.Str()));
  const int32_t e = HefDagEind(HefTotDatum.Str());
  // The days and amounts were cleared above, so only the total still has to be reset.
  if (s > e) {
    HefTotaal = 0;
    return;
  }
  for (size_t i = 1; i <= HefAantal; ++i) {
    const std::string van = HefVanaf[i].Str(), tot = HefTotEnMet[i].Str();
    if (van.empty() || tot.empty()) continue;
    // The overlap runs from the later start to the earlier end. Both days count, hence the 1 added
    // below: 1 January to 30 March 2013 is 11970 - 11881 = 89, thus 90 days. A negative d means no
    // overlap.
    const int32_t d = std::min(e, HefDagEind(tot)) - std::max(s, HefDagStart(van));
    if (d >= 0) HefDagen[i] = d + 1;
  }
  const std::string eind = HefTotDatum.Str();
  // HefDagEind has turned the 31st into the 30th, so the test needs the text of the date. The
  // search runs backwards to find the last period with days and stops before the unused index 0.
  if (eind.compare(0, 2, "31") == 0)
    for (size_t i = HefAantal; i >= 1; --i)
      if (HefDagen[i] > 0) {
        HefDagen[i] += 1;
        break;
      }
  long double totaal = 0;
  for (size_t i = 1; i <= HefAantal; ++i) {
    // Days times percent times euros, divided by 360, gives cents, as the 100 of the percentage
    // cancels the 100 cents: 90 * 3 * 10000 / 360 = 7500 cents, or 75.00. The 0.0001 keeps a value
    // that lands just under a whole cent from losing that cent.
    HefBedrag[i] = std::trunc(HefDagen[i] * HefRente[i] * HefAanslag / 360.0L + 0.0001L) / 100.0L;
    totaal += HefBedrag[i];
  }
  HefTotaal = totaal;
}

std::string HefBestandsBeeld() {
  std::string beeld(HefBestandGrootte, '\0');
  for (size_t i = 1; i <= HefAantal; ++i) {
    const size_t n = i - 1;
    platform::SchrijfExtended(&beeld[n * platform::ExtendedGrootte], HefRente[i]);
    platform::SchrijfShortString(&beeld[kDatumsStart + n * HefDatumGrootte], 40, HefVanaf[i].Str());
    platform::SchrijfShortString(&beeld[kEindDatumsStart + n * HefDatumGrootte], 40, HefTotEnMet[i].Str());
  }
  return beeld;
}

std::vector<int> LeesHefBeeld(const std::string& beeld) {
  std::vector<int> geweigerd;
  // An image that is too short changes nothing and reports no refused periods; LeesHefBestand
  // therefore fills its image up to full size first.
  if (beeld.size() < static_cast<size_t>(HefBestandGrootte)) return geweigerd;
  for (size_t i = 1; i <= HefAantal; ++i) {
    const size_t n = i - 1;
    long double rente = 0;
    // A refused rate does not reject the row: its two dates are still taken from the image below.
    if (platform::LeesExtended(&beeld[n * platform::ExtendedGrootte], rente)) HefRente[i] = rente;
    else geweigerd.push_back(static_cast<int>(i));
    HefVanaf[i] = platform::LeesShortString(&beeld[kDatumsStart + n * HefDatumGrootte], 40);
    HefTotEnMet[i] = platform::LeesShortString(&beeld[kEindDatumsStart + n * HefDatumGrootte], 40);
  }
  return geweigerd;
}

void LeesHefBestand() {
  const std::string pad = HefMap + HefBestandNaam;
  std::string gelezen;
  if (!LeesRenteBestand(pad, HefBestandGrootte, gelezen)) return;
  // A short file overwrites only the bytes it holds.
  std::string beeld = HefBestandsBeeld();
  // A file of 630 bytes, for example, replaces the rates and leaves all dates as they were in the
  // table.
  beeld.replace(0, gelezen.size(), gelezen);
  const std::vector<int> geweigerd = LeesHefBeeld(beeld);
  if (!geweigerd.empty()) {
    std::string perioden;
    for (int i : geweigerd) perioden += (perioden.empty() ? "" : ", ") + std::to_string(i);
    MeldFout("Fout bij lezen " + pad + "\r\nOngeldige rente in periode " + perioden +
             "; de rente van het programma blijft staan.");
  }
}

void SchrijfHefBestand() { SchrijfRenteBestand(HefMap + HefBestandNaam, HefBestandsBeeld()); }
