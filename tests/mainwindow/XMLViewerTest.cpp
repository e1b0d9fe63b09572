// The XML viewer's window, shown modally through the modal test hook.
#include "mainwindow/dialogen/KorXMLViewer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Clipboard.h"
#include "platform/FileDialog.h"
#include "platform/MessageDlg.h"
#include "platform/core/Files.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace platform;

// The root is not a row. The rows are context, entity, identifier, unit, measure and
// TaxableProfit, numbered 0 to 5, so row 1 is the entity and the last row is the profit.
const char* kBericht =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<xbrli:xbrl xmlns:xbrli=\"http://www.xbrl.org/2003/instance\" xmlns:bd-i=\"http://www.nltaxonomie.nl/bd-i\">\n"
    "  <xbrli:context id=\"Msg\"><xbrli:entity><xbrli:identifier scheme=\"s\">1</xbrli:identifier></xbrli:entity>"
    "</xbrli:context>\n"
    "  <xbrli:unit id=\"EUR\"><xbrli:measure>iso4217:EUR</xbrli:measure></xbrli:unit>\n"
    "  <bd-i:TaxableProfit contextRef=\"Msg\" unitRef=\"EUR\">1000</bd-i:TaxableProfit>\n"
    "</xbrli:xbrl>\n";

// A tree of three top rows with children: a(a1(a11), a2), b(b1), c.
const char* kBoom = "<r><a><a1><a11>x</a11></a1><a2>y</a2></a><b><b1>z</b1></b><c>w</c></r>";

// Tests reach the viewer in two ways: Toon gives it a text directly, while ToonXmlBestand opens a
// file written by Bestand. Either way the checks run in a modal hook, which must close the viewer
// or the call would not return.
class XMLViewerTest : public ::testing::Test {
 protected:
  void SetUp() override { map_ = testsupport::NieuweMap("xmlviewer") + "/"; }
  // Writes the text to the test folder and returns the full path, also when writing failed, as
  // EXPECT does not stop the test.
  std::string Bestand(const std::string& naam, const std::string& inhoud) {
    int fout = 0;
    EXPECT_TRUE(VervangBestand(map_ + naam, inhoud, fout));
    return map_ + naam;
  }
  // Shows the text in a new viewer and runs `actie` while it is shown.
  bool Toon(const std::string& tekst, const std::function<void(TXMLViewer&)>& actie, bool xbrl = false) {
    // The mode is set before the text is shown. The cast to a reference throws when another form
    // comes up, so the checks cannot run on the wrong window.
    auto* v = Create<TXMLViewer>(nullptr);
    v->SetXBRL(xbrl);
    ModaalTest::Actie([&](TCustomForm& f) {
      actie(dynamic_cast<TXMLViewer&>(f));
      f.SetModalResult(mrCancel);
    });
    TStringList regels;
    regels.SetText(tekst);
    const bool getoond = v->ShowXML(regels);
    Free(v);
    return getoond;
  }
  std::string map_;
};

TEST_F(XMLViewerTest, TheFileNameChoosesXbrlOrXmlMode) {
  // The second name has the extension in capitals and not at the end, yet it still chooses XBRL.
  // In XML mode the raw tag names stay and the context and unit columns are empty.
  struct {
    const char* naam;
    const char* titel;
    const char* element;
    const char* context;
  } gevallen[] = {
      {"bericht.xbrl", "Inhoud XBRL instance", "definitie van unit EUR", "Msg"},
      {"BERICHT.XBRL.bak", "Inhoud XBRL instance", "definitie van unit EUR", "Msg"},
      {"bericht.xml", "Inhoud XML", "xbrli:unit", ""},
  };
  for (const auto& g : gevallen) {
    const std::string bestand = Bestand(g.naam, kBericht);
    // Without this flag the checks in the hook could be skipped unnoticed if no viewer opened.
    bool gezien = false;
    ModaalTest::Actie([&](TCustomForm& f) {
      auto& v = dynamic_cast<TXMLViewer&>(f);
      gezien = true;
      EXPECT_EQ(v.Caption(), g.titel);
      EXPECT_EQ(v.SaveDialog.DefaultExt, v.XBRL() ? "xbrl" : "xml");
      EXPECT_EQ(v.SaveDialog.FilterIndex, 1);
      ASSERT_EQ(v.tlXML->KolomAantal(), 4);
      EXPECT_EQ(v.tlXML->KolomKop(2), "Context id");
      // The std::string makes this compare the text; two plain char pointers would be compared by
      // address.
      EXPECT_EQ(v.tlXML->Node(1)->Texts(0), g.element == std::string("xbrli:unit") ? "xbrli:entity" : "entiteit");
      bool unit = false;
      for (int i = 0; i < v.tlXML->Count(); ++i) unit = unit || v.tlXML->Node(i)->Texts(0) == g.element;
      EXPECT_TRUE(unit) << g.naam;
      TTreeListNode* winst = v.tlXML->Node(v.tlXML->Count() - 1);
      EXPECT_EQ(winst->Texts(1), "1000");
      EXPECT_EQ(winst->Texts(2), g.context);
      EXPECT_EQ(winst->Texts(3), std::string(g.context).empty() ? "" : "EUR");
      f.SetModalResult(mrCancel);
    });
    EXPECT_TRUE(ToonXmlBestand(nullptr, bestand)) << g.naam;
    EXPECT_TRUE(gezien);
  }
  EXPECT_FALSE(ToonXmlBestand(nullptr, map_ + "bestaat-niet.xbrl"));  // silently
}

TEST_F(XMLViewerTest, OnShowTheTreeIsOpenAndTheFirstRowSelected) {
  EXPECT_TRUE(Toon(kBoom, [](TXMLViewer& v) {
    EXPECT_TRUE(v.KeepOpen());
    EXPECT_TRUE(v.miBlijftUitgeklapt->Checked);
    EXPECT_TRUE(v.AllesUitgeklapt());
    EXPECT_EQ(v.sbUitklappen->Hint(), "Geheel inklappen");
    for (int i = 0; i < v.tlXML->Count(); ++i) {
      if (v.tlXML->Node(i)->Count() > 0) {
        EXPECT_TRUE(v.tlXML->Node(i)->Expanded());
      }
    }
    EXPECT_EQ(v.tlXML->FocusedNode(), v.tlXML->Node(0));
    // The row number counts from 0 and the level from 1: row 0 of 7 rows, at the top level.
    EXPECT_EQ(v.StatusPanel1->Caption(), "0/7 Niveau:1");
    EXPECT_EQ(v.StatusPanel2->Caption(), "/a");
    v.WisselAllesUitklappen();
    EXPECT_FALSE(v.tlXML->Node(0)->Expanded());
    EXPECT_EQ(v.sbUitklappen->Hint(), "Geheel uitklappen");
  }));
}

TEST_F(XMLViewerTest, WithKeepOpenOffOpeningARowClosesItsSiblings) {
  EXPECT_TRUE(Toon(kBoom, [](TXMLViewer& v) {
    // Row numbers run through the whole tree in document order: a 0, a1 1, a11 2, a2 3, b 4, b1 5,
    // c 6. Folding does not change them, so these pointers stay usable.
    TTreeListNode *a = v.tlXML->Node(0), *a1 = v.tlXML->Node(1), *b = v.tlXML->Node(4);
    v.WisselKeepOpen();
    EXPECT_FALSE(v.KeepOpen());
    EXPECT_FALSE(v.miGeheelUitklappen->Enabled);
    EXPECT_FALSE(v.miOnderdelenUitklappen->Enabled);
    EXPECT_TRUE(a->Expanded());  // the focused row is located again
    EXPECT_FALSE(a1->Expanded());
    a1->Expand(false);
    // Opening b closes its sibling a. Opening a1 just before did not close a, which is its parent
    // and not a sibling.
    b->Expand(false);
    EXPECT_TRUE(b->Expanded());
    EXPECT_FALSE(a->Expanded());
    EXPECT_FALSE(a1->Expanded());  // closed with all its descendants

    // With keep open the siblings stay open.
    v.WisselKeepOpen();
    a->Expand(false);
    EXPECT_TRUE(a->Expanded());
    EXPECT_TRUE(b->Expanded());
  }));
}

TEST_F(XMLViewerTest, BackForwardParentAndBackToChild) {
  // The history holds row numbers and a position. Row 2 and then its parent give 0, 2, 1.
  EXPECT_TRUE(Toon(kBoom, [](TXMLViewer& v) {
    auto* t = v.tlXML;
    EXPECT_FALSE(v.sbVorige->Enabled());
    EXPECT_FALSE(v.sbMoeder->Enabled());
    v.LocateNode(t->Node(2));  // a11
    EXPECT_EQ(v.StatusPanel2->Caption(), "/a/a1/a11");
    EXPECT_EQ(v.StatusPanel1->Caption(), "2/7 Niveau:3");
    EXPECT_TRUE(v.sbMoeder->Enabled());
    v.Moeder();
    EXPECT_EQ(t->FocusedNode(), t->Node(1));
    EXPECT_TRUE(v.sbKind->Enabled());
    EXPECT_TRUE(v.miKind->Enabled);
    // Steps back in the history instead of adding to it: the position returns to row 2 and row 1
    // stays ahead, which is why Volgende can reach it again.
    v.TerugNaarKind();
    EXPECT_EQ(t->FocusedNode(), t->Node(2));
    EXPECT_TRUE(v.sbVolgende->Enabled());
    v.Volgende();
    EXPECT_EQ(t->FocusedNode(), t->Node(1));
    v.Vorige();
    v.Vorige();
    EXPECT_EQ(t->FocusedNode(), t->Node(0));
    EXPECT_FALSE(v.sbVorige->Enabled());
    // A new choice drops the entries after the position.
    v.LocateNode(t->Node(6));
    // The history was 0, 2, 1 with the position at the start, so choosing row 6 replaces both
    // later entries.
    EXPECT_EQ(v.Historie(), (std::vector<int>{0, 6}));
    EXPECT_FALSE(v.sbVolgende->Enabled());
    uint16_t links = VK_LEFT;
    // Alt with the left arrow does the same as Vorige, here from row 6 to row 0.
    v.Perform(WM_KEYDOWN, links, ssAlt);
    EXPECT_EQ(t->FocusedNode(), t->Node(0));
  }));
}

TEST_F(XMLViewerTest, RowsBelowTheSelectedRowAreShaded) {
  EXPECT_TRUE(Toon(kBoom, [](TXMLViewer& v) {
    auto* t = v.tlXML;
    // The shade goes to the descendants, not to the chosen row: for a these are rows 1 to 3, and b
    // at row 4 keeps no colour. Choosing b clears the old shade.
    v.LocateNode(t->Node(0));
    EXPECT_EQ(t->Node(0)->Kleur(), clNone);
    EXPECT_EQ(t->Node(1)->Kleur(), TColor(0xFFFFDF));
    EXPECT_EQ(t->Node(2)->Kleur(), TColor(0xFFFFDF));
    EXPECT_EQ(t->Node(4)->Kleur(), clNone);
    v.LocateNode(t->Node(4));
    EXPECT_EQ(t->Node(1)->Kleur(), clNone);
    EXPECT_EQ(t->Node(5)->Kleur(), TColor(0xFFFFDF));
  }));
}

TEST_F(XMLViewerTest, CopyNameValueSubtreeAndPath) {
  EXPECT_TRUE(Toon(kBoom, [](TXMLViewer& v) {
    v.LocateNode(v.tlXML->Node(2));
    v.KopieNaam();
    EXPECT_EQ(Clipboard().AsText(), "a11");
    // A row without children copies its bare text. One with children, such as b further on, copies
    // a document of its own with a declaration, CRLF line ends and two spaces of indent.
    v.KopieWaarde();
    EXPECT_EQ(Clipboard().AsText(), "x");
    v.KopieXPath();
    EXPECT_EQ(Clipboard().AsText(), "/a/a1/a11");
    v.LocateNode(v.tlXML->Node(4));
    v.KopieWaarde();
    EXPECT_EQ(Clipboard().AsText(), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<b>\r\n  <b1>z</b1>\r\n</b>");
  }));
}

TEST_F(XMLViewerTest, SearchLocatesTheMatchingRow) {
  // The rows are begin 0, AOW-uitkering 1, x 2 and y 3. Searching ignores case and looks in names
  // as well as values: row 1 matches by its name, row 3 by its value.
  EXPECT_TRUE(Toon("<r><begin/><AOW-uitkering>1</AOW-uitkering><x><y>aow</y></x></r>", [](TXMLViewer& v) {
    v.edZoek->SetCaption("aow");
    v.Zoek();
    EXPECT_EQ(v.tlXML->FocusedNode(), v.tlXML->Node(1));
    uint16_t f3 = VK_F3;
    v.Perform(WM_KEYDOWN, f3, 0);
    EXPECT_EQ(v.tlXML->FocusedNode(), v.tlXML->Node(3));
    // Row 1 no longer counts, as aow is just part of its name, and the current row is not matched
    // again.
    v.cbOmhoog->SetChecked(true);
    v.cbHeelWoord->SetChecked(true);
    v.Zoek();  // upward, whole word: nothing before; the row stays
    EXPECT_EQ(v.tlXML->FocusedNode(), v.tlXML->Node(3));
  }));
}

TEST_F(XMLViewerTest, SavingWritesTheFileUnchanged) {
  // A comment after the root, without a line end, would be lost or changed if the file were
  // rebuilt from the tree.
  const std::string inhoud = std::string(kBericht) + "<!-- einde -->";
  const std::string bestand = Bestand("bericht.xbrl", inhoud);
  const std::string kopie = map_ + "kopie.xbrl";
  ModaalTest::Actie([&](TCustomForm& f) {
    // The answer must be ready before Opslaan, which opens the file dialog at once.
    BestandDialoogTest::Antwoord(kopie);
    dynamic_cast<TXMLViewer&>(f).Opslaan();
    f.SetModalResult(mrCancel);
  });
  EXPECT_TRUE(ToonXmlBestand(nullptr, bestand));
  ASSERT_EQ(BestandDialoogTest::Getoond().size(), 1u);
  const TOpenDialog& d = BestandDialoogTest::Getoond()[0];
  EXPECT_EQ(d.Title, "Opslaan XML als");
  EXPECT_EQ(d.Filter, "XBRL (*.xbrl)|*.xbrl|XML (*.xml)|*.xml|alles|*.*");
  EXPECT_TRUE(d.OverwritePrompt);
  std::string gelezen;
  int fout = 0;
  ASSERT_TRUE(LeesBestand(kopie, gelezen, fout));
  EXPECT_EQ(gelezen, inhoud);
}

TEST_F(XMLViewerTest, AFileThatIsNoXmlIsReportedAndNotShown) {
  MeldingTest::Antwoord(mrOk);
  auto* v = Create<TXMLViewer>(nullptr);
  EXPECT_FALSE(v->ShowXMLFile(Bestand("kapot.xml", "<r><a></r>")));
  Free(v);
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  // Position 0 means that the message starts with this text; what follows it is left free.
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst.rfind("Fout in ShowXML:\r\nXML data is niet geldig.", 0), 0u);
}

}  // namespace
