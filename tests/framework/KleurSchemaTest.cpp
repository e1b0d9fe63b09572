/*
 * Checks the fifteen colours that GeefSchemaKleuren fills in for a scheme letter, for screens with
 * more than 8 bits and for those with fewer. The third argument is the reason for being read-only,
 * and the tests vary it for scheme 'R'. Entries are compared by position, so moving a colour
 * within the array breaks the tests even when the set of colours stays the same.
 */
#include <gtest/gtest.h>

#include "framework/KleurSchema.h"
#include "platform/Graphics.h"

using namespace platform;

namespace {

TEST(KleurSchemaTest, TheSchemesOfScreensWithMoreThan8Bits) {
  struct Geval {
    char letter;
    TSchemaKleuren kleuren;
  };
  const Geval gevallen[] = {
      {'G', {0xB0B0B0, 0xFFFFFF, 0xC0C0C0, 0xD0D0D0, 0x908070, 0xFFFFFF, 0xE0E0E0, 0x000000, 0x808080, 0x500000,
             0x800000, 0x000080, 0xFF0000, 0xEFD3C6, 0x000000}},
      {'N', {0xF6F6F6, 0xFFFFFF, 0xE0E0E0, 0xD0D0D0, 0xA4A0A0, 0xE0E0E0, 0xA0A0A0, 0x000000, 0x808080, 0x650000,
             0xCD0000, 0x3C14DC, 0xFF0000, 0xEFD3C6, 0x000000}},
      {'W', {0xFFFFFF, 0xFFFFFF, 0xF6F6F6, 0xE0E0E0, 0xC0C0C0, 0xF6F6F6, 0xB0B0B0, 0x333333, 0xA4A0A0, 0x701919,
             0xC44710, 0x4763FF, 0xFF0000, 0xB0B0B0, 0x000000}},
      {'Z', {0x505050, 0x000000, 0x808080, 0x333333, 0xC0C0C0, 0x404040, 0x000000, 0xF6F6F6, 0xA0A0A0, 0x0099FF,
             0x00FFFF, 0x00FF00, 0x00FF00, 0x800000, 0xFFFFFF}},
  };
  for (const Geval& g : gevallen) {
    // Starts from zeros in each round, so an entry that the function leaves unfilled cannot pass
    // with the colour of the previous scheme.
    TSchemaKleuren k{};
    ASSERT_TRUE(GeefSchemaKleuren(g.letter, true, 0, k));
    EXPECT_EQ(k, g.kleuren) << g.letter;
  }
  // The platform's byte order: red in the low byte. "W"'s attention colour is a red-orange.
  TSchemaKleuren w{};
  GeefSchemaKleuren('W', true, 0, w);
  // 0x4763FF is read from the right: red 0xFF, green 0x63, blue 0x47.
  EXPECT_EQ(GetRValue(w[11]), 0xFF);
  EXPECT_EQ(GetGValue(w[11]), 0x63);
  EXPECT_EQ(GetBValue(w[11]), 0x47);
  TSchemaKleuren niets{};
  // An unknown letter is reported through the result, at either colour depth, and callers have to
  // test for it.
  EXPECT_FALSE(GeefSchemaKleuren('Q', true, 0, niets));
  EXPECT_FALSE(GeefSchemaKleuren(' ', false, 0, niets));
}

TEST(KleurSchemaTest, TheReadOnlySchemeByReason) {
  TSchemaKleuren opslot{}, inGebruik{}, anders{};
  GeefSchemaKleuren('R', true, 0, opslot);
  GeefSchemaKleuren('R', true, 2, inGebruik);
  GeefSchemaKleuren('R', true, 1, anders);
  // Entries 0, 2 and 4 follow from entry 3, 0xC0DCC0, by adding 0x28, adding 0x14 and subtracting
  // 0x14 in each byte. For entry 0 the green part would be 0xDC + 0x28 = 0x104, so it stops at
  // 0xFF and the result is 0xE8FFE8.
  EXPECT_EQ(opslot, (TSchemaKleuren{0xE8FFE8, 0xFFFFFF, 0xD4F0D4, 0xC0DCC0, 0xACC8AC, 0xD0D0D0, 0xA0A0A0, 0x000000,
                                    0x808080, 0x800000, 0xFF0000, 0x0000FF, 0x0000FF, 0xFFFFFF, 0x000000}));
  // Base 0xC0C0DC: each part moved and kept within 0..255.
  EXPECT_EQ(inGebruik[0], 0xE8E8FF);
  // 0xC0 + 0x14 = 0xD4 and 0xDC + 0x14 = 0xF0, the same steps as for the locked scheme.
  EXPECT_EQ(inGebruik[2], 0xD4D4F0);
  EXPECT_EQ(inGebruik[3], 0xC0C0DC);
  EXPECT_EQ(inGebruik[4], 0xACACC8);
  // Any reason other than "in use" counts as locked.
  EXPECT_EQ(anders, opslot);
}

TEST(KleurSchemaTest, TheSchemesOfScreensWithAtMost8Bits) {
  TSchemaKleuren g{}, n{}, w{}, z{}, r0{}, r2{}, s{};
  GeefSchemaKleuren('G', false, 0, g);
  GeefSchemaKleuren('N', false, 0, n);
  GeefSchemaKleuren('W', false, 0, w);
  GeefSchemaKleuren('Z', false, 0, z);
  GeefSchemaKleuren('R', false, 0, r0);
  GeefSchemaKleuren('R', false, 2, r2);
  GeefSchemaKleuren('S', false, 0, s);
  EXPECT_EQ(g, (TSchemaKleuren{0xC0C0C0, 0xFFFFFF, 0xC0C0C0, 0xC0C0C0, 0x808080, 0xFFFFFF, 0xFFFFFF, 0x000000,
                               0x808080, 0x800000, 0xFF0000, 0x000080, 0x0000FF, 0xFFFF00, 0x000000}));
  // With so few colours 'N' and 'W' coincide, so a change to one of them here must be made to
  // both.
  EXPECT_EQ(n, w);
  EXPECT_EQ(n, (TSchemaKleuren{0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0xC0C0C0, 0x808080, 0xC0C0C0, 0xC0C0C0, 0x000000,
                               0x808080, 0x800000, 0xFF0000, 0x0000FF, 0x0000FF, 0xFFFF00, 0x000000}));
  EXPECT_EQ(z, (TSchemaKleuren{0x000000, 0x000000, 0x808080, 0x808080, 0xC0C0C0, 0x808080, 0x808080, 0xFFFFFF,
                               0x808080, 0xC0C0C0, 0x00FFFF, 0x00FF00, 0x0000FF, 0x800000, 0xFFFFFF}));
  // The reason still makes a difference at this depth, but the colours are fixed ones and not
  // steps from a base.
  EXPECT_EQ(r0[0], 0xFF08FF);
  EXPECT_EQ(r2[0], 0xFFFF08);
  EXPECT_EQ(r0[2], 0x808000);
  EXPECT_EQ(r0[14], 0xFFFFFF);
  // The system's colours differ per machine, so they are looked up at run time and not written out
  // as numbers.
  EXPECT_EQ(s[4], ColorToRGB(clWindowText));
  EXPECT_EQ(s[5], ColorToRGB(clBtnFace));
  EXPECT_EQ(s[6], ColorToRGB(clBtnFace));
  EXPECT_EQ(s[12], 0xFF0000);
}

TEST(KleurSchemaTest, TheSystemSchemeHoldsPlainColours) {
  TSchemaKleuren s{};
  ASSERT_TRUE(GeefSchemaKleuren('S', true, 0, s));
  EXPECT_EQ(s[0], ColorToRGB(clWindow));
  EXPECT_EQ(s[2], ColorToRGB(clBtnFace));
  EXPECT_EQ(s[7], ColorToRGB(clWindowText));
  EXPECT_EQ(s[11], 0x0000FF);
  EXPECT_EQ(s[13], ColorToRGB(clHighlight));
  // A system colour constant is marked in its top byte. Zero there shows that each entry was
  // turned into a plain colour, which GetRValue and its companions can take apart.
  for (TColor c : s) EXPECT_EQ(c & 0xFF000000, 0) << std::hex << c;
}

}  // namespace
