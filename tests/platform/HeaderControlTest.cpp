// The header control: sections side by side, clicks, sizing by the right
// edge, scaling, owner drawing; and the owner-drawn grid's events.
#include "platform/HeaderControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/DrawGrid.h"
#include "platform/Forms.h"
#include "platform/Simulatie.h"

using namespace platform;
namespace sim = platform::Simulatie;

namespace {

// Each test starts with a fresh form holding three sections of 50, 60 and 70 wide, so their right
// edges lie at 50, 110 and 180. Both handlers append to one log, which lets a test compare the
// order and arguments of clicks and resizes, or prove that nothing fired. The control has the form
// as its owner, and TearDown frees only the form.
class HeaderControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = Create<TForm>(nullptr);
    form->SetBounds(0, 0, 400, 200);
    kop = Create<THeaderControl>(form);
    kop->SetParent(form);
    kop->SetBounds(0, 0, 400, 30);
    for (int b : {50, 60, 70}) kop->AddSection("S" + std::to_string(b), b);
    kop->OnSectionClick = [this](THeaderControl*, int s) { log.push_back("klik " + std::to_string(s)); };
    kop->OnSectionResize = [this](THeaderControl*, int s) {
      log.push_back("maat " + std::to_string(s) + " " + std::to_string(kop->Section(s).Width));
    };
    form->Show();
    Application().ProcessAlleBerichten();
  }
  void TearDown() override { form->Free(); }
  TForm* form = nullptr;
  THeaderControl* kop = nullptr;
  std::vector<std::string> log;
};

TEST_F(HeaderControlTest, SectionsLieSideBySide) {
  EXPECT_EQ(kop->SectionLeft(2), 110);
  EXPECT_EQ(kop->SectionRight(2), 180);
  EXPECT_EQ(kop->SectionAt(0), 0);
  EXPECT_EQ(kop->SectionAt(109), 1);
  EXPECT_EQ(kop->SectionAt(110), 2);
  // A right edge belongs to the next section, so 110 already lies in section 2 and 180 is past the
  // last one, which gives -1.
  EXPECT_EQ(kop->SectionAt(180), -1);
  // A width set from code moves the later sections (20 + 60 = 80) but does not run
  // OnSectionResize, hence the empty log.
  kop->SetSectionWidth(0, 20);
  EXPECT_EQ(kop->SectionLeft(2), 80);
  EXPECT_TRUE(log.empty());
}

// Scaled with its form (a larger font), the sections widen with the control:
// their captions, drawn larger, keep their room and the columns that follow
// the sections line up again.
TEST_F(HeaderControlTest, TheSectionsScaleWithTheControl) {
  // A factor of 3/2 makes 400 into 600, 50 into 75, 110 into 165 and 180 into 270.
  kop->ChangeScale(3, 2);
  EXPECT_EQ(kop->Width(), 600);
  EXPECT_EQ(kop->Section(0).Width, 75);
  EXPECT_EQ(kop->SectionLeft(2), 165);
  EXPECT_EQ(kop->SectionRight(2), 270);
  EXPECT_TRUE(log.empty());
}

TEST_F(HeaderControlTest, AClickOnASectionThatAllowsIt) {
  sim::Klik(*kop, 25, 10);
  sim::Klik(*kop, 140, 10);
  kop->SetSectionAllowClick(1, false);
  // At x = 80 the pointer is over section 1 (50 to 109), which no longer allows clicks, so no
  // third entry appears.
  sim::Klik(*kop, 80, 10);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(log, (std::vector<std::string>{"klik 0", "klik 2"}));
}

TEST_F(HeaderControlTest, DraggingARightEdgeSizesTheSection) {
  // The press is one pixel inside the right edge of section 0, which grabs that edge. Moving 20
  // pixels makes the width 50 + 20 = 70, and the drag logs a resize without a click.
  sim::MuisNeer(*kop, 49, 10);
  sim::MuisBeweeg(*kop, 69, 10);
  sim::MuisLos(*kop, 69, 10);
  Application().ProcessAlleBerichten();
  EXPECT_EQ(kop->Section(0).Width, 70);
  EXPECT_EQ(log, (std::vector<std::string>{"maat 0 70"}));
  EXPECT_EQ(kop->SectionLeft(1), 70);
}

TEST_F(HeaderControlTest, AnOwnerDrawnSectionIsDrawnByTheEvent) {
  std::vector<int> getekend;
  kop->SetSectionOwnerDraw(1, true);
  kop->OnDrawSection = [&](THeaderControl* k, int s, const TRect& r, bool) {
    getekend.push_back(s);
    k->Canvas().Brush().Color = clRed;
    k->Canvas().FillRect(r);
  };
  TBitmap beeld(400, 30);
  kop->PaintTo(beeld.Canvas(), 0, 0);
  EXPECT_EQ(getekend, (std::vector<int>{1}));
  // Section 1 runs from 50 to 109, so x = 80 shows the handler's red while x = 20 lies in section
  // 0, which the control draws itself.
  EXPECT_EQ(beeld.Pixel(80, 15), clRed);
  EXPECT_NE(beeld.Pixel(20, 15), clRed);
}

TEST_F(HeaderControlTest, TheDrawGridDrawsEveryCellThroughItsEvent) {
  auto* grid = Create<TDrawGrid>(form);
  grid->SetParent(form);
  grid->SetBounds(0, 40, 300, 100);
  grid->SetColCount(3);
  grid->SetRowCount(2);
  // Without fixed columns and rows the count below is 3 x 2 = 6 ordinary cells.
  grid->SetFixedCols(0);
  grid->SetFixedRows(0);
  int cellen = 0;
  grid->OnDrawCell = [&](TObject*, int, int, const TRect&, TGridDrawState) { ++cellen; };
  // Captured by reference, so changing it later changes the handler's answer. While it is false
  // the handler refuses the new cell and Row stays 0.
  bool magKiezen = false;
  grid->OnSelectCell = [&](TObject*, int, int, bool& mag) { mag = magKiezen; };
  TBitmap beeld(300, 100);
  grid->PaintTo(beeld.Canvas(), 0, 0);
  EXPECT_EQ(cellen, 6);
  grid->SetRow(1);
  EXPECT_EQ(grid->Row(), 0);
  magKiezen = true;
  grid->SetRow(1);
  EXPECT_EQ(grid->Row(), 1);
}

}  // namespace
