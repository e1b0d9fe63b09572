/*
 * Normalises three-letter country codes and decides whether a code is known or belongs to one of a
 * few fixed groups. Known codes are compared exactly with the entries of the country and treaty
 * tables. The EEA and low-tax checks instead look for the code as a piece of one long "~"-joined
 * text held in a TLandenLijst. Those lists are built once, on first use, and only read afterwards.
 */
#include "store/tables/Landcodes.h"

#include "framework/core/StrTypes.h"
#include "store/tables/LandenTabel.h"

namespace {

// The lists are searched by BevatTekst, so each holds its codes joined by "~".
constexpr const char* EerLanden =
    "ALA~BEL~BES~BGR~CYP~DNK~DEU~EST~FIN~FRA~GIB~GLP~GRC~GUF~HUN~IRL~ISL~ITA~HRV~LVA~LIE~LTU~LUX~MAF~MLT~MTQ~"
    "MYT~NOR~AUT~POL~PRT~REU~ROU~SVN~SVK~ESP~CZE~GBR~SWE~CHE";
constexpr const char* BrexitLanden = "GBR~GIB~CYP";
constexpr const char* BesEnEerLanden = "BES~ISL~NOR~LIE";
// The low-tax jurisdictions of 2022 (Regeling laagbelastende staten).
constexpr const char* LaagbelastendeJurisdicties =
    "ASM~VIR~AIA~BHS~BHR~BRB~BLZ~BMU~VGB~GUM~GGY~IMN~JEY~CYM~KWT~QAT~WSM~SAU~TTO~TKM~TCA~VUT~ARE";

// BevatTekst(code, lijst) with the list trimmed and lowered once.
class TLandenLijst {
 public:
  explicit TLandenLijst(const char* lijst) : klein_(KleineLetters(TrimSpaties(lijst))) {}
  // An empty code has to be refused here, because find reports an empty text as present at
  // position 0.
  bool Bevat(const std::string& code) const {
    const std::string d = KleineLetters(TrimSpaties(code));
    return !d.empty() && !klein_.empty() && klein_.find(d) != std::string::npos;
  }

 private:
  std::string klein_;
};

const TLandenLijst& Eer() {
  static const TLandenLijst lijst(EerLanden);
  return lijst;
}
const TLandenLijst& Brexit() {
  static const TLandenLijst lijst(BrexitLanden);
  return lijst;
}
const TLandenLijst& BesEnEer() {
  static const TLandenLijst lijst(BesEnEerLanden);
  return lijst;
}
const TLandenLijst& Laagbelastend() {
  static const TLandenLijst lijst(LaagbelastendeJurisdicties);
  return lijst;
}

// The comparison is case-sensitive, and operator[] checks no bounds, so aantal may not exceed the
// size of the table.
bool InLandenTabel(const std::string& code, int aantal) {
  for (int i = 0; i < aantal; ++i)
    if (LandenTabel[static_cast<size_t>(i)].Code == code) return true;
  return false;
}

bool InVerdragsTabel(const std::string& code, int aantal) {
  for (int i = 0; i < aantal; ++i)
    if (VerdragsTarievenTabel[static_cast<size_t>(i)] == code) return true;
  return false;
}

}  // namespace

void LandNaamBijCode(const std::string& code, std::string& naam) {
  // Clearing before code is read means that the caller has to pass two different strings.
  naam.clear();
  std::string gezocht = HoofdLetters(code);
  for (const TLand& land : LandenTabel)
    if (HoofdLetters(std::string(land.Code)) == gezocht) naam = land.Naam;
}

bool IsBelgieSurinameAruba(const std::string& code) { return code == "BEL" || IsSurinameAruba(code); }
bool IsSurinameAruba(const std::string& code) { return code == "SUR" || code == "ABW"; }

bool IsBekendeLandcode(const std::string& code, bool groteTabel) {
  return groteTabel ? InLandenTabel(code, LandenAantal) : InVerdragsTabel(code, VerdragsLandenAantal);
}

void NormaliseerLandcode(const std::string& code, std::string& resultaat) {
  resultaat = HoofdLetters(code);
  if (resultaat == "NL" || resultaat == "NED") resultaat = "NLD";
}

bool ControleerLandcode(std::string& code, bool nldToegestaan, bool leegToegestaan, bool groteTabel) {
  code = HoofdLetters(code.substr(0, 40));
  if (code.empty()) return leegToegestaan;
  if (code == "NLD") return nldToegestaan;
  // 249 leaves out the last entry, XKX, and 94 ends at ABW, so CUW and SXM are refused here
  // although IsBekendeLandcode knows them.
  return groteTabel ? InLandenTabel(code, 249) : InVerdragsTabel(code, 94);
}

bool IsEerLand(const std::string& code, bool brexitLand) {
  // Without the length check a fragment such as "BE" would be found inside BEL.
  if (code.size() != 3) return false;
  // GBR, GIB and CYP are in the EEA list too, so this test has to come first for brexitLand to
  // decide.
  if (Brexit().Bevat(code)) return brexitLand;
  return Eer().Bevat(code);
}

bool IsEerOfBesLand(const std::string& code, bool brexitLand) {
  if (code.size() != 3) return false;
  return IsEerLand(code, brexitLand) || BesEnEer().Bevat(code);
}

bool IsLaagbelastendeJurisdictie(const std::string& code) {
  return code.size() == 3 && Laagbelastend().Bevat(code);
}
