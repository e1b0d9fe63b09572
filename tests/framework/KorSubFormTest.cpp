/*
 * Drives subforms inside a test main window and checks page validity, leaving a page, key routing,
 * contents navigation, notes, focus and re-activation. The fixture builds one window with two
 * subforms. Their overridden hooks write to the shared logboek, so a test can read which calls
 * were made and in what order. Keys arrive either by SendMessage, handled at once, or through
 * Simulatie, where the queue has to be drained before checking. Several flags, the hooks and the
 * settings are global, so set-up and tear-down put them back around each test. A derived fixture
 * swaps in a fixed contents list, so that navigation can be checked by index.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "framework/core/HoofdvensterHaken.h"
#include "framework/KorForm.h"
#include "framework/KorSubForm.h"
#include "framework/SchermHulp.h"
#include "platform/Application.h"
#include "platform/MessageDlg.h"
#include "platform/PrinterAfbeelding.h"
#include "platform/Simulatie.h"
#include "tests/framework/TestControls.h"
#include "tests/framework/TestHoofdvenster.h"

using namespace testhoofd;
using namespace platform;
using Log = std::vector<std::string>;

namespace {

class KorSubFormTest : public ::testing::Test {
 protected:
  // The globals and the settings are put in place before the window is created. Showing the window
  // and draining its messages can write to logboek, so it is cleared a second time at the end and
  // each test starts with an empty log.
  void SetUp() override {
    logboek.clear();
    MeldingTest::Wis();
    TTestHoofd::faalInfoBalk = false;
    ZetInstellingen("[Quilor2022Veltra]\r\n");
    h = Create<TTestHoofd>(nullptr);
    h->Show();
    Application().ProcessAlleBerichten();
    een = h->Sub(0);
    twee = h->Sub(1);
    logboek.clear();
    ToetsHerhaling = false;
  }
  void TearDown() override {
    h->Free();
    // Hooks are global and may hold lambdas that capture a test's locals by reference, such as the
    // counter in the key table test. Those locals are gone by now, so the hooks must not survive
    // into the next test.
    HoofdvensterHaken() = {};
    HoofdvensterHaken().Rekenmachine = nullptr;
    ToetsHerhaling = false;
    BestandGewijzigd = false;
    OpenViaParameter = true;
  }
  // A key through the main window's message road: press, then release.
  void Toets(uint16_t key, TShiftState shift = 0) {
    SendMessage(h->Handle(), WM_KEYDOWN, key, shift);
    // The release lowers ToetsHerhaling again. Without it the next key sent through this helper
    // would be swallowed as a repeat.
    SendMessage(h->Handle(), WM_KEYUP, key, shift);
  }
  TTestHoofd* h = nullptr;
  TTestSub* een = nullptr;
  TTestSub* twee = nullptr;
};

// The subform's own contents hold one heading at level 1 followed by its pages at level 2, so page
// n sits at entry n + 1. Three pages give four entries, and the last has Pagina 2. The heading
// carries Pagina -1 because it stands for no page.
TEST_F(KorSubFormTest, InstallerenVultDePaginasEnDeEigenInhoud) {
  EXPECT_EQ(een->AantalPaginas(), 3);
  EXPECT_EQ(een->PaginaLijst()[2], "Derde");
  EXPECT_EQ(een->PaginaAdressen().Count(), 3);
  EXPECT_EQ(een->Parent(), h);
  ASSERT_EQ(een->EigenToc().Count(), 4);
  EXPECT_EQ(een->EigenToc().GetTocRec(0)->Titel, "Sub Een");
  EXPECT_EQ(een->EigenToc().GetTocRec(0)->Niveau, 1);
  EXPECT_EQ(een->EigenToc().GetTocRec(0)->Pagina, -1);
  EXPECT_EQ(een->EigenToc().GetTocRec(3)->Titel, "Derde");
  EXPECT_EQ(een->EigenToc().GetTocRec(3)->Niveau, 2);
  EXPECT_EQ(een->EigenToc().GetTocRec(3)->Pagina, 2);
  std::string tab;
  een->GeefTabNaam(tab);
  EXPECT_EQ(tab, "Sub Een");
  TStringList tabs;
  // A disabled subform still gets its line in the tab list, marked with a leading #. The flag is
  // read when VoegTabToe runs, so it has to change before that call.
  twee->SetEnabled(false);
  een->VoegTabToe(tabs);
  twee->VoegTabToe(tabs);
  EXPECT_EQ(tabs.Text(), "Sub Een\r\n#Sub Twee\r\n");
  twee->SetEnabled(true);
  // The shown page is the page holder.
  EXPECT_EQ(een->GeefPaginaHouder(), een->boek->paginas[0].second);
  EXPECT_TRUE(een->boek->paginas[0].second->Visible());
  EXPECT_FALSE(een->boek->paginas[1].second->Visible());
}

// With no notebook the subform is its own page holder and counts as one page. The underscore in
// Los_Blad becomes a space in the title, and the contents have two entries: the heading and that
// single page.
TEST_F(KorSubFormTest, EenSubformZonderNotitieboekHeeftEenPaginaNaarZichzelfGenoemd) {
  auto* los = Create<TTestSub>(h, std::string("Los_Blad"), false);
  los->InstalleerInHouder(h->paneel);
  ASSERT_EQ(los->AantalPaginas(), 1);
  EXPECT_EQ(los->PaginaLijst()[0], "Los Blad");
  ASSERT_EQ(los->EigenToc().Count(), 2);
  EXPECT_EQ(los->EigenToc().GetTocRec(1)->Titel, "Los Blad");
  EXPECT_EQ(los->EigenToc().GetTocRec(1)->Pagina, 0);
  EXPECT_EQ(los->GeefPaginaHouder(), los);
  los->Free();
}

// With page 0 invalid, pages 1 and 2 remain. Request -1 gives the first valid page (1), INT32_MAX
// the last (2), and -2 the current page if it is valid: 2 stays 2, but 0 becomes 1. The invalid 0
// and the out-of-range 7 both end at 1, which here is the first valid page as well as the current
// one.
TEST_F(KorSubFormTest, GeldigePaginaKiestDeEersteLaatsteOfHuidigeGeldigePagina) {
  een->ongeldig = {0};
  struct Geval {
    int32_t vraag, huidig, antwoord;
  };
  for (const Geval& g : {Geval{-1, 1, 1}, Geval{INT32_MAX, 1, 2}, Geval{-2, 2, 2}, Geval{-2, 0, 1}, Geval{2, 1, 2},
                         Geval{0, 1, 1}, Geval{7, 1, 1}}) {
    SCOPED_TRACE(g.vraag);
    // In this state VerlaatPagOk agrees without asking the page, so ZetPagina can move freely to
    // the page the row starts from.
    een->UpdateStatus = usInvoerGeldig;
    een->ZetPagina(g.huidig);
    EXPECT_EQ(een->GeldigePagina(g.vraag), g.antwoord);
  }
  // With no valid page left the answer is -1 for every kind of request, and callers have to handle
  // that.
  een->ongeldig = {0, 1, 2};
  EXPECT_EQ(een->GeldigePagina(-1), -1);
  EXPECT_EQ(een->GeldigePagina(INT32_MAX), -1);
  EXPECT_EQ(een->GeldigePagina(1), -1);
}

TEST_F(KorSubFormTest, StartenZonderGeldigePaginaGeeftEOngeldigePagina) {
  twee->ongeldig = {0, 1, 2};
  try {
    // GeldigePagina finds nothing and returns -1. StartSubForm turns that into an exception and
    // puts the number in the message, so the text ends up containing PagNr = -1.
    twee->StartSubForm(twee->GeldigePagina(-1));
    FAIL() << "geen fout";
  } catch (const EOngeldigePagina& e) {
    EXPECT_STREQ(e.what(), "Kon SubForm niet starten.. geen geldige pagina (PagNr = -1) gevonden");
  }
}

// Just one state, usRust, asks the page whether it may be left: yes moves it to usInvoerGeldig, no
// keeps it at rest. The next four rows fall back to usRust and agree without asking. The last five
// agree and keep their state even though magVerlaten is false, which proves the page was not
// consulted.
TEST_F(KorSubFormTest, VerlaatPagOkPerToestand) {
  struct Geval {
    uint8_t voor;
    bool magVerlaten;
    bool antwoord;
    uint8_t na;
    bool gevraagd;
  };
  for (const Geval& g : {Geval{usRust, true, true, usInvoerGeldig, true}, Geval{usRust, false, false, usRust, true},
                         Geval{usInvoerVerwerken, true, true, usRust, false}, Geval{usNietVerlaten, true, true, usRust, false},
                         Geval{usDataGewijzigd, true, true, usRust, false}, Geval{9, true, true, usRust, false},
                         Geval{usInvoerGeldig, false, true, usInvoerGeldig, false}, Geval{usNaarEerste, false, true, usNaarEerste, false},
                         Geval{usFocusBlijft, false, true, usFocusBlijft, false}, Geval{usAangemaakt, false, true, usAangemaakt, false},
                         Geval{usSpeciaal, false, true, usSpeciaal, false}}) {
    SCOPED_TRACE(static_cast<int>(g.voor));
    logboek.clear();
    een->magVerlaten = g.magVerlaten;
    een->UpdateStatus = g.voor;
    een->ZetFocusOpen(true);
    EXPECT_EQ(een->VerlaatPagOk(), g.antwoord);
    EXPECT_EQ(een->UpdateStatus, g.na);
    EXPECT_EQ(!logboek.empty(), g.gevraagd);
    // A refusal shows the page again through the update cycle, which leaves state 0.
    if (!g.antwoord) {
      EXPECT_TRUE(een->FocusOpen());
    }
    // Returns to rest and handles whatever this row left in the queue, so that a late message
    // cannot alter the state or the log of the next row.
    een->UpdateStatus = usRust;
    Application().ProcessAlleBerichten();
  }
}

// Page 1 is invalid, so Page Down goes from 0 straight to 2 and Page Up goes from 2 back to 0. The
// log shows the order: first the page is asked, then the change is reported.
TEST_F(KorSubFormTest, PageDownGaatDoorDeGeldigePaginasEnBlijftOpDeLaatste) {
  een->ongeldig = {1};
  Toets(VK_NEXT);
  EXPECT_EQ(een->HuidigePagina(), 2);
  EXPECT_TRUE(een->boek->paginas[2].second->Visible());
  EXPECT_EQ(logboek, (Log{"Sub_Een.MagPaginaVerlaten", "Sub_Een.NaPaginaWissel"}));
  Toets(VK_NEXT);
  EXPECT_EQ(een->HuidigePagina(), 2);
  // The state must be back at rest even when the page did not change. If it stayed at
  // usInvoerGeldig, the next attempt to leave would pass without asking the page.
  EXPECT_EQ(een->UpdateStatus, usRust);
  Toets(VK_PRIOR);
  EXPECT_EQ(een->HuidigePagina(), 0);
  // A refused page check keeps the page.
  een->magVerlaten = false;
  Toets(VK_NEXT);
  EXPECT_EQ(een->HuidigePagina(), 0);
}

TEST_F(KorSubFormTest, DeToetsentabel) {
  int rekenmachine = 0;
  // F5 is answered by this hook and not by a logged method, so it is counted here and tested apart
  // from the table. Returning nullptr means no form is opened.
  HoofdvensterHaken().Rekenmachine = [&](TComponent*, TWinControl*, char, const std::string&) -> TCustomForm* {
    ++rekenmachine;
    return nullptr;
  };
  struct Geval {
    uint16_t key;
    TShiftState shift;
    std::string verwacht;
  };
  // Each row names the one log entry its key must cause, and an empty string means that nothing
  // may be logged. Plain Page Up and Page Down are left out because they change the page, which
  // would carry over into later rows.
  const std::vector<Geval> gevallen = {
      {VK_ESCAPE, 0, "Sub_Een.Escape"},
      {VK_F2, 0, "Sub_Een.F2"},
      {VK_F3, 0, "Sub_Een.F3"},
      {VK_F4, 0, "Sub_Een.F4"},
      {VK_F6, 0, "Sub_Een.F6"},
      {VK_F7, 0, "Sub_Een.F7"},
      {VK_F8, 0, "hoofd.Notitie"},
      {VK_F9, 0, "Sub_Een.F9"},
      {VK_F11, 0, "Sub_Een.F11"},
      {VK_F12, 0, "hoofd.OpslaanAls"},
      {VK_F5, ssShift, "Sub_Een.ShiftF5"},
      {VK_F12, ssShift, "hoofd.Opslaan"},
      {VK_PRIOR, ssAlt, "Sub_Een.VorigeSubForm"},
      {VK_NEXT, ssAlt, "Sub_Een.VolgendeSubForm"},
      {VK_LEFT, ssAlt, "hoofd.Terug"},
      {VK_RIGHT, ssAlt, "hoofd.Verder"},
      {VK_TAB, ssCtrl, "Sub_Een.VolgendeTocItem"},
      {VK_PRIOR, ssCtrl, "Sub_Een.VorigeTocItem"},
      {VK_NEXT, ssCtrl, "Sub_Een.VolgendeTocItem"},
      {VK_F12, ssCtrl, "hoofd.Openen"},
      {VK_TAB, ssShift | ssCtrl, "Sub_Een.VorigeTocItem"},
      {VK_F12, ssShift | ssCtrl, "hoofd.Afdrukken"},
      {VK_F1, 0, ""},
      {'A', ssCtrl, ""},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.key) + "/" + std::to_string(g.shift));
    logboek.clear();
    Toets(g.key, g.shift);
    EXPECT_EQ(logboek, g.verwacht.empty() ? Log{} : Log{g.verwacht});
    EXPECT_FALSE(ToetsHerhaling);
  }
  Toets(VK_F5);
  EXPECT_EQ(rekenmachine, 1);
  // Ctrl+Tab is used up; a plain key goes on to the window's own handling.
  std::vector<uint16_t> doorgegeven;
  // F1 does not reach this handler either, although it logs nothing in the table. Of the three
  // keys, F2 alone is passed on.
  een->OnKeyDown = [&](TObject*, uint16_t& k, TShiftState) { doorgegeven.push_back(k); };
  Toets(VK_TAB, ssCtrl);
  Toets(VK_F1);
  Toets(VK_F2);
  EXPECT_EQ(doorgegeven, (std::vector<uint16_t>{VK_F2}));
}

// One press and two repeats move a single page, from 0 to 1, because the first press raises
// ToetsHerhaling and the guard stays up until the key is released.
TEST_F(KorSubFormTest, DeHerhaalbeveiligingWisseltDePaginaEenKeerPerIndrukken) {
  een->veld->SetFocus();
  Application().ProcessAlleBerichten();
  Simulatie::ToetsNeer(VK_NEXT);
  Simulatie::ToetsNeer(VK_NEXT, 0, 0, true);
  Simulatie::ToetsNeer(VK_NEXT, 0, 0, true);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(een->HuidigePagina(), 1);
  EXPECT_TRUE(ToetsHerhaling);
  Simulatie::ToetsLos(VK_NEXT);
  Application().ProcessAlleBerichten();
  EXPECT_FALSE(ToetsHerhaling);
  // Shift, Ctrl and Alt alone do not set the guard.
  Simulatie::ToetsNeer(VK_CONTROL, ssCtrl);
  // If holding Ctrl raised the guard, this key would be taken for a repeat and no Ctrl combination
  // could work.
  Simulatie::ToetsNeer(VK_NEXT, ssCtrl);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(logboek.back(), "Sub_Een.VolgendeTocItem");
  Simulatie::ToetsLos(VK_NEXT, ssCtrl);
  Simulatie::ToetsLos(VK_CONTROL);
  Application().ProcessAlleBerichten();
  EXPECT_FALSE(ToetsHerhaling);
}

// A key that opened a modal dialog is released in the dialog: activating the
// window again clears the guard, so the next key is not swallowed.
TEST_F(KorSubFormTest, HeractiverenWistDeHerhaalbeveiliging) {
  // Sends the press without its release, so the guard stays up and the Page Down that follows is
  // ignored: the page is still 0.
  SendMessage(h->Handle(), WM_KEYDOWN, VK_F2, 0);
  EXPECT_TRUE(ToetsHerhaling);
  SendMessage(h->Handle(), WM_KEYDOWN, VK_NEXT, 0);
  EXPECT_EQ(een->HuidigePagina(), 0);
  ASSERT_TRUE(Application().OnActivate);
  Application().OnActivate(nullptr);
  EXPECT_FALSE(ToetsHerhaling);
  SendMessage(h->Handle(), WM_KEYDOWN, VK_NEXT, 0);
  EXPECT_EQ(een->HuidigePagina(), 1);
}

TEST_F(KorSubFormTest, EenNotitieVanSpatiesVerwijdertDeNotitieZonderWijziging) {
  TStringList regels, gelezen;
  regels.Add("Let op de termijn");
  // Nothing in the test lowers the flag by itself, so it is cleared before each step to show what
  // that step alone does.
  BestandGewijzigd = false;
  een->ZetPaginaNotitie(regels);
  EXPECT_TRUE(BestandGewijzigd);
  ASSERT_TRUE(een->GeefPaginaNotitie(0, gelezen));
  EXPECT_EQ(gelezen.Text(), regels.Text());
  // The page is called Eerste, so looking up a page by name ignores case.
  EXPECT_TRUE(een->GeefPaginaNotitieOpNaam("eerste", gelezen));
  // The same text again changes nothing.
  BestandGewijzigd = false;
  een->ZetPaginaNotitie(regels);
  EXPECT_FALSE(BestandGewijzigd);
  TStringList leeg;
  // Lines holding nothing but spaces or tabs count as an empty note, and storing them removes the
  // existing one. Asking for page -1 simply finds no note.
  leeg.Add("   ");
  leeg.Add("\t");
  een->ZetPaginaNotitie(leeg);
  EXPECT_FALSE(BestandGewijzigd);
  EXPECT_FALSE(een->GeefPaginaNotitie(0, gelezen));
  EXPECT_FALSE(een->GeefPaginaNotitie(-1, gelezen));
}

// There is one button for all pages. Storing a note moves it onto the page that has the note and
// shows it; going to page 1, which has none, hides it.
TEST_F(KorSubFormTest, DeNotitieknopStaatOpDePaginaAlsDieEenNotitieHeeft) {
  auto* knop = Create<TButton>(h);
  knop->SetParent(h);
  h->NotitieKnop = knop;
  TStringList regels;
  regels.Add("notitie");
  een->ZetPaginaNotitie(regels);
  EXPECT_TRUE(knop->Visible());
  EXPECT_EQ(knop->Parent(), een->boek->paginas[0].second);
  een->UpdateStatus = usInvoerGeldig;
  een->ZetPagina(1);
  EXPECT_FALSE(knop->Visible());
  // The window drops its pointer before TearDown, so it does not refer to the button while things
  // are being freed.
  h->NotitieKnop = nullptr;
}

TEST_F(KorSubFormTest, BerichtenVanEenBerekendLabelEnHetOntgrendelen) {
  TCalcLabelActieRec rec{nullptr, 4, 2};
  // The record's address travels in the LPARAM. SendMessage returns after the message has been
  // handled, so a local record lives long enough and the answer comes back as the result.
  EXPECT_EQ(SendMessage(een->Handle(), WM_CALCLABELACTIE, 0, reinterpret_cast<LPARAM>(&rec)), 42);
  // The lock is a counter that others may already have raised, so the test compares with the
  // starting value and not with zero.
  int voor = SchermVergrendeling();
  VergrendelScherm(een);
  EXPECT_EQ(SchermVergrendeling(), voor + 1);
  SendMessage(een->Handle(), WM_ONTGRENDEL, 0, 0);
  EXPECT_EQ(SchermVergrendeling(), voor);
}

// The width is 80 percent of the page: 4800 * 0.8 = 3840. The height follows the picture's own 2
// to 1 ratio, 3840 * 50 / 100 = 1920, which stays well below the page height of 6600.
TEST_F(KorSubFormTest, DrukBitmapAfSchaaltNaarTachtigProcentVanDePagina) {
  PrinterAfbeeldingTest::Vang(true, "Testprinter", 4800, 6600);
  TBitmap beeld(100, 50);
  TKorSubForm::DrukBitmapAf(beeld);
  ASSERT_EQ(PrinterAfbeeldingTest::Gevangen().size(), 1u);
  TRect doel = PrinterAfbeeldingTest::Gevangen()[0].doel;
  EXPECT_EQ(doel.Left, 0);
  EXPECT_EQ(doel.Top, 0);
  EXPECT_EQ(doel.Right, 3840);
  EXPECT_EQ(doel.Bottom, 1920);
  PrinterAfbeeldingTest::Wis();
  PrinterAfbeeldingTest::Vang(false);
}

// The contents of both subforms, with a deeper entry under the first page of
// the first: Sub Een (0), Eerste (1), Detail (2, level 3), Tweede (3),
// Derde (4), Sub Twee (5), Eerste (6), ...
class KorSubFormTocTest : public KorSubFormTest {
 protected:
  void SetUp() override {
    KorSubFormTest::SetUp();
    // The list is handed the address of this record. As a fixture member it still exists when
    // TearDown frees the window.
    detail.Titel = "Detail";
    detail.Niveau = 3;
    detail.Pagina = 0;
    detail.Item = 5;
    h->TocLijst->Clear();
    for (TTestSub* s : {een, twee})
      for (int i = 0; i < s->EigenToc().Count(); ++i) {
        h->TocLijst->Add(s->EigenToc().GetTocRec(i));
        // Goes in right after the first page and so gets index 2, which shifts everything behind
        // it by one.
        if (s == een && i == 1) h->TocLijst->Add(&detail);
      }
  }
  // Sets the position directly, without navigating, so no page changes. The state is put at rest
  // because leaving a page must be asked for again from every starting point.
  void Vanaf(int index) {
    h->HuidigeToc = index;
    een->UpdateStatus = usRust;
    logboek.clear();
  }
  TTocRec detail;
};

TEST_F(KorSubFormTocTest, VolgendeEnVorigeSlaanSubformsEnDiepereItemsOver) {
  struct Geval {
    int vanaf;
    bool volgende;
    Log verwacht;
  };
  // Going forward from 1 skips Detail at 2 and lands on 3, and from 4 it skips the heading at 5
  // and lands on 6. Going back works the same way. Before the first page and after the last there
  // is nowhere to go, so no jump is logged.
  for (const Geval& g : {Geval{1, true, {"hoofd.GaNaarToc 3"}}, Geval{4, true, {"hoofd.GaNaarToc 6"}},
                         Geval{2, true, {"hoofd.GaNaarToc 3"}}, Geval{3, false, {"hoofd.GaNaarToc 1"}},
                         Geval{6, false, {"hoofd.GaNaarToc 4"}}, Geval{1, false, {}}, Geval{8, true, {}}}) {
    SCOPED_TRACE(std::to_string(g.vanaf) + (g.volgende ? " volgende" : " vorige"));
    Vanaf(g.vanaf);
    // The qualified name calls the base version directly. A normal call would reach the test
    // subform's override, which logs the call.
    if (g.volgende) een->TKorSubForm::VolgendeTocItem();
    else een->TKorSubForm::VorigeTocItem();
    Log gezien;
    // The leave check is logged under the subform's name, so just the main window's entries are
    // kept for the comparison.
    for (const std::string& r : logboek)
      if (r.rfind("hoofd.", 0) == 0) gezien.push_back(r);
    EXPECT_EQ(gezien, g.verwacht);
  }
}

TEST_F(KorSubFormTocTest, EscapeGaatEenNiveauOmhoog) {
  struct Geval {
    int vanaf;
    std::string verwacht;
  };
  // On the first page: the top of the subform; on a later page: its first
  // page; on a deeper entry: the page above it.
  for (const Geval& g : {Geval{1, "Sub_Een.BovensteNiveau"}, Geval{4, "hoofd.GaNaarToc 1"},
                         Geval{2, "hoofd.GaNaarToc 1"}, Geval{7, "hoofd.GaNaarToc 6"}}) {
    SCOPED_TRACE(g.vanaf);
    Vanaf(g.vanaf);
    een->TKorSubForm::Escape();
    EXPECT_EQ(logboek.back(), g.verwacht);
  }
  // From the heading there is no higher level: the page is asked whether it may be left, and no
  // jump follows. The whole log is compared here, where the rows above look at the last entry.
  Vanaf(0);
  een->TKorSubForm::Escape();
  EXPECT_EQ(logboek, (Log{"Sub_Een.MagPaginaVerlaten"}));
}

// The message carries the address of a control pointer. Sending a, a, b gives two reports, because
// a repeat of the same control is ignored.
TEST_F(KorSubFormTest, EenNieuweFocusMeldingGeeftNaPaginaWissel) {
  TWinControl* a = een->veld;
  TWinControl* b = h->paneel;
  for (TWinControl** ref : {&a, &a, &b}) SendMessage(h->Handle(), WM_FOCUSWISSEL, reinterpret_cast<WPARAM>(ref), 0);
  EXPECT_EQ(logboek, (Log{"Sub_Een.NaPaginaWissel", "Sub_Een.NaPaginaWissel"}));
}

// Leaving the page moves the active grid from cell (1, 3) back to (0, 0). The outputs start at -1,
// so a call that filled in nothing would fail the test.
TEST_F(KorSubFormTest, EenGridAlsActieveControlGaatBijVerlatenNaarZijnEersteCel) {
  auto* grid = Create<testcontrols::TTestGrid>(een, std::vector<TvalType>{valInt, valInt});
  grid->SetParent(een->boek->paginas[0].second);
  grid->SetBounds(5, 40, 100, 60);
  grid->SetFocus();
  Application().ProcessAlleBerichten();
  grid->GaNaarCel(1, 3);
  // Leaving has to start from rest, as other states skip the question to the page.
  een->UpdateStatus = usRust;
  EXPECT_TRUE(een->VerlaatPagOk());
  int32_t kol = -1, rij = -1;
  grid->HuidigeCel(kol, rij);
  EXPECT_EQ(kol, 0);
  EXPECT_EQ(rij, 0);
}

TEST_F(KorSubFormTest, HeractiverenToontHetVensterEnHerbouwtDePaginaMetDeFocusTerug) {
  h->Hide();
  een->Hide();
  ToetsHerhaling = true;
  een->DoApplicationActivate();
  Application().ProcessAlleBerichten();
  EXPECT_TRUE(h->Visible());
  EXPECT_TRUE(een->Visible());
  EXPECT_FALSE(ToetsHerhaling);
  // The rebuild sends the focus to the first control, then back to the one that had it.
  een->veld->SetFocus();
  Application().ProcessAlleBerichten();
  een->DoApplicationActivate();
  Application().ProcessAlleBerichten();
  EXPECT_EQ(een->HuidigePagina(), 0);
  EXPECT_EQ(Screen().ActiveControl(), een->veld);
  EXPECT_TRUE(MeldingTest::Getoond().empty());
}

// The entry starts with old levels 9 and 8, which tie it to the warning "oud" and the marking "Nog
// bellen". The rebuild drops the old warning, sets both levels to 0 and turns the marking into the
// one warning left, with Markeren at 1.
TEST_F(KorSubFormTest, DePaginastatusEnDeWaarschuwingenLopenViaHetHoofdvenster) {
  int actieStatus = 0;
  h->OpActieStatus = [&] { ++actieStatus; };
  TTocRec* pagina = een->EigenToc().GetTocRec(1);
  h->TocLijst->Add(pagina);
  pagina->PaginaNiveau = 9;
  pagina->ItemNiveau = 8;
  h->PaginaWaarschuwingen->VoegToe(9, "oud");
  h->PaginaMarkeringen->VoegToe(8, "Nog bellen", 0);
  een->HerbouwScherm(true);
  EXPECT_EQ(actieStatus, 1);
  EXPECT_EQ(pagina->PaginaNiveau, 0);
  EXPECT_EQ(pagina->ItemNiveau, 0);
  ASSERT_EQ(h->PaginaWaarschuwingen->Count(), 1);
  EXPECT_EQ(h->PaginaWaarschuwingen->GetWaarschuwing(0)->Tekst, "Nog bellen");
  EXPECT_EQ(h->PaginaWaarschuwingen->GetWaarschuwing(0)->Markeren, 1);
  // The callback refers to a local counter, while the window lives on until TearDown.
  h->OpActieStatus = nullptr;
}

namespace {
// Stands for a subform that rejects the open document: NaOpenen throws, and ResetScherm counts how
// often the screen is reset.
class TOpenFoutSub : public TTestSub {
 public:
  using TTestSub::TTestSub;
  void NaOpenen() override { throw EOpenFout("past niet"); }
  void ResetScherm() override { ++reset; }
  int reset = 0;
};
}  // namespace

// The exception stays inside InstalleerInHouder, as nothing here catches it. What remains visible
// is an empty HuidigBestand and a screen that was reset.
TEST_F(KorSubFormTest, EenDocumentDatNietBijDeSubformPastWordtLosgelaten) {
  HuidigBestand = "/data/klant";
  auto* s = Create<TOpenFoutSub>(h, std::string("Past_Niet"));
  s->InstalleerInHouder(h->paneel);
  EXPECT_EQ(s->reset, 2);
  EXPECT_EQ(HuidigBestand, "");
  s->Free();
}

// Uses no fixture, because the window must be built while ProgrammaStopt is set. The flag is
// static and is lowered right after construction so that later tests start normally. The
// half-built window has no settings file and no subforms, yet it must still be possible to free
// it.
TEST(KorHoofdFormStopt, EenStoppendeTweedeKopieSlaatDeStartOver) {
  ZetInstellingen("[Quilor2022Veltra]\r\n");
  TKorHoofdForm::ProgrammaStopt = true;
  auto* h = Create<TTestHoofd>(nullptr);
  TKorHoofdForm::ProgrammaStopt = false;
  EXPECT_FALSE(h->OpstartKlaar);
  EXPECT_EQ(HoofdForm, nullptr);
  EXPECT_EQ(h->IniBestandObject(), nullptr);
  EXPECT_TRUE(h->SubForms.empty());
  h->Free();
}

}  // namespace
