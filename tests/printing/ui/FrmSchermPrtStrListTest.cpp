// The line-report preview offscreen on the test printer: a report of three
// documents run once in list mode, walked, zoomed, printed and saved as PDF.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorPanel.h"
#include "platform/FileDialog.h"
#include "platform/SchermMaten.h"
#include "platform/Simulatie.h"
#include "printing/ui/FrmSchermPrtStrList.h"
#include "printing/ui/VoorbeeldVlak.h"
#include "tests/printing/ui/VoorbeeldTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace platform;
using namespace voorbeeldtest;

namespace {

// A report of documents with the given page counts; page 2 of a document
// holds a shaded field.
class TTestLijstAf : public TfrmSchermPrtStrList {
 public:
  explicit TTestLijstAf(TComponent* owner) : TfrmSchermPrtStrList(owner) {}
  // Page counts per document. The default gives 5 pages in 3 documents: pages 1 and 2, pages 3 and
  // 4, and page 5.
  std::vector<int> paginas{2, 2, 1};
  int vullingen = 0;
  uint8_t opties = 0;
  // Fills the line list for the whole report in one go, with one VoerAfdrukUit per document. The
  // mode, output kind and file name are set before the first job, and the base method is called
  // when the list is complete.
  TfrmSchermPrtStrList* VulVoorbeeld() override {
    ++vullingen;
    Opties = opties;
    LijstModus = true;
    NieuweLijst = true;
    UitvoerSoort = uvScherm;
    UitvoerBestand = "/tmp/lijsten/rapport.pdf";
    for (size_t d = 0; d < paginas.size(); ++d) {
      // Set from the second document on: index 1 becomes document 2. For the first one the number
      // is left as it stands.
      if (d > 0) DocumentNummer = static_cast<int>(d) + 1;
      ResetPaginaKop();
      VoegPaginaKopToe("Kop " + std::to_string(d + 1));
      VoerAfdrukUit([&] {
        // A count of 0 skips the loop, so the document gets its header but no lines; the empty
        // report test depends on this.
        for (int p = 1; p <= paginas[d]; ++p) {
          PrintRegel("Document " + std::to_string(d + 1) + " pagina " + std::to_string(p));
          if (p == 2) PrintRegel(GearceerdVeld("  gearceerd"));
          PrintBlokEnSluitPagina();
        }
      });
    }
    return TfrmSchermPrtStrList::VulVoorbeeld();
  }
};

class LijstVoorbeeldTest : public VoorbeeldTest {
 protected:
  // Shows the preview modally; the action runs while it is shown, then OK.
  int Toon(const std::function<void(TTestLijstAf&)>& actie, std::vector<int> paginas = {2, 2, 1},
           uint8_t opties = 0) {
    auto* f = Create<TTestLijstAf>(nullptr);
    f->paginas = std::move(paginas);
    f->opties = opties;
    ModaalTest::Actie([&](TCustomForm&) {
      actie(*f);
      // Set after the action has returned, so the actions in these tests need not close the form,
      // and a later statement in them still sees an open preview.
      f->SetModalResult(mrOk);
    });
    const int r = f->ShowModal();
    f->Free();
    return r;
  }
};

// The page buttons as "<" (enabled), "<-" (disabled) or "" (hidden), then the
// page and document numbers.
std::string Navigatie(TTestLijstAf& f) {
  // A hidden button gives an underscore, so the positions in the text stay fixed: a single page
  // reads "_ _ _ _ 1/1 _".
  auto knop = [](TKorSpeedButton* k) { return !k->Visible() ? std::string("_") : k->Caption() + (k->Enabled() ? "" : "-"); };
  return knop(f.spbVorigePag) + " " + knop(f.spbVolgendePag) + " " + knop(f.spbVorigFormulier) + " " +
         knop(f.spbVolgendFormulier) + " " + f.LHuidigNum->Caption() + "/" + f.LLaatsteNum->Caption() + " " +
         (f.LHuidigBil->Visible() ? f.LHuidigBil->Caption() + "/" + f.LLaatsteBil->Caption() : "_");
}

// Keeps the line that names document and page and drops headers and shaded fields, so that two
// jobs can be compared by their pages.
std::vector<std::string> PaginaTeksten(const TTestPrinter& p) {
  std::vector<std::string> r;
  for (const std::string& t : p.Teksten())
    if (t.find("pagina") != std::string::npos) r.push_back(t);
  return r;
}

TEST_F(LijstVoorbeeldTest, PagesAndDocumentsAreWalkedByButtonsKeysAndTheWheel) {
  Toon([](TTestLijstAf& f) {
    EXPECT_EQ(f.Caption(), "Afdrukvoorbeeld op het scherm");
    EXPECT_EQ(f.vullingen, 1);
    EXPECT_EQ(f.LaatstePagina, 5);
    EXPECT_EQ(Navigatie(f), "<- > <<- >> 1/5 1/3");
    EXPECT_EQ(f.spbVorigePag->Hint(), "");
    EXPECT_EQ(f.spbVolgendePag->Hint(), "Volgende pagina (Pg Dn)");
    Simulatie::Toets(VK_NEXT, ssCtrl);
    // Ctrl with Page Down goes to the first page of the next document, which is page 3 because
    // document 1 has two pages.
    EXPECT_EQ(Navigatie(f), "< > << >> 3/5 2/3");
    EXPECT_EQ(f.spbVorigFormulier->Hint(), "Vorig document (Ctrl Pg Up)");
    Simulatie::Toets(VK_NEXT);
    EXPECT_EQ(Navigatie(f), "< > << >> 4/5 2/3");
    f.spbVolgendFormulier->Click();
    EXPECT_EQ(Navigatie(f), "< >- << >>- 5/5 3/3");
    EXPECT_EQ(f.spbVolgendFormulier->Hint(), "");
    // The wheel at the bottom of the last page changes nothing.
    TControlScrollBar& v = f.Vlak().ScrollBox->VertScrollBar();
    f.Vlak().NaarEinde();
    const int eind = v.Position();
    // Without a page taller than the box the end would be position 0, and the comparisons with it
    // below would prove nothing.
    ASSERT_GT(eind, 0);
    Simulatie::Wiel(*f.Vlak().ScrollBox, -120);
    EXPECT_EQ(v.Position(), eind);
    EXPECT_EQ(Navigatie(f), "< >- << >>- 5/5 3/3");
    // At the top the wheel up shows the previous page at its end.
    f.Vlak().NaarBegin();
    f.Scroll(120);
    EXPECT_EQ(Navigatie(f), "< > << >> 4/5 2/3");
    // Page 4 has the same size as page 5, so its end is the same scroll position.
    EXPECT_EQ(v.Position(), eind);
    // Three increments a notch.
    f.Scroll(120);
    EXPECT_EQ(v.Position(), eind - 3 * v.Increment);
    Simulatie::Toets(VK_PRIOR, ssCtrl);
    // From page 4, the second page of document 2, the step goes to the start of document 1 and not
    // to the start of document 2.
    EXPECT_EQ(Navigatie(f), "<- > <<- >> 1/5 1/3");
  });
}

TEST_F(LijstVoorbeeldTest, ThePreviewHasTheSharedParts) {
  Toon([&](TTestLijstAf& f) { ControleerGedeeldeDelen(f, &printer_); });
}

TEST_F(LijstVoorbeeldTest, OneDocumentHidesTheDocumentButtonsAndOnePageThePageButtons) {
  Toon([](TTestLijstAf& f) { EXPECT_EQ(Navigatie(f), "_ _ _ _ 1/1 _"); }, {1});
  Toon([](TTestLijstAf& f) {
    // With one document the document numbers and their label disappear together with the buttons,
    // while the page buttons remain because there are two pages.
    EXPECT_TRUE(f.EenDocument);
    EXPECT_EQ(Navigatie(f), "<- > _ _ 1/2 _");
    EXPECT_FALSE(f.lblHuidigDocument->Visible());
  }, {2});
}

TEST_F(LijstVoorbeeldTest, APageIsDrawnFromTheLinesAndTheMessageSizesThePanels) {
  Toon([](TTestLijstAf& f) {
    // 768 x 1056 screen pixels with offsets 8 and 9.
    EXPECT_EQ(f.Vlak().pBackGround->BoundsRect(), Bounds(0, 0, 784 + 20, 1074 + 20));
    EXPECT_EQ(f.Vlak().pImage->BoundsRect(), Bounds(10, 10, 784, 1074));
    EXPECT_EQ(f.Vlak().imVoorbeeld->BoundsRect(), Bounds(8, 9, 768, 1056));
    TBeeldInhoud p1 = LeesBeeld(*f.Vlak().imVoorbeeld);
    EXPECT_TRUE(p1.tekst);
    EXPECT_FALSE(p1.arcering);
    Simulatie::Toets(VK_NEXT);
    TBeeldInhoud p2 = LeesBeeld(*f.Vlak().imVoorbeeld);
    EXPECT_TRUE(p2.tekst);
    EXPECT_TRUE(p2.arcering);
    // Turning the page did not fill the report again: page 2 was drawn from the lines of the first
    // run.
    EXPECT_EQ(f.vullingen, 1);
    // The title is the file name part of UitvoerBestand, without its folder.
    EXPECT_EQ(PrinterTitel, "rapport.pdf");
    EXPECT_FALSE(Outputopen);
  });
}

TEST_F(LijstVoorbeeldTest, SmallFontAndLandscapeOptionsHoldWhileShownAndArePutBack) {
  Toon([&](TTestLijstAf& f) {
    EXPECT_EQ(printer_.Orientatie(), poLandscape);
    EXPECT_FALSE(KleinLetter);
    // The shared font table keeps its 10 points while the preview is shown; the small font is seen
    // in the items drawn on the printer below.
    EXPECT_EQ(RapportLettertypen[rfStandaard].Grootte, 10);
    Simulatie::Klik(*f.btnPrinten, 5, 5);
    // The shown document is the first of the two, with 2 pages; the single page of the second
    // stays out of the job.
    EXPECT_EQ(printer_.paginas, 2);
    // Drawn in the small font, 2 points less.
    bool klein = false;
    for (const TAfdrukItem& i : printer_.getekend)
      if (i.Soort == "tekst" && i.Tekst == "Document 1 pagina 1") klein = i.Font.Grootte == 8;
    EXPECT_TRUE(klein);
    // The reduction to 8 points lasted for the job alone. Were it left in the table, a next print
    // would start from the smaller size.
    EXPECT_EQ(RapportLettertypen[rfStandaard].Grootte, 10);
  }, {2, 1}, 2 | 8);
  // Checked after Toon has freed the form, because the orientation is held for as long as the
  // preview is shown.
  EXPECT_EQ(printer_.Orientatie(), poPortrait);
}

TEST_F(LijstVoorbeeldTest, TheWindowFitsThePageInTheWorkArea) {
  VasteSchermMaten maten(1600, 1300, 96);
  maten.ZetWerkGebied(Bounds(0, 40, 1600, 1260));
  ZetSchermMaten(&maten);
  Toon([&](TTestLijstAf& f) {
    // Too small: the whole area less 15 pixels. (The window system may shift
    // a window by its frame; positions are compared with each other.)
    maten.ZetWerkGebied(Bounds(0, 0, 700, 500));
    f.PasVensterAan();
    // The 15 pixels come off at both sides: 700 - 30 = 670 wide and 500 - 30 = 470 high.
    EXPECT_EQ(f.Width(), 670);
    EXPECT_EQ(f.Height(), 470);
    const int links = f.Left(), boven = f.Top();
    // The page is wider than the box: the horizontal bar moves the page.
    TControlScrollBar& h = f.Vlak().ScrollBox->HorzScrollBar();
    ASSERT_TRUE(h.IsScrollBarVisible());
    f.Vlak().Horizontaal(1);
    EXPECT_EQ(h.Position(), h.Increment);
    // The background moves left by as much as the bar moves right, so its left edge becomes
    // negative.
    EXPECT_EQ(f.Vlak().pBackGround->Left(), -h.Increment);
    // Large enough: the wanted size, centred.
    maten.ZetWerkGebied(Bounds(0, 40, 1600, 1260));
    f.PasVensterAan();
    const int breedte = 804 + ScrollBalkBreedte() + 2;
    const int hoogte = f.pOnder->Height() + 1094 + ScrollBalkBreedte() + 2;
    EXPECT_EQ(f.Width(), breedte);
    EXPECT_EQ(f.Height(), hoogte);
    // The usable width is 1600 - 30 = 1570. The 15 pixel margin and the shift by the window system
    // are in both positions and drop out of the difference, which leaves the centring. Vertically
    // the area also starts 40 lower, with 1260 - 30 = 1230 to centre in.
    EXPECT_EQ(f.Left() - links, (1570 - breedte) / 2);
    EXPECT_EQ(f.Top() - boven, 40 + (1230 - hoogte) / 2);
  });
  // The global pointer refers to the local object above, so it has to be cleared before this
  // function ends.
  ZetSchermMaten(nullptr);
}

TEST_F(LijstVoorbeeldTest, ZoomStepsAndTheFontClampedAt160) {
  Toon([](TTestLijstAf& f) {
    f.spbVergroten->Click();
    EXPECT_EQ(ZoomPercentage, 110);
    // Whole-number arithmetic: 768 * 110 / 100 gives 844, the fraction dropped.
    EXPECT_EQ(f.Vlak().imVoorbeeld->Picture().Width(), 768 * 110 / 100);
    f.spbSchaal100->Click();
    EXPECT_EQ(ZoomPercentage, 100);
    f.spbVerkleinen->Click();
    EXPECT_EQ(ZoomPercentage, 90);
    Simulatie::Toets(VK_SPACE);
    EXPECT_EQ(ZoomPercentage, 100);
    std::vector<int> stappen;
    for (int i = 0; i < 7; ++i) {
      Simulatie::Toets(VK_ADD);
      stappen.push_back(ZoomPercentage);
    }
    // 10 points: 11, 12, 13, 14 and 16 points; beyond 16 the font stays.
    EXPECT_EQ(stappen, (std::vector<int>{110, 121, 133, 146, 161, 160, 160}));
    Simulatie::Toets(VK_SUBTRACT);
    // Ten percent less than the clamped value: 160 * 90 / 100 = 144.
    EXPECT_EQ(ZoomPercentage, 144);
    // ZoomPercentage lives outside the form, so it is brought back to 100 before the preview goes.
    f.spbSchaal100->Click();
  });
}

TEST_F(LijstVoorbeeldTest, AnEmptyReportSaysSoAndCloses) {
  MeldingTest::Antwoord(mrOk);
  // Made without Toon, because Toon sets mrOk after the action and would hide the mrCancel that
  // the form gives itself.
  auto* f = Create<TTestLijstAf>(nullptr);
  f->paginas = {0};
  // Starts as true, so the check below also fails when the action has not run. It turns false if
  // the form is hidden or already has a modal result.
  bool open = true;
  ModaalTest::Actie([&](TCustomForm&) { open = f->Visible() && f->ModalResult() == 0; });
  EXPECT_EQ(f->ShowModal(), mrCancel);
  f->Free();
  EXPECT_FALSE(open);
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "Er zijn geen gegevens om te tonen");
}

TEST_F(LijstVoorbeeldTest, PrintingTheSecondDocumentPrintsExactlyItsPagesAndComesBack) {
  Toon([&](TTestLijstAf& f) {
    Simulatie::Toets(VK_NEXT, ssCtrl);
    // Moves on to the second page of document 2, so that the print has to go back to the
    // document's first page and afterwards return to page 4.
    Simulatie::Toets(VK_NEXT);
    Simulatie::Klik(*f.btnPrinten, 5, 5);
    EXPECT_EQ(printer_.paginas, 2);
    EXPECT_EQ(PaginaTeksten(printer_), (std::vector<std::string>{"Document 2 pagina 1", "Document 2 pagina 2"}));
    EXPECT_EQ(printer_.Titel(), "rapport.pdf");
    EXPECT_EQ(UitvoerSoort, uvScherm);
    EXPECT_EQ(Navigatie(f), "< > << >> 4/5 2/3");
    EXPECT_FALSE(AfdrukBezig);
  });
}

TEST_F(LijstVoorbeeldTest, ThePdfButtonWritesTheCurrentDocument) {
  const std::string pad = testsupport::NieuweMap("lijstpdf") + "/document.pdf";
  Toon([&](TTestLijstAf& f) {
    EXPECT_TRUE(f.btnPdf->Visible());
    BestandDialoogTest::Antwoord(pad);
    Simulatie::Klik(*f.btnPdf, 5, 5);
    ASSERT_EQ(BestandDialoogTest::Getoond().size(), 1u);
    EXPECT_EQ(BestandDialoogTest::Getoond()[0].Filter, "Pdf-bestand|*.pdf");
    EXPECT_EQ(BestandDialoogTest::Getoond()[0].FileName, "rapport.pdf");
    // The chosen path replaces the report's own file name, while the output kind returns to the
    // screen.
    EXPECT_EQ(UitvoerBestand, pad);
    EXPECT_EQ(UitvoerSoort, uvScherm);
    BestandDialoogTest::Antwoord("");
    Simulatie::Klik(*f.btnPdf, 5, 5);
  });
  // The second dialog was cancelled, so the file must still hold what the first save wrote.
  EXPECT_EQ(testsupport::LeesBestand(pad), "%PDF-test 2\n");
}

TEST_F(LijstVoorbeeldTest, APrintErrorReachesTheErrorBoundaryAndTheScreenComesBack) {
  Toon([&](TTestLijstAf& f) {
    // Makes the printer fail while the job is being set up, before a page is counted. The output
    // kind and the busy flag must be put back on this path too, or the preview would refuse
    // further moves.
    printer_.orientatieFout = true;
    MeldingTest::Antwoord(mrOk);
    Simulatie::Klik(*f.btnPrinten, 5, 5);
    ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
    EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "orientatie mislukt");
    EXPECT_EQ(UitvoerSoort, uvScherm);
    EXPECT_FALSE(AfdrukBezig);
    EXPECT_EQ(printer_.paginas, 0);
  });
}

TEST_F(LijstVoorbeeldTest, WhileAJobRunsMovesAndClosingAreRefused) {
  Toon([](TTestLijstAf& f) {
    AfdrukBezig = true;
    Simulatie::Toets(VK_NEXT);
    f.spbVolgendFormulier->Click();
    f.bbSluiten->Click();
    EXPECT_FALSE(ModaalTest::Sluit(f));
    EXPECT_EQ(f.ModalResult(), 0);
    EXPECT_EQ(Navigatie(f), "<- > <<- >> 1/5 1/3");
    // With the flag down the same key works at once, which shows that the flag was the reason for
    // the refusals. Toon also needs it down to close the form.
    AfdrukBezig = false;
    Simulatie::Toets(VK_NEXT);
    EXPECT_EQ(Navigatie(f), "< > <<- >> 2/5 1/3");
  });
}

}  // namespace
