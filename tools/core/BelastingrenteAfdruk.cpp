/*
 * Prints the interest report for the assessment whose inputs and results stand in the globals of
 * Belastingrente.h. Nothing is calculated here, so BerekenBelastingrente must have run on the
 * current inputs first. PrintBelastingrente writes the heading and the dates, then splits on
 * BrUitkomst: without interest it closes with the conclusion, otherwise it lists the interval, the
 * periods with interest and the rounded result.
 */
#include "tools/core/BelastingrenteAfdruk.h"

#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "printing/Rapport.h"
#include "tools/core/Belastingrente.h"
#include "tools/core/RenteRegels.h"

using G = TBelastingRenteGegevens;

namespace {

std::string Datum(const std::string& d) { return DatumMetTeken(d, '-'); }
// The index is not checked, so i must stay within 0 to 19, the size of BrDatums.
std::string Positie(int i) { return Datum(BrDatums[static_cast<size_t>(i)].Str()); }

}  // namespace

std::string AanslagOmschrijving() {
  const G& g = BelastingRenteGegevens;
  const std::string teken = g.AanslagBedrag() < 0 ? "Negatieve" : "Positieve";
  const std::string belasting = g.Letter(G::Soort) == "v" ? "vennootschapsbelasting" : "inkomstenbelasting";
  const std::string type = g.Letter(G::Type);
  std::string t;
  if (type == "1") t = teken + " voorlopige aanslag " + belasting + " na verzoek";
  else if (type == "2") t = teken + " voorlopige aanslag " + belasting + " na aangifte";
  else if (type == "3") t = teken + " definitieve aanslag " + belasting;
  else if (type == "4") t = teken + " navorderingsaanslag " + belasting + " op verzoek";
  else if (type == "5") t = teken + " navorderingsaanslag " + belasting + " zonder verzoek";
  // The longest text built above, a negative type 5 assessment for corporate tax, has 67
  // characters and passes uncut.
  return t.substr(0, 70);
}

std::string SoortIndiening() {
  const std::string type = BelastingRenteGegevens.Letter(G::Type);
  if (type == "1") return "verzoek";
  if (type == "2" || type == "3") return "aangifte";
  return {};
}

void PrintBelastingrente() {
  const G& g = BelastingRenteGegevens;
  const std::string type = g.Letter(G::Type), woord = SoortIndiening();
  const int64_t bedrag = g.AanslagBedrag();
  PrintKop2("Berekening belastingrente");
  PrintRegel(AanslagOmschrijving());
  // A period that ends on 31 December (ddmm is 3112) is named by its tax year; with another end
  // the derived date is printed.
  if (g.Datum(G::PeriodeEinde).compare(0, 4, "3112") == 0)
    PrintLabelTekst("Belastingjaar", IntNaarStr(g.Belastingjaar()), Kolom1);
  else
    PrintLabelTekst("Einde belastingperiode", Positie(2), Kolom1);
  if (type != "5") PrintLabelTekst("Datum " + woord, Datum(g.Datum(G::Indiening)), Kolom1);
  PrintLegeRegel();
  PrintLabelTekst("Datum van de aanslag", Datum(g.Datum(G::Dagtekening)), Kolom1);
  if (type != "4" && type != "5") {
    PrintRegel(g.Letter(G::Conform) == "j" ? "Aanslag conform " + woord : "Aanslag niet conform " + woord);
    PrintLabelTekst("Zes weken na datum aanslag", Positie(8), Kolom1);
  }
  // The label gives the direction, so the amount loses its sign: -1500 prints as 1500 to be
  // received.
  if (bedrag < 0) PrintBedragRegel("Bedrag van de aanslag (terug te ontvangen)", Kolom1, -bedrag);
  else PrintBedragRegel("Bedrag van de aanslag (te betalen)", Kolom1, bedrag);
  PrintLegeRegel();
  // Without interest there is no interval or period row to show, so the conclusion closes the
  // block.
  if (BrUitkomst == 0 || BrUitkomst == 2) {
    PrintRegel(BrConclusie.Str());
    PrintBlok();
    return;
  }
  PrintLabelTekst("Datum aanvang berekening rente", Positie(0), Kolom1);
  PrintLabelTekst("Datum einde berekening rente", Positie(1), Kolom1);
  if (!BrToelichting.Str().empty()) PrintRegel(BrToelichting.Str());
  PrintLegeRegel();
  PrintRegel(RenteKolomKop());
  PrintLegeRegel();
  int rijen = 0;
  for (const TBrPeriode& r : BrTabel[g.Letter(G::Soort) == "v" ? 1 : 0]) {
    // Skipped periods must not raise rijen, because the total is printed only from the second row
    // on.
    if (r.Rente == 0) continue;
    ++rijen;
    PrintRegel(RenteRegel(r.PrintVan.Str(), r.PrintTot.Str(), r.Dagen, r.Toegepast, r.Rente));
  }
  if (rijen > 1) PrintRenteTotaal(BrRente);
  PrintLegeRegel();
  PrintBedragRegel(bedrag < 0 ? "Terug te ontvangen belastingrente" : "Te betalen belastingrente", Kolom1,
                   BrRenteAfgerond);
  PrintBlok();
}
