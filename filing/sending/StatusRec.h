// TStatusRec: the 753-byte record of the sending module's status lists,
// packed and little-endian, with one constant table of its fields. Short
// strings are a length byte and their characters; a length byte beyond its
// field reads as the field's size. Bytes the system does not know travel
// unchanged.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// One field: its offset and its size in bytes (a short string's size holds
// its length byte).
enum class TStatusSoort : uint8_t { Tekst, Int, Byte };
struct TStatusVeld {
  const char* naam;
  int32_t offset;
  int32_t grootte;
  TStatusSoort soort;
};

namespace StatusVeld {
inline constexpr TStatusVeld Naam{"Naam", 0, 41, TStatusSoort::Tekst};
inline constexpr TStatusVeld Achternaam{"Achternaam", 41, 41, TStatusSoort::Tekst};
inline constexpr TStatusVeld FiNummer{"FiNummer", 82, 10, TStatusSoort::Tekst};
inline constexpr TStatusVeld Bestandsnaam{"Bestandsnaam", 92, 41, TStatusSoort::Tekst};
inline constexpr TStatusVeld Datum{"Datum", 262, 9, TStatusSoort::Tekst};
inline constexpr TStatusVeld Tijd{"Tijd", 271, 5, TStatusSoort::Tekst};
inline constexpr TStatusVeld Status{"Status", 276, 1, TStatusSoort::Byte};
inline constexpr TStatusVeld Runnummer{"Runnummer", 277, 4, TStatusSoort::Int};
inline constexpr TStatusVeld Fout{"Fout", 281, 4, TStatusSoort::Int};
inline constexpr TStatusVeld Fouttekst{"Fouttekst", 285, 256, TStatusSoort::Tekst};
inline constexpr TStatusVeld ProgramID{"ProgramID", 541, 4, TStatusSoort::Int};
inline constexpr TStatusVeld BelastingNummer{"BelastingNummer", 545, 23, TStatusSoort::Tekst};
inline constexpr TStatusVeld AanmaakTijd{"AanmaakTijd", 568, 7, TStatusSoort::Tekst};
inline constexpr TStatusVeld Jaar{"Jaar", 575, 4, TStatusSoort::Int};
inline constexpr TStatusVeld Periode{"Periode", 579, 4, TStatusSoort::Int};
inline constexpr TStatusVeld Soort{"Soort", 583, 4, TStatusSoort::Int};
inline constexpr TStatusVeld Periodenummer{"Periodenummer", 587, 4, TStatusSoort::Int};
inline constexpr TStatusVeld KlantAkkoordVia{"KlantAkkoordVia", 595, 4, TStatusSoort::Int};
inline constexpr TStatusVeld AanmaakDatum{"AanmaakDatum", 603, 9, TStatusSoort::Tekst};
inline constexpr TStatusVeld Extra{"Extra", 612, 23, TStatusSoort::Tekst};  // copied from the message record
inline constexpr TStatusVeld GebruikPin{"GebruikPin", 640, 2, TStatusSoort::Tekst};
inline constexpr TStatusVeld BerichtID{"BerichtID", 659, 23, TStatusSoort::Tekst};
inline constexpr TStatusVeld VerzendMedium{"VerzendMedium", 687, 2, TStatusSoort::Tekst};
// The module writes its processing date here as a short string; the rest of
// the 56 bytes is the module's.
inline constexpr TStatusVeld Verwerkdatum{"Verwerkdatum", 697, 56, TStatusSoort::Tekst};

// Every named field, in the order of the record.
inline constexpr std::array<TStatusVeld, 24> Alle = {
    Naam,     Achternaam,      FiNummer,    Bestandsnaam, Datum,  Tijd,          Status,          Runnummer,
    Fout,     Fouttekst,       ProgramID,   BelastingNummer, AanmaakTijd, Jaar, Periode,         Soort,
    Periodenummer, KlantAkkoordVia, AanmaakDatum, Extra, GebruikPin, BerichtID, VerzendMedium, Verwerkdatum};
}  // namespace StatusVeld

class TStatusRec {
 public:
  static constexpr int32_t Grootte = 753;

  // A new record is all zero.
  TStatusRec() = default;

  std::string Tekst(const TStatusVeld& veld) const;
  // Cut to the field's capacity.
  void ZetTekst(const TStatusVeld& veld, std::string_view tekst);
  int32_t Int(const TStatusVeld& veld) const;
  void ZetInt(const TStatusVeld& veld, int32_t waarde);

  uint8_t Status() const { return bytes_[StatusVeld::Status.offset]; }
  void ZetStatus(uint8_t s) { bytes_[StatusVeld::Status.offset] = s; }

  // An empty slot: ProgramID 0 or less and status 0.
  bool IsLeeg() const { return Int(StatusVeld::ProgramID) <= 0 && Status() == 0; }

  uint8_t* Data() { return bytes_.data(); }
  const uint8_t* Data() const { return bytes_.data(); }
  friend bool operator==(const TStatusRec&, const TStatusRec&) = default;

 private:
  std::array<uint8_t, Grootte> bytes_{};
};
static_assert(sizeof(TStatusRec) == TStatusRec::Grootte);
