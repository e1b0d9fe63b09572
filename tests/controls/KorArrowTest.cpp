#include "controls/KorArrow.h"

#include <gtest/gtest.h>

#include "tests/controls/Formulier.h"

using namespace platform;
using testcontrols::Formulier;

TEST(KorArrow, SizeRulesKeepTheRightEnd) {
  Formulier f;
  auto* a = f.Maak<TKorArrow>(100, 20);
  EXPECT_EQ(a->Width(), 50);
  EXPECT_EQ(a->Height(), 25);
  EXPECT_EQ(a->LineSize(), 2);
  EXPECT_EQ(a->HeadSize(), 4);
  EXPECT_EQ(a->LineColor(), clBlack);
  EXPECT_EQ(a->Eind(), 150);
  a->SetEind(200);
  EXPECT_EQ(a->Left(), 150);
  EXPECT_EQ(a->Eind(), 200);
  a->SetLineSize(1);
  EXPECT_EQ(a->LineSize(), 2);
  a->SetLineSize(3);
  a->SetHeadSize(1);
  EXPECT_EQ(a->HeadSize(), 6);
  a->SetHeadSize(0);  // ignored
  EXPECT_EQ(a->HeadSize(), 6);
  a->SetHeadSize(9);
  EXPECT_EQ(a->HeadSize(), 9);
  a->SetBestFit(true);
  EXPECT_FALSE(a->BestFit());
  // Left and right arrows are as high as the head, up and down ones as wide;
  // the right end stays put.
  a->SetArrowStyle(arRight);
  EXPECT_EQ(a->Height(), 18);
  EXPECT_EQ(a->Width(), 50);
  a->SetArrowStyle(arUp);
  EXPECT_EQ(a->Width(), 18);
  EXPECT_EQ(a->Eind(), 200);
  EXPECT_EQ(a->Left(), 182);
  // Every other style is at least as large as the head's square.
  a->SetArrowStyle(arDownRight);
  a->SetBounds(a->Left(), a->Top(), 5, 5);
  a->SetBestFit(true);
  EXPECT_EQ(a->Width(), 18);
  EXPECT_EQ(a->Height(), 18);
}

namespace {

struct Pixel {
  int x, y;
  bool lijn;
};

}  // namespace

TEST(KorArrow, ShaftAndHeadArePainted) {
  Formulier f;
  auto* a = f.Maak<TKorArrow>(20, 20);
  a->SetBounds(20, 20, 60, 40);
  a->SetLineColor(clRed);
  f.Toon();
  // Down then right: the shaft (4,0)-(4,36)-(52,36), the head pointing right
  // in the square (52,32)-(60,40) shrunk by one: (53,33) (59,36) (53,39).
  auto b = f.Beeld();
  const Pixel pixels[] = {
      {4, 2, true},   {4, 30, true},   {20, 36, true},  {50, 36, true},  {54, 36, true},  {57, 36, true},
      {20, 20, false}, {10, 10, false}, {20, 30, false}, {58, 33, false}, {58, 39, false}, {30, 39, false},
  };
  for (const Pixel& p : pixels)
    EXPECT_EQ(b->Pixel(20 + p.x, 20 + p.y) == clRed, p.lijn) << p.x << "," << p.y;
  // Left: the shaft along y = h from the right edge, the head at the top left.
  a->SetArrowStyle(arLeft);
  a->SetBounds(20, 20, 60, 8);
  b = f.Beeld();
  const Pixel links[] = {{30, 4, true}, {58, 4, true}, {3, 4, true}, {6, 2, true}, {30, 0, false}, {1, 1, false}};
  for (const Pixel& p : links)
    EXPECT_EQ(b->Pixel(20 + p.x, 20 + p.y) == clRed, p.lijn) << p.x << "," << p.y;
}
