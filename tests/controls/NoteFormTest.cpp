/*
 * Tests the note window in two layers: first the plain rules for closing a note, then the window
 * itself, opened by BewerkNotitie on a test main form. ModaalTest::Actie must be given its
 * callback before BewerkNotitie is called, because the callback plays the user while the window is
 * open. Once the call returns, the tests read the stored note and page mark back from the main
 * form. The fixture sets up and restores the global settings, hooks and colour that the window
 * relies on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/NoteForm.h"
#include "framework/KleurSchema.h"
#include "framework/core/HoofdvensterHaken.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/Simulatie.h"
#include "platform/MessageDlg.h"
#include "tests/framework/TestHoofdvenster.h"

using namespace testhoofd;
using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;

namespace {

TEST(NoteForm, DeSluitregels) {
  struct Geval {
    std::string titel, memo;
    int32_t index;
    std::string deadline;
    std::string tekst, titelNa;
    int32_t status;
    std::string deadlineNa;
  };
  const std::string lang(50, 'a');
  // Blank lines at the end go, those in between stay, and form feeds are removed. An empty title
  // is filled from the memo, cut to 35 characters; an empty memo with a status takes the title.
  // Index 3 gives status 8, while an index outside the list, such as 9, gives 0. Status 0 also
  // clears the deadline.
  for (const Geval& g : std::vector<Geval>{
           {"Pagina", "een\r\n\r\ntwee\r\n  \r\n\r\n", 0, "01012022", "een\r\n\r\ntwee", "Pagina", 0, ""},
           {"Pagina", " \r\n\t\r\n", 0, "", "", "Pagina", 0, ""},
           {"", lang, 3, "01012022", lang, lang.substr(0, 35), 8, "01012022"},
           {"Titel", "", 4, "", "Titel", "Titel", 9, ""},
           {"Titel", "x", 9, "", "x", "Titel", 0, ""},
           {"T", "voor\r\n\f\r\nna\fdien", 1, "", "voor\r\n\r\nnadien", "T", 6, ""}}) {
    SCOPED_TRACE(g.memo);
    TNoteRec rec;
    rec.Titel = g.titel;
    rec.Deadline = g.deadline;
    SluitNotitie(rec, g.memo, g.index);
    EXPECT_EQ(rec.Tekst, g.tekst);
    EXPECT_EQ(rec.Titel.Str(), g.titelNa);
    EXPECT_EQ(rec.Status, g.status);
    EXPECT_EQ(rec.Deadline.Str(), g.deadlineNa);
  }
  EXPECT_TRUE(NotitieMagSluiten("  ", 0));
  // Once a status is chosen, a memo of blanks only may not close; without a status it may.
  EXPECT_FALSE(NotitieMagSluiten(" \r\n", 2));
  EXPECT_TRUE(NotitieMagSluiten("x", 2));
  // Turning a status into a button index and back must give the same status. No button stands for
  // 5, so it falls to index 0.
  for (int32_t s : {0, 6, 7, 8, 9}) EXPECT_EQ(NotitieStatus(NotitieStatusIndex(s)), s);
  EXPECT_EQ(NotitieStatusIndex(5), 0);
}

class NoteFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::MeldingTest::Wis();
    // Settings and the results hook are in place before the main form is created, and the note
    // window is installed after it. The second Wis drops whatever messages were shown on the way,
    // so tests count only their own.
    ZetInstellingen("[Quilor2022Veltra]\r\nVersie=22.3.1\r\nRSS Productservice mode=0\r\n");
    HoofdvensterHaken().ResultatenVenster = [](const platform::TStringList&, const std::string&) {};
    h = platform::Create<TTestHoofd>(nullptr);
    InstalleerNotitieScherm();
    platform::MeldingTest::Wis();
  }
  void TearDown() override {
    // The form goes first, while the hooks still exist. KleurInvoer is global and one test darkens
    // it, so it is put back to white for the next.
    h->Free();
    HoofdvensterHaken() = {};
    KleurInvoer = 0xFFFFFF;
  }
  // Returns the stored note of a page of the first sub, or "<geen>" when there is none, which
  // keeps a missing note apart from an empty one.
  std::string Notitie(int pagina) {
    platform::TStringList regels;
    return h->Sub(0)->GeefPaginaNotitie(pagina, regels) ? regels.Text() : "<geen>";
  }
  TTestHoofd* h = nullptr;
};

TEST_F(NoteFormTest, DeNotitieVanEenPaginaBewerktEnBewaard) {
  platform::TStringList oud;
  oud.SetText("oude notitie");
  h->Sub(0)->ZetPaginaNotitie(oud);
  // Cleared after the old note is stored, so that a true value later can only come from editing in
  // the window.
  BestandGewijzigd = false;
  platform::ModaalTest::Actie([&](platform::TCustomForm& f) {
    // The cast to a reference throws if another kind of window was opened.
    auto& d = dynamic_cast<TfrmNotitie&>(f);
    EXPECT_FALSE(BestandGewijzigd);  // opening changes nothing
    EXPECT_EQ(d.Caption(), "Eerste");
    EXPECT_EQ(d.Memo1->Caption(), "oude notitie");
    EXPECT_FALSE(d.GroupBox1->Visible());
    EXPECT_FALSE(d.kgTitel->Visible());
    EXPECT_FALSE(d.kgDeadLine->Visible());
    EXPECT_EQ(d.Memo1->Height(), 240);
    // A light input colour: light-yellow memo, dark-blue text.
    EXPECT_EQ(d.Memo1->Color(), platform::RGB(240, 240, 176));
    EXPECT_EQ(d.Memo1->Font().Color(), platform::RGB(0, 0, 139));
    // A longer text is cut to 4000 characters, a line break counting two.
    d.Memo1->SetCaption(std::string(5000, 'x'));
    EXPECT_EQ(d.Memo1->Caption().size(), 4000u);
    d.Memo1->SetCaption("nieuw\r\n\r\nregel\r\n \r\n");
    EXPECT_TRUE(BestandGewijzigd);
    d.Close();  // any way of closing stores the note
  });
  BewerkNotitie(false, "Sub Een", "Eerste");
  // The trailing blank line is gone. The final line break comes from reading the string list as
  // text, which ends each line with one.
  EXPECT_EQ(Notitie(0), "nieuw\r\n\r\nregel\r\n");
  EXPECT_TRUE(BestandGewijzigd);
  // The window's place is kept under "NotitieScherm".
  EXPECT_NE(h->IniBestand().ReadString("NotitieScherm", "Breedte", ""), "");

  // A memo of blanks only removes the note.
  platform::ModaalTest::Actie([&](platform::TCustomForm& f) {
    dynamic_cast<TfrmNotitie&>(f).Memo1->SetCaption("  \r\n\r\n");
    f.SetModalResult(platform::mrOk);
  });
  // The underscore in the name leads to the same sub as the space did above.
  BewerkNotitie(false, "Sub_Een", "Eerste");
  EXPECT_EQ(Notitie(0), "<geen>");
}

TEST_F(NoteFormTest, EenDonkereInvoerkleurEnEenAnderePaginaIntussen) {
  KleurInvoer = platform::RGB(20, 20, 20);
  platform::ModaalTest::Actie([&](platform::TCustomForm& f) {
    auto& d = dynamic_cast<TfrmNotitie&>(f);
    // The same two colours as with a light input colour, but with text and background exchanged.
    EXPECT_EQ(d.Memo1->Color(), platform::RGB(0, 0, 139));
    EXPECT_EQ(d.Memo1->Font().Color(), platform::RGB(240, 240, 176));
    d.Memo1->SetCaption("voor pagina een");
    // The current page changes while the window is open. The text then belongs to neither page,
    // and both must stay without a note.
    h->Sub(0)->ZetGeldigePagina(1);
    f.SetModalResult(platform::mrOk);
  });
  BewerkNotitie(false, "Sub Een", "Eerste");
  EXPECT_EQ(Notitie(0), "<geen>");
  EXPECT_EQ(Notitie(1), "<geen>");
}

// With the first argument of BewerkNotitie true, the window also offers title, status and
// deadline, and the chosen status is kept as a mark on the current contents entry.
TEST_F(NoteFormTest, UitgebreideNotitieMetEigenMarkeringAangezet) {
  h->EigenMarkeringen = true;
  h->HuidigeToc = 1;  // the contents entry of Sub Een / Eerste
  ASSERT_EQ(h->TocLijst->GetTocRec(1)->Titel, "Eerste");
  platform::ModaalTest::Actie([&](platform::TCustomForm& f) {
    auto& d = dynamic_cast<TfrmNotitie&>(f);
    EXPECT_TRUE(d.GroupBox1->Visible());
    EXPECT_TRUE(d.kgTitel->Visible());
    EXPECT_TRUE(d.LDatumInvoer->Visible());
    EXPECT_FALSE(d.kgDeadLine->Visible());
    EXPECT_EQ(d.rgStatus->ItemIndex(), 0);
    d.sbWijktAf->Click();  // "Opmerking"
    EXPECT_EQ(d.rgStatus->ItemIndex(), 2);
    EXPECT_TRUE(d.kgDeadLine->Visible());
    // A status without a description stays open.
    Antwoord(platform::mrOk);
    f.SetModalResult(platform::mrOk);
    // The close attempt is refused because a status is set and the memo is empty. The answer to
    // the message was queued beforehand, as the message appears during this call.
    EXPECT_FALSE(platform::ModaalTest::Sluit(f));
    ASSERT_EQ(Getoond().size(), 1u);
    EXPECT_EQ(Getoond()[0].tekst, "Geef een omschrijving voor uw waarschuwing in de notitie ");
    d.Memo1->SetCaption("controleer de aftrek");
    f.SetModalResult(platform::mrOk);
  });
  BewerkNotitie(true, "Sub Een", "Eerste");
  int32_t niveau = 0;
  std::string tekst;
  // Status index 2 is stored as level 7. The mark's text gets a heading line with the page name,
  // while the note itself holds only the memo.
  ASSERT_TRUE(h->GeefPaginaMarkering(1, niveau, tekst));
  EXPECT_EQ(niveau, 7);
  EXPECT_EQ(tekst, "Eigen markering via notitie bij Eerste\r\ncontroleer de aftrek");
  EXPECT_EQ(Notitie(0), "controleer de aftrek\r\n");

  // The mark comes back as the status; "(geen)" removes it.
  platform::ModaalTest::Actie([&](platform::TCustomForm& f) {
    auto& d = dynamic_cast<TfrmNotitie&>(f);
    EXPECT_EQ(d.rgStatus->ItemIndex(), 2);
    EXPECT_TRUE(d.kgDeadLine->Visible());
    // The user's click on "(geen)" runs through the binding.
    platform::Simulatie::Klik(*d.rgStatus->Buttons(0), 4, 6);
    // Handles the messages that are still waiting, so that the click has had its full effect
    // before the index is read.
    platform::Application().ProcessAlleBerichten();
    EXPECT_EQ(d.rgStatus->ItemIndex(), 0);
    EXPECT_FALSE(d.kgDeadLine->Visible());
    f.SetModalResult(platform::mrOk);
  });
  BewerkNotitie(true, "Sub Een", "Eerste");
  EXPECT_FALSE(h->GeefPaginaMarkering(1, niveau, tekst));
}

}  // namespace
