// The main window's menus, the help topics, the dialogs registered for the
// menu and the navigation tree, on the program's main window offscreen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/KorActionToolBar.h"
#include "framework/KorForm.h"
#include "framework/KorSubForm.h"
#include "mainwindow/lijst/KlantLijst.h"
#include "mainwindow/dialogen/KorXMLViewer.h"
#include "mainwindow/MenuDialogen.h"
#include "mainwindow/TalTreeViewForm.h"
#include "platform/FileDialog.h"
#include "platform/Help.h"
#include "platform/core/Files.h"
#include "tests/mainwindow/QhHoofdFormFixture.h"
#include "tests/support/HulpProces.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace platform;

// ---- The main window ----------------------------------------------------------------------

class MenuTest : public testqh::QhHoofdFormTest {
 protected:
  void SetUp() override {
    QhHoofdFormTest::SetUp();
    // Registered dialogs are shared by the whole program and decide which menu items are enabled,
    // so each test begins with the standard set.
    HerstelMenuDialogen();
    MeldingTest::Wis();
    HelpTest::Wis();
  }
  void TearDown() override {
    // The helper process ends first, so that locks it may still hold are gone before the base
    // class tidies up. Resetting the dialogs also drops the lambdas that refer to locals of the
    // finished test.
    ander_.reset();
    HerstelMenuDialogen();
    HelpTest::Vang(false);
    ZetHelpBestand("");
    QhHoofdFormTest::TearDown();
  }
  // The test screens, "VA IB" with its 14 pages.
  void StartMetSchermen(const std::vector<std::string>& soorten) {
    MetTestSchermen();
    // Replaces one entry of the test screens, so it has to come after MetTestSchermen and before
    // Start. The last page is 13 because the 14 pages count from 0.
    KlantSchermKlassen()[static_cast<size_t>(TKlantScherm::VaIb)] = [](TComponent* o) -> TKorSubForm* {
      return Create<testqh::TTestScherm>(o, 14, std::string("Voorlopige aangifte"));
    };
    VaIbLaatstePagina = 13;
    MaakKlanten(soorten);
    Start();
  }
  // The lines of menu `nr` of the menu bar as shown.
  std::vector<std::string> Menu(int nr) {
    h->ActionMainMenuBar1->OpenMenu(nr);
    std::vector<std::string> regels = h->ActionMainMenuBar1->MenuRegels();
    h->ActionMainMenuBar1->KiesMenuRegel(-1);
    return regels;
  }
  // A second process that plays the other workstation, so that the lock it takes is not the test's
  // own.
  std::unique_ptr<testsupport::THulpProces> ander_;
};

TEST_F(MenuTest, EveryMenuShowsItsItemsWithoutSuperfluousSeparators) {
  StartMetSchermen({"p"});
  const TActionClientItem* menus = h->ActionManagerTAL_Items->ItemsVan(h->ActionMainMenuBar1);
  ASSERT_NE(menus, nullptr);
  std::vector<std::string> koppen;
  for (int i = 0; i < menus->Count(); ++i) koppen.push_back(menus->Items(i)->Tekst());
  EXPECT_EQ(koppen, (std::vector<std::string>{"Bestand", "Bewerken", "Onderwerpen", "Uitstelacties", "VA's printen",
                                              "Rapportages", "Instellingen", "Extra", "Help"}));
  for (int i = 0; i < menus->Count(); ++i) {
    const std::vector<std::string> regels = Menu(i);
    ASSERT_FALSE(regels.empty()) << koppen[static_cast<size_t>(i)];
    // No menu may begin or end with a separator, and the loop below rules out two in a row, which
    // could arise where the items between them are left out.
    EXPECT_NE(regels.front(), "-") << koppen[static_cast<size_t>(i)];
    EXPECT_NE(regels.back(), "-") << koppen[static_cast<size_t>(i)];
    for (size_t r = 1; r < regels.size(); ++r)
      EXPECT_FALSE(regels[r] == "-" && regels[r - 1] == "-") << koppen[static_cast<size_t>(i)] << " " << r;
  }
  const std::vector<std::string> bestand = Menu(0);
  const auto terug = std::find(bestand.begin(), bestand.end(), "Terugzetten van back-up...");
  ASSERT_NE(terug, bestand.end());
  // Makes sure that two more lines follow before they are read.
  ASSERT_LT(terug + 2, bestand.end());
  EXPECT_EQ(*(terug + 1), "-");
  EXPECT_EQ(*(terug + 2), "Printerinstellingen...");
  EXPECT_EQ(bestand.front(), "Converteren...");
  // The dialogs of the sending road are not registered: their items are disabled.
  const std::vector<std::string> uitstel = Menu(3);
  EXPECT_EQ(uitstel.front(), "[Alle klanten: Uitstel aanvragen]");
  EXPECT_EQ(uitstel[1], "[Geselecteerde klant(en): Uitstel aanvragen]");
  // The menu bar on top, the tool bar under it, then the frame.
  EXPECT_LT(h->ActionMainMenuBar1->Top(), h->KorActionToolBar1->Top());
  EXPECT_LE(h->KorActionToolBar1->Top() + h->KorActionToolBar1->Height(), h->KorHoofdFrame1->Top());
  EXPECT_EQ(h->acHuidigeKlanten->ShortCut(), ShortCut(VK_ESCAPE, 0));
  EXPECT_EQ(h->acZoekInLijst->ShortCut(), ShortCut('F', ssCtrl));
}

TEST_F(MenuTest, ARegisteredDialogEnablesItsItemAndGetsItsData) {
  std::vector<int32_t> geopend;
  // Registered before the window starts, so the item is enabled from the beginning;
  // acInleverSchema, without a dialog, stays disabled.
  RegistreerMenuDialoog(TMenuDialoog::UitstelAlleKlanten,
                        [&](TKorHoofdForm&, int32_t data) { geopend.push_back(data); });
  StartMetSchermen({"p", "p"});
  EXPECT_TRUE(h->acUitstelAlleKlanten->Enabled());
  EXPECT_FALSE(h->acInleverSchema->Enabled());
  // Begins on another screen, so that the step to the client list before the dialog opens can be
  // seen.
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::Uitstel));
  h->acUitstelAlleKlanten->Execute();
  // The client list first, then the dialog with page tag - 1.
  EXPECT_EQ(Huidig(), TKlantScherm::Klantenlijst);
  EXPECT_EQ(geopend, std::vector<int32_t>{0});
}

TEST_F(MenuTest, SearchingTheClientListFromAClientScreenOpensNothing) {
  StartMetSchermen({"p"});
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::Uitstel));
  // On a client screen the search must do nothing: no dialog appears and the screen stays.
  h->acZoekInLijst->Execute();
  EXPECT_EQ(ModaalTest::Getoond().size(), 0u);
  EXPECT_EQ(Huidig(), TKlantScherm::Uitstel);
}

TEST_F(MenuTest, ARecordLockOfAnotherWorkstationRefusesTheSelectedClientsRequest) {
  std::vector<int32_t> geopend;
  RegistreerMenuDialoog(TMenuDialoog::UitstelSelectie, [&](TKorHoofdForm&, int32_t data) { geopend.push_back(data); });
  StartMetSchermen({"p", "p", "p"});
  ander_ = std::make_unique<testsupport::THulpProces>(std::vector<std::string>{LOCKHULP_PAD, uitstel_});
  ASSERT_EQ(ander_->Doe("open 1"), "0");
  // Holds the second of the three records. One lock elsewhere is enough to refuse the request, and
  // the dialog's function is not called.
  ASSERT_EQ(ander_->Doe("lock 2"), "0");
  MeldingTest::Antwoord(mrOk);
  h->acUitstelVoorSelectie->Execute();
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst,
            "Het uitstelbestand is in gebruik\r\nAls u de enige gebruiker bent, ga naar menu "
            "'Instellingen/Vrijgeven uitstelbestand'.");
  EXPECT_EQ(MeldingTest::Getoond()[0].soort, mtWarning);
  EXPECT_TRUE(geopend.empty());
  // Once the lock is gone the dialog opens over the list's selection.
  ASSERT_EQ(ander_->Doe("unlock 2"), "0");
  MeldingTest::Wis();
  // Set to values that are no rows, so the valid bounds checked below must have been filled in by
  // this call.
  SelectieBoven = SelectieOnder = -1;
  h->acUitstelVoorSelectie->Execute();
  EXPECT_EQ(MeldingTest::Getoond().size(), 0u);
  EXPECT_EQ(geopend, std::vector<int32_t>{0});
  EXPECT_GE(SelectieBoven, 0);
  EXPECT_GE(SelectieOnder, SelectieBoven);
}

TEST_F(MenuTest, F1OpensTheTopicOfTheScreenAndPage) {
  StartMetSchermen({"p"});
  ZetHelpBestand(uitstel_ + "/help.html");
  // From here on requests for help are recorded and can be read back through Gevraagd.
  HelpTest::Vang(true);
  struct {
    TKlantScherm scherm;
    int32_t pagina;
    const char* onderwerp;
  } gevallen[] = {
      {TKlantScherm::VaIb, 6, "Overzichtslijsten"},
      {TKlantScherm::VaIb, 5, "Box_3"},
      {TKlantScherm::Toeslagen, 5, "Toeslagen_kinderopvang"},
      {TKlantScherm::Klantenlijst, -1, "Klantenlijst"},
  };
  for (const auto& g : gevallen) {
    ASSERT_TRUE(h->NaarScherm(g.scherm, g.pagina));
    // The client list is asked for with page -1, no particular page, so there is no number to
    // compare.
    if (g.pagina >= 0) {
      ASSERT_EQ(Pagina(), g.pagina);
    }
    HelpTest::Wis();
    h->KorHoofdFrame1->axHelp->Execute();
    ASSERT_EQ(HelpTest::Gevraagd().size(), 1u) << g.onderwerp;
    EXPECT_EQ(HelpTest::Gevraagd()[0], HelpAdres(uitstel_ + "/help.html", g.onderwerp));
  }
  // Ctrl+F1: the help file's contents.
  EXPECT_TRUE(h->KorHoofdFrame1->axHelpOnderwerpen->Visible());
  EXPECT_EQ(h->KorHoofdFrame1->axHelpOnderwerpen->ShortCut(), ShortCut(VK_F1, ssCtrl));
  HelpTest::Wis();
  h->KorHoofdFrame1->axHelpOnderwerpen->Execute();
  ASSERT_EQ(HelpTest::Gevraagd().size(), 1u);
  // With an empty topic the address has to begin with that of the help file itself.
  EXPECT_EQ(HelpTest::Gevraagd()[0].rfind(HelpAdres(uitstel_ + "/help.html", ""), 0), 0u);
}

TEST_F(MenuTest, ShowXmlChoosesXbrlModeByTheFileName) {
  StartMetSchermen({"p"});
  const std::string map = testsupport::NieuweMap("toonxml") + "/";
  // Small valid XML under three names. The contents are the same, so only the extension, in
  // capitals or not, can make the difference.
  for (const char* naam : {"a.XBRL", "b.xbrl", "a.xml"}) {
    int fout = 0;
    ASSERT_TRUE(VervangBestand(map + naam, "<r><a>x</a></r>", fout));
  }
  struct {
    const char* naam;
    bool xbrl;
  } gevallen[] = {{"a.XBRL", true}, {"b.xbrl", true}, {"a.xml", false}};
  for (const auto& g : gevallen) {
    BestandDialoogTest::Wis();
    BestandDialoogTest::Antwoord(map + g.naam);
    bool gezien = false;
    // Set before Execute, because the viewer is modal. The cast to a reference throws if another
    // kind of dialog opens, and gezien shows that one opened at all.
    ModaalTest::Actie([&](TCustomForm& f) {
      auto& v = dynamic_cast<TXMLViewer&>(f);
      gezien = true;
      EXPECT_EQ(v.XBRL(), g.xbrl) << g.naam;
      EXPECT_TRUE(v.KeepOpen());
      f.SetModalResult(mrCancel);
    });
    h->acToonXML->Execute();
    EXPECT_TRUE(gezien) << g.naam;
    ASSERT_EQ(BestandDialoogTest::Getoond().size(), 1u);
    const TOpenDialog& d = BestandDialoogTest::Getoond()[0];
    // The type proposed first shows both kinds of send file.
    EXPECT_EQ(d.FilterIndex, 1);
    // Descriptions and patterns alternate in the filter, divided by bars. Cutting at the second
    // bar leaves the first pair, the one FilterIndex 1 selects.
    EXPECT_EQ(d.Filter.substr(0, d.Filter.find('|', d.Filter.find('|') + 1)),
              "XML en XBRL (*.xml;*.xbrl)|*.xml;*.xbrl");
    EXPECT_NE(d.Filter.find("|XML (*.xml)|*.xml|XBRL (*.xbrl)|*.xbrl|alles|*.*"), std::string::npos);
    EXPECT_EQ(d.Title, "Kies een xml verzendbestand");
    EXPECT_TRUE(d.InitialDir.empty() || d.InitialDir.back() != '/');
  }
}

// ---- The navigation tree -------------------------------------------------------------------

TEST_F(MenuTest, TheTreeFollowsThePageAndJumpsKeepingTheClient) {
  StartMetSchermen({"p", "p"});
  ASSERT_NE(frmTalTreeView, nullptr);
  TTreeList& boom = *frmTalTreeView->cxTreeHorizontalView;
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::Toeslagen, 2));
  EXPECT_EQ(boom.Count(), 8);
  ASSERT_NE(boom.FocusedNode(), nullptr);
  EXPECT_EQ(TfrmTalTreeView::TocIndex(boom.FocusedNode()), h->HuidigeToc);
  EXPECT_EQ(boom.FocusedNode()->Texts(0), "Pagina 2");

  // A click on the current page changes nothing.
  const int32_t toc = h->HuidigeToc;
  frmTalTreeView->SelectieGewijzigd();
  EXPECT_EQ(h->HuidigeToc, toc);
  EXPECT_EQ(Pagina(), 2);

  // A click on another page: the client is kept and that page shown.
  BehoudHuidigeKlant = false;
  frmTalTreeView->MuisNeer();
  EXPECT_TRUE(BehoudHuidigeKlant);
  boom.SetFocusedNode(boom.Node(4));
  EXPECT_EQ(Pagina(), 4);
  EXPECT_FALSE(BehoudHuidigeKlant);
  EXPECT_EQ(Huidig(), TKlantScherm::Toeslagen);
  EXPECT_FALSE(h->SwitchVanuitBoom);

  // PgDn and PgUp in the tree are taken and step no page, also through the frame's actions.
  for (uint16_t toets : {uint16_t(VK_NEXT), uint16_t(VK_PRIOR)}) {
    uint16_t key = toets;
    frmTalTreeView->Toets(key, 0);
    EXPECT_EQ(key, 0);
  }
  boom.SetFocus();
  ASSERT_EQ(h->ActiveControl(), &boom);
  // With the focus in the tree, the frame's action for the next page must leave page 4 alone.
  h->KorHoofdFrame1->axVolgende->Execute();
  EXPECT_EQ(Pagina(), 4);
  // Enter: the page runs its update cycle and the tree stands on it again.
  boom.SetFocusedNode(nullptr);
  uint16_t enter = VK_RETURN;
  frmTalTreeView->Toets(enter, 0);
  EXPECT_EQ(enter, 0);
  ASSERT_NE(boom.FocusedNode(), nullptr);
  EXPECT_EQ(TfrmTalTreeView::TocIndex(boom.FocusedNode()), h->HuidigeToc);
  EXPECT_EQ(Pagina(), 4);

  // The warnings that reached the contents reach the rows.
  TTocRec* eerste = h->TocLijst->GetTocRec(TfrmTalTreeView::TocIndex(boom.Node(0)));
  ASSERT_NE(eerste, nullptr);
  eerste->PaginaNiveau = 7;
  h->VerwerkWaarschuwingen();
  EXPECT_EQ(boom.Node(0)->Texts(TfrmTalTreeView::KolomNiveau), "7");
  EXPECT_EQ(frmTalTreeView->HoogsteNiveau(boom.Node(0), TfrmTalTreeView::KolomNiveau), 7);

  // Up and Down keep the client only on the provisional-assessment screens.
  uint16_t op = VK_UP;
  // The key comes back unchanged, so the tree's own movement still handles it, and on this screen
  // the client is not marked to be kept.
  frmTalTreeView->Toets(op, 0);
  EXPECT_EQ(op, VK_UP);
  EXPECT_FALSE(BehoudHuidigeKlant);
}

TEST_F(MenuTest, TheTreeMarksAClosedSectionAndReportsAnUnknownContentsNumber) {
  StartMetSchermen({"p"});
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::Uitstel));
  TTocList lijst;
  auto rec = [&lijst](const char* titel, int32_t niveau, int32_t waarschuwing) {
    TTocRec r;
    r.Titel = titel;
    r.Niveau = niveau;
    // The same number is passed to BouwBoom below, which builds the tree for that sub form.
    r.SubFormIndex = 7;
    r.PaginaNiveau = waarschuwing;
    lijst.VoegToe(r);
  };
  rec("Scherm", 1, 0);
  rec("A", 2, 0);
  rec("A1", 3, 7);
  rec("A2", 3, 9);
  rec("B", 2, 0);
  rec("B1", 3, 10);
  rec("B2", 3, 8);
  frmTalTreeView->BouwBoom(&lijst, 7);
  TTreeList& boom = *frmTalTreeView->cxTreeHorizontalView;
  // Seven entries give six rows: the one of level 1 gets no row, the two of level 2 stand at the
  // top and the four of level 3 hang under them.
  ASSERT_EQ(boom.Count(), 6);
  ASSERT_EQ(boom.TopCount(), 2);
  boom.FullCollapse();
  // A closed section answers for the rows it hides. A has 0 itself and 7 and 9 below it, which
  // gives 9. B has 10 and 8, yet gives 8: the 10 is passed over.
  EXPECT_EQ(frmTalTreeView->HoogsteNiveau(boom.TopItem(0), TfrmTalTreeView::KolomNiveau), 9);
  EXPECT_EQ(frmTalTreeView->HoogsteNiveau(boom.TopItem(1), TfrmTalTreeView::KolomNiveau), 8);
  boom.TopItem(0)->Expand(false);
  // Once open, the section shows only its own level, 0, since its rows can be seen themselves.
  EXPECT_EQ(frmTalTreeView->HoogsteNiveau(boom.TopItem(0), TfrmTalTreeView::KolomNiveau), 0);

  // Left closes the open section of the selected row, Right opens it.
  boom.SetFocusedNode(boom.TopItem(0)->Item(1));
  uint16_t links = VK_LEFT;
  frmTalTreeView->Toets(links, 0);
  EXPECT_EQ(links, 0);
  EXPECT_FALSE(boom.TopItem(0)->Expanded());
  boom.SetFocusedNode(boom.TopItem(1));
  uint16_t rechts = VK_RIGHT;
  frmTalTreeView->Toets(rechts, 0);
  EXPECT_TRUE(boom.TopItem(1)->Expanded());

  MeldingTest::Antwoord(mrOk);
  frmTalTreeView->SetSelected(99);
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].soort, mtError);
  // The first 45 characters end within the word after the count. The rest lists the rows, each
  // title with its contents number.
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst.substr(0, 45), "SetSelected:  Tocnr 99 niet gevonden in 6 nod");
  EXPECT_NE(MeldingTest::Getoond()[0].tekst.find("\r\nA2  3"), std::string::npos);
  // The tree stays usable.
  frmTalTreeView->SetSelected(3);
  ASSERT_NE(boom.FocusedNode(), nullptr);
  EXPECT_EQ(boom.FocusedNode()->Texts(0), "A2");
}

}  // namespace
