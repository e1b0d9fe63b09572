/*
 * Finds the clients for which chosen status facts hold and turns them into printed lines and
 * address records. VulWerkoverzicht reads the records, asks WerkCriteriumGeldt about each
 * criterion and stores the hits; DrukWerkoverzichtRoutine prints them after WerkoverzichtRegels
 * has joined the lines of a client. Two agreements tie the code together: the criterion number 0
 * to 6 is shared by the table, the answers and the switches, and the fixed-width key of
 * WerkKlantSleutel is cut apart again by position. VulWerkoverzicht does not limit the number of
 * answers itself; BeperkWerkCriteria serves that purpose beforehand.
 */
#include "printing/printouts/Werkoverzicht.h"

#include <algorithm>

#include "framework/core/Datum.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "framework/core/VoortgangsWeergave.h"
#include "printing/Rapport.h"
#include "printing/printouts/VaIbVolledig.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/clientfile/KlantToetsen.h"
#include "store/clientfile/UitstelBestand.h"

// The row number is the criterion number in WerkCriteriumGeldt and CriteriumDatum, so moving a row
// means changing both switches. The search texts carry their own blanks and brackets because
// WerkZoekTekst joins them without a separator.
const std::array<TWerkCriterium, WerkCriteria> WerkCriteriaTabel = {{
    {"Aangifte bij klant", "rgAangifBijKlant", {"Wel", "Nog Niet", "N.v.t."}, "Aangifte is bij de klant",
     "Aangifte nog NIET bij de klant", " [Aangifte bij klant] ", " [Aangifte bij klant: nog niet] "},
    {"Aanvraag uitstel", "rgUitstelAangevraagd", {"Verzonden", "Nog niet", "N.v.t."}, "Uitstel aangevraagd",
     "NOG GEEN Uitstel aangevraagd", " [Aanvraag uitstel verzonden] ", " [Aanvraag uitstel: nog niet] "},
    {"Terugkoppeling op uitstel", "rgAntwoordUitstel", {"Ontvangen", "Nog niet", "N.v.t."},
     "Terugkoppeling op uitstel ontvangen", "GEEN terugkoppeling op uitstel ontvangen",
     " [Terugkoppeling op uitstel ontvangen] ", " [Terugkoppeling op uitstel: nog niet] "},
    {"Aangifte gegevens van klant", "rgGegsGekregenVanKlant", {"Ontvangen", "Nog niet", "N.v.t."},
     "Aangiftegegevens zijn ontvangen van klant", "GEEN aangiftegegevens ontvangen van klant",
     " [Aangifte gegevens van klant ontvangen] ", " [Aangifte gegevens van klant: nog niet] "},
    {"Voorlopige aangifte (VA)", "rgSchattingVerzonden", {"Verzonden", "Nog niet", "N.v.t."},
     "VA 2022 is verzonden", "VA 2022 is NIET verzonden", " [VA verzonden] ", " [VA: nog niet] "},
    {"Definitieve aangifte", "rgDefAangifteVerzonden", {"Gedaan", "Nog niet", "N.v.t."},
     "Definitieve aangifte gedaan", "GEEN definitieve aangifte gedaan", " [Definitieve aangifte verzonden] ",
     " [Definitieve aangifte: nog niet] "},
    {"Uitstel", "ergUitstelToegekAfgewe", {"Toegekend", "Afgewezen", "N.v.t."}, "Uitstel toegekend",
     "Uitstel afgewezen", " [Uitstel toegekend] ", " [Uitstel: afgewezen] "},
}};

bool BeperkWerkCriteria(TWerkAntwoorden& criteria, int& aantal) {
  // Counted before the reset, so a caller can still report 3 answers although all criteria are
  // back at WerkNvt.
  aantal = static_cast<int>(std::count_if(criteria.begin(), criteria.end(), [](int32_t c) { return c != WerkNvt; }));
  if (aantal <= 2) return false;
  criteria.fill(WerkNvt);
  return true;
}

namespace {

// The dates of the criteria 2 to 6.
std::string CriteriumDatum(int criterium, const TKadConstView& r) {
  switch (criterium) {
    case 1: return r.UitstelAangevraagd();
    case 2: return r.Terugkoppeling();
    case 3: return r.OverigeDatum2();  // "Gegevens ontvangen van klant"
    case 4: return r.VaVerzonden();
    case 5: return r.AangifteVerzondenOp();
    // Criteria 0 and 6 do not come here: WerkCriteriumGeldt decides them with rules of their own.
    default: return {};
  }
}

// "Aangifte bij klant" is the first row of the other dates.
std::string AangifteBijKlant(const TKadConstView& r) { return r.OverigeDatum1(); }

std::string Kort(const std::string& tekst, size_t max) { return tekst.substr(0, std::min(tekst.size(), max)); }

std::string WerkNaam(const TKadConstView& r) {
  const std::string soort = r.KlantSoort();
  if (soort == "v" || soort == "b") return r.Bedrijfsnaam();
  return VoegNaamSamen(r.Voornaam(), r.Tussenvoegsel(), r.Achternaam());
}

}  // namespace

bool WerkCriteriumGeldt(int criterium, int32_t antwoord, const TKadConstView& r) {
  // WerkNvt, or any unknown answer, makes the criterion fail, so the overview skips it without a
  // test of its own.
  if (antwoord != WerkWel && antwoord != WerkNiet) return false;
  const bool wel = antwoord == WerkWel;
  switch (criterium) {
    case 0: {
      const std::string bijKlant = AangifteBijKlant(r);
      if (!wel) return bijKlant.empty();
      if (bijKlant.empty()) return false;
      const std::string ontvangen = r.OverigeDatum2();
      // The return is with the client until the data come back. Sent on 1 March and received on 10
      // March gives false, and so does the same day; a receipt of 20 February is older than the
      // sending and gives true.
      return !(!ontvangen.empty() && DagNummer(ontvangen) >= DagNummer(bijKlant));
    }
    case 1:
    case 2:
    case 3:
    case 4:
    // One test for both answers: a filled date gives false != true, so "wel" holds; an empty date
    // gives true != false, so "niet" holds.
    case 5: return CriteriumDatum(criterium, r).empty() != wel;
    case 6:
      // Without a feedback date the request is neither granted nor refused, so the client appears
      // under neither answer.
      if (r.Terugkoppeling().empty()) return false;
      return UitstelVerkregen(r) == wel;
    default: return false;
  }
}

TWerkNawRec MaakWerkNaw(const TKadConstView& r, const std::string& regel) {
  TWerkNawRec n;
  n.Bsn = r.FiscaalNummer();
  n.Naam = WerkNaam(r);
  n.KlantNummer = r.KlantNummer();
  n.Straat = r.Straat();
  n.Huisnummer = r.Huisnummer();
  n.Toevoeging = r.HuisnummerToevoeging();
  n.Locatie = r.Locatie();
  n.Postcode = r.Postcode();
  n.Woonplaats = r.Woonplaats();
  n.Land = r.Land();
  n.PerAdres = r.PerAdres();
  // The four stored phone parts are not joined here: each fills a column of its own, and the fax
  // comes from the second part of phone 2.
  n.Telefoon = r.Telefoon1Netnummer();
  n.TelefoonWerk = r.Telefoon1Nummer();
  n.TelefoonMobiel = r.Telefoon2Netnummer();
  n.Fax = r.Telefoon2Nummer();
  n.Email = r.Email();
  n.GeboorteDatum = DatumMetScheiding(r.GeboorteDatum(), "/");
  n.Regel = regel;
  return n;
}

std::string WerkKlantSleutel(const TKadConstView& r) {
  // Cutting and padding keep the key at 9 + 1 + 40 = 50 characters whatever the name's length.
  // WerkoverzichtRegels depends on that width.
  return SpatiesRechts(Kort(r.FiscaalNummer(), 9), 9) + " " + SpatiesRechts(Kort(WerkNaam(r), 40), 40);
}

bool VulWerkoverzicht(const TWerkAntwoorden& criteria, bool alles, TWerkoverzicht& overzicht) {
  // Emptied first, so an overview that is filled again keeps no lines of the previous choice.
  overzicht.Regels.clear();
  overzicht.Naw.clear();
  ZoekBeginUitstelBestand();
  TKadRecord buffer;
  for (int32_t rij = 1; !RecordBuitenBestand(0, rij); ++rij) {
    ZetVoortgangTekst("Lezen van records: " + IntNaarStr(rij));
    HoudVensterLevend();
    LeesKadVanDisk(buffer, rij, false);
    if (buffer.VerwijderTeken() == "*") continue;
    if (alles) {
      overzicht.Naw.push_back(MaakWerkNaw(buffer, ""));
      continue;
    }
    for (int c = 0; c < WerkCriteria; ++c) {
      const int32_t antwoord = criteria[static_cast<size_t>(c)];
      if (!WerkCriteriumGeldt(c, antwoord, buffer)) continue;
      const TWerkCriterium& k = WerkCriteriaTabel[static_cast<size_t>(c)];
      const std::string tekst = antwoord == WerkWel ? k.RegelWel : k.RegelNiet;
      // The blank lands at position 50 and the text starts at 51. A client with two hits gets two
      // lines in a row with the same Rij, which is what WerkoverzichtRegels looks for, and also
      // two address records.
      overzicht.Regels.push_back({WerkKlantSleutel(buffer) + " " + tekst, rij});
      overzicht.Naw.push_back(MaakWerkNaw(buffer, tekst));
    }
  }
  return !overzicht.Naw.empty();
}

std::string WerkZoekTekst(const TWerkAntwoorden& criteria) {
  std::string t = "Zoeken op gegeven: ";
  // Two passes put the first answers before the second ones: "niet" on criterion 0 and "wel" on
  // criterion 4 gives " [VA verzonden] " and then " [Aangifte bij klant: nog niet] ".
  for (int c = 0; c < WerkCriteria; ++c)
    if (criteria[static_cast<size_t>(c)] == WerkWel) t += WerkCriteriaTabel[static_cast<size_t>(c)].ZoekWel;
  for (int c = 0; c < WerkCriteria; ++c)
    if (criteria[static_cast<size_t>(c)] == WerkNiet) t += WerkCriteriaTabel[static_cast<size_t>(c)].ZoekNiet;
  return t;
}

namespace {

std::string Deel(const std::string& tekst, size_t begin, size_t lengte = std::string::npos) {
  // substr throws when the start lies beyond the end, so a short line gives an empty part instead.
  return begin < tekst.size() ? tekst.substr(begin, lengte) : std::string();
}

}  // namespace

std::vector<std::string> WerkoverzichtRegels(const std::vector<TWerkRegel>& regels) {
  std::vector<std::string> uit;
  for (size_t i = 0; i < regels.size(); ++i) {
    const std::string& regel = regels[i].Tekst;
    std::string tekst = LinksUitlijnen(Deel(regel, 0, 9), 9) + LinksUitlijnen(Deel(regel, 9, 40), 40) + Deel(regel, 50);
    // The next line of the same client: its text after " / ".
    if (i + 1 < regels.size() && regels[i + 1].Rij == regels[i].Rij) {
      // The part from position 50 still begins with the key's separating blank. One follower is
      // joined, which fits the limit of two answers; a third line of the same client would start a
      // new printed line.
      tekst += " / " + Deel(regels[i + 1].Tekst, 50);
      ++i;
    }
    uit.push_back(tekst);
  }
  return uit;
}

void DrukWerkoverzichtRoutine(const TWerkAntwoorden& criteria, const std::vector<TWerkRegel>& regels) {
  if (regels.empty()) return;
  std::string kop = Kort("Werkoverzicht " + KantoorGegevens.KantoorNaam1.Str(), 64);
  // The office part ends at 64 and its blank at 65, so at least 40 of the 105 characters remain
  // for the subtitle.
  kop = Kort(Kort(kop + " ", 65) + VaRapportOndertitel.Str(), 105);
  PrintKop2(kop);
  PrintRegel("");
  PrintRegel(WerkZoekTekst(criteria));
  PrintRegel("");
  for (const std::string& regel : WerkoverzichtRegels(regels)) {
    PrintRegel(regel);
    PrintBlok();
  }
  PrintRegel("");
  PrintBlok();
}

void DrukWerkoverzicht(const TWerkAntwoorden& criteria, TWerkoverzicht& overzicht) {
  TBezigCursor bezig;
  // The file is read before the job starts and the result is not needed: an empty line list makes
  // the routine return at once.
  VulWerkoverzicht(criteria, false, overzicht);
  LijstModus = true;
  NieuweLijst = true;
  UitvoerSoort = uvScherm;
  // The routine holds criteria and overzicht by reference, so both must outlive the job.
  VoerAfdrukUit([&] { DrukWerkoverzichtRoutine(criteria, overzicht.Regels); });
}
