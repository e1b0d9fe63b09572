/*
 * Serves cell texts from a one-record cache, so the cells of one row share a single read, except
 * in row 0.
 */
#include "mainwindow/core/KlantLijstBron.h"

#include "mainwindow/core/KlantLijstTeksten.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/KlantIndex.h"
#include "store/clientfile/UitstelBestand.h"

const TKadRecord& TKlantLijstBron::Record(int32_t rij) {
  // Row 0 is read every time because RijInBuffer is also 0 at the start and after Wis, when the
  // buffer holds no row.
  if (rij == 0 || rij != RijInBuffer) {
    RijInBuffer = rij;
    RijRecNr = RecNrUitIndex(rij);
    ++Gelezen;
    try {
      LeesKadVanDisk(RijRecord, rij + 1, false);
    } catch (...) {
      // The buffer was cleared: read the row again next time.
      RijInBuffer = -1;
      throw;
    }
  }
  return RijRecord;
}

std::string TKlantLijstBron::CelTekst(int32_t kolom, int32_t rij) {
  const TKadRecord& r = Record(rij);
  return KlantLijstCelTekst(kolom, rij, RijRecNr, r);
}

void TKlantLijstBron::Wis() {
  WisKlantRecordBuffer(RijRecord);
  RijInBuffer = 0;
  RijRecNr = 0;
}
