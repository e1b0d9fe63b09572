// The Dravik readers over files of the test encoder: the main file with a
// partner and its companion, the address copy of last year's returns, and the
// damaged files, which fail with their message and leave the areas zeroed.
#include <gtest/gtest.h>

#include <memory>

#include "import/dravik/DravImpStream.h"
#include "platform/MessageDlg.h"
#include "tests/import/dravik/DravTestBestand.h"
#include "tests/support/TestSupport.h"

namespace {

// Areas on the heap, since the item buffers alone are large, and explicitly zeroed so that each
// test starts from a known state.
std::unique_ptr<TDravGebieden> NieuweGebieden() {
  auto g = std::make_unique<TDravGebieden>();
  g->WisAlles();
  return g;
}

// Reads a main file from memory instead of from disk. Both switches are set before ReadAll,
// because they decide which item buffer is filled and whether the partner gets the taxpayer's
// address.
bool LeesHoofd(TDravGebieden& g, const std::string& bytes, bool vorigJaar = false, bool kopieer = false) {
  TDravImpStream s(g);
  s.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  s.VorigJaar = vorigJaar;
  s.KopieerPartnerAdres = kopieer;
  return s.ReadAll();
}

// Reads a companion into the same areas. Call it after LeesHoofd, never before: reading a main
// file also clears the companion areas.
bool LeesMetgezel(TDravGebieden& g, const std::string& bytes) {
  TDravImpVjStream s(g);
  s.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  return s.ReadAll();
}

// Tells whether a failed read left nothing behind. Person items and codes are read one by one
// through their accessors, and the other listed members are compared with a freshly zeroed set. An
// area that is not listed here is not checked, so a new one has to be added by hand.
bool IsNul(const TDravGebieden& g) {
  auto nul = NieuweGebieden();
  for (int p = 0; p < 2; ++p) {
    for (int i = 10001; i <= 10200; ++i)
      if (!g.PersoonItem(p, i).empty()) return false;
    for (int c = 12001; c <= 12125; ++c)
      if (!g.PersoonCode(p, c).empty()) return false;
  }
  const TDravMetgezel& m = g.Metgezel;
  return g.DravPartnerIndicatie == 0 && g.PostenDitJaar.Waarden == nul->PostenDitJaar.Waarden &&
         g.PostenVorigJaar.Waarden == nul->PostenVorigJaar.Waarden && g.Blok1032 == nul->Blok1032 &&
         g.Integer1 == 0 && g.Blok1029 == nul->Blok1029 && g.Blok1048 == nul->Blok1048 &&
         m.Bedragen == nul->Metgezel.Bedragen && m.Verdeling.Bedrag == nul->Metgezel.Verdeling.Bedrag &&
         m.Blok1013 == nul->Metgezel.Blok1013 && m.Blok1014 == nul->Metgezel.Blok1014;
}

// Companion with known figures for both persons. The dates are those of the taxpayer, the partner
// and the youngest child, in that order. The second and fourth flag of a person are read back as
// Vlag(p, 2) and Vlag(p, 6), so the index there is not the position in this list.
TDravMetgezelBestand VoorbeeldMetgezel() {
  TDravMetgezelBestand m;
  m.A(0, 0) = 40000;
  m.A(1, 11) = 30000;
  m.Bedrag[1] = 1234;  // split 501
  m.Percentage[1] = 60;
  m.GeboorteDatums = {"15031970", "20081972", "01062015"};
  m.PartnerVlag = "j";
  m.Vlaggen[0] = {"j", "1", "n", "n"};
  m.Vlaggen[1] = {"n", "", "j", "j"};
  return m;
}

}  // namespace

TEST(DravImpStream, ReadsAReturnWithPartnerIntoItsAreas) {
  auto g = NieuweGebieden();
  TDravHoofdBestand b = VoorbeeldAangifte();
  b.Code(0, 12007) = "M";
  // First and last element of the flat list of 1600. The reader's area has two rows of 800, so
  // index 1599 must arrive at [1][799], as 1599 = 800 + 799.
  b.Blok1029[0] = 6001;
  b.Blok1029[1599] = 6800;
  ASSERT_TRUE(LeesHoofd(*g, b.Bytes()));

  EXPECT_EQ(g->DravPartnerIndicatie, 1);
  EXPECT_EQ(g->AangifteCode(11002), "K");  // return codes keep their case
  EXPECT_EQ(g->AangifteCode(11049), "j");
  EXPECT_EQ(g->PersoonItem(0, 10021), "Jansen");
  // The reader keeps the dots of the number. Taking out the digits is left to the step that fills
  // the client record.
  EXPECT_EQ(g->PersoonItem(1, 10028), "44.45.55.666");
  EXPECT_EQ(g->PersoonCode(0, 12007), "m");  // person codes are lower-cased
  EXPECT_EQ(g->PersoonCode(1, 12010), "c");
  // The fixture's amounts tell their origin: slot 1, item 417 holds 100000 + 417. The same place
  // in last year's buffer must stay 0.
  EXPECT_EQ(g->PostenDitJaar.Waarden[PostIndex(0, 1, 417)], 100417);
  EXPECT_EQ(g->PostenVorigJaar.Waarden[PostIndex(0, 1, 417)], 0);
  EXPECT_EQ(g->Blok1032[25631], 0x32);
  EXPECT_EQ(g->Integer1, 71);
  EXPECT_EQ(g->PaarIntegers, (std::array<int32_t, 3>{74, 76, 78}));
  EXPECT_EQ(g->Blok1029[0][0], 6001);
  EXPECT_EQ(g->Blok1029[1][799], 6800);
  EXPECT_EQ(g->Blok1052[0], 52);
  EXPECT_EQ(g->Blok1048[2519], 0x48);
  // The name is built from initials, prefix and surname. Without a prefix, as for the partner, no
  // double space is left.
  EXPECT_EQ(ImportPersoonNaam(*g, 0), "J. van Jansen");
  EXPECT_EQ(ImportPersoonNaam(*g, 1), "M. Bakker");

  // The companion goes into the areas the main file has just filled, so the last check of this
  // test can show that both reads live side by side.
  ASSERT_TRUE(LeesMetgezel(*g, VoorbeeldMetgezel().Bytes()));
  const TDravMetgezel& m = g->Metgezel;
  EXPECT_EQ(m.Bedragen[0][0], 40000);
  EXPECT_EQ(m.Bedragen[1][11], 30000);
  EXPECT_EQ(m.Verdeling.Bedrag[1], 1234);
  EXPECT_EQ(m.Verdeling.Percentage[1], 60);
  EXPECT_EQ(m.GeboorteDatum(1), "20081972");
  EXPECT_EQ(m.GeboorteDatum(2), "01062015");
  EXPECT_EQ(m.PartnerVlag(), "j");
  EXPECT_EQ(m.Vlag(0, 2), "1");
  EXPECT_EQ(m.Vlag(1, 6), "j");
  EXPECT_EQ(m.Blok1015[245], 0x15);
  // The main file's areas are untouched by the companion read.
  EXPECT_EQ(g->PersoonItem(0, 10021), "Jansen");
}

TEST(DravImpStream, LastYearsItemValuesGoToLastYearsBuffer) {
  auto g = NieuweGebieden();
  // The file is the same as for this year; only the switch sends the amounts to the other buffer.
  ASSERT_TRUE(LeesHoofd(*g, VoorbeeldAangifte().Bytes(), true));
  EXPECT_EQ(g->PostenVorigJaar.Waarden[PostIndex(0, 0, 3)], 3);
  EXPECT_EQ(g->PostenDitJaar.Waarden[PostIndex(0, 0, 3)], 0);
}

TEST(DravImpStream, HeaderTextsCodesAndItems) {
  // The fourth header text is turned into a number. Spaces around it are ignored, and a text that
  // is empty or not a number gives 0 instead of an error.
  struct Geval {
    const char* indicatie;
    int32_t verwacht;
  } gevallen[] = {{"2", 2}, {" 1 ", 1}, {"x", 0}, {"", 0}, {"0", 0}};
  for (const Geval& c : gevallen) {
    auto g = NieuweGebieden();
    TDravHoofdBestand b = VoorbeeldAangifte();
    b.Kop[3] = c.indicatie;
    ASSERT_TRUE(LeesHoofd(*g, b.Bytes())) << c.indicatie;
    EXPECT_EQ(g->DravPartnerIndicatie, c.verwacht) << "'" << c.indicatie << "'";
  }

  auto g = NieuweGebieden();
  TDravHoofdBestand b = VoorbeeldAangifte();
  // Too long a text is cut, not refused: 60 characters become 40. Codes keep one character, so
  // "Cx" becomes "c" for a person and "Jn" becomes "J" for the return.
  b.Item(0, 10022) = std::string(60, 's');
  b.Code(1, 12050) = "Cx";
  b.AangifteCode(11003) = "Jn";
  ASSERT_TRUE(LeesHoofd(*g, b.Bytes()));
  EXPECT_EQ(g->PersoonItem(0, 10022), std::string(40, 's'));
  EXPECT_EQ(g->PersoonCode(1, 12050), "c");
  EXPECT_EQ(g->AangifteCode(11003), "J");
}

// Only last year's returns give the partner the taxpayer's address.
TEST(DravImpStream, AddressCopyForLastYearsReturnOnly) {
  // The copy needs the switch and code 11049 equal to a small "j". A capital "J" does not count,
  // since return codes keep their case and are compared as they stand.
  struct Geval {
    bool kopieer;
    const char* code11049;
    bool gekopieerd;
  } gevallen[] = {{true, "j", true}, {false, "j", false}, {true, "n", false}, {true, "J", false}};
  for (const Geval& c : gevallen) {
    auto g = NieuweGebieden();
    TDravHoofdBestand b = VoorbeeldAangifte();
    b.AangifteCode(11049) = c.code11049;
    // One value drives both switches, so every copying case is also a read of last year's return.
    ASSERT_TRUE(LeesHoofd(*g, b.Bytes(), c.kopieer, c.kopieer));
    // These seven items move together. Without the copy the partner must keep the values from the
    // file itself.
    for (int32_t item : {10022, 10119, 10120, 10026, 10023, 10111, 10137})
      EXPECT_EQ(g->PersoonItem(1, item), c.gekopieerd ? b.Item(0, item) : b.Item(1, item))
          << item << " " << c.kopieer << c.code11049;
    // The surname is not part of the address and stays the partner's own in every case.
    EXPECT_EQ(g->PersoonItem(1, 10021), "Bakker");
  }
}

// A block that is missing is skipped, and the next block is tried against the
// same item; the read starts from zeroed areas, so nothing of the previous
// return stays.
TEST(DravImpStream, MissingBlocksReadAsZeroAfterAnotherReturn) {
  auto g = NieuweGebieden();
  // A full return and companion first, so that there is something to be left over if the next read
  // did not clear the areas.
  ASSERT_TRUE(LeesHoofd(*g, VoorbeeldAangifte().Bytes()));
  ASSERT_TRUE(LeesMetgezel(*g, VoorbeeldMetgezel().Bytes()));

  TDravHoofdBestand b = VoorbeeldAangifte();
  // Block 1034 comes directly after the person codes and 1048 near the end, so gaps are tried at
  // both ends of the block list as well as in between.
  b.ZonderBlok = {{1034, true}, {1031, true}, {1048, true}};
  b.Item(0, 10021) = "Pietersen";
  ASSERT_TRUE(LeesHoofd(*g, b.Bytes()));
  EXPECT_EQ(g->PersoonItem(0, 10021), "Pietersen");
  EXPECT_EQ(g->PostenDitJaar.Waarden[PostIndex(0, 0, 3)], 0);
  EXPECT_EQ(g->Blok1031[0], 0);
  EXPECT_EQ(g->Blok1048[0], 0);
  // Blocks next to a gap must still land in their own area and not shift into that of the missing
  // one.
  EXPECT_EQ(g->Blok1032[0], 0x32);
  EXPECT_EQ(g->Blok1035[0], 35);
  EXPECT_EQ(g->Blok1044[0], 0x44);
  // The companion areas of the previous return are gone as well.
  EXPECT_EQ(g->Metgezel.Bedragen[0][0], 0);
  EXPECT_EQ(g->Metgezel.PartnerVlag(), "");

  TDravMetgezelBestand m = VoorbeeldMetgezel();
  // Block 1047 carries the amounts and 1013 the birth dates and partner flag. The complete
  // companion is read first, so zeros afterwards prove that this reader clears its areas too.
  m.ZonderBlok = {{1047, true}, {1013, true}};
  ASSERT_TRUE(LeesMetgezel(*g, VoorbeeldMetgezel().Bytes()));
  ASSERT_TRUE(LeesMetgezel(*g, m.Bytes()));
  EXPECT_EQ(g->Metgezel.Bedragen[0][0], 0);
  EXPECT_EQ(g->Metgezel.GeboorteDatum(0), "");
  EXPECT_EQ(g->Metgezel.Verdeling.Bedrag[1], 1234);
  EXPECT_EQ(g->Metgezel.Vlag(0, 2), "1");
}

// A damaged file fails with "Fout bij lezen van stream", a line break and the
// stream's text, and leaves the areas zeroed, also after a good read.
TEST(DravImpStream, DamagedMainFilesFailWithTheStreamsText) {
  TDravHoofdBestand goed = VoorbeeldAangifte();
  const std::string bytes = goed.Bytes();
  // Offset of the first block: everything before it is header texts, codes and person items. The
  // cuts below are counted from here.
  const size_t personen = goed.LengteTotBlokken();
  TDravHoofdBestand blokmaat = goed;
  // One byte less than the area, whose last byte is index 25631.
  blokmaat.BlokGrootte[1032] = 25631;
  TDravHoofdBestand zonderBlokken = goed;  // the integers right after the codes
  zonderBlokken.ZonderBlok = {{1034, true}, {1032, true}};
  TDravHoofdBestand blokmaat1034 = goed;
  // One 32-bit amount too many: 3 columns x 12 slots x 1000 items x 4 bytes is 144000.
  blokmaat1034.BlokGrootte[1034] = 144004;
  // An item starts with 8 bytes before its data, so personen + 8 + 1000 lies inside the data of
  // block 1034 and personen + 8 + 2 halfway a 4-byte integer. A file that ends at personen
  // complains about an integer and not about a block, because blocks may be missing: 1034 and 1032
  // are passed over, and the integer after them is the first thing that must be there.
  struct Geval {
    const char* naam;
    std::string bytes;
    const char* tekst;
  } gevallen[] = {
      {"ends after the partner codes", bytes.substr(0, personen), "Datatype in ReadInteger is geen integer"},
      {"cut inside block 1034", bytes.substr(0, personen + 8 + 1000),
       "Grootte opgeslagen record wijkt af van grootte in te lezen record"},
      {"cut inside a text", bytes.substr(0, 25), "Datatype in ReadString is geen string"},
      {"cut inside a header", bytes.substr(0, personen - 3), "Datatype in ReadString is geen string"},
      {"cut inside block 1048", bytes.substr(0, bytes.size() - 150),
       "Grootte opgeslagen record wijkt af van grootte in te lezen record"},
      {"cut inside the first integer", zonderBlokken.Bytes().substr(0, personen + 8 + 2),
       "Datatype in ReadInteger is geen integer"},
      {"empty", "", "Datatype in ReadString is geen string"},
      {"block 1032 of another size", blokmaat.Bytes(),
       "Grootte opgeslagen record wijkt af van grootte in te lezen record"},
      {"block 1034 of another size", blokmaat1034.Bytes(),
       "Grootte opgeslagen record wijkt af van grootte in te lezen record"},
  };
  for (const Geval& c : gevallen) {
    auto g = NieuweGebieden();
    // Fill all areas with a good return first; otherwise the zero check at the end would also pass
    // for a reader that clears nothing.
    ASSERT_TRUE(LeesHoofd(*g, bytes));
    ASSERT_TRUE(LeesMetgezel(*g, VoorbeeldMetgezel().Bytes()));
    // Empty the list of shown messages and set the answer before the failing read, so that the
    // dialog is answered and the count below belongs to this case alone.
    platform::MeldingTest::Wis();
    platform::MeldingTest::Antwoord(platform::mrOk);
    EXPECT_FALSE(LeesHoofd(*g, c.bytes)) << c.naam;
    // Must be an ASSERT: the next line takes element 0, which does not exist when no message was
    // shown.
    ASSERT_EQ(platform::MeldingTest::Getoond().size(), 1u) << c.naam;
    const auto& melding = platform::MeldingTest::Getoond()[0];
    EXPECT_EQ(melding.tekst, std::string("Fout bij lezen van stream\r\n") + c.tekst) << c.naam;
    EXPECT_EQ(melding.soort, platform::mtError);
    EXPECT_EQ(melding.knoppen, platform::mbOKOnly);
    EXPECT_TRUE(IsNul(*g)) << c.naam;
  }
}

TEST(DravImpStream, WrongItemTypesFail) {
  // An integer where a person item is expected, and a text where an integer is.
  TItemSchrijver s;
  TDravHoofdBestand b = VoorbeeldAangifte();
  for (const auto& t : b.Kop) s.Tekst(t);
  for (const auto& t : b.AangifteCodes) s.Tekst(t);
  s.Integer(5);
  // Personen gives the writer with everything before the blocks already in it. The text added
  // after that is no block, so the optional blocks are passed over and the first integer finds the
  // wrong type.
  TItemSchrijver t = b.Personen();
  t.Tekst("geen integer");
  struct Geval {
    std::string bytes;
    const char* tekst;
  } gevallen[] = {{s.Bytes(), "Datatype in ReadString is geen string"},
                  {t.Bytes(), "Datatype in ReadInteger is geen integer"}};
  for (const Geval& c : gevallen) {
    auto g = NieuweGebieden();
    platform::MeldingTest::Wis();
    platform::MeldingTest::Antwoord(platform::mrOk);
    EXPECT_FALSE(LeesHoofd(*g, c.bytes));
    ASSERT_EQ(platform::MeldingTest::Getoond().size(), 1u);
    EXPECT_EQ(platform::MeldingTest::Getoond()[0].tekst, std::string("Fout bij lezen van stream\r\n") + c.tekst);
    EXPECT_TRUE(IsNul(*g));
  }
}

TEST(DravImpStream, CompanionFile) {
  auto g = NieuweGebieden();
  TDravMetgezelBestand m = VoorbeeldMetgezel();
  // Any other letter than the known ones is dropped: both bytes of the flag, its length at 48 and
  // its character at 49, end up 0.
  m.PartnerVlag = "s";
  ASSERT_TRUE(LeesMetgezel(*g, m.Bytes()));
  EXPECT_EQ(g->Metgezel.PartnerVlag(), "");
  EXPECT_EQ(g->Metgezel.Blok1013[48], 0);
  EXPECT_EQ(g->Metgezel.Blok1013[49], 0);

  // An empty companion file reads with zero areas.
  ASSERT_TRUE(LeesMetgezel(*g, ""));

  // Short texts of the blocks read within their field, whatever length byte
  // they carry.
  m = VoorbeeldMetgezel();
  m.RuwBlok1013 = std::string(96, 'x');
  // Length bytes far beyond their fields. Three dates of 16 bytes each (a length byte and 15
  // characters) fill 0 to 47, so the flag starts at 48. A length of 200 must be held to 15
  // characters and 90 to 1.
  m.RuwBlok1013[0] = static_cast<char>(200);
  m.RuwBlok1013[48] = static_cast<char>(90);
  ASSERT_TRUE(LeesMetgezel(*g, m.Bytes()));
  EXPECT_EQ(g->Metgezel.GeboorteDatum(0), std::string(15, 'x'));
  EXPECT_EQ(g->Metgezel.PartnerVlag(), "x");

  TDravMetgezelBestand kapot = VoorbeeldMetgezel();
  kapot.BlokGrootte[1014] = 30;
  struct Geval {
    std::string bytes;
    const char* tekst;
  } gevallen[] = {{kapot.Bytes(), "Grootte opgeslagen record wijkt af van grootte in te lezen record"},
                  {VoorbeeldMetgezel().Bytes().substr(0, 1000),
                   "Grootte opgeslagen record wijkt af van grootte in te lezen record"}};
  // All cases share one set of areas, so each reads a good companion again before it fails.
  for (const Geval& c : gevallen) {
    ASSERT_TRUE(LeesMetgezel(*g, VoorbeeldMetgezel().Bytes()));
    platform::MeldingTest::Wis();
    platform::MeldingTest::Antwoord(platform::mrOk);
    EXPECT_FALSE(LeesMetgezel(*g, c.bytes));
    ASSERT_EQ(platform::MeldingTest::Getoond().size(), 1u);
    EXPECT_EQ(platform::MeldingTest::Getoond()[0].tekst, std::string("Fout bij lezen van stream\r\n") + c.tekst);
    // The good read put 40000 and 1234 here; the failed one has to wipe both.
    EXPECT_EQ(g->Metgezel.Bedragen[0][0], 0);
    EXPECT_EQ(g->Metgezel.Verdeling.Bedrag[1], 0);
  }
}

// As the import reads them: loaded from their files, the companion found
// without regard to case.
TEST(DravImpStream, FilesLoadedFromDisk) {
  std::string map = testsupport::NieuweMap("drav");
  testsupport::SchrijfBestand(map + "/klant.A22a", VoorbeeldAangifte().Bytes());
  // The extension differs in case from the A22v that is looked for. The name as found on disk must
  // come back, or opening it would fail where file names are case-sensitive.
  testsupport::SchrijfBestand(map + "/klant.a22v", VoorbeeldMetgezel().Bytes());
  std::string metgezel = DravMetgezelBestand(map + "/klant.A22a");
  EXPECT_EQ(metgezel, map + "/klant.a22v");
  // Without a companion on disk the expected name is returned all the same, so a result does not
  // mean the file exists. The extension is A22v even for an A21a file.
  EXPECT_EQ(DravMetgezelBestand(map + "/ander.A21a"), map + "/ander.A22v");

  auto g = NieuweGebieden();
  TDravImpStream hoofd(*g);
  hoofd.LoadFromFile(map + "/klant.A22a");
  ASSERT_TRUE(hoofd.ReadAll());
  TDravImpVjStream vj(*g);
  vj.LoadFromFile(metgezel);
  ASSERT_TRUE(vj.ReadAll());
  EXPECT_EQ(g->PersoonItem(1, 10021), "Bakker");
  EXPECT_EQ(g->Metgezel.Bedragen[0][0], 40000);
}

TEST(DravImpStream, BuffersOfTheClientList) {
  // The buffers are shared by the whole program, so this test frees them first and does not depend
  // on what ran before it.
  GeefDravBuffersVrij();
  EXPECT_EQ(DravGebieden(), nullptr);
  ReserveerDravBuffers();
  TDravGebieden* g = DravGebieden();
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(LeesHoofd(*g, VoorbeeldAangifte().Bytes()));
  ReserveerImportBuffer();
  // Reserving again must keep the same areas, as pointers handed out earlier stay in use. Blocks
  // 1048 and 1044 come back zeroed, while 1042 and the person items survive.
  ReserveerDravBuffers();
  EXPECT_EQ(DravGebieden(), g);
  EXPECT_EQ(g->Blok1048[0], 0);
  EXPECT_EQ(g->Blok1044[0], 0);
  EXPECT_EQ(g->Blok1042[0], 0x42);
  EXPECT_EQ(g->PersoonItem(0, 10021), "Jansen");
  // Clears the person items and return codes but leaves the item values: item 3 still reads 3
  // afterwards.
  WisImportBuffers();
  EXPECT_EQ(g->PersoonItem(0, 10021), "");
  EXPECT_EQ(g->AangifteCode(11049), "");
  EXPECT_EQ(g->PostenDitJaar.Waarden[PostIndex(0, 0, 3)], 3);
  GeefDravBuffersVrij();
  EXPECT_EQ(DravGebieden(), nullptr);
}
