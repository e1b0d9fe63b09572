/*
 * Runs the averaging action through a modal hook that notes the form's type and closes it, since
 * Execute returns only after the dialog is gone.
 */
#include <gtest/gtest.h>

#include "platform/ActnList.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/core/MsgDlgTypes.h"
#include "mainwindow/RekenActies.h"
#include "tools/calculators/DlgMiddeling.h"

using namespace platform;

TEST(RekenActies, MiddelingOpensTheAveragingDialogModally) {
  auto* eigenaar = Create<TComponent>(nullptr);
  TAction* actie = MaakActieMiddeling(eigenaar);
  EXPECT_EQ(actie->Name(), "acMiddeling");
  EXPECT_EQ(actie->Caption(), "Middeling");
  bool getoond = false;
  ModaalTest::Actie([&](TCustomForm& f) {
    getoond = dynamic_cast<TdlgMiddeling*>(&f) != nullptr;
    f.SetModalResult(mrOk);
  });
  EXPECT_TRUE(actie->Execute());
  EXPECT_TRUE(getoond);
  // Queued messages are handled before the owner, and the action with it, is freed.
  Application().ProcessAlleBerichten();
  eigenaar->Free();
}
