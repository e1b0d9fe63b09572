/*
 * Runs the two group printing actions and checks that they open the same dialog on different
 * pages. The fixture points KantoorMap to the test folder before the actions run and clears it
 * afterwards. While the dialog is modal, a hook reads its page and closes it, after which Execute
 * returns.
 */
#include "mainwindow/VaPrintActies.h"

#include <gtest/gtest.h>

#include "platform/ActnList.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "printing/ui/DlgPapier.h"
#include "store/clientfile/KantoorGegevens.h"
#include "tests/store/UitstelFixture.h"

using namespace platform;

namespace {

class VaPrintActies : public UitstelTest {
 protected:
  void SetUp() override {
    UitstelTest::SetUp();
    KantoorMap = map_ + "/";
  }
  void TearDown() override {
    KantoorMap.clear();
    UitstelTest::TearDown();
  }
};

// Each action opens group printing modally on the page of its tag.
TEST_F(VaPrintActies, DeTagKiestDePagina) {
  auto* eigenaar = Create<TComponent>(nullptr);
  struct Geval {
    TAction* actie;
    const char* naam;
    const char* tekst;
    int pagina;
  };
  const Geval gevallen[] = {
      {MaakActieVaIbPrinten(eigenaar), "acVaIbPrinten", "VA IB printen (groepsgewijs)", 1},
      {MaakActieVaVpbPrinten(eigenaar), "acVaVpbPrinten", "VA VPB printen (groepsgewijs)", 0},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(g.actie->Name(), g.naam);
    EXPECT_EQ(g.actie->Caption(), g.tekst);
    // Stays -1 when another form, or none, comes up, so that cannot pass for page 0.
    int pagina = -1;
    ModaalTest::Actie([&](TCustomForm& f) {
      // Waiting messages are handled first, so that the page is read after the dialog has settled.
      Application().ProcessAlleBerichten();
      if (auto* d = dynamic_cast<TdlgPapier*>(&f)) pagina = d->Pagina();
      f.SetModalResult(mrOk);
    });
    EXPECT_TRUE(g.actie->Execute());
    EXPECT_EQ(pagina, g.pagina);
  }
  Application().ProcessAlleBerichten();
  eigenaar->Free();
}

}  // namespace
