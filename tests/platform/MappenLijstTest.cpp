/*
 * Walks a folder list into a subfolder and back by double clicks in a newly made folder, then
 * links a drive combo box to it and checks that the combo shows that folder's drive.
 */
#include <gtest/gtest.h>

#include "platform/core/Drives.h"
#include "platform/FileCtrl.h"
#include "platform/core/Files.h"
#include "platform/Forms.h"
#include "tests/support/TestSupport.h"

using namespace platform;

TEST(DirectoryListBox, ADoubleClickOpensTheChosenFolderAndTheDriveComboFollows) {
  std::string vorige = HuidigeMap();
  std::string wortel = testsupport::NieuweMap("lijst");
  std::string fout;
  ASSERT_TRUE(MaakMappen(wortel + "/sub", fout));
  auto* form = Create<TForm>(nullptr);
  auto* l = Create<TDirectoryListBox>(form);
  l->SetParent(form);
  l->SetDirectory(wortel);
  // The list reports the resolved path, so the comparisons use that instead of the path as given.
  std::string echt = ReeelPad(wortel);
  l->SetItemIndex(l->Count() - 1);
  l->Click();  // a single click only chooses
  EXPECT_EQ(l->Directory(), echt);
  l->DblClick();
  EXPECT_EQ(l->Directory(), echt + "/sub");
  EXPECT_EQ(l->Items()[l->ItemIndex()], "sub");
  // The entry above the open folder is its parent, so this goes back up.
  l->SetItemIndex(l->ItemIndex() - 1);
  l->DblClick();
  EXPECT_EQ(l->Directory(), echt);
  auto* c = Create<TDriveComboBox>(form);
  c->SetParent(form);
  c->DirList = l;
  EXPECT_EQ(c->Drive(), StationVan(echt));
  EXPECT_GE(c->Items().IndexOf("/"), 0);
  form->Free();
  int f = 0;
  // Puts back the current folder saved at the start, so later tests do not depend on this one.
  ZetHuidigeMap(vorige, f);
}
