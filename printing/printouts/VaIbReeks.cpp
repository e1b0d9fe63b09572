/*
 * Prints the VA income-tax printout for one client or for a run over the client list.
 * PrintVaIbReeks picks the way by the sign of EersteBiljet; on both ways a row is first read into
 * the shared record Kad and then printed by a routine that takes no client argument, so the read
 * must succeed before the print. The three type filters are shared flags, consulted for each row
 * that the run could read.
 */
#include "printing/printouts/VaIbReeks.h"

#include <exception>

#include "framework/core/StrTypes.h"
#include "printing/RapportStatus.h"
#include "printing/printouts/VaIbVolledig.h"
#include "printing/printouts/VaVpbReeks.h"
#include "store/VaVerzendOpties.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/Voortgang.h"
#include "store/record/KadRecord.h"

bool AlleenOndernemers = false;
bool AlleenParticulieren = false;
bool AlleenDgas = false;

namespace {

// Reads list row `rij` into Kad without lock; false when it cannot be read.
bool LeesRij(int32_t rij) {
  try {
    return LeesKadVanDisk(Kad, rij, false);
  } catch (const std::exception&) {
    return false;
  }
}

void PrintKlant() {
  VerzendverslagIb = false;
  PrintVaIbVolledig();
}

// The progress of the loading, ended also after an error.
class TVoortgangGetoond {
 public:
  TVoortgangGetoond() { ToonVoortgang(true, "Inladen van VA-gegevens"); }
  ~TVoortgangGetoond() { VerbergVoortgang(); }
  TVoortgangGetoond(const TVoortgangGetoond&) = delete;
  TVoortgangGetoond& operator=(const TVoortgangGetoond&) = delete;
};

}  // namespace

bool TypeInVaIbReeks(const std::string& type) {
  if (!AlleenOndernemers && !AlleenParticulieren && !AlleenDgas) return true;
  return (type == "o" && AlleenOndernemers) || (type == "p" && AlleenParticulieren) || (type == "d" && AlleenDgas);
}

void PrintVaIbReeks() {
  const int32_t nummer = EersteBiljet;
  if (nummer < 0) {
    ToonMelding("Sorteernummer kan niet kleiner dan 1 zijn.", platform::mtError, platform::mbOKOnly, 0);
    return;
  }
  if (nummer > 0) {
    if (!LeesRij(nummer)) return;
    // Changed after the read, so a row that cannot be read leaves the address-page setting as it
    // was.
    MetNAWVoorblad = "n";
    PrintKlant();
    return;
  }
  TVoortgangGetoond voortgang;
  BeginKlantDoorloop(40, "");
  const int32_t aantal = AantalKlantRecords;
  for (int32_t i = 1; i <= aantal; ++i) {
    ZetVoortgangProcent(Procent(i, aantal));
    if (!LeesRij(i)) continue;
    const std::string type = Kad.KlantSoort();
    // Type "v" needs its own test because TypeInVaIbReeks lets every type through when no filter
    // is ticked.
    if (!TypeInVaIbReeks(type) || type == "v") continue;
    PrintKlant();
    ++DocumentNummer;
  }
}
