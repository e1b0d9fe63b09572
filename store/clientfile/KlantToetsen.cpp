/*
 * Answers yes-or-no questions about a client record, such as whether an extension is running, a
 * period is in order or a part has been filled in. The functions with a record argument judge that
 * record, the others the shared Kad. They change nothing, and InGekozenInspectie also depends on
 * the global filter GekozenInspectie.
 */
#include "store/clientfile/KlantToetsen.h"

#include <cstdint>
#include <initializer_list>

#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "store/clientfile/Inleverschema.h"

platform::ShortString<255> GekozenInspectie;

namespace {

// The sum of VA items in 64 bits, so that no sum overflows.
int64_t Som(std::initializer_list<int32_t> items, const TKadConstView& k = Kad) {
  int64_t s = 0;
  for (int32_t i : items) s += k.VaIbBedrag(i);
  return s;
}

// The end part (characters 6 - 9) of a "ddmm-ddmm" does not lie before its start part.
bool PeriodeGeldig(const std::string& periode) {
  const std::string begin = periode.substr(0, 4);
  // For "0101-3006" the start is "0101" and the end "3006". The length test is needed because
  // substr throws when it starts past the end of a short text.
  const std::string einde = periode.size() > 5 ? periode.substr(5, 4) : std::string();
  return !DatumVoor(einde, begin);
}

}  // namespace

bool InUitstelregeling(const TKadConstView& record) {
  const std::string r = KleineLetters(record.UitstelRegeling());
  return r == "p" || r == "a" || r == "e";
}

bool UitstelVerkregen(const TKadConstView& record) {
  const int32_t s = record.UitstelStatus();
  return s == 2 || s == 4 || s == 5;
}

bool OpenstaandVoorUitstelDatum(const std::string& datum) { return OpenstaandVoorUitstelDatum(Kad, datum); }

bool OpenstaandVoorUitstelDatum(const TKadConstView& k, const std::string& datum) {
  // All four conditions must hold; for item 1417 the values 0, 1 and 2 pass and 3 does not.
  return k.UitstelTot() == datum && k.DatumOntvangst().empty() && k.VaIbBedrag(1417) <= 2 &&
         k.VerkortUitstel() == "j";
}

bool HeeftMotivering(const TKadConstView& record) {
  std::string s;
  // The four texts are trimmed and joined, so one that is not blank is enough and spaces alone do
  // not count.
  for (int32_t i = 3086; i <= 3089; ++i) s += Trim(record.VaTekst35(i));
  return !s.empty();
}

// The two items are added up, so 1 and 1 give true, and so does a single 2.
bool MeerdereDienstbetrekkingen(const TKadConstView& record) { return Som({1374, 1255}, record) > 1; }
bool MeerdereDienstbetrekkingen() { return MeerdereDienstbetrekkingen(Kad); }

bool PremiePeriodesGeldig() {
  const TKadConstView k(Kad);
  return PeriodeGeldig(k.Periode(1)) && PeriodeGeldig(k.Periode(2));
}

bool MilitairPeriodeGeldig() { return PeriodeGeldig(TKadConstView(Kad).Periode(3)); }

bool InGekozenInspectie(const TKadConstView& record) {
  const std::string filter = GekozenInspectie.Str();
  if (filter.empty()) return true;
  const std::string inspectie = HoofdLetters(TrimRechts(Trim(TekstVoorSlash(record.Inspectie()))));
  // Both sides are trimmed and put in capitals and must then be equal as a whole; the start of a
  // name is not enough.
  return HoofdLetters(Trim(filter)) == inspectie;
}

bool VaVpbGevuld() {
  const TKadConstView k(Kad);
  if (k.VaKlaar() == "j") return true;
  for (int32_t i : {6004, 6007, 6015, 6001})
    if (k.VaVpbBedrag(i) != 0) return true;
  return false;
}

bool VaIbGevuld() {
  return TKadConstView(Kad).VaKlaar() == "j" || VaIbBox1Gevuld() || VaIbKortingenGevuld() || VaIbOnderdeelLeeg() ||
         VaIbPremiesGevuld();
}

bool VaIbOnderdeelLeeg() { return false; }

bool VaIbBox1Gevuld() { return TKadConstView(Kad).VaKeuze(5001) == "j" || Som({1002, 1016, 1309}) != 0; }

bool VaIbKortingenGevuld() {
  const TKadConstView k(Kad);
  // Any answer counts as filled in, also one other than "j", because only the emptiness of the
  // joined text is tested.
  const std::string s = k.GeboorteDatumJongsteKind() + k.VaKeuze(5004) + k.VaKeuze(5009) + k.VaKeuze(5011);
  return !s.empty() || k.VaIbBedrag(1468) != 0;
}

bool VaIbPremiesGevuld() {
  // Period 3, which MilitairPeriodeGeldig checks for order, only has to be present here; its dates
  // are not judged.
  return !TKadConstView(Kad).Periode(3).empty() || Som({1036, 1037, 1041, 1038}) != 0;
}
