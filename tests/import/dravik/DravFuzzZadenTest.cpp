// The seeds of the Dravik fuzzers: made by the test encoder (run with
// QUILOR_SCHRIJF_ZADEN=1 to write them again), checked byte for byte against
// it, and replayed through the fuzzers' entry points.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "fuzz/DravImportProef.h"
#include "tests/import/dravik/DravTestBestand.h"
#include "tests/support/TestSupport.h"

namespace {

// The example return cut down: no item values and no block 1032. It still reads as a whole file
// because the reader skips a missing block.
TDravHoofdBestand ZonderPosten() {
  TDravHoofdBestand b = VoorbeeldAangifte();
  b.MetPosten = false;
  b.ZonderBlok[1032] = true;
  return b;
}

// A companion with amounts and flags for both persons. A takes the person first, 0 for the
// taxpayer and 1 for the partner, then the element.
TDravMetgezelBestand Metgezel() {
  TDravMetgezelBestand m;
  m.GeboorteDatums = {"15031970", "20081972", "01062015"};
  m.PartnerVlag = "j";
  m.Vlaggen[0] = {"j", "1", "n", "n"};
  m.Vlaggen[1] = {"", "2", "j", "j"};
  m.A(0, 0) = 50000;
  m.A(0, 11) = 8000;
  m.A(1, 11) = 35000;
  m.A(0, 31) = 400000;
  m.A(0, 70) = 150000;
  m.Percentage[1] = 50;
  m.Percentage[10] = 70;
  m.Bedrag[3] = 20000;
  return m;
}

// Joins both files into one input. The first four bytes hold the main file's size, lowest byte
// first, so that the two can be split again: 300 bytes (0x12C) gives 2C 01 00 00.
std::string ImportInvoer(const std::string& hoofd, const std::string& metgezel) {
  std::string b;
  for (int i = 0; i < 4; ++i) b += static_cast<char>(hoofd.size() >> (8 * i));
  return b + hoofd + metgezel;
}

// One seed: its path under the drav fixtures, the function that builds its bytes, the entry point
// that replays it and the outcome expected there.
struct TZaad {
  const char* pad;
  std::function<std::string()> maak;
  TDravProef (*proef)(const uint8_t*, size_t);
  bool gelezen;
  int meldingen;
  bool klantGewijzigd;
};

}  // namespace

TEST(DravFuzzZaden, ReplayThroughTheEntryPoints) {
  const TZaad zaden[] = {
      {"hoofd/volledig.bin", [] { return VoorbeeldAangifte().Bytes(); }, LeesDravHoofdProef, true, 0, false},
      {"hoofd/zonder_posten.bin", [] { return ZonderPosten().Bytes(); }, LeesDravHoofdProef, true, 0, false},
      {"hoofd/afgekapt.bin",
       [] {
         // Cut where the blocks begin, so the texts are complete but the first required integer is
         // missing: the read fails with one message.
         TDravHoofdBestand b = ZonderPosten();
         return b.Bytes().substr(0, b.LengteTotBlokken());
       },
       LeesDravHoofdProef, false, 1, false},
      {"metgezel/goed.bin", [] { return Metgezel().Bytes(); }, LeesDravMetgezelProef, true, 0, false},
      {"metgezel/vlag_s.bin",
       [] {
         // An unknown partner flag is no read error; the file is still accepted without a message.
         TDravMetgezelBestand m = Metgezel();
         m.PartnerVlag = "s";
         return m.Bytes();
       },
       LeesDravMetgezelProef, true, 0, false},
      {"metgezel/blokmaat.bin",
       [] {
         // The stored size of block 1012 no longer matches the area it is read into, which ends
         // the read with one message.
         TDravMetgezelBestand m = Metgezel();
         m.BlokGrootte[1012] = 252;
         return m.Bytes();
       },
       LeesDravMetgezelProef, false, 1, false},
      {"import/echtpaar.bin", [] { return ImportInvoer(ZonderPosten().Bytes(), Metgezel().Bytes()); },
       DravImportProef, true, 0, true},
      {"import/zonder_partner.bin",
       [] {
         // Both files must say there is no partner. The client still changes, because the
         // taxpayer's own figures are taken over.
         TDravHoofdBestand b = ZonderPosten();
         b.Kop[3] = "0";
         TDravMetgezelBestand m = Metgezel();
         m.PartnerVlag = "n";
         return ImportInvoer(b.Bytes(), m.Bytes());
       },
       DravImportProef, true, 0, true},
  };
  // Only the presence of the variable counts, so setting it to 0 also writes the seeds.
  const bool schrijf = std::getenv("QUILOR_SCHRIJF_ZADEN") != nullptr;
  for (const TZaad& z : zaden) {
    std::string pad = std::string(QUILOR_IMPORT_FIXTURES) + "/drav/" + z.pad;
    std::string bytes = z.maak();
    // Writing comes before reading back, so the comparison below also checks what was just
    // written.
    if (schrijf) testsupport::SchrijfBestand(pad, bytes);
    std::string opgeslagen = testsupport::LeesBestand(pad);
    // A different size stops the whole test here, before the replay. The bytes are compared inside
    // EXPECT_TRUE to keep binary data out of the failure text.
    ASSERT_EQ(opgeslagen.size(), bytes.size()) << z.pad;
    EXPECT_TRUE(opgeslagen == bytes) << z.pad;

    // The stored bytes are replayed, not the fresh ones, so the fixture itself is what gets
    // tested.
    TDravProef p = z.proef(reinterpret_cast<const uint8_t*>(opgeslagen.data()), opgeslagen.size());
    EXPECT_EQ(p.gelezen, z.gelezen) << z.pad;
    EXPECT_EQ(p.meldingen, z.meldingen) << z.pad;
    EXPECT_FALSE(p.rekenfout) << z.pad;
    EXPECT_EQ(p.klantGewijzigd, z.klantGewijzigd) << z.pad;
  }
}
