/*
 * Checks the rules that decide which controls of the tax-return pages are shown and enabled, and
 * the texts the screen derives from a record. The rules are reached along two routes. One fills
 * the global Kad, runs the computation and gathers the facts from both, in that order, since the
 * facts reflect whatever the last run left behind. The other fills a TVaIbFeiten by hand and asks
 * for the states directly, which isolates a single condition from the computation. The text checks
 * mostly set record fields or pass plain values and compare the resulting string.
 */
#include "screens/core/VaIbRegels.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "screens/core/VaIbVelden.h"
#include "store/record/KadRecord.h"
#include "store/va/BerekenVa.h"
#include "store/va/VaIbRekenVariabelen.h"

namespace {

// The state of a control on a page after the computation ran on the record;
// nullopt when the page leaves it alone.
std::optional<TVaIbStand> Stand(int pagina, const std::string& control, int rij = -1) {
  // The facts are gathered anew on each call, from Kad and from the mode variable outside the
  // record. A test that changes Kad must therefore call Reken before looking up a state, or it
  // combines new answers with old results.
  for (const TVaIbStand& s : VaIbStanden(pagina, VaIbFeiten(Kad, VaIbRekenVariabelen.NietIngezetenModus)))
    if (s.Control == control && s.Rij == rij) return s;
  // No rule is a different outcome from a rule that hides or disables, so callers can also check
  // that a row is left alone.
  return std::nullopt;
}

// Kad is shared by the whole program, so each test starts from a fresh record and leaves an empty
// one behind. The starting point is a private person ("p"), born on 15 March 1970, who is a
// resident. The birth date avoids 1 January, which has rules of its own.
class VaIbRegels : public ::testing::Test {
 protected:
  void SetUp() override {
    Kad = TKadRecord();
    Kad.KlantSoort() = "p";
    Kad.GeboorteDatum() = "15031970";
    // Answer 5026 is the non-resident question: "n" for a resident, "j" for a non-resident. Tests
    // switch between the two by changing this one answer and recomputing.
    Kad.VaKeuze(5026) = "n";
  }
  void TearDown() override { Kad = TKadRecord(); }
  static void Reken() { BerekenVa(); }
};

// Every control a rule names exists on its page: bound there, or one of the
// screen's own labels and buttons.
TEST_F(VaIbRegels, EveryRuleNamesAControlOfItsPage) {
  // Names that may appear in a rule without having a binding. A rule for a new unbound label fails
  // this test until the label is added here.
  const std::set<std::string> eigen = {
      "lblGeenType",       "lblVerzondenAls",      "lblNotaris",        "lblGegevensPartner",
      "NlPartnersituatie", "bbVol_GegsPartner",    "lblBuitPartnerBox3", "lblUEnPartner",
      "lblWinstrechten",   "lblZieVolgend",        "lblUitbetalingAHK", "lblCBiljetElders",
      "lblRestNietVerzonden", "lblPartnerWereld",  "lblPartnerWereld2"};
  TVaIbFeiten f;
  for (int p = 0; p < VaIbPaginas; ++p) {
    // Each control once: a second rule would overrule the first.
    std::set<std::pair<std::string, int>> gezien;
    // The key is name plus row, so a grid may have separate rules for different rows, but not two
    // for the same row. The insert reports false on a repeat.
    for (const TVaIbStand& s : VaIbStanden(p, f))
      EXPECT_TRUE(gezien.insert({s.Control, s.Rij}).second) << p << " " << s.Control << " " << s.Rij;
    for (const TVaIbStand& s : VaIbStanden(p, f)) {
      const bool gebonden = !VaIbBindingenVanControl(p, s.Control).empty();
      EXPECT_TRUE(gebonden || eigen.count(s.Control)) << p << " " << s.Control;
      // A rule for one row only makes sense on a bound grid, so being listed in eigen is not
      // enough here. Row -1 stands for a rule on the control as a whole.
      if (s.Rij >= 0) {
        ASSERT_TRUE(gebonden) << s.Control;
        bool rijBestaat = false;
        // A grid row has one binding per column, so it is enough that one of them carries the row
        // number.
        for (auto* b : VaIbBindingenVanControl(p, s.Control)) rijBestaat = rijBestaat || b->Rij == s.Rij;
        EXPECT_TRUE(rijBestaat) << s.Control << " row " << s.Rij;
      }
    }
  }
}

// Resident against non-resident over the pages that differ.
TEST_F(VaIbRegels, ResidentAndNonResident) {
  struct Verwacht {
    int pagina;
    const char* control;
    int rij;
    bool zichtbaarIngezetene, actiefIngezetene, zichtbaarBuitenlander, actiefBuitenlander;
  };
  // Visible and enabled are separate answers, and a hidden control may still be enabled. Row 1 of
  // kgVolBox3 is shown to both groups but can be edited by a resident only; kgVol_Woonland is
  // hidden for a resident while its enabled flag stays true.
  const Verwacht tabel[] = {
      {1, "kgVol_Woonland", -1, false, true, true, true},
      {1, "ergVol_BeSuNaArDuitsOfBinPl", -1, false, true, true, true},
      {2, "clVolBox1_HuidigLoonIntOrg", -1, true, true, false, true},
      {2, "clVolBox1_VroegerLoonBuiten", -1, true, true, false, true},
      {2, "KgontvangenAlimentatie", -1, true, true, false, true},
      {5, "kgVolBox3", 1, true, true, true, false},
      {5, "KgSchuldenBox3", 3, true, true, true, false},
      {5, "lblWinstrechten", -1, false, true, true, true},
      {6, "KgCorrectieBezitBuitenlander", -1, false, true, true, true},
      {7, "KgPeriodeIBdeel", -1, false, true, true, true},
      {8, "lblCBiljetElders", -1, false, true, true, true},
      {8, "cl_EB_Loon_Ink", -1, true, true, true, false},
      {8, "kg_BelgPBenBedrijVoorhef", -1, true, true, true, false},
      {8, "ClCompensatie", -1, false, true, false, true},
      {9, "cl_EB_Box1_Ink_NietOpt", -1, true, false, true, true},
      {10, "clVolPremieInk", -1, false, true, true, true},
  };
  for (const char* buit : {"n", "j"}) {
    // Only this answer changes between the two passes; the rest of the record carries over,
    // including what the first computation wrote.
    Kad.VaKeuze(5026) = buit;
    Reken();
    const bool b = *buit == 'j';
    for (const Verwacht& v : tabel) {
      SCOPED_TRACE(std::string(v.control) + " row " + std::to_string(v.rij) + " non-resident " + buit);
      auto s = Stand(v.pagina, v.control, v.rij);
      // Stops the test before the optional is dereferenced below; an expectation would carry on
      // and read an empty one.
      ASSERT_TRUE(s.has_value());
      EXPECT_EQ(s->Zichtbaar, b ? v.zichtbaarBuitenlander : v.zichtbaarIngezetene);
      EXPECT_EQ(s->Actief, b ? v.actiefBuitenlander : v.actiefIngezetene);
    }
  }
  // Rows of page 5 that any taxpayer has stay out of the rule.
  EXPECT_FALSE(Stand(5, "kgVolBox3", 5).has_value());
  // Every control of page 9 follows the rule.
  Kad.VaKeuze(5026) = "n";
  // The loop above ended as a non-resident, so the states must be recomputed for a resident before
  // page 9 is checked.
  Reken();
  for (auto* b : VaIbBindingenVanPagina(9)) EXPECT_FALSE(Stand(9, b->Control)->Actief) << b->Control;
}

// Partner situations as the computation reads them.
TEST_F(VaIbRegels, PartnerSituations) {
  struct Geval {
    const char* naam;
    std::function<void()> zet;
    std::set<std::string> zichtbaar;  // of the partner controls below
  };
  // Each case looks at all of these, so a control left out of its zichtbaar set is asserted to be
  // hidden, not skipped.
  const std::vector<std::string> controls = {"ErgPartnervoorwaarde", "ErgIngeschreven", "ErgKeuzejaarpartner",
                                             "kgVol_PartnerSofi",    "KgdatumScheiding", "bbVol_GegsPartner",
                                             "ergVol_PrnBinnBelPl",  "ErgOnbekendEcht"};
  const Geval gevallen[] = {
      {"married all year", [] { Kad.VaKeuze(5021) = "1"; },
       {"kgVol_PartnerSofi", "KgdatumScheiding", "bbVol_GegsPartner"}},
      {"married part of the year", [] { Kad.VaKeuze(5021) = "2"; },
       {"ErgIngeschreven", "kgVol_PartnerSofi", "KgdatumScheiding", "bbVol_GegsPartner", "ErgKeuzejaarpartner"}},
      {"living together", [] { Kad.VaKeuze(5021) = "3"; },
       {"ErgPartnervoorwaarde", "ErgIngeschreven", "kgVol_PartnerSofi", "bbVol_GegsPartner"}},
      {"living together, conditions met, registered six months", [] {
         // With the same situation "3" as the case before, these two further answers add just
         // ErgKeuzejaarpartner to the visible controls.
         Kad.VaKeuze(5021) = "3";
         Kad.VaKeuze(5045) = "j";
         Kad.VaKeuze(5046) = "2";
       },
       {"ErgPartnervoorwaarde", "ErgIngeschreven", "ErgKeuzejaarpartner", "kgVol_PartnerSofi", "bbVol_GegsPartner"}},
      {"other", [] { Kad.VaKeuze(5021) = "4"; }, {}},
      {"none given", [] {}, {}},
      {"partner born on 1 January", [] {
         Kad.VaKeuze(5021) = "1";
         Kad.PartnerGeboorteDatum() = "01011972";
       },
       {"kgVol_PartnerSofi", "KgdatumScheiding", "bbVol_GegsPartner", "ErgOnbekendEcht"}},
      {"non-resident, other liability", [] {
         // Being married all year normally shows three of the controls. For a non-resident without
         // answer 5029 it shows none; the next case sets 5029 to "2" and gets them back, plus
         // ergVol_PrnBinnBelPl.
         Kad.VaKeuze(5026) = "j";
         Kad.VaKeuze(5021) = "1";
       },
       {}},
      {"non-resident, qualifying", [] {
         Kad.VaKeuze(5026) = "j";
         Kad.VaKeuze(5029) = "2";
         Kad.VaKeuze(5021) = "1";
       },
       {"kgVol_PartnerSofi", "KgdatumScheiding", "bbVol_GegsPartner", "ergVol_PrnBinnBelPl"}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    // The framework calls SetUp once per test, not per case. Without this call, answers from an
    // earlier case, such as the partner's birth date of 1 January, would carry over into the next.
    SetUp();
    g.zet();
    Reken();
    for (const std::string& c : controls) {
      auto s = Stand(1, c);
      ASSERT_TRUE(s.has_value()) << c;
      EXPECT_EQ(s->Zichtbaar, g.zichtbaar.count(c) == 1) << c;
    }
  }
}

// The partner shares of box 3 and of the green investments can be edited up
// to their yield-base limits.
TEST_F(VaIbRegels, YieldBaseLimitsOfThePartnerShares) {
  struct Geval {
    bool fiscaal;
    int32_t grondslag;
    bool rendement, vrijstelling;
  };
  // Both limits are inclusive. At 63494 both shares can be edited, at 63495 only the box 3 share,
  // and from 101301 neither. The last case lies below both limits but has no fiscal partner, so
  // the amount alone does not enable anything.
  const Geval gevallen[] = {
      {true, 63494, true, true},   {true, 63495, true, false},   {true, 101300, true, false},
      {true, 101301, false, false}, {false, 50000, false, false},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.grondslag);
    TVaIbFeiten f;
    f.FiscaalPartner = g.fiscaal;
    f.PartnerVlag = g.fiscaal;
    f.Rendementsgrondslag = g.grondslag;
    // Searches the hand-made facts; Stand cannot be used because it reads Kad. The row is ignored
    // and the first match wins, and a control without a rule yields a default state.
    auto zoek = [&](int p, const char* c) {
      for (const TVaIbStand& s : VaIbStanden(p, f))
        if (s.Control == c) return s;
      return TVaIbStand{};
    };
    const TVaIbStand rendement = zoek(5, "kgVolRendGrondslagNaarPartner");
    EXPECT_EQ(rendement.Zichtbaar, g.fiscaal);
    EXPECT_EQ(rendement.Actief, g.rendement);
    EXPECT_EQ(zoek(7, "kgVolGroenbelegdVrijPartner").Actief, g.vrijstelling);
  }
}

TEST_F(VaIbRegels, OtherConditions) {
  struct Geval {
    const char* naam;
    std::function<void(TVaIbFeiten&)> zet;
    int pagina;
    const char* control;
    bool zichtbaar, actief;
  };
  // Each case changes only the facts it needs and leaves the rest at their defaults. The exemption
  // of -5 shows that a negative amount also makes its row visible, and the two AOW cases differ
  // only in whether the visible field can be edited.
  const Geval gevallen[] = {
      {"no type", [](TVaIbFeiten& f) { f.TypeLeeg = true; }, 0, "lblGeenType", true, true},
      {"a type", [](TVaIbFeiten&) {}, 0, "lblGeenType", false, true},
      {"born 1 January", [](TVaIbFeiten& f) { f.Geboren1Januari = true; }, 0, "lblVerzondenAls", true, true},
      {"exemption 0", [](TVaIbFeiten&) {}, 2, "clTBSVrij", false, true},
      {"exemption", [](TVaIbFeiten& f) { f.TbsVrijstelling = -5; }, 2, "clTBSVrij", true, true},
      {"AOW partly", [](TVaIbFeiten& f) { f.AowAnw = "d"; }, 10, "kgVolPlichtAOW_AnwPeri", true, true},
      {"AOW whole year", [](TVaIbFeiten& f) { f.AowAnw = "j"; }, 10, "kgVolPlichtAOW_AnwPeri", true, false},
      {"Wlz partly", [](TVaIbFeiten& f) { f.WlzZvw = "d"; }, 10, "kgVolPlichtAWBZ_ZvwPeri", true, true},
      {"above the Zvw maximum", [](TVaIbFeiten& f) { f.BovenMaximumZvw = true; }, 11, "lblRestNietVerzonden", true,
       true},
      {"credits partner only", [](TVaIbFeiten& f) { f.KortingPartner = true; }, 7, "kgInkPartner", true, true},
      {"no credits partner", [](TVaIbFeiten& f) { f.PartnerVlag = true; }, 7, "kgInkPartner", false, true},
      {"special increase, case 1",
       [](TVaIbFeiten& f) {
         // The partner and non-resident flags are the same in both of these cases, so the mode
         // alone decides: 1 shows the question, 3 hides it.
         f.Buitenlands = f.PartnerVlag = true;
         f.NietIngezetenModus = 1;
       },
       7, "ERgVol_BuitVerzoekVerhHK_JN", true, true},
      {"special increase, case 3",
       [](TVaIbFeiten& f) {
         f.Buitenlands = f.PartnerVlag = true;
         f.NietIngezetenModus = 3;
       },
       7, "ERgVol_BuitVerzoekVerhHK_JN", false, true},
      {"qualifying with partner", [](TVaIbFeiten& f) { f.KwalificerendMetPartner = true; }, 12, "KgWereldPartner",
       true, true},
      {"not qualifying with partner", [](TVaIbFeiten&) {}, 13, "KgWereldPartner2", false, true},
      {"non-resident fiscal partner", [](TVaIbFeiten& f) { f.Buitenlands = f.FiscaalPartner = true; }, 6,
       "kgDeelCorrectieJuridischPartner", true, true},
      {"resident fiscal partner", [](TVaIbFeiten& f) { f.FiscaalPartner = true; }, 6,
       "kgDeelCorrectieJuridischPartner", false, true},
      {"fiscal partner, AB share", [](TVaIbFeiten& f) { f.FiscaalPartner = true; }, 4, "KGABaandeelPartner", true,
       true},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    TVaIbFeiten f;
    g.zet(f);
    bool gevonden = false;
    for (const TVaIbStand& s : VaIbStanden(g.pagina, f)) {
      if (s.Control != g.control || s.Rij != -1) continue;
      gevonden = true;
      EXPECT_EQ(s.Zichtbaar, g.zichtbaar);
      EXPECT_EQ(s.Actief, g.actief);
    }
    // Without this check a missing rule would pass unnoticed, because the expectations in the loop
    // would never run.
    EXPECT_TRUE(gevonden);
  }
}

TEST_F(VaIbRegels, FactsFromTheRecord) {
  Kad.KlantSoort() = "";
  Kad.GeboorteDatum() = "01011960";
  Kad.VaIbBedrag(1302) = 101301;
  Kad.VaKeuze(5022) = "j";
  Kad.PartnerKeuze() = 1;
  // The computation is not run, so the facts come straight from the fields set above. The mode is
  // passed in as an argument and must come back unchanged.
  const TVaIbFeiten f = VaIbFeiten(Kad, 3);
  EXPECT_TRUE(f.TypeLeeg && f.Geboren1Januari && f.FiscaalPartner && f.PartnerVlag);
  EXPECT_FALSE(f.KortingPartner || f.KeuzeJaarpartner || f.Buitenlands || f.PartnerGeboren1Januari);
  EXPECT_EQ(f.Rendementsgrondslag, 101301);
  EXPECT_EQ(f.NietIngezetenModus, 3);
  // Day and month match 1 January, but a date without its year does not count.
  Kad.GeboorteDatum() = "0101";
  EXPECT_FALSE(VaIbFeiten(Kad, 0).Geboren1Januari);
}

TEST_F(VaIbRegels, TopPanelTexts) {
  const std::pair<const char*, const char*> typen[] = {{"", "Niet ingevuld"},
                                                      {"p", "Particulier"},
                                                      {"d", "Dga of partner ondernemer"},
                                                      {"v", "Vennootschap"},
                                                      {"o", "Ondernemer (met winst)"}};
  for (auto [soort, tekst] : typen) EXPECT_EQ(VaIbTypeTekst(soort), tekst) << soort;
  Kad.Voornaam() = "J.";
  Kad.Achternaam() = "Vries";
  // A space follows the first name and another precedes the surname, even when the prefix between
  // them is empty, which gives two spaces. A prefix stored as "de " adds its own trailing space,
  // hence "J. de  Vries".
  EXPECT_EQ(VaIbNaamTekst(Kad), "J.  Vries");
  Kad.Tussenvoegsel() = "de ";
  EXPECT_EQ(VaIbNaamTekst(Kad), "J. de  Vries");
}

TEST_F(VaIbRegels, SendStatusTexts) {
  struct Geval {
    int32_t status;
    const char* tekst;
    bool wisbaar;
  };
  // Only 2 and 3 can be cleared. Values outside the known range, here 4 and -1, give an empty text
  // and cannot be cleared.
  const Geval gevallen[] = {{0, "", false},
                            {1, "Status: Verzonden", false},
                            {2, "Wacht op ontvangstbevestiging", true},
                            {3, "Verzending niet gelukt", true},
                            {4, "", false},
                            {-1, "", false}};
  for (const Geval& g : gevallen) {
    EXPECT_EQ(VaIbStatusTekst(g.status), g.tekst) << g.status;
    EXPECT_EQ(VaIbStatusWisbaar(g.status), g.wisbaar) << g.status;
  }
  EXPECT_EQ(VaIbWisStatusVraag(),
            "Leegmaken van de verzendstatus VA 2022 in TAL\r\n(In Zendra blijft zij gehandhaafd)\r\nWeet u het zeker?");
}

TEST_F(VaIbRegels, PhoneAndBankAccountTexts) {
  // Three different numbers, so that a choice reading the wrong field shows up in the text.
  Kad.Telefoon1Netnummer() = "020-1111111";
  Kad.Telefoon1Nummer() = "030-2222222";
  Kad.Telefoon2Netnummer() = "06-33333333";
  const std::pair<const char*, const char*> telefoon[] = {{"t", "(020-1111111)"},
                                                         {"W", "(030-2222222)"},
                                                         {"m", "(06-33333333)"},
                                                         {"g", "(Niet verzenden en niet printen)"},
                                                         {"", ""},
                                                         {"x", ""}};
  for (auto [keuze, tekst] : telefoon) {
    Kad.WelkeTelefoon() = keuze;
    EXPECT_EQ(VaIbTelefoonTekst(Kad), tekst) << keuze;
  }
  Kad.WelkeTelefoon() = "m";
  Kad.Telefoon2Netnummer() = "";
  // A chosen phone without a number gives an empty text, not a pair of empty brackets.
  EXPECT_EQ(VaIbTelefoonTekst(Kad), "");

  // The warning needs both the change answer "j" and an account number. The steps below supply
  // neither, one, both and then the number alone; all but the third give a single space, not an
  // empty string.
  EXPECT_EQ(VaIbBankTekst(Kad), " ");
  Kad.BankRekWijzig() = "j";
  EXPECT_EQ(VaIbBankTekst(Kad), " ");
  Kad.VaTekst50(2006) = "NL91ABNA0417164300";
  EXPECT_EQ(VaIbBankTekst(Kad), "Het bankrekeningnummer wordt NIET verstuurd ");
  Kad.BankRekWijzig() = "n";
  EXPECT_EQ(VaIbBankTekst(Kad), " ");
}

TEST_F(VaIbRegels, PartnerAndCReturnTexts) {
  struct Geval {
    const char *keuze, *fiscaal;
    const char* tekst;
  };
  // The first answer outranks the second: with "j" for 5023 the fiscal answer only chooses between
  // two wordings, and with "n" it decides whether there is a text at all.
  const Geval gevallen[] = {{"j", "j", "Gekozen jaarpartners"},
                            {"j", "n", "Deeljaarpartners, niet gekozen als jaarpartner"},
                            {"n", "j", "Fiscale jaarpartner"},
                            {"n", "n", ""}};
  for (const Geval& g : gevallen) {
    Kad.VaKeuze(5023) = g.keuze;
    Kad.VaKeuze(5022) = g.fiscaal;
    EXPECT_EQ(VaIbPartnersituatieTekst(Kad), g.tekst);
  }
  EXPECT_EQ(VaIbCBiljetTekst(Kad), "");
  Kad.VaKeuze(5026) = "j";
  EXPECT_EQ(VaIbCBiljetTekst(Kad), "C-biljet en geen kwalificerende buitenlandse belastingplichtige");
  Kad.VaKeuze(5029) = "2";
  Reken();
  EXPECT_EQ(VaIbCBiljetTekst(Kad), "C-biljet en kwalificerende buitenlandse belastingplichtige");

  // The result is the zero-based position of the letter: "3" is at index 2 of "1234". An unknown
  // letter and an empty answer both give -1, meaning nothing is selected; a plain search for an
  // empty string would have found it at 0.
  EXPECT_EQ(VaIbGekozenItem("1234", "3"), 2);
  EXPECT_EQ(VaIbGekozenItem("123", "4"), -1);
  EXPECT_EQ(VaIbGekozenItem("123", ""), -1);
}

// The child's age label, including an invalid date (-2), which shows empty
// like a missing one; and the credit marks.
TEST_F(VaIbRegels, ChildsAgeAndCreditMarks) {
  // Only -1 is treated as an age of 0; the lower values leave the label empty.
  const std::pair<int32_t, const char*> leeftijden[] = {
      {-3, ""}, {-2, ""}, {-1, "Lft. 1-1-22 = 0 jaar"}, {0, "Lft. 1-1-22 = 0 jaar"}, {11, "Lft. 1-1-22 = 11 jaar"}};
  for (auto [l, tekst] : leeftijden) EXPECT_EQ(VaIbKindLeeftijdTekst(l), tekst) << l;

  // An amount above zero gives "+" whatever the answer is. Without one, the answer "j" gives "?",
  // and a negative amount counts as no amount.
  EXPECT_EQ(VaIbKortingTeken(1, "n"), "+");
  EXPECT_EQ(VaIbKortingTeken(1, "j"), "+");
  EXPECT_EQ(VaIbKortingTeken(0, "j"), "?");
  EXPECT_EQ(VaIbKortingTeken(0, "n"), "");
  EXPECT_EQ(VaIbKortingTeken(-4, ""), "");
}

TEST_F(VaIbRegels, PremiumDaysFromAge64) {
  // Below 64 the third argument is ignored and the first is shown alone. From 64 it is shown as a
  // part of the first: 100 out of 360.
  EXPECT_EQ(VaIbAowDagenTekst(360, 63, 100), "Aantal dagen = 360");
  EXPECT_EQ(VaIbAowDagenTekst(360, 64, 100), "Aantal dagen = 100/360");
  EXPECT_EQ(VaIbDagenTekst(0), "Aantal dagen = 0");
}

}  // namespace
