// The VA IB detail dialogs and computation views offscreen: where they open
// against the button, their captions and pages, what each page binds and
// recomputes, the own-home partner allocation, the alimony recipient's
// warnings, the payroll pages' notes by distribution situation, and the
// views' lines.
#include "screens/VaVtDialogen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/KorDlgForm.h"
#include "framework/KorForm.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/Simulatie.h"
#include "platform/core/TestPrinter.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/PrinterUitvoer.h"
#include "printing/Rapport.h"
#include "tests/support/TerugkoppelingRecorder.h"
#include "screens/DlgToonBerekening.h"
#include "screens/DlgVaVtExtra.h"
#include "screens/DlgVaVtVol.h"
#include "screens/core/VaVtPlaatsing.h"
#include "store/record/KadRecord.h"
#include "store/va/PremiesKortingen.h"
#include "store/va/VaIbLoonheffing.h"
#include "store/va/VaIbRekenVariabelen.h"

using namespace platform;

namespace {

// Drains the message queue. Focus changes and key strokes take effect through messages, so the
// tests call this before they read a result or act on a control.
void Verwerk() { Application().ProcessAlleBerichten(); }

// Edits a cell as a user would, so that the grid's own validation, its write to the record and the
// page's recomputation run. Both indices count from 0 without the heading row, whereas Cells(kol,
// rij) counts the heading: row 0 here is Cells(kol, 1) there.
void TypInCel(TKolomGrid& grid, int kol, int rij, const std::string& tekst) {
  grid.GaNaarCel(kol, rij);
  grid.SetFocus();
  Verwerk();
  // Clears what the cell holds before typing. Sixteen strokes cover contents of up to sixteen
  // characters; a longer value would leave a remainder in front of the new text.
  for (int i = 0; i < 16; ++i) Simulatie::Toets(VK_BACK);
  Simulatie::Typ(tekst.c_str());
  // Enter commits the cell. Without it the typed text would still be in the editor when the test
  // looks at the record.
  Simulatie::Toets(VK_RETURN);
  Verwerk();
}

TEST(VaVtPlaatsingTest, TheHeightFollowsTheFontSizeAndTheScreen) {
  struct Geval {
    int basis, font, ppi, hoogte;
  };
  // The height scales from font size 9 and 96 pixels per inch, and is rounded after each of the
  // two steps. The last row shows it: 401 * 12 / 9 = 534.67 becomes 535, then 535 * 120 / 96 =
  // 668.75 becomes 669. Scaling in one go would give 668.33, so 668.
  const Geval gevallen[] = {
      {401, 9, 96, 401}, {401, 12, 96, 535}, {200, 10, 96, 222}, {300, 8, 96, 267}, {300, 9, 120, 375},
      {401, 12, 120, 669},
  };
  for (const Geval& g : gevallen)
    EXPECT_EQ(VaVtHoogte(g.basis, g.font, g.ppi), g.hoogte) << g.basis << " " << g.font << " " << g.ppi;
}

TEST(VaVtPlaatsingTest, TheTopFollowsTheButtonByPage) {
  struct Geval {
    int pagina, knopBoven, font, hoogte, clientHoogte, boven;
  };
  // The "above" rule compares with the client height but subtracts the full height, which is why
  // button 191 gives 191 - 200 = -9 while 190 still falls back to 10. The distance below the
  // button scales with the font and is rounded: 44 * 12 / 9 = 58.67 becomes 59, so 300 turns into
  // 359; font size 10 gives 49 and size 8 gives 39.
  const Geval gevallen[] = {
      // Pages 3 to 7: above the button when the client height fits above it, else at 10.
      {3, 600, 9, 200, 180, 400},
      {7, 600, 12, 535, 510, 65},
      {5, 190, 9, 200, 180, 10},  // exactly client height + 10: not more
      {6, 191, 9, 200, 180, -9},
      {4, 50, 9, 200, 180, 10},
      // Pages 0, 1, 2 and 9: below the button, 44 pixels at font size 9.
      {0, 300, 9, 401, 380, 344},
      {1, 300, 12, 535, 510, 359},
      {2, 120, 10, 222, 200, 169},
      {9, 100, 8, 356, 340, 139},
      // The other pages: at the button's top.
      {10, 250, 12, 400, 380, 250},
      {23, 40, 9, 300, 280, 40},
  };
  for (const Geval& g : gevallen)
    EXPECT_EQ(VaVtVolBoven(g.pagina, g.knopBoven, g.font, g.hoogte, g.clientHoogte), g.boven)
        << "page " << g.pagina << " button " << g.knopBoven << " font " << g.font;
  // Page 0 of the extra dialog ends at the button's top, 500 - 200 = 300. Page 1 starts below the
  // button with the same font-scaled distance as above, 44 or 59, and its height plays no part.
  EXPECT_EQ(VaVtExtraBoven(0, 500, 9, 200), 300);
  EXPECT_EQ(VaVtExtraBoven(1, 500, 9, 200), 544);
  EXPECT_EQ(VaVtExtraBoven(1, 500, 12, 267), 559);
}

TEST(VaVtPlaatsingTest, OnlyTheOpenedPagesHaveATitle) {
  // Numbers inside the range without a page, as well as those outside it, give nullptr, so a
  // caller must test the result before reading the title or base height.
  for (int p : {8, 13, 16, 19, 21, 24, -1}) EXPECT_EQ(VaVtPagina(p), nullptr) << p;
  ASSERT_NE(VaVtPagina(17), nullptr);
  EXPECT_STREQ(VaVtPagina(17)->Titel, "Buitenlandse belastingplichtige:   Vrijgesteld inkomen box 2");
  EXPECT_EQ(VaVtPagina(9)->BasisHoogte, 400);
}

// A screen with the opening button, and the dialogs run offscreen without main window.
class VaVtDialogTest : public testing::Test {
 protected:
  // Kad and VaIbRekenVariabelen are globals that the dialogs read and write directly, so both
  // start empty here; otherwise amounts from an earlier test would enter the totals.
  void SetUp() override {
    Kad = TKadRecord();
    Kad.KlantSoort() = "p";
    Kad.Voornaam() = "J.";
    Kad.Tussenvoegsel() = "van";
    Kad.Achternaam() = "Dijk";
    VaIbRekenVariabelen = {};
    scherm = Create<TForm>(nullptr);
    scherm->SetBounds(100, 50, 700, 500);
    knop = Create<TButton>(scherm);
    knop->SetParent(scherm);
    knop->SetBounds(600, 320, 20, 20);
    ander = Create<TButton>(scherm);
    ander->SetParent(scherm);
    ander->SetBounds(10, 10, 60, 20);
    scherm->Show();
    Verwerk();
    // Puts the focus on a different button than the opening one. Finding it on `knop` after a
    // dialog closes then proves that the dialog moved it there.
    ander->SetFocus();
    Verwerk();
  }
  void TearDown() override {
    // The two buttons were created with the form as owner and are not freed separately.
    scherm->Free();
    Verwerk();
    Kad = TKadRecord();
  }
  // Opens TdlgVaVtVol on the page and runs `actie` while it is shown.
  void Vol(int pagina, const std::function<void(TdlgVaVtVol&)>& actie) {
    // The action has to be registered before the dialog is opened, because ToonVaVtVol does not
    // return until the modal dialog closes. The cast to a reference throws when a form of another
    // class appears.
    ModaalTest::Actie([&](TCustomForm& f) {
      auto& d = dynamic_cast<TdlgVaVtVol&>(f);
      Verwerk();
      actie(d);
      // Ends the modal loop. A failing ASSERT inside `actie` returns from that function alone, so
      // this line is still reached and the dialog closes.
      d.SetModalResult(mrOk);
    });
    EXPECT_EQ(ToonVaVtVol(nullptr, pagina, *scherm, *knop), mrOk);
  }
  // The counterpart of Vol for TdlgVaVtExtra, with the same order: register the action, open
  // modally, close with mrOk.
  void Extra(int pagina, const std::function<void(TdlgVaVtExtra&)>& actie) {
    ModaalTest::Actie([&](TCustomForm& f) {
      auto& d = dynamic_cast<TdlgVaVtExtra&>(f);
      Verwerk();
      actie(d);
      d.SetModalResult(mrOk);
    });
    EXPECT_EQ(ToonVaVtExtra(nullptr, pagina, *scherm, *knop), mrOk);
  }
  // Returns a KadInt by value, yet an assignment such as B(1425) = 5000 lands in Kad: the object
  // refers to the record's field. It therefore serves both to fill in amounts and to read computed
  // ones.
  KadInt B(int n) { return Kad.VaIbBedrag(n); }

  TForm* scherm = nullptr;
  TButton* knop = nullptr;
  TButton* ander = nullptr;
};

TEST_F(VaVtDialogTest, EachPageOpensAloneWithItsTitleByTheButtonAndGivesTheFocusBack) {
  for (int pagina : {0, 1, 2, 3, 7, 9, 12, 20, 23}) {
    Vol(pagina, [&](TdlgVaVtVol& d) {
      EXPECT_EQ(d.Caption(), std::string("2022:  ") + VaVtPagina(pagina)->Titel);
      // Goes through the panels of all existing page numbers, so a second panel left visible
      // beside the opened one is noticed as well.
      for (int andere : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 14, 15, 17, 18, 20, 22, 23})
        EXPECT_EQ(d.PaginaPaneel(andere)->Visible(), andere == pagina) << pagina << " " << andere;
      for (TNewLabel* kop : d.lblKop) EXPECT_FALSE(kop->Visible());
      EXPECT_EQ(d.lblNaam->Visible(), pagina != 23);
      EXPECT_EQ(d.lblNaam->Caption(), "J. van Dijk");
      EXPECT_EQ(d.bbhelp->Visible(), pagina == 7);
      // The help topic is kept in a global, which this call sets; the expected value is the same
      // for all the pages tried here.
      d.BepaalHelpOnderwerp();
      EXPECT_EQ(HelpOnderwerp, "EigenWoning");
    });
    // The focus was on `ander` before opening, so the dialog gives it to the button it was passed
    // and not to the control that had it. Moving it back afterwards keeps the next round
    // meaningful.
    EXPECT_EQ(Screen().ActiveControl(), knop) << pagina;
    ander->SetFocus();
    Verwerk();
  }
}

// The main window's side of the dialogs: only its font size matters here.
class TTestHoofd : public TKorForm, public IDialoogHoofdvenster {
 public:
  TTestHoofd() : TKorForm(nullptr) {}
  void VerwerkWijziging() override {}
  void BijTonenDialoog(bool) override {}
  void HeractiveerNaDialoog() override {}
  void RegistreerActieveDialoog(TKorDlgForm*) override {}
  void Rekenmachine() override {}
  // The dialogs ask for the size while they initialise, so a test can change fontGrootte between
  // two dialogs without making a new main window.
  int FontGrootte() const override { return fontGrootte; }
  void ZetKleurEnFont(TCustomForm&) override {}
  int fontGrootte = 9;
};

TEST_F(VaVtDialogTest, TheDialogsPlaceThemselvesByTheButtonAtTheMainWindowsFontSize) {
  auto* hoofd = Create<TTestHoofd>();
  // Dialogs find the main window through this global. It has to be set before the first
  // initialiseer call, and stays set for all the sizes tried below.
  HoofdForm = hoofd;
  const int ppi = Screen().PixelsPerInch();
  // The start position combines two sources: the left edge of the screen's client area and the top
  // of the button, both in screen coordinates. The button's own left, 600, is not used.
  const TVaVtStart start = VaVtStartBijKnop(7, *scherm, *knop);
  EXPECT_EQ(start.Links, scherm->ClientToScreen(Point(0, 0)).X);
  EXPECT_EQ(start.Boven, scherm->ClientToScreen(Point(0, 320)).Y);
  struct Geval {
    int pagina, boven, font;
  };
  const Geval gevallen[] = {{0, 300, 9}, {1, 300, 12}, {3, 700, 9}, {5, 100, 12}, {7, 650, 12},
                            {9, 200, 10}, {14, 333, 12}, {23, 40, 9}};
  // The expected values come from the placement functions, whose outcomes are checked with fixed
  // numbers above. This keeps the test valid at the real screen's resolution, and it shows that
  // the dialog passes its own final height and client height to them.
  for (const Geval& g : gevallen) {
    hoofd->fontGrootte = g.font;
    auto* d = Create<TdlgVaVtVol>(nullptr);
    TVaVtStart s{g.pagina, 120, g.boven};
    d->initialiseer(&s);
    EXPECT_EQ(d->Height(), VaVtHoogte(VaVtPagina(g.pagina)->BasisHoogte, g.font, ppi)) << g.pagina;
    EXPECT_EQ(d->Top(), VaVtVolBoven(g.pagina, g.boven, g.font, d->Height(), d->ClientHeight())) << g.pagina;
    EXPECT_EQ(d->Left(), 120);
    d->Free();
  }
  for (int font : {9, 12}) {
    hoofd->fontGrootte = font;
    for (int pagina : {0, 1}) {
      auto* d = Create<TdlgVaVtExtra>(nullptr);
      TVaVtStart s{pagina, 120, 600};
      d->initialiseer(&s);
      // Page 0 grows upwards, so its bottom edge must meet the button's top at 600 whatever the
      // font size. Page 1 hangs below the button, so there the top edge is compared.
      EXPECT_EQ(pagina == 0 ? d->Top() + d->Height() : d->Top(), pagina == 0 ? 600 : VaVtOnderKnop(600, font));
      EXPECT_EQ(d->Left(), 120);
      d->Free();
    }
  }
  // The global is cleared before the window is freed, so that the dialog created next does not
  // reach a destroyed object.
  HoofdForm = nullptr;
  hoofd->Free();
  auto* d = Create<TdlgVaVtVol>(nullptr);
  // Page 8 has no entry in the page table. Initialising with it throws instead of showing an empty
  // dialog, and the dialog object remains the caller's to free.
  TVaVtStart fout{8, 0, 0};
  EXPECT_THROW(d->initialiseer(&fout), EInvalidOperation);
  d->Free();
}

TEST_F(VaVtDialogTest, TheOwnHomeShowsThePartnerAllocationOnlyForAFiscalPartnerAndAsksForANegativeShare) {
  const std::string basis = "Deel van het saldo dat u toerekent aan uw partner";
  struct Geval {
    const char* partner;
    int32_t rente, huur;
    bool zichtbaar;
    std::string kop;
  };
  // Visibility and heading follow separate conditions. The partner choice "j" decides whether the
  // allocation is shown; a balance below zero decides the suffix, even when the controls are
  // hidden. The balance is rent minus interest: 0 - 5000 is negative, 800 - 0 is not, and exactly
  // 0 gets no suffix either.
  const Geval gevallen[] = {
      {"n", 5000, 0, false, basis + "   (Vul NEGATIEF in)"},
      {"j", 5000, 0, true, basis + "   (Vul NEGATIEF in)"},
      {"j", 0, 800, true, basis},
      {"", 0, 0, false, basis},
  };
  for (const Geval& g : gevallen) {
    // The record is filled before the dialog opens, so these rows check the state computed on
    // opening; nothing is typed.
    Kad.VaKeuze(5022) = g.partner;
    B(1425) = g.rente;
    B(1090) = g.huur;
    Vol(7, [&](TdlgVaVtVol& d) {
      EXPECT_EQ(d.kgEW_SaldoSchuld->Visible(), g.zichtbaar);
      EXPECT_EQ(d.lblEW_SaldoSchuld->Visible(), g.zichtbaar);
      EXPECT_EQ(d.lnEW_SaldoSchuld->Visible(), g.zichtbaar);
      EXPECT_EQ(d.lblWoningZelf->Visible(), g.zichtbaar);
      EXPECT_EQ(d.ClWoningZelf->Visible(), g.zichtbaar);
      EXPECT_EQ(d.lblEW_SaldoSchuld->Caption(), g.kop);
      // Recomputing again never appends the suffix twice.
      d.UpdateScherm();
      EXPECT_EQ(d.lblEW_SaldoSchuld->Caption(), g.kop);
      EXPECT_EQ(B(1095), g.huur - g.rente);
    });
  }
}

TEST_F(VaVtDialogTest, TheOwnHomeTotalsFollowWhatIsTyped) {
  Vol(7, [&](TdlgVaVtVol& d) {
    // The year tokens of the page are replaced: "####" the return year 2021.
    EXPECT_EQ(d.kgEW_Waarde->Kolom(0).KopRegel(), "WOZ-wrd 1-1-2021");
    // The label is looked up by its component name. The class name is compared first because the
    // static_cast that follows does no check of its own.
    EXPECT_EQ(d.FindComponent("lblVooruitbetaald")->ClassName(), "TNewLabel");
    EXPECT_EQ(static_cast<TNewLabel*>(d.FindComponent("lblVooruitbetaald"))->Caption(),
              "In 2021 vooruitbetaalde rente e.d. i.v.m. deze aftrek ");
    // This grid belongs to page 20, while page 7 is open: the year tokens are replaced on the
    // other pages too.
    EXPECT_EQ(d.kgBox3_OZ_Gewoon->Kolom(1).KopRegel(), "Waarde op 1 jan 2022");
    // A letter the column does not accept leaves the choice empty. An accepted one is stored in
    // upper case here, unlike the "X" on the payroll page, which is stored as "x".
    TypInCel(*d.kgEW_Waarde, 3, 0, "q");
    EXPECT_EQ(Kad.VaKeuze(5053).Str(), "");
    TypInCel(*d.kgEW_Waarde, 3, 0, "l");
    EXPECT_EQ(Kad.VaKeuze(5053).Str(), "L");
    // One income line and two deductions in different rows, so that the separate amounts and the
    // totals can be told apart: income 1200, deductions 3000 + 100 = 3100, balance 1200 - 3100 =
    // -1900.
    TypInCel(*d.kgEW_Inkomsten, 0, 1, "1200");
    TypInCel(*d.kgEW_AftrekPosten, 0, 0, "3000");
    TypInCel(*d.kgEW_AftrekPosten, 0, 4, "100");
    EXPECT_EQ(B(1090), 1200);
    EXPECT_EQ(B(1425), 3000);
    EXPECT_EQ(B(1093), 100);
    EXPECT_EQ(B(1091), 1200);
    EXPECT_EQ(B(1094), 3100);
    EXPECT_EQ(B(1095), -1900);
    // The caption is formatted with a dot for thousands. Searching for the digits leaves the sign
    // and the padding out of the comparison.
    EXPECT_EQ(d.clEW_Saldo->Caption().find("1.900") != std::string::npos, true) << d.clEW_Saldo->Caption();
    EXPECT_NE(d.lblEW_SaldoSchuld->Caption().find("(Vul NEGATIEF in)"), std::string::npos);
  });
}

TEST_F(VaVtDialogTest, TheAlimonyRecipientWarnsForAnUnknownCountryAndAnInvalidFilledBsn) {
  struct Geval {
    const char* land;
    const char* bsn;
    bool landOnjuist, bsnOnjuist;
  };
  // By the eleven test for a BSN, 123456789 gives 156 - 9 = 147, which is not a multiple of 11,
  // while 111222333 gives 69 - 3 = 66, which is. An empty number is not tested, and an empty
  // country code counts as not yet filled in.
  const Geval gevallen[] = {
      {"XXX", "", true, false},
      {"NLD", "123456789", false, true},
      {"BEL", "111222333", false, false},
      {"", "", false, false},  // nothing filled in yet: no warnings
  };
  for (const Geval& g : gevallen) {
    Kad.AliOntWoonLand() = g.land;
    Kad.AliOntSoFi() = g.bsn;
    Kad.AliOntGebDatum() = "15061950";
    Vol(23, [&](TdlgVaVtVol& d) {
      EXPECT_EQ(d.lblLandcodeOnjuist->Visible(), g.landOnjuist) << g.land;
      // The postcode label and the country warning exclude each other: one is visible exactly when
      // the other is not, also for a foreign country such as BEL.
      EXPECT_EQ(d.lblPostcodeNLD->Visible(), !g.landOnjuist) << g.land;
      EXPECT_EQ(d.lblOnjuistBSN->Visible(), g.bsnOnjuist) << g.bsn;
      // Born on 15 June 1950, the recipient turns 71 later in 2021, so the age on 1 January is
      // still 70.
      EXPECT_EQ(d.lblLeeftijd->Caption(), "Leeftijd op 01-01-2021 is 70 jaar");
    });
  }
  // Starts again from an empty country, so the warnings below can only come from the typed values,
  // while the dialog stays open.
  Kad.AliOntWoonLand() = "";
  Vol(23, [&](TdlgVaVtVol& d) {
    TypInCel(*d.kgAliOntWoonLand, 0, 0, "XXX");
    EXPECT_EQ(Kad.AliOntWoonLand().Str(), "XXX");
    EXPECT_TRUE(d.lblLandcodeOnjuist->Visible());
    TypInCel(*d.kgAliOntSoFi, 0, 0, "123456789");
    EXPECT_TRUE(d.lblOnjuistBSN->Visible());
  });
}

TEST_F(VaVtDialogTest, ThePayrollPagesFollowTheDistributionSituation) {
  // Situation 0: from the total; the year totals are shown, the overrule heading is off.
  Kad.PensioenenOmschrijving(0) = "SVB";
  // Set before opening: the page computes on being shown, and the notes compared below come from
  // that computation.
  Kad.PensioenenBedrag(0, 1) = 20000;
  Vol(1, [&](TdlgVaVtVol& d) {
    EXPECT_EQ(d.lblBejaardeKop->LabelOpmaak(), loNormaal);
    EXPECT_FALSE(d.lblBejaardeKop->Enabled());
    EXPECT_TRUE(d.lblJaarTotalen1->Visible());
    EXPECT_TRUE(d.ClTestTotaalHKtaVa->Visible());
    EXPECT_EQ(d.lblJaarTotalen1->Caption(), "Totalen op \"jaarinkomen\" (geen dubbele db)");
    EXPECT_EQ(d.lblVoorspelling1->Caption(), VaIbRekenVariabelen.Notities.Voorspelling);
    // SetUp leaves the notes empty, so two empty strings would compare equal above. This makes
    // sure that the computation really filled the note.
    EXPECT_FALSE(d.lblVoorspelling1->Caption().empty());
    EXPECT_EQ(d.lblUitkering->Caption(), VaIbRekenVariabelen.Notities.Uitkering);
    EXPECT_EQ(d.lblKolommen->Caption(), VaIbRekenVariabelen.Notities.Kolommen);
    // The first record row appears at index 1, below the grid's heading.
    EXPECT_EQ(d.kgPensioen->Cells(0, 1), "SVB");
  });
  // Situation 3: each row by itself, above AOW age, a total above the elderly-credit limit.
  Kad.VaKeuze(5036) = "j";
  B(1275) = 70;
  // Taken relative to the limit, so that the total stays above it when the limit of the year
  // changes.
  Kad.PensioenenBedrag(0, 1) = OuderenkortingGrens() + 10000;
  Vol(1, [&](TdlgVaVtVol& d) {
    // The visibility rules below hold for this situation alone, so the test of this page stops
    // when the record does not lead to it.
    ASSERT_EQ(LoonheffingModus(Kad), 3);
    EXPECT_EQ(d.lblBejaardeKop->LabelOpmaak(), loSubKop);
    EXPECT_TRUE(d.lblBejaardeKop->Enabled());
    EXPECT_FALSE(d.lblJaarTotalen1->Visible());
    EXPECT_FALSE(d.ClJaarLoonEnUikering2->Visible());
    // "X" on row 1 takes no credit there; the row's credit before the choice stays.
    Kad.PensioenenOmschrijving(1) = "Pensioenfonds";
    // The second row needs an amount of its own; with none there would be no credit for the "X" to
    // take away, and column 7 could not be above zero.
    TypInCel(*d.kgPensioen, 1, 1, "30000");
    TypInCel(*d.KGBejaarde, 1, 1, "X");
    EXPECT_EQ(Kad.PensioenenKeuze(1).Str(), "x");
    EXPECT_EQ(Kad.PensioenenBedrag(1, 5), 0);
    EXPECT_GT(Kad.PensioenenBedrag(1, 7), 0);
    // The overrule of row 0 replaces its computed payroll tax.
    TypInCel(*d.KGBejaarde, 2, 0, "1234");
    // The typed amount is kept apart in 1441 and also takes the place of the computed tax in
    // column 4. The grid must then show it again, formatted as 1.234.
    EXPECT_EQ(B(1441), 1234);
    EXPECT_EQ(Kad.PensioenenBedrag(0, 4), 1234);
    EXPECT_EQ(d.kgPensioen->Cells(2, 1).find("1.234") != std::string::npos, true) << d.kgPensioen->Cells(2, 1);
  });
  // The record is not reset between the openings, so page 0 is opened in the same situation 3 and
  // hides its year totals for the same reason.
  Vol(0, [&](TdlgVaVtVol& d) {
    EXPECT_FALSE(d.lblJaarTotalen0->Visible());
    EXPECT_EQ(d.lblVoorspelling0->Caption(), VaIbRekenVariabelen.Notities.Voorspelling);
    EXPECT_EQ(d.lblDienstbetrekking->Caption(), VaIbRekenVariabelen.Notities.Dienstbetrekking);
    EXPECT_FALSE(d.KGProtoHKta->Visible());
  });
}

TEST_F(VaVtDialogTest, TheIncomeGroupsBindTheirRecordTablesAndOfferTheirCountryLists) {
  Vol(3, [&](TdlgVaVtVol& d) {
    TypInCel(*d.kgSpecsHuidigIntOrg, 0, 1, "NAVO");
    TypInCel(*d.kgSpecsHuidigIntOrg, 1, 1, "25000");
    EXPECT_EQ(Kad.VaTekst35(3010).Str(), "NAVO");
    // The line's own amount and the group total are separate fields; with one line filled in they
    // are equal.
    EXPECT_EQ(B(1063), 25000);
    EXPECT_EQ(B(1066), 25000);
  });
  Vol(9, [&](TdlgVaVtVol& d) {
    // LandenSoort selects the country list a grid offers. Two grids on the same page use different
    // lists, so it is set per grid.
    EXPECT_EQ(d.kgBox1_LoonPensioen1->LandenSoort, 1);
    EXPECT_EQ(d.kgBox1_LoonPensioen2Bron->LandenSoort, 4);
    TypInCel(*d.kgBox1_LoonPensioen2Bron, 1, 0, "4000");
    TypInCel(*d.kgBox1_LoonPensioen2Bron, 2, 0, "600");
    TypInCel(*d.kgBox1_LoonPensioen2Bron, 3, 0, "bel");
    // The record's income tables count rows and amounts from 1, so grid row 0 is record row 1. The
    // country code is stored in upper case although it was typed as "bel".
    EXPECT_EQ(Kad.InkomensgridBedrag(2, 1, 1), 4000);
    EXPECT_EQ(Kad.InkomensgridBedrag(2, 1, 2), 600);
    EXPECT_EQ(Kad.InkomensgridLand(2, 1).Str(), "BEL");
    EXPECT_EQ(B(1241), 4000);
    EXPECT_EQ(B(1243), 600);
  });
  Vol(20, [&](TdlgVaVtVol& d) {
    EXPECT_EQ(d.kgBox3_OZ_Gewoon->LandenSoort, 1);
    TypInCel(*d.kgBox3_OZ_Gewoon, 1, 0, "150000");
    // The grid column and the amount number need not match: column 1 of this grid is amount 3 of
    // table 13.
    EXPECT_EQ(Kad.InkomensgridBedrag(13, 1, 3), 150000);
    EXPECT_EQ(B(1125), 150000);
  });
  Vol(22, [&](TdlgVaVtVol& d) {
    EXPECT_EQ(d.kgEldersVerlTarief->LandenSoort, 4);
    TypInCel(*d.kgEldersVerlTarief, 2, 1, "700");
    EXPECT_EQ(B(1150), 700);
    EXPECT_EQ(B(1151), 700);
  });
}

TEST_F(VaVtDialogTest, TheExtraPagesRecomputeTheVaAndOpenByTheButton) {
  Extra(0, [&](TdlgVaVtExtra& d) {
    EXPECT_EQ(d.Caption(), "2022:  Ontvangen periodieke uitkeringen");
    EXPECT_EQ(d.lblNaam->Caption(), "J. van Dijk");
    EXPECT_TRUE(d.pgPeriodiekeUitkeringen->Visible());
    EXPECT_FALSE(d.pgLijfEnInkVoorz->Visible());
    // Two receipts and one cost item: 1000 + 500 = 1500 gross, and 1500 - 200 = 1300 after costs.
    TypInCel(*d.kgPU, 0, 0, "1000");
    TypInCel(*d.kgPU, 0, 1, "500");
    TypInCel(*d.kgPUKosten, 0, 0, "200");
    EXPECT_EQ(B(1354), 1500);
    EXPECT_EQ(B(1009), 1300);
  });
  EXPECT_EQ(Screen().ActiveControl(), knop);
  Extra(1, [&](TdlgVaVtExtra& d) {
    EXPECT_EQ(d.Caption(), "2022:  Uitgaven voor de inkomensvoorzieningen");
    // Rows in order: the annual and reservation room, the old-age reserve, ... the disability premiums.
    const int32_t items[] = {1360, 1361, 1362, 1365, 1366, 1363, 1364};
    for (int r = 0; r < 7; ++r) TypInCel(*d.kgUitgavenInkVz, 0, r, std::to_string(100 * (r + 1)));
    for (int r = 0; r < 7; ++r) EXPECT_EQ(B(items[r]), 100 * (r + 1)) << r;
    // The sum 100 * (1 + 2 + ... + 7) = 2800 covers all seven rows.
    EXPECT_EQ(B(1081), 2800);
    EXPECT_NE(d.clTotaalUitgavenInkV->Caption().find("2.800"), std::string::npos);
  });
}

TEST_F(VaVtDialogTest, TheViewsShowTheLinesOfTheRecordAndTheLastComputation) {
  // Filled in by hand, because the credits view draws on two sources: the amounts in the record
  // and the outcomes of the last computation.
  VaIbRekenVariabelen.Uitkomst[100].Toepasbaar = 2888;
  B(1177) = 2888;
  B(1044) = -150;
  ModaalTest::Actie([&](TCustomForm& f) {
    auto& d = dynamic_cast<TdlgToonHK&>(f);
    Verwerk();
    EXPECT_EQ(d.Caption(), "Berekening van de heffingskortingen 2022");
    EXPECT_EQ(d.etiTxt->Name(), "etiHKTxt");
    // The same function that supplies the view's lines gives the expected ones, so this checks
    // that text and amount reach their two controls in step, line by line.
    const std::vector<TToonRegel> regels = HeffingskortingRegels(Kad, VaIbRekenVariabelen.Uitkomst);
    ASSERT_EQ(d.etiTxt->Lines().Count(), static_cast<int>(regels.size()));
    for (size_t i = 0; i < regels.size(); ++i) {
      EXPECT_EQ(d.etiTxt->Lines()[static_cast<int>(i)], regels[i].Tekst);
      EXPECT_EQ(d.etiBed->Lines()[static_cast<int>(i)], regels[i].Bedrag);
    }
    EXPECT_GT(d.etiBed->Left(), d.etiTxt->Left() + d.etiTxt->Width());
    d.SetModalResult(mrOk);
  });
  EXPECT_EQ(ToonHeffingskortingen(nullptr), mrOk);
  ModaalTest::Actie([&](TCustomForm& f) {
    auto& d = dynamic_cast<TdlgToonBelCalc&>(f);
    Verwerk();
    EXPECT_EQ(d.Caption(), "Te verwachten aanslag 2022");
    EXPECT_EQ(d.Regels(), TeVerwachtenAanslagRegels(Kad));
    // The amount stands on the last line but one, right-aligned to nine characters: five blanks
    // before "-150".
    EXPECT_EQ(d.etiBed->Lines()[d.etiBed->Lines().Count() - 2], "     -150");
    // Esc closes the view.
    Simulatie::Toets(VK_ESCAPE);
    Verwerk();
  });
  EXPECT_EQ(ToonTeVerwachtenAanslag(nullptr), mrCancel);
}

TEST_F(VaVtDialogTest, AfdrukkenPrintsTheViewsLinesAsOneJobOnThePrinter) {
  TTerugkoppelingRecorder melder;
  TTestPrinter printer;
  // ZetPrinter returns the printer in use until now. It is put back at the end, since the test
  // printer is a local object that ends with this test.
  TPrinter* oud = ZetPrinter(&printer);
  // The fixture starts no printing modules, so the test does it here, with the test printer
  // already in place and the default print settings loaded last.
  RapportModuleStart();
  UitvoerModuleStart();
  PrinterUitvoerStart();
  AfdrukinstellingenStandaard();
  B(1177) = 2888;
  B(1021) = 9000;
  for (bool kortingen : {true, false}) {
    // The recordings are emptied for each view; otherwise the second round would also count the
    // job and find the texts of the first.
    printer.aanroepen.clear();
    printer.getekend.clear();
    ModaalTest::Actie([&](TCustomForm& f) {
      auto& d = dynamic_cast<TdlgToonVaBerekening&>(f);
      Verwerk();
      d.btnAfdrukken->Click();
      d.SetModalResult(mrOk);
    });
    EXPECT_EQ(kortingen ? ToonHeffingskortingen(nullptr) : ToonTeVerwachtenAanslag(nullptr), mrOk);
    // Calls are recorded as text that starts with the function's name. One BeginDoc means that all
    // the lines went out in a single job.
    EXPECT_EQ(std::count_if(printer.aanroepen.begin(), printer.aanroepen.end(),
                            [](const std::string& a) { return a.rfind("BeginDoc", 0) == 0; }),
              1)
        << kortingen;
    const std::vector<std::string> teksten = printer.Teksten();
    // Looks for a fragment in any of the drawn texts, so the layout around it does not matter.
    auto bevat = [&](const std::string& t) {
      return std::any_of(teksten.begin(), teksten.end(),
                         [&](const std::string& regel) { return regel.find(t) != std::string::npos; });
    };
    EXPECT_TRUE(bevat(kortingen ? "Heffingskortingen berekening Quilor2022: J. van Dijk"
                                : "Te verwachten aanslag Quilor2022:    J. van Dijk"));
    EXPECT_TRUE(bevat(kortingen ? "Groen beleggen korting" : "Totaal belasting"));
  }
  EXPECT_EQ(UitvoerSoort, uvPrinter);
  ZetPrinter(oud);
}

}  // namespace
