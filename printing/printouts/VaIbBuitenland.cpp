// The foreign-income sections of the full VA income-tax printout: for a
// resident the income taxed abroad with its relief questions, for a
// non-resident the income the Netherlands may not tax; and the Belgian
// compensation.
#include "framework/core/StrTypes.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportRegels.h"
#include "printing/RapportStatus.h"
#include "printing/printouts/VaIbBlokken.h"
#include "printing/printouts/VaIbSecties.h"
#include "store/va/VaHulpfuncties.h"

namespace {

using K = const TKadConstView&;

constexpr int RijenPerLijst = 10;

// A foreign-income list of the record: its grid, the item that decides
// whether it prints, its title and whether it carries withholding tax.
struct TBuitenlandLijst {
  int Item;
  int Grid;
  const char* Titel;
  bool Bronbelasting;
};

// Table order is print order. Each list has its own item, so one can stay out of the printout
// without affecting the others.
constexpr TBuitenlandLijst Lijsten[] = {
    {1240, 1, "Inkomsten box 1, loon, pensioen e.d. vlgs evenredigheidsmethode", false},
    {1241, 2, "Inkomsten box 1, loon, pensioen e.d. met bronbelasting verrekening", true},
    {1223, 3, "Inkomsten box 1 als artiest of beroepssporter", true},
    {1231, 4, "Inkomsten box 1 uit dividend, royalty's en rente", true},
    {1247, 5, "Inkomsten box 1, overige inkomsten", false},
    {1121, 8, "Inkomsten box 2", true},
    {1123, 11, "Inkomsten box 3, aandelen of spaartegoeden", true},
};
// The real-estate list: its rows give the value on 1 January.
constexpr TBuitenlandLijst OnroerendeZaken = {1125, 13, "Overige bezittingen box 3, onroerende zaken", false};

// The not-taxable lists of a non-resident.
constexpr int NietBelastBox1 = 7, NietBelastBox2 = 10;

// The item of the list decides whether anything prints, title included. Rows count from 1;
// `waarde` picks column 3 of the grid instead of column 1, and column 2 holds the withholding tax.
void Lijst(K k, const TBuitenlandLijst& l, bool waarde) {
  if (VaItem(k, l.Item) == 0) return;
  PrintRegel(l.Titel);
  for (int r = 1; r <= RijenPerLijst; ++r) {
    const int64_t bedrag = k.InkomensgridBedrag(l.Grid, r, waarde ? 3 : 1);
    // A row without an amount is dropped whole, even if it has a description or withholding tax.
    if (bedrag == 0) continue;
    PrintLabelTekst(k.InkomensgridOmschrijving(l.Grid, r), k.InkomensgridLand(l.Grid, r), Kolom2);
    PrintBedragRegel(waarde ? "Waarde per 1 januari" : "Inkomsten", Kolom2, bedrag);
    if (l.Bronbelasting) PrintBedragAlsNietNul("Bronbelasting", Kolom2, k.InkomensgridBedrag(l.Grid, r, 2));
  }
  PrintLegeRegel();
}

// Prints its title even when no row is filled, unlike Lijst; the caller has already checked the
// section as a whole.
void NietBelastLijst(K k, const std::string& titel, int grid) {
  PrintRegel(titel);
  for (int r = 1; r <= RijenPerLijst; ++r)
    PrintBedragAlsNietNul(k.InkomensgridOmschrijving(grid, r), Kolom2, k.InkomensgridBedrag(grid, r, 1));
  PrintLegeRegel();
}

// `item` is an amount item, `tarief` an index for VaBedragX and `omschrijving` a text number. The
// rate gets two decimals in five positions, so 7.5 is padded by one space and lines up with 12.5.
void VerlaagdTarief(K k, int item, int tarief, int omschrijving) {
  if (VaItem(k, item) == 0) return;
  PrintLabelTekst("   " + SpatiesLinks(FloatNaarStr(2, DecimaalTeken, k.VaBedragX(tarief)), 5) + "%",
                  k.VaTekst35(omschrijving), Kolom1);
  PrintBedragRegel("Inkomsten", Kolom2, VaItem(k, item));
}

void DubbeleBelasting(K k) {
  // Item 1239 stands here where the table has 1240 and 1241: the first two lists can print only if
  // 1239 or another item named here is not zero.
  if (AllesNul(k, {1223, 1231, 1239, 1247, 1121, 1123, 1125})) return;
  PrintKop1("Aftrek ter voorkoming van dubbele belasting in 2022");
  for (const TBuitenlandLijst& l : Lijsten) Lijst(k, l, false);
  Lijst(k, OnroerendeZaken, true);
  PrintRegel("Ontvangt in ander land:");
  PrintLabelTekst("Meer dan 90% van verzamelinkomen?", JaNee(k.VaKeuze(5038)), Kolom3);
  PrintLabelTekst("Aftrek wegens persoonsgebonden aftrek/uitgaven inkomensvoorz.?", JaNee(k.VaKeuze(5039)), Kolom3);
  PrintBlok();
}

void NietInNederlandBelast(K k) {
  // The reduced-rate items 1149 and 1150 are not among these three, so VerlaagdTarief gets its
  // turn only when one of these is filled.
  if (AllesNul(k, {1410, 1411, 1151})) return;
  PrintKop1("Inkomsten waarover Nederland niet mag heffen in 2022");
  NietBelastLijst(k, "Inkomsten box 1", NietBelastBox1);
  NietBelastLijst(k, "Inkomsten box 2", NietBelastBox2);
  PrintRegel("Inkomsten met verlaagd tarief");
  VerlaagdTarief(k, 1149, 3, 3048);
  VerlaagdTarief(k, 1150, 4, 3049);
  PrintBlok();
}

}  // namespace

// Exactly one of the two runs, and either returns without heading or block when all the items it
// checks are zero.
void PrintVaIbBuitenlandseInkomsten(const TKadConstView& k) {
  if (IsBuitenlandsBelastingplichtig(k)) NietInNederlandBelast(k);
  else DubbeleBelasting(k);
}

void PrintVaIbBelgie(const TKadConstView& k) {
  PrintKop1(MetJaar("Inkomsten uit loondienst in België in "));
  // AlgemeneCompensatie gives a truth value, turned here into the choice letter that JaNee takes,
  // as for choice 5041 below.
  PrintLabelTekst("In aanmerking voor algemene compensatieregeling?", JaNee(AlgemeneCompensatie(k) ? "j" : "n"),
                  Kolom3);
  PrintLabelTekst("In aanmerking voor bijzondere compensatieregeling?", JaNee(k.VaKeuze(5041)), Kolom3);
  PrintBedragRegel("Ingehouden Belgische bedrijfsvoorheffing", Kolom3, VaItem(k, 1147));
  PrintBlok();
}
