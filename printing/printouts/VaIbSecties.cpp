#include "printing/printouts/VaIbSecties.h"

#include <initializer_list>

#include "store/va/VaHulpfuncties.h"

namespace {

bool NietNul(const TKadConstView& k, std::initializer_list<int> items) {
  for (int n : items)
    if (k.VaIbBedrag(n) != 0) return true;
  return false;
}

bool Buitenlands(const TKadConstView& k) { return IsBuitenlandsBelastingplichtig(k); }
bool FiscalePartnerVraag(const TKadConstView& k) { return !(IsBuitenlandsBelastingplichtig(k) && k.VaKeuze(5029) == "3"); }
bool JongsteKind(const TKadConstView& k) { return !k.GeboorteDatumJongsteKind().empty(); }
bool OvVervoer(const TKadConstView& k) { return NietNul(k, {1421}); }
bool Bijverdiensten(const TKadConstView& k) { return NietNul(k, {1208, 1083}); }
bool TerBeschikking(const TKadConstView& k) { return NietNul(k, {1211, 1210}); }
bool Winst(const TKadConstView& k) { return NietNul(k, {1001, 1198, 1206, 1191}); }
bool PeriodiekeUitkeringen(const TKadConstView& k) { return NietNul(k, {1009, 1354}); }
bool EigenWoning(const TKadConstView& k) { return NietNul(k, {1095, 1086}); }
bool Partneralimentatie(const TKadConstView& k) {
  return NietNul(k, {1367, 1368}) && !IsBuitenlandsBelastingplichtig(k);
}
bool AndereInkomsten(const TKadConstView& k) { return NietNul(k, {1084, 1085, 1010}); }
bool Inkomensvoorzieningen(const TKadConstView& k) { return NietNul(k, {1081}); }
bool AanmerkelijkBelang(const TKadConstView& k) { return NietNul(k, {1016}); }

}  // namespace

// The income and deduction sections and the computation sections take their
// routines here as they come.
const std::array<TVaIbSectie, AantalVaIbSecties> VaIbSecties = {{
    {1, "Kantoorgegevens", nullptr, PrintVaIbKantoorEnKlant},
    {2, "Premieplicht en belastingplicht in 2022 / Buitenlandse belastingplichtige", Buitenlands,
     PrintVaIbBuitenlands},
    {3, "Wel of geen fiscale partner in 2022", FiscalePartnerVraag, PrintVaIbFiscalePartner},
    {4, "Persoonlijke situatie kinderen", JongsteKind, PrintVaIbKinderen},
    {5, "Loon en uitkeringen", nullptr, nullptr},
    {6, "Met het openbaar vervoer naar uw werk in 2022", OvVervoer, nullptr},
    {7, "Bijverdiensten en inkomsten uit overige werkzaamheden in 2022", Bijverdiensten, nullptr},
    {8, "Ter beschikking stellen vermogensbestanddelen in 2022", TerBeschikking, nullptr},
    {9, "Winst uit onderneming in 2022", Winst, nullptr},
    {10, "Periodieke uitkeringen in 2022", PeriodiekeUitkeringen, nullptr},
    {11, "Eigen woning in 2022", EigenWoning, nullptr},
    {12, "Ontvangen partneralimentatie en afkoopsommen daarvan in 2022", Partneralimentatie, nullptr},
    {13, "Andere inkomsten in 2022", AndereInkomsten, nullptr},
    {14, "Uitgaven voor inkomensvoorzieningen in 2022", Inkomensvoorzieningen, nullptr},
    {15, "Verzekerd voor volksverzekeringen en Zorgverzekeringswet in 2022", nullptr, nullptr},
    {16, "Inkomsten die onder de Zorgverzekering vallen in 2022", nullptr, nullptr},
    {17, "Aanmerkelijk belang in 2022", AanmerkelijkBelang, nullptr},
    {18, "Box 3: belastbaar inkomen uit sparen en beleggen", nullptr, nullptr},
    {19, "Persoonsgebonden aftrek en ontvanger alimentatie", nullptr, nullptr},
    {20, "Uitbetaling algemene heffingskorting", nullptr, nullptr},
    {21, "Bijzondere verhoging", nullptr, nullptr},
    {22, "Inkomensafhankelijke combinatiekorting", nullptr, nullptr},
    {23, "Ouderenkorting", nullptr, nullptr},
    {24, "Jonggehandicaptenkorting", nullptr, nullptr},
    {25, "Groene beleggingen", nullptr, nullptr},
    {26, "Nederlandse dividendbelasting e.d. ", nullptr, nullptr},
    {27, "Verliezen box 1 en revisierente", nullptr, nullptr},
    {28, "Niet in Nederland belast buitenlands inkomen en voorkoming dubbele belasting", nullptr, nullptr},
    {29, "België", nullptr, nullptr},
    {30, "Premieplichtig voor Nederlandse volksverzekeringen in 2022", nullptr, nullptr},
    {31, "Opgaaf inkomsten in Nederland en het wereldinkomen", nullptr, nullptr},
    {32, "Wereldarbeidsinkomen als grondslag voor heffingskortingen", nullptr, nullptr},
    {33, "Berekening inkomen en belasting", nullptr, nullptr},
}};

void PrintVaIbSecties(const TKadConstView& klant) {
  for (const TVaIbSectie& sectie : VaIbSecties) {
    if (!sectie.Print) continue;
    if (sectie.Voorwaarde && !sectie.Voorwaarde(klant)) continue;
    sectie.Print(klant);
  }
}
