/*
 * Settles the three store folders, then opens the client file and after it the index; closing goes
 * the other way round. When the index does not open, the client file is closed again, so that it
 * is not left open by itself. The record in Kad and the flag KlantGelocked are shared state: a
 * held client has to be written before its file closes.
 */
#include "mainwindow/KlantOpslagStart.h"

#include "framework/core/Datum.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/Instellingen.h"
#include "framework/core/Mappen.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/TressomaIni.h"
#include "store/va/FiscParameters.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/clientfile/KlantIndex.h"
#include "store/allowances/Toeslagen.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"

namespace {

// The folder under the key, or a folder of that name under the settings root
// when the key is empty; made when missing. Empty when it cannot be made.
std::string Map(TTressomaINI& ini, const char* sleutel, const char* standaard) {
  std::string map = ini.ReadString(kProgrammaSectie, sleutel, "");
  bool nieuw = map.empty();
  if (nieuw) map = GeefInstellingenRoot() + standaard;
  map = MetBackslash(map);
  std::string melding;
  if (!EnsureDir(map, melding)) {
    MeldFout("Fout bij opstarten:\r\n" + melding);
    return {};
  }
  // Written back after the folder exists, so a failed creation leaves the key empty and the next
  // start tries the default again.
  if (nieuw) ini.WriteString(kProgrammaSectie, sleutel, map);
  return map;
}

}  // namespace

bool StartKlantOpslag(TTressomaINI& ini) {
  ProgrammaDatum = Vandaag();
  InitFiscDat();
  std::string uitstel = Map(ini, "Dir_Uitstel", "Uitstel");
  std::string lokaal = Map(ini, "Dir_Lokaal", "Lokaal");
  std::string kantoor = Map(ini, "Dir_Kantoor", "Kantoor");
  if (uitstel.empty() || lokaal.empty() || kantoor.empty()) return false;
  // The globals change once the three folders are there; one failure leaves them as they were.
  UitstelMap = uitstel;
  IndexMap = lokaal;
  KantoorMap = kantoor;
  if (!OpenUitstelBestandOk(0)) return false;
  if (int32_t r = OpenIndexBestand(); r != 0) {
    MeldFout("Fout bij opstarten:\r\nIndexbestand " + IndexMap.Str() + IndexBestandNaam + " niet te openen (I/O-fout " +
             std::to_string(r) + ")");
    SluitKlantBestand(0);
    return false;
  }
  return true;
}

void StopKlantOpslag() {
  SluitIndexBestand();
  SluitKlantBestand(0);
}

bool HeropenKlantOpslag() {
  if (AantalKlantRecords > 0 && KlantGelocked) SchrijfKadNaarDisk(Kad, 0, HuidigeRij + 1, true, 0);
  // Cleared whatever the write gave, unlike in SchrijfEnUnlockKlant: the file is closed next and
  // may be opened from another folder.
  KlantGelocked = false;
  StopKlantOpslag();
  if (!OpenUitstelBestandOk(0)) return false;
  if (int32_t r = OpenIndexBestand(); r != 0) {
    MeldFout("Indexbestand " + IndexMap.Str() + IndexBestandNaam + " niet te openen (I/O-fout " + std::to_string(r) +
             ")");
    SluitKlantBestand(0);
    return false;
  }
  return true;
}

void SchrijfEnUnlockKlant() {
  if (KlantGelocked && AantalKlantRecords > 0 && SchrijfKadNaarDisk(Kad, 0, HuidigeRij + 1, true, 0))
    KlantGelocked = false;
}
