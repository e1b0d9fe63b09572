/*
 * Walks the client list row by row, derives the status marks again for a record it could lock, and
 * collects a text line per changed field. A row goes from index to record number, then through a
 * locked read into Kad, a snapshot of the old values, BepaalVaStatus, the comparison and the write
 * back. Kad is the working buffer throughout, so the client that was current has to be read into
 * it again at the end. A refused lock costs that row alone, while an exception ends the pass after
 * the same closing steps.
 */
#include "store/clientfile/StatusHerberekening.h"

#include "framework/core/ProgrammaIni.h"
#include "framework/core/Resultaten.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "framework/core/VoortgangsWeergave.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/KlantHulp.h"
#include "store/clientfile/KlantIndex.h"
#include "store/clientfile/LockBestanden.h"
#include "store/clientfile/StatusVelden.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"
#include "store/record/KadRecord.h"

void UitstelStatusKort(int32_t status, std::string& tekst) {
  switch (status) {
    case 1: tekst = "gevraagd"; break;
    case 2: tekst = "toegekend"; break;
    case 3: tekst = "afgewezen"; break;
    default: tekst = "geen"; break;
  }
}

namespace {

std::string Kort(int32_t status) {
  std::string t;
  UitstelStatusKort(status, t);
  return t;
}

// The number plus a space is cut to 10 characters, so a 9-digit number keeps its space (9 + 1 =
// 10); a shorter one is not padded.
std::string RijLabel(const TKadRecord& record) {
  const TKadConstView k(record);
  std::string label = k.FiscaalNummer() + " ";
  if (label.size() > 10) label.resize(10);
  const std::string naam = KiesTekstOpKlantType(k.KlantSoort(), k.Achternaam(), k.Bedrijfsnaam());
  return label + KapAf(naam, 30);
}

}  // namespace

void THerberekening::HerberekenAlleRecords() {
  AantalGewijzigdeVelden = 0;
  AantalRecordsGewijzigd = 0;
  AantalGelezen = 0;
  InGebruik.Clear();
  Wijzigingen.Clear();
  InitVoortgang("", 100, false);
  auto sluit = [&] {
    SluitVoortgang();
    // HuidigeRij counts from 0 and LeesKadVanDisk from 1; the range check skips the reread when
    // there is no current row.
    if (AantalKlantRecords > 0 && HuidigeRij >= 0 && HuidigeRij < AantalKlantRecords)
      LeesKadVanDisk(Kad, HuidigeRij + 1, false);
  };
  // Each client's VA checks ask the same settings: read once for the pass.
  TInstellingenDoorloop instellingen;
  try {
    int32_t rij = 1;
    ZoekBeginUitstelBestand();
    // The records on disk, counted once: the pass reaches no further.
    int64_t recordsOpDisk = 0;
    UitstelBestand.Grootte(recordsOpDisk);
    // The row must lie within both counts: recordsOpDisk is fixed for the pass, AantalKlantRecords
    // is a global that can change meanwhile. An empty StopGevraagd means no stop.
    while (rij <= recordsOpDisk && rij <= AantalKlantRecords && !(StopGevraagd && StopGevraagd())) {
      // One look-up in the index a row: the read, the write and the unlock
      // reach the same record.
      const int32_t recNr = RecNrUitIndex(rij - 1);
      // The old values are the stored ones: the locked read runs no VA
      // computation, BepaalVaStatus below runs it once.
      std::string oudFout, oudInvul;
      int32_t oudStatus = 0, oudGevuld = 0;
      const bool gelezen = LockEnLeesKadVanRecord(Kad, recNr);
      if (gelezen) {
        // Taken before BepaalVaStatus overwrites these same fields in Kad.
        oudFout = Kad.UitstelFout();
        oudStatus = Kad.UitstelStatus();
        oudInvul = Kad.VaKeuze(5044);
        oudGevuld = Kad.VaIbBedrag(1185);
      }
      std::string label;
      if (gelezen) {
        label = RijLabel(Kad);
      } else {
        // A refused lock leaves Kad empty: the line names the client as it is
        // on disk.
        TKadRecord opDisk;
        // When this read fails too, the row is still listed as in use.
        try {
          LeesKadVanRecord(opDisk, recNr, false);
        } catch (const std::exception&) {
        }
        label = RijLabel(opDisk);
        InGebruik.Add(label + " " + " is in gebruik. De status kon niet berekend worden");
      }
      if (gelezen) {
        ++AantalGelezen;
        try {
          // On a throw the lock is released by its 1-based number, while recNr counts from 0:
          // position 4 is lock 5.
          BepaalVaStatus(Controles);
        } catch (...) {
          // The pass ends here: the client's lock does not stay behind.
          UnlockRecord(UitstelBestandsnaam(), recNr + 1);
          throw;
        }
        bool gewijzigd = false;
        // Counts fields; the record is counted once, further down. A client whose medium and
        // UitstelFout both change adds 2 to AantalGewijzigdeVelden and 1 to
        // AantalRecordsGewijzigd.
        auto regel = [&](const std::string& tekst) {
          ++AantalGewijzigdeVelden;
          gewijzigd = true;
          Wijzigingen.Add(label + " " + tekst);
        };
        if (Kad.VerzendMedium() == std::string("e")) {
          Kad.VerzendMedium() = "d";
          regel("Aangifte medium was BAPI, is nu Digipoort");
        }
        const std::string fout = Kad.UitstelFout();
        if (fout != oudFout) regel("Uitstel mag met Zendra was '" + oudFout + "', is nu '" + fout + "'");
        const int32_t status = Kad.UitstelStatus();
        if (status != oudStatus)
          regel("Uitstel status was '" + Kort(oudStatus) + "', is nu '" + Kort(status) + "'");
        const std::string invul = Kad.VaKeuze(5044);
        if (invul != oudInvul) regel("VA invulfout was '" + oudInvul + "', is nu '" + invul + "'");
        const int32_t gevuld = Kad.VaIbBedrag(1185);
        if (gevuld != oudGevuld)
          regel("VA gevuld was '" + std::to_string(oudGevuld) + "', is nu '" + std::to_string(gevuld) + "'");
        if (gewijzigd) ++AantalRecordsGewijzigd;
        // Also done for a record without changes, because this write gives the lock back.
        SchrijfKadNaarRecord(Kad, recNr, true);
        if (ToonTelling)
          ToonTelling("Aantal records bewerkt: " + std::to_string(AantalRecordsGewijzigd) + " van " +
                      std::to_string(AantalKlantRecords));
      }
      ++rij;
      ZetVoortgang(AantalKlantRecords > 0 ? static_cast<int32_t>(static_cast<int64_t>(rij) * 100 / AantalKlantRecords)
                                          : 0);
      HoudVensterLevend();
    }
    if (InGebruik.Count() > 0)
      ToonResultaten(InGebruik,
                     std::to_string(InGebruik.Count()) + " records zijn in gebruik en konden niet aangepast worden.");
    if (Wijzigingen.Count() == 0)
      TerugMelding("Geen records bijgewerkt. De weergave van de doorlopen records blijft hetzelfde",
                   platform::mtInformation, platform::mbOKOnly, 0);
    else
      ToonResultaten(Wijzigingen, std::to_string(AantalGewijzigdeVelden) + " velden in " +
                                      std::to_string(AantalRecordsGewijzigd) + " records bijgewerkt");
  } catch (...) {
    // A failure while closing is swallowed, so the rethrow below still carries the error that
    // ended the pass.
    try {
      sluit();
    } catch (...) {
    }
    throw;
  }
  sluit();
}
