// The rich-text editor: RTF through read, write and read again, the page
// header with its page number on every printed page (or not on the first),
// page lists, the page of the cursor, and find and replace.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/WPRichText.h"
#include "platform/core/RtfLezer.h"
#include "platform/core/TestPrinter.h"

using namespace platform;

namespace {

const std::string Tabellen =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\ Arial;}{\\f3\\froman Times New Roman;}}\r\n"
    "{\\colortbl;\\red0\\green0\\blue0;\\red240\\green240\\blue240;\\red224\\green224\\blue224;"
    "\\red192\\green192\\blue192;}\r\n"
    "\\paperw11909\\paperh16834\\margl1000\\margr1000\\margt1800\\margb900\\deflang1033\\pard\\plain\\f0\\fs20\r\n";

// Four pages: a line on each, split by page breaks, and a header with the
// page-number field.
std::string VierPaginas() {
  return Tabellen +
         "{\\fs20 \\tqr\\tx5200 Een\\tab 1\\par}\r\n\\page\r\n{\\fs20 Twee\\par}\r\n\\page\r\n"
         "{\\fs20 Drie\\par}\r\n\\page\r\n{\\fs20 Vier\\par}\r\n"
         "{\\header\\f0\\fs20 {\\fs20 \\tqr\\tx5200 Kop\\tab Blad " +
         std::string(RtfPaginaNummerVeld) + "\\par}\r\n}\r\n}\r\n";
}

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
    std::map<int, std::vector<std::string>> uit;
    for (const TAfdrukItem& i : printer_.getekend)
      if (i.Soort == "tekst") uit[i.Pagina].push_back(i.Tekst);
    return uit;
  }
  TTestPrinter printer_;
  TPrinter* vorige_ = nullptr;
  TWPRichText* editor_ = nullptr;
};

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
    for (const std::string& t : pp.at(p))
      if (!t.empty() && t.find_first_not_of("0123456789") == std::string::npos) cijfers.insert(t);
    EXPECT_EQ(cijfers, std::set<std::string>{std::to_string(p)});
  }
  // Right tabs end the text at the tab stop: the paper's edge is at -50 (the
  // printer's offset), the margin 1000 twips and the stop 5200 twips on.
  const int rechts = (1000 + 5200) * 600 / 1440 - 50;
  for (const TAfdrukItem& i : printer_.getekend)
    if (i.Tekst == "2") {
      EXPECT_LT(i.X1, rechts);
      EXPECT_GT(i.X1, rechts - 80);
    }

  printer_.getekend.clear();
  Editor().PrintParameter.PrintHeaderFooter = wprNotOnFirstPage;
  Editor().PrintParameter.PageList = {1, 3, 9};
  Editor().Print();
  const auto lijst = PerPagina();
  ASSERT_EQ(lijst.size(), 2u);
  EXPECT_TRUE(Bevat(lijst.at(1), "Een"));
  EXPECT_FALSE(Bevat(lijst.at(1), "Kop"));
  EXPECT_TRUE(Bevat(lijst.at(2), "Drie"));
  EXPECT_TRUE(Bevat(lijst.at(2), "3"));
}

TEST_F(WPRichTextTest, PaginaVanDeCursorEnZoeken) {
  Editor().LoadRtf(VierPaginas());
  EXPECT_EQ(Editor().CursorPage(), 1);
  ASSERT_TRUE(Editor().Find("Drie"));
  EXPECT_EQ(Editor().CursorPage(), 3);
  EXPECT_EQ(Editor().SelText(), "Drie");
  EXPECT_FALSE(Editor().Find("Een"));
  EXPECT_EQ(Editor().ReplaceAll("e", "E"), 6);
  EXPECT_TRUE(Editor().Modified());
  EXPECT_NE(Editor().AsText().find("TwEE"), std::string::npos);
  Editor().SetReadOnly(true);
  EXPECT_EQ(Editor().ReplaceAll("E", "e"), 0);
}

TEST_F(WPRichTextTest, GeenRtfWordtAlsTekstGetoond) {
  EXPECT_FALSE(Editor().LoadRtf("gewone tekst"));
  EXPECT_TRUE(Editor().AsText().empty());
  EXPECT_EQ(Editor().PageCount(), 1);
  Editor().InsertText("nieuw");
  TRtfDocument d;
  ASSERT_TRUE(LeesRtf(Editor().AsRtf(), d));
  ASSERT_EQ(d.Tekst.size(), 1u);
  EXPECT_EQ(d.Tekst[0].Runs.at(0).Tekst, "nieuw");
}
