/*
 * Keeps the findings of the client checks as a compact bit set and turns a code into its Dutch
 * message. Checks add codes with Voeg, and a reader takes them out with Codes and asks
 * UitstelFoutTekst for the wording. The year passed there fills the placeholders and also selects
 * the kind of book year whose name and limits appear.
 */
#include "store/clientfile/UitstelFouten.h"

#include <string_view>

#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Checked.h"
#include "store/clientfile/BoekjaarControle.h"

namespace {

// Guards the index into the five bytes: 39 is the last bit of byte 4, and 40 would already address
// a sixth byte.
void ControleerCode(int32_t code) {
  if (code < 0 || code > TUitstelFoutSet::HoogsteCode)
    throw platform::ERangeError("Foutcode " + IntNaarStr(code) + " buiten bereik");
}

// The messages; {X} is the kind of book year, {Y} the year, {Y+1} the year
// after it, {VAN} and {TOT} the first and last day of the range of code 27.
struct TFoutTekst {
  int32_t code;
  std::string_view tekst;
};
// The numbering has gaps; a code without an entry, such as 12, can be in the set but gets the
// "Onbekende fout" text.
constexpr TFoutTekst FoutTeksten[] = {
    {1, "Onjuist fiscaal nummer"},
    {2, "Naam niet ingevuld"},
    {3, "Voormalige klant: heractiveer voor uitstel"},
    {9, "Uitstel op papier"},
    {11, "Niet in uitstelregeling"},
    {13, "Fout in gegevens schatting"},
    {14, "Begin boekjaar uitstel in vorig bel.jaar. Gebruik TAL{Y}"},
    {15, "C biljet: EINDE boekj. moet {Y} zijn"},
    {16, "Begin boekjaar {X} moet {Y} zijn"},
    {17, "Begin boekjaar {X} moet 1e dag vd maand zijn"},
    {18, "Einde boekjaar {X} moet laatste dag maand zijn"},
    {19, "Begin boekjaar {X} foutief ingevuld"},
    {20, "Einde boekjaar {X} foutief ingevuld"},
    {22, "Lang jr + eind = dec {Y+1} moet Apart zijn"},
    {23, "Einde boekjaar voor december {Y}; uitstelregeling moet 'Apart' zijn"},
    {24, "Boekjaar duurt 2 jaar; uitstelregeling moet 'Apart' zijn"},
    {25, "Begin of einde boekjaar {X} niet ingevuld"},
    {26, "Boekjaar {X}: einde ligt voor begin"},
    {27, "Boekjaar {X} ligt niet tussen {VAN} en {TOT}"},
    {28, "Boekjaar {X} is langer dan 2 jaar minus 1 dag"},
    {29, "Bij het aanvragen van Aanvullend uitstel moet de motivatie zijn ingevuld; klik daarvoor op [=]-knop."},
    {30, "Bij afmelden moet uitstel wel eerst zijn verkregen"},
    {34, "Boekjaar Va-Vpb sluit niet aan op boekjaar uitstel"},
};

// The search resumes after the inserted value, so a value that contains the placeholder itself
// cannot make the loop endless.
void Vervang(std::string& s, std::string_view teken, const std::string& waarde) {
  for (size_t p = s.find(teken); p != std::string::npos; p = s.find(teken, p + waarde.size()))
    s.replace(p, teken.size(), waarde);
}

}  // namespace

bool TUitstelFoutSet::Bevat(int32_t code) const {
  ControleerCode(code);
  return (bytes_[static_cast<size_t>(code / 8)] >> (code % 8)) & 1;
}

void TUitstelFoutSet::Voeg(int32_t code) {
  ControleerCode(code);
  // Code 29 sets bit 5 of byte 3 (29 = 3 * 8 + 5); adding it twice changes nothing.
  bytes_[static_cast<size_t>(code / 8)] |= static_cast<uint8_t>(1u << (code % 8));
}

bool TUitstelFoutSet::Leeg() const {
  for (uint8_t b : bytes_)
    if (b) return false;
  return true;
}

std::vector<int32_t> TUitstelFoutSet::Codes() const {
  std::vector<int32_t> codes;
  for (int32_t c = 0; c <= HoogsteCode; ++c)
    if (Bevat(c)) codes.push_back(c);
  return codes;
}

std::string UitstelFoutTekst(int32_t code, int32_t jaar) {
  for (const TFoutTekst& f : FoutTeksten) {
    if (f.code != code) continue;
    const TBoekjaarSoort& soort = BoekjaarSoortVan(jaar != UitstelFoutJaar);
    std::string s(f.tekst);
    Vervang(s, "{X}", soort.naam);
    // Widened to 64 bits so that the addition cannot overflow. Code 22 with year 2021 becomes
    // "Lang jr + eind = dec 2022 moet Apart zijn".
    Vervang(s, "{Y+1}", IntNaarStr(static_cast<int64_t>(jaar) + 1));
    Vervang(s, "{Y}", IntNaarStr(jaar));
    Vervang(s, "{VAN}", DatumVoluit(soort.eersteBegin));
    Vervang(s, "{TOT}", DatumVoluit(soort.laatsteEinde));
    return s;
  }
  return "Onbekende fout (" + IntNaarStr(code) + ")";
}
