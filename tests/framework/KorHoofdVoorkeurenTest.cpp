/*
 * Checks how stored and newly applied preferences become the window's size, colours, fonts and
 * printer. Start writes the settings and creates the window, which reads them during creation;
 * later changes go through calls on the live window. Screen measures, scheme colours, hooks and
 * the current printer are shared by the whole process, so the fixtures put in their own and undo
 * that in TearDown. The printer fixture extends the first one with a test printer and scripted
 * modal dialogs.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/KleurSchema.h"
#include "framework/KorHoofdForm.h"
#include "framework/Voorkeuren.h"
#include "framework/core/HoofdvensterHaken.h"
#include "platform/MessageDlg.h"
#include "platform/PrinterAfbeelding.h"
#include "platform/SchermMaten.h"
#include "platform/StdCtrls.h"
#include "platform/core/TestPrinter.h"
#include "framework/core/AfdrukOpslag.h"
#include "framework/core/Wijzigvlaggen.h"
#include "tests/framework/TestHoofdvenster.h"

using namespace testhoofd;
using namespace platform;

namespace {

class KorHoofdVoorkeurenTest : public testing::Test {
 protected:
  // The fixed screen must be in place before a window is created, as the expected sizes and
  // positions depend on it. The colours are saved before a window can change them.
  void SetUp() override {
    ZetSchermMaten(&scherm_);
    oud_ = HuidigeSchemaKleuren();
    MeldingTest::Wis();
    logboek.clear();
  }
  // The window goes first, while the test screen is still installed. The pointer to scherm_ is
  // then withdrawn, because that member disappears with the fixture.
  void TearDown() override {
    if (h) h->Free();
    h = nullptr;
    HoofdvensterHaken() = {};
    ZetSchemaKleuren(oud_);
    ZetSchermMaten(nullptr);
  }
  // The extra text is appended inside the same section, so it should hold bare key lines, each
  // with its line end.
  void Start(const std::string& extra = "") {
    ZetInstellingen("[Quilor2022Veltra]\r\nVersie=22.3.1\r\n" + extra);
    HoofdvensterHaken().ResultatenVenster = [](const TStringList&, const std::string&) {};
    h = Create<TTestHoofd>(nullptr);
  }
  // Paints the window into a fresh bitmap at offset 0,0, so x and y are window coordinates. This
  // tests the colour really drawn, where Color() would give only the property.
  TColor Pixel(int x, int y) {
    TBitmap beeld(h->Width(), h->Height());
    h->PaintTo(beeld.Canvas(), 0, 0);
    return beeld.Pixel(x, y);
  }
  VasteSchermMaten scherm_{1024, 768, 96};
  TSchemaKleuren oud_{};
  TTestHoofd* h = nullptr;
};

TEST_F(KorHoofdVoorkeurenTest, TheStoredPreferencesAreReadFittedAndApplied) {
  Start("FormGrootte=30\r\nBreedte=100\r\nHoogte=100\r\nPosX=-5\r\nPosY=2000\r\nKleur=n\r\nFont=Courier New\r\n"
        "GebruikEenvoudigValutaSymbool=1\r\nDisplayPathMode=1\r\nHints=0\r\n");
  // The stored size 30 is brought down to 10, the size that fits this screen.
  EXPECT_EQ(h->HuidigeFontGrootte, 10);
  EXPECT_EQ(h->FontNaam, "Courier New");
  EXPECT_EQ(h->KleurSchema, 'N');
  EXPECT_EQ(KleurAchtergrond, 0xF6F6F6);
  // The stored 100 by 100 is raised to 950 by 710. The position follows from that: -5 becomes 0,
  // and 2000 becomes 768 - 710 = 58, so that the bottom edge stays on the screen.
  EXPECT_EQ(h->Width(), 950);
  EXPECT_EQ(h->Height(), 710);
  EXPECT_EQ(h->Left(), 0);
  EXPECT_EQ(h->Top(), 768 - 710);
  EXPECT_EQ(h->FormulierWijdte, 756);
  EXPECT_EQ(h->FormulierMinHoogte, 480);
  EXPECT_EQ(h->paneel->Width(), 756);
  EXPECT_EQ(SchermValutaTeken, " ");
  // A stored 1 is 2 in memory, so the two values are not interchangeable.
  EXPECT_EQ(DisplayPathMode, 2);
  EXPECT_FALSE(h->HintsAan());
  EXPECT_TRUE(h->GeefMetPdf());
}

TEST_F(KorHoofdVoorkeurenTest, TheNetworkFilesPreferencesWin) {
  Start("Kleur=N\r\nFont=Arial\r\n");
  const std::string netwerk = testsupport::NieuweMap("netwerk-voorkeuren") + "/TressomaNetwerk.ini";
  testsupport::SchrijfBestand(netwerk, "[Voorkeuren]\r\nKleur=Z\r\n");
  // Creation has already applied the local scheme N. The network file takes effect once it is
  // attached and the preferences are read again: its Z replaces N, while Font, which it lacks,
  // still comes from the local file.
  h->CreateNetwerkIni(netwerk);
  h->HaalPersoonlijkeInstellingen("Quilor2022Veltra");
  EXPECT_EQ(h->KleurSchema, 'Z');
  EXPECT_EQ(h->FontNaam, "Arial");
  EXPECT_EQ(SchermValutaTeken, "\x80");
}

TEST_F(KorHoofdVoorkeurenTest, SchemesSwitchOnTheWindowAndBack) {
  Start();
  int wissels = 0, boom = 0;
  h->OpKleurWissel = [&] { ++wissels; };
  // Checks the order of the two callbacks: at the first switch wissels is already 1 while boom is
  // still 0, so the tree callback must run second.
  h->OpKleurWisselBoom = [&] { EXPECT_EQ(wissels, boom + 1); ++boom; };
  ASSERT_EQ(h->KleurSchema, 'W');
  EXPECT_EQ(Pixel(2, 2), 0xFFFFFF);
  EXPECT_EQ(h->Sub(0)->Color(), 0xFFFFFF);

  // The reason takes part in choosing the background of scheme R: with 2 it is 0xE8E8FF, while the
  // next test leaves the reason alone and gets 0xE8FFE8.
  h->AlleenLezenReden = 2;
  h->ZetKleurSchema('R');
  // ZetKleurSchema changes the scheme in force but not the preferred letter, which is what makes
  // the way back further down possible.
  EXPECT_EQ(h->VoorkeurKleurSchema, 'W');
  EXPECT_EQ(KleurAchtergrond, 0xE8E8FF);
  EXPECT_EQ(Pixel(2, 2), 0xE8E8FF);
  EXPECT_EQ(h->Sub(0)->Color(), 0xE8E8FF);
  EXPECT_EQ(wissels, 1);

  // The letter in force: nothing at all.
  h->ZetKleurSchema('R');
  EXPECT_EQ(wissels, 1);

  h->ZetKleurSchema(h->VoorkeurKleurSchema);
  EXPECT_EQ(Pixel(2, 2), 0xFFFFFF);
  EXPECT_EQ(KleurTekst, 0x333333);
  // Three calls so far but two switches, since the repeated R did not count.
  EXPECT_EQ(wissels, 2);
  EXPECT_EQ(boom, 2);

  // An unknown letter leaves the colours.
  h->ZetKleurSchema('Q');
  EXPECT_EQ(KleurAchtergrond, 0xFFFFFF);
  // The letter is recorded even though no colours belong to it.
  EXPECT_EQ(h->KleurSchema, 'Q');
}

TEST_F(KorHoofdVoorkeurenTest, ApplyingPreferencesWhileReadOnlyAndWithoutALetter) {
  Start();
  TVoorkeurenRec v = StandaardVoorkeuren();
  v.Kleur = "G";
  // Set before applying: read-only puts R in force, and the chosen G is only remembered as the
  // preference.
  h->AlleenLezen = true;
  h->PasInstellingenToe(v);
  EXPECT_EQ(h->KleurSchema, 'R');
  EXPECT_EQ(h->VoorkeurKleurSchema, 'G');
  EXPECT_EQ(KleurAchtergrond, 0xE8FFE8);
  // No scheme chosen in the dialog: the user's scheme is kept, not lost.
  v.Kleur.clear();
  h->PasVoorkeurenToeEnBewaar(v);
  EXPECT_EQ(h->KleurSchema, 'R');
  EXPECT_EQ(h->VoorkeurKleurSchema, 'G');
  TIniFile ini(GeefLokaleIniNaam());
  // The default comes back, so the key was not written at all; an empty value would have wiped out
  // the user's choice. Size and font are saved as usual.
  EXPECT_EQ(ini.ReadString("Quilor2022Veltra", "Kleur", "<geen>"), "<geen>");
  EXPECT_EQ(ini.ReadString("Quilor2022Veltra", "FormGrootte", ""), "9");
  EXPECT_EQ(ini.ReadString("Quilor2022Veltra", "Font", ""), "Arial");
  h->AlleenLezen = false;
  // The remembered G brings the user's colours back once read-only has ended.
  h->ZetKleurSchema(h->VoorkeurKleurSchema);
  EXPECT_EQ(h->KleurSchema, 'G');
  EXPECT_EQ(KleurAchtergrond, 0xB0B0B0);
}

TEST_F(KorHoofdVoorkeurenTest, AFontSizeScalesTheWindowAndItsPagePanel) {
  Start();
  TVoorkeurenRec v = StandaardVoorkeuren();
  v.FormGrootte = 10;
  v.Width = 950;
  v.Height = 710;
  v.Left = 3;
  v.Top = 4;
  h->PasInstellingenToe(v);
  EXPECT_EQ(h->HuidigeFontGrootte, 10);
  EXPECT_EQ(h->FontGrootte(), 10);
  EXPECT_EQ(h->paneel->Width(), 756);
  EXPECT_EQ(h->paneel->Height(), 480);
  // The page panel keeps that as its minimum height.
  EXPECT_EQ(h->paneel->Constraints().MinHeight, 480);
  // A request for 100 is held at the minimum of 480.
  h->paneel->SetHeight(100);
  EXPECT_EQ(h->paneel->Height(), 480);
  EXPECT_EQ(h->Left(), 3);
  EXPECT_EQ(h->Width(), 950);
  // The subforms follow the page panel.
  EXPECT_EQ(h->Sub(0)->Width(), 756);
  // The window widened so that the page panel gets its width.
  h->paneel->SetWidth(700);
  h->WijzigVensterMaat();
  // The panel was 700 wide and needs 756, so the window grows by the missing 56, from 950 to 1006.
  EXPECT_EQ(h->Width(), 950 + 56);
  EXPECT_FALSE(h->VensterMaatWijzigt);
  // A change of the window state reaches the frame.
  std::vector<TWindowState> staten;
  h->OpVensterStatus = [&](TWindowState s) { staten.push_back(s); };
  h->SetWindowState(wsMaximized);
  h->SetWindowState(wsNormal);
  EXPECT_EQ(staten, (std::vector<TWindowState>{wsMaximized, wsNormal}));
}

TEST_F(KorHoofdVoorkeurenTest, TheScreenFontReachesTheWindowAndItsSubforms) {
  Start();
  auto* vink = Create<TCheckBox>(h);
  vink->SetParent(h);
  // Owned by the second subform and placed on it, so it shows whether a font change travels past
  // the main window.
  auto* opSub = Create<TCheckBox>(h->Sub(1));
  opSub->SetParent(h->Sub(1));
  TVoorkeurenRec v = StandaardVoorkeuren();
  v.Font = "Times New Roman";
  v.Kleur = "Z";
  h->PasInstellingenToe(v);
  EXPECT_EQ(vink->Font().Name(), "Times New Roman");
  EXPECT_EQ(vink->Font().Color(), 0xF6F6F6);
  // A scheme change re-applies the window's own font, on every subform too.
  TFont f = h->Font();
  f.SetName("Courier New");
  h->ZetFont(f);
  EXPECT_EQ(h->Font().Name(), "Courier New");
  EXPECT_EQ(opSub->Font().Name(), "Courier New");
  h->ZetKleurSchema('G');
  EXPECT_EQ(vink->Font().Color(), 0x000000);
  EXPECT_EQ(vink->Font().Name(), "Courier New");
  // Dialogs take the preferred font.
  auto* dlg = Create<TForm>(nullptr);
  auto* dlgVink = Create<TCheckBox>(dlg);
  dlgVink->SetParent(dlg);
  h->ZetKleurEnFont(*dlg);
  // ZetFont changed the window's font to Courier New but left the preference alone, and dialogs
  // follow the preference.
  EXPECT_EQ(dlgVink->Font().Name(), "Times New Roman");
  // Created without an owner, so it must be freed here; its check box is owned by it and goes
  // along.
  dlg->Free();
}

class KorHoofdPrinterTest : public KorHoofdVoorkeurenTest {
 protected:
  void SetUp() override {
    KorHoofdVoorkeurenTest::SetUp();
    oudePrinter_ = ZetPrinter(&printer_);
    ModaalTest::Wis();
  }
  // The base frees the window while the test printer is still installed; only then does the
  // earlier printer return, before printer_ itself is destroyed.
  void TearDown() override {
    KorHoofdVoorkeurenTest::TearDown();
    ZetPrinter(oudePrinter_);
  }
  TTestPrinter printer_;
  TPrinter* oudePrinter_ = nullptr;
};

TEST_F(KorHoofdPrinterTest, TheStoredPrinterIsSelectedAndAVanishedOneGivesTheDefault) {
  Start("HuidigePrinter=tweede PRINTER\r\n");
  // The stored name is matched without regard to case, and the printer's own spelling is reported.
  EXPECT_EQ(h->HuidigePrinterNaam(), "Tweede printer");
  h->IniBestand().WriteString("Quilor2022Veltra", "HuidigePrinter", "Weg");
  // A vanished printer still counts as success, because the default takes its place without a
  // message.
  EXPECT_TRUE(h->LeesHuidigePrinter());
  EXPECT_EQ(h->HuidigePrinterNaam(), "Testprinter");
  EXPECT_TRUE(MeldingTest::Getoond().empty());
  // Without a printer object the error goes to the log only.
  ZetPrinter(nullptr);
  EXPECT_FALSE(h->LeesHuidigePrinter());
  EXPECT_TRUE(MeldingTest::Getoond().empty());
  ZetPrinter(&printer_);
}

TEST_F(KorHoofdPrinterTest, PrinterinstellingenWritesTheChosenPrinterAlsoAfterCancel) {
  Start();
  // Queued beforehand, because Printerinstellingen does not return until the dialog has a result.
  // The dialog and its list are found by component name, so renaming them breaks this test.
  ModaalTest::Actie([](TCustomForm& f) {
    EXPECT_EQ(f.Name(), "PrinterSetup");
    auto* lijst = dynamic_cast<TComboBox*>(f.FindComponent("Printer"));
    ASSERT_NE(lijst, nullptr);
    EXPECT_EQ(lijst->ItemIndex(), 0);
    lijst->SetItemIndex(1);
    f.SetModalResult(mrOk);
  });
  h->Printerinstellingen();
  EXPECT_EQ(h->HuidigePrinterNaam(), "Tweede printer");
  EXPECT_EQ(h->IniBestand().ReadString("Quilor2022Veltra", "HuidigePrinter", ""), "Tweede printer");
  ModaalTest::Actie([](TCustomForm& f) {
    dynamic_cast<TComboBox*>(f.FindComponent("Printer"))->SetItemIndex(0);
    f.SetModalResult(mrCancel);
  });
  // Emptied so that the last check can only pass if the cancelled dialog writes the printer name
  // again. The list choice made before cancelling is not taken over.
  h->IniBestand().WriteString("Quilor2022Veltra", "HuidigePrinter", "");
  h->Printerinstellingen();
  EXPECT_EQ(h->HuidigePrinterNaam(), "Tweede printer");
  EXPECT_EQ(h->IniBestand().ReadString("Quilor2022Veltra", "HuidigePrinter", ""), "Tweede printer");
}

TEST_F(KorHoofdPrinterTest, AfdrukinstellingenKeepsTheDocumentsModifiedFlag) {
  Start();
  int getoond = 0;
  HoofdvensterHaken().AfdrukinstellingenDialoog = [&] {
    ++getoond;
    EXPECT_FALSE(AfdrukBestand.empty());
    // Stands for a dialog that marks the document as changed; the caller must put back the earlier
    // false.
    BestandGewijzigd = true;
  };
  BestandGewijzigd = false;
  h->Afdrukinstellingen();
  EXPECT_EQ(getoond, 1);
  EXPECT_FALSE(BestandGewijzigd);
  HoofdvensterHaken().AfdrukinstellingenDialoog = [] { throw std::runtime_error("mis"); };
  // The other direction: a flag that was already true stays true when the dialog throws, and the
  // error still reaches the caller.
  BestandGewijzigd = true;
  EXPECT_THROW(h->Afdrukinstellingen(), std::runtime_error);
  EXPECT_TRUE(BestandGewijzigd);
  // The flag is global and SetUp does not reset it, so it is cleared here for later tests.
  BestandGewijzigd = false;
}

TEST_F(KorHoofdPrinterTest, SchermafdrukPrintsTheWindowAndRestoresTheCursorAlsoAfterAnError) {
  Start();
  // Captures the picture and its size instead of printing it, under the printer name given here.
  PrinterAfbeeldingTest::Vang(true, "Testprinter", 4800, 6600);
  MeldingTest::Antwoord(mrOk);
  h->Schermafdruk();
  ASSERT_EQ(PrinterAfbeeldingTest::Gevangen().size(), 1u);
  EXPECT_EQ(PrinterAfbeeldingTest::Gevangen()[0].beeldBreedte, h->Width());
  EXPECT_EQ(MeldingTest::Getoond().at(0).tekst, "Afdruk scherm naar Testprinter?");
  // No printer: the error passes on, the cursor is back.
  PrinterAfbeeldingTest::Vang(true, "", 4800, 6600);
  EXPECT_THROW(h->Schermafdruk(), std::exception);
  EXPECT_EQ(Screen().Cursor(), crDefault);
  PrinterAfbeeldingTest::Wis();
  // Capturing is switched off again, as neither fixture does so.
  PrinterAfbeeldingTest::Vang(false);
}

}  // namespace
