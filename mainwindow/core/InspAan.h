// Bringing the tax-office field of every client record into line with the
// office table: the rule for one field text and the irreversible run over
// the client file. Windowless: the run reaches the user only through the
// feedback service.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/core/StringList.h"
#include "store/tables/InspectieTabel.h"

// The counters and the last example text of the kinds left unchanged.
struct TInspAanTellers {
  int32_t Aangepast = 0;
  int32_t Keuze = 0;
  int32_t Onbekend = 0;
  int32_t NietKlop = 0;
  std::string VoorbeeldKeuze;
  std::string VoorbeeldOnbekend;
  std::string VoorbeeldNietKlop;
};

// What the rule did with a field.
enum class TInspAanUitkomst { Goed, Aangepast, Keuze, Onbekend, NietKlop };

// The rule for one field text: the new text (cut to 60), the counter and
// example it touches, and the report text (empty for Goed: nothing to report).
struct TInspAanResultaat {
  std::string Tekst;
  TInspAanUitkomst Uitkomst = TInspAanUitkomst::Goed;
  std::string Rapport;
};
TInspAanResultaat PasInspectieAan(const std::string& tekst, TInspAanTellers& tellers,
                                  std::span<const TInspectie> tabel = InspectieTabel);

// The report lists' first line, followed by two empty lines.
inline constexpr const char* InspAanKopAangepast = "De volgende belastingkantoren zijn aangepast:";
inline constexpr const char* InspAanKopNietAangepast = "De volgende belastingkantoren zijn niet aangepast:";
// Empties a report list and gives it its heading and two empty lines.
void BeginInspAanRapport(platform::TStringList& lijst, const char* kop);
// A report line: row, BSN/fiscal number, name and text joined by "_ ".
std::string InspAanRegel(int32_t rij, const std::string& nummer, const std::string& naam, const std::string& tekst);

// Every list row of the client file: read with lock into Kad, the field
// adjusted and written back with unlock. A record whose lock is refused keeps
// its field and is listed as not changed; an empty field is released as it
// is. The progress is the share done (0-100) after each record. Leaves none
// of its own locks behind; an error reaches the caller.
void PasAlleInspectiesAan(TInspAanTellers& tellers, platform::TStringList& aangepast,
                          platform::TStringList& nietAangepast);
