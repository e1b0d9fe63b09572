/*
 * Pins down how path texts are taken apart, completed and validated. The functions are called with
 * text alone and compared with the expected text or verdict, so no file or folder has to exist.
 */
#include <gtest/gtest.h>

#include "framework/core/PadTeksten.h"

namespace {

struct Geval {
  const char* in;
  const char* uit;
};

// The helpers keep their contracts with "/" as the separator; ":" is an
// ordinary character, since Linux has no drive letters.
TEST(PadTeksten, MetBackslash) {
  for (auto g : std::initializer_list<Geval>{{"/data", "/data/"},
                                             {"/data/", "/data/"},
                                             {"Data", "/Data/"},  // a relative path is made to start at the root
                                             {"//server/share", "//server/share/"},
                                             {"C:", "/C:/"},      // no drive letter
                                             {"/", "/"},
                                             {"", ""}})
    EXPECT_EQ(MetBackslash(g.in), g.uit) << g.in;
  // At most one closing slash is removed, so "/data//" keeps one.
  EXPECT_EQ(ZonderBackslash("/data/"), "/data");
  EXPECT_EQ(ZonderBackslash("/data//"), "/data/");
  EXPECT_EQ(ZonderBackslash("/data"), "/data");
}

TEST(PadTeksten, ExtensionAndName) {
  // Only a dot after the last slash counts, so "map.b/rapport" has no extension, and of several
  // dots the last one decides.
  for (auto g : std::initializer_list<Geval>{{"rapport.pdf", "pdf"},
                                             {"map.b/rapport", ""},
                                             {"rapport.", ""},
                                             {"/a/b.tar.gz", "gz"},
                                             {"a:b.txt", "txt"},
                                             {"", ""}})
    EXPECT_EQ(BestandsExtensie(g.in), g.uit) << g.in;
  // The extension is cut at 255 characters, as is the file name further down.
  EXPECT_EQ(BestandsExtensie("a." + std::string(300, 'x')).size(), 255u);
  // A name that starts with its only dot is all extension: "/a/.profiel" leaves just the folder.
  for (auto g : std::initializer_list<Geval>{{"/a.b/c", "/a.b/c"},
                                             {"/a/b.txt", "/a/b"},
                                             {"rapport.", "rapport"},
                                             {"/a/.profiel", "/a/"}})
    EXPECT_EQ(ZonderExtensie(g.in), g.uit) << g.in;
  // The folder keeps its closing slash, so MapVanPad followed by BestandsNaam gives the path back,
  // as "/a/b/" and "c.txt" do.
  for (auto g : std::initializer_list<Geval>{{"/a/b/c.txt", "/a/b/"}, {"/a/b/", "/a/b/"}, {"c.txt", ""}, {"/", "/"}})
    EXPECT_EQ(MapVanPad(g.in), g.uit) << g.in;
  for (auto g : std::initializer_list<Geval>{{"/a/b/c.txt", "c.txt"}, {"/a/b/", ""}, {"c:d.txt", "c:d.txt"}})
    EXPECT_EQ(BestandsNaam(g.in), g.uit) << g.in;
  EXPECT_EQ(BestandsNaam("/" + std::string(300, 'n')).size(), 255u);
}

TEST(PadTeksten, IsGeldigPad) {
  // A double slash is accepted at the very start, as in "//server/share/map", but not further on.
  // Control characters such as tab and 0x7F are refused; spaces and accented letters are fine.
  struct {
    const char* pad;
    bool geldig;
  } gevallen[] = {
      {"/a//b", false},        {"/a:b", false},           {"/a/b?", false},      {"/a/*", false},
      {"/a\\b", false},        {"/a|b", false},           {"/a\"b", false},      {"/a<b>", false},
      {"", false},             {"/a\tb", false},          {"/a\x7F", false},
      {"//server/share/map", true},  {"/data/Cliënten 2022/", true},  {"relatief/map", true},
  };
  for (auto& g : gevallen) EXPECT_EQ(IsGeldigPad(g.pad), g.geldig) << g.pad;
}

TEST(PadTeksten, DriveParts) {
  EXPECT_EQ(DubbelePunt(""), "");
  EXPECT_EQ(DubbelePunt("X"), ":");
  EXPECT_EQ(StationMetBackslash("/"), "/");
  EXPECT_EQ(StationMetBackslash(""), "");
  // Exactly one slash ends up between the parts whether neither lacks it or only one has it, and
  // an empty first part adds none.
  EXPECT_EQ(VoegSamen("/a/", "b"), "/a/b");
  EXPECT_EQ(VoegSamen("/a", "/b"), "/a/b");
  EXPECT_EQ(VoegSamen("", "b"), "b");
}

}  // namespace
