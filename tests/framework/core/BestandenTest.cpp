/*
 * Runs the file helpers against real files and checks both their results and the exact Dutch
 * message texts. Tests that touch the disk build their own folder with NieuweMap, fill it with
 * SchrijfBestand and then look at what is left behind. Where a helper is expected to show a
 * dialog, the answer is queued with Antwoord before the call and the shown text is read back from
 * Getoond. Failures that should stay silent are told apart by the returned value or by the melding
 * argument.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "framework/core/Bestanden.h"
#include "framework/core/BestandsKenmerken.h"
#include "framework/core/Instellingen.h"
#include "platform/MessageDlg.h"
#include "tests/support/TestSupport.h"

using testsupport::LeesBestand;
using testsupport::SchrijfBestand;
namespace fs = std::filesystem;

namespace {

// Joins the list with commas, in list order, so one comparison checks content, count and sorting
// together. The prefix weg is cut from entries that start with it, which keeps the expected text
// free of the test folder's path.
std::string Lijst(const platform::TStringList& l, const std::string& weg = "") {
  std::string s;
  for (int i = 0; i < l.Count(); ++i) {
    std::string r = l[i];
    if (!weg.empty() && r.rfind(weg, 0) == 0) r = r.substr(weg.size());
    s += (i ? "," : "") + r;
  }
  return s;
}

TEST(Bestanden, MaskMatching) {
  // The cases ignore case, and "?" takes exactly one character: "r?.txt" accepts "r1.txt" but
  // neither "r.txt" nor "r12.txt". A "*" may stand for nothing or more, and an empty mask matches
  // an empty name but not "a.b".
  struct {
    const char* naam;
    const char* masker;
    bool past;
  } gevallen[] = {
      {"Rapport.PDF", "*.pdf", true}, {"rapport", "*.*", true},    // an empty extension matches "*"
      {"r1.txt", "r?.txt", true},     {"r.txt", "r?.txt", false},  {"r12.txt", "r?.txt", false},
      {"a.txt", "*", false},          // "*" has no extension, so only names without one match
      {"a", "*", true},               {"UitSchat.21", "uitschat.2?", true}, {"a.txt", "a.t", false},
      {"abc.txt", "a*.txt", true},    {"", "", true},              {"a.b", "", false},
  };
  for (auto& g : gevallen) EXPECT_EQ(PastOpMasker(g.naam, g.masker), g.past) << g.naam << " " << g.masker;
  // Here the mask comes first and the text second, the reverse of PastOpMasker. A trailing "*" may
  // match nothing, so "ab*" accepts "ab".
  EXPECT_TRUE(MaskerDeelPast("", ""));
  EXPECT_FALSE(MaskerDeelPast("", "a"));
  EXPECT_TRUE(MaskerDeelPast("ab*", "ab"));
}

TEST(Bestanden, FileListByNameRecursingIntoRealFoldersOnly) {
  std::string map = testsupport::NieuweMap("lijst");
  fs::create_directories(map + "/sub/diep");
  fs::create_directories(map + "/geslotenmap");
  // The files are made out of order and with mixed case, so the listing has to do its own sorting
  // and matching.
  for (const char* f : {"/B.txt", "/a.txt", "/c.doc", "/sub/d.TXT", "/sub/diep/e.txt", "/geslotenmap/f.txt"})
    SchrijfBestand(map + f, "x");
  fs::create_directory_symlink(map, map + "/sub/lus");  // a loop: must not be followed
  ::chmod((map + "/geslotenmap").c_str(), 0);

  platform::TStringList l;
  GetFileList(map, l, "*.txt", false);
  // "a" before "B" shows that sorting ignores case; by character code "B" would come first.
  EXPECT_EQ(Lijst(l, map), "/a.txt,/B.txt");
  l.Clear();
  // The folder now ends in "/". A doubled separator would show up as "//a.txt" once the prefix is
  // stripped.
  GetFileList(map + "/", l, "*.txt", true);
  // Root can read a folder whatever its permission bits, so the closed folder's file is expected
  // for root and skipped for other users. Following the link would add entries under "/sub/lus".
  std::string verwacht = ::geteuid() == 0 ? "/a.txt,/B.txt,/geslotenmap/f.txt,/sub/d.TXT,/sub/diep/e.txt"
                                          : "/a.txt,/B.txt,/sub/d.TXT,/sub/diep/e.txt";
  EXPECT_EQ(Lijst(l, map), verwacht);
  l.Clear();
  GetFileList(map + "/bestaat-niet", l, "*.*", true);
  EXPECT_EQ(l.Count(), 0);
  ::chmod((map + "/geslotenmap").c_str(), 0755);
}

TEST(Bestanden, CopyKeepsOrReplacesAndReportsFailures) {
  std::string map = testsupport::NieuweMap("kopie");
  SchrijfBestand(map + "/bron", "nieuw");
  SchrijfBestand(map + "/doel", "oud");
  // With true as the last argument an existing target is kept and the copy reports failure; with
  // false it is overwritten.
  EXPECT_FALSE(KopieerBestand(map + "/bron", map + "/doel", true));
  EXPECT_EQ(LeesBestand(map + "/doel"), "oud");
  EXPECT_TRUE(KopieerBestand(map + "/bron", map + "/doel", false));
  EXPECT_EQ(LeesBestand(map + "/doel"), "nieuw");
  EXPECT_FALSE(KopieerBestand(map + "/geen", map + "/doel", false));  // no message for a missing source

  platform::MeldingTest::Antwoord(platform::mrOk);
  EXPECT_FALSE(KopieerBestand(map + "/bron", map + "/geen/map/doel", false));
  // One message in total also proves that the refused copy and the missing source above stayed
  // silent.
  ASSERT_EQ(platform::MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(platform::MeldingTest::Getoond()[0].tekst,
            "Fout bij kopiëren bestand:\r\n" + map + "/bron\r\nHet systeem kan het opgegeven bestand niet vinden.");
  EXPECT_EQ(platform::MeldingTest::Getoond()[0].soort, platform::mtError);
}

TEST(Bestanden, DeleteClearsReadOnlyAndCountsAMissingFileAsGone) {
  std::string map = testsupport::NieuweMap("weg");
  SchrijfBestand(map + "/ro", "x");
  ::chmod((map + "/ro").c_str(), 0444);
  // Starts with old text to show that a successful delete empties it.
  std::string melding = "oud";
  EXPECT_TRUE(VerwijderBestand(map + "/ro", melding));
  EXPECT_EQ(melding, "");
  EXPECT_FALSE(fs::exists(map + "/ro"));
  EXPECT_TRUE(VerwijderBestand(map + "/ro", melding));
  // A folder is not removed by the file delete, even when empty; the reason comes back in melding.
  fs::create_directory(map + "/eenmap");
  EXPECT_FALSE(VerwijderBestand(map + "/eenmap", melding));
  EXPECT_EQ(melding, "Toegang geweigerd.");
  EXPECT_FALSE(VerwijderBestandStil(map + "/eenmap"));
}

TEST(Bestanden, ZetExtensie) {
  // An extension is replaced, or added when there is none, with or without a leading dot in the
  // argument. An equal extension in other case stays as written, an empty one changes nothing, and
  // the dot in the folder name "/m.d" is not taken for an extension.
  struct {
    const char* naam;
    const char* ext;
    const char* uit;
  } gevallen[] = {
      {"a.txt2", "txt", "a.txt2"},  // its extension starts with .txt
      {"a.doc", "txt", "a.txt"},    {"a.doc", ".TXT", "a.TXT"},        {"a", "txt", "a.txt"},
      {"a.TXT", ".txt", "a.TXT"},   {"a.doc", "", "a.doc"},             {"/m.d/a", "ini", "/m.d/a.ini"},
  };
  for (auto& g : gevallen) EXPECT_EQ(ZetExtensie(g.naam, g.ext), g.uit) << g.naam << " " << g.ext;
}

TEST(Bestanden, ContentAndWaitingForAFile) {
  std::string map = testsupport::NieuweMap("wacht");
  std::string melding;
  EXPECT_FALSE(WaitForFile(map + "/geen", melding, 0));  // one check, no wait
  EXPECT_EQ(melding, "Bestand niet gevonden: \r\n" + map + "/geen");
  SchrijfBestand(map + "/leeg", "");
  // An empty file gives false with an empty melding, while a missing file gives false with a
  // reason. The call also clears the text left by WaitForFile above.
  EXPECT_FALSE(BestandHeeftInhoud(map + "/leeg", melding));
  EXPECT_EQ(melding, "");
  // WaitForFile does treat an empty file as an error and says so, unlike BestandHeeftInhoud.
  EXPECT_FALSE(WaitForFile(map + "/leeg", melding, 1));
  EXPECT_EQ(melding, "Bestand bevat geen gegevens: \r\n" + map + "/leeg");
  SchrijfBestand(map + "/vol", "x");
  EXPECT_TRUE(WaitForFile(map + "/vol", melding, 0));
  EXPECT_TRUE(BestandHeeftInhoud(map + "/vol", melding));
  EXPECT_FALSE(BestandHeeftInhoud(map + "/geen", melding));
  EXPECT_EQ(melding, "Het systeem kan het opgegeven bestand niet vinden.");
}

TEST(Bestanden, PositieTekenVanaf) {
  // Positions count from 1, the start itself is included and 0 means not found. From position 3 in
  // "abcb" the first "b" is at 4; a start past the end gives 0.
  EXPECT_EQ(PositieTekenVanaf('b', "abcb", 1), 2);
  EXPECT_EQ(PositieTekenVanaf('b', "abcb", 3), 4);
  EXPECT_EQ(PositieTekenVanaf('b', "abcb", 5), 0);
  EXPECT_EQ(PositieTekenVanaf('x', "abcb", 1), 0);
}

TEST(Bestanden, NewerAndCopyIntoAFolder) {
  std::string map = testsupport::NieuweMap("nieuwer");
  SchrijfBestand(map + "/a", "een");
  // A missing file is not newer than an existing one, an existing file is newer than a missing
  // one, and equal times do not count as newer.
  EXPECT_FALSE(IsNieuwer(map + "/geen", map + "/a"));
  EXPECT_TRUE(IsNieuwer(map + "/a", map + "/geen"));
  EXPECT_FALSE(IsNieuwer(map + "/a", map + "/a"));

  // The target folder does not exist yet, so the first copy has to make it.
  std::string doel = map + "/doel/";
  EXPECT_EQ(KopieerNaarMap(map + "/a", doel), doel + "a");  // no doubled "/"
  EXPECT_EQ(LeesBestand(doel + "a"), "een");
  SchrijfBestand(doel + "a", "lokaal veranderd");  // newer than the source now
  EXPECT_EQ(KopieerNaarMap(map + "/a", map + "/doel"), doel + "a");
  EXPECT_EQ(LeesBestand(doel + "a"), "lokaal veranderd");
  // Puts the local copy one hour behind the source, so the next call must overwrite it.
  fs::last_write_time(doel + "a", fs::last_write_time(map + "/a") - std::chrono::hours(1));
  KopieerNaarMap(map + "/a", doel);
  EXPECT_EQ(LeesBestand(doel + "a"), "een");
  EXPECT_EQ(KopieerNaarMap(map + "/geen", doel), "");
  EXPECT_EQ(KopieerNaarMap("", doel), "");
  // Without a folder argument the copy goes to GeefHelpMap(), whose result already ends in a
  // separator.
  EXPECT_EQ(KopieerNaarMap(map + "/a"), GeefHelpMap() + "a");
  EXPECT_TRUE(fs::exists(GeefHelpMap() + "a"));
}

TEST(Bestanden, Attributes) {
  std::string map = testsupport::NieuweMap("kenmerk");
  SchrijfBestand(map + "/a", "x");
  EXPECT_EQ(IsAlleenLezen(map + "/a"), 0);
  EXPECT_TRUE(PlaatsBestandsKenmerken(map + "/a", platform::faReadOnly));
  EXPECT_EQ(IsAlleenLezen(map + "/a"), 1);
  EXPECT_TRUE(VerwijderBestandsKenmerken(map + "/a", platform::faReadOnly));
  EXPECT_EQ(IsAlleenLezen(map + "/a"), 0);
  // A missing file counts as not read-only and gives no error.
  EXPECT_EQ(IsAlleenLezen(map + "/geen"), 0);

  // Two answers are queued, one for each failing call below.
  platform::MeldingTest::Antwoord(platform::mrOk);
  platform::MeldingTest::Antwoord(platform::mrOk);
  EXPECT_FALSE(PlaatsBestandsKenmerken(map + "/geen", platform::faReadOnly));
  EXPECT_FALSE(VerwijderBestandsKenmerken(map + "/geen", platform::faReadOnly));
  ASSERT_EQ(platform::MeldingTest::Getoond().size(), 2u);
  EXPECT_EQ(platform::MeldingTest::Getoond()[0].tekst,
            "PlaatsBestandsKenmerken(" + map +
                "/geen)\r\nKon bestandseigenschappen niet plaatsen\r\nHet systeem kan het opgegeven bestand niet vinden.");
  EXPECT_EQ(platform::MeldingTest::Getoond()[1].tekst,
            "VerwijderBestandsKenmerken(" + map +
                "/geen)\r\nKon bestandseigenschappen niet verwijderen:\r\nHet systeem kan het opgegeven bestand niet vinden.");
}

}  // namespace
