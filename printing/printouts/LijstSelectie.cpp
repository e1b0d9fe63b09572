/*
 * Keeps the choices of the list dialog for the whole run and walks the client file with them. A
 * job takes three steps in a fixed order: BereidSelectieVoor checks the range and decides which
 * criteria count, ZetRecordBereik turns the record numbers into loop bounds and clears the found
 * count, and DoorloopSelectie reads position after position into the shared Buffer, tests it and
 * hands passing records to the caller's function. Without the first step the criteria flags of the
 * previous job stay in force.
 */
#include "printing/printouts/LijstSelectie.h"

#include <algorithm>

#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "framework/core/VoortgangsWeergave.h"
#include "platform/core/TypedFile.h"
#include "store/clientfile/DatumVandaag.h"
#include "store/clientfile/Inleverschema.h"
#include "store/clientfile/KlantIndex.h"
#include "store/clientfile/KlantToetsen.h"
#include "store/clientfile/UitstelBestand.h"

TLijstSelectie LijstSelectie;
ShortString<1> TypeParticulier, TypeOndernemer, TypeDga, TypeVennootschap;
std::array<ShortString<1>, LijstKolommen> KolomKeuze;
std::array<std::string, LijstKolommen> GekozenKolommen;

void LijstSelectieStart() {
  LijstSelectie = TLijstSelectie();
  TypeParticulier = "j";
  TypeOndernemer = "j";
  TypeDga = "j";
  TypeVennootschap = "j";
  LijstSelectie.Uitvoer = "s";
  LijstSelectie.Richting = "s";
  LijstSelectie.LetterGrootte = "n";
}

namespace {
// Exists only to fill the start values before the program's main code runs. It must stay below the
// variables it sets: within one file these are constructed in order of definition, so higher up
// their construction would come after the values.
const bool gestart = (LijstSelectieStart(), true);

bool Gevuld(const ShortString<1>& keuze) {
  const std::string k = keuze.Str();
  return !k.empty() && k != "0";
}

std::string TekstVoorSlashHoofd(const std::string& tekst) { return HoofdLetters(TrimLinks(TekstVoorSlash(tekst))); }
}  // namespace

void MarkeerGekozenKolommen() {
  for (int i = 0; i < LijstKolommen; ++i) GekozenKolommen[i] = KolomKeuze[i].Str() == "j" ? "*" : "";
}

std::string KlantTypenTekst() {
  std::string t;
  if (TypeParticulier.Str() == "j") t += "p";
  if (TypeOndernemer.Str() == "j") t += "o";
  if (TypeDga.Str() == "j") t += "d";
  if (TypeVennootschap.Str() == "j") t += "v";
  return t;
}

bool BereidSelectieVoor() {
  TLijstSelectie& s = LijstSelectie;
  // With 100 clients, 40 to 60 and 40 to 0 (open) are accepted; 60 to 40 and a start at 101 are
  // refused. An upper number beyond the file passes here, because ZetRecordBereik cuts it back.
  const bool geldig = AantalKlantRecords >= 1 && AantalKlantRecords >= s.VanRecord &&
                      (s.VanRecord == 0 || s.TotRecord == 0 || s.TotRecord >= s.VanRecord);
  s.Actief = TSelectieActief();
  if (geldig) {
    s.Actief.Inspectie = !s.Inspectie.Str().empty();
    s.Actief.PlanMaand = s.PlanMaand != 0;
    s.Actief.Assistent = !s.Assistent.Str().empty();
    s.Actief.UitstelMaand = s.UitstelMaand != 0;
    s.Actief.Verzonden = Gevuld(s.Verzonden);
    s.Actief.Regeling = Gevuld(s.Regeling);
    s.Actief.KlantTypen = !s.KlantTypen.Str().empty();
  }
  if (s.Uitvoer.Str().empty()) s.Uitvoer = "s";
  return geldig;
}

void ZetRecordBereik() {
  TLijstSelectie& s = LijstSelectie;
  const int32_t eerste = s.VanRecord == 0 ? 1 : s.VanRecord;
  const int32_t laatste = s.TotRecord == 0 ? AantalKlantRecords : std::min(s.TotRecord, AantalKlantRecords);
  // The position fields hold 16 bits; without the clamp 65536 would wrap to 0.
  s.Positie = static_cast<uint16_t>(std::clamp(eerste, 0, 65535));
  s.EindPositie = static_cast<uint16_t>(std::clamp(laatste, 0, 65535));
  UitstelBestand.Seek(eerste - 1);
  s.AantalGevonden = 0;
}

bool KlantVoldoet(TLijstSelectie& s, TKadRecord& r) {
  const int32_t d = DagNummer(r.AangifteVerzondenOp());
  r.AangifteVerzondenDagNr() = d;
  const std::string vandaag = DatumVandaag.Str();
  // First day of the current month: "15032022" gives "01" + "032022".
  const int32_t m = DagNummer("01" + (vandaag.size() >= 8 ? vandaag.substr(2, 6) : std::string()));
  const int32_t t = DagnummerVandaag;
  const TSelectieActief& a = s.Actief;
  if (a.Inspectie && TekstVoorSlashHoofd(r.Inspectie()) != TekstVoorSlashHoofd(s.Inspectie.Str())) return false;
  if (a.PlanMaand && r.PlanMaandInlever() != s.PlanMaand) return false;
  if (a.UitstelMaand && MaandNummer(r.UitstelTot()) != s.UitstelMaand) return false;
  if (a.Assistent && !PastOpPatroon(s.Assistent.Str(), r.BehandeldDoor())) return false;
  // With today 15 March, a return sent on 3 March passes "1" and "2", one of 20 February only "2".
  // A date of 20 March, or day number 0, passes only "3".
  if (a.Verzonden) {
    const std::string k = s.Verzonden.Str();
    if (k == "1" && !(d != 0 && t >= d && d >= m)) return false;
    if (k == "2" && !(d != 0 && t >= d)) return false;
    if (k == "3" && !(d == 0 || t < d)) return false;
  }
  // Only "1" filters; "2" makes the criterion active but lets every client through.
  if (a.Regeling && s.Regeling.Str() == "1" && !InUitstelregeling(r)) return false;
  if (a.KlantTypen) {
    if (r.KlantSoort().Str().empty()) r.KlantSoort() = "p";
    if (s.KlantTypen.Str().find(r.KlantSoort().Str()) == std::string::npos) return false;
  }
  ++s.AantalGevonden;
  return true;
}

bool LeesLijstRecord(TLijstSelectie& s, int32_t pos) {
  int32_t recNr;
  if (s.VolgOrde.Str() != "n") {
    recNr = LeesIndexPositie(pos);
    if (recNr < 0) return false;
    s.RecordNummer = recNr + 1;
  } else {
    recNr = pos - 1;
    s.RecordNummer = pos;
  }
  int res = UitstelBestand.Seek(recNr);
  if (res == 0) res = UitstelBestand.Lees(s.Buffer.Data());
  if (res != 0) throw platform::EInOutError(res);
  return true;
}

void DoorloopSelectie(TLijstSelectie& s, const std::function<void(const TKadRecord&)>& uitvoer) {
  // The counter is 32 bits wide so that it can pass an EindPositie of 65535 and end the loop.
  for (int32_t pos = s.Positie; pos <= s.EindPositie && !RecordBuitenBestand(0, pos); ++pos) {
    s.Positie = static_cast<uint16_t>(pos);
    ZetVoortgangTekst("Bezig met record: " + IntNaarStr(pos));
    HoudVensterLevend();
    // An index entry that cannot be read is left out: a cleared record would
    // pass an empty selection as an empty line or label.
    if (!LeesLijstRecord(s, pos)) continue;
    if (KlantVoldoet(s, s.Buffer)) uitvoer(s.Buffer);
  }
}
