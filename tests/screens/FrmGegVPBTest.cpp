// The "VA VPB" screen driven offscreen on a real client file: companies only,
// the currency choice and its cells, the clearing without the scheme, the send
// status and its "-", the broken book year, one client per Ctrl+Down and the
// send button.
#include <gtest/gtest.h>

#include "platform/MessageDlg.h"
#include "platform/Simulatie.h"
#include "screens/DlgVaVerzend.h"
#include "store/allowances/Toeslagen.h"
#include "tests/screens/SchermFixture.h"

using namespace platform;
using namespace testscherm;

namespace {

using VaVpbScherm = EchtSchermTest;

TEST_F(VaVpbScherm, CompaniesOnlyAndOneClientPerCtrlDown) {
  // The rows are company, person, company, company. Ctrl+Down from row 0 must stop at row 2; the
  // fourth record is there so that one press moving two companies would end at row 3 and be
  // noticed.
  MaakRecords({Record("v", "Een"), Record("p", "Twee"), Record("v", "Drie"), Record("v", "Vier")});
  Start();
  Naar(TKlantScherm::VaVpb, 0, TsubFrmGegVPB::PaginaSchatting);
  TsubFrmGegVPB* s = Vpb();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->lblNaam->Caption(), "Een B.V.");
  EXPECT_EQ(s->lblTypeKlant->Caption(), "Vennootschap ");
  // A person has no page here.
  Kad.KlantSoort() = "p";
  EXPECT_FALSE(s->PaginaGeldig(0));
  EXPECT_FALSE(s->PaginaGeldig(1));
  // The kind is put back before any navigation, because the change to "p" was made on the client
  // in memory and the screen is still showing it as a company.
  Kad.KlantSoort() = "v";

  // One press of Ctrl+Down: the person is skipped, one company further.
  s->kgVol_BelWinst->SetFocus();
  // The focus change has to be processed before the key is simulated, so that the key press
  // arrives at the grid.
  Application().ProcessAlleBerichten();
  Simulatie::Toets(VK_DOWN, ssCtrl);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(HuidigeRij, 2);
  EXPECT_EQ(Kad.Bedrijfsnaam().Str(), "Drie B.V.");
  // The frame is asked for again after moving to another client instead of relying on the earlier
  // pointer.
  EXPECT_EQ(Vpb()->lblNaam->Caption(), "Drie B.V.");
  Simulatie::Toets(VK_UP, ssCtrl);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(HuidigeRij, 0);
  EXPECT_TRUE(MeldingTest::Getoond().empty());
  Stop();
}

TEST_F(VaVpbScherm, CurrencyChoiceCellsAndClearing) {
  TKadRecord r = Record("v", "Valuta");
  r.VaKeuze(5014) = "j";
  r.VaTekst50(2004) = "ARS";  // not in the list
  // A factor of 7 fits none of the choices below, so each choice must really write its own factor.
  r.VaVpbBedrag(6006) = 7;
  MaakRecords({r});
  Start();
  Naar(TKlantScherm::VaVpb, 0, TsubFrmGegVPB::PaginaSchatting);
  TsubFrmGegVPB* s = Vpb();
  // A code of its own selects "Andere (specificeer)" and stays as it is.
  EXPECT_TRUE(s->cmbVolVal_CodeVpb->Visible());
  // There are 32 entries, so index 31 is the last one, the entry for a code of one's own.
  EXPECT_EQ(s->cmbVolVal_CodeVpb->Items().Count(), 32);
  EXPECT_EQ(s->cmbVolVal_CodeVpb->ItemIndex(), 31);
  EXPECT_EQ(Kad.VaTekst50(2004).Str(), "ARS");
  EXPECT_EQ(s->lblEenheid->Caption(), "1 ARS = ");

  // The editable entry stands between two fixed ones. The cells must open on the step from JPY to
  // XXX and lock again on the step to USD; the exchange rate stays editable throughout.
  const struct {
    int Index;
    const char* Code;
    long double Factor;
    bool Bewerkbaar;  // code and factor
  } keuzes[] = {{14, "JPY", 100, false}, {31, "XXX", 1, true}, {1, "USD", 1, false}};
  for (const auto& k : keuzes) {
    s->cmbVolVal_CodeVpb->SetItemIndex(k.Index);
    // Setting the index only moves the selection; the close-up handler, called by hand here,
    // carries the choice over to the client and the cells.
    s->cmbVolVal_CodeVpbCloseUp();
    EXPECT_EQ(Kad.VaTekst50(2004).Str(), k.Code);
    EXPECT_EQ(static_cast<long double>(Kad.VaVpbBedrag(6006)), k.Factor) << k.Code;
    EXPECT_EQ(s->kgVolVal_CodeVpb->Cells(0, 0), k.Code);
    EXPECT_EQ(s->kgVolVal_CodeVpb->Kolom(0).Readonly(), !k.Bewerkbaar) << k.Code;
    EXPECT_EQ(s->kgVolVal_FactVpb->Kolom(0).Readonly(), !k.Bewerkbaar) << k.Code;
    EXPECT_FALSE(s->kgVolKoersVpb->Kolom(0).Readonly()) << k.Code;
    EXPECT_EQ(s->lblHelpValuta->Visible(), k.Bewerkbaar) << k.Code;
  }

  // "Nee" on the first page clears code and factor at once.
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::VaVpb, TsubFrmGegVPB::PaginaVragen));
  Application().ProcessAlleBerichten();
  ASSERT_EQ(Pagina(), TsubFrmGegVPB::PaginaVragen);
  ASSERT_TRUE(s->ergVol_FuncValJN->Visible());
  // The flag is cleared right before the click, so finding it set afterwards can be credited to
  // the click and not to the currency choices made earlier.
  BestandGewijzigd = false;
  Simulatie::Klik(*s->ergVol_FuncValJN->Buttons(0), 5, 6);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(Kad.VaKeuze(5014).Str(), "n");
  EXPECT_EQ(Kad.VaTekst50(2004).Str(), "");
  EXPECT_EQ(static_cast<long double>(Kad.VaVpbBedrag(6006)), 0);
  EXPECT_TRUE(BestandGewijzigd);
  EXPECT_FALSE(s->cmbVolVal_CodeVpb->Visible());
  EXPECT_FALSE(s->lblValuta->Enabled());
  // Leaving for the client list comes first, because the next check reads the record back from
  // disk and must find the cleared code there.
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::Klantenlijst));
  EXPECT_EQ(OpSchijf(0).VaTekst50(2004).Str(), "");
  Stop();
}

TEST_F(VaVpbScherm, SendStatusItsClearingAndTheBrokenBookYear) {
  TKadRecord r = Record("v", "Status");
  // Value 2 of this amount is the waiting status; it gives the label its text and makes the
  // clearing button visible. Zero hides both.
  r.VaIbBedrag(1152) = 2;
  r.VaBoekjaarBegin() = "01072022";
  r.VaBoekjaarEinde() = "30062023";
  r.VaKeuze(5056) = "j";
  MaakRecords({r});
  Start();
  Naar(TKlantScherm::VaVpb, 0, TsubFrmGegVPB::PaginaVragen);
  TsubFrmGegVPB* s = Vpb();
  EXPECT_EQ(s->lblVerzendStatus->Caption(), "Wacht op ontvangstbevestiging ");
  EXPECT_TRUE(s->lblVerzendStatus->Visible());
  EXPECT_TRUE(s->bbDELverzenddatVol->Visible());
  EXPECT_EQ(s->bbDELverzenddatVol->Hint(), "Onterechte verzendstatus VA-VPB 2022 op deze plek leegmaken");
  EXPECT_EQ(s->cbxUitstelRlgNvt->Caption(), "VA-boekjaar hoeft niet aan te sluiten op uitstelboekjaar");
  EXPECT_EQ(Application().HintHidePause, 10000);

  // "No" keeps the status, "Yes" clears it and hides the button.
  MeldingTest::Antwoord(mrNo);
  s->bbDELverzenddatVol->Click();
  EXPECT_EQ(static_cast<int32_t>(Kad.VaIbBedrag(1152)), 2);
  MeldingTest::Antwoord(mrYes);
  s->bbDELverzenddatVol->Click();
  Application().ProcessAlleBerichten();
  // The size is asserted because the next check reads the second message, which a shorter list
  // would not have.
  ASSERT_EQ(MeldingTest::Getoond().size(), 2u);
  EXPECT_EQ(MeldingTest::Getoond()[1].tekst,
            "Leegmaken van de verzendstatus VA-VPB 2022 in TAL\r\n(In Zendra blijft zij gehandhaafd)\r\nWeet u het "
            "zeker?");
  EXPECT_EQ(static_cast<int32_t>(Kad.VaIbBedrag(1152)), 0);
  EXPECT_FALSE(s->bbDELverzenddatVol->Visible());
  EXPECT_FALSE(s->lblVerzendStatus->Visible());

  // 1-7-2022 to 30-6-2023: the broken-book-year assessment in place of the other.
  ASSERT_TRUE(h->NaarScherm(TKlantScherm::VaVpb, TsubFrmGegVPB::PaginaSchatting));
  Application().ProcessAlleBerichten();
  EXPECT_TRUE(s->clVol_Aanslag_Vpb2->Visible());
  EXPECT_TRUE(s->lblAanslag2->Visible());
  EXPECT_FALSE(s->clVol_Aanslag_Vpb->Visible());
  Stop();
  // The longer hint time of 10000 belongs to the open screen; the application-wide value must be
  // back at 2500 once it has stopped.
  EXPECT_EQ(Application().HintHidePause, 2500);
}

TEST_F(VaVpbScherm, TheSendButtonOpensTheSendDialogForVaVpb) {
  MaakRecords({Record("v", "Zend")});
  Start();
  Naar(TKlantScherm::VaVpb, 0, TsubFrmGegVPB::PaginaVragen);
  // The start value of -1 is not a send kind, so a dialog that never opened cannot pass for the
  // right one.
  int32_t soort = -1;
  ModaalTest::Actie([&](TCustomForm& f) {
    soort = dynamic_cast<TdlgVaVerzend&>(f).VerzendSoort();
    f.SetModalResult(mrCancel);
  });
  Vpb()->bbVerzendVaVpbVol->Click();
  Application().ProcessAlleBerichten();
  EXPECT_EQ(soort, VerzendSoortVaVpb);
  // No action left over means that the click did open a modal form and that the action ran for it.
  EXPECT_EQ(ModaalTest::OpenActies(), 0);
  Stop();
}

}  // namespace
