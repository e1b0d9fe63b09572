// The breadth-first search for storage folders: order, patterns ignoring
// case, a folder loop through a link, an unreadable folder and Stop.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "import/ZoekOpslaggebieden.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

TEST(ZoekOpslaggebieden, PatternsIgnoreCase) {
  struct Geval {
    const char* naam;
    const char* patroon;
    bool past;
  };
  for (const Geval& g : {Geval{"uitschat.20", "UitSchat.20", true}, Geval{"UitSchat.200", "UitSchat.20", false},
                         Geval{"klant.a22A", "*.A22a", true}, Geval{"klant.A22a.bak", "*.A22a", false},
                         Geval{".A22a", "*.A22a", true}, Geval{"klantA22a", "*.A22a", false}}) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(PastOpBestandsPatroon(g.naam, g.patroon), g.past);
  }
}

TEST(ZoekOpslaggebieden, BreadthFirstWithoutFollowingLinks) {
  const std::string start = testsupport::NieuweMap("zoek");
  fs::create_directories(start + "/a/diep");
  fs::create_directories(start + "/b");
  testsupport::SchrijfBestand(start + "/a/diep/x.A22A", "");
  testsupport::SchrijfBestand(start + "/b/y.a22a", "");
  testsupport::SchrijfBestand(start + "/z.A21a", "");
  // A loop back to the start.
  fs::create_directory_symlink(start, start + "/a/terug");
  std::vector<std::string> bezocht;
  const std::vector<std::string> gevonden =
      ZoekOpslaggebieden(start, "*.A22a", [&](const std::string& m) { bezocht.push_back(m); });
  EXPECT_EQ(gevonden, (std::vector<std::string>{start + "/b/", start + "/a/diep/"}));
  EXPECT_EQ(bezocht, (std::vector<std::string>{start + "/", start + "/a/", start + "/b/", start + "/a/diep/"}));

  // Stop during the first folder ends the search.
  bezocht.clear();
  EXPECT_TRUE(ZoekOpslaggebieden(start + "/", "*.A22a", [&](const std::string& m) {
                bezocht.push_back(m);
                StopZoeken = 1;
              }).empty());
  EXPECT_EQ(bezocht.size(), 1u);
  StopZoeken = 0;

  // A start folder that cannot be read gives nothing.
  EXPECT_TRUE(ZoekOpslaggebieden(start + "/geen", "*.A22a").empty());
}
