/*
 * Turns fields of a client record into what the extension screen shows: labels, list indexes and
 * the lines of the request-check panel. The functions keep no state and take their input as
 * arguments, so they can be called in any order. Codes that match nothing fall back to an empty
 * text, index 0 or -1, or an untouched output. UitstelMemoRegels gathers the most: it combines the
 * record, the error set, the feedback remark and the signal bits into one ordered list.
 */
#include "screens/core/UitstelRegels.h"

#include <array>
#include <cctype>

#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "store/clientfile/LijstTeksten.h"
#include "store/tables/FiscaleCodes.h"
#include "store/tables/InspectieTabel.h"
#include "store/tables/Leeftijden.h"

const char* const UitstelregelingUitVraag =
    "Met deze knop wordt de klant UIT de uitstelregeling gehaald.\n\r\n\rAls u Ja kiest, wordt: \n\r"
    "- Terugkoppeling op uitstel: Vandaag\n\r- Uitstelregeling: Niet ";

namespace {

// Works byte by byte; the cast to unsigned char is needed because toupper is undefined for
// negative char values.
std::string Hoofd(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

bool IsVpbNaw(const std::string& soort) { return soort == "v" || soort == "b"; }

bool KlantSoortTekst(const std::string& soort, std::string& tekst) {
  static constexpr std::array<std::pair<const char*, const char*>, 5> teksten = {{
      {"", "Niet ingevuld"},
      {"p", "Particulier"},
      {"d", "Dga of partner ondernemer"},
      {"v", "Vennootschap"},
      {"o", "Ondernemer (met winst)"},
  }};
  for (const auto& [letter, t] : teksten)
    if (soort == letter) {
      // tekst is written only on a match, so the caller's old text survives a false result.
      tekst = t;
      return true;
    }
  return false;
}

std::string LeeftijdLabel(const std::string& geboortedatum) {
  const int32_t leeftijd = LeeftijdOp1Januari(geboortedatum, 2022);
  // -3: no date; -2: born after the year or more than 120 years before it.
  if (leeftijd == -3 || leeftijd == -2) return "(Niet ingevuld)";
  return "Lft. 1-1-22 = " + std::to_string(leeftijd) + " jaar";
}

std::string KopNaam(const TKadConstView& r) {
  if (IsVpbNaw(r.KlantSoort())) return r.Bedrijfsnaam();
  // An empty prefix still adds its blank, leaving two blanks between first name and surname.
  return r.Voornaam() + " " + r.Tussenvoegsel() + " " + r.Achternaam() + " ";
}

std::string BoekjaarTekst(const TKadConstView& r) {
  if (r.KlantSoort() != "v") return "";
  std::string soort = BoekjaarSoortTekst(r);
  if (soort.empty()) soort = "Boekjaar";
  return soort + " " + DatumMetTeken(r.BoekjaarBegin(), '-') + " tm " + DatumMetTeken(r.BoekjaarEinde(), '-');
}

std::vector<std::string> MediumLijst() {
  std::vector<std::string> lijst(VerzendMediumNamen.begin(), VerzendMediumNamen.end());
  // Overwrites by position, so the order of VerzendMediumNamen must stay fixed and it needs at
  // least five names.
  lijst[3] = "BAPI certificaten (vervallen!)";
  lijst[4] = "BAPI pincode (vervallen!)";
  return lijst;
}

int32_t MediumIndex(const std::string& letter) {
  if (letter.empty()) return 0;
  // Starts at 1 because 0 means no medium. Only the first character counts, and a hit at position
  // 3 selects entry 5 instead of the expired entry 3.
  for (int32_t i = 1; i < VerzendMediumAantal; ++i)
    if (VerzendMediumLetters[static_cast<size_t>(i)] == letter[0]) return i == 3 ? 5 : i;
  return 0;
}

std::string OpgeslagenMedium(const std::string& letter) { return letter == "e" ? "d" : letter; }

std::string VerzoekWijze(const std::string& regeling) {
  if (regeling == "e" || regeling == "a") return "e";
  if (regeling == "p") return "p";
  return "";
}

std::string BestandsDeel(const std::string& naam) {
  // "C:\map\a.xml" and "C:a.xml" both give "a.xml"; a name ending in a separator gives an empty
  // text.
  const size_t p = naam.find_last_of(":\\");
  return p == std::string::npos ? naam : naam.substr(p + 1);
}

bool IsPadNaam(const std::string& naam) { return naam.find_first_of(":\\") != std::string::npos; }

std::string KortPad(const std::string& naam) {
  if (!IsPadNaam(naam)) return "";
  if (naam.size() <= 25) return naam;
  return naam.substr(0, 3) + " ..\\ " + BestandsDeel(naam);
}

int32_t InspectieVoorkeuze(const std::string& tekst) {
  const std::string t = Trim(tekst);
  const std::string code = t.substr(0, LengteCijferDeel(t));
  std::string kantoor;
  // Without leading digits the code pass is skipped, since an empty code would equal an office
  // whose first three characters are blank.
  if (!code.empty())
    for (int i = 1; i <= InspectieAantal; ++i) {
      InspectieTekst(i, kantoor);
      if (Trim(kantoor.substr(0, 3)) == code) return i - 1;
    }
  // An empty text is found in the first office and gives 0, the same result as finding nothing, so
  // callers cannot tell these apart.
  const std::string gezocht = Hoofd(tekst);
  for (int i = 1; i <= InspectieAantal; ++i) {
    InspectieTekst(i, kantoor);
    if (Hoofd(kantoor).find(gezocht) != std::string::npos) return i - 1;
  }
  return 0;
}

int32_t InspectieBijLetter(char letter) {
  const char l = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  std::string kantoor;
  for (int i = 1; i <= InspectieAantal; ++i) {
    InspectieTekst(i, kantoor);
    // The size test guards kantoor[4]. With entries B and D in that order, typing "c" selects D.
    // Comparing as unsigned char places bytes above 127 after the plain letters.
    if (kantoor.size() > 4 &&
        static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(kantoor[4]))) >=
            static_cast<unsigned char>(l))
      return i - 1;
  }
  return -1;
}

std::vector<std::string> UitstelMemoRegels(const TKadConstView& r, const TUitstelFoutSet& fouten,
                                           const std::string& opmerking, int32_t signalen) {
  std::vector<std::string> regels;
  if (r.VerwijderTeken() == "*") {
    regels.push_back(" Record is gemarkeerd           ");
    regels.push_back(" om te worden verwijderd.       ");
    regels.push_back(" Opheffen = F6                  ");
    regels.push_back(std::string(32, ' '));
  }
  for (int32_t code : fouten.Codes()) regels.push_back(UitstelFoutTekst(code, UitstelFoutJaar));
  const std::string regeling = r.UitstelRegeling();
  const std::string overig = r.OverigUitstel();
  // Follows the error messages directly, because its text refers to the errors above it.
  if (!fouten.Leeg() && (regeling == "a" || regeling == "e")) {
    regels.push_back("Uitstelverzoek kan (door bovengenoemde fout[en]) nog niet worden ingediend");
    regels.push_back("");
  }
  const std::string einde = r.BoekjaarEinde();
  // The date is DDMMYYYY; a blank end date is accepted as a calendar year.
  if (regeling == "e" && !Trim(einde).empty() && einde != "31122021" && overig != "d")
    regels.push_back("Kies bij Uitstelregeling voor Apart voor een boekjaar dat niet op 31-12 eindigt");
  if (regeling == "a" && overig == "d")
    regels.push_back("Uitstelregeling \"Apart\" kan niet samengaan met Individueel uitstel");
  if (regeling == "p" && overig != "d")
    regels.push_back("Uitstel aanvragen op papier alleen mogelijk voor individueel uitstel");
  if (!Trim(opmerking).empty()) regels.push_back(opmerking);
  struct Signaal {
    int32_t bit;
    const char* tekst;
    const char* tenzij;  // not when the remark already says so
  };
  static constexpr std::array<Signaal, 9> signaalTeksten = {{
      {1, " Herinnering verzonden naar klant ", "Herinnering"},
      {2, " AANMANING verzonden naar klant ", "Aanmaning"},
      {4, " Boekjaar in de terugkoppeling wijkt af ", nullptr},
      {8, " Uitstel verkregen maar niet aangevraagd ", nullptr},
      {16, " Aangifte niet verzonden maar wel ontvangen ", nullptr},
      {32, " Aangifte wel verzonden maar niet ontvangen ", nullptr},
      {64, " Klant zit in terugkoppeling ander kantoor ", nullptr},
      {256, " Klant in terugkoppeling niet gevonden ", nullptr},
      {128, " Aangifte op tijd verzonden, te laat ontvangen ", nullptr},
  }};
  // The table order, not the bit value, sets the line order, so 256 comes before 128. Signals 5
  // give the lines for 1 and 4; if the remark already contains "Herinnering", only the line for 4
  // remains.
  for (const Signaal& s : signaalTeksten)
    if ((signalen & s.bit) != 0 && !(s.tenzij && BevatTekst(s.tenzij, opmerking))) regels.push_back(s.tekst);
  return regels;
}
