/*
 * Keeps the file that maps each row of the client list to a record number, so that sorting
 * rewrites the index and leaves the client file as it is. Whole rewrites go through VervangIndex,
 * which writes a new file, renames it and opens it again; only the repair in RecNrUitIndex writes
 * entries in place. The functions share AantalKlantRecords, which must be up to date before an
 * identity or a sort is made, and the one open Indexbestand. Sorting turns each record into a text
 * key and orders the keys without regard to case.
 */
#include "store/clientfile/KlantIndex.h"

#include <algorithm>
#include <array>
#include <vector>

#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "platform/core/Files.h"
#include "store/tables/FiscaleCodes.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/LijstTeksten.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"

using platform::TDeling;
using platform::TToegang;

platform::TTypedFile Indexbestand(4);
TUitstelStatusTekenHaak UitstelStatusTekenHaak = UitstelStatusTeken;

namespace {

std::string IndexPad() {
  // The slash is added only to a folder name that lacks it; an empty folder gives the bare file
  // name.
  std::string map = IndexMap.Str();
  if (!map.empty() && map.back() != '/') map += '/';
  return map + IndexBestandNaam;
}

int LeesEntry(int32_t& waarde) {
  // Reads at the current position, so the caller seeks first. On an error the value is 0, which is
  // also a valid record number, so the result must be tested and not the value.
  unsigned char b[4];
  int r = Indexbestand.Lees(b);
  waarde = r == 0 ? LeesKadInt(b) : 0;
  return r;
}

int SchrijfEntry(int32_t waarde) {
  unsigned char b[4];
  SchrijfKadInt(b, waarde);
  return Indexbestand.Schrijf(b);
}

std::string AlsBytes(const std::vector<int32_t>& waarden) {
  // Each number takes 4 bytes in the form that LeesEntry reads back, so entry i starts at byte 4 *
  // i.
  std::string b(waarden.size() * 4, '\0');
  for (size_t i = 0; i < waarden.size(); ++i) SchrijfKadInt(reinterpret_cast<unsigned char*>(&b[i * 4]), waarden[i]);
  return b;
}

// Writes the entries from the position on, in one transfer.
int SchrijfEntries(const std::vector<int32_t>& waarden) {
  std::string b = AlsBytes(waarden);
  return Indexbestand.SchrijfRecords(b.data(), static_cast<int64_t>(waarden.size()));
}

// The whole index replaced by the entries: a new file renamed over the old
// one, so that a crash leaves the old index whole; then opened again.
void VervangIndex(const std::vector<int32_t>& waarden) {
  // An open index is replaced at the path it was opened with, even if IndexMap has changed since.
  const std::string pad = Indexbestand.IsOpen() ? Indexbestand.Pad() : IndexPad();
  int fout = 0;
  if (!platform::VervangBestand(pad, AlsBytes(waarden), fout))
    throw platform::EInOutError(platform::SysteemFoutCode(fout));
  // The open handle belongs to the file that was replaced; without this opening, later reads would
  // not see the new entries.
  if (int r = Indexbestand.Open(pad, TToegang::LezenSchrijven, TDeling::DenyNone)) throw platform::EInOutError(r);
}

bool Gevuld(const std::string& s) { return !s.empty(); }

// ---- The sort keys of the list columns ----

std::string Sleutel4(const TKadConstView& r) {
  std::string soort = r.KlantSoort();
  // Types "v" and "b" sort on the company name, the others on surname and first name joined
  // without a separator.
  if (soort != "v" && soort != "b") return (r.Achternaam() + r.Voornaam()).substr(0, 172);
  return r.Bedrijfsnaam();
}

std::string Sleutel5(const TKadConstView& r) {
  std::string inspectie = Trim(r.Inspectie());
  uint8_t cijfers = LengteCijferDeel(inspectie);
  if (cijfers == 0) return inspectie;
  // Keys are compared as text, so numbers need spaces on the left: " 7" comes before " 12", while
  // a bare "7" would come after "12".
  return SpatiesLinks(inspectie.substr(0, cijfers), 3);
}

std::string Sleutel6(const TKadConstView& r) {
  if (!UitstelStatusTekenHaak) throw platform::Exception("UitstelStatusTeken is niet beschikbaar");
  // The marks are appended in a fixed order and only when they apply, so a record with feedback
  // and a parking mark ends in "tp".
  std::string s = r.UitstelRegeling();
  s += UitstelStatusTekenHaak(r.KlantSoort(), r.UitstelAangevraagd(), r.UitstelRegeling(), r.UitstelFout());
  if (Gevuld(r.Terugkoppeling())) s += "t";
  if (Gevuld(r.AangifteVerzondenOp())) s += "D";
  if (r.VaIbBedrag(1152) == 1) s += "V";
  if (r.ParkeerLijst() == "j") s += "p";
  if (r.UitstelBijDerden() == "j") s += "3";
  return s;
}

std::string Sleutel9(const TKadConstView& r) {
  std::string tot = r.UitstelTot();
  // The standard date "01052023" becomes "99999999" and so sorts behind the real dates. An empty
  // result becomes "lege datum", which comes later still because letters follow digits.
  std::string s = tot == "01052023" ? std::string("99999999") : DatumSorteerbaar(tot);
  return s.empty() ? std::string("lege datum") : s;
}

std::string Sleutel13(const TKadConstView& r) {
  static constexpr std::array<const char*, 4> voorvoegsels = {"zo:", "hu:", "ko:", "kb:"};
  std::string s;
  for (int32_t i = 0; i < 4; ++i) {
    // Only the health-care status is shown in capitals.
    std::string status = Trim(r.ToeslagKeuze(i + 1));
    if (i == 0) status = HoofdLetters(status);
    if (i > 0) s += " ";
    // An empty status is filled with 8 spaces, which sort before any prefix, so records without a
    // status come first in ascending order.
    s += status.empty() ? std::string(8, ' ') : voorvoegsels[static_cast<size_t>(i)] + status;
  }
  return s;
}

using TSleutelFunctie = std::string (*)(const TKadConstView&);

// Column 1 is the identity order and has no key.
constexpr std::array<TSleutelFunctie, 15> Sleutels = {
    nullptr,
    nullptr,
    [](const TKadConstView& r) -> std::string { return r.KlantNummer(); },
    [](const TKadConstView& r) -> std::string { return r.FiscaalNummer(); },
    Sleutel4,
    Sleutel5,
    Sleutel6,
    [](const TKadConstView& r) -> std::string { return r.KlantSoort(); },
    [](const TKadConstView& r) -> std::string {
      return r.BuitenlandsBelastingplichtig() == "j" ? "c" : "";
    },
    Sleutel9,
    [](const TKadConstView& r) -> std::string { return r.VerkortUitstel() + r.OverigUitstel().substr(0, 2); },
    [](const TKadConstView& r) -> std::string { return DatumSorteerbaar(r.AangifteVerzondenOp()); },
    [](const TKadConstView& r) -> std::string { return DatumSorteerbaar(r.VaVerzonden()); },
    Sleutel13,
    [](const TKadConstView& r) -> std::string { return r.VerwerkSBU(); },
};

// The order of the list class: bytes, with A-Z taken as a-z.
bool KleinerZonderHoofdletters(const std::string& a, const std::string& b) {
  // Only A-Z is folded, so "Bakker" and "bakker" are equal here while accented letters compare by
  // their byte. When one text is the start of the other, the shorter comes first.
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    auto x = static_cast<unsigned char>(a[i]);
    auto y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

}  // namespace

std::string IndexSleutel(int32_t kolom, const TKadConstView& record) {
  // Columns 0 and 1 have no function in the table, so the null test comes before the call.
  if (kolom < 0 || kolom >= static_cast<int32_t>(Sleutels.size()) || !Sleutels[static_cast<size_t>(kolom)])
    return {};
  return Sleutels[static_cast<size_t>(kolom)](record);
}

int32_t MaakIndexIdentiteit() {
  // A negative count would become a huge size when cast, so it is raised to 0 first.
  std::vector<int32_t> identiteit(static_cast<size_t>(std::max(AantalKlantRecords, 0)));
  for (size_t i = 0; i < identiteit.size(); ++i) identiteit[i] = static_cast<int32_t>(i);
  // A new file renamed over the old one: a failure leaves no half index.
  try {
    VervangIndex(identiteit);
  } catch (const platform::EInOutError& e) {
    return e.ErrorCode;
  }
  return 0;
}

int32_t OpenIndexBestand() {
  const std::string pad = IndexPad();
  int r = Indexbestand.Open(pad, TToegang::LezenSchrijven, TDeling::DenyNone);
  // Only a missing file leads to a new one; any other error goes back to the caller and the
  // existing index stays as it is.
  if (r != platform::ioNietGevonden) return r;
  r = Indexbestand.Maak(pad, TDeling::DenyNone);
  return r == 0 ? MaakIndexIdentiteit() : r;
}

void SluitIndexBestand() { Indexbestand.Sluit(); }

void HerbouwIndex() {
  int64_t aantal = 0;
  if (int r = UitstelBestand.Grootte(aantal)) throw platform::EInOutError(r);
  // The count is set first because the identity is made from it: after a delete from 120 to 117
  // records, the entries run from 0 to 116.
  AantalKlantRecords = static_cast<int32_t>(aantal);
  if (!Indexbestand.IsOpen()) {
    if (int r = Indexbestand.Open(IndexPad(), TToegang::LezenSchrijven, TDeling::DenyNone)) {
      if (r != platform::ioNietGevonden) throw platform::EInOutError(r);
      if (int m = Indexbestand.Maak(IndexPad(), TDeling::DenyNone)) throw platform::EInOutError(m);
    }
  }
  if (int r = MaakIndexIdentiteit()) throw platform::EInOutError(r);
  if (AantalKlantRecords > 0 && !LeesKlantRecord(RecNrUitIndex(0), Kad))
    throw platform::EInOutError(platform::ioNietGevonden);
  // Set last, so the current row only changes once its record is in Kad.
  HuidigeRij = 0;
}

int32_t RecNrUitIndex(int32_t pos) {
  if (AantalKlantRecords <= 0) return 0;
  int32_t waarde = 0;
  int r = Indexbestand.Seek(pos);
  if (r == 0) r = LeesEntry(waarde);
  if (r == 0 && waarde >= 0 && waarde < AantalKlantRecords) return waarde;
  // A position outside the list gets no message and no repair, since there is no row to mend.
  if (pos < 0 || pos + 1 > AantalKlantRecords) return 0;
  ToonMelding("TotaalRecords: " + std::to_string(AantalKlantRecords) + " RecordNr: " + std::to_string(pos),
              platform::mtCustom, platform::mbOKOnly, 0);
  int64_t lengte = 0;
  Indexbestand.Grootte(lengte);
  if (lengte <= pos) {
    // A short index: every missing row gets its own record number.
    std::vector<int32_t> rest;
    // With 5 records and an index of 3 entries, asking for position 4 writes entries 3 and 4 in
    // one go, so the message does not return for the other missing rows.
    for (int64_t p = lengte; p < AantalKlantRecords; ++p) rest.push_back(static_cast<int32_t>(p));
    if (Indexbestand.Seek(lengte) == 0) SchrijfEntries(rest);
  } else if (Indexbestand.Seek(pos) == 0) {
    SchrijfEntry(pos);
  }
  return pos;
}

int32_t LeesIndexPositie(int32_t rij) {
  int32_t waarde = 0;
  // Rows count from 1 here, so row 1 reads entry 0. Unlike RecNrUitIndex this neither repairs nor
  // reports.
  int r = Indexbestand.Seek(static_cast<int64_t>(rij) - 1);
  if (r == 0) r = LeesEntry(waarde);
  if (r != 0 || waarde < 0 || waarde >= AantalKlantRecords) return -1;
  return waarde;
}

int32_t SorteerIndex(int32_t kolom, const std::string& richting) {
  return SorteerIndex(kolom, richting, Kad.EigenIndex());
}

int32_t SorteerIndex(int32_t kolom, const std::string& richting, int32_t recNr) {
  const int32_t aantal = AantalKlantRecords;
  if (aantal <= 0) return 0;
  // The hourglass, also when an error passes.
  TBezigCursor bezig;
  std::vector<int32_t> volgorde(static_cast<size_t>(aantal));
  if (kolom == 1) {
    for (int32_t i = 0; i < aantal; ++i) volgorde[static_cast<size_t>(i)] = i;
  } else {
    // Only the keys and the record numbers are kept, never the records.
    struct TItem {
      std::string sleutel;
      int32_t recNr;
    };
    std::vector<TItem> items;
    items.reserve(static_cast<size_t>(aantal));
    TKadRecord buffer;
    // One seek is enough, as the records are then read one after another in file order and i is
    // the record number.
    if (int r = UitstelBestand.Seek(0)) throw platform::EInOutError(r);
    for (int32_t i = 0; i < aantal; ++i) {
      if (int r = UitstelBestand.Lees(buffer.Data())) throw platform::EInOutError(r);
      items.push_back({IndexSleutel(kolom, buffer), i});
    }
    // The sort is stable, so equal keys keep file order. Reversing turns that round too: keys b,
    // a, a for records 0, 1, 2 give 1, 2, 0 ascending and 0, 2, 1 descending.
    std::stable_sort(items.begin(), items.end(),
                     [](const TItem& a, const TItem& b) { return KleinerZonderHoofdletters(a.sleutel, b.sleutel); });
    if (richting != "ASC") std::reverse(items.begin(), items.end());
    for (int32_t i = 0; i < aantal; ++i) volgorde[static_cast<size_t>(i)] = items[static_cast<size_t>(i)].recNr;
  }
  VervangIndex(volgorde);

  // The position of the record in the new order is its new row, which lets the caller stay on the
  // same client after sorting.
  auto it = std::find(volgorde.begin(), volgorde.end(), recNr);
  return it == volgorde.end() ? 0 : static_cast<int32_t>(it - volgorde.begin());
}
