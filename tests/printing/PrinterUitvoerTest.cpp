// The canvas outputs on the test printer: measuring, the zoomed font, the
// grid, boxes, fills and shading, the printer and font checks, and PDF.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/MessageDlg.h"
#include "platform/core/TestPrinter.h"
#include "printing/PdfWriter.h"
#include "printing/PrinterUitvoer.h"
#include "printing/Rapport.h"
#include "printing/RegelCodes.h"
#include "tests/support/TestSupport.h"

using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;

namespace {

// Drives the report output onto a recording test printer and compares what was drawn, called and
// reported with exact values. SetUp runs the three module starts and puts printer_ in place of the
// current printer. Tests of single drawing routines then call OpCanvas for a bare canvas, while
// tests of whole jobs set UitvoerSoort and its companions and go through OpenUitvoer or
// VoerAfdrukUit. Most settings are globals, so they must be set before the output opens. An answer
// to an expected message is given with Antwoord before the call that raises it, and Getoond shows
// the messages afterwards.
class PrinterUitvoerTest : public testing::Test {
 protected:
  void SetUp() override {
    RapportModuleStart();
    UitvoerModuleStart();
    PrinterUitvoerStart();
    oud_ = platform::ZetPrinter(&printer_);
    platform::MeldingTest::Wis();
  }
  void TearDown() override {
    // A test that stops halfway through a failed ASSERT can leave the output open. It is closed
    // while printer_ is still the selected printer, and only then is the old printer put back.
    if (Outputopen) SluitUitvoer();
    platform::ZetPrinter(oud_);
  }
  // A canvas of the test printer for the drawing routines.
  void OpCanvas(long double breedte, int hoogte) {
    // The canvas writes into the same list as the printer, so Items and getekend see its drawing
    // too. TekenBreedte and RegelHoogte are set by hand here, which lets a test choose round
    // numbers instead of measured ones.
    canvas_ = std::make_unique<platform::TTestCanvas>(600, 600, &printer_.getekend, nullptr);
    OutputCanvas = canvas_.get();
    TekenBreedte = breedte;
    RegelHoogte = hoogte;
  }
  std::vector<platform::TAfdrukItem> Items(const std::string& soort) {
    std::vector<platform::TAfdrukItem> r;
    for (const auto& i : printer_.getekend)
      if (i.Soort == soort) r.push_back(i);
    return r;
  }
  // Declared before canvas_, because the canvas holds a pointer to the getekend list in here.
  // Members are destroyed in reverse order, so the canvas goes first.
  platform::TTestPrinter printer_;
  platform::TPrinter* oud_ = nullptr;
  std::unique_ptr<platform::TTestCanvas> canvas_;
};

TEST_F(PrinterUitvoerTest, MeasuresTheSelectedPrinterOrTheStandardPage) {
  // Arial 10 at 96 dpi: 13 high with 1 leading; at 600 dpi 41 wide.
  MeetPrinter();
  EXPECT_EQ(Meting.RegelHoogteScherm, 14);
  EXPECT_EQ(Meting.LeadingScherm, 1);
  EXPECT_EQ(Meting.TekenBreedtePrinter, 41);
  // Paper sizes go from printer to screen pixels: 4800 * 96 / 600 = 768 wide and 6600 * 96 / 600 =
  // 1056 high.
  EXPECT_EQ(Meting.PaginaBreedteScherm, 768);
  EXPECT_EQ(Meting.PaginaHoogteScherm, 1056);
  EXPECT_EQ(Meting.OffsetXScherm, 8);
  // The fraction is cut off, not rounded: 60 * 96 / 600 = 9.6 becomes 9.
  EXPECT_EQ(Meting.OffsetYScherm, 9);
  // Only whole lines count: 1056 / 14 = 75.4 gives 75.
  EXPECT_EQ(RegelsPerPagina, 75);
  EXPECT_DOUBLE_EQ(static_cast<double>(Meting.TekenBreedteScherm), 96.0 * 41 / 600);
  // The printer's line height is scaled up from the screen's: 14 * 600 / 96 = 87.5, cut to 87. The
  // leading goes the same way, from 6.25 to 6.
  EXPECT_EQ(Meting.RegelHoogtePrinter, 87);
  EXPECT_EQ(Meting.LeadingPrinter, 6);
  // The Rtf values are in twips, 1440 to the inch. The margins come from the printer's own pixels:
  // 50 * 1440 / 600 = 120 and 60 * 1440 / 600 = 144. The screen offset, already cut to 9, would
  // have given 135 for the top.
  EXPECT_EQ(RtfMargeLinks, 120);
  EXPECT_EQ(RtfMargeBoven, 144);
  EXPECT_EQ(RtfTekenWijdte, 98);
  // The line height does come from the screen: 14 pixels of 15 twips are 210, where the cut
  // printer height of 87 would end below 209.
  EXPECT_EQ(RtfRegelHoogte, 210);

  WysiwygAan = false;
  // With WysiwygAan off these sizes must have no effect: the resolution stays 600 and the standard
  // page height of 6831 is used, which is 1092 screen pixels or 78 lines.
  printer_.maten = {1200, 1200, 0, 0, 9000, 9000};
  MeetPrinter();
  EXPECT_EQ(Meting.Printer.ResolutieX, 600);
  EXPECT_EQ(Meting.PaginaHoogteScherm, 6831 * 96 / 600);
  EXPECT_EQ(RegelsPerPagina, 1092 / 14);
  // The standard page turns with the orientation, so its long side of 6831 becomes the width.
  printer_.SetOrientatie(platform::poLandscape);
  MeetPrinter();
  EXPECT_EQ(Meting.Printer.PaginaBreedte, 6831);
  EXPECT_TRUE(Getoond().empty());

  // Metrics that cannot be read: measured on sample texts.
  WysiwygAan = true;
  // Without readable metrics there is no leading to add, so the line height is the bare 13 instead
  // of 14.
  printer_.metriekLeesbaar = false;
  printer_.maten = {600, 600, 50, 60, 4800, 6600};
  MeetPrinter();
  EXPECT_EQ(Meting.RegelHoogteScherm, 13);
  EXPECT_EQ(Meting.LeadingScherm, 0);
}

TEST_F(PrinterUitvoerTest, BadPrinterDataIsReportedAndTheStandardPageUsed) {
  // Each case breaks one value and leaves the rest valid, so the message must name exactly that
  // value. The last one has good sizes but fails on the device context.
  struct Geval {
    platform::TPrinterMaten maten;
    bool contextFout;
    std::string tekst;
  } gevallen[] = {
      {{600, 50, 0, 0, 4800, 6600}, false, "PrinterYResolutie: 50"},
      {{20000, 600, 0, 0, 4800, 6600}, false, "PrinterXResolutie: 20000"},
      {{600, 600, -1, 0, 4800, 6600}, false, "PrinterXmarge: -1"},
      {{600, 600, 0, -3, 4800, 6600}, false, "PrinterYmarge: -3"},
      {{600, 600, 0, 0, 4800, 6600}, true, "Kon Printer Device Context niet maken:\r\nGeen toegang tot de printer"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    platform::MeldingTest::Wis();
    printer_.maten = g.maten;
    printer_.contextFout = g.contextFout;
    Antwoord(platform::mrOk);
    MeetPrinter();
    ASSERT_EQ(Getoond().size(), 1u);
    EXPECT_EQ(Getoond()[0].tekst,
              "Fout bij ophalen gegevens printer:\r\n" + g.tekst +
                  "\r\n\r\nGa naar in menu Bestand naar Afdrukinstellingen, \r\nen verwijder het vinkje bij \r\n"
                  "\"De papierafmetingen van de printer gebruiken\"");
    // The bad values are dropped as a whole: after the message the standard page counts, also for
    // the fields that were valid in the case.
    EXPECT_EQ(Meting.Printer.ResolutieX, 600);
    EXPECT_EQ(Meting.Printer.PaginaHoogte, 6831);
    EXPECT_EQ(Meting.Printer.OffsetX, 100);
  }
}

TEST_F(PrinterUitvoerTest, MaxopPaginaKeepsTheReserveAndAtLeastOneLineUnderTheHeader) {
  struct Geval {
    int paginaHoogte, onderMarge, kopRegels, max;
  } gevallen[] = {
      {6600, 0, 0, 72},   // 75 lines, reserve 3
      {6600, 10, 0, 65},  // the bottom margin beats the reserve
      {100, 0, 3, 4},     // a tiny page: the header and one line
  };
  for (const Geval& g : gevallen) {
    printer_.maten.PaginaHoogte = g.paginaHoogte;
    OnderMarge = g.onderMarge;
    KopRegels = g.kopRegels;
    UitvoerSoort = uvPrinter;
    // The page is measured again on opening, so the changed paper height only counts from here.
    // Closing at the end of each round lets the next case start afresh.
    ASSERT_TRUE(OpenUitvoer());
    EXPECT_EQ(MaxopPagina(), g.max) << g.paginaHoogte << " " << g.onderMarge;
    SluitUitvoer();
  }
}

TEST_F(PrinterUitvoerTest, TheScreenFontFollowsTheZoomWithinFiveAndSixteenPoints) {
  struct Geval {
    int zoom, grootte, nieuweZoom;
  } gevallen[] = {{200, 16, 160}, {40, 5, 50}, {100, 10, 100}, {150, 15, 150}};
  OpCanvas(10, 20);
  UitvoerSoort = uvScherm;
  for (const Geval& g : gevallen) {
    ZoomPercentage = g.zoom;
    // The expected ZoomPercentage differs from the value put in whenever a limit applies, so the
    // check after the call sees a value that ZetLettertype wrote.
    ZoomExtended = g.zoom;
    ZetLettertype(TRapportLettertype{"Arial", 10, false, false, false});
    EXPECT_EQ(OutputCanvas->Font.Grootte, g.grootte) << g.zoom;
    EXPECT_EQ(ZoomPercentage, g.nieuweZoom) << g.zoom;
  }
  // The printer takes the size as it is.
  UitvoerSoort = uvPrinter;
  ZoomExtended = 200;
  ZetLettertype(TRapportLettertype{"Arial", 10, true, false, false});
  EXPECT_EQ(OutputCanvas->Font.Grootte, 10);
  EXPECT_TRUE(OutputCanvas->Font.Vet);
}

TEST_F(PrinterUitvoerTest, ColumnsMapOntoPixelsRoundingHalvesToEven) {
  OpCanvas(6.5L, 20);
  struct Geval {
    int kolom, x, eindX;
  } gevallen[] = {{1, 1, 6}, {2, 7, 13}, {3, 14, 20}, {4, 21, 26}};
  for (const Geval& g : gevallen) {
    EXPECT_EQ(KolomX(g.kolom), g.x) << g.kolom;
    EXPECT_EQ(KolomEindX(g.kolom), g.eindX) << g.kolom;
  }
}

TEST_F(PrinterUitvoerTest, BoxGeometryByStyle) {
  OpCanvas(10, 80);
  // The left margin shifts the box by the length of its text: 8 columns of 10 pixels, plus half a
  // column, put the left side at 85. Column 11 gives 180 + 5 = 185.
  LinkerMargeTekst = std::string(8, ' ');
  BovenMarge = 2;
  struct Geval {
    int stijl, y1, y2;
  } gevallen[] = {{0, 224, 576}, {1, 199, 520}, {2, 200, 520}, {3, 256, 576},
                  {4, 224, 544}, {5, 248, 568}, {6, 232, 552}, {9, 240, 560}};
  for (const Geval& g : gevallen) {
    printer_.getekend.clear();
    TekenKaderLijnenOpCanvas(1, 1, 11, 5, g.stijl);
    ASSERT_EQ(printer_.getekend.size(), 1u);
    const auto& p = printer_.getekend[0].Punten;
    // Five points for four corners: the polyline must return to its start to close the box.
    std::vector<platform::TPoint> verwacht{{85, g.y1}, {185, g.y1}, {185, g.y2}, {85, g.y2}, {85, g.y1}};
    EXPECT_EQ(p, verwacht) << g.stijl;
    EXPECT_EQ(printer_.getekend[0].Pen.Breedte, 5);
  }
  LijnTeken = '=';
  printer_.getekend.clear();
  TekenKaderLijnenOpCanvas(1, 1, 11, 5, 0);
  EXPECT_EQ(printer_.getekend[0].Pen.Breedte, 10);
  // The double width for '=' holds for the box only and must not stay on the canvas for later
  // lines.
  EXPECT_EQ(OutputCanvas->Pen.Breedte, 5);
}

TEST_F(PrinterUitvoerTest, FillFieldsDrawRulesTotalsAndRepeatedText) {
  OpCanvas(10, 80);
  OutputCanvas->Pen.Breedte = 4;
  OutputCanvas->MoveTo(0, 160);
  struct Geval {
    std::string tekst;
    int lijnSoort;
    std::vector<std::array<int, 3>> lijnen;  // y, x2, pen width
  } gevallen[] = {
      {"-----", 1, {{200, 50, 4}}},
      {"=====", 1, {{200, 50, 8}}},
      {"~~~~~", 1, {{160, 50, 4}, {168, 50, 4}}},
      {"~~~~~", 2, {{160, 50, 8}}},
      {"~~~~~", 3, {}},
  };
  for (const Geval& g : gevallen) {
    printer_.getekend.clear();
    TotaalLijnSoort = g.lijnSoort;
    PrintText(g.tekst, 0, 1, false, 3, 5);
    auto lijnen = Items("lijn");
    ASSERT_EQ(lijnen.size(), g.lijnen.size()) << g.tekst << g.lijnSoort;
    for (size_t i = 0; i < lijnen.size(); ++i) {
      EXPECT_EQ(lijnen[i].X1, 1);
      EXPECT_EQ(lijnen[i].Y1, g.lijnen[i][0]);
      EXPECT_EQ(lijnen[i].Y2, g.lijnen[i][0]);
      EXPECT_EQ(lijnen[i].X2, g.lijnen[i][1]);
      EXPECT_EQ(lijnen[i].Pen.Breedte, g.lijnen[i][2]);
    }
    EXPECT_TRUE(Items("tekst").empty());
    // Drawing a rule must leave the pen at the same height, or the next field of the line would be
    // drawn lower.
    EXPECT_EQ(OutputCanvas->PenPos().Y, 160);
  }
  // Other text is repeated over the columns: 10 points at 600 dpi are 41 wide.
  printer_.getekend.clear();
  PrintText("*", 0, 1, false, 3, 30);
  ASSERT_EQ(Items("tekst").size(), 1u);
  // Only whole repeats that fit are drawn: 299 / 41 gives 7 stars.
  EXPECT_EQ(Items("tekst")[0].Tekst, std::string((300 - 1) / 41, '*'));
}

TEST_F(PrinterUitvoerTest, AlignmentAndShadingOfFields) {
  OpCanvas(41, 100);
  ZetLettertype(RapportLettertypen[rfStandaard]);
  OutputCanvas->MoveTo(0, 300);
  struct Geval {
    int uitlijning;
    std::string tekst;
    std::string getekend;
    int x;
  } gevallen[] = {
      {0, "ab  ", "ab", 1},
      {1, "  ab", "ab", 5 * 41 - 82},
      {2, " ab ", "ab", 1 + (205 - 1 + 1 - 82) / 2},
  };
  for (const Geval& g : gevallen) {
    printer_.getekend.clear();
    PrintText(g.tekst, 0, 1, false, g.uitlijning, 5);
    ASSERT_EQ(Items("tekst").size(), 1u);
    EXPECT_EQ(Items("tekst")[0].Tekst, g.getekend);
    EXPECT_EQ(Items("tekst")[0].X1, g.x) << g.uitlijning;
    EXPECT_EQ(Items("tekst")[0].Y1, 300);
  }
  // A shaded field: its cells in grey, then the text on grey.
  ArceerBand = 6;
  printer_.getekend.clear();
  UitvoerSoort = uvPrinter;
  OutputCanvas->MoveTo(0, 300);
  // The tint is used for red, green and blue alike: 224 is E0 in hexadecimal, hence E0E0E0.
  GrijsTint = 224;
  PrintText("x", 0, 2, true, 0, 2);
  EXPECT_EQ(Items("tekst")[0].Brush.Kleur, 0xE0E0E0);
  GrijsTint = 255;
  printer_.getekend.clear();
  PrintText("x", 0, 2, true, 0, 2);
  EXPECT_EQ(Items("tekst")[0].Brush.Kleur, 0xFFFFFF);
  // A tint of 255 is white, so no rectangle is drawn at all.
  ArceerRechthoek(1, 1, 5, 5);
  EXPECT_TRUE(Items("vlak").empty());
  GrijsTint = 192;
  ArceerRechthoek(1, 2, 5, 6);
  ASSERT_EQ(Items("vlak").size(), 1u);
  // The far corner is included: the drawn rectangle ends one past the given 5 and 6.
  EXPECT_EQ(Items("vlak")[0].X2, 6);
  EXPECT_EQ(Items("vlak")[0].Y2, 7);
  EXPECT_EQ(Items("vlak")[0].Brush.Kleur, 0xC0C0C0);
  EXPECT_EQ(OutputCanvas->Brush.Kleur, 0xFFFFFF);
}

TEST_F(PrinterUitvoerTest, AReportGoesToThePrinterWithItsFieldsShadingAndBoxes) {
  UitvoerSoort = uvPrinter;
  ResetPaginaKop();
  VoegPaginaKopToe("Kop pagina ###");
  VoerAfdrukUit([] {
    // The underscore ends a field, so this line comes out as two texts, "Naam" and "Jansen", with
    // only the second one shaded.
    PrintRegel("Naam" + std::string{RegelCode::ArceerAan} + "_Jansen" + std::string{RegelCode::ArceerUit});
    PrintRegel(std::string{RegelCode::Rechts, RegelCode::VeldBegin} + "12" + std::string{RegelCode::VeldEinde});
    PrintBlok();
    TekenKader(1, 1, 10, 2, 0);
    EindePagina();
    // There is no PrintBlok after this line; ending the job must print what is still in the
    // buffer.
    PrintRegel("Tweede");
  });
  EXPECT_EQ(printer_.aanroepen.front(), "Refresh");
  // Two pages need one NewPage, since BeginDoc already provides the first page.
  std::vector<std::string> verwacht{"BeginDoc Testprinter", "NewPage", "EndDoc"};
  std::vector<std::string> document;
  for (const auto& a : printer_.aanroepen)
    if (a.rfind("BeginDoc", 0) == 0 || a == "NewPage" || a == "EndDoc" || a == "Abort") document.push_back(a);
  EXPECT_EQ(document, verwacht);
  EXPECT_EQ(printer_.paginas, 2);
  std::vector<std::string> teksten{"Kop pagina   1", "Naam", "Jansen", "12", "Kop pagina   2", "Tweede"};
  EXPECT_EQ(printer_.Teksten(), teksten);
  // The header in the page-header font, the shaded field on grey.
  EXPECT_TRUE(printer_.getekend[0].Font.Cursief);
  EXPECT_EQ(printer_.getekend[0].Pagina, 1);
  bool vlak = false, kader = false;
  for (const auto& i : printer_.getekend) {
    if (i.Soort == "vlak" && i.Brush.Kleur == 0xE0E0E0) vlak = true;
    if (i.Soort == "polylijn") kader = true;
    if (i.Soort == "tekst" && i.Tekst == "Tweede") {
      EXPECT_EQ(i.Pagina, 2);
    }
  }
  EXPECT_TRUE(vlak);
  EXPECT_TRUE(kader);
  EXPECT_EQ(AantalPaginas, 2);
}

TEST_F(PrinterUitvoerTest, AVanishedPrinterAnsweredAbortPrintsNothing) {
  printer_.SetPrinterIndex(1);
  // The printer disappears during the Refresh at the start of the job, after it was selected, so
  // the job must notice that its choice is gone.
  printer_.verdwijntBijRefresh = {"Tweede printer"};
  Antwoord(platform::mrAbort);
  UitvoerSoort = uvPrinter;
  bool gedraaid = false;
  VoerAfdrukUit([&] {
    gedraaid = true;
    PrintRegel("niet");
  });
  EXPECT_FALSE(gedraaid);
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst, "De gekozen printer (Tweede printer) is niet beschikbaar.\r\nAfgedrukt wordt op Testprinter");
  EXPECT_TRUE(printer_.getekend.empty());
  // Abort has to come before the document is opened, so no empty job reaches the default printer.
  for (const auto& a : printer_.aanroepen) EXPECT_NE(a.rfind("BeginDoc", 0), 0u) << a;

  // Answered OK it prints on the default printer.
  printer_.namen.push_back("Derde");
  printer_.verdwijntBijRefresh = {"Derde"};
  // "Derde" is at index 1 because "Tweede printer" has left the list. The selection must be made
  // before the job, whose Refresh removes the name.
  printer_.SetPrinterIndex(1);
  Antwoord(platform::mrOk);
  VoerAfdrukUit([] { PrintRegel("wel"); });
  EXPECT_EQ(printer_.Teksten(), std::vector<std::string>{"wel"});
}

TEST_F(PrinterUitvoerTest, WithoutAnyPrinterKindTwoFailsAndPdfStillWorks) {
  printer_.namen.clear();
  printer_.standaard = -1;
  printer_.Refresh();
  UitvoerSoort = uvPrinter;
  Antwoord(platform::mrOk);
  bool gedraaid = false;
  VoerAfdrukUit([&] { gedraaid = true; });
  EXPECT_FALSE(gedraaid);
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst, "Fout in ResetPrinter\r\nEr is geen printer gekozen");

  UitvoerSoort = uvPdf;
  UitvoerBestand = testsupport::NieuweMap("pdf") + "/zonder.pdf";
  VoerAfdrukUit([&] { PrintRegel("pdf"); });
  EXPECT_EQ(testsupport::LeesBestand(UitvoerBestand), "%PDF-test 1\n");
  // Still the one message of the failed printer job: the PDF job does not ask for a printer.
  EXPECT_EQ(Getoond().size(), 1u);
  EXPECT_FALSE(PdfWriter.Actief());
}

TEST_F(PrinterUitvoerTest, AnExistingPdfAnsweredNoStaysAsItWas) {
  UitvoerBestand = testsupport::NieuweMap("pdf") + "/oud.pdf";
  testsupport::SchrijfBestand(UitvoerBestand, "oud");
  UitvoerSoort = uvPdf;
  Antwoord(platform::mrNo);
  bool gedraaid = false;
  VoerAfdrukUit([&] { gedraaid = true; });
  EXPECT_FALSE(gedraaid);
  EXPECT_EQ(Getoond()[0].tekst, "Het Pdf-bestand is al aanwezig: \r\n" + UitvoerBestand + "\r\nWilt u dit bestand overschrijven? ");
  EXPECT_EQ(testsupport::LeesBestand(UitvoerBestand), "oud");
  EXPECT_FALSE(PdfWriter.Actief());

  Antwoord(platform::mrYes);
  VoerAfdrukUit([&] { gedraaid = true; });
  EXPECT_TRUE(gedraaid);
  EXPECT_EQ(testsupport::LeesBestand(UitvoerBestand), "%PDF-test 1\n");
}

TEST_F(PrinterUitvoerTest, ThePdfJobRestoresThePrinterAndReportsAMissingFile) {
  printer_.SetPrinterIndex(1);
  printer_.SetOrientatie(platform::poLandscape);
  printer_.SetKopieen(3);
  const std::string map = testsupport::NieuweMap("pdfjob");
  ASSERT_TRUE(StartPdfPrinter(map + "/a.pdf", "Onderwerp"));
  EXPECT_EQ(printer_.PrinterNaam(), "PDFcamp Printer");
  EXPECT_EQ(printer_.Orientatie(), platform::poLandscape);
  EXPECT_TRUE(PdfWriter.Actief());
  // No page is printed, so the file never comes. Two attempts of 1 ms keep the wait in
  // FinishPdfPrinter short.
  PdfWriter.WachtPogingen = 2;
  PdfWriter.WachtPauzeMs = 1;
  Antwoord(platform::mrOk);
  EXPECT_FALSE(FinishPdfPrinter());
  EXPECT_EQ(Getoond().back().tekst, "Bestand niet aangemaakt: \r\n" + map + "/a.pdf\r\n");
  // Finishing gives back the earlier printer and its three copies, even though the job itself
  // failed.
  EXPECT_EQ(printer_.PrinterNaam(), "Tweede printer");
  EXPECT_EQ(printer_.Kopieen(), 3);
  EXPECT_FALSE(PdfWriter.Actief());
  // No job is active any more, so a second finish returns false.
  EXPECT_FALSE(FinishPdfPrinter());

  // The checks before a job.
  struct Geval {
    std::string bestand, fout;
  } gevallen[] = {
      {"  ", "filenaam niet opgegeven"},
  };
  for (const Geval& g : gevallen) {
    Antwoord(platform::mrOk);
    EXPECT_FALSE(StartPdfPrinter(g.bestand, ""));
    EXPECT_EQ(Getoond().back().tekst, "Fout bij TKorPdfWriter.StartPdfPrinter:\r\n" + g.fout);
  }
  Antwoord(platform::mrOk);
  EXPECT_FALSE(StartPdfPrinter(map + "/weg/b.pdf", ""));
  EXPECT_EQ(Getoond().back().tekst.rfind("Fout bij TKorPdfWriter.StartPdfPrinter:\r\n", 0), 0u);
  EXPECT_TRUE(KanPdfPrinten());
  // PdfWriter is a global that outlives this test, so the long wait is set again for later jobs.
  PdfWriter.WachtPogingen = 400;
  PdfWriter.WachtPauzeMs = 300;
}

TEST_F(PrinterUitvoerTest, KiesLettertypeKeepsTheReserveItFound) {
  struct Geval {
    std::vector<std::string> lijst;
    std::string naam, wordt;
    bool melding;
  } gevallen[] = {
      {{"Arial", "Symbol"}, "Arial", "Arial", false},
      {{"Symbol", "Times New Roman"}, "Onbekend", "Times New Roman", true},
      {{"Symbol", "Courier New", "Tahoma"}, "Onbekend", "Tahoma", true},
      {{"Symbol", "Dingbats"}, "Onbekend", "Symbol", true},
      {{}, "Onbekend", "Arial", true},
  };
  for (const Geval& g : gevallen) {
    platform::MeldingTest::Wis();
    std::vector<std::string> lijst = g.lijst;
    std::string naam = g.naam;
    if (g.melding) Antwoord(platform::mrOk);
    EXPECT_TRUE(KiesLettertype(lijst, naam));
    EXPECT_EQ(naam, g.wordt);
    EXPECT_EQ(Getoond().size(), g.melding ? 1u : 0u);
  }
  // Each round clears the messages first, so this is the one from the last case, the empty list.
  EXPECT_EQ(Getoond()[0].tekst,
            "Geen enkel lettertype gevonden. \r\nIs er een printer aangesloten?\r\nAls lettertype wordt gebruikt Arial");
  std::vector<std::string> lijst{"Symbol"};
  std::string naam = "Onbekend";
  Antwoord(platform::mrCancel);
  EXPECT_FALSE(KiesLettertype(lijst, naam));
}

// A page image that records what the engine asks of it.
class TTestSchermBeeld : public TSchermBeeld {
 public:
  TTestSchermBeeld() : canvas(96, 96, &items, nullptr) {}
  void Plaats(int l, int t, int b, int h) override { plaats = {l, t, b, h}; }
  platform::TAfdrukCanvas& Canvas() override { return canvas; }
  void StuurMaat(uintptr_t v, intptr_t b, intptr_t h) override { bericht = {static_cast<int>(v), static_cast<int>(b), static_cast<int>(h)}; }
  // Declared before canvas, which gets its address: the list is constructed first and destroyed
  // last.
  std::vector<platform::TAfdrukItem> items;
  platform::TTestCanvas canvas;
  std::array<int, 4> plaats{};
  std::array<int, 3> bericht{};
};

TEST_F(PrinterUitvoerTest, ThePagePreviewDrawsOnlyItsPageOnThePageImage) {
  TTestSchermBeeld beeld;
  beeld.canvas.klem = platform::Bounds(0, 0, 384, 528);
  SchermBeeld = &beeld;
  SchermAf = 77;
  ZoomPercentage = 50;
  ZoomExtended = 50;
  UitvoerSoort = uvScherm;
  LijstModus = false;
  // Both pages are run through, but only the drawing of page 2 may reach the image.
  TeTonenPagina = 2;
  ResetPaginaKop();
  VoerAfdrukUit([] {
    PrintRegel("eerste");
    PrintBlokEnSluitPagina();
    PrintRegel("tweede");
  });
  // 768 x 1056 screen pixels with offsets 8 and 9, at 50 %.
  EXPECT_EQ(beeld.bericht, (std::array<int, 3>{77, 384 + 8, 528 + 8}));
  EXPECT_EQ(beeld.plaats, (std::array<int, 4>{4, 4, 384, 528}));
  std::vector<std::string> teksten;
  for (const auto& i : beeld.items)
    if (i.Soort == "tekst") teksten.push_back(i.Tekst);
  EXPECT_EQ(teksten, std::vector<std::string>{"tweede"});
  EXPECT_EQ(beeld.items[0].Soort, "vlak");  // the page wiped white

  SchermAf = 0;
  Antwoord(platform::mrOk);
  VoerAfdrukUit([] {});
  EXPECT_EQ(Getoond().back().tekst, "Fout in OpenSchermOutput\r\nSchermAf niet aanwezig!");
  // The global points to a local object of this test, so it is cleared before beeld is destroyed.
  SchermBeeld = nullptr;
}

}  // namespace

namespace {

TEST_F(PrinterUitvoerTest, TheSmallFontIsTwoPointsLessOnceAndMeasuredAgain) {
  UitvoerSoort = uvPrinter;
  ASSERT_TRUE(OpenUitvoer());
  const int regels = RegelsPerPagina;
  KleinLettertype();
  // The second call must change nothing; without the check on KleinLetter the size would drop to 6
  // and NormaalLettertype would not return to 10.
  KleinLettertype();
  EXPECT_TRUE(KleinLetter);
  EXPECT_EQ(RapportLettertypen[rfStandaard].Grootte, 8);
  // Smaller letters make lower lines, so more of them fit. This shows that the page is measured
  // again while the output is open.
  EXPECT_GT(RegelsPerPagina, regels);
  EXPECT_EQ(OutputCanvas->Font.Grootte, 8);
  NormaalLettertype();
  EXPECT_FALSE(KleinLetter);
  EXPECT_EQ(RapportLettertypen[rfStandaard].Grootte, 10);
  EXPECT_EQ(RegelsPerPagina, regels);
  SluitUitvoer();
  // Plain-text layout keeps the font.
  TekstModus = true;
  KleinLettertype();
  EXPECT_FALSE(KleinLetter);
  TekstModus = false;
}

TEST_F(PrinterUitvoerTest, PlainTextLinesOnThePrinterDropTheCodesAndAFormFeedClearsThePage) {
  UitvoerSoort = uvPrinter;
  TekstModus = true;
  VoerAfdrukUit([] {
    PrintRegel("Een   ");
    PrintBlok();
    // The form feed wipes the page, which gives the single "vlak" below, and sends the next line
    // back to the top. The test printer's list keeps "Een", because it records drawing actions and
    // not the final image.
    Uitvoer("\f");
    Uitvoer(std::string{RegelCode::Links, RegelCode::VeldBegin} + "Twee" + std::string{RegelCode::VeldEinde});
  });
  TekstModus = false;
  std::vector<std::string> teksten{"    Een", "Twee"};  // the left margin is part of the line
  EXPECT_EQ(printer_.Teksten(), teksten);
  auto tekst = Items("tekst");
  ASSERT_EQ(tekst.size(), 2u);
  EXPECT_EQ(tekst[0].X1, 0);
  EXPECT_EQ(tekst[1].Y1, 0);  // after the form feed at the top again
  EXPECT_EQ(Items("vlak").size(), 1u);
}

}  // namespace
