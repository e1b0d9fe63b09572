/*
 * Prints the outcome of a feedback reading as report lines, straight from the global
 * UitstelTerugkoppeling. TerugkoppelVerslag takes one of two routes: for a file other than the
 * main one it prints the clients whose returns were not received and stops; for the main file it
 * prints the counts, has the schedule computed, prints it through InleverschemaVerslag and ends
 * with the lists of changes and deviations. InleverschemaVerslag reads the schedule as it stands,
 * so whoever calls it directly must have it computed first.
 */
#include "filing/uitstel/TerugkoppelVerslag.h"

#include "filing/uitstel/UitstelRegister.h"
#include "filing/uitstel/UitstelTerugkoppeling.h"
#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "printing/Rapport.h"
#include "printing/RegelCodes.h"
#include "store/clientfile/Inleverschema.h"
#include "store/clientfile/KantoorGegevens.h"

const std::array<const char*, 9> InleverPeriodeNamen = {
    "April t/m augustus", "September",      "Oktober",        "November",      "December",
    "Januari   2023",     "Februari  2023", "Maart     2023", "April     2023"};
// Slot 1 starts at 30 and each later slot adds 8.75, so slot 5 stands at 30 + 4 x 8.75 = 65 and
// slot 9 ends at 100. The report only prints these texts; the target numbers beside them come from
// Inleverschema, so a change here moves no target.
const std::array<const char*, 9> InleverPercentages = {"30",   "38.75", "47.5",  "56.25", "65",
                                                       "73.75", "82.5", "91.25", "100"};
bool InleverschemaMetAantallen = false;

namespace {

const char* const KolomKop = "BSN/SoFinr _Naam                      _";

// Takes positions `van` to `tot`, counted from 1 and both included: 12 to 36 gives 25 characters.
// A line that ends before `van` gives an empty text, where substr would raise; one that ends
// before `tot` gives what is left.
std::string Stuk(const std::string& t, size_t van, size_t tot) {
  if (van > t.size()) return {};
  return t.substr(van - 1, tot - van + 1);
}

void PrintLijstRegels(const platform::TStringList& lijst) {
  for (int i = 0; i < lijst.Count(); ++i) {
    const std::string& r = lijst[i];
    // The list lines have fixed positions: number in 1 - 11, name in 12 - 36, remark from 38 to
    // 80; position 37 is not printed. The underscores split the row where KolomKop splits the
    // heading, so the two must change together.
    PrintRegel(Stuk(r, 1, 11) + "_" + Stuk(r, 12, 36) + "_" + Stuk(r, 38, 80));
    PrintBlok();
  }
}

void PrintLijst(const platform::TStringList& lijst, const std::string& kop, const std::string& kolom) {
  PrintRegel(kop);
  PrintLegeRegel();
  PrintRegel(KolomKop + kolom);
  PrintLegeRegel();
  PrintLijstRegels(lijst);
}

// The frame step: the boxes of the three count groups from the remembered line.
void KaderStap(int& vanRegel) {
  // Without the count columns there is nothing to frame, and the step then prints no block and no
  // empty line either. With them it draws three adjoining boxes (43 - 73, 73 - 104, 104 - 131)
  // down to the current line and moves `vanRegel` there, so the next step's boxes start where
  // these end.
  if (!InleverschemaMetAantallen) return;
  PrintBlok();
  const int nu = HuidigeRegel();
  TekenKader(43, vanRegel, 73, nu, 0);
  TekenKader(73, vanRegel, 104, nu, 0);
  TekenKader(104, vanRegel, 131, nu, 0);
  vanRegel = nu;
  PrintLegeRegel();
}

std::string Getal(int32_t n) { return IntNaarStr(n); }

}  // namespace

std::string InleverSlotLabel(int32_t slot) {
  // The slot is used as an index before its range is looked at, so callers must pass 1 - 25. Trim
  // serves only the test for blank; the text itself is returned with its spaces.
  const std::string& tekst = UitstelTerugkoppeling.SlotTeksten[static_cast<size_t>(slot - 1)];
  if (!Trim(tekst).empty()) return tekst;
  if (slot >= 1 && slot <= 9) return InleverPeriodeNamen[static_cast<size_t>(slot - 1)];
  return {};
}

void InleverschemaVerslag() {
  // KaderStap reads the global switch itself while the columns follow this copy, so the switch
  // must keep its value until the printout is done.
  const bool aantallen = InleverschemaMetAantallen;
  PrintKop2("Inleverschema Uitstelregeling Belastingconsulenten 2022");
  PrintLegeRegel();
  PrintRegel("Datum    _" + DatumVoluit(Vandaag()));
  PrintRegel("Kantoor: _" + KantoorGegevens.BeconNummer.Str() + "  " + KantoorGegevens.KantoorNaam1.Str());
  PrintLegeRegel();
  PrintBlok();
  // The top of the first boxes. It has to be taken after the block above is printed; the three
  // KaderStap calls then frame the group headings, the column headings and the rows in turn.
  int vanRegel = HuidigeRegel();
  if (aantallen) {
    PrintRegel(RechtsUitlijnen("In te leveren", 62) + Spaties(14) + LinksUitlijnen("Klanten waarvoor uitstel", 30) +
               "Klanten waarvoor uitstel");
    PrintRegel(Spaties(76) + LinksUitlijnen("aangevraagd", 30) + "toegekend (terugkoppeling)");
  } else {
    PrintRegel(RegelCode::VetAan + RechtsUitlijnen("In te leveren", 62) + RegelCode::VetUit);
  }
  KaderStap(vanRegel);
  // The heading widths add up to the row widths below: the cumulative count ends at 12 + 25 + 17 =
  // 54, in a row 22 + 6 + 7 + 1 + 9 + 9 = 54, and the count per period ends at 70 in both. A width
  // changed in one needs the same change in the other.
  std::string kolommen = LinksUitlijnen("Tot en met", 12) + RechtsUitlijnen("Cumulatief", 25) +
                         RechtsUitlijnen("Cumulatief", 17) + RechtsUitlijnen("Per periode", 16);
  if (aantallen)
    kolommen += RechtsUitlijnen("Ingeleverd", 14) + RechtsUitlijnen("Achterstand", 14) +
                RechtsUitlijnen("Ingeleverd", 14) + RechtsUitlijnen("Achterstand", 15);
  PrintRegel(kolommen);
  PrintRegel(Spaties(12) + RechtsUitlijnen("percentage", 25) + RechtsUitlijnen("aantal", 17) +
             RechtsUitlijnen("aantal", 16));
  KaderStap(vanRegel);
  bool negatief = false;
  // No slot without a target: all 25 count.
  const int32_t slots =
      AantalInleverPeriodes() == 0 && Inleverschema.Slot(1).DoelCumulatief != 0 ? InleverSlots : AantalInleverPeriodes();
  // Targets after period 9 decide whether slots 10 and up are printed, under their own heading
  // after row 9. Those rows have no percentage, as the table stops at nine.
  const bool maatwerk = HeeftDoelenNaPeriode9();
  for (int32_t r = 1; r <= slots; ++r) {
    if (r > 9 && !maatwerk) break;
    const TInleverSlot& s = Inleverschema.Slot(r);
    std::string regel = LinksUitlijnen(InleverSlotLabel(r), 22) + LinksUitlijnen(r >= 6 ? "2023" : "", 6) +
                        LinksUitlijnen(r <= 9 ? InleverPercentages[static_cast<size_t>(r - 1)] : "", 7) +
                        LinksUitlijnen(r <= 9 ? "%" : "", 1) + Spaties(9) + RechtsUitlijnen(Getal(s.DoelCumulatief), 9) +
                        Spaties(8) + RechtsUitlijnen(Getal(DoelPerPeriode[static_cast<size_t>(r - 1)]), 8);
    if (aantallen) {
      // A negative backlog gets a star after it. The star takes 2 of the 14 positions of the next
      // column, which is then padded to 12, so the columns after it stay in line. One such row is
      // enough to bring the footnote under the table.
      const bool min = s.Achterstand < 0;
      negatief |= min;
      regel += RechtsUitlijnen(Getal(s.AantalVerzonden), 14) + RechtsUitlijnen(Getal(s.Achterstand), 14) +
               (min ? " *" + RechtsUitlijnen(Getal(s.AantalMetTerugkoppeling), 12)
                    : RechtsUitlijnen(Getal(s.AantalMetTerugkoppeling), 14)) +
               RechtsUitlijnen(Getal(s.AchterstandTerugkoppeling), 15);
    }
    PrintRegel(regel);
    if (r == 9 && maatwerk) {
      PrintLegeRegel();
      PrintRegel("Maatwerkbecon");
      PrintLegeRegel();
    }
  }
  KaderStap(vanRegel);
  PrintLegeRegel();
  if (negatief)
    PrintRegel("* Een negatieve achterstand wil zeggen dat u meer aangiften heeft ingeleverd, dan vereist volgens het "
               "inleverschema");
  PrintLegeRegel();
  if (!maatwerk && !InleverTekstMeiSeptember.empty()) {
    PrintLegeRegel();
    PrintRegel("Aantal later ingeleverd " + InleverTekstMeiSeptember);
    PrintLegeRegel();
  }
  PrintBlok();
}

void TerugkoppelVerslag() {
  const TUitstelTerugkoppeling& t = UitstelTerugkoppeling;
  PrintRegel("Rapport terugkoppeling uitstel cd-rom tbv aangiften 2021");
  PrintLegeRegel();
  const std::string kantoor = KantoorGegevens.KantoorNaam1.Str();
  PrintRegel("Kantoor  " + ZenderBecon() + "  " + kantoor.substr(0, std::min<size_t>(kantoor.size(), 36)) +
             "  (voor EIGEN GEBRUIK)");
  PrintLegeRegel();
  // The lists mean something else per route: here LijstA holds the known clients and LijstB the
  // unknown ones, while for the main file they hold the changes to two fields. This route returns
  // before the schedule is computed.
  if (t.BestandIndex != tkHoofdbestand) {
    static const char* const soorten[] = {"", " bij waarschuwingen (BcnMsg1)", " bij het verzoek om aanwijsposten (BcnMsg2)",
                                          " (BcnNOA)"};
    // BestandIndex picks the suffix directly from four texts, so it has to lie within 0 - 3.
    PrintRegel(std::string("Lijst van Niet Ontvangen Aangiften") + soorten[t.BestandIndex]);
    PrintLegeRegel();
    // With 12 known and 3 unknown clients this reads 15, followed by the remark that 3 of them are
    // unknown in the system.
    std::string totaal = "Totaal aantal klanten op cd-rom: " + Getal(t.Verleend + t.Onbekend);
    if (t.Onbekend > 0) totaal += " (waarvan " + Getal(t.Onbekend) + " in het systeem onbekend zijn)";
    PrintRegel(totaal);
    if (t.Verleend > 0) {
      PrintLegeRegel();
      PrintRegel("Niet Ontvangen Aangiften:");
      PrintLegeRegel();
      PrintRegel(std::string(KolomKop) + "Aangifte verzonden op");
      PrintLijstRegels(t.LijstA);
    }
    if (t.Onbekend > 0) {
      PrintLegeRegel();
      PrintRegel("Onbekende klanten op cd-rom Niet Ontvangen Aangiften");
      for (int i = 0; i < t.LijstB.Count(); ++i) {
        // Only the first nine characters, the number, are printed for an unknown client.
        PrintRegel(LinksUitlijnen(t.LijstB[i].substr(0, std::min<size_t>(t.LijstB[i].size(), 9)), 9));
        PrintBlok();
      }
    }
    PrintBlok();
    return;
  }
  PrintRegel("Totaal aantal klanten op cd-rom:        _ " + Getal(t.Verleend + t.Onbekend + t.NietGevonden + t.InGebruik));
  PrintRegel("Aantal verleende uitstelverzoeken:      _ " + Getal(t.Verleend));
  if (t.NietGevonden > 0) PrintRegel("Aantal niet-herkende uitstelverzoeken:  _ " + Getal(t.NietGevonden));
  if (t.InGebruik > 0) PrintRegel("Aantal niet-aangepaste uitstelverzoeken:_ " + Getal(t.InGebruik));
  PrintBlok();
  PrintLegeRegel();
  PrintRegel("Voor de verleende uitstelverzoeken is de datum \"Terugkoppeling op uitstel\" aangepast (Zie pagina "
             "\"Status\").");
  PrintBlok();
  // Must come before the printout, which computes nothing itself and takes its figures from
  // Inleverschema and DoelPerPeriode.
  BerekenInleverschema(1);
  InleverschemaVerslag();
  PrintBlok();
  PrintLegeRegel();
  // An empty LijstA is reported in words, so the reader sees that the comparison was made; the
  // other lists are left out when empty.
  if (t.LijstA.Count() == 0) {
    PrintRegel("Er zijn GEEN wijzigingen aangebracht in het veld \"Op laatste cd\"");
    PrintRegel("Dit kwam bij alle records overeen met de zojuist ingelezen terugkoppel cd-rom");
  } else {
    PrintLijst(t.LijstA, "Het veld \"Op laatste cd\" is gewijzigd bij:", "Wijziging");
  }
  if (t.LijstB.Count() > 0) {
    PrintLegeRegel();
    PrintLijst(t.LijstB, "Het veld \"Uitstelregeling\" is gewijzigd bij:", "Wijziging");
  } else {
    PrintLegeRegel();
  }
  if (t.LijstC.Count() > 0) {
    PrintLegeRegel();
    PrintLijst(t.LijstC, "De volgende klanten zijn NIET herkend en dus NIET aangepast:", "Foutreden");
  }
  if (t.LijstD.Count() > 0) {
    PrintLegeRegel();
    PrintLegeRegel();
    PrintLijst(t.LijstD, "De volgende waardes in TAL wijken af van de cd-rom:", "Waarschuwing");
  }
}
