// The RTF writer: paragraphs of report lines, codes, rules and shading, the
// document's start and header group, jobs of kind 4 to a file and into
// memory, loading and saving documents.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/MessageDlg.h"
#include "platform/core/Files.h"
#include "platform/core/TestPrinter.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/NormaliseerRegel.h"
#include "printing/PrinterUitvoer.h"
#include "printing/Rapport.h"
#include "printing/RegelCodes.h"
#include "printing/WinRtf.h"
#include "tests/printing/RapportTestSupport.h"
#include "tests/support/TestSupport.h"

using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;
using testsupport::LeesBestand;
using testsupport::SchrijfBestand;

namespace {

const std::string PaginaVeld = "{\\field{\\*\\fldinst {\\cgrid0  PAGE }}{\\fldrslt {\\lang1024\\cgrid0 1}}}";
// The test printer's measures: 98 twips a character, 210 a line, offsets 120 and 144.
const std::string Instelling =
    "\\paperw11909\\paperh16834\\margl904\\margr904\\margt774\\margb144\\deflang1033\\pard\\plain\\f0\\fs20";

class WinRtfTest : public RapportTest {
 protected:
  void SetUp() override {
    RapportTest::SetUp();
    PrinterUitvoerStart();
    oud_ = platform::ZetPrinter(&printer_);
    AfdrukinstellingenStandaard();
    WinPrinterCalc();
    WinRtf.VerwijderDocumenten();
    WinRtf.ZetNaarBestand(false);
    UitvoerSoort = uvRtf;
    ResetPaginaKop();
    VoegPaginaKopToe("Overzicht");
  }
  void TearDown() override {
    RapportTest::TearDown();
    WinRtf.VerwijderDocumenten();
    WinRtf.ZetNaarBestand(true);
    platform::ZetPrinter(oud_);
  }
  // The lines of an in-memory job.
  std::vector<std::string> Job(const std::function<void()>& routine) {
    VoerAfdrukUit(routine);
    return WinRtf.HuidigDocument()->Regels.Lines();
  }
  // The body of an in-memory job: the paragraphs between the page set-up line
  // and the header group.
  std::vector<std::string> Lichaam(const std::function<void()>& routine) {
    std::vector<std::string> regels = Job(routine);
    std::vector<std::string> lichaam;
    for (size_t i = 4; i < regels.size() && regels[i].rfind("{\\header", 0) != 0; ++i) lichaam.push_back(regels[i]);
    return lichaam;
  }
  std::string EenRegel(const std::string& regel) {
    auto lichaam = Lichaam([&] { PrintRegel(regel); });
    EXPECT_EQ(lichaam.size(), 1u);
    return lichaam.empty() ? std::string() : lichaam[0];
  }
  platform::TTestPrinter printer_;
  platform::TPrinter* oud_ = nullptr;
};

TEST_F(WinRtfTest, AnInMemoryJobIsTheWholeDocumentByteForByte) {
  std::vector<std::string> verwacht = {
      "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\ Arial;}{\\f1\\fswiss MS Sans Serif;}",
      "{\\f2\\fmodern\\fcharset0 Courier New;}{\\f3\\froman\\fcharset0\\fprq2 Times New Roman;}}",
      "{\\colortbl;\\red0\\green0\\blue0;\\red240\\green240\\blue240;\\red224\\green224\\blue224;"
      "\\red192\\green192\\blue192;}",
      Instelling,
      "{\\fs20 Een\\par}",
      "\\fs6  \\par\\fs20",
      "\\page",
      "{\\fs20 Twee\\par}",
      "{\\header\\f0\\fs20\\i ",
      "{\\fs20 \\par}",
      "{\\fs20 \\par}",
      "{\\fs20 Overzicht\\par}",
      "}",
      "}"};
  EXPECT_EQ(Job([] {
              PrintRegel("Een");
              PrintTussenRegel();
              PrintBlokEnSluitPagina();
              PrintRegel("Twee");
            }),
            verwacht);
  EXPECT_EQ(RtfTekenWijdte, 98);
  EXPECT_EQ(AantalPaginas, 0);  // pages are counted by the word processor
  EXPECT_EQ(WinRtf.AantalDocumenten(), 1);
  EXPECT_TRUE(WinRtf.HuidigDocument()->Naam.empty());

  // Landscape, a wider margin and a second header line move the set-up line.
  printer_.SetOrientatie(platform::poLandscape);
  AfdrukInstellingen.LinkerM = 20;
  WinPrinterCalc();
  VoegPaginaKopToe("");
  EXPECT_EQ(Job([] {})[3],
            "\\paperw16834\\paperh11909\\landscape\\margl2080\\margr1800\\margt984\\margb144\\deflang1033\\pard\\plain"
            "\\f0\\fs20");
}

TEST_F(WinRtfTest, AmountLinesWithAndWithoutTheCurrencySign) {
  // Label in columns 1..29, the sign in 30, the amount in 31..40 (0-based
  // without the margin of 8); a full-width text ends one column further.
  EXPECT_EQ(EenRegel(LinksUitlijnen("Inkomen", 29) + BedragVeld(1234)),
            "{\\fs20 \\tx2842\\tqr\\tx3822 Inkomen\\tab \\'80\\tab 1.234\\par}");
  // An amount that fills the field has no room for the sign.
  EXPECT_EQ(EenRegel(LinksUitlijnen("Inkomen", 29) + BedragVeld(123456789)),
            "{\\fs20 \\tqr\\tx3920 Inkomen\\tab 123.456.789\\par}");
  ValutaInBedrag = false;
  EXPECT_EQ(EenRegel(LinksUitlijnen("Inkomen", 29) + BedragVeld(1234)),
            "{\\fs20 \\tqr\\tx3822 Inkomen\\tab 1.234\\par}");
  // A field that adjoins the previous one takes no tab.
  EXPECT_EQ(EenRegel("Naam:" + RechtsUitlijnen("Jansen", 6) + "   " + std::string(R("{3}{14}midden{15}"))),
            "{\\fs20 \\tqr\\tx1078\\tqc\\tx1666 Naam:\\tab Jansen\\tab midden\\par}");
}

TEST_F(WinRtfTest, TextsAreEscapedAndCodesBecomeControlWords) {
  EXPECT_EQ(EenRegel("Jansen {BV} \\ caf\xE9"), "{\\fs20 Jansen \\{BV\\} \\\\ caf\\'e9\\par}");
  // Pending codes go in front of the next field's text, in order.
  EXPECT_EQ(EenRegel(R("{29}{24}{2}{14}Kop{15}{25}")), "{\\fs20 \\fs20\\b \\b Kop\\par}");
  struct {
    char code;
    const char* woorden;
  } codes[] = {{RegelCode::VetSubKop, "\\fs28\\b "}, {RegelCode::Kop2, "\\fs20\\b\\ul "},
               {RegelCode::Kop1, "\\fs20\\b "},      {RegelCode::SubKop, "\\fs24\\b\\i "},
               {RegelCode::PaginaKop, "\\fs20\\i "}, {RegelCode::Standaard, "\\fs20 "},
               {RegelCode::CursiefAan, "\\i "},      {RegelCode::CursiefUit, "\\i0 "},
               {RegelCode::VetAan, "\\b "},          {RegelCode::VetUit, "\\b0 "}};
  for (const auto& c : codes) {
    WinRtf.BeginRegel("");
    WinRtf.VoegCodeToe(c.code);
    EXPECT_EQ(WinRtf.Veld(0).Deel, c.woorden) << int(c.code);
    EXPECT_TRUE(WinRtf.Veld(0).Code);
  }
  // Underline has no control words here: an empty entry and the system beep.
  WinRtf.BeginRegel("");
  WinRtf.VoegCodeToe(RegelCode::OnderstreeptAan);
  EXPECT_TRUE(WinRtf.Veld(0).Leeg);
  EXPECT_TRUE(WinRtf.Veld(0).Deel.empty());
  EXPECT_EQ(terugkoppeling_->piepjes, 1);
}

TEST_F(WinRtfTest, ShadingFollowsRasterZ) {
  // A shaded amount after a label: its own left tab, the shading around the
  // right tab and the text.
  struct {
    int rasterZ;
    const char* paragraaf;
  } gevallen[] = {
      {0, "{\\fs20 \\tqr\\tx3822 Bedrag\\tab 1.234\\par}"},
      {1, "{\\fs20 \\tx2842\\tqr\\tx3822 Bedrag\\tab {\\highlight2\\cb2 \\tab 1.234\\cb0}\\par}"},
      {2, "{\\fs20 \\tx2842\\tqr\\tx3822 Bedrag\\tab {\\highlight3\\cb3 \\tab 1.234\\cb0}\\par}"},
      {3, "{\\fs20 \\tx2842\\tqr\\tx3822 Bedrag\\tab {\\highlight4\\cb4 \\tab 1.234\\cb0}\\par}"},
      {-2, "{\\fs20 \\tx2842\\tqr\\tx3822 Bedrag\\tab {\\highlight3\\cb3 \\tab 1.234\\cb0}\\par}"},
      {7, "{\\fs20 \\tx2842\\tqr\\tx3822 Bedrag\\tab {\\highlight4\\cb4 \\tab 1.234\\cb0}\\par}"},
  };
  ValutaInBedrag = false;
  for (const auto& g : gevallen) {
    AfdrukInstellingen.RasterZ = g.rasterZ;
    WinRtf.NeemInstellingenOver(AfdrukInstellingen);
    EXPECT_EQ(EenRegel(LinksUitlijnen("Bedrag", 29) + ArceerVeld(BedragVeld(1234))), g.paragraaf) << g.rasterZ;
  }
  AfdrukInstellingen.RasterZ = 2;
  WinRtf.NeemInstellingenOver(AfdrukInstellingen);
  // A shaded amount right after its label is shaded from the label's end.
  EXPECT_EQ(EenRegel("Bedrag" + ArceerVeld(RechtsUitlijnen("1.234", 11))),
            "{\\fs20 \\tqr\\tx1568 Bedrag{\\highlight3\\cb3 \\tab 1.234\\cb0}\\par}");
  // A shaded left text shorter than its field gets a right tab at the end,
  // inside the shading; a blank shaded field of more than 8 characters stays.
  EXPECT_EQ(EenRegel(LinksUitlijnen("Naam", 10) + ArceerVeld(LinksUitlijnen("Jansen", 11))),
            "{\\fs20 \\tx980\\tqr\\tx1960 Naam\\tab {\\highlight3\\cb3 Jansen\\tab\\cb0}\\par}");
  EXPECT_EQ(EenRegel(LinksUitlijnen("Naam", 10) + ArceerVeld(std::string(R("{2}{14}")) + std::string(11, ' ') + R("{15}"))),
            "{\\fs20 \\tx980\\tqr\\tx1960 Naam\\tab {\\highlight3\\cb3 " + std::string(11, ' ') + "\\tab\\cb0}\\par}");
  // In the first column: no tab before, the right tab inside the shading.
  EXPECT_EQ(EenRegel(ArceerVeld(LinksUitlijnen("Jansen", 11))),
            "{\\fs20 \\tqr\\tx980 {\\highlight3\\cb3 Jansen\\tab\\cb0}\\par}");
}

TEST_F(WinRtfTest, RulesAndTotalLines) {
  // A total line in columns 31..41 by LijnOnderGetal: double-struck, struck or nothing.
  struct {
    int soort;
    const char* paragraaf;
  } totalen[] = {
      {1, "{\\fs20 \\tx2940\\tqr\\tx3920 \\tab \\striked1 \\tab \\striked0\\par}"},
      {2, "{\\fs20 \\tx2940\\tqr\\tx3920 \\tab \\strike \\tab \\strike0\\par}"},
      {0, "{\\fs20 \\par}"},
  };
  for (const auto& t : totalen) {
    AfdrukInstellingen.LijnOnderGetal = t.soort;
    WinPrinterCalc();
    EXPECT_EQ(Lichaam([] { PrintTotaalStreep(31); }), std::vector<std::string>{t.paragraaf}) << t.soort;
  }
  WinRtf.BeginRegel("");
  WinRtf.VoegVeldToe("~~~~", false, 3, 12, 9);
  EXPECT_TRUE(WinRtf.Veld(0).Leeg);
  AfdrukInstellingen.LijnOnderGetal = 1;
  WinRtf.NeemInstellingenOver(AfdrukInstellingen);
  WinRtf.VoegVeldToe("~~~~", false, 3, 12, 9);
  EXPECT_EQ(WinRtf.Veld(1).Tekst, "{\\ul\\f3\\fs20 \\endash\\endash\\endash\\endash  \\f3\\ulnone}");
  EXPECT_EQ(WinRtf.StreepjesTekst(3), "{\\f3\\fs20 \\endash\\endash\\endash}");

  // A minus rule: its sign, then the struck run from its start to its end.
  EXPECT_EQ(Lichaam([] { PrintMinStreep(31); }),
            std::vector<std::string>{"{\\fs20 \\tx2940\\tx3136\\tqr\\tx3920 \\tab -\\tab \\strike \\tab \\strike0\\par}"});
  // A line of 43 dashes and one of 25 '=' are bottom borders.
  EXPECT_EQ(EenRegel(VulVeld('-', 45)), "{\\tqr\\tx4312\\strike \\tab \\strike0 \\par}");
  EXPECT_EQ(EenRegel(VulVeld('=', 30)), "{\\tqr\\tx2842\\striked1 \\tab \\striked0 \\par}");
  // The paragraph after a rule is a normal one again.
  EXPECT_EQ(EenRegel("Daarna"), "{\\fs20 Daarna\\par}");
}

TEST_F(WinRtfTest, TheHeaderGroupCarriesThePageNumberField) {
  ResetPaginaKop();
  VoegPaginaKopToe("Overzicht {2022}");
  VoegPaginaKopToe("Pagina ### van ###");
  AfdrukInstellingen.PaginaKopVet = 1;
  AfdrukInstellingen.PaginaKopOnderstreept = 1;
  AfdrukInstellingen.PaginaKopGr = 12;
  WinPrinterCalc();
  std::vector<std::string> regels = Job([] { PrintRegel("Tekst"); });
  std::vector<std::string> kop(regels.end() - 7, regels.end() - 1);
  std::vector<std::string> verwacht = {
      "{\\header\\f0\\fs24\\b\\i\\ul ",
      "{\\fs20 \\par}",
      "{\\fs20 \\par}",
      "{\\fs20 Overzicht \\{2022\\}\\par}",
      "{\\fs20 \\tqr\\tx1666 \\tab Pagina " + PaginaVeld + " van ###\\par}",
      "}"};
  EXPECT_EQ(kop, verwacht);
  EXPECT_EQ(regels.back(), "}");
  EXPECT_TRUE(WinRtf.HuidigDocument()->KopOpPagina1);
  // Outside the header "###" stays text.
  EXPECT_EQ(EenRegel("Pagina ###"), "{\\fs20 Pagina ###\\par}");
}

TEST_F(WinRtfTest, MoreThan65FieldsAndCodesAbortTheJob) {
  std::string vijfenzestig;
  for (int i = 0; i < 65; ++i) vijfenzestig += R("{2}{14}x{15}");
  EXPECT_EQ(Lichaam([&] { Uitvoer(LinkerMargeTekst + vijfenzestig); }).size(), 1u);
  EXPECT_FALSE(AfdrukAfgebroken);

  Antwoord(platform::mrOk);
  std::vector<std::string> regels = Job([&] {
    PrintRegel("Ervoor");
    PrintBlok();
    Uitvoer(LinkerMargeTekst + vijfenzestig + R("{24}"));
    PrintRegel("Erna");
  });
  EXPECT_TRUE(AfdrukAfgebroken);
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst, "Fout in StuurNaarOutput: Bereikcontrolefout: meer dan 65 velden in een regel");
  // Nothing after the error: no paragraph of the line, no header, no end.
  ASSERT_EQ(regels.size(), 5u);
  EXPECT_EQ(regels[4], "{\\fs20 Ervoor\\par}");
  EXPECT_EQ(WinRtf.AantalVelden(), 65);
}

TEST_F(WinRtfTest, TheSmallFontChangesTheSizeAndWritesTheSetUpAgain) {
  std::vector<std::string> lichaam = Lichaam([] {
    PrintRegel("Groot");
    PrintBlok();
    KleinLettertype();
    PrintRegel("Klein");
    PrintTussenRegel();
    PrintBlok();
    NormaalLettertype();
  });
  // The small font is measured again: its character width moves the margin.
  ASSERT_EQ(lichaam.size(), 5u);
  EXPECT_EQ(lichaam[0], "{\\fs20 Groot\\par}");
  EXPECT_EQ(lichaam[1].rfind("\\paperw11909\\paperh16834\\margl", 0), 0u);
  EXPECT_EQ(lichaam[1].substr(lichaam[1].size() - 40), "\\margb144\\deflang1033\\pard\\plain\\f0\\fs16");
  EXPECT_EQ(lichaam[2], "{\\fs16 Klein\\par}");
  EXPECT_EQ(lichaam[3], "\\fs5  \\par\\fs16");
  EXPECT_EQ(lichaam[4], Instelling);
  EXPECT_EQ(WinRtf.Instellingen().StandaardGr, 10);
  // Outside a job only the size changes.
  WinRtf.KleinerLettertype();
  EXPECT_EQ(WinRtf.Instellingen().StandaardGr, 8);
  WinRtf.GroterLettertype();
}

TEST_F(WinRtfTest, FileOutputWritesWindows1252WithCrLfAndAsksBeforeOverwriting) {
  WinRtf.ZetNaarBestand(true);
  TekstModus = true;
  UitvoerBestand = testsupport::NieuweMap("rtf") + "/rapport.rtf";
  VoerAfdrukUit([] { PrintRegel("Caf\xE9"); });
  EXPECT_FALSE(TekstModus);
  EXPECT_EQ(WinRtf.AantalDocumenten(), 0);
  const std::string inhoud = LeesBestand(UitvoerBestand);
  EXPECT_EQ(inhoud.substr(0, 20), "{\\rtf1\\ansi\\deff0\\de");
  EXPECT_NE(inhoud.find("\r\n" + Instelling + "\r\n{\\fs20 Caf\\'e9\\par}\r\n{\\header"), std::string::npos);
  EXPECT_EQ(inhoud.substr(inhoud.size() - 6), "}\r\n}\r\n");

  Antwoord(platform::mrNo);
  bool gedraaid = false;
  VoerAfdrukUit([&] { gedraaid = true; });
  EXPECT_FALSE(gedraaid);
  EXPECT_EQ(Getoond()[0].tekst, "Het editor bestand is al aanwezig: \r\nrapport.rtf\r\nWilt u dit bestand overschrijven? ");
  EXPECT_EQ(LeesBestand(UitvoerBestand), inhoud);
}

TEST_F(WinRtfTest, DocumentsOfTheList) {
  platform::TStringList lijst;
  lijst.Add("oud");
  VoerAfdrukUit([] { PrintRegel("Verslag"); });
  WinRtf.KopieerDocument(lijst);
  EXPECT_EQ(lijst.Lines(), WinRtf.HuidigDocument()->Regels.Lines());
  EXPECT_EQ(lijst[4], "{\\fs20 Verslag\\par}");

  // A job writes into the last document; a named one stays in the list.
  TRTFDocInfo* genoemd = WinRtf.NieuwDocument("VA2022_123");
  VoerAfdrukUit([] { PrintRegel("Tweede"); });
  EXPECT_EQ(genoemd->Regels[4], "{\\fs20 Tweede\\par}");
  WinRtf.NieuwDocument("");
  EXPECT_EQ(WinRtf.AantalDocumenten(), 3);
  EXPECT_TRUE(WinRtf.VerwijderLegeDocumenten());  // only the unnamed empty one goes
  EXPECT_EQ(WinRtf.AantalDocumenten(), 2);
  WinRtf.VerwijderDocument(genoemd);
  EXPECT_EQ(WinRtf.AantalDocumenten(), 1);
  WinRtf.HuidigDocument()->Regels.Clear();
  EXPECT_FALSE(WinRtf.VerwijderLegeDocumenten());

  // File output leaves the list alone.
  WinRtf.ZetNaarBestand(true);
  lijst.Clear();
  WinRtf.KopieerDocument(lijst);
  EXPECT_TRUE(lijst.Empty());
  EXPECT_EQ(WinRtf.AantalDocumenten(), 0);
}

TEST_F(WinRtfTest, SavingOverALinkPlantedInTheClientFolderReplacesTheLink) {
  const std::string map = testsupport::NieuweMap("documenten"), eigen = testsupport::NieuweMap("eigen") + "/eigen";
  testsupport::SchrijfBestand(eigen, "van de gebruiker");
  std::filesystem::create_symlink(eigen, map + "/verslag.rtf");
  TRTFDocInfo doc;
  doc.Regels.Add("{\\rtf1 x}");
  doc.BestandsNaam = map + "/verslag.rtf";
  ASSERT_TRUE(doc.BewaarBestand());
  EXPECT_EQ(LeesBestand(eigen), "van de gebruiker");
  EXPECT_FALSE(std::filesystem::is_symlink(doc.BestandsNaam));
  EXPECT_EQ(LeesBestand(doc.BestandsNaam), "{\\rtf1 x}\r\n");
}

TEST_F(WinRtfTest, LoadingAndSavingSwapTheHighlightCodes) {
  const std::string map = testsupport::NieuweMap("documenten");
  TRTFDocInfo doc;
  doc.Regels.Add("{\\fs20 {\\highlight3\\cb3 \\tab 1.234\\cb0}\\par}");
  doc.Regels.Add("{\\trowd\\clcbpat2\\cbpat3 x\\highlight\\cb\\\\cb1\\'e9\\cb}");
  doc.BestandsNaam = map + "/verslag.rtf";
  ASSERT_TRUE(doc.BewaarBestand());
  EXPECT_FALSE(doc.NietBewaard);
  const std::string opgeslagen =
      "{\\fs20 {\\highlight3\\highlight3 \\tab 1.234\\highlight0}\\par}\r\n"
      "{\\trowd\\clcbpat2\\cbpat3 x\\highlight\\highlight\\\\cb1\\'e9\\highlight}\r\n";
  EXPECT_EQ(LeesBestand(doc.BestandsNaam), opgeslagen);
  EXPECT_EQ(doc.Regels.Text(), opgeslagen);  // the lines keep the saved form

  TRTFDocInfo geladen;
  ASSERT_TRUE(geladen.LaadBestand(doc.BestandsNaam));
  EXPECT_FALSE(geladen.NietBewaard);
  EXPECT_EQ(geladen.BestandsNaam, map + "/verslag.rtf");
  EXPECT_EQ(geladen.Regels[0], "{\\fs20 {\\cb3\\cb3 \\tab 1.234\\cb0}\\par}");
  EXPECT_EQ(geladen.Regels[1], "{\\trowd\\clcbpat2\\cbpat3 x\\cb\\cb\\\\cb1\\'e9\\cb}");

  // A file that cannot be read, a file that cannot be written.
  Antwoord(platform::mrOk);
  EXPECT_FALSE(geladen.LaadBestand(map + "/weg.rtf"));
  EXPECT_EQ(Getoond()[0].tekst, "Bestand \"" + map + "/weg.rtf\" niet gevonden of niet in orde");
  EXPECT_TRUE(geladen.BestandsNaam.empty());
  EXPECT_TRUE(geladen.NietBewaard);
  EXPECT_TRUE(geladen.Regels.Empty());

  TRTFDocInfo fout;
  fout.Regels.Add("{\\cb2 x}");
  fout.BestandsNaam = map + "/geen/map/x.rtf";
  Antwoord(platform::mrOk);
  EXPECT_FALSE(fout.BewaarBestand());
  EXPECT_EQ(Getoond()[1].tekst.rfind("Kan bestand \"" + fout.BestandsNaam + "\" niet opslaan:\r\n", 0), 0u);
  EXPECT_EQ(fout.Regels[0], "{\\cb2 x}");
  EXPECT_TRUE(fout.NietBewaard);
}

class EditorVolger : public TRtfEditor {
 public:
  explicit EditorVolger(int& stand) : stand_(stand) {}
  void ZetAlleenLezen(bool aan) override { stand_ = aan ? 1 : 0; }

 private:
  int& stand_;
};

TEST_F(WinRtfTest, ReadOnlyMarksTheDocumentUnsavedAndTheEditorFollows) {
  TRTFDocInfo doc;
  int stand = -1;
  doc.Editor = std::make_unique<EditorVolger>(stand);
  doc.NietBewaard = false;
  doc.ZetAlleenLezen(true);
  EXPECT_TRUE(doc.AlleenLezen());
  EXPECT_TRUE(doc.NietBewaard);
  EXPECT_EQ(stand, 1);
  doc.NietBewaard = false;
  doc.ZetAlleenLezen(false);
  EXPECT_FALSE(doc.NietBewaard);
  EXPECT_EQ(stand, 0);
  // Loading releases the editor.
  const std::string pad = testsupport::NieuweMap("editor") + "/a.rtf";
  SchrijfBestand(pad, "{\\rtf1 a}\r\n");
  ASSERT_TRUE(doc.LaadBestand(pad));
  EXPECT_EQ(doc.Editor, nullptr);
}

}  // namespace
