/*
 * Checks four separate services: clipboard text, the screen cursor, the lock on window updates and
 * MulDiv. The cursor and the lock are shared state, so their tests end by putting them back.
 */
#include <gtest/gtest.h>

#include "platform/Clipboard.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "platform/core/Types.h"

using namespace platform;

TEST(Diensten, ClipboardTextComesBackWithCrLfLineBreaks) {
  // The pair \n\r counts as one line break, not two, so five words come back with four breaks.
  Clipboard().SetAsText("één\r\ntwee\ndrie\n\rvier\rvijf");
  EXPECT_TRUE(Clipboard().HasText());
  EXPECT_EQ(Clipboard().AsText(), "één\r\ntwee\r\ndrie\r\nvier\r\nvijf");
  Clipboard().SetAsText("€ 12,50");
  EXPECT_EQ(Clipboard().AsText(), "\x80 12,50");
}

TEST(Diensten, TheScreenCursorTakesTheBusyCursorAndGoesBack) {
  Screen().SetCursor(crBezig);
  EXPECT_EQ(Screen().Cursor(), crBezig);
  Screen().SetCursor(crHourGlass);
  EXPECT_EQ(Screen().Cursor(), crHourGlass);
  Screen().SetCursor(crDefault);
  EXPECT_EQ(Screen().Cursor(), crDefault);
}

TEST(Diensten, OneWindowAtATimeCanBeLockedForUpdates) {
  auto* a = Create<TForm>(nullptr);
  auto* b = Create<TForm>(nullptr);
  EXPECT_TRUE(LockWindowUpdate(a->Handle()));
  EXPECT_FALSE(LockWindowUpdate(b->Handle()));
  EXPECT_TRUE(LockWindowUpdate(0));
  EXPECT_TRUE(LockWindowUpdate(b->Handle()));
  b->Free();  // a locked window that goes away releases the lock
  EXPECT_TRUE(LockWindowUpdate(a->Handle()));
  EXPECT_TRUE(LockWindowUpdate(0));
  a->Free();
}

TEST(Diensten, MulDivRoundsHalfAwayFromZeroAndGivesMinusOneForZero) {
  // 768 / 72 = 10.67 gives 11, and 960 / 72 = 13.33 gives 13.
  EXPECT_EQ(MulDiv(8, 96, 72), 11);
  EXPECT_EQ(MulDiv(8, 120, 72), 13);
  EXPECT_EQ(MulDiv(1, 1, 2), 1);
  EXPECT_EQ(MulDiv(-1, 1, 2), -1);
  EXPECT_EQ(MulDiv(5, 3, 0), -1);
  // The product, 4000000000, does not fit in a signed 32-bit integer, so the intermediate result
  // must be wider.
  EXPECT_EQ(MulDiv(2000000000, 2, 4), 1000000000);
}
