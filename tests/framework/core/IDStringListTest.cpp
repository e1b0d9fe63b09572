/*
 * Checks that a string list keeps an integer id with each line through insertion, deletion,
 * clearing and sorting. A line without an id, or an index outside the list, reads as id 0.
 */
#include <gtest/gtest.h>

#include "framework/core/IDStringList.h"

TEST(TIDstringlist, LinesKeepTheirIds) {
  TIDstringlist lijst;
  EXPECT_EQ(lijst.AddID("een", 1), 0);
  EXPECT_EQ(lijst.Add("zonder"), 1);
  EXPECT_EQ(lijst.AddID("drie", 3), 2);
  // Inserting at 0 moves the other lines up by one, so id 3 goes from index 2 to index 3.
  lijst.Insert(0, "nul");
  EXPECT_EQ(lijst.GetID(0), 0);
  EXPECT_EQ(lijst.GetID(1), 1);
  EXPECT_EQ(lijst.GetID(2), 0);
  EXPECT_EQ(lijst.GetID(3), 3);
  EXPECT_EQ(lijst.GetID(4), 0);
  EXPECT_EQ(lijst.GetID(-1), 0);
  lijst.Delete(1);
  EXPECT_EQ(lijst.Count(), 3);
  EXPECT_EQ(lijst[2], "drie");
  EXPECT_EQ(lijst.GetID(2), 3);
  lijst.Delete(7);  // a bad index does nothing
  EXPECT_EQ(lijst.Count(), 3);
  lijst.Clear();
  EXPECT_EQ(lijst.Count(), 0);
  EXPECT_EQ(lijst.GetID(0), 0);
  lijst.AddID("weer", 9);
  EXPECT_EQ(lijst.GetID(0), 9);
}

TEST(TIDstringlist, SortedWithoutDuplicatesKeepsTheFirstId) {
  TIDstringlist lijst;
  lijst.AddID("c", 3);
  lijst.AddID("a", 1);
  lijst.AddID("c", 30);
  lijst.Duplicates = false;
  lijst.SetSorted(true);
  // Sorting moves the ids with their lines; the later "c" was dropped.
  ASSERT_EQ(lijst.Count(), 2);
  EXPECT_EQ(lijst[0], "a");
  EXPECT_EQ(lijst.GetID(0), 1);
  EXPECT_EQ(lijst.GetID(1), 3);
  EXPECT_EQ(lijst.AddID("b", 2), 1);
  // "c" already stands at index 2, so the add returns 2 and id 99 does not replace 3.
  EXPECT_EQ(lijst.AddID("c", 99), 2);
  EXPECT_EQ(lijst.GetID(2), 3);
  int i = -1;
  EXPECT_TRUE(lijst.Find("b", i));
  EXPECT_EQ(lijst.GetID(i), 2);
}
