/*
 * Clears negative input amounts and adds the income groups, own-home lines and foreign-income
 * grids of Kad into the items for the later computation. The own-home part first puts periods and
 * kinds in order, then computes the lines, their balance and its division with the partner. Totals
 * are assigned afresh from their inputs, so a repeated run does not pile them up. Som and the grid
 * sums raise an error on overflow, and items written before that keep their new values.
 */
#include "store/va/VaIbInkomsten.h"

#include <algorithm>

#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Checked.h"
#include "store/record/KadRecord.h"
#include "store/va/VaHulpfuncties.h"
#include "store/va/VaJaarParameters.h"

using platform::CheckedSub;
using platform::T32;

namespace {

constexpr int32_t kGrids = 15, kRijen = 10;
constexpr int32_t kVaJaar = 2022;

KadInt B(int32_t n) { return Kad.VaIbBedrag(n); }

void NietNegatiefItem(int32_t n) {
  if (B(n) < 0) B(n) = 0;
}
// Both ends are included: 1062 to 1065 covers four items.
void NietNegatiefItems(int32_t van, int32_t tot) {
  for (int32_t n = van; n <= tot; ++n) NietNegatiefItem(n);
}
void NietNegatiefItems(std::initializer_list<int32_t> items) {
  for (int32_t n : items) NietNegatiefItem(n);
}

// The step in bytes from one row of a grid to the next, and from one grid to the next.
constexpr int32_t kGridStap = KadVelden::InkomensgridBedrag.dim[0].stap;
constexpr int32_t kRijStap = KadVelden::InkomensgridBedrag.dim[1].stap;
// The loops below reach cells by address without an index check, so a change in the record's
// dimensions has to stop the build here.
static_assert(KadVelden::InkomensgridBedrag.dim[0].Aantal() == kGrids &&
              KadVelden::InkomensgridBedrag.dim[1].Aantal() == kRijen);

// The ten cells of one column of a grid: the first looked up (and its indexes
// checked), the others at their steps from it.
KadInt GridCel(uint8_t* eersteRij, int32_t r) { return KadInt(eersteRij + (r - 1) * kRijStap); }

// The sum of one column (1 = A, 2 = B, 3 = C) over the ten rows of a grid.
int32_t GridKolom(int32_t grid, int32_t kolom) {
  uint8_t* eerste = Kad.InkomensgridBedrag(grid, 1, kolom).Adres();
  int32_t s = 0;
  for (int32_t r = 1; r <= kRijen; ++r) s = platform::CheckedAdd(s, GridCel(eerste, r));
  return s;
}

void GridLandenHoofdletters(int32_t grid) {
  for (int32_t r = 1; r <= kRijen; ++r) {
    KadTekst land = Kad.InkomensgridLand(grid, r);
    if (!land.Leeg()) land = HoofdLetters(land.Str());
  }
}

// An own-home kind in capitals; only "L" and "T" are kept.
void NormaliseerWoningSoort(int32_t item) {
  // The proxy c writes back to the item. An "l" becomes "L", while any other text becomes empty
  // and so gets the period calculation in EigenWoningRegel.
  KadTekst c = Kad.VaKeuze(item);
  const std::string s = HoofdLetters(c.Str());
  c = (s == "L" || s == "T") ? s : std::string();
}

// The period is rewritten only when a correction is reported; 2022 has no 29 February.
void CorrigeerWoningPeriode(int32_t item) {
  std::string gecorrigeerd;
  if (CorrigeerSchrikkeldag(Kad.Periode(item).Str(), kVaJaar, gecorrigeerd)) Kad.Periode(item) = gecorrigeerd;
}

// EigenWoningRegel may change the percentage through its reference. It is stored only when it
// differs, so a home with a value and 0 percent ends up with 100 in Kad.
int32_t WoningRegel(int32_t waardeItem, int32_t periodeItem, int32_t soortItem, int32_t percentageItem) {
  long double percentage = Kad.VaBedragX(percentageItem);
  const long double oud = percentage;
  int32_t regel = EigenWoningRegel(B(waardeItem), Kad.Periode(periodeItem).Str(), Kad.VaKeuze(soortItem).Str(),
                                   percentage);
  if (percentage != oud) Kad.VaBedragX(percentageItem) = percentage;
  return regel;
}

}  // namespace

void NietNegatief(int32_t& bedrag) {
  if (bedrag < 0) bedrag = 0;
}

void ZetVaIbInvoerNietNegatief() {
  NietNegatiefItems({1051, 1194, 1195, 1197, 1196, 1057, 1056});
  NietNegatiefItems(1062, 1065);
  NietNegatiefItems(1067, 1070);
  NietNegatiefItems({1080, 1083, 1007, 1082, 1367, 1207, 1209, 1368, 1010, 1084, 1085, 1098, 1100, 1101, 1103,
                     1104, 1106, 1015, 1309});
  NietNegatiefItems(1279, 1290);
  NietNegatiefItems({1114, 1030, 1311});
  ZetGridBedragenNietNegatief();
  NietNegatiefItems({1147, 1033, 1032, 1036, 1037, 1038, 1041});
}

// One checked lookup per column gives the start; row 2 of grid 3 then lies two grid steps and one
// row step further.
void ZetGridBedragenNietNegatief() {
  for (int32_t k = 1; k <= 3; ++k) {
    uint8_t* eerste = Kad.InkomensgridBedrag(1, 1, k).Adres();
    for (int32_t g = 1; g <= kGrids; ++g)
      for (int32_t r = 1; r <= kRijen; ++r) {
        KadInt bedrag = GridCel(eerste + (g - 1) * kGridStap, r);
        if (bedrag < 0) bedrag = 0;
      }
  }
  NietNegatiefItems({1149, 1150});
  NietNegatiefItems(1086, 1092);
  NietNegatiefItems({1216, 1217, 1093, 1352, 1353, 1355, 1360, 1361, 1362, 1365, 1366, 1363, 1364});
}

int32_t EigenWoningRegel(int32_t waarde, const std::string& periode, const std::string& soort,
                         long double& percentage) {
  // This comes before the test for "L", so a vacant home gets its percentage corrected too.
  // Without a value the percentage stays as it is.
  if (waarde > 0 && (percentage <= 0 || percentage > 100)) percentage = 100;
  if (soort == "L") return 0;
  // A flat-rate amount of 1,000 at 50 percent gives 500.
  if (soort == "T") return T32(EigenWoningForfaitVast(waarde, periode) * 0.01L * percentage, 0.01L);
  return T32(EigenWoningForfaitPeriode(waarde, periode) * 0.01L * percentage, 0.01L);
}

// Later blocks use items set by earlier ones, so the blocks cannot be reordered freely.
void TotaliseerInkomsten() {
  // Income groups; a non-resident has none of them here.
  if (IsBuitenlandsBelastingplichtig()) {
    // Set to 0 rather than skipped, so totals from an earlier resident answer do not linger.
    for (int32_t n : {1066, 1071, 1005, 1006}) B(n) = 0;
  } else {
    B(1066) = Som({B(1062), B(1063), B(1064), B(1065)});
    B(1071) = Som({B(1067), B(1068), B(1069), B(1070)});
    B(1005) = Som({B(1072), B(1073), B(1074), B(1075)});
    B(1006) = Som({B(1076), B(1077), B(1078), B(1079)});
  }

  // Own home.
  CorrigeerWoningPeriode(7);
  CorrigeerWoningPeriode(8);
  NormaliseerWoningSoort(5053);
  NormaliseerWoningSoort(5054);
  const int32_t regel1 = WoningRegel(1086, 7, 5053, 1);
  const int32_t regel2 = WoningRegel(1087, 8, 5054, 2);
  // At most one of these two is above 0: B1425 = 500 and B1426 = 800 give B1092 = 0 and B1427 =
  // 300, which then lowers the deductions in B1094.
  B(1092) = PositiefDeel(CheckedSub(B(1425), B(1426)));
  B(1427) = PositiefDeel(CheckedSub(B(1426), B(1425)));
  B(1088) = Som({regel1, regel2});
  B(1091) = Som({B(1088), B(1089), B(1090)});
  B(1428) = Som({B(1092), B(1216), B(1217), B(1093)});
  B(1094) = CheckedSub(B(1428), B(1427));
  B(1095) = CheckedSub(B(1091), B(1094));
  B(1097) = PositiefDeel(CheckedSub(Som({B(1088), B(1427)}), Som({B(1428), B(1107)})));
  // Unlike B1095 this cannot go negative. It is the basis for HillenAftrek and also takes B1107
  // into account.
  B(1011) = B(1095);
  B(1429) = B(1097);
  B(1252) = B(1091);
  B(1253) = B(1094);
  B(1258) = 0;
  B(1430) = 0;
  B(1264) = 0;
  if (Kad.VaKeuze(5022) == "j") {
    // B1096 is held within the balance and its sign. With B1095 = 4,000 and B1096 = 1,000 the
    // client keeps 3,000.
    B(1258) = PartnerDeel(B(1096), B(1095));
    B(1011) = CheckedSub(B(1095), B(1258));
    if (B(1258) != 0) {
      // A partner part other than 0 means that B1095 is not 0 either. In the example above x is
      // 0.75, and B1430 takes what is left of B1097.
      const long double x = VerhoudingNulTotEen(B(1011), B(1095));
      B(1429) = T32(x * B(1097), 0.01L);
      B(1430) = CheckedSub(B(1097), B(1429));
      B(1252) = T32(x * B(1091), 0.01L);
      // Found by subtraction instead of scaling, so that B1252 minus B1253 is exactly the client's
      // B1011.
      B(1253) = CheckedSub(B(1252), B(1011));
    }
  }
  // Worked out per person on the divided basis, so this must follow the split.
  B(1012) = HillenAftrek(B(1429));
  B(1264) = HillenAftrek(B(1430));
  B(1153) = CheckedSub(B(1011), B(1012));

  Kad.AliOntWoonLand() = HoofdLetters(Kad.AliOntWoonLand().Str());

  // Income taxed abroad, from the grids.
  GridLandenHoofdletters(2);
  B(1240) = GridKolom(1, 1);
  B(1241) = GridKolom(2, 1);
  B(1243) = GridKolom(2, 2);
  B(1223) = GridKolom(3, 1);
  B(1227) = GridKolom(3, 2);
  B(1231) = GridKolom(4, 1);
  B(1238) = GridKolom(4, 2);
  B(1247) = GridKolom(5, 1);
  B(1410) = GridKolom(7, 1);
  B(1121) = GridKolom(8, 1);
  B(1122) = GridKolom(8, 2);
  B(1411) = GridKolom(10, 1);
  B(1123) = GridKolom(11, 1);
  B(1124) = GridKolom(11, 2);
  B(1125) = GridKolom(13, 3);
  B(1239) = Som({B(1240), B(1241)});
  B(1218) = Som({B(1240), B(1247)});
  B(1219) = Som({B(1241), B(1223), B(1231)});
  // B1239 already holds column A of grids 1 and 2, so this covers column A of grids 1 to 5, the
  // same total as B1218 and B1219 together.
  B(1119) = Som({B(1223), B(1231), B(1239), B(1247)});
  B(1120) = Som({B(1227), B(1238), B(1243)});
  B(1151) = Som({B(1149), B(1150)});

  // Touches just the country texts, so the sums above do not depend on it.
  for (int32_t g = 1; g <= kGrids; ++g) GridLandenHoofdletters(g);
  for (int32_t n : {3048, 3049}) {
    KadTekst t = Kad.VaTekst35(n);
    if (!t.Leeg()) t = HoofdLetters(t.Str());
  }
}
