/*
 * Prints the titled amount lists that the VA income-tax sections have in common and does their
 * lookups of items, texts and world-income amounts. Both list printers stop before the heading
 * when the caller's total is zero, pass over rows of amount zero and close with a rule and the
 * total only when more than one row counts. That total is printed as handed in, not added up from
 * the rows.
 */
#include "printing/printouts/VaIbBlokken.h"

#include "framework/core/StrTypes.h"
#include "printing/RapportRegels.h"
#include "printing/RapportStatus.h"

namespace {

constexpr const char* Jaartal = "2022";

}  // namespace

void PrintWerkgevers(const TKadConstView& klant, const std::string& titel, const std::string& naamKop,
                     const std::string& bedragKop, TWerkgeverSoort soort, int64_t totaal) {
  if (totaal == 0) return;
  PrintKop1(titel);
  int rijen = 0;
  if (soort == TWerkgeverSoort::Afkoop) {
    PrintLabelTweeWaarden(naamKop, "LB + PH", Kolom2, bedragKop);
    PrintTussenRegel();
    for (int r = 0; r < 4; ++r) {
      const int64_t bedrag = klant.AfkooplijfrentenBedrag(r, 1);
      if (bedrag == 0) continue;
      PrintTweeBedragen(klant.AfkooplijfrentenOmschrijving(r), Kolom2, klant.AfkooplijfrentenBedrag(r, 4), bedrag);
      ++rijen;
    }
  } else {
    const bool loon = soort == TWerkgeverSoort::Loon;
    PrintLabelDrieWaarden(naamKop, "LB + PH", Kolom1, " Heffingsk.", bedragKop);
    PrintTussenRegel();
    for (int r = 0; r < 10; ++r) {
      const int64_t bedrag = loon ? klant.WerkgeversBedrag(r, 1) : klant.PensioenenBedrag(r, 1);
      if (bedrag == 0) continue;
      if (loon)
        PrintDrieBedragen(klant.WerkgeversOmschrijving(r), Kolom1, klant.WerkgeversBedrag(r, 4),
                          klant.WerkgeversBedrag(r, 5), bedrag);
      else
        PrintDrieBedragen(klant.PensioenenOmschrijving(r), Kolom1, klant.PensioenenBedrag(r, 4),
                          klant.PensioenenBedrag(r, 5), bedrag);
    }
    // Here the count comes from the record, item 1374 for wages or 1255 for benefits, not from the
    // rows printed above as with buy-outs; it alone decides whether the total follows.
    rijen = static_cast<int>(VaItem(klant, loon ? 1374 : 1255));
  }
  if (rijen > 1) {
    PrintPlusStreep(Kolom3);
    PrintBedragOpKolom(Kolom3, totaal);
  }
}

void PrintGroep(const TKadConstView& klant, const std::string& titel, const std::string& naamKop,
                const std::string& bedragKop, int eersteItem, int eersteTekst, int64_t totaal) {
  if (totaal == 0) return;
  PrintKop1(titel);
  PrintLabelWaarde(naamKop, bedragKop, Kolom3);
  PrintTussenRegel();
  int rijen = 0;
  for (int i = 0; i < 4; ++i) {
    // Amounts and names run in parallel: with eersteItem 1062 and eersteTekst 3009, i = 2 pairs
    // item 1064 with text 3011.
    const int64_t bedrag = VaItem(klant, eersteItem + i);
    if (bedrag == 0) continue;
    PrintBedragRegel(VaIbTekst(klant, eersteTekst + i), Kolom3, bedrag);
    ++rijen;
  }
  if (rijen > 1) {
    PrintPlusStreep(Kolom3);
    PrintBedragOpKolom(Kolom3, totaal);
  }
}

bool AllesNul(const TKadConstView& klant, std::initializer_list<int> items) {
  for (int n : items)
    if (VaItem(klant, n) != 0) return false;
  return true;
}

std::string VaIbTekst(const TKadConstView& klant, int n) {
  if (n >= 2001 && n <= 2010) return klant.VaTekst50(n);
  if (n >= 3001 && n <= 3105) return klant.VaTekst35(n);
  return klant.VaTekst60(n);
}

int64_t Wereld(const TKadConstView& klant, int persoon, int k) {
  // k = 5 reads (41, 106) and k = 85 reads (43, 106): adding 80 moves the first index by two and
  // leaves the second as it is.
  return klant.Wereldinkomen(persoon, 41 + k / 40, 101 + k % 40);
}

std::string MetJaar(const std::string& tekst) { return tekst + Jaartal; }

std::string MetPunten(int64_t bedrag) { return Trim(Int64MetPunten(bedrag, 20)); }
