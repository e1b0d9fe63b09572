// The PgDn/PgUp chain of the client screens by client type, the header-tab
// routing with its refusals, and the rules read at start-up.
#include "mainwindow/core/KlantSchermKeten.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/core/Datum.h"
#include "mainwindow/core/KopTabRoute.h"
#include "mainwindow/core/Opties.h"
#include "mainwindow/core/UpdateMeldingRegel.h"

namespace {

using S = TKlantScherm;
// A step is written as action, target screen and page. Niets means there is nowhere to go, Naar
// means go to the named screen, and Framework leaves the key to the ordinary paging within the
// screen. Page -1 means that the step names no page.
constexpr auto Niets = TKetenStap::Niets;
constexpr auto Naar = TKetenStap::Naar;
constexpr auto Fw = TKetenStap::Framework;

struct Stap {
  S scherm;
  int32_t pagina;
  const char* soort;
  TKetenStap verwacht;
};

// Pages count from 0, and only the last page of a screen leads onward. A person goes from Uitstel
// through VaIb, Toeslagen and Uzgb back to the list; a "v" goes from Uitstel through VaVpb to the
// list. In between, as on page 12 of VaIb, the framework turns the page.
TEST(KlantSchermKeten, ForwardStepsByScreenPageAndType) {
  const std::vector<Stap> tabel = {
      {S::Klantenlijst, 0, "p", {Niets, S::Geen, -1}},
      {S::Uitstel, 0, "p", {Fw, S::Geen, -1}},
      {S::Uitstel, 1, "p", {Naar, S::VaIb, -1}},
      {S::Uitstel, 1, "d", {Naar, S::VaIb, -1}},
      {S::Uitstel, 1, "o", {Naar, S::VaIb, -1}},
      {S::Uitstel, 1, "v", {Naar, S::VaVpb, -1}},
      {S::Uitstel, 1, "b", {Naar, S::VaIb, -1}},  // "b" follows the person's chain forward
      {S::VaIb, 12, "p", {Fw, S::Geen, -1}},
      {S::VaIb, 13, "p", {Naar, S::Toeslagen, -1}},
      {S::VaVpb, 0, "v", {Fw, S::Geen, -1}},
      {S::VaVpb, 1, "v", {Naar, S::Klantenlijst, -1}},
      {S::Toeslagen, 6, "p", {Fw, S::Geen, -1}},
      {S::Toeslagen, 7, "p", {Naar, S::Uzgb, -1}},
      {S::Uzgb, 0, "p", {Naar, S::Klantenlijst, -1}},
  };
  for (const Stap& s : tabel)
    EXPECT_EQ(VolgendeKetenStap(s.scherm, s.pagina, s.soort), s.verwacht)
        << KlantSchermNaam(s.scherm) << " page " << s.pagina << " type " << s.soort;
}

// Only page 0 can leave a screen backward, and the step then names the last page of the screen
// before it, such as 7 for Toeslagen or 13 for VaIb. This is no exact mirror of the forward chain:
// VaIb on page 0 does not return to Uitstel, and a "b", which can follow the person's chain
// forward, is not led back from Uzgb.
TEST(KlantSchermKeten, BackwardStepsByScreenPageAndType) {
  const std::vector<Stap> tabel = {
      {S::Klantenlijst, 0, "p", {Niets, S::Geen, -1}},
      {S::Uzgb, 0, "p", {Naar, S::Toeslagen, 7}},
      {S::Uzgb, 0, "b", {Fw, S::Geen, -1}},
      {S::Toeslagen, 0, "o", {Naar, S::VaIb, 13}},
      {S::Toeslagen, 0, "v", {Fw, S::Geen, -1}},  // a company: no jump to "VA IB"
      {S::Toeslagen, 3, "p", {Fw, S::Geen, -1}},
      {S::VaIb, 0, "p", {Fw, S::Geen, -1}},
      {S::VaVpb, 0, "v", {Naar, S::Uitstel, 1}},
      {S::VaVpb, 1, "v", {Fw, S::Geen, -1}},
      {S::Uitstel, 0, "p", {Naar, S::Klantenlijst, -1}},
      {S::Uitstel, 1, "p", {Fw, S::Geen, -1}},
  };
  for (const Stap& s : tabel)
    EXPECT_EQ(VorigeKetenStap(s.scherm, s.pagina, s.soort), s.verwacht)
        << KlantSchermNaam(s.scherm) << " page " << s.pagina << " type " << s.soort;
}

TEST(KlantSchermKeten, TheLastVaIbPageIsTheOneTheScreenSets) {
  const int32_t oud = VaIbLaatstePagina;
  // The last page is a shared variable read in both directions. The checks use EXPECT, which
  // carries on after a failure, so the old value is put back for the other tests in any case.
  VaIbLaatstePagina = 9;
  EXPECT_EQ(VolgendeKetenStap(S::VaIb, 9, "p"), (TKetenStap{Naar, S::Toeslagen, -1}));
  EXPECT_EQ(VorigeKetenStap(S::Toeslagen, 0, "p"), (TKetenStap{Naar, S::VaIb, 9}));
  VaIbLaatstePagina = oud;
}

// Both spellings are accepted, with underscores or with blanks. A name that is no client screen
// gives Geen, not an error.
TEST(KlantSchermKeten, ComponentNamesHaveUnderscoresForBlanks) {
  EXPECT_EQ(KlantSchermVan("VA_IB"), S::VaIb);
  EXPECT_EQ(KlantSchermVan("Uitsluitend_zakelijk_gebruik_bestelauto"), S::Uzgb);
  EXPECT_EQ(KlantSchermVan("VA VPB"), S::VaVpb);
  EXPECT_EQ(KlantSchermVan("Klantenlijst"), S::Klantenlijst);
  EXPECT_EQ(KlantSchermVan("Sub_Een"), S::Geen);
}

struct TabGeval {
  const char* tab;
  int modus;
  // The screen in front at the time of the click; it can decide the outcome, as the first two rows
  // below show.
  S huidig;
  const char* soort;
  TTabRoute verwacht;
};

// There are three outcomes: a screen with no message, Geen with the refusal to show, or the empty
// route {}, where the click does nothing. In mode 0 only Klantenlijst leads anywhere, and in mode
// 1 that same tab does nothing. Voorlopige aangifte splits by type: "d" goes to VaIb and "v" to
// VaVpb, while "b" is refused.
TEST(KopTabRoute, TabsLeadByModeAndTypeOrAreRefused) {
  const std::vector<TabGeval> tabel = {
      {"Klantenlijst", 0, S::Klantenlijst, "p", {S::Klantenlijst, ""}},
      {"Klantenlijst", 0, S::Geen, "p", {}},
      {"Uitstel", 0, S::Klantenlijst, "p", {}},
      {"Uitstel", 1, S::VaIb, "p", {S::Uitstel, ""}},
      {"Uitstel", 1, S::VaVpb, "v", {S::Uitstel, ""}},
      {"Uitstel", 1, S::Uitstel, "b", {S::Geen, "Voor een bedrijf geen Schatting of Uitstel nodig."}},
      {"Voorlopige aangifte", 1, S::Uitstel, "d", {S::VaIb, ""}},
      {"Voorlopige aangifte", 1, S::Uitstel, "v", {S::VaVpb, ""}},
      {"Voorlopige aangifte", 1, S::Uitstel, "b", {S::Geen, "Voor een bedrijf geen Schatting of Uitstel nodig."}},
      {"Toeslagen", 1, S::Uitstel, "o", {S::Toeslagen, ""}},
      {"Toeslagen", 1, S::Uitstel, "v", {S::Geen, "Toeslagen alleen voor natuurlijke personen."}},
      {"Toeslagen", 1, S::Uitstel, "b", {S::Geen, "Toeslagen alleen voor natuurlijke personen."}},
      {"U.Z.G.B.", 1, S::Uitstel, "p", {S::Uzgb, ""}},
      {"U.Z.G.B.", 1, S::Uitstel, "v", {S::Geen, "UZGB alleen voor natuurlijke personen."}},
      {"U.Z.G.B.", 1, S::Uitstel, "b", {S::Geen, "UZGB alleen voor natuurlijke personen."}},
      {"Klantenlijst", 1, S::Uitstel, "p", {}},
  };
  for (const TabGeval& g : tabel)
    EXPECT_EQ(KopTabRoute(g.tab, g.modus, g.huidig, g.soort), g.verwacht) << g.tab << " mode " << g.modus << " " << g.soort;
}

// A "b" is also refused at Uitstel and Voorlopige aangifte, but those two tabs stay enabled and
// answer with a message. An empty type disables nothing.
TEST(KopTabRoute, CompaniesHaveTheAllowanceAndVanTabsDisabled) {
  const std::vector<std::string> bedrijf = {"Toeslagen", "U.Z.G.B."};
  EXPECT_EQ(UitgeschakeldeKopTabs("v"), bedrijf);
  EXPECT_EQ(UitgeschakeldeKopTabs("b"), bedrijf);
  for (const char* s : {"p", "d", "o", ""}) EXPECT_TRUE(UitgeschakeldeKopTabs(s).empty()) << s;
}

TEST(UpdateMelding, DueForTheFirstReleaseFrom61DaysAfterMidDecember) {
  const int32_t dag13 = DagNummer("13022022"), dag14 = DagNummer("14022022");
  // 16 days left in December, 31 in January and 14 in February make 61, so 13 February is day 60
  // and one day too early.
  ASSERT_EQ(dag14 - DagNummer("15122021"), 61);
  EXPECT_FALSE(UpdateMeldingNodig("1.0", dag13, -1));
  EXPECT_TRUE(UpdateMeldingNodig("1.0", dag14, -1));
  // Of the values tried for the last argument only 0 switches the message off; -1 and 5 both let
  // it through.
  EXPECT_TRUE(UpdateMeldingNodig("1.0", dag14, 5));
  EXPECT_FALSE(UpdateMeldingNodig("1.0", dag14, 0));     // switched off
  EXPECT_FALSE(UpdateMeldingNodig("1.0.1", dag14, -1));  // only the first release
  EXPECT_FALSE(UpdateMeldingNodig("2022.1", dag14, -1));
}

// Blanks around the number are ignored and a negative number is kept as it is. The fallback of 10
// also covers a number followed by a letter, a lone minus sign and a value too large for 32 bits.
// Since "10" would pass through the fallback as well, it is 21 and -3 that prove the text is
// really read.
TEST(WaarschuwingsDagen, ATextThatIsNoNumberGivesTenDays) {
  EXPECT_EQ(LeesWaarschuwingsDagen("10"), 10);
  EXPECT_EQ(LeesWaarschuwingsDagen(" 21 "), 21);
  EXPECT_EQ(LeesWaarschuwingsDagen("-3"), -3);
  for (const char* t : {"", "tien", "1x", "-", "99999999999"}) EXPECT_EQ(LeesWaarschuwingsDagen(t), 10) << t;
}

}  // namespace
