/*
 * Checks how a client record is turned into extension error codes and an extension status. Cases
 * fill a record from a sound private client or company, break something in it, and compare what
 * BepaalStatusVelden or BepaalUitstelStatus leaves behind. BepaalStatusVelden works on the shared
 * record Kad and a set of codes, while BepaalUitstelStatus gets its record as an argument. Because
 * Kad and the hook BerekenVaHaak are global, the fixture restores them around the tests.
 */
#include "store/StatusVelden.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "store/KadRecord.h"
#include "store/KadToegang.h"
#include "store/UitstelStatusRegel.h"

namespace {

using Codes = std::vector<int32_t>;

// Kad is emptied both before and after a test, so a case never sees the fields of another test and
// leaves none behind.
class StatusVeldenTest : public ::testing::Test {
 protected:
  void SetUp() override { Kad = TKadRecord(); }
  void TearDown() override {
    // The hook set in a test captures that test's locals by reference, so it must not outlive the
    // test.
    BerekenVaHaak = nullptr;
    Kad = TKadRecord();
  }
};

// A private client in the scheme with nothing wrong.
void GoedePersoon(TKadRecord& r) {
  r.KlantSoort() = "p";
  r.FiscaalNummer() = "111222333";
  r.Achternaam() = "Jansen";
  r.UitstelRegeling() = "e";
}

// A company in the scheme with nothing wrong.
void GoedBedrijf(TKadRecord& r) {
  r.KlantSoort() = "v";
  // Passes the eleven test (8 x 9 - 6 = 66), yet the table below expects code 1 when a person
  // carries it. The person's check therefore looks at more than the check digit.
  r.FiscaalNummer() = "800000006";
  r.Bedrijfsnaam() = "Alfa BV";
  r.UitstelRegeling() = "e";
  r.BoekjaarBegin() = "01012021";
  r.BoekjaarEinde() = "31122021";
}

// The codes are compared as a vector, so their order counts as well as their values.
struct TGeval {
  const char* naam;
  std::function<void(TKadRecord&)> vul;
  Codes codes;
};

TEST_F(StatusVeldenTest, TheCodesOfTheExtensionChecks) {
  // Most cases start from a sound record, so the expected codes come from the fields changed after
  // it. Type b on the company record gives 1 and 2, because that record has a company number and
  // no surname. A motivation of spaces counts as empty, and field 3089 will do as well as 3087.
  const std::vector<TGeval> gevallen = {
      {"good person", GoedePersoon, {}},
      {"good company", GoedBedrijf, {}},
      {"no name, bad BSN",
       [](TKadRecord& r) { GoedePersoon(r); r.Achternaam() = ""; r.FiscaalNummer() = "123456789"; }, {1, 2}},
      // A company is checked on its RSIN and company name, a person on BSN and surname.
      {"company without its name", [](TKadRecord& r) { GoedBedrijf(r); r.Bedrijfsnaam() = ""; r.Achternaam() = "X"; },
       {2}},
      {"person with a company's number", [](TKadRecord& r) { GoedePersoon(r); r.FiscaalNummer() = "800000006"; },
       {1}},
      {"type b counts as a person", [](TKadRecord& r) { GoedBedrijf(r); r.KlantSoort() = "b"; }, {1, 2}},
      {"company book year", [](TKadRecord& r) { GoedBedrijf(r); r.BoekjaarBegin() = "01012020"; r.BoekjaarEinde() = "31122020"; },
       {14, 27}},
      {"company without book year", [](TKadRecord& r) { GoedBedrijf(r); r.BoekjaarEinde() = ""; }, {25}},
      {"on paper", [](TKadRecord& r) { GoedePersoon(r); r.UitstelRegeling() = "P"; }, {9}},
      {"scheme a", [](TKadRecord& r) { GoedePersoon(r); r.UitstelRegeling() = "a"; }, {}},
      {"not in the scheme", [](TKadRecord& r) { GoedePersoon(r); r.UitstelRegeling() = "n"; }, {11}},
      {"no scheme", [](TKadRecord& r) { GoedePersoon(r); r.UitstelRegeling() = ""; }, {11}},
      {"former client", [](TKadRecord& r) { GoedePersoon(r); r.VoormaligeKlant() = "01012022"; }, {3}},
      {"additional without motivation", [](TKadRecord& r) { GoedePersoon(r); r.OverigUitstel() = "a"; r.VaTekst35(3087) = "   "; },
       {29}},
      {"additional with motivation", [](TKadRecord& r) { GoedePersoon(r); r.OverigUitstel() = "a"; r.VaTekst35(3089) = " reden "; },
       {}},
      {"withdrawal without feedback", [](TKadRecord& r) { GoedePersoon(r); r.OverigUitstel() = "m"; }, {30}},
      {"withdrawal with feedback", [](TKadRecord& r) { GoedePersoon(r); r.OverigUitstel() = "m"; r.Terugkoppeling() = "01032022"; },
       {}},
  };
  for (const auto& g : gevallen) {
    Kad = TKadRecord();
    g.vul(Kad);
    TUitstelFoutSet f;
    f.Voeg(38);  // the person's rules clear it, the company's book-year check too
    BepaalStatusVelden(false, f);
    EXPECT_EQ(f.Codes(), g.codes) << g.naam;
    // The mark on the record follows the set: "u" when no code is left, "n" as soon as there is
    // one.
    EXPECT_EQ(Kad.UitstelFout().Str(), g.codes.empty() ? "u" : "n") << g.naam;
  }
}

TEST_F(StatusVeldenTest, TheApartRulesApplyToTheExtensionOfACompany) {
  GoedBedrijf(Kad);
  Kad.BoekjaarEinde() = "30062021";
  // Two raw bytes, the number 1 and then the letter j, go in at fixed offsets. The test thus
  // depends on the layout of the record, and the offsets must move along with it.
  Kad.Data()[22544] = 1;
  Kad.Data()[22545] = 'j';
  TUitstelFoutSet f;
  BepaalStatusVelden(false, f);
  EXPECT_EQ(f.Codes(), (Codes{23}));
}

TEST_F(StatusVeldenTest, RecomputingRunsTheVaComputationFirst) {
  GoedePersoon(Kad);
  Kad.Achternaam() = "";
  TUitstelFoutSet f;
  // No hook is set yet, and asking for a recomputation without one is an exception, not a silent
  // skip.
  EXPECT_THROW(BepaalStatusVelden(true, f), platform::Exception);
  int keer = 0;
  BerekenVaHaak = [&] {
    ++keer;
    // The surname was emptied above. If the checks ran before the hook, the set would still hold
    // the code for a missing name.
    Kad.Achternaam() = "Berekend";
  };
  BepaalStatusVelden(true, f);
  EXPECT_EQ(keer, 1);
  EXPECT_TRUE(f.Leeg());
  // With false the hook is left alone, so the counter stays at 1.
  BepaalStatusVelden(false, f);
  EXPECT_EQ(keer, 1);
}

// ---- Extension status ----

struct TStatusGeval {
  const char* naam;
  std::function<void(TKadRecord&)> vul;
  int32_t status;
};

TEST_F(StatusVeldenTest, TheExtensionStatus) {
  auto teruggekoppeld = [](TKadRecord& r) {
    r.Terugkoppeling() = "15022022";
    r.UitstelRegeling() = "e";
    r.UitstelTot() = "01032023";
  };
  // The combined cases fix the order of precedence: parked (6) wins over another intermediary (7),
  // and a missing scheme (3) wins over shortened (4). Shortening gives 4 with an end date of 1
  // March 2023, but 2 with 1 May.
  const std::vector<TStatusGeval> gevallen = {
      {"nothing", [](TKadRecord&) {}, 0},
      {"requested", [](TKadRecord& r) { r.UitstelAangevraagd() = "01022022"; r.ParkeerLijst() = "j"; }, 1},
      {"granted", teruggekoppeld, 2},
      {"shortened", [&](TKadRecord& r) { teruggekoppeld(r); r.VerkortUitstel() = "j"; }, 4},
      {"blocking", [&](TKadRecord& r) { teruggekoppeld(r); r.BlokReg() = "j"; }, 4},
      {"shortened until 1 May", [&](TKadRecord& r) { teruggekoppeld(r); r.VerkortUitstel() = "j"; r.UitstelTot() = "01052023"; },
       2},
      {"parked", [&](TKadRecord& r) { teruggekoppeld(r); r.ParkeerLijst() = "j"; r.UitstelBijDerden() = "j"; }, 6},
      {"other intermediary", [&](TKadRecord& r) { teruggekoppeld(r); r.UitstelBijDerden() = "j"; }, 7},
      {"no scheme", [&](TKadRecord& r) { teruggekoppeld(r); r.UitstelRegeling() = ""; }, 3},
      {"not in the scheme", [&](TKadRecord& r) { teruggekoppeld(r); r.UitstelRegeling() = "n"; r.VerkortUitstel() = "j"; }, 3},
  };
  for (const auto& g : gevallen) {
    TKadRecord r;
    // Starting values that no case expects, so a status or mark that is not written shows up as a
    // failure.
    r.UitstelStatus() = 5;
    r.VerwerkSBU() = "j";
    g.vul(r);
    BepaalUitstelStatus(r);
    EXPECT_EQ(r.UitstelStatus(), g.status) << g.naam;
    EXPECT_EQ(r.VerwerkSBU().Str(), "n") << g.naam;
  }
}

TEST_F(StatusVeldenTest, TheShortenedMarkFollowsTheShortenedChoice) {
  struct TMerk {
    const char* verkort;
    int32_t voor, na;
  };
  // Only the value 1 follows the choice: "j" turns 0 into 1, and without "j" 1 goes back to 0. The
  // values 2 and 3 stay as they were.
  const TMerk gevallen[] = {{"j", 0, 1}, {"j", 2, 2}, {"j", 3, 3}, {"", 1, 0}, {"n", 2, 2}, {"", 0, 0}};
  for (const auto& g : gevallen) {
    TKadRecord r;
    r.VerkortUitstel() = g.verkort;
    r.VaIbBedrag(1417) = g.voor;
    BepaalUitstelStatus(r);
    EXPECT_EQ(r.VaIbBedrag(1417), g.na) << g.verkort << " " << g.voor;
  }
}

}  // namespace
