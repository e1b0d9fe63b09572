/*
 * Fills a worksheet of income lines per person and column, then derives the premium items from it.
 * VulWereldinkomen copies items into the Dutch column, Box3Regels works out the capital lines, and
 * PersoonTotalen adds Dutch and foreign lines into the world column. Lines that are not assigned
 * here are used as they stand in the record. B1003, B1004 and B1272 are written by
 * VerdeelLoonheffing, so that has to run first for current figures.
 */
#include "store/va/VaIbWereldinkomen.h"

#include <initializer_list>

#include "framework/core/StrTypes.h"
#include "platform/core/Checked.h"
#include "store/record/KadRecord.h"
#include "store/va/VaHulpfuncties.h"
#include "store/va/VaJaarParameters.h"

using platform::CheckedAdd;
using platform::CheckedSub;

namespace {

constexpr int32_t kNed = 41, kBuitenland = 42, kWereld = 43;

KadInt B(int32_t n) { return Kad.VaIbBedrag(n); }
KadInt W(int32_t p, int32_t c, int32_t l) { return Kad.Wereldinkomen(p, c, l); }

// One column of a person: its first line looked up (and its indexes
// checked), the other lines at their steps from it.
constexpr int32_t kEersteRegel = KadVelden::Wereldinkomen.dim[2].eerste;
constexpr int32_t kRegelStap = KadVelden::Wereldinkomen.dim[2].stap;
// TKolom computes addresses without checking the line number, so the lines used here, 101 to 139,
// must lie within the field.
static_assert(kEersteRegel == 101 && KadVelden::Wereldinkomen.dim[2].laatste >= 139);
struct TKolom {
  uint8_t* eerste;
  KadInt operator()(int32_t regel) const { return KadInt(eerste + (regel - kEersteRegel) * kRegelStap); }
};
TKolom Kolom(int32_t p, int32_t c) { return {Kad.Wereldinkomen(p, c, kEersteRegel).Adres()}; }

// Line 125 (assets less deductible debts), 124 (less the tax-free capital)
// and the yields of one person and column.
void Box3Regels(int32_t p, int32_t c) {
  const TKolom k = Kolom(p, c);
  k(125) = PositiefDeel(CheckedSub(k(137), PositiefDeel(CheckedSub(k(138), k(139)))));
  k(124) = PositiefDeel(CheckedSub(k(125), k(133)));
  if (c == kNed) {
    k(135) = Box3RendementTotaal(k(124));
    k(136) = platform::T32(
        BegrensdeVerhouding(k(134), CheckedSub(k(137), k(138))) * k(135), 0.9999L);
    k(115) = CheckedSub(k(135), k(136));
  } else {
    k(115) = Box3RendementTotaal(k(124));
  }
}

// The totals of one person: world lines, total income, share earned in the
// Netherlands, premium income, threshold income and insured income.
void PersoonTotalen(int32_t j) {
  const TKolom ned = Kolom(j, kNed), bui = Kolom(j, kBuitenland), wer = Kolom(j, kWereld);
  int32_t totaalNed = 0, totaalWereld = 0;
  for (int32_t l = 101; l <= 114; ++l) {
    int32_t wereld = CheckedAdd(ned(l), bui(l));
    if (l == 113) wereld = PositiefDeel(wereld);
    wer(l) = wereld;
    if (l == 113) {
      totaalNed = CheckedSub(totaalNed, ned(l));
      totaalWereld = CheckedSub(totaalWereld, wereld);
    } else {
      totaalNed = CheckedAdd(totaalNed, ned(l));
      totaalWereld = CheckedAdd(totaalWereld, wereld);
    }
  }
  totaalNed = CheckedAdd(totaalNed, ned(115));
  totaalWereld = CheckedAdd(totaalWereld, wer(115));
  totaalNed = CheckedSub(totaalNed, Som({ned(122), ned(123)}));
  ned(126) = totaalNed;
  wer(126) = totaalWereld;
  wer(127) = VerhoudingProcent(totaalNed, totaalWereld);
  for (int32_t l = 116; l <= 120; ++l) wer(l) = CheckedAdd(ned(l), bui(l));
  wer(128) = CheckedSub(
      Som({wer(126), wer(116), wer(117), wer(119)}),
      Som({wer(114), wer(115), wer(118), wer(120)}));
  wer(129) = Som({wer(128), wer(114), wer(115)});
  wer(130) = PositiefDeel(CheckedAdd(ned(130), bui(130)));
  wer(131) = PositiefDeel(CheckedSub(wer(129), wer(130)));
}

}  // namespace

void VulWereldinkomen() {
  // The applicant's Dutch column.
  W(0, kNed, 101) = B(1001);
  W(0, kNed, 102) = B(1003);
  W(0, kNed, 103) = B(1057);
  W(0, kNed, 104) = B(1004);
  W(0, kNed, 105) = B(1272);
  W(0, kNed, 106) = 0;
  W(0, kNed, 107) = 0;
  W(0, kNed, 108) = B(1208);
  W(0, kNed, 109) = B(1211);
  W(0, kNed, 111) = B(1009);
  W(0, kNed, 112) = 0;
  W(0, kNed, 113) = B(1080);
  W(0, kNed, 116) = B(1084);
  W(0, kNed, 117) = B(1085);
  W(0, kNed, 118) = B(1081);
  W(0, kNed, 119) = B(1011);
  W(0, kNed, 120) = B(1012);
  W(0, kNed, 122) = B(1045);
  W(0, kNed, 123) = B(1046);
  // The partner's own home.
  W(1, kNed, 119) = CheckedSub(B(1095), B(1011));
  W(1, kNed, 120) = B(1264);
  W(0, kBuitenland, 116) = 0;
  W(0, kBuitenland, 117) = 0;
  W(1, kNed, 106) = 0;
  W(1, kNed, 107) = 0;
  W(1, kNed, 110) = 0;

  // Box-3 lines: assets, debts, debt threshold, reduction base and tax-free capital.
  auto box3 = [](int32_t p, int32_t c, int32_t bezit, int32_t schuld, int32_t vrij) {
    W(p, c, 137) = PositiefDeel(bezit);
    W(p, c, 138) = PositiefDeel(schuld);
    W(p, c, 139) = DrempelSchuldenBox3(W(p, c, 138), false);
    W(p, c, 133) = vrij;
  };
  box3(0, kNed, B(1234), B(1244), B(1307));
  W(0, kNed, 134) = PositiefDeel(B(1235));
  box3(1, kNed, B(1232), B(1245), B(1306));
  W(1, kNed, 134) = PositiefDeel(B(1233));
  // The world column gets Dutch and foreign amounts together, because the yield brackets must run
  // over the whole sum; adding two separate yields could give another result.
  box3(0, kWereld, Som({B(1234), B(1236)}), Som({B(1244), B(1273)}), B(1307));
  box3(1, kWereld, Som({B(1232), B(1237)}), Som({B(1245), B(1246)}), B(1306));
  for (int32_t p : {0, 1})
    for (int32_t c : {kNed, kWereld}) Box3Regels(p, c);

  W(0, kNed, 114) = B(1292);
  W(1, kNed, 114) = B(1291);
  W(0, kNed, 130) = B(1014);

  PersoonTotalen(0);
  PersoonTotalen(1);
  W(2, kNed, 126) = CheckedAdd(W(0, kNed, 126), W(1, kNed, 126));
  W(2, kWereld, 126) = CheckedAdd(W(0, kWereld, 126), W(1, kWereld, 126));
  // The joint share is worked out from the summed incomes, not from the two separate percentages.
  W(2, kWereld, 127) = VerhoudingProcent(W(2, kNed, 126), W(2, kWereld, 126));

  // The items of the non-resident's premium income.
  B(1321) = W(0, kWereld, 101);
  B(1322) = CheckedAdd(W(0, kNed, 102), W(0, kNed, 103));
  B(1323) = CheckedAdd(W(0, kNed, 104), W(0, kNed, 105));
  B(1324) = CheckedAdd(W(0, kBuitenland, 102), W(0, kBuitenland, 103));
  B(1325) = CheckedAdd(W(0, kBuitenland, 104), W(0, kBuitenland, 105));
  B(1326) = W(0, kWereld, 108);
  B(1327) = W(0, kWereld, 110);
  B(1328) = W(0, kWereld, 111);
  B(1329) = W(0, kWereld, 109);
  B(1330) = W(0, kWereld, 112);
  B(1335) = W(0, kWereld, 113);
  B(1331) = W(0, kWereld, 116);
  B(1332) = W(0, kWereld, 117);
  B(1333) = W(0, kWereld, 119);
  B(1334) = W(0, kWereld, 118);
  B(1336) = W(0, kWereld, 120);
  B(1337) = W(0, kWereld, 130);
  int32_t plus = 0;
  // Relies on the numbering: B1321 to B1333 are the additions and B1334 to B1337 the deductions,
  // so a new item within this range would count as income.
  for (int32_t n = 1321; n <= 1333; ++n) plus = CheckedAdd(plus, B(n));
  B(1340) = plus;
  B(1338) = Som({B(1334), B(1335), B(1336), B(1337)});
  B(1339) = CheckedSub(B(1340), B(1338));
}
