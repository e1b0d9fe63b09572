/*
 * Checks that ToonDebug makes one non-modal debug window, owned by the form passed in, and uses it
 * again on a later call. DebugVenster gives null until the first call.
 */
#include <gtest/gtest.h>

#include "framework/DebugDlg.h"
#include "platform/Application.h"
#include "tests/support/TestFormulier.h"

using namespace platform;

TEST(DebugDlg, TheWindowIsMadeOnceAtTheTopLeftWithAnEmptyMemo) {
  testsupport::TTestFormulier f;
  f.Toon();
  EXPECT_EQ(DebugVenster(), nullptr);
  ToonDebug(f.form);
  TDebugDlg* d = DebugVenster();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->Visible());
  EXPECT_FALSE(d->IsModal());
  EXPECT_EQ(d->Caption(), "Debug");
  EXPECT_EQ(d->FormStyle(), fsStayOnTop);
  EXPECT_EQ(d->BorderIcons(), biSystemMenu | biMaximize);
  // At the top left (the window system may count its frame).
  EXPECT_LE(d->Left(), 0);
  EXPECT_LE(d->Top(), 0);
  EXPECT_TRUE(d->Memo->ReadOnly());
  EXPECT_EQ(d->Memo->Height(), 60);
  // Text and position are changed first, so that the second call has something to undo: it must
  // empty the memo and move the same window back to the top left.
  d->Memo->SetCaption("oud");
  d->SetBounds(200, 100, d->Width(), d->Height());
  ToonDebug(f.form);
  EXPECT_EQ(DebugVenster(), d);
  EXPECT_EQ(d->Memo->Caption(), "");
  EXPECT_LE(d->Left(), 0);
  EXPECT_EQ(d->Owner(), f.form);
}
