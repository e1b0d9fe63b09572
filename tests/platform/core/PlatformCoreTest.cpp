/*
 * Pins down the basic conversions: Windows-1252 to UTF-8 and back, numbers to and from text,
 * ten-byte floating-point values, length-prefixed strings and checked arithmetic. Each is given
 * values at its limits, with the exact text, bytes or exception expected in return. The tests
 * share no state and can run in any order. Parsers and readers report bad input by returning
 * false, whereas the checked arithmetic raises an exception.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/core/Checked.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Extended.h"
#include "platform/core/NumConv.h"
#include "platform/core/ShortString.h"

using namespace platform;

TEST(Charset, SourceLiteralsAreWindows1252) {
  EXPECT_EQ(std::string("ë"), "\xEB");
  EXPECT_EQ(std::string("€"), "\x80");
  // Ten characters, ten bytes. With UTF-8 literals it would be 13, as these two special characters
  // take two and three bytes, and every literal compared in the tests would be off.
  EXPECT_EQ(std::string("kopiëren €").size(), 10u);
}

TEST(Cp1252, FullTableRoundTrips) {
  // Includes the codes to which Windows-1252 assigns no character, such as 0x81: they too must
  // survive the round trip, or text would change by being converted.
  for (int c = 0; c < 256; ++c) {
    std::string b(1, static_cast<char>(c));
    EXPECT_EQ(Utf8NaarCp1252(Cp1252NaarUtf8(b)), b) << c;
  }
  EXPECT_EQ(Cp1252NaarUtf8("\x80"), "\xE2\x82\xAC");            // euro sign
  EXPECT_EQ(Cp1252NaarUtf8("\x9F"), "\xC5\xB8");                // Y with diaeresis
  // Plain runs between converted characters, at either end and in the middle.
  EXPECT_EQ(Cp1252NaarUtf8("\x80" "ab" "\xEB\xE9" "c/d" "\x9F"), "\xE2\x82\xAC" "ab" "\xC3\xAB\xC3\xA9" "c/d" "\xC5\xB8");
  // The length is given explicitly because the text contains a NUL, which must be copied and not
  // end the conversion.
  EXPECT_EQ(Cp1252NaarUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
  EXPECT_EQ(Cp1252NaarUtf8(""), "");
  EXPECT_EQ(Utf8NaarCp1252("\xE2\x80\x9C" "a" "\xE2\x80\x9D"), "\x93" "a" "\x94");
  // The three bytes of one unknown character give one question mark, not three.
  EXPECT_EQ(Utf8NaarCp1252("\xE4\xB8\xAD"), "?");               // not in the code page
  EXPECT_EQ(Utf8NaarCp1252("a\xC3"), "a?");                     // cut sequence
}

TEST(NumConv, FixedPointRoundsAwayFromZeroAfter18Digits) {
  // Halves go away from zero on both sides: 2.5 gives 3 and -2.5 gives -3. A negative value that
  // rounds to nothing loses its sign, so -0.001 becomes "0.00", and a carry may add a digit, as in
  // 9.999 to "10.00".
  struct { long double x; int d; const char* uit; } gevallen[] = {
      {2.5L, 0, "3"},        {-2.5L, 0, "-3"},     {0.125L, 2, "0.13"},  {-0.125L, 2, "-0.13"},
      {1.005L, 2, "1.01"},   // 1.00499999999999999996 to 18 digits is 1.005
      {0.0L, 2, "0.00"},     {-0.001L, 2, "0.00"}, {123456789.0L, 0, "123456789"},
      {9.999L, 2, "10.00"},  {0.05L, 0, "0"},      {1e20L, 1, "100000000000000000000.0"},
      {3.14159L, 3, "3.142"}};
  for (auto& g : gevallen) EXPECT_EQ(FormatFixed(g.x, g.d), g.uit) << (double)g.x;
  EXPECT_EQ(FormatFixed(1.5L, 1, ','), "1,5");
  EXPECT_EQ(FormatFixedWidth(3.14159L, 8, 2), "    3.14");
}

TEST(NumConv, ParseExtendedIsStrictAndLocaleFree) {
  long double v = 0;
  EXPECT_TRUE(ParseExtended(" 12,5 ", v, ','));
  EXPECT_EQ(v, 12.5L);
  EXPECT_TRUE(ParseExtended("-1,5E2", v, ','));
  EXPECT_EQ(v, -150.0L);
  EXPECT_TRUE(ParseExtended(",5", v, ','));
  EXPECT_EQ(v, 0.5L);
  // With a comma as separator the point is refused outright, also as a thousands mark. An exponent
  // needs digits before and after the e, and the words for special values are not numbers.
  for (const char* fout : {"", "-", "1.5", "1.000,5", "1,5x", "e5", "1e", "nan", "inf"})
    EXPECT_FALSE(ParseExtended(fout, v, ',')) << fout;
}

TEST(NumConv, ParseIntReportsPosition) {
  int32_t v = 0;
  int pos = 0;
  EXPECT_TRUE(ParseInt32(" -42", v, pos));
  EXPECT_EQ(v, -42);
  EXPECT_TRUE(ParseInt32("$FF", v, pos));
  EXPECT_EQ(v, 255);
  // The lowest value has no positive counterpart in 32 bits, so a parser that reads the digits
  // first and negates afterwards would overflow here.
  EXPECT_TRUE(ParseInt32("-2147483648", v, pos));
  EXPECT_EQ(v, std::numeric_limits<int32_t>::min());
  EXPECT_FALSE(ParseInt32("12a3", v, pos));
  // Positions count from 1 and name the first character that cannot be accepted: the a in "12a3",
  // or the tenth digit, which carries the value past 2147483647. When the text ends too soon, it
  // is one past the end: 1 for empty text, 2 for a lone minus sign.
  EXPECT_EQ(pos, 3);
  EXPECT_FALSE(ParseInt32("2147483648", v, pos));
  EXPECT_EQ(pos, 10);
  EXPECT_FALSE(ParseInt32("", v, pos));
  EXPECT_EQ(pos, 1);
  EXPECT_FALSE(ParseInt32("-", v, pos));
  EXPECT_EQ(pos, 2);
}

TEST(Extended, TenBytesRoundTripExactly) {
  for (long double x : {0.0L, -0.0L, 1.0L, -2.20371L, 0.45378021609013890212L,
                        std::numeric_limits<long double>::max(), std::numeric_limits<long double>::denorm_min()}) {
    unsigned char buf[10];
    SchrijfExtended(buf, x);
    long double y = 1;
    ASSERT_TRUE(LeesExtended(buf, y));
    // Compares bytes because 0.0 == -0.0 would hide a lost sign. Ten is the part of an x87 long
    // double that holds the value; the rest of the object is padding with no fixed contents.
    EXPECT_EQ(std::memcmp(&x, &y, 10), 0);
  }
  // Lowest byte first: eight bytes of mantissa, whose top bit 0x80 is the explicit leading 1, then
  // the exponent 0x3FFF, which stands for 2 to the power 0.
  unsigned char een[10] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};  // 1.0
  long double v = 0;
  ASSERT_TRUE(LeesExtended(een, v));
  EXPECT_EQ(v, 1.0L);
}

TEST(Extended, RefusesNanInfinityAndUnnormals) {
  unsigned char buf[10];
  long double v = 5;
  SchrijfExtended(buf, std::numeric_limits<long double>::quiet_NaN());
  EXPECT_FALSE(LeesExtended(buf, v));
  // A refused value leaves 0 in the result and not the 5 it held before.
  EXPECT_EQ(v, 0.0L);
  SchrijfExtended(buf, -std::numeric_limits<long double>::infinity());
  EXPECT_FALSE(LeesExtended(buf, v));
  // The exponent of 1.0 but with the leading mantissa bit clear, a pattern the processor does not
  // accept as a number.
  unsigned char unnormaal[10] = {0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F};
  EXPECT_FALSE(LeesExtended(unnormaal, v));
}

TEST(ShortString, CutsOnAssignment) {
  ShortString<5> s = "abcdefgh";
  EXPECT_EQ(s.Str(), "abcde");
  EXPECT_EQ(s.lengte, 5);
  s = "ab";
  EXPECT_EQ(s.Str(), "ab");
  unsigned char raw[4] = {200, 'x', 'y', 'z'};
  // The length byte claims 200 characters, but the limit of 3 wins, so the read stays inside the
  // array.
  EXPECT_EQ(LeesShortString(raw, 3), "xyz");
}

TEST(Checked, OverflowRaisesRangeError) {
  EXPECT_THROW(CheckedAdd(std::numeric_limits<int32_t>::max(), 1), ERangeError);
  // The product is 2 to the power 32, whose low 32 bits are zero: unchecked, it would look like a
  // valid result of 0.
  EXPECT_THROW(CheckedMul(65536, 65536), ERangeError);
  EXPECT_EQ(CheckedSub(-5, 3), -8);
  EXPECT_EQ(T(2.7L, 0.5L), 3);
  EXPECT_EQ(T(-2.7L, 0.0L), -2);
  EXPECT_THROW(T32(3e9L, 0), ERangeError);
  EXPECT_THROW(T(std::numeric_limits<long double>::infinity(), 0), EInvalidOp);
  EXPECT_THROW(Deel(1, 0), EInvalidOp);
}
