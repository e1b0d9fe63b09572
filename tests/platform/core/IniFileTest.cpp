/*
 * Tests reading and rewriting of settings files by comparing what TIniFile returns, and the exact
 * bytes it leaves on disk, with known text. Each test writes its own file, makes a TIniFile on the
 * path and then mixes calls with direct reads or changes of that file. No test calls a save or
 * reload, so a write must be on disk when it returns and a read must reflect the file as it is
 * then. Text is Windows-1252, and lookups ignore case.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/Exceptions.h"
#include "platform/core/IniFile.h"
#include "platform/core/SpecialFolders.h"
#include "tests/support/TestSupport.h"

using platform::TIniFile;
using testsupport::LeesBestand;
using testsupport::SchrijfBestand;

namespace {

// Joins the items with commas, so that one comparison covers their number, order, spelling and
// duplicates.
std::string Lijst(const platform::TStringList& l) {
  std::string s;
  for (int i = 0; i < l.Count(); ++i) s += (i ? "," : "") + l[i];
  return s;
}

TEST(IniFile, ReadsCrLfAndLfFilesIgnoringCaseSpacesQuotesAndComments) {
  std::string map = testsupport::NieuweMap("ini");
  const std::string inhoud =
      "[Algemeen]\r\n"
      "  Naam = Cliënten  \r\n"
      "; Map=commentaar\r\n"
      "Map=\"/data/met spatie \"\r\n"
      "Leeg=\r\n"
      "Naam=tweede\r\n"
      "[algemeen]\r\n"
      "Later=genegeerd\r\n"
      "[ Ander ]\n"
      "Getal=0x1F\n"
      "Fout=12a";  // last line without line break
  for (const char* soort : {"crlf", "lf"}) {
    std::string pad = map + "/" + soort + ".ini";
    std::string tekst = inhoud;
    // Each pass deletes the carriage return of the first remaining pair, so the loop ends when no
    // pair is left. The mixed text thus becomes a pure LF file that must give the same answers.
    if (std::string(soort) == "lf")
      for (size_t p; (p = tekst.find("\r\n")) != std::string::npos;) tekst.erase(p, 1);
    SchrijfBestand(pad, tekst);
    TIniFile ini(pad);
    // The first Naam wins over the later "tweede", and the spaces around the value are cut off.
    EXPECT_EQ(ini.ReadString("ALGEMEEN", "naam", "x"), "Cliënten") << soort;
    // Quotes are removed but protect the space before the closing one, which would otherwise be
    // cut.
    EXPECT_EQ(ini.ReadString("Algemeen", "Map", "x"), "/data/met spatie ") << soort;
    // A key with nothing behind the = sign exists, so the result is empty and not the default.
    EXPECT_EQ(ini.ReadString("Algemeen", "Leeg", "x"), "") << soort;
    EXPECT_EQ(ini.ReadString("Algemeen", "; Map", "x"), "x") << soort;
    EXPECT_EQ(ini.ReadString("Algemeen", "Later", "x"), "x") << soort;  // only the first section counts
    // The 0x prefix is read as hexadecimal: 1F is 31. "12a" is not a number as a whole, so the
    // default 7 is returned and not the leading 12. Read as a boolean, a value other than 0 such
    // as 31 is true.
    EXPECT_EQ(ini.ReadInteger("Ander", "Getal", 0), 31) << soort;
    EXPECT_EQ(ini.ReadInteger("Ander", "Fout", 7), 7) << soort;
    EXPECT_TRUE(ini.ReadBool("Ander", "Getal", false)) << soort;
    platform::TStringList l;
    ini.ReadSection("algemeen", l);
    // Listing is less strict than reading: a repeated key appears twice though its second value is
    // never returned, and a repeated section is listed below though its keys are out of reach.
    EXPECT_EQ(Lijst(l), "Naam,Map,Leeg,Naam") << soort;
    ini.ReadSections(l);
    EXPECT_EQ(Lijst(l), "Algemeen,algemeen,Ander") << soort;
    EXPECT_TRUE(ini.ValueExists("ander", "GETAL"));
    EXPECT_FALSE(ini.SectionExists("Geen"));
  }
}

TEST(IniFile, WritesCrLfInPlaceAndKeepsEverythingElse) {
  std::string pad = testsupport::NieuweMap("ini") + "/s.ini";
  SchrijfBestand(pad, "; kop\n[A]\nx=1\n\n[B]\ny=2\n");
  TIniFile ini(pad);
  ini.WriteString("a", "X", "één");    // replaces the line in place
  ini.WriteString("A", "z", "3");      // new key after the section's last key
  ini.WriteString("C", "w", "4");      // new section at the end
  ini.WriteInteger("B", "n", -5);
  ini.WriteBool("B", "j", true);
  // One write converts the whole file to CR LF. A replaced line takes the key's spelling from the
  // call, X for x, while the section header keeps its own; z lands before the blank line that
  // separates the sections.
  EXPECT_EQ(LeesBestand(pad), "; kop\r\n[A]\r\nX=\xE9\xE9n\r\nz=3\r\n\r\n[B]\r\ny=2\r\nn=-5\r\nj=1\r\n[C]\r\nw=4\r\n");
  EXPECT_EQ(ini.ReadString("A", "x", ""), "één");

  ini.DeleteKey("B", "y");
  ini.EraseSection("a");
  // Erasing a section takes its header, its keys and the blank line up to the next header.
  EXPECT_EQ(LeesBestand(pad), "; kop\r\n[B]\r\nn=-5\r\nj=1\r\n[C]\r\nw=4\r\n");
  ini.EraseSection("B");
  ini.EraseSection("C");
  // The comment stands before the first header and so belongs to no section: it survives when all
  // of them are gone.
  EXPECT_EQ(LeesBestand(pad), "; kop\r\n");
}

TEST(IniFile, RemovingFromAMissingFileCreatesNothing) {
  std::string pad = testsupport::NieuweMap("ini") + "/nieuw.ini";
  TIniFile ini(pad);
  // Removing what is not there is no error, and must not leave an empty file behind.
  ini.DeleteKey("A", "x");
  ini.EraseSection("A");
  EXPECT_FALSE(std::filesystem::exists(pad));
  ini.WriteString("A", "x", "1");
  EXPECT_EQ(LeesBestand(pad), "[A]\r\nx=1\r\n");
}

TEST(IniFile, RewriteGoesThroughATemporaryFileAndKeepsPermissions) {
  std::string map = testsupport::NieuweMap("ini");
  std::string pad = map + "/p.ini";
  SchrijfBestand(pad, "[A]\r\nx=1\r\n");
  ::chmod(pad.c_str(), 0640);
  struct stat voor;
  ::stat(pad.c_str(), &voor);
  TIniFile ini(pad);
  ini.WriteString("A", "x", "2");
  struct stat na;
  ::stat(pad.c_str(), &na);
  // The old file still exists while its successor is being written, so the two cannot share an
  // inode number. A crash halfway leaves the old settings whole.
  EXPECT_NE(voor.st_ino, na.st_ino);  // a new file was renamed over the old one
  EXPECT_EQ(na.st_mode & 07777, 0640u);
  int bestanden = 0;
  for (auto& e : std::filesystem::directory_iterator(map)) bestanden += e.is_regular_file();
  EXPECT_EQ(bestanden, 1);  // no temporary file left behind
}

TEST(IniFile, SeesChangesMadeByOthers) {
  std::string pad = testsupport::NieuweMap("ini") + "/g.ini";
  SchrijfBestand(pad, "[A]\r\nx=1\r\n");
  TIniFile ini(pad);
  EXPECT_EQ(ini.ReadString("A", "x", ""), "1");
  SchrijfBestand(pad, "[A]\r\nx=22\r\n");
  // The same object is used throughout, so contents read earlier may not be served again once the
  // file has changed.
  EXPECT_EQ(ini.ReadString("A", "x", ""), "22");
  std::filesystem::remove(pad);
  // A file that has disappeared reads as an empty one: the default comes back and nothing is
  // raised.
  EXPECT_EQ(ini.ReadString("A", "x", "weg"), "weg");
}

TEST(IniFile, RefusesWritesThatCannotBeDone) {
  std::string map = testsupport::NieuweMap("ini");
  TIniFile zonderMap(map + "/geen/map.ini");
  // The missing folder is not created for the caller; the write raises.
  EXPECT_THROW(zonderMap.WriteString("A", "x", "1"), platform::Exception);
  TIniFile ini(map + "/r.ini");
  // A line break would add lines (and keys) to the file.
  EXPECT_THROW(ini.WriteString("A", "x", "1\r\n[B]"), platform::Exception);
  EXPECT_THROW(ini.WriteString("A", "x\ny", "1"), platform::Exception);
  // Both texts were refused before anything was written, so the file was not even created.
  EXPECT_FALSE(std::filesystem::exists(map + "/r.ini"));
  // Root passes permission checks whatever the mode bits say, so the read-only case is tried for
  // ordinary users only.
  if (::geteuid() != 0) {
    SchrijfBestand(map + "/ro.ini", "[A]\r\nx=1\r\n");
    ::chmod((map + "/ro.ini").c_str(), 0444);
    TIniFile ro(map + "/ro.ini");
    EXPECT_THROW(ro.WriteString("A", "x", "2"), platform::Exception);
    EXPECT_EQ(ro.ReadString("A", "x", ""), "1");
  }
}

TEST(IniFile, ANameWithoutFolderLiesInTheWindowsFolder) {
  TIniFile ini("Tressoma.ini");
  EXPECT_EQ(ini.FileName(), "Tressoma.ini");
  // FileName keeps the name as given; Pad is the place where the file is really read and written.
  EXPECT_EQ(ini.Pad(), platform::SpecialeMap(platform::CSIDL_WINDOWS) + "/Tressoma.ini");
  EXPECT_EQ(ini.Pad(), testsupport::TestRoot() + "/windows/Tressoma.ini");
}

}  // namespace
