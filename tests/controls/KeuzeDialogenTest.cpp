/*
 * Checks the dialogs for choosing an item and for searching a table of contents. A modal dialog
 * blocks its caller, so a test first registers an action that plays the user once the dialog is
 * open, then makes the call and checks the result. Tests of size or preselection make the dialog
 * directly and never show it. The search tests share three entries and a dialog, and work through
 * a queue of results that is shown on request.
 */
#include <gtest/gtest.h>

#include <string>

#include "controls/DlgZoeken.h"
#include "controls/MaakKeuze.h"
#include "platform/Forms.h"

using platform::ModaalTest::Actie;

namespace {

platform::TStringList Lijst(std::initializer_list<const char*> items) {
  platform::TStringList l;
  for (const char* s : items) l.Add(s);
  return l;
}

TEST(MaakKeuze, MoetKiezenZonderKlikGeeftHetEersteItem) {
  platform::TStringList opties = Lijst({"Een", "", "Drie"});
  std::string gekozen = "oud";
  // These are filled while the dialog is open and checked after MaakKeuze has returned.
  bool annulerenVerborgen = false, okUit = false;
  Actie([&](platform::TCustomForm& f) {
    // The cast to a reference throws if another form was opened, so the action can't continue on
    // the wrong dialog.
    auto& k = dynamic_cast<TfrmMaakKeuze&>(f);
    annulerenVerborgen = !k.bbAnnuleren->Visible();
    okUit = !k.bbOk->Enabled();
    k.Close();
  });
  // A choice is required here, so closing without a click still yields the first item, with index
  // 0, and replaces the old text.
  EXPECT_EQ(MaakKeuze("Kies er een", "Keuze", opties, true, -1, gekozen), 0);
  EXPECT_EQ(gekozen, "Een");
  EXPECT_TRUE(annulerenVerborgen);
  EXPECT_TRUE(okUit);
  EXPECT_EQ(opties[1], "(niet gekozen)");  // changed in place
}

TEST(MaakKeuze, AnnulerenGeeftMinEenEnLaatGekozenStaan) {
  platform::TStringList opties = Lijst({"Een", "Twee"});
  std::string gekozen = "oud";
  Actie([](platform::TCustomForm& f) {
    auto& k = dynamic_cast<TfrmMaakKeuze&>(f);
    k.RadioGroup1->SetItemIndex(1);
    // An item is selected but then cancelled: the result must be -1 and the caller's text must
    // stay as it was.
    k.bbAnnuleren->Click();
  });
  EXPECT_EQ(MaakKeuze("", "Keuze", opties, false, 0, gekozen), -1);
  EXPECT_EQ(gekozen, "oud");
  Actie([](platform::TCustomForm& f) {
    auto& k = dynamic_cast<TfrmMaakKeuze&>(f);
    k.RadioGroup1->SetItemIndex(1);
    // The click handler is called directly; OK must be enabled after it.
    k.RadioGroup1->OnClick(k.RadioGroup1);
    EXPECT_TRUE(k.bbOk->Enabled());
    k.bbOk->Click();
  });
  EXPECT_EQ(MaakKeuze("", "Keuze", opties, false, 0, gekozen), 1);
  EXPECT_EQ(gekozen, "Twee");
}

TEST(MaakKeuze, DeMaatVolgtToelichtingEnOpties) {
  platform::TStringList twee = Lijst({"a", "b"});
  auto* basis = platform::Create<TfrmMaakKeuze>(nullptr);
  // The height is read before Richt, because an empty explanation hides the label and its space is
  // given up.
  const int labelHoogte = basis->KorEtiket1->Height();
  basis->Richt("", "G", twee, false, -1);
  EXPECT_FALSE(basis->KorEtiket1->Visible());
  EXPECT_EQ(basis->RadioGroup1->Top(), basis->KorEtiket1->Top());
  const int zonder = basis->Height();
  basis->Free();
  // Four explanation lines and five options: (4 - 2) x 18 + 9 and (5 + 1 - 2) x 21 higher.
  platform::TStringList vijf = Lijst({"a", "b", "c", "d", "e"});
  auto* groot = platform::Create<TfrmMaakKeuze>(nullptr);
  // A carriage return separates the lines. The empty line between r3 and r4 accounts for the 9
  // pixels, so the dialog grows by 36 + 9 + 84 = 129.
  groot->Richt("r1\rr2\rr3\r\rr4", "G", vijf, false, -1);
  EXPECT_EQ(groot->Height(), TfrmMaakKeuze::OntwerpHoogte + 2 * 18 + 9 + 4 * 21);
  // Two options need (2 + 1 - 2) = 1 extra row of 21, while the hidden label's height is taken
  // off.
  EXPECT_EQ(zonder, TfrmMaakKeuze::OntwerpHoogte - labelHoogte + 1 * 21);
  // The width has to hold both buttons and three margins as wide as the one left of OK.
  EXPECT_GE(groot->Width(), groot->bbOk->Left() * 3 + groot->bbOk->Width() + groot->bbAnnuleren->Width());
  EXPECT_EQ(groot->RadioGroup1->Items().Count(), 5);
  groot->Free();
}

TEST(MaakKeuze, UitTekstSnijdtBijCr) {
  int aantal = 0;
  Actie([&](platform::TCustomForm& f) {
    auto& k = dynamic_cast<TfrmMaakKeuze&>(f);
    aantal = k.RadioGroup1->Items().Count();
    EXPECT_EQ(k.RadioGroup1->Items()[1], "Twee");
    k.RadioGroup1->SetItemIndex(2);
    k.bbOk->Click();
  });
  // Empty parts between carriage returns are dropped and the tab before Twee is removed. Three
  // items remain, and index 2 is Drie.
  EXPECT_EQ(MaakKeuzeUitTekst("Kies", "G", " Een \r\r\tTwee\rDrie\r", false), 2);
  EXPECT_EQ(aantal, 3);
}

TEST(ComboKeuze, ZetKeuzeKiestZonderHoofdletterverschil) {
  auto* d = platform::Create<TdlgComboKeuze>(nullptr);
  // The choices are added before ZetKeuze, which puts them in the combo box and selects the
  // matching one.
  d->Keuzes.Add("Alfa");
  d->Keuzes.Add("Beta");
  d->ZetKeuze("BETA");
  EXPECT_EQ(d->ComboBox1->Items().Count(), 2);
  EXPECT_EQ(d->ComboBox1->ItemIndex(), 1);
  std::string t;
  d->GeefKeuze(t);
  // The comparison ignores case, but the answer has the spelling of the list and not that of the
  // request.
  EXPECT_EQ(t, "Beta");
  d->ZetKeuze("Gamma");
  EXPECT_EQ(d->ComboBox1->ItemIndex(), -1);
  const int hoogte = d->Height(), top = d->bbOk->Top();
  d->ZetToelichting("een\rtwee\rdrie");
  EXPECT_GT(d->Height(), hoogte);
  // The explanation pushes the button down by exactly as much as the dialog grows, so the space
  // under it stays the same.
  EXPECT_EQ(d->bbOk->Top() - top, d->Height() - hoogte);
  d->Free();
}

// The search: contents of three entries.
class ZoekenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The entries differ in which fields are filled, so a match can be traced to title, key or
    // address.
    for (auto [titel, sleutel, adres] : {std::tuple{"Eerste pagina", "", "a1"}, std::tuple{"Één keer", "", ""},
                                         std::tuple{"Huur", "Toeslag huur", "toeslagen"}}) {
      TTocRec r;
      r.Titel = titel;
      r.Sleutel = sleutel;
      r.Adres = adres;
      toc.VoegToe(r);
    }
    // The record only points to the list; both are members of the fixture and outlive the dialog,
    // which TearDown frees first.
    rec.Lijst = &toc;
    rec.ZoekTekst = "oud";
    d = platform::Create<TdlgZoeken>(nullptr);
  }
  void TearDown() override { d->Free(); }
  void Typ(const std::string& t) { d->SearchKey1->SetCaption(t); }
  TTocList toc;
  TzoekenRec rec;
  TdlgZoeken* d = nullptr;
};

TEST_F(ZoekenTest, WoordenInTitelSleutelOfAdres) {
  std::vector<TTocRec*> g;
  // Blanks contain no word to search for, and that must give nothing rather than everything.
  ZoekTocWoorden(toc, "   ", g);
  EXPECT_TRUE(g.empty());
  ZoekTocWoorden(toc, "TOESLAG huur", g);
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(g[0]->Titel, "Huur");
  // The words may come from different fields: "pagina" is in the title and "a1" in the address.
  // The size stays 1, so the earlier result was cleared from the vector.
  ZoekTocWoorden(toc, "pagina a1", g);
  EXPECT_EQ(g.size(), 1u);
  // Every word must occur in the same entry; here each word occurs, but in different entries.
  ZoekTocWoorden(toc, "pagina huur", g);
  EXPECT_TRUE(g.empty());
  // All Windows-1252 letters are lower-cased.
  ZoekTocWoorden(toc, "ÉÉN", g);
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(g[0]->Titel, "Één keer");
  // The multiplication sign lies among the capitals in Windows-1252 but is no letter, so it must
  // stay unchanged.
  EXPECT_EQ(KleineLetters1252("ŠŒŽŸÀÞ×"), "šœžÿàþ×");
}

TEST_F(ZoekenTest, DeKeuzeKomtUitDeGetoondeLijst) {
  d->SetData(&rec);
  Actie([&](platform::TCustomForm&) {
    EXPECT_EQ(d->SearchKey1->Caption(), "oud");
    EXPECT_FALSE(d->bbOk->Enabled());
    Typ("huur");
    Typ("eerste");
    EXPECT_EQ(d->AantalInWachtrij(), 3);  // the kept text, then both changes
    EXPECT_TRUE(d->bbOk->Enabled());
    // Three results wait; showing them empties the queue and leaves the newest, that for "eerste",
    // in the list.
    d->ToonWachtrij();
    EXPECT_EQ(d->AantalInWachtrij(), 0);
    ASSERT_EQ(d->KorListBox1->Items().Count(), 1);
    EXPECT_EQ(d->KorListBox1->Items()[0], "Eerste pagina");
    d->KorListBox1->SetItemIndex(0);
    // A newer result, queued but not yet shown, does not change what is chosen.
    Typ("huur");
    d->KorListBox1->SetItemIndex(0);
    d->Kies();
  });
  EXPECT_EQ(d->ShowModal(), platform::mrOk);
  ASSERT_NE(rec.Gevonden, nullptr);
  EXPECT_EQ(rec.Gevonden->Titel, "Eerste pagina");
  // The search text kept for the next time is the last one typed, although the choice came from
  // the older list.
  EXPECT_EQ(rec.ZoekTekst, "huur");
}

TEST_F(ZoekenTest, BlankenVindenNietsEnOkDoetZonderKeuzeNiets) {
  d->SetData(&rec);
  Actie([&](platform::TCustomForm&) {
    Typ("huur");
    d->ToonWachtrij();
    Typ("   ");
    d->ToonWachtrij();
    EXPECT_EQ(d->KorListBox1->Items().Count(), 0);
    EXPECT_TRUE(d->bbOk->Enabled());  // left as it was
    // OK is still enabled from the previous result, so Kies itself must refuse when nothing is
    // selected. A ModalResult of 0 keeps the dialog open.
    d->Kies();
    EXPECT_EQ(d->ModalResult(), 0);
    d->bbAnnuleer->Click();
  });
  EXPECT_EQ(d->ShowModal(), platform::mrCancel);
  EXPECT_EQ(rec.Gevonden, nullptr);
}

}  // namespace
