// The almanac PDF reader: loading a scrambled data file, the contents tree,
// destinations, page history, search, zoom, tools, copying and printing.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/Clipboard.h"
#include "platform/MessageDlg.h"
#include "platform/PrinterAfbeelding.h"
#include "platform/Simulatie.h"
#include "tests/tools/TarvokProef.h"
#include "tools/KorPdfReader.h"

namespace {

using namespace platform;

// Drives one TPDFReaderDlg through its methods, controls and simulated keys, against small PDF
// documents that SetUp writes as scrambled data files. A settings file couples almanac codes to
// those files, and ToonDocument takes a code and a destination name from it to a page in the
// viewer. The tests then read the result back from the viewer, the contents tree, the page history
// and the clipboard. Page numbers and search hits in the expectations follow from AlmanakDocument,
// so a change of its text or headings changes them too.
class PdfReader : public ::testing::Test {
 protected:
  // TIB2022 and IB22 share one data file, so a test can change the length of the code while the
  // pages stay the same. TSV2022 points to plain text, for the failing load.
  void SetUp() override {
    map = testsupport::NieuweMap("pdfreader");
    tarvoktest::SchrijfDataBestand(map + "/ib.dat", pdftest::PdfBytes(pdftest::AlmanakDocument()));
    pdftest::TDocument lh;
    lh.paginas = {{"Loonheffingen"}, {"Werkkostenregeling"}};
    lh.koppen = {{"Werkkosten", 2, {}}};
    lh.bestemmingen = {{"lh_wkr", 2}};
    tarvoktest::SchrijfDataBestand(map + "/lh.dat", pdftest::PdfBytes(lh));
    tarvoktest::SchrijfDataBestand(map + "/geen.dat", "Dit is geen PDF-document.");
    tarvoktest::SchrijfAlmanakIni("[TIB2022]\r\nTitel=Tarvok Inkomstenbelasting\r\nDatabestand=" + map +
                                  "/ib.dat\r\n[TLH2022]\r\nDatabestand=" + map + "/lh.dat\r\n[IB22]\r\nDatabestand=" +
                                  map + "/ib.dat\r\n[TSV2022]\r\nDatabestand=" + map + "/geen.dat\r\n");
    // The dialog has no owner, so TearDown has to free it.
    dlg = Create<TPDFReaderDlg>(nullptr);
  }
  // The settings file goes as well, so that the next test does not find the codes of this one. A
  // test may have removed it already; the failing result of std::remove is ignored.
  void TearDown() override {
    dlg->Free();
    std::remove(AlmanakIniPad().c_str());
  }
  TPdfViewer& Viewer() { return *dlg->Viewer(); }
  std::string map;
  TPDFReaderDlg* dlg = nullptr;
};

TEST_F(PdfReader, OpeningATopicShowsItsPageWithTheOutlineAsTree) {
  EXPECT_TRUE(dlg->HeeftDocument("TIB2022"));
  EXPECT_FALSE(dlg->HeeftDocument("TXX2022"));
  EXPECT_FALSE(dlg->HeeftDocument(" "));
  ASSERT_TRUE(dlg->ToonDocument("TIB2022", "ib_auto"));
  EXPECT_TRUE(dlg->Visible());
  EXPECT_EQ(dlg->Caption(), "Tarvok Inkomstenbelasting");
  EXPECT_EQ(dlg->GeladenBestand(), map + "/ib.dat");
  EXPECT_EQ(Viewer().PageCount(), 5);
  // The destination ib_auto lies on page 2 of the five.
  EXPECT_EQ(Viewer().CurrentPage(), 2);

  // The root item is left out; a shallower heading climbs back to the top.
  TTreeView& boom = *dlg->tvInhoud;
  // Two headings under "Auto" and three at the top make five nodes.
  ASSERT_EQ(boom.Count(), 5);
  EXPECT_EQ(boom.Node(0)->Text(), "Auto");
  EXPECT_EQ(boom.Node(1)->Text(), "Bijtelling auto");
  EXPECT_EQ(boom.Node(1)->Parent(), boom.Node(0));
  // The title in the file holds the byte 0x85, a dash in the PDF text encoding; the tree shows a
  // plain hyphen.
  EXPECT_EQ(boom.Node(2)->Text(), "Bestelauto - regels");
  EXPECT_EQ(boom.Node(2)->Parent(), boom.Node(0));
  EXPECT_EQ(boom.Node(3)->Text(), "Reiskosten");
  EXPECT_EQ(boom.Node(3)->Parent(), nullptr);
  EXPECT_EQ(boom.Node(4)->Level(), 0);
  // Titels keeps the tab of the outline title, where the node text has a space.
  EXPECT_EQ(dlg->Titels()[1], "Bijtelling\tauto");

  // Selecting a node is enough to move the viewer: node 4 is "Thuiswerken" on page 5, node 2 the
  // heading for page 3.
  boom.SetSelected(boom.Node(4));
  EXPECT_EQ(Viewer().CurrentPage(), 5);
  boom.SetSelected(boom.Node(2));
  EXPECT_EQ(Viewer().CurrentPage(), 3);
}

TEST_F(PdfReader, ASecondTopicJumpsWithoutReloadingAndTheHistoryMovesBackAndForth) {
  ASSERT_TRUE(dlg->ToonDocument("TIB2022", "ib_auto"));
  // A rebuilt tree would have the same texts, so the node's address is compared instead.
  TTreeNode* eerste = dlg->tvInhoud->Node(0);
  ASSERT_TRUE(dlg->ToonDocument("TIB2022", "ib_reis"));
  EXPECT_EQ(dlg->tvInhoud->Node(0), eerste);  // not rebuilt
  EXPECT_EQ(Viewer().CurrentPage(), 4);
  // The history holds page numbers, and a jump within the loaded document adds one.
  EXPECT_EQ(dlg->Historie(), (std::vector<int>{2, 4}));
  EXPECT_TRUE(dlg->sbBefore->Enabled());
  EXPECT_FALSE(dlg->sbNext->Enabled());

  dlg->VorigScherm();
  EXPECT_EQ(Viewer().CurrentPage(), 2);
  EXPECT_FALSE(dlg->sbBefore->Enabled());
  EXPECT_TRUE(dlg->sbNext->Enabled());
  dlg->VorigScherm();  // at the start
  EXPECT_EQ(dlg->HistorieIndex(), 0);
  dlg->VolgendScherm();
  EXPECT_EQ(Viewer().CurrentPage(), 4);
  EXPECT_FALSE(dlg->sbNext->Enabled());

  // Back, then elsewhere: the entries after the current one go.
  dlg->VorigScherm();
  // A page set on the viewer itself is recorded too. With {2, 4} and the position on 2, the 4 is
  // dropped and 5 appended.
  Viewer().SetCurrentPage(5);
  EXPECT_EQ(dlg->Historie(), (std::vector<int>{2, 5}));

  // Another almanac's data file is loaded anew and its history starts empty.
  ASSERT_TRUE(dlg->ToonDocument("TLH2022", "lh_wkr"));
  EXPECT_EQ(dlg->GeladenBestand(), map + "/lh.dat");
  EXPECT_EQ(Viewer().CurrentPage(), 2);
  EXPECT_EQ(dlg->Historie(), (std::vector<int>{2}));
  EXPECT_EQ(dlg->tvInhoud->Count(), 1);
}

TEST_F(PdfReader, SearchFindsTheNextOccurrenceUntilThePageIsChangedByHand) {
  ASSERT_TRUE(dlg->ToonDocument("TIB2022", ""));
  // The spaces around the word are trimmed before the search and the field shows the trimmed word.
  dlg->edZoeken->SetText("  bijtelling ");
  dlg->Zoeken();
  EXPECT_EQ(dlg->edZoeken->Text(), "bijtelling");
  EXPECT_EQ(Viewer().CurrentPage(), 2);
  // Case is ignored in the search, and the selection returns the letters of the page. The capital
  // therefore tells the heading of page 2 from the second hit, in the line below it.
  EXPECT_EQ(Viewer().SelectedText(), "Bijtelling");
  dlg->Zoeken();
  EXPECT_EQ(Viewer().CurrentPage(), 2);
  EXPECT_EQ(Viewer().SelectedText(), "bijtelling");
  dlg->Zoeken();
  EXPECT_EQ(Viewer().CurrentPage(), 3);
  Viewer().SetCurrentPage(5);
  dlg->Zoeken();
  // Page 5 contains the word as well. Landing on page 2 shows that the search began again at the
  // start of the document and did not go on from the page set by hand.
  EXPECT_EQ(Viewer().CurrentPage(), 2);
  // A blank search field leaves the page as it is.
  dlg->edZoeken->SetText("   ");
  dlg->Zoeken();
  EXPECT_EQ(Viewer().CurrentPage(), 2);
}

TEST_F(PdfReader, ZoomStopsAt50And200AndAZoomChangeTakesTheScrollTool) {
  ASSERT_TRUE(dlg->ToonDocument("TIB2022", "ib_auto"));
  int breedte = Viewer().PaginaBreedte();
  dlg->ZetTool(vtTekstSelectie);
  EXPECT_TRUE(dlg->sbTextSelect->Down());
  // More steps than the range needs, so that the lower limit itself is reached and held.
  for (int i = 0; i < 10; ++i) dlg->Uitzoomen();
  EXPECT_EQ(dlg->ZoomProcent(), 50);
  EXPECT_EQ(Viewer().Zoom(), 50);
  // One pixel of room for rounding the halved width.
  EXPECT_NEAR(Viewer().PaginaBreedte(), breedte / 2, 1);
  EXPECT_EQ(Viewer().ViewerTool(), vtScroll);
  EXPECT_TRUE(dlg->sbScroll->Down());
  for (int i = 0; i < 20; ++i) dlg->Inzoomen();
  EXPECT_EQ(dlg->ZoomProcent(), 200);
  dlg->NormaalZoom();
  EXPECT_EQ(Viewer().Zoom(), 100);
}

TEST_F(PdfReader, CopyingAddsTheRightsNoticeOfTheAlmanacsYear) {
  ASSERT_TRUE(dlg->ToonDocument("TIB2022", "ib_reis"));
  // Known text on the clipboard shows whether a copy without a selection leaves it alone.
  Clipboard().SetAsText("oud");
  dlg->KopieerTekst();  // nothing selected
  EXPECT_EQ(Clipboard().AsText(), "oud");
  ASSERT_TRUE(Viewer().FindText("vergoeding"));
  dlg->KopieerTekst();
  EXPECT_EQ(Clipboard().AsText(), "Vergoeding\r\n\r\n\xA9 2022 Pellion Uitgevers");

  // A code of 4 characters gives a notice without year.
  dlg->Hide();
  // The same data file under a shorter code. In the notice the place of the year stays empty,
  // which leaves two spaces after the sign.
  ASSERT_TRUE(dlg->ToonDocument("IB22", "ib_reis"));
  // The select tool: the text inside a dragged rectangle.
  Viewer().SelecteerRechthoek(Rect(0, 0, Viewer().PaginaBreedte(), 60));
  // The first line stands 40 points below the top of the page and the second 20 points lower, so
  // the strip catches the heading alone.
  EXPECT_EQ(Viewer().SelectedText(), "Reiskosten");
  dlg->KopieerTekst();
  EXPECT_EQ(Clipboard().AsText(), "Reiskosten\r\n\r\n\xA9  Pellion Uitgevers");

  // The context menu offers the copy only with the select tool and a selection.
  dlg->ZetTool(vtScroll);
  // The handler is called directly, since it sets the state of the menu items just before the menu
  // would appear.
  dlg->pmViewer->OnPopup(dlg->pmViewer);
  EXPECT_FALSE(dlg->miKopie->Enabled);
  dlg->ZetTool(vtTekstSelectie);
  dlg->pmViewer->OnPopup(dlg->pmViewer);
  EXPECT_TRUE(dlg->miKopie->Enabled);
}

TEST_F(PdfReader, DataThatIsNoPdfGivesAMessageAndNoWindow) {
  // The answer is queued before the call that shows the message.
  MeldingTest::Antwoord(mrOk);
  EXPECT_FALSE(dlg->ToonDocument("TSV2022", "x"));
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst,
            "Het bestand " + map + "/geen.dat bevat geen document dat getoond kan worden.");
  EXPECT_FALSE(dlg->Visible());
  EXPECT_FALSE(Viewer().HeeftDocument());
  // Without a settings file the reader has nothing.
  std::remove(AlmanakIniPad().c_str());
  // The code worked as long as the settings file was there, so removing the file also takes effect
  // on a dialog that exists already.
  EXPECT_FALSE(dlg->ToonDocument("TIB2022", "ib_auto"));
  EXPECT_FALSE(dlg->HeeftDocument("TIB2022"));
}

TEST_F(PdfReader, TitleGradientTreeFontAndPrinting) {
  ASSERT_TRUE(dlg->ToonDocument("TIB2022", "ib_auto"));
  TBitmap& beeld = dlg->Image1->Picture();
  ASSERT_EQ(beeld.Width(), dlg->Image1->Width());
  EXPECT_EQ(beeld.Height(), dlg->Image1->Height() + 1);
  // The gradient starts at the left in the colour of the button panel and ends at the right in the
  // title colour of the almanac.
  EXPECT_EQ(ColorToRGB(beeld.Pixel(0, 0)), ColorToRGB(dlg->pButtons->Color()));
  TColor rechts = ColorToRGB(beeld.Pixel(beeld.Width() - 1, 0));
  TColor titel = ColorToRGB(TPDFReaderDlg::TitelKleur("TIB2022"));
  // Each of the three colour bytes is compared apart, with room for 2 because the last step of the
  // gradient need not hit the colour exactly.
  for (int k = 0; k < 3; ++k) EXPECT_NEAR((rechts >> (8 * k)) & 0xFF, (titel >> (8 * k)) & 0xFF, 2);

  // Thirty steps either way run past the limits of 20 and 8.
  for (int i = 0; i < 30; ++i) dlg->GroterLetter();
  EXPECT_EQ(dlg->tvInhoud->Font().Size(), 20);
  for (int i = 0; i < 30; ++i) dlg->KleinerLetter();
  EXPECT_EQ(dlg->tvInhoud->Font().Size(), 8);

  // Pages are caught as pictures while this is on. Earlier catches are wiped first, so the count
  // below is that of this print run.
  PrinterAfbeeldingTest::Vang(true);
  PrinterAfbeeldingTest::Wis();
  dlg->Afdrukken();
  PrinterAfbeeldingTest::Vang(false);
  EXPECT_EQ(PrinterAfbeeldingTest::Gevangen().size(), 5u);
  EXPECT_EQ(dlg->pStatus->Caption(), "Printing 5 of 5");
}

TEST_F(PdfReader, TheKeysOfTheWindowTheSearchFieldAndTheViewer) {
  ASSERT_TRUE(dlg->ToonDocument("TIB2022", "ib_auto"));
  // With the focus in the search field the page keys still turn the pages of the viewer.
  dlg->edZoeken->SetFocus();
  Simulatie::Toets(VK_NEXT);
  EXPECT_EQ(Viewer().CurrentPage(), 3);
  Simulatie::Toets(VK_PRIOR);
  EXPECT_EQ(Viewer().CurrentPage(), 2);
  Simulatie::Typ("reiskosten");
  Simulatie::Toets(VK_RETURN);
  EXPECT_EQ(Viewer().CurrentPage(), 4);
  Simulatie::Toets('T', ssCtrl);
  EXPECT_EQ(Viewer().ViewerTool(), vtTekstSelectie);
  Simulatie::Toets('H', ssCtrl);
  EXPECT_EQ(Viewer().ViewerTool(), vtScroll);
  Clipboard().SetAsText("");
  // The focus is still in the search field, yet the copy takes the viewer's selection, left there
  // by the search.
  Simulatie::Toets('C', ssCtrl);
  EXPECT_EQ(Clipboard().AsText(), "Reiskosten\r\n\r\n\xA9 2022 Pellion Uitgevers");
  // Plain letters would be typed into the search field, so the viewer gets the focus first.
  Viewer().SetFocus();
  Simulatie::Toets('Z', 0, 'z');
  EXPECT_EQ(Viewer().ViewerTool(), 11);
  Simulatie::Toets('G', 0, 'g');
  EXPECT_EQ(Viewer().ViewerTool(), 257);
  Simulatie::Toets(VK_END);
  EXPECT_EQ(Viewer().CurrentPage(), 5);
}

TEST(PdfReaderTitel, CleanTitles) {
  // Tab, return, vertical tab and line feed each become a space, the Windows dash 0x96 becomes a
  // hyphen, and the ends are trimmed.
  EXPECT_EQ(TPDFReaderDlg::SchoneTitel("  Een\ttwee\rdrie\x0bvier\nvijf \x96 zes "), "Een twee drie vier vijf - zes");
}

}  // namespace
