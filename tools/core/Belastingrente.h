// The belastingrente engine: the user's inputs (kept as the 185-byte record of
// the file "BelastingRente2022" in the settings folder), the rate periods of
// income tax and corporate tax, the rules that decide from the kind of
// assessment and its dates whether interest is due and over which interval,
// and the interest per period on the 30/360 day count.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/ShortString.h"

// The inputs as their file image; short strings are a length byte and the
// characters, the unused bytes are kept as read.
struct TBelastingRenteGegevens {
  static constexpr int Grootte = 185;
  // Offsets of the fields.
  static constexpr int Soort = 0, Type = 2, Conform = 4, Gebroken = 6, Jaar = 10, Dagtekening = 14, Indiening = 23,
                       EindePeriode = 32, PeriodeEinde = 41, Rente = 77, Bedrag = 137;
  // The four extra statutory rates at Rente + 10 * i: income tax from the
  // first and the second new date, then corporate tax.
  static constexpr int RenteIb1 = 0, RenteIb2 = 1, RenteVpb1 = 2, RenteVpb2 = 3;

  std::array<uint8_t, Grootte> Bytes{};
  uint8_t* Adres(int offset) { return Bytes.data() + offset; }

  // A one-letter field (capacity 1) or a date (capacity 8); a length byte
  // beyond the capacity reads as the capacity.
  std::string Letter(int offset) const;
  void ZetLetter(int offset, const std::string& s);
  std::string Datum(int offset) const;
  void ZetDatum(int offset, const std::string& s);
  int32_t Belastingjaar() const;
  void ZetBelastingjaar(int32_t jaar);
  // A rate the codec refuses reads as 0.
  long double ExtraRente(int i) const;
  void ZetExtraRente(int i, long double rente);
  int64_t AanslagBedrag() const;
  void ZetAanslagBedrag(int64_t bedrag);
};

// One rate period of BrTabel.
struct TBrPeriode {
  platform::ShortString<8> Van, Tot;            // first and last day
  platform::ShortString<8> PrintVan, PrintTot;  // the part of the interval printed
  long double Wettelijk = 0;   // statutory rate, percent
  long double Minimum = 0;     // minimum rate, percent
  long double Toegepast = 0;   // the larger of the two
  int32_t Dagen = 0;
  long double Rente = 0;
};
constexpr int BrPerioden = 10;  // per kind: 0 income tax and the other taxes, 1 corporate tax

extern TBelastingRenteGegevens BelastingRenteGegevens;
// The derived dates by position (see the rules): 0 and 1 the interest
// interval, 2 the period end, 3 its month's end, 6 six months after the
// period, 8 six weeks after the assessment, ...
extern std::array<platform::ShortString<8>, 20> BrDatums;
extern platform::ShortString<255> BrConclusie;
extern platform::ShortString<255> BrToelichting;
extern int32_t BrUitkomst;  // 1 interest computed, 0 or 2 no interest
extern long double BrRente;
extern int64_t BrRenteAfgerond;
extern std::string BrLabelIndiening;
extern std::string BrLabelConform;
extern std::array<std::array<TBrPeriode, BrPerioden>, 2> BrTabel;

inline constexpr const char* BelastingRenteBestandNaam = "BelastingRente2022";

// Reads the saved inputs, then empties the derived dates and the results.
void InitBelastingRente();
// The record from the settings folder's "BelastingRente2022": a file that
// cannot be opened is passed over; a shorter one overwrites what it holds; a
// refused rate is reported and read as 0. A read error raises EInOutError.
void LeesBelastingRenteBestand();
// The record to the file through a temporary file and a rename; a file that
// cannot be created is passed over, a write error raises EInOutError.
void SchrijfBelastingRenteBestand();
std::string BelastingRenteBestand();

// The built-in periods of both kinds, each non-zero extra rate appended as a
// period from its date to 31-12-2024 (minimum 0.01), the applied rates.
void BouwBelastingRenteTabel(long double ib1, long double ib2, long double vpb1, long double vpb2);
// The decision: fills BrConclusie, BrToelichting and BrDatums; 0 (no interest,
// assessment within six months), 1 (interest over BrDatums 0 to 1) or 2.
int32_t BeslisBelastingrente(const std::string& periodeEinde, const std::string& indiening,
                             const std::string& dagtekening, const std::string& soort, const std::string& conform,
                             const std::string& type, int64_t bedrag);
// Days and interest per period of the kind ("v" corporate tax) over the
// interval; the total.
long double BerekenBelastingRenteBedrag(const std::string& soort, const std::string& van, const std::string& tot,
                                        int64_t bedrag);
// The whole calculation from the inputs, run in every update cycle. Without
// an amount or a valid assessment date the interval dates are emptied.
void BerekenBelastingrente();
