// What the client list shows of a record, as plain functions: the header's
// sections and hints, the column widths from the section widths, the cell
// texts of a row, the sort direction of a header click and the
// lines of the status explanation.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "store/record/KadRecord.h"

constexpr int32_t KlantLijstSecties = 16;
constexpr int32_t KlantLijstKolommen = 23;
// The header section whose columns hold the status marks.
constexpr int32_t StatusSectie = 6;

struct TKlantLijstSectie {
  const char* Regel1;
  const char* Regel2;
  int32_t Breedte;  // the standard width
};
extern const std::array<TKlantLijstSectie, KlantLijstSecties> KlantLijstSectieTabel;

using TSectieBreedtes = std::array<int32_t, KlantLijstSecties>;
using TKolomBreedtes = std::array<int32_t, KlantLijstKolommen>;

TSectieBreedtes StandaardSectieBreedtes();
// The widths of the grid's columns under sections of these widths.
TKolomBreedtes KolomBreedtes(const TSectieBreedtes& secties);
// The user gave a section the width w: the columns under it follow.
void PasKolomBreedtesAan(int32_t sectie, int32_t w, TKolomBreedtes& kolommen);

// The text of a cell: row and rij are the 0-based list row, recNr the
// record number its index entry names.
std::string KlantLijstCelTekst(int32_t kolom, int32_t rij, int32_t recNr, const TKadConstView& record);
// Column 17: empty unless the scheme is "p", "e" or "a"; empty for the
// standard date "01052023", "lege datum" for no date, else dd-mm-yyyy.
std::string AfwijkendeUitsteldatum(const std::string& regeling, const std::string& uitstelTot);
// The record is marked for deletion.
bool IsGemarkeerd(const TKadConstView& record);
extern const char* const VerwijderMarkeringTekst;

// "ASC" for another section than the last one sorted or after a descending
// sort; "DESC" for a second click on the same section.
std::string VolgendeSorteerRichting(int32_t sectie, int32_t laatsteSectie, const std::string& richting);

struct TStatusRegel {
  std::string Tekst;
  bool Aan = false;
};
// The eight lines of the status explanation of a record.
std::array<TStatusRegel, 8> StatusUitlegRegels(const TKadConstView& record);

struct TKopHint {
  const char* Tekst;
  int32_t Sectie;  // the section the hint panel is placed at
};
// The hint of a header section; nullptr text for sections 0 and 15.
TKopHint KopHint(int32_t sectie);
