// The two checks over the client file: the extension-until dates of the
// clients in the scheme, and the pairs of records that share a BSN.
#include "store/clientfile/LijstControles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/store/UitstelFixture.h"
#include "tests/support/TerugkoppelingRecorder.h"

namespace {

using LijstControlesTest = UitstelTest;

// One client as a row of texts: the scheme letter, the extension date as ddmmyyyy, the client
// type, the BSN and the deletion mark.
struct TKlant {
  const char* regeling;
  const char* tot;
  const char* soort;
  const char* bsn;
  const char* teken;
};

std::function<void(int32_t, TKadRecord&)> Klanten(const std::vector<TKlant>& klanten) {
  // The list is captured by value: callers pass a temporary that is gone by the time the fixture
  // fills the records. The file may have no more records than the list has rows, since i is used
  // as an index unchecked.
  return [klanten](int32_t i, TKadRecord& r) {
    const TKlant& k = klanten[static_cast<size_t>(i)];
    r.UitstelRegeling() = k.regeling;
    r.UitstelTot() = k.tot;
    r.KlantSoort() = k.soort;
    r.FiscaalNummer() = k.bsn;
    r.VerwijderTeken() = k.teken;
    r.Voornaam() = "P.";
    // Even records get "de" and odd ones nothing, so the expected names show both forms: "P. de
    // Klant0" and "P. Klant5".
    r.Tussenvoegsel() = i % 2 ? "" : "de";
    r.Achternaam() = "Klant" + std::to_string(i);
    r.Bedrijfsnaam() = "Bedrijf" + std::to_string(i);
  };
}

// Joins the five fields of a row with bars, so that blanks inside a field, as in " <leeg> ", stay
// visible when a comparison fails.
std::vector<std::string> Regels(const std::vector<std::array<std::string, 5>>& rijen) {
  std::vector<std::string> r;
  for (const auto& a : rijen) r.push_back(a[0] + "|" + a[1] + "|" + a[2] + "|" + a[3] + "|" + a[4]);
  return r;
}

// The fields of a pair are parts of one sentence; joined by blanks they read "Recnrs 1 en 3*
// hebben dezelfde BSN 0123 45 678".
std::vector<std::string> Regels(const std::vector<TBsnPaar>& paren) {
  std::vector<std::string> r;
  for (const auto& a : paren) r.push_back(a[0] + " " + a[1] + " " + a[2] + " " + a[3] + " " + a[4] + " " + a[5]);
  return r;
}

}  // namespace

TEST_F(LijstControlesTest, OnlyClientsInTheSchemeWithAnotherDateAreListed) {
  Open(8, Klanten({{"p", "", "p", "12345678", ""},           // empty date
                   {"a", "01052023", "d", "223456789", ""},  // the standard date
                   {"E", "15092023", "v", "323456789", ""},  // a company, scheme letter in upper case
                   {"n", "01012020", "p", "423456789", ""},  // not in the scheme
                   {"", "", "p", "523456789", ""},
                   {"e", "01052022", "", "623456789", ""},   // no type
                   {"p", "31022023", "o", "723456789", ""},  // a date that cannot be written out
                   {"x", "01012020", "p", "823456789", ""}}));
  TTerugkoppelingRecorder recorder;
  TUitstelControle c;
  // A row holds the list position from 1, the BSN padded to nine digits ("12345678" becomes "0123
  // 45 678"), the name, the type and the date in words. An empty type shows as "leeg", and
  // 31022023, which is no date, is shown as stored. Rows 2, 4, 5 and 8 are absent: the first has
  // the standard date, the others are not in the scheme.
  EXPECT_EQ(Regels(c.Controleer()),
            (std::vector<std::string>{"1|0123 45 678|P. de Klant0|p| <leeg> ",
                                      "3|3234 56 789|Bedrijf2|v|15 september 2023",
                                      "6|6234 56 789|P. Klant5|leeg|1 mei 2022", "7|7234 56 789|P. de Klant6|o|31022023"}));
  // The count before each row, the bar's position after it.
  ASSERT_EQ(recorder.voortgang.size(), 18u);
  EXPECT_EQ(recorder.voortgang[0], "begin Check uitsteldatums: 8");
  EXPECT_EQ(recorder.voortgang[1], "tekst Check de Uitsteldatum: 1 van 8");
  EXPECT_EQ(recorder.voortgang[2], "1");
  EXPECT_EQ(recorder.voortgang[15], "tekst Check de Uitsteldatum: 8 van 8");
  EXPECT_EQ(recorder.voortgang[16], "8");
  EXPECT_EQ(recorder.voortgang[17], "einde");
}

TEST_F(LijstControlesTest, TheDateCheckGoesThroughTheListIndex) {
  Open(3, Klanten({{"p", "", "p", "1", ""}, {"p", "", "p", "2", ""}, {"p", "", "p", "3", ""}}));
  SorteerIndex(3, "DESC");
  ASSERT_EQ(IndexInhoud(), (std::vector<int32_t>{2, 1, 0}));
  const std::vector<TUitstelAfwijking> rijen = TUitstelControle{}.Controleer();
  ASSERT_EQ(rijen.size(), 3u);
  // The number is the position in the list and not in the file: row 1 shows record 2, whose BSN is
  // "3".
  EXPECT_EQ(rijen[0][0], "1");
  EXPECT_EQ(rijen[0][1], "0000 00 003");
  EXPECT_EQ(rijen[2][1], "0000 00 001");
}

TEST_F(LijstControlesTest, ThreeRecordsWithOneBsnGiveThreePairsByTheirDigitsInFileOrder) {
  Open(6, Klanten({{"", "", "p", "012345678", ""},
                   {"", "", "p", "", ""},           // no BSN: no comparison
                   {"", "", "p", "1234.5678", "*"},  // a dot: compared by the digits
                   {"", "", "p", "987654321", ""},
                   {"", "", "p", "-", ""},           // no digits: no comparison either
                   {"", "", "p", "1234 5678", ""}}));
  // The list's order does not matter: the file is read as it lies.
  SorteerIndex(3, "DESC");
  TTerugkoppelingRecorder recorder;
  TBsnControle c;
  // "012345678", "1234.5678" and "1234 5678" all reduce to 012345678, so records 1, 3 and 6 form
  // the pairs 1-3, 1-6 and 3-6. The star behind 3 is its deletion mark.
  EXPECT_EQ(Regels(c.Controleer()),
            (std::vector<std::string>{"Recnrs 1 en 3* hebben dezelfde BSN 0123 45 678",
                                      "Recnrs 1 en 6 hebben dezelfde BSN 0123 45 678",
                                      "Recnrs 3* en 6 hebben dezelfde BSN 0123 45 678"}));
  // One marked record in a pair is enough to set MetSter; the check further on, without marks,
  // leaves it false.
  EXPECT_TRUE(c.MetSter);
  EXPECT_EQ(c.Gecontroleerd, 6);
  EXPECT_EQ(c.AantalRecords, 6);
  ASSERT_EQ(recorder.voortgang.size(), 14u);
  EXPECT_EQ(recorder.voortgang[0], "begin Check BSNs 6");
  EXPECT_EQ(recorder.voortgang[1], "tekst Check BSNs    1 van    6");
  EXPECT_EQ(recorder.voortgang[2], "1");
  EXPECT_EQ(recorder.voortgang[11], "tekst Check BSNs    6 van    6");
  EXPECT_EQ(recorder.voortgang[12], "6");
  EXPECT_EQ(recorder.voortgang[13], "einde");

  // Both files are closed first, because Open builds a new client file with other records.
  UitstelBestand.Sluit();
  SluitIndexBestand();
  Open(2, Klanten({{"", "", "p", "12345678", ""}, {"", "", "p", "012345678", ""}}));
  TBsnControle zonderSter;
  EXPECT_EQ(Regels(zonderSter.Controleer()),
            (std::vector<std::string>{"Recnrs 1 en 2 hebben dezelfde BSN 0123 45 678"}));
  EXPECT_FALSE(zonderSter.MetSter);
}

// Only digits are kept, and fewer than nine are filled up with zeros in front: " 12 345 678" gives
// 012345678. Without a single digit the result stays empty and does not become nine zeros, which
// keeps records without a BSN from matching each other.
TEST(BsnCijfers, BlanksAndDotsDoNotCount) {
  EXPECT_EQ(BsnCijfers("1234.56.782"), "123456782");
  EXPECT_EQ(BsnCijfers("1234.56.782"), BsnCijfers("123456782"));
  EXPECT_EQ(BsnCijfers(" 12 345 678"), "012345678");
  EXPECT_EQ(BsnCijfers(" - "), "");
}

TEST_F(LijstControlesTest, OfALargeFileOnlyTheFirst5000RecordsAreChecked) {
  // 6,000 empty records (a sparse file) and one duplicate past the limit.
  MaakBestand(2, Klanten({{"", "", "p", "111111111", ""}, {"", "", "p", "222222222", ""}}));
  // Growing the file fills it with zero bytes, which read as records with an empty BSN and so form
  // no pairs.
  std::filesystem::resize_file(naam_, static_cast<std::uintmax_t>(6000) * KadRecordGrootte);
  {
    TKadRecord r;
    r.FiscaalNummer() = "111111111";
    // Opened for reading as well as writing, the stream keeps the existing contents; for writing
    // alone it would truncate the file.
    std::fstream f(naam_, std::ios::in | std::ios::out | std::ios::binary);
    // Record 5500, counted from 0, repeats the BSN of record 0. A pass that went beyond the limit
    // would report that pair.
    f.seekp(static_cast<std::streamoff>(5500) * KadRecordGrootte);
    f.write(reinterpret_cast<const char*>(r.Data()), KadRecordGrootte);
  }
  ASSERT_EQ(OpenUitstelBestand(1), 0);
  ASSERT_EQ(OpenIndexBestand(), 0);
  TBsnControle c;
  EXPECT_TRUE(c.Controleer().empty());
  // The two counts differ on purpose: the records checked stop at the limit, while the total still
  // gives the size of the whole file.
  EXPECT_EQ(c.Gecontroleerd, MaxBsnControle);
  EXPECT_EQ(c.AantalRecords, 6000);
}
