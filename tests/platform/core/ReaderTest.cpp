/*
 * Feeds hand-built byte sequences and the writer's own output to the reader and checks the values,
 * the conversions between kinds and the read errors. A table pairs encoded bytes with one read
 * call and its expected result; each row gets its own stream and reader. The other tests use very
 * small buffers, so that values straddle refills, and check where the stream stands once a reader
 * is gone. A reader fetches ahead of what it has decoded, so the stream's own position can be
 * relied on only after the reader's block has ended.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Reader.h"
#include "platform/core/Stream.h"
#include "platform/core/Writer.h"
#include "tests/support/FilerCodeerder.h"

using filertest::TCodeerder;
using namespace platform;

namespace {

enum class Lees { Integer, Float, String, Boolean };

// One row of the table. The defaults let a row that expects an error stop after `fout`; of the
// three result fields, just the one that belongs to `lees` is compared.
struct TGeval {
  const char* naam;
  std::string bytes;
  Lees lees;
  bool fout = false;  // EReadError expected
  // Holds the expected value for integer and float reads alike; the integer case casts it back to
  // 32 bits.
  long double getal = 0;
  std::string tekst = {};
  bool waar = false;
};

// The caller owns the stream. Writing leaves the position at the end, so without going back to 0 a
// reader would find nothing.
TMemoryStream* Stroom(const std::string& bytes) {
  auto* m = new TMemoryStream;
  m->WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  m->SetPosition(0);
  return m;
}

// Takes the encoder by value, so a chain of calls on a temporary can be passed straight in.
std::string Bytes(TCodeerder c) { return c.bytes; }

}  // namespace

// Every tag against every kind of read: values, conversions and read errors.
TEST(Reader, DecodesTheValueTableAndRefusesWhatItCannotRead) {
  // A length of 300 does not fit the one length byte of a short text, which stops at 255, so this
  // needs the long form.
  const std::string x300(300, 'x');
  // The damaged rows each break one rule. Cutting the int32 to 3 bytes leaves its tag and two of
  // four value bytes; the extended keeps 9 of 11. A length of 0xFFFFFFFF is -1 as a signed number,
  // and 0x40000000 UTF-16 units make 0x80000000 bytes, one more than a signed 32-bit number holds.
  // Integers widen to an amount, but an int64 or an extended is refused as an integer even when
  // its value, 5 or 1, would fit.
  const TGeval gevallen[] = {
      {"int8", Bytes(TCodeerder().Int8(-5)), Lees::Integer, false, -5},
      {"int16", Bytes(TCodeerder().Int16(-300)), Lees::Integer, false, -300},
      {"int32 version", Bytes(TCodeerder().Int32(2021001)), Lees::Integer, false, 2021001},
      {"int64 is no integer", Bytes(TCodeerder().Int64(5)), Lees::Integer, true},
      {"extended is no integer", Bytes(TCodeerder().Ext(1)), Lees::Integer, true},
      {"text is no integer", Bytes(TCodeerder().Str6("1")), Lees::Integer, true},
      {"cut int32", Bytes(TCodeerder().Int32(2021001)).substr(0, 3), Lees::Integer, true},
      {"empty", "", Lees::Integer, true},

      {"extended 1000", Bytes(TCodeerder().Ext(1000)), Lees::Float, false, 1000},
      {"extended fraction", Bytes(TCodeerder().Ext(-0.1L)), Lees::Float, false, -0.1L},
      {"double 2.5", Bytes(TCodeerder().Dbl(2.5)), Lees::Float, false, 2.5},
      {"int64 as amount", Bytes(TCodeerder().Int64(-(int64_t{1} << 62))), Lees::Float, false,
       -static_cast<long double>(int64_t{1} << 62)},
      {"int8 as amount", Bytes(TCodeerder().Int8(-3)), Lees::Float, false, -3},
      {"int16 as amount", Bytes(TCodeerder().Int16(1234)), Lees::Float, false, 1234},
      {"int32 as amount", Bytes(TCodeerder().Int32(2021001)), Lees::Float, false, 2021001},
      {"extended NaN", Bytes(TCodeerder().ExtBits(0xC000000000000000u, 0x7FFF)), Lees::Float, true},
      {"extended infinity", Bytes(TCodeerder().ExtBits(0x8000000000000000u, 0xFFFF)), Lees::Float, true},
      {"extended unnormal", Bytes(TCodeerder().ExtBits(0x4000000000000000u, 0x4000)), Lees::Float, true},
      {"double NaN", Bytes(TCodeerder().Dbl(std::nan(""))), Lees::Float, true},
      {"double infinity", Bytes(TCodeerder().Dbl(HUGE_VAL)), Lees::Float, true},
      {"cut extended", Bytes(TCodeerder().Ext(1000)).substr(0, 9), Lees::Float, true},
      {"text is no amount", Bytes(TCodeerder().Str6("1")), Lees::Float, true},
      {"boolean is no amount", Bytes(TCodeerder().Bool(true)), Lees::Float, true},

      {"short text", Bytes(TCodeerder().Str6("abc")), Lees::String, false, 0, "abc"},
      {"empty text", Bytes(TCodeerder().Str6("")), Lees::String, false, 0, ""},
      {"Windows-1252 text", Bytes(TCodeerder().Str6("\xE9\x80")), Lees::String, false, 0, "\xE9\x80"},
      {"long text", Bytes(TCodeerder().Str12(x300)), Lees::String, false, 0, x300},
      {"UTF-8 e acute", Bytes(TCodeerder().Utf8("caf\xC3\xA9")), Lees::String, false, 0, "caf\xE9"},
      {"UTF-8 outside the code page", Bytes(TCodeerder().Utf8("\xE4\xB8\xAD")), Lees::String, false, 0, "?"},
      {"UTF-16 euro sign", Bytes(TCodeerder().Utf16({0x20AC})), Lees::String, false, 0, "\x80"},
      {"UTF-16 pair", Bytes(TCodeerder().Utf16({0x41, 0xD83D, 0xDE00})), Lees::String, false, 0, "A?"},
      {"UTF-8 cut sequence", Bytes(TCodeerder().Utf8("a\xC3")), Lees::String, true},
      {"UTF-8 overlong", Bytes(TCodeerder().Utf8("\xC0\xAF")), Lees::String, true},
      {"UTF-8 surrogate", Bytes(TCodeerder().Utf8("\xED\xA0\x80")), Lees::String, true},
      {"UTF-8 beyond U+10FFFF", Bytes(TCodeerder().Utf8("\xF4\x90\x80\x80")), Lees::String, true},
      {"UTF-16 lone high surrogate", Bytes(TCodeerder().Utf16({0x41, 0xD800})), Lees::String, true},
      {"UTF-16 lone low surrogate", Bytes(TCodeerder().Utf16({0xDC00, 0x41})), Lees::String, true},
      {"length beyond the bytes left", Bytes(TCodeerder().Tag(6).LE(5, 1).Ruw("abc")), Lees::String, true},
      {"negative length", Bytes(TCodeerder().Tag(12).LE(0xFFFFFFFFu, 4).Ruw("abc")), Lees::String, true},
      {"huge length", Bytes(TCodeerder().Tag(20).LE(0x7FFFFFFFu, 4).Ruw("abc")), Lees::String, true},
      {"huge UTF-16 count", Bytes(TCodeerder().Tag(18).LE(0x40000000u, 4).Ruw("ab")), Lees::String, true},
      {"cut length", Bytes(TCodeerder().Tag(12).LE(3, 2)), Lees::String, true},
      {"integer is no text", Bytes(TCodeerder().Int8(1)), Lees::String, true},

      {"true", Bytes(TCodeerder().Bool(true)), Lees::Boolean, false, 0, "", true},
      {"false", Bytes(TCodeerder().Bool(false)), Lees::Boolean, false, 0, "", false},
      {"integer is no boolean", Bytes(TCodeerder().Int8(1)), Lees::Boolean, true},
      {"text is no boolean", Bytes(TCodeerder().Str6("j")), Lees::Boolean, true},
  };
  for (const TGeval& g : gevallen) {
    std::unique_ptr<TMemoryStream> m(Stroom(g.bytes));
    // This buffer is larger than any row, so refilling plays no part here; the tests with small
    // buffers cover that.
    TReader lezer(*m, 1024);
    try {
      switch (g.lees) {
        case Lees::Integer: EXPECT_EQ(lezer.ReadInteger(), static_cast<int32_t>(g.getal)) << g.naam; break;
        case Lees::Float: EXPECT_EQ(lezer.ReadFloat(), g.getal) << g.naam; break;
        case Lees::String: EXPECT_EQ(lezer.ReadString(), g.tekst) << g.naam; break;
        case Lees::Boolean: EXPECT_EQ(lezer.ReadBoolean(), g.waar) << g.naam; break;
      }
      // Reached only when the read did not throw, so a row that expects an error fails here.
      EXPECT_FALSE(g.fout) << g.naam << ": no read error";
      EXPECT_EQ(lezer.Resterend(), 0) << g.naam << ": the whole value was read";
    } catch (const EReadError& e) {
      EXPECT_TRUE(g.fout) << g.naam << ": " << e.what();
      // `rfind` with start 0 can match only at the very beginning, so this asks whether the
      // message starts with the prefix.
      EXPECT_EQ(std::string(e.what()).rfind("Leesfout: ", 0), 0u) << g.naam;
    }
  }
}

// What the platform's writer writes, its reader reads back, through a buffer
// smaller than the values.
TEST(Reader, ReadsTheWritersValuesThroughASmallBuffer) {
  TMemoryStream m;
  {
    // The inner block ends the writer before the stream is rewound: its last bytes may still be in
    // the 4-byte buffer and have to reach the stream first.
    TWriter schrijver(m, 4);
    schrijver.WriteString("Ulvane");
    schrijver.WriteInteger(2022001);
    // This number is exact in binary, so it can be compared without a tolerance after the round
    // trip.
    schrijver.WriteFloat(-1234.5L);
    schrijver.WriteString(std::string(300, 'a'));
    schrijver.WriteString("\xE9\xE9n");  // written as UTF-8
    schrijver.WriteBoolean(true);
    schrijver.WriteInteger(-7);
  }
  m.SetPosition(0);
  // With 3 bytes at a time even an int32, a tag and four bytes, takes more than one refill.
  TReader lezer(m, 3);
  // Looking at the next tag must not consume it: the ReadString that follows still needs it.
  EXPECT_EQ(lezer.NextValue(), vaString);
  EXPECT_EQ(lezer.ReadString(), "Ulvane");
  EXPECT_EQ(lezer.ReadInteger(), 2022001);
  EXPECT_EQ(lezer.ReadFloat(), -1234.5L);
  EXPECT_EQ(lezer.ReadString(), std::string(300, 'a'));
  EXPECT_EQ(lezer.NextValue(), vaUTF8String);
  EXPECT_EQ(lezer.ReadString(), "\xE9\xE9n");
  EXPECT_TRUE(lezer.ReadBoolean());
  EXPECT_EQ(lezer.ReadInteger(), -7);
  EXPECT_EQ(lezer.Resterend(), 0);
}

// Releasing the reader hands the bytes it read ahead back to the stream.
TEST(Reader, ReleaseLeavesTheStreamAfterTheLastValueRead) {
  // The text takes 5 bytes (tag, length, three characters) and the int32 another 5, so the boolean
  // starts at offset 10 and the raw bytes at 11, 15 bytes together.
  const std::string bytes = TCodeerder().Str6("abc").Int32(7).Bool(false).Ruw("rest").bytes;
  // A buffer of 1 reads nothing ahead, 5 ends exactly on the border between values, and 4096 takes
  // in all 15 bytes at once, so that 5 of them must be given back.
  for (int buffer : {1, 5, 4096}) {
    std::unique_ptr<TMemoryStream> m(Stroom(bytes));
    {
      TReader lezer(*m, buffer);
      lezer.ReadString();
      lezer.ReadInteger();
      EXPECT_EQ(lezer.Position(), 10) << buffer;
    }
    EXPECT_EQ(m->Position(), 10) << buffer;
    // A second reader on the same stream proves the position by use: it would misread the boolean
    // if a single byte were lost or repeated.
    TReader verder(*m, buffer);
    EXPECT_FALSE(verder.ReadBoolean());
    char rest[4];
    verder.Read(rest, 4);
    EXPECT_EQ(std::string(rest, 4), "rest");
    EXPECT_THROW(verder.Read(rest, 1), EReadError);
  }
}
