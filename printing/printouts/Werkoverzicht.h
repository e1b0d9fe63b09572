// The work overview of the list dialog: the clients for which one or two
// chosen status facts hold (seven criteria with two answers each), as a line
// list for the landscape preview and as name-and-address records for the
// spreadsheet, read in list order without lock; deleted clients are skipped.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "store/record/KadRecord.h"

constexpr int WerkCriteria = 7;
// The answers of a criterion: the first, the second, none ("N.v.t.").
constexpr int32_t WerkWel = 0;
constexpr int32_t WerkNiet = 1;
constexpr int32_t WerkNvt = 2;
using TWerkAntwoorden = std::array<int32_t, WerkCriteria>;

struct TWerkCriterium {
  const char* Label;
  const char* Groep;                   // the radio group's name
  std::array<const char*, 3> Items;    // the two answers and "N.v.t."
  const char* RegelWel;                // the line text of the first answer
  const char* RegelNiet;               // and of the second
  const char* ZoekWel;                 // the search text of the printout's heading
  const char* ZoekNiet;
};
// The seven criteria in their order.
extern const std::array<TWerkCriterium, WerkCriteria> WerkCriteriaTabel;

// Sets back every criterion when more than two have an answer; true when that
// happened. `aantal` gets the number that had one.
bool BeperkWerkCriteria(TWerkAntwoorden& criteria, int& aantal);
// Whether criterion `criterium` (0-based) with the answer holds for the record.
bool WerkCriteriumGeldt(int criterium, int32_t antwoord, const TKadConstView& record);

// The name and address of a client for the spreadsheet, with the line text
// that brought it in (empty for the whole client list).
struct TWerkNawRec {
  std::string Bsn, Naam, KlantNummer, Straat, Huisnummer, Toevoeging, Locatie, Postcode, Woonplaats, Land,
      PerAdres, Telefoon, TelefoonWerk, TelefoonMobiel, Fax, Email;
  std::string GeboorteDatum;  // dd/mm/yyyy
  std::string Regel;
};
TWerkNawRec MaakWerkNaw(const TKadConstView& record, const std::string& regel);

// A line of the overview and the list row of the client it belongs to.
struct TWerkRegel {
  std::string Tekst;
  int32_t Rij = 0;
};

struct TWerkoverzicht {
  std::vector<TWerkRegel> Regels;
  std::vector<TWerkNawRec> Naw;
};

// The client's key: the BSN in 9, a blank and the name in 40 (the company
// name for the types "v" and "b").
std::string WerkKlantSleutel(const TKadConstView& record);

// Fills the overview from the client file in list order; with `alles` one
// record per client that is not deleted and no lines, else a line and a
// record per criterion that holds. True when at least one record was made.
// Each list row's progress text "Lezen van records: <rij>" before it is read;
// read errors go to the caller.
bool VulWerkoverzicht(const TWerkAntwoorden& criteria, bool alles, TWerkoverzicht& overzicht);

// "Zoeken op gegeven: " and the search texts of the answered criteria.
std::string WerkZoekTekst(const TWerkAntwoorden& criteria);
// The printed lines of the clients: the lines of one client joined by " / ".
std::vector<std::string> WerkoverzichtRegels(const std::vector<TWerkRegel>& regels);
// The print routine of the overview; prints nothing for an empty line list.
void DrukWerkoverzichtRoutine(const TWerkAntwoorden& criteria, const std::vector<TWerkRegel>& regels);
// The work-overview job: the overview filled, then printed into the screen's
// page list (output kind screen).
void DrukWerkoverzicht(const TWerkAntwoorden& criteria, TWerkoverzicht& overzicht);
