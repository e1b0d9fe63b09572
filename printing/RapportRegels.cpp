/*
 * Builds report lines from labels, amounts, headings and rules, and appends them to the block
 * buffer. Almost every function composes one string and ends in PrintRegel, which adds the left
 * margin, normalises the text and passes it to BufferRegel. Two take another path:
 * PrintTussenRegel writes its spacer straight into HeapArray, and TekenKader draws on the current
 * output channel. TekstModus decides how headings look and whether spacers exist at all.
 */
#include "printing/RapportRegels.h"

#include <cmath>

#include "framework/core/StrTypes.h"
#include "printing/NormaliseerRegel.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportStatus.h"
#include "printing/RegelCodes.h"
#include "printing/UitvoerKanaal.h"
#include "printing/Velden.h"

namespace {

// Pads the label to kolom - 1, so that the field appended to it starts at column kolom: for kolom
// 41 the label takes 40 columns.
std::string BedragLabel(const std::string& label, int kolom) { return LinksUitlijnen(label, kolom - 1); }

// The heading of graphic output, with two spacers above it and one below. It suits only callers
// that have ruled out TekstModus, where the spacers would vanish.
void PrintKop(const std::string& tekst, int niveau) {
  PrintTussenRegel();
  PrintTussenRegel();
  PrintRegel(MaakKop(tekst, niveau));
  PrintTussenRegel();
}

}  // namespace

void PrintRegel(const std::string& tekst) {
  // An empty text stays truly empty: it gets no margin spaces and skips the normalisation.
  BufferRegel(tekst.empty() ? std::string() : LinkerMargeTekst + NormaliseerRegel(tekst));
}

void PrintLegeRegel() { PrintRegel(""); }

void PrintTussenRegel() {
  // A third of a line does not exist on a plain character grid, so text mode drops the spacer.
  if (TekstModus) return;
  // Keeps the index below within 0..99. PrintBlok has to bring RegelsInBuffer down, or the next
  // write would fall outside HeapArray.
  if (RegelsInBuffer >= BufferGrootte) PrintBlok();
  HeapArray[static_cast<size_t>(RegelsInBuffer)] = TussenRegelTekst;
  ++RegelsInBuffer;
  // Counted separately as well, because a spacer fills a whole buffer slot but not a whole line of
  // the page.
  ++TussenRegels;
  // Filling slot 99 makes the count 100, and the block goes out at once instead of waiting for the
  // next line.
  if (RegelsInBuffer == BufferGrootte) PrintBlok();
}

void PrintRegelAls(const std::string& tekst, bool aan) {
  if (aan) PrintRegel(tekst);
}

// The text is normalised on its own here and once more with its indent in PrintRegel, so
// NormaliseerRegel has to accept its own output.
void PrintInspringend(int kolom, const std::string& tekst) { PrintRegel(Spaties(kolom - 1) + NormaliseerRegel(tekst)); }

void PrintLabelTekst(const std::string& label, const std::string& tekst, int kolom) {
  PrintRegel(NormaliseerRegel(SpatiesRechts(label, kolom - 1)) + NormaliseerRegel(tekst));
}

void PrintDrieTeksten(const std::string& tekst1, const std::string& tekst2, const std::string& tekst3, int kolom,
                      int breedte) {
  // As long as the texts fit, the third one starts at column kolom + breedte - 1: with kolom 29
  // and breedte 12 it follows 28 + 11 = 39 columns, so at column 40.
  PrintRegel(NormaliseerRegel(SpatiesRechts(tekst1, kolom - 1)) + NormaliseerRegel(SpatiesRechts(tekst2, breedte - 1)) +
             NormaliseerRegel(tekst3));
}

void PrintLabelWaarde(const std::string& label, const std::string& waarde, int kolom) {
  PrintRegel(LabelMetWaarde(label, waarde, kolom));
}

void PrintLabelTweeWaarden(const std::string& label, const std::string& waarde1, int kolom,
                           const std::string& waarde2) {
  PrintRegel(LabelMetWaarde(label, waarde1, kolom) + " " + RechtsVeldKort(waarde2, BedragWijdte));
}

void PrintLabelDrieWaarden(const std::string& label, const std::string& waarde1, int kolom,
                           const std::string& waarde2, const std::string& waarde3) {
  PrintRegel(LabelMetWaarde(label, waarde1, kolom) + " " + RechtsVeldKort(waarde2, BedragWijdte) + " " +
             RechtsVeldKort(waarde3, BedragWijdte));
}

void PrintBedragRegel(const std::string& label, int kolom, int64_t bedrag) {
  PrintRegel(BedragLabel(label, kolom) + BedragVeld(bedrag));
}

void PrintBedragOpKolom(int kolom, int64_t bedrag) { PrintRegel(Spaties(kolom - 1) + BedragVeld(bedrag)); }

void PrintTweeBedragen(const std::string& label, int kolom, int64_t bedrag1, int64_t bedrag2) {
  PrintRegel(BedragLabel(label, kolom) + BedragVeld(bedrag1) + " " + BedragVeld(bedrag2));
}

void PrintDrieBedragen(const std::string& label, int kolom, int64_t bedrag1, int64_t bedrag2, int64_t bedrag3) {
  PrintRegel(BedragLabel(label, kolom) + BedragVeld(bedrag1) + " " + BedragVeld(bedrag2) + " " + BedragVeld(bedrag3));
}

void PrintVierBedragen(const std::string& label, int kolom, int64_t bedrag1, int64_t bedrag2, int64_t bedrag3,
                       int64_t bedrag4) {
  // Each amount takes BedragWijdte (11) columns plus a space, so the starts lie 12 apart: kolom 29
  // gives 29, 41, 53 and 65.
  PrintRegel(BedragLabel(label, kolom) + BedragVeld(bedrag1) + " " + BedragVeld(bedrag2) + " " + BedragVeld(bedrag3) +
             " " + BedragVeld(bedrag4));
}

void PrintBedragAlsNietNul(const std::string& label, int kolom, int64_t bedrag) {
  // A zero amount leaves no line behind, not even an empty one.
  if (bedrag != 0) PrintBedragRegel(label, kolom, bedrag);
}

void PrintTweeBedragenAlsNietNul(const std::string& label, int kolom, int64_t bedrag1, int64_t bedrag2) {
  // One amount other than zero is enough to print both, so the columns stay filled.
  if (bedrag1 != 0 || bedrag2 != 0) PrintTweeBedragen(label, kolom, bedrag1, bedrag2);
}

void PrintDrieBedragenAlsNietNul(const std::string& label, int kolom, int64_t bedrag1, int64_t bedrag2,
                                 int64_t bedrag3) {
  if (bedrag1 != 0 || bedrag2 != 0 || bedrag3 != 0) PrintDrieBedragen(label, kolom, bedrag1, bedrag2, bedrag3);
}

void PrintBedragOfNihil(const std::string& label, int kolom, int64_t bedrag) {
  // For zero, NihilTekst is right-aligned in the width of an amount, so it ends in the same column
  // as the figures above and below it.
  if (bedrag != 0) PrintBedragRegel(label, kolom, bedrag);
  else PrintRegel(BedragLabel(label, kolom) + RechtsUitlijnen(NihilTekst, BedragWijdte));
}

void PrintGetalRegel(const std::string& label, int decimalen, int kolom, long double getal) {
  PrintRegel(BedragLabel(label, kolom) + GetalVeld(BedragWijdte, decimalen, false, getal));
}

void PrintGetalTweeDecimalen(const std::string& label, int kolom, long double getal) {
  PrintGetalRegel(label, 2, kolom, getal);
}

void PrintGetalAlsNietNul(const std::string& label, int kolom, long double getal) {
  // Rounding residue up to 0.00001, of either sign, counts as zero; an exact comparison would
  // print a line for a remainder such as 1e-12.
  if (std::fabs(getal) > 0.00001L) PrintGetalTweeDecimalen(label, kolom, getal);
}

void PrintKop1(const std::string& tekst) {
  PrintLegeRegel();
  if (TekstModus) {
    if (tekst.empty()) PrintLegeRegel();
    else PrintRegel(LinksVeldBegin + tekst + RegelCode::VeldEinde);
    // The rule is as long as the title: "Balans" gets 6 dashes. The size counts bytes, so control
    // codes in the title would lengthen it.
    PrintRegel(VulVeld('-', static_cast<int>(tekst.size())));
  } else if (!tekst.empty()) {
    PrintKop(tekst, 1);
  } else {
    // Without a title only two empty lines remain, with no spacers and no heading font.
    PrintLegeRegel();
  }
}

void PrintKop2(const std::string& tekst) {
  PrintLegeRegel();
  if (TekstModus) {
    if (tekst.empty()) PrintLegeRegel();
    else PrintRegel(RegelCode::CursiefAan + LinksVeldBegin + tekst + RegelCode::VeldEinde + RegelCode::CursiefUit);
    // Unlike under Kop1, this rule follows the LijnTeken setting and spans TitelWijdte, whatever
    // the length of the title.
    PrintRegel(VulVeld(LijnTeken, TitelWijdte));
  } else if (!tekst.empty()) {
    PrintKop(tekst, 2);
  } else {
    PrintLegeRegel();
  }
}

void PrintStreep(int kolom, char teken) { PrintInspringend(kolom, StreepTekst(teken, BedragWijdte)); }

void PrintPlusStreep(int kolom) { PrintStreep(kolom, '+'); }

void PrintMinStreep(int kolom) { PrintStreep(kolom, '-'); }

void PrintStrepen(int kolom1, int kolom2, int kolom3, int kolom4, char teken1, char teken2, char teken3,
                  char teken4) {
  const int kolommen[4] = {kolom1, kolom2, kolom3, kolom4};
  const char tekens[4] = {teken1, teken2, teken3, teken4};
  std::string regel;
  for (int i = 0; i < 4; ++i) {
    // Column 0 marks an unused position; its sign is ignored.
    if (kolommen[i] == 0) continue;
    // Pads from the columns already taken, not counting control codes. For columns 41 and 53: 40
    // spaces and an 11-column rule make 51, then 53 - 1 - 51 = 1 space. Columns must ascend, or
    // the count turns negative.
    regel += Spaties(kolommen[i] - 1 - PrintbareLengte(regel));
    regel += StreepTekst(tekens[i], BedragWijdte);
  }
  PrintRegel(regel);
}

void PrintTweePlusStrepen(int kolom1, int kolom2) { PrintStrepen(kolom1, kolom2, 0, 0, '+', '+', ' ', ' '); }

void PrintTweeMinStrepen(int kolom1, int kolom2) { PrintStrepen(kolom1, kolom2, 0, 0, '-', '-', ' ', ' '); }

void PrintTotaalStreep(int kolom) { PrintInspringend(kolom, TotaalStreepTekst()); }

void TekenKader(int kolom1, int regel1, int kolom2, int regel2, int stijl) {
  // The box is drawn immediately, while lines printed earlier may still be waiting in HeapArray.
  TUitvoerKanaal* kanaal = HuidigeUitvoer();
  if (!kanaal || LijnTeken == ' ' || AfdrukAfgebroken) return;
  if (UitvoerSoort == uvScherm && PaginaTeller != TeTonenPagina) return;
  kanaal->TekenKaderLijnen(kolom1, regel1, kolom2, regel2, stijl);
}
