// The selection of clients that the lists, the labels and the export files
// share: the choices of the list dialog (kept for the whole run), the column
// choice, the check of the choices before a job, the record range and the
// record loop over the client file with the test of each record.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/ShortString.h"
#include "store/record/KadRecord.h"

using platform::ShortString;

constexpr int LijstKolommen = 15;

// Which criteria take part in the current job; set by BereidSelectieVoor.
struct TSelectieActief {
  bool Inspectie = false;
  bool PlanMaand = false;
  bool UitstelMaand = false;
  bool Assistent = false;
  bool Verzonden = false;
  bool Regeling = false;
  bool KlantTypen = false;
};

struct TLijstSelectie {
  ShortString<40> Inspectie;  // "nnn naam"; empty: any
  ShortString<8> Assistent;   // pattern for the first user field; empty: any
  int32_t VanRecord = 0, TotRecord = 0;  // 0: open
  int32_t PlanMaand = 0;
  int32_t UitstelMaand = 0;
  // "0" none, "1" in the extension scheme, "2" all clients.
  ShortString<1> Regeling;
  // "0" none, "1" sent this month, "2" sent so far, "3" still to be sent.
  ShortString<1> Verzonden;
  // The letters p, o, d, v of the ticked type boxes, in that order.
  ShortString<4> KlantTypen;
  ShortString<1> Uitvoer;        // "p" printer, "b" file, "s" screen
  ShortString<1> VolgOrde;       // "g" sorted, "n" unsorted
  ShortString<1> Richting;       // "s" portrait, "l" landscape
  ShortString<1> LetterGrootte;  // "n" normal, "k" small
  ShortString<1> ExportFormaat;  // "1".."4"
  TSelectieActief Actief;
  uint16_t Positie = 0, EindPositie = 0;
  uint16_t AantalGevonden = 0;
  int32_t RecordNummer = 0;  // 1-based number of the record being printed
  TKadRecord Buffer;         // the record being examined
};

// The run-long choices; the dialog binds its controls to them.
extern TLijstSelectie LijstSelectie;
// The four type boxes "j"/"n": private person, entrepreneur, director-shareholder, company.
extern ShortString<1> TypeParticulier, TypeOndernemer, TypeDga, TypeVennootschap;
// The fifteen column flags "j"/"n" in the order of the printed columns.
extern std::array<ShortString<1>, LijstKolommen> KolomKeuze;
// The marked copy: "*" for a chosen column, else empty; made before each list or export.
extern std::array<std::string, LijstKolommen> GekozenKolommen;

// The start values: type boxes "j", output "s", portrait, normal font.
void LijstSelectieStart();
// Marks the chosen columns in GekozenKolommen.
void MarkeerGekozenKolommen();
// The letters of the ticked type boxes.
std::string KlantTypenTekst();

// Checks the range and sets the active criteria; false (and no criterion
// active) when the client file is empty, the lower record number lies beyond
// the record count or the upper one below the lower one.
bool BereidSelectieVoor();
// The first and last position of the loop, the file before the first record,
// the found count 0.
void ZetRecordBereik();

// Whether the record passes every active criterion; it gets its day number
// of the return-sent date, and type "p" when it has none while the types are
// tested. A passing record counts in AantalGevonden.
bool KlantVoldoet(TLijstSelectie& selectie, TKadRecord& record);

// Reads the record of list position pos into the buffer: sorted through the
// list index (RecordNummer that entry + 1), unsorted the file's record pos.
// False for an index entry that cannot be read; an I/O error raises
// platform::EInOutError.
bool LeesLijstRecord(TLijstSelectie& selectie, int32_t pos);

// The record loop from Positie to EindPositie: each record that passes goes
// to `uitvoer` (with Positie and RecordNummer set). Before each position is
// read, its progress text "Bezig met record: <positie>" and the window kept
// alive.
void DoorloopSelectie(TLijstSelectie& selectie, const std::function<void(const TKadRecord&)>& uitvoer);
