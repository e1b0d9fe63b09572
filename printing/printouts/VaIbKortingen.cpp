// The tax-credit questions of the full VA income-tax printout (payment of the
// general credit, the special increase, the combination, elderly, young
// disabled and green-investment credits), the Dutch dividend tax, and the
// losses and revisierente.
#include "framework/core/StrTypes.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportRegels.h"
#include "printing/RapportStatus.h"
#include "printing/printouts/VaIbBlokken.h"
#include "printing/printouts/VaIbSecties.h"

namespace {

using K = const TKadConstView&;

// Prints the stored answer in whatever form JaNee gives it, without testing it, so whether a
// question belongs on the page must be decided by the caller or by the section table.
void Vraag(K k, const std::string& vraag, int keuze) { PrintLabelTekst(vraag, JaNee(k.VaKeuze(keuze)), Kolom3); }

// A credit block of one question.
void KortingVraag(K k, const std::string& titel, const std::string& vraag, int keuze) {
  // Callers pass the title without a year, ending in a blank, because MetJaar completes it here.
  PrintKop1(MetJaar(titel));
  Vraag(k, vraag, keuze);
  PrintBlok();
}

}  // namespace

void PrintVaIbUitbetalingAlgemeneKorting(const TKadConstView& k) {
  PrintKop1(MetJaar("Uitbetaling algemene heffingskorting in "));
  // Choice 5017 picks both the wording and the extent of the block: an answer that VaJa does not
  // take as yes leaves just the request question, while a yes adds the partner's items 1024 and
  // 1051.
  if (!VaJa(k, 5017)) {
    Vraag(k, "Verzoek voorlopige teruggaaf heffingskorting?", 5017);
  } else {
    Vraag(k, "In aanmerking voor voorlopige teruggaaf algemene heffingskorting?", 5017);
    PrintBedragRegel("Het verzamelinkomen van uw fiscale partner", Kolom3, VaItem(k, 1024));
    PrintBedragRegel("Belasting van uw fiscale partner", Kolom3, VaItem(k, 1051));
  }
  PrintBlok();
}

// The section table calls this when 5024 and 5017 are both "j", so by that route the question is
// printed with a yes.
void PrintVaIbBijzondereVerhoging(const TKadConstView& k) {
  PrintKop1(MetJaar("Bijzondere verhoging heffingskorting "));
  PrintRegel("Bij het ontbreken van premieplicht en een fiscale partner met voldoende inkomen");
  Vraag(k, "Vraagt u om verhoging heffingskorting?", 5024);
  PrintBlok();
}

void PrintVaIbCombinatiekorting(const TKadConstView& k) {
  KortingVraag(k, "Inkomensafhankelijke combinatiekorting in ",
               "Voldoet aan voorwaarden ink. afhankelijke combinatiekorting?", 5004);
}

void PrintVaIbOuderenkorting(const TKadConstView& k) {
  KortingVraag(k, "Heffingskorting voor AOW-gerechtigden in ", "In aanmerking voor alleenstaande-ouderenkorting?",
               5009);
}

void PrintVaIbJonggehandicaptenkorting(const TKadConstView& k) {
  KortingVraag(k, "Heffingskorting voor jonggehandicapten in ", "In aanmerking voor jonggehandicaptenkorting?",
               5011);
}

void PrintVaIbGroeneBeleggingen(const TKadConstView& k) {
  PrintKop1(MetJaar("Heffingskorting voor groene beleggingen in "));
  const std::string staat = k.VaKeuze(5021);
  // The same test as in PartnerVragen: an empty 5021 or "4" means no partner. With "2" row b names
  // the partner and row c follows; with "4" row b stops after its fixed text and row c is left
  // out.
  const bool partner = !staat.empty() && staat != "4";
  PrintBedragRegel("a_Saldo groene beleggingen", Kolom3, VaItem(k, 1466));
  PrintBedragRegel(std::string("b_Vrijstelling groene beleggingen ") + (partner ? "van u (en uw fiscale partner)" : ""),
                   Kolom3, VaItem(k, 1311));
  if (partner) PrintBedragRegel("c_Vrijstelling toegerekend aan uzelf", Kolom3, VaItem(k, 1468));
  PrintBlok();
}

void PrintVaIbDividendbelasting(const TKadConstView& k) {
  PrintKop1(MetJaar("Dividendbelasting e.d. in "));
  PrintBedragRegel("Nederlandse dividendbelasting e.d. ", Kolom3, VaItem(k, 1030));
  PrintBlok();
}

void PrintVaIbVerliezen(const TKadConstView& k) {
  PrintKop1(MetJaar("Te verrekenen verliezen of revisierente in "));
  // The section table tests the sum of these two items, while each row is judged on its own
  // amount: with 1015 at 800 and 1114 at 0 the section prints with one amount.
  PrintBedragAlsNietNul("Te verrekenen verliezen box 1", Kolom3, VaItem(k, 1015));
  PrintBedragAlsNietNul("Bedrag van de verschuldigde revisierente", Kolom3, VaItem(k, 1114));
  PrintBlok();
}
