/*
 * Carries the sending module's statuses over to the clients. VerwerkStatusRec is the centre: it
 * turns a record's module status into a client status and calls the store routine that fits the
 * ProgramID. The Processing list is handled under its lock and loses the records that are done,
 * while the Archive, Sent and Accepted lists are read without lock and stay as they are.
 * UitstelBestandGevonden has to succeed first, since without a client file no record is applied.
 * Separate routines add a record to the waiting list and show that list as text.
 */
#include "filing/sending/StatusUpdates.h"

#include <array>
#include <exception>
#include <vector>

#include "filing/sending/ProgramIDs.h"
#include "filing/sending/StatusLijst.h"
#include "filing/sending/ZendraLijsten.h"
#include "framework/core/Datum.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/ProgrammaIni.h"
#include "framework/core/Resultaten.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "framework/core/TressomaIni.h"
#include "framework/core/VoortgangsWeergave.h"
#include "platform/core/Files.h"
#include "store/tables/AangifteJaar.h"
#include "store/clientfile/UitstelMappen.h"
#include "store/clientfile/VerzondenAangiften.h"

namespace {

const std::string kRegel = "\r\n";

// The module's statuses grouped by what they mean for the client.
struct TStatusGroep {
  uint8_t van, tot;
  int32_t klantStatus;
};
// The ranges join up from 0 to 255 without gap or overlap, so each status fits exactly one row,
// and a changed range must keep it so. Status 10 falls in 9 to 11 and gives 3.
constexpr std::array<TStatusGroep, 8> kStatusGroepen = {{
    {0, 0, 0},     // record left alone
    {1, 7, 2},     // on its way: "Wacht op ontvangstbevestiging"
    {8, 8, 1},     // sent and acknowledged: "Verzonden"
    {9, 11, 3},    // "Verzending niet gelukt"
    {12, 12, 0},
    {13, 13, 3},
    {14, 14, 1},
    {15, 255, 0},
}};

// The folder is tested first, so an unset folder counts as no client file without a look at the
// disk.
bool KlantBestandBekend() { return !UitstelMap.Str().empty() && platform::BestaatBestand(UitstelBestandsnaam()); }

// The program's own section of the program settings.
std::string ProgrammaSectie() { return std::string("Quilor") + JaarVA + "Veltra"; }

}  // namespace

int32_t KlantStatusVanModuleStatus(uint8_t status) {
  for (const TStatusGroep& g : kStatusGroepen)
    if (status >= g.van && status <= g.tot) return g.klantStatus;
  // Not reached while the table covers every status.
  return 0;
}

bool StatusRecInStatusLijstZetten(const TStatusRec& record) {
  try {
    TStatuslijst lijst;
    lijst.SetFileNaam(WaitingLijstNaam());
    // When access is refused nothing is written and the caller gets false.
    if (!lijst.ReadLijst(LeesMetToegang, false)) return false;
    try {
      // The old entries go before the new one is added; the other way round the new record would
      // count as the same message as itself.
      if (record.Int(StatusVeld::Soort) != 0 && ProgramIDMetBerichtID(record.Int(StatusVeld::ProgramID)))
        lijst.VerwijderOudeBerichten(record);
      lijst.VoegRecordToe(record);
    } catch (...) {
      // SchrijfLijst also releases the access, so the list is written on this path too before the
      // error goes on to the outer handler.
      lijst.SchrijfLijst();
      throw;
    }
    lijst.SchrijfLijst();
    return true;
  } catch (const std::exception& e) {
    MeldFout("Fout in StatusRecInStatusLijstZetten: " + kRegel + e.what());
    return false;
  }
}

void TeVerzendenAangiftenTekst(platform::TStringList& regels) {
  regels.Clear();
  TStatuslijst lijst;
  lijst.SetFileNaam(WaitingLijstNaam());
  // The view changes nothing and so needs no access. When the list cannot be read, regels stays
  // empty, without even the heading.
  if (!lijst.ReadLijst(LeesZonderLock, false)) return;
  // The columns of 11, 25, 10, 4 and 11 with four spaces between them make 65, the length of the
  // dashes below. The error text or "Ok" comes behind that width.
  regels.Add(Kolom("Soort", 11) + " " + Kolom("Naam", 25) + " " + Kolom("Fisc.Nr", 10) + " " + Kolom("Run", 4) + " " +
             Kolom("Datum", 11));
  regels.Add(std::string(65, '-'));
  for (int32_t i = 0; i < lijst.Count(); ++i) {
    const TStatusRec& r = lijst[i];
    std::string regel = Kolom(ProgramIDNaam(r.Int(StatusVeld::ProgramID)), 11) + " " +
                        Kolom(r.Tekst(StatusVeld::Naam), 25) + " " + Kolom(r.Tekst(StatusVeld::FiNummer), 10) + " " +
                        Kolom(IntNaarStr(r.Int(StatusVeld::Runnummer)), 4) + " " +
                        Kolom(DatumMetTeken(r.Tekst(StatusVeld::Datum), '-'), 11);
    regel += r.Int(StatusVeld::Fout) != 0 ? " " + r.Tekst(StatusVeld::Fouttekst) : std::string(" Ok");
    regels.Add(regel);
  }
}

void ToonTeVerzendenAangiften() {
  try {
    platform::TStringList regels;
    TeVerzendenAangiftenTekst(regels);
    ToonResultaten(regels, "Voor verzending gereedstaande aangiften");
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in ToonTeVerzendenAangiften: ") + kRegel + e.what());
  }
}

bool UitstelBestandGevonden() {
  if (KlantBestandBekend()) return true;
  if (!HoofdvensterBestaat()) return false;
  TIniHouder ini = HaalIniBestand();
  // The folder goes into the shared UitstelMap, so a later call can succeed at the first test. It
  // is replaced also when the client file turns out not to be there.
  UitstelMap = ReadDirectory(*ini, ProgrammaSectie(), "Dir_Uitstel");
  return KlantBestandBekend();
}

// The result and afgehandeld answer different questions. False with afgehandeld false means that
// the record has to stay, for instance because the client file is absent; false with afgehandeld
// true means that there is nothing to apply it to.
bool VerwerkStatusRec(const TStatusRec& r, bool& afgehandeld) {
  afgehandeld = false;
  const int32_t id = r.Int(StatusVeld::ProgramID);
  // A record of another year is left for later: with AangifteJaar 2023 only ProgramIDs of year
  // 2024 pass.
  if (!ProgramIDMetBerichtID(id) || ProgramIDJaar(id) != AangifteJaar + 1) return false;
  const int32_t klantStatus = KlantStatusVanModuleStatus(r.Status());
  if (klantStatus == 0) return false;
  if (!KlantBestandBekend()) return false;
  const std::string nummer = r.Tekst(StatusVeld::FiNummer);
  const std::string datum = r.Tekst(StatusVeld::Verwerkdatum);
  int32_t code = 0;
  // The first test that fits decides. The return routine takes only the date; the VA routine also
  // gets a number for the branch (1, 2 or 3) and the client status, so module status 8 arrives
  // there as 1.
  if (IsAangifteProgramID(id)) code = ZetAangifteVerzondenDatum(nummer, datum);
  else if (IsVaNieuwProgramID(id)) code = ZetVaVerzondenDatum(nummer, datum, 1, klantStatus);
  else if (IsVaProgramID(id)) code = ZetVaVerzondenDatum(nummer, datum, 2, klantStatus);
  else if (IsSchattingProgramID(id)) code = ZetVaVerzondenDatum(nummer, datum, 3, klantStatus);
  else {
    afgehandeld = true;
    return false;
  }
  // A record whose client is not found may leave the list, as it would otherwise be tried again at
  // every run.
  if (code == VerzendNietGevonden) {
    afgehandeld = true;
    return false;
  }
  if (code == VerzendGelukt) {
    afgehandeld = true;
    return true;
  }
  // With any other code afgehandeld is still false, so the record stays in the Processing list and
  // gets another try at the next run.
  return false;
}

bool VerwerkProcessingLijst() {
  try {
    const std::string naam = ProcessingLijstNaam();
    if (naam.empty() || !platform::BestaatBestand(naam)) return false;
    TStatuslijst lijst;
    lijst.SetFileNaam(naam);
    // Silent mode: refused access gives false without a question, and the records wait for a later
    // run.
    if (!lijst.ReadLijst(LeesMetToegang, true)) return false;
    bool veranderd = false;
    try {
      InitVoortgang("Bijwerken " + naam, lijst.Count(), false);
      // In the order the module appended them, so that of two reports on one
      // message the later one ("acknowledged" after "sent") is the one that stays.
      std::vector<int32_t> afgehandeldeRecords;
      // Handled records are only noted here, because removing one inside the loop would shift the
      // records still to come.
      for (int32_t i = 0; i < lijst.Count(); ++i) {
        bool afgehandeld = false;
        if (VerwerkStatusRec(lijst[i], afgehandeld)) veranderd = true;
        if (afgehandeld) afgehandeldeRecords.push_back(i);
        ZetVoortgang(0);
      }
      // From the back, so that the noted indices stay right: with 1 and 3 handled, removing 1
      // first would turn the old 3 into 2.
      for (auto it = afgehandeldeRecords.rbegin(); it != afgehandeldeRecords.rend(); ++it) lijst.Verwijder(*it);
      SluitVoortgang();
    } catch (...) {
      SluitVoortgang();
      // When applying a record throws, nothing has been removed yet, so the list goes back whole
      // and the records already applied are applied again next time. The write also releases the
      // access.
      lijst.SchrijfLijst();
      throw;
    }
    // An emptied list goes while its lock is still held, so that a record the
    // module appends meanwhile cannot be lost with it.
    if (lijst.Count() == 0) lijst.VerwijderBestanden();
    else lijst.SchrijfLijst();
    return veranderd;
  } catch (const std::exception& e) {
    MeldFout("Fout bij verwerken statuslijst:\n\r" + std::string(e.what()));
    return false;
  }
}

bool UpdateStatussenUitLijst(const std::string& bestand) {
  try {
    if (bestand.empty() || !platform::BestaatBestand(bestand)) return false;
    TStatuslijst lijst;
    lijst.SetFileNaam(bestand);
    if (!lijst.ReadLijst(LeesZonderLock, false) || lijst.Count() == 0) return false;
    bool veranderd = false;
    InitVoortgang("Bijwerken " + bestand, lijst.Count(), false);
    try {
      for (int32_t i = 0; i < lijst.Count(); ++i) {
        // Needed for the call only: this list is not written back, so no record leaves it.
        bool afgehandeld = false;
        if (VerwerkStatusRec(lijst[i], afgehandeld)) veranderd = true;
        ZetVoortgang(0);
      }
    } catch (...) {
      SluitVoortgang();
      throw;
    }
    SluitVoortgang();
    return veranderd;
  } catch (const std::exception& e) {
    ErrorMessage("Fout bij verwerken statuslijst:\n\r" + std::string(e.what()), platform::mtError, platform::mbOKOnly, 0,
                 0);
    return false;
  }
}

bool UpdateVerwerkteAangifteStatussen() {
  TBezigCursor bezig;
  return UitstelBestandGevonden() && VerwerkProcessingLijst();
}

bool UpdateAlleAangifteStatussen() {
  try {
    if (!UitstelBestandGevonden()) {
      ToonMelding("Uitstelbestand niet gevonden: " + kRegel + UitstelBestandsnaam(), platform::mtWarning,
                  platform::mbOKOnly, 0);
      return false;
    }
    TBezigCursor bezig;
    bool veranderd = false;
    // The order counts when several lists hold the same message, since what is applied later can
    // replace what came before; the Processing list comes last. The call stands in the condition
    // by itself, so each list is applied even when an earlier one already changed something.
    for (const std::string& lijst : {ArchiveLijstNaam(), SendedLijstNaam(), AcceptedLijstNaam()})
      if (UpdateStatussenUitLijst(lijst)) veranderd = true;
    if (VerwerkProcessingLijst()) veranderd = true;
    return veranderd;
  } catch (const std::exception& e) {
    MeldFout("Fout in UpdateAlleAangifteStatussen: " + kRegel + e.what());
    return false;
  }
}

void VerwijderAangifteDatumsVeltra(const std::string& bestand) {
  try {
    if (bestand.empty() || !platform::BestaatBestand(bestand)) return;
    TStatuslijst lijst;
    lijst.SetFileNaam(bestand);
    if (!lijst.ReadLijst(LeesZonderLock, false)) return;
    InitVoortgang("verwijderen datums " + bestand, lijst.Count(), false);
    try {
      for (int32_t i = 0; i < lijst.Count(); ++i) {
        const TStatusRec& r = lijst[i];
        const int32_t id = r.Int(StatusVeld::ProgramID);
        const std::string nummer = r.Tekst(StatusVeld::FiNummer);
        if (ProgramIDMetBerichtID(id)) {
          // An empty date and status 0 go through the same routines and branch numbers as in
          // VerwerkStatusRec, so a new kind of ProgramID has to be added in both places.
          if (IsAangifteProgramID(id)) ZetAangifteVerzondenDatum(nummer, "");
          else if (IsVaNieuwProgramID(id)) ZetVaVerzondenDatum(nummer, "", 1, 0);
          else if (IsVaProgramID(id)) ZetVaVerzondenDatum(nummer, "", 2, 0);
          else if (IsSchattingProgramID(id)) ZetVaVerzondenDatum(nummer, "", 3, 0);
        }
        ZetVoortgang(0);
      }
    } catch (...) {
      SluitVoortgang();
      throw;
    }
    SluitVoortgang();
  } catch (const std::exception& e) {
    ErrorMessage("Fout in VerwijderAangifteDatumsVeltra:\n\r" + std::string(e.what()), platform::mtError,
                 platform::mbOKOnly, 0, 0);
  }
}

void VerwijderAlleAangifteDatums() {
  if (!UitstelBestandGevonden()) return;
  TBezigCursor bezig;
  // Errors are caught and reported per list, so a list that fails does not keep the next ones from
  // being cleared.
  for (const std::string& lijst : {ArchiveLijstNaam(), SendedLijstNaam(), AcceptedLijstNaam()})
    VerwijderAangifteDatumsVeltra(lijst);
}
