/*
 * Prints the averaging report from the stored figures of MiddelingGegevens: the person, the table
 * before averaging, the table after it and the settlement down to the refund. It doesn't calculate
 * the averaging itself, so BerekenMiddeling has to run after the last change of input, or the
 * totals and the yearly columns won't agree.
 */
#include "tools/core/MiddelingAfdruk.h"

#include <string>

#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "store/clientfile/DatumVandaag.h"
#include "printing/Rapport.h"
#include "printing/RegelCodes.h"
#include "tools/core/Middeling.h"

namespace {

constexpr int BedragKolom = 27;

// Switches bold off again within the same text, so the next line starts plain.
std::string Vet(const std::string& tekst) { return RegelCode::VetAan + tekst + RegelCode::VetUit; }

// The caption with the period's three years and "Totaal", the first year in `eerste` characters.
std::string JarenKop(const std::string& titel, int eerste) {
  // The width `eerste` makes up for the length of the title: "Voor middeling" has 14 characters
  // plus 23, "Na middeling" 12 plus 25. Both put the end of the first year at 37, and the other
  // columns at 49, 61 and 73.
  const int32_t jaar = MiddelingEersteJaarVan(MiddelingGegevens.Periode);
  return Vet(titel + RechtsUitlijnen(IntNaarStr(jaar), eerste) + RechtsUitlijnen(IntNaarStr(jaar + 1), 12) +
             RechtsUitlijnen(IntNaarStr(jaar + 2), 12) + RechtsUitlijnen("Totaal", 12));
}

}  // namespace

void PrintMiddeling() {
  const TMiddelingGegevens& g = MiddelingGegevens;
  const int32_t jaar = MiddelingEersteJaarVan(g.Periode);
  // No header lines of an earlier report on these pages; the currency switch
  // afterwards as it was found.
  ResetPaginaKop();
  // Has to be created before the assignment below, while the switch still has the value to return
  // to.
  TInstellingTerug valuta(ValutaInBedrag);
  ValutaInBedrag = false;
  PrintKop2("Middeling IB " + IntNaarStr(jaar) + " - " + IntNaarStr(jaar + 2));
  PrintRegel("Datum " + DatumVoluit(DatumVandaag.Str()));
  PrintLegeRegel();
  PrintRegel(LinksUitlijnen("Naam", 26) + g.Naam.Str());
  PrintRegel(LinksUitlijnen("Geboortedatum", 26) + DatumVoluit(g.Geboortedatum.Str()));
  PrintLegeRegel();

  PrintRegel(JarenKop("Voor middeling", 23));
  ValutaInBedrag = true;
  PrintLegeRegel();
  // The plain sum, negative years included, in 64 bits because three 32-bit amounts can exceed 32
  // bits. Totaal counts a negative year as 0, so 30000, -5000 and 60000 give 85000 here against
  // 90000 there, and the star with its footnote appears.
  const int64_t somInkomen =
      static_cast<int64_t>(g.Jaar(1).InkomenBox1) + g.Jaar(2).InkomenBox1 + g.Jaar(3).InkomenBox1;
  const bool ster = somInkomen != g.Totaal.InkomenBox1;
  PrintVierBedragen(std::string("Belastbaar inkomen box 1") + (ster ? " *" : ""), BedragKolom, g.Jaar(1).InkomenBox1,
                    g.Jaar(2).InkomenBox1, g.Jaar(3).InkomenBox1, g.Totaal.InkomenBox1);
  PrintVierBedragen("Geheven belasting box 1", BedragKolom, g.Jaar(1).GehevenBox1, g.Jaar(2).GehevenBox1,
                    g.Jaar(3).GehevenBox1, g.Totaal.GehevenBox1);
  PrintLegeRegel();
  if (ster) {
    PrintRegel("* Belastbaar inkomen wordt tbv middeling ten minste op nihil gesteld");
    PrintLegeRegel();
  }
  PrintLegeRegel();
  const std::string gemiddeld = IntNaarStr(g.Gemiddeld);
  // Two characters more than the digits leave room for two thousands separators: 30000 gets a
  // width of 7.
  PrintRegel("Gemiddelde belastbaar inkomen = " +
             IntMetPunten(g.Gemiddeld, static_cast<int>(gemiddeld.size()) + 2));
  PrintLegeRegel();
  PrintLegeRegel();

  PrintRegel(JarenKop("Na middeling", 25));
  PrintLegeRegel();
  PrintVierBedragen("Inkomstenbelasting", BedragKolom, g.Jaar(1).InkomBel, g.Jaar(2).InkomBel, g.Jaar(3).InkomBel,
                    g.Totaal.InkomBel);
  PrintVierBedragen("Premie", BedragKolom, g.Jaar(1).Premie, g.Jaar(2).Premie, g.Jaar(3).Premie, g.Totaal.Premie);
  // The addition lines for the four columns: Herrekend below is the sum of the two rows above.
  PrintRegel(Spaties(26) + PlusStreepTekst() + RechtsUitlijnen(PlusStreepTekst(), 12) +
             RechtsUitlijnen(PlusStreepTekst(), 12) + RechtsUitlijnen(PlusStreepTekst(), 12));
  PrintVierBedragen("Herrekend", BedragKolom, g.Jaar(1).Herrekend, g.Jaar(2).Herrekend, g.Jaar(3).Herrekend,
                    g.Totaal.Herrekend);
  PrintLegeRegel();

  PrintBedragRegel("Totaal geheven", BedragKolom, g.Totaal.GehevenBox1);
  PrintBedragRegel("Herrekend", BedragKolom, g.Totaal.Herrekend);
  PrintMinStreep(BedragKolom);
  // The difference before the threshold, which may be negative, whereas Teruggaaf stops at 0: a
  // difference of 400 less 545 prints a refund of 0.
  PrintBedragRegel("", BedragKolom, static_cast<int64_t>(g.Totaal.GehevenBox1) - g.Totaal.Herrekend);
  PrintBedragRegel("Grens", BedragKolom, MiddelingDrempel);
  PrintMinStreep(BedragKolom);
  PrintBedragRegel("Teruggaaf", BedragKolom, g.Teruggaaf);
  PrintTotaalStreep(BedragKolom);
  PrintLegeRegel();
  PrintBlok();
}
