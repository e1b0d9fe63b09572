// The duplicate-BSN check offscreen over fixture client files: the pairs
// with their marks and the note on them, the line when all BSNs differ, and
// the state after a check.
#include "mainwindow/bestand/DlgSofiVeltra.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "mainwindow/bestand/ControlePauze.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "tests/store/UitstelFixture.h"

using namespace platform;

namespace {

// Globals such as the pause hook, the lock flag and the current row are set to a known state
// before a test, and the hooks and the lock flag are put back afterwards.
class DlgSofiVeltraTest : public UitstelTest {
 protected:
  void SetUp() override {
    UitstelTest::SetUp();
    oudePauze_ = ControlePauze;
    // Records the requested pauses instead of waiting, so the test runs at full speed and can
    // check their lengths. The lambda holds this, so TearDown must restore the old hook.
    ControlePauze = [this](int ms) { pauzes.push_back(ms); };
    KlantGelocked = false;
    HuidigeRij = 0;
  }
  void TearDown() override {
    // Messages still waiting are handled while the recording hook is in place, before the fixture
    // is taken down.
    Application().ProcessAlleBerichten();
    ControlePauze = oudePauze_;
    KlantGelocked = false;
    BerekenVaHaak = nullptr;
    UitstelTest::TearDown();
  }
  // Pairs of BSN and removal mark. Element i becomes record i, which the dialog shows as record
  // number i + 1.
  void Bestand(const std::vector<std::pair<const char*, const char*>>& klanten) {
    Open(static_cast<int32_t>(klanten.size()), [&](int32_t i, TKadRecord& r) {
      r.FiscaalNummer() = klanten[static_cast<size_t>(i)].first;
      r.VerwijderTeken() = klanten[static_cast<size_t>(i)].second;
    });
  }
  // The closing click comes after the checks in the same action, since ShowModal does not return
  // before the dialog closes. The form is freed afterwards, so actie must not keep the reference.
  void Toon(const std::function<void(TdlgSofiVeltra&)>& actie) {
    auto* d = Create<TdlgSofiVeltra>(nullptr);
    ModaalTest::Actie([&](TCustomForm&) {
      actie(*d);
      d->bbSluiten->Click();
    });
    EXPECT_EQ(d->ShowModal(), mrOk);
    d->Free();
  }
  // Joins the cells of a row with bars, so that a row can be compared as one string, for example
  // "Recnrs|1|en|4|hebben dezelfde BSN|0123 45 678".
  static std::string Rij(TdlgSofiVeltra& d, int r) {
    std::string s;
    for (int c = 0; c < d.sgResultOfCheck->ColCount(); ++c) s += (c ? "|" : "") + d.sgResultOfCheck->Cells(c, r);
    return s;
  }
  std::vector<int> pauzes;
  std::function<void(int)> oudePauze_;
};

}  // namespace

TEST_F(DlgSofiVeltraTest, ThreeRecordsWithOneBsnGiveThreeRowsWithTheirMarks) {
  // Leading zero and dot do not count, so records 1, 2 and 4 hold the same BSN; the empty one of
  // record 3 is passed over. Three equal records give three pairs: 1-2, 1-4 and 2-4.
  Bestand({{"012345678", ""}, {"1234.5678", "*"}, {"", ""}, {"12345678", ""}});
  BerekenVaHaak = [] {};
  ASSERT_TRUE(LeesKadVanDisk(Kad, 3, true));
  // Marks the current client, row 2 or record 3, as locked. When the action starts, the dialog
  // must already have given up the flag and the locks.
  KlantGelocked = true;
  HuidigeRij = 2;
  Toon([&](TdlgSofiVeltra& d) {
    EXPECT_FALSE(KlantGelocked);
    EXPECT_FALSE(ErZijnRecordLocks());
    EXPECT_EQ(d.NewLabel1->Caption(), "Check BSNs:");
    EXPECT_EQ(d.sgResultOfCheck->ColCount(), 6);
    EXPECT_EQ(d.sgResultOfCheck->ColWidths(4), 210);
    EXPECT_FALSE(d.lblSterBetekent->Visible());
    d.bChkStart->Click();
    EXPECT_EQ(pauzes, (std::vector<int>{500, 500}));
    EXPECT_EQ(d.sgResultOfCheck->RowCount(), 3);
    EXPECT_EQ(d.sgResultOfCheck->FixedRows(), 0);
    // The star behind 2 comes from that record's mark, and a star in the grid is what makes the
    // explanation lblSterBetekent visible.
    EXPECT_EQ(Rij(d, 0), "Recnrs|1|en|2*|hebben dezelfde BSN|0123 45 678");
    EXPECT_EQ(Rij(d, 1), "Recnrs|1|en|4|hebben dezelfde BSN|0123 45 678");
    EXPECT_EQ(Rij(d, 2), "Recnrs|2*|en|4|hebben dezelfde BSN|0123 45 678");
    EXPECT_TRUE(d.lblSterBetekent->Visible());
    EXPECT_EQ(d.NewLabel1->Caption(), "Check BSNs    4 van    4");
    EXPECT_FALSE(d.ProgressBar1->Enabled());
    // After the check the progress bar is back at 0 and disabled, while the caption keeps the
    // final count.
    EXPECT_EQ(d.ProgressBar1->Position(), 0);
    EXPECT_FALSE(d.Bezig());
  });
}

TEST_F(DlgSofiVeltraTest, WithoutPairsOneLineSaysAllDiffer) {
  // Record 1 has a mark but is in no pair, so the note on the star stays hidden. The empty BSN of
  // record 3 still counts in the "3" of the line.
  Bestand({{"123456782", "*"}, {"987654321", ""}, {"", ""}});
  Toon([&](TdlgSofiVeltra& d) {
    d.bChkStart->Click();
    EXPECT_EQ(d.sgResultOfCheck->RowCount(), 1);
    EXPECT_EQ(d.sgResultOfCheck->ColCount(), 1);
    EXPECT_EQ(d.sgResultOfCheck->ColWidths(0), 445);
    EXPECT_EQ(d.sgResultOfCheck->Cells(0, 0), "Alle 3 BSNs verschillen van elkaar");
    EXPECT_FALSE(d.lblSterBetekent->Visible());
    // A second check starts from a fresh grid.
    d.bChkStart->Click();
    EXPECT_EQ(d.sgResultOfCheck->Cells(0, 0), "Alle 3 BSNs verschillen van elkaar");
  });
}

TEST_F(DlgSofiVeltraTest, OfMoreThan5000RecordsTheLineNamesTheFirst5000) {
  MaakBestand(1);
  // Stretching the file is quicker than writing 6000 clients: the 5999 added records are zero
  // bytes and hold no BSN that could form a pair. The file is opened after this, so that its new
  // length is seen.
  std::filesystem::resize_file(naam_, static_cast<std::uintmax_t>(6000) * KadRecordGrootte);
  ASSERT_EQ(OpenUitstelBestand(1), 0);
  ASSERT_EQ(OpenIndexBestand(), 0);
  Toon([&](TdlgSofiVeltra& d) {
    d.bChkStart->Click();
    EXPECT_EQ(d.sgResultOfCheck->Cells(0, 0), "De eerste 5000 BSNs verschillen van elkaar");
    // The range of the progress bar follows the full 6000 records, although the line speaks of the
    // first 5000.
    EXPECT_EQ(d.ProgressBar1->Max(), 6000);
  });
}
