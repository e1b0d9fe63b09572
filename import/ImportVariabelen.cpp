/*
 * Defines the globals that carry the choices and progress of an import between the dialog, the
 * jobs and the drivers, with two small helpers for the year and the disk space. This is plain
 * shared state without locking, so only one job at a time can use it.
 */
#include "import/ImportVariabelen.h"

#include "platform/core/Drives.h"

std::string DravDoel;
std::string QebDoel;
std::string DravUitstelDeel;
std::string QebUitstelDeel;
std::string DravVaDeel;
std::string QebVaDeel;
platform::ShortString<255> DravAangifteNaam;
platform::ShortString<255> QebAangifteNaam;
std::string DravDitJaarMap;
std::string DravVorigJaarMap;
std::string QebDitJaarMap;
std::string QebVorigJaarMap;
int32_t AantalGeimporteerd = 0;
std::string OverschrijfTekst = "Gegevens overschrijven";
uint8_t DravImportSoort = ImportNiets;
uint8_t QebImportSoort = ImportNiets;
TKadRecord VorigJaarKlant;
platform::TStringList* OverschrijfLijst = nullptr;

TIDstringlist ZoekRecordLijst;

namespace {

// After ZoekRecordLijst in this unit, so made after it.
[[maybe_unused]] const bool gLijstGesorteerd = [] {
  // Runs once at start-up, so keys added later meet a sorted list.
  ZoekRecordLijst.Duplicates = false;
  ZoekRecordLijst.SetSorted(true);
  return true;
}();

}  // namespace

std::string JaarKeuzeTekst(int32_t index) { return index == 1 ? "2" : "1"; }

int64_t VrijeRuimteOpStation(const std::string& station) { return platform::VrijeRuimte(station); }
