// The choices and the state of an import or conversion run: what the
// conversion and import dialog chose, the counters and texts the drivers keep,
// the key list of the client file, and last year's record being converted.
// The year choice JaarKeuze and the column DravKolom are in DravPosten.h.
#pragma once
#include <cstdint>
#include <string>

#include "framework/core/IDStringList.h"
#include "platform/core/ShortString.h"
#include "platform/core/StringList.h"
#include "store/record/KadRecord.h"

// Purpose of the import: "u" extension, "v" VA.
extern std::string DravDoel;
extern std::string QebDoel;
// For purpose "u": "n" name and address only, "p" name, address and figures.
extern std::string DravUitstelDeel;
extern std::string QebUitstelDeel;
// For purpose "v": "c" figures only, "p" name, address and figures.
extern std::string DravVaDeel;
extern std::string QebVaDeel;
// The return being imported, without extension.
extern platform::ShortString<255> DravAangifteNaam;
extern platform::ShortString<255> QebAangifteNaam;
// The sibling programs' return folders, each ending in "/".
extern std::string DravDitJaarMap;
extern std::string DravVorigJaarMap;
extern std::string QebDitJaarMap;
extern std::string QebVorigJaarMap;
// Clients written by the running job.
extern int32_t AantalGeimporteerd;
// "Gegevens overschrijven" (the dialog's default) or the question the drivers set.
extern std::string OverschrijfTekst;
// What a driver call writes.
constexpr uint8_t ImportNaw = 0, ImportCijfers = 1, ImportNawEnCijfers = 2, ImportNiets = 3;
extern uint8_t DravImportSoort;
extern uint8_t QebImportSoort;
// Sorted client keys (nine digits), each owning the 1-based record number of
// its client; duplicates ignored.
extern TIDstringlist ZoekRecordLijst;
// Last year's record being converted.
extern TKadRecord VorigJaarKlant;
// The job's list of overwritten clients, one line per overwrite added by the
// drivers; none while no job has set it (not owned).
extern platform::TStringList* OverschrijfLijst;

// The year of the dialog's year choice: "2" for index 1, else "1".
std::string JaarKeuzeTekst(int32_t index);

// The free bytes of the file system that holds the folder `station` (a drive
// is the mount point that holds a folder); an empty text means the current
// folder; -1 when the folder does not exist.
int64_t VrijeRuimteOpStation(const std::string& station);
