#include "screens/core/VaIbVelden.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "store/record/KadRecord.h"
#include "store/va/BerekenVa.h"

namespace {

std::string Naam(const TVaIbBinding& b) {
  return "page " + std::to_string(b.Pagina) + " " + b.Control + " (" + std::to_string(b.Kol) + "," +
         std::to_string(b.Rij) + ")";
}

const TVaIbBinding* Zoek(const std::string& control, int kol = 0, int rij = 0) {
  for (const TVaIbBinding& b : VaIbBindingen())
    if (control == b.Control && b.Kol == kol && b.Rij == rij) return &b;
  return nullptr;
}

TEST(VaIbVelden, FourteenPagesEachWithItsCaptionAndBindings) {
  EXPECT_STREQ(VaIbPaginaTitel(0), "Verzend/print en vragen vooraf 1");
  EXPECT_STREQ(VaIbPaginaTitel(3), "Box 1 Winst, woning en overig inkomen ");
  EXPECT_STREQ(VaIbPaginaTitel(13), "Wereld/PH-inkomen 2");
  EXPECT_ANY_THROW(VaIbPaginaTitel(14));
  for (int p = 0; p < VaIbPaginas; ++p) EXPECT_FALSE(VaIbBindingenVanPagina(p).empty()) << p;
}

// Every row names an element of the record within its field's range, of the
// kind its value needs, with room for the value.
TEST(VaIbVelden, EveryRowBindsAnItemInRangeOfTheRightKind) {
  for (const TVaIbBinding& b : VaIbBindingen()) {
    SCOPED_TRACE(Naam(b));
    ASSERT_NO_THROW(b.Veld.Ref());
    const TKadVeld& veld = b.Veld.Ref().Veld();
    switch (b.Soort) {
      case TVaIbSoort::Bedrag:
      case TVaIbSoort::Berekend:
        EXPECT_EQ(veld.soort, KadSoort::Int);
        EXPECT_TRUE(b.Soort != TVaIbSoort::Bedrag || b.Min <= b.Max);
        break;
      case TVaIbSoort::Tekst:
        EXPECT_EQ(veld.soort, KadSoort::Tekst);
        EXPECT_GT(b.Max, 0);
        EXPECT_LE(b.Max, veld.capaciteit);
        break;
      case TVaIbSoort::Datum:
        EXPECT_EQ(veld.soort, KadSoort::Tekst);
        EXPECT_EQ(veld.capaciteit, 8);
        break;
      case TVaIbSoort::Periode:
        EXPECT_EQ(veld.soort, KadSoort::Tekst);
        EXPECT_EQ(veld.capaciteit, 9);
        break;
      case TVaIbSoort::Keuze:
      case TVaIbSoort::BerekendJN:
        EXPECT_EQ(veld.soort, KadSoort::Tekst);
        EXPECT_EQ(veld.capaciteit, 1);
        break;
    }
    if (b.Soort == TVaIbSoort::Keuze) {
      EXPECT_EQ(b.Letters.size(), b.Items.size());
      EXPECT_EQ(std::set<char>(b.Letters.begin(), b.Letters.end()).size(), b.Letters.size());
    } else {
      EXPECT_TRUE(b.Letters.empty());
    }
    EXPECT_TRUE(!b.Land || b.Soort == TVaIbSoort::Tekst);
    EXPECT_TRUE(!b.AlleenLezen || b.NulTonen);
  }
}

// A grid's cells are registered in row order over the whole rectangle, as the
// binding list numbers them, and every cell is bound once.
TEST(VaIbVelden, GridCellsFillTheirGridInRowOrder) {
  std::map<std::pair<int, std::string>, std::vector<const TVaIbBinding*>> grids;
  for (const TVaIbBinding& b : VaIbBindingen())
    if (b.IsGridCel()) {
      grids[{b.Pagina, b.Control}].push_back(&b);
    } else {
      EXPECT_EQ(b.Kol + b.Rij, 0) << Naam(b);
    }
  for (auto& [sleutel, cellen] : grids) {
    SCOPED_TRACE(sleutel.second);
    // One after the other in the table: the list numbers them consecutively.
    EXPECT_EQ(cellen.back() - cellen.front() + 1, static_cast<std::ptrdiff_t>(cellen.size()));
    int kolommen = 0;
    for (auto* c : cellen) kolommen = std::max(kolommen, c->Kol + 1);
    ASSERT_EQ(cellen.size() % static_cast<size_t>(kolommen), 0u);
    for (size_t i = 0; i < cellen.size(); ++i) {
      EXPECT_EQ(cellen[i]->Rij, static_cast<int>(i) / kolommen);
      EXPECT_EQ(cellen[i]->Kol, static_cast<int>(i) % kolommen);
      // One kind and one range per column.
      const TVaIbBinding* kop = cellen[static_cast<size_t>(cellen[i]->Kol)];
      EXPECT_EQ(cellen[i]->Soort, kop->Soort);
      EXPECT_EQ(cellen[i]->Min, kop->Min);
      EXPECT_EQ(cellen[i]->Max, kop->Max);
    }
  }
}

// Two inputs never share a field: what one control writes another would
// silently overwrite.
TEST(VaIbVelden, NoFieldIsTheInputOfTwoControls) {
  std::map<int32_t, std::string> offsets;
  for (const TVaIbBinding& b : VaIbBindingen()) {
    if (!b.IsInvoer()) continue;
    const auto [it, nieuw] = offsets.emplace(b.Veld.Ref().Offset(), Naam(b));
    EXPECT_TRUE(nieuw) << Naam(b) << " and " << it->second << " both bind " << b.Veld.Tekst();
  }
}

// Fills every input of the screen with a value of its kind that the
// computation takes as it is.
void VulInvoer(TKadRecord& r, int32_t basis) {
  r = TKadRecord();
  r.KlantSoort() = "p";
  r.GeboorteDatum() = "15031970";
  int n = 0;
  for (const TVaIbBinding& b : VaIbBindingen()) {
    if (!b.IsInvoer()) continue;
    const TKadVeldRef ref = b.Veld.Ref();
    ++n;
    switch (b.Soort) {
      case TVaIbSoort::Bedrag: r.Int(ref) = std::max(b.Min, basis + 10 * n); break;
      case TVaIbSoort::Tekst: r.Tekst(ref) = std::string(static_cast<size_t>(std::min(b.Max, 3)), 'B'); break;
      case TVaIbSoort::Datum: r.Tekst(ref) = "15031990"; break;
      case TVaIbSoort::Periode: r.Tekst(ref) = "0102-3112"; break;
      case TVaIbSoort::Keuze: r.Tekst(ref) = b.Letters.substr(b.Letters.size() - 1); break;
      default: break;
    }
  }
  r.PartnerFiscaalNummer() = "111222333";
}

// The computation writes the fields of computed labels and read-only cells;
// the field of an input is the user's own, so a run keeps it. Checked for a
// resident and a non-resident, without and with a partner; with a partner
// the computation cuts the partner's shares back to what their totals allow,
// so those four are the user's only as far as the totals go.
TEST(VaIbVelden, NoInputBindsAFieldTheComputationDerives) {
  const std::set<std::string> partnerDelen = {"VaIbBedrag[1117]", "VaIbBedrag[1305]", "VaIbBedrag[1460]",
                                              "VaIbBedrag[1467]"};
  for (const char* buitenlands : {"n", "j"}) {
    for (const char* situatie : {"4", "1"}) {
      for (int32_t basis : {1000, 7000}) {
        SCOPED_TRACE(std::string(buitenlands) + situatie + std::to_string(basis));
        TKadRecord invoer;
        VulInvoer(invoer, basis);
        invoer.VaKeuze(5026) = buitenlands;
        invoer.VaKeuze(5021) = situatie;
        Kad = invoer;
        BerekenVa();
        for (const TVaIbBinding& b : VaIbBindingen()) {
          if (!b.IsInvoer()) continue;
          if (*situatie == '1' && partnerDelen.count(b.Veld.Tekst())) continue;
          const TKadVeldRef ref = b.Veld.Ref();
          const TKadConstView voor(invoer), na(Kad);
          if (ref.Veld().soort == KadSoort::Int)
            EXPECT_EQ(na.Int(ref), voor.Int(ref)) << Naam(b) << " " << b.Veld.Tekst();
          else
            EXPECT_EQ(na.Tekst(ref), voor.Tekst(ref)) << Naam(b) << " " << b.Veld.Tekst();
        }
      }
    }
  }
  Kad = TKadRecord();
}

// The limits the screen's own cases name.
TEST(VaIbVelden, LimitsOfTheNamedCells) {
  struct Geval {
    const char* control;
    int kol, rij;
    int32_t min, max;
  };
  const Geval gevallen[] = {
      {"KgReisTabel", 0, 0, 0, 99999999},
      {"kgVol_WinstVoorAftrek", 0, 0, -99999999, 99999999},
      {"KgVolRevisie", 0, 0, 0, 88888888},
      {"KgVrijInkMetPremies", 0, 0, 0, 88888888},
      {"kgBox1InkVa1", 0, 0, -99999999, 99999999},
      {"KgBox1Loonhefartiest", 0, 0, 0, 999999999},
      {"kgVolCorrPremieInk", 0, 4, 0, 99999999},
  };
  for (const Geval& g : gevallen) {
    const TVaIbBinding* b = Zoek(g.control, g.kol, g.rij);
    ASSERT_NE(b, nullptr) << g.control;
    EXPECT_EQ(b->Min, g.min) << g.control;
    EXPECT_EQ(b->Max, g.max) << g.control;
  }
  for (int rij : {0, 1}) {
    const TVaIbBinding* netto = Zoek("KgAb2", 1, rij);
    ASSERT_NE(netto, nullptr);
    EXPECT_TRUE(netto->AlleenLezen && netto->NulTonen);
    EXPECT_FALSE(Zoek("KgAb2", 0, rij)->AlleenLezen);
  }
  EXPECT_EQ(Zoek("ergWelkeTelefoon")->Letters, "twmg");
  EXPECT_EQ(Zoek("ergVol_AOW_Anw_JND")->Letters, "njd");
  EXPECT_EQ(Zoek("ergVolTerugAlgHK_JN")->Letters, "jn");
  EXPECT_EQ(Zoek("ERgVolCombiKort_JN")->Letters, "nj");
  EXPECT_TRUE(Zoek("kgVol_Woonland")->Land);
  EXPECT_FALSE(Zoek("kgVaBankGiroNummer")->Land);
}

// The detail dialogs are reached through nineteen "=" buttons, the extra
// dialog through two.
TEST(VaIbVelden, TheDetailButtons) {
  std::set<int32_t> detail, extra;
  std::set<std::string> namen;
  for (const TVaIbBinding& b : VaIbBindingen()) {
    if (b.Knop == TVaIbKnop::Geen) continue;
    EXPECT_TRUE(namen.insert(b.KnopNaam).second) << b.KnopNaam;
    EXPECT_EQ(std::string(b.KnopNaam).rfind("bb", 0), 0u) << b.Control;
    (b.Knop == TVaIbKnop::Extra ? extra : detail).insert(b.DetailPagina);
  }
  EXPECT_EQ(detail, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 14, 15, 17, 18, 20, 22, 23}));
  EXPECT_EQ(extra, (std::set<int32_t>{0, 1}));
}

// Every value the screen shows on a row of its own says what it holds: one
// without a caption cannot be told from its neighbours. A radio group's items
// carry their texts; the general credit's amount stands beside its period; the
// compensation is never shown.
TEST(VaIbVelden, EveryValueRowHasACaption) {
  const std::set<std::string> naastAnder = {"ClIbDeelHK", "ClCompensatie"};
  for (const TVaIbBinding& b : VaIbBindingen()) {
    if (b.Soort == TVaIbSoort::Keuze || naastAnder.count(b.Control)) continue;
    EXPECT_NE(b.Titel.find_first_not_of(' '), std::string::npos) << Naam(b);
  }
}

}  // namespace
