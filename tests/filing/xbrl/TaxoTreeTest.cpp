/*
 * Checks how a flat array of records with level numbers becomes a tree of TTaxoNode objects, how
 * TTaxdataCsv answers lookups by id from that tree, and what TXBRL_Custom needs before it can be
 * created. The tree tests load records into a root node and compare the child ids. The lookup test
 * fills its root with LoadRecords first and then hands it to TTaxdataCsv. The last test makes
 * cubes through the support helpers and reads the tax data and root they expose.
 */
#include <gtest/gtest.h>

#include "filing/xbrl/TaxDataCsv.h"
#include "platform/core/Exceptions.h"
#include "tests/filing/xbrl/XbrlTestSupport.h"

namespace {

// Ids in stored order, so one vector comparison checks both which children there are and their
// sequence.
std::vector<int> Kinderen(const TTaxoNode& n) {
  std::vector<int> ids;
  for (const auto& c : n.Children) ids.push_back(c->Id);
  return ids;
}

TTaxoRecordCsv R(int16_t id, int16_t level, std::string_view naam = "bd-i:X") { return Rec(id, level, naam, "L", 1); }

}  // namespace

TEST(TTaxoNode, LevelsBuildTheTree) {
  // Levels 1, 2, 3, 3, 2, 1: root -> A -> B -> (C, D), A -> E, and F at the top.
  const TTaxoRecordCsv t[] = {R(1, 1), R(2, 2), R(3, 3), R(4, 3), R(5, 2), R(6, 1)};
  TTaxoNode root;
  // The second argument is the index of the last record, not a count: 5 loads all six.
  root.LoadRecords(t, 5);
  EXPECT_EQ(Kinderen(root), (std::vector<int>{1, 6}));
  const TTaxoNode& a = *root.Children[0];
  EXPECT_EQ(Kinderen(a), (std::vector<int>{2, 5}));
  EXPECT_EQ(Kinderen(*a.Children[0]), (std::vector<int>{3, 4}));
  EXPECT_EQ(root.Find(4)->Parent->Id, 2);
}

TEST(TTaxoNode, AJumpGoesOneLevelDeeperAndLoadingReplaces) {
  const TTaxoRecordCsv t[] = {R(1, 1), R(2, 3), R(3, 2)};
  TTaxoNode root;
  root.LoadRecords(t, 2);
  EXPECT_EQ(Kinderen(root), (std::vector<int>{1, 3}));  // 3 (level 2) climbs from level 3 to the top
  // Record 2 skips from level 1 to 3 and still lands directly under record 1; no node fills the
  // missing level.
  EXPECT_EQ(Kinderen(*root.Children[0]), (std::vector<int>{2}));
  root.LoadRecords(t, 0);  // only record 0, the earlier nodes are gone
  EXPECT_EQ(Kinderen(root), (std::vector<int>{1}));
  EXPECT_TRUE(root.Children[0]->Children.empty());
}

TEST(TTaxoNode, LevelsBelowOneStayUnderTheRootAndLastIndexIsChecked) {
  const TTaxoRecordCsv t[] = {R(1, 2), R(2, 0), R(3, 1)};
  TTaxoNode root;
  root.LoadRecords(t, 2);
  EXPECT_EQ(Kinderen(root), (std::vector<int>{1, 2, 3}));
  // Three records end at index 2, so 3 must throw instead of reading past the array.
  EXPECT_THROW(root.LoadRecords(t, 3), platform::ERangeError);
}

TEST(TTaxdataCsv, AnswersFromTheTree) {
  const TTaxoRecordCsv t[] = {
      {2000, 0, 1, "bd-t:Tuple", "Een tuple", 0, 0, "", 0, "", 0},
      {2001, 2000, 2, "bd-i:Amount", "Bedrag", 0, 0, "", 0, "monetary", 2},
      {2001, 0, 1, "bd-i:Second", "Tweede", 0, 0, "", 0, "", 1},
  };
  TTaxoNode root;
  root.LoadRecords(t, 2);
  TTaxdataCsv td(root);
  EXPECT_EQ(td.GetId(2001), 2001);
  EXPECT_EQ(td.GetId(1999), 0);
  EXPECT_EQ(td.GetName(0), "Root");
  // Id 2001 occurs twice; the nested record under 2000 is met before the later one at the top.
  EXPECT_EQ(td.GetName(2001), "bd-i:Amount");  // the first in depth-first order
  EXPECT_EQ(td.GetName(1999), "");
  EXPECT_EQ(td.GetLabel(2001), "Bedrag");
  EXPECT_EQ(td.GetDataKind(2001), 2);
  EXPECT_EQ(td.GetDataType(2001), 2);
  EXPECT_EQ(td.GetDataType(1999), 0);
  EXPECT_EQ(td.GetParent(2001), 2000);
  EXPECT_EQ(td.GetParent(2000), 0);
  // A top-level record and an unknown id both give 0, so a caller can't tell them apart by parent.
  EXPECT_EQ(td.GetParent(1999), 0);
  EXPECT_FALSE(td.IsInstant(2001));
  EXPECT_FALSE(td.IsMandatory(2001));
  EXPECT_EQ(td.GetCubes(2001), "");
  EXPECT_EQ(td.GetMaxOccurs(2001), 1);
  try {
    td.GetDataTypeRec(1);
    ADD_FAILURE();
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "GetDataTypeRec is niet beschikbaar");
  }
  try {
    td.GetOrder(2001);
    ADD_FAILURE();
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "GetOrder is niet beschikbaar");
  }
}

namespace {

// Concrete just enough to be created; its DefineTaxData sets no element source, which is what
// makes the creation fail.
class TZonderBron : public TXBRL_Custom {
 public:
  using TXBRL_Custom::TXBRL_Custom;
  bool Build() override { return true; }

 protected:
  void DefineTaxData() override {}
};

}  // namespace

TEST(TXBRL_Custom, CreationNeedsAnElementSource) {
  try {
    MaakCube<TZonderBron>('Q');
    ADD_FAILURE();
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "TXBRL_Custom.Create: Zie DefineTaxData. Cube is onbekend =[Q].");
  }
  auto cube = TestCube('C', {}, "Decl", nullptr);
  EXPECT_EQ(cube->TaxData().CubeLetter(), 'C');
  EXPECT_EQ(cube->TaxData().Cube(), cube.get());
  EXPECT_EQ(cube->TaxoRoot().Name, "Root");
  EXPECT_TRUE(cube->AllItems);
}
