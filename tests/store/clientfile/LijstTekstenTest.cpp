/*
 * Checks the texts that the client list shows and the yes-or-no tests on a client record. Some
 * functions take the record as an argument and others read the global Kad, so most tests fill Kad,
 * call the function and compare the outcome. GekozenInspectie is the other shared value: it sets
 * the filter on the tax office. Tables cover the borderline inputs, such as impossible dates,
 * lower-case letters and amounts that cancel out.
 */
#include "store/clientfile/LijstTeksten.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "store/record/KadRecord.h"
#include "store/clientfile/KlantIndex.h"
#include "store/clientfile/KlantToetsen.h"

namespace {

// Gives each test an empty Kad and clears it again afterwards, together with the chosen tax
// office, so that neither leaks into other tests of the same program.
class LijstTekstenTest : public ::testing::Test {
 protected:
  void SetUp() override { Kad = TKadRecord(); }
  void TearDown() override {
    Kad = TKadRecord();
    GekozenInspectie = "";
  }
};

TEST_F(LijstTekstenTest, TheStatusMarkOfTheExtension) {
  struct TGeval {
    const char *aangevraagd, *regeling, *fout, *teken;
  };
  // "u" appears only with a request date, and the bar only for a lower-case "e" with "n"; an
  // upper-case "E" gives nothing, although InUitstelregeling accepts it.
  const TGeval gevallen[] = {
      {"01022022", "e", "n", "|"}, {"01022022", "a", "u", "u"}, {"", "a", "u", ""},
      {"01022022", "p", "n", ""},  {"01022022", "E", "n", ""},  {"", "e", "", ""},
  };
  for (const auto& g : gevallen)
    EXPECT_EQ(UitstelStatusTeken("p", g.aangevraagd, g.regeling, g.fout), g.teken) << g.regeling << g.fout;
  // The index sorts on it without anything being put in.
  TKadRecord r;
  r.UitstelRegeling() = "e";
  r.UitstelFout() = "n";
  r.Terugkoppeling() = "01032022";
  // The key is the scheme letter, the mark and "t" for the filled Terugkoppeling. The record has
  // no request date, so the bar does not depend on one.
  EXPECT_EQ(IndexSleutel(6, r), "e|t");
}

TEST_F(LijstTekstenTest, TheOtherReturns) {
  // The order of the text is fixed and does not follow the stored letters: "LBV" gives Vpb, Btw,
  // Lb. Lower-case "v" is not recognised.
  const std::pair<const char*, const char*> gevallen[] = {
      {"LBV", "Vpb + Btw + Lb"}, {"L", "Lb"}, {"VL", "Vpb + Lb"}, {"", "Niet ingevuld"}, {"x", "Niet ingevuld"}, {"v", "Niet ingevuld"}};
  for (const auto& [letters, tekst] : gevallen) {
    Kad.OverigeAangiften() = letters;
    EXPECT_EQ(AangifteSoortenTekst(Kad), tekst) << letters;
  }
}

TEST_F(LijstTekstenTest, TheKindOfBookYear) {
  struct TGeval {
    const char *soort, *begin, *einde, *tekst;
  };
  // Only type "v" gets a text. Twelve months across two calendar years are broken, eleven months
  // short and thirty months long, while whole calendar years give nothing. Dates with a two-digit
  // year are accepted; an empty or impossible date gives an empty text.
  const TGeval gevallen[] = {
      {"v", "01072021", "30062022", "* gebroken boekjaar *"},
      {"v", "01012021", "31122021", ""},
      {"v", "01022021", "31122021", "* kort boekjaar *"},
      {"v", "01012021", "30112021", "* kort boekjaar *"},
      {"v", "01072020", "31122022", "* lang boekjaar *"},
      {"v", "01012021", "31122024", ""},
      {"v", "010721", "300622", "* gebroken boekjaar *"},
      {"v", "01072021", "31022022", ""},
      {"v", "", "30062022", ""},
      {"b", "01072021", "30062022", ""},
      {"p", "01072021", "30062022", ""},
  };
  for (const auto& g : gevallen) {
    Kad.KlantSoort() = g.soort;
    Kad.BoekjaarBegin() = g.begin;
    Kad.BoekjaarEinde() = g.einde;
    EXPECT_EQ(BoekjaarSoortTekst(Kad), g.tekst) << g.soort << g.begin << ".." << g.einde;
  }
}

TEST_F(LijstTekstenTest, TheNamesOfThePeopleHandlingTheClient) {
  Kad.BehandeldDoor() = "  JB ";
  Kad.BehandeldDoorNaam() = "Jan Bakker";
  // A code of blanks counts as empty, so the name is used instead, of which at most 42 characters
  // come out. For the first handler the trimmed code "JB" goes before the full name.
  Kad.TweedeBehandelaar() = "   ";
  Kad.TweedeBehandelaarNaam() = std::string(50, 'n');
  Kad.AccountantNaam() = "Accountants & Co";
  const auto namen = BehandelaarNamen(Kad);
  EXPECT_EQ(namen[0], "JB");
  EXPECT_EQ(namen[1], std::string(42, 'n'));
  EXPECT_EQ(namen[2], "Accountants & Co");
}

TEST_F(LijstTekstenTest, TheExtensionOfABrokenBookYear) {
  struct TGeval {
    const char *soort, *einde, *tot;
  };
  // The extension runs to the first day of the sixth month after the month in which the year ends:
  // 30092021 gives 01032022. A year ending on 31 December is not broken and keeps its date, as do
  // clients of another type. Unlike the book year text, this needs a four-digit year.
  const TGeval gevallen[] = {
      {"v", "30092021", "01032022"}, {"v", "30062021", "01122021"}, {"v", "31052022", "01112022"},
      {"v", "31072021", "01012022"}, {"v", "31122021", "oud"},      {"p", "30092021", "oud"},
      // An end that is no date leaves the extension alone.
      {"v", "", "oud"},              {"v", "300921", "oud"},        {"v", "31092021", "oud"},
  };
  for (const auto& g : gevallen) {
    Kad.KlantSoort() = g.soort;
    Kad.BoekjaarEinde() = g.einde;
    // The text "oud" is no date, so finding it back proves that the field was not written.
    Kad.UitstelTot() = "oud";
    ZetUitstelTotGebrokenBoekjaar();
    EXPECT_EQ(Kad.UitstelTot().Str(), g.tot) << g.soort << g.einde;
  }
}

TEST_F(LijstTekstenTest, SmallHelpers) {
  EXPECT_EQ(JaNeeLetter(true), "j");
  EXPECT_EQ(JaNeeLetter(false), "n");
  // The input holds 16 digits; the first 14 are kept and the last two dropped.
  EXPECT_EQ(AlleenCijfersMax14("NL 12.34-56 7890 123456"), "12345678901234");
  EXPECT_EQ(AlleenCijfersMax14("a1b2"), "12");
}

// ---- Tests on the record ----

TEST_F(LijstTekstenTest, SchemeExtensionAndMotivation) {
  TKadRecord r;
  for (const char* s : {"p", "A", "e", "E"}) {
    r.UitstelRegeling() = s;
    EXPECT_TRUE(InUitstelregeling(r)) << s;
  }
  for (const char* s : {"n", "", "x"}) {
    r.UitstelRegeling() = s;
    EXPECT_FALSE(InUitstelregeling(r)) << s;
  }
  for (int32_t s = 0; s <= 8; ++s) {
    r.UitstelStatus() = s;
    EXPECT_EQ(UitstelVerkregen(r), s == 2 || s == 4 || s == 5) << s;
  }
  EXPECT_FALSE(HeeftMotivering(r));
  r.VaTekst35(3086) = "  ";
  // Text 3090 does not count as motivation, nor do blanks in 3086; a single letter in 3088 does.
  r.VaTekst35(3090) = "not a motivation line";
  EXPECT_FALSE(HeeftMotivering(r));
  r.VaTekst35(3088) = "x";
  EXPECT_TRUE(HeeftMotivering(r));
}

TEST_F(LijstTekstenTest, AnOpenShortenedExtension) {
  Kad.UitstelTot() = "01032023";
  Kad.VerkortUitstel() = "j";
  // The extension is open while amount 1417 is 1 or 2, the date matches, VerkortUitstel is "j" and
  // no receipt date is filled. The steps below break one condition after the other.
  Kad.VaIbBedrag(1417) = 2;
  EXPECT_TRUE(OpenstaandVoorUitstelDatum("01032023"));
  EXPECT_FALSE(OpenstaandVoorUitstelDatum("01042023"));
  Kad.VaIbBedrag(1417) = 3;
  EXPECT_FALSE(OpenstaandVoorUitstelDatum("01032023"));
  Kad.VaIbBedrag(1417) = 1;
  Kad.DatumOntvangst() = "01022023";
  EXPECT_FALSE(OpenstaandVoorUitstelDatum("01032023"));
  Kad.DatumOntvangst() = "";
  Kad.VerkortUitstel() = "n";
  EXPECT_FALSE(OpenstaandVoorUitstelDatum("01032023"));
  // A record that is not Kad is read for itself.
  TKadRecord ander = Kad;
  // Only the copy gets "j" back, so the two calls must differ: the one with a record reads the
  // copy, the one without reads Kad.
  ander.VerkortUitstel() = "j";
  EXPECT_TRUE(OpenstaandVoorUitstelDatum(ander, "01032023"));
  EXPECT_FALSE(OpenstaandVoorUitstelDatum("01032023"));
}

TEST_F(LijstTekstenTest, EmploymentsAndPeriods) {
  Kad.VaIbBedrag(1374) = 1;
  EXPECT_FALSE(MeerdereDienstbetrekkingen());
  Kad.VaIbBedrag(1255) = 1;
  EXPECT_TRUE(MeerdereDienstbetrekkingen());
  // Together with the 1 in amount 1255 this exceeds the 32-bit range; a sum that wrapped to a
  // negative number would give false.
  Kad.VaIbBedrag(1374) = INT32_MAX;
  EXPECT_TRUE(MeerdereDienstbetrekkingen());

  // Empty periods are valid.
  EXPECT_TRUE(PremiePeriodesGeldig());
  Kad.Periode(1) = "0101-3112";
  // A period is ddmm-ddmm, and one of a single day is allowed.
  Kad.Periode(2) = "0106-0106";
  EXPECT_TRUE(PremiePeriodesGeldig());
  Kad.Periode(2) = "0206-0106";
  EXPECT_FALSE(PremiePeriodesGeldig());
  Kad.Periode(2) = "";
  // From 1 February to 31 January runs backwards. Compared as plain text "0102" comes before
  // "3101", so the month has to weigh more than the day.
  Kad.Periode(1) = "0102-3101";
  EXPECT_FALSE(PremiePeriodesGeldig());
  // Period 3 is judged apart from the others: it is still empty here, so the wrong period 1 does
  // not matter.
  EXPECT_TRUE(MilitairPeriodeGeldig());
  Kad.Periode(3) = "0105-3004";
  EXPECT_FALSE(MilitairPeriodeGeldig());
}

TEST_F(LijstTekstenTest, TheTaxOfficeFilter) {
  Kad.Inspectie() = "  Utrecht / kantoor 2";
  // With no office chosen every client passes the filter.
  EXPECT_TRUE(InGekozenInspectie(Kad));
  GekozenInspectie = "UTRECHT  ";
  EXPECT_TRUE(InGekozenInspectie(Kad));
  GekozenInspectie = "utrecht";
  EXPECT_TRUE(InGekozenInspectie(Kad));
  // The list's texts start with the code right-aligned: both sides are trimmed.
  GekozenInspectie = " utrecht";
  EXPECT_TRUE(InGekozenInspectie(Kad));
  GekozenInspectie = "Amsterdam";
  EXPECT_FALSE(InGekozenInspectie(Kad));
  Kad.Inspectie() = "Amsterdam";
  EXPECT_TRUE(InGekozenInspectie(Kad));
}

// A list pass shows records that are not the one on screen: the texts and the
// filter read the record they are given, never Kad.
TEST_F(LijstTekstenTest, TheListTextsReadTheRecordTheyAreGiven) {
  // Kad gets other values than rij, so a function that read the wrong record would return a
  // visibly different text.
  Kad.Inspectie() = "Utrecht";
  Kad.OverigeAangiften() = "";
  Kad.BehandeldDoor() = "KAD";
  TKadRecord rij;
  rij.Inspectie() = "Amsterdam / 1";
  rij.BehandeldDoor() = "RIJ";
  rij.KlantSoort() = "v";
  rij.BoekjaarBegin() = "01072021";
  rij.BoekjaarEinde() = "30062022";
  rij.OverigeAangiften() = "VL";
  GekozenInspectie = "amsterdam";
  EXPECT_TRUE(InGekozenInspectie(rij));
  EXPECT_FALSE(InGekozenInspectie(Kad));
  EXPECT_EQ(BehandelaarNamen(rij)[0], "RIJ");
  EXPECT_EQ(BoekjaarSoortTekst(rij), "* gebroken boekjaar *");
  EXPECT_EQ(BoekjaarSoortTekst(Kad), "");
  EXPECT_EQ(AangifteSoortenTekst(rij), "Vpb + Lb");
  EXPECT_EQ(AangifteSoortenTekst(Kad), "Niet ingevuld");
}

TEST_F(LijstTekstenTest, WhetherTheVaDataIsFilled) {
  struct TGeval {
    const char* naam;
    std::function<void()> vul;
    bool ib, vpb;
  };
  // The income tax test works with the sum of its amounts: 5 and -5 cancel to 0 and count as not
  // filled, while -3 alone counts. Amounts 1003 and 6002 belong to neither test, and VaKlaar "j"
  // satisfies both. The 0.5 shows that a fraction counts too, so the amount may not be cut to a
  // whole number first.
  const std::vector<TGeval> gevallen = {
      {"nothing", [] {}, false, false},
      {"ready", [] { Kad.VaKlaar() = "j"; }, true, true},
      {"box 1 choice", [] { Kad.VaKeuze(5001) = "j"; }, true, false},
      {"box 1 amounts", [] { Kad.VaIbBedrag(1309) = -3; }, true, false},
      {"box 1 amounts that cancel", [] { Kad.VaIbBedrag(1002) = 5; Kad.VaIbBedrag(1016) = -5; }, false, false},
      {"youngest child", [] { Kad.GeboorteDatumJongsteKind() = "01012010"; }, true, false},
      {"credit choice", [] { Kad.VaKeuze(5011) = "n"; }, true, false},
      {"credit amount", [] { Kad.VaIbBedrag(1468) = 1; }, true, false},
      {"military period", [] { Kad.Periode(3) = "0101-3112"; }, true, false},
      {"premium amounts", [] { Kad.VaIbBedrag(1038) = 7; }, true, false},
      {"other VA item", [] { Kad.VaIbBedrag(1003) = 7; }, false, false},
      {"corporate-tax amount", [] { Kad.VaVpbBedrag(6015) = 0.5L; }, false, true},
      {"other corporate-tax amount", [] { Kad.VaVpbBedrag(6002) = 1; }, false, false},
  };
  for (const auto& g : gevallen) {
    // The cases write into Kad itself, so it is emptied first; otherwise fields of an earlier case
    // would still count as filled.
    Kad = TKadRecord();
    g.vul();
    EXPECT_EQ(VaIbGevuld(), g.ib) << g.naam;
    EXPECT_EQ(VaVpbGevuld(), g.vpb) << g.naam;
  }
  // Kad still holds the last case here, with only amount 6002 set.
  EXPECT_FALSE(VaIbOnderdeelLeeg());
}

}  // namespace
