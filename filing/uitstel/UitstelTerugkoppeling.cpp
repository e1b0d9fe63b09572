/*
 * Reads a feedback file on extension requests and carries its outcome over to the client records.
 * LeesTerugkoppeling picks the file type and, for the main file, loads and saves the Inleverschema
 * around the run; the run splits the file into lines, and those that ControleerTerugkoppelRecord
 * accepts go on to VerwerkTerugkoppelRecord. The main file changes clients under a lock, the other
 * types just fill lists and counters. Results collect in the global UitstelTerugkoppeling, and Kad
 * holds the client being handled. After a main file read to the end, clients missing from it can
 * lose their extension date.
 */
#include "filing/uitstel/UitstelTerugkoppeling.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "filing/uitstel/KadBewaard.h"
#include "filing/uitstel/UitstelInzender.h"
#include "filing/uitstel/UitstelRegeling.h"
#include "filing/uitstel/UitstelRegister.h"
#include "framework/core/Datum.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/ProgrammaIni.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "framework/core/VoortgangsWeergave.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "store/clientfile/Inleverschema.h"
#include "store/clientfile/KlantHulp.h"
#include "store/clientfile/KlantIndex.h"
#include "store/clientfile/LockBestanden.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"

TUitstelTerugkoppeling UitstelTerugkoppeling;

namespace {

const char* const LeesFoutTekst = "Fout bij inlezen gegevens van schijf";

// Positions are 1-based; what lies past the end of the line is not there.
std::string Deel(const std::string& regel, size_t positie, size_t lengte) {
  // Position 0 would wrap around and a position past the end would make substr throw; a field cut
  // off by the line's end comes back short.
  if (positie == 0 || positie > regel.size()) return {};
  return regel.substr(positie - 1, lengte);
}

std::string Links(const std::string& tekst, size_t breedte) {
  std::string t = tekst.substr(0, std::min(tekst.size(), breedte));
  t.resize(breedte, ' ');
  return t;
}

// Skips leading blanks and stops at the first other character, so " 12a" gives 12 and a text
// without digits 0.
int32_t Getal(const std::string& tekst) {
  int32_t n = 0;
  bool cijfers = false;
  for (char c : tekst) {
    if (c == ' ' && !cijfers) continue;
    if (c < '0' || c > '9') break;
    cijfers = true;
    // Checked before the step: from at most 100000000 the result is at most 1000000009, which
    // still fits in 32 bits.
    if (n > 100000000) break;
    n = n * 10 + (c - '0');
  }
  return n;
}

// Fiscal number in 11, the first 25 characters of the name in 27.
std::string LijstRegel(const std::string& nummer, const std::string& naam, const std::string& tekst) {
  return Links(nummer, 11) + Links(naam.substr(0, std::min<size_t>(naam.size(), 25)), 27) + tekst;
}

// yyyy-mm of a date ddmmyyyy; of a yyyymm text.
std::string JaarMaandVanDatum(const std::string& d) { return d.size() >= 8 ? d.substr(4, 4) + "-" + d.substr(2, 2) : d; }
std::string JaarMaandVanCd(const std::string& d) { return d.size() >= 6 ? d.substr(0, 4) + "-" + d.substr(4, 2) : d; }

// The lines of the file; CR LF, LF and a last line without a break.
std::vector<std::string> Regels(const std::string& inhoud) {
  std::vector<std::string> regels;
  size_t begin = 0;
  while (begin < inhoud.size()) {
    size_t eind = inhoud.find('\n', begin);
    if (eind == std::string::npos) eind = inhoud.size();
    std::string r = inhoud.substr(begin, eind - begin);
    if (!r.empty() && r.back() == '\r') r.pop_back();
    regels.push_back(r);
    begin = eind + 1;
  }
  return regels;
}

void MeldLeesFout() {
  TUitstelTerugkoppeling& t = UitstelTerugkoppeling;
  if (!t.LeesFout) MeldFout(LeesFoutTekst);
  t.LeesFout = true;
}

// The kind "2" record of the main file for the client found, locked in Kad.
void VerwerkToegekend(const TTerugkoppelRecord& rec) {
  TUitstelTerugkoppeling& t = UitstelTerugkoppeling;
  const int32_t recNr = Kad.EigenIndex() + 1;
  const std::string nummer = rec.FiscaalNummer;
  const std::string naam = KlantWeergaveNaam(Kad);
  const std::string boekjaar = rec.BoekjaarBegin.substr(0, 4);
  if (boekjaar != "2021") {
    t.LijstD.Add(LijstRegel(nummer, naam, "Boekjaar op cd: " + boekjaar + " wijkt af van belasting jaar 2021"));
    // Nothing changed: the lock goes.
    UnlockRecord(UitstelBestandsnaam(), recNr);
    return;
  }
  Kad.Terugkoppeling() = Vandaag();
  // Another flag leaves the extension date as it was. The file has yyyymmdd and the record
  // ddmmyyyy, so 20230401 is stored as 01042023; a blank, zero or short date gives 01052023.
  if (rec.Vlag == "0") {
    const std::string d = rec.Datum;
    const bool leeg = Trim(d).empty() || d == "00000000" || d.size() < 8;
    Kad.UitstelTot() = leeg ? std::string("01052023") : d.substr(6, 2) + d.substr(4, 2) + d.substr(0, 4);
  }
  // The old values are taken before they are overwritten, since the lists report the change.
  const std::string geparkeerd = Kad.ParkeerLijst();
  Kad.ParkeerLijst() = "";
  const std::string oudeRegeling = Kad.UitstelRegeling();
  if (rec.BoekjaarEinde == "202112") Kad.UitstelRegeling() = "e";
  ++t.Verleend;
  if (Kad.UitstelRegeling().Str() != oudeRegeling)
    t.LijstB.Add(LijstRegel(nummer, naam, "\"Uitstelregeling\" was \"" + oudeRegeling + "\", is nu \"" +
                                              Kad.UitstelRegeling().Str() + "\""));
  if (geparkeerd == "j") t.LijstB.Add(LijstRegel(nummer, naam, "Is verwijderd van de parkeerlijst"));
  // A difference is reported, not corrected: the client keeps its own book year. 01072021 in the
  // record and 202107 in the file both become 2021-07 for the comparison.
  if (HeeftVpbBoekjaar(Kad)) {
    const std::string kb = JaarMaandVanDatum(Kad.BoekjaarBegin()), ke = JaarMaandVanDatum(Kad.BoekjaarEinde());
    const std::string cb = JaarMaandVanCd(rec.BoekjaarBegin), ce = JaarMaandVanCd(rec.BoekjaarEinde);
    if (kb != cb || ke != ce)
      t.LijstD.Add(LijstRegel(nummer, naam, "Boekjaar op cd: " + cb + " tm " + ce + " In TAL:  " + kb + " tm " + ke));
  }
  // Read after the possible change to "e", so this line appears just for a book year that does not
  // end in 202112.
  const std::string regeling = KleineLetters(Kad.UitstelRegeling());
  if (regeling.empty() || regeling == "n")
    t.LijstD.Add(LijstRegel(nummer, naam, "In TAL is \"Uitstelregeling\" leeg of \"Niet\", klant staat WEL op cd-rom"));
  // A failed write must not leave the client locked for others, hence the separate unlock.
  if (!SchrijfEnUnlockUitfileRecord(recNr)) UnlockRecord(UitstelBestandsnaam(), recNr);
}

// After a clean main file: the clients it does not hold lose their
// extension-until date (kept in the spare date), each read with lock and
// written with unlock only when it changes.
void HaalOntbrekendenUitRegeling() {
  TUitstelTerugkoppeling& t = UitstelTerugkoppeling;
  // A sorted copy, for the binary search; both sides are in the nine-digit form, without which a
  // number on the file could seem missing and its client would lose the date.
  std::vector<std::string> nummers = t.CdNummers;
  std::sort(nummers.begin(), nummers.end());
  const int32_t n = AantalKlantRecords;
  TLopendeVoortgang voortgang("Checken sofi-nrs ", n);
  TKadRecord buffer;
  for (int32_t rij = 1; rij <= n; ++rij) {
    voortgang.Stap();
    const int32_t recNr = RecNrUitIndex(rij - 1);
    if (!LeesKlantRecord(recNr, buffer)) continue;
    const std::string nummer = NegenCijfers(buffer.FiscaalNummer());
    if (std::binary_search(nummers.begin(), nummers.end(), nummer)) continue;
    const std::string naam = KlantWeergaveNaam(buffer);
    t.LijstA.Add(LijstRegel(buffer.FiscaalNummer(), naam,
                            " \"Wel op voorlaatste, niet op laatste cd-rom\" -> \"Ja\" is leeggemaakt"));
    // Tested without a lock, so that clients with nothing to clear are not locked.
    if (buffer.UitstelTot().Str().empty()) continue;
    if (!LockEnLeesUitfileRecord(recNr + 1)) {
      ++t.InGebruik;
      t.LijstC.Add(LijstRegel(buffer.FiscaalNummer(), naam, " wordt verwerkt; status kan niet worden aangepast"));
      continue;
    }
    // The locked read is fresh: if the date was emptied since the first read, going on would put
    // an empty value over the spare date.
    if (Kad.UitstelTot().Str().empty()) {
      UnlockRecord(UitstelBestandsnaam(), recNr + 1);
      continue;
    }
    Kad.OverigeDatum6() = Kad.UitstelTot();
    Kad.UitstelTot() = "";
    if (!SchrijfEnUnlockUitfileRecord(recNr + 1)) UnlockRecord(UitstelBestandsnaam(), recNr + 1);
  }
}

}  // namespace

// Capitals follow the start, a blank or a hyphen: "JANSEN-DE VRIES" becomes "Jansen-De Vries". At
// most 79 characters are returned.
std::string NaamMetHoofdletters(const std::string& naam) {
  std::string r = KleineLetters(naam);
  for (size_t i = 0; i < r.size(); ++i) {
    const bool begin = i == 0 || r[i - 1] == ' ' || r[i - 1] == '-';
    if (begin && r[i] != ' ' && r[i] != '-') r[i] = HoofdLetters(std::string(1, r[i]))[0];
  }
  return r.substr(0, std::min<size_t>(r.size(), 79));
}

bool HeeftVpbBoekjaar(const TKadConstView& r) {
  return r.KlantSoort() == "v" && (!r.BoekjaarBegin().empty() || !r.BoekjaarEinde().empty());
}

bool BestandOntbreekt(const std::string& bestand) {
  if (platform::BestaatBestand(bestand)) return false;
  const size_t slash = bestand.find_last_of('/');
  const std::string naam = slash == std::string::npos ? bestand : bestand.substr(slash + 1);
  const std::string map = slash == std::string::npos ? std::string() : bestand.substr(0, slash + 1);
  ToonMelding("Bestand " + naam + "\n\ris NIET aanwezig in map " + map +
                  "\n\r\n\rSelecteer een ander opslaggebied of een andere cd-rom",
              platform::mtError, platform::mbOKOnly, 0);
  return true;
}

void BouwNummerIndex() {
  TUitstelTerugkoppeling& t = UitstelTerugkoppeling;
  t.NummerIndex.clear();
  int64_t opDisk = 0;
  if (int r = UitstelBestand.Grootte(opDisk)) throw platform::EInOutError(r);
  // Only the fiscal number of each client is read.
  TKadRecord buffer;
  for (int32_t rij = 1; rij <= AantalKlantRecords; ++rij) {
    const int32_t pos = RecNrUitIndex(rij - 1);
    // A row of the index that points outside the file is left out instead of being read.
    if (pos < 0 || pos >= opDisk) continue;
    LeesKlantVeld(pos, KadVelden::FiscaalNummer, buffer);
    const std::string nummer = NegenCijfers(buffer.FiscaalNummer());
    // emplace keeps the first row of a number that occurs twice; rows are stored counting from 1.
    if (!nummer.empty()) t.NummerIndex.emplace(nummer, rij);
  }
  t.IndexGebouwd = true;
}

bool ZoekKlantOpNummer(const std::string& nummer, int32_t& rij) {
  TUitstelTerugkoppeling& t = UitstelTerugkoppeling;
  // rij tells the failures apart: -1 the number is not in the client list, 0 it is but the record
  // could not be read or locked; on success it is the row found.
  rij = -1;
  if (!t.IndexGebouwd) BouwNummerIndex();
  const auto gevonden = t.NummerIndex.find(NegenCijfers(nummer));
  if (gevonden == t.NummerIndex.end()) return false;
  rij = 0;
  const int32_t recNr = RecNrUitIndex(gevonden->second - 1);
  // The main file changes the client, so its read takes a lock that the caller has to release; the
  // other types read without one.
  const bool gelezen = t.BestandIndex == tkHoofdbestand ? LockEnLeesUitfileRecord(recNr + 1) : LeesKlantRecord(recNr, Kad);
  if (!gelezen) return false;
  rij = gevonden->second;
  return true;
}

// Returns 0 or the fault's number. The tests do not stop at the first fault and a later one
// overwrites an earlier: a main-file line of kind 2 with 100 characters lacks its "/" (3) and ends
// as 4. With a fault, rec holds no more than its kind.
int32_t ControleerTerugkoppelRecord(const std::string& regel, int32_t bestand, TTerugkoppelRecord& rec,
                                    std::string& tekst) {
  rec = TTerugkoppelRecord{};
  tekst.clear();
  int32_t fout = 0;
  const std::string soort = Deel(regel, 1, 1);
  rec.Soort = soort;
  const std::string becon = Deel(regel, 2, 6);
  if (becon != ZenderBecon()) {
    fout = 1;
    tekst = ": Becon = " + becon;
  }
  if (soort != "2" && soort != "3" && soort != "4") {
    fout = 2;
    tekst = ": Record soort = " + soort;
  }
  // The separators are looked at before the length: a short line lacks them.
  const size_t lengte = regel.size();
  size_t scheiding = 0;
  // A kind 2 line of 254 characters has its separator at 172, one of another length at 184; for an
  // unknown kind the position stays 0 and the test is skipped.
  if ((soort == "2" && lengte == 254) || soort == "3") scheiding = 172;
  else if (soort == "2" || soort == "4") scheiding = 184;
  if (scheiding != 0 && Deel(regel, scheiding, 1) != "/") {
    fout = 3;
    tekst = "Verwachte \"/\" op positie " + IntNaarStr(static_cast<int32_t>(scheiding)) + " ontbreekt";
  }
  if (bestand == tkHoofdbestand && lengte != static_cast<size_t>(TerugkoppelRecordLengte)) {
    fout = 4;
    tekst = "Lengte record = " + IntNaarStr(static_cast<int32_t>(lengte)) + " (verwacht 193)";
  }
  if (fout != 0) return fout;
  // The book year bounds are yyyymm; the date is yyyymmdd and fills positions 186 - 193, up to the
  // end of the record.
  if (bestand == tkHoofdbestand && soort == "2") {
    rec.FiscaalNummer = Deel(regel, 124, 9);
    rec.Naam = Deel(regel, 133, 30);
    rec.BoekjaarBegin = Deel(regel, 169, 6);
    rec.BoekjaarEinde = Deel(regel, 175, 6);
    rec.Vlag = Deel(regel, 185, 1);
    if (rec.Vlag == "0") rec.Datum = Deel(regel, 186, 8);
  } else if (bestand == tkHoofdbestand) {
    rec.Slot = Getal(Deel(regel, 124, 2));
    rec.Tekst = Deel(regel, 126, 30);
    rec.Aantal = Getal(Deel(regel, 156, 5));
  } else if (soort == "4") {
    rec.FiscaalNummer = Deel(regel, 124, 9);
    rec.Vlag = Deel(regel, 185, 1);
  }
  return 0;
}

void VerwerkTerugkoppelRecord(const TTerugkoppelRecord& rec) {
  TUitstelTerugkoppeling& t = UitstelTerugkoppeling;
  int32_t rij = -1;
  // Files other than the main one carry kind 4 clients and change no client record: a granted one
  // ends in Verleend and list A, an unknown number in Onbekend and list B.
  if (t.BestandIndex != tkHoofdbestand) {
    if (rec.Soort != "4") {
      MeldFout("Onjuiste recordcode: " + rec.Soort);
      return;
    }
    if (!ZoekKlantOpNummer(rec.FiscaalNummer, rij)) {
      if (rij < 0) {
        ++t.Onbekend;
        t.LijstB.Add(rec.FiscaalNummer);
      }
      return;
    }
    if (rec.Vlag != "0") return;
    ++t.Verleend;
    const std::string naam = KlantWeergaveNaam(Kad);
    t.LijstA.Add(Links(rec.FiscaalNummer, 11) + Links(naam.substr(0, std::min<size_t>(naam.size(), 28)), 28) +
                 DatumMetTeken(Kad.AangifteVerzondenOp(), '-'));
    return;
  }
  if (rec.Soort == "3") {
    // The slot comes from the file, so its range is tested before it serves as an index;
    // SlotTeksten counts from 0.
    if (rec.Slot >= 1 && rec.Slot <= InleverSlots) {
      Inleverschema.Slot(rec.Slot).DoelCumulatief = rec.Aantal;
      t.SlotTeksten[static_cast<size_t>(rec.Slot - 1)] = rec.Tekst;
    }
    return;
  }
  if (rec.Soort != "2") return;
  // Every number of the file counts as on it, also when its client is left
  // unchanged (another book year, locked elsewhere).
  t.CdNummers.push_back(NegenCijfers(rec.FiscaalNummer));
  // True means the client is locked in Kad; VerwerkToegekend releases it on both its ways out.
  if (ZoekKlantOpNummer(rec.FiscaalNummer, rij)) {
    VerwerkToegekend(rec);
    return;
  }
  std::string reden;
  if (rij < 0) {
    ++t.NietGevonden;
    reden = " niet gevonden in de klantenlijst ";
  } else {
    ++t.InGebruik;
    reden = " wordt verwerkt; status kan niet worden aangepast";
  }
  t.LijstC.Add(LijstRegel(rec.FiscaalNummer, NaamMetHoofdletters(rec.Naam), reden));
}

bool InlezenEnVerwerkenTerugkoppelDiskette(const std::string& map) {
  TUitstelTerugkoppeling& t = UitstelTerugkoppeling;
  TKadBewaard bewaard;
  t.LeesFout = false;
  t.Fout = false;
  t.LijstA.Clear();
  t.LijstB.Clear();
  t.LijstC.Clear();
  t.LijstD.Clear();
  t.Verleend = t.Onbekend = t.NietGevonden = t.InGebruik = 0;
  t.CdNummers.clear();
  t.SlotTeksten = {};
  t.NummerIndex.clear();
  // The rows may have shifted since an earlier file, so the index is built anew for each run.
  t.IndexGebouwd = false;
  const bool hoofd = t.BestandIndex == tkHoofdbestand;
  // The clients' locked reads ask the same settings: read once for the file.
  TInstellingenDoorloop instellingen;
  try {
    const std::string naam = TerugkoppelBestandsnaam(std::string(1, static_cast<char>('1' + t.BestandIndex)));
    const std::string pad = platform::ZoekZonderHoofdletters(MetBackslash(map) + naam);
    if (BestandOntbreekt(pad)) {
      t.Fout = true;
      return false;
    }
    std::string inhoud;
    int foutNummer = 0;
    if (!platform::LeesBestand(pad, inhoud, foutNummer)) {
      MeldLeesFout();
      return false;
    }
    const std::vector<std::string> regels = Regels(inhoud);
    const int32_t aantal = static_cast<int32_t>(regels.size());
    {
      TLopendeVoortgang voortgang("Lezen van de terugkoppel cd-rom", aantal);
      // This first pass just looks for a kind 3 record, before any client is changed, so that
      // Abort can leave the client file as it was. Abort returns false without setting Fout or
      // LeesFout.
      bool schema = false;
      for (const std::string& r : regels) {
        voortgang.Stap();
        schema |= Deel(r, 1, 1) == "3";
      }
      if (hoofd && !schema &&
          ToonMelding("Deze terugkoppel cd-rom bevat géén inleverschema", platform::mtWarning,
                      platform::Knoppen({platform::mbAbort, platform::mbIgnore}), 0) == platform::mrAbort)
        return false;
    }
    BouwNummerIndex();
    {
      TLopendeVoortgang voortgang("Records inlezen: ", aantal);
      TTerugkoppelRecord rec;
      std::string tekst;
      for (const std::string& r : regels) {
        voortgang.Stap();
        const int32_t fout = ControleerTerugkoppelRecord(r, t.BestandIndex, rec, tekst);
        // Stops at the first faulty line; clients changed by the lines before it stay changed.
        if (fout != 0) {
          MeldFout("Fout " + IntNaarStr(fout) + " bij inlezen. Verwerking gestopt. (Zie F1-help)");
          t.Fout = true;
          break;
        }
        VerwerkTerugkoppelRecord(rec);
      }
    }
    // Asked only after a main file read to the end: after a stop CdNummers would be incomplete,
    // and clients further on in the file would count as missing.
    if (hoofd && !t.Fout &&
        ToonMelding("Clienten, die NIET op de cd-rom staan uit de Beconregeling halen?", platform::mtConfirmation,
                    platform::mbYesNo, 0) == platform::mrYes)
      HaalOntbrekendenUitRegeling();
  } catch (const std::exception& e) {
    MeldFout(std::string("InlezenEnVerwerkenTerugkoppelDiskette: ") + e.what());
    t.Fout = true;
  }
  // A later lookup outside this run has to build its own index.
  t.IndexGebouwd = false;
  return !t.LeesFout && !t.Fout;
}

bool LeesTerugkoppeling() {
  const std::string keuze = UitstelRegeling.TerugkoppelType;
  // A type without a file name ends here, before its first character is turned into an index ("1"
  // gives 0).
  if (TerugkoppelBestandsnaam(keuze).empty()) return false;
  TUitstelTerugkoppeling& t = UitstelTerugkoppeling;
  t.BestandIndex = keuze[0] - '1';
  try {
    // Loaded before the run because kind 3 records overwrite its targets in memory; it is written
    // after the whole run has succeeded, so a failed one leaves the stored schedule as it was.
    if (t.BestandIndex == tkHoofdbestand && !LeesInleverschema()) return false;
    if (!InlezenEnVerwerkenTerugkoppelDiskette(UitstelRegeling.TerugkoppelMap)) return false;
    if (t.BestandIndex == tkHoofdbestand) SchrijfInleverschema();
    return true;
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout bij inlezen uitstel-cd:\r\n") + e.what());
    return false;
  }
}
