// The walk of a report line, and one job with every line code through the
// printer (its drawing calls on the test printer) and through the RTF writer
// (the document's text): what each output makes of the fields, alignments,
// fills, shading, fonts, styles, spacer and empty lines, boxes and page breaks.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/TestPrinter.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/PrinterUitvoer.h"
#include "printing/Rapport.h"
#include "printing/VeldenRegel.h"
#include "printing/WinRtf.h"
#include "tests/printing/RapportTestSupport.h"

namespace {

// The raw lines of the job, sent without normalisation behind the margin.
const char* const Regels[] = {
    "{2}{14}Links{15}   {3}{14}Midden{15}   {4}{14}Rechts{15}",
    "{4}{14}12{15} {14}34{15}",  // the alignment holds for the next field
    "abc{2}{14}na tekst{15}",    // text outside a field moves the column
    "{16}{2}{14}grijs{15}{17} {2}{14}wit{15}",
    "{2}{14}Bedrag{15}{16}{4}{14}      1.234{15}{17}",
    "{16}{2}{14}            {15}{17}{2}{14}na blanco{15}",
    "{2}{14}{15}{2}{14}na leeg{15}",
    "{5}{14}-----------{15}",
    "{5}{14}==========={15}",
    "{5}{14}~~~~~~~~~~~{15}",
    "{5}{14}*****{15}",
    "{5}{14}---------------------------------------------{15}",
    "{5}{14}=============================={15}",
    "{1}{2}{14}VetSubKop{15}{28}",
    "{6}{2}{14}Kop2{15}{28}",
    "{29}{2}{14}Kop1{15}{28}",
    "{30}{2}{14}SubKop{15}{28}",
    "{31}{2}{14}PaginaKop{15}{28}",
    "{20}{2}{14}schuin{15}{21}{2}{14}recht{15}",
    "{22}{2}{14}onderstreept{15}{23}{2}{14}niet{15}",
    "{24}{2}{14}vet{15}{25}{2}{14}niet vet{15}",
    "{18}{2}{14}stijl{15}{19}",
    "{2}{14}a{24}b{25}c{15}",  // codes inside a field are not read there
    "{7}{2}{14}onbekend{15}",
    "{2}{14}Pagina ###{15}",
    "{2}{14}open",
};

// Both outputs run this same routine, so a difference between the two expected lists comes from
// the output and not from the input. The routine prints no page header itself: the lines set in
// SetUp turn up on their own, above each page on the printer and once, in a group after the body,
// in RTF.
void Job() {
  PrintRegel("Eerste");
  PrintBlok();
  for (const char* r : Regels) Uitvoer(LinkerMargeTekst + R(r));
  PrintTussenRegel();
  PrintLegeRegel();
  PrintRegel("Na de tussenregel");
  PrintBlok();
  // The printer list has this frame as the last item of page 1, since it is drawn after the text.
  // Its x runs from 349 to 1538, which is 29 character widths of 41 for columns 1 to 30. In RTF it
  // leaves no trace.
  TekenKader(1, 5, 30, 8, 0);
  // On the printer the next line starts again under a fresh header, at the same height 348 as
  // "Eerste". In RTF only a \page line marks the break.
  EindePagina();
  PrintRegel("Tweede");
  PrintBlok();
}

// Eight bytes hold the six digits of a colour up to FFFFFF and the closing zero; snprintf would
// cut a longer number rather than overrun the buffer.
std::string Hex(int32_t kleur) {
  char b[8];
  std::snprintf(b, sizeof b, "%06X", static_cast<unsigned>(kleur));
  return b;
}

// One drawn item as a line of text: page, kind, place, and the state it was drawn with.
std::string Beschrijf(const platform::TAfdrukItem& i) {
  std::string s = std::to_string(i.Pagina) + " " + i.Soort;
  // A polyline is described by its points alone. A closed frame gives five of them, the last equal
  // to the first.
  if (i.Soort == "polylijn") {
    for (const platform::TPoint& p : i.Punten) s += " " + std::to_string(p.X) + "," + std::to_string(p.Y);
  } else {
    s += " " + std::to_string(i.X1) + "," + std::to_string(i.Y1) + " " + std::to_string(i.X2) + "," +
         std::to_string(i.Y2);
  }
  if (i.Soort == "tekst") {
    // The style letters follow the size without a space and in a fixed order, so "Arial 10vo" is
    // size 10, bold and underlined, and a plain font ends at its size.
    s += " \"" + i.Tekst + "\" " + i.Font.Naam + " " + std::to_string(i.Font.Grootte) + (i.Font.Vet ? "v" : "") +
         (i.Font.Cursief ? "c" : "") + (i.Font.Onderstreept ? "o" : "");
  }
  // Pen and brush are written only for the kinds they matter to, so a pen left over from an
  // earlier line cannot make a text item differ.
  if (i.Soort == "lijn" || i.Soort == "polylijn") s += " pen " + std::to_string(i.Pen.Breedte);
  if (i.Soort == "tekst" || i.Soort == "vlak") s += " brush " + Hex(i.Brush.Kleur);
  return s;
}

// What the walk hands an output, as text.
class TRegelVolger : public TRegelUitvoer {
 public:
  // The line is logged in its readable {n} form. This is the one part without a leading space,
  // because it opens the trace.
  void BeginRegel(const std::string& regel) override { spoor += "begin(" + Zichtbaar(regel) + ")"; }
  void TussenRegel() override { spoor += " tussen"; }
  // Both columns are inclusive and count from 1. An empty field therefore ends one before its
  // start, as in "1..0".
  void Veld(const std::string& tekst, int begin, int eind, int uitlijning, bool gearceerd) override {
    spoor += " veld(" + tekst + " " + std::to_string(begin) + ".." + std::to_string(eind) + " " +
             std::to_string(uitlijning) + (gearceerd ? " grijs" : "") + ")";
  }
  // to_string promotes the char to an int, so the trace shows the code's number, such as 24, and
  // not the control character.
  void Code(char code) override { spoor += " code" + std::to_string(code); }
  void EindeRegel() override { spoor += " einde"; }
  // The trace only grows and is not cleared by BeginRegel, so each line under test needs a new
  // object.
  std::string spoor;
};

// In the third case "ab" takes columns 1 and 2, "12" columns 3 and 4, the space column 5 and "3"
// column 6. Codes take no column, also inside a field: "a{25}b" is the text "ab" in 1..2. Codes 16
// and 17 arrive as the shading flag of a field and not as a Code call. A line with nothing but an
// empty field is a spacer and gets no EindeRegel, and a field without {15} ends with the line.
TEST(PrintVeldenRegelTest, TheWalkFindsFieldsOnTheGridAndTheCodesBetweenThem) {
  struct {
    const char* regel;
    const char* spoor;
  } gevallen[] = {
      {"{14}{15}", "begin({14}{15}) tussen"},
      {"", "begin() einde"},
      {"ab{4}{14}12{15} {14}3{15}", "begin(ab{4}{14}12{15} {14}3{15}) veld(12 3..4 1) veld(3 6..6 1) einde"},
      {"{16}{3}{14}x{15}{17}{5}{14}--{15}",
       "begin({16}{3}{14}x{15}{17}{5}{14}--{15}) veld(x 1..1 2 grijs) veld(-- 2..3 3) einde"},
      {"{24}{2}{14}a{25}b{15}{25}", "begin({24}{2}{14}a{25}b{15}{25}) code24 veld(ab 1..2 0) code25 einde"},
      {"{2}{14}{15}{2}{14}x", "begin({2}{14}{15}{2}{14}x) veld( 1..0 0) veld(x 1..1 0) einde"},
  };
  for (const auto& g : gevallen) {
    TRegelVolger volger;
    PrintVeldenRegel(R(g.regel), volger);
    EXPECT_EQ(volger.spoor, g.spoor) << g.regel;
  }
}

class VeldenRegelTest : public RapportTest {
 protected:
  // The order matters: the test printer and the default settings must be in place before
  // WinPrinterCalc derives the measures from them, or the expected coordinates would not hold.
  void SetUp() override {
    RapportTest::SetUp();
    // Kind 2 is the real printer channel here.
    ZetUitvoerKanaal(uvPrinter, [] { return std::make_unique<TCanvasUitvoer>(uvPrinter); });
    PrinterUitvoerStart();
    // The global printer now points at a member of this fixture. The old pointer is kept so that
    // TearDown can put it back before the member is destroyed.
    oud_ = platform::ZetPrinter(&printer_);
    AfdrukinstellingenStandaard();
    WinPrinterCalc();
    WinRtf.VerwijderDocumenten();
    // With file output off, the finished document stays in memory, where the RTF test reads its
    // lines.
    WinRtf.ZetNaarBestand(false);
    ResetPaginaKop();
    VoegPaginaKopToe("Overzicht");
    // In a header the ### becomes the page number, while the same text in the body of the job must
    // stay as it is.
    VoegPaginaKopToe("Pagina ###");
  }
  void TearDown() override {
    RapportTest::TearDown();
    WinRtf.VerwijderDocumenten();
    WinRtf.ZetNaarBestand(true);
    platform::ZetPrinter(oud_);
  }
  platform::TTestPrinter printer_;
  platform::TPrinter* oud_ = nullptr;
};

// A size 10 character is 41 wide, and lines lie 87 apart whatever the font size. "Bedrag" thus
// runs from 329 to 329 + 6 * 41 = 575. The shaded amount field is 11 wide, from 575 to 1026; its
// text loses the leading blanks and is set right, from 820 to 1025. The shading is drawn before
// the text and reaches 6 above and 4 below it. A rule of 11 characters is 11 * 41 - 1 = 450 long;
// '=' doubles the pen, '~' gives two lines and '*' stays text.
TEST_F(VeldenRegelTest, EveryLineCodeOnThePrinter) {
  UitvoerSoort = uvPrinter;
  VoerAfdrukUit(Job);
  EXPECT_FALSE(AfdrukAfgebroken);
  std::vector<std::string> getekend;
  for (const auto& i : printer_.getekend) getekend.push_back(Beschrijf(i));
  const std::vector<std::string> verwacht = {
      R"(1 tekst 329,174 698,257 "Overzicht" Arial 10c brush FFFFFF)",
      R"(1 tekst 329,261 739,344 "Pagina   1" Arial 10c brush FFFFFF)",
      R"(1 tekst 329,348 575,431 "Eerste" Arial 10 brush FFFFFF)",
      R"(1 tekst 329,435 534,518 "Links" Arial 10 brush FFFFFF)",
      R"(1 tekst 657,435 903,518 "Midden" Arial 10 brush FFFFFF)",
      R"(1 tekst 1025,435 1271,518 "Rechts" Arial 10 brush FFFFFF)",
      R"(1 tekst 328,522 410,605 "12" Arial 10 brush FFFFFF)",
      R"(1 tekst 451,522 533,605 "34" Arial 10 brush FFFFFF)",
      R"(1 tekst 452,609 780,692 "na tekst" Arial 10 brush FFFFFF)",
      R"(1 vlak 329,690 534,783 brush E0E0E0)",
      R"(1 tekst 329,696 534,779 "grijs" Arial 10 brush E0E0E0)",
      R"(1 tekst 575,696 698,779 "wit" Arial 10 brush FFFFFF)",
      R"(1 tekst 329,783 575,866 "Bedrag" Arial 10 brush FFFFFF)",
      R"(1 vlak 575,777 1026,870 brush E0E0E0)",
      R"(1 tekst 820,783 1025,866 "1.234" Arial 10 brush E0E0E0)",
      R"(1 vlak 329,864 821,957 brush E0E0E0)",
      R"(1 tekst 329,870 329,953 "" Arial 10 brush E0E0E0)",
      R"(1 tekst 821,870 1190,953 "na blanco" Arial 10 brush FFFFFF)",
      R"(1 tekst 329,957 616,1040 "na leeg" Arial 10 brush FFFFFF)",
      R"(1 lijn 329,1087 779,1087 pen 5)",
      R"(1 lijn 329,1174 779,1174 pen 10)",
      R"(1 lijn 329,1218 779,1218 pen 5)",
      R"(1 lijn 329,1228 779,1228 pen 5)",
      R"(1 tekst 329,1305 534,1388 "*****" Arial 10 brush FFFFFF)",
      R"(1 lijn 329,1435 2173,1435 pen 5)",
      R"(1 lijn 329,1522 1558,1522 pen 10)",
      R"(1 tekst 329,1566 851,1682 "VetSubKop" Arial 14v brush FFFFFF)",
      R"(1 tekst 329,1653 493,1736 "Kop2" Arial 10vo brush FFFFFF)",
      R"(1 tekst 329,1740 493,1823 "Kop1" Arial 10v brush FFFFFF)",
      R"(1 tekst 329,1827 629,1927 "SubKop" Arial 12vc brush FFFFFF)",
      R"(1 tekst 329,1914 698,1997 "PaginaKop" Arial 10c brush FFFFFF)",
      R"(1 tekst 329,2001 575,2084 "schuin" Arial 10c brush FFFFFF)",
      R"(1 tekst 575,2001 780,2084 "recht" Arial 10 brush FFFFFF)",
      R"(1 tekst 329,2088 821,2171 "onderstreept" Arial 10o brush FFFFFF)",
      R"(1 tekst 821,2088 985,2171 "niet" Arial 10 brush FFFFFF)",
      R"(1 tekst 329,2175 452,2258 "vet" Arial 10v brush FFFFFF)",
      R"(1 tekst 452,2175 780,2258 "niet vet" Arial 10 brush FFFFFF)",
      R"(1 tekst 329,2262 534,2345 "stijl" Arial 10 brush FFFFFF)",
      R"(1 tekst 329,2349 452,2432 "abc" Arial 10 brush FFFFFF)",
      R"(1 tekst 329,2436 657,2519 "onbekend" Arial 10 brush FFFFFF)",
      R"(1 tekst 329,2523 739,2606 "Pagina ###" Arial 10 brush FFFFFF)",
      R"(1 tekst 329,2610 493,2693 "open" Arial 10 brush FFFFFF)",
      R"(1 tekst 329,2813 1026,2896 "Na de tussenregel" Arial 10 brush FFFFFF)",
      R"(1 polylijn 349,592 1538,592 1538,887 349,887 349,592 pen 5)",
      R"(2 tekst 329,174 698,257 "Overzicht" Arial 10c brush FFFFFF)",
      R"(2 tekst 329,261 739,344 "Pagina   2" Arial 10c brush FFFFFF)",
      R"(2 tekst 329,348 575,431 "Tweede" Arial 10 brush FFFFFF)",
  };
  // The spacer and the empty line together move the next text by 116, a full line of 87 and a
  // third of one, 29.
  EXPECT_EQ(getekend, verwacht);
  EXPECT_EQ(printer_.paginas, 2);
  // The printer passes over codes 7, 18 and 19 in silence, where the RTF writer beeps.
  EXPECT_EQ(terugkoppeling_->piepjes, 0);
}

// Tab stops are columns times 98 twips. In the first raw line "Midden" fills columns 9 to 14, so
// its centre tab is at 11 * 98 = 1078, and "Rechts" ends in column 23, at 2254. A left tab lies at
// the columns before the field: 3 * 98 = 294 after "abc". Rules drawn as struck tabs stop one
// column short, so 11 dashes end at 980.
TEST_F(VeldenRegelTest, EveryLineCodeInRtf) {
  UitvoerSoort = uvRtf;
  VoerAfdrukUit(Job);
  EXPECT_FALSE(AfdrukAfgebroken);
  // The first four lines are the document's set-up; the paragraphs of the job start at the fifth.
  const std::vector<std::string> regels = WinRtf.HuidigDocument()->Regels.Lines();
  const std::vector<std::string> verwacht = {
      R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f0\ Arial;}{\f1\fswiss MS Sans Serif;})",
      R"({\f2\fmodern\fcharset0 Courier New;}{\f3\froman\fcharset0\fprq2 Times New Roman;}})",
      R"({\colortbl;\red0\green0\blue0;\red240\green240\blue240;\red224\green224\blue224;\red192\green192\blue192;})",
      R"(\paperw11909\paperh16834\margl904\margr904\margt984\margb144\deflang1033\pard\plain\f0\fs20)",
      R"({\fs20 Eerste\par})",
      R"({\fs20 \tqc\tx1078\tqr\tx2254 Links\tab Midden\tab Rechts\par})",
      R"({\fs20 \tqr\tx196\tqr\tx490 \tab 12\tab 34\par})",
      R"({\fs20 \tx294 \tab na tekst\par})",
      R"({\fs20 \tx588 {\highlight3\cb3 grijs\cb0}\tab wit\par})",
      R"({\fs20 \tqr\tx1568 Bedrag{\highlight3\cb3 \tab 1.234\cb0}\par})",
      R"({\fs20 {\highlight3\cb3             \cb0}na blanco\par})",
      R"({\fs20 na leeg\par})",
      R"({\fs20 \tx0\tqr\tx980 \tab \strike \tab \strike0\par})",
      R"({\fs20 \tqr\tx1078 \tab ===========\par})",
      R"({\fs20 \tx0\tqr\tx980 \tab \striked1 \tab \striked0\par})",
      R"({\fs20 \tqr\tx490 \tab *****\par})",
      R"({\tqr\tx4312\strike \tab \strike0 \par})",
      R"({\tqr\tx2842\striked1 \tab \striked0 \par})",
      R"({\fs20 \fs28\b VetSubKop\par})",
      R"({\fs20 \fs20\b\ul Kop2\par})",
      R"({\fs20 \fs20\b Kop1\par})",
      R"({\fs20 \fs24\b\i SubKop\par})",
      R"({\fs20 \fs20\i PaginaKop\par})",
      R"({\fs20 \i schuin\i0 recht\par})",
      R"({\fs20 onderstreeptniet\par})",
      R"({\fs20 \b vet\b0 niet vet\par})",
      R"({\fs20 stijl\par})",
      R"({\fs20 abc\par})",
      R"({\fs20 onbekend\par})",
      R"({\fs20 Pagina ###\par})",
      R"({\fs20 open\par})",
      R"(\fs6  \par\fs20)",
      R"({\fs20 \par})",
      R"({\fs20 Na de tussenregel\par})",
      R"(\page)",
      R"({\fs20 Tweede\par})",
      R"({\header\f0\fs20\i )",
      R"({\fs20 \par})",
      R"({\fs20 \par})",
      R"({\fs20 Overzicht\par})",
      R"({\fs20 \tqr\tx882 \tab Pagina {\field{\*\fldinst {\cgrid0  PAGE }}{\fldrslt {\lang1024\cgrid0 1}}}\par})",
      R"(})",
      R"(})",
  };
  // Codes without control words do not disturb the text around them: the underlined field and its
  // neighbour simply join as "onderstreeptniet".
  EXPECT_EQ(regels, verwacht);
  // The codes the writer has no words for: underline on and off, 18, 19 and 7.
  EXPECT_EQ(terugkoppeling_->piepjes, 5);
}

}  // namespace
