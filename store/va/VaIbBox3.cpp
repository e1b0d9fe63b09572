/*
 * Turns the asset and debt items of Kad into a taxable base, divides it between client and
 * partner, and derives each one's yield and the non-resident's reduction. The steps pass their
 * results to each other through the items of Kad, so their order matters: the base needs the debts
 * after the threshold and the tax-free capital, the split needs the base, and the yields need the
 * split. The partner's shares in B1305 and B1460 are read as input and may be overwritten in the
 * same run.
 */
#include "store/va/VaIbBox3.h"

#include <algorithm>

#include "framework/core/StrTypes.h"
#include "platform/core/Checked.h"
#include "store/record/KadRecord.h"
#include "store/va/VaHulpfuncties.h"
#include "store/va/VaJaarParameters.h"
#include "store/va/VpbTarieven.h"

using platform::CheckedSub;
using platform::T32;

namespace {

// Joint base up to which the whole base stays with the client.
constexpr int32_t kGrensPartnerAandeel = 63494;

// Returns a proxy on the item, so an assignment to B(n) writes into Kad.
KadInt B(int32_t n) { return Kad.VaIbBedrag(n); }

// The yield and its parts into the items of one person.
struct TRendementItems {
  int32_t Schijf1, Schijf2, Schijf3, Sparen1, Beleggen1, Sparen2, Beleggen2, RendementSparen1,
      RendementBeleggen1, RendementSparen2, RendementBeleggen2, Rendement3;
};
// Filled by position: the numbers must follow the order of the fields above, or yields land in the
// wrong items. The last number does not follow on from the one before it.
constexpr TRendementItems kClientItems = {1341, 1342, 1343, 1344, 1345, 1346,
                                          1347, 1348, 1349, 1350, 1351, 1356};
constexpr TRendementItems kPartnerItems = {1387, 1388, 1389, 1390, 1391, 1392,
                                           1393, 1394, 1395, 1396, 1397, 1413};

void SchrijfRendement(const TRendementItems& i, const TBox3Rendement& r) {
  B(i.Schijf1) = r.Schijf1;
  B(i.Schijf2) = r.Schijf2;
  B(i.Schijf3) = r.Schijf3;
  B(i.Sparen1) = r.Sparen1;
  B(i.Beleggen1) = r.Beleggen1;
  B(i.Sparen2) = r.Sparen2;
  B(i.Beleggen2) = r.Beleggen2;
  B(i.RendementSparen1) = r.RendementSparen1;
  B(i.RendementBeleggen1) = r.RendementBeleggen1;
  B(i.RendementSparen2) = r.RendementSparen2;
  B(i.RendementBeleggen2) = r.RendementBeleggen2;
  B(i.Rendement3) = r.Rendement3;
}

}  // namespace

void BerekenBox3VaIb() {
  const bool partner = Kad.VaKeuze(5022) == "j";
  const bool buitenlands = IsBuitenlandsBelastingplichtig();

  // Assets and debts.
  if (buitenlands) {
    // For a non-resident just two asset items and two debt items count.
    B(1296) = Som({B(1284), B(1288)});
    B(1290) = Som({B(1317), B(1319)});
  } else {
    B(1296) = Som({B(1279), B(1280), B(1281), B(1282), B(1283), B(1284), B(1285), B(1286), B(1287), B(1288),
                   B(1289)});
    B(1290) = Som({B(1317), B(1318), B(1319), B(1320)});
  }
  // The threshold is capped at the debts themselves, so debts of 2,000 under a threshold of 3,000
  // give B1301 = 2,000 and leave B1297 at 0.
  B(1301) = buitenlands && !IsKwalificerendBuitenlands()
                ? 0
                : std::min(DrempelSchuldenBox3(B(1290), partner), static_cast<int32_t>(B(1290)));
  B(1297) = CheckedSub(B(1290), B(1301));
  B(1302) = PositiefDeel(CheckedSub(B(1296), B(1297)));

  // Tax-free capital.
  B(1307) = HeffingsvrijVermogen(false);
  B(1306) = partner ? HeffingsvrijVermogen(false) : 0;
  B(1303) = Som({B(1307), B(1306)});
  // Measured against the assets before debts; B1300 below starts from B1302, where the debts above
  // the threshold are already off.
  B(1299) = PositiefDeel(CheckedSub(B(1296), B(1303)));

  // Asset test of the allowances.
  B(1463) = VrijstellingHuurtoeslag(false);
  B(1462) = partner ? VrijstellingHuurtoeslag(false) : 0;
  B(1464) = Som({B(1463), B(1462)});
  B(1465) = PositiefDeel(CheckedSub(B(1296), B(1464)));

  B(1300) = PositiefDeel(CheckedSub(B(1302), B(1303)));
  B(1293) = B(1300);
  // A negative partner share would otherwise give a negative ratio in the split below.
  B(1305) = PositiefDeel(B(1305));

  // The split of the base between client and partner.
  if (!partner) {
    B(1461) = B(1302);
    B(1304) = B(1293);
  } else {
    const int32_t h = B(1302);
    // A small joint base stays whole with the client. Between the two limits the split follows the
    // entered B1460, and above the tax-free capital it follows B1305.
    if (h <= HeffingsvrijVermogen(true) && h <= kGrensPartnerAandeel) {
      B(1305) = 0;
      B(1460) = 0;
      B(1467) = 0;  // no partner share, so no share of the green investments
    } else if (h <= HeffingsvrijVermogen(true)) {
      B(1305) = 0;
      // The base is above kGrensPartnerAandeel in this branch, so the divisor is not 0. The same
      // ratio divides the green investments.
      long double l = static_cast<long double>(B(1460)) / h;
      if (l > 1) {
        l = 1;
        B(1460) = h;
      }
      B(1467) = T32(l * B(1311), 0);
    } else {
      // The partner's share of the taxable base sets the other shares: B1305 = 10,000 of B1293 =
      // 40,000 gives 0.25, so a B1302 of 150,000 puts 37,500 in B1460.
      long double l = static_cast<long double>(B(1305)) / B(1293);
      if (l > 1) {
        l = 1;
        B(1305) = B(1293);
      }
      B(1460) = T32(l * B(1302), 0);
      B(1467) = T32(l * B(1311), 0);
    }
    // The client gets what the partner leaves, so the two parts add up to the whole.
    B(1461) = PositiefDeel(CheckedSub(B(1302), B(1460)));
    B(1304) = PositiefDeel(CheckedSub(B(1293), B(1305)));
  }

  // Yields.
  TBox3Rendement rendement;
  B(1309) = BerekenBox3Rendement(B(1304), rendement);
  SchrijfRendement(kClientItems, rendement);

  // All debts come off here, including the part below the threshold.
  B(1298) = PositiefDeel(CheckedSub(B(1296), B(1290)));
  B(1358) = 0;
  // The ratio stays within 0 and 1 and is 0 when B1298 is 0, so there is then no reduction.
  if (buitenlands) B(1358) = T32(BegrensdeVerhouding(B(1357), B(1298)) * B(1309), 0.999L);

  B(1017) = PositiefDeel(CheckedSub(B(1309), B(1358)));
  int32_t rest = 0;
  const int32_t verrekend = VerrekenMetRest(B(1017), B(1022), rest);
  B(1186) = rest;
  B(1155) = CheckedSub(B(1017), verrekend);

  // The partner's yield; without a partner its items are 0.
  B(1407) = 0;
  B(1408) = 0;
  B(1409) = 0;
  TBox3Rendement partnerRendement;
  if (partner) {
    B(1407) = BerekenBox3Rendement(std::min<int32_t>(B(1293), B(1305)), partnerRendement);
    B(1409) = B(1407);
  }
  SchrijfRendement(kPartnerItems, partnerRendement);

  // The non-resident's box-3 and box-2 items for the world income.
  for (int32_t n : {1292, 1234, 1244, 1273, 1235, 1236}) B(n) = 0;
  if (buitenlands) {
    B(1292) = B(1118);
    B(1235) = B(1357);
    B(1236) = B(1267);
    B(1273) = B(1270);
    B(1234) = B(1296);
    B(1244) = B(1290);
    // With a partner the full amounts stand; without one a second item is taken off each of them.
    if (!partner) {
      B(1292) = CheckedSub(B(1118), B(1291));
      B(1235) = CheckedSub(B(1357), B(1233));
      B(1236) = CheckedSub(B(1267), B(1237));
      B(1273) = CheckedSub(B(1270), B(1246));
      B(1234) = CheckedSub(B(1296), B(1232));
      B(1244) = CheckedSub(B(1290), B(1245));
    }
  }
}
