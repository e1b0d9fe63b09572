/*
 * Drives a main window with three subforms of three pages each and checks where navigation ends
 * up: registration, the back and forward history, lookup by address, and dialogs opened over a
 * page. The fixture builds the window, which starts its first subform by itself, so settings and
 * hooks have to be in place before that. Tests move by contents index or path and read the outcome
 * as "name/page", from the history lists and from the header that records what it was told.
 * Setting magVerlaten to false on a subform makes its page refuse to be left. Message answers and
 * modal actions are queued before the call that needs them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "framework/GebondenControls.h"
#include "framework/KorHoofdForm.h"
#include "framework/VarList.h"
#include "framework/core/HoofdvensterHaken.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/MessageDlg.h"
#include "platform/Simulatie.h"
#include "platform/StdCtrls.h"
#include "tests/framework/TestHoofdvenster.h"

using namespace testhoofd;
using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;

namespace {

// The page header and information bar as the main window sees them.
class TNepKop : public platform::TPanel, public IPaginaKop, public IInfoMelding {
 public:
  explicit TNepKop(platform::TComponent* o) : platform::TPanel(o) {}
  // Each call replaces the earlier tabs, and a null list leaves none.
  void ZetTabs(const platform::TStringList* lijst) override {
    tabs.clear();
    if (lijst)
      for (const std::string& t : lijst->Lines()) tabs.push_back(t);
  }
  void ZetActieveTab(const std::string& tab) override { actieveTab = tab; }
  void ZetKruimelpad(const std::string& pad) override { kruimelpad = pad; }
  // The callbacks are dropped, so a tab click cannot come from this header; tests call TabKlik on
  // the window instead.
  void KoppelGebeurtenissen(std::function<void(const std::string&)>, std::function<void(const std::string&)>,
                            std::function<bool(const std::string&, int&)>) override {}
  void ZetMelding(const std::string&) override {}
  void ZetSpeciaal(const std::string& t) override { speciaal = t; }
  std::vector<std::string> tabs;
  std::string actieveTab, kruimelpad, speciaal;
};

// Three registered subforms of three pages: "Sub Twee" has an invalid
// second page, "Sub Drie" is disabled.
class TNavHoofd : public TTestHoofd {
 public:
  explicit TNavHoofd(platform::TComponent* o) : TTestHoofd(o) {
    kop = platform::Create<TNepKop>(this);
    kop->SetParent(this);
    kop->SetBounds(0, 0, 600, 30);
  }
  // The names use an underscore, while titles, tabs and paths show a space: "Sub_Een" becomes "Sub
  // Een". Each factory sets its exceptional state before returning, so it already holds when the
  // window first looks at the subform.
  void RegistreerSubForms() override {
    RegistreerSubForm("Sub_Een", [](platform::TComponent* o) { return platform::Create<TTestSub>(o, "x"); });
    RegistreerSubForm("Sub_Twee", [](platform::TComponent* o) {
      auto* s = platform::Create<TTestSub>(o, "y");
      // Page numbers count from zero, so 1 is the page titled "Tweede".
      s->ongeldig.insert(1);
      return s;
    });
    RegistreerSubForm("Sub_Drie", [](platform::TComponent* o) {
      auto* s = platform::Create<TTestSub>(o, "z");
      s->SetEnabled(false);
      return s;
    });
  }
  // These four name TKorHoofdForm explicitly, so the framework's own navigation runs and any
  // override in TTestHoofd is bypassed.
  void StartHetProgramma() override { TKorHoofdForm::StartHetProgramma(); }
  bool GaNaarToc(TTocRec* rec) override { return TKorHoofdForm::GaNaarToc(rec); }
  void Terug() override { TKorHoofdForm::Terug(); }
  void Verder() override { TKorHoofdForm::Verder(); }
  // The cast is unchecked; it holds because each factory registered above returns a TTestSub.
  TTestSub* Sub(const std::string& naam) const { return static_cast<TTestSub*>(GeefSubForm(naam)); }
  // Gives the component name with its underscore and the zero-based page, such as "Sub_Twee/2", or
  // "-" when there is no current subform.
  std::string Huidig() const {
    return HuidigeSubForm ? HuidigeSubForm->Name() + "/" + std::to_string(HuidigeSubForm->HuidigePagina()) : "-";
  }
  // Translates the records of a history list to their positions in TocLijst, in list order, so a
  // history can be compared with plain numbers.
  std::vector<int> Indexen(const TTocList& l) const {
    std::vector<int> uit;
    for (int i = 0; i < l.Count(); ++i) uit.push_back(TocLijst->IndexOf(l.GetTocRec(i)));
    return uit;
  }
  TNepKop* kop = nullptr;
};

class TTestDialoog : public TKorDlgForm {
 public:
  explicit TTestDialoog(platform::TComponent* o) : TKorDlgForm(o) { SetBounds(0, 0, 200, 100); }
  void VerwerkWijziging() override {}
  // Static, so the count carries over from one test to the next; a test that reads it sets it to
  // zero first.
  static inline int gemaakt = 0;
  void AfterConstruction() override {
    TKorDlgForm::AfterConstruction();
    ++gemaakt;
  }
};

// A dialog that binds a field of its own.
class TBindendeDialoog : public TTestDialoog {
 public:
  explicit TBindendeDialoog(platform::TComponent* o) : TTestDialoog(o) {
    veld = platform::Create<platform::TEdit>(this);
    veld->SetParent(this);
    veld->SetBounds(5, 5, 100, 20);
  }
  // The base class fills the list first; the own field is then bound after whatever the base
  // bound.
  void VulVarList() override {
    TTestDialoog::VulVarList();
    KoppelControl(*veld);
  }
  platform::TEdit* veld = nullptr;
};

// The bindings' controls in use.
std::vector<const platform::TControl*> Gebonden() {
  std::vector<const platform::TControl*> c;
  // Counting starts at 1, so entry 0 is left out: with one bound field Gebruikt() is 2 and the
  // result holds one control.
  for (int i = 1; i < VarList->Gebruikt(); ++i) c.push_back(VarList->GeefEntry(i)->Control);
  return c;
}

class NavigatieTest : public ::testing::Test {
 protected:
  // The logs and queued answers are global and are emptied first. The window comes last because
  // creating it already runs the start of the program.
  void SetUp() override {
    logboek.clear();
    platform::MeldingTest::Wis();
    platform::ModaalTest::Wis();
    ZetInstellingen("[Quilor2022Veltra]\r\nVersie=22.3.1\r\n");
    HoofdvensterHaken().ResultatenVenster = [](const platform::TStringList&, const std::string&) {};
    h = platform::Create<TNavHoofd>(nullptr);
  }
  // The window goes before the hooks are reset. The file name, the parameter flag and the hooks
  // are globals that would otherwise reach the next test.
  void TearDown() override {
    if (h) h->Free();
    h = nullptr;
    HuidigBestand.clear();
    OpenViaParameter = true;
    HoofdvensterHaken() = {};
  }
  // The index of the entry with that path.
  int Toc(const std::string& pad) const {
    // A subform's own entry has an empty path, so this finds pages only; an unknown path gives -1.
    for (int i = 0; i < h->TocLijst->Count(); ++i)
      if (h->TocLijst->GetTocRec(i)->Pad == pad) return i;
    return -1;
  }
  TNavHoofd* h = nullptr;
};

// Each subform takes four contents entries, its own and then its pages, which makes 3 x 4 = 12.
// Page p of subform s is at 4s + 1 + p: "Sub Twee\Tweede" is 4 + 1 + 1 = 6 and "Sub Drie\Derde" is
// 8 + 1 + 2 = 11.
TEST_F(NavigatieTest, RegistratieMaaktSubformsTabsEnInhoudsopgave) {
  ASSERT_EQ(h->SubFormNamen.size(), 3u);
  EXPECT_EQ(h->SubFormNamen[1].first, "Sub Twee");
  EXPECT_EQ(h->SubFormNamen[0].second->Houder, h->FormulierPaneel);
  ASSERT_EQ(h->SubForms.size(), 3u);
  EXPECT_EQ(h->SubForms[2].second->Name(), "Sub_Drie");
  // The "#" in front marks the disabled subform; it keeps its tab and its contents entries.
  EXPECT_EQ(h->kop->tabs, (std::vector<std::string>{"Sub Een", "Sub Twee", "#Sub Drie"}));
  ASSERT_EQ(h->TocLijst->Count(), 12);
  const TTocRec* eigen = h->TocLijst->GetTocRec(4);
  EXPECT_EQ(eigen->Titel, "Sub Twee");
  EXPECT_EQ(eigen->Pad, "");
  EXPECT_EQ(eigen->SubFormIndex, 1);
  EXPECT_EQ(h->TocLijst->GetTocRec(6)->Pad, "\\Sub Twee\\Tweede");
  EXPECT_EQ(h->TocLijst->GetTocRec(6)->SubFormIndex, 1);
  EXPECT_EQ(h->GeefSubFormHouder(), h->FormulierPaneel);
  // The first subform is started on its first page and the header follows.
  EXPECT_EQ(h->Huidig(), "Sub_Een/0");
  EXPECT_EQ(h->HuidigeToc, 1);
  EXPECT_EQ(h->kop->kruimelpad, "\\Sub Een\\Eerste");
  EXPECT_EQ(h->kop->actieveTab, "Sub Een");
  // The current page is itself the front of the back list, so a history of one entry means there
  // is nowhere to go back to.
  EXPECT_EQ(h->Indexen(*h->TerugLijst), (std::vector<int>{1}));
  // The pre-send checks reach the contents through the framework's hooks.
  int32_t index = -1;
  ASSERT_TRUE(HoofdvensterHaken().ZoekTocOpTitel);
  EXPECT_TRUE(HoofdvensterHaken().ZoekTocOpTitel("\\Sub Drie\\Derde", index));
  EXPECT_EQ(index, 11);
  EXPECT_FALSE(HoofdvensterHaken().ZoekTocOpSleutel("x", index));
  // A failed search leaves the index at the number of entries, 12, and not at -1; callers must go
  // by the returned bool.
  EXPECT_EQ(index, 12);
  EXPECT_TRUE(Getoond().empty());
}

// With a = 1, b = 3 and c = 5 the back list grows to 5, 3, 1, newest first. Each step back moves
// the front entry to the front of the forward list: first 3, 1 with 5 ahead, then 1 with 3, 5
// ahead. Going forward undoes this one entry at a time.
TEST_F(NavigatieTest, TerugEnVerderDoorDeGeschiedenis) {
  const int a = Toc("\\Sub Een\\Eerste"), b = Toc("\\Sub Een\\Derde"), c = Toc("\\Sub Twee\\Eerste");
  h->GaNaarTocIndex(b);
  h->GaNaarTocIndex(c);
  EXPECT_EQ(h->Huidig(), "Sub_Twee/0");
  EXPECT_EQ(h->Indexen(*h->TerugLijst), (std::vector<int>{c, b, a}));
  h->Terug();
  EXPECT_EQ(h->HuidigeToc, b);
  h->Terug();
  EXPECT_EQ(h->HuidigeToc, a);
  EXPECT_EQ(h->Indexen(*h->VerderLijst), (std::vector<int>{b, c}));
  h->Terug();  // one entry left: nothing
  EXPECT_EQ(h->HuidigeToc, a);
  EXPECT_EQ(h->Indexen(*h->TerugLijst), (std::vector<int>{a}));
  h->Verder();
  h->Verder();
  EXPECT_EQ(h->HuidigeToc, c);
  EXPECT_EQ(h->Huidig(), "Sub_Twee/0");
  EXPECT_EQ(h->Indexen(*h->TerugLijst), (std::vector<int>{c, b, a}));
  EXPECT_EQ(h->VerderLijst->Count(), 0);
  h->Verder();  // nothing ahead
  EXPECT_EQ(h->HuidigeToc, c);
}

TEST_F(NavigatieTest, EenPaginaDieNietVerlatenMagLaatDeGeschiedenisOngemoeid) {
  const int a = Toc("\\Sub Een\\Eerste"), b = Toc("\\Sub Een\\Derde"), c = Toc("\\Sub Twee\\Derde");
  h->GaNaarTocIndex(b);
  h->GaNaarTocIndex(c);
  // One step back first, so both lists hold something that a refused move could wrongly shift: 3,
  // 1 behind and 7 ahead.
  h->Terug();
  ASSERT_EQ(h->HuidigeToc, b);
  // A refusal has to leave both lists as they were in either direction; otherwise the history
  // would no longer start with the page on screen.
  h->Sub("Sub Een")->magVerlaten = false;
  h->Terug();
  EXPECT_EQ(h->HuidigeToc, b);
  EXPECT_EQ(h->Indexen(*h->TerugLijst), (std::vector<int>{b, a}));
  EXPECT_EQ(h->Indexen(*h->VerderLijst), (std::vector<int>{c}));
  h->Verder();
  EXPECT_EQ(h->Indexen(*h->TerugLijst), (std::vector<int>{b, a}));
  EXPECT_EQ(h->Indexen(*h->VerderLijst), (std::vector<int>{c}));
  h->Sub("Sub Een")->magVerlaten = true;
  h->Verder();
  EXPECT_EQ(h->HuidigeToc, c);
  EXPECT_TRUE(Getoond().empty());
}

// Thirty visits plus the starting page would make 31 entries, but the back list stops at 25. Going
// back 24 times leaves one entry there and offers 24 to the forward list, which keeps 20.
TEST_F(NavigatieTest, DeGeschiedenisBlijftBinnenHaarGrenzen) {
  const int p = Toc("\\Sub Een\\Tweede"), q = Toc("\\Sub Een\\Derde");
  for (int i = 0; i < 15; ++i) {
    h->GaNaarTocIndex(p);
    h->GaNaarTocIndex(q);
  }
  EXPECT_EQ(h->TerugLijst->Count(), 25);
  for (int i = 0; i < 24; ++i) h->Terug();
  EXPECT_EQ(h->VerderLijst->Count(), 20);
  EXPECT_EQ(h->TerugLijst->Count(), 1);
}

TEST_F(NavigatieTest, VolgendeEnVorigeSubformLopenRond) {
  // Makes the last page of "Sub Drie" invalid, so that its last valid page is number 1 and differs
  // from simply the last one.
  h->Sub("Sub Drie")->ongeldig.insert(2);
  // The Heeft questions look at the contents without wrapping, so they say no at either end
  // although the moves themselves do go round.
  EXPECT_FALSE(h->HeeftVorigeSubForm());
  EXPECT_TRUE(h->HeeftVolgendeSubForm());
  EXPECT_FALSE(h->HeeftVorigePagina());
  EXPECT_TRUE(h->HeeftVolgendePagina());
  // Moving back from the first subform wraps to the last one, even though that one is disabled.
  h->VorigeSubForm();
  EXPECT_EQ(h->Huidig(), "Sub_Drie/1");  // its last valid page
  EXPECT_FALSE(h->HeeftVolgendeSubForm());
  EXPECT_FALSE(h->HeeftVolgendePagina());
  EXPECT_TRUE(h->HeeftVorigePagina());
  h->VolgendeSubForm();
  EXPECT_EQ(h->Huidig(), "Sub_Een/0");
  h->VolgendeSubForm();
  EXPECT_EQ(h->Huidig(), "Sub_Twee/0");
  // A tab click on the current subform re-validates to its first valid page.
  h->GaNaarTocIndex(Toc("\\Sub Twee\\Derde"));
  EXPECT_EQ(h->Huidig(), "Sub_Twee/2");
  h->TabKlik("Sub Twee");
  EXPECT_EQ(h->Huidig(), "Sub_Twee/0");
}

// The cases run in order and each starts where the previous one ended; the first relies on the
// jump to "Sub_Twee/2" made here. "Derde" occurs in the paths at 3, 7 and 11, and 3 wins. The
// invalid page 1 of "Sub Twee" falls back to page 0, which counts as not having reached the
// address.
TEST_F(NavigatieTest, GaNaarAdres) {
  h->GaNaarTocIndex(Toc("\\Sub Twee\\Derde"));
  struct Geval {
    std::string adres;
    bool antwoord;
    std::string huidig;
  };
  const std::vector<Geval> gevallen = {
      {"", true, "Sub_Twee/2"},                  // nothing to do
      {"\\", true, "Sub_Een/0"},                 // the first subform
      {"Derde", true, "Sub_Een/2"},              // part of several paths: the first in contents order
      {"\\Sub Drie\\Tweede", true, "Sub_Drie/1"},
      {"\\Sub Twee\\Tweede", false, "Sub_Twee/0"},  // an invalid page: elsewhere, not that entry
      {"\\Nergens", false, "Sub_Twee/0"},
  };
  for (const Geval& g : gevallen) {
    EXPECT_EQ(h->GaNaarAdres(g.adres), g.antwoord) << g.adres;
    EXPECT_EQ(h->Huidig(), g.huidig) << g.adres;
  }
  // As after the user's typing: the page is idle and asks whether it may be left.
  h->Sub("Sub Twee")->ResetUpdateStatus();
  h->Sub("Sub Twee")->magVerlaten = false;
  EXPECT_FALSE(h->GaNaarAdres("\\"));
  // The same address gave true in the table above; now the page refuses to be left, and that is
  // decided first.
  EXPECT_FALSE(h->GaNaarAdres(""));
  EXPECT_EQ(h->Huidig(), "Sub_Twee/0");
  EXPECT_TRUE(Getoond().empty());
}

TEST_F(NavigatieTest, NaarDeHuidigeIngangGaanDoetNiets) {
  // Drops whatever starting the window logged, so an empty log proves that going to the current
  // entry restarted nothing.
  logboek.clear();
  h->GaNaarTocNr(h->HuidigeToc);
  EXPECT_TRUE(logboek.empty());
  h->GaNaarTocNr(Toc("\\Sub Een\\Tweede"));
  EXPECT_EQ(h->Huidig(), "Sub_Een/1");
}

TEST_F(NavigatieTest, EenOnbekendeSubformMeldtEnOkStartDeEerste) {
  h->GaNaarTocIndex(Toc("\\Sub Twee\\Derde"));
  // The abort comes first because it leaves the window on "Sub_Twee/2"; the OK then moves it to
  // the first subform, so the reverse order would spoil the second round.
  for (int antwoord : {platform::mrAbort, platform::mrOk}) {
    Getoond();
    platform::MeldingTest::Wis();
    Antwoord(antwoord);
    // The result is false for both answers, also when OK did start the first subform: it tells
    // whether the requested one was activated.
    EXPECT_FALSE(h->ActiveerSubForm("X", "", -1));
    ASSERT_EQ(Getoond().size(), 1u);
    EXPECT_EQ(Getoond()[0].tekst, "Fout bij aktiveren subform:\r\n\r\nSubform is niet aanwezig: X");
    EXPECT_EQ(Getoond()[0].soort, platform::mtError);
    EXPECT_EQ(h->Huidig(), antwoord == platform::mrOk ? "Sub_Een/0" : "Sub_Twee/2");
  }
}

TEST_F(NavigatieTest, EenMislukteStartcontroleLaatHetSchermBruikbaar) {
  TTestSub* twee = h->Sub("Sub Twee");
  // The page being left is in "Sub Een" and agrees; it is the target's own check at its start that
  // fails here.
  twee->magVerlaten = false;
  twee->ResetUpdateStatus();
  EXPECT_FALSE(h->ActiveerSubForm("Sub Twee", "Derde", 7));
  // The new subform is current, as the switch says, but not started.
  EXPECT_EQ(h->HuidigeSubForm, twee);
  twee->magVerlaten = true;
  // The repeated call must start the subform even though it is already current; the page title
  // picks page 2 and the last argument arrives as its start parameter, 7.
  EXPECT_TRUE(h->ActiveerSubForm("Sub Twee", "Derde", 7));
  EXPECT_EQ(h->Huidig(), "Sub_Twee/2");
  EXPECT_EQ(twee->GeefStartParameter(), 7);
  EXPECT_TRUE(h->ActiveerSubForm("Sub Een", "", -1));
  EXPECT_EQ(h->Huidig(), "Sub_Een/0");
  EXPECT_TRUE(Getoond().empty());
}

TEST_F(NavigatieTest, EenDialoogStartAlleenAlsDePaginaVerlatenMag) {
  TTestDialoog::gemaakt = 0;
  TTestDialoog* d = nullptr;
  h->Sub("Sub Een")->magVerlaten = false;
  // The question to the page comes before the dialog is built: the result is 0, the pointer stays
  // null and the construction counter stays at zero.
  EXPECT_EQ(h->DoeModaleDialoog(d, nullptr), 0);
  EXPECT_EQ(d, nullptr);
  TKorDlgForm* m = nullptr;
  EXPECT_FALSE(h->ActiveerDialoogZonderData(
      m, [](platform::TComponent* o) -> TKorDlgForm* { return platform::Create<TTestDialoog>(o); }, true));
  EXPECT_EQ(TTestDialoog::gemaakt, 0);

  h->Sub("Sub Een")->magVerlaten = true;
  int data = 5;
  void* gekregen = nullptr;
  // The action runs inside the modal loop and must set a modal result, since that is what ends the
  // dialog.
  platform::ModaalTest::Actie([&](platform::TCustomForm& f) {
    auto& dlg = dynamic_cast<TTestDialoog&>(f);
    gekregen = dlg.Data();
    EXPECT_TRUE(dlg.CorrectGestart());
    EXPECT_EQ(dlg.Ouder(), h);
    dlg.SetModalResult(platform::mrOk);
  });
  EXPECT_EQ(h->DoeModaleDialoog(d, &data), platform::mrOk);
  EXPECT_EQ(gekregen, &data);
  // The modal call clears the caller's pointer afterwards, so the dialog may not be used any more
  // once the result is in.
  EXPECT_EQ(d, nullptr);
  EXPECT_EQ(TTestDialoog::gemaakt, 1);
}

TEST_F(NavigatieTest, RegistreerActieveDialoogEnSluitDialogen) {
  TKorDlgForm* d = nullptr;
  ASSERT_TRUE(h->ActiveerDialoogZonderData(
      d, [](platform::TComponent* o) -> TKorDlgForm* { return platform::Create<TTestDialoog>(o); }, false));
  h->RegistreerActieveDialoog(d);
  EXPECT_EQ(h->ActieveDialoog, d);
  EXPECT_EQ(h->kop->speciaal, "Esc - sluit venster");
  // A page number kept for after the dialog: closing goes to page 2 of the current subform and
  // then sets the field back to -1, so it applies once.
  h->PaginaNaDialoog = 2;
  h->RegistreerActieveDialoog(nullptr);  // closes the chain
  EXPECT_EQ(h->ActieveDialoog, nullptr);
  EXPECT_EQ(h->kop->speciaal, "");
  EXPECT_FALSE(d->Visible());
  EXPECT_EQ(h->Huidig(), "Sub_Een/2");
  EXPECT_EQ(h->PaginaNaDialoog, -1);
  // Closing only hides this dialog; it still exists and the test has to release it.
  d->Free();
}

TEST_F(NavigatieTest, EenKlikOpDePaginaSluitDeOpenDialoog) {
  TKorDlgForm* d = nullptr;
  h->Show();
  ASSERT_TRUE(h->ActiveerDialoogZonderData(
      d, [](platform::TComponent* o) -> TKorDlgForm* { return platform::Create<TTestDialoog>(o); }, false));
  platform::Application().ProcessMessages();  // the dialog is activated and registers itself
  ASSERT_EQ(h->ActieveDialoog, d);
  platform::Simulatie::Klik(*h->Sub("Sub Een")->veld, 3, 3);
  // The dialog's closing is checked after the pending messages have been handled, not directly
  // after the click.
  platform::Application().ProcessMessages();
  EXPECT_EQ(h->ActieveDialoog, nullptr);
  EXPECT_FALSE(d->Visible());
  d->Free();
}

// A modal dialog over the page: the main window activated while it runs
// (the window manager between two windows) leaves it open and shown; once
// closed it is released, its bindings went with it and the page is bound again.
TEST_F(NavigatieTest, EenModaleDialoogBlijftOpenBijActiverenVanHetHoofdvensterEnGeeftDePaginaHaarKoppelingen) {
  h->Show();
  platform::Application().ProcessMessages();
  TTestSub* sub = h->Sub("Sub Een");
  sub->bindVeld = true;
  // Setting bindVeld changes nothing on its own; rebuilding the screen makes the binding that the
  // next check expects.
  sub->HerbouwScherm(false);
  ASSERT_EQ(Gebonden(), std::vector<const platform::TControl*>{sub->veld});
  // Three rounds in a row, so a binding or dialog left over from one round would show up in the
  // next.
  for (int keer = 1; keer <= 3; ++keer) {
    // Kept outside the action because the dialog is gone when it is needed; from then on the
    // pointer is only compared and never followed.
    const platform::TControl* dialoogVeld = nullptr;
    bool zichtbaar = false;
    platform::ModaalTest::Actie([&](platform::TCustomForm& f) {
      auto& d = dynamic_cast<TBindendeDialoog&>(f);
      // The dialog's field replaces the page's field in the bindings, not joins it, once the
      // activation messages have been handled.
      platform::Application().ProcessMessages();
      dialoogVeld = d.veld;
      EXPECT_EQ(Gebonden(), std::vector<const platform::TControl*>{d.veld});
      h->BringToFrontEnActiveer();
      platform::Application().ProcessMessages();
      zichtbaar = d.Visible();
      EXPECT_EQ(h->ActieveDialoog, &d);
      d.SetModalResult(platform::mrOk);
    });
    TBindendeDialoog* d = nullptr;
    EXPECT_EQ(h->DoeModaleDialoog(d, nullptr), platform::mrOk) << keer;
    EXPECT_TRUE(zichtbaar) << keer;
    // The window would still list the dialog among its components if it had only been hidden.
    for (int i = 0; i < h->ComponentCount(); ++i)
      EXPECT_EQ(dynamic_cast<TBindendeDialoog*>(h->Components(i)), nullptr) << keer;
    const std::vector<const platform::TControl*> gebonden = Gebonden();
    EXPECT_EQ(std::count(gebonden.begin(), gebonden.end(), dialoogVeld), 0) << keer;
    EXPECT_EQ(gebonden, std::vector<const platform::TControl*>{sub->veld}) << keer;
  }
}

// A dialog released while another window is the binding host takes its
// bindings with it.
TEST_F(NavigatieTest, EenVrijgegevenDialoogNeemtZijnKoppelingenMee) {
  h->Show();
  TKorDlgForm* d = nullptr;
  ASSERT_TRUE(h->ActiveerDialoogZonderData(
      d, [](platform::TComponent* o) -> TKorDlgForm* { return platform::Create<TBindendeDialoog>(o); }, false));
  platform::Application().ProcessMessages();
  const platform::TControl* dialoogVeld = static_cast<TBindendeDialoog*>(d)->veld;
  ASSERT_EQ(Gebonden(), std::vector<const platform::TControl*>{dialoogVeld});
  // The main window becomes the host by its activation without binding anew.
  HuidigKorForm = h;
  // The dialog is not the binding host at this moment, so removing its bindings cannot depend on
  // it being the current form.
  d->Free();
  const std::vector<const platform::TControl*> gebonden = Gebonden();
  EXPECT_EQ(std::count(gebonden.begin(), gebonden.end(), dialoogVeld), 0);
}

TEST_F(NavigatieTest, KanOngedaanMakenOpEenGewoonInvoerveld) {
  TTestSub* een = h->Sub("Sub Een");
  h->Show();
  // The field has focus but nothing was typed in it, so there is nothing to undo.
  een->veld->SetFocus();
  platform::Application().ProcessMessages();
  EXPECT_FALSE(h->KanOngedaanMaken());
}

}  // namespace
