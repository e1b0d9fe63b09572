/*
 * Covers the number side of the helpers: rounding to 32-bit integers, padding, amounts and
 * integers in Dutch notation, version texts, and reading numbers from text. The rounding functions
 * report through the shared RekenFout, which has to be read before the next call sets it again.
 * The text functions are checked mostly at the edges of a width, with missing parts or with input
 * that is not a number, where some return a fallback and others raise.
 */
#include <gtest/gtest.h>

#include <cmath>
#include "framework/core/Afronding.h"
#include "framework/core/StrTypes.h"
#include "framework/yxAlgAll.h"
#include "platform/core/Checked.h"
#include "platform/core/Exceptions.h"

TEST(Afronding, RoundsTruncatesAndFlagsOutOfRange) {
  // Afkappen cuts towards zero and Entier goes down, also from a whole negative: -2.0 gives -3.
  // Both take a value very close to the next whole number as that number, but Entier is more
  // lenient: 1.999995 gives 2 there and 1 with Afkappen.
  struct { long double x; int32_t afronden, afkappen, entier; } gevallen[] = {
      {2.5L, 3, 2, 2},       {-2.5L, -2, -2, -3},  {-2.6L, -3, -2, -3}, {-2.0L, -2, -2, -3},
      {1.999995L, 2, 1, 2},  {2.999999999L, 3, 3, 3}, {0.0L, 0, 0, 0},  {2147483647.0L, 2147483647, 2147483647, 2147483647}};
  for (auto& g : gevallen) {
    EXPECT_EQ(Afronden(g.x), g.afronden) << (double)g.x;
    EXPECT_EQ(Afkappen(g.x), g.afkappen) << (double)g.x;
    EXPECT_EQ(Entier(g.x), g.entier) << (double)g.x;
    EXPECT_EQ(RekenFout, 0);
  }
  for (auto f : {Afronden, Afkappen, Entier}) {
    // One past the largest int32_t. The result 0 is also an ordinary result, so only RekenFout
    // tells the two apart.
    EXPECT_EQ(f(2147483648.0L), 0);
    EXPECT_EQ(RekenFout, 1);
    EXPECT_EQ(f(-3e12L), 0);
    EXPECT_EQ(RekenFout, 1);
    f(1.0L);
    EXPECT_EQ(RekenFout, 0);  // the next ordinary call clears it
  }
  EXPECT_TRUE(IsGelijk(0.1L + 0.2L, 0.3L));
  EXPECT_FALSE(IsGelijk(1.0L, 1.00000002L));
  EXPECT_TRUE(IsGelijkBinnen(0.5L, 1.0L, 1.5L));
}

TEST(Afronding, RoundsToTheNearestWithHalvesTowardsPlusInfinity) {
  // Just below, at and just above every half: x + 0.5 must not round up first.
  for (int i = -7; i <= 7; i += 2) {
    const long double half = i / 2.0L;
    // For i = -7 the half is -3.5 and onder is -4: just below it the result is -4, at the half and
    // just above it -3.
    const int32_t onder = static_cast<int32_t>(std::floor(half));
    EXPECT_EQ(Afronden(std::nextafter(half, -10.0L)), onder) << i << "/2 - ulp";
    EXPECT_EQ(Afronden(half), onder + 1) << i << "/2";
    EXPECT_EQ(Afronden(std::nextafter(half, 10.0L)), onder + 1) << i << "/2 + ulp";
  }
  // The sum of 0.5 and the largest value below it cannot be held exactly and rounds to 1, so a
  // plain floor(x + 0.5) would give 1 here.
  EXPECT_EQ(Afronden(std::nextafter(0.5L, 0.0L)), 0);
  EXPECT_EQ(Afronden(-std::nextafter(0.5L, 0.0L)), 0);
  EXPECT_EQ(Afronden(2147483646.5L), 2147483647);
  EXPECT_EQ(Afronden(-2147483646.5L), -2147483646);
}

TEST(Afronding, FoldsToAscii) {
  // Each character gives one character back: ß becomes a single s, and Æ and € become question
  // marks.
  EXPECT_EQ(NaarAscii("ÄÖÜäöü ß Æ€ Çç Ññ Ÿÿ Þ Šž"), "AOUaou s ?? Cc Nn Yy d Sz");
  EXPECT_EQ(NaarAscii("plain 123"), "plain 123");
}

TEST(StrTypes, Padding) {
  EXPECT_EQ(VulRechts("ab", '*', 4), "ab**");
  // A text longer than the width is returned whole, not cut.
  EXPECT_EQ(VulLinks("abcdef", '*', 4), "abcdef");
  EXPECT_EQ(VoorloopNullen("42", 5), "00042");
  EXPECT_EQ(IntMetVoorloopNullen(7, 3), "007");
  EXPECT_EQ(SpatiesLinks("ab", 4), "  ab");
  EXPECT_EQ(AanvullenTot("ab", 3), "ab ");
  EXPECT_EQ(Spaties(-1), "");
  EXPECT_EQ(Spaties(3), "   ");
  // Trimming comes before cutting; the other way round the leading blanks would use up the three
  // characters.
  EXPECT_EQ(KapAf(" \tabcdef  ", 3), "abc");
  // The result is one shorter than the given width: width 4 gives three characters, cut or filled
  // with spaces.
  EXPECT_EQ(Kolom("abcdef", 4), "abc");
  EXPECT_EQ(Kolom("ab", 4), "ab ");
}

TEST(StrTypes, IntegersWithPoints) {
  // The columns differ only for 1234567890, where the 32-bit version sets two points and the
  // 64-bit version three. A number wider than its field is never shortened.
  struct { int64_t i; int w; const char* p32; const char* p64; } gevallen[] = {
      {1234567, 12, "   1.234.567", "   1.234.567"},
      {-1234, 8, "  -1.234", "  -1.234"},
      {123456, 6, "123456", "123456"},
      {1234567890, 15, "   1234.567.890", "  1.234.567.890"},
      {-123, 6, "  -123", "  -123"},
      {-123456, 9, " -123.456", " -123.456"},
      {999, 5, "  999", "  999"},
      // No room for the second point: whole, never one point that reads as a decimal.
      {1234567, 8, " 1234567", " 1234567"},
      {1234567, 9, "1.234.567", "1.234.567"},
      {-1234567, 9, " -1234567", " -1234567"},
      {-1234567, 10, "-1.234.567", "-1.234.567"},
      {-123456, 8, "-123.456", "-123.456"},
      {12345678, 9, " 12345678", " 12345678"},
      {1234567, 7, "1234567", "1234567"}};
  for (auto& g : gevallen) {
    EXPECT_EQ(IntMetPunten(static_cast<int32_t>(g.i), g.w), g.p32) << g.i;
    EXPECT_EQ(Int64MetPunten(g.i, g.w), g.p64) << g.i;
  }
  EXPECT_EQ(IntMetPuntenOfLeeg(0, 4), "    ");
  EXPECT_EQ(IntMetPuntenOfLeeg(1234, 6), " 1.234");
}

TEST(StrTypes, AmountTexts) {
  EXPECT_EQ(BedragNaarStr(1234567.891, 14, 2), "  1.234.567,89");
  EXPECT_EQ(BedragNaarStr(-1234.5, 10, 2), " -1.234,50");
  // Rounds up to 1000 but gets no thousands point, unlike 1234.5 above.
  EXPECT_EQ(BedragNaarStr(999.999999, 10, 2), "   1000,00");
  EXPECT_EQ(BedragNaarStr(12.5, 6, 1), "  12,5");
  EXPECT_EQ(BedragNaarStr(1234, 0, 0), "1.234");
  // Just above the limit, six decimals: no point before a non-digit.
  EXPECT_EQ(BedragNaarStr(999.9999991, 11, 6), " 999,999999");
  EXPECT_EQ(BedragNaarStr(999.9999991, 10, 6), "999,999999");
  EXPECT_EQ(GetalNaarKortStr(3.14159, 8, 2), "    3,14");
  // Asked for 20 characters, it returns 15.
  EXPECT_EQ(GetalNaarKortStr(1.0, 20, 0).size(), 15u);
  EXPECT_EQ(FloatNaarStr(2, ',', 1234.565L), "1234,57");
  // Rounding to zero drops the minus sign.
  EXPECT_EQ(FloatNaarStr(0, '.', -0.4L), "0");
}

TEST(StrTypes, DutchNotationOfPointTexts) {
  struct { const char* in; const char* uit; } gevallen[] = {
      {"1234567.5", "1.234.567,5"}, {"-1234.5", "-1.234,5"}, {"-123.5", "-123,5"},
      {"12345", "12.345"},          {"1.5", "1,5"},          {"12.5", "12,5"},
      {"123", "123"},               {"1234", "1.234"}};
  for (auto& g : gevallen) EXPECT_EQ(ZetDuizendtallen(g.in), g.uit) << g.in;
}

TEST(StrTypes, VersionTexts) {
  // The two decimals are read as separate digits: 12.75 gives minor 7 and release 5. A zero
  // release is left out, a zero minor is not.
  EXPECT_EQ(VersieNaarTekst(13.30L), "13.3");
  EXPECT_EQ(VersieNaarTekst(12.75L), "12.7.5");
  EXPECT_EQ(VersieNaarTekst(13.00L), "13.0");
  // Text before the first digit is dropped, an empty part becomes 0 and parts after the third are
  // left off.
  EXPECT_EQ(NormaliseerVersie("Versie 1..2.3.4"), "1.0.2");
  EXPECT_EQ(NormaliseerVersie("v7"), "7");
  EXPECT_EQ(NormaliseerVersie("abc"), "");
  int32_t a, b, c, d;
  SplitsVersie("7.2.1.9", a, b, c, d);
  EXPECT_EQ((std::vector<int32_t>{a, b, c, d}), (std::vector<int32_t>{7, 2, 1, 9}));
  SplitsVersie("7", a, b, c, d);
  EXPECT_EQ((std::vector<int32_t>{a, b, c, d}), (std::vector<int32_t>{7, 0, 0, 0}));
  SplitsVersie("7.2 beta", a, b, c, d);
  EXPECT_EQ((std::vector<int32_t>{a, b, c, d}), (std::vector<int32_t>{7, 2, 0, 0}));
  // Parts compare as numbers, so 10 comes after 9, and missing parts count as 0.
  EXPECT_EQ(VergelijkVersie("7.10", "7.9"), 1);
  EXPECT_EQ(VergelijkVersie("7.2", "7.2.0.0"), 0);
  EXPECT_EQ(VergelijkVersie("7.2.1", "7.2.1.1"), -1);
}

TEST(StrTypes, TextToNumbers) {
  EXPECT_EQ(StrNaarInt("42"), 42);
  EXPECT_EQ(StrNaarInt("4x"), 0);
  int32_t v = 0;
  EXPECT_TRUE(ProbeerStrNaarInt("  -17 ", v));
  EXPECT_EQ(v, -17);
  EXPECT_FALSE(ProbeerStrNaarInt("12a", v));
  // On failure v holds the position of the offending character, counted from 1, so it must not be
  // used as the value.
  EXPECT_EQ(v, 3);
  EXPECT_EQ(StrNaarFloat(" 12,5 "), 12.5L);
  EXPECT_THROW(StrNaarFloat("1.000,5"), platform::EConvertError);
  EXPECT_THROW(StrNaarFloat("12.5"), platform::EConvertError);
  // Digits up to the first "," or ".".
  EXPECT_EQ(StrNaarInt64("1.234,56"), 1);
  EXPECT_EQ(StrNaarInt64("1234,56"), 1234);
  // Other characters are skipped rather than ending the number, so 12 and 3 join into 123.
  EXPECT_EQ(StrNaarInt64("-12a3"), -123);
  EXPECT_EQ(StrNaarInt64("abc"), 0);
  EXPECT_THROW(StrNaarInt64("99999999999999999999"), platform::ERangeError);
  EXPECT_EQ(PuntStrNaarFloat(" 12.7"), 12.7L);
  EXPECT_EQ(PuntStrNaarFloat("-1.5"), -1.5L);
  EXPECT_EQ(PuntStrNaarFloat("1234"), 1234.0L);
  // Unreadable text gives 0 here, where StrNaarFloat raises.
  EXPECT_EQ(PuntStrNaarFloat("x"), 0.0L);
}

TEST(StrTypes, IsGetal) {
  // A lone sign or comma passes, so a true result does not promise a number that can be converted.
  // The limit lies at 18 digits.
  struct { const char* t; bool dec; bool ok; } gevallen[] = {
      {"-", false, true},  {",", true, true},   {"1,5", false, false}, {"1,5", true, true},
      {"1.5.5", true, false}, {"12-3", false, false}, {"", false, false},
      {"123456789012345678", false, true}, {"1234567890123456789", false, false}, {" 42 ", false, true}};
  for (auto& g : gevallen) EXPECT_EQ(IsGetal(g.t, g.dec), g.ok) << g.t;
}

TEST(StrTypes, MinMaxAndCounts) {
  EXPECT_EQ(Grootste(3, -4), 3);
  EXPECT_EQ(Kleinste(3, -4), -4);
  EXPECT_EQ(PositiefDeel(-5), 0);
  // The negative part is returned as a positive size, and as 0 for a positive value.
  EXPECT_EQ(NegatiefDeel(-5), 5);
  EXPECT_EQ(NegatiefDeelReal(2.0), 0.0);
  EXPECT_EQ(KleinsteExt(1.0L, 2.0L), 1.0L);
  EXPECT_EQ(AantalGevuld({0, 3, 0, -1}), 2);
  // All bits of the first value must be set in the second: 0011 fails because 1101 lacks the
  // second bit from the right.
  EXPECT_TRUE(BitsAan(0b0101, 0b1101));
  EXPECT_FALSE(BitsAan(0b0011, 0b1101));
}

TEST(StrTypes, EuroConversion) {
  // At 2.20371 guilders to the euro, 10 gives 22.0371, rounded to 22,04. Text that is no number
  // comes back unchanged.
  EXPECT_EQ(EuroNaarGulden("10", 2), "22,04");
  EXPECT_EQ(GuldenNaarEuro("22,04", 2), "10,00");
  EXPECT_EQ(EuroNaarGulden("tien", 2), "tien");
  EXPECT_EQ(EuroNaarGulden("", 2), "");
}
