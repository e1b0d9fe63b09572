/*
 * Checks the life of dialogs in a chain over a main window: creation, modal and modeless starts,
 * refusal to close, keys, scaling and the placing of a child form. The test main window and the
 * test dialogs write to one shared log, so a test can compare the order of events as a list.
 * Activation and the clean-up after closing are complete only when the waiting messages have been
 * handled, so the tests call ProcessAlleBerichten before they look. Steps inside a modal dialog
 * are handed to ModaalTest::Actie beforehand, because DoeModaleDialoog returns only after the
 * dialog has closed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/KorDlgForm.h"
#include "framework/VarList.h"
#include "platform/Application.h"
#include "platform/Help.h"
#include "platform/MessageDlg.h"
#include "platform/PrinterAfbeelding.h"
#include "platform/Simulatie.h"
#include "platform/StdCtrls.h"
#include "tests/framework/TestControls.h"

using namespace testcontrols;
using platform::Application;
using platform::Create;
using Log = std::vector<std::string>;

namespace {

Log logboek;
// Also numbers the dialogs' names. SetUp sets it back to 0, so the first dialog of each test is
// "Dlg1".
int gemaakt = 0;
int vrijgegeven = 0;

// The main window's side of the chain, recording what the dialogs tell it.
class TTestHoofd : public TKorForm, public IDialoogHoofdvenster {
 public:
  TTestHoofd() : TKorForm(nullptr) { SetBounds(0, 0, 800, 600); }
  void VerwerkWijziging() override {}
  void BijTonenDialoog(bool modaal) override { logboek.push_back(modaal ? "getoond modaal" : "getoond"); }
  void HeractiveerNaDialoog() override { logboek.push_back("heractiveer"); }
  // Null is allowed and is logged as "nil". The pointer is only kept for the tests to look at; the
  // main window does not free the dialog through it.
  void RegistreerActieveDialoog(TKorDlgForm* d) override {
    actief = d;
    logboek.push_back("registreer " + (d ? d->Name() : std::string("nil")));
  }
  void Rekenmachine() override { logboek.push_back("rekenmachine"); }
  int FontGrootte() const override { return fontGrootte; }
  void ZetKleurEnFont(platform::TCustomForm& f) override {
    f.SetColor(platform::clWindow);
    logboek.push_back("kleur en font");
  }
  // Logs the message that follows a dialog and still passes it on, so the base class handles it as
  // usual.
  void WndProc(platform::TMessage& m) override {
    if (m.Msg == WM_NADIALOOG) logboek.push_back("1440");
    TKorForm::WndProc(m);
  }
  TKorDlgForm* actief = nullptr;
  // The dialogs below are laid out for size 9. A test that wants scaling changes this before it
  // creates a dialog.
  int fontGrootte = 9;
};

// A dialog with a year field in a grid, a remark and a label with a token.
class TTestDlg : public TKorDlgForm {
 public:
  // The controls are made after the base constructor has finished. The scaling and the token
  // replacement that the tests see on them must therefore come after the whole constructor, not
  // from within the base part.
  explicit TTestDlg(platform::TComponent* owner) : TKorDlgForm(owner) {
    ++gemaakt;
    SetName("Dlg" + std::to_string(gemaakt));
    // The measures are multiples of 9, so scaling by 12/9 gives whole numbers: 360 becomes 480 and
    // 9 becomes 12.
    SetBounds(0, 0, 360, 270);
    grid = Create<TTestGrid>(this, std::vector<TvalType>{valInt});
    grid->SetParent(this);
    grid->SetBounds(9, 9, 180, 90);
    opmerking = Create<TTestVeld>(this, TKoppelSoort::Memo);
    opmerking->SetParent(this);
    opmerking->SetBounds(9, 108, 180, 18);
    titel = Create<TTokenLabel>(this);
    titel->SetParent(this);
    titel->SetCaption("Aangifte ####");
  }
  // Lets a test see that a dialog was really freed and not just hidden.
  ~TTestDlg() override { ++vrijgegeven; }

  struct TTokenLabel : platform::TLabel, IJaarTokenTeksten {
    using platform::TLabel::TLabel;
    void VervangTeksten(const std::function<std::string(const std::string&)>& v) override {
      SetCaption(v(Caption()));
    }
  };

  // Binds cell (0,0) to jaar and the memo to tekst. Typed input reaches these fields through the
  // bindings, and the cell shows 2021 once the dialog has been activated.
  void VulVarList() override {
    TKorDlgForm::VulVarList();
    KoppelGridCelInteger(0, 0, *grid, jaar);
    KoppelMemo(*opmerking, tekst);
  }
  // Counts the calculation cycles, so a test can tell one cycle from none or two.
  void Bereken() override { ++berekend; }
  // Keeps the address and not the data, so the starter's variable has to outlive the dialog's use
  // of it.
  void initialiseer(void* data) override { ontvangen = data; }
  void ShiftF5() override { logboek.push_back("ShiftF5"); }
  void ToonHelp() override { logboek.push_back("help"); }

  TTestGrid* grid;
  TTestVeld* opmerking;
  TTokenLabel* titel;
  int32_t jaar = 2021;
  platform::ShortString<30> tekst;
  int berekend = 0;
  void* ontvangen = nullptr;
};

class KorDlgFormTest : public testing::Test {
 protected:
  void SetUp() override {
    logboek.clear();
    gemaakt = vrijgegeven = 0;
    hoofd = Create<TTestHoofd>();
    // The global must point to the main window before a dialog is created, since a dialog takes
    // its font size and colours from there.
    HoofdForm = hoofd;
    hoofd->Show();
    Application().ProcessAlleBerichten();
  }
  void TearDown() override {
    // Handles the messages that are still waiting while the dialogs they may concern exist.
    Application().ProcessAlleBerichten();
    HoofdForm = nullptr;
    // The dialogs go before the main window. It owns most of them and would free them itself,
    // which would leave dead pointers in this list.
    for (TKorDlgForm* d : losse) platform::Free(d);
    hoofd->Free();
    Application().ProcessAlleBerichten();
    HerstelVlaggen();
  }
  // A dialog started over the main window, modeless (as the main window's starters do).
  TTestDlg* StartOverHoofd() {
    auto* d = Create<TTestDlg>(hoofd);
    losse.push_back(d);
    // The dialog must know its starter and its mode before Show, because showing it reports
    // "getoond" or "getoond modaal" to the main window.
    d->ZetGestart(hoofd, false, nullptr);
    d->Show();
    Application().ProcessAlleBerichten();
    return d;
  }
  TTestHoofd* hoofd = nullptr;
  // The dialogs that TearDown has to free. A modal child does not belong here: it is released when
  // it closes and would be freed twice.
  std::vector<TKorDlgForm*> losse;
};

}  // namespace

TEST_F(KorDlgFormTest, ADialogIsNoHostUntilItIsActivated) {
  auto* d = Create<TTestDlg>(hoofd);
  losse.push_back(d);
  EXPECT_FALSE(d->IsHostForm());
  EXPECT_EQ(HuidigKorForm, hoofd);  // creation does not build a dialog
  EXPECT_EQ(d->UpdateStatus, usAangemaakt);
  EXPECT_EQ(d->titel->Caption(), "Aangifte 2021");  // tokens replaced when loaded
  EXPECT_EQ(d->Position, platform::poOwnerFormCenter);  // over the window it is opened from
  EXPECT_TRUE(d->ParentColor());
  // Creation reports nothing but the colouring; showing and registering come later.
  EXPECT_EQ(logboek, (Log{"kleur en font"}));
  logboek.clear();
  d->ZetGestart(hoofd, false, nullptr);
  d->Show();
  Application().ProcessAlleBerichten();
  // The dialog reports that it is shown before it registers as the active one. Only this
  // activation makes it current, runs its first calculation and fills the grid.
  EXPECT_EQ(logboek, (Log{"getoond", "registreer Dlg1"}));
  EXPECT_EQ(HuidigKorForm, d);
  EXPECT_EQ(d->berekend, 1);
  EXPECT_EQ(d->grid->cellen[std::make_pair(0, 0)], "2021");
  EXPECT_EQ(d->ActiveControl(), d->grid);
}

TEST(SchaalControlsTest, ALabelSizedToItsTextStillShowsAllOfItAfterScaling) {
  platform::TForm f(nullptr);
  platform::TFont font = f.Font();
  font.SetName("Tahoma");
  font.SetSize(9);
  f.SetFont(font);
  auto* l = Create<platform::TLabel>(&f);
  l->SetParent(&f);
  l->SetCaption("Rekeningnummer van de klant");
  // The steps build on each other: size 9 becomes 8, then 10.67 rounded to 11, then 8.25 rounded
  // to 8. Text widths do not follow such ratios exactly, so a label whose width was merely
  // multiplied could cut off its text.
  for (const auto& [m, d] : {std::pair{8, 9}, std::pair{12, 9}, std::pair{9, 12}}) {
    font.SetSize(platform::MulDiv(f.Font().Size(), m, d));
    f.SetFont(font);
    SchaalControls(f, m, d);
    l->Canvas().SetFont(l->Font());
    EXPECT_EQ(l->Width(), l->Canvas().TextWidth(l->Caption())) << m << "/" << d;
  }
}

// A form scaled as a whole keeps the controls anchored at its right and bottom
// edges at their scaled distance from those edges: whether the parent took
// its new size before the scaling (a dialog) or takes it after (the main
// window).
TEST(SchaalControlsTest, AnchoredControlsKeepTheirScaledDistanceToTheirEdges) {
  for (bool ouderEerst : {true, false}) {
    SCOPED_TRACE(ouderEerst ? "parent first" : "parent after");
    platform::TForm f(nullptr);
    auto* vlak = Create<platform::TPanel>(&f);
    vlak->SetParent(&f);
    vlak->SetBounds(0, 0, 360, 270);
    auto* knop = Create<platform::TButton>(&f);
    knop->SetParent(vlak);
    knop->SetBounds(270, 236, 81, 27);  // 9 from the right, 7 from the bottom
    knop->SetAnchors(platform::akRight | platform::akBottom);
    auto* balk = Create<platform::TPanel>(&f);
    balk->SetParent(vlak);
    balk->SetBounds(18, 9, 324, 27);  // 18 from the right
    balk->SetAnchors(platform::akLeft | platform::akTop | platform::akRight);
    auto* vast = Create<platform::TButton>(&f);
    vast->SetParent(vlak);
    vast->SetBounds(90, 45, 45, 18);
    // The anchors act at once: the panel grows by 200, so the button moves from 270 to 470.
    // Multiplying that by 14/9 would put it at 731, outside the panel of 560.
    if (ouderEerst) vlak->SetBounds(0, 0, 560, 420);
    SchaalControls(*vlak, 14, 9);
    // In this order the button has to stand at 360 - 126 - 14 = 220 after the scaling, so that the
    // growth of 200 carries it to 420.
    if (!ouderEerst) vlak->SetBounds(0, 0, 560, 420);
    EXPECT_EQ(knop->Width(), 126);
    EXPECT_EQ(knop->Height(), 42);
    EXPECT_EQ(vlak->ClientWidth() - knop->Left() - knop->Width(), 14);
    // 7 x 14 / 9 = 10.9, rounded to 11.
    EXPECT_EQ(vlak->ClientHeight() - knop->Top() - knop->Height(), 11);
    EXPECT_EQ(balk->Left(), 28);
    EXPECT_EQ(vlak->ClientWidth() - balk->Left() - balk->Width(), 28);
    EXPECT_EQ(vast->Left(), 140);
    EXPECT_EQ(vast->Top(), 70);
  }
}

TEST_F(KorDlgFormTest, PasAanHoofdFormScalesToTheMainWindowsFontAndSkipsWithoutMainWindow) {
  hoofd->fontGrootte = 12;
  auto* d = Create<TTestDlg>(hoofd);
  losse.push_back(d);
  EXPECT_EQ(d->Width(), 480);
  EXPECT_EQ(d->Height(), 360);
  EXPECT_EQ(d->grid->Left(), 12);
  EXPECT_EQ(d->grid->Width(), 240);
  EXPECT_EQ(d->opmerking->Top(), 144);
  // Without a main window there is no font size to scale to and nobody to ask for colours, so the
  // dialog keeps its 360 and the log stays empty.
  HoofdForm = nullptr;
  logboek.clear();
  auto* zonder = Create<TTestDlg>(nullptr);
  losse.push_back(zonder);
  EXPECT_EQ(zonder->Width(), 360);
  EXPECT_TRUE(logboek.empty());
  HoofdForm = hoofd;
}

TEST_F(KorDlgFormTest, AModalChildIsReleasedWhenItClosesAndItsParentIsRebuilt) {
  TTestDlg* ouder = StartOverHoofd();
  int dataWaarde = 42;
  TTestDlg* kind = nullptr;
  bool gecontroleerd = false;
  logboek.clear();
  // kind is captured by reference: it is still null here and is filled in by DoeModaleDialoog
  // before the action runs.
  platform::ModaalTest::Actie([&](platform::TCustomForm& f) {
    EXPECT_EQ(&f, kind);
    EXPECT_EQ(kind->ontvangen, &dataWaarde);
    EXPECT_EQ(kind->Ouder(), ouder);
    EXPECT_TRUE(kind->Modaal());
    EXPECT_TRUE(kind->CorrectGestart());
    EXPECT_EQ(kind->Owner(), ouder);
    EXPECT_EQ(ouder->ActiefKind(), kind);
    EXPECT_EQ(HuidigKorForm, kind);
    EXPECT_EQ(hoofd->actief, ouder);  // the head of the chain over the main window
    EXPECT_TRUE(ouder->Visible());   // starting a child does not close its parent
    gecontroleerd = true;
    f.SetModalResult(platform::mrOk);
  });
  EXPECT_EQ(ouder->DoeModaleDialoog(kind, &dataWaarde), platform::mrOk);
  EXPECT_TRUE(gecontroleerd);
  // The variable is set back to null along with the release, so the caller is not left with a dead
  // pointer and can use it for a new start.
  EXPECT_EQ(kind, nullptr);
  EXPECT_EQ(vrijgegeven, 1);
  ASSERT_GE(logboek.size(), 2u);
  EXPECT_EQ(logboek[1], "getoond modaal");  // after the child's colours at its creation
  // The parent forgets its child and becomes current again; both are checked after the messages
  // have been handled.
  Application().ProcessAlleBerichten();
  EXPECT_EQ(ouder->ActiefKind(), nullptr);
  EXPECT_EQ(HuidigKorForm, ouder);
  EXPECT_TRUE(ouder->Visible());
}

TEST_F(KorDlgFormTest, AParentWithAnOpenChildStartsNoSecondOne) {
  TTestDlg* ouder = StartOverHoofd();
  TTestDlg* kind = nullptr;
  EXPECT_TRUE(ouder->ActiveerDialoog(kind, false, nullptr));
  Application().ProcessAlleBerichten();
  ASSERT_NE(kind, nullptr);
  losse.push_back(kind);
  // A modeless child is owned by the main window, a modal one by its parent. It can therefore
  // outlive the parent that started it.
  EXPECT_EQ(kind->Owner(), hoofd);
  EXPECT_EQ(ouder->ActiefKind(), kind);
  TTestDlg* tweede = nullptr;
  // No action is prepared for a modal loop, as none may start: the result is 0 and tweede stays
  // null. The count of 2 confirms that no dialog was created and thrown away.
  EXPECT_EQ(ouder->DoeModaleDialoog(tweede, nullptr), 0);
  EXPECT_FALSE(ouder->ActiveerDialoog(tweede, true, nullptr));
  EXPECT_EQ(tweede, nullptr);
  EXPECT_EQ(gemaakt, 2);
}

TEST_F(KorDlgFormTest, AModelessDialogKeptInAVariableIsShownAgain) {
  TTestDlg* ouder = StartOverHoofd();
  TTestDlg* kind = nullptr;
  ASSERT_TRUE(ouder->ActiveerDialoog(kind, false, nullptr));
  losse.push_back(kind);
  Application().ProcessAlleBerichten();
  TTestDlg* eerste = kind;
  // Closing a modeless dialog hides it and leaves the variable filled. The next start finds it
  // there and shows the same dialog again, so the count of created dialogs stays 2.
  kind->Close();
  ouder->SetFocus();  // activating the parent closes the chain below it
  Application().ProcessAlleBerichten();
  EXPECT_EQ(ouder->ActiefKind(), nullptr);
  EXPECT_FALSE(kind->Visible());
  ASSERT_TRUE(ouder->ActiveerDialoog(kind, false, nullptr));
  Application().ProcessAlleBerichten();
  EXPECT_EQ(kind, eerste);
  EXPECT_EQ(gemaakt, 2);
  EXPECT_TRUE(kind->Visible());
  EXPECT_EQ(ouder->ActiefKind(), kind);
}

TEST_F(KorDlgFormTest, ADialogWithARefusedCellDoesNotClose) {
  TTestDlg* ouder = StartOverHoofd();
  TTestDlg* kind = nullptr;
  int32_t jaarNa = 0;
  platform::ModaalTest::Actie([&](platform::TCustomForm& f) {
    auto& d = static_cast<TTestDlg&>(f);
    d.grid->SetFocus();
    // A word in an integer cell is refused. Esc then sets InvoerGeldig to false and leaves the
    // dialog open, so the user cannot lose the input unnoticed.
    d.grid->Typ(0, 0, "twintig");
    platform::Simulatie::Toets(platform::VK_ESCAPE);
    EXPECT_TRUE(d.Visible());
    EXPECT_FALSE(InvoerGeldig);
    // Closing is refused too.
    d.Close();
    EXPECT_FALSE(platform::ModaalTest::Sluit(d));
    EXPECT_TRUE(d.Visible());
    // Once the cell is accepted Esc closes it.
    d.grid->Typ(0, 0, "2022");
    platform::Simulatie::Toets(platform::VK_ESCAPE);
    // The year is copied here, because the dialog has been freed by the time DoeModaleDialoog
    // returns.
    jaarNa = d.jaar;
  });
  EXPECT_EQ(ouder->DoeModaleDialoog(kind, nullptr), platform::mrCancel);
  EXPECT_EQ(jaarNa, 2022);
  EXPECT_EQ(kind, nullptr);
}

TEST_F(KorDlgFormTest, ADialogOverTheMainWindowTellsItWhenItMayClose) {
  TTestDlg* d = StartOverHoofd();
  logboek.clear();
  d->grid->SetFocus();
  d->grid->Typ(0, 0, "x");
  // As long as the cell is refused, the main window must hear nothing, not even after the waiting
  // messages.
  EXPECT_FALSE(d->CloseQuery());
  Application().ProcessAlleBerichten();
  EXPECT_TRUE(logboek.empty());
  d->grid->Typ(0, 0, "1999");
  EXPECT_TRUE(d->CloseQuery());
  Application().ProcessAlleBerichten();
  // CloseQuery alone is enough for the message, and it comes once; the dialog itself has not been
  // closed here.
  EXPECT_EQ(logboek, (Log{"1440"}));
}

TEST_F(KorDlgFormTest, AChainOfThreeKeepsEveryParentOpen) {
  TTestDlg* g = StartOverHoofd();
  TTestDlg* p = nullptr;
  TTestDlg* c = nullptr;
  bool binnen = false;
  platform::ModaalTest::Actie([&](platform::TCustomForm&) {
    // The inner action is set while p's modal loop runs and is meant for c. Setting it earlier
    // would not work, because DoeModaleDialoog for c is only called from within the outer action.
    platform::ModaalTest::Actie([&](platform::TCustomForm& f) {
      EXPECT_TRUE(g->Visible());
      EXPECT_TRUE(p->Visible());
      EXPECT_EQ(g->ActiefKind(), p);
      EXPECT_EQ(p->ActiefKind(), c);
      // The main window knows only the head of the chain; p and c are found from there through
      // ActiefKind.
      EXPECT_EQ(hoofd->actief, g);
      binnen = true;
      f.SetModalResult(platform::mrOk);
    });
    EXPECT_EQ(p->DoeModaleDialoog(c, nullptr), platform::mrOk);
    Application().ProcessAlleBerichten();
    EXPECT_EQ(p->ActiefKind(), nullptr);
    EXPECT_TRUE(p->Visible());
    p->SetModalResult(platform::mrOk);
  });
  EXPECT_EQ(g->DoeModaleDialoog(p, nullptr), platform::mrOk);
  EXPECT_TRUE(binnen);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(g->ActiefKind(), nullptr);
  EXPECT_TRUE(g->Visible());
  // Only the two modal dialogs are freed; g is modeless and stays for TearDown.
  EXPECT_EQ(vrijgegeven, 2);
}

TEST_F(KorDlgFormTest, AChangedFieldOfTheActiveDialogRunsItsCycle) {
  TTestDlg* d = StartOverHoofd();
  // Activation has already run a cycle, so the test compares with the count so far. One changed
  // field must add exactly one.
  int voor = d->berekend;
  d->opmerking->SetFocus();
  d->opmerking->Typ("nieuw");
  d->grid->SetFocus();  // leaving the memo reports its text
  Application().ProcessAlleBerichten();
  EXPECT_EQ(d->tekst.Str(), "nieuw");
  EXPECT_EQ(d->berekend, voor + 1);
}

TEST_F(KorDlgFormTest, TheDialogKeys) {
  TTestDlg* d = StartOverHoofd();
  d->opmerking->SetFocus();
  logboek.clear();
  platform::Simulatie::Toets(platform::VK_F1);
  platform::Simulatie::Toets(platform::VK_F5, platform::ssShift);
  platform::Simulatie::Toets(platform::VK_F5);
  EXPECT_EQ(logboek, (Log{"help", "ShiftF5", "rekenmachine"}));
  // The picture is caught instead of printed, and the answer to the question is ready before the
  // key is pressed, since the key's handler asks it.
  platform::PrinterAfbeeldingTest::Vang(true);
  platform::PrinterAfbeeldingTest::Wis();
  platform::MeldingTest::Antwoord(platform::mrOk);
  platform::Simulatie::Toets(platform::VK_F12, platform::ssAlt);
  ASSERT_EQ(platform::MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(platform::MeldingTest::Getoond()[0].tekst, "Afdruk scherm naar Testprinter?");
  EXPECT_EQ(platform::PrinterAfbeeldingTest::Gevangen().size(), 1u);
  platform::PrinterAfbeeldingTest::Vang(false);
  // Esc closes a dialog whose input is accepted.
  platform::Simulatie::Toets(platform::VK_ESCAPE);
  EXPECT_FALSE(d->Visible());
}

TEST_F(KorDlgFormTest, AChildFormLiesInTheBindingHostOverItsHostControl) {
  auto* buiten = Create<platform::TPanel>(hoofd);
  buiten->SetParent(hoofd);
  buiten->SetBounds(100, 50, 500, 400);
  auto* binnen = Create<platform::TPanel>(hoofd);
  binnen->SetParent(buiten);
  binnen->SetBounds(20, 30, 300, 200);
  // The child form takes its parent from the form that is current at creation, so the main window
  // must be current first.
  ASSERT_EQ(HuidigKorForm, hoofd);
  auto* kind = Create<TKorChildForm>(hoofd);
  EXPECT_FALSE(kind->IsHostForm());
  EXPECT_EQ(kind->Parent(), hoofd);
  EXPECT_FALSE(kind->Visible());
  EXPECT_EQ(kind->BorderStyle(), platform::bsNone);
  EXPECT_EQ(kind->BorderIcons(), 0);
  EXPECT_EQ(HuidigKorForm, hoofd);
  // The height comes before the width in this call. The child stays a child of the main window, so
  // the positions of the nested panels are added up: 100 + 20 = 120 from the left and 50 + 30 = 80
  // from the top.
  kind->PasInHouder(binnen, 180, 280);
  EXPECT_EQ(kind->Houder(), binnen);
  EXPECT_EQ(kind->Left(), 120);
  EXPECT_EQ(kind->Top(), 80);
  EXPECT_EQ(kind->Width(), 280);
  EXPECT_EQ(kind->Height(), 180);
  kind->Free();
}
