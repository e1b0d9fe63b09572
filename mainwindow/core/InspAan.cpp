/*
 * Corrects the tax-office text of client records against the office table. PasInspectieAan judges
 * a single text without touching the disk: it looks for office names and for a code, and the
 * combination decides the new text, the outcome, the counter and the report line.
 * PasAlleInspectiesAan walks the client file, locks each record into the shared Kad, applies that
 * rule and writes the result back. It only adds to the report lists, so BeginInspAanRapport has to
 * prepare them before the run.
 */
#include "mainwindow/core/InspAan.h"

#include <algorithm>
#include <vector>

#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "framework/core/VoortgangsWeergave.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/LockBestanden.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"
#include "store/record/KadRecord.h"

namespace {

constexpr size_t InspectieVeldLengte = 60;

// The four offices whose text is fixed when their name is the last match.
struct TVasteInspectie {
  const char* Naam;
  const char* Tekst;
};
constexpr TVasteInspectie VasteInspecties[] = {
    {"ALMERE", "14 Almere"}, {"ASSEN", "87 Assen"}, {"HEERENVEEN", "112 Heerenveen"}, {"RIJSWIJK", "128 Rijswijk"}};

std::string AsciiHoofdletters(const std::string& t) {
  std::string u = t;
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

// Digits count wherever they stand, not just at the front: "1a2 345" gives "123".
std::string EersteDrieCijfers(const std::string& t) {
  std::string n;
  for (char c : t)
    if (c >= '0' && c <= '9' && n.size() < 3) n += c;
  return n;
}

std::string KantoorTekst(const TInspectie& i) { return std::to_string(i.Code) + " " + std::string(i.Naam); }

std::string Veranderd(const std::string& oud, const std::string& nieuw) { return "was: " + oud + " is nu: " + nieuw; }

}  // namespace

// A text already marked "Nr?" is kept as it is, so a second run adds no second mark. If 12 is
// another office's code, "12 Assen" becomes "12  Nr? Assen".
TInspAanResultaat PasInspectieAan(const std::string& tekst, TInspAanTellers& tellers,
                                  std::span<const TInspectie> tabel) {
  const std::string l = TrimLinks(tekst);
  const std::string u = AsciiHoofdletters(tekst);
  const std::string n = EersteDrieCijfers(u);

  std::vector<const TInspectie*> naamTreffers;
  const TInspectie* metNummer = nullptr;
  for (const TInspectie& i : tabel) {
    if (u.find(AsciiHoofdletters(std::string(i.Naam))) != std::string::npos) naamTreffers.push_back(&i);
    // Codes are compared as text, so "014" does not match code 14.
    if (!metNummer && n == std::to_string(i.Code)) metNummer = &i;
  }

  TInspAanResultaat r;
  if (!naamTreffers.empty()) {
    // A name and number that agree settle it at once: the outcome stays Goed and no counter moves,
    // yet the text is rebuilt from the table, so its spelling may still change.
    for (const TInspectie* i : naamTreffers)
      if (n == std::to_string(i->Code)) {
        r.Tekst = KantoorTekst(*i);
        r.Tekst.resize(std::min(r.Tekst.size(), InspectieVeldLengte));
        return r;
      }
  }

  if (naamTreffers.empty()) {
    if (metNummer) {
      r.Tekst = KantoorTekst(*metNummer);
      r.Uitkomst = TInspAanUitkomst::Aangepast;
      r.Rapport = Veranderd(l, r.Tekst);
      ++tellers.Aangepast;
    } else {
      r.Tekst = l;
      r.Uitkomst = TInspAanUitkomst::Onbekend;
      r.Rapport = l + " : Onbekende inspectie";
      ++tellers.Onbekend;
      tellers.VoorbeeldOnbekend = l;
    }
  } else if (metNummer) {
    // The number belongs to another office than the names found.
    r.Tekst = l.find("Nr?") == std::string::npos ? l.substr(0, 3) + " Nr? " + (l.size() > 3 ? l.substr(3) : "") : tekst;
    r.Uitkomst = TInspAanUitkomst::NietKlop;
    r.Rapport = l + ": Nr. past niet bij kantoornaam";
    ++tellers.NietKlop;
    tellers.VoorbeeldNietKlop = l;
  } else {
    r.Tekst = l;
    // When several names match, the last in table order counts, not the last in the text. A name
    // outside VasteInspecties leaves the text alone and ends as Keuze.
    const std::string laatste = AsciiHoofdletters(Trim(std::string(naamTreffers.back()->Naam)));
    for (const TVasteInspectie& v : VasteInspecties)
      if (laatste == v.Naam) r.Tekst = v.Tekst;
    if (r.Tekst != l) {
      r.Uitkomst = TInspAanUitkomst::Aangepast;
      r.Rapport = Veranderd(l, r.Tekst);
      ++tellers.Aangepast;
    } else {
      r.Uitkomst = TInspAanUitkomst::Keuze;
      r.Rapport = l + ": Keuzemogelijkheid";
      ++tellers.Keuze;
      tellers.VoorbeeldKeuze = l;
    }
  }
  // The report line keeps the uncut text; only the field value is limited.
  if (r.Tekst.size() > InspectieVeldLengte) r.Tekst.resize(InspectieVeldLengte);
  return r;
}

void BeginInspAanRapport(platform::TStringList& lijst, const char* kop) {
  lijst.Clear();
  lijst.Add(kop);
  lijst.Add("");
  lijst.Add("");
}

std::string InspAanRegel(int32_t rij, const std::string& nummer, const std::string& naam, const std::string& tekst) {
  return std::to_string(rij) + "_ " + nummer + "_ " + naam + "_ " + tekst;
}

void PasAlleInspectiesAan(TInspAanTellers& tellers, platform::TStringList& aangepast,
                          platform::TStringList& nietAangepast) {
  BeginKlantDoorloop(0, "");
  // The count is read once, so the loop bound and the percentage share it; with zero records the
  // loop is skipped and the division by it is never reached.
  const int32_t aantal = AantalKlantRecords;
  TLopendeVoortgang voortgang("Aanpassen belastingkantoren", 100);
  for (int32_t rij = 1; rij <= aantal; ++rij) {
    if (!LeesKadVanDisk(Kad, rij, true)) {
      // Refused: someone else holds it. Read without lock for the report.
      TKadRecord gelezen;
      // The local record keeps this read out of Kad; it serves the report line only.
      LeesKadVanDisk(gelezen, rij, false);
      const std::string naam = gelezen.KlantSoort() == "v" ? gelezen.Bedrijfsnaam().Str() : gelezen.Achternaam().Str();
      nietAangepast.Add(InspAanRegel(rij, gelezen.FiscaalNummer(), naam,
                                     TrimLinks(gelezen.Inspectie()) + ": in gebruik, niet aangepast"));
    } else if (Kad.Inspectie().Str().empty()) {
      // The lock number is the record's own index plus one, not the list row.
      UnlockRecord(UitstelBestandsnaam(), Kad.EigenIndex() + 1);
    } else {
      TInspAanResultaat r;
      try {
        r = PasInspectieAan(Kad.Inspectie(), tellers);
      } catch (...) {
        // The lock is released before the error goes on, else the record would stay locked after
        // the run had ended.
        UnlockRecord(UitstelBestandsnaam(), Kad.EigenIndex() + 1);
        throw;
      }
      Kad.Inspectie() = r.Tekst;
      const std::string naam = Kad.KlantSoort() == "v" ? Kad.Bedrijfsnaam().Str() : Kad.Achternaam().Str();
      if (r.Uitkomst == TInspAanUitkomst::Aangepast)
        aangepast.Add(InspAanRegel(rij, Kad.FiscaalNummer(), naam, r.Rapport));
      else if (r.Uitkomst != TInspAanUitkomst::Goed)
        nietAangepast.Add(InspAanRegel(rij, Kad.FiscaalNummer(), naam, r.Rapport));
      // A refused write has been reported; its lock must not stay.
      if (!SchrijfKadNaarDisk(Kad, rij, true)) UnlockRecord(UitstelBestandsnaam(), Kad.EigenIndex() + 1);
    }
    // Position 0 would mean one step further: the bar stays where it is.
    if (const auto procent = static_cast<int32_t>(static_cast<int64_t>(rij) * 100 / aantal); procent > 0)
      ZetVoortgang(procent);
    HoudVensterLevend();
  }
}
