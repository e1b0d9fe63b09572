/*
 * Builds two lists of text and amount rows, the tax credits and the expected assessment, and
 * prints them. Building and printing are separate steps: two functions return the rows as finished
 * text, and two print routines take such rows back. The assessment printer derives its columns and
 * ruled lines from the wording of the rows, so a changed text in the builder can change the layout
 * on paper.
 */
#include "printing/printouts/VaIbToonRegels.h"

#include <cstdint>

#include "framework/core/Datum.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportRegels.h"
#include "store/clientfile/DatumVandaag.h"

namespace {

using K = const TKadConstView&;

// The applicant's credits by credit item.
constexpr int kAlgemeen = 100, kArbeid = 101, kCombinatie = 103, kOuderen = 107, kAlleenstaandeOuderen = 108,
              kJonggehandicapten = 109, kGroen = 110;

// The amount column is 9 wide; a shifted amount stands one sub-column to the left.
constexpr int kBreedte = 9;
const std::string kVerschoven(10, ' ');

int64_t B(K k, int n) { return k.VaIbBedrag(n); }
std::string Bedrag(int64_t v) { return Int64MetPunten(v, kBreedte); }
// The shift consists of trailing blanks, so it lasts only while the text is not trimmed. The
// assessment printer trims it off and uses a column of its own instead.
std::string Verschoven(int64_t v) { return Bedrag(v) + kVerschoven; }

// The text left in `breedte` positions, the amount right-aligned in `kolom` after it.
std::string Links(const std::string& tekst, int breedte) { return SpatiesRechts(KapAf(tekst, breedte), breedte); }
// Does not cut: text at or over the width comes back whole, so the 15 characters of "-------------
// +" pass a width of 10 unchanged.
std::string Rechts(const std::string& tekst, int breedte) {
  return static_cast<int>(tekst.size()) >= breedte ? tekst : std::string(breedte - tekst.size(), ' ') + tekst;
}

std::string Naam(K k) { return VoegNaamSamen(k.Voornaam(), k.Tussenvoegsel(), k.Achternaam()); }

void Kop(K k, const std::string& titel) {
  PrintKop2(titel + Naam(k));
  PrintRegel(KapAf("Datum " + DatumVoluit(DatumVandaag.Str()), 31));
  PrintLegeRegel();
}

}  // namespace

std::vector<TToonRegel> HeffingskortingRegels(const TKadConstView& k, const TKortingUitkomst& kortingen) {
  auto korting = [&](int item) { return static_cast<int64_t>(kortingen[item].Toepasbaar); };
  std::vector<TToonRegel> r = {
      {"Aangiftejaar", "2022"},
      {"", ""},
      {"Algemene heffingskorting", Bedrag(korting(kAlgemeen))},
      {"Arbeidskorting", Bedrag(korting(kArbeid))},
      {"Ink. afh. combinatiekorting", Bedrag(korting(kCombinatie))},
      {"OuderENkorting", Bedrag(korting(kOuderen))},
      {"Alleenstaande-ouderENkorting", Bedrag(korting(kAlleenstaandeOuderen))},
      {"Jonggehandicaptenkorting", Bedrag(korting(kJonggehandicapten))},
      {"Groen beleggen korting", Bedrag(korting(kGroen))},
  };
  // Both corrections appear only when positive. Item 1179 is shown as a deduction: 250 stored
  // becomes -250 in the row.
  if (B(k, 1179) > 0) r.push_back({"Af ivm belastingtekort", Bedrag(-B(k, 1179))});
  if (B(k, 1047) > 0) r.push_back({"Bij ivm belasting partner", Bedrag(B(k, 1047))});
  r.push_back({"", "------------- +"});
  // Taken from item 1177 and not summed from the rows above, so adding a row does not change the
  // total.
  r.push_back({"Totaal", Bedrag(B(k, 1177))});
  r.push_back({"", ""});
  return r;
}

std::vector<TToonRegel> TeVerwachtenAanslagRegels(const TKadConstView& k) {
  std::vector<TToonRegel> r = {
      {"Aangiftejaar", "2022"},
      {"", ""},
      {"Box 1: belastbaar inkomen uit werk en woning", Verschoven(B(k, 1002))},
      {"", ""},
      {"Belasting box 1", Bedrag(B(k, 1042))},
      {"Premie volksverzekeringen", Bedrag(B(k, 1043))},
  };
  // The deductions per box appear only when not zero and with their sign turned, while the rows
  // for the box taxes are there even at zero.
  if (B(k, 1156) != 0) r.push_back({"Aftrek elders belast box 1", Bedrag(-B(k, 1156))});
  r.push_back({"Belasting box 2", Bedrag(B(k, 1019))});
  if (B(k, 1157) != 0) r.push_back({"Aftrek elders belast box 2", Bedrag(-B(k, 1157))});
  r.push_back({"Belasting box 3", Bedrag(B(k, 1020))});
  if (B(k, 1158) != 0) r.push_back({"Aftrek elders belast box 3", Bedrag(-B(k, 1158))});
  // Added once in 64 bits because it serves twice below, as a row and in the combined total: 1177
  // at 3000 with 1000 here gives 4000.
  const int64_t inhoudingen = B(k, 1129) + B(k, 1083) + B(k, 1030);
  r.insert(r.end(), {
                        {"", "+ -------------"},
                        {"Totaal belasting", Bedrag(B(k, 1021))},
                        {"", ""},
                        {"af Heffingskortingen", Verschoven(B(k, 1177))},
                        {"af Loonheffing, lh-artiesten, dividendbelasting", Verschoven(inhoudingen)},
                        {"", "+ -------------" + kVerschoven},
                        {"Heffingskortingen plus inhoudingen ", Bedrag(B(k, 1177) + inhoudingen)},
                        {"", "- -------------"},
                        {"Berekende voorlopige aanslag/teruggaaf IB", Bedrag(B(k, 1044))},
                        {"", ""},
                    });
  return r;
}

void PrintHeffingskortingRegels(const TKadConstView& k, const std::vector<TToonRegel>& regels) {
  Kop(k, "Heffingskortingen berekening Quilor2022: ");
  // The text is cut or padded to 30 and the amount right-aligned in 10, so an amount that fits
  // ends at position 40.
  for (const TToonRegel& regel : regels) PrintRegel(Links(regel.Tekst, 30) + Rechts(regel.Bedrag, 10));
  PrintBlok();
}

void PrintTeVerwachtenAanslagRegels(const TKadConstView& k, const std::vector<TToonRegel>& regels) {
  Kop(k, "Te verwachten aanslag Quilor2022:    ");
  int kolom = 65;
  for (const TToonRegel& regel : regels) {
    // The order of these two tests matters. "af Heffingskortingen" sets column 41, which stays in
    // force for the next amount and its ruled line. "Heffingskortingen plus inhoudingen" matches
    // both tests, so it sets 41 and then 65 and returns to the main column.
    if (regel.Tekst.find("Heffingskortingen") != std::string::npos) kolom = 41;
    if (regel.Tekst.find("inhoudingen") != std::string::npos) kolom = 65;
    // Ruled lines are recognised by a sign, a blank and dashes. The blank keeps a negative amount
    // such as -250 from being taken for one.
    if (regel.Bedrag.find("+ --") != std::string::npos)
      PrintPlusStreep(kolom);
    else if (regel.Bedrag.find("- --") != std::string::npos)
      PrintMinStreep(kolom);
    else
      PrintLabelTekst(regel.Tekst, Rechts(Trim(regel.Bedrag), 11), kolom);
  }
  PrintBlok();
}
