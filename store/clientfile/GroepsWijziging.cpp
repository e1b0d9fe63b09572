/*
 * Applies one chosen change to a run of client records, one at a time through the shared record
 * Kad. The two Pas routines stand on either side of BepaalStatusVelden: a new scheme is in the
 * record when the status fields are computed, while the other changes are made after that. The
 * record is written back last, so a row is stored with all its changes at once.
 */
#include "store/clientfile/GroepsWijziging.h"

#include <cmath>

#include "framework/core/StrTypes.h"
#include "framework/core/VoortgangsWeergave.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/LijstControles.h"
#include "store/clientfile/StatusVelden.h"

// VoerGroepsWijzigingUit does not ask this itself; without a date gwVerzenddatumVullen stores an
// empty request date.
bool GroepsWijzigingMistDatum(const TGroepsWijziging& w) {
  switch (w.Item) {
    case gwUitstelTotAanpassen:
      return w.UitstelTot.empty();
    case gwAfgewezen:
    case gwToegekend:
      return w.TerugkoppelDatum.empty();
    case gwVerzenddatumVullen:
      return w.AanvraagDatum.empty();
    default:
      return false;
  }
}

void PasRegelingToe(TKadRecord& r, const TGroepsWijziging& w) {
  if (w.Item != gwOpnemenInRegeling) return;
  r.UitstelRegeling() = w.Regeling;
  if (w.Regeling == "n") {
    r.UitstelTot() = "";
    r.UitstelAangevraagd() = "";
    r.UitstelVerzoekWijze() = "";
  }
}

void PasGroepsWijzigingToe(TKadRecord& r, const TGroepsWijziging& w) {
  switch (w.Item) {
    case gwPlanmaandInvullen:
      r.PlanMaandInlever() = w.PlanMaand;
      break;
    case gwPlanmaandLeeg:
      r.PlanMaandInlever() = 0;
      break;
    case gwUitstelTotVullen:
      if (r.UitstelTot().Str().empty()) {
        r.UitstelTot() = StandaardUitstelTot;
        r.OverigeDatum2() = StandaardUitstelTot;
      }
      break;
    case gwUitstelTotAanpassen:
      if (!w.UitstelTot.empty()) {
        r.UitstelTot() = w.UitstelTot;
        r.OverigeDatum2() = w.UitstelTot;
      }
      // Cleared even when no date was given and both dates above stay as they were.
      r.VerkortUitstel() = "";
      break;
    case gwVerzenddatumLeeg:
      r.UitstelAangevraagd() = "";
      r.UitstelVerzoekWijze() = "";
      r.UitstelTot() = "";
      break;
    case gwVerzenddatumVullen:
      r.UitstelAangevraagd() = w.AanvraagDatum;
      break;
    case gwAfgewezen:
      r.Terugkoppeling() = w.TerugkoppelDatum;
      r.UitstelRegeling() = "n";
      break;
    case gwToegekend: {
      const std::string regeling = r.UitstelRegeling();
      // With another scheme, such as "n", the record stays as it is here, but the run still writes
      // and counts it.
      if (regeling == "e" || regeling == "a" || regeling == "p") {
        r.Terugkoppeling() = w.TerugkoppelDatum;
        r.UitstelTot() = StandaardUitstelTot;
        r.OverigeDatum2() = StandaardUitstelTot;
      }
      break;
    }
    case gwTerugkoppeldatumLeeg:
      r.Terugkoppeling() = "";
      break;
    default:
      break;
  }
}

int32_t VoerGroepsWijzigingUit(int32_t boven, int32_t onder, const TGroepsWijziging& w,
                               const std::function<bool()>& doorgaan) {
  const int32_t aantal = onder - boven + 1;
  int32_t gewijzigd = 0;
  TLopendeVoortgang voortgang("Groepswijziging", 100);
  for (int32_t rij = boven; rij <= onder; ++rij) {
    // Four rows give 0, 25, 50 and 75. An empty range never enters the loop, so there is no
    // division by zero and the result is 0.
    const auto procent =
        static_cast<int32_t>(std::lround(static_cast<double>(rij - boven) / aantal * 100.0));
    // Position 0 would mean one step further: the bar starts there.
    if (procent > 0) ZetVoortgang(procent);
    // Asked before the read takes the lock, so stopping here leaves this row unlocked; rows
    // already written keep their change.
    if (doorgaan && !doorgaan()) break;
    if (!LeesKadVanDisk(Kad, rij + 1, true)) {
      ToonMelding("RecordNr: " + std::to_string(rij + 1) +
                      " is in gebruik bij iemand anders en kan niet aangepast worden",
                  platform::mtWarning, platform::mbOKOnly, 0);
      continue;
    }
    PasRegelingToe(Kad, w);
    TUitstelFoutSet fouten;
    BepaalStatusVelden(true, fouten);
    PasGroepsWijzigingToe(Kad, w);
    if (SchrijfKadNaarDisk(Kad, rij + 1, true)) ++gewijzigd;
  }
  ZetVoortgang(100);
  return gewijzigd;
}
