/*
 * Recomputes the derived figures of a return in two phases. The first settles the book year, day
 * split, rate, texts and country code; the second builds profit, taxable amount, tax and the
 * checks on top of them. All steps read and write the same set, so their order is part of the
 * result. The moment of the last run and the currency found last are kept outside the set, shared
 * by all sets in the process. An unforced call soon after another run changes nothing.
 */
#include "import/solmer/QebBerekening.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>

#include "framework/core/Datum.h"
#include "import/solmer/QebBelasting.h"
#include "import/solmer/QebBuitenlandseVerrekening.h"
#include "import/solmer/QebFiscaleWinst.h"
#include "import/solmer/QebHoudsteractiviteiten.h"
#include "import/solmer/QebIndicatoren.h"
#include "import/solmer/QebInvesteringen.h"
#include "import/solmer/QebInvesteringsaftrek.h"
#include "import/solmer/QebKostenLijsten.h"
#include "import/solmer/QebSchemaControles.h"
#include "import/solmer/QebTonnage.h"
#include "import/solmer/QebWillekeurigeAfschrijving.h"
#include "import/solmer/QebRekenRoutines.h"
#include "import/solmer/QebVariabelen.h"
#include "platform/core/Checked.h"
#include "store/tables/Landcodes.h"
#include "store/va/VpbTarieven.h"

namespace {

constexpr uint32_t Drempel = 500;  // ms between two unforced runs

bool geforceerdVlag = false;
uint32_t laatsteRun = 0;

// eenheid is the number of currency units a rate is quoted for; ZoekFunctioneleValuta stores it as
// the factor that BerekenFunctioneleKoers multiplies by the entered rate.
struct TValuta {
  const char* code;
  int32_t eenheid;
};
// The position matters to callers: the public index is the array position plus 1, so JPY at
// position 14 has index 15 and unit 100. Adding a code also moves the fixed 30 and 31 used below.
constexpr std::array<TValuta, 30> Valuta = {{
    {"USD", 1},   {"AUD", 1},     {"BRL", 1},  {"GBP", 1},   {"CAD", 1},  {"CNY", 10},
    {"DKK", 10},  {"PHP", 100},   {"HUF", 100}, {"ZAR", 10}, {"HKD", 10}, {"INR", 100},
    {"IDR", 10000}, {"ILS", 1},   {"JPY", 100}, {"MYR", 1},  {"MXN", 10}, {"NZD", 1},
    {"KRW", 1000}, {"SEK", 10},   {"NOK", 10}, {"PLN", 1},   {"RON", 1},  {"RUB", 10},
    {"SGD", 1},   {"TWD", 100},   {"THB", 100}, {"CZK", 10}, {"TRY", 1},  {"CHF", 1},
}};
std::string eigenCode = "XXX";
int32_t eigenEenheid = 1;
int valutaIndex = 0;

std::string Tekst(const TQebVariabelen& set, int i) { return set.Strings[i].Str(); }

// The last day of month m, February by the given leap flag.
int LaatsteDag(int m, bool schrikkel) {
  if (m == 2) return schrikkel ? 29 : 28;
  if (m == 4 || m == 6 || m == 9 || m == 11) return 30;
  return 31;
}

void EersteFase(TQebVariabelen& set) {
  // ControleerBoekjaar may rewrite the begin date, so it runs before the other steps.
  ControleerBoekjaar(set);
  BerekenDagSplitsing(set);
  BerekenFunctioneleKoers(set);
  // Runs after BerekenFunctioneleKoers because the texts follow the switch that function sets.
  ZetValutaTeksten(set);
  BerekenBalansTotalen(set);
  BerekenResultaatTotalen(set);
  std::string land = Tekst(set, QebStrLand);
  ControleerLandcode(land, true, true, true);
  set.Strings[QebStrLand] = land;
}

void TweedeFase(TQebVariabelen& set) {
  set.VpArray[114] = set.VpArray[102] + set.VpArray[307];
  set.GwwArray[27] = set.GwwArray[14] - set.GwwArray[15];
  set.GwwVjArray[27] = set.GwwVjArray[14] - set.GwwVjArray[15];
  BerekenNietAftrekbareKosten(set);
  DeelnemingenBijwerken(set);
  CBiljetABBerekenen(set);
  // The investment deductions and the tonnage profit before the taxable
  // amount, which reads their totals.
  BerekenInvesteringen(set);
  BerekenTonnage(set);
  BerekenBelastbaarBedrag(set);
  BuitenlandseWinst(set);
  VerrekenBuitenlandseWinst(set);
  BuitenlandseBronbelasting(set);
  // Needs the taxable amount, so it comes after BerekenBelastbaarBedrag. It repeats the three
  // foreign steps above within its own sequence.
  BerekenBelasting(set);
  AandeelhoudersBerekenen(set);
  AandelenPercentages(set);
  set.ModelB->Bereken();
  set.WillekList->BerekenTotalen();
  set.BoeteLijst->BerekenTotaal();
  set.NietAfLijst->BerekenTotaal();
  set.InvList->BepaalMilieuEnergieAftrek(set);
  ApvControleren(set);
  ZetSpecificatieVlaggen(set);
  VerschillenEnIndicatoren(set);
  CBiljetBerekenen(set);
  // The calls of BerekenFunctioneleKoers in a run come before this lookup, so a factor stored here
  // is first used by the next run.
  ZoekFunctioneleValuta(set);
}

}  // namespace

void HerstelVpbBerekening() {
  geforceerdVlag = false;
  // Zero counts as a run at tick 0, so an unforced call with a tick below 500 still does not
  // compute.
  laatsteRun = 0;
}

bool BerekenVpbAangifteBijTik(TQebVariabelen& set, uint32_t tik, bool geforceerd) {
  if (geforceerd) geforceerdVlag = true;
  // The unsigned difference stays right when the tick wraps: a last run at 4294967196 and a tick
  // of 100 give 200, which is below 500, so nothing is computed.
  if (!geforceerdVlag && static_cast<uint32_t>(tik - laatsteRun) < Drempel) return false;
  // The moment is stored before the phases run, so the interval is measured from the start of a
  // run, not from its end.
  laatsteRun = tik;
  geforceerdVlag = false;
  EersteFase(set);
  TweedeFase(set);
  return true;
}

void BerekenVpbAangifte(TQebVariabelen& set) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  BerekenVpbAangifteBijTik(set, static_cast<uint32_t>(ms.count()), false);
}

void BerekenVpbAangifteGeforceerd(TQebVariabelen& set) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  BerekenVpbAangifteBijTik(set, static_cast<uint32_t>(ms.count()), true);
}

void ControleerBoekjaar(TQebVariabelen& set) {
  std::string begin = Tekst(set, QebStrBeginBoekjaar);
  const std::string einde = Tekst(set, QebStrEindeBoekjaar);
  // The text is ddmmyyyy, so position 4 holds the century: 01010021 becomes 01011921 and is
  // written back to the set.
  if (begin.size() == 8 && begin.compare(4, 2, "00") == 0) {
    begin.replace(4, 2, "19");
    set.Strings[QebStrBeginBoekjaar] = begin;
  }
  std::string letter = "a";
  const int32_t dBegin = DagNummer(begin);
  const int32_t dEinde = DagNummer(einde);
  // Day number 0 stands for a date that is missing or invalid; the letter then stays "a" and the
  // date is not taken apart below.
  if (dBegin != 0 && dEinde != 0 && dEinde >= dBegin) {
    const int jaar = std::stoi(begin.substr(4, 4));
    if (begin.substr(4, 4) != "2021") {
      letter = "b";
    } else {
      std::string ddmm = begin.substr(0, 4);
      if (ddmm == "2902") ddmm = "0103";
      // The limit lies two days before the same date two years on: a begin of 01012021 gives
      // 30122022.
      const std::string grens = DagnummerNaarDatum(DagNummer(ddmm + VierCijferTekst(jaar + 2)) - 2);
      if (DatumVoor(grens, einde)) {
        letter = "c";
      } else {
        std::string regulier;
        if (begin.compare(0, 4, "0101") == 0) {
          regulier = "3112" + VierCijferTekst(jaar);
        } else {
          // A regular year ends the day before its begin date a year later: 15062021 gives
          // 14062022. Day 0 means the last day of the month before, so 01032021 gives 28022022.
          int dag = std::stoi(begin.substr(0, 2)) - 1;
          int maand = std::stoi(begin.substr(2, 2));
          if (dag == 0) {
            maand = maand == 1 ? 12 : maand - 1;
            dag = LaatsteDag(maand, (jaar + 1) % 4 == 0);
          }
          regulier = TweeCijfers(dag) + TweeCijfers(maand) + VierCijferTekst(jaar + 1);
        }
        const int32_t dRegulier = DagNummer(regulier);
        // Comparing day numbers avoids comparing ddmmyyyy texts, which do not sort by date.
        letter = dEinde < dRegulier ? "d" : dEinde > dRegulier ? "e" : "f";
      }
    }
  }
  set.JaNee[QebJnIndicatorBoekjaar] = letter;
}

void BerekenDagSplitsing(TQebVariabelen& set) {
  // Written on every run: a book year that no longer runs past the change
  // has no split.
  if (!BoekjaarLooptNaWijziging(set)) {
    set.BiljetArray[QebBXDag] = set.BiljetArray[QebBYDag] = set.BiljetArray[QebBZDag] = 0;
    return;
  }
  const TQebBoekjaarDagen d = BoekjaarDagen(set);
  const int32_t eind2022 = DagNummer("31122022");
  // Both ends count, hence the + 1. A year from 01072021 to 30062022 has z 365, x 184 and y 181;
  // the outer bounds keep x and y between 0 and z.
  const long double z = std::max(d.einde - d.begin + 1, 0);
  set.BiljetArray[QebBZDag] = z;
  set.BiljetArray[QebBXDag] = std::min<long double>(std::max(d.wijziging - d.begin + 1, 0), z);
  set.BiljetArray[QebBYDag] =
      std::min<long double>(std::max(std::min(d.einde, eind2022) - std::max(d.begin - 1, d.wijziging), 0), z);
}

void BerekenFunctioneleKoers(TQebVariabelen& set) {
  set.JaNee[QebJnFvOnwaarschijnlijk] = "n";
  const long double factor = set.BiljetArray[QebBFactorInvoer];
  // Written as a negation so that NaN also lands here; without a usable factor the rate is 1 and
  // the switch is empty.
  if (!(factor > 0.00001L)) {
    set.BiljetArray[QebKoersFunctioneel] = 1;
    set.JaNee[QebJnFunctioneel] = "";
    return;
  }
  const long double x = factor * set.BiljetArray[QebBKoersInvoer];
  set.BiljetArray[QebKoersFunctioneel] = x;
  set.JaNee[QebJnFunctioneel] = "j";
  // NaN fails every bound and counts as out of range.
  if (!(x >= 0.01999L && x <= 20.00001L)) set.JaNee[QebJnFvOnwaarschijnlijk] = "j";
  // Two ranges apply: a rate of 50 is marked unlikely but still used, while 3000 is marked as well
  // and replaced by 1 with the switch cleared. The small margins let the bounds themselves pass
  // despite rounding.
  if (!(x >= 0.00019L && x <= 2000.00001L)) {
    set.BiljetArray[QebKoersFunctioneel] = 1;
    set.JaNee[QebJnFunctioneel] = "";
  }
}

void ZetValutaTeksten(TQebVariabelen& set) {
  // This function does more than set texts: the bracket limits are set here too, so
  // BerekenBelasting calls it before Tarieven.
  ZetVpbSchijfgrenzen();
  if (set.JaNee[QebJnFunctioneel].Str() == "j") {
    set.Strings[QebStrFunctiValuta] = "Invoer altijd in euro's";
    set.Strings[QebStrEldersValuta] = "in Func.valuta";
  } else {
    set.Strings[QebStrFunctiValuta] = "";
    set.Strings[QebStrEldersValuta] = "in euro's";
  }
}

void ZoekFunctioneleValuta(TQebVariabelen& set) {
  const std::string omschr = Tekst(set, QebStrOmschrFunctioneel);
  // Fewer than three characters cannot hold a code, so the description, factor and entered rate
  // are all cleared.
  if (omschr.size() < 3) {
    set.BiljetArray[QebBFactorInvoer] = 0;
    set.Strings[QebStrOmschrFunctioneel] = "";
    set.BiljetArray[QebBKoersInvoer] = 0;
    valutaIndex = 0;
    return;
  }
  std::string code = omschr.substr(0, 3);
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (std::size_t i = 0; i < Valuta.size(); ++i) {
    if (code == Valuta[i].code) {
      set.BiljetArray[QebBFactorInvoer] = Valuta[i].eenheid;
      set.Strings[QebStrOmschrFunctioneel] = code;
      valutaIndex = static_cast<int>(i) + 1;
      return;
    }
  }
  // An unknown code becomes the user's own entry: its unit is the entered factor without decimals,
  // and the description stays as typed.
  eigenEenheid = platform::NaarInt32(static_cast<int64_t>(QebInt(set.BiljetArray[QebBFactorInvoer])));
  eigenCode = code;
  valutaIndex = 31;
}

int FunctioneleValutaIndex() { return valutaIndex; }

std::string FunctioneleValutaCode(int index) {
  if (index >= 1 && index <= 30) return Valuta[index - 1].code;
  if (index == 31) return eigenCode;
  return "";
}

int32_t FunctioneleValutaEenheid(int index) {
  if (index >= 1 && index <= 30) return Valuta[index - 1].eenheid;
  if (index == 31) return eigenEenheid;
  return 0;
}
