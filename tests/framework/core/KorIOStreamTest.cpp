/*
 * Checks a stream of typed items, each made of a type, a length and that many bytes of payload.
 * The write methods append items, First goes back to the start and reads the first header, and a
 * read takes the current payload and then fetches the next header. ItemType therefore describes
 * the item still to be read, and Einde becomes true once no whole header follows. Damaged lengths
 * give false, a wrong kind or record size raises EStreamError, and errors of the underlying stream
 * are shown as a message and end the reading.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/core/KorIOStream.h"
#include "fuzz/KorIOStreamProef.h"
#include "platform/MessageDlg.h"

namespace {

// A descendant as the return readers are one; it can make its stream fail.
class TTestStroom : public TKorIOStream {
 public:
  // The tests call the item methods directly, so these two have nothing to do.
  bool WriteAll() override { return true; }
  bool ReadAll() override { return true; }

  int FaalNaLezen = -1;  // Read raises after this many calls
  bool FaalBijSchrijven = false;

  int64_t Read(void* buffer, int64_t count) override {
    // The count runs down to 0 and stays there, so each later read raises as well. A negative
    // value never raises.
    if (FaalNaLezen == 0) throw EStreamError("leesfout");
    if (FaalNaLezen > 0) --FaalNaLezen;
    return TKorIOStream::Read(buffer, count);
  }
  int64_t Write(const void* buffer, int64_t count) override {
    if (FaalBijSchrijven) throw EStreamError("schrijffout");
    return TKorIOStream::Write(buffer, count);
  }

  std::string Bytes() { return std::string(Memory(), static_cast<size_t>(Size())); }
  // Puts raw bytes in the stream without building items, so that a test can store damaged ones.
  // Call First before reading, to return to the start and load the header.
  void ZetBytes(const std::string& b) {
    Reset();
    WriteBuffer(b.data(), static_cast<int64_t>(b.size()));
  }
};

// Gives the four bytes with the lowest first, whatever the machine's own order. The shift works on
// the unsigned value: -2 becomes FE FF FF FF.
std::string Le(int32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
  return s;
}
std::string Item(int32_t type, const std::string& payload) { return Le(type) + Le(static_cast<int32_t>(payload.size())) + payload; }
// A header alone, with a length that need not match what follows it; Item always stores the true
// length.
std::string Kop(int32_t type, int32_t lengte) { return Le(type) + Le(lengte); }

}  // namespace

TEST(KorIOStream, WritesTheItemLayout) {
  TTestStroom s;
  EXPECT_TRUE(s.WriteString("Jan"));
  EXPECT_TRUE(s.WriteString(""));
  EXPECT_TRUE(s.WriteInteger(-2));
  const char rec[3] = {'a', 'b', 'c'};
  EXPECT_TRUE(s.WriteItem(rec, 3, 1034));
  // A null pointer is fine with length 0: only the header is written.
  EXPECT_TRUE(s.WriteItem(nullptr, 0, 7));
  EXPECT_EQ(s.ItemType(), 7);
  EXPECT_EQ(s.ItemLengte(), 0);
  // A text is stored with its closing zero, so "Jan" has length 4 and the empty text length 1. The
  // sizes are given explicitly because a plain literal would stop at the zero.
  EXPECT_EQ(s.Bytes(), Item(1, std::string("Jan\0", 4)) + Item(1, std::string(1, '\0')) +
                           Item(3, "\xFE\xFF\xFF\xFF") + Item(1034, "abc") + Kop(7, 0));
  s.Reset();
  EXPECT_EQ(s.Size(), 0);
  EXPECT_EQ(s.ItemType(), 0);
  EXPECT_FALSE(s.Einde());
}

TEST(KorIOStream, ReadsBackWhatWasWrittenWithLookAhead) {
  TTestStroom s;
  s.WriteString("Jansen");
  s.WriteString("");
  s.WriteInteger(2022001);
  // Written and read with the same sizeof, padding included; CheckRecord compares that size with
  // the stored length.
  struct Rec { int32_t a; char b[6]; } rec{77, "vijf"};
  s.WriteItem(&rec, sizeof rec, 1032);
  s.WriteString(std::string(50, 'x'));
  s.WriteString("ja");

  ASSERT_TRUE(s.First());
  EXPECT_EQ(s.ItemType(), 1);
  std::string t = "oud";
  EXPECT_TRUE(s.ReadString(t));
  EXPECT_EQ(t, "Jansen");
  EXPECT_TRUE(s.ReadString(t));
  EXPECT_EQ(t, "");
  int32_t i = 0;
  EXPECT_TRUE(s.ReadInteger(i));
  EXPECT_EQ(i, 2022001);
  ASSERT_TRUE(s.CheckRecord(sizeof(Rec), 1032));
  Rec terug{};
  EXPECT_TRUE(s.ReadData(terug));
  EXPECT_EQ(terug.a, 77);
  EXPECT_STREQ(terug.b, "vijf");
  // The stored text has 50 characters and 40 fit. The rest is skipped with the item, or the next
  // read would not start at a header.
  platform::ShortString<40> kort;
  EXPECT_TRUE(s.ReadString40(kort));
  EXPECT_EQ(kort.Str(), std::string(40, 'x'));
  platform::ShortString<1> c;
  EXPECT_FALSE(s.Einde());
  // Takes the first character of "ja" and drops the other.
  EXPECT_TRUE(s.ReadChar(c));
  EXPECT_EQ(c.Str(), "j");
  // The last read found no further header.
  EXPECT_TRUE(s.Einde());
  EXPECT_EQ(s.ItemType(), 0);
  EXPECT_FALSE(s.ReadData(&i, 4));
  EXPECT_FALSE(s.ReadHeader());
}

TEST(KorIOStream, EmptyStreamAndShortReadsSetTheEndFlag) {
  TTestStroom s;
  EXPECT_FALSE(s.First());
  EXPECT_TRUE(s.Einde());
  char b[8];
  EXPECT_FALSE(s.ReadData(b, 8));

  // A header cut after six bytes.
  s.ZetBytes(Item(3, Le(1)) + Le(1) + "\x05\x00");
  ASSERT_TRUE(s.First());
  int32_t i;
  // The integer itself is whole, so the read succeeds. Only the header fetched after it is cut
  // off, and that sets the end flag.
  EXPECT_TRUE(s.ReadInteger(i));
  EXPECT_TRUE(s.Einde());

  // A payload cut in the middle.
  s.ZetBytes(Kop(500, 10) + "abcd");
  ASSERT_TRUE(s.First());
  std::memset(b, '-', sizeof b);
  EXPECT_FALSE(s.ReadData(b, 10));
  EXPECT_TRUE(s.Einde());
  // Later reads return false without touching the stream.
  int64_t p = s.Position();
  EXPECT_FALSE(s.ReadHeader());
  EXPECT_EQ(s.Position(), p);
  // First starts over.
  EXPECT_TRUE(s.First());
  EXPECT_FALSE(s.Einde());
}

TEST(KorIOStream, StoredLengthBeyondTheBytesLeftIsAShortRead) {
  TTestStroom s;
  // The header claims 2147483647 bytes while 4 follow. The read fails, and t is emptied instead of
  // keeping its old text.
  s.ZetBytes(Kop(1, 0x7FFFFFFF) + std::string("abc\0", 4));
  ASSERT_TRUE(s.First());
  std::string t = "oud";
  EXPECT_FALSE(s.ReadString(t));
  EXPECT_EQ(t, "");
  EXPECT_TRUE(s.Einde());
}

TEST(KorIOStream, ZeroAndNegativeLengthsMoveOnToTheNextHeader) {
  TTestStroom s;
  // Neither 0 nor -5 stands for any payload, so the next header begins directly after the eight
  // bytes of this one. Both reads return false without ending the stream.
  s.ZetBytes(Kop(200, 0) + Kop(201, -5) + Item(3, Le(9)));
  ASSERT_TRUE(s.First());
  char b[4];
  EXPECT_FALSE(s.ReadData(b, 4));
  EXPECT_EQ(s.ItemType(), 201);
  EXPECT_FALSE(s.ReadData(b, 4));
  EXPECT_EQ(s.ItemType(), 3);
  int32_t i = 0;
  EXPECT_TRUE(s.ReadInteger(i));
  EXPECT_EQ(i, 9);
  EXPECT_TRUE(s.Einde());
}

TEST(KorIOStream, ReadDataNeverWritesPastTheBuffer) {
  TTestStroom s;
  s.ZetBytes(Item(300, "12345678") + Item(301, "ab"));
  ASSERT_TRUE(s.First());
  char buffer[8];
  std::memset(buffer, '-', sizeof buffer);
  // The item has 8 bytes and the caller allows 4. It is refused as a whole; no first part is
  // copied.
  EXPECT_FALSE(s.ReadData(buffer, 4));
  EXPECT_EQ(std::string(buffer, 8), "--------");
  // The item was skipped, not the stream ended.
  EXPECT_FALSE(s.Einde());
  EXPECT_EQ(s.ItemType(), 301);
  // A shorter payload fills the start of a larger buffer.
  EXPECT_TRUE(s.ReadData(buffer, 8));
  EXPECT_EQ(std::string(buffer, 8), "ab------");
}

TEST(KorIOStream, IntegerItemOfAnotherLengthIsRefusedAndSkipped) {
  // Lengths 2, 8 and 0 are all refused, since an integer item has exactly four bytes. The variable
  // keeps 123, and the item after it still reads as 5.
  for (std::string payload : {std::string("\x01\x02", 2), std::string(8, '\x01'), std::string()}) {
    TTestStroom s;
    s.ZetBytes(Item(3, payload) + Item(3, Le(5)));
    ASSERT_TRUE(s.First());
    int32_t i = 123;
    EXPECT_FALSE(s.ReadInteger(i)) << payload.size();
    EXPECT_EQ(i, 123);
    EXPECT_TRUE(s.ReadInteger(i));
    EXPECT_EQ(i, 5);
  }
}

TEST(KorIOStream, TextPayloadsWithAndWithoutTheirZero) {
  TTestStroom s;
  // The first text ends at its first zero, so "cd" is dropped although the length covers it. The
  // second has no zero and is taken in full.
  s.ZetBytes(Item(1, std::string("ab\0cd\0", 6)) + Item(1, "zonder"));
  ASSERT_TRUE(s.First());
  std::string t;
  EXPECT_TRUE(s.ReadString(t));
  EXPECT_EQ(t, "ab");
  EXPECT_TRUE(s.ReadString(t));
  EXPECT_EQ(t, "zonder");
}

TEST(KorIOStream, WrongKindsAndRecordSizesRaise) {
  TTestStroom s;
  s.WriteInteger(1);
  s.WriteString("x");
  s.WriteItem("abcdefgh", 8, 1034);
  ASSERT_TRUE(s.First());
  std::string t;
  try {
    // A wrong kind is raised to the caller and not shown as a message. The item stays current, so
    // ReadInteger can still read it below.
    s.ReadString(t);
    ADD_FAILURE() << "no error";
  } catch (const EStreamError& e) {
    EXPECT_STREQ(e.what(), "Datatype in ReadString is geen string");
  }
  int32_t i;
  EXPECT_TRUE(s.ReadInteger(i));
  try {
    s.ReadInteger(i);
    ADD_FAILURE() << "no error";
  } catch (const EStreamError& e) {
    EXPECT_STREQ(e.what(), "Datatype in ReadInteger is geen integer");
  }
  EXPECT_TRUE(s.ReadString(t));
  // Another type: false, and the stream stays where it is.
  int64_t p = s.Position();
  EXPECT_FALSE(s.CheckRecord(8, 1035));
  EXPECT_EQ(s.Position(), p);
  // A check does not consume the item, which is why the same header can be checked again with
  // other sizes. Both a smaller and a larger size raise.
  EXPECT_TRUE(s.CheckRecord(8, 1034));
  try {
    s.CheckRecord(4, 1034);
    ADD_FAILURE() << "no error";
  } catch (const EStreamError& e) {
    EXPECT_STREQ(e.what(), "Grootte opgeslagen record wijkt af van grootte in te lezen record");
  }
  EXPECT_THROW(s.CheckRecord(12, 1034), EStreamError);
}

TEST(KorIOStream, StreamErrorsAreReportedAndEndTheReadingLoop) {
  TTestStroom s;
  s.ZetBytes(Item(1, std::string("a\0", 2)) + Item(1, std::string("b\0", 2)));
  ASSERT_TRUE(s.First());
  // Set after First, so the header is already loaded and the read of the payload is the one that
  // raises.
  s.FaalNaLezen = 0;
  platform::MeldingTest::Antwoord(platform::mrOk);
  std::string t;
  EXPECT_FALSE(s.ReadString(t));
  EXPECT_TRUE(s.Einde());
  ASSERT_EQ(platform::MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(platform::MeldingTest::Getoond()[0].tekst, "leesfout");
  EXPECT_EQ(platform::MeldingTest::Getoond()[0].soort, platform::mtError);
  EXPECT_EQ(platform::MeldingTest::Getoond()[0].knoppen, platform::mbOKOnly);

  // The header read that fails also ends the loop.
  s.FaalNaLezen = 1;
  // First uses up the one read that is allowed. The next one, inside ReadString, raises.
  ASSERT_TRUE(s.First());
  platform::MeldingTest::Antwoord(platform::mrOk);
  int rondes = 0;
  // The limit of 10 makes a missing end flag fail the test instead of letting it run forever.
  while (!s.Einde() && rondes < 10) {
    ++rondes;
    s.ReadString(t);
  }
  EXPECT_EQ(rondes, 1);
}

TEST(KorIOStream, WriteErrorIsReportedAsFalse) {
  TTestStroom s;
  s.FaalBijSchrijven = true;
  platform::MeldingTest::Antwoord(platform::mrOk);
  // The error from Write does not reach the caller: it becomes a message and the result false.
  EXPECT_FALSE(s.WriteString("x"));
  ASSERT_EQ(platform::MeldingTest::Getoond().size(), 1u);
  EXPECT_EQ(platform::MeldingTest::Getoond()[0].tekst, "schrijffout");
}

// The fuzzer's walker over the fixture files: every walk ends, and reads as
// the files were made.
TEST(KorIOStream, FuzzEntryOverFixtureFiles) {
  // The expected tallies of one walk over each file. Only record_maat.bin has fout set and einde
  // not set: that walk stops on an error before the end of the stream.
  struct Geval {
    const char* bestand;
    int teksten, integers, records, geweigerd, rondes;
    bool fout, einde;
  } gevallen[] = {
      {"goed.bin", 3, 2, 1, 0, 6, false, true},
      {"leeg.bin", 0, 0, 0, 0, 0, false, true},
      {"afgekapte_kop.bin", 1, 0, 0, 0, 1, false, true},
      {"afgekapte_data.bin", 2, 0, 0, 1, 2, false, true},
      {"te_lange_lengte.bin", 1, 1, 0, 1, 2, false, true},
      {"integer_lengte.bin", 0, 3, 0, 2, 3, false, true},
      {"negatieve_lengte.bin", 1, 1, 2, 2, 4, false, true},
      {"record_maat.bin", 0, 1, 0, 0, 2, true, false},
      {"groot_record.bin", 1, 0, 1, 1, 2, false, true},
  };
  for (const Geval& g : gevallen) {
    std::ifstream in(std::string(QUILOR_FIXTURES) + "/korio/" + g.bestand, std::ios::binary);
    ASSERT_TRUE(in) << g.bestand;
    // The extra parentheses around the first argument are needed; without them the line would
    // declare a function.
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TStroomProef p = LeesStroomProef(data.data(), data.size());
    EXPECT_EQ(p.teksten, g.teksten) << g.bestand;
    EXPECT_EQ(p.integers, g.integers) << g.bestand;
    EXPECT_EQ(p.records, g.records) << g.bestand;
    EXPECT_EQ(p.geweigerd, g.geweigerd) << g.bestand;
    EXPECT_EQ(p.rondes, g.rondes) << g.bestand;
    EXPECT_EQ(p.fout, g.fout) << g.bestand;
    EXPECT_EQ(p.einde, g.einde) << g.bestand;
  }
}
