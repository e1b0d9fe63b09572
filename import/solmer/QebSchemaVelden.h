// The field tables of the corporate-tax schedules: a row class lists its
// stored values in stream order, each with its element name, kind, length and
// version gate, and reads and empties itself from that table. Texts are short
// texts of their field's maximum, so a longer text from a file is cut to it.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "import/solmer/QebReader.h"
#include "platform/core/ShortString.h"

template <std::size_t N>
using TQebTekst = platform::ShortString<N>;

enum class TQebVeldSoort { Tekst, Antwoord, Bedrag, Geheel, Woord };

// The versions of the file in which a value is present: above `boven` and
// below `onder`.
struct TQebPoort {
  int64_t boven = std::numeric_limits<int64_t>::min();
  int64_t onder = std::numeric_limits<int64_t>::max();

  constexpr bool Open(int32_t versie) const { return versie > boven && versie < onder; }
  // Also only below n.
  constexpr TQebPoort Onder(int32_t n) const { return {boven, n}; }
};

constexpr TQebPoort Altijd{};
// Read when the version is above n ("version > n").
constexpr TQebPoort Boven(int32_t n) { return {n}; }
// Read when the version is at least n ("version >= n").
constexpr TQebPoort Vanaf(int32_t n) { return {static_cast<int64_t>(n) - 1}; }
// Read when the version is below n ("version < n").
constexpr TQebPoort Onder(int32_t n) { return Altijd.Onder(n); }

template <class Rij>
struct TQebVeld {
  const char* naam;  // the element name when written as events
  TQebVeldSoort soort;
  int lengte;  // maximum characters of a text, 0 for numbers
  TQebPoort poort;
  void (*lees)(Rij&, TQebReader&);
  void (*wis)(Rij&);
  // Empty (a text of length 0) or zero; nullptr for a value of an object the
  // row owns, which has its own test.
  bool (*leeg)(const Rij&) = nullptr;
};

template <class Rij>
using TQebVelden = std::span<const TQebVeld<Rij>>;

namespace qebveld {

template <class L>
struct Lid;
template <class R, class T>
struct Lid<T R::*> {
  using Rij = R;
  using Type = T;
};

template <class T>
struct Soort;
template <std::size_t N>
struct Soort<TQebTekst<N>> {
  static constexpr TQebVeldSoort soort = TQebVeldSoort::Tekst;
  static constexpr int lengte = static_cast<int>(N);
  static void Lees(TQebTekst<N>& s, TQebReader& l) { s = l.ReadString(); }
  static bool Leeg(const TQebTekst<N>& s) { return s.lengte == 0; }
};
template <>
struct Soort<long double> {
  static constexpr TQebVeldSoort soort = TQebVeldSoort::Bedrag;
  static constexpr int lengte = 0;
  static void Lees(long double& x, TQebReader& l) { x = l.ReadFloat(); }
  static bool Leeg(long double x) { return x == 0; }
};
template <>
struct Soort<int32_t> {
  static constexpr TQebVeldSoort soort = TQebVeldSoort::Geheel;
  static constexpr int lengte = 0;
  static void Lees(int32_t& i, TQebReader& l) { i = l.ReadInteger(); }
  static bool Leeg(int32_t i) { return i == 0; }
};
template <>
struct Soort<uint16_t> {
  static constexpr TQebVeldSoort soort = TQebVeldSoort::Woord;
  static constexpr int lengte = 0;
  // As the filer stores a word: its low 16 bits.
  static void Lees(uint16_t& w, TQebReader& l) { w = static_cast<uint16_t>(l.ReadInteger()); }
  static bool Leeg(uint16_t w) { return w == 0; }
};

}  // namespace qebveld

// The table entry of the member Veld: Veld<&TRij::Naam>("Naam", Boven(2019000)).
template <auto Veld>
constexpr TQebVeld<typename qebveld::Lid<decltype(Veld)>::Rij> QebVeld(const char* naam, TQebPoort poort = Altijd) {
  using Rij = typename qebveld::Lid<decltype(Veld)>::Rij;
  using T = typename qebveld::Lid<decltype(Veld)>::Type;
  using S = qebveld::Soort<T>;
  return {naam, S::soort, S::lengte, poort, [](Rij& r, TQebReader& l) { S::Lees(r.*Veld, l); },
          [](Rij& r) { r.*Veld = T{}; }, [](const Rij& r) { return S::Leeg(r.*Veld); }};
}

// A one-character answer ("j", "n" or empty), written as an answer.
template <auto Veld>
constexpr TQebVeld<typename qebveld::Lid<decltype(Veld)>::Rij> QebAntwoord(const char* naam,
                                                                         TQebPoort poort = Altijd) {
  static_assert(std::is_same_v<typename qebveld::Lid<decltype(Veld)>::Type, TQebTekst<1>>);
  auto v = QebVeld<Veld>(naam, poort);
  v.soort = TQebVeldSoort::Antwoord;
  return v;
}

// Reads the values of the table whose gate the reader's file version passes,
// in table order; the others keep what the row held.
template <class Rij>
void QebLeesVelden(Rij& rij, TQebVelden<Rij> velden, TQebReader& lezer) {
  for (const TQebVeld<Rij>& v : velden)
    if (v.poort.Open(lezer.BestandVersie)) v.lees(rij, lezer);
}

// Every value of the table empty or zero.
template <class Rij>
void QebWisVelden(Rij& rij, TQebVelden<Rij> velden) {
  for (const TQebVeld<Rij>& v : velden) v.wis(rij);
}

// Every value of the table empty or zero, except those named in `behalve` and
// the values of owned objects.
template <class Rij>
bool QebVeldenLeeg(const Rij& rij, TQebVelden<Rij> velden, std::initializer_list<std::string_view> behalve) {
  for (const TQebVeld<Rij>& v : velden) {
    if (!v.leeg) continue;
    bool overgeslagen = false;
    for (std::string_view naam : behalve)
      if (naam == v.naam) overgeslagen = true;
    if (!overgeslagen && !v.leeg(rij)) return false;
  }
  return true;
}

// The fewest bytes a row takes in a file of that version: every value is a tag
// and at least one byte.
template <class Rij>
int64_t QebMinsteBytes(TQebVelden<Rij> velden, int32_t versie) {
  int64_t n = 0;
  for (const TQebVeld<Rij>& v : velden)
    if (v.poort.Open(versie)) n += 2;
  return n;
}

// Blank once trimmed of blanks and control characters.
bool QebBlanco(const std::string& tekst);
