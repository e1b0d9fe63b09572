// The layout rules of the "VA VPB" screen on company records: the currency
// cells and their clearing, the currency choice, the send status, the book
// years and their notes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Wijzigvlaggen.h"
#include "screens/core/VaVpbIndeling.h"
#include "store/clientfile/UitstelFouten.h"
#include "store/va/ValutaLijst.h"

namespace {

using TTeksten = std::vector<std::string>;

TKadRecord Bedrijf() {
  TKadRecord r;
  r.KlantSoort() = "v";
  r.Bedrijfsnaam() = "Bouwbedrijf De Vries en Zonen Holding B.V. te Amsterdam";
  r.BoekjaarBegin() = "01012021";
  r.BoekjaarEinde() = "31122021";
  r.VaBoekjaarBegin() = "01012022";
  r.VaBoekjaarEinde() = "31122022";
  return r;
}

TKadRecord MetValuta(const char* vraag, const char* code, long double factor) {
  TKadRecord r = Bedrijf();
  r.VaKeuze(VaVpbValutaVraag) = vraag;
  r.VaTekst50(VaVpbValutaCode) = code;
  r.VaVpbBedrag(VaVpbValutaFactor) = factor;
  return r;
}

}  // namespace

TEST(VaVpbIndeling, ClearingACurrencyThatNoLongerApplies) {
  const struct {
    const char* Vraag;
    const char* Code;
    long double Factor;
    bool Gewist;
  } gevallen[] = {
      {"n", "JPY", 100, true}, {"", "USD", 1, true}, {"n", "", 10, true},
      {"n", "", 0, false},  // nothing to clear: the document stays unchanged
      {"j", "JPY", 100, false},
  };
  for (const auto& g : gevallen) {
    TKadRecord r = MetValuta(g.Vraag, g.Code, g.Factor);
    BestandGewijzigd = false;
    EXPECT_EQ(WisValutaZonderRegeling(r), g.Gewist) << g.Vraag << g.Code;
    EXPECT_EQ(BestandGewijzigd, g.Gewist) << g.Vraag << g.Code;
    EXPECT_EQ(r.VaTekst50(VaVpbValutaCode).Str(), g.Gewist ? "" : g.Code);
    EXPECT_EQ(static_cast<long double>(r.VaVpbBedrag(VaVpbValutaFactor)), g.Gewist ? 0 : g.Factor);
  }
  BestandGewijzigd = false;
}

TEST(VaVpbIndeling, ChoosingACurrencyAndTheCellsItOpens) {
  TKadRecord r = MetValuta("j", "", 0);
  KiesValuta(r, 14);
  EXPECT_EQ(r.VaTekst50(VaVpbValutaCode).Str(), "JPY");
  EXPECT_EQ(static_cast<long double>(r.VaVpbBedrag(VaVpbValutaFactor)), 100);
  KiesValuta(r, 32);  // outside the list: nothing changes
  EXPECT_EQ(r.VaTekst50(VaVpbValutaCode).Str(), "JPY");
  KiesValuta(r, ValutaAndere);
  EXPECT_EQ(r.VaTekst50(VaVpbValutaCode).Str(), "XXX");
  EXPECT_EQ(static_cast<long double>(r.VaVpbBedrag(VaVpbValutaFactor)), 1);

  const struct {
    const char* Vraag;
    const char* Code;
    bool Code_, Factor, Koers, Opmerking, Help;
    const char* Eenheid;
    int32_t Keuze;
  } gevallen[] = {
      // Vraag, code: code/factor/rate editable, remark, help, unit, combo entry
      {"j", "JPY", false, false, true, true, false, "1 JPY = ", 14},
      {"j", "XXX", true, true, true, true, true, "1 XXX = ", 31},
      {"j", "ARS", true, true, true, true, true, "1 ARS = ", 31},  // a code of its own stays
      {"j", "", false, false, false, false, false, "", 0},
      {"n", "", false, false, false, false, true, "", -1},
      {"", "", false, false, false, false, true, "", -1},
  };
  for (const auto& g : gevallen) {
    const TVaVpbIndeling l = VaVpbIndeling(MetValuta(g.Vraag, g.Code, 1));
    EXPECT_EQ(l.Cellen.CodeBewerkbaar, g.Code_) << g.Vraag << g.Code;
    EXPECT_EQ(l.Cellen.FactorBewerkbaar, g.Factor) << g.Vraag << g.Code;
    EXPECT_EQ(l.Cellen.KoersBewerkbaar, g.Koers) << g.Vraag << g.Code;
    EXPECT_EQ(l.Cellen.Opmerking, g.Opmerking) << g.Vraag << g.Code;
    EXPECT_EQ(l.Cellen.HelpValuta, g.Help) << g.Vraag << g.Code;
    EXPECT_EQ(l.Cellen.Eenheid, g.Eenheid) << g.Vraag << g.Code;
    EXPECT_EQ(l.ValutaKeuze, g.Keuze) << g.Vraag << g.Code;
    EXPECT_EQ(l.ValutaZichtbaar, std::string(g.Vraag) == "j") << g.Vraag;
    EXPECT_EQ(l.ValutaLabelsAan, std::string(g.Vraag) != "n") << g.Vraag;
  }
}

TEST(VaVpbIndeling, SendStatusAndItsButton) {
  const struct {
    int32_t Status;
    const char* Verzonden;
    const char* Tekst;
    bool Zichtbaar, Knop;
  } gevallen[] = {
      {0, "", "Onbekend ", false, false},
      {0, "01022022", "Onbekend ", true, false},
      {1, "", "Verzonden ", true, false},
      {2, "", "Wacht op ontvangstbevestiging ", true, true},
      {3, "", "Verzending niet gelukt ", true, true},
      {7, "", "Onbekend ", false, false},
  };
  for (const auto& g : gevallen) {
    TKadRecord r = Bedrijf();
    r.VaIbBedrag(VaStatusItem) = g.Status;
    r.VaVerzonden() = g.Verzonden;
    const TVaVpbIndeling l = VaVpbIndeling(r);
    EXPECT_EQ(l.StatusTekst, g.Tekst) << g.Status;
    EXPECT_EQ(l.StatusZichtbaar, g.Zichtbaar) << g.Status << g.Verzonden;
    EXPECT_EQ(l.WisStatusKnop, g.Knop) << g.Status;
  }
}

TEST(VaVpbIndeling, BookYearsTheirErrorsAndNotes) {
  // A calendar year that connects: no errors, no note, the regular assessment.
  TVaVpbIndeling l = VaVpbIndeling(Bedrijf());
  EXPECT_TRUE(l.UitstelBoekjaarZichtbaar);
  EXPECT_EQ(l.UitstelFouten, TTeksten{});
  EXPECT_EQ(l.VaFouten, TTeksten{});
  EXPECT_EQ(l.BoekjaarNotitie, TTeksten{});
  EXPECT_FALSE(l.GebrokenBoekjaar);
  EXPECT_EQ(l.Aanvrager, "Bouwbedrijf De Vries en Zonen Holdi");
  EXPECT_FALSE(l.GeenKlanttype);

  // 1-7-2022 to 30-6-2023: the broken-book-year assessment; a VA year that
  // does not follow the extension year gives code 34.
  TKadRecord r = Bedrijf();
  r.VaBoekjaarBegin() = "01072022";
  r.VaBoekjaarEinde() = "30062023";
  l = VaVpbIndeling(r);
  EXPECT_TRUE(l.GebrokenBoekjaar);
  EXPECT_EQ(l.VaFouten, TTeksten{UitstelFoutTekst(34, 2022)});

  // The box on "j": no extension errors, the code 34 gone, the note says so.
  r.VaKeuze(VaVpbBoekjarenLos) = "j";
  r.BoekjaarBegin() = "";
  l = VaVpbIndeling(r);
  EXPECT_FALSE(l.UitstelBoekjaarZichtbaar);
  EXPECT_EQ(l.UitstelFouten, TTeksten{});
  EXPECT_EQ(l.VaFouten, TTeksten{});
  EXPECT_EQ(l.BoekjaarNotitie, TTeksten{"Boekjaren hoeven niet op elkaar aan te sluiten"});

  // An extension year other than 2021 itself: its kind and the pointer.
  r = Bedrijf();
  r.BoekjaarBegin() = "01072021";
  r.BoekjaarEinde() = "30062022";
  r.VaBoekjaarBegin() = "01072022";
  r.VaBoekjaarEinde() = "30062023";
  l = VaVpbIndeling(r);
  ASSERT_EQ(l.BoekjaarNotitie.size(), 2u);
  EXPECT_EQ(l.BoekjaarNotitie[0], "* gebroken boekjaar *");
  EXPECT_EQ(l.BoekjaarNotitie[1], "(zie ook Uitstel, pagina Vaste gegevens)");
  EXPECT_EQ(l.VaFouten, TTeksten{});

  // An empty extension year is an error of the 2021 set.
  r.BoekjaarBegin() = "";
  l = VaVpbIndeling(r);
  EXPECT_EQ(l.UitstelFouten, TTeksten{UitstelFoutTekst(25, UitstelFoutJaar)});

  r = Bedrijf();
  r.KlantSoort() = "";
  EXPECT_TRUE(VaVpbIndeling(r).GeenKlanttype);
}
