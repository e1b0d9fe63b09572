// The "Toeslagen" screen driven offscreen on a real client file: the kind of
// each page, companies skipped, the send buttons and their rules, the values
// shown again after every send, the "J/A" cell, the reports' colours and the
// income taken from the VA.
#include <gtest/gtest.h>

#include "platform/MessageDlg.h"
#include "framework/core/StrTypes.h"
#include "platform/Simulatie.h"
#include "mainwindow/bestand/DlgLookUpVeltra.h"
#include "screens/DlgVaVerzend.h"
#include "store/clientfile/PersonenLijst.h"
#include "store/allowances/Toeslagen.h"
#include "tests/screens/SchermFixture.h"

using namespace platform;
using namespace testscherm;

namespace {

using ToeslagScherm = EchtSchermTest;

TKadRecord Persoon(const std::string& naam) {
  TKadRecord r = Record("p", naam);
  r.Voornaam() = "J.";
  r.FiscaalNummer() = "111222333";
  return r;
}

TEST_F(ToeslagScherm, EachPageSetsItsKindAndCompaniesAreSkipped) {
  MaakRecords({Persoon("Een"), Record("v", "Bedrijf"), Persoon("Drie")});
  Start();
  Naar(TKlantScherm::Toeslagen, 0, 0);
  TsubFrmToeslagen* s = Toeslagen();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->lblNaam->Caption(), "J. Een");
  EXPECT_EQ(s->lblTypeKlant->Caption(), "Particulier");
  const int32_t soorten[] = {7, 6, 1, 2, 2, 3, 3, 4};
  for (int32_t p = 0; p < AantalToeslagPaginas; ++p) {
    ToeslagSoort = 0;
    ASSERT_TRUE(h->NaarScherm(TKlantScherm::Toeslagen, p));
    Application().ProcessAlleBerichten();
    EXPECT_EQ(Pagina(), p);
    EXPECT_EQ(ToeslagSoort, soorten[p]) << p;
  }
  h->VolgendeKlant();
  Application().ProcessAlleBerichten();
  EXPECT_EQ(HuidigeRij, 2);
  EXPECT_EQ(Toeslagen()->lblNaam->Caption(), "J. Drie");
  EXPECT_TRUE(MeldingTest::Getoond().empty());
  Stop();
}

TEST_F(ToeslagScherm, SendButtonsOpenTheDialogForTheirAllowanceAndShowTheValuesAgain) {
  MaakRecords({Persoon("Zend")});
  Start();
  Naar(TKlantScherm::Toeslagen, 0, 0);
  TsubFrmToeslagen* s = Toeslagen();
  // "Verzend...." only with "2 Inkomen verzenden".
  EXPECT_FALSE(s->BBVerzendInkomen->Enabled());
  Simulatie::Klik(*s->ErgNieuwInkomenAanvrager->Buttons(1), 5, 6);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(Kad.ToeslagKeuze(9).Str(), "2");
  EXPECT_TRUE(s->BBVerzendInkomen->Enabled());

  struct Geval {
    int32_t pagina;
    TKorBitBtn* knop;
    int32_t soort;
  };
  const Geval gevallen[] = {{0, s->BBVerzendInkomen, 7}, {2, s->bbVerzendZorg, 1}, {3, s->bbVerzendhuur, 2},
                            {5, s->BBVerzendKO, 3},      {7, s->BBVerzendKGB, 4}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.soort);
    ASSERT_TRUE(h->NaarScherm(TKlantScherm::Toeslagen, g.pagina));
    Application().ProcessAlleBerichten();
    int32_t dialoog = -1, toeslag = -1;
    bool inkomenBericht = false;
    ModaalTest::Actie([&](TCustomForm& f) {
      auto& d = dynamic_cast<TdlgVaVerzend&>(f);
      dialoog = d.VerzendSoort();
      toeslag = ToeslagSoort;
      // The checks of the applicant's income ran for kind 7 only.
      for (int i = 0; i < d.KorCheckList1->Count(); ++i)
        if (d.KorCheckList1->Items(i)->Tekst == "Bericht = Inkomensgegevens aanvrager doorgeven voor lopende toeslagen")
          inkomenBericht = true;
      // As a send does: the status letters change.
      for (int32_t k = 1; k <= 4; ++k) Kad.ToeslagKeuze(k) = "a";
      f.SetModalResult(mrCancel);
    });
    g.knop->Click();
    Application().ProcessAlleBerichten();
    EXPECT_EQ(dialoog, VerzendSoortToeslag);
    EXPECT_EQ(toeslag, g.soort);
    EXPECT_EQ(inkomenBericht, g.soort == 7);
    EXPECT_EQ(ModaalTest::OpenActies(), 0);
    // The page shows the changed status letter at once, the rent's too.
    TKorRadioGroup* status = g.pagina == 0   ? s->ErgStatusZorg
                             : g.pagina == 2 ? s->ErgZorgStatus
                             : g.pagina == 3 ? s->ErgHuurStatus
                             : g.pagina == 5 ? s->ERgKindStatus
                                             : s->ErgKGBstat;
    EXPECT_EQ(status->ItemIndex(), 1);
    for (int32_t k = 1; k <= 4; ++k) Kad.ToeslagKeuze(k) = "";
  }
  // The partner's "Verzend..." only for choices 2 to 4.
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::Toeslagen, 1));
  Application().ProcessAlleBerichten();
  EXPECT_FALSE(s->BBVerzendPartner->Enabled());
  Simulatie::Klik(*s->ErgPartnerNieuw->Buttons(1), 5, 6);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(Kad.ToeslagKeuze(10).Str(), "3");
  EXPECT_TRUE(s->BBVerzendPartner->Enabled());
  // "Haal partnergegevens": the person lookup for the allowance partner.
  int32_t modus = -1;
  ModaalTest::Actie([&](TCustomForm& f) {
    modus = dynamic_cast<TdlgLookUpVeltra&>(f).Modus();
    f.SetModalResult(mrCancel);
  });
  s->bbGegsPartner->Click();
  Application().ProcessAlleBerichten();
  EXPECT_EQ(modus, PartnerVoorToeslagen);
  EXPECT_EQ(ModaalTest::OpenActies(), 0);
  EXPECT_TRUE(MeldingTest::Getoond().empty());
  Stop();
}

TEST_F(ToeslagScherm, MutationLetterReportColoursAndIncomeFromTheVa) {
  TKadRecord r = Persoon("Huur");
  r.Wereldinkomen(0, 43, 131) = 31500;
  r.VaIbBedrag(1024) = 12000;
  MaakRecords({r});
  Start();
  Naar(TKlantScherm::Toeslagen, 0, 4);
  TsubFrmToeslagen* s = Toeslagen();
  ASSERT_EQ(ToeslagSoort, 2);
  // The "J/A" cell of the first co-resident takes only J, N, A in either case.
  s->Kgmedebewoners->SetFocus();
  s->Kgmedebewoners->GaNaarCel(4, 0);
  Application().ProcessAlleBerichten();
  for (const char* t : {"x", "1", "q"}) {
    Simulatie::Typ(t);
    Application().ProcessAlleBerichten();
  }
  Simulatie::Typ("a");
  Simulatie::Toets(VK_RETURN);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(Kad.MedebewonersKeuze(1, 1).Str(), "a");

  // Reports: marked green, unmarked with a state red, the others as they are.
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::Toeslagen, 5));
  Application().ProcessAlleBerichten();
  // The states as the child-care computation leaves them.
  Kad.OpvangKeuze(1, 1) = "j";
  Kad.OpvangTekst(1, 1) = "Verzenden";
  Kad.OpvangKeuze(2, 1) = "";
  Kad.OpvangTekst(2, 1) = "Uren ontbreken";
  Kad.OpvangTekst(3, 1) = "";
  const int vast = s->kgOpvang->FixedRows();
  // The first 8 of the 14 reports are shown.
  EXPECT_EQ(s->kgOpvang->RowCount() - vast, 8);
  const struct {
    int col, rij;
    TColor kleur;
  } cellen[] = {{11, 1, clLime}, {11, 2, clRed}, {11, 3, clWindow}, {10, 1, clWindow}};
  for (const auto& c : cellen) {
    TColor kleur = clWindow;
    s->kgOpvang->OnCelKleur(s->kgOpvang, c.col, vast + c.rij - 1, kleur);
    EXPECT_EQ(kleur, c.kleur) << c.col << "," << c.rij;
  }

  // "Haalt inkomen op uit VA": the applicant's from the computation, the partner's as entered.
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::Toeslagen, 0));
  Application().ProcessAlleBerichten();
  s->sbVolVulLoonhVeld->Click();
  Application().ProcessAlleBerichten();
  EXPECT_EQ(static_cast<int32_t>(Kad.ToeslagBedrag(9001)), static_cast<int32_t>(Kad.Wereldinkomen(0, 43, 131)));
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::Toeslagen, 1));
  Application().ProcessAlleBerichten();
  s->SPPartnerinkomen->Click();
  Application().ProcessAlleBerichten();
  EXPECT_EQ(static_cast<int32_t>(Kad.JaarInkomenPartner()), 12000);
  EXPECT_EQ(Trim(s->KgJaarInkomenPartner->Cells(0, 0)), "12.000");
  Stop();
}

}  // namespace
