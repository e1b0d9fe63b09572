// The rich-text editor: RTF through read, write and read again, the page
// header with its page number on every printed page (or not on the first),
// page lists, the page of the cursor, find and replace, and the extra tool
// bar's formatting, lists and tables through write and read.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/Forms.h"
#include "platform/Spin.h"
#include "platform/StdCtrls.h"
#include "platform/WPRichText.h"
#include "platform/WPToolBar.h"
#include "platform/core/RtfLezer.h"
#include "platform/core/MsgDlgTypes.h"
#include "platform/core/TestPrinter.h"

using namespace platform;

namespace {

// The group opened by {\rtf1 is not closed here: a document built on this must end with one extra
// brace. Colour 0 is the empty entry before the first semicolon, so \highlight3 means the 224
// grey. The paper is 11909 twips wide with margins of 1000, which leaves 9909 for the text.
const std::string Tabellen =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\ Arial;}{\\f3\\froman Times New Roman;}}\r\n"
    "{\\colortbl;\\red0\\green0\\blue0;\\red240\\green240\\blue240;\\red224\\green224\\blue224;"
    "\\red192\\green192\\blue192;}\r\n"
    "\\paperw11909\\paperh16834\\margl1000\\margr1000\\margt1800\\margb900\\deflang1033\\pard\\plain\\f0\\fs20\r\n";

// Four pages: a line on each, split by page breaks, and a header with the
// page-number field.
std::string VierPaginas() {
  // The header group stands after the body text, and the last brace closes the group that Tabellen
  // opened.
  return Tabellen +
         "{\\fs20 \\tqr\\tx5200 Een\\tab 1\\par}\r\n\\page\r\n{\\fs20 Twee\\par}\r\n\\page\r\n"
         "{\\fs20 Drie\\par}\r\n\\page\r\n{\\fs20 Vier\\par}\r\n"
         "{\\header\\f0\\fs20 {\\fs20 \\tqr\\tx5200 Kop\\tab Blad " +
         std::string(RtfPaginaNummerVeld) + "\\par}\r\n}\r\n}\r\n";
}

// Puts a recording printer in place for the length of one test and gives the tests one shared
// editor. The editor is made on first use, so after SetUp has set the printer. TearDown puts the
// previous printer back, also when a test stopped halfway, so later tests do not print into a
// destroyed object.
class WPRichTextTest : public testing::Test {
 protected:
  void SetUp() override { vorige_ = ZetPrinter(&printer_); }
  void TearDown() override {
    ZetPrinter(vorige_);
    if (editor_) editor_->Free();
  }
  TWPRichText& Editor() {
    if (!editor_) editor_ = Create<TWPRichText>(nullptr);
    return *editor_;
  }
  // The texts drawn on each page.
  std::map<int, std::vector<std::string>> PerPagina() const {
    // Keyed by the printed sheet, which differs from the page in the document when a page list
    // skips pages. Within a sheet the texts keep the order in which they were drawn.
    std::map<int, std::vector<std::string>> uit;
    for (const TAfdrukItem& i : printer_.getekend)
      if (i.Soort == "tekst") uit[i.Pagina].push_back(i.Tekst);
    return uit;
  }
  TTestPrinter printer_;
  TPrinter* vorige_ = nullptr;
  TWPRichText* editor_ = nullptr;
};

// Compares whole drawn pieces, not parts of them: "Blad " is found with its space because the page
// number is drawn as a piece of its own.
bool Bevat(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

}  // namespace

TEST_F(WPRichTextTest, RtfBlijftGelijkDoorLezenSchrijvenLezen) {
  const std::string rtf =
      Tabellen +
      "{\\fs20 \\tx1300\\tqr\\tx5200 \\tab {\\highlight3\\cb3 \\tab 99\\cb0}\\par}\r\n"
      "{\\fs24\\b \\i Kop\\i0 \\b0 gewoon {\\ul onder}{\\strike weg}\\par}\r\n"
      "{\\pard\\brdrb\\brdrs\\brdrw15\\brsp20\\par}\r\n"
      "{\\fs20 {\\f3\\fs20 \\endash\\endash} caf\\'e9 \\{x\\}\\par}\r\n\\page\r\n"
      "{\\pard\\qc\\li200 midden\\par}\r\n"
      "{\\header {\\fs20 Blad " + std::string(RtfPaginaNummerVeld) + "\\par}}}\r\n";
  TRtfDocument voor, na, weer;
  // The source is read straight by LeesRtf as the yardstick; the editor's output is then read by
  // the same reader, so both sides are compared as parsed documents and not as raw text.
  ASSERT_TRUE(LeesRtf(rtf, voor));
  ASSERT_TRUE(Editor().LoadRtf(rtf));
  EXPECT_FALSE(Editor().Modified());
  const std::string geschreven = Editor().AsRtf();
  ASSERT_TRUE(LeesRtf(geschreven, na));
  EXPECT_EQ(na.Pagina, voor.Pagina);
  ASSERT_EQ(na.Tekst.size(), voor.Tekst.size());
  for (size_t i = 0; i < voor.Tekst.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(na.Tekst[i].Stijl, voor.Tekst[i].Stijl);
    EXPECT_EQ(na.Tekst[i].PaginaVoor, voor.Tekst[i].PaginaVoor);
    ASSERT_EQ(na.Tekst[i].Runs.size(), voor.Tekst[i].Runs.size());
    for (size_t r = 0; r < voor.Tekst[i].Runs.size(); ++r) {
      const TRtfRun &a = voor.Tekst[i].Runs[r], &b = na.Tekst[i].Runs[r];
      EXPECT_EQ(b.Tekst, a.Tekst);
      // Fonts are compared by name and colours by value, each looked up in its own document, since
      // the writer may number its tables differently from the source.
      EXPECT_EQ(na.FontNaam(b.Stijl.Font), voor.FontNaam(a.Stijl.Font));
      EXPECT_EQ(b.Stijl.Grootte, a.Stijl.Grootte);
      EXPECT_EQ(b.Stijl.Vet, a.Stijl.Vet);
      EXPECT_EQ(b.Stijl.Cursief, a.Stijl.Cursief);
      EXPECT_EQ(b.Stijl.Onderstreept, a.Stijl.Onderstreept);
      EXPECT_EQ(b.Stijl.Doorgestreept, a.Stijl.Doorgestreept);
      EXPECT_EQ(na.Kleur(b.Stijl.Achtergrond), voor.Kleur(a.Stijl.Achtergrond));
    }
  }
  ASSERT_EQ(na.Kop.size(), 1u);
  EXPECT_TRUE(na.Kop[0].Runs.back().PaginaVeld);
  // Written again, the text is the same.
  TWPRichText* tweede = Create<TWPRichText>(nullptr);
  // The source text itself may be written differently, but what the editor wrote must come back
  // unchanged, so repeated saving does not alter a document.
  tweede->LoadRtf(geschreven);
  EXPECT_EQ(tweede->AsRtf(), geschreven);
  tweede->Free();
}

TEST_F(WPRichTextTest, KopMetPaginanummerOpElkeBladzijde) {
  Editor().LoadRtf(VierPaginas());
  EXPECT_EQ(Editor().PageCount(), 4);
  Editor().Print();
  const auto pp = PerPagina();
  ASSERT_EQ(pp.size(), 4u);
  const char* tekst[] = {"Een", "Twee", "Drie", "Vier"};
  for (int p = 1; p <= 4; ++p) {
    SCOPED_TRACE(p);
    EXPECT_TRUE(Bevat(pp.at(p), tekst[p - 1]));
    EXPECT_TRUE(Bevat(pp.at(p), "Kop"));
    EXPECT_TRUE(Bevat(pp.at(p), "Blad "));
    std::set<std::string> cijfers;
    // Keeps the pieces made of digits alone. Page 1 also has a "1" in its body line, but it equals
    // the page number and the set holds it once.
    for (const std::string& t : pp.at(p))
      if (!t.empty() && t.find_first_not_of("0123456789") == std::string::npos) cijfers.insert(t);
    EXPECT_EQ(cijfers, std::set<std::string>{std::to_string(p)});
  }
  // Right tabs end the text at the tab stop: the paper's edge is at -50 (the
  // printer's offset), the margin 1000 twips and the stop 5200 twips on.
  const int rechts = (1000 + 5200) * 600 / 1440 - 50;
  // The stop lies at 6200 * 600 / 1440 = 2583, less 50 is 2533. X1 is where the digit starts, so
  // it must lie between 2453 and 2533: just left of the stop, with the digit ending there.
  for (const TAfdrukItem& i : printer_.getekend)
    if (i.Tekst == "2") {
      EXPECT_LT(i.X1, rechts);
      EXPECT_GT(i.X1, rechts - 80);
    }

  // The printer keeps adding to its list, so the first print must be cleared or its pages would be
  // mixed with those of the second.
  printer_.getekend.clear();
  Editor().PrintParameter.PrintHeaderFooter = wprNotOnFirstPage;
  // The document has four pages, so page 9 is passed over and two sheets come out.
  Editor().PrintParameter.PageList = {1, 3, 9};
  Editor().Print();
  const auto lijst = PerPagina();
  ASSERT_EQ(lijst.size(), 2u);
  EXPECT_TRUE(Bevat(lijst.at(1), "Een"));
  EXPECT_FALSE(Bevat(lijst.at(1), "Kop"));
  EXPECT_TRUE(Bevat(lijst.at(2), "Drie"));
  // Page 3 is printed as the second sheet, yet its header carries the document's own page number,
  // 3.
  EXPECT_TRUE(Bevat(lijst.at(2), "3"));
}

TEST_F(WPRichTextTest, PaginaVanDeCursorEnZoeken) {
  Editor().LoadRtf(VierPaginas());
  EXPECT_EQ(Editor().CursorPage(), 1);
  ASSERT_TRUE(Editor().Find("Drie"));
  EXPECT_EQ(Editor().CursorPage(), 3);
  EXPECT_EQ(Editor().SelText(), "Drie");
  // Find looks onward from the found "Drie" and does not start again at the top, so "Een" on page
  // 1 is missed.
  EXPECT_FALSE(Editor().Find("Een"));
  // Six replacements show that case is ignored and that the whole text is covered, not just the
  // part after the cursor: two in "Een", two in "Twee", one in "Drie" and one in "Vier".
  EXPECT_EQ(Editor().ReplaceAll("e", "E"), 6);
  EXPECT_TRUE(Editor().Modified());
  EXPECT_NE(Editor().AsText().find("TwEE"), std::string::npos);
  Editor().SetReadOnly(true);
  EXPECT_EQ(Editor().ReplaceAll("E", "e"), 0);
}

TEST_F(WPRichTextTest, GeenRtfWordtAlsTekstGetoond) {
  // Plain text is refused and not taken over: the editor is left with an empty document of one
  // page, which can still be typed in and written as RTF.
  EXPECT_FALSE(Editor().LoadRtf("gewone tekst"));
  EXPECT_TRUE(Editor().AsText().empty());
  EXPECT_EQ(Editor().PageCount(), 1);
  Editor().InsertText("nieuw");
  TRtfDocument d;
  ASSERT_TRUE(LeesRtf(Editor().AsRtf(), d));
  ASSERT_EQ(d.Tekst.size(), 1u);
  EXPECT_EQ(d.Tekst[0].Runs.at(0).Tekst, "nieuw");
}

namespace {

// A failed ASSERT leaves just this helper; the calling test runs on, so the hint in the message
// tells which button was missing.
void Klik(TWPToolBar& balk, const std::string& hint) {
  TControl* k = balk.KnopMetHint(hint);
  ASSERT_TRUE(k) << hint;
  k->Click();
}

// Sets the choice and then calls the handler itself. An unknown name gives index -1, and the
// ASSERT stops before the handler would work with no choice.
void Kies(TComboBox* lijst, const std::string& naam) {
  lijst->SetItemIndex(lijst->Items().IndexOf(naam));
  ASSERT_GE(lijst->ItemIndex(), 0) << naam;
  lijst->OnClick(lijst);
}

// Formatting splits a paragraph into runs, so the runs are joined before comparing. Gives the
// first match or null; the pointer points into d and is good as long as d is unchanged.
const TRtfAlinea* MetTekst(const TRtfDocument& d, const std::string& tekst) {
  for (const TRtfAlinea& a : d.Tekst) {
    std::string s;
    for (const TRtfRun& r : a.Runs) s += r.Tekst;
    if (s == tekst) return &a;
  }
  return nullptr;
}

}  // namespace

// A document formatted through the extra bar, written and read again: the
// colours, superscript and subscript, lists with their levels and a table
// survive, and a second write is the same.
TEST_F(WPRichTextTest, ExtraBalkOpmaakOverleeftSchrijvenEnLezen) {
  Editor().LoadRtf(Tabellen +
                   "{\\fs20 Kleur\\par}{\\fs20 x2 H2O\\par}{\\fs20 Punt een\\par}{\\fs20 Punt twee\\par}"
                   "{\\fs20 Nummer\\par}{\\fs20 Na\\par}}");
  TWPToolBar* balk = Create<TWPToolBar>(nullptr, wptExtra);
  balk->SetEditor(&Editor());

  // Positions count characters, with one for each paragraph end: "Kleur" is 0 to 4, "x2 H2O"
  // starts at 6, "Punt een" at 13, "Punt twee" at 22, "Nummer" at 32 and "Na" at 39. So 7 and 10
  // are the two digits in "x2 H2O".
  Editor().SetSelection(0, 5);
  Kies(balk->FontKleuren, "Rood");
  Kies(balk->AchtergrondKleuren, "Geel");
  Kies(balk->ParKleuren, "Zilver");
  EXPECT_EQ(Editor().TextColor(), clRed);
  EXPECT_EQ(Editor().ParagraphColor(), clSilver);
  Editor().SetSelection(7, 1);
  Klik(*balk, "SuperScript");
  EXPECT_EQ(Editor().SuperSub(), 1);
  Editor().SetSelection(10, 1);
  Klik(*balk, "SubScript");
  // "Punt een" and "Punt twee" become bullets; the second one level deeper.
  Editor().SetSelection(13, 12);
  // The selection ends at 25, three letters into "Punt twee"; a paragraph that is partly selected
  // becomes a list item as well.
  Klik(*balk, "Bullets");
  EXPECT_EQ(Editor().ListKind(), 'b');
  Editor().SetCursorPos(24);
  Klik(*balk, "NextLevel");
  EXPECT_EQ(Editor().ListLevel(), 1);
  Klik(*balk, "NextLevel");
  Klik(*balk, "PriorLevel");
  EXPECT_EQ(Editor().ListLevel(), 1);
  Editor().SetCursorPos(32);
  Klik(*balk, "Numbering");
  EXPECT_EQ(Editor().ListKind(), 'n');

  // A table after "Na": a row inserted below, then row and column selected.
  Editor().SetCursorPos(41);
  // The answer has to be ready before the click, because the dialog is modal and holds up the test
  // until it closes. The columns keep their starting value of 2.
  ModaalTest::Actie([](TCustomForm& f) {
    EXPECT_EQ(f.Caption(), "Tabel invoegen");
    auto* kolommen = dynamic_cast<TSpinEdit*>(f.FindComponent("Kolommen"));
    auto* rijen = dynamic_cast<TSpinEdit*>(f.FindComponent("Rijen"));
    ASSERT_TRUE(kolommen && rijen);
    EXPECT_EQ(kolommen->Value(), 2);
    rijen->SetValue(3);
    f.SetModalResult(mrOk);
  });
  Klik(*balk, "CreateTable");
  ASSERT_TRUE(Editor().InTable());
  EXPECT_EQ(Editor().TableColumns(), 2);
  Editor().InsertText("A");
  EXPECT_EQ(Editor().TableRows(), 3);
  Klik(*balk, "DeleteRow");
  EXPECT_EQ(Editor().TableRows(), 2);
  // The row with the cursor is the one deleted, and its "A" goes with it. The cursor stays in the
  // table, so the next "A" lands in a cell again.
  EXPECT_EQ(Editor().AsText().find("A"), std::string::npos);
  Editor().InsertText("A");
  Klik(*balk, "InsertRow");
  EXPECT_EQ(Editor().TableRows(), 3);
  // The new row comes below and the cursor stays in the first row.
  EXPECT_EQ(Editor().CellRow(), 0);
  int rij, rijen, kolom, kolommen;
  Klik(*balk, "SelectRow");
  ASSERT_TRUE(Editor().SelectedCells(rij, rijen, kolom, kolommen));
  // The values are first row, number of rows, first column, number of columns: here one row over
  // both columns, and after SelectColumn three rows of one column.
  EXPECT_EQ((std::vector<int>{rij, rijen, kolom, kolommen}), (std::vector<int>{0, 1, 0, 2}));
  Klik(*balk, "SelectColumn");
  ASSERT_TRUE(Editor().SelectedCells(rij, rijen, kolom, kolommen));
  EXPECT_EQ((std::vector<int>{rij, rijen, kolom, kolommen}), (std::vector<int>{0, 3, 0, 1}));
  Klik(*balk, "HideSelection");
  EXPECT_EQ(Editor().SelLength(), 0);
  EXPECT_TRUE(Editor().InTable());
  Klik(*balk, "DeleteRow");
  EXPECT_EQ(Editor().TableRows(), 2);
  EXPECT_TRUE(Editor().Modified());

  const std::string geschreven = Editor().AsRtf();
  TRtfDocument d;
  ASSERT_TRUE(LeesRtf(geschreven, d));
  const TRtfAlinea* kleur = MetTekst(d, "Kleur");
  ASSERT_TRUE(kleur);
  // Colours in a run are indexes, so they are turned into values through the document's own table.
  EXPECT_EQ(d.Kleur(kleur->Runs.at(0).Stijl.Kleur), (TRtfKleur{255, 0, 0, false}));
  EXPECT_EQ(d.Kleur(kleur->Runs.at(0).Stijl.Achtergrond), (TRtfKleur{255, 255, 0, false}));
  EXPECT_EQ(d.Kleur(kleur->Stijl.Arcering), (TRtfKleur{192, 192, 192, false}));
  const TRtfAlinea* x2 = MetTekst(d, "x2 H2O");
  ASSERT_TRUE(x2);
  // The shifted digits cut the text into "x", "2", " H", "2" and "O"; the last run proves that the
  // shift ends after its digit.
  ASSERT_EQ(x2->Runs.size(), 5u);
  EXPECT_EQ(x2->Runs[1].Tekst, "2");
  EXPECT_EQ(x2->Runs[1].Stijl.Verschuiving, 1);
  EXPECT_EQ(x2->Runs[3].Stijl.Verschuiving, -1);
  EXPECT_EQ(x2->Runs[4].Stijl.Verschuiving, 0);
  struct Lijst {
    std::string tekst;
    char soort;
    int niveau;
  };
  for (const Lijst& l : {Lijst{"Punt een", 'b', 0}, Lijst{"Punt twee", 'b', 1}, Lijst{"Nummer", 'n', 0},
                         Lijst{"Na", 0, 0}, Lijst{"Kleur", 0, 0}}) {
    SCOPED_TRACE(l.tekst);
    const TRtfAlinea* a = MetTekst(d, l.tekst);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Stijl.Lijst, l.soort);
    EXPECT_EQ(a->Stijl.Niveau, l.niveau);
  }
  // The table: two rows of two cells, "A" in the first cell.
  std::set<std::pair<int, int>> cellen;
  // A paragraph outside a table has a negative Rij. A set is used because one cell may hold
  // several paragraphs.
  for (const TRtfAlinea& a : d.Tekst)
    if (a.Rij >= 0) cellen.insert({a.Rij, a.Cel});
  EXPECT_EQ(cellen, (std::set<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
  const TRtfAlinea* a = MetTekst(d, "A");
  ASSERT_TRUE(a);
  // "A" is still in the first row, so the last DeleteRow took one of the empty rows.
  EXPECT_EQ(a->Rij, 0);
  EXPECT_EQ(a->Cel, 0);
  ASSERT_EQ(d.Rijen.size(), 2u);
  EXPECT_EQ(d.Rijen[0].CelRechts.size(), 2u);
  // The last cell ends at 9909 twips, the paper's width less both margins: a new table fills the
  // text width.
  EXPECT_NEAR(d.Rijen[0].CelRechts[1], 11909 - 2000, 4);

  TWPRichText* tweede = Create<TWPRichText>(nullptr);
  tweede->LoadRtf(geschreven);
  EXPECT_EQ(tweede->AsRtf(), geschreven);
  tweede->Free();
  // The bar works on the editor it was given, so it goes first; TearDown frees the editor
  // afterwards.
  balk->Free();
}

// A read-only document keeps its text whatever the extra bar is asked; zoom
// changes the view only; the page buttons move the cursor a page.
TEST_F(WPRichTextTest, ExtraBalkZoomPaginasEnAlleenLezen) {
  Editor().LoadRtf(VierPaginas());
  TWPToolBar* balk = Create<TWPToolBar>(nullptr, wptExtra);
  balk->SetEditor(&Editor());
  // Taken from the editor and not from VierPaginas, so that later comparisons set the editor's own
  // output against itself.
  const std::string voor = Editor().AsRtf();
  struct Stap {
    const char* knop;
    int pagina;
  };
  // The fourth NextPage finds no further page and leaves the cursor on page 4.
  for (const Stap& s : {Stap{"NextPage", 2}, Stap{"NextPage", 3}, Stap{"NextPage", 4}, Stap{"NextPage", 4},
                        Stap{"PriorPage", 3}, Stap{"PriorPage", 2}}) {
    Klik(*balk, s.knop);
    EXPECT_EQ(Editor().CursorPage(), s.pagina) << s.knop;
  }
  // The cursor stands at the start of the page's text.
  Editor().SetSelection(Editor().CursorPos(), 4);
  EXPECT_EQ(Editor().SelText(), "Twee");
  Klik(*balk, "ZoomIn");
  Klik(*balk, "ZoomIn");
  EXPECT_EQ(Editor().Zoom(), 120);
  for (int i = 0; i < 20; ++i) Klik(*balk, "ZoomOut");
  // Twenty clicks would go well past the lower limit; the zoom stops at 25.
  EXPECT_EQ(Editor().Zoom(), 25);
  EXPECT_EQ(Editor().PageCount(), 4);
  EXPECT_FALSE(Editor().Modified());
  EXPECT_EQ(Editor().AsRtf(), voor);

  Editor().SetReadOnly(true);
  Editor().SelectAll();
  for (const char* hint : {"SuperScript", "SubScript", "StrikeOut", "CreateTable", "Bullets", "Numbering"})
    Klik(*balk, hint);
  Kies(balk->FontKleuren, "Rood");
  Kies(balk->ParKleuren, "Geel");
  Kies(balk->AchtergrondKleuren, "Blauw");
  EXPECT_FALSE(Editor().Modified());
  EXPECT_EQ(Editor().AsRtf(), voor);
  balk->Free();
}

// On paper a table's cells stand side by side within their rules, and a
// list's items carry their bullet or number.
TEST_F(WPRichTextTest, TabelEnLijstOpPapier) {
  Editor().LoadRtf(Tabellen +
                   "\\trowd\\cellx3000\\cellx6000\r\n\\pard\\intbl A1\\cell A2\\cell\\row\r\n"
                   "\\trowd\\cellx3000\\cellx6000\r\n\\pard\\intbl B1\\cell B2\\cell\\row\r\n"
                   "{\\pard{\\*\\pn\\pnlvlblt}Punt\\par}"
                   "{\\pard{\\*\\pn\\pnlvl1\\pndec}Eerste\\par}{\\pard{\\*\\pn\\pnlvl1\\pndec}Tweede\\par}}");
  Editor().Print();
  std::map<std::string, TAfdrukItem> tekst;
  std::vector<TAfdrukItem> lijnen;
  for (const TAfdrukItem& i : printer_.getekend) {
    if (i.Soort == "tekst") tekst[i.Tekst] = i;
    if (i.Soort == "lijn") lijnen.push_back(i);
  }
  // This must come before the lookups below: indexing the map with a missing text would quietly
  // add an empty item. \x95 is the bullet in Windows-1252.
  for (const char* t : {"A1", "A2", "B1", "B2", "Punt", "\x95", "Eerste", "1.", "Tweede", "2."})
    ASSERT_TRUE(tekst.count(t)) << t;
  EXPECT_EQ(tekst["A1"].Y1, tekst["A2"].Y1);
  EXPECT_GT(tekst["A2"].X1, tekst["A1"].X1);
  EXPECT_EQ(tekst["A1"].X1, tekst["B1"].X1);
  EXPECT_GT(tekst["B1"].Y1, tekst["A1"].Y1);
  EXPECT_LT(tekst["1."].X1, tekst["Eerste"].X1);
  EXPECT_EQ(tekst["2."].Y1, tekst["Tweede"].Y1);
  // Rules over and under the rows and beside the cells: a line between A1 and A2.
  const bool tussen = std::any_of(lijnen.begin(), lijnen.end(), [&](const TAfdrukItem& l) {
    // A vertical rule has equal X at both ends; it must lie between the two cells' texts and start
    // no lower than the top of A1.
    return l.X1 == l.X2 && l.X1 > tekst["A1"].X1 && l.X1 < tekst["A2"].X1 && l.Y1 <= tekst["A1"].Y1;
  });
  EXPECT_TRUE(tussen);
  // Three horizontal rules for two rows, plus three vertical ones in each row, make at least nine.
  EXPECT_GE(lijnen.size(), 3u + 2u * 3u);
}
