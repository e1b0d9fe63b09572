/*
 * Checks the index errors of the two list classes and the ownership rule of the object list. Each
 * Item appends its number to the shared vrijgegeven vector when it is destroyed, so a test can
 * compare which items were freed and in what order, after clearing the vector first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/KorLijsten.h"

namespace {

std::vector<int> vrijgegeven;

class Item : public platform::TObject {
 public:
  explicit Item(int n) : n_(n) {}
  ~Item() override { vrijgegeven.push_back(n_); }

 private:
  int n_;
};

}  // namespace

TEST(KorLijsten, CheckedAccessNamesTheListAndTheIndex) {
  TKorObjectList lijst;
  for (int i = 0; i < 3; ++i) lijst.Add(new Item(i));
  try {
    lijst.Get(5);
    ADD_FAILURE() << "no error";
  } catch (const platform::EListError& e) {
    EXPECT_STREQ(e.what(), "TKorList Get: Fout op TKorObjectList. Index=5. Count=3");
  }
  TKorList gewoon;
  EXPECT_THROW(gewoon.Get(-1), platform::EListError);
  try {
    gewoon[0];
  } catch (const platform::EListError& e) {
    EXPECT_STREQ(e.what(), "TKorList Get: Fout op TKorList. Index=0. Count=0");
  }
}

TEST(KorLijsten, TheObjectListFreesWhatItHolds) {
  vrijgegeven.clear();
  {
    TKorObjectList lijst;
    for (int i = 0; i < 4; ++i) lijst.Add(new Item(i));
    lijst.Add(nullptr);
    lijst.Delete(1);
    EXPECT_EQ(vrijgegeven, (std::vector<int>{1}));
    // Deleting index 1 moved the later entries down, so the null that was added at index 4 now
    // sits at 3.
    lijst.Delete(3);  // a nil item: nothing to free
    EXPECT_EQ(lijst.Count(), 3);
    EXPECT_THROW(lijst.Delete(7), platform::EListError);
    lijst.Clear();  // last first
    EXPECT_EQ(vrijgegeven, (std::vector<int>{1, 3, 2, 0}));
    EXPECT_EQ(lijst.Count(), 0);
    lijst.Add(new Item(9));
  }
  EXPECT_EQ(vrijgegeven.back(), 9);  // the destructor clears
}
