/*
 * Puts a form with bound controls through its update cycle and checks the order of its hooks, its
 * focus decisions and its commits. TTestScherm binds four controls to a plain record and writes a
 * log entry in each hook it overrides, so a test can compare the exact sequence. A focus change
 * and the hook after the cycle arrive as messages, so the tests drain the message queue before
 * they look at the result. Global flags such as BestandGewijzigd, InvoerGeldig and FocusRichting
 * are reset by the fixture. Help, printing and the calculator are tested with captured requests
 * and answers prepared in advance.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/KorForm.h"
#include "framework/SchermAfdruk.h"
#include "framework/VarList.h"
#include "platform/Application.h"
#include "platform/Help.h"
#include "platform/MessageDlg.h"
#include "platform/PrinterAfbeelding.h"
#include "platform/Simulatie.h"
#include "tests/framework/TestControls.h"
#include "framework/core/HoofdvensterHaken.h"

using namespace testcontrols;
using platform::Application;
using platform::Create;
using platform::ShortString;
using Log = std::vector<std::string>;

namespace {

// The record behind the screen. Its defaults are what the tests first expect to see: "Jansen", and
// the amount 10 that Bereken turns into a label reading "20".
struct Gegevens {
  ShortString<20> naam = "Jansen";
  int32_t bedrag = 10;
  int32_t dubbel = 0;
  ShortString<40> opmerking;
};

// A screen with a name, an amount, its double on a label and a remark.
class TTestScherm : public TKorBasisForm {
 public:
  // The controls must exist before VulVarList runs, because it dereferences them. Virtual calls
  // from the base constructor cannot reach the overrides of this class, so the hooks logged at
  // creation run after this body.
  TTestScherm(platform::TComponent* owner, Gegevens& g) : TKorBasisForm(owner), g_(g) {
    SetBounds(20, 20, 400, 300);
    naam = Maak<TTestVeld>(TKoppelSoort::Memo);
    bedrag = Maak<TTestVeld>(TKoppelSoort::ComboBox, valInt);
    dubbel = Create<TTestLabel>(this, valInt);
    dubbel->SetParent(this);
    opmerking = Maak<TTestVeld>(TKoppelSoort::Memo);
  }
  // Creates a control that the form owns and also shows. Without the SetParent call it would have
  // an owner but no place on the form.
  template <class T, class... A>
  T* Maak(A&&... a) {
    T* c = Create<T>(this, std::forward<A>(a)...);
    c->SetParent(this);
    // ControlCount moves each further control down by 30, which is more than its height of 22, so
    // the fields do not overlap.
    c->SetBounds(10, 10 + 30 * ControlCount(), 150, 22);
    return c;
  }

  TTestVeld *naam, *bedrag, *opmerking;
  TTestLabel* dubbel;
  // Hook names in order of call, collected until Neem takes them.
  Log log;
  // Makes Bereken throw after it has logged its call.
  bool berekenFout = false;
  // How many times DataGewijzigd still has to report a new change while it is handling one.
  int meldNogmaals = 0;

  void NaAanmaken() override { log.push_back("NaAanmaken"); }
  // Four bindings are added after those of the base class. The tests count 5 entries in use with
  // this form and 1 after it is freed, so one entry exists apart from these four.
  void VulVarList() override {
    TKorBasisForm::VulVarList();
    log.push_back("VulVarList");
    KoppelMemo(*naam, g_.naam);
    KoppelComboBoxInteger(*bedrag, g_.bedrag);
    // The label shows a computed value: nothing is typed here, Bereken fills g_.dubbel from
    // g_.bedrag.
    KoppelCalcLabelInteger(*dubbel, g_.dubbel);
    KoppelMemo(*opmerking, g_.opmerking);
  }
  void NaVulVarList() override { log.push_back("NaVulVarList"); }
  // The entry is logged before the throw, so a failed calculation still shows up in the log. An
  // amount of 21 gives 42.
  void Bereken() override {
    log.push_back("Bereken");
    if (berekenFout) throw std::runtime_error("rekenfout");
    g_.dubbel = g_.bedrag * 2;
  }
  void BepaalHelpOnderwerp() override {
    TKorBasisForm::BepaalHelpOnderwerp();
    log.push_back("BepaalHelpOnderwerp");
  }
  void BepaalTarvokOnderwerp() override {
    TKorBasisForm::BepaalTarvokOnderwerp();
    log.push_back("BepaalTarvokOnderwerp");
  }
  void VerwerkWaarschuwingen() override { log.push_back("VerwerkWaarschuwingen"); }
  void ToonPaginaStatus() override { log.push_back("ToonPaginaStatus"); }
  void NaUpdateControls() override { log.push_back("NaUpdateControls"); }
  void ZetZichtbaarheid() override { log.push_back("ZetZichtbaarheid"); }
  void NaUpdateCyclus() override { log.push_back("NaUpdateCyclus"); }
  // Reports the extra change before the base class handles the current one, so the new report
  // arrives in the middle of the handling.
  void DataGewijzigd() override {
    log.push_back("DataGewijzigd");
    if (meldNogmaals > 0) {
      // Counted down before the report: with meldNogmaals at 1 the next call finds 0 and the chain
      // ends.
      --meldNogmaals;
      MeldSchermUpdate(2);  // a change while this one is handled
    }
    TKorBasisForm::DataGewijzigd();
  }
  // Logs whether a data pointer came along, which shows if SetData was called before the form was
  // shown.
  void initialiseer(void* data) override { log.push_back(data ? "initialiseer data" : "initialiseer"); }
  // Returns the log and empties it, so each comparison covers just the calls since the previous
  // Neem.
  Log Neem() {
    Log l = log;
    log.clear();
    return l;
  }

 private:
  // A reference, not a copy: the tests read the same record to see what a commit wrote. The record
  // must therefore outlive the form.
  Gegevens& g_;
};

// The hooks of one cycle in their required order. DataGewijzigd and NaUpdateCyclus are left out:
// the first comes before a cycle, the second comes from a message after it, so tests add them
// where they expect them.
const Log EenCyclus = {"Bereken",          "BepaalHelpOnderwerp", "BepaalTarvokOnderwerp", "VerwerkWaarschuwingen",
                       "ToonPaginaStatus", "NaUpdateControls",    "ZetZichtbaarheid"};

// The first log is taken by value, so the shared constant EenCyclus is not changed by the
// appending.
Log Plus(Log a, const Log& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Holds the record and the form of one test. Tests with a form class of their own leave scherm
// null and free their form themselves.
class KorFormTest : public testing::Test {
 protected:
  // These flags are global, so an earlier test may have left them in another state.
  void SetUp() override {
    BestandGewijzigd = false;
    InvoerGeldig = true;
    FocusRichting = FocusGeen;
  }
  // The form goes first and the queue is drained after it, so messages left over do not run during
  // the next test. A test that frees the form itself must set scherm to null, or it would be freed
  // twice here.
  void TearDown() override {
    platform::Free(scherm);
    Application().ProcessAlleBerichten();
    HerstelVlaggen();
    FocusRichting = FocusGeen;
  }
  // Creation already runs the first cycle, but its messages stay queued. A test can use that
  // moment to disable or hide a control before the focus is decided.
  TTestScherm* Maak() {
    scherm = Create<TTestScherm>(nullptr, g);
    return scherm;
  }
  // Shows the form and then handles the queue, after which the focus has its final place.
  void Toon() {
    scherm->Show();
    Application().ProcessAlleBerichten();
  }
  Gegevens g;
  TTestScherm* scherm = nullptr;
};

}  // namespace

// Looks at the form at two moments: directly after creation, with the messages still waiting, and
// after showing it.
TEST_F(KorFormTest, CreatingAHostFormRunsExactlyOneCycle) {
  Maak();
  // NaUpdateCyclus is absent here because its message has not been handled yet.
  EXPECT_EQ(scherm->Neem(), Plus({"NaAanmaken", "VulVarList", "NaVulVarList"}, EenCyclus));
  EXPECT_EQ(HuidigKorForm, scherm);
  EXPECT_EQ(scherm->UpdateStatus, usRust);
  EXPECT_FALSE(SchermGewijzigd);
  EXPECT_TRUE(scherm->KeyPreview);
  EXPECT_EQ(scherm->naam->Text(), "Jansen");
  EXPECT_EQ(scherm->dubbel->Caption(), "20");
  // The four bindings of VulVarList plus the one entry that is there without them.
  EXPECT_EQ(VarList->Gebruikt(), 5);
  ASSERT_NE(scherm->FocusPut(), nullptr);
  EXPECT_EQ(scherm->FocusPut()->Name(), "Dummyknop");
  EXPECT_EQ(scherm->FocusPut()->Width(), 0);
  // The focus is still to be decided; handling the message sets this to false further on.
  EXPECT_TRUE(scherm->FocusOpen());
  // The messages of the cycle: the focus goes to the first focusable bound
  // control (the name is disabled), and the hook after the cycle runs.
  scherm->naam->SetEnabled(false);
  Toon();
  // No second cycle appears in this log: showing the form does not repeat the one from creation.
  EXPECT_EQ(scherm->Neem(), (Log{"initialiseer", "NaUpdateCyclus"}));
  EXPECT_EQ(scherm->ActiveControl(), scherm->bedrag);
  EXPECT_FALSE(scherm->FocusPut()->Enabled());
  EXPECT_FALSE(scherm->FocusOpen());
}

// The fields are ruled out in two ways, disabled and hidden, so the search for a focusable control
// has to respect both. The sink then stays enabled, while it is disabled when a bound control
// takes the focus.
TEST_F(KorFormTest, WithoutAFocusableBoundControlTheFocusSinkTakesTheFocus) {
  Maak();
  scherm->naam->SetEnabled(false);
  scherm->bedrag->SetVisible(false);
  scherm->opmerking->SetEnabled(false);
  Toon();
  EXPECT_EQ(scherm->ActiveControl(), scherm->FocusPut());
  EXPECT_TRUE(scherm->FocusPut()->Enabled());
}

// Follows one typed value from the combo box to the record, through Bereken and back to the label.
TEST_F(KorFormTest, ATypedValueReachesTheRecordAndTheCycleShowsTheResult) {
  Maak();
  Toon();
  // Drops the entries from creating and showing, so the comparison below holds just the effect of
  // the typing.
  scherm->Neem();
  scherm->bedrag->SetFocus();
  scherm->bedrag->Typ("21");
  // The Tab leaves the combo box. The label cannot stop it, so the focus arrives at the remark.
  platform::Simulatie::Toets(platform::VK_TAB);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(g.bedrag, 21);
  EXPECT_EQ(g.dubbel, 42);
  EXPECT_EQ(scherm->dubbel->Caption(), "42");
  // The modified mark of the document outlasts the cycle, unlike SchermGewijzigd.
  EXPECT_TRUE(BestandGewijzigd);
  EXPECT_FALSE(SchermGewijzigd);  // cleared by the cycle
  // One cycle in state 6: the focus stays where the Tab put it.
  EXPECT_EQ(scherm->Neem(), Plus(Plus({"DataGewijzigd"}, EenCyclus), {"NaUpdateCyclus"}));
  EXPECT_EQ(scherm->ActiveControl(), scherm->opmerking);
  EXPECT_FALSE(scherm->FocusOpen());
  EXPECT_EQ(scherm->UpdateStatus, usRust);
}

// Sets the status by hand before each call, as the same notification must have a different effect
// in each state.
TEST_F(KorFormTest, DataGewijzigdFollowsTheUpdateStatus) {
  Maak();
  Application().ProcessAlleBerichten();
  scherm->Neem();
  scherm->UpdateStatus = usInvoerVerwerken;  // a commit is running: only recompute
  scherm->DataGewijzigd();
  EXPECT_EQ(scherm->Neem(), (Log{"DataGewijzigd", "Bereken"}));
  EXPECT_EQ(scherm->UpdateStatus, usInvoerVerwerken);
  scherm->UpdateStatus = usAangemaakt;  // not built yet
  scherm->DataGewijzigd();
  EXPECT_EQ(scherm->Neem(), (Log{"DataGewijzigd"}));
  EXPECT_EQ(scherm->UpdateStatus, usAangemaakt);
  scherm->UpdateStatus = usNietVerlaten;  // any other state: back to idle
  scherm->DataGewijzigd();
  EXPECT_EQ(scherm->Neem(), (Log{"DataGewijzigd"}));
  EXPECT_EQ(scherm->UpdateStatus, usRust);
  // After a valid commit the notification does start a full cycle. NaUpdateCyclus is missing from
  // the log because the queue is not drained here.
  scherm->UpdateStatus = usInvoerGeldig;
  scherm->DataGewijzigd();
  EXPECT_EQ(scherm->Neem(), Plus({"DataGewijzigd"}, EenCyclus));
}

// The second report comes from within DataGewijzigd. It must neither be lost nor lead to an
// endless series.
TEST_F(KorFormTest, AChangeReportedWhileOneIsHandledIsHandledOnceMore) {
  Maak();
  Application().ProcessAlleBerichten();
  scherm->Neem();
  scherm->meldNogmaals = 1;
  MeldSchermUpdate(2);
  Application().ProcessAlleBerichten();
  Log l = scherm->Neem();
  // The first handling lowers meldNogmaals from 1 to 0 and reports again, the second reports
  // nothing, which makes two.
  EXPECT_EQ(std::count(l.begin(), l.end(), "DataGewijzigd"), 2);
  EXPECT_EQ(std::count(l.begin(), l.end(), "Bereken"), 2);
}

// The cases run on one form, each starting with the focus where the previous one left it. The
// numbers in the comments refer to the update status.
TEST_F(KorFormTest, TheFocusLandsWhereTheUpdateStatusSays) {
  Maak();
  Toon();
  // 5: the focus stays on the control that has it at the start of the cycle.
  scherm->opmerking->SetFocus();
  scherm->UpdateStatus = usFocusBlijft;
  scherm->UpdateScherm();
  // Moves the focus away after the cycle but before its message. Ending on the remark again proves
  // that the control was remembered at the start of the cycle.
  scherm->naam->SetFocus();
  Application().ProcessAlleBerichten();
  EXPECT_EQ(scherm->ActiveControl(), scherm->opmerking);
  // 4: a rebuild sends the focus to the first bound control.
  scherm->HerbouwScherm(true);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(scherm->ActiveControl(), scherm->naam);
  // 6: no focus message, the focus is left alone.
  scherm->bedrag->SetFocus();
  scherm->HerbouwScherm(false);
  // Checked before the queue is drained: in this state there is no focus decision left to wait
  // for.
  EXPECT_FALSE(scherm->FocusOpen());
  Application().ProcessAlleBerichten();
  EXPECT_EQ(scherm->ActiveControl(), scherm->bedrag);
  // 3: the decided control is kept.
  scherm->SetTeFocussenControl(scherm->opmerking);
  scherm->UpdateStatus = usNietVerlaten;
  scherm->UpdateScherm();
  Application().ProcessAlleBerichten();
  EXPECT_EQ(scherm->ActiveControl(), scherm->opmerking);
  // A decided control that cannot take the focus gives way to the first one.
  scherm->opmerking->SetEnabled(false);
  scherm->UpdateStatus = usNietVerlaten;
  scherm->UpdateScherm();
  Application().ProcessAlleBerichten();
  EXPECT_EQ(scherm->ActiveControl(), scherm->naam);
}

// Uses a form with a grid and an edit box to check two things: a grid that refuses the focus is
// skipped, and a grid that accepts it is entered at cell 0, 0.
TEST_F(KorFormTest, AGridTargetGoesToItsFirstCell) {
  struct TGridScherm : TKorBasisForm {
    explicit TGridScherm(int32_t& v) : TKorBasisForm(nullptr), waarde(v) {
      grid = Create<TTestGrid>(this, std::vector<TvalType>{valInt, valInt});
      grid->SetParent(this);
      grid->SetBounds(10, 10, 200, 100);
      // Makes the grid refuse the focus for the first part of the test.
      grid->actief = false;
      edit = Create<platform::TEdit>(this);
      edit->SetParent(this);
    }
    void VulVarList() override {
      TKorBasisForm::VulVarList();
      KoppelGridCelInteger(0, 0, *grid, waarde);
      KoppelControl(*edit);
    }
    int32_t& waarde;
    TTestGrid* grid;
    platform::TEdit* edit;
  };
  int32_t v = 3;
  auto* f = Create<TGridScherm>(v);
  f->Show();
  Application().ProcessAlleBerichten();
  // The grid that cannot take the focus is passed over (the platform gave it the focus first).
  EXPECT_EQ(f->ActiveControl(), f->edit);
  f->grid->actief = true;
  // Moves to column 1 first, since otherwise the check for column 0 below would also pass if
  // nothing happened.
  f->grid->GaNaarCel(1, 0);
  f->SetTeFocussenControl(f->grid);
  f->UpdateStatus = usNietVerlaten;
  f->UpdateScherm();
  Application().ProcessAlleBerichten();
  EXPECT_EQ(f->ActiveControl(), f->grid);
  EXPECT_EQ(f->grid->huidigeKol, 0);
  EXPECT_EQ(f->grid->huidigeRij, 0);
  // The fixture does not know this form, and the form holds a reference to the local v, so it is
  // freed before the test ends.
  f->Free();
}

// Focus that lands on the sink is passed on at once: backwards to the last bound control, forwards
// to the first.
TEST_F(KorFormTest, TheFocusSinkPassesTheFocusOnByTheDirection) {
  Maak();
  Toon();
  // The cycle left the sink disabled, so it must be enabled before it can receive the focus.
  scherm->FocusPut()->SetEnabled(true);
  FocusRichting = FocusAchteruit;
  scherm->FocusPut()->SetFocus();
  EXPECT_EQ(scherm->ActiveControl(), scherm->opmerking);
  FocusRichting = FocusVooruit;
  scherm->FocusPut()->SetFocus();
  EXPECT_EQ(scherm->ActiveControl(), scherm->naam);
}

// Covers two ways in which a cycle does not complete: an exception from Bereken, and a form that
// is closing.
TEST_F(KorFormTest, AnErrorInAHookLeavesTheCycleIdleAndPassesOn) {
  Maak();
  Application().ProcessAlleBerichten();
  scherm->Neem();
  scherm->berekenFout = true;
  // The exception reaches the caller, yet the status is back at rest, so a later update is not
  // blocked by a half-finished cycle.
  EXPECT_THROW(scherm->HerbouwScherm(false), std::runtime_error);
  EXPECT_EQ(scherm->UpdateStatus, usRust);
  Application().ProcessAlleBerichten();
  Log l = scherm->Neem();
  EXPECT_EQ(std::count(l.begin(), l.end(), "NaUpdateCyclus"), 0);  // nothing posted after an error
  // A closing screen skips the cycle and posts nothing.
  scherm->berekenFout = false;
  scherm->Sluiten = true;
  // Given a value first, so that the check below can show it was emptied.
  TarvokOnderwerp = "iets";
  scherm->HerbouwScherm(true);
  Application().ProcessAlleBerichten();
  // The bindings are still rebuilt, but Bereken and the other hooks of the cycle are not called.
  EXPECT_EQ(scherm->Neem(), (Log{"VulVarList", "NaVulVarList"}));
  EXPECT_TRUE(TarvokOnderwerp.empty());
  EXPECT_EQ(scherm->UpdateStatus, usRust);
}

// Shows that both the result and the status depend on the kind of active control and on whether it
// has something to commit.
TEST_F(KorFormTest, VerwerkInvoerCommitsTheActiveControl) {
  Maak();
  Toon();
  scherm->opmerking->SetFocus();
  scherm->opmerking->Typ("Bel terug");
  EXPECT_TRUE(scherm->VerwerkInvoer());
  EXPECT_EQ(g.opmerking.Str(), "Bel terug");
  EXPECT_EQ(scherm->UpdateStatus, usInvoerGeldig);
  // Nothing to commit: the flag of the last commit decides.
  InvoerGeldig = false;
  // The remark is still active and nothing was typed since, so the result is the value of
  // InvoerGeldig.
  EXPECT_FALSE(scherm->VerwerkInvoer());
  EXPECT_EQ(scherm->UpdateStatus, usRust);
  // Only a memo or a grid commits: a combo box reports its own changes.
  InvoerGeldig = true;
  scherm->bedrag->SetFocus();
  scherm->bedrag->Typ("5");
  EXPECT_TRUE(scherm->VerwerkInvoer());
  // The typed 5 has not reached the record, even though VerwerkInvoer returned true.
  EXPECT_EQ(g.bedrag, 10);
}

namespace {
// A control that records the messages broadcast to it.
class TLuisteraar : public platform::TEdit {
 public:
  using platform::TEdit::TEdit;
  // Notes the two broadcasts and then passes each message on, so the edit box keeps working
  // normally.
  void WndProc(platform::TMessage& m) override {
    if (m.Msg == WM_EERSTGETOOND || m.Msg == WM_GAATSLUITEN) berichten.push_back(m.Msg);
    platform::TEdit::WndProc(m);
  }
  std::vector<platform::UINT> berichten;
};
}  // namespace

// The listener sits on a panel inside the form, so the broadcast has to go deeper than the direct
// children.
TEST_F(KorFormTest, FirstShowingAndClosingAreBroadcastToTheControls) {
  Maak();
  auto* paneel = Create<platform::TPanel>(scherm);
  paneel->SetParent(scherm);
  auto* diep = Create<TLuisteraar>(scherm);
  diep->SetParent(paneel);
  // Set before showing, so initialiseer receives a pointer that is not null.
  scherm->SetData(&g);
  EXPECT_TRUE(scherm->CloseQuery());
  EXPECT_TRUE(diep->berichten.empty());  // not shown yet
  scherm->Neem();
  Toon();
  // Hiding and showing again must not count as a first showing: one message and one initialiseer
  // remain.
  scherm->Hide();
  scherm->Show();
  EXPECT_EQ(diep->berichten, (std::vector<platform::UINT>{1448}));
  Log l = scherm->Neem();
  EXPECT_EQ(std::count(l.begin(), l.end(), "initialiseer data"), 1);
  EXPECT_TRUE(scherm->CloseQuery());
  EXPECT_EQ(diep->berichten, (std::vector<platform::UINT>{1448, 1449}));
}

TEST_F(KorFormTest, ReleasingTheBindingHostEmptiesTheBindings) {
  Maak();
  EXPECT_EQ(VarList->Gebruikt(), 5);
  scherm->Free();
  // Prevents a second release in TearDown.
  scherm = nullptr;
  EXPECT_EQ(HuidigKorForm, nullptr);
  // Of the 5 entries the four of this form are gone.
  EXPECT_EQ(VarList->Gebruikt(), 1);
}

// Works through the choices in order: no help file, a topic with a "#", a plain topic, no topic
// and no button, and finally a button with a context number.
TEST_F(KorFormTest, HelpGoesToTheTopicTheKeywordOrTheHelpButton) {
  // A button that can switch its help glyph off, to separate a real help button from an ordinary
  // one.
  struct THelpKnop : platform::TButton, IHelpKnop {
    using platform::TButton::TButton;
    bool HeeftHelpGlyph() const override { return glyph; }
    bool glyph = true;
  };
  platform::HelpTest::Vang(true);
  platform::HelpTest::Wis();
  // Another test's main window may have left its help file.
  platform::ZetHelpBestand("");
  Maak();
  HelpOnderwerp = "Klanten";
  // The answer must be ready before ToonHelp opens its message.
  platform::MeldingTest::Antwoord(platform::mrOk);
  scherm->ToonHelp();  // no help file
  EXPECT_EQ(platform::MeldingTest::Getoond().back().tekst, "Geen help beschikbaar");
  platform::ZetHelpBestand("/help/Quilor2022 hulp.html");
  // The "#" inside the topic becomes "-", so "va_ib#bedrag" ends up as the anchor "va_ib-bedrag".
  // The space in the file name becomes "%20".
  HelpOnderwerp = "va_ib#bedrag";
  scherm->ToonHelp();
  HelpOnderwerp = "Klanten";
  scherm->ToonHelp();
  HelpOnderwerp.clear();
  scherm->ToonHelp();  // no help button: nothing
  // Created first and given a context too, so taking the first button found would yield 7 instead
  // of 55.
  auto* gewoon = Create<THelpKnop>(scherm);
  gewoon->glyph = false;
  gewoon->HelpContext = 7;
  auto* knop = Create<THelpKnop>(scherm);
  knop->HelpContext = 55;
  scherm->ToonHelp();
  EXPECT_EQ(platform::HelpTest::Gevraagd(),
            (std::vector<std::string>{"file:///help/Quilor2022%20hulp.html#va_ib-bedrag",
                                      "file:///help/Quilor2022%20hulp.html#Klanten",
                                      "file:///help/Quilor2022%20hulp.html#context-55"}));
  // A context of 0 counts as no context, so the search finds nothing.
  knop->HelpContext = 0;
  int context = -1;
  EXPECT_FALSE(scherm->HelpContextVanKnop(context));
  // Capture and help file are global and would otherwise carry over to later tests.
  platform::HelpTest::Vang(false);
  platform::ZetHelpBestand("");
}

// Prints a form of 400 by 300 on two page shapes. The smaller of the two scale factors must win,
// or the picture would run off the page.
TEST(SchermAfdruk, TheFormFillsThePageWidthOrHeightKeepingItsProportions) {
  platform::PrinterAfbeeldingTest::Wis();
  auto* form = Create<platform::TForm>(nullptr);
  form->SetBounds(0, 0, 400, 300);
  form->Show();
  Application().ProcessAlleBerichten();
  // Across the width the factor is 4800 / 400 = 12, and 300 * 12 = 3600 fits within the height of
  // 6600.
  platform::PrinterAfbeeldingTest::Vang(true, "Kantoorprinter", 4800, 6600);
  platform::MeldingTest::Antwoord(platform::mrOk);
  AfdrukScherm(form);
  ASSERT_EQ(platform::MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(platform::MeldingTest::Getoond()[0].tekst, "Afdruk scherm naar Kantoorprinter?");
  EXPECT_EQ(platform::MeldingTest::Getoond()[0].soort, platform::mtConfirmation);
  EXPECT_EQ(platform::MeldingTest::Getoond()[0].knoppen, platform::mbOKCancel);
  // Across the width the factor would be 16.5 and the height 4950, more than 4800. The height
  // therefore decides: 4800 / 300 = 16 gives a width of 6400.
  platform::PrinterAfbeeldingTest::Vang(true, "Kantoorprinter", 6600, 4800);
  platform::MeldingTest::Antwoord(platform::mrOk);
  AfdrukScherm(form);
  // After Cancel nothing is printed, which is why two captured pages are expected from three
  // calls.
  platform::MeldingTest::Antwoord(platform::mrCancel);
  AfdrukScherm(form);
  const auto& p = platform::PrinterAfbeeldingTest::Gevangen();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].beeldBreedte, 400);
  EXPECT_EQ(p[0].beeldHoogte, 300);
  EXPECT_EQ(p[0].doel.Left, 0);
  EXPECT_EQ(p[0].doel.Top, 0);
  EXPECT_EQ(p[0].doel.Right, 4800);  // portrait: across the width
  EXPECT_EQ(p[0].doel.Bottom, 3600);
  EXPECT_EQ(p[1].doel.Right, 6400);  // landscape: across the height
  EXPECT_EQ(p[1].doel.Bottom, 4800);
  platform::PrinterAfbeeldingTest::Vang(false);
  form->Free();
}

// The calculator is reached through a hook of the main window. The test puts an empty form in its
// place and records which owner, paste target and help context it was given.
TEST_F(KorFormTest, TheCalculatorPastesIntoTheActiveGrid) {
  struct TGridScherm : TKorBasisForm {
    TGridScherm() : TKorBasisForm(nullptr) {
      grid = Create<TTestGrid>(this, std::vector<TvalType>{valInt});
      grid->SetParent(this);
      grid->SetBounds(10, 10, 200, 100);
      edit = Create<platform::TEdit>(this);
      edit->SetParent(this);
      edit->SetBounds(10, 150, 80, 20);
    }
    TTestGrid* grid;
    platform::TEdit* edit;
  };
  struct Geopend {
    platform::TComponent* eigenaar;
    platform::TWinControl* plakDoel;
    int help;
  };
  std::vector<Geopend> geopend;
  HoofdvensterHaken().Rekenmachine = [&](platform::TComponent* eigenaar, platform::TWinControl* doel, char, const std::string&) {
    auto* r = Create<platform::TForm>(eigenaar);
    // Runs once the form is modal and closes it straight away. The owner and target are captured
    // by value, because the parameters of the hook are gone by then.
    platform::ModaalTest::Actie([&geopend, eigenaar, doel](platform::TCustomForm& form) {
      geopend.push_back({eigenaar, doel, form.HelpContext});
      form.SetModalResult(platform::mrOk);
    });
    return r;
  };
  auto* f = Create<TGridScherm>();
  f->Show();
  Application().ProcessAlleBerichten();
  f->grid->SetFocus();
  Application().ProcessAlleBerichten();
  f->Rekenmachine();
  f->edit->SetFocus();
  Application().ProcessAlleBerichten();
  f->Rekenmachine();
  ASSERT_EQ(geopend.size(), 2u);
  EXPECT_EQ(geopend[0].eigenaar, f);
  EXPECT_EQ(geopend[0].plakDoel, f->grid);
  // The hook does not set a help context itself, so this value was filled in between creating the
  // form and showing it.
  EXPECT_EQ(geopend[0].help, 102);
  // With the edit box active there is no grid to paste into, so the target is null.
  EXPECT_EQ(geopend[1].plakDoel, nullptr);
  EXPECT_EQ(ToonRekenmachine(nullptr, nullptr, '+', "1"), platform::mrOk);
  // The hook refers to the local list geopend, so it has to be removed before the test ends.
  HoofdvensterHaken().Rekenmachine = nullptr;
  EXPECT_FALSE(RekenmachineGeregistreerd());
  // Without a registered calculator the result is 0, not a modal result such as mrOk.
  EXPECT_EQ(ToonRekenmachine(nullptr, nullptr, 0, ""), 0);
  f->Free();
}
