// What the client list shows of a record: cell texts, colours, widths, the
// sort direction of a header click, the status lines and the header hints.
#include "mainwindow/core/KlantLijstTeksten.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "store/record/KadRecord.h"

namespace {

// Feeds small hand-filled records to the functions that turn a client record into what the list
// displays, and compares the exact strings, blanks included. Nothing here opens a window or a
// file: each function gets its input as arguments. Most checks are tables walked by one loop, with
// the input streamed into the failure text to identify the row. The width test is the exception,
// as its calls build on each other and their order matters.
struct CelGeval {
  int32_t kolom;
  // Sets just the fields the case is about; the rest of the record keeps its initial values, so an
  // expected text also shows what unset fields give.
  std::function<void(TKadRecord&)> vul;
  std::string verwacht;
};

TEST(KlantLijstTekstenTest, TheCellTextOfEachColumn) {
  // Columns 0 and 1 show the two positions passed in the loop below, plus one. In column 5 each
  // missing digit is made up with two blanks, so "5" gets four and "12" two; a text with a number
  // but no name gives nothing there. Column 6 falls back to the whole text if it holds no letter,
  // and cuts a name at 40 characters. In column 21 an unset part takes 8 blanks and a set one 4
  // characters, with one blank between parts: 4+1+8+1+4+1+8 is 27.
  const std::vector<CelGeval> gevallen = {
      {0, [](TKadRecord&) {}, "8"},
      {1, [](TKadRecord&) {}, "4"},
      {2, [](TKadRecord& r) { r.KlantNummer() = "K12"; }, "K12"},
      {3, [](TKadRecord& r) { r.FiscaalNummer() = "123456782"; }, "123456782"},
      {4, [](TKadRecord& r) {
         // The company name is filled in as well, to prove that a "p" ignores it. A "b" is laid
         // out like a person too, so "Smit,  " keeps its comma and blanks when the other name
         // parts are empty.
         r.KlantSoort() = "p";
         r.Achternaam() = "Vries";
         r.Voornaam() = "J.";
         r.Tussenvoegsel() = "de";
         r.Bedrijfsnaam() = "BV";
       }, "Vries, J. de"},
      {4, [](TKadRecord& r) {
         // For a "v" it is the other way round: the surname is ignored.
         r.KlantSoort() = "v";
         r.Achternaam() = "Vries";
         r.Bedrijfsnaam() = "Vries Holding BV";
       }, "Vries Holding BV"},
      {4, [](TKadRecord& r) { r.KlantSoort() = "b"; r.Achternaam() = "Smit"; }, "Smit,  "},
      // The office number lines up to the right; the name from its first letter.
      {5, [](TKadRecord& r) { r.Inspectie() = "5   Amsterdam"; }, "    5"},
      {5, [](TKadRecord& r) { r.Inspectie() = "12  Utrecht"; }, "  12"},
      {5, [](TKadRecord& r) { r.Inspectie() = "123 Den Haag"; }, "123"},
      {5, [](TKadRecord& r) { r.Inspectie() = "12"; }, ""},
      {6, [](TKadRecord& r) { r.Inspectie() = "12  Utrecht"; }, "Utrecht"},
      {6, [](TKadRecord& r) { r.Inspectie() = "12 34"; }, "12 34"},
      {6, [](TKadRecord& r) { r.Inspectie() = "1 " + std::string(45, 'x'); }, std::string(40, 'x')},
      {7, [](TKadRecord& r) { r.UitstelRegeling() = "e"; }, "   e"},
      {8, [](TKadRecord& r) { r.UitstelRegeling() = "e"; r.UitstelFout() = "n"; }, "¦"},
      {8, [](TKadRecord& r) { r.UitstelRegeling() = "a"; r.UitstelFout() = "u"; r.UitstelAangevraagd() = "01022022"; }, "u"},
      {8, [](TKadRecord& r) { r.UitstelRegeling() = "p"; r.UitstelFout() = "n"; }, ""},
      {9, [](TKadRecord& r) { r.Terugkoppeling() = "01032022"; }, "t"},
      {10, [](TKadRecord& r) { r.AangifteVerzondenOp() = "01032022"; }, "D"},
      {11, [](TKadRecord& r) { r.VaIbBedrag(1152) = 2; }, "V"},
      {11, [](TKadRecord& r) { r.VaIbBedrag(1152) = 1; }, ""},
      {12, [](TKadRecord& r) { r.ParkeerLijst() = "j"; }, "p"},
      {13, [](TKadRecord& r) { r.UitstelBijDerden() = "j"; }, "3"},
      {14, [](TKadRecord& r) { r.BlokReg() = "j"; }, "b"},
      {14, [](TKadRecord& r) { r.BlokReg() = "n"; }, ""},
      {15, [](TKadRecord& r) { r.KlantSoort() = "d"; }, "  d"},
      {16, [](TKadRecord& r) { r.BuitenlandsBelastingplichtig() = "j"; r.VaKeuze(5026) = "j"; }, "U Va"},
      {16, [](TKadRecord& r) { r.BuitenlandsBelastingplichtig() = "j"; }, "U "},
      {16, [](TKadRecord& r) { r.VaKeuze(5026) = "j"; }, "Va"},
      {17, [](TKadRecord& r) { r.UitstelRegeling() = "p"; r.UitstelTot() = "01092022"; }, "01-09-2022"},
      {18, [](TKadRecord& r) { r.OverigUitstel() = "n"; }, "      "},
      {18, [](TKadRecord& r) { r.OverigUitstel() = "a"; }, "Aanvl."},
      {18, [](TKadRecord& r) { r.OverigUitstel() = "d"; }, "Indiv."},
      {18, [](TKadRecord& r) { r.OverigUitstel() = "m"; }, "Afmld."},
      {18, [](TKadRecord& r) { r.OverigUitstel() = "x"; }, ""},
      {19, [](TKadRecord& r) { r.AangifteVerzondenOp() = "15042022"; }, "15-04-2022"},
      {19, [](TKadRecord&) {}, ""},
      {20, [](TKadRecord& r) { r.VaVerzonden() = "02022022"; }, "02-02-2022"},
      {21, [](TKadRecord& r) { r.ToeslagKeuze(1) = "a"; r.ToeslagKeuze(3) = "s"; }, "zo:A          ko:s         "},
      {21, [](TKadRecord&) {}, std::string(8, ' ') + " " + std::string(8, ' ') + " " + std::string(8, ' ') + " " +
                                   std::string(8, ' ')},
      {22, [](TKadRecord& r) { r.UitstelAangevraagd() = "03032022"; }, "03-03-2022"},
  };
  for (const CelGeval& g : gevallen) {
    TKadRecord r;
    g.vul(r);
    // 7 and 3 count from 0, hence the "8" and "4" expected in the first two columns.
    EXPECT_EQ(KlantLijstCelTekst(g.kolom, 7, 3, r), g.verwacht) << "kolom " << g.kolom;
  }
}

// There are three kinds of result: nothing, the date with dashes, or the words "lege datum" when
// "e" has no date. With "n" or no regulation the date is not shown even if one is filled in. For
// "p" the outcome depends on the date: 1 May 2023 gives nothing here, while column 17 above does
// show 1 September 2022.
TEST(KlantLijstTekstenTest, TheDeviatingExtensionDate) {
  struct {
    const char* regeling;
    const char* tot;
    const char* verwacht;
  } gevallen[] = {
      {"p", "01052023", ""},          {"e", "", "lege datum"},   {"a", "30092022", "30-09-2022"},
      {"n", "30092022", ""},          {"", "", ""},              {"e", "01052022", "01-05-2022"},
  };
  for (const auto& g : gevallen)
    EXPECT_EQ(AfwijkendeUitsteldatum(g.regeling, g.tot), g.verwacht) << g.regeling << " " << g.tot;
}

TEST(KlantLijstTekstenTest, ColumnWidthsFollowTheSections) {
  const TKolomBreedtes standaard = KolomBreedtes(StandaardSectieBreedtes());
  // 85 / 6 = 14.17 and 85 / 10 = 8.5, which rounds to the even 8.
  EXPECT_EQ(standaard, (TKolomBreedtes{31, 31, 38, 69, 129, 20, 40, 16, 8, 8, 8, 8, 8, 8, 19, 43, 35, 70, 68, 67,
                                       67, 62, 49}));
  // The calls below all change this one copy, so each step starts from the widths the previous one
  // left.
  TKolomBreedtes k = standaard;
  PasKolomBreedtesAan(5, 100, k);
  // Column 5 keeps its 20 and column 6 takes the rest of the section less 6: 100 - 20 - 6 = 74.
  EXPECT_EQ(k[5], 20);
  EXPECT_EQ(k[6], 74);
  PasKolomBreedtesAan(6, 95, k);
  // 95 / 6 = 15.83 rounds to 16; the first column is 2 wider and the last 5 wider, giving 18 and
  // 21. The six between them get 95 / 10 = 9.5, rounded to the even 10.
  EXPECT_EQ((std::vector<int32_t>(k.begin() + 7, k.begin() + 15)), (std::vector<int32_t>{18, 10, 10, 10, 10, 10, 10, 21}));
  PasKolomBreedtesAan(2, 60, k);
  // A section with a single column gives it slightly less than its own width: 59 of 60 here, and
  // 97 of 100 for section 13 below.
  EXPECT_EQ(k[2], 59);
  PasKolomBreedtesAan(8, 30, k);
  EXPECT_EQ(k[16], 40);
  PasKolomBreedtesAan(13, 100, k);
  EXPECT_EQ(k[21], 97);
  // A snapshot, to show that sections 14 and 15 leave all the columns alone.
  TKolomBreedtes voor = k;
  PasKolomBreedtesAan(14, 200, k);
  PasKolomBreedtesAan(15, 200, k);
  EXPECT_EQ(k, voor);
}

// The old direction matters only if the section is the same as last time; it then flips, so a
// third click is ascending again. A different section starts at "ASC" whatever the old direction
// was.
TEST(KlantLijstTekstenTest, ASecondClickOnTheSameSectionSortsDescending) {
  struct {
    int32_t sectie, laatste;
    const char* richting;
    const char* verwacht;
  } gevallen[] = {
      {4, 1, "DESC", "ASC"}, {4, 4, "ASC", "DESC"}, {4, 4, "DESC", "ASC"}, {1, 4, "ASC", "ASC"}, {1, 1, "ASC", "DESC"},
  };
  for (const auto& g : gevallen)
    EXPECT_EQ(VolgendeSorteerRichting(g.sectie, g.laatste, g.richting), g.verwacht) << g.sectie << g.richting;
}

TEST(KlantLijstTekstenTest, TheStatusLinesOfARecord) {
  TKadRecord leeg;
  // The first five lines have a text even when off, saying what is absent; the last three are
  // empty until they apply. Aan therefore has to be read to tell the states apart, as a filled
  // text does not mean the line is on.
  auto l = StatusUitlegRegels(leeg);
  EXPECT_EQ(l[0].Tekst, "  : Geen uitstel aangevraagd");
  EXPECT_FALSE(l[0].Aan);
  EXPECT_EQ(l[1].Tekst, "   : Geen uitstel verzonden");
  EXPECT_EQ(l[2].Tekst, "   : Geen terugkoppeling op uitstel");
  EXPECT_EQ(l[3].Tekst, "   : Geen definitieve aangifte verzonden");
  EXPECT_EQ(l[4].Tekst, "   : Geen VA verzonden");
  for (size_t i = 0; i < 8; ++i) EXPECT_FALSE(l[i].Aan) << i;
  for (size_t i = 5; i < 8; ++i) EXPECT_EQ(l[i].Tekst, "") << i;

  TKadRecord vol;
  vol.UitstelRegeling() = "e";
  vol.UitstelFout() = "n";
  vol.Terugkoppeling() = "01032022";
  vol.AangifteVerzondenOp() = "01042022";
  // The value must be 2: in the cell table above, 1 leaves the "V" out.
  vol.VaIbBedrag(1152) = 2;
  vol.ParkeerLijst() = "j";
  vol.UitstelBijDerden() = "j";
  vol.BlokReg() = "j";
  l = StatusUitlegRegels(vol);
  const char* verwacht[] = {"e : Uitstel aanvraag elektronisch",      "¦  : Gegevens NIET geschikt voor uitstel",
                            "t  : Terugkoppeling op uitstel",         "D : Definitieve aangifte verzonden",
                            "V : VA verzonden",                       "p : Op parkeerlijst",
                            "3 : Uitstel bij derden",                 "b : Geblokkeerd Uitstel"};
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(l[i].Tekst, verwacht[i]) << i;
    EXPECT_TRUE(l[i].Aan) << i;
  }
  // Only the regulation, the fault code and the request date change, so the first two lines are
  // the ones looked at again.
  vol.UitstelRegeling() = "a";
  vol.UitstelFout() = "u";
  vol.UitstelAangevraagd() = "01022022";
  l = StatusUitlegRegels(vol);
  EXPECT_EQ(l[0].Tekst, "a : Aparte afspraak met Belastingdienst");
  EXPECT_EQ(l[1].Tekst, "u : Uitstel is aangevraagd");
}

// The numbers 0 and 15 lie just outside the hints and give a null text, which a caller has to test
// for before using it. A hint's number is not its section: hint 1 stands at section 2 and hint 14
// at section 6.
TEST(KlantLijstTekstenTest, TheHeaderHintsAndWhereTheyStand) {
  EXPECT_EQ(KopHint(0).Tekst, nullptr);
  EXPECT_EQ(KopHint(15).Tekst, nullptr);
  EXPECT_STREQ(KopHint(1).Tekst, "Klik hier om te sorteren op RecordNummer (Invoervolgorde)");
  EXPECT_EQ(KopHint(1).Sectie, 2);
  EXPECT_STREQ(KopHint(12).Tekst, "Klik hier om te sorteren op VA 2021 verzonden");
  EXPECT_EQ(KopHint(14).Sectie, 6);
  EXPECT_STREQ(KopHint(14).Tekst, "Klik hier om te sorteren op Op cd-rom");
}

}  // namespace
