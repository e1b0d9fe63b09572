// The dialog "Klant toevoegen": the type letters, the name label and the two refusals of OK.
#include <gtest/gtest.h>

#include "mainwindow/lijst/FrmKlantNaam.h"
#include "platform/Application.h"
#include "platform/MessageDlg.h"

using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;

TEST(FrmKlantNaamTest, TypeLettersLabelAndRefusals) {
  TfrmKlantNaam* dlg = platform::Create<TfrmKlantNaam>(nullptr);
  EXPECT_EQ(dlg->Caption(), "Klant toevoegen");
  EXPECT_EQ(dlg->GeefTypeKlant(), "p");
  const char* letters[] = {"p", "d", "o", "v"};
  for (int i = 0; i < 4; ++i) {
    dlg->ergTypeKlant->SetItemIndex(i);
    dlg->TypeGewijzigd();
    EXPECT_EQ(dlg->GeefTypeKlant(), letters[i]);
    EXPECT_EQ(dlg->lblNaam->Caption(), i == 3 ? "Bedrijfsnaam" : "Achternaam");
  }
  dlg->ergTypeKlant->SetItemIndex(-1);
  EXPECT_EQ(dlg->GeefTypeKlant(), "");
  Antwoord(platform::mrOk);
  dlg->bbOkClick();
  EXPECT_EQ(Getoond().back().tekst, "Vul Type klant in");
  EXPECT_EQ(dlg->ModalResult(), 0);
  dlg->ergTypeKlant->SetItemIndex(1);
  Antwoord(platform::mrOk);
  dlg->bbOkClick();
  EXPECT_EQ(Getoond().back().tekst, "Vul klantnaam in");
  EXPECT_EQ(dlg->ModalResult(), 0);
  dlg->edKlantNaam->SetText("Jansen");
  dlg->bbOkClick();
  EXPECT_EQ(dlg->ModalResult(), platform::mrOk);
  EXPECT_EQ(dlg->GeefKlantNaam(), "Jansen");
  platform::Free(dlg);
  platform::Application().ProcessAlleBerichten();
}
