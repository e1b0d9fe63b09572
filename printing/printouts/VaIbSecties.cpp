/*
 * Decides which sections of the full income-tax printout a client gets, and prints them. The small
 * predicates turn the client's amounts and choices into a yes or no, the table ties them to print
 * routines, and PrintVaIbSecties walks that table from top to bottom. Predicates and walk keep no
 * state of their own, so the order of the table alone sets the order on paper.
 */
#include "printing/printouts/VaIbSecties.h"

#include <initializer_list>

#include "store/va/VaHulpfuncties.h"

namespace {

// Stops at the first non-zero item. The items are tested one by one and not added, so 100 and -100
// together still count as filled; an empty list gives false.
bool NietNul(const TKadConstView& k, std::initializer_list<int> items) {
  for (int n : items)
    if (k.VaIbBedrag(n) != 0) return true;
  return false;
}

bool Buitenlands(const TKadConstView& k) { return IsBuitenlandsBelastingplichtig(k); }
// The partner section falls away solely for a foreign taxpayer whose 5029 is "3"; another client
// gets it whatever 5029 holds.
bool FiscalePartnerVraag(const TKadConstView& k) { return !(IsBuitenlandsBelastingplichtig(k) && k.VaKeuze(5029) == "3"); }
bool JongsteKind(const TKadConstView& k) { return !k.GeboorteDatumJongsteKind().empty(); }
bool OvVervoer(const TKadConstView& k) { return NietNul(k, {1421}); }
bool Bijverdiensten(const TKadConstView& k) { return NietNul(k, {1208, 1083}); }
bool TerBeschikking(const TKadConstView& k) { return NietNul(k, {1211, 1210}); }
bool Winst(const TKadConstView& k) { return NietNul(k, {1001, 1198, 1206, 1191}); }
bool PeriodiekeUitkeringen(const TKadConstView& k) { return NietNul(k, {1009, 1354}); }
bool EigenWoning(const TKadConstView& k) { return NietNul(k, {1095, 1086}); }
// Amounts alone are not enough: for a foreign taxpayer the section stays out even when 1367 or
// 1368 is filled.
bool Partneralimentatie(const TKadConstView& k) {
  return NietNul(k, {1367, 1368}) && !IsBuitenlandsBelastingplichtig(k);
}
bool AndereInkomsten(const TKadConstView& k) { return NietNul(k, {1084, 1085, 1010}); }
bool Inkomensvoorzieningen(const TKadConstView& k) { return NietNul(k, {1081}); }
bool AanmerkelijkBelang(const TKadConstView& k) { return NietNul(k, {1016}); }
bool Ja(const TKadConstView& k, int keuze) { return k.VaKeuze(keuze) == "j"; }
// Works the other way round from the tests on "j": an unanswered 5016 also prints the section, and
// just "n" suppresses it.
bool ZvwInkomsten(const TKadConstView& k) { return k.VaKeuze(5016) != "n"; }
bool Box3(const TKadConstView& k) { return NietNul(k, {1296}); }
bool PersoonsgebondenAftrek(const TKadConstView& k) { return NietNul(k, {1014}); }
// Both parts are needed: 5020 "j" with 1179 at zero prints nothing. The routine itself then looks
// at 5017 for its wording.
bool UitbetalingAlgemeneKorting(const TKadConstView& k) { return Ja(k, 5020) && NietNul(k, {1179}); }
bool BijzondereVerhoging(const TKadConstView& k) { return Ja(k, 5024) && Ja(k, 5017); }
bool Combinatiekorting(const TKadConstView& k) { return Ja(k, 5004); }
bool Ouderenkorting(const TKadConstView& k) { return Ja(k, 5009); }
bool Jonggehandicaptenkorting(const TKadConstView& k) { return Ja(k, 5011); }
bool GroeneBeleggingen(const TKadConstView& k) { return NietNul(k, {1311}); }
bool Dividendbelasting(const TKadConstView& k) { return NietNul(k, {1030}); }
// Tests the sum, not each item as NietNul does, so 500 and -500 cancel out and leave the section
// off. The cast makes the addition itself run in 64 bits.
bool Verliezen(const TKadConstView& k) {
  return static_cast<int64_t>(k.VaIbBedrag(1015)) + k.VaIbBedrag(1114) != 0;
}
// Demands a client who is not a foreign taxpayer, while PremieInkomen below demands the opposite,
// so sections 29 and 30 exclude each other.
bool Belgie(const TKadConstView& k) { return !IsBuitenlandsBelastingplichtig(k) && (Ja(k, 5040) || Ja(k, 5041)); }
bool PremieInkomen(const TKadConstView& k) { return IsBuitenlandsBelastingplichtig(k) && Ja(k, 5027); }
// Has no test for a foreign taxpayer of its own; it rests on the two answers that also bring up
// the qualifying period in PrintVaIbBuitenlands.
bool Wereldinkomen(const TKadConstView& k) { return Ja(k, 5031) || Ja(k, 5030); }
// A foreign taxpayer with 5005 "j" still needs a non-zero sum of 1138 and 1314, added in 64 bits
// as in Verliezen.
bool Wereldarbeidsinkomen(const TKadConstView& k) {
  return IsBuitenlandsBelastingplichtig(k) && Ja(k, 5005) &&
         static_cast<int64_t>(k.VaIbBedrag(1138)) + k.VaIbBedrag(1314) != 0;
}

}  // namespace

// Place in the table decides the printing order; Nummer is not used to sort or select, so a moved
// entry needs its number adapted by hand. An entry beyond AantalVaIbSecties does not compile,
// while one too few leaves a last entry of nulls that the loop skips.
const std::array<TVaIbSectie, AantalVaIbSecties> VaIbSecties = {{
    {1, "Kantoorgegevens", nullptr, PrintVaIbKantoorEnKlant},
    {2, "Premieplicht en belastingplicht in 2022 / Buitenlandse belastingplichtige", Buitenlands,
     PrintVaIbBuitenlands},
    {3, "Wel of geen fiscale partner in 2022", FiscalePartnerVraag, PrintVaIbFiscalePartner},
    {4, "Persoonlijke situatie kinderen", JongsteKind, PrintVaIbKinderen},
    {5, "Loon en uitkeringen", nullptr, PrintVaIbLoonEnUitkeringen},
    {6, "Met het openbaar vervoer naar uw werk in 2022", OvVervoer, PrintVaIbOpenbaarVervoer},
    {7, "Bijverdiensten en inkomsten uit overige werkzaamheden in 2022", Bijverdiensten,
     PrintVaIbOverigeWerkzaamheden},
    {8, "Ter beschikking stellen vermogensbestanddelen in 2022", TerBeschikking, PrintVaIbTerBeschikking},
    {9, "Winst uit onderneming in 2022", Winst, PrintVaIbWinst},
    {10, "Periodieke uitkeringen in 2022", PeriodiekeUitkeringen, PrintVaIbPeriodiekeUitkeringen},
    {11, "Eigen woning in 2022", EigenWoning, PrintVaIbEigenWoning},
    {12, "Ontvangen partneralimentatie en afkoopsommen daarvan in 2022", Partneralimentatie,
     PrintVaIbPartneralimentatie},
    {13, "Andere inkomsten in 2022", AndereInkomsten, PrintVaIbAndereInkomsten},
    {14, "Uitgaven voor inkomensvoorzieningen in 2022", Inkomensvoorzieningen, PrintVaIbInkomensvoorzieningen},
    {15, "Verzekerd voor volksverzekeringen en Zorgverzekeringswet in 2022", nullptr, PrintVaIbVolksverzekeringen},
    {16, "Inkomsten die onder de Zorgverzekering vallen in 2022", ZvwInkomsten, PrintVaIbZvwInkomsten},
    {17, "Aanmerkelijk belang in 2022", AanmerkelijkBelang, PrintVaIbAanmerkelijkBelang},
    {18, "Box 3: belastbaar inkomen uit sparen en beleggen", Box3, PrintVaIbBox3},
    {19, "Persoonsgebonden aftrek en ontvanger alimentatie", PersoonsgebondenAftrek, PrintVaIbPersoonsgebondenAftrek},
    {20, "Uitbetaling algemene heffingskorting", UitbetalingAlgemeneKorting, PrintVaIbUitbetalingAlgemeneKorting},
    {21, "Bijzondere verhoging", BijzondereVerhoging, PrintVaIbBijzondereVerhoging},
    {22, "Inkomensafhankelijke combinatiekorting", Combinatiekorting, PrintVaIbCombinatiekorting},
    {23, "Ouderenkorting", Ouderenkorting, PrintVaIbOuderenkorting},
    {24, "Jonggehandicaptenkorting", Jonggehandicaptenkorting, PrintVaIbJonggehandicaptenkorting},
    {25, "Groene beleggingen", GroeneBeleggingen, PrintVaIbGroeneBeleggingen},
    {26, "Nederlandse dividendbelasting e.d. ", Dividendbelasting, PrintVaIbDividendbelasting},
    {27, "Verliezen box 1 en revisierente", Verliezen, PrintVaIbVerliezen},
    {28, "Niet in Nederland belast buitenlands inkomen en voorkoming dubbele belasting", nullptr,
     PrintVaIbBuitenlandseInkomsten},
    {29, "België", Belgie, PrintVaIbBelgie},
    {30, "Premieplichtig voor Nederlandse volksverzekeringen in 2022", PremieInkomen, PrintVaIbPremieInkomen},
    {31, "Opgaaf inkomsten in Nederland en het wereldinkomen", Wereldinkomen, PrintVaIbWereldinkomen},
    {32, "Wereldarbeidsinkomen als grondslag voor heffingskortingen", Wereldarbeidsinkomen,
     PrintVaIbWereldarbeidsinkomen},
    {33, "Berekening inkomen en belasting", nullptr, PrintVaIbBerekening},
}};

void PrintVaIbSecties(const TKadConstView& klant) {
  for (const TVaIbSectie& sectie : VaIbSecties) {
    // Tested before the condition, so an entry without a routine is passed over without evaluating
    // anything on the client.
    if (!sectie.Print) continue;
    // The null test has to come first: it keeps a missing condition from being called and lets
    // such a section through to its routine.
    if (sectie.Voorwaarde && !sectie.Voorwaarde(klant)) continue;
    sectie.Print(klant);
  }
}
