// The state of the consultants' extension scheme for one process: the batch
// kind and who runs it, the selection, the counters and lists that the send
// reports print, the sender block and the per-client block that the extension
// request writer turns into the message.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/ShortString.h"
#include "platform/core/StringList.h"
#include "store/record/KadRecord.h"

using platform::ShortString;

// Batch kinds: extension requests and designated items; the multi-client
// dialog may set others (3 is written as 0 with period 41).
enum : uint8_t { UitstelBatch = 0, AanwijspostenBatch = 2, VpbTweedeBoekjaarBatch = 3 };

// What the writer sends about the office and its contact person.
struct TZenderGegevens {
  ShortString<14> BerichtId;
  ShortString<5> FormCode;
  ShortString<9> Bsn;
  ShortString<6> Becon;
  ShortString<10> Voorletters;
  ShortString<10> Tussenvoegsel;
  ShortString<40> Achternaam;
  ShortString<15> Telefoon;
  ShortString<1> Terugkoppeling;
};

// One client of the message.
struct TGegsKlantUi {
  ShortString<4> Jaar;
  ShortString<1> Belastingmiddel;  // "1" income tax, "0" corporate tax
  ShortString<9> FiscaalNummer;
  ShortString<10> Voorletters;
  ShortString<10> Tussenvoegsel;
  ShortString<40> Naam;
  ShortString<8> BoekjaarBegin;
  ShortString<8> BoekjaarEinde;
  ShortString<1> VerzoekCode;
  std::string Motivering;  // only with request code "6"
};

// A client the batch rule left out: its reason and its listing line.
struct TUitgeslotenKlant {
  int32_t Reden = 0;
  std::string Regel;
};

// A fiscal number already in the batch with its 0-based record number.
struct TBatchNummer {
  std::string FiscaalNummer;
  int32_t RecordNummer = -1;
};

struct TUitstelRegeling {
  uint8_t BatchSoort = UitstelBatch;
  // Set while the send-file dialog runs the batch over all clients; clear for
  // the multi-client dialog, which passes its selection.
  bool DialoogVlag = false;
  // The clients marked in the client list: 0-based record numbers, in list order.
  std::vector<int32_t> Selectie;

  std::string VerzendDatum;          // ddmmyyyy; today when a batch starts without one
  std::string TerugkoppelingKeuze = "L";
  std::string InleverDatum;          // designated items: the deadline date
  // The send dialog's report of a run: "p" printer, "s" screen, "b" a text
  // file of this name in the client file's folder.
  std::string RapportUitvoer = "s";
  std::string RapportNaam = "Rapport.txt";
  // The feedback file to read: its type "1" - "4" and the folder it is read from.
  std::string TerugkoppelType = "1";
  std::string TerugkoppelMap;

  // The selection test and the count of designated items.
  int32_t AantalGevonden = 0;
  std::string LaatsteFiscaalNummer;
  // The batch.
  int32_t AantalInBestand = 0;
  int32_t AantalUitgesloten = 0;
  std::array<int32_t, 13> PerReden{};  // 1 - 12
  int32_t AantalVerzoeken = 0;
  int32_t AantalOndernemers = 0;
  int32_t AantalVennootschappen = 0;

  std::vector<TUitgeslotenKlant> Uitgesloten;
  std::vector<TBatchNummer> InBatch;
  // Sent, but their record could not be marked as requested.
  std::vector<std::string> NietGemarkeerd;
  // The first free-text list (the report of the current file of the selection
  // pass) and the second (the report of the whole run).
  platform::TStringList BestandVerslag;
  platform::TStringList TotaalVerslag;

  TZenderGegevens Zender;
  std::string ProgrammaVersie;  // SoftwarePackageVersion; the main window's when empty
};
extern TUitstelRegeling UitstelRegeling;

// The state of the unit's start: empty lists, no send date, feedback "L",
// batch kind 0, counters 0.
void HerstelUitstelRegeling();

// The reset operations of a new batch.
void WisVerzoekTellers();
void WisRedenTellers();
void WisBlokTellers();

// Kinds 0 and 3: the sender block from the office data (identification left
// empty for the writer); other kinds leave it as it is.
void VulZenderGegevens(uint8_t soort);
// The client block of the record; counts the request (and the entrepreneurs
// of type "o" and companies of type "v").
void VulKlantGegevens(const TKadConstView& record, TGegsKlantUi& blok);
// The request code of an extension choice: "a" 6, "d" 4, "m" 9, else 1.
std::string UitstelVerzoekCode(const std::string& keuze);

// The listing line of a client: the formatted fiscal number in 11 characters,
// three blanks and the display name.
std::string UitstelKlantRegel(const TKadConstView& record);
// Counts an exclusion with its reason (1 - 12) and lists the client.
void VoegUitgeslotenToe(const TKadConstView& record, int32_t reden);
// Whether the fiscal number is already in the batch.
bool InBatch(const std::string& fiscaalNummer);

// The program's version text of the messages and reports.
std::string UitstelProgrammaVersie();
