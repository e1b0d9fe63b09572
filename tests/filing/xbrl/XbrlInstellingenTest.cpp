/*
 * Checks that an ini file without own values gives the defaults, and that values from a file are
 * brought into a fixed form.
 */
#include <gtest/gtest.h>

#include "filing/xbrl/XbrlInstellingen.h"
#include "platform/core/IniFile.h"
#include "tests/support/TestSupport.h"

TEST(XbrlInstellingen, ReadFromTheSettingsWithThePublishedDefaults) {
  const TXbrlInstellingen standaard;
  std::string map = testsupport::NieuweMap("xbrlini");
  {
    platform::TIniFile ini(map + "/leeg.ini");
    LeesXbrlInstellingen(ini);
    EXPECT_EQ(XbrlInstellingen().TaxonomieBasis, "http://www.nltaxonomie.nl");
    EXPECT_EQ(XbrlInstellingen().SchemeHost, "www.belastingdienst.nl");
  }
  {
    platform::TIniFile ini(map + "/eigen.ini");
    ini.WriteString("Xbrl", "TaxonomieBasis", "https://taxo.example.nl/");
    ini.WriteString("Xbrl", "SchemeHost", "https://id.example.nl");
    LeesXbrlInstellingen(ini);
    EXPECT_EQ(XbrlInstellingen().TaxonomieBasis, "https://taxo.example.nl");
    EXPECT_EQ(XbrlInstellingen().SchemeHost, "id.example.nl");
  }
  // The settings are shared by the whole process, so later tests need the defaults back.
  XbrlInstellingen() = standaard;
}
