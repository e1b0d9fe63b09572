/*
 * Checks the version label and the record that LeesVersieInfo reads from a file. The running test
 * program serves as the file that has a record, and a small text file as the one without.
 */
#include <gtest/gtest.h>

#include "framework/core/Systeem.h"
#include "framework/core/VersieInfo.h"
#include "platform/core/SpecialFolders.h"
#include "tests/support/TestSupport.h"

namespace {

TEST(VersieInfo, TheVersionLabelLeavesOutAZeroRelease) {
  struct Geval {
    int major, minor, release;
    const char* label;
  };
  for (const Geval& g : {Geval{2, 3, 0, "Veltra   Versie 2.3"}, Geval{2, 3, 1, "Veltra   Versie 2.3.1"},
                         Geval{2022, 1, 10, "Veltra   Versie 2022.1.10"}})
    EXPECT_EQ(VersieLabelTekst(VersieTekst(g.major, g.minor, g.release)), g.label);
}

TEST(VersieInfo, TheProgramFileCarriesItsBuildTimeRecord) {
  TFileVersionInfo v;
  // Old content is put in first to show that LeesVersieInfo empties fields it finds no value for.
  v.Comments = "oud";
  LeesVersieInfo(platform::ProgrammaPad(), v);
  EXPECT_EQ(v.ProductName, "Quilor2022");
  EXPECT_FALSE(v.CompanyName.empty());
  EXPECT_FALSE(v.LegalCopyRight.empty());
  EXPECT_EQ(v.Comments, "");
  EXPECT_EQ(v.BestandsType, "Application");
  // The file version begins with the version the program shows.
  EXPECT_EQ(v.FileVersion.rfind(GeefBestandsVersie(platform::ProgrammaPad()), 0), 0u) << v.FileVersion;
  EXPECT_NE(platform::ProgrammaPad().find(v.OriginalFileName), std::string::npos);
}

TEST(VersieInfo, AFileWithoutVersionRecordFillsOnlyTheTypeName) {
  const std::string pad = testsupport::NieuweMap("versie") + "/notitie.txt";
  testsupport::SchrijfBestand(pad, "tekst\n");
  TFileVersionInfo v;
  v.ProductName = "oud";
  // Starts as true, so the check below proves that the flag is reset and not just left at its
  // default.
  v.Debug = true;
  LeesVersieInfo(pad, v);
  EXPECT_EQ(v.ProductName, "");
  EXPECT_EQ(v.FileVersion, "");
  EXPECT_EQ(v.BestandsType, "");
  EXPECT_FALSE(v.Debug);
  TFileVersionInfo weg;
  // A path that does not exist raises no error and leaves even the type name empty.
  LeesVersieInfo(pad + ".weg", weg);
  EXPECT_EQ(weg.TypeNaam, "");
}

TEST(VersieInfo, FileTypeTexts) {
  EXPECT_EQ(BestandsTypeTekst(0, 5), "Unknown");
  EXPECT_EQ(BestandsTypeTekst(1, 0), "Application");
  EXPECT_EQ(BestandsTypeTekst(2, 0), "DLL");
  EXPECT_EQ(BestandsTypeTekst(7, 0), "Static-link Library");
  // A code outside the known types gives an empty text, while 0 gives "Unknown".
  EXPECT_EQ(BestandsTypeTekst(9, 0), "");
}

}  // namespace
