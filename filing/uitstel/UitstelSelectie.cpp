/*
 * Decides which clients an extension batch takes and tells the user when there is nothing to send.
 * Two separate tests exist: KlantInUitstelBestand for the pass over all clients, which counts and
 * lists as it decides, and ControleerKlantUitstel for marked clients, which gives a text and
 * leaves the counters alone. Both look in the list of numbers already in the batch, and neither
 * adds to it. The counting passes keep the last qualifying fiscal number, which the message
 * identification can fall back on.
 */
#include "filing/uitstel/UitstelSelectie.h"

#include <vector>

#include "filing/uitstel/KadBewaard.h"
#include "filing/uitstel/UitstelRedenen.h"
#include "filing/uitstel/UitstelRegeling.h"
#include "framework/core/Datum.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "framework/core/VoortgangsWeergave.h"
#include "store/clientfile/BoekjaarControle.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/clientfile/KlantToetsen.h"
#include "store/clientfile/StatusVelden.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/tables/NummerControles.h"

namespace {

// The progress display of one pass, closed also when an error passes.

bool BoekjaarFout(const TKadConstView& r) {
  TUitstelFoutSet fouten;
  ControleerBoekjaarUitstelVpb(r, true, fouten);
  return !fouten.Leeg();
}

// Excluded with a reason; always false.
bool SlaOver(const TKadConstView& r, int32_t reden) {
  VoegUitgeslotenToe(r, reden);
  return false;
}

}  // namespace

// The first test that fails gives the one reason counted, so the order decides the report: a kind
// 0 client on paper whose extension was already requested is listed under 2, not under 4. Except
// for a deleted record a call changes the counters, so a second call for the same client counts it
// twice.
bool KlantInUitstelBestand(const TKadConstView& r) {
  TUitstelRegeling& u = UitstelRegeling;
  if (r.VerwijderTeken() == "*") return false;
  if (InBatch(r.FiscaalNummer())) return SlaOver(r, urDubbel);
  if (u.BatchSoort == UitstelBatch) {
    if (!InUitstelregeling(r)) return SlaOver(r, urNietInRegeling);
    if (KleineLetters(r.UitstelRegeling()) == "p") return SlaOver(r, urAlleenPapier);
    const std::string keuze = KleineLetters(r.OverigUitstel());
    // Empty and "n" go on to the tests below; a letter other than m, d or a ends at the plain
    // count, without a reason or a listing line.
    if (!keuze.empty() && keuze != "n") {
      if (keuze == "m") return SlaOver(r, urAfmelden);
      if (keuze == "d") return SlaOver(r, urIndividueel);
      if (keuze == "a") return SlaOver(r, urAanvullend);
      ++u.AantalUitgesloten;
      return false;
    }
    if (!r.UitstelAangevraagd().empty()) return SlaOver(r, urReedsIngezonden);
    if (!r.VoormaligeKlant().empty()) return SlaOver(r, urVoormalig);
  }
  if (u.BatchSoort == AanwijspostenBatch) {
    if (r.VaIbBedrag(1417) > 1) return SlaOver(r, urReedsIngezonden);
    if (!OpenstaandVoorUitstelDatum(r, u.InleverDatum)) return SlaOver(r, urInvulfout);
  }
  // Kind 2 has passed the date test above and kind 0 stops at the first half, so for both the
  // number and status checks run. Another kind skips them when OpenstaandVoorUitstelDatum gives
  // false.
  const bool direct = u.BatchSoort != UitstelBatch && !OpenstaandVoorUitstelDatum(r, u.InleverDatum);
  if (!direct) {
    if (r.KlantSoort() == "v") {
      if (!IsGeldigRSIN(r.FiscaalNummer())) return SlaOver(r, urOnjuistBsn);
      if (BoekjaarFout(r)) return SlaOver(r, urBoekjaar);
    } else {
      if (!IsGeldigBSN(r.FiscaalNummer())) return SlaOver(r, urOnjuistBsn);
      if (r.UitstelFout() != "u") return SlaOver(r, urInvulfout);
    }
  }
  ++u.AantalInBestand;
  return true;
}

// tekst is both message and verdict: the first objection found fills it, and empty at the end
// means qualified. The scheme, duplicate and earlier-request tests run when the record itself
// raised nothing.
bool ControleerKlantUitstel(const TKadConstView& r, std::string& tekst) {
  tekst.clear();
  const std::string fi = r.FiscaalNummer();
  if (r.VerwijderTeken() == "*") {
    tekst = "Record is gemarkeerd om te verwijderen";
  } else if (!r.VoormaligeKlant().empty()) {
    tekst = fi + " is gemarkeerd als \"Voormalige klant\" op tabblad \"Klantenlijst\"";
  } else if (r.KlantSoort() != "v") {
    if (IsGeldigBSN(fi) && r.Achternaam().empty()) tekst = "Naam ontbreekt bij Sofi-nr " + fi + " !";
    else if (!IsGeldigBSN(fi)) tekst = "Ongeldig BSN (" + fi + ") " + r.Achternaam();
  } else {
    if (!IsGeldigRSIN(fi)) tekst = "Ongeldig Fiscaal nummer (" + fi + ") " + r.Bedrijfsnaam();
    else if (BoekjaarFout(r))
      tekst = "Boekjaar uitstel (" + r.BoekjaarBegin() + " - " + r.BoekjaarEinde() + ") niet correct.";
    else if (r.Bedrijfsnaam().empty()) tekst = "Bedrijfsnaam niet ingevuld (Fi-nr: " + fi + ")";
  }
  if (!tekst.empty()) return false;
  const std::string regeling = KleineLetters(r.UitstelRegeling());
  if (regeling != "e" && regeling != "a")
    tekst = "Uitstelregeling moet op \"Elektronisch\" of \"Apart\" staan";
  else if (InBatch(fi))
    tekst = "Fiscaal nummer " + fi + " dubbel aanwezig, niet nogmaals opgenomen";
  else if (KleineLetters(r.OverigUitstel()) == "n" && !r.UitstelAangevraagd().empty())
    tekst = "Voor fiscaal nummer " + fi + " is al eerder BECON-uitstel aangevraagd";
  return tekst.empty();
}

bool TestSelectie(uint8_t soort) {
  TUitstelRegeling& u = UitstelRegeling;
  u.AantalGevonden = 0;
  if (soort == VpbTweedeBoekjaarBatch) return false;
  TLopendeVoortgang voortgang("Testen van selectie", static_cast<int32_t>(u.Selectie.size()));
  TKadRecord buffer;
  std::string tekst;
  for (int32_t recNr : u.Selectie) {
    voortgang.Stap();
    // An unreadable record is passed over and does not end the test.
    if (!LeesKlantRecord(recNr, buffer)) continue;
    if (!ControleerKlantUitstel(buffer, tekst)) continue;
    ++u.AantalGevonden;
    u.LaatsteFiscaalNummer = buffer.FiscaalNummer();
  }
  return u.AantalGevonden > 0;
}

void TelAanwijsposten(int32_t& aantal) {
  TUitstelRegeling& u = UitstelRegeling;
  aantal = 0;
  // The loop below reads into the shared Kad; the caller's record has to come back when the count
  // ends.
  TKadBewaard bewaard;
  BeginKlantDoorloop(0, "");
  const int32_t n = AantalKlantRecords;
  TLopendeVoortgang voortgang("Aantal posten tellen ", n);
  TUitstelFoutSet fouten;
  for (int32_t recNr = 0; recNr < n; ++recNr) {
    voortgang.Stap();
    if (!LeesKlantRecord(recNr, Kad)) break;
    BepaalStatusVelden(false, fouten);
    // This is the full batch rule, so the count also raises AantalInBestand and the exclusion
    // counters and list; they need a reset before the batch itself counts.
    if (!KlantInUitstelBestand(Kad)) continue;
    ++aantal;
    u.LaatsteFiscaalNummer = Kad.FiscaalNummer();
  }
}

bool ControleerUitstelSelectie() {
  TUitstelRegeling& u = UitstelRegeling;
  BeginKlantDoorloop(0, "");
  if (AantalKlantRecords == 0) {
    MeldFout("Er zijn nog geen klanten aanwezig in de klantenlijst");
    return false;
  }
  int32_t aantal = 0;
  TelAanwijsposten(aantal);
  if (aantal > 0) return true;
  std::string tekst;
  if (u.BatchSoort == AanwijspostenBatch)
    tekst = "Geen klanten aangetroffen waarbij: \r\n- Kolom \"Status\" bevat \"u\" en\r\n"
            "- Vinkje \"Aanwijspost\" is gezet en\r\n- Kolom \"Afwijkende uitsteldatum\" = " +
            DatumMetTeken(u.InleverDatum, '/');
  else
    tekst = std::string("Geen klanten aangetroffen ") +
            " met \"Uitstelregeling\" is E(lektronisch) of A(part) in de Klantenlijst waarvoor nog geen uitstel "
            "is aangevraagd." + ".";
  ToonMelding(tekst, platform::mtError, platform::mbOKOnly, 0);
  return false;
}

bool ControleerVerzender() {
  const TUitstelRegeling& u = UitstelRegeling;
  // Kind 0 needs a feedback choice and a valid BSN or Fi number, other kinds a valid Becon number;
  // gaps are gathered first so that one warning names them together.
  std::vector<std::string> opmerkingen;
  if (u.BatchSoort != UitstelBatch) {
    if (!IsGeldigBeconNummer(AlleenCijfers(KantoorGegevens.ContactBecon)))
      opmerkingen.push_back("Becon-nummer is niet of onjuist ingevuld.");
  } else {
    if (Trim(u.TerugkoppelingKeuze).empty()) opmerkingen.push_back("Terugkoppeling op cd-rom of lijst is niet gekozen.");
    if (!IsGeldigFiNummer(Trim(KantoorGegevens.BsnOfFiUitstel)))
      opmerkingen.push_back("BSN of Fi-nummer van consultent is niet of onjuist ingevuld.");
  }
  if (opmerkingen.empty()) return true;
  std::string tekst = u.BatchSoort == UitstelBatch ? "Verzendbestand kan niet aangemaakt worden:" : "";
  tekst += "\n\r";
  for (const std::string& o : opmerkingen) tekst += "\n\r" + o;
  ToonMelding(tekst, platform::mtWarning, platform::mbOKOnly, 0);
  return false;
}
