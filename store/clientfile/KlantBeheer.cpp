/*
 * Changes and searches the client file through the shared record Kad, the count AantalKlantRecords
 * and the list index, which have to agree with the file on disk. After an append or a delete the
 * count is taken from the file again and the index is written as the identity, so a sorted list
 * falls back to record order. A delete runs in a fixed order: in-use check, reopening under the
 * whole-file lock, back-up, rewrite, shared reopening. A search reads into a record of its own.
 */
#include "store/clientfile/KlantBeheer.h"

#include <charconv>
#include <exception>
#include <vector>

#include "framework/core/Foutmelding.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Files.h"
#include "platform/core/TypedFile.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/KlantIndex.h"
#include "store/clientfile/Voortgang.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"

namespace {

std::string Hoofdletters(std::string s) {
  for (char& c : s) {
    const unsigned char u = static_cast<unsigned char>(c);
    // The letters lie 32 above their capitals, so 0xE9 becomes 0xC9. 0xF7 and 0xFF are left out
    // because 32 lower stand the multiplication sign and the sharp s, which are not their
    // capitals.
    if (u >= 'a' && u <= 'z') c = static_cast<char>(u - 32);
    // Windows-1252 accented lower case letters.
    else if (u >= 0xE0 && u != 0xF7 && u != 0xFF) c = static_cast<char>(u - 32);
  }
  return s;
}

bool BegintMet(const std::string& s, const std::string& begin) { return s.compare(0, begin.size(), begin) == 0; }

}  // namespace

TToevoegUitslag VoegKlantToe(const std::string& typeKlant, const std::string& naam) {
  // Kad is cleared and filled before the size check, so its former contents are gone even when the
  // result is TeGroot.
  WisHuidigKlantRecord();
  Kad.KlantSoort() = typeKlant;
  if (typeKlant == "v") Kad.Bedrijfsnaam() = naam.substr(0, 255);
  else Kad.Achternaam() = naam.substr(0, 86);
  // The size comes from the file because another workstation may have added clients since the last
  // count; the count in memory only serves when the size cannot be had.
  int64_t inBestand = 0;
  if (UitstelBestand.Grootte(inBestand) != 0) inBestand = AantalKlantRecords;
  if (inBestand >= MaxKlantRecords) {
    MeldUitstelBestandTeGroot();
    return TToevoegUitslag::TeGroot;
  }
  AantalKlantRecords = static_cast<int32_t>(inBestand);
  // Records count from 0, so the old count is the number of the new record: with 12 records it is
  // written as number 12, and the count read afterwards becomes 13.
  const bool goed = SchrijfUitfileRecord(AantalKlantRecords, Kad);
  if (UitstelBestand.Grootte(inBestand) == 0) AantalKlantRecords = static_cast<int32_t>(inBestand);
  MaakIndexIdentiteit();
  return goed ? TToevoegUitslag::Geschreven : TToevoegUitslag::SchrijfFout;
}

int32_t RecordNummerVanRij(int32_t rij) { return RecNrUitIndex(rij) + 1; }

bool WisselVerwijderMarkering(int32_t rij) {
  // A failed read stops here, so no write and no unlock follow for a lock that was not gained.
  if (!LeesKadVanDisk(Kad, rij + 1, true)) return false;
  Kad.VerwijderTeken() = Kad.VerwijderTeken() == "*" ? "" : "*";
  return SchrijfKadNaarDisk(Kad, rij + 1, true);
}

int32_t HerschrijfZonderGemarkeerd(std::string& fout) {
  int64_t n = 0;
  if (int r = UitstelBestand.Grootte(n); r != 0) {
    fout = platform::EInOutError(r).what();
    return -1;
  }
  // The kept records are gathered in memory, so an error at any read returns before the client
  // file is touched.
  std::string behouden;
  int32_t aantal = 0;
  ToonVoortgang(false, "Zoeken naar te verwijderen klant(en)");
  try {
    TKadRecord r;
    for (int64_t i = 0; i < n; ++i) {
      ZetVoortgangProcent(Procent(i, n));
      int e = UitstelBestand.Seek(i);
      if (e == 0) e = UitstelBestand.Lees(r.Data());
      if (e != 0) throw platform::EInOutError(e);
      if (r.VerwijderTeken() == "*") continue;
      behouden.append(reinterpret_cast<const char*>(r.Data()), KadRecordGrootte);
      ++aantal;
    }
  } catch (const std::exception& e) {
    fout = e.what();
    return -1;
  }
  int foutNummer = 0;
  ToonVoortgang(false, "Opschonen van het bestand");
  try {
    if (!platform::VervangBestand(UitstelBestandsnaam(), behouden, foutNummer)) {
      fout = platform::EInOutError(foutNummer).what();
      return -1;
    }
  } catch (const std::exception& e) {
    fout = e.what();
    return -1;
  }
  return aantal;
}

namespace {

// Mode 2 releases the whole-file lock this run took; mode 1 only closes.
void HeropenNaVerwijderen(int32_t modus) {
  ToonVoortgang(false, "Opnieuw inlezen van het bestand");
  ZetVoortgangProcent(50);
  // The destructor hides the progress window on every way out, also after a failed rebuild.
  struct TVerberg {
    ~TVerberg() { VerbergVoortgang(); }
  } verberg;
  // Closing and opening by name makes later reads use the file that was just put in place, and the
  // index is rebuilt only after that because it takes its length from the file.
  SluitKlantBestand(modus);
  OpenUitstelBestandOk(1);
  try {
    HerbouwIndex();
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout bij opnieuw aanmaken indexbestand: ") + e.what());
  }
}

}  // namespace

bool VerwijderGemarkeerdeKlanten(const std::function<bool()>& maakBackup) {
  if (UitstelBestandInGebruik()) {
    ToonMelding("Het uitstelbestand is in gebruik bij iemand anders!\r\nVerwijderen is dan niet mogelijk.",
                platform::mtWarning, platform::mbOKOnly, 0);
    return false;
  }
  SluitKlantBestand(1);
  if (!OpenUitstelBestandOk(2)) {
    ToonMelding("Het uitstelbestand is niet vrijgegeven, verwijderen is mislukt", platform::mtWarning,
                platform::mbOKOnly, 0);
    // Mode 1, because the whole-file lock was not obtained and there is none to give back.
    HeropenNaVerwijderen(1);
    return false;
  }
  // Nothing is removed without a back-up.
  bool backup = false;
  try {
    // An empty function counts as a failed back-up, as does an exception; both skip the rewrite
    // but still reach the reopening below.
    backup = maakBackup && maakBackup();
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout bij maken van de backup: ") + e.what());
  }
  bool verwijderd = false;
  if (backup) {
    std::string fout;
    verwijderd = HerschrijfZonderGemarkeerd(fout) >= 0;
    if (!verwijderd) MeldFout("Fout bij terugschrijven TStringList naar uitstelbestand: " + fout);
  }
  HeropenNaVerwijderen(2);
  return verwijderd;
}

int32_t ZoekKlantRij(int32_t soort, const std::string& tekst) {
  if (tekst.empty()) return -1;
  if (soort == zsRecordNummer) {
    int64_t nummer = 0;
    const auto [p, ec] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), nummer);
    // The whole text must be the number: "12a", " 12" and a number too large for 64 bits give
    // ZoekGeenNummer, while "-3" is a number without a row and gives -1.
    if (ec != std::errc() || p != tekst.data() + tekst.size()) return ZoekGeenNummer;
    // The typed number is a list row and not a record number, so "12" gives row 11 whatever the
    // sort order.
    return nummer >= 1 && nummer <= AantalKlantRecords ? static_cast<int32_t>(nummer - 1) : -1;
  }
  const std::string gezocht = Hoofdletters(tekst);
  TKadRecord r;
  for (int32_t rij = 0; rij < AantalKlantRecords; ++rij) {
    // An unreadable record is passed over, so one bad record does not end the search.
    if (!LeesKlantRecord(RecNrUitIndex(rij), r)) continue;
    if (soort == zsBsn) {
      if (BegintMet(r.FiscaalNummer(), tekst)) return rij;
    } else if (soort == zsAchternaam) {
      const std::string naam = r.KlantSoort() == "v" ? r.Bedrijfsnaam() : r.Achternaam();
      if (BegintMet(Hoofdletters(naam), gezocht)) return rij;
    }
  }
  return -1;
}
