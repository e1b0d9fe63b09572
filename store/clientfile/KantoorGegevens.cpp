/*
 * Keeps the office data and the label preferences in two text files in which the position of a
 * line alone decides its meaning. The table KantoorRegels ties each line of the office file to a
 * field, and LeesKantoor and SchrijfKantoor both walk it, so reading and writing share one order.
 * The preferences have no table: their reader and writer must be changed together. Both files are
 * read into and written from the globals KantoorGegevens and LabelVoorkeuren, and KantoorMap must
 * be set before any of this works.
 */
#include "store/clientfile/KantoorGegevens.h"

#include <array>
#include <type_traits>

#include "framework/core/Foutmelding.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/OpslagMappen.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "platform/core/StringList.h"
#include "store/tables/InspectieTabel.h"

std::string KantoorMap;
TKantoorGegevens KantoorGegevens;
TLabelVoorkeuren LabelVoorkeuren;

namespace {

// One line of "Kant2022": how it is read from and written to its field.
struct TKantoorRegel {
  // Plain function pointers without captures, so the whole table can be built at compile time.
  std::string (*Lees)(const TKantoorGegevens&);
  void (*Zet)(TKantoorGegevens&, const std::string&);
};

template <auto Veld>
std::string LeesVeld(const TKantoorGegevens& k) {
  // The field's type picks the branch at compile time. The reference and const must be stripped
  // first, as k.*Veld on a const record is a const reference and would never equal int32_t.
  if constexpr (std::is_same_v<std::remove_cvref_t<decltype(k.*Veld)>, int32_t>) return IntNaarStr(k.*Veld);
  else return (k.*Veld).Str();
}

// Texts are cut to their field; the two codes are read from at most three
// characters, and a code that is no number reads as 0.
template <auto Veld>
void ZetVeld(TKantoorGegevens& k, const std::string& regel) {
  if constexpr (std::is_same_v<std::remove_cvref_t<decltype(k.*Veld)>, int32_t>) k.*Veld = StrNaarInt(regel.substr(0, 3));
  else k.*Veld = regel;
}

// Pairs the reader and writer of one and the same field, so a table entry cannot mix two fields.
template <auto Veld>
constexpr TKantoorRegel Regel() {
  return {&LeesVeld<Veld>, &ZetVeld<Veld>};
}

using K = TKantoorGegevens;

// The lines of "Kant2022" in file order. Files of older editions end earlier:
// the fields of the lines they lack stay empty.
constexpr std::array<TKantoorRegel, 39> KantoorRegels = {
    Regel<&K::KantoorNaam1>(),          Regel<&K::KantoorNaam2>(),          Regel<&K::BezoekStraat>(),
    Regel<&K::BezoekLand>(),            Regel<&K::BezoekPostcode>(),        Regel<&K::BezoekPlaats>(),
    Regel<&K::PostStraat>(),            Regel<&K::PostLand>(),              Regel<&K::PostPostcode>(),
    Regel<&K::PostPlaats>(),            Regel<&K::BeconNummer>(),           Regel<&K::Telefoon>(),
    Regel<&K::Fax>(),                   Regel<&K::ContactNaam>(),           Regel<&K::ContactTelefoon>(),
    Regel<&K::Inspectie1Naam>(),        Regel<&K::Inspectie2Naam>(),        Regel<&K::Inspectie1Code>(),
    Regel<&K::Inspectie2Code>(),        Regel<&K::Email>(),                 Regel<&K::NotarisNummer>(),
    Regel<&K::ContactBecon>(),          Regel<&K::Contact2Naam>(),          Regel<&K::Contact2Extra>(),
    Regel<&K::BezoekHuisnummer>(),      Regel<&K::BezoekToevoeging>(),      Regel<&K::PostHuisnummer>(),
    Regel<&K::PostToevoeging>(),        Regel<&K::BsnOfFiUitstel>(),        Regel<&K::BezoekLocatie>(),
    Regel<&K::PostLocatie>(),           Regel<&K::KantoorNummerExtra>(),    Regel<&K::ContactVoorletters>(),
    Regel<&K::ContactTussenvoegsels>(), Regel<&K::ContactAchternaam>(),     Regel<&K::Contact2Voorletters>(),
    Regel<&K::Contact2Tussenvoegsels>(), Regel<&K::Contact2Achternaam>(),   Regel<&K::Koepelorganisatie>(),
};

// After these lines (1-based) a contact name without parts is split.
constexpr int RegelContactDelen = 35;
constexpr int RegelContact2Delen = 38;

// A filled surname means the parts are known, and nothing changes. With an empty surname all three
// parts are replaced, including initials or prefixes that were read from the file.
void SplitsContactNaam(const ShortString<50>& naam, ShortString<50>& voorletters, ShortString<50>& tussenvoegsels,
                       ShortString<50>& achternaam) {
  if (!achternaam.Str().empty()) return;
  std::string v, t, a;
  SplitsNaam50(naam.Str(), v, t, a, 50);
  voorletters = v;
  tussenvoegsels = t;
  achternaam = a;
}

// A value is one line of the file: a line break inside it would shift every
// line after it, so it is written as a blank.
std::string EenRegel(std::string s) {
  // Each character is replaced on its own, so a "\r\n" becomes two blanks and the length stays the
  // same.
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}

// The folder is checked on each call, so an unusable folder raises here before a file is touched.
std::string PadInKantoorMap(const char* naam) {
  std::string melding;
  if (!OKdir(KantoorMap, melding, true, false))
    throw platform::Exception("Opslaggebied kantoorgegevens:\r\n" + melding);
  return MetBackslash(KantoorMap) + naam;
}

std::string AdresRegel(const ShortString<50>& straat, const ShortString<50>& nummer,
                       const ShortString<50>& toevoeging) {
  // Two fields of at most 50 characters and the blank make 101, so the cut loses nothing at these
  // field sizes. "Dorpsstraat", "12" and "a" give "Dorpsstraat 12 a"; with street and number both
  // empty a single blank remains.
  std::string tekst = (straat.Str() + " " + nummer.Str()).substr(0, 101);
  if (!toevoeging.Str().empty()) tekst += " " + toevoeging.Str();
  return tekst;
}

// The lines of a text file; false when there is no such file.
bool LeesRegels(const std::string& pad, platform::TStringList& regels) {
  // Keeps a missing file, which is a normal case, apart from one that exists but cannot be read,
  // which raises.
  if (!platform::BestaatBestand(pad)) return false;
  std::string inhoud;
  int fout = 0;
  if (!platform::LeesBestand(pad, inhoud, fout)) throw platform::Exception(platform::SysteemFoutTekst(fout));
  regels.SetText(inhoud);
  return true;
}

// Rewrites the file whole (through a temporary file renamed over it).
void SchrijfRegels(const std::string& pad, const platform::TStringList& regels) {
  std::string inhoud = regels.Text();
  int fout = 0;
  // Ignores the old contents and hands over the complete new text.
  auto maak = [&inhoud](const std::string&, bool, std::string& nieuw) {
    nieuw = inhoud;
    return true;
  };
  if (!platform::HerschrijfBestand(pad, maak, fout)) throw platform::Exception(platform::SysteemFoutTekst(fout));
}

int PositieInLijst(const TIDstringlist& lijst, int32_t code) {
  for (int i = 0; i < lijst.Count(); ++i)
    if (lijst.GetID(i) == code) return i;
  // An unknown code gives the same answer as the first entry, so the caller cannot tell the two
  // apart; an empty list gives 0 as well.
  return 0;
}

}  // namespace

std::string KantoorBestandsnaam() { return PadInKantoorMap(KantoorBestand); }

bool LeesKantoor() {
  // Cleared before the file is looked for, so a missing file leaves empty fields and not those of
  // an office read earlier.
  KantoorGegevens = TKantoorGegevens{};
  TKantoorGegevens& k = KantoorGegevens;
  try {
    platform::TStringList regels;
    if (!LeesRegels(KantoorBestandsnaam(), regels)) return false;
    for (int i = 0; i < static_cast<int>(KantoorRegels.size()); ++i) {
      if (i < regels.Count()) KantoorRegels[static_cast<size_t>(i)].Zet(k, regels[i]);
      if (i + 1 == RegelContactDelen)
        SplitsContactNaam(k.ContactNaam, k.ContactVoorletters, k.ContactTussenvoegsels, k.ContactAchternaam);
      if (i + 1 == RegelContact2Delen)
        SplitsContactNaam(k.Contact2Naam, k.Contact2Voorletters, k.Contact2Tussenvoegsels, k.Contact2Achternaam);
    }
    return true;
  } catch (const std::exception& e) {
    MeldFout(std::string("fout in LeesKantoor: \n\r") + e.what());
    return false;
  }
}

void SchrijfKantoor() {
  try {
    std::string pad = KantoorBestandsnaam();
    platform::TStringList regels;
    // Writes all 39 lines, empty fields as empty lines, since a line left out would shift the
    // rest.
    for (const TKantoorRegel& r : KantoorRegels) regels.Add(EenRegel(r.Lees(KantoorGegevens)));
    SchrijfRegels(pad, regels);
  } catch (const std::exception& e) {
    MeldFout(std::string("fout in SchrijfKantoor: \n\r") + e.what());
  }
}

void LeesKantoorEnVoorkeuren() {
  // The result is not used: the preferences are read even when the office file is missing or
  // failed.
  LeesKantoor();
  // A preferences file that cannot be opened changes nothing.
  std::string melding, inhoud;
  int fout = 0;
  // Returns without a message, because LeesKantoor has just reported the same folder problem.
  if (!OKdir(KantoorMap, melding, true, false)) return;
  if (!platform::LeesBestand(MetBackslash(KantoorMap) + LabelVoorkeurenBestand, inhoud, fout)) return;
  platform::TStringList regels;
  regels.SetText(inhoud);
  TLabelVoorkeuren& v = LabelVoorkeuren;
  // A line past the end reads as empty, which getal and teken both take as "keep the present
  // value", so a short file is accepted.
  auto regel = [&regels](int i) { return i < regels.Count() ? regels[i] : std::string(); };
  // An integer line that is no number leaves its value as it was.
  auto getal = [&regel](int i, int32_t& waarde) {
    int32_t w = 0;
    if (ProbeerStrNaarInt(Trim(regel(i)), w)) waarde = w;
  };
  // Takes the first character of the untrimmed line, so a leading blank counts as the choice.
  auto teken = [&regel](int i, char& waarde) {
    std::string s = regel(i);
    if (!s.empty()) waarde = s[0];
  };
  getal(0, v.Hoogte);
  getal(1, v.Marge);
  int32_t perPagina = 0;
  if (ProbeerStrNaarInt(Trim(regel(2).substr(0, 40)), perPagina)) v.PerPagina = perPagina;
  getal(3, v.Vierde);
  teken(4, v.Keuze1);
  teken(5, v.Keuze2);
  if (regels.Count() > 6) getal(6, v.AantalRegels);
}

void SchrijfKantoorEnVoorkeuren() {
  SchrijfKantoor();
  // SchrijfKantoor reports its own errors and does not raise them, so the preferences are still
  // written after it failed.
  try {
    const TLabelVoorkeuren& v = LabelVoorkeuren;
    platform::TStringList regels;
    regels.Add(IntNaarStr(v.Hoogte));
    regels.Add(IntNaarStr(v.Marge));
    regels.Add(IntNaarStr(v.PerPagina));
    regels.Add(IntNaarStr(v.Vierde));
    // A choice that is not set becomes an empty line, which keeps the lines after it in place. A
    // '\0' is not written as a character.
    regels.Add(v.Keuze1 == '\0' ? std::string() : std::string(1, v.Keuze1));
    regels.Add(v.Keuze2 == '\0' ? std::string() : std::string(1, v.Keuze2));
    regels.Add(IntNaarStr(v.AantalRegels));
    SchrijfRegels(PadInKantoorMap(LabelVoorkeurenBestand), regels);
  } catch (const std::exception& e) {
    MeldFout(std::string("fout in SchrijfKantoorEnVoorkeuren: \n\r") + e.what());
  }
}

void KantoorBezoekAdresRegel(std::string& tekst) {
  const TKantoorGegevens& k = KantoorGegevens;
  tekst = AdresRegel(k.BezoekStraat, k.BezoekHuisnummer, k.BezoekToevoeging);
}

void KantoorPostAdresRegel(std::string& tekst) {
  const TKantoorGegevens& k = KantoorGegevens;
  tekst = AdresRegel(k.PostStraat, k.PostHuisnummer, k.PostToevoeging);
}

void KantoorBeconNummer(std::string& nummer) {
  const TKantoorGegevens& k = KantoorGegevens;
  // The cut applies to whichever number is chosen. The contact's number wins as soon as it holds
  // any character, even a blank.
  nummer = (k.ContactBecon.Str().empty() ? k.BeconNummer.Str() : k.ContactBecon.Str()).substr(0, 10);
}

// Each office code belongs to its own list, so the two positions are not interchangeable.
int InspectieLijstIndex1() { return PositieInLijst(InspectiesParticulier, KantoorGegevens.Inspectie1Code); }
int InspectieLijstIndex2() { return PositieInLijst(InspectiesOndernemingen, KantoorGegevens.Inspectie2Code); }
