/*
 * Exercises the index file that maps the rows of the client list to record numbers: creating,
 * rebuilding, repairing and sorting it. A test opens a client file of generated records through
 * the fixture, calls the index functions and compares the entries on disk with the expected order.
 * Entries are record numbers from 0, so {2, 1, 0} shows the last record first. The functions share
 * Kad, AantalKlantRecords and HuidigeRij, and column 6 also needs UitstelStatusTekenHaak to be set
 * before its key is asked for.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Forms.h"
#include "platform/MessageDlg.h"
#include "tests/store/UitstelFixture.h"

namespace {

using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;
using Lijst = std::vector<int32_t>;

using KlantIndexTest = UitstelTest;

// Gives the row at which recNr stands, or index.size() when it is not in the index.
int32_t IndexPositie(const Lijst& index, int32_t recNr) {
  return static_cast<int32_t>(std::find(index.begin(), index.end(), recNr) - index.begin());
}

TEST_F(KlantIndexTest, ANewIndexIsTheIdentityAndAnExistingOneIsKept) {
  Open(3);
  EXPECT_EQ(IndexInhoud(), (Lijst{0, 1, 2}));
  // The generated fiscal numbers rise with the record number, so descending order reverses the
  // file. The 2 returned is the new row of record 0.
  ASSERT_EQ(SorteerIndex(3, "DESC"), 2);
  SluitIndexBestand();
  // Opening must not reset an index that exists; only the explicit call below brings the identity
  // back.
  ASSERT_EQ(OpenIndexBestand(), 0);
  EXPECT_EQ(IndexInhoud(), (Lijst{2, 1, 0}));
  EXPECT_EQ(MaakIndexIdentiteit(), 0);
  EXPECT_EQ(IndexInhoud(), (Lijst{0, 1, 2}));
}

TEST_F(KlantIndexTest, TheRebuildMakesTheIdentityOverTheFileAndRowZeroCurrent) {
  Open(3);
  ASSERT_EQ(SorteerIndex(3, "DESC"), 2);
  // A record appended by another workstation counts too.
  TKadRecord extra;
  extra.FiscaalNummer() = "999999999";
  // The bytes go straight into the file, so AantalKlantRecords still says 3 until the rebuild
  // counts the file again.
  std::ofstream(naam_, std::ios::binary | std::ios::app).write(reinterpret_cast<const char*>(extra.Data()), KadRecordGrootte);
  // Row and Kad are put wrong on purpose, so that the checks below show the rebuild setting both
  // to record 0.
  HuidigeRij = 2;
  Kad.FiscaalNummer() = "elders";
  HerbouwIndex();
  EXPECT_EQ(AantalKlantRecords, 4);
  EXPECT_EQ(IndexInhoud(), (Lijst{0, 1, 2, 3}));
  EXPECT_EQ(HuidigeRij, 0);
  EXPECT_EQ(Kad.FiscaalNummer().Str(), "100000000");
  // No lock may stay behind: the lock table is empty or holds zeros only.
  EXPECT_TRUE(LockTabelInhoud().empty() || std::all_of(LockTabelInhoud().begin(), LockTabelInhoud().end(),
                                                        [](int32_t e) { return e == 0; }));

  // An empty file leaves Kad alone and an empty index.
  UitstelBestand.Sluit();
  MaakBestand(0);
  ASSERT_EQ(OpenUitstelBestand(1), 0);
  HerbouwIndex();
  EXPECT_EQ(AantalKlantRecords, 0);
  EXPECT_TRUE(IndexInhoud().empty());
}

TEST_F(KlantIndexTest, EntriesMapRowsToRecords) {
  Open(3);
  ASSERT_EQ(SorteerIndex(3, "DESC"), 2);
  EXPECT_EQ(RecNrUitIndex(0), 2);
  EXPECT_EQ(RecNrUitIndex(2), 0);
  // LeesIndexPositie counts positions from 1 but returns a record number from 0: position 1 is the
  // first entry, 2. Outside 1 to 3 it returns -1, where RecNrUitIndex falls back to record 0.
  EXPECT_EQ(LeesIndexPositie(1), 2);
  EXPECT_EQ(LeesIndexPositie(4), -1);
  EXPECT_EQ(LeesIndexPositie(0), -1);
  // Past the record count: record 0, no repair.
  EXPECT_EQ(RecNrUitIndex(3), 0);
  EXPECT_EQ(RecNrUitIndex(-1), 0);
  AantalKlantRecords = 0;
  EXPECT_EQ(RecNrUitIndex(1), 0);
  EXPECT_EQ(IndexInhoud(), (Lijst{2, 1, 0}));
}

TEST_F(KlantIndexTest, AShortIndexIsExtendedWithItsOwnNumbersAfterOneMessage) {
  Open(2);
  UitstelBestand.Sluit();
  // The client file grows to 5 records while the index keeps its 2 entries, so row 3 lies past the
  // end of the index but within the file.
  MaakBestand(5);
  ASSERT_EQ(OpenUitstelBestand(1), 0);
  // The answer has to be ready before the call, because the repair shows its message while
  // RecNrUitIndex runs.
  Antwoord(platform::mrOk);
  EXPECT_EQ(RecNrUitIndex(3), 3);
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst, "TotaalRecords: 5 RecordNr: 3");
  EXPECT_EQ(IndexInhoud(), (Lijst{0, 1, 2, 3, 4}));
  EXPECT_EQ(RecNrUitIndex(4), 4);
  EXPECT_EQ(RecNrUitIndex(2), 2);
}

TEST_F(KlantIndexTest, AnEntryThatNamesNoRecordIsRepairedToItsPosition) {
  Open(3);
  ASSERT_EQ(Indexbestand.Seek(1), 0);
  // As a little-endian 32-bit entry this is 99, far past the last record, 2. LeesIndexPositie only
  // reports it with -1; RecNrUitIndex writes the row's own number over it.
  unsigned char fout[4] = {99, 0, 0, 0};
  ASSERT_EQ(Indexbestand.Schrijf(fout), 0);
  EXPECT_EQ(LeesIndexPositie(2), -1);
  Antwoord(platform::mrOk);
  EXPECT_EQ(RecNrUitIndex(1), 1);
  EXPECT_EQ(Getoond().back().tekst, "TotaalRecords: 3 RecordNr: 1");
  EXPECT_EQ(IndexInhoud(), (Lijst{0, 1, 2}));
}

// ---- Sort keys ----

struct TSleutelGeval {
  int32_t kolom;
  // Fills a fresh record, so that the expected key follows from these fields alone.
  std::function<void(TKadRecord&)> vul;
  std::string sleutel;
};

TEST_F(KlantIndexTest, TheKeyOfEachColumn) {
  UitstelStatusTekenHaak = [](const std::string& soort, const std::string& aangevraagd,
                              const std::string& regeling, const std::string& fout) {
    // Echoing the arguments in order shows which field reaches which parameter: "p", "01022022",
    // "e" and "u" come back as "<p01022022eu>".
    return "<" + soort + aangevraagd + regeling + fout + ">";
  };
  // Keys are compared as text, which explains their shapes. Numbers of tax offices are padded on
  // the left, "12" to " 12", so that they sort by value. Dates turn from 15092022 into 20220915.
  // The standard date 01052023 becomes 99999999, after every real date, and "lege datum" comes
  // later still because letters follow digits. Columns 1 and 15 have no key.
  const std::vector<TSleutelGeval> gevallen = {
      {1, [](TKadRecord& r) { r.KlantNummer() = "K1"; }, ""},
      {2, [](TKadRecord& r) { r.KlantNummer() = "K-17"; }, "K-17"},
      {3, [](TKadRecord& r) { r.FiscaalNummer() = "012345678"; }, "012345678"},
      {4, [](TKadRecord& r) { r.KlantSoort() = "p"; r.Achternaam() = "Jansen"; r.Voornaam() = "J.P."; r.Bedrijfsnaam() = "BV"; },
       "JansenJ.P."},
      {4, [](TKadRecord& r) { r.KlantSoort() = "b"; r.Achternaam() = "Jansen"; r.Bedrijfsnaam() = "Jansen BV"; },
       "Jansen BV"},
      {4, [](TKadRecord& r) { r.KlantSoort() = "v"; r.Bedrijfsnaam() = "Alfa NV"; }, "Alfa NV"},
      {5, [](TKadRecord& r) { r.Inspectie() = "  12 Utrecht "; }, " 12"},
      {5, [](TKadRecord& r) { r.Inspectie() = "1234 Ergens"; }, "1234"},
      {5, [](TKadRecord& r) { r.Inspectie() = " Amsterdam "; }, "Amsterdam"},
      {6, [](TKadRecord& r) { r.UitstelRegeling() = "e"; r.KlantSoort() = "p"; r.UitstelAangevraagd() = "01022022"; r.UitstelFout() = "u"; },
       "e<p01022022eu>"},
      {6, [](TKadRecord& r) {
         // Five settings give the five marks "tDVp3" after the text of the hook. The next case
         // shows that amount 2 and "n" add no mark.
         r.UitstelRegeling() = "a"; r.Terugkoppeling() = "01032022"; r.AangifteVerzondenOp() = "01042022";
         r.VaIbBedrag(1152) = 1; r.ParkeerLijst() = "j"; r.UitstelBijDerden() = "j";
       },
       "a<a>tDVp3"},
      {6, [](TKadRecord& r) { r.VaIbBedrag(1152) = 2; r.ParkeerLijst() = "n"; }, "<>"},
      {7, [](TKadRecord& r) { r.KlantSoort() = "d"; }, "d"},
      {8, [](TKadRecord& r) { r.BuitenlandsBelastingplichtig() = "j"; }, "c"},
      {8, [](TKadRecord& r) { r.BuitenlandsBelastingplichtig() = "n"; }, ""},
      {9, [](TKadRecord& r) { r.UitstelTot() = "01052023"; }, "99999999"},
      {9, [](TKadRecord& r) { r.UitstelTot() = "15092022"; }, "20220915"},
      {9, [](TKadRecord&) {}, "lege datum"},
      {10, [](TKadRecord& r) { r.VerkortUitstel() = "k"; r.OverigUitstel() = "3"; }, "k3"},
      {11, [](TKadRecord& r) { r.AangifteVerzondenOp() = "31122021"; }, "20211231"},
      {12, [](TKadRecord& r) { r.VaVerzonden() = "02012022"; }, "20220102"},
      {13, [](TKadRecord& r) { r.ToeslagKeuze(1) = "l"; r.ToeslagKeuze(3) = "a"; r.ToeslagKeuze(4) = " "; },
       "zo:L          ko:a         "},
      // Only the health-care status in capitals.
      {13,
       [](TKadRecord& r) {
         r.ToeslagKeuze(1) = "s";
         r.ToeslagKeuze(2) = "a";
         r.ToeslagKeuze(3) = "l";
         r.ToeslagKeuze(4) = "t";
       },
       "zo:S hu:a ko:l kb:t"},
      {13,
       [](TKadRecord& r) {
         // An unset choice takes 8 blanks and the four parts are joined by one blank, so this key
         // is 8 blanks, " hu:A ", 8 blanks and " kb:S". A stored blank counts as unset, as the
         // first case of this column shows.
         r.ToeslagKeuze(2) = "A";
         r.ToeslagKeuze(4) = "S";
       },
       std::string(8, ' ') + " hu:A " + std::string(8, ' ') + " kb:S"},
      {13, [](TKadRecord&) {}, std::string(8, ' ') + " " + std::string(8, ' ') + " " + std::string(8, ' ') + " " +
                                   std::string(8, ' ')},
      {14, [](TKadRecord& r) { r.VerwerkSBU() = "j"; }, "j"},
      {15, [](TKadRecord& r) { r.VerwerkSBU() = "j"; }, ""},
  };
  for (const auto& g : gevallen) {
    TKadRecord r;
    g.vul(r);
    EXPECT_EQ(IndexSleutel(g.kolom, r), g.sleutel) << "kolom " << g.kolom;
  }
}

TEST_F(KlantIndexTest, KeySixNeedsTheStatusMark) {
  TKadRecord r;
  EXPECT_THROW(IndexSleutel(6, r), platform::Exception);
  Open(2);
  ASSERT_EQ(SorteerIndex(3, "DESC"), 1);
  // The index is in descending order before the failing sort, so an untouched index can be told
  // from one reset to the identity.
  EXPECT_THROW(SorteerIndex(6, "ASC"), platform::Exception);
  // The index is rewritten only after all keys were read.
  EXPECT_EQ(IndexInhoud(), (Lijst{1, 0}));
}

// ---- Sorting ----

TEST_F(KlantIndexTest, TheSortShowsTheHourglassUntilItEndsAlsoWithAnError) {
  Open(2);
  platform::TCursor tijdens = platform::crDefault;
  // The hook runs while the keys are read, which makes it a probe for the cursor in the middle of
  // the sort.
  UitstelStatusTekenHaak = [&](const std::string&, const std::string&, const std::string&, const std::string&) {
    tijdens = platform::Screen().Cursor();
    return std::string();
  };
  SorteerIndex(6, "ASC");
  EXPECT_EQ(tijdens, platform::crHourGlass);
  EXPECT_EQ(platform::Screen().Cursor(), platform::crDefault);
  // Without the hook key 6 throws, so this sort ends through an exception and must still restore
  // the cursor.
  UitstelStatusTekenHaak = nullptr;
  EXPECT_THROW(SorteerIndex(6, "ASC"), platform::Exception);
  EXPECT_EQ(platform::Screen().Cursor(), platform::crDefault);
}

// Five clients whose fields give each column an order of its own.
void VulKlant(int32_t i, TKadRecord& r) {
  static const char* namen[] = {"de Vries", "Bakker", "jansen", "Visser", "Jansen"};
  static const char* tot[] = {"01052023", "15032022", "", "01012022", "01052023"};
  // The numbers run 50, 43, 36, 29, 22: falling, and all of two digits, so that text order equals
  // numeric order.
  r.KlantNummer() = std::to_string(50 - i * 7);
  r.FiscaalNummer() = std::to_string(900000000 - i * 1111);
  // Record 3 is the only company; its name key comes from Bedrijfsnaam, so it sorts as "Aardappel
  // BV" and not as "Visser".
  r.KlantSoort() = i == 3 ? "v" : "p";
  r.Achternaam() = namen[i];
  r.Bedrijfsnaam() = i == 3 ? "Aardappel BV" : "";
  r.Inspectie() = i % 2 ? "7 Noord" : std::to_string(100 + i) + " Zuid";
  r.UitstelRegeling() = i % 2 ? "e" : "n";
  r.BuitenlandsBelastingplichtig() = i == 2 ? "j" : "n";
  r.UitstelTot() = tot[i];
  r.VerkortUitstel() = i == 4 ? "a" : "";
  r.AangifteVerzondenOp() = "0" + std::to_string(i + 1) + "012022";
  r.VaVerzonden() = "01" + std::to_string(10 + i) + "2022";
  r.ToeslagKeuze(2) = i == 1 ? "l" : "";
  r.VerwerkSBU() = i == 0 ? "j" : "n";
}

TEST_F(KlantIndexTest, SortingOnEveryColumnOrdersTheRecordsByTheirKeys) {
  UitstelStatusTekenHaak = [](const std::string&, const std::string&, const std::string& regeling,
                              const std::string&) { return regeling == "e" ? std::string("|") : std::string(); };
  Open(5, VulKlant);
  std::vector<TKadRecord> records;
  for (int32_t i = 0; i < 5; ++i) records.push_back(RecordInBestand(i));
  // The sort ignores the case of A to Z, so the comparison folds those letters before it compares.
  auto kleiner = [](std::string a, std::string b) {
    for (auto* s : {&a, &b})
      for (char& c : *s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return a < b;
  };
  for (int32_t kolom = 2; kolom <= 14; ++kolom) {
    for (const char* richting : {"ASC", "DESC"}) {
      SorteerIndex(kolom, richting);
      Lijst index = IndexInhoud();
      Lijst gesorteerd = index;
      // Sorted by number the entries must be 0 to 4 again: no record lost and none listed twice.
      std::sort(gesorteerd.begin(), gesorteerd.end());
      ASSERT_EQ(gesorteerd, (Lijst{0, 1, 2, 3, 4})) << kolom;
      for (size_t p = 1; p < index.size(); ++p) {
        std::string vorige = IndexSleutel(kolom, records[static_cast<size_t>(index[p - 1])]);
        std::string deze = IndexSleutel(kolom, records[static_cast<size_t>(index[p])]);
        // Asking that no key is smaller than the one before it, instead of that each is larger,
        // lets records with equal keys stand in either order.
        if (std::string(richting) == "ASC") EXPECT_FALSE(kleiner(deze, vorige)) << kolom << " " << p;
        else EXPECT_FALSE(kleiner(vorige, deze)) << kolom << " " << p;
      }
    }
  }
  SorteerIndex(4, "ASC");
  EXPECT_EQ(IndexInhoud(), (Lijst{3, 1, 0, 2, 4}));  // Aardappel BV, Bakker, de Vries, jansen/Jansen
  SorteerIndex(2, "ASC");
  EXPECT_EQ(IndexInhoud(), (Lijst{4, 3, 2, 1, 0}));  // "22", "29", "36", "43", "50"
}

TEST_F(KlantIndexTest, TheStandardExtensionDateSortsAfterTheDatesAndNoDateLast) {
  Open(5, VulKlant);
  SorteerIndex(9, "ASC");
  Lijst index = IndexInhoud();
  EXPECT_EQ(index[0], 3);  // 01012022
  EXPECT_EQ(index[1], 1);  // 15032022
  // Records 0 and 4 both have the standard date and so the same key; the check accepts either
  // order.
  EXPECT_EQ((std::vector<int32_t>{std::min(index[2], index[3]), std::max(index[2], index[3])}), (Lijst{0, 4}));
  EXPECT_EQ(index[4], 2);  // lege datum
}

TEST_F(KlantIndexTest, TheResultIsTheCurrentClientsPositionInTheNewIndex) {
  Open(5, VulKlant);
  // The lock call counts records from 1, the index from 0: record 2 here is entry 1.
  ASSERT_TRUE(LockEnLeesUitfileRecord(2));  // own index 1: Bakker, "15032022"
  EXPECT_EQ(SorteerIndex(4, "ASC"), 1);
  EXPECT_EQ(SorteerIndex(4, "DESC"), 3);
  // Descending on the date gives record 2 without a date, then 0 and 4 with the standard date,
  // then Bakker with 20220315: row 3.
  EXPECT_EQ(SorteerIndex(9, "DESC"), 3);
  // Column 1 has no key, so even "DESC" gives the identity and Bakker returns to row 1.
  EXPECT_EQ(SorteerIndex(1, "DESC"), 1);
  EXPECT_EQ(IndexInhoud(), (Lijst{0, 1, 2, 3, 4}));
  // No record has number 77, so the result falls back to row 0.
  Kad.EigenIndex() = 77;
  EXPECT_EQ(SorteerIndex(4, "ASC"), 0);
}

TEST_F(KlantIndexTest, TheSortFindsAGivenRecordWhateverKadHolds) {
  Open(5, VulKlant);
  Kad.EigenIndex() = 0;  // a stale own number
  // Aardappel BV, Bakker, de Vries, jansen, Jansen: Bakker (record 1) second.
  EXPECT_EQ(SorteerIndex(4, "ASC", 1), 1);
  EXPECT_EQ(IndexPositie(IndexInhoud(), 1), 1);
  EXPECT_EQ(SorteerIndex(4, "DESC", 1), 3);
  // "jansen" (2) and "Jansen" (4) have equal keys. Ascending they stand as 2, 4 and descending as
  // 4, 2, so record 2 comes at row 1.
  EXPECT_EQ(SorteerIndex(4, "DESC", 2), 1);
  EXPECT_EQ(SorteerIndex(1, "ASC", 4), 4);
  EXPECT_EQ(SorteerIndex(4, "ASC", 99), 0);
}

TEST_F(KlantIndexTest, AReadErrorDuringTheSortLeavesTheIndexAsItWas) {
  Open(3);
  ASSERT_EQ(SorteerIndex(3, "DESC"), 2);
  // The fault hits the client file, from which the keys are read, so the sort stops before it
  // writes the index.
  platform::BestandTest::Faal("UitSchat.21", platform::TBestandActie::Lees, platform::ioLeesFout);
  EXPECT_THROW(SorteerIndex(3, "ASC"), platform::EInOutError);
  EXPECT_EQ(IndexInhoud(), (Lijst{2, 1, 0}));
  // With no records counted the sort returns 0 and leaves the old entries in place.
  AantalKlantRecords = 0;
  EXPECT_EQ(SorteerIndex(3, "ASC"), 0);
  EXPECT_EQ(IndexInhoud(), (Lijst{2, 1, 0}));
}

}  // namespace
