// The VA IB screen in the main window, offscreen, on a client file of the
// test: entering, the pages' rules and texts, the send status and its "-",
// the buttons and the page chain.
#include "screens/SubFrmGegIB.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/CalcLabel.h"
#include "controls/KolomGrid.h"
#include "controls/KorKnoppen.h"
#include "controls/KorLabel.h"
#include "controls/KorNb.h"
#include "controls/KorRadioGroup.h"
#include "mainwindow/bestand/DlgLookUpVeltra.h"
#include "platform/Simulatie.h"
#include "screens/core/Controles.h"
#include "screens/DlgVaVerzend.h"
#include "screens/DlgToonBerekening.h"
#include "screens/DlgVaVtVol.h"
#include "screens/core/VaIbRegels.h"
#include "store/va/BerekenVa.h"
#include "tools/calculators/FBelastingPlan2019.h"
#include "tests/screens/KlantSchermFixture.h"

using namespace platform;

namespace {

// Each test writes its own clients with StartMet and ends with Stop. `Kad` is the client now on
// the screen, while OpSchijf reads the file, so a value in `Kad` does not yet say that it was
// saved.
class SubFrmGegIBTest : public testscherm::KlantSchermTest {
 protected:
  void SetUp() override {
    KlantSchermTest::SetUp();
    // The enum value is the index in the registry, and only the VA IB slot is filled here. That
    // has to happen before Start and Naar, because the screen is created through this factory.
    KlantSchermKlassen()[static_cast<size_t>(TKlantScherm::VaIb)] = [](TComponent* o) -> TKorSubForm* {
      return Create<TsubFrmGegIB>(o);
    };
    // The hook gets the real computation, so amounts that no test sets, such as items 1302 and
    // 1080, are computed ones.
    BerekenVaHaak = BerekenVa;
  }
  void TearDown() override {
    KlantSchermTest::TearDown();
  }
  // A client file of these records; the main window started on it.
  void StartMet(const std::vector<TKadRecord>& klanten) {
    // The file is the raw records back to back, so the position in `klanten` is the client's row.
    // The explicit length matters: a record may hold zero bytes, where a plain C string would end.
    std::string inhoud;
    for (const TKadRecord& r : klanten) inhoud.append(reinterpret_cast<const char*>(r.Data()), KadRecordGrootte);
    testsupport::SchrijfBestand(uitstel_ + "/UitSchat.21", inhoud);
    Start();
  }
  // The defaults go in first and `zet` runs last, so a test can override any of them, as the
  // company test does with the client type. The empty default is tested before the call, since
  // calling an empty std::function throws.
  static TKadRecord Persoon(const std::function<void(TKadRecord&)>& zet = {}) {
    TKadRecord r;
    r.KlantSoort() = "p";
    r.FiscaalNummer() = "111222333";
    r.GeboorteDatum() = "15031970";
    r.Voornaam() = "J.";
    r.Achternaam() = "Jansen";
    // "n" gives the resident pages, "j" the non-resident ones.
    r.VaKeuze(5026) = "n";
    if (zet) zet(r);
    return r;
  }
  // "VA IB" entered on a page of the first client.
  TsubFrmGegIB& Naar(int32_t pagina) {
    // EXPECT and not ASSERT: a fatal gtest assertion returns without a value, which does not
    // compile in a function that returns a reference.
    EXPECT_TRUE(h->NaarScherm(TKlantScherm::VaIb, pagina));
    Application().ProcessAlleBerichten();
    auto* s = dynamic_cast<TsubFrmGegIB*>(h->HuidigeSubForm);
    EXPECT_NE(s, nullptr);
    return *s;
  }
  static bool Zichtbaar(TsubFrmGegIB& s, int pagina, const char* control) {
    return s.Pagina(pagina).Control(control)->Visible();
  }
};

TEST_F(SubFrmGegIBTest, EnteringTakesTheClientWithLockAndShowsTheTopPanel) {
  StartMet({Persoon([](TKadRecord& r) { r.Tussenvoegsel() = "van"; })});
  TsubFrmGegIB& s = Naar(0);
  EXPECT_TRUE(KlantGelocked);
  EXPECT_TRUE(VaIbSchermOpen);
  EXPECT_EQ(VaIbLaatstePagina, 13);
  EXPECT_EQ(s.AantalPaginas(), 14);
  EXPECT_EQ(s.HuidigePagina(), 0);
  // First name, prefix and surname are joined with single spaces: "J." + "van" + "Jansen".
  EXPECT_EQ(s.lblNaam->Caption(), "J. van Jansen");
  EXPECT_EQ(s.lblTypeKlant->Caption(), "Particulier");
  // Only the digit is looked for, so the words around it are free. The number counts from one, so
  // row 0 shows 1.
  EXPECT_NE(s.clRecNoIB->Caption().find('1'), std::string::npos);
  EXPECT_EQ(s.lblOp1_1->Caption(), "Waardes op 1-1-2022");
  std::string tab;
  s.GeefTabNaam(tab);
  EXPECT_EQ(tab, "Voorlopige aangifte");
  // The send button sits beside "VA 2022" on page 0.
  EXPECT_EQ(s.lblVaJaar->Caption(), "VA 2022");
  EXPECT_EQ(s.bbVerzendVaVtVol->Parent(), &s.Pagina(0).Ouder());
  // The expected place is worked out from the label, five pixels past its right edge, so the check
  // does not depend on the width of the font.
  EXPECT_EQ(s.bbVerzendVaVtVol->Left(), s.lblVaJaar->Left() + s.lblVaJaar->Width() + 5);
  Stop();
  EXPECT_FALSE(VaIbSchermOpen);
}

// The two clients differ only in choice 5026, so what changes on page 2 between them comes from
// that answer.
TEST_F(SubFrmGegIBTest, ResidentAndNonResidentPages) {
  StartMet({Persoon(), Persoon([](TKadRecord& r) { r.VaKeuze(5026) = "j"; })});
  {
    TsubFrmGegIB& s = Naar(2);
    EXPECT_TRUE(Zichtbaar(s, 2, "clVolBox1_HuidigLoonIntOrg"));
    EXPECT_TRUE(s.Pagina(2).IsGelijkKnop("clVolBox1_HuidigLoonIntOrg")->Visible());
    EXPECT_TRUE(Zichtbaar(s, 2, "KgontvangenAlimentatie"));
    // One send button serves several pages: on page 0 its parent is that page, here it is page 2.
    // Its position therefore counts from the page that holds it at the moment.
    EXPECT_EQ(s.bbVerzendVaVtVol->Parent(), &s.Pagina(2).Ouder());
    EXPECT_TRUE(s.L_VolgJaar->Visible());
    EXPECT_EQ(s.L_VolgJaar->Caption(), " VA 2022");
  }
  h->VolgendeKlant();
  Application().ProcessAlleBerichten();
  // The form is looked up again after the client change; the reference from before ended with its
  // block.
  auto& s = dynamic_cast<TsubFrmGegIB&>(*h->HuidigeSubForm);
  EXPECT_EQ(HuidigeRij, 1);
  EXPECT_NE(s.clRecNoIB->Caption().find('2'), std::string::npos) << s.clRecNoIB->Caption();
  EXPECT_FALSE(Zichtbaar(s, 2, "clVolBox1_HuidigLoonIntOrg"));
  EXPECT_FALSE(s.Pagina(2).IsGelijkKnop("clVolBox1_HuidigLoonIntOrg")->Visible());
  EXPECT_FALSE(Zichtbaar(s, 2, "KgontvangenAlimentatie"));
  // From here on `s` is kept across the page changes, which works because moving between VA IB
  // pages stays within the same form.
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::VaIb, 9));
  EXPECT_TRUE(s.Pagina(9).Control("cl_EB_Box1_Ink_NietOpt")->Enabled());
  // The hyperlinks: the liability caption to "Bijzonderheden/PH", the premium
  // income there to the second world-income page.
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::VaIb, 1));
  // The chain runs from page 1 to 10 and on to 13. The messages are processed after each click,
  // before the page number is read.
  s.Pagina(1).Titel("clVol_Buit_InNedPremiePl")->Click();
  Application().ProcessAlleBerichten();
  EXPECT_EQ(s.HuidigePagina(), 10);
  EXPECT_TRUE(Zichtbaar(s, 10, "clVolPremieInk"));
  s.Pagina(10).Titel("clVolPremieInk")->Click();
  Application().ProcessAlleBerichten();
  EXPECT_EQ(s.HuidigePagina(), 13);
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::VaIb, 8));
  EXPECT_FALSE(s.Pagina(8).Control("cl_EB_Loon_Ink")->Enabled());
  EXPECT_EQ(s.Pagina(8).Tekst("lblCBiljetElders")->Caption(),
            "C-biljet en geen kwalificerende buitenlandse belastingplichtige");
  Stop();
}

// Choice 5021 holds the situation: "3" shows the partner fields and the lookup button, "4" hides
// them. Choices 5045 and 5046 are set for the first client only.
TEST_F(SubFrmGegIBTest, PartnerSituationThreeAndFour) {
  StartMet({Persoon([](TKadRecord& r) {
              r.VaKeuze(5021) = "3";
              r.VaKeuze(5045) = "j";
              r.VaKeuze(5046) = "2";
            }),
            Persoon([](TKadRecord& r) { r.VaKeuze(5021) = "4"; })});
  {
    TsubFrmGegIB& s = Naar(1);
    for (const char* c : {"ErgPartnervoorwaarde", "ErgIngeschreven", "ErgKeuzejaarpartner", "kgVol_PartnerSofi"})
      EXPECT_TRUE(Zichtbaar(s, 1, c)) << c;
    EXPECT_TRUE(s.bbVol_GegsPartner->Visible());
    EXPECT_EQ(s.bbVol_GegsPartner->Hint(), "Uit de klantenlijst");
    EXPECT_EQ(s.NlPartnersituatie->Caption(), "Deeljaarpartners, niet gekozen als jaarpartner");
    // The chosen answer's caption is the sub-heading.
    EXPECT_EQ(s.Pagina(1).ItemTitel("ergVol_HuwSamAnders", 2)->LabelOpmaak(), loSubKop);
    EXPECT_EQ(s.Pagina(1).ItemTitel("ergVol_HuwSamAnders", 0)->LabelOpmaak(), loNormaal);
    // The partner lookup opens the client-list dialog in the VA IB mode.
    int32_t modus = -1;
    // The action is registered before the click because the dialog is modal: Click returns only
    // when the dialog is closed, and the action is what closes it.
    ModaalTest::Actie([&](TCustomForm& f) {
      modus = dynamic_cast<TdlgLookUpVeltra&>(f).Modus();
      f.SetModalResult(mrCancel);
    });
    s.bbVol_GegsPartner->Click();
    EXPECT_EQ(modus, 0);
  }
  h->VolgendeKlant();
  Application().ProcessAlleBerichten();
  auto& s = dynamic_cast<TsubFrmGegIB&>(*h->HuidigeSubForm);
  for (const char* c : {"ErgPartnervoorwaarde", "ErgIngeschreven", "kgVol_PartnerSofi", "KgVoorl",
                        "kgVol_PartnerAchterNaam"})
    EXPECT_FALSE(Zichtbaar(s, 1, c)) << c;
  EXPECT_FALSE(s.bbVol_GegsPartner->Visible());
  Stop();
}

// The status must survive a No and be cleared by a Yes, first in `Kad` and, after the screen is
// left, in the file.
TEST_F(SubFrmGegIBTest, SendStatusTwoShowsItsTextAndTheMinusClearsAfterYes) {
  StartMet({Persoon([](TKadRecord& r) {
    r.VaIbBedrag(VaIbStatusItem) = 2;
    r.WelkeTelefoon() = "g";
  })});
  TsubFrmGegIB& s = Naar(0);
  EXPECT_EQ(s.LVaVtAntwVol->Caption(), "Wacht op ontvangstbevestiging");
  EXPECT_TRUE(s.bbDELverzenddatVol->Visible());
  EXPECT_EQ(s.bbDELverzenddatVol->Hint(), "Onterechte verzendstatus VA 2022 op deze plek leegmaken");
  EXPECT_EQ(s.lblGekozenTelNummer->Caption(), "(Niet verzenden en niet printen)");

  // The answer is set before the click, as the question is asked and answered within it.
  MeldingTest::Antwoord(mrNo);
  s.bbDELverzenddatVol->Click();
  // Fatal, because the next lines index the first message.
  ASSERT_EQ(MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(MeldingTest::Getoond()[0].tekst, VaIbWisStatusVraag());
  EXPECT_EQ(MeldingTest::Getoond()[0].soort, mtWarning);
  EXPECT_EQ(Kad.VaIbBedrag(VaIbStatusItem), 2);

  MeldingTest::Wis();
  MeldingTest::Antwoord(mrYes);
  s.bbDELverzenddatVol->Click();
  Application().ProcessAlleBerichten();
  EXPECT_EQ(Kad.VaIbBedrag(VaIbStatusItem), 0);
  EXPECT_EQ(s.LVaVtAntwVol->Caption(), "");
  EXPECT_FALSE(s.bbDELverzenddatVol->Visible());
  // Written back with the client.
  h->NaarScherm(TKlantScherm::Klantenlijst);
  EXPECT_EQ(OpSchijf(0).VaIbBedrag(VaIbStatusItem), 0);
  Stop();
}

// The two clients sit on either side of the limit: 101300 still leaves the partner's share open,
// 101301 disables it. Savings are the only amount filled in, so the yield base equals them.
TEST_F(SubFrmGegIBTest, AYieldBaseAbove101300DisablesThePartnersShareOfIt) {
  auto rijk = [](int32_t spaargeld) {
    return Persoon([spaargeld](TKadRecord& r) {
      r.VaKeuze(5021) = "1";
      r.VaIbBedrag(1279) = spaargeld;
    });
  };
  StartMet({rijk(101301), rijk(101300)});
  TsubFrmGegIB& s = Naar(5);
  // Fatal, because the grid check says nothing about the limit unless the computed base is exactly
  // this amount.
  ASSERT_EQ(Kad.VaIbBedrag(1302), 101301);
  EXPECT_TRUE(Zichtbaar(s, 5, "kgVolRendGrondslagNaarPartner"));
  EXPECT_FALSE(s.Pagina(5).Grid("kgVolRendGrondslagNaarPartner")->Enabled());
  h->VolgendeKlant();
  Application().ProcessAlleBerichten();
  auto& t = dynamic_cast<TsubFrmGegIB&>(*h->HuidigeSubForm);
  ASSERT_EQ(Kad.VaIbBedrag(1302), 101300);
  EXPECT_TRUE(t.Pagina(5).Grid("kgVolRendGrondslagNaarPartner")->Enabled());
  Stop();
}

TEST_F(SubFrmGegIBTest, CreditsPageAgeAndMarks) {
  StartMet({Persoon([](TKadRecord& r) {
    // Born on 1 June 2015, the child turns 7 in June 2022 and is still 6 on 1 January, the date
    // the label uses.
    r.GeboorteDatumJongsteKind() = "01062015";
    r.VaKeuze(5004) = "j";
    r.VaKeuze(5011) = "j";
  })});
  TsubFrmGegIB& s = Naar(7);
  EXPECT_EQ(s.lblLeeftijdKind->Caption(), "Lft. 1-1-22 = 6 jaar");
  EXPECT_EQ(s.lblCombiKort->Caption(), "?");  // asked, but no labour income
  EXPECT_EQ(s.lblAlleenOuder->Caption(), "");
  EXPECT_EQ(s.lblSomHefKort->Caption(), "Som heffingskortingen ");
  EXPECT_EQ(s.lblPartnerBelast->Caption(), "Door partner verschuldigde belasting");
  Stop();
}

TEST_F(SubFrmGegIBTest, TypedValuesReachTheRecordAndThePageIsComputed) {
  StartMet({Persoon()});
  TsubFrmGegIB& s = Naar(4);
  TKolomGrid* g = s.Pagina(4).Grid("KgReisTabel");
  // The cell is chosen and the grid focused first, as simulated keys go to the control with the
  // focus. Return then ends the entry.
  g->GaNaarCel(0, 0);
  g->SetFocus();
  Application().ProcessAlleBerichten();
  Simulatie::Typ("1500");
  Simulatie::Toets(VK_RETURN);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(Kad.VaIbBedrag(1421), 1500);
  // The computation ran: the read-only result beside it.
  EXPECT_EQ(Kad.VaIbBedrag(1080), 1500);
  TKolomGrid* r = s.Pagina(4).Grid("KgReisaftrek");
  // The first row below the fixed ones holds the result, written with a dot for the thousands.
  // Comparing the cell as well as the record shows that the grid was refreshed after the
  // computation.
  EXPECT_NE(r->Cells(0, r->FixedRows()).find("1.500"), std::string::npos) << r->Cells(0, r->FixedRows());
  h->NaarScherm(TKlantScherm::Klantenlijst);
  EXPECT_EQ(OpSchijf(0).VaIbBedrag(1421), 1500);
  Stop();
}

TEST_F(SubFrmGegIBTest, ButtonsOpenTheirDialogsAndPageDownFromThirteenGoesToToeslagen) {
  StartMet({Persoon()});
  TsubFrmGegIB& s = Naar(2);
  // The starting value differs from the expected page, so a click that opens nothing fails the
  // test.
  int32_t detailPagina = -1;
  ModaalTest::Actie([&](TCustomForm& f) {
    detailPagina = dynamic_cast<TdlgVaVtVol&>(f).Pagina();
    f.SetModalResult(mrCancel);
  });
  s.Pagina(2).IsGelijkKnop("clVolBox1_VroegerLoonBinnen")->Click();
  EXPECT_EQ(detailPagina, 1);

  ASSERT_TRUE(h->NaarScherm(TKlantScherm::VaIb, 0));
  int32_t soort = -1;
  ModaalTest::Actie([&](TCustomForm& f) {
    soort = dynamic_cast<TdlgVaVerzend&>(f).VerzendSoort();
    f.SetModalResult(mrCancel);
  });
  s.bbVerzendVaVtVol->Click();
  EXPECT_EQ(soort, VerzendSoortVaIb);

  // Light blue: every cell of the bank-account grid.
  TColor kleur = clWindow;
  TKolomGrid* bank = s.Pagina(0).Grid("kgVaBankGiroNummer");
  // The colour goes in by reference as clWindow and the event handler is called directly, so no
  // painting is needed. A handler that does nothing would leave clWindow.
  bank->OnCelKleur(bank, 0, 0, kleur);
  EXPECT_EQ(kleur, VaIbLichtblauw);

  // "Klantgegevens" goes to "Uitstel".
  s.lblAanvragerTekst->Click();
  EXPECT_EQ(Huidig(), TKlantScherm::Uitstel);

  ASSERT_TRUE(h->NaarScherm(TKlantScherm::VaIb, 13));
  h->HuidigeSubForm->VolgendePagina();
  EXPECT_EQ(Huidig(), TKlantScherm::Toeslagen);
  Stop();
}

// Page 3 clears an entrepreneur-deduction choice it does not know; page 10
// shows the premium days; page 11 colours its healthcare grids above the
// maximum income; the two views open.
TEST_F(SubFrmGegIBTest, PageOwnComputationsAndViews) {
  StartMet({Persoon([](TKadRecord& r) {
    // "7" is not a known answer. Entering page 3 is enough to empty it, without a change by the
    // user.
    r.VaKeuze(5043) = "7";
    r.VaKeuze(5015) = "d";
    // The period is written as day and month, 1 July to 31 December. The expected 180 days are six
    // months of 30; the calendar would give 184.
    r.Periode(1) = "0107-3112";
    r.VaIbBedrag(1057) = 80000;
  })});
  TsubFrmGegIB& s = Naar(3);
  EXPECT_EQ(Kad.VaKeuze(5043).Str(), "");
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::VaIb, 10));
  EXPECT_EQ(s.lblDagenAowAnw->Caption(), "Aantal dagen = 180");
  EXPECT_TRUE(s.Pagina(10).Grid("kgVolPlichtAOW_AnwPeri")->Enabled());
  EXPECT_FALSE(s.Pagina(10).Grid("kgVolPlichtAWBZ_ZvwPeri")->Enabled());
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::VaIb, 11));
  // The test does not set this choice itself. It is checked first because the page's texts and
  // colours below are expected for the answer "j".
  ASSERT_EQ(Kad.VaKeuze(5012).Str(), "j");
  EXPECT_TRUE(s.Pagina(11).Tekst("lblRestNietVerzonden")->Visible());
  for (const char* grid : {"kgVolMilitair", "kgVolLoonWinstZvw"}) {
    TColor kleur = clWindow;
    TKolomGrid* g = s.Pagina(11).Grid(grid);
    g->OnCelKleur(g, 0, 0, kleur);
    EXPECT_EQ(kleur, VaIbLichtblauw) << grid;
  }
  TColor kleur = clWindow;
  // The counterpart: a grid on the same page that must keep its colour, so colouring all grids
  // would fail.
  TKolomGrid* ander = s.Pagina(11).Grid("KgvoorlopigeAanslagZVW");
  ander->OnCelKleur(ander, 0, 0, kleur);
  EXPECT_EQ(kleur, clWindow);

  ASSERT_TRUE(h->NaarScherm(TKlantScherm::VaIb, 7));
  bool hk = false;
  ModaalTest::Actie([&](TCustomForm& f) {
    // The cast is on a pointer, so another dialog gives null and a failed expectation instead of
    // an exception.
    hk = dynamic_cast<TdlgToonHK*>(&f) != nullptr;
    f.SetModalResult(mrCancel);
  });
  s.sbHKVolgJaar->Click();
  EXPECT_TRUE(hk);
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::VaIb, 5));
  bool aanslag = false;
  ModaalTest::Actie([&](TCustomForm& f) {
    aanslag = dynamic_cast<TdlgToonBelCalc*>(&f) != nullptr;
    f.SetModalResult(mrCancel);
  });
  s.sbVol_CalcBelasting->Click();
  EXPECT_TRUE(aanslag);
  // The tax-plan calculator from its button on the deductions page, with the client's figures.
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::VaIb, 4));
  ASSERT_TRUE(s.bbBelastingplan->Visible());
  EXPECT_EQ(s.bbBelastingplan->Caption(), "Belastingplan...");
  std::string plan;
  ModaalTest::Actie([&](TCustomForm& f) {
    if (dynamic_cast<TfBelastingPlan2019*>(&f)) plan = f.Caption();
    // Outside the if, so that any dialog is closed; a modal one left open would keep the click
    // from returning.
    f.SetModalResult(mrCancel);
  });
  Simulatie::Klik(*s.bbBelastingplan, 10, 10);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(plan, "Belastingplan 2019 / 2020");
  Stop();
}

// Tab goes through a page's fields and buttons as they read: along a row,
// down a column, then on to the column on its right.
TEST_F(SubFrmGegIBTest, TabFollowsTheReadingOrderOnEveryPage) {
  // With a partner, fields such as the partner's share on page 5 are visible and take part in the
  // check.
  StartMet({Persoon([](TKadRecord& r) { r.VaKeuze(5021) = "1"; })});
  for (int p = 0; p < VaIbPaginas; ++p) {
    SCOPED_TRACE(p);
    TsubFrmGegIB& s = Naar(p);
    std::vector<TWinControl*> lijst;
    TWinControl& blad = s.Pagina(p).Ouder();
    blad.GetTabOrderList(lijst);
    const TWinControl* vorige = nullptr;
    for (TWinControl* c : lijst) {
      // The list also holds controls nested inside others, whose Top and Left count from their own
      // parent. Only direct children of the page that can receive the focus are compared.
      if (c->Parent() != &blad || !c->TabStop() || !c->Visible() || !c->Enabled()) continue;
      if (vorige) {
        // Under the middle of the one before, or right of it.
        EXPECT_TRUE(c->Top() >= vorige->Top() + vorige->Height() / 2 || c->Left() >= vorige->Left() + vorige->Width())
            << vorige->Name() << " -> " << c->Name();
      }
      vorige = c;
    }
  }
  Stop();
}

TEST_F(SubFrmGegIBTest, ACompanyHasNoValidPage) {
  StartMet({Persoon([](TKadRecord& r) { r.KlantSoort() = "v"; })});
  // Two outcomes pass: the request is refused, or another screen ends up open. The && evaluates
  // NaarScherm first, so Huidig is read after the attempt.
  EXPECT_FALSE(h->NaarScherm(TKlantScherm::VaIb, 0) && Huidig() == TKlantScherm::VaIb);
  Stop();
}

}  // namespace
