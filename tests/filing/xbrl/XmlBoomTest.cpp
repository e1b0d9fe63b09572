// The XML viewer's content: rows, labels, search, paths and copy texts.
#include "filing/xbrl/XmlBoom.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "filing/xbrl/XbrlLabels.h"
#include "platform/MessageDlg.h"
#include "tests/support/TestSupport.h"
#include "platform/core/Files.h"

namespace {

using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;

// Lees takes a list of lines, not one string, so every XML text in these tests is first broken at
// its line ends here.
platform::TStringList Regels(const std::string& tekst) {
  platform::TStringList r;
  r.SetText(tekst);
  return r;
}

// The element order fixes the row numbers that the tests use. Without the document element the
// rows are schemaRef 0, context 1, entity 2, identifier 3, period 4, instant 5, unit 6, measure 7
// and the two facts 8 and 9. An element put in between shifts the rows after it.
const char* kInstantie =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<xbrli:xbrl xmlns:xbrli=\"http://www.xbrl.org/2003/instance\" xmlns:link=\"http://www.xbrl.org/2003/linkbase\""
    " xmlns:bd-i=\"http://www.nltaxonomie.nl/bd-i\" xmlns:iso4217=\"http://www.xbrl.org/2003/iso4217\">\r\n"
    "  <link:schemaRef/>\r\n"
    "  <xbrli:context id=\"Msg\"><xbrli:entity><xbrli:identifier scheme=\"s\">123456782</xbrli:identifier>"
    "</xbrli:entity><xbrli:period><xbrli:instant>2022-01-01</xbrli:instant></xbrli:period></xbrli:context>\r\n"
    "  <xbrli:unit id=\"EUR\"><xbrli:measure>iso4217:EUR</xbrli:measure></xbrli:unit>\r\n"
    "  <bd-i:TaxConsultantInitials contextRef=\"Msg\">J.</bd-i:TaxConsultantInitials>\r\n"
    "  <bd-i:TaxableProfit contextRef=\"Msg\" unitRef=\"EUR\" decimals=\"INF\">1000</bd-i:TaxableProfit>\r\n"
    "</xbrli:xbrl>\r\n";

// Compares the whole name and returns the first row that has it, or -1. The result is a row number
// for Rij, so a test must rule out -1 before using it.
int RijMetNaam(const TXmlBoom& b, const std::string& naam) {
  for (int i = 0; i < b.Aantal(); ++i)
    if (b.Rij(i).Naam == naam) return i;
  return -1;
}

// A name found in no table and no fixed label comes back unchanged, also when only its prefix is
// missing. In the byte conversion C3 B6 becomes F6, while C3 BC is not one of the five letters and
// keeps both bytes.
TEST(XbrlLabels, TablesThenFixedLabelsThenTheNameItself) {
  EXPECT_EQ(XbrlLabel("bd-i:TaxConsultantInitials"), "Voorletters belastingconsulent");
  EXPECT_EQ(XbrlLabel("bd-i:TaxableProfit"), "Belastbare winst");
  EXPECT_EQ(XbrlLabel("xbrli:context"), "definitie");
  EXPECT_EQ(XbrlLabel("xbrldi:explicitMember"), "aslijn");
  EXPECT_EQ(XbrlLabel("link:schemaRef"), "XBRL instance");
  EXPECT_EQ(XbrlLabel("bd-i:GeenElement"), "bd-i:GeenElement");
  EXPECT_EQ(XbrlLabel("TaxableProfit"), "TaxableProfit");  // the qualified name must match exactly
  // Two-byte forms of the five letters become single bytes; others stay.
  EXPECT_EQ(LabelNaarCp1252("Co\xC3\xB6peratie \xC3\xA9\xC3\xA8\xC3\xAB\xC3\xB3 \xC3\xBC"),
            "Co\xF6peratie \xE9\xE8\xEB\xF3 \xC3\xBC");
}

// The numbering has no gaps: the fourth record of the table that starts at 2001 must have Id 2004.
// A record put in the middle means renumbering the ones after it.
TEST(XbrlLabels, EachTableHoldsItsIdsInOrderAndEachNameOnce) {
  // One set for the three tables together, so a name that stands in two different tables fails
  // just as a double name within one table does.
  std::set<std::string_view> namen;
  struct {
    std::span<const TXbrlRecord> tabel;
    int eerste;
  } tabellen[] = {{VpbLabelTabel(), 1}, {IbLabelTabel(), 2001}, {ContactLabelTabel(), 6001}};
  for (auto& t : tabellen) {
    // An empty table would skip the inner loop and pass without a single check.
    ASSERT_FALSE(t.tabel.empty());
    for (size_t i = 0; i < t.tabel.size(); ++i) {
      EXPECT_EQ(t.tabel[i].Id, t.eerste + static_cast<int>(i));
      EXPECT_NE(t.tabel[i].Name.find(':'), std::string_view::npos) << t.tabel[i].Name;
      EXPECT_FALSE(t.tabel[i].Label.empty()) << t.tabel[i].Name;
      EXPECT_TRUE(namen.insert(t.tabel[i].Name).second) << t.tabel[i].Name;
    }
  }
}

// In this mode a label takes the place of the element name, and context and unit rows also carry
// their id. The fact's contextRef and unitRef attributes end up in ContextId and Unit.
TEST(XmlBoom, XbrlModeShowsLabelsContextsAndUnits) {
  TXmlBoom b;
  b.XBRL = true;
  ASSERT_TRUE(b.Lees(Regels(kInstantie)));
  EXPECT_GE(RijMetNaam(b, "XBRL instance"), 0);
  EXPECT_GE(RijMetNaam(b, "definitie van context id \"Msg\""), 0);
  const int unit = RijMetNaam(b, "definitie van unit EUR");
  ASSERT_GE(unit, 0);
  // Kinderen holds row numbers, not rows, so a child is reached by going through Rij again. With
  // no children, at(0) throws instead of reading past the end.
  EXPECT_EQ(b.Rij(b.Rij(unit).Kinderen.at(0)).Naam, "maatstaf");
  EXPECT_EQ(b.Rij(b.Rij(unit).Kinderen.at(0)).Waarde, "iso4217:EUR");
  const int winst = RijMetNaam(b, "Belastbare winst");
  ASSERT_GE(winst, 0);
  EXPECT_EQ(b.Rij(winst).Waarde, "1000");
  EXPECT_EQ(b.Rij(winst).ContextId, "Msg");
  EXPECT_EQ(b.Rij(winst).Unit, "EUR");
  // This fact has a contextRef but no unitRef, so its Unit stays empty.
  EXPECT_EQ(b.Rij(RijMetNaam(b, "Voorletters belastingconsulent")).Unit, "");
  // The search index has one entry per row under the same number, with name and value joined by "
  // ~ ".
  EXPECT_EQ(b.ZoekIndex().at(static_cast<size_t>(winst)), "Belastbare winst ~ 1000");
}

// XBRL is not set here, so this is the mode a new TXmlBoom starts in. The same document then gives
// no labels, and the references are not filled in.
TEST(XmlBoom, XmlModeShowsNamesAsTheyAreWithoutContextOrUnit) {
  TXmlBoom b;
  ASSERT_TRUE(b.Lees(Regels(kInstantie)));
  const int winst = RijMetNaam(b, "bd-i:TaxableProfit");
  ASSERT_GE(winst, 0);
  EXPECT_EQ(b.Rij(winst).ContextId, "");
  EXPECT_EQ(b.Rij(winst).Unit, "");
  EXPECT_GE(RijMetNaam(b, "xbrli:context"), 0);
  // The helper matches whole names, so this only shows that no row carries the bare label of a
  // context.
  EXPECT_EQ(RijMetNaam(b, "definitie"), -1);
  // Rows in depth-first order, levels from 1 below the document element.
  EXPECT_EQ(b.Rij(0).Naam, "link:schemaRef");
  EXPECT_EQ(b.Rij(0).Niveau, 1);
  EXPECT_EQ(b.Rij(2).Naam, "xbrli:entity");
  EXPECT_EQ(b.Rij(2).Niveau, 2);
  // Row 3 is the identifier at level 3. The path leaves out the document element, just as the
  // levels do, and the position counts rows from 0: "3/10 Niveau:3" for this document.
  EXPECT_EQ(b.Pad(3), "/xbrli:context/xbrli:entity/xbrli:identifier");
  EXPECT_EQ(b.Positie(3), "3/" + std::to_string(b.Aantal()) + " Niveau:3");
}

// Rows are gemengd 0, kind 1, tekst 2, the empty kind 3 and leeg 4. In gemengd the text "na" comes
// after a child element and is ignored; in tekst the text "voor" comes first and is the value.
TEST(XmlBoom, TheValueIsTheTextOfAFirstTextChildOnly) {
  TXmlBoom b;
  ASSERT_TRUE(b.Lees(Regels("<r><gemengd><kind>x</kind>na</gemengd><tekst>voor<kind/></tekst><leeg/></r>")));
  ASSERT_EQ(b.Aantal(), 5);
  EXPECT_EQ(b.Rij(0).Naam, "gemengd");
  EXPECT_EQ(b.Rij(0).Waarde, "");
  EXPECT_EQ(b.Rij(1).Waarde, "x");
  EXPECT_EQ(b.Rij(2).Waarde, "voor");
  EXPECT_EQ(b.Rij(4).Waarde, "");
}

// The rows are begin 0, AOW-uitkering 1 and Pensioen 2. A search skips the row it starts from, so
// the begin row is there to let a downward search from 0 reach the first real match.
TEST(XmlBoom, SearchFollowsTheCaseAndWholeWordChoices) {
  TXmlBoom b;
  ASSERT_TRUE(b.Lees(Regels("<r><begin/><AOW-uitkering>100</AOW-uitkering><Pensioen>aow 2</Pensioen></r>")));
  struct Geval {
    std::string tekst;
    int vanaf;
    // The three choices stand in the order upward, whole word, as typed. An empty pair of braces
    // leaves them all off.
    TXmlZoekOpties opties;
    int gevonden;
  } gevallen[] = {
      {"aow", 0, {}, 1},                       // lower-cased: finds "AOW-uitkering"
      {"  aow ", 0, {}, 1},                    // trimmed
      {"aow", 0, {false, true, false}, 2},     // whole word: only "aow 2"
      {"AOW", 0, {false, false, true}, 1},     // as typed
      {"aow", 1, {false, false, true}, 2},     // as typed, after the focused row
      {"aow", 2, {}, -1},                      // nothing after the last row
      {"aow", 2, {true, false, false}, 1},     // upward
      {"aow", 1, {true, false, false}, -1},    // upward from the first match
      {"uitkering ~ 100", 0, {}, 1},           // name and value are one entry
      {"", 0, {}, -1},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(b.Zoek(g.tekst, g.vanaf, g.opties), g.gevonden) << g.tekst;
}

// A row without children gives its bare value. A row with children gives a document of its own
// with a declaration, two spaces of indent per level, CRLF between lines and no line end after the
// last tag.
TEST(XmlBoom, CopyingARowWithChildrenGivesItsSubtreeAsXml) {
  TXmlBoom b;
  ASSERT_TRUE(b.Lees(Regels("<r><a><b>1</b><c><d>2</d></c></a></r>")));
  EXPECT_EQ(b.KopieWaarde(1), "1");
  EXPECT_EQ(b.KopieWaarde(0),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<a>\r\n  <b>1</b>\r\n  <c>\r\n    <d>2</d>\r\n  </c>\r\n</a>");
}

TEST(XmlBoom, InvalidXmlIsReportedAndGivesNoRows) {
  TXmlBoom b;
  // The answer is set before the call, because the message comes up inside Lees.
  Antwoord(platform::mrOk);
  EXPECT_FALSE(b.Lees(Regels("<r><a></r>")));
  ASSERT_EQ(Getoond().size(), 1u);
  // Only the start of the message is compared, since the reason after it depends on the XML
  // parser; rfind with position 0 gives 0 just when the text begins with it.
  EXPECT_EQ(Getoond()[0].tekst.rfind("Fout in ShowXML:\r\nXML data is niet geldig.\n\rReden: ", 0), 0u)
      << Getoond()[0].tekst;
  EXPECT_EQ(b.Aantal(), 0);
}

// The document element does not count as a level: with MaxNiveau nested elements below it the last
// row is exactly at the limit and is still accepted; one more is refused.
TEST(XmlBoom, NestingDeeperThanTheLimitIsReportedInsteadOfWalked) {
  // A file in the shared outbox of 20,000 nested elements, and the limit's edges.
  const struct {
    int niveaus;
    bool goed;
  } gevallen[] = {{TXmlBoom::MaxNiveau, true}, {TXmlBoom::MaxNiveau + 1, false}, {20000, false}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.niveaus);
    // Clears the messages of the previous round, so that the counts below belong to this depth
    // alone.
    platform::MeldingTest::Wis();
    std::string tekst = "<r>";
    for (int i = 0; i < g.niveaus; ++i) tekst += "<a>";
    for (int i = 0; i < g.niveaus; ++i) tekst += "</a>";
    tekst += "</r>";
    TXmlBoom b;
    if (!g.goed) Antwoord(platform::mrOk);
    EXPECT_EQ(b.Lees(Regels(tekst)), g.goed);
    if (g.goed) {
      EXPECT_TRUE(Getoond().empty());
      ASSERT_EQ(b.Aantal(), g.niveaus);
      // Each element holds one child, so row number and level rise together: the last of 256 rows
      // is number 255 at level 256.
      EXPECT_EQ(b.Rij(g.niveaus - 1).Niveau, g.niveaus);
    } else {
      ASSERT_EQ(Getoond().size(), 1u);
      // The cases take the limit from MaxNiveau, but this text spells it out as 256.
      EXPECT_EQ(Getoond()[0].tekst, "Fout in ShowXML:\r\nXML data is te diep genest (meer dan 256 niveaus).");
    }
  }
}

// Two outcomes are accepted: the document is refused with one message, or it is read and neither
// the file's content nor the replacement text shows up in a value.
TEST(XmlBoom, NoDocumentTypeIsReadAndNoEntityExpanded) {
  const std::string geheim = testsupport::NieuweMap("xmlboom") + "/geheim.txt";
  {
    int fout = 0;
    // The file must really exist with known content, otherwise an expanded entity would go
    // unnoticed.
    ASSERT_TRUE(platform::VervangBestand(geheim, "GEHEIM", fout));
  }
  TXmlBoom b;
  const std::string tekst = "<?xml version=\"1.0\"?>\r\n<!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + geheim +
                            "\"><!ENTITY y \"yyyyyyyyyy\">]>\r\n<r><a>&x;</a><b>&y;&y;</b></r>";
  if (b.Lees(Regels(tekst))) {
    for (const TXmlRij& r : b.Rijen()) {
      EXPECT_EQ(r.Waarde.find("GEHEIM"), std::string::npos);
      EXPECT_EQ(r.Waarde.find("yyyyyyyyyy"), std::string::npos);
    }
  } else {
    EXPECT_EQ(Getoond().size(), 1u);
  }
}

// The two bytes C3 A9 become E9 and the three bytes of the euro sign E2 82 AC become the single
// byte 80.
TEST(XmlBoom, UnicodeFilesAreShownInWindows1252) {
  TXmlBoom b;
  ASSERT_TRUE(b.Lees(Regels("<?xml version=\"1.0\" encoding=\"utf-8\"?><r><n>Jos\xC3\xA9 \xE2\x82\xAC</n></r>")));
  EXPECT_EQ(b.Rij(0).Waarde, "Jos\xE9 \x80");
}

TEST(XmlBoom, EveryInstanceTheSystemBuildsOpensInXbrlMode) {
  int aantal = 0;
  for (const auto& f : std::filesystem::directory_iterator(QUILOR_GOLDEN)) {
    if (f.path().extension() != ".xbrl") continue;
    std::string inhoud;
    int fout = 0;
    ASSERT_TRUE(platform::LeesBestand(f.path().string(), inhoud, fout));
    TXmlBoom b;
    b.XBRL = true;
    EXPECT_TRUE(b.Lees(Regels(inhoud))) << f.path();
    EXPECT_GE(b.Aantal(), 1) << f.path();
    EXPECT_GE(RijMetNaam(b, "XBRL instance"), 0) << f.path();
    ++aantal;
  }
  // Without this count an empty folder, or one without .xbrl files, would pass with nothing
  // opened.
  EXPECT_GE(aantal, 20);
  EXPECT_TRUE(Getoond().empty());
}

}  // namespace
