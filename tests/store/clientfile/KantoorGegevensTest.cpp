/*
 * Tests how office data and label preferences go to and from their text files, Kant2022 and
 * UsPr2022, which hold one value per CRLF-ended line. The read and write functions work on the
 * globals KantoorGegevens, LabelVoorkeuren and KantoorMap, so the fixture resets these before each
 * test. A test either puts raw bytes in a file and reads them into the globals, or fills the
 * globals, writes them and looks at the result. A value's line number decides its field, so the
 * line order is part of the format.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/MessageDlg.h"
#include "store/tables/InspectieTabel.h"
#include "store/clientfile/KantoorGegevens.h"
#include "tests/support/TestSupport.h"

namespace {

// Binary mode keeps the CR bytes and the Windows-1252 characters as they are on disk. A file that
// cannot be opened gives an empty string, not an error.
std::string LeesBytes(const std::string& pad) {
  std::ifstream in(pad, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The stream closes at the end of the function, so the contents are on file before the caller lets
// LeesKantoor read them.
void SchrijfBytes(const std::string& pad, const std::string& inhoud) {
  std::ofstream uit(pad, std::ios::binary | std::ios::trunc);
  uit << inhoud;
}

class KantoorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    map_ = testsupport::NieuweMap(::testing::UnitTest::GetInstance()->current_test_info()->name());
    KantoorMap = map_;
    KantoorGegevens = TKantoorGegevens{};
    LabelVoorkeuren = TLabelVoorkeuren{};
  }
  void TearDown() override { KantoorMap.clear(); }
  std::string Pad(const char* naam) const { return map_ + "/" + naam; }
  std::string map_;
};

// Line k of the full file holds "r" + k, except the codes (lines 18, 19).
std::string VolledigBestand() {
  std::string s;
  for (int k = 1; k <= 39; ++k) {
    if (k == 18) s += "130";
    else if (k == 19) s += "23";
    else s += "r" + std::to_string(k);
    s += "\r\n";
  }
  return s;
}

}  // namespace

TEST_F(KantoorTest, Kant2022RoundTripIsByteExact) {
  SchrijfBytes(Pad("Kant2022"), VolledigBestand());
  ASSERT_TRUE(LeesKantoor());
  const TKantoorGegevens& k = KantoorGegevens;
  EXPECT_EQ(k.KantoorNaam1.Str(), "r1");
  EXPECT_EQ(k.BezoekLand.Str(), "r4");
  EXPECT_EQ(k.ContactNaam.Str(), "r14");
  EXPECT_EQ(k.Inspectie1Naam.Str(), "r16");
  EXPECT_EQ(k.Inspectie1Code, 130);
  EXPECT_EQ(k.Inspectie2Code, 23);
  EXPECT_EQ(k.Email.Str(), "r20");
  EXPECT_EQ(k.NotarisNummer.Str(), "r21");
  EXPECT_EQ(k.BezoekHuisnummer.Str(), "r25");
  EXPECT_EQ(k.BsnOfFiUitstel.Str(), "r29");
  EXPECT_EQ(k.KantoorNummerExtra.Str(), "r32");
  EXPECT_EQ(k.ContactAchternaam.Str(), "r35");
  EXPECT_EQ(k.Contact2Achternaam.Str(), "r38");
  EXPECT_EQ(k.Koepelorganisatie.Str(), "r39");

  // Without this removal the comparison below could pass on the input file still being there, even
  // if SchrijfKantoor wrote nothing.
  std::remove(Pad("Kant2022").c_str());
  SchrijfKantoor();
  EXPECT_EQ(LeesBytes(Pad("Kant2022")), VolledigBestand());
}

TEST_F(KantoorTest, TextsAreWindows1252AndCutToTheirField) {
  TKantoorGegevens& k = KantoorGegevens;
  k.KantoorNaam1 = "Bureau Müller & Zoën";
  // 90 digits go in and 79 come back; the office name below goes from 28 characters to 22.
  k.NotarisNummer = std::string(90, '7');
  k.Inspectie1Naam = "Den Haag (vh Rijswijk) extra";
  k.Inspectie2Code = 105;
  SchrijfKantoor();
  std::string bytes = LeesBytes(Pad("Kant2022"));
  // The name has 20 characters, one byte each in Windows-1252, and CRLF makes 22. In UTF-8 the two
  // accented letters would take two bytes each.
  EXPECT_EQ(bytes.substr(0, 22), "Bureau M\xFCller & Zo\xEBn\r\n");
  ASSERT_TRUE(LeesKantoor());
  EXPECT_EQ(KantoorGegevens.KantoorNaam1.Str(), "Bureau Müller & Zoën");
  EXPECT_EQ(KantoorGegevens.NotarisNummer.Str(), std::string(79, '7'));
  EXPECT_EQ(KantoorGegevens.Inspectie1Naam.Str(), "Den Haag (vh Rijswijk)");
  EXPECT_EQ(KantoorGegevens.Inspectie2Code, 105);
  EXPECT_EQ(KantoorGegevens.Inspectie1Code, 0);
}

TEST_F(KantoorTest, ALineBreakInAValueDoesNotShiftTheFile) {
  KantoorGegevens.KantoorNaam1 = "een\r\ntwee";
  KantoorGegevens.KantoorNaam2 = "drie";
  SchrijfKantoor();
  ASSERT_TRUE(LeesKantoor());
  EXPECT_EQ(KantoorGegevens.KantoorNaam1.Str(), "een  twee");
  EXPECT_EQ(KantoorGegevens.KantoorNaam2.Str(), "drie");
}

TEST_F(KantoorTest, AnOlderFileOf19LinesSplitsTheContactName) {
  std::string s;
  for (int k = 1; k <= 19; ++k) s += (k == 14 ? std::string("J.P. van der Berg") : k >= 18 ? "0" : "x") + "\r\n";
  SchrijfBytes(Pad("Kant2022"), s);
  ASSERT_TRUE(LeesKantoor());
  const TKantoorGegevens& k = KantoorGegevens;
  EXPECT_EQ(k.ContactNaam.Str(), "J.P. van der Berg");
  EXPECT_EQ(k.ContactVoorletters.Str(), "J.P.");
  EXPECT_EQ(k.ContactTussenvoegsels.Str(), "van der");
  EXPECT_EQ(k.ContactAchternaam.Str(), "Berg");
  for (auto* veld : {&k.Email, &k.ContactBecon, &k.BezoekHuisnummer, &k.PostToevoeging, &k.BezoekLocatie,
                     &k.Contact2Voorletters, &k.Koepelorganisatie})
    EXPECT_EQ(veld->Str(), "");
  EXPECT_EQ(k.NotarisNummer.Str(), "");
}

TEST_F(KantoorTest, PartsInTheFileAreNotOverwrittenBySplitting) {
  std::string s = VolledigBestand();
  SchrijfBytes(Pad("Kant2022"), s);
  ASSERT_TRUE(LeesKantoor());
  EXPECT_EQ(KantoorGegevens.ContactVoorletters.Str(), "r33");
  EXPECT_EQ(KantoorGegevens.Contact2Voorletters.Str(), "r36");
}

TEST_F(KantoorTest, MissingFileLeavesEverythingEmpty) {
  // The old value shows that a failed read also clears what was in memory.
  KantoorGegevens.KantoorNaam1 = "oud";
  EXPECT_FALSE(LeesKantoor());
  EXPECT_EQ(KantoorGegevens.KantoorNaam1.Str(), "");
}

TEST_F(KantoorTest, AnUnusableFolderIsReported) {
  KantoorMap.clear();
  KantoorGegevens.KantoorNaam1 = "oud";
  platform::MeldingTest::Wis();
  platform::MeldingTest::Antwoord(platform::mrOk);
  EXPECT_FALSE(LeesKantoor());
  ASSERT_EQ(platform::MeldingTest::Getoond().size(), 1u);
  const std::string& tekst = platform::MeldingTest::Getoond()[0].tekst;
  // rfind with position 0 is a starts-with test, so the text after this prefix is left free.
  EXPECT_EQ(tekst.rfind("fout in LeesKantoor: \n\rOpslaggebied kantoorgegevens:\r\n", 0), 0u) << tekst;
  EXPECT_EQ(KantoorGegevens.KantoorNaam1.Str(), "");
}

TEST_F(KantoorTest, LabelPreferences) {
  LabelVoorkeuren = {36, 2, 24, 3, 'j', 'n', 5};
  SchrijfKantoorEnVoorkeuren();
  EXPECT_EQ(LeesBytes(Pad("UsPr2022")), "36\r\n2\r\n24\r\n3\r\nj\r\nn\r\n5\r\n");
  // Emptied first, so that the values checked below must have come from the file.
  LabelVoorkeuren = {};
  LeesKantoorEnVoorkeuren();
  EXPECT_EQ(LabelVoorkeuren.Hoogte, 36);
  EXPECT_EQ(LabelVoorkeuren.PerPagina, 24);
  EXPECT_EQ(LabelVoorkeuren.Keuze1, 'j');
  EXPECT_EQ(LabelVoorkeuren.AantalRegels, 5);

  // A third line that is no number keeps the labels per page; a file of six
  // lines keeps the line count.
  SchrijfBytes(Pad("UsPr2022"), "40\r\n1\r\nvier\r\n0\r\nx\r\ny\r\n");
  LeesKantoorEnVoorkeuren();
  EXPECT_EQ(LabelVoorkeuren.Hoogte, 40);
  EXPECT_EQ(LabelVoorkeuren.PerPagina, 24);
  EXPECT_EQ(LabelVoorkeuren.Keuze2, 'y');
  EXPECT_EQ(LabelVoorkeuren.AantalRegels, 5);

  // A missing preferences file keeps the values in memory, here the 40 of the previous read,
  // whereas LeesKantoor empties its data when its file is missing.
  std::remove(Pad("UsPr2022").c_str());
  LeesKantoorEnVoorkeuren();
  EXPECT_EQ(LabelVoorkeuren.Hoogte, 40);
}

TEST_F(KantoorTest, AddressLinesBeconAndDefaultOffices) {
  TKantoorGegevens& k = KantoorGegevens;
  k.BezoekStraat = "Dorpsstraat";
  k.BezoekHuisnummer = "12";
  std::string tekst;
  KantoorBezoekAdresRegel(tekst);
  EXPECT_EQ(tekst, "Dorpsstraat 12");
  k.BezoekToevoeging = "a";
  KantoorBezoekAdresRegel(tekst);
  EXPECT_EQ(tekst, "Dorpsstraat 12 a");
  // The line is 50 + 1 + 50 = 101 characters and must come back uncut.
  k.PostStraat = std::string(50, 's');
  k.PostHuisnummer = std::string(50, '9');
  KantoorPostAdresRegel(tekst);
  EXPECT_EQ(tekst, std::string(50, 's') + " " + std::string(50, '9'));

  k.BeconNummer = "123456";
  KantoorBeconNummer(tekst);
  EXPECT_EQ(tekst, "123456");
  // A filled ContactBecon goes before BeconNummer, and the first 10 of its 14 characters are
  // returned, with the trailing space.
  k.ContactBecon = "100006 en meer";
  KantoorBeconNummer(tekst);
  EXPECT_EQ(tekst, "100006 en ");

  k.Inspectie1Code = 23;   // the second office for private persons
  k.Inspectie2Code = 130;  // the first office for companies
  // The index counts from 0 within each function's own list. A code that is not in the list also
  // gives 0, as the last check shows.
  EXPECT_EQ(InspectieLijstIndex1(), 1);
  EXPECT_EQ(InspectieLijstIndex2(), 0);
  k.Inspectie1Code = 140;  // a large-companies office is in neither list
  EXPECT_EQ(InspectieLijstIndex1(), 0);
}
