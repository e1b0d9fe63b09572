// Reading the tax authority's feedback on the extension batches: the main
// feedback file (granted extensions and the delivery schedule) and the three
// files of returns not received. Every record is checked, the granted
// extensions are applied to the clients, the schedule targets are set and
// the four lists that the feedback report prints are filled. Clients are
// found through a fiscal-number index built once per reading.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/StringList.h"
#include "store/record/KadRecord.h"

// The feedback files by index 0 - 3 (the dialog's choice "1" - "4").
enum : int32_t { tkHoofdbestand = 0, tkBcnMsg1 = 1, tkBcnMsg2 = 2, tkBcnNoa = 3 };
inline constexpr int32_t TerugkoppelRecordLengte = 193;

// The fields of one checked record.
struct TTerugkoppelRecord {
  std::string Soort;
  std::string FiscaalNummer;
  std::string Naam;           // the first 30 characters
  std::string BoekjaarBegin;  // yyyymm
  std::string BoekjaarEinde;  // yyyymm
  std::string Vlag;           // "0": a date follows
  std::string Datum;          // yyyymmdd
  int32_t Slot = 0;           // kind "3"
  std::string Tekst;
  int32_t Aantal = 0;
};

// What one reading leaves for the report.
struct TUitstelTerugkoppeling {
  int32_t BestandIndex = tkHoofdbestand;
  // A: field changes, or returns not received; B: scheme changes, or unknown
  // numbers; C: clients not recognised; D: deviating values.
  platform::TStringList LijstA, LijstB, LijstC, LijstD;
  int32_t Verleend = 0;      // granted (message files: returns not received)
  int32_t Onbekend = 0;      // numbers no client has (message files)
  int32_t NietGevonden = 0;  // main file: numbers no client has
  int32_t InGebruik = 0;     // main file: clients locked elsewhere
  bool LeesFout = false;
  bool Fout = false;
  // The nine-digit numbers of the main file's kind "2" records.
  std::vector<std::string> CdNummers;
  // The first row (1-based, list order) of each nine-digit fiscal number.
  std::unordered_map<std::string, int32_t> NummerIndex;
  bool IndexGebouwd = false;
  // The texts of the kind "3" records by slot (1 - 25 at 0 - 24).
  std::array<std::string, 25> SlotTeksten{};
};
extern TUitstelTerugkoppeling UitstelTerugkoppeling;

// The name in lower case with the first character and each one after a blank
// or "-" (itself no blank or "-") in upper case; at most 79 characters.
std::string NaamMetHoofdletters(const std::string& naam);
// A company (type "v") with its book-year begin or end filled.
bool HeeftVpbBoekjaar(const TKadConstView& record);
// True after the error message when the file does not exist.
bool BestandOntbreekt(const std::string& bestand);

// The fiscal-number index over the client list (rows read without lock);
// built by the reading, or by ZoekKlantOpNummer when none is there.
void BouwNummerIndex();
// The first client in list order whose fiscal number as nine digits is the
// number's: rij -1 when none has it; else rij 0 and the client read into Kad
// (with lock for the main file, without for the message files), and rij its
// 1-based row and true when that read succeeded.
bool ZoekKlantOpNummer(const std::string& nummer, int32_t& rij);

// Checks one line of the file of index `bestand` against the sender's Becon
// number: 0 and the fields in `rec`, or the last error found (1 Becon,
// 2 kind, 3 separator, 4 length) with its text. A short line never reads past
// its end: its separator is missing (3).
int32_t ControleerTerugkoppelRecord(const std::string& regel, int32_t bestand, TTerugkoppelRecord& rec,
                                    std::string& tekst);
// Applies one checked record.
void VerwerkTerugkoppelRecord(const TTerugkoppelRecord& rec);

// Reads and applies the file of index UitstelTerugkoppeling.BestandIndex in
// `map` (its name matched without regard to case); true when no read or
// record error occurred.
bool InlezenEnVerwerkenTerugkoppelDiskette(const std::string& map);
// The dialog's entry: the file of the feedback type chosen (UitstelRegeling)
// in the feedback folder; for the main file the schedule read before and
// written after. False (reported) on any failure; nothing without a choice.
bool LeesTerugkoppeling();
