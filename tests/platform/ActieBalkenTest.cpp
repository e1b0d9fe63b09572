/*
 * Checks how actions reach the user through action managers, menu bars and tool bars. A manager
 * holds actions and gives each bar a root item; child items carry an action or a bare caption, and
 * RecreateControls turns them into the bar's controls. The tests fill the items, build the
 * controls, show the form and then click or open a menu. Each action made by MaakActie writes its
 * name to a log, which shows what ran. Several tests also free a linked object and check that the
 * references to it are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ActnMan.h"
#include "platform/Simulatie.h"
#include "tests/support/TestFormulier.h"

using namespace platform;
using testsupport::TTestFormulier;

namespace {

// The owner and the list are separate: the owner frees the action, the list is where it can be
// found. The handler keeps a reference to log and the bare naam pointer, so log must outlive every
// execution and naam should be a literal.
TAction* MaakActie(TComponent* eigenaar, TCustomActionList* lijst, const char* naam, std::vector<std::string>& log) {
  auto* a = Create<TAction>(eigenaar);
  a->SetName(naam);
  a->SetCaption(naam);
  a->SetActionList(lijst);
  a->OnExecute = [&log, naam](TObject*) { log.push_back(naam); };
  return a;
}

}  // namespace

TEST(ActionManager, FindsActionsOfItsLinkedListsWithoutRegardToCase) {
  TTestFormulier f;
  std::vector<std::string> log;
  auto* m = Create<TActionManager>(f.form);
  auto* lijst = Create<TActionList>(f.form);
  MaakActie(f.form, m, "Eigen", log);
  TAction* gekoppeld = MaakActie(f.form, lijst, "Gekoppeld", log);
  // Sharing the form as owner is not enough: the manager searches the other list only once it is
  // linked.
  EXPECT_EQ(m->FindAction("gekoppeld"), nullptr);
  m->AddLinkedActionList(lijst);
  // Linking the same list twice must leave one entry.
  m->AddLinkedActionList(lijst);
  EXPECT_EQ(m->LinkedActionLists().size(), 1u);
  EXPECT_EQ(m->FindAction("GEKOPPELD"), gekoppeld);
  EXPECT_EQ(m->FindAction("eigen")->Name(), "Eigen");
  // Freeing a linked list has to take it out of the manager, which would otherwise search a dead
  // object.
  lijst->Free();
  EXPECT_TRUE(m->LinkedActionLists().empty());
}

TEST(ActionMainMenuBar, AMenuShowsItsItemsAndAChoiceRunsTheAction) {
  TTestFormulier f;
  std::vector<std::string> log;
  auto* m = Create<TActionManager>(f.form);
  TAction* open = MaakActie(f.form, m, "Openen", log);
  TAction* weg = MaakActie(f.form, m, "Weg", log);
  TAction* uit = MaakActie(f.form, m, "Uit", log);
  TAction* verborgen = MaakActie(f.form, m, "Verborgen", log);
  // A disabled action stays in the menu, shown in brackets as "[Uit]", whereas an invisible one is
  // left out altogether.
  uit->SetEnabled(false);
  verborgen->SetVisible(false);
  auto* balk = f.Maak<TActionMainMenuBar>(0, 0);
  balk->SetBounds(0, 0, 300, 24);
  TActionClientItem* items = m->AddActionBar(balk);
  EXPECT_EQ(balk->ActionManager(), m);
  TActionClientItem* bestand = items->Add();
  bestand->Caption = "Bestand";
  for (TAction* a : {open, weg, uit, verborgen}) bestand->Add()->Action = a;
  // Turns the second item into a separator by replacing its action with the caption "-". Weg is
  // added again after the others, so the items run Openen, "-", Uit, Verborgen, Weg.
  bestand->Items(1)->Action = nullptr;
  bestand->Items(1)->Caption = "-";
  bestand->Add()->Action = weg;
  items->Add()->Caption = "Help";
  balk->RecreateControls();
  ASSERT_EQ(balk->ActionControlCount(), 2);
  EXPECT_LT(balk->ActionControls(0)->Left(), balk->ActionControls(1)->Left());
  f.Toon();
  Simulatie::Klik(*balk->ActionControls(0), 3, 3);
  EXPECT_TRUE(balk->MenuOpen());
  EXPECT_EQ(balk->MenuRegels(), (std::vector<std::string>{"Openen", "-", "[Uit]", "Weg"}));
  // Counts the rows shown, not the items: with Verborgen skipped, row 3 is item 4, Weg.
  balk->KiesMenuRegel(3);
  EXPECT_EQ(log, (std::vector<std::string>{"Weg"}));
  // A freed action leaves its items: the menu shows the bare item.
  weg->Free();
  EXPECT_EQ(bestand->Items(4)->Action, nullptr);
  // Opening again rebuilds the rows. The last item never had a caption of its own, so without its
  // action its row is empty.
  balk->OpenMenu(0);
  EXPECT_EQ(balk->MenuRegels().back(), "");
}

TEST(ActionMainMenuBar, AnItemShowsItsActionsShortcutInTheShortcutColumn) {
  TTestFormulier f;
  std::vector<std::string> log;
  auto* m = Create<TActionManager>(f.form);
  TAction* zoek = MaakActie(f.form, m, "Zoeken", log);
  TAction* lijst = MaakActie(f.form, m, "Klantenlijst", log);
  TAction* kaal = MaakActie(f.form, m, "Kaal", log);
  zoek->SetShortCut(ShortCut('F', ssCtrl));
  lijst->SetShortCut(ShortCut(VK_F2, ssCtrl));
  auto* balk = f.Maak<TActionMainMenuBar>(0, 0);
  balk->SetBounds(0, 0, 300, 24);
  TActionClientItem* bestand = m->AddActionBar(balk)->Add();
  bestand->Caption = "Bestand";
  for (TAction* a : {zoek, lijst, kaal}) bestand->Add()->Action = a;
  balk->RecreateControls();
  f.Toon();
  balk->OpenMenu(0);
  EXPECT_EQ(balk->MenuRegels(), (std::vector<std::string>{"Zoeken", "Klantenlijst", "Kaal"}));
  // The shortcuts line up with the rows by index, so an action without one still takes an empty
  // place.
  EXPECT_EQ(balk->MenuSneltoetsen(), (std::vector<std::string>{"Ctrl+F", "Ctrl+F2", ""}));
  // A changed shortcut shows at the next opening.
  lijst->SetShortCut(ShortCut(VK_ESCAPE, 0));
  // Opening is enough to pick up the change; the controls are not recreated.
  balk->OpenMenu(0);
  EXPECT_EQ(balk->MenuSneltoetsen()[1], "Esc");
}

// Modifiers come before the key, with Ctrl ahead of Shift, and shortcut 0 gives an empty text.
// Named keys get the label a menu shows, such as PgDn for VK_NEXT.
TEST(Sneltoets, TheTextOfAShortcutAsTheMenusShowIt) {
  const struct {
    TShortCut sc;
    const char* tekst;
  } gevallen[] = {{0, ""},
                  {ShortCut('F', ssCtrl), "Ctrl+F"},
                  {ShortCut(VK_F1, ssCtrl | ssShift), "Ctrl+Shift+F1"},
                  {ShortCut(VK_F5, ssAlt), "Alt+F5"},
                  {ShortCut(VK_UP, ssCtrl), "Ctrl+Pijl omhoog"},
                  {ShortCut(VK_ESCAPE, 0), "Esc"},
                  {ShortCut(VK_DELETE, 0), "Del"},
                  {ShortCut(VK_NEXT, 0), "PgDn"}};
  for (const auto& g : gevallen) EXPECT_EQ(SneltoetsTekst(g.sc), g.tekst) << g.sc;
}

TEST(ActionToolBar, AButtonRunsItsActionAndFollowsItsVisibility) {
  TTestFormulier f;
  std::vector<std::string> log;
  auto* m = Create<TActionManager>(f.form);
  TAction* a = MaakActie(f.form, m, "Opslaan", log);
  TAction* b = MaakActie(f.form, m, "Afdrukken", log);
  auto* kaart = Create<TCustomActionBarColorMap>(f.form);
  auto* balk = f.Maak<TActionToolBar>(0, 0);
  balk->SetBounds(0, 0, 300, 30);
  balk->SetColorMap(kaart);
  TActionClientItem* items = m->AddActionBar(balk);
  items->Add()->Action = a;
  items->Add()->Action = b;
  balk->RecreateControls();
  f.Toon();
  TCustomActionControl* tweede = balk->ActionControls(1);
  // Remembered before the first button is hidden, to prove below that the second moves into the
  // free space.
  int links = tweede->Left();
  Simulatie::Klik(*tweede, 3, 3);
  EXPECT_EQ(log, (std::vector<std::string>{"Afdrukken"}));
  a->SetVisible(false);
  // The hidden button keeps its place at index 0, so indexes into the controls stay the same when
  // visibility changes.
  EXPECT_FALSE(balk->ActionControls(0)->Visible());
  EXPECT_LT(tweede->Left(), links);
  kaart->Free();
  EXPECT_EQ(balk->ColorMap(), nullptr);
  // Freeing the manager also removes the bar's controls, so tweede must not be used after this.
  m->Free();
  EXPECT_EQ(balk->ActionManager(), nullptr);
  EXPECT_EQ(balk->ActionControlCount(), 0);
}
