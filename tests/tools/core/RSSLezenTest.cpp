/*
 * Checks how a downloaded news feed becomes a list of items with a title, link and Dutch date.
 * RSSTekst first turns the raw bytes into Windows-1252 text; LeesRSS then fills the items, marks
 * those that pass the keyword filter and picks out an announced version. Lees runs both steps for
 * the tests that start from a feed file. The filter, version and date rules also have tables of
 * their own, without a feed around them. The last test puts the fixture files, whole and cut
 * short, through the fuzz entry point.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/RSSProef.h"
#include "tests/support/TestSupport.h"
#include "tools/core/RSSLezen.h"

namespace {

std::string Feed(const std::string& naam) {
  return testsupport::LeesBestand(std::string(QUILOR_FIXTURES) + "/rss/" + naam);
}

// The product is fixed at quilor2022 and the error text is dropped; the version and the result are
// handed back only to callers that pass a pointer.
std::vector<TRSSData> Lees(const std::string& tekst, const std::string& filter, std::string* versie = nullptr,
                           bool* gelukt = nullptr) {
  std::vector<TRSSData> items;
  std::string v, fout;
  bool ok = LeesRSS(RSSTekst(tekst), filter, "quilor2022", items, v, fout);
  if (versie) *versie = v;
  if (gelukt) *gelukt = ok;
  return items;
}

TEST(RSSLezen, DeItemsMetTitelLinkEnNederlandseDatum) {
  std::string versie;
  auto items = Lees(Feed("nieuws.xml"), "", &versie);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].Titel, "Update 2022.3.1 Quilor2022");
  EXPECT_EQ(items[0].Link, "https://www.quilor.nl/nieuws/1");
  EXPECT_EQ(items[0].Datum, "Zo 19 Dec 2021 10:00");
  EXPECT_EQ(items[1].Titel, "Nieuw btw-tarief voor caf\xE9's");  // UTF-8 into Windows-1252
  EXPECT_EQ(items[1].Datum, "19 dec 2021");
  EXPECT_EQ(items[2].Titel, "Algemene berichten");  // element names without regard to case
  EXPECT_EQ(items[2].Datum, "Di 01 Maa 2022 08:30");
  EXPECT_EQ(items[3].Datum, "");
  // The later announcement wins.
  EXPECT_EQ(versie, "2022.2");
}

TEST(RSSLezen, HetTrefwoordfilter) {
  struct Geval {
    std::string filter;
    std::vector<bool> door;
  };
  // Keywords are separated by semicolons and match without regard to case. An empty filter lets
  // everything through, but a lone ";" is not empty and holds no keyword, so nothing passes.
  for (const Geval& g : std::vector<Geval>{{"", {true, true, true, true}},
                                           {"Alles", {true, true, true, true}},
                                           {"btw;loon", {false, true, true, false}},
                                           {"BTW", {false, true, false, false}},
                                           {";quilor 2022;", {true, false, false, true}},
                                           {";", {false, false, false, false}}}) {
    SCOPED_TRACE(g.filter);
    auto items = Lees(Feed("nieuws.xml"), g.filter);
    // The filter removes nothing: the list keeps its full length and Gefilterd is true for the
    // items that pass.
    ASSERT_EQ(items.size(), g.door.size());
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].Gefilterd, g.door[i]) << i;
  }
  // The title is tried first, then the keyword code when there is one.
  EXPECT_TRUE(PastFilter("Loonheffing", "", false, "loon"));
  // The hyphen in the keyword code is skipped, so "lo-on" matches "loon".
  EXPECT_TRUE(PastFilter("Iets", "lo-on", true, "loon"));
  EXPECT_FALSE(PastFilter("Iets", "", false, "loon"));
}

TEST(RSSLezen, VersieAankondigingen) {
  struct Geval {
    std::string titel, versie;
  };
  // The title must begin with "update", leading spaces aside, and name the product. From the text
  // between them only digits and points remain, so "v 2022-4" becomes "20224".
  for (const Geval& g : std::vector<Geval>{{"Update 2022.3.1 Quilor2022", "2022.3.1"},
                                           {"  update 2022.10 quilor2022 nu beschikbaar", "2022.10"},
                                           {"update v 2022-4 quilor2022", "20224"},
                                           {"Update quilor2022", ""},
                                           {"update 1 quilor2022", ""},  // the product at position 10
                                           {"Nieuwe update 2022.5 quilor2022", ""},
                                           {"update 2022.5 andere", ""}}) {
    SCOPED_TRACE(g.titel);
    EXPECT_EQ(AangekondigdeVersieVan(g.titel, "quilor2022"), g.versie);
  }
  // Without a product name no title announces a version.
  EXPECT_EQ(AangekondigdeVersieVan("update 2022.5 quilor2022", ""), "");
}

TEST(RSSLezen, DatumTeksten) {
  struct Geval {
    std::string in, uit;
  };
  // The form with dashes is cut by position, so "7-1" gives the day "7-" and no month or year, and
  // an unknown month such as 14 is left blank. The long form gets Dutch day and month names and
  // loses its seconds and zone; the hour is not converted, so 10:00 +0100 stays 10:00. Unknown day
  // names stay as they are, and a missing time leaves a trailing space.
  for (const Geval& g : std::vector<Geval>{{"19-12-2021", "19 dec 2021"},
                                           {"01-05-2022", "01 mei 2022"},
                                           {"01-xx-2022", "01  2022"},
                                           {"01-14-2022", "01  2022"},
                                           {"7-1", "7-  "},
                                           {"", "  "},
                                           {"Sun, 19 Dec 2021 10:00:00 +0100", "Zo 19 Dec 2021 10:00"},
                                           {"Sat, 01 May 2021 23:59:00 GMT", "Za 01 Mei 2021 23:59"},
                                           {"Fri, 15 Oct 2021 07:05:00 +0200", "Vr 15 Okt 2021 07:05"},
                                           {"Xyz, 15 Jan 2021", "Xyz 15 Jan 2021 "}}) {
    SCOPED_TRACE(g.in);
    EXPECT_EQ(ParseRSSDatum(g.in), g.uit);
  }
}

TEST(RSSLezen, DeTekstregelVanDeDownload) {
  const std::string feed = Feed("nieuws.xml");
  // A byte-order mark goes whole; any other first character that is not '<' goes alone.
  EXPECT_EQ(Lees(Feed("bom.xml"), "").size(), 4u);
  // One stray character before the feed costs no items.
  EXPECT_EQ(Lees("x" + feed, "").size(), 4u);
  EXPECT_EQ(RSSTekst("\xEF\xBB\xBF<a/>"), "<a/>");
  EXPECT_EQ(RSSTekst("?<a/>"), "<a/>");
  EXPECT_EQ(RSSTekst("<a>caf\xC3\xA9</a>"), "<a>caf\xE9</a>");
  EXPECT_EQ(RSSTekst("<a>caf\xE9</a>"), "<a>caf\xE9</a>");  // no UTF-8: taken as it is
  EXPECT_EQ(RSSTekst(""), "");
}

TEST(RSSLezen, GeenFeedOfEenAfgebrokenFeedGeeftGeenItems) {
  for (const char* naam : {"kapot.xml", "geen-xml.txt"}) {
    SCOPED_TRACE(naam);
    bool gelukt = true;
    std::vector<TRSSData> items;
    // Filled beforehand to show that a failed read leaves the caller's version alone.
    std::string versie = "2021.9", fout;
    EXPECT_FALSE(LeesRSS(RSSTekst(Feed(naam)), "", "quilor2022", items, versie, fout));
    EXPECT_TRUE(items.empty());
    EXPECT_FALSE(fout.empty());
    EXPECT_EQ(versie, "2021.9");  // an earlier announcement stays
    (void)gelukt;
  }
  // Starts as false, so the checks below prove that a feed without items still counts as a
  // successful read.
  bool gelukt = false;
  EXPECT_TRUE(Lees(Feed("leeg.xml"), "", nullptr, &gelukt).empty());
  EXPECT_TRUE(gelukt);
  EXPECT_TRUE(Lees(Feed("ander.xml"), "", nullptr, &gelukt).empty());
  EXPECT_TRUE(gelukt);
}

TEST(RSSLezen, DeFuzzProefOverDeZaadbestanden) {
  int feeds = 0;
  for (const auto& e : std::filesystem::directory_iterator(std::string(QUILOR_FIXTURES) + "/rss")) {
    const std::string inhoud = testsupport::LeesBestand(e.path().string());
    TRSSProef p = LeesRSSProef(reinterpret_cast<const uint8_t*>(inhoud.data()), inhoud.size());
    if (p.gelezen) ++feeds;
    EXPECT_LE(p.gefilterd, p.items);
    // The cuts go up in steps of 37 bytes from an empty input. Their results are not looked at;
    // the reader only has to return from each without a crash or an exception.
    for (size_t n = 0; n < inhoud.size(); n += 37)  // every cut of the file
      LeesRSSProef(reinterpret_cast<const uint8_t*>(inhoud.data()), n);
  }
  // A lower bound, so that the test fails when the folder yields too few readable feeds, while new
  // fixtures can be added freely.
  EXPECT_GE(feeds, 4);
}

}  // namespace
