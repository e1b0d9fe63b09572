// The almanac link: discovery through the component, the topic dialog with
// its lines, "&Tonen" and the opening of a topic online or in the PDF reader.
#include <gtest/gtest.h>

#include <cstdio>

#include "framework/KorForm.h"
#include "framework/core/HoofdvensterHaken.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Shell.h"
#include "platform/Application.h"
#include "tests/framework/TestHoofdvenster.h"
#include "tests/tools/TarvokProef.h"
#include "tools/KorPdfReader.h"
#include "tools/KorTarvok.h"
#include "tools/TarvokRuvDlg.h"

namespace {

using namespace platform;
using ktltest::IbAlmanak;
using ktltest::KtlBytes;

// Follows a topic from a search key to the page that is opened for it. SetUp writes two almanacs
// into a program folder, and TKorTarvok finds them through the path it is given. A
// TTarvokSelectDlg tied to that component lists the matching topics, and its ToonOnderwerp sends
// the selected one to a web address or to the PDF reader held by the component. The topic of the
// current screen, the framework hooks and the opener are global state, so what a test sets there
// has to be put back.
class Tarvok : public ::testing::Test {
 protected:
  void SetUp() override {
    programma = testsupport::NieuweMap("tarvok-programma");
    data = testsupport::NieuweMap("tarvok-data");
    testsupport::SchrijfBestand(programma + "/ib.ktl", KtlBytes(IbAlmanak()));
    // The second almanac is a copy of the first with its own code, name and single topic. Its code
    // has 5 characters and no section in the settings file, which makes it the case without PDF
    // and without online address.
    ktltest::TAlmanakProef kort = IbAlmanak();
    kort.code = "TSV22";
    kort.naam = "Pellion Tarvok Sociale verzekeringen";
    kort.onderwerpen = {{"Premies", "", "premie", "", "", {"", "premie"}}};
    testsupport::SchrijfBestand(programma + "/sv.ktl", KtlBytes(kort));
    tarvoktest::SchrijfDataBestand(data + "/ib.dat", pdftest::PdfBytes(pdftest::AlmanakDocument()));
    tarvoktest::SchrijfAlmanakIni("[TIB2022]\r\nDatabestand=" + data + "/ib.dat\r\n");
    eigenaar = Create<TComponent>(nullptr);
  }
  void TearDown() override {
    // The dialog has no owner and refers to a component of eigenaar, so it goes first. It is null
    // in a test that did not call Dialoog.
    if (dlg) dlg->Free();
    eigenaar->Free();
    std::remove(AlmanakIniPad().c_str());
    ZetOpener("");
  }
  // Only the path counts: nothing named quilor2022 is written. Its folder is searched for
  // almanacs, and the name without the year gives the program key "quilor".
  TKorTarvok* Maak() { return Create<TKorTarvok>(eigenaar, programma + "/quilor2022"); }
  // Call this once per test, because TearDown frees just the dialog kept in dlg. The component and
  // key are set before the dialog is shown.
  TTarvokSelectDlg* Dialoog(TKorTarvok* t, const std::string& sleutel) {
    dlg = Create<TTarvokSelectDlg>(nullptr);
    dlg->ZetTarvok(t, sleutel);
    dlg->Show();
    return dlg;
  }
  std::vector<std::string> Lijn(TTarvokSelectDlg* d) { return d->lbRuv->Items().Lines(); }
  std::string programma, data;
  TComponent* eigenaar = nullptr;
  TTarvokSelectDlg* dlg = nullptr;
};

TEST_F(Tarvok, TheComponentFindsTheAlmanacsOfTheProgramFolderAndTheirPdf) {
  TKorTarvok* t = Maak();
  EXPECT_EQ(t->Aantal(), 2);
  EXPECT_EQ(t->ProgrammaSleutel(), "quilor");
  // The settings file names a data file for TIB2022 alone.
  EXPECT_TRUE(t->Almanakken()[0].Info->HeeftPdf);
  EXPECT_FALSE(t->Almanakken()[1].Info->HeeftPdf);
  EXPECT_TRUE(t->HeeftPdf());
  // The almanac refers to the component's own reader and has no separate one.
  EXPECT_EQ(t->Almanakken()[0].Info->PdfLezer, t->PdfLezer());
  // The defaults of the frame's settings.
  EXPECT_TRUE(t->OfferColor && t->ShowName && t->CanShowAll);
  EXPECT_EQ(t->MaxLength, 0);
  t->SetServerPath("");
  EXPECT_EQ(t->ServerPath, "Z:\\Tarvok link server");

  // A folder without almanacs gives a component with none, not an error.
  std::string leeg = testsupport::NieuweMap("tarvok-leeg");
  auto* geen = Create<TKorTarvok>(eigenaar, leeg + "/quilor2022");
  EXPECT_EQ(geen->Aantal(), 0);

  // The framework's maker makes the same component.
  InstalleerTarvok();
  ASSERT_TRUE(HoofdvensterHaken().MaakTarvok);
  TKorTarvokKoppeling* via = HoofdvensterHaken().MaakTarvok(eigenaar);
  // The hook returns the framework's base type, so the cast checks which class was made.
  EXPECT_NE(dynamic_cast<TKorTarvok*>(via), nullptr);
  // The hook is global and would stay set for later tests.
  HoofdvensterHaken().MaakTarvok = nullptr;
}

TEST_F(Tarvok, TheDialogListsTheTopicsOfTheSearchKeyAndEnablesTonenOnASelectedLine) {
  TKorTarvok* t = Maak();
  TTarvokSelectDlg* d = Dialoog(t, "bijtelling");
  EXPECT_EQ(d->Caption(), "Relevante onderwerpen in Pellion Tarvok");
  EXPECT_EQ(Lijn(d), (std::vector<std::string>{"Auto van de zaak (privegebruik)", "Bijtelling auto"}));
  EXPECT_EQ(d->lbRuv->ItemIndex(), 0);
  EXPECT_TRUE(d->bbRuvOk->Enabled());
  EXPECT_EQ(d->lbTarvokName->Caption(), "In Pellion Tarvok Inkomstenbelasting");
  EXPECT_TRUE(d->cbOpCdRom->Enabled());
  EXPECT_TRUE(d->cbKleuren->Visible());
  EXPECT_TRUE(d->cbAlles->Visible());
  EXPECT_FALSE(d->cbAlles->Checked());

  d->cbAlles->SetChecked(true);  // runs its click: the list is rebuilt
  // The list is in alphabetical order across the almanacs: "Premies" of the second stands between
  // topics of the first. A line number therefore says nothing about the almanac.
  EXPECT_EQ(Lijn(d), (std::vector<std::string>{"Auto van de zaak (privegebruik)", "Bijtelling auto", "Premies",
                                               "Reiskosten"}));
  d->lbRuv->SetItemIndex(-1);
  // The button is brought in line with the selection, which is now gone.
  d->ZetTonenUit();
  EXPECT_FALSE(d->bbRuvOk->Enabled());
  d->lbRuv->SetItemIndex(2);
  // Click runs the handler that enables the button and puts the name of the line's almanac in the
  // label.
  d->lbRuv->Click();
  EXPECT_TRUE(d->bbRuvOk->Enabled());
  EXPECT_EQ(d->lbTarvokName->Caption(), "In Pellion Tarvok Sociale verzekeringen");

  // An empty key lists nothing, and "&Tonen" stays off.
  d->Hide();
  d->ZetTarvok(t, "");
  d->Show();
  EXPECT_TRUE(Lijn(d).empty());
  EXPECT_FALSE(d->bbRuvOk->Enabled());
  d->ToonOnderwerp();  // does nothing
  d->Hide();
  d->ZetTarvok(t, "*");
  d->Show();
  // The key "*" lists the four topics of both almanacs.
  EXPECT_EQ(Lijn(d).size(), 4u);
}

TEST_F(Tarvok, KleurenDrawsEachAlmanacInItsColour) {
  TKorTarvok* t = Maak();
  TTarvokSelectDlg* d = Dialoog(t, "*");
  d->cbKleuren->SetChecked(true);
  EXPECT_EQ(d->lbRuv->Style(), lbOwnerDrawFixed);
  d->lbRuv->SetItemIndex(1);
  TBitmap beeld(d->lbRuv->Width(), d->lbRuv->Height());
  // Painting into a bitmap lets the test read the colours without a screen.
  d->lbRuv->PaintTo(beeld.Canvas(), 0, 0);
  TRect gewoon = d->lbRuv->ItemRect(0), gekozen = d->lbRuv->ItemRect(1);
  EXPECT_EQ(ColorToRGB(beeld.Pixel(gewoon.Right - 3, gewoon.Top + 2)), ColorToRGB(0x00C0FFC0));
  EXPECT_EQ(ColorToRGB(beeld.Pixel(gekozen.Right - 3, gekozen.Top + 2)), ColorToRGB(clNavy));
  d->cbKleuren->SetChecked(false);
  EXPECT_EQ(d->lbRuv->Style(), lbStandard);
}

TEST_F(Tarvok, ATopicOpensOnlineInTheBrowserOrInThePdfReader) {
  std::string uit = testsupport::NieuweMap("tarvok-opener");
  // The opener writes the address to a file in this folder instead of starting a browser.
  ZetOpener(tarvoktest::Opener(uit));
  TKorTarvok* t = Maak();
  TTarvokSelectDlg* d = Dialoog(t, "bijtelling");
  d->lbRuv->SetItemIndex(1);
  d->lbRuv->Click();
  d->bbRuvOk->Click();
  EXPECT_FALSE(d->Visible());
  // The path is built from the almanac, "ib" and 2022, and from the topic's own name, ib_auto.
  EXPECT_EQ(tarvoktest::WachtOpRegel(uit + "/uit"),
            "http://www.pellion.nl/content/tarvokken/ib/2022/ib_auto.aspx\n");

  // "op cd-rom": the PDF reader at the topic's destination.
  d->Show();
  d->lbRuv->SetItemIndex(1);
  d->lbRuv->Click();
  d->cbOpCdRom->SetChecked(true);
  // The same step as a click on the button, now with the check box sending it to the reader.
  d->ToonOnderwerp();
  TPDFReaderDlg* pdf = t->PdfLezer();
  ASSERT_TRUE(pdf->Visible());
  // Page 2 is where the data file has the destination ib_auto.
  EXPECT_EQ(pdf->Viewer()->CurrentPage(), 2);
  pdf->Hide();

  // An almanac code of 5 characters has no online address.
  d->Show();
  // The key is changed while the dialog is visible; hiding and showing it again brings the list of
  // the new key.
  d->ZetTarvok(t, "premie");
  d->Hide();
  d->Show();
  ASSERT_EQ(Lijn(d), (std::vector<std::string>{"Premies"}));
  // Back to the online route, which needs the year from the code.
  d->cbOpCdRom->SetChecked(false);
  try {
    d->ToonOnderwerp();
    // Reached only when nothing was thrown; without it the test would pass silently.
    ADD_FAILURE() << "no error for a code of 5 characters";
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "TKTLInfo.ExecuteTaxoria(): Fout in tarvok link 1");
  }
}

TEST_F(Tarvok, HidingTheDialogTellsTheComponent) {
  TKorTarvok* t = Maak();
  int verborgen = 0;
  t->onHideDialog = [&](TObject* s) {
    // The sender is the component, not the dialog that was hidden.
    EXPECT_EQ(s, t);
    ++verborgen;
  };
  TTarvokSelectDlg* d = Dialoog(t, "bijtelling");
  d->bbTerug->Click();
  EXPECT_FALSE(d->Visible());
  EXPECT_EQ(verborgen, 1);
  // Without a main window the component shows no dialog.
  TarvokOnderwerp = "bijtelling";
  t->ToonOnderwerpen();
  EXPECT_EQ(t->Dialoog(), nullptr);
  // The topic is global and would otherwise reach the next test.
  TarvokOnderwerp.clear();
}

TEST_F(Tarvok, TheMainWindowListsTheTopicsOfItsScreen) {
  testhoofd::ZetInstellingen("[Quilor2022Veltra]\r\n");
  tarvoktest::SchrijfAlmanakIni("[TIB2022]\r\nDatabestand=" + data + "/ib.dat\r\n");
  auto* h = Create<testhoofd::TTestHoofd>(nullptr);
  h->Show();
  Application().ProcessAlleBerichten();
  // Owned by the main window this time, so it is freed together with that window.
  TKorTarvok* t = Create<TKorTarvok>(h, programma + "/quilor2022");
  TarvokOnderwerp = "bijtelling";
  t->ToonOnderwerpen();
  TTarvokSelectDlg* d = t->Dialoog();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->Visible());
  // The main window owns this dialog as well. The fixture's dlg stays null and TearDown does not
  // free it a second time.
  EXPECT_EQ(d->Owner(), h);
  EXPECT_EQ(Lijn(d), (std::vector<std::string>{"Auto van de zaak (privegebruik)", "Bijtelling auto"}));
  // Shown already: nothing more; another screen's topic after hiding.
  t->ToonOnderwerpen();
  EXPECT_EQ(t->Dialoog(), d);
  d->Close();
  TarvokOnderwerp = "kosten";
  t->ToonOnderwerpen();
  // The existing dialog is used again with the topic that is current at this call.
  EXPECT_EQ(Lijn(d), (std::vector<std::string>{"Reiskosten"}));
  TarvokOnderwerp.clear();
  h->Free();
  // Handles the messages still waiting after the window is gone.
  Application().ProcessAlleBerichten();
}

}  // namespace
