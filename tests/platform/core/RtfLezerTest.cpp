// The RTF reader: what the system's writer writes (tables, page set-up,
// styles, tab stops, shading, rules, page breaks, the header with its page
// number field) and outside RTF with groups and words it does not know.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/RtfLezer.h"

using namespace platform;

namespace {

// The outer group is left open, so a text built on this has to add the closing brace. The colour
// table starts with an empty entry, which takes index 0 and makes the first listed colour number
// 1.
const std::string Kop =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\ Arial;}{\\f1\\fswiss MS Sans Serif;}\r\n"
    "{\\f2\\fmodern\\fcharset0 Courier New;}{\\f3\\froman\\fcharset0\\fprq2 Times New Roman;}}\r\n"
    "{\\colortbl;\\red0\\green0\\blue0;\\red240\\green240\\blue240;\\red224\\green224\\blue224;"
    "\\red192\\green192\\blue192;}\r\n";

// Joins the runs of a paragraph into one text. A page number field shows as `#`, so a test can see
// its place without depending on the number stored in the file.
std::string Tekst(const TRtfAlinea& a) {
  std::string s;
  for (const TRtfRun& r : a.Runs) s += r.PaginaVeld ? "#" : r.Tekst;
  return s;
}

}  // namespace

TEST(RtfLezer, LeestWatDeSchrijverSchrijft) {
  const std::string rtf =
      Kop +
      "\\paperw16834\\paperh11909\\landscape\\margl1020\\margr1020\\margt1500\\margb300\\deflang1033\\pard\\plain"
      "\\f0\\fs20\r\n"
      "{\\fs20 \\tqr\\tx5200 Naam\\tab 1.234\\par}\r\n"
      "{\\fs20 \\tx1300\\tqr\\tx5200 \\tab {\\highlight3\\cb3 \\tab 99\\cb0}\\par}\r\n"
      "{\\fs24\\b \\i Kop\\i0 \\b0 gewoon\\par}\r\n"
      "{\\tqr\\tx5200\\strike \\tab \\strike0 \\par}\r\n"
      "{\\pard\\brdrb\\brdrs\\brdrw15\\brsp20\\par}\r\n"
      "{\\fs20 {\\f3\\fs20 \\endash\\endash}\\par}\r\n"
      "\\page\r\n"
      "{\\fs20 caf\\'e9 \\u8364? \\ldblquote x\\rdblquote \\{a\\}\\\\\\par}\r\n"
      "{\\header\\f0\\fs20\\b \r\n"
      "{\\fs20 \\tqr\\tx5200 Blad\\tab Pagina {\\field{\\*\\fldinst {\\cgrid0  PAGE }}{\\fldrslt {\\lang1024\\cgrid0 1}}}"
      "\\par}\r\n"
      "}\r\n}\r\n";
  TRtfDocument d;
  ASSERT_TRUE(LeesRtf(rtf, d));
  EXPECT_EQ(d.FontNaam(0), "Arial");
  EXPECT_EQ(d.FontNaam(3), "Times New Roman");
  // The empty first entry counts, so four written colours give five, and `\cb3` means the third
  // written one, 224.
  ASSERT_EQ(d.Kleuren.size(), 5u);
  EXPECT_TRUE(d.Kleuren[0].Automatisch);
  EXPECT_EQ(d.Kleur(3), (TRtfKleur{224, 224, 224, false}));
  // The 720 comes from `\deftab720` in the shared heading, the other numbers from the page words
  // of this text.
  EXPECT_EQ(d.Pagina, (TRtfPagina{16834, 11909, 1020, 1020, 1500, 300, 720, true, false}));

  // Seven is the number of `\par` words in the body. `\page` adds no paragraph but marks the one
  // after it, and the header's paragraph goes to a list of its own.
  ASSERT_EQ(d.Tekst.size(), 7u);
  EXPECT_EQ(Tekst(d.Tekst[0]), "Naam\t1.234");
  EXPECT_EQ(d.Tekst[0].Stijl.Tabs, (std::vector<TRtfTab>{{5200, 'r'}}));
  EXPECT_EQ(d.Tekst[0].Runs[0].Stijl.Grootte, 20);

  // `\tqr` holds for the next `\tx` only, so the stop at 1300 is a left one although the paragraph
  // before had a right one. Stops set inside a group end with it, or 5200 would be here twice.
  EXPECT_EQ(d.Tekst[1].Stijl.Tabs, (std::vector<TRtfTab>{{1300, 'l'}, {5200, 'r'}}));
  // A run ends where the formatting changes: the first tab has no shading, the second tab and the
  // 99 share colour 3.
  ASSERT_EQ(d.Tekst[1].Runs.size(), 2u);
  EXPECT_EQ(d.Tekst[1].Runs[1].Tekst, "\t99");
  EXPECT_EQ(d.Tekst[1].Runs[1].Stijl.Achtergrond, 3);
  EXPECT_EQ(d.Tekst[1].Runs[0].Stijl.Achtergrond, 0);

  // No text stands between `\i0` and `\b0`, so the step from bold italic to plain makes no run in
  // between. The space that ends a control word is not text, hence "gewoon" without a leading
  // space.
  ASSERT_EQ(d.Tekst[2].Runs.size(), 2u);
  EXPECT_TRUE(d.Tekst[2].Runs[0].Stijl.Vet);
  EXPECT_TRUE(d.Tekst[2].Runs[0].Stijl.Cursief);
  EXPECT_EQ(d.Tekst[2].Runs[1].Tekst, "gewoon");
  EXPECT_FALSE(d.Tekst[2].Runs[1].Stijl.Vet);

  EXPECT_TRUE(d.Tekst[3].Runs[0].Stijl.Doorgestreept);
  EXPECT_EQ(d.Tekst[3].Runs[0].Tekst, "\t");
  // The rule belongs to the paragraph, so it must be kept even when there are no runs.
  EXPECT_TRUE(d.Tekst[4].Stijl.RandOnder);
  EXPECT_TRUE(d.Tekst[4].Runs.empty());
  EXPECT_EQ(d.Tekst[5].Runs[0].Tekst, "\x96\x96");
  EXPECT_EQ(d.Tekst[5].Runs[0].Stijl.Font, 3);

  EXPECT_TRUE(d.Tekst[6].PaginaVoor);
  EXPECT_EQ(Tekst(d.Tekst[6]), "caf\xe9 \x80 \x93x\x94{a}\\");

  ASSERT_TRUE(d.HeeftKop);
  ASSERT_EQ(d.Kop.size(), 1u);
  // The field gives one marker run, and its stored result, the 1, does not appear as text. The
  // bold checked below was set on the header group and is inherited by the group inside it.
  EXPECT_EQ(Tekst(d.Kop[0]), "Blad\tPagina #");
  EXPECT_TRUE(d.Kop[0].Runs[0].Stijl.Vet);
}

TEST(RtfLezer, SlaatOnbekendeGroepenEnWoordenOver) {
  const std::string rtf =
      "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil{\\*\\panose 0000}Calibri;}}{\\stylesheet{\\s0 Normal;}}"
      "{\\info{\\title Geheim}{\\author X}}{\\*\\generator Iets;}{\\*\\onbekend met tekst}"
      "\\viewkind4\\uc1\\pard\\sa200\\zzzonbekend12 Een {\\pict\\wmetafile8 0102ff}twee\\bin3 {}}drie"
      "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}\\par"
      "{\\footer voet\\par}\\u-3913?\\par}";
  TRtfDocument d;
  ASSERT_TRUE(LeesRtf(rtf, d));
  EXPECT_EQ(d.FontNaam(0), "Calibri");
  ASSERT_EQ(d.Tekst.size(), 2u);
  // Picture data and the field's instruction are gone, but the result of a field that is no page
  // number stays as text.
  EXPECT_EQ(Tekst(d.Tekst[0]), "Een tweedrielink");
  EXPECT_EQ(d.Tekst[0].Stijl.Na, 200);
  // A character outside the code page.
  EXPECT_EQ(Tekst(d.Tekst[1]), "?");
  EXPECT_FALSE(d.HeeftKop);
}

TEST(RtfLezer, GeenOfKapotteRtf) {
  // One document serves all the calls. The last check finds a single paragraph after earlier calls
  // had filled it, so each call has to start it afresh.
  TRtfDocument d;
  EXPECT_FALSE(LeesRtf("gewone tekst", d));
  EXPECT_FALSE(LeesRtf("", d));
  // Unclosed groups: what was read is kept.
  EXPECT_FALSE(LeesRtf("{\\rtf1 begin\\par {\\b vet", d));
  ASSERT_EQ(d.Tekst.size(), 2u);
  EXPECT_EQ(Tekst(d.Tekst[1]), "vet");
  // Cut escapes and words, huge numbers and deep nesting.
  EXPECT_FALSE(LeesRtf("{\\rtf1 \\'4", d));
  EXPECT_TRUE(LeesRtf("{\\rtf1\\fs99999999999999 \\tx-5 x}", d));
  // The word asks for far more bytes than are left, so the closing brace is swallowed and the
  // result is false.
  EXPECT_FALSE(LeesRtf("{\\rtf1 \\bin999999 x}", d));
  // A hundred thousand open groups must end in a plain false and not use up the stack.
  EXPECT_FALSE(LeesRtf("{\\rtf1 " + std::string(100000, '{') + "diep", d));
  // A trailing page break makes no empty page.
  ASSERT_TRUE(LeesRtf("{\\rtf1 een\\par\\page}", d));
  EXPECT_EQ(d.Tekst.size(), 1u);
}

// Tables, lists, superscript and subscript and paragraph shading, as the
// editor writes them and as other programs write them.
TEST(RtfLezer, TabellenLijstenEnVerschuiving) {
  const std::string rtf =
      Kop + "\\pard\\plain\\f0\\fs20\r\n"
      "{\\pard\\plain\\cbpat3 Gekleurd\\par}\r\n"
      "\\trowd\\trgaph108\\cellx2000\\cellx5000\r\n"
      "{\\pard\\plain\\intbl A1\\cell}\r\n{\\pard\\plain\\intbl A2a\\par}{\\pard\\plain\\intbl A2b\\cell}\r\n\\row\r\n"
      "\\trowd\\trgaph108\\cellx2000\\cellx5000\r\n"
      "\\pard\\intbl B1\\cell B2\\cell\\row\r\n"
      "\\pard Tussen\\par\r\n"
      "{\\pard\\plain{\\pntext\\'95\\tab}{\\*\\pn\\pnlvlblt\\pnindent360{\\pntxtb\\'95}}\\ilvl0 Punt\\par}\r\n"
      "{\\pard\\plain{\\pntext 1.\\tab}{\\*\\pn\\pnlvl2\\pndec\\pnstart1{\\pntxta .}}\\ilvl1 Nummer\\par}\r\n"
      "\\pard x{\\super 2}{\\sub i}\\nosupersub y\\par\r\n"
      "\\trowd\\cellx1000\\pard\\intbl Open\\cell\r\n}";
  TRtfDocument d;
  ASSERT_TRUE(LeesRtf(rtf, d));
  // `rij` is -1 outside a table. `cel` is 0 there as well as in a first column, so the two have to
  // be read together.
  struct Verwacht {
    std::string tekst;
    int rij, cel;
    char lijst;
    int niveau, arcering;
  };
  // A2a and A2b share cell 1: `\par` starts a new paragraph within the cell, `\cell` moves on to
  // the next. The bullet and the "1." from `\pntext` are missing from the texts, since the list
  // kind already says what to draw.
  const std::vector<Verwacht> verwacht = {
      {"Gekleurd", -1, 0, 0, 0, 3}, {"A1", 0, 0, 0, 0, 0}, {"A2a", 0, 1, 0, 0, 0}, {"A2b", 0, 1, 0, 0, 0},
      {"B1", 1, 0, 0, 0, 0},        {"B2", 1, 1, 0, 0, 0}, {"Tussen", -1, 0, 0, 0, 0}, {"Punt", -1, 0, 'b', 0, 0},
      {"Nummer", -1, 0, 'n', 1, 0}, {"x2iy", -1, 0, 0, 0, 0}, {"Open", 2, 0, 0, 0, 0}};
  ASSERT_EQ(d.Tekst.size(), verwacht.size());
  for (size_t i = 0; i < verwacht.size(); ++i) {
    SCOPED_TRACE(verwacht[i].tekst);
    const TRtfAlinea& a = d.Tekst[i];
    EXPECT_EQ(Tekst(a), verwacht[i].tekst);
    EXPECT_EQ(a.Rij, verwacht[i].rij);
    EXPECT_EQ(a.Cel, verwacht[i].cel);
    EXPECT_EQ(a.Stijl.Lijst, verwacht[i].lijst);
    EXPECT_EQ(a.Stijl.Niveau, verwacht[i].niveau);
    EXPECT_EQ(a.Stijl.Arcering, verwacht[i].arcering);
  }
  // The row never closed by \row still has its cells.
  ASSERT_EQ(d.Rijen.size(), 3u);
  EXPECT_EQ(d.Rijen[0].CelRechts, (std::vector<int>{2000, 5000}));
  EXPECT_EQ(d.Rijen[2].CelRechts, (std::vector<int>{1000}));
  // Entry 9 is "x2iy": four runs, because the shift goes from 0 to 1, to -1 and back to 0.
  const std::vector<TRtfRun>& runs = d.Tekst[9].Runs;
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].Stijl.Verschuiving, 0);
  EXPECT_EQ(runs[1].Stijl.Verschuiving, 1);
  EXPECT_EQ(runs[2].Stijl.Verschuiving, -1);
  EXPECT_EQ(runs[3].Stijl.Verschuiving, 0);
}

// Rows without cells add no rows, and a flood of cells stays bounded.
TEST(RtfLezer, TabelWoordenZonderTekstBlijvenBegrensd) {
  std::string rtf = Kop + "\\pard Tekst\\par";
  // These rows define a cell border but hold no cell text, so none of the 500 may show up in the
  // row list.
  for (int i = 0; i < 500; ++i) rtf += "\\trowd\\cellx100\\row";
  rtf += "\\pard\\intbl";
  for (int i = 0; i < 500; ++i) rtf += "\\cellx100 c\\cell";
  rtf += "\\row}";
  TRtfDocument d;
  ASSERT_TRUE(LeesRtf(rtf, d));
  ASSERT_EQ(d.Rijen.size(), 1u);
  // With 63 cells at most, the highest index a paragraph may carry is 62.
  EXPECT_LE(d.Rijen[0].CelRechts.size(), 63u);
  for (const TRtfAlinea& a : d.Tekst) EXPECT_LT(a.Cel, 63);
}
