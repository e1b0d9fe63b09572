/*
 * Turns the current client Kad into messages and places each in the outbox. The builders follow
 * one path: form an id, store it in Kad, build the message text, print the send report into a
 * string list, fill a TVerzendRec and hand all three to ZetInZendra. MaakToeslagBerichten calls
 * the allowance builder as often as the chosen action needs. The message kind, person and row
 * number travel through the shared ToeslagBerichtKeuze, so they must be set before each of those
 * calls.
 */
#include "filing/berichten/VaVerzenden.h"

#include <exception>
#include <string>

#include "filing/sending/VerzendRec.h"
#include "filing/sending/ZetInZendra.h"
#include "filing/berichten/VerzendVelden.h"
#include "filing/xbrl/ToeslagBericht.h"
#include "filing/xbrl/VaBerichtBron.h"
#include "filing/xbrl/VaIbBericht.h"
#include "filing/xbrl/VaVpbBericht.h"
#include "filing/xbrl/XBuilder2022.h"
#include "filing/xbrl/XbrlCube.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "framework/core/Wijzigvlaggen.h"
#include "platform/core/Checked.h"
#include "platform/core/DatumTijd.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StringList.h"
#include "printing/printouts/ToeslagVolledig.h"
#include "printing/printouts/VaIbVolledig.h"
#include "printing/printouts/VaVpbFormulier.h"
#include "store/VaVerzendOpties.h"
#include "store/allowances/Toeslagen.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/record/KadRecord.h"
#include "store/tables/NummerControles.h"
#include "store/va/BerekenVa.h"

namespace {

constexpr const char* NietGebouwd = "Het XBRL-bericht kon niet worden gemaakt";
constexpr int32_t VaProgramID = 213;
constexpr int32_t ToeslagProgramID = 205;
constexpr int32_t BerichtJaar = 2022;

std::string ProgrammaVersie() {
  // The version hook is optional: while none is set the messages carry an empty version.
  return HoofdvensterHaken().Versienummer ? HoofdvensterHaken().Versienummer() : std::string();
}

// The fields every message record of these builders shares.
TVerzendRec NieuwRecord(const std::string& id, int32_t soort, int32_t periode, int32_t programID) {
  TVerzendRec rec;
  rec.BerichtID = id;
  rec.Jaar = BerichtJaar;
  rec.Soort = soort;
  rec.Periode = periode;
  rec.ProgramID = programID;
  rec.AanmaakMoment = platform::Now();
  rec.verzendStatus = VerzendViaWachtlijst;
  rec.VerzendMedium = "d";
  // FiNummer, Naam, Achternaam and Runnummer are still to be filled by the caller.
  return rec;
}

// ZetInZendra reports a refusal with its cause itself: the caller only stops.
bool Plaats(const TVerzendRec& rec, const platform::TStringList& bericht, const platform::TStringList& verslag) {
  return ZetInZendra(rec, bericht, verslag);
}

// A build that failed shows the builder's own report.
bool Gebouwd(bool gelukt, const TXBuilderCust& builder) {
  if (gelukt) return true;
  std::string tekst;
  // Every report line gets its own line break in front, so the lines start below the colon;
  // without lines the text just ends in a full stop.
  for (int i = 0; i < builder.Meldingen.Count(); ++i) tekst += "\r\n" + builder.Meldingen[i];
  ToonMelding(std::string(NietGebouwd) + (tekst.empty() ? "." : ":" + tekst), platform::mtError, platform::mbOKOnly, 0);
  return false;
}

// The VA status after a placement: counter, waiting for acknowledgement, no send date.
void ZetVaGeplaatst(int32_t teller) {
  Kad.VaIbBedrag(VaBerichtTellerItem) = teller;
  Kad.VaIbBedrag(VaStatusItem) = VaStatusWachtOpBevestiging;
  Kad.VaVerzonden() = "";
  BestandGewijzigd = true;
}

// A kind-n message about the client (no person of an earlier income message).
bool ToeslagBericht(int32_t soort) {
  ToeslagBerichtKeuze.Soort = soort;
  ToeslagBerichtKeuze.SubSoort = 0;
  // Nummer keeps its old value, so the childcare loop sets it before calling. The empty argument
  // selects the client's own number.
  return MaakToeslagXBRL("");
}

// The run's tally: whether a message that stops the run failed and how many
// messages were placed.
struct TToeslagRun {
  bool Gestopt = false;
  int32_t Geplaatst = 0;
  // A message that ends the run when it fails.
  void Verplicht(bool gelukt) {
    // Nothing resets Gestopt, so one failed required message marks the whole run as failed,
    // whatever is placed after it.
    if (!gelukt) Gestopt = true;
    else ++Geplaatst;
  }
  void Vrij(bool gelukt) {
    // A failure is not counted anywhere: the run can still succeed on its other messages.
    if (gelukt) ++Geplaatst;
  }
};

// Leaves kind 14 and the person behind in the shared choice; ToeslagBericht overwrites both for
// the next message about the client.
bool Inkomen(int32_t persoon, const std::string& fiscaalNummer) {
  ToeslagBerichtKeuze.Soort = 14;
  ToeslagBerichtKeuze.SubSoort = persoon;
  return MaakToeslagXBRL(fiscaalNummer);
}

// "request income": the applicant's income and, with a partner, the partner's.
void VraagInkomen(TToeslagRun& run) {
  run.Vrij(Inkomen(0, ""));
  if (HeeftToeslagPartner()) run.Vrij(Inkomen(9, Kad.BsnPartner()));
}

// Only the stored letter is lowered, so waarde has to be given in lower case: "S" matches "s", but
// nothing matches a capital in waarde.
bool Is(const std::string& letter, const char* waarde) { return KleineLetters(letter) == waarde; }

}  // namespace

bool MaakVaIbXbrl(TXBuilderCust& builder) {
  const std::string bsn = Kad.FiscaalNummer();
  // Checked before anything is written, so an invalid number leaves the id stored in Kad as it
  // was.
  if (!IsGeldigBSN(bsn)) {
    ToonMelding("BSN " + bsn + " onjuist", platform::mtWarning, platform::mbOKOnly, 0);
    return false;
  }
  TBezigCursor cursor;
  platform::TStringList bericht, verslag;
  int32_t teller = Kad.VaIbBedrag(VaBerichtTellerItem);
  std::string id;
  MakeMessageId(BerichtIdVa, bsn, teller, id, "", true);
  // Cut once, before both uses, so that Kad and the message record carry the same id.
  id = KapAf(id, BerichtIdLengte);
  Kad.VaTekst35(VaBerichtIdItem) = id;

  TXParams params = VaIbParams(Kad);
  const TVaBerichtBron bron(Kad, KantoorGegevens, IndienerZonderBecon, ProgrammaVersie());
  if (!Gebouwd(BouwVaIbBericht(builder, params, bron, bericht), builder)) return false;
  PrintVaIbVerzendverslag(&verslag);

  TVerzendRec rec = NieuwRecord(id, 1, 99, VaProgramID);
  rec.FiNummer = bsn;
  rec.Naam = VoegNaamSamen(Kad.Voornaam(), Kad.Tussenvoegsel(), Kad.Achternaam());
  rec.Achternaam = Kad.Achternaam().Str();
  rec.Runnummer = teller;
  if (!Plaats(rec, bericht, verslag)) return false;

  ZetVaGeplaatst(rec.Runnummer);
  Kad.VaTekst35(VaBerichtIdItem) = KapAf(rec.BerichtID, BerichtIdLengte);
  return true;
}

// For callers that do not need the builder's Meldingen afterwards; its builder is gone on return.
bool MaakVaIbXbrl() {
  TXBuilder builder;
  return MaakVaIbXbrl(builder);
}

// Differs from the income-tax version in three ways: no BSN check, a recalculation before the
// build, and a catch that turns exceptions into a reported false.
bool MaakVpbVaXbrl() {
  try {
    const std::string fiscaal = Kad.FiscaalNummer();
    int32_t teller = Kad.VaIbBedrag(VaBerichtTellerItem);
    std::string id;
    MakeMessageId(BerichtIdVa, fiscaal, teller, id, "", true);
    id = KapAf(id, BerichtIdLengte);
    Kad.VaTekst35(VaBerichtIdItem) = id;

    TBezigCursor cursor;
    platform::TStringList bericht, verslag;
    TVbVaBuilder builder;
    // Runs before VaVpbParams and the message source read Kad, so that both work on the
    // recalculated figures.
    BerekenVa();
    TXParams params = VaVpbParams(Kad);
    const TVaBerichtBron bron(Kad, KantoorGegevens, IndienerZonderBecon, ProgrammaVersie());
    if (!Gebouwd(BouwVaVpbBericht(builder, params, bron, bericht), builder)) return false;
    PrintVaVpbVerzendverslag(&verslag);

    TVerzendRec rec = NieuwRecord(id, 4, 99, VaProgramID);
    rec.FiNummer = fiscaal;
    rec.Naam = Kad.Bedrijfsnaam().Str();
    rec.Achternaam = Kad.Bedrijfsnaam().Str();
    rec.Runnummer = teller;
    if (!Plaats(rec, bericht, verslag)) return false;

    ZetVaGeplaatst(rec.Runnummer);
    return true;
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in MaakVpbVaXbrl: ") + "\r\n" + e.what());
    return false;
  }
}

bool MaakToeslagXBRL(const std::string& fiscaalNummer) {
  try {
    const std::string f = KapAf(NegenCijfers(fiscaalNummer.empty() ? Kad.FiscaalNummer() : fiscaalNummer), 9);
    // The counter plus one is only used here, not stored, so all messages of one run share a run
    // number and their ids differ by person number and code.
    const int32_t run = platform::CheckedAdd(Kad.ToeslagBedrag(ToeslagBerichtTellerItem), 1);
    int32_t periodeNummer = 0;
    std::string code;
    ToeslagBerichtCode(periodeNummer, code);
    // Example: number 123456782 with the counter at 4 gives run 5 and an id that starts with
    // "123456782T2205", followed by the code.
    const std::string id = KapAf(f + "T" + "22" + IntMetVoorloopNullen(run, 2) + code, BerichtIdLengte);
    // Each message overwrites the previous id, also when its build then fails; after a run Kad
    // holds the id of the last message attempted.
    Kad.ToeslagTekst(ToeslagBerichtIdItem) = id;

    TBezigCursor cursor;
    platform::TStringList bericht, verslag;
    TXBuilder builder;
    TXParams params = ToeslagParams(f);
    const TToeslagBerichtKeuze& k = ToeslagBerichtKeuze;
    const TToeslagBerichtBron bron(Kad, KantoorGegevens, ProgrammaVersie(), id, k.Soort, k.SubSoort, k.Nummer);
    if (!Gebouwd(BouwToeslagBericht(builder, params, bron, bericht), builder)) return false;
    PrintToeslagVerzendverslag(&verslag);

    std::string omschrijving;
    ToeslagBerichtOmschrijving(omschrijving);
    TVerzendRec rec = NieuwRecord(id, 7, 0, ToeslagProgramID);
    rec.FiNummer = f;
    rec.Naam = VoegNaamSamen(Kad.Voornaam(), Kad.Tussenvoegsel(), Kad.Achternaam()) + omschrijving;
    rec.Achternaam = Kad.Achternaam().Str();
    rec.Periodenummer = periodeNummer;
    rec.Runnummer = run;
    if (!Plaats(rec, bericht, verslag)) return false;
    BestandGewijzigd = true;
    return true;
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in MaakToeslagXBRL:") + "\r\n" + e.what());
    return false;
  }
}

void MaakInkomenBericht(int32_t persoon, const std::string& fiscaalNummer) { Inkomen(persoon, fiscaalNummer); }

bool MaakToeslagBerichten() {
  BerekenZorgtoeslag();
  ControleerMedebewoners();
  BerekenKinderopvangtoeslagMaanden();

  TToeslagRun run;
  // The status letter of the allowance afterwards (ToeslagKeuze 1 - 4), empty: unchanged.
  int32_t statusItem = 0;
  std::string status;
  // Only notes the item and letter. They reach Kad after the final check, so zet may be called
  // even when a message before it has failed.
  auto zet = [&](int32_t item, const char* letter) {
    statusItem = item;
    status = letter;
  };
  const int32_t soort = ToeslagSoort;
  // ToeslagKeuze 5 to 8 hold the action letters and 1 to 4 the status letters: for soort 3 the
  // action is item 7 and the status item 3. For other kinds the action stays empty.
  const std::string actie = soort >= 1 && soort <= 4 ? std::string(Kad.ToeslagKeuze(4 + soort)) : std::string();

  // In cases 1 to 4 the letter "s" sends message kind 4 + soort and "v" sends kind soort: 5 and 1
  // for the first, 8 and 4 for the last. An unknown letter sends nothing, so the run returns
  // false.
  switch (soort) {
    case 1:
      if (Is(actie, "s")) {
        run.Verplicht(ToeslagBericht(5));
        zet(1, "s");
      } else if (Is(actie, "v")) {
        run.Verplicht(ToeslagBericht(1));
        // Income messages follow only when the main message was placed, and a failing one does not
        // undo the run.
        if (!run.Gestopt) VraagInkomen(run);
        zet(1, "a");
      }
      break;
    case 2:
      if (Is(actie, "s")) {
        run.Verplicht(ToeslagBericht(6));
        zet(2, "s");
      } else if (Is(actie, "v")) {
        run.Verplicht(ToeslagBericht(2));
        // This allowance needs two required messages, kinds 2 and 10; when the first fails the
        // second is not tried.
        if (!run.Gestopt) run.Verplicht(ToeslagBericht(10));
        if (!run.Gestopt) {
          VraagInkomen(run);
          for (int32_t i = 1; i <= 5; ++i)
            if (Is(Kad.MedebewonersKeuze(i, 2), "j")) run.Vrij(Inkomen(i, Kad.MedebewonersBsn(i)));
        }
        zet(2, "a");
      } else if (Is(actie, "m")) {
        run.Verplicht(ToeslagBericht(10));
        zet(2, "m");
      } else if (Is(actie, "w")) {
        // Sends nothing but optional income messages, for co-residents with "j" in choice 2 and
        // "a" or "j" in choice 1. When none of the five qualifies, nothing is placed and the
        // status stays unchanged.
        for (int32_t i = 1; i <= 5; ++i) {
          const std::string mutatie = Kad.MedebewonersKeuze(i, 1);
          if (Is(Kad.MedebewonersKeuze(i, 2), "j") && (Is(mutatie, "a") || Is(mutatie, "j")))
            run.Vrij(Inkomen(i, Kad.MedebewonersBsn(i)));
        }
        zet(2, "m");
      }
      break;
    case 3:
      if (Is(actie, "s")) {
        run.Verplicht(ToeslagBericht(7));
        zet(3, "s");
      } else if (Is(actie, "v") || Is(actie, "m")) {
        // "v" and "m" share the row loop below; only "v" sends kind 3 and the income messages
        // first.
        if (Is(actie, "v")) {
          run.Verplicht(ToeslagBericht(3));
          if (!run.Gestopt) VraagInkomen(run);
        }
        // One required message per row marked "j". With rows 2 and 5 marked, Nummer is 2 and then
        // 5; a failure at row 2 keeps row 5 from being tried.
        for (int32_t r = 1; r <= 14 && !run.Gestopt; ++r) {
          if (!Is(Kad.OpvangKeuze(r, 1), "j")) continue;
          ToeslagBerichtKeuze.Nummer = r;
          run.Verplicht(ToeslagBericht(9));
        }
        zet(3, Is(actie, "v") ? "a" : "m");
      }
      break;
    case 4:
      if (Is(actie, "s")) {
        run.Verplicht(ToeslagBericht(8));
        zet(4, "s");
      } else if (Is(actie, "v")) {
        run.Verplicht(ToeslagBericht(4));
        if (!run.Gestopt) VraagInkomen(run);
        zet(4, "a");
      }
      break;
    case 6: {
      // Only values "2" and "3" send the partner's income message. This case and the next set no
      // status letter, but a placed message does advance the counter.
      const std::string keuze = Kad.ToeslagKeuze(10);
      if (keuze == "2" || keuze == "3") run.Vrij(Inkomen(9, Kad.BsnPartner()));
      break;
    }
    case 7:
      run.Vrij(Inkomen(0, ""));
      break;
    default:
      break;
  }
  // A run that placed nothing has not sent anything: no status, no counter.
  if (run.Gestopt || run.Geplaatst == 0) return false;
  if (statusItem != 0) Kad.ToeslagKeuze(statusItem) = status;
  // Raised only after the last message, because every id of the run was formed from the old value
  // plus one: from 4, all messages carry 05 and the counter then becomes 5.
  Kad.ToeslagBedrag(ToeslagBerichtTellerItem) = platform::CheckedAdd(Kad.ToeslagBedrag(ToeslagBerichtTellerItem), 1);
  BestandGewijzigd = true;
  return true;
}
