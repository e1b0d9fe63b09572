/*
 * Builds the client list and the address labels as plain text lines and prints them through the
 * report engine. DrukLijst and DrukEtiketten set the record range and the shared print settings,
 * then hand a routine to VoerAfdrukUit. That routine walks the selection and turns each record
 * into lines with the text functions here. GekozenKolommen decides which columns appear in both
 * the heads and the record lines, so the two stay in step. The column table and texts also feed
 * the export files.
 */
#include "printing/printouts/KlantLijstAfdruk.h"

#include <algorithm>

#include "framework/core/Datum.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Printers.h"
#include "printing/PrinterUitvoer.h"
#include "printing/Rapport.h"
#include "printing/UitvoerKanaal.h"
#include "store/clientfile/DatumVandaag.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/clientfile/KlantHulp.h"

// Entry i describes column i + 1 of LijstKolomTekst, so the order here and the case numbers there
// must change together. The widths also set the field lengths of the fixed-length export.
const std::array<TLijstKolom, LijstKolommen> LijstKolomTabel = {{
    {"Klant-nr.", 14},
    {"Sofi-nr.", 14},
    {"Naam", 35},
    {"Adres", 35},
    {"Woonplaats", 35},
    {"Geb.datum", 11},
    {"Tel.nr.", 15},
    {"Bel.kantoor", 20},
    {"Door", 7},
    {"Uitst.verz", 11},
    {"VA verz", 11},
    {"Afw. uitst", 11},
    {"Verzonden", 11},
    {"Parkeerlijst", 11},
    {"Uitst. derden", 11},
}};

namespace {

constexpr int AfwijkendeUitstelKolom = 12;

// The text cut to the capacity of the short string it was built in.
std::string Kort(const std::string& tekst, size_t max) { return tekst.substr(0, std::min(tekst.size(), max)); }

std::string Datum(const std::string& datum) { return DatumMetTeken(datum, '-'); }

// An eight-character number first gets its leading zero back: "12345678" becomes "012345678". In
// an 11-character result, positions 4 and 7 become dots, which leaves groups of four, two and
// three characters; other lengths stay as formatted.
std::string SofiNummer(std::string nummer) {
  if (nummer.size() == 8) nummer = "0" + nummer;
  std::string f = FiscaalNummerOpmaak(nummer);
  if (f.size() == 11) {
    f[4] = '.';
    f[7] = '.';
  }
  return f;
}

// Kind "v" shows the company name alone. Others are built surname first and prefix last, cut after
// each step, so an overlong surname loses its tail and the blank after it but does not push out
// the given name.
std::string LijstNaam(const TKadConstView& r) {
  if (r.KlantSoort() == "v") return r.Bedrijfsnaam();
  std::string n = Kort(r.Achternaam() + " ", 87);
  n = Kort(n + r.Voornaam(), 173);
  n = Kort(n + " ", 174);
  return Kort(n + r.Tussenvoegsel(), 194);
}

std::string Adres(const TKadConstView& r) { return r.Straat() + " " + r.Huisnummer() + " " + r.HuisnummerToevoeging(); }

// The printer's orientation; nothing to set without a printer that can turn.
void ZetRichting(platform::TPrinterOrientatie richting) {
  platform::TPrinter& pr = platform::Printer();
  if (pr.KanOrientatie()) pr.SetOrientatie(richting);
}

// The report font one point smaller (delta -1) or larger on screen output.
void SchermLetterPunt(int delta) {
  // The change is made to the shared report font, so a call with -1 needs a later call with 1
  // under the same output settings to undo it.
  if (UitvoerSoort != uvScherm || TekstModus) return;
  RapportLettertypen[rfStandaard].Grootte += delta;
  if (!LijstModus) PasUitvoerAan();
}

}  // namespace

std::string LijstKolomTekst(int kolom, const TKadConstView& r) {
  switch (kolom) {
    case 1: return r.KlantNummer();
    case 2: return SofiNummer(r.FiscaalNummer());
    case 3: return LijstNaam(r);
    case 4: return Adres(r);
    case 5: return SpatiesRechts(r.Postcode(), 8) + r.Woonplaats();
    case 6: return Datum(r.GeboorteDatum());
    case 7: return r.Telefoon1Netnummer();
    case 8: return r.Inspectie();
    case 9: return r.BehandeldDoor();
    case 10: return Datum(r.UitstelAangevraagd());
    case 11: return Datum(r.VaVerzonden());
    case 12: return Datum(r.UitstelTot());
    case 13: return Datum(r.AangifteVerzondenOp());
    case 14: return r.ParkeerLijst() == "j" ? "Ja" : "";
    case 15: return r.UitstelBijDerden() == "j" ? "Ja" : "";
    default: return {};
  }
}

// Each criterion ends in " EN " and each client type in four characters that can be cut off: " OF
// " or, for the last type, four blanks. Plan month 3 with types p and o gives "Planmaand = 3 EN
// (Particulier OF Ondernemer)".
std::string SelectieRegelTekst(const TLijstSelectie& s) {
  const TSelectieActief& a = s.Actief;
  std::string criteria;
  if (a.Inspectie) criteria += s.Inspectie.Str() + " EN ";
  if (a.Assistent) criteria += s.Assistent.Str() + " EN ";
  if (a.UitstelMaand) criteria += "Uitstel tot maand = " + IntNaarStr(s.UitstelMaand) + " EN ";
  if (a.PlanMaand) criteria += "Planmaand = " + IntNaarStr(s.PlanMaand) + " EN ";
  if (a.Regeling) {
    if (s.Regeling.Str() == "1") criteria += "In uitstelregeling EN ";
    else if (s.Regeling.Str() == "2") criteria += "Alle klanten EN ";
  }
  if (a.Verzonden) {
    const std::string k = s.Verzonden.Str();
    if (k == "1") criteria += "Verzonden deze maand EN ";
    else if (k == "2") criteria += "Verzonden tot nu toe EN ";
    else if (k == "3") criteria += "Nog te verzenden EN ";
  }
  std::string typen;
  if (a.KlantTypen) {
    const std::string t = s.KlantTypen.Str();
    if (t.find('p') != std::string::npos) typen += "Particulier OF ";
    if (t.find('d') != std::string::npos) typen += "Dga/partner ondernemer OF ";
    if (t.find('o') != std::string::npos) typen += "Ondernemer OF ";
    if (t.find('v') != std::string::npos) typen += "Vennootschap    ";
  }
  if (!typen.empty()) {
    // The criteria keep their closing " EN " here, as it links them to the types. The search for
    // "OF" comes after the cut, so a single type gets no brackets.
    typen.resize(typen.size() - 4);
    if (typen.find("OF") != std::string::npos && !criteria.empty()) typen = "(" + typen + ")";
  } else if (criteria.size() >= 4) {
    // The size test above keeps this subtraction from wrapping when no criterion is active.
    criteria.resize(criteria.size() - 4);
  }
  return "Selectie op: " + criteria + typen;
}

std::string LijstKolomKoppen() {
  // The last head is one narrower: the whole text loses its last character.
  int laatste = -1;
  for (int i = 0; i < LijstKolommen; ++i)
    if (GekozenKolommen[i] == "*") laatste = i;
  if (laatste < 0) return "Sort_Rec ";
  // These ten characters stand above the two number fields of five in LijstRegelTekst.
  std::string t = "Sort_Rec  ";
  for (int i = 0; i < LijstKolommen; ++i)
    if (GekozenKolommen[i] == "*")
      t += LinksUitlijnen(LijstKolomTabel[i].Kop, LijstKolomTabel[i].Breedte - (i == laatste ? 1 : 0));
  return t;
}

std::string LijstRegelTekst(int32_t positie, int32_t recordNummer, const TKadConstView& r) {
  return LinksUitlijnen(IntNaarStr(positie), 5) + LinksUitlijnen(IntNaarStr(recordNummer), 5) + LijstKolomVelden(r);
}

std::string LijstKolomVelden(const TKadConstView& r) {
  std::string t;
  for (int i = 0; i < LijstKolommen; ++i) {
    if (GekozenKolommen[i] != "*") continue;
    const int kolom = i + 1;
    const int breedte = LijstKolomTabel[i].Breedte;
    // The comparison uses the stored date, before Datum puts in the dashes. ExportVasteLengteRegel
    // tests for the same date, so keep both in step.
    if (kolom == AfwijkendeUitstelKolom) {
      const std::string tot = r.UitstelTot();
      if (tot.empty()) t += "--" + LinksUitlijnen("", breedte);
      else if (tot == "01052023") t += LinksUitlijnen("", breedte);
      else t += LinksUitlijnen(Datum(tot), breedte);
      continue;
    }
    t += LinksUitlijnen(LijstKolomTekst(kolom, r), breedte);
  }
  return t;
}

std::string KantoorRegelTekst() {
  return Kort(Kort(KantoorGegevens.KantoorNaam1.Str() + " ", 51) + KantoorGegevens.KantoorNaam2.Str(), 101);
}

// The five address lines are always returned, even when hoogte is smaller; hoogte only adds blank
// lines. A height of 8 adds three.
std::vector<std::string> EtiketRegels(const TKadConstView& r, int32_t hoogte) {
  std::vector<std::string> regels;
  regels.emplace_back();
  regels.push_back(KlantWeergaveNaam(r));
  regels.push_back(Adres(r));
  regels.push_back(Kort(Kort(r.Postcode() + " ", 16) + r.Woonplaats(), 102));
  regels.push_back(r.BuitenlandsBelastingplichtig() == "j" ? std::string(r.VaTekst50(2001)) : std::string());
  while (static_cast<int32_t>(regels.size()) < hoogte) regels.emplace_back();
  return regels;
}

// The old header lines are cleared first, because VoegPaginaKopToe adds to what is there. The
// "###" marks the place of the page number.
void DrukLijstKop() {
  ResetPaginaKop();
  VoegPaginaKopToe("Lijstoverzicht TAL  pag. ###  " + Datum(DatumVandaag.Str()));
  VoegPaginaKopToe("");
  VoegPaginaKopToe(MaakKop(SelectieRegelTekst(LijstSelectie), 0));
  VoegPaginaKopToe(MaakKop(KantoorRegelTekst(), 0));
  VoegPaginaKopToe("");
  VoegPaginaKopToe(MaakKop(LijstKolomKoppen(), 1));
  VoegPaginaKopToe("");
  PrintBlok();
}

namespace {

void LijstRoutine() {
  TLijstSelectie& s = LijstSelectie;
  const bool klein = s.LetterGrootte.Str() == "k";
  if (klein) {
    KleinLettertype();
    SchermLetterPunt(-1);
  }
  DrukLijstKop();
  const bool perRegel = UitvoerSoort != uvScherm;
  DoorloopSelectie(
      s,
      [&](const TKadRecord& r) {
        PrintRegel(LijstRegelTekst(s.Positie, s.RecordNummer, r));
        // Screen output closes a block only when the position is a multiple of ten, so the
        // PrintBlok after the walk is needed for the remaining lines.
        if (perRegel || s.Positie % 10 == 0) PrintBlok();
      });
  PrintBlok();
  if (klein) {
    NormaalLettertype();
    SchermLetterPunt(1);
  }
  ResetPaginaKop();
}

void EtiketRoutine() {
  TLijstSelectie& s = LijstSelectie;
  LinkerMargeTekst = std::string(static_cast<size_t>(std::clamp(LabelVoorkeuren.Marge, 0, 15)), ' ');
  // The shared preferences may hold any number: a label fits on a page.
  const int32_t hoogte = std::clamp(LabelVoorkeuren.Hoogte, 0, std::max(MaxopPagina(), 0));
  int32_t teller = 0;
  DoorloopSelectie(
      s,
      [&](const TKadRecord& r) {
        for (const std::string& regel : EtiketRegels(r, hoogte)) PrintRegel(regel);
        PrintBlok();
        ++teller;
        // With 8 labels a page, 20 labels end a page after 8 and 16, and the last four are ended
        // after the walk. Exactly 16 leave teller at 0, so no extra page follows. A setting of
        // zero or less gives no page ends during the walk.
        if (LabelVoorkeuren.PerPagina > 0 && teller >= LabelVoorkeuren.PerPagina) {
          EindePagina();
          teller = 0;
        }
      });
  if (teller != 0) EindePagina();
}

}  // namespace

void DrukLijst() {
  ZetRecordBereik();
  const bool metriek = WysiwygAan;
  WysiwygAan = false;
  try {
    VoerAfdrukUit([&] { LijstRoutine(); });
  } catch (...) {
    // The setting is shared, so it is put back on this path too. The header is cleared again
    // because an exception can leave LijstRoutine before its own reset.
    WysiwygAan = metriek;
    ResetPaginaKop();
    throw;
  }
  WysiwygAan = metriek;
  ResetPaginaKop();
}

void DrukEtiketten() {
  ZetRecordBereik();
  ZetRichting(platform::poPortrait);
  // Clears header lines left by an earlier job, which would otherwise take up room on the label
  // pages.
  ResetPaginaKop();
  VoerAfdrukUit([&] { EtiketRoutine(); });
}
