/*
 * Walks a range of client records within one print job and prints the corporate-tax form of those
 * that pass the tax-office and kind filters. PrintVaVpbReeks turns the globals EersteBiljet and
 * LaatsteBiljet into a TReeks, Doorloop reads the records in order, and Selectie tests the kind,
 * prints and counts. The caller sets the range, BiljetSoort and the output kind beforehand. The
 * flag gevonden travels back out and decides whether the closing message appears.
 */
#include "printing/printouts/VaVpbReeks.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "framework/core/StrTypes.h"
#include "printing/AfdrukTaak.h"
#include "printing/RapportStatus.h"
#include "printing/printouts/VaVpbFormulier.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/KlantToetsen.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/Voortgang.h"

int32_t EersteBiljet = 0;
int32_t LaatsteBiljet = 0;
platform::ShortString<1> BiljetSoort;

namespace {

// The batch counts its records in 16 bits.
constexpr int32_t MaxReeksRecords = 65535;
// Above this many records the pass shows its progress.
constexpr int32_t VoortgangVanaf = 50;

struct TReeks {
  int32_t huidig = 1;
  int32_t laatste = 0;
  bool gevonden = false;
};

// Whether a client of `type` passes the kind filter.
bool SoortPast(const std::string& soort, const std::string& type) {
  // Anything but "o" and "v" passes here; a filter letter outside the known ones lets everyone
  // through below.
  if (soort.empty() || soort == "p") return type != "o" && type != "v";
  if (soort == "o" || soort == "v") return type == soort;
  return true;
}

void Selectie(TReeks& reeks, const TKadRecord& klant) {
  const std::string soort = BiljetSoort;
  if (!SoortPast(soort, klant.KlantSoort())) return;
  // Under filter "o" or "p" a match prints nothing here but still counts as found, so the closing
  // message stays away.
  if (soort == "v") PrintVaVpbFormulier(klant);
  reeks.gevonden = true;
  ++DocumentNummer;
}

// The progress display restored, also after an error.
class TVoortgangGetoond {
 public:
  explicit TVoortgangGetoond(bool aan) : aan_(aan) {
    if (aan_) ToonVoortgang(true, "Doorzoeken van het bestand:");
  }
  ~TVoortgangGetoond() {
    if (aan_) VerbergVoortgang();
  }
  TVoortgangGetoond(const TVoortgangGetoond&) = delete;
  TVoortgangGetoond& operator=(const TVoortgangGetoond&) = delete;

 private:
  bool aan_;
};

void Doorloop(TReeks& reeks) {
  TVoortgangGetoond voortgang(reeks.laatste > VoortgangVanaf);
  // Built before NulBlanco changes, so it sees the value from before the pass; keep this order.
  TInstellingTerug nulBlanco(NulBlanco);
  NulBlanco = true;
  const int32_t eerste = reeks.huidig;
  // For records 101 to 200 this is 100; after record 150, huidig is 151 and the share is 50 of
  // 100.
  const int32_t totaal = reeks.laatste - eerste + 1;
  BeginKlantDoorloop(40, "");
  TKadRecord klant;
  while (reeks.huidig <= reeks.laatste) {
    // PrintVaVpbReeks has limited laatste to AantalKlantRecords, so this is reached only when that
    // count shrinks during the pass.
    if (reeks.huidig > AantalKlantRecords) {
      ToonMelding("Het programma probeert voorbij einde bestand te lezen", platform::mtError, platform::mbOKOnly, 0);
      break;
    }
    bool gelezen = false;
    try {
      gelezen = LeesKadVanDisk(klant, reeks.huidig, false);
    } catch (const std::exception&) {
      gelezen = false;  // an unreadable record is skipped
    }
    if (gelezen && InGekozenInspectie(klant)) Selectie(reeks, klant);
    ++reeks.huidig;
    // The share of the pass's records done: 100 % after the last.
    if (reeks.laatste > VoortgangVanaf)
      ZetVoortgangProcent(Procent(reeks.huidig - eerste, totaal));
  }
}

}  // namespace

void PrintVaVpbReeks() {
  TReeks reeks;
  ZoekBeginUitstelBestand();
  const int32_t aantal = std::min(AantalKlantRecords, MaxReeksRecords);
  // A last number of 0 sets no limit.
  if (aantal > 0 && aantal >= EersteBiljet && (LaatsteBiljet == 0 || LaatsteBiljet >= EersteBiljet)) {
    reeks.laatste = aantal;
    // With 300 clients, numbers 20 and 40 give records 20 to 40; a last number of 0 or 500 leaves
    // the end at 300.
    if (LaatsteBiljet > 0 && LaatsteBiljet < aantal) reeks.laatste = LaatsteBiljet;
    if (EersteBiljet > 0) reeks.huidig = EersteBiljet;
    VoerAfdrukUit([&] { Doorloop(reeks); });
  }
  // Also reached when the range was refused and no job ran, as with a first number beyond the
  // file.
  if (!reeks.gevonden)
    ToonMelding("Geen schattingformulieren gevonden die aan selectie voldoen", platform::mtInformation,
                platform::mbOKOnly, 0);
}
