// The document window: showing the writer's documents in the three modes,
// read-only documents, saving as RTF or PDF, closing documents and the
// window, printing the current page, inserting a file, and a generated
// document with its tab stops, shading and page header.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "platform/Application.h"
#include "platform/Buttons.h"
#include "platform/Clipboard.h"
#include "platform/FileDialog.h"
#include "platform/Help.h"
#include "platform/Menus.h"
#include "platform/MessageDlg.h"
#include "platform/RadioGroup.h"
#include "platform/Simulatie.h"
#include "platform/StatusBar.h"
#include "platform/Tabs.h"
#include "platform/WPRichText.h"
#include "platform/WPToolBar.h"
#include "platform/core/RtfLezer.h"
#include "platform/core/TestPrinter.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/AfdrukTaak.h"
#include "printing/PaginaMotor.h"
#include "printing/PrinterUitvoer.h"
#include "printing/Rapport.h"
#include "printing/RapportRegels.h"
#include "printing/RapportStatus.h"
#include "printing/Velden.h"
#include "printing/WinRtf.h"
#include "printing/ui/RtfView.h"
#include "tests/printing/ui/VoorbeeldTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Wraps a body in a minimal RTF document. RTF measures paper and margins in twips, 1440 to the
// inch, so 11909 x 16834 is A4; fs20 counts half points and means 10 points.
std::string Rtf(const std::string& lichaam) {
  return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\ Arial;}}\\paperw11909\\paperh16834\\margl1000\\margr1000\\margt1400"
         "\\margb900\\pard\\plain\\f0\\fs20\r\n" +
         lichaam + "}\r\n";
}

// Compares whole elements and not parts of them, so an expected text must match a drawn item
// exactly, trailing spaces included.
bool Bevat(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

// Gives each test the global document writer without documents, a test printer and a fresh folder.
// Tests first add documents to WinRtf, then open the window on them, and answer message and file
// dialogs in advance.
class RtfViewTest : public testing::Test {
 protected:
  void SetUp() override {
    oud_ = ZetPrinter(&printer_);
    WinRtf.VerwijderDocumenten();
    WinRtf.ZetNaarBestand(false);
    map_ = testsupport::NieuweMap("rtfview");
  }
  // The window goes first, because its editors are tied to the documents; pending messages are
  // handled next, and then the documents are removed. The old printer is put back before printer_
  // itself is destroyed.
  void TearDown() override {
    if (venster_) venster_->Free();
    Application().ProcessAlleBerichten();
    WinRtf.VerwijderDocumenten();
    WinRtf.ZetNaarBestand(true);
    ZetPrinter(oud_);
    BestandDialoogTest::Wis();
  }
  // Adds a document to the writer with a file name in the test folder. The file itself is not
  // created, so a test about existing files has to write it first.
  TRTFDocInfo* Document(const std::string& naam, const std::string& tekst, const std::string& bestand = "") {
    TRTFDocInfo* d = WinRtf.NieuwDocument(naam);
    d->Regels.SetText(Rtf("{\\fs20 " + tekst + "\\par}"));
    d->BestandsNaam = bestand.empty() ? map_ + "/" + naam + ".rtf" : bestand;
    return d;
  }
  // Opens the window by calling FormShow directly instead of showing it modally, so the test can
  // call its handlers one after another. Documents must be added before this call: with none, the
  // window starts a new one itself. TearDown frees the window.
  TRTFView& Venster() {
    venster_ = Create<TRTFView>(nullptr);
    venster_->FormShow();
    return *venster_;
  }
  std::vector<std::string> Meldingen() const {
    std::vector<std::string> uit;
    for (const auto& m : MeldingTest::Getoond()) uit.push_back(m.tekst);
    return uit;
  }
  voorbeeldtest::TFoutPrinter printer_;
  TPrinter* oud_ = nullptr;
  // Stays null in tests that go through ToonEditorDocumenten, which makes and frees its own
  // window.
  TRTFView* venster_ = nullptr;
  std::string map_;
};

}  // namespace

TEST_F(RtfViewTest, ModusNulWaarschuwtVoorBestaandeBestandenEnCancelToontNiets) {
  TRTFDocInfo* a = Document("een", "Een");
  TRTFDocInfo* b = Document("twee", "Twee");
  testsupport::SchrijfBestand(a->BestandsNaam, "x");
  testsupport::SchrijfBestand(b->BestandsNaam, "x");
  MeldingTest::Antwoord(mrOk);
  // The answers are used in document order: OK for the first, Cancel for the second. Cancel ends
  // the whole call, so the first document has become read-only but no window is shown.
  MeldingTest::Antwoord(mrCancel);
  ToonEditorDocumenten(0, false);
  ASSERT_EQ(Meldingen(), (std::vector<std::string>{
                             "Het editor-bestand " + a->BestandsNaam + " is al eerder gemaakt.\r\nNa \"opslaan als...\" "
                             "kunt u het editorbestand bewerken",
                             "Het editor-bestand " + b->BestandsNaam + " is al eerder gemaakt.\r\nNa \"opslaan als...\" "
                             "kunt u het editorbestand bewerken"}));
  EXPECT_EQ(MeldingTest::Getoond()[0].knoppen, mbOKCancel);
  EXPECT_TRUE(a->AlleenLezen());
  EXPECT_FALSE(b->AlleenLezen());
  EXPECT_TRUE(ModaalTest::Getoond().empty());
  EXPECT_FALSE(a->Editor);
}

TEST_F(RtfViewTest, AlleenLegeNaamlozeDocumentenOfGegenereerdeZonderBestand) {
  WinRtf.NieuwDocument("");
  WinRtf.NieuwDocument("");
  ToonEditorDocumenten(0, false);
  // Empty documents without a name are dropped from the writer, and with nothing left the window
  // is not opened.
  EXPECT_EQ(WinRtf.AantalDocumenten(), 0);
  EXPECT_TRUE(ModaalTest::Getoond().empty());

  Document("VA 2022 Jansen", "Een");
  Document("Brief", "Twee");
  std::string caption;
  // Starts at a value the tab strip does not give, so the later check also shows that the action
  // ran.
  int tab = -2, tabs = 0;
  ModaalTest::Actie([&](TCustomForm& f) {
    // A cast to a reference throws when another form is shown, so a wrong window cannot pass
    // unnoticed.
    auto& v = dynamic_cast<TRTFView&>(f);
    caption = v.Caption();
    tab = v.TabSet1->TabIndex();
    tabs = v.TabSet1->Tabs().Count();
    EXPECT_EQ(v.HuidigeEditor->AsText(), "Een");
    EXPECT_EQ(v.StatusBar1->Panels()[0].Text, "Pag:1");
    v.ExitBut1Click();
  });
  ToonEditorDocumenten(0, false);
  EXPECT_EQ(caption, "Tekstverwerker  -  VA 2022 Jansen");
  EXPECT_EQ(tab, 0);
  EXPECT_EQ(tabs, 2);
  EXPECT_EQ(ModaalTest::OpenActies(), 0);
  // The window is gone; the documents stay with the writer without editors.
  EXPECT_EQ(WinRtf.AantalDocumenten(), 2);
  EXPECT_FALSE(WinRtf.Document(0).Editor);
}

TEST_F(RtfViewTest, AlleenLezenDocument) {
  TRTFDocInfo* d = Document("Brief", "Tekst");
  // Set before the window opens, because the bars, the header command and the editor take their
  // state when the document is shown.
  d->ZetAlleenLezen(true);
  TRTFView& v = Venster();
  EXPECT_EQ(v.Caption(), "Tekstverwerker  -  Brief (alleen-lezen)");
  EXPECT_FALSE(v.WPToolBarOpmaak->Enabled());
  EXPECT_FALSE(v.WPToolBarBewerken->Enabled());
  EXPECT_FALSE(v.EditHeader1->Enabled());
  EXPECT_TRUE(v.HuidigeEditor->ReadOnly());
  // The Dutch hints.
  EXPECT_TRUE(v.WPToolBarOpmaak->KnopMetHint("Vet"));
  EXPECT_TRUE(v.WPToolBarExtra->KnopMetHint(""));
  EXPECT_FALSE(v.WPToolBarOpmaak->KnopMetHint("Bold"));

  // "Opslaan" asks for the name; the confirmed save makes it editable.
  BestandDialoogTest::Antwoord(map_ + "/Brief.rtf");
  v.SaveDoc1Click(false);
  ASSERT_EQ(BestandDialoogTest::Getoond().size(), 1u);
  const TOpenDialog& dlg = BestandDialoogTest::Getoond()[0];
  EXPECT_EQ(dlg.Title, "Opslaan Brief");
  EXPECT_EQ(dlg.FileName, "Brief.rtf");
  EXPECT_EQ(dlg.Filter, "Rich Text File (*.rtf)|*.rtf *.RTF|Portable Document Format (*.pdf)|*.pdf *.PDF");
  EXPECT_FALSE(d->AlleenLezen());
  EXPECT_FALSE(d->NietBewaard);
  EXPECT_FALSE(v.HuidigeEditor->ReadOnly());
  EXPECT_TRUE(v.WPToolBarOpmaak->Enabled());
  // Once saved, the title bar shows the full path in place of the document name, and the read-only
  // mark is gone.
  EXPECT_EQ(v.Caption(), "Tekstverwerker  -  " + map_ + "/Brief.rtf");
  EXPECT_NE(testsupport::LeesBestand(map_ + "/Brief.rtf").find("Tekst"), std::string::npos);
}

TEST_F(RtfViewTest, AanbiedingsbriefKrijgtGeenPdfEnCancelSchrijftNiets) {
  TRTFDocInfo* d = Document("AanBiedingsBRIEF Jansen", "Tekst", "");
  // Document fills in a path when none is given, so it is cleared here. The dialog must then fall
  // back on the document name and the window's own folder.
  d->BestandsNaam.clear();
  TRTFView& v = Venster();
  BestandDialoogTest::Antwoord("");
  v.SaveDoc1Click(true);
  ASSERT_EQ(BestandDialoogTest::Getoond().size(), 1u);
  // The PDF choice is missing for this kind of letter. The odd mix of capitals in the name shows
  // that the comparison ignores case.
  EXPECT_EQ(BestandDialoogTest::Getoond()[0].Filter, "Rich Text File (*.rtf)|*.rtf *.RTF");
  EXPECT_EQ(BestandDialoogTest::Getoond()[0].FileName, "AanBiedingsBRIEF Jansen");
  EXPECT_EQ(BestandDialoogTest::Getoond()[0].InitialDir, v.Map);
  EXPECT_TRUE(d->NietBewaard);
  EXPECT_TRUE(d->BestandsNaam.empty());
  EXPECT_EQ(d->Naam, "AanBiedingsBRIEF Jansen");
  EXPECT_TRUE(fs::is_empty(map_));
}

TEST_F(RtfViewTest, PdfOpslaanVanXRtf) {
  TRTFDocInfo* d = Document("x", "Inhoud");
  TRTFView& v = Venster();
  // The 2 is the chosen filter, counted from 1: RTF is the first and PDF the second. The choice
  // decides the format, so the name x.rtf still leads to x.pdf.
  BestandDialoogTest::AntwoordMeer({map_ + "/x.rtf"}, 2);
  v.SaveDoc1Click(false);
  EXPECT_TRUE(fs::exists(map_ + "/x.pdf"));
  EXPECT_FALSE(fs::exists(map_ + "/x.rtf"));
  // The document keeps its RTF name after a PDF save, so the PDF does not take over as the file of
  // the document.
  EXPECT_EQ(d->BestandsNaam, map_ + "/x.rtf");
  EXPECT_TRUE(v.PdfKeuze);
  // The PDF is made by drawing the document on the printer, which is why its text can be found
  // there.
  EXPECT_TRUE(Bevat(printer_.Teksten(), "Inhoud"));

  // The next dialog proposes PDF; the PDF exists now and No asks again.
  BestandDialoogTest::AntwoordMeer({map_ + "/x.pdf"}, 2);
  MeldingTest::Antwoord(mrNo);
  // No to overwriting opens the file dialog again, and that one is cancelled. With the first save
  // this makes three dialogs.
  BestandDialoogTest::Antwoord("");
  v.SaveDoc1Click(true);
  ASSERT_EQ(BestandDialoogTest::Getoond().size(), 3u);
  const TOpenDialog& tweede = BestandDialoogTest::Getoond()[1];
  EXPECT_EQ(tweede.FilterIndex, 2);
  EXPECT_EQ(tweede.DefaultExt, "pdf");
  EXPECT_EQ(tweede.FileName, "x.pdf");
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{"Het bestand x.pdf is al aanwezig.\r\nWilt u dit overschrijven?"}));

  // A direct save with the PDF choice on writes the PDF again.
  fs::remove(map_ + "/x.pdf");
  v.SaveDoc1Click(false);
  EXPECT_TRUE(fs::exists(map_ + "/x.pdf"));
  EXPECT_FALSE(fs::exists(map_ + "/x.rtf"));
}

TEST_F(RtfViewTest, HetEnigeDocumentSluiten) {
  Document("Brief", "Tekst");
  TRTFView& v = Venster();
  v.HuidigeEditor->InsertText("gewijzigd ");
  MeldingTest::Antwoord(mrNo);
  // The answer No drops the change. The window is not left without a document: closing the last
  // one puts a new, empty one in its place, so the count stays 1.
  v.CloseDoc1Click();
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{"Brief is gewijzigd. Eerst opslaan?"}));
  ASSERT_EQ(WinRtf.AantalDocumenten(), 1);
  EXPECT_EQ(WinRtf.Document(0).Naam, "nieuwe tekst");
  EXPECT_EQ(WinRtf.Document(0).BestandsNaam, "Naamloos.rtf");
  EXPECT_EQ(v.TabSet1->Tabs().Count(), 1);
  EXPECT_EQ(v.TabSet1->TabIndex(), 0);
  EXPECT_EQ(v.Caption(), "Tekstverwerker  -  nieuwe tekst");
  EXPECT_TRUE(v.HuidigeEditor->AsText().empty());
}

TEST_F(RtfViewTest, JaVoorAllesBijDrieGewijzigdeDocumenten) {
  for (const char* naam : {"a", "b", "c"}) {
    testsupport::SchrijfBestand(map_ + "/" + naam + ".rtf", Rtf(std::string("{\\fs20 ") + naam + "\\par}"));
    // Loaded from an existing file, so the documents already have a place to be saved and the
    // saves below need no file dialog.
    WinRtf.NieuwDocument(naam)->LaadBestand(map_ + "/" + naam + ".rtf");
  }
  TRTFView& v = Venster();
  for (int i = 0; i < 3; ++i) v.EditorVan(WinRtf.Document(i))->InsertText("nieuw ");
  // A single answer is queued for three changed documents; a second question would find none and
  // the count of messages below would differ.
  MeldingTest::Antwoord(mrYesToAll);
  EXPECT_TRUE(v.FormCloseQuery());
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst, "a is gewijzigd. Eerst opslaan?");
  EXPECT_EQ(MeldingTest::Getoond()[0].knoppen, Knoppen({mbYes, mbNo, mbCancel, mbYesToAll}));
  for (const char* naam : {"a", "b", "c"})
    EXPECT_NE(testsupport::LeesBestand(map_ + "/" + naam + ".rtf").find("nieuw"), std::string::npos) << naam;
  EXPECT_TRUE(BestandDialoogTest::Getoond().empty());

  // Cancel refuses the close; one document has Yes, No and Cancel.
  v.EditorVan(WinRtf.Document(1))->InsertText("weer ");
  MeldingTest::Antwoord(mrCancel);
  EXPECT_FALSE(v.FormCloseQuery());
  // The window had switched to the document it was asking about, and stays there after the
  // refusal.
  EXPECT_EQ(v.TabSet1->TabIndex(), 1);
}

TEST_F(RtfViewTest, HuidigePaginaDrukAlleenDieBladzijdeAf) {
  TRTFDocInfo* d = WinRtf.NieuwDocument("vier");
  // Three page breaks make four pages of one word each, so the printed text tells which page was
  // printed.
  d->Regels.SetText(Rtf("{\\fs20 Een\\par}\\page{\\fs20 Twee\\par}\\page{\\fs20 Drie\\par}\\page{\\fs20 Vier\\par}"));
  TRTFView& v = Venster();
  // The find moves the cursor to page 3, and the cursor's page is what the dialog's first choice
  // prints.
  ASSERT_TRUE(v.HuidigeEditor->Find("Drie"));
  EXPECT_EQ(v.StatusBar1->Panels()[0].Text, "Pag:3");
  ModaalTest::Actie([](TCustomForm& f) {
    auto& dlg = dynamic_cast<TdlgAfdrukken&>(f);
    EXPECT_EQ(dlg.Caption(), "Afdrukken");
    EXPECT_EQ(dlg.rgKeuze->ItemIndex(), 0);
    dlg.SetModalResult(mrOk);
  });
  v.StartPrintenClick();
  EXPECT_EQ(printer_.paginas, 1);
  EXPECT_EQ(printer_.Teksten(), (std::vector<std::string>{"Drie"}));
  EXPECT_EQ(printer_.Titel(), "vier");

  ModaalTest::Actie([](TCustomForm& f) {
    dynamic_cast<TdlgAfdrukken&>(f).rgKeuze->SetItemIndex(1);
    f.SetModalResult(mrOk);
  });
  v.StartPrintenClick();
  // Four and not 1 + 4 = 5: the printer's page count covers the last job.
  EXPECT_EQ(printer_.paginas, 4);
}

TEST_F(RtfViewTest, BestandInvoegenGaatViaHetKlembord) {
  Document("Brief", "Tekst");
  testsupport::SchrijfBestand(map_ + "/in.rtf", Rtf("{\\fs20 Ingevoegd\\par}"));
  TRTFView& v = Venster();
  BestandDialoogTest::Antwoord(map_ + "/in.rtf");
  v.Bestandinvoegen1Click();
  EXPECT_EQ(BestandDialoogTest::Getoond().at(0).Title, "Invoegen bestand");
  // The file travels by the clipboard, so whatever was on it before is replaced. The text lands in
  // the current document and no new one is added.
  EXPECT_NE(Clipboard().AsText().find("Ingevoegd"), std::string::npos);
  EXPECT_NE(v.HuidigeEditor->AsText().find("Ingevoegd"), std::string::npos);
  EXPECT_EQ(WinRtf.AantalDocumenten(), 1);
}

TEST_F(RtfViewTest, KoptekstBewerken) {
  TRTFDocInfo* d = Document("Brief", "Tekst");
  TRTFView& v = Venster();
  // The same command switches header mode on and off. On the way in the header editor grows from 1
  // to 200 pixels and printing is disabled; on the way out the typed header is copied to the
  // document's editor and marks it as modified.
  v.EditHeader1Click();
  EXPECT_TRUE(v.KopModus);
  EXPECT_EQ(v.aKoptekst->Caption(), "Document bewerken");
  EXPECT_FALSE(v.sbStartPrinten->Enabled());
  EXPECT_EQ(v.Header1->Height(), 200);
  v.Header1->InsertText("Mijn kop");
  v.EditHeader1Click();
  EXPECT_EQ(v.Header1->Height(), 1);
  EXPECT_TRUE(v.sbStartPrinten->Enabled());
  EXPECT_TRUE(v.HuidigeEditor->Modified());
  EXPECT_EQ(v.HuidigeEditor->HeaderText(), "Mijn kop");
  // Prints from the editor itself, which shows that the header became part of the document and did
  // not stay behind in the header editor.
  v.HuidigeEditor->Print();
  EXPECT_TRUE(Bevat(printer_.Teksten(), "Mijn kop"));
  (void)d;
}

// A document generated by the RTF writer, as the VA printouts make them.
TEST_F(RtfViewTest, GegenereerdDocumentMetTabsArceringEnKopInPdf) {
  RapportModuleStart();
  UitvoerModuleStart();
  PrinterUitvoerStart();
  AfdrukinstellingenStandaard();
  // Set after the defaults, which could otherwise overwrite it, and before WinPrinterCalc, so that
  // the calculation works with this value.
  AfdrukInstellingen.RasterZ = 2;
  WinPrinterCalc();
  UitvoerSoort = uvRtf;
  ResetPaginaKop();
  // The marks in the header stand for the page number, which the checks below find filled in as 1
  // and 2.
  VoegPaginaKopToe("Aangifte VA 2022 blad ###");
  VoerAfdrukUit([] {
    PrintRegel(LinksUitlijnen("Inkomen", 29) + BedragVeld(1234));
    PrintRegel(voorbeeldtest::GearceerdVeld("Gearceerde regel"));
    PrintBlokEnSluitPagina();
    PrintRegel("Tweede blad");
  });
  // The job itself made this document in the writer; it gets its name and file name here, before
  // the window is opened on it.
  TRTFDocInfo* d = WinRtf.HuidigDocument();
  d->Naam = "VA 2022";
  d->BestandsNaam = map_ + "/VA 2022.rtf";
  TRTFView& v = Venster();
  TRtfDocument m;
  ASSERT_TRUE(LeesRtf(v.HuidigeEditor->AsRtf(), m));
  bool tabs = false, arcering = false;
  for (const TRtfAlinea& a : m.Tekst) {
    for (const TRtfTab& t : a.Stijl.Tabs) tabs |= t.Soort == 'r' && t.Positie == 3822;
    for (const TRtfRun& r : a.Runs)
      arcering |= r.Tekst.find("Gearceerde regel") != std::string::npos && m.Kleur(r.Stijl.Achtergrond).Rood == 224;
  }
  EXPECT_TRUE(tabs);
  EXPECT_TRUE(arcering);
  EXPECT_EQ(v.HuidigeEditor->PageCount(), 2);

  // Forgets what was drawn so far, so the items checked below come from the PDF save.
  printer_.getekend.clear();
  BestandDialoogTest::AntwoordMeer({map_ + "/VA 2022.rtf"}, 2);
  v.SaveDoc1Click(false);
  EXPECT_TRUE(fs::exists(map_ + "/VA 2022.pdf"));
  std::map<int, std::vector<std::string>> pp;
  for (const TAfdrukItem& i : printer_.getekend)
    if (i.Soort == "tekst") pp[i.Pagina].push_back(i.Tekst);
  ASSERT_EQ(pp.size(), 2u);
  for (int p = 1; p <= 2; ++p) {
    SCOPED_TRACE(p);
    // The header is drawn as two items, the text up to and including the space and then the
    // number, so both are looked for separately.
    EXPECT_TRUE(Bevat(pp[p], "Aangifte VA 2022 blad "));
    EXPECT_TRUE(Bevat(pp[p], std::to_string(p)));
  }
  EXPECT_TRUE(Bevat(pp[1], "Gearceerde regel"));
  EXPECT_TRUE(Bevat(pp[2], "Tweede blad"));
  bool vlak = false;
  for (const TAfdrukItem& i : printer_.getekend) vlak |= i.Soort == "vlak" && i.Brush.Kleur == 0xE0E0E0;
  EXPECT_TRUE(vlak);
}

TEST_F(RtfViewTest, ModusTweeDruktAfEnModusDrieToontAlleenLezen) {
  Document("een", "Een");
  Document("twee", "Twee");
  ToonEditorDocumenten(2, false);
  EXPECT_TRUE(ModaalTest::Getoond().empty());
  std::vector<std::string> titels;
  // Keeps the title and start calls out of everything asked of the printer, to show that each
  // document is a job of its own with its own title, in document order.
  for (const std::string& a : printer_.aanroepen)
    if (a.rfind("SetTitel ", 0) == 0 || a.rfind("BeginDoc", 0) == 0) titels.push_back(a);
  EXPECT_EQ(titels, (std::vector<std::string>{"SetTitel een", "BeginDoc Testprinter", "SetTitel twee",
                                              "BeginDoc Testprinter"}));
  // Just the second document's text is left, because the printer keeps the texts of the last job.
  EXPECT_EQ(printer_.Teksten(), (std::vector<std::string>{"Twee"}));

  // A printer error is reported and the next document still prints.
  printer_.orientatieFout = true;
  MeldingTest::Antwoord(mrOk);
  // Two answers, one per document: the first failure does not end the loop.
  MeldingTest::Antwoord(mrOk);
  ToonEditorDocumenten(2, false);
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{"Fout bij afdrukken:\r\norientatie mislukt",
                                                   "Fout bij afdrukken:\r\norientatie mislukt"}));
  printer_.orientatieFout = false;

  bool alleenLezen = false;
  ModaalTest::Actie([&](TCustomForm& f) {
    auto& v = dynamic_cast<TRTFView&>(f);
    alleenLezen = v.HuidigeEditor->ReadOnly() && !v.WPToolBarOpmaak->Enabled();
    f.SetModalResult(mrCancel);
  });
  ToonEditorDocumenten(3, false);
  EXPECT_TRUE(alleenLezen);
  EXPECT_TRUE(WinRtf.Document(0).AlleenLezen());
  EXPECT_TRUE(WinRtf.Document(1).AlleenLezen());
}

TEST_F(RtfViewTest, OpenenVanMeerBestanden) {
  testsupport::SchrijfBestand(map_ + "/a.rtf", Rtf("{\\fs20 Aaa\\par}"));
  testsupport::SchrijfBestand(map_ + "/b.RTF", Rtf("{\\fs20 Bbb\\par}"));
  // Taking away the write permission is what makes the second document open as read-only, while
  // the first stays editable.
  fs::permissions(map_ + "/b.RTF", fs::perms::owner_write, fs::perm_options::remove);
  TRTFView& v = Venster();  // no documents: "Nieuw"
  ASSERT_EQ(WinRtf.AantalDocumenten(), 1);
  BestandDialoogTest::AntwoordMeer({map_ + "/a.rtf", map_ + "/b.RTF"});
  v.OpenDoc1Click();
  const TOpenDialog& dlg = BestandDialoogTest::Getoond().at(0);
  EXPECT_EQ(dlg.Title, "Openen");
  EXPECT_TRUE(dlg.AllowMultiSelect);
  // The new document that the window started with remains, and the two files come after it as
  // documents 1 and 2; the last one opened is the current one.
  ASSERT_EQ(WinRtf.AantalDocumenten(), 3);
  EXPECT_EQ(WinRtf.Document(1).Naam, "a");
  EXPECT_FALSE(WinRtf.Document(1).AlleenLezen());
  EXPECT_EQ(WinRtf.Document(2).Naam, "b");
  EXPECT_TRUE(WinRtf.Document(2).AlleenLezen());
  EXPECT_EQ(v.TabSet1->TabIndex(), 2);
  EXPECT_EQ(v.HuidigeEditor->AsText(), "Bbb");
  EXPECT_EQ(v.Map, map_ + "/");
  // Switching back by the tab strip.
  v.TabSet1->SetTabIndex(1);
  EXPECT_EQ(v.HuidigeEditor->AsText(), "Aaa");
  EXPECT_EQ(v.Caption(), "Tekstverwerker  -  " + map_ + "/a.rtf");
  // Gives the write permission back, so the file can be overwritten again.
  fs::permissions(map_ + "/b.RTF", fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(RtfViewTest, VoorbeeldVerborgenTekensPopupEnHelp) {
  Document("Brief", "Tekst");
  TRTFView& v = Venster();
  ModaalTest::Actie([](TCustomForm& f) {
    auto& p = dynamic_cast<TWPPreviewDlg&>(f);
    EXPECT_EQ(p.Caption(), "Print-Preview");
    EXPECT_EQ(p.Paginas(), 1);
    TBitmap beeld(300, 400);
    p.TekenPagina(beeld.Canvas(), 300, 400);
    bool donker = false;
    for (int y = 0; y < 400 && !donker; ++y)
      for (int x = 0; x < 300 && !donker; ++x) donker = (beeld.Canvas().Pixel(x, y) & 0xFF) < 100;
    EXPECT_TRUE(donker);
    f.SetModalResult(mrCancel);
  });
  v.AfdrukvoorbeeldClick();

  v.HiddenCharClick();
  EXPECT_TRUE(v.HiddenChar->Down());
  EXPECT_TRUE(v.aVerborgen->Checked());
  EXPECT_EQ(v.HuidigeEditor->ViewOptions(), wpShowCR | wpShowSPC | wpShowTAB);
  // The header editor follows the same setting, so both show the hidden characters alike.
  EXPECT_EQ(v.Header1->ViewOptions(), v.HuidigeEditor->ViewOptions());
  v.HiddenCharClick();
  EXPECT_EQ(v.HuidigeEditor->ViewOptions(), 0);

  // With an empty clipboard and nothing selected there is nothing to paste, cut or copy, which
  // leaves the two commands named below enabled. After selecting and copying, the whole menu is.
  Clipboard().Clear();
  v.PopupMenu1Popup();
  for (int i = 0; i < v.PopupMenu1->Count(); ++i)
    if (!v.PopupMenu1->Items(i)->IsLine()) {
      const std::string& c = v.PopupMenu1->Items(i)->Caption();
      EXPECT_EQ(v.PopupMenu1->Items(i)->Enabled, c == "Alles selecteren" || c == "Ongedaan maken") << c;
    }
  v.SelectAll1Click();
  v.Copy1Click();
  v.PopupMenu1Popup();
  for (int i = 0; i < v.PopupMenu1->Count(); ++i) EXPECT_TRUE(v.PopupMenu1->Items(i)->Enabled);

  ZetHelpBestand("");
  MeldingTest::Antwoord(mrOk);
  v.Help2Click();
  EXPECT_EQ(Meldingen(), (std::vector<std::string>{"Geen hulp beschikbaar"}));
  EXPECT_EQ(MeldingTest::Getoond()[0].soort, mtInformation);
}

// "Overige mogelijkheden" shows the extra bar; it works on the current
// editor (the header editor in header mode), and what it formats is saved
// through the RTF writer and read again.
TEST_F(RtfViewTest, GeenKnopVanDeBalkenHoudtEenEngelseHint) {
  Document("Een", "Tekst een");
  TRTFView& v = Venster();
  for (TWPToolBar* balk : {v.WPToolBarOpmaak, v.WPToolBarBewerken, v.WPToolBarExtra}) {
    // The platform's bar of the same kind names its buttons in English.
    TWPToolBarSoort soort = balk == v.WPToolBarOpmaak ? wptOpmaak : balk == v.WPToolBarBewerken ? wptBewerken : wptExtra;
    // A bar straight from the platform serves as the reference. It is compared button by button at
    // the same index, so the two must have equally many buttons, which is checked first.
    auto* kaal = Create<TWPToolBar>(nullptr, soort);
    ASSERT_EQ(kaal->Knoppen().size(), balk->Knoppen().size());
    for (size_t i = 0; i < balk->Knoppen().size(); ++i) {
      const std::string engels = kaal->Knoppen()[i]->Hint(), getoond = balk->Knoppen()[i]->Hint();
      // A button without an English hint is passed over, since there is nothing to translate.
      EXPECT_TRUE(getoond != engels || engels.empty()) << engels;
    }
    kaal->Free();
  }
  EXPECT_TRUE(v.WPToolBarExtra->KnopMetHint("Superschrift"));
  EXPECT_TRUE(v.WPToolBarExtra->KnopMetHint("Achtergrondkleur tekst"));
}

TEST_F(RtfViewTest, OverigeMogelijkhedenOpmaakBlijftBijOpslaanEnOpenen) {
  Document("Een", "Tekst een");
  Document("Twee", "Tekst twee");
  TRTFView& v = Venster();
  TWPToolBar& balk = *v.WPToolBarExtra;
  EXPECT_FALSE(balk.Visible());
  Simulatie::Klik(*v.sbOverig, 5, 5);
  EXPECT_TRUE(v.sbOverig->Down());
  EXPECT_TRUE(balk.Visible());
  for (const char* hint : {"Paragraaf markeren", "Letterkleuren", "Uitzoomen", "Inzoomen", "Zoek", ""})
    EXPECT_TRUE(balk.KnopMetHint(hint)) << hint;
  EXPECT_FALSE(balk.KnopMetHint("ZoomIn"));
  v.TabSet1->SetTabIndex(1);
  // The extra bar has to change editors along with the tab, and with header mode below; otherwise
  // its buttons would format a text that is not on screen.
  EXPECT_EQ(balk.Editor(), v.HuidigeEditor);
  v.EditHeader1Click();
  EXPECT_EQ(balk.Editor(), v.Header1);
  EXPECT_EQ(v.WPToolBarOpmaak->Editor(), v.Header1);
  v.EditHeader1Click();
  EXPECT_EQ(balk.Editor(), v.HuidigeEditor);

  v.HuidigeEditor->SelectAll();
  balk.KnopMetHint("Nummering")->Click();
  balk.FontKleuren->SetItemIndex(balk.FontKleuren->Items().IndexOf("Blauw"));
  // The handler is called by hand, as a choice by the user would do, because it applies the colour
  // to the selected text.
  balk.FontKleuren->OnClick(balk.FontKleuren);
  // Position 7 is inside the second word: "Tekst " takes 0 to 5 and the word starts at 6. The
  // cursor replaces the selection, so the superscript applies to that word and not to the line.
  v.HuidigeEditor->SetCursorPos(7);
  balk.KnopMetHint("Superschrift")->Click();
  EXPECT_TRUE(v.HuidigeEditor->Modified());
  BestandDialoogTest::Antwoord(map_ + "/Twee.rtf");
  v.SaveDoc1Click(false);
  EXPECT_FALSE(v.HuidigeEditor->Modified());

  BestandDialoogTest::Wis();
  BestandDialoogTest::AntwoordMeer({map_ + "/Twee.rtf"});
  v.OpenDoc1Click();
  // Opening the saved file adds a third document beside the two already there, so what is read
  // below comes from the file and not from the editor that wrote it.
  ASSERT_EQ(WinRtf.AantalDocumenten(), 3);
  EXPECT_EQ(balk.Editor(), v.HuidigeEditor);
  TRtfDocument d;
  ASSERT_TRUE(LeesRtf(v.HuidigeEditor->AsRtf(), d));
  ASSERT_EQ(d.Tekst.size(), 1u);
  const TRtfAlinea& a = d.Tekst[0];
  EXPECT_EQ(a.Stijl.Lijst, 'n');
  // The word at the cursor became superscript.
  ASSERT_EQ(a.Runs.size(), 2u);
  EXPECT_EQ(a.Runs[0].Tekst, "Tekst ");
  EXPECT_EQ(a.Runs[0].Stijl.Verschuiving, 0);
  EXPECT_EQ(a.Runs[1].Tekst, "twee");
  EXPECT_EQ(a.Runs[1].Stijl.Verschuiving, 1);
  for (const TRtfRun& r : a.Runs) EXPECT_EQ(d.Kleur(r.Stijl.Kleur), (TRtfKleur{0, 0, 255, false}));

  Simulatie::Klik(*v.sbOverig, 5, 5);
  EXPECT_FALSE(v.sbOverig->Down());
  EXPECT_FALSE(balk.Visible());
}
