/*
 * Pins the two tables behind the VA income-tax message: elements with ids 8001 to 8292 and data
 * types with indexes 1 to 152, both numbered without gaps. An element points to its parent by id
 * and to its data type by index, with 0 for none. The tests fix the numbering first, then single
 * answers through TVAIB_Custom, and at last walk the tables to recompute counted columns such as
 * order, depth and number of children.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "filing/xbrl/VAIB_Custom.h"
#include "filing/xbrl/XbrlDefs_VAIB.h"
#include "platform/core/Exceptions.h"

TEST(VaIbDefs, TablesHoldEveryIdAndIndexInOrder) {
  ASSERT_EQ(VaIbElementen().size(), 292u);
  ASSERT_EQ(VaIbDataTypes().size(), 152u);
  for (size_t i = 0; i < VaIbElementen().size(); ++i) EXPECT_EQ(VaIbElementen()[i].Id, 8001 + static_cast<int>(i));
  for (size_t i = 0; i < VaIbDataTypes().size(); ++i) EXPECT_EQ(VaIbDataTypes()[i].Index, 1 + static_cast<int>(i));
  EXPECT_EQ(VaIbDataType(24).ItemTypeName, "anstring14VItemType");
  EXPECT_EQ(VaIbDataType(144).ItemTypeName, "gYearItemType");
  EXPECT_EQ(VaIbDataType(152).ItemTypeName, "tokenItemType");
}

TEST(VaIbDefs, AnswersOfTheElementSource) {
  TVAIB_Custom td;
  EXPECT_EQ(td.GetId(8001), 8001);
  EXPECT_EQ(td.GetName(8291), "bd-i:TaxationElsewhereLimitedRatePercentage");
  EXPECT_EQ(td.GetDataKind(8291), dkPercentage);
  EXPECT_TRUE(td.IsMandatory(8291));
  EXPECT_FALSE(td.IsMandatory(8168));
  // The chain 8224, 8223, 8217 ends in 0, the parent of a top-level element, so 8224 stands at
  // depth 3.
  EXPECT_EQ(td.GetParent(8224), 8223);
  EXPECT_EQ(td.GetParent(8223), 8217);
  EXPECT_EQ(td.GetParent(8217), 0);
  EXPECT_EQ(td.GetDataKind(8201), dkTuple);
  EXPECT_EQ(td.GetDataType(8201), 0);
  EXPECT_EQ(td.GetMaxOccurs(8201), 99);
  EXPECT_EQ(td.GetName(8051), "bd-i-ext1:DoublePosition");
  EXPECT_EQ(td.GetName(8207), "bd-t-ext2:TaxationElsewhereBox1IncomeOtherExemptionMethodSpecification");
  EXPECT_EQ(td.GetName(8231), "nl-cd:PostalCodeNL");
  EXPECT_EQ(td.GetLabel(8231), "PostalCodeNL");
  EXPECT_EQ(td.GetCubes(8137), "uUvV");
  EXPECT_EQ(td.GetCubes(8274), "Aw");
  EXPECT_EQ(td.GetCubes(8290), "w");
  EXPECT_EQ(td.GetCubes(8155), "A");
  EXPECT_EQ(td.GetOrder(8203), 2);
  EXPECT_EQ(td.GetDataTypeRec(td.GetDataType(8231)).ItemTypeName, "nlzipItemType");
  EXPECT_EQ(td.GetDataTypeRec(td.GetDataType(8182)).ItemTypeName, "anstring14VItemType");
}

TEST(VaIbDefs, IdsOutsideTheTablesAreRangeErrors) {
  TVAIB_Custom td;
  // 8000 and 8293 lie just outside the table on either side; 2000 is an id of the corporate-tax
  // taxonomy, which this table must not answer.
  for (int id : {0, 8000, 8293, -1, 2000})
    EXPECT_THROW(td.GetName(id), platform::ERangeError) << id;
  EXPECT_THROW(td.GetParent(8293), platform::ERangeError);
  EXPECT_THROW(td.IsMandatory(0), platform::ERangeError);
  // Index 0 is the data type of a tuple, so a caller has to rule out a tuple before asking for the
  // record.
  EXPECT_THROW(td.GetDataTypeRec(0), platform::ERangeError);
  EXPECT_THROW(td.GetDataTypeRec(153), platform::ERangeError);
}

// AddFact silently refuses a fact of an element without data type in a
// verified cube: every element that is not a tuple must have one.
TEST(VaIbDefs, EveryItemHasADataTypeAndNoTupleHasOne) {
  for (const TXbrlRecord& r : VaIbElementen()) {
    if (r.DataKind == dkTuple) {
      EXPECT_EQ(r.DataType, 0) << r.Id;
    } else {
      EXPECT_GE(r.DataType, 1) << r.Id;
      EXPECT_LE(r.DataType, 152) << r.Id;
    }
  }
}

TEST(VaIbDefs, TupleStructureAndCountedColumns) {
  std::map<int, int> kinderen, volgorde;
  int tuples = 0;
  for (const TXbrlRecord& r : VaIbElementen()) {
    if (r.Parent != 0) ++kinderen[r.Parent];
    // Order counts from 1 among the children of one parent, in table order. Top-level elements
    // share the counter of parent 0, so 8200, after 199 others, has order 200.
    EXPECT_EQ(r.Order, ++volgorde[r.Parent]) << r.Id;
    int diepte = 1;
    for (int p = r.Parent; p != 0; p = VaIbElement(p).Parent) {
      EXPECT_EQ(VaIbElement(p).TupleFlag, 1) << r.Id;  // a parent is a tuple
      ++diepte;
    }
    EXPECT_EQ(r.Depth, diepte) << r.Id;
    EXPECT_EQ(r.MinOccurs, r.MandatoryFlag) << r.Id;
    EXPECT_EQ(r.PeriodFlag, 0) << r.Id;  // no instant context in this message
    bool tuple = r.DataKind == dkTuple;
    EXPECT_EQ(r.TupleFlag, tuple ? 1 : 0) << r.Id;
    EXPECT_EQ(r.MaxOccurs, tuple ? 99 : 1) << r.Id;
    std::string_view prefix = r.Name.substr(0, r.Name.find(':'));
    if (tuple) EXPECT_TRUE(prefix == "bd-t" || prefix == "bd-t-ext2") << r.Name;
    else EXPECT_TRUE(prefix == "bd-i" || prefix == "bd-i-ext1" || prefix == "bd-i-ext2" || prefix == "nl-cd") << r.Name;
    EXPECT_FALSE(r.Label.empty()) << r.Id;
    tuples += tuple;
  }
  EXPECT_EQ(tuples, 22);
  // This needs a second pass, since a child may stand after its parent in the table. An id that is
  // no parent gets a fresh 0 from the map, so items must have no children.
  for (const TXbrlRecord& r : VaIbElementen()) EXPECT_EQ(r.Children, kinderen[r.Id]) << r.Id;
  EXPECT_EQ(VaIbElement(8217).Children, 7);
  EXPECT_EQ(VaIbElement(8229).Children, 6);
  EXPECT_EQ(VaIbElement(8230).Depth, 3);
  for (int id = 8001; id <= 8200; ++id) EXPECT_EQ(VaIbElement(id).Parent, 0) << id;
}

TEST(VaIbDefs, DataTypeRecords) {
  std::map<int, int> perKind;
  for (const TDataTypeRec& r : VaIbDataTypes()) ++perKind[r.DataKind];
  // The counts add up to 152, the whole table. Comparing complete maps also fails on a kind that
  // is not listed, such as a tuple.
  EXPECT_EQ(perKind, (std::map<int, int>{{dkTekst, 97}, {dkBedrag, 10}, {dkGetal, 22}, {dkJaNee, 1},
                                         {dkPercentage, 3}, {dkDatum, 4}, {dkDecimaal, 15}}));
  // A type has either a range in Min and Max or a fixed length in Exact, and the unused columns
  // are 0. For nlzipItemType all three are 0.
  struct {
    const char* Naam;
    int Min, Max, Exact;
  } lengtes[] = {
      {"anstring14VItemType", 1, 14, 0}, {"anstring12FItemType", 0, 0, 12}, {"string24ItemType", 1, 24, 0},
      {"string100000ItemType", 1, 65535, 0}, {"imageItemType", 0, 65535, 0},
      {"chamberOfCommerceRegistrationNumberItemType", 0, 0, 8}, {"emailItemType", 6, 254, 0},
      {"booleanItemType", 0, 0, 1}, {"nlzipItemType", 0, 0, 0},
  };
  for (const auto& l : lengtes) {
    const TDataTypeRec* r = nullptr;
    for (const TDataTypeRec& t : VaIbDataTypes())
      if (t.ItemTypeName == l.Naam) r = &t;
    // Leaves the test before r is dereferenced when the name is not in the table.
    ASSERT_NE(r, nullptr) << l.Naam;
    EXPECT_EQ(r->MinLength, l.Min) << l.Naam;
    EXPECT_EQ(r->MaxLength, l.Max) << l.Naam;
    EXPECT_EQ(r->ExactLength, l.Exact) << l.Naam;
  }
  for (const TDataTypeRec& r : VaIbDataTypes()) {
    EXPECT_TRUE(r.Schema == "bd-types" || r.Schema == "nl-types" || r.Schema == "xbrli") << r.Index;
    EXPECT_EQ(r.BaseType.substr(0, 6), "xbrli:") << r.Index;
    EXPECT_EQ(r.ItemTypeName.substr(r.ItemTypeName.size() - 8), "ItemType") << r.Index;
  }
  EXPECT_EQ(VaIbDataType(56).TotalDigits, 10);  // nonNegativeInteger10V
  int gebruik = 0;
  for (const TDataTypeRec& r : VaIbDataTypes()) gebruik += r.Gebruik;
  // Each item uses one data type and a tuple none, so the use counts add up to 270. Only the sum
  // is checked, not the count of a single record.
  EXPECT_EQ(gebruik, 292 - 22);
}
