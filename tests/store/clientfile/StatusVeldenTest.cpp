/*
 * Checks the rules that derive a client's marks: the extension error codes, the VA marks and the
 * extension status. Most tests are tables in which each case starts from a blank record, applies a
 * small fill function and compares the derived fields. BepaalStatusVelden and BepaalVaStatus work
 * on the global Kad and reach the VA computation through BerekenVaHaak, while BepaalUitstelStatus
 * works on the record it is handed. Since Kad and the hook are shared, the fixture resets them
 * around the tests.
 */
#include "store/clientfile/StatusVelden.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/Waarschuwingen.h"
#include "store/va/BerekenVa.h"
#include "store/record/KadRecord.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/UitstelStatusRegel.h"

namespace {

using Codes = std::vector<int32_t>;

class StatusVeldenTest : public ::testing::Test {
 protected:
  void SetUp() override { Kad = TKadRecord(); }
  // Tests replace the hook with null, a counter or a lambda that refers to their own locals, so
  // the real computation must be put back before the next test runs.
  void TearDown() override {
    BerekenVaHaak = BerekenVa;
    Kad = TKadRecord();
  }
};

// A private client in the scheme with nothing wrong.
void GoedePersoon(TKadRecord& r) {
  // A starting point without codes: a case changes a detail or two, and the codes it gets can be
  // laid to that change. The number meets the eleven test, with a weighted sum of 66, whereas
  // 123456789 in a case below gives 147 and does not.
  r.KlantSoort() = "p";
  r.FiscaalNummer() = "111222333";
  r.Achternaam() = "Jansen";
  r.UitstelRegeling() = "e";
}

// A company in the scheme with nothing wrong.
void GoedBedrijf(TKadRecord& r) {
  // The company counterpart. The book year is the calendar year 2021; moving it to 2020 brings
  // codes 14 and 27, and leaving out its end brings 25.
  r.KlantSoort() = "v";
  r.FiscaalNummer() = "800000006";
  r.Bedrijfsnaam() = "Alfa BV";
  r.UitstelRegeling() = "e";
  r.BoekjaarBegin() = "01012021";
  r.BoekjaarEinde() = "31122021";
}

struct TGeval {
  const char* naam;
  // Changes the blank record into the case; the codes that follow are compared in the order the
  // set returns them.
  std::function<void(TKadRecord&)> vul;
  Codes codes;
};

TEST_F(StatusVeldenTest, TheCodesOfTheExtensionChecks) {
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
    // Without a fresh record, fields of the previous case would carry over into this one.
    Kad = TKadRecord();
    g.vul(Kad);
    TUitstelFoutSet f;
    f.Voeg(38);  // the person's rules clear it, the company's book-year check too
    BepaalStatusVelden(false, f);
    EXPECT_EQ(f.Codes(), g.codes) << g.naam;
    // The record itself keeps only a summary: "u" when the set ends up empty, "n" as soon as it
    // holds a code.
    EXPECT_EQ(Kad.UitstelFout().Str(), g.codes.empty() ? "u" : "n") << g.naam;
  }
}

TEST_F(StatusVeldenTest, TheApartRulesApplyToTheExtensionOfACompany) {
  GoedBedrijf(Kad);
  Kad.BoekjaarEinde() = "30062021";
  // Sets a field through its raw bytes, so this test depends on the record's layout; moving fields
  // means moving these offsets too.
  Kad.Data()[22544] = 1;
  Kad.Data()[22545] = 'j';
  TUitstelFoutSet f;
  BepaalStatusVelden(false, f);
  EXPECT_EQ(f.Codes(), (Codes{23}));
}

TEST_F(StatusVeldenTest, RecomputingRunsTheVaComputationFirst) {
  GoedePersoon(Kad);
  // Without a surname the checks would give code 2. The computation below fills it in, so an empty
  // set proves that it ran before the checks.
  Kad.Achternaam() = "";
  TUitstelFoutSet f;
  BerekenVaHaak = nullptr;
  // Asking for the computation while no hook is set raises; it is not silently skipped.
  EXPECT_THROW(BepaalStatusVelden(true, f), platform::Exception);
  int keer = 0;
  BerekenVaHaak = [&] {
    ++keer;
    Kad.Achternaam() = "Berekend";
  };
  BepaalStatusVelden(true, f);
  EXPECT_EQ(keer, 1);
  EXPECT_TRUE(f.Leeg());
  // With false the hook is left alone and the count stays at 1.
  BepaalStatusVelden(false, f);
  EXPECT_EQ(keer, 1);
}

// ---- VA marks ----

// Checks of the test's own: a level-9 entry when the VA note text is "fout",
// a level-8 entry otherwise; each records the size of the list it was given.
struct TEigenControles {
  std::vector<std::string> gelopen;
  std::vector<int> lijstBijStart;
  // The returned checks hold a pointer to this object, so it must outlive them.
  TVaControles Controles() {
    auto controle = [this](const char* naam) {
      return [this, naam](TWarningList& lijst) {
        gelopen.push_back(naam);
        lijstBijStart.push_back(lijst.Count());
        // Added in each check, so a mark of "n" also shows that a warning alone does not count as
        // an error.
        lijst.VoegToe(NiveauWaarschuwing, "let op");
        if (Kad.VaTekst50(2001) == "fout") lijst.VoegToe(NiveauFout, "fout");
      };
    };
    return {controle("ib"), controle("vpb")};
  }
};

TEST_F(StatusVeldenTest, TheVaMarksFollowTheContentChecksOfTheClientsKind) {
  TEigenControles controles;
  struct TGeval {
    const char* naam;
    std::function<void()> vul;
    int32_t gevuld;
    const char* fout;
    // Name of the check that must run, or null when none may run.
    const char* controle;
  };
  const std::vector<TGeval> gevallen = {
      {"person without VA data", [] { Kad.KlantSoort() = "p"; }, 0, "", nullptr},
      {"person with VA data", [] { Kad.KlantSoort() = "p"; Kad.VaKeuze(5001) = "j"; }, 1, "n", "ib"},
      {"person with an error", [] { Kad.KlantSoort() = "o"; Kad.VaKlaar() = "j"; Kad.VaTekst50(2001) = "fout"; }, 1, "j", "ib"},
      // A company's VA income-tax data does not count; its corporate-tax data does.
      {"company with income-tax data", [] { Kad.KlantSoort() = "v"; Kad.VaKeuze(5001) = "j"; }, 0, "", nullptr},
      {"company with an error", [] { Kad.KlantSoort() = "v"; Kad.VaVpbBedrag(6001) = 1000; Kad.VaTekst50(2001) = "fout"; },
       1, "j", "vpb"},
      {"type b is checked as a person", [] { Kad.KlantSoort() = "b"; Kad.VaKlaar() = "j"; }, 1, "n", "ib"},
  };
  int berekend = 0;
  BerekenVaHaak = [&] { ++berekend; };
  for (const auto& g : gevallen) {
    Kad = TKadRecord();
    g.vul();
    // Stale values that no case expects. They must be overwritten even where there is no VA data,
    // with 0 and an empty text.
    Kad.VaIbBedrag(1185) = 7;
    Kad.VaKeuze(5044) = "x";
    controles.gelopen.clear();
    const int voor = berekend;
    BepaalVaStatus(controles.Controles());
    // The computation runs once per call, also for a client without VA data.
    EXPECT_EQ(berekend, voor + 1) << g.naam;
    EXPECT_EQ(Kad.VaIbBedrag(1185), g.gevuld) << g.naam;
    EXPECT_EQ(Kad.VaKeuze(5044).Str(), g.fout) << g.naam;
    EXPECT_EQ(controles.gelopen, g.controle ? std::vector<std::string>{g.controle} : std::vector<std::string>{})
        << g.naam;
  }
  // Every check gets a fresh list.
  EXPECT_EQ(controles.lijstBijStart, (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(StatusVeldenTest, TheVaMarksDeriveTheStatusFieldsWithTheVaComputation) {
  TEigenControles controles;
  GoedePersoon(Kad);
  // The missing surname makes the extension mark "n" below, although the test itself does not call
  // BepaalStatusVelden.
  Kad.Achternaam() = "";
  Kad.VaKlaar() = "j";
  Kad.GeboorteDatum() = "15061981";
  Kad.WerkgeversBedrag(0, 1) = 40000;
  Kad.VerwerkSBU() = "j";
  BepaalVaStatus(controles.Controles());
  // BerekenVa ran: its extension status rule clears the SBU choice.
  EXPECT_EQ(Kad.VerwerkSBU().Str(), "n");
  EXPECT_EQ(Kad.UitstelFout().Str(), "n");
  EXPECT_EQ(Kad.VaIbBedrag(1185), 1);
  // The note text is not "fout", so the check adds only its warning and the VA error mark stays
  // "n".
  EXPECT_EQ(Kad.VaKeuze(5044).Str(), "n");
}

TEST_F(StatusVeldenTest, FilledVaDataWithoutItsChecksRaises) {
  BerekenVaHaak = [] {};
  Kad.KlantSoort() = "v";
  Kad.VaKlaar() = "j";
  // A company needs the second check, which is missing here; the first one does not stand in for
  // it.
  const TVaControles alleenIb{[](TWarningList&) {}, nullptr};
  EXPECT_THROW(BepaalVaStatus(alleenIb), platform::Exception);
  // Without VA data nothing is checked.
  Kad.VaKlaar() = "";
  // The same incomplete pair is accepted now, because the missing check is not needed.
  BepaalVaStatus(alleenIb);
  EXPECT_EQ(Kad.VaIbBedrag(1185), 0);
}

// ---- Extension status ----

struct TStatusGeval {
  const char* naam;
  std::function<void(TKadRecord&)> vul;
  int32_t status;
};

TEST_F(StatusVeldenTest, TheExtensionStatus) {
  // The common base of the granted cases: feedback received, in the scheme and extended until 1
  // March 2023, which gives status 2. The cases below change it to show which rule wins.
  auto teruggekoppeld = [](TKadRecord& r) {
    r.Terugkoppeling() = "15022022";
    r.UitstelRegeling() = "e";
    r.UitstelTot() = "01032023";
  };
  // The order of the rules shows where two apply: being outside the scheme (3) wins over shortened
  // (4), and parked (6) over another intermediary (7). Shortened gives 4 with an end date of 1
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
    // No case expects 5, so a status that was not written would fail, including the blank record
    // that must go to 0.
    r.UitstelStatus() = 5;
    r.VerwerkSBU() = "j";
    g.vul(r);
    BepaalUitstelStatus(r);
    EXPECT_EQ(r.UitstelStatus(), g.status) << g.naam;
    // The SBU choice set above is cleared in each case, whatever the status.
    EXPECT_EQ(r.VerwerkSBU().Str(), "n") << g.naam;
  }
}

TEST_F(StatusVeldenTest, TheShortenedMarkFollowsTheShortenedChoice) {
  struct TMerk {
    const char* verkort;
    int32_t voor, na;
  };
  // The choice "j" raises the mark from 0 to 1, and another choice takes 1 back to 0. Marks 2 and
  // 3 stay as they are, for instance 2 with the choice "n".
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
