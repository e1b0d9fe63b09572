/*
 * Runs an extension batch file by file: clients are chosen and written as tuples into a message, a
 * report is made, both are placed in the outbox, and then the clients are marked and the register
 * is written. MaakVerzendbestanden drives this loop, and MaakXml hands the message builder one of
 * two passes, which resumes where the previous file stopped. UitstelBatchStand carries the
 * position, run number and clients to mark; UitstelRegeling holds the counts and lists the reports
 * read. Kad is the shared working record, so tuple writing and marking depend on which client was
 * read last.
 */
#include "filing/uitstel/XbrlTAL.h"

#include <exception>

#include "filing/sending/VerzendRec.h"
#include "filing/sending/ZetInZendra.h"
#include "filing/uitstel/KadBewaard.h"
#include "filing/uitstel/UitWriter2022.h"
#include "filing/uitstel/UitstelRedenen.h"
#include "filing/uitstel/UitstelRegeling.h"
#include "filing/uitstel/UitstelRegister.h"
#include "filing/uitstel/UitstelSelectie.h"
#include "filing/uitstel/UitstelVerslag.h"
#include "filing/xbrl/XBuilder2022.h"
#include "filing/xbrl/XbrlTekst.h"
#include "framework/core/Datum.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "framework/core/VoortgangsWeergave.h"
#include "platform/core/DatumTijd.h"
#include "platform/core/Exceptions.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/clientfile/KlantHulp.h"
#include "store/clientfile/LockBestanden.h"
#include "store/clientfile/StatusVelden.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"

TUitstelBatchStand UitstelBatchStand;

namespace {

const std::string GeenGeschikteRecords = "In de selectie zijn geen geschikte records aanwezig";


// The request counts of VulKlantGegevens, taken back for a client whose
// tuple failed.
struct TVerzoekTellers {
  int32_t Verzoeken, Ondernemers, Vennootschappen;
  static TVerzoekTellers Nu() {
    const TUitstelRegeling& u = UitstelRegeling;
    return {u.AantalVerzoeken, u.AantalOndernemers, u.AantalVennootschappen};
  }
  // Puts back absolute values, so it is right only while no other client has been counted since
  // Nu.
  void Terug() const {
    TUitstelRegeling& u = UitstelRegeling;
    u.AantalVerzoeken = Verzoeken;
    u.AantalOndernemers = Ondernemers;
    u.AantalVennootschappen = Vennootschappen;
  }
};

// The line of a client left out of the file of the selection pass.
std::string NietOpgenomenRegel(const TKadConstView& r, const std::string& reden) {
  return Kolom(FiscaalNummerOpmaak(r.FiscaalNummer()), 12) + "   " + Kolom(KlantWeergaveNaam(r), 20) + "  _" + reden;
}

// Writes the tuple of the client in Kad; false when the block or the tuple failed.
bool SchrijfKlantVanKad(TUitWriter2022& writer) {
  // Must be taken before VulKlantGegevens counts the client. If 12 requests stood here and the
  // tuple fails, the count returns to 12.
  const TVerzoekTellers tellers = TVerzoekTellers::Nu();
  bool ok = false;
  try {
    TGegsKlantUi blok;
    VulKlantGegevens(Kad, blok);
    ok = writer.SchrijfKlant(blok);
  } catch (const std::exception&) {
    ok = false;
  }
  if (!ok) tellers.Terug();
  return ok;
}

// The clients marked in the client list, from the next one to read.
bool SelectiePas(TUitWriter2022& writer) {
  TUitstelRegeling& u = UitstelRegeling;
  TUitstelBatchStand& s = UitstelBatchStand;
  TLopendeVoortgang voortgang("Uitstelbestand aanmaken..", static_cast<int32_t>(u.Selectie.size()));
  // Only the count of this file restarts; VolgendeRij and Totaal run on over the files of the
  // batch.
  s.AantalInBestand = 0;
  u.BestandVerslag.Clear();
  // Kept apart during the loop so that the clients left out end up below those written.
  std::vector<std::string> nietOpgenomen;
  TKadRecord gelezen;
  std::string reden;
  while (s.VolgendeRij < u.Selectie.size()) {
    // The position moves on before the client is tried, so one that is skipped or fails does not
    // come back in the next file.
    const int32_t recNr = u.Selectie[s.VolgendeRij++];
    voortgang.Stap();
    if (!LeesKlantRecord(recNr, gelezen)) continue;
    // The test uses a copy read without lock, so a lock is taken only for clients that qualify.
    if (!ControleerKlantUitstel(gelezen, reden)) {
      nietOpgenomen.push_back(NietOpgenomenRegel(gelezen, reden));
      continue;
    }
    // Record numbers are 0-based here and the locking calls count from 1, so record 0 is locked as
    // 1. This second read puts the client in Kad, which the tuple is made from.
    if (!LockEnLeesUitfileRecord(recNr + 1)) {
      nietOpgenomen.push_back(NietOpgenomenRegel(gelezen, "Klant wordt verwerkt door iemand anders."));
      continue;
    }
    const bool ok = SchrijfKlantVanKad(writer);
    // The record is not changed here: its lock goes, whatever the tuple did.
    UnlockRecord(UitstelBestandsnaam(), recNr + 1);
    if (!ok) {
      nietOpgenomen.push_back(NietOpgenomenRegel(Kad, "Fout bij maken XBRL"));
      continue;
    }
    u.BestandVerslag.Add(Kolom(FiscaalNummerOpmaak(Kad.FiscaalNummer()), 12) + "   " +
                         Kolom(KlantWeergaveNaam(Kad), 30) + "  _" +
                         UitstelCodeTekst(UitstelVerzoekCode(Kad.OverigUitstel())));
    // Both lists are filled only after the tuple succeeded. InBatch grows over the files of the
    // run, while TeMarkeren is emptied for each file.
    u.InBatch.push_back({NegenCijfers(Kad.FiscaalNummer()), recNr});
    s.TeMarkeren.push_back({recNr, UitstelKlantRegel(Kad)});
    // A full file always asks for another round. With 3,200 written clients the files hold 3,000
    // and 200; with exactly 3,000 the second round finds nobody and the caller ends the run
    // without placing an empty file.
    if (++s.AantalInBestand >= MaxKlantenPerBestand) {
      s.BestandCompleet = false;
      break;
    }
  }
  s.Totaal += s.AantalInBestand;
  // The count is known only after the loop, so it is put in front afterwards, with a blank line at
  // index 1 beneath it.
  u.BestandVerslag.Insert(0, "Aantal klanten in verzendbestand: " + IntNaarStr(s.AantalInBestand));
  u.BestandVerslag.Insert(1, "");
  if (!nietOpgenomen.empty()) {
    u.BestandVerslag.Add("");
    u.BestandVerslag.Add("NIET in verzendbestand opgenomen");
    u.BestandVerslag.Add("");
    for (const std::string& regel : nietOpgenomen) u.BestandVerslag.Add(regel);
  }
  // Copied to the run's report now, because the next pass clears BestandVerslag.
  for (int i = 0; i < u.BestandVerslag.Count(); ++i) u.TotaalVerslag.Add(u.BestandVerslag[i]);
  // Leaving clients out is no failure, even if none was written; the caller sees that from
  // AantalInBestand.
  return true;
}

// Every client of the client file, from the next record to read.
bool AlleKlantenPas(TUitWriter2022& writer) {
  TUitstelRegeling& u = UitstelRegeling;
  TUitstelBatchStand& s = UitstelBatchStand;
  BeginKlantDoorloop(0, "");
  const size_t n = static_cast<size_t>(AantalKlantRecords);
  TLopendeVoortgang voortgang("Uitstelbestand aanmaken..", static_cast<int32_t>(n));
  s.AantalInBestand = 0;
  TUitstelFoutSet fouten;
  while (s.VolgendeRij < n) {
    const int32_t recNr = static_cast<int32_t>(s.VolgendeRij++);
    voortgang.Stap();
    // A failed read ends this pass with the clients taken so far, whereas SelectiePas goes on to
    // the next record.
    if (!LeesKlantRecord(recNr, Kad)) break;
    BepaalStatusVelden(false, fouten);
    if (!KlantInUitstelBestand(Kad)) continue;
    if (!SchrijfKlantVanKad(writer)) {
      // Two counters are in play. The reported one in UitstelRegeling is lowered and the client
      // moves to the exclusions, while the one in UitstelBatchStand needs no correction because it
      // rises only after a written tuple.
      --u.AantalInBestand;
      VoegUitgeslotenToe(Kad, urXmlFout);
      continue;
    }
    u.InBatch.push_back({NegenCijfers(Kad.FiscaalNummer()), recNr});
    s.TeMarkeren.push_back({recNr, UitstelKlantRegel(Kad)});
    // VolgendeRij is already past this client: if record 4100 fills the file, the next one begins
    // at 4101.
    if (++s.AantalInBestand >= MaxKlantenPerBestand) {
      s.BestandCompleet = false;
      break;
    }
  }
  s.Totaal += s.AantalInBestand;
  return true;
}

// The clients of the placed file are marked as requested, each with a
// locked read and a write with unlock; a client that cannot be marked is
// named in the run's report.
void MarkeerKlanten() {
  TUitstelRegeling& u = UitstelRegeling;
  const bool selectie = !u.DialoogVlag;
  // Taken once, so that clients of one file get the same date even when marking runs past
  // midnight.
  const std::string vandaag = Vandaag();
  std::vector<std::string> nietGemarkeerd;
  TUitstelFoutSet fouten;
  for (const TTeMarkeren& m : UitstelBatchStand.TeMarkeren) {
    HoudVensterLevend();
    // The client is read again under lock because none was held since the tuple was written;
    // changes saved by others in between are kept. A client in use is noted and the loop goes on,
    // as its request has already been placed.
    if (!LockEnLeesUitfileRecord(m.RecordNummer + 1)) {
      nietGemarkeerd.push_back(m.Regel);
      continue;
    }
    bool ok = true;
    try {
      Kad.UitstelAangevraagd() = vandaag;
      Kad.UitstelVerzoekWijze() = "E";
      if (selectie) {
        // Scheme "a", in either case, is left as it is; any other value becomes "e". The status is
        // then worked out from the changed fields, whereas a dialog run sets it to 1 directly.
        if (KleineLetters(Kad.UitstelRegeling()) != "a") Kad.UitstelRegeling() = "e";
        BepaalStatusVelden(false, fouten);
      } else {
        Kad.UitstelStatus() = 1;
      }
      ok = SchrijfEnUnlockUitfileRecord(m.RecordNummer + 1);
    } catch (const std::exception&) {
      ok = false;
    }
    if (!ok) {
      // The write releases the lock only when it succeeds, so after a failed write or an exception
      // it is released here.
      UnlockRecord(UitstelBestandsnaam(), m.RecordNummer + 1);
      nietGemarkeerd.push_back(m.Regel);
    }
  }
  if (nietGemarkeerd.empty()) return;
  u.TotaalVerslag.Add("");
  u.TotaalVerslag.Add(UitstelNietGemarkeerdKop);
  u.TotaalVerslag.Add("");
  // Each name goes to both places the reports read: TotaalVerslag for the free-text listing and
  // NietGemarkeerd for UitstelVerslag.
  for (const std::string& regel : nietGemarkeerd) {
    u.TotaalVerslag.Add(regel);
    u.NietGemarkeerd.push_back(regel);
  }
}

}  // namespace

TXParams UitstelParams(const std::string& fiscaalNummer) {
  TXParams params(15);
  params.KeyMode = 1;
  params.Finum = fiscaalNummer;
  params.CheckIngevuld = true;
  params.BeginDatum = MakeXBRLDate("01012021");
  params.EindDatum = MakeXBRLDate("31122021");
  params.DitJaar = "2021";
  params.VolgJaar = "2022";
  return params;
}

bool TXbrl_TAL::MaakXml(platform::TStringList& lijst) {
  lijst.Clear();
  TXBuilder builder;
  TXParams params = UitstelParams(UitstelRegeling.Zender.Bsn);
  // Both passes have the same signature, so the builder can call either one with its writer.
  auto pas = UitstelRegeling.DialoogVlag ? AlleKlantenPas : SelectiePas;
  if (!BouwTabelBericht<TUitWriter2022>(builder, params, lijst, UitstelRegeling.Zender, UitstelProgrammaVersie(), pas))
    return false;
  // Messages count as an error even though the build returned true. They are joined with a line
  // break between them and none at the end.
  if (builder.Meldingen.Count() > 0) {
    std::string tekst;
    for (int i = 0; i < builder.Meldingen.Count(); ++i) tekst += (i > 0 ? "\r\n" : "") + builder.Meldingen[i];
    throw platform::Exception(tekst);
  }
  return true;
}

bool TXbrl_TAL::MaakVerzendbestanden() {
  TUitstelRegeling& u = UitstelRegeling;
  TUitstelBatchStand& s = UitstelBatchStand;
  // A local object, so the caller's client comes back on each return and also when MaakXml throws.
  TKadBewaard bewaard;
  const uint8_t soort = u.BatchSoort;
  u.InBatch.clear();
  s = TUitstelBatchStand{};
  if (u.DialoogVlag) {
    if (!ControleerUitstelSelectie()) return false;
  } else if (!TestSelectie(soort)) {
    ToonMelding(GeenGeschikteRecords, platform::mtError, platform::mbOKOnly, 0);
    return false;
  }
  // A send date that was already chosen stays; only an empty one becomes today.
  if (u.VerzendDatum.empty()) u.VerzendDatum = Vandaag();
  VulZenderGegevens(soort);
  WisVerzoekTellers();
  WisRedenTellers();
  WisBlokTellers();
  u.InBatch.clear();
  u.TotaalVerslag.Clear();
  int32_t geplaatst = 0;
  for (;;) {
    // Assumed complete until a pass reaches the maximum and clears it; that is what leads to
    // another round.
    s.BestandCompleet = true;
    s.TeMarkeren.clear();
    // Each file's report counts its own clients, requests and exclusions.
    WisVerzoekTellers();
    WisRedenTellers();
    u.AantalInBestand = 0;
    std::string id;
    MaakUitstelId(soort, s.Runnummer, id);
    // Set before the build and the report, since both take the message id from the sender data.
    u.Zender.BerichtId = id;
    platform::TStringList bericht, verslag;
    const bool gemaakt = MaakXml(bericht);
    if (gemaakt && s.AantalInBestand == 0) {
      // Nothing left for this file (the last one ended at its maximum, or no
      // client could be written): no empty request is placed.
      u.InBatch.clear();
      // After an earlier placement an empty round is the normal end of the run; in the first round
      // it means that no client could be sent.
      if (geplaatst > 0) return true;
      ToonMelding(GeenGeschikteRecords, platform::mtError, platform::mbOKOnly, 0);
      return false;
    }
    // Comes after the build because the pass fills the counts and lists that the report prints.
    if (gemaakt) MaakUitstelVerslag(verslag);

    TVerzendRec rec;
    rec.BerichtID = u.Zender.BerichtId.Str();
    rec.Naam = KantoorGegevens.KantoorNaam1.Str();
    rec.Achternaam = KantoorGegevens.KantoorNaam1.Str();
    rec.FiNummer = u.Zender.Bsn.Str();
    rec.Soort = 0;
    rec.Runnummer = s.Runnummer;
    rec.ProgramID = 211;
    rec.Jaar = 2021;
    rec.Periode = soort == VpbTweedeBoekjaarBatch ? 41 : 0;
    rec.AanmaakMoment = platform::Now();
    rec.verzendStatus = VerzendViaWachtlijst;
    rec.VerzendMedium = "d";
    if (!ZetInZendra(rec, bericht, verslag)) return false;
    ++geplaatst;
    MarkeerKlanten();
    const bool vastgelegd = SchrijfRegister(soort, s.Runnummer);
    if (s.BestandCompleet) {
      u.InBatch.clear();
      return true;
    }
    // The next file would get this run number again.
    if (!vastgelegd) return false;
  }
}
