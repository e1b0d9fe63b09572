// The dialog "Klant toevoegen": the type letters, the name label and the two refusals of OK.
#include <gtest/gtest.h>

#include <functional>

#include "mainwindow/dialogen/DlgIniInstellingen.h"
#include "mainwindow/lijst/FrmKlantNaam.h"
#include "platform/Application.h"
#include "platform/MessageDlg.h"
#include "tests/mainwindow/GrootteHoofd.h"

using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;

TEST(FrmKlantNaamTest, TypeLettersLabelAndRefusals) {
  TfrmKlantNaam* dlg = platform::Create<TfrmKlantNaam>(nullptr);
  EXPECT_EQ(dlg->Caption(), "Klant toevoegen");
  EXPECT_EQ(dlg->GeefTypeKlant(), "p");
  const char* letters[] = {"p", "d", "o", "v"};
  for (int i = 0; i < 4; ++i) {
    dlg->ergTypeKlant->SetItemIndex(i);
    // The handler is called directly after the index is set from code, so the label is known to be
    // up to date when it is checked.
    dlg->TypeGewijzigd();
    EXPECT_EQ(dlg->GeefTypeKlant(), letters[i]);
    // Of the four types, "v" at index 3 is the one that asks for a company name.
    EXPECT_EQ(dlg->lblNaam->Caption(), i == 3 ? "Bedrijfsnaam" : "Achternaam");
  }
  // Without a chosen type there is no letter to give, and the result is an empty string.
  dlg->ergTypeKlant->SetItemIndex(-1);
  EXPECT_EQ(dlg->GeefTypeKlant(), "");
  Antwoord(platform::mrOk);
  // Type and name are both missing here, and the message names the type: that check comes first.
  // The answer is queued beforehand because the message opens within this call.
  dlg->bbOkClick();
  EXPECT_EQ(Getoond().back().tekst, "Vul Type klant in");
  EXPECT_EQ(dlg->ModalResult(), 0);
  dlg->ergTypeKlant->SetItemIndex(1);
  Antwoord(platform::mrOk);
  dlg->bbOkClick();
  EXPECT_EQ(Getoond().back().tekst, "Vul klantnaam in");
  // A modal result of 0 keeps the dialog open, so the user can still fill in what was missing.
  EXPECT_EQ(dlg->ModalResult(), 0);
  dlg->edKlantNaam->SetText("Jansen");
  dlg->bbOkClick();
  EXPECT_EQ(dlg->ModalResult(), platform::mrOk);
  EXPECT_EQ(dlg->GeefKlantNaam(), "Jansen");
  platform::Free(dlg);
  platform::Application().ProcessAlleBerichten();
}

// Plain forms laid out at size 9 follow the main window's font size as the
// program's dialogs do.
TEST(FrmKlantNaamTest, PlainFormsFollowTheMainWindowsFontSize) {
  // Functions rather than finished forms, because a form must be created while the main window of
  // the wanted size is in place.
  const std::function<platform::TCustomForm*()> makers[] = {
      [] { return platform::Create<TfrmKlantNaam>(nullptr); },
      [] { return platform::Create<TdlgIniInstellingen>(nullptr); },
  };
  for (const auto& maak : makers) {
    int breedte[2] = {}, font[2] = {};
    for (int i = 0; i < 2; ++i) {
      auto* hoofd = platform::Create<TGrootteHoofd>(i == 0 ? 9 : 14);
      // Must be set before the form is made, since the form takes its size from the main window.
      // Afterwards the form goes first, then the pointer, then the window itself.
      HoofdForm = hoofd;
      platform::TCustomForm* f = maak();
      breedte[i] = f->ClientWidth();
      font[i] = f->Font().Size();
      platform::Free(f);
      HoofdForm = nullptr;
      platform::Free(hoofd);
    }
    // The width grows with the font: 450 at size 9 should become 450 * 14 / 9 = 700 at size 14.
    // The margin of 2 absorbs rounding.
    EXPECT_NEAR(breedte[1], breedte[0] * 14 / 9, 2) << breedte[0];
    EXPECT_GT(font[1], font[0]);
  }
  platform::Application().ProcessAlleBerichten();
}
