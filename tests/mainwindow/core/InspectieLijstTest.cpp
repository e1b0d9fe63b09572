// The offices' overview: the cell texts and the keys a header click sorts on.
#include "mainwindow/core/InspectieLijst.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TInspectie Kantoor(int32_t code, std::string_view postbus = "58944", std::string_view antwoord = "45637") {
  return {code, "Hoorn", "pO", "Nieuwe Steen 4", "1625 HV", postbus, "1040 EE", antwoord, "1040 VE", "",
          "Amsterdam", "Hoorn NH", "IB VPB"};
}

struct CelGeval {
  TInspectie kantoor;
  int kolom;
  std::string cel;
  std::string sleutel;
};

TEST(InspectieLijstTest, CellTextAndSortKeyOfEachColumn) {
  const std::vector<CelGeval> gevallen = {
      // The code right-aligned in the cell; the key sorts it as a number.
      {Kantoor(7), 0, "    7", "007"},
      {Kantoor(23), 0, "  23", "023"},
      {Kantoor(130), 0, "130", "130"},
      {Kantoor(130), 1, "Hoorn", "hoorn"},
      {Kantoor(130), 2, "pO", "po"},
      {Kantoor(130), 3, "Nieuwe Steen 4", "nieuwe steen 4"},
      {Kantoor(130), 4, "1625 HV", "1625 hv"},
      {Kantoor(130), 5, "Hoorn NH", "hoorn nh"},
      // The PO box and the reply number right-aligned; the key keeps them as stored.
      {Kantoor(130), 6, "    58944", "58944"},
      {Kantoor(130, " 12 "), 6, std::string(10, ' ') + "12", " 12 "},
      {Kantoor(130, "123456"), 6, "123456", "123456"},
      {Kantoor(130, "", ""), 6, "", ""},
      {Kantoor(130), 7, "1040 EE", "1040 ee"},
      {Kantoor(130, "58944", "456"), 8, std::string(8, ' ') + "456", "456"},
      {Kantoor(130), 9, "1040 VE", "1040 ve"},
      {Kantoor(130), 10, "Amsterdam", "amsterdam"},
  };
  for (const CelGeval& g : gevallen) {
    SCOPED_TRACE("code " + std::to_string(g.kantoor.Code) + " kolom " + std::to_string(g.kolom));
    EXPECT_EQ(inspectielijst::Celtekst(g.kantoor, g.kolom), g.cel);
    EXPECT_EQ(inspectielijst::SorteerSleutel(g.kantoor, g.kolom), g.sleutel);
  }
}

TEST(InspectieLijstTest, NumberPaddingByLength) {
  const std::vector<std::pair<std::string, std::string>> gevallen = {
      {"1", "1"},        {"12", std::string(10, ' ') + "12"}, {"123", std::string(8, ' ') + "123"},
      {"1234", std::string(6, ' ') + "1234"}, {" 12345", std::string(4, ' ') + "12345"}, {"", ""},
  };
  for (const auto& [in, uit] : gevallen) EXPECT_EQ(inspectielijst::Nummer(in), uit) << in;
}

}  // namespace
