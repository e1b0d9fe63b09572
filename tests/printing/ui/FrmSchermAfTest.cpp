// The page-mode preview offscreen on the test printer: the job run again for
// every page shown, drawing only that page; zoom, keys, wheel and printing.
#include <gtest/gtest.h>

#include <functional>

#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorPanel.h"
#include "platform/Simulatie.h"
#include "printing/ui/FrmSchermAf.h"
#include "printing/ui/VoorbeeldVlak.h"
#include "tests/printing/ui/VoorbeeldTestSupport.h"

using namespace platform;
using namespace voorbeeldtest;

namespace {

// A report of `paginas` pages in page mode; page 2 holds a shaded field.
class TTestPaginaAf : public TfrmSchermAf {
 public:
  explicit TTestPaginaAf(TComponent* owner) : TfrmSchermAf(owner) {}
  int paginas = 3;
  int runs = 0;
  bool foutOpPrinter = false;
  std::vector<int> soorten;
  // Stands in for a real report form: it is called again for a shown page, a zoom step or a print,
  // and records the output kind on entry. The globals are set before the job and the base method
  // comes last, so the base finds the finished run.
  void ToonNavigatie() override {
    ++runs;
    soorten.push_back(UitvoerSoort);
    // Thrown after the run is recorded but before VoerAfdrukUit, so the failing print shows up in
    // soorten although no job was started.
    if (foutOpPrinter && UitvoerSoort == uvPrinter) throw Exception("printer weg");
    LijstModus = false;
    ResetPaginaKop();
    VoerAfdrukUit([this] {
      for (int p = 1; p <= paginas; ++p) {
        PrintRegel("Rente pagina " + std::to_string(p));
        if (p == 2) PrintRegel(GearceerdVeld("  gearceerd"));
        // The last page is left open here and still counts: a report of 3 pages closes two of them
        // itself, and the print test finds 3 pages on the printer.
        if (p < paginas) PrintBlokEnSluitPagina();
      }
    });
    TfrmSchermAf::ToonNavigatie();
  }
};

class PaginaVoorbeeldTest : public VoorbeeldTest {
 protected:
  // The action is registered before ShowModal, which blocks until the form closes. The action has
  // to close the form itself, by a button or a modal result; the form is freed afterwards, so
  // nothing may keep a pointer to it.
  int Toon(const std::function<void(TTestPaginaAf&)>& actie, int paginas = 3) {
    auto* f = Create<TTestPaginaAf>(nullptr);
    f->paginas = paginas;
    ModaalTest::Actie([&](TCustomForm&) { actie(*f); });
    const int r = f->ShowModal();
    f->Free();
    return r;
  }
};

// Gives the navigation state as one text to compare: a minus behind an arrow marks a disabled
// button, so "< >- 3/3" is the last page of three.
std::string Navigatie(TTestPaginaAf& f) {
  return std::string(f.spbVorige->Enabled() ? "<" : "<-") + " " + (f.spbVolgende->Enabled() ? ">" : ">-") + " " +
         f.LHuidigNum->Caption() + "/" + f.LLaatsteNum->Caption();
}

TEST_F(PaginaVoorbeeldTest, EveryPageShownRunsTheJobOnceAndDrawsOnlyThatPage) {
  EXPECT_EQ(Toon([](TTestPaginaAf& f) {
              EXPECT_EQ(f.Caption(), "Afdrukvoorbeeld");
              EXPECT_EQ(f.runs, 1);
              EXPECT_EQ(Navigatie(f), "<- > 1/3");
              TBeeldInhoud p1 = LeesBeeld(*f.Vlak().imVoorbeeld);
              EXPECT_TRUE(p1.tekst);
              EXPECT_FALSE(p1.arcering);
              // The page is 768 x 1056 with offsets 8 and 9 on both sides, giving 784 x 1074; the
              // background adds 20, giving 804 x 1094.
              EXPECT_EQ(f.Vlak().pBackGround->BoundsRect(), Bounds(0, 0, 804, 1094));
              Simulatie::Toets(VK_NEXT);
              EXPECT_EQ(f.runs, 2);
              EXPECT_EQ(Navigatie(f), "< > 2/3");
              // Page 2 is the one page with shading, so finding it here and missing it on pages 1
              // and 3 proves that a run over the whole report draws a single page.
              EXPECT_TRUE(LeesBeeld(*f.Vlak().imVoorbeeld).arcering);
              f.spbVolgende->Click();
              EXPECT_EQ(Navigatie(f), "< >- 3/3");
              EXPECT_FALSE(LeesBeeld(*f.Vlak().imVoorbeeld).arcering);
              // Page Down and the wheel at the end: no next document, nothing happens.
              Simulatie::Toets(VK_NEXT);
              f.Vlak().NaarEinde();
              Simulatie::Wiel(*f.Vlak().ScrollBox, -120);
              EXPECT_EQ(f.runs, 3);
              // Wheel up at the top: the previous page at its end.
              f.Vlak().NaarBegin();
              // The scroll position has to be at the top first, because a wheel turn away from the
              // edge scrolls within the page instead of changing it.
              f.Scroll(120);
              EXPECT_EQ(Navigatie(f), "< > 2/3");
              EXPECT_GT(f.Vlak().ScrollBox->VertScrollBar().Position(), 0);
              Simulatie::Toets(VK_PRIOR);
              EXPECT_EQ(Navigatie(f), "<- > 1/3");
              // Five runs: the first show, pages 2 and 3, then back to 2 and to 1. The refused
              // moves at the end of the report added none.
              EXPECT_EQ(f.soorten, std::vector<int>(5, uvScherm));
              f.ButPrnAnnuleer->Click();
            }),
            mrOk);
}

TEST_F(PaginaVoorbeeldTest, ThePreviewHasTheSharedParts) {
  Toon([&](TTestPaginaAf& f) {
    ControleerGedeeldeDelen(f, &printer_);
    f.ButPrnAnnuleer->Click();
  });
}

TEST_F(PaginaVoorbeeldTest, AOnePageReportDisablesBothPageButtons) {
  Toon([](TTestPaginaAf& f) {
    EXPECT_EQ(Navigatie(f), "<- >- 1/1");
    Simulatie::Toets(VK_NEXT);
    EXPECT_EQ(f.runs, 1);
    f.ButPrnAnnuleer->Click();
  }, 1);
}

// The glyph's pixels in reading order, as one text to compare pictures by.
std::string Pixels(const TBitmap& b) {
  // The comma keeps neighbouring values apart; without it 1 and 23 would read the same as 12 and
  // 3.
  std::string uit;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) uit += std::to_string(b.Pixel(x, y)) + ",";
  return uit;
}

TEST_F(PaginaVoorbeeldTest, TheThreeZoomButtonsShowAPictureEachAndOnScreen) {
  Toon([](TTestPaginaAf& f) {
    std::vector<std::string> plaatjes;
    for (TSpeedButton* k : {f.spbVerkleinen, f.spbVergroten, f.spbSchaal100}) {
      ASSERT_FALSE(k->Glyph().Empty()) << k->Hint();
      plaatjes.push_back(Pixels(k->Glyph()));
      // Painted on the form: the button's place holds dark pixels of its picture.
      TBitmap beeld(f.Width(), f.Height());
      f.PaintTo(beeld.Canvas(), 0, 0);
      // Both corners are taken in screen coordinates, so their difference is the button's place
      // inside the form's bitmap, however deeply the button is nested in panels.
      const TPoint p = k->ClientToScreen(Point(0, 0)), o = f.ClientToScreen(Point(0, 0));
      int donker = 0;
      for (int y = p.Y - o.Y; y < p.Y - o.Y + k->Height(); ++y)
        for (int x = p.X - o.X; x < p.X - o.X + k->Width(); ++x) {
          const int32_t rgb = ColorToRGB(beeld.Pixel(x, y));
          // Dark means that the three colour channels add up to less than 300: a pixel of 90, 90,
          // 90 gives 270 and counts, a light grey of 192 gives 576 and does not.
          if ((rgb & 0xFF) + ((rgb >> 8) & 0xFF) + ((rgb >> 16) & 0xFF) < 3 * 100) ++donker;
        }
      EXPECT_GT(donker, 10) << k->Hint();
    }
    EXPECT_NE(plaatjes[0], plaatjes[1]);
    EXPECT_NE(plaatjes[1], plaatjes[2]);
    EXPECT_NE(plaatjes[0], plaatjes[2]);
    f.ButPrnAnnuleer->Click();
  });
}

TEST_F(PaginaVoorbeeldTest, ZoomStepsRedrawThePage) {
  Toon([](TTestPaginaAf& f) {
    f.spbVergroten->Click();
    EXPECT_EQ(ZoomPercentage, 111);
    // A zoom step costs a new run in this mode, where the line preview redraws from the lines it
    // kept.
    EXPECT_EQ(f.runs, 2);
    f.spbSchaal100->Click();
    EXPECT_EQ(ZoomPercentage, 100);
    Simulatie::Toets(VK_SUBTRACT);
    EXPECT_EQ(ZoomPercentage, 90);
    Simulatie::Toets(VK_OEM_PLUS);
    EXPECT_EQ(ZoomPercentage, 100);
    f.ButPrnAnnuleer->Click();
  });
}

TEST_F(PaginaVoorbeeldTest, BothPrintButtonsPrintTheWholeReportAndReturnToTheScreen) {
  Toon([&](TTestPaginaAf& f) {
    Simulatie::Klik(*f.Printen1, 5, 5);
    EXPECT_EQ(printer_.paginas, 3);
    EXPECT_EQ(UitvoerSoort, uvScherm);
    // Zeroed so that the 3 pages expected below can come from the second button's job alone.
    printer_.paginas = 0;
    Simulatie::Klik(*f.Printen2, 5, 5);
    EXPECT_EQ(printer_.paginas, 3);
    EXPECT_EQ(UitvoerSoort, uvScherm);
    // One screen run followed by two printer runs: going back to the screen restores the output
    // kind without running the job a third time for the picture.
    EXPECT_EQ(f.soorten, (std::vector<int>{uvScherm, uvPrinter, uvPrinter}));
    f.ButPrnAnnuleer->Click();
  });
}

TEST_F(PaginaVoorbeeldTest, APrintErrorIsReportedAndTheOutputKindIsTheScreenAgain) {
  Toon([&](TTestPaginaAf& f) {
    f.foutOpPrinter = true;
    MeldingTest::Antwoord(mrOk);
    Simulatie::Klik(*f.Printen1, 5, 5);
    ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
    EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "printer weg");
    EXPECT_EQ(UitvoerSoort, uvScherm);
    f.ButPrnAnnuleer->Click();
  });
}

TEST_F(PaginaVoorbeeldTest, WhileAJobRunsMovesPrintingAndClosingAreRefused) {
  Toon([&](TTestPaginaAf& f) {
    // The flag is raised by hand, as if a job were under way; the page, print, zoom and close
    // actions that follow must then leave the state untouched.
    AfdrukBezig = true;
    Simulatie::Toets(VK_NEXT);
    f.Printen1->Click();
    f.spbVergroten->Click();
    f.ButPrnAnnuleer->Click();
    EXPECT_FALSE(ModaalTest::Sluit(f));
    EXPECT_EQ(f.runs, 1);
    EXPECT_EQ(ZoomPercentage, 100);
    EXPECT_EQ(UitvoerSoort, uvScherm);
    // Lowered before the modal result is set, since closing is refused while the flag is up.
    AfdrukBezig = false;
    f.SetModalResult(mrOk);
  });
}

}  // namespace
