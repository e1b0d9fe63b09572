/*
 * Splits the bytes into a lock file and a status list, reads the list with LeesLockStand and again
 * with LeesZonderLock, then runs the field readers and ZelfdeBericht over the records.
 */
#include <string>

#include "filing/sending/StatusLijst.h"
#include "fuzz/BestandsProeven.h"
#include "fuzz/ProefMap.h"

TStatusLijstProef LeesStatusLijstProef(const uint8_t* data, size_t grootte) {
  TStatusLijstProef proef;
  const std::string map = ProefMap("status");
  // With first byte 37 and 10 bytes in all, min(37 % 16, 9) gives 5 lock bytes and leaves 4 for
  // the list.
  size_t lock = grootte > 0 ? std::min<size_t>(data[0] % 16, grootte - 1) : 0;
  const uint8_t* rest = grootte > 0 ? data + 1 + lock : data;
  size_t restGrootte = grootte > 0 ? grootte - 1 - lock : 0;
  SchrijfProefBestand(map + "Sended.inf", grootte > 0 ? data + 1 : data, lock);
  SchrijfProefBestand(map + "Sended.bpi", rest, restGrootte);
  // The retries' pauses of an empty lock file would only slow the walk.
  StatusLijstKlok().Pauze = [](int32_t) {};
  TStatuslijst lijst;
  lijst.SetFileNaam(map + "Sended.bpi");
  lijst.ReadLijst(LeesLockStand, true);
  proef.inGebruik = lijst.InGebruik();
  proef.gelezen = lijst.ReadLijst(LeesZonderLock, true);
  for (int32_t i = 0; i < lijst.Count(); ++i) {
    ++proef.records;
    const TStatusRec& r = lijst[i];
    r.Tekst(StatusVeld::FiNummer);
    r.Tekst(StatusVeld::Fouttekst);
    r.Tekst(StatusVeld::Verwerkdatum);
    r.Int(StatusVeld::ProgramID);
    if (i > 0) ZelfdeBericht(r, lijst[i - 1]);
  }
  // Without this the empty Pauze would outlast the call.
  HerstelStatusLijstKlok();
  return proef;
}
