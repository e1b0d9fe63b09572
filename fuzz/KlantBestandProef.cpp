/*
 * Splits the input into a list index, a lock table and a client file, writes the three and opens
 * them through the client store. Each row is then read, indexed and computed, and record 1 is
 * locked and released. The store keeps its folders, open files and current record in globals, so
 * the order of closing, setting and opening matters.
 */
#include <exception>
#include <string>

#include "fuzz/BestandsProeven.h"
#include "fuzz/ProefMap.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/KlantIndex.h"
#include "store/clientfile/LockBestanden.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"
#include "store/record/KadRecord.h"
#include "store/va/BerekenVa.h"

namespace {

// The next count (mod 4096) and as many bytes after it.
const uint8_t* Deel(const uint8_t*& p, const uint8_t* eind, size_t& grootte) {
  grootte = 0;
  if (eind - p >= 2) {
    // Bytes 5 and 16 give 5 + 16 * 256 = 4101, and mod 4096 that is 5; with 3 bytes left it
    // becomes 3. A single remaining byte is no count: the part is empty and the byte stays for the
    // next one.
    grootte = (static_cast<size_t>(p[0]) | static_cast<size_t>(p[1]) << 8) % 4096;
    p += 2;
  }
  grootte = std::min(grootte, static_cast<size_t>(eind - p));
  const uint8_t* deel = p;
  p += grootte;
  return deel;
}

}  // namespace

TKlantBestandProef LeesKlantBestandProef(const uint8_t* data, size_t grootte) {
  TKlantBestandProef proef;
  const std::string map = ProefMap("klanten");
  // Files still open from an earlier call are closed before the folders change and their contents
  // are replaced.
  UitstelBestand.Sluit();
  SluitIndexBestand();
  UitstelMap = map;
  IndexMap = map;
  const uint8_t* p = data;
  const uint8_t* eind = data + grootte;
  size_t indexGrootte = 0, tabelGrootte = 0;
  const uint8_t* index = Deel(p, eind, indexGrootte);
  const uint8_t* tabel = Deel(p, eind, tabelGrootte);
  const std::string naam = UitstelBestandsnaam();
  SchrijfProefBestand(map + IndexBestandNaam, index, indexGrootte);
  SchrijfProefBestand(naam + "#", tabel, tabelGrootte);
  SchrijfProefBestand(naam, p, static_cast<size_t>(eind - p));
  if (OpenUitstelBestand(1) != 0) return proef;
  proef.records = AantalKlantRecords;
  if (OpenIndexBestand() == 0) {
    TKadRecord buffer;
    for (int32_t rij = 1; rij <= AantalKlantRecords; ++rij) {
      ++proef.rijen;
      try {
        LeesKadVanDisk(buffer, rij, false);
        for (int32_t kolom = 1; kolom <= 14; ++kolom) IndexSleutel(kolom, buffer);
        // BerekenVa takes no argument, so the row reaches it through the shared Kad.
        Kad = buffer;
        BerekenVa();
        ++proef.berekend;
      } catch (const std::exception&) {
        ++proef.geweigerd;
      }
    }
    if (AantalKlantRecords > 0 && LockEnLeesUitfileRecord(1)) UnlockRecord(naam, 1);
    IsErEenLock(naam);
    SluitIndexBestand();
  }
  SluitUitstelBestand(1);
  return proef;
}
