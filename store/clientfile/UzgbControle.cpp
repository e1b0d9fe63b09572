/*
 * Checks a van declaration on the current client Kad and leaves the outcome in two globals,
 * UzgbMeldingen and UzgbVerzendbaar. ControleerUZGB clears both, rewrites several of Kad's fields
 * into a normal form and then judges the rewritten values, so normalising has to come before
 * checking. Client, plate and date are judged first; a message on one of them ends the run before
 * the remaining fields are looked at. Those remaining fields share one message, which keeps the
 * first shortcoming found. The outcome describes Kad at the moment of the call, so it must be run
 * again after a field or the day changes.
 */
#include "store/clientfile/UzgbControle.h"

#include <algorithm>

#include "framework/core/Datum.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "store/record/KadRecord.h"
#include "store/tables/Leeftijden.h"
#include "store/tables/NummerControles.h"

TUzgbMeldingen UzgbMeldingen;
bool UzgbVerzendbaar = false;

namespace {

constexpr size_t kMeldingLengte = 79;
constexpr int32_t kMinimumLeeftijd = 17;
const std::string kEersteDag = "01012022", kLaatsteDag = "31122022", kLaatsteAanmelding = "31122023";

void Zet(std::string& melding, const std::string& tekst) { melding = tekst.substr(0, kMeldingLengte); }

bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }
bool IsCijfer(char c) { return c >= '0' && c <= '9'; }

KadTekst T(int32_t n) { return Kad.VaTekst35(n); }
KadTekst C(int32_t n) { return Kad.VaKeuze(n); }

// A choice that must be "1" or "2"; anything else becomes "1".
void EenOfTwee(int32_t item) {
  if (!(C(item) == "1" || C(item) == "2")) C(item) = "1";
}

// The plate message of a Dutch registration, after it has been written with its dashes.
std::string KentekenMelding(const std::string& kenteken) {
  int32_t tekens = 0;
  char eersteLetter = 0;
  for (char c : kenteken) {
    // Dashes are not counted and the first letter need not be the first character: "12-BX-34"
    // gives 6 characters and the letter B.
    if (IsLetter(c) || IsCijfer(c)) ++tekens;
    if (IsLetter(c) && eersteLetter == 0) eersteLetter = c;
  }
  if (tekens != 6) return "Onjuist kenteken";
  if (eersteLetter != 'B' && eersteLetter != 'V') return "Eerste letter in kenteken moet B of V zijn ";
  if (!IsBestelautoKenteken(kenteken)) return "Kenteken voldoet niet aan patroon";
  return {};
}

std::string DatumMelding(const std::string& ingang, const std::string& vandaag) {
  // Both end dates are themselves allowed, since each comparison is strict.
  if (DatumVoor(ingang, kEersteDag) || DatumVoor(kLaatsteDag, ingang)) return "Datum mag moet in 2022 liggen";
  if (DatumVoor(ingang, vandaag)) return "Datum mag niet in het verleden liggen";
  if (C(5049) == "1") {
    int32_t jaren = 0, maanden = 0, dagen = 0;
    VerschilDatums(Kad.GeboorteDatum(), ingang, jaren, maanden, dagen);
    if (jaren < kMinimumLeeftijd) return "Gebruiker moet 17 jaar of ouder zijn";
  }
  return {};
}

// VulInMelding writes only into an empty message, so the order of these calls decides which
// shortcoming the user sees first.
void ControleerGegevens(std::string& m) {
  VulInMelding(m, Kad.GeboorteDatum(), "geboortedatum op klantenscherm");
  VulInMelding(m, Kad.Achternaam(), "achternaam op klantenscherm");
  VulInMelding(m, Kad.Voornaam(), "voorletters op klantenscherm");
  // The number is tested only once the three fields above are filled; otherwise this text would
  // replace the earlier one, because Zet overwrites.
  if (m.empty() && !IsGeldigBSN(Kad.FiscaalNummer())) Zet(m, "Foutief bsn gebruiker (zie klantenscherm)");
  VulInMelding(m, T(3096), "kenteken");
  VulInMelding(m, T(3094), "ingangsdatum");
  if (C(5048) != "1") {
    VulInMelding(m, AlleenCijfers(T(3085)), "telefoonnummer ondernemer in klantenlijst");
  } else {
    VulInMelding(m, Kad.VaTekst60(4009), "naam inhoudingsplichtige");
    if (m.empty() && !T(3104).Leeg()) {
      // An entry of 5 characters or fewer is tested as it stands; a longer one is first stored
      // back in its nine-digit form.
      if (T(3104).Lengte() > 5) T(3104) = NegenCijfers(T(3104));
      const std::string nummer = T(3104);
      if (!IsGeldigLoonheffingsnummer(nummer) || nummer.starts_with("000"))
        Zet(m, "Foutief loonheffingsnummer inhoudingsplichtige");
    }
    // An empty number skipped the test above and is reported here instead.
    VulInMelding(m, T(3104), "loonheffingsnummer inhoudingsplichtige");
    VulInMelding(m, AlleenCijfers(T(3098)), "telefoonnummer inhoudingsplichtige");
  }
  if (C(5049) == "2") VulInMelding(m, C(5050), "reden intrekking");
  VulInMelding(m, T(3099), "achternaam ondertekenaar");
  VulInMelding(m, T(3100), "voorletters ondertekenaar");
  VulInMelding(m, T(3102), "functie ondertekenaar");
}

}  // namespace

char KentekenTekenKlasse(char c) {
  if (IsLetter(c)) return 'X';
  if (IsCijfer(c)) return '9';
  return c;
}

bool PastInKentekenPatroon(const std::string& kenteken, std::string_view patroon) {
  if (kenteken.size() != 8 || patroon.size() != 8) return false;
  // Position by position, "BX-12-AB" fits "BX-99-XX": B, X and the dashes match literally, 1 and 2
  // by class 9, A and B by class X.
  for (size_t i = 0; i < 8; ++i)
    if (kenteken[i] != patroon[i] && KentekenTekenKlasse(kenteken[i]) != patroon[i]) return false;
  return true;
}

bool IsBestelautoKenteken(const std::string& kenteken) {
  return std::any_of(BestelautoPatronen.begin(), BestelautoPatronen.end(),
                     [&](std::string_view p) { return PastInKentekenPatroon(kenteken, p); });
}

void VulInMelding(std::string& melding, const std::string& waarde, const std::string& label) {
  if (Trim(waarde).empty() && melding.empty()) Zet(melding, "Vul " + label + " in ");
}

void ElfProefRestCijfer(const std::string& tekst, std::string& cijfer) {
  cijfer = "x";
  if (tekst.size() < 8 || !std::all_of(tekst.begin(), tekst.begin() + 8, IsCijfer)) return;
  int32_t som = 0;
  // For "12345678" the sum is 9+16+21+24+25+24+21+16 = 156, and 156 modulo 11 gives "2". A
  // remainder of 10 gives two characters.
  for (int32_t k = 0; k < 8; ++k) som += (tekst[static_cast<size_t>(k)] - '0') * (9 - k);
  cijfer = IntNaarStr(som % 11);
}

void ControleerUZGB() {
  TUzgbMeldingen& m = UzgbMeldingen;

  C(5051) = "L";
  std::string volgnummer = AlleenCijfers(T(3105));
  // "7" becomes "07"; an empty number becomes "00" and then "01", so the run number is never blank
  // or zero.
  if (volgnummer.size() < 2) volgnummer = std::string(2 - volgnummer.size(), '0') + volgnummer;
  if (volgnummer == "00") volgnummer = "01";
  T(3105) = volgnummer;

  UzgbVerzendbaar = false;
  // Cleared on every run, so that an early return below cannot leave messages of a previous check
  // standing.
  m = TUzgbMeldingen{};

  if (Kad.KlantSoort() == "v") Zet(m.Klant, "Niet voor VPB, kies eerst (in klantenlijst) een persoon");

  const std::string vandaag = Vandaag();
  if (DatumVoor(vandaag, kEersteDag))
    Zet(m.Periode, "UZGB 2022 mogelijk vanaf 1 januari 2022");
  else if (DatumVoor(kLaatsteAanmelding, vandaag))
    Zet(m.Periode, "Te laat voor UZGB 2022");

  EenOfTwee(5048);
  EenOfTwee(5049);

  std::string land = HoofdLetters(T(3097));
  if (land.empty()) land = "NL";
  // A code that is not two characters long is emptied, not replaced by "NL", so the Dutch plate
  // check below does not run for it.
  if (land.size() != 2) land.clear();
  T(3097) = land;

  if (C(5048) == "2") {
    // With this choice the telephone number is copied from the client's own numbers at each check,
    // overwriting whatever was in item 3085.
    if (!(C(5052) == "t" || C(5052) == "w" || C(5052) == "m")) C(5052) = "t";
    if (C(5052) == "m")
      T(3085) = Kad.Telefoon2Netnummer().Str();
    else if (C(5052) == "t")
      T(3085) = Kad.Telefoon1Netnummer().Str();
    else
      T(3085) = Kad.Telefoon1Nummer().Str();
  }

  std::string kenteken;
  // Spaces and punctuation other than the dash are dropped, so that they cannot disturb the
  // formatting and the pattern match.
  for (char c : HoofdLetters(T(3096)))
    if (c == '-' || IsLetter(c) || IsCijfer(c)) kenteken += c;
  T(3096) = kenteken;

  if (T(3097) == "NL" && !T(3096).Leeg()) {
    KentekenOpmaak(kenteken);
    T(3096) = kenteken;
    Zet(m.Kenteken, KentekenMelding(T(3096)));
  }

  // An empty date is no error at this point; ControleerGegevens asks for it later.
  if (!T(3094).Leeg()) Zet(m.Datum, DatumMelding(T(3094), vandaag));

  // A period message does not stop the run: the remaining fields are still checked, and the period
  // blocks sending in the condition below.
  if (!m.Klant.empty() || !m.Kenteken.empty() || !m.Datum.empty()) return;

  ControleerGegevens(m.Gegevens);

  UzgbVerzendbaar = m.Klant.empty() && m.Kenteken.empty() && m.Periode.empty() && m.Datum.empty() &&
                    m.Gegevens.empty();
  // This is a warning, not an objection: the declaration stays sendable when it starts today.
  if (UzgbVerzendbaar && T(3094) == vandaag) Zet(m.Verzenden, "!! Verzendbestand moet vandaag bij BD aankomen");
  ElfProefRestCijfer(T(3104), m.Controlecijfer);
}
