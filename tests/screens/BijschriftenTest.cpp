// The radio groups and captions of the real client screens and dialogs,
// offscreen at pixel ratios 1 and 1.5: every caption within its room, no two
// buttons of a group overlapping, none outside its group.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mainwindow/bestand/DlgAlleInspecties.h"
#include "mainwindow/bestand/DlgChkUitTot.h"
#include "mainwindow/dialogen/DlgContrInlev.h"
#include "mainwindow/bestand/DlgConv.h"
#include "mainwindow/bestand/DlgDisk.h"
#include "mainwindow/bestand/DlgInspAan.h"
#include "mainwindow/dialogen/DlgKantoor.h"
#include "mainwindow/bestand/DlgLijst.h"
#include "mainwindow/bestand/DlgLookUpVeltra.h"
#include "mainwindow/bestand/DlgMultiUitstelAanvraag.h"
#include "mainwindow/dialogen/DlgOpties.h"
#include "mainwindow/bestand/DlgRepVeltra.h"
#include "mainwindow/bestand/DlgSofiVeltra.h"
#include "mainwindow/bestand/DlgUitstelTot.h"
#include "mainwindow/dialogen/DlgVeltraMappen.h"
#include "mainwindow/dialogen/FrmAbout.h"
#include "mainwindow/lijst/FrmKlantNaam.h"
#include "mainwindow/lijst/FrmMultiSelect.h"
#include "mainwindow/lijst/FrmZoekInKLijst.h"
#include "screens/DlgInlev.h"
#include "screens/DlgToonBerekening.h"
#include "screens/DlgUitstel.h"
#include "screens/DlgVaVerzend.h"
#include "screens/DlgVaVtExtra.h"
#include "screens/DlgVaVtVol.h"
#include "screens/SubFrmGegIB.h"
#include "screens/SubFrmUitstel.h"
#include "screens/UzgbScherm.h"
#include "store/va/BerekenVa.h"
#include "tests/controls/Bijschriften.h"
#include "tests/screens/SchermFixture.h"
#include "tools/DlgBelastingRente.h"
#include "tools/DlgHefRente.h"
#include "tools/calculators/DlgMiddeling.h"
#include "tools/calculators/FrmSparen.h"

using namespace platform;
using namespace testscherm;

namespace {

// Builds real client screens and dialogs and has AfgesnedenBijschriften measure each one at both
// ratios; every misfit comes back as a line of text, and a non-empty list fails the check with
// those lines. The client screens go through the fixture: its SetUp registers factories, then the
// test writes records, starts, loads a record and navigates to each screen in turn. The dialogs
// need none of that, so a plain test makes, measures and frees them one at a time. Misfits are
// reported with EXPECT, so the remaining ratios and screens are still measured.
const double Schalen[] = {1.0, 1.5};

// Puts each message on its own indented line below the failing check. An empty list gives an empty
// string.
std::string Regels(const std::vector<std::string>& fouten) {
  std::string r;
  for (const std::string& f : fouten) r += "\n  " + f;
  return r;
}

class Bijschriften : public EchtSchermTest {
 protected:
  void SetUp() override {
    EchtSchermTest::SetUp();
    // The table is indexed by the TKlantScherm value and must be filled before NaarScherm asks for
    // these screens. The explicit return type makes each lambda hand back the base pointer that
    // the table's entries share.
    KlantSchermKlassen()[static_cast<size_t>(TKlantScherm::Uzgb)] = [](TComponent* o) -> TKorSubForm* {
      return Create<TsubFrmUZGB>(o);
    };
    KlantSchermKlassen()[static_cast<size_t>(TKlantScherm::VaIb)] = [](TComponent* o) -> TKorSubForm* {
      return Create<TsubFrmGegIB>(o);
    };
    KlantSchermKlassen()[static_cast<size_t>(TKlantScherm::Uitstel)] = [](TComponent* o) -> TKorSubForm* {
      return Create<TsubFrmUitstel>(o);
    };
    BerekenVaHaak = BerekenVa;
  }
  void TearDown() override {
    EchtSchermTest::TearDown();
  }
};

TEST_F(Bijschriften, TheClientScreensGroupsAndCaptionsFit) {
  MaakRecords({Record("v", "Een"), Record("p", "Twee")});
  Start();
  // Each case pairs a screen with a row: row 0 is the "v" client, row 1 the "p" client. Uitstel is
  // measured for both.
  const struct {
    TKlantScherm Scherm;
    int32_t Rij;
  } gevallen[] = {{TKlantScherm::VaVpb, 0},   {TKlantScherm::Toeslagen, 1}, {TKlantScherm::Uzgb, 1},
                  {TKlantScherm::VaIb, 1},    {TKlantScherm::Uitstel, 1},   {TKlantScherm::Uitstel, 0}};
  for (const auto& g : gevallen) {
    HuidigeRij = g.Rij;
    // Rows count from 0 and records on disk from 1, so row 1 reads record 2. A failed read stops
    // the test, because the screen would otherwise be measured with the wrong client in Kad.
    ASSERT_TRUE(LeesKadVanDisk(Kad, HuidigeRij + 1, false));
    ASSERT_TRUE(h->NaarScherm(g.Scherm, 0)) << static_cast<int>(g.Scherm);
    // Handles the queued messages first, so that the screen is measured after the work that the
    // navigation posted.
    Application().ProcessAlleBerichten();
    ASSERT_NE(h->HuidigeSubForm, nullptr);
    for (double s : Schalen) {
      const auto fouten = testcontrols::AfgesnedenBijschriften(*h->HuidigeSubForm, s);
      EXPECT_TRUE(fouten.empty()) << h->HuidigeSubForm->Name() << " bij " << s << Regels(fouten);
    }
  }
  Stop();
}

TEST(DialoogBijschriften, TheDialogsGroupsAndCaptionsFit) {
  // The list holds factories, not dialogs: nothing is constructed until the loop calls an entry,
  // so a dialog is freed before the next one exists. A new dialog needs only its own line here.
  const std::vector<std::function<TCustomForm*()>> makers = {
      [] { return Create<TdlgLijst>(nullptr); },          [] { return Create<TdlgConv>(nullptr); },
      [] { return Create<TfrmMultiSelect>(nullptr); },    [] { return Create<TdlgUitstelTot>(nullptr); },
      [] { return Create<TfrmKlantNaam>(nullptr); },      [] { return Create<TfrmZoekInKLijst>(nullptr); },
      [] { return Create<TdlgBelastingRente>(nullptr); }, [] { return Create<TdlgMiddeling>(nullptr); },
      [] { return Create<TdlgUitstel>(nullptr); },
      [] { return Create<TdlgAlleInspecties>(nullptr); },
      [] { return Create<TdlgChkUitTot>(nullptr); },
      [] { return Create<TdlgContrInlev>(nullptr); },
      [] { return Create<TdlgDisk>(nullptr); },
      [] { return Create<TdlgInspAan>(nullptr); },
      [] { return Create<TdlgKantoor>(nullptr); },
      [] { return Create<TdlgLookUpVeltra>(nullptr); },
      [] { return Create<TdlgMultiUitstelAanvraag>(nullptr); },
      [] { return Create<TdlgOpties>(nullptr); },
      [] { return Create<TdlgRepVeltra>(nullptr); },
      [] { return Create<TdlgSofiVeltra>(nullptr); },
      [] { return Create<TdlgVeltraMappen>(nullptr); },
      [] { return Create<TfrmAbout>(nullptr); },
      [] { return Create<TdlgInlev>(nullptr); },
      [] { return Create<TdlgToonHK>(nullptr); },
      [] { return Create<TdlgToonBelCalc>(nullptr); },
      [] { return Create<TdlgVaVerzend>(nullptr); },
      [] { return Create<TdlgVaVtExtra>(nullptr); },
      [] { return Create<TdlgVaVtVol>(nullptr); },
      [] { return Create<TdlgHefRente>(nullptr); },
      [] { return Create<TfrmSparen>(nullptr); },
  };
  for (const auto& maak : makers) {
    TCustomForm* f = maak();
    for (double s : Schalen) {
      const auto fouten = testcontrols::AfgesnedenBijschriften(*f, s);
      EXPECT_TRUE(fouten.empty()) << f->ClassName() << " bij " << s << Regels(fouten);
    }
    // Created without an owner, so nothing else deletes the dialog. The checks above must stay
    // EXPECT: an ASSERT would leave the test before this line.
    f->Free();
  }
}

}  // namespace
