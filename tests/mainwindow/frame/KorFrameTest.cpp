/*
 * Tests the main frame inside a test window: its actions and their states, the layout of list,
 * splitter and pages, the colours, and the dialogs behind the actions. A test calls Start, which
 * writes the settings and builds window h with frame f, and then uses actions, callbacks or
 * simulated keys. Calls that reach the main window are read back from testhoofd::logboek, messages
 * from MeldingTest and modal forms from ModaalTest. Answers and dialog actions must be queued
 * before the action that needs them, and hooks that make components must be set before the window
 * is built.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "controls/DlgWaarschuwingen.h"
#include "controls/DlgZoeken.h"
#include "controls/KolomGrid.h"
#include "framework/VarList.h"
#include "framework/core/Naslag.h"
#include "platform/core/ShortString.h"
#include "platform/Simulatie.h"
#include "tests/mainwindow/frame/FrameHoofdvenster.h"

using namespace platform;
using namespace testframe;

namespace {

// One expected action. A toets of 0 means that the action has no shortcut.
struct ActieVerwacht {
  const char* naam;
  const char* caption;
  TShortCut toets;
};

// The table is meant to be complete: every row is looked up by name, and the total must be the
// rows plus the nine reopen actions. An action added to the frame therefore fails here until it
// has a row.
TEST_F(FrameTest, EveryActionHasItsCaptionAndShortcut) {
  Start();
  // The modifiers are bits that are combined with the key code, so Ctrl+Shift+F1 is c | s | VK_F1.
  const TShortCut c = scCtrl, s = scShift, a = scAlt;
  const std::vector<ActieVerwacht> tabel = {
      {"axNieuw", "Nieuw", TShortCut(c | 'N')},
      {"axOpenen", "Openen...", TShortCut(c | 'O')},
      {"axOpslaan", "Opslaan", TShortCut(c | 'S')},
      {"axOpslaanAls", "Opslaan als...", 0},
      {"axConverteren", "Converteren...", 0},
      {"axBestandsbeheer", "Bestandsbeheer", VK_F2},
      {"axBestandsbeheerGroot", "Bestandsbeheer...", 0},
      {"axPrinterinstellingen", "Printerinstellingen...", 0},
      {"axAfdrukken", "Afdrukken...", TShortCut(c | 'P')},
      {"axAfdrukinstellingen", "Afdrukinstellingen...", 0},
      {"axSchermafdruk", "Schermafdruk", TShortCut(a | VK_F12)},
      {"axAfsluiten", "Afsluiten", TShortCut(a | VK_F4)},
      {"axOngedaanMaken", "Ongedaan maken", TShortCut(c | 'Z')},
      {"axKopieren", "Kopiëren", TShortCut(c | 'C')},
      {"axKnippen", "Knippen", TShortCut(c | 'X')},
      {"axPlakken", "Plakken", TShortCut(c | 'V')},
      {"axTerug", "Terug", TShortCut(a | VK_LEFT)},
      {"axVerder", "Verder", TShortCut(a | VK_RIGHT)},
      {"axZoeken", "Zoeken...", VK_F3},
      {"axRekenmachine", "Rekenmachine", VK_F5},
      {"axWaarschuwingen", "Waarschuwingen", VK_F7},
      {"axWarningLocaal", "", 0},
      {"axNotitie", "Notitie", VK_F8},
      {"axNotitieBewerken", "", 0},
      {"axHelp", "Help bij dit scherm", VK_F1},
      {"axHelpOnderwerpen", "Onderwerpen in help", TShortCut(c | VK_F1)},
      {"axTarvok", "Tarvok", TShortCut(s | VK_F1)},
      {"axVolgende", "Volgende", VK_NEXT},
      {"axVorige", "Vorige", VK_PRIOR},
      {"axAktiveerTree", "AktiveerTree", TShortCut(a | VK_RETURN)},
      {"axImporteren", "Importeren...", 0},
      {"axKantoorgegevens", "Kantoorgegevens...", 0},
      {"axBrievenBewerken", "Brieven bewerken...", 0},
      {"axOpslaggebieden", "Opslaggebiedenwijzigen...", 0},
      {"axOpslagZendra", "Opslaggebieden Zendra...", 0},
      {"axVoorkeuren", "Voorkeuren...", 0},
      {"axWWWtressomaFiscaal", kProductSiteStandaard, 0},
      {"axOnlineUpdateCheck", "Online updatecheck...", 0},
      {"axEmailAlertService", "E-mail alertservice...", 0},
      {"axWWWTaxoria", "Taxoria - Professional", 0},
      {"axNieuws", "RSS Belastingadvies", 0},
      {"axProductservice", "RSS Productservice", 0},
      {"axEmailHelpDesk", "Helpdesk e-mailen", 0},
      {"axLeesMij", "Leesmij", 0},
      {"axInfo", "Info", TShortCut(c | s | VK_F1)},
      {"axStartZendra", "Start Zendra", TShortCut(c | a | 'C')},
      {"axSpaarCalculator", "Spaarcalculator", TShortCut(c | s | VK_F5)},
      {"axLokaleHelpMap", "Lokaal opslaggebied helpbestand", 0},
      {"axRefresh", "Vernieuw zoekopdracht", 0},
      {"axShowErrorLog", "Lijst met foutmeldingen", TShortCut(c | s | VK_F7)},
      {"axDatabaseInfo", "Database-info", 0},
      {"axGebruiker", "Gebruiker...", 0},
      {"axInstellingenPlanning", "Instellingen planning", 0},
      {"axEKAalert", "Te verwerken EKA's", TShortCut(s | VK_F8)},
      {"axEkaAlertInst", "Instellingen EKA/SBA alert", 0},
  };
  for (const ActieVerwacht& v : tabel) {
    TAction* actie = f->Actie(v.naam);
    ASSERT_NE(actie, nullptr) << v.naam;
    EXPECT_EQ(actie->Caption(), v.caption) << v.naam;
    EXPECT_EQ(actie->ShortCut(), v.toets) << v.naam;
    EXPECT_EQ(actie->ActionList(), f->ActieLijst) << v.naam;
  }
  for (int n = 1; n <= 9; ++n) EXPECT_NE(f->Actie("axReopen" + std::to_string(n)), nullptr);
  EXPECT_EQ(f->ActieLijst->ActionCount(), static_cast<int>(tabel.size()) + 9);
  // Hidden at load.
  for (const char* naam : {"axDatabaseInfo", "axGebruiker", "axInstellingenPlanning", "axEKAalert", "axEkaAlertInst",
                           "axHelpOnderwerpen"})
    EXPECT_FALSE(f->Actie(naam)->Visible()) << naam;
  EXPECT_TRUE(f->axOpslaanAls->Visible());
  EXPECT_FALSE(f->sbNieuweEKAs->Visible());
  EXPECT_FALSE(f->sbEKAtermijn->Visible());
  EXPECT_EQ(f->sbNieuweEKAs->Hint(), "Er staan nieuwe EKA's klaar");
  EXPECT_EQ(f->axZoeken->Hint(), "Zoeken");
}

// Checks both directions of the link: the panels and buttons the window gets from the frame, and
// the callbacks through which the window later reaches the frame.
TEST_F(FrameTest, TheFrameHandsTheMainWindowItsPanelsAndCallbacks) {
  Start();
  EXPECT_EQ(f->EigenaarForm, h);
  EXPECT_EQ(h->FormulierPaneel, f->pFormulier);
  EXPECT_EQ(h->BoomPaneel, f->pTreeList);
  EXPECT_EQ(h->NotitieKnop, f->sbNotitie);
  EXPECT_EQ(h->WaarschuwingKnop, f->sbWarningLocaal);
  // Each of these callbacks has to be filled in; a single empty one makes the whole expression
  // false.
  EXPECT_TRUE(h->OpKleurWissel && h->OpBestandsLijst && h->OpVensterStatus && h->OpActieStatus &&
              h->OpHelpActies && h->OpAlleenLezen && h->OpWaarschuwingKnop && h->OpToonZendra && h->OpStartZendra);
  // The main window found the frame's header and information bar.
  EXPECT_EQ(h->Koptekst, static_cast<IPaginaKop*>(f->KorHeader1));
  // The window holds interface pointers. The cast gives the address of that interface within the
  // control, which can differ from the address of the control itself.
  EXPECT_EQ(h->InfoBalk, static_cast<IInfoMelding*>(f->InfoBar));
  // The pages lie over the frame's page panel.
  EXPECT_EQ(h->Sub(0)->Width(), f->pFormulier->Width());
  EXPECT_EQ(f->pBovenaan->Height(), 60);
  EXPECT_EQ(f->pKnoppenbalk->Height(), 24);
  // This 9 and the splitter's 8 below are the fixed widths that the layout test subtracts.
  EXPECT_EQ(f->pWitRandjeLinks->Width(), 9);
  EXPECT_EQ(f->cxSplitter1->Width(), 8);
  EXPECT_EQ(f->sbWarningLocaal->Width(), 24);
  EXPECT_EQ(f->sbVorige->Action(), f->axVorige);
  EXPECT_EQ(f->sbVolgende->Action(), f->axVolgende);
}

// With the full list the pages have a fixed width, FormulierWijdte, and the tree list gets the
// rest. Without it the roles are turned round: the list keeps its width and the pages get the
// rest.
TEST_F(FrameTest, TheTreeListTakesTheWidthThePagesLeave) {
  Start();
  h->SetBounds(0, 0, 1000, 700);
  ASSERT_TRUE(f->LijstVolledig);
  EXPECT_EQ(f->pFormulier->Width(), h->FormulierWijdte);
  EXPECT_EQ(f->pTreeList->Width(), f->Width() - 9 - 8 - h->FormulierWijdte);
  // Both buttons are placed from the right edge of the bar: on a bar 600 wide, the next button
  // starts at 521 and the previous one at 444.
  EXPECT_EQ(f->sbVolgende->Left(), f->pKnoppenbalk->Width() - 75 - 4);
  EXPECT_EQ(f->sbVorige->Left(), f->sbVolgende->Left() - 75 - 2);
  // Without the full list the pages take what the tree list leaves.
  f->ZetLijstVolledig(false);
  f->pTreeList->SetWidth(150);
  // Lays out the panel now, so that the new list width of 150 counts in the check below.
  f->pBasisPanel->AlignControls();
  EXPECT_EQ(f->pFormulier->Width(), f->Width() - 9 - 8 - 150);
  // Maximised, the splitter shows only without the full list.
  f->BijVensterStatus(wsMaximized);
  EXPECT_TRUE(f->cxSplitter1->Visible());
  // Sets the field directly, without ZetLijstVolledig, so the splitter is not touched here. It
  // only goes once the window changes from normal to maximised again.
  f->LijstVolledig = true;
  f->BijVensterStatus(wsMaximized);
  EXPECT_TRUE(f->cxSplitter1->Visible()) << "the same state as before changes nothing";
  f->BijVensterStatus(wsNormal);
  EXPECT_TRUE(f->cxSplitter1->Visible());
  f->BijVensterStatus(wsMaximized);
  EXPECT_FALSE(f->cxSplitter1->Visible());
}

// Sets up the window's state twice, first with nothing to go back to, paste or print and then with
// all of it, and calls ZetActieStatus after each.
TEST_F(FrameTest, ActionStatesFollowTheMainWindow) {
  Start();
  // The lists receive pointers to these two locals, so both lists are cleared before the test
  // ends.
  TTocRec een, twee;
  h->TerugLijst->Clear();
  h->TerugLijst->Add(&een);
  h->VerderLijst->Clear();
  Clipboard().Clear();
  f->ZetActieStatus();
  EXPECT_FALSE(f->axTerug->Enabled()) << "one back entry is the page on view";
  EXPECT_FALSE(f->axVerder->Enabled());
  EXPECT_FALSE(f->axPlakken->Enabled()) << "an empty clipboard";
  EXPECT_TRUE(f->axKopieren->Enabled());
  EXPECT_TRUE(f->axKnippen->Enabled());
  EXPECT_TRUE(f->axNieuw->Enabled());
  EXPECT_FALSE(f->axAfdrukken->Enabled()) << "no document";
  // Compared with the window's own answer, since which pages exist is up to the window.
  EXPECT_EQ(f->axVolgende->Enabled(), h->HeeftVolgendePagina());
  EXPECT_EQ(f->axVorige->Enabled(), h->HeeftVorigePagina());
  EXPECT_FALSE(f->axBrievenBewerken->Enabled()) << "no handler";

  h->TerugLijst->Add(&twee);
  h->VerderLijst->Add(&een);
  Clipboard().SetAsText("tekst");
  HuidigBestand = "/tmp/document";
  f->ZetActieStatus();
  EXPECT_TRUE(f->axTerug->Enabled());
  EXPECT_TRUE(f->axVerder->Enabled());
  EXPECT_TRUE(f->axPlakken->Enabled());
  EXPECT_TRUE(f->axAfdrukken->Enabled());
  EXPECT_TRUE(f->axOpslaan->Enabled());

  // No call of ZetActieStatus is needed: changing read-only updates the save action by itself.
  h->ZetAlleenLezen(true);
  EXPECT_FALSE(f->axOpslaan->Enabled()) << "read-only";
  h->ZetAlleenLezen(false);
  EXPECT_TRUE(f->axOpslaan->Enabled());
  // The current file and the clipboard are shared with other tests, so they are emptied again.
  HuidigBestand.clear();
  h->TerugLijst->Clear();
  h->VerderLijst->Clear();
  Clipboard().Clear();
}

// A grid uses the arrow and page keys itself, so this checks that PageDown and PageUp still turn
// the page while a cell has the focus.
TEST_F(FrameTest, PageDownInAGridCellGoesToTheNextPage) {
  Start();
  testhoofd::TTestSub* sub = h->Sub(0);
  auto* grid = Create<TKolomGrid>(sub);
  grid->SetParent(sub->boek->paginas[0].second);
  grid->SetBounds(5, 40, 200, 40);
  grid->SetKolomCount(1);
  grid->Kolom(0).SetValidatie(valTekst);
  // Called by hand because this grid is made in code and not loaded from a form.
  grid->Loaded();
  h->Show();
  Application().ProcessAlleBerichten();
  grid->SetFocus();
  Application().ProcessAlleBerichten();
  // Simulated keys go to the active window; without this check a failure below could come from the
  // focus instead of the page keys.
  ASSERT_EQ(Screen().ActiveForm(), h);
  ASSERT_EQ(sub->HuidigePagina(), 0);
  Simulatie::Toets(VK_NEXT);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(sub->HuidigePagina(), 1);
  Simulatie::Toets(VK_PRIOR);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(sub->HuidigePagina(), 0);
  // The frame given the focus hands it to the page's first bound control.
  ShortString<20> waarde;
  // Binds the page's field to a local variable, which makes it the first control that
  // EersteFocusControl finds.
  VarList->VoegToe(0, waarde, 0, 0, 1, sub->veld);
  ASSERT_EQ(VarList->EersteFocusControl(), sub->veld);
  f->SetFocus();
  Application().ProcessAlleBerichten();
  EXPECT_TRUE(sub->veld->Focused());
  // Drops the binding to the local variable before it goes out of scope.
  VarList->Reset();
}

// The first entry of the list is the document that is open now and gets no action, so a list of
// one shows nothing and the second entry becomes number 1.
TEST_F(FrameTest, TheRecentFilesFillTheReopenActions) {
  Start();
  TStringList lijst;
  lijst.Add("/data/huidig");
  f->VulHeropenMenu(lijst);
  for (int n = 1; n <= 9; ++n) EXPECT_FALSE(f->axReopen[n]->Visible()) << n;
  lijst.Add("/data/klant a /d12");
  lijst.Add("/data/klant b");
  f->VulHeropenMenu(lijst);
  EXPECT_TRUE(f->axReopen[1]->Visible());
  // The ending "/d12" is cut off the caption, but the space in front of it stays. The "/d" at the
  // start of "/data" is left alone.
  EXPECT_EQ(f->axReopen[1]->Caption(), "&1. /data/klant a ");
  EXPECT_EQ(f->axReopen[2]->Caption(), "&2. /data/klant b");
  EXPECT_FALSE(f->axReopen[3]->Visible());
  // The main window's own list goes the same way; a "/d" inside a path is a folder.
  std::string ext;
  h->GeefExtensie(ext);
  const std::string dossier = testsupport::NieuweMap("reopen") + "/dossiers/klant";
  std::filesystem::create_directories(std::filesystem::path(dossier).parent_path());
  // The list entry has no extension, while the file on disk has the one the window uses.
  testsupport::SchrijfBestand(dossier + "." + ext, "x");
  h->BestandsLijst.Clear();
  // The empty entry takes the place of the current document, so the file after it becomes number
  // 1.
  h->BestandsLijst.Add("");
  h->BestandsLijst.Add(dossier);
  h->WijzigBestandsMenu();
  EXPECT_TRUE(f->axReopen[1]->Visible());
  EXPECT_EQ(f->axReopen[1]->Caption(), "&1. " + dossier);
  EXPECT_FALSE(f->axReopen[2]->Visible());
}

// The hooks are empty here, so the frame gets no almanac, update component, calculator or office
// dialog. The actions that depend on them have to be off and not fail when chosen.
TEST_F(FrameTest, WithoutTheirMakersTheActionsAboveTheFrameworkAreOff) {
  Start();
  EXPECT_EQ(f->Tarvok, nullptr);
  EXPECT_EQ(f->Update, nullptr);
  EXPECT_FALSE(f->axTarvok->Visible());
  for (TAction* a : {f->axWWWtressomaFiscaal, f->axOnlineUpdateCheck, f->axEmailAlertService, f->axWWWTaxoria})
    EXPECT_FALSE(a->Visible() || a->Enabled()) << a->Name();
  EXPECT_FALSE(f->axSpaarCalculator->Enabled());
  EXPECT_FALSE(f->axKantoorgegevens->Enabled());
  EXPECT_FALSE(f->axOpslagZendra->Enabled());
  // A disabled action does not run.
  EXPECT_FALSE(f->axTarvok->Execute());
  // The local help folder only for a help file that is not local.
  EXPECT_EQ(f->axLokaleHelpMap->Visible(), h->HelpNietLokaal);
  // Turning the setting round and calling the callback tests both values, whichever one the window
  // started with.
  h->HelpNietLokaal = !h->HelpNietLokaal;
  h->OpHelpActies();
  EXPECT_EQ(f->axLokaleHelpMap->Visible(), h->HelpNietLokaal);
}

// Stands in for the almanac. With aantal at 0 the frame shows a message, and with a higher number
// it asks for the topics, which getoond counts.
class TNepTarvok : public TComponent, public TKorTarvokKoppeling {
 public:
  using TComponent::TComponent;
  int32_t Aantal() override { return aantal; }
  void ToonOnderwerpen() override { ++getoond; }
  int32_t aantal = 0;
  int getoond = 0;
};

// Stands in for the update component and logs each call in order, so that a test can see whether
// the address was set before the site was opened.
class TNepUpdate : public TComponent, public TKorUpdateKoppeling {
 public:
  using TComponent::TComponent;
  const std::string& Website() const override { return site; }
  void SetWebsite(const std::string& a) override { log.push_back("site " + a); site = a; }
  void OpenWebsite() override { log.push_back("open " + site); }
  void OpenTaxoriaSite() override { log.push_back("taxoria"); }
  void ToonUpdateCheck() override { log.push_back("update"); }
  void ToonEmailAlert() override { log.push_back("alert"); }
  std::string site;
  std::vector<std::string> log;
};

TEST_F(FrameTest, TheAlmanacAndTheUpdateComponentComeFromTheirMakers) {
  TNepTarvok* tarvok = nullptr;
  TNepUpdate* update = nullptr;
  bool spaar = false;
  // The makers are set in the function that Start runs before it creates the window, because the
  // frame calls them while it is being built.
  Start("Productsite=https://site.example/\r\n", [&] {
    HoofdvensterHaken().MaakTarvok = [&](TComponent* o) {
      tarvok = Create<TNepTarvok>(o);
      // Left empty so that the default path checked below can only come from the frame.
      tarvok->ServerPath = "";
      return tarvok;
    };
    HoofdvensterHaken().MaakUpdate = [&](TComponent* o) {
      update = Create<TNepUpdate>(o);
      return update;
    };
    // True only when the calculator gets the main window as its owner, and not the frame.
    HoofdvensterHaken().ToonSpaarRekenmachine = [&](TComponent* o) { spaar = o == h; };
  });
  ASSERT_EQ(f->Tarvok, tarvok);
  EXPECT_EQ(tarvok->Owner(), f);
  EXPECT_EQ(tarvok->ServerPath, "Z:\\Tarvok link server");
  EXPECT_EQ(tarvok->XMLInhoudName, "inhoud7.xml");
  EXPECT_TRUE(f->axTarvok->Visible());
  MeldingTest::Antwoord(mrOk);
  f->axTarvok->Execute();
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  // rfind with position 0 looks only at the start of the text, so this tests the beginning of the
  // message and leaves the rest free.
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst.rfind("Het koppelingsbestand tussen software en tarvok (*.ktl) ontbreekt", 0),
            0u);
  tarvok->aantal = 2;
  f->axTarvok->Execute();
  EXPECT_EQ(tarvok->getoond, 1);

  ASSERT_EQ(f->Update, update);
  EXPECT_EQ(f->axWWWtressomaFiscaal->Caption(), "https://site.example/");
  EXPECT_EQ(update->Website(), "https://site.example/") << "the setting, once the settings are read";
  // Removes the calls made during start-up, so that the log holds only what the four actions do.
  update->log.clear();
  // Another address shows that opening the site and the update check first put back the address
  // from the settings. The e-mail alert and the Taxoria site do not set it.
  update->site = "elders";
  f->axWWWtressomaFiscaal->Execute();
  f->axOnlineUpdateCheck->Execute();
  f->axEmailAlertService->Execute();
  f->axWWWTaxoria->Execute();
  EXPECT_EQ(update->log, (std::vector<std::string>{"site https://site.example/", "open https://site.example/",
                                                   "site https://site.example/", "update", "alert", "taxoria"}));
  ASSERT_TRUE(f->axSpaarCalculator->Enabled());
  f->axSpaarCalculator->Execute();
  EXPECT_TRUE(spaar);
}

TEST_F(FrameTest, ActionsForwardToTheMainWindow) {
  Start();
  testhoofd::logboek.clear();
  for (TAction* a : {f->axOpslaan, f->axOpslaanAls, f->axOpenen, f->axTerug, f->axVerder, f->axAfdrukken,
                     f->axNotitie, f->axNotitieBewerken}) {
    // Switched on by hand, because several of these are off without a document or history, and a
    // disabled action does not run.
    a->SetEnabled(true);
    a->Execute();
  }
  // The last two entries are the same: both note actions end in the window's one note method.
  EXPECT_EQ(testhoofd::logboek, (std::vector<std::string>{"hoofd.Opslaan", "hoofd.OpslaanAls", "hoofd.Openen",
                                                           "hoofd.Terug", "hoofd.Verder", "hoofd.Afdrukken",
                                                           "hoofd.Notitie", "hoofd.Notitie"}));
}

// Start writes StartZendra=0, and the test folder has no LeesMij.Txt, so both actions have to
// answer with a message.
TEST_F(FrameTest, TheInformationActionsExplainWhatIsMissing) {
  Start();
  MeldingTest::Antwoord(mrOk);
  f->axStartZendra->Execute();
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst,
            "Om de Zendra te kunnen starten dient u naar\r\nhet menu 'Instellingen/Opslaggebieden Zendra' \r\nte gaan "
            "en dan een vinkje te plaatsen bij  'Zendra kan worden gestart vanuit het huidige programma' ");
  EXPECT_EQ(MeldingTest::Getoond()[0].soort, mtInformation);
  MeldingTest::Antwoord(mrOk);
  f->axLeesMij->Execute();
  ASSERT_EQ(MeldingTest::Getoond().size(), 2u);
  // Only the beginning is compared, because the folder after it differs from one machine to
  // another.
  EXPECT_EQ(MeldingTest::Getoond()[1].tekst.rfind("LeesMij.Txt niet gevonden:\n\r/", 0), 0u);
  EXPECT_EQ(MeldingTest::Getoond()[1].soort, mtError);
}

TEST_F(FrameTest, TheWarningButtonTakesTheLevelsIconAndHint) {
  Start();
  // The text must reach the stored hint, the action and the button alike.
  h->OpWaarschuwingKnop(8, "Twee waarschuwingen");
  EXPECT_EQ(f->WaarschuwingHint, "Twee waarschuwingen");
  EXPECT_EQ(f->axWarningLocaal->Hint(), "Twee waarschuwingen");
  EXPECT_EQ(f->sbWarningLocaal->Hint(), "Twee waarschuwingen");
}

TEST_F(FrameTest, TheWarningButtonKeepsItsHintLongerAndTheNoteButtonShowsTheNote) {
  Start();
  // The handler is called directly, so no mouse has to move. It raises a pause that counts for the
  // whole application, which is why leaving the button has to put 2500 back.
  f->sbWarningLocaal->OnMouseEnter(f->sbWarningLocaal);
  EXPECT_EQ(Application().HintHidePause, 10000);
  f->sbWarningLocaal->OnMouseLeave(f->sbWarningLocaal);
  EXPECT_EQ(Application().HintHidePause, 2500);
  TStringList notitie;
  notitie.Add("Bel de klant");
  notitie.Add("voor vrijdag");
  h->Sub(0)->ZetPaginaNotitie(notitie);
  f->sbNotitie->OnMouseEnter(f->sbNotitie);
  EXPECT_EQ(f->axNotitieBewerken->Hint(), notitie.Text());
  EXPECT_EQ(f->sbNotitie->Hint(), notitie.Text());
  // The pause is already 2500 after the first button. Raising it shows that leaving the note
  // button lowers it by itself.
  Application().HintHidePause = 10000;
  f->sbNotitie->OnMouseLeave(f->sbNotitie);
  EXPECT_EQ(Application().HintHidePause, 2500);
}

// Starts with a scheme other than the standard one, so a colour that stayed at its default would
// be noticed.
TEST_F(FrameTest, TheColoursFollowTheScheme) {
  Start("Kleur=Z\r\n");
  EXPECT_EQ(f->pFormulier->Color(), KleurAchtergrond);
  EXPECT_EQ(f->pWitRandjeLinks->Color(), KleurAchtergrond);
  EXPECT_EQ(f->pBasisPanel->Color(), RGB(0, 255, 0));
  EXPECT_TRUE(f->pKnoppenbalk->Gradient());
  EXPECT_EQ(f->pKnoppenbalk->ColorHigh(), KleurTab);
  EXPECT_EQ(f->pKnoppenbalk->ColorLow(), KleurTabUit);
  EXPECT_EQ(f->cxSplitter1->HotZone.ArrowColor, KleurTekst);
  EXPECT_EQ(f->cxSplitter1->HotZone.ShadowStartColor, KleurVast);
  EXPECT_EQ(f->KorColorMap1->Kleurschema(), "Z");
  EXPECT_EQ(f->InfoBar->Color(), f->KorColorMap1->Color);
  EXPECT_EQ(f->pRandjeOnderToolBar->Color(), f->KorColorMap1->Color);
  EXPECT_EQ(f->cxSplitter1->Color(), KleurAchtergrond) << "the basis panel's lime stays covered";
}

// Goes the whole way from the search action to the jump: the dialog returns the chosen entry, and
// the frame passes its place in the contents list to the window.
TEST_F(FrameTest, SearchFindsAContentsEntryAndGoesThere) {
  Start();
  TTocRec rec;
  rec.Titel = "Kantooradres";
  h->TocLijst->VoegToe(rec);
  // The new entry was added last, so its index is the count minus one.
  const int index = h->TocLijst->Count() - 1;
  h->Show();
  Application().ProcessAlleBerichten();
  ModaalTest::Actie([](TCustomForm& form) {
    // A cast to a reference throws when another form appears, so the test cannot go on with the
    // wrong dialog.
    auto& z = dynamic_cast<TdlgZoeken&>(form);
    z.SearchKey1->SetFocus();
    // Typed in small letters and only in part, yet it has to find "Kantooradres".
    Simulatie::Typ("kantoor");
    z.ToonWachtrij();
    ASSERT_EQ(z.KorListBox1->Count(), 1);
    z.KorListBox1->SetItemIndex(0);
    z.Kies();
  });
  // Showing the window may already have logged calls; the last entry has to come from the search.
  testhoofd::logboek.clear();
  f->axZoeken->Execute();
  ASSERT_FALSE(testhoofd::logboek.empty());
  EXPECT_EQ(testhoofd::logboek.back(), "hoofd.GaNaarToc " + std::to_string(index));
  EXPECT_EQ(f->ZoekRec.ZoekTekst, "kantoor") << "kept for the next search";
  // The search record keeps pointing at the window's own contents list, not at a copy.
  EXPECT_EQ(f->ZoekRec.Lijst, h->TocLijst.get());
}

TEST_F(FrameTest, TheWarningsActionsShowTheWarningsDialog) {
  Start();
  // The menu action and the button beside the page have to open the same dialog, hence one loop
  // for both.
  for (TAction* actie : {f->axWaarschuwingen, f->axWarningLocaal}) {
    ModaalTest::Actie([](TCustomForm& form) {
      EXPECT_NE(dynamic_cast<TdlgWaarschuwingen*>(&form), nullptr);
      form.Close();
    });
    actie->Execute();
    EXPECT_EQ(ModaalTest::OpenActies(), 0) << actie->Name();
  }
  EXPECT_EQ(ModaalTest::Getoond().size(), 2u);
}

// The smallest office dialog that will do: a caption to recognise it by and an empty
// VerwerkWijziging.
class TTestKantoor : public TKorDlgForm {
 public:
  explicit TTestKantoor(TComponent* owner) : TKorDlgForm(owner) { SetCaption("Kantoorgegevens"); }
  void VerwerkWijziging() override {}
};

// Three runs of the same action: the folder question is refused, then answered, and then no longer
// asked. Two questions and two dialogs are therefore the totals at the end.
TEST_F(FrameTest, OfficeDataAsksForItsFolderFirst) {
  Start("", [] {
    HoofdvensterHaken().MaakKantoorDialoog = [](TComponent* o) -> TKorDlgForm* { return Create<TTestKantoor>(o); };
  });
  ASSERT_TRUE(f->axKantoorgegevens->Enabled());
  const std::string map = testsupport::NieuweMap("kantoor");
  std::vector<std::string> gevraagd;
  bool kiest = false;
  // Replaces the folder question. It notes the title and fills in the folder only when kiest is
  // true, so one function plays both answers.
  h->VraagMap = [&](const std::string& titel, std::string& m, const std::string&) {
    gevraagd.push_back(titel);
    if (kiest) m = map;
    return kiest;
  };
  // No folder chosen: no dialog.
  f->axKantoorgegevens->Execute();
  EXPECT_EQ(gevraagd, (std::vector<std::string>{"Opslaggebied kantoornaam"}));
  EXPECT_TRUE(ModaalTest::Getoond().empty());
  kiest = true;
  ModaalTest::Actie([](TCustomForm& form) { form.Close(); });
  f->axKantoorgegevens->Execute();
  ASSERT_EQ(ModaalTest::Getoond().size(), 1u);
  EXPECT_EQ(ModaalTest::Getoond()[0].caption, "Kantoorgegevens");
  // Compares the beginning only, so that anything stored after the folder name, such as a closing
  // separator, does no harm.
  EXPECT_EQ(Ini("Dir_Kantoor").rfind(map, 0), 0u);
  // With its folder set it goes straight to the dialog.
  ModaalTest::Actie([](TCustomForm& form) { form.Close(); });
  f->axKantoorgegevens->Execute();
  EXPECT_EQ(gevraagd.size(), 2u);
  EXPECT_EQ(ModaalTest::Getoond().size(), 2u);
}

// Dragging the splitter must not take width from the pages: a list 40 wider makes the window 40
// wider, and FormulierWijdte stays the width of the pages.
TEST_F(FrameTest, TheSplitterResizesTheWindowWhileTheListTakesTheRest) {
  Start();
  h->SetBounds(0, 0, 1000, 700);
  const int breedte = h->Width();
  f->cxSplitter1->ZetControlBreedte(f->pTreeList->Width() + 40);
  EXPECT_EQ(h->Width(), breedte + 40) << "the pages keep their width";
  EXPECT_EQ(f->pFormulier->Width(), h->FormulierWijdte);
}

}  // namespace
