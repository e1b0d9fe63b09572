// The layout rules of the "Toeslagen" screen on person records: the kind of
// each page, the send buttons, what the pages show, the asset questions, the
// "J/A" cell and the colours of the child-care reports.
#include <gtest/gtest.h>

#include <string>

#include "screens/core/ToeslagIndeling.h"

namespace {

// A private client with a valid BSN and a full address. It is returned by value, so each case can
// change its own copy.
TKadRecord Persoon() {
  TKadRecord r;
  r.KlantSoort() = "p";
  r.Voornaam() = "J.";
  r.Tussenvoegsel() = "van";
  r.Achternaam() = "Dijk";
  r.FiscaalNummer() = "111222333";
  r.Straat() = "Dorpsstraat";
  r.Huisnummer() = "12";
  r.Postcode() = "1234AB";
  r.Woonplaats() = "Ede";
  return r;
}

}  // namespace

TEST(ToeslagIndeling, KindOfEachPageAndTheSendButtons) {
  // One entry per page, in page order: income, partner, care, twice rent, twice child care and
  // child budget. A new page needs an entry here, or the loop reads past the end of the array.
  // Page 8, the first number after the last page, gives 0, just like -1.
  const int32_t soorten[] = {7, 6, 1, 2, 2, 3, 3, 4};
  for (int32_t p = 0; p < AantalToeslagPaginas; ++p) EXPECT_EQ(ToeslagSoortVanPagina(p), soorten[p]) << p;
  EXPECT_EQ(ToeslagSoortVanPagina(-1), 0);
  EXPECT_EQ(ToeslagSoortVanPagina(8), 0);

  // Kind 7 may be sent only with choice 9 at "2", and kind 6 only with choice 10 at "2", "3" or
  // "4". Kinds 1 to 4 may be sent with the choice left empty, but kind 5 may not.
  const struct {
    int32_t Keuze;  // ToeslagKeuze 9 or 10
    const char* Waarde;
    int32_t Soort;
    bool Mag;
  } gevallen[] = {
      {9, "2", 7, true},  {9, "1", 7, false}, {9, "", 7, false},
      {10, "1", 6, false}, {10, "2", 6, true}, {10, "3", 6, true}, {10, "4", 6, true}, {10, "5", 6, false},
      {10, "", 1, true},  {10, "", 2, true},  {10, "", 3, true},  {10, "", 4, true},   {10, "", 5, false},
  };
  for (const auto& g : gevallen) {
    TKadRecord r = Persoon();
    r.ToeslagKeuze(g.Keuze) = g.Waarde;
    EXPECT_EQ(ToeslagVerzendenMag(r, g.Soort), g.Mag) << g.Keuze << "=" << g.Waarde << " kind " << g.Soort;
  }
}

TEST(ToeslagIndeling, TopPanelAndGeneralPage) {
  TKadRecord r = Persoon();
  TToeslagIndeling l = ToeslagIndeling(r);
  EXPECT_EQ(l.KlantNaam, "J. van Dijk");
  EXPECT_EQ(l.KlantType, "Particulier");
  EXPECT_EQ(l.AdresLabel, "Dorpsstraat 12");
  EXPECT_EQ(l.PlaatsLabel, "1234AB Ede");
  EXPECT_FALSE(l.BsnMerk);
  // One digit off from the valid 111222333, enough to mark the BSN. The layout is worked out again
  // from the changed record.
  r.FiscaalNummer() = "111222334";
  EXPECT_TRUE(ToeslagIndeling(r).BsnMerk);

  const struct {
    const char* Soort;
    const char* Tekst;
  } types[] = {{"", "Niet ingevuld"}, {"p", "Particulier"}, {"d", "Dga of partner ondernemer"},
               {"v", "Vennootschap"}, {"o", "Ondernemer (met winst)"}};
  for (const auto& t : types) EXPECT_EQ(ToeslagKlantTypeTekst(t.Soort), t.Tekst) << t.Soort;
  // For a company the name comes from Bedrijfsnaam, though the personal name is still filled in.
  r.KlantSoort() = "v";
  r.Bedrijfsnaam() = "Dijk B.V.";
  EXPECT_EQ(ToeslagKlantNaam(r), "Dijk B.V.");
  r.KlantSoort() = "";
  EXPECT_TRUE(ToeslagIndeling(r).GeenKlanttype);
}

TEST(ToeslagIndeling, PartnerChoices) {
  // The start date shows only for "2" and "4", and the military question for "1" to "3". With
  // 123456782 the weighted sum of the first eight digits is 156, and 156 - 2 = 154 = 14 x 11, so
  // it passes; 123456789 gives 147 and is marked. An empty BSN is marked for choice "2" but not
  // for "4".
  const struct {
    const char* Keuze;
    const char* Bsn;
    bool Vanaf, Labels, Merk, Militair;
  } gevallen[] = {
      {"1", "123456782", false, true, false, true}, {"1", "123456789", false, true, true, true},
      {"2", "", true, true, true, true},            {"3", "123456782", false, true, false, true},
      {"4", "", true, true, false, false},          {"5", "", false, false, false, false},
      {"", "", false, false, false, false},
  };
  for (const auto& g : gevallen) {
    TKadRecord r = Persoon();
    r.ToeslagKeuze(10) = g.Keuze;
    r.BsnPartner() = g.Bsn;
    const TToeslagIndeling l = ToeslagIndeling(r);
    EXPECT_EQ(l.PartnerVanafZichtbaar, g.Vanaf) << g.Keuze;
    EXPECT_EQ(l.PartnerLabelsAan, g.Labels) << g.Keuze;
    EXPECT_EQ(l.PartnerBsnMerk, g.Merk) << g.Keuze << " " << g.Bsn;
    EXPECT_EQ(l.MilitairZichtbaar, g.Militair) << g.Keuze;
  }
}

TEST(ToeslagIndeling, ActionsShowTheirDatesAndTexts) {
  // "v" and "s" show a date, "m" the change text, and "n" and "w" nothing. The child budget
  // differs: its date shows only for "v", not for "s".
  const struct {
    const char* Actie;
    bool Datum, Wijzig, Nieuw;
  } gevallen[] = {{"v", true, false, true}, {"s", true, false, false}, {"m", false, true, false},
                  {"n", false, false, false}, {"w", false, false, false}};
  for (const auto& g : gevallen) {
    TKadRecord r = Persoon();
    for (int32_t k : {5, 6, 7, 8}) r.ToeslagKeuze(k) = g.Actie;
    // Without this permission the child care date stays hidden for every action, which the end of
    // the loop checks.
    r.ToeslagBedrag(9005) = 1;
    TToeslagIndeling l = ToeslagIndeling(r);
    EXPECT_EQ(l.ZorgDatumZichtbaar, g.Datum) << g.Actie;
    EXPECT_EQ(l.ZorgWijzigTekst, g.Wijzig) << g.Actie;
    EXPECT_EQ(l.ZorgNieuwTekst, g.Nieuw) << g.Actie;
    EXPECT_EQ(l.HuurDatumZichtbaar, g.Datum) << g.Actie;
    EXPECT_EQ(l.HuurMutatieZichtbaar, g.Wijzig) << g.Actie;
    EXPECT_EQ(l.HuurNieuwTekst, g.Nieuw) << g.Actie;
    EXPECT_EQ(l.KoDatumZichtbaar, g.Datum) << g.Actie;
    EXPECT_EQ(l.KoWijzigTekst, g.Wijzig) << g.Actie;
    EXPECT_EQ(l.KoNieuwTekst, g.Nieuw) << g.Actie;
    EXPECT_EQ(l.KgbDatumZichtbaar, std::string(g.Actie) == "v") << g.Actie;
    // The child-care date only while the action may be sent.
    r.ToeslagBedrag(9005) = 0;
    EXPECT_FALSE(ToeslagIndeling(r).KoDatumZichtbaar) << g.Actie;
  }
  TKadRecord r = Persoon();
  r.ToeslagTekst(8007) = "Huur te hoog";
  // An amount in 7002 is what brings up the note; a fresh person has none.
  r.ToeslagBedragX(7002) = 120.5L;
  const TToeslagIndeling l = ToeslagIndeling(r);
  EXPECT_EQ(l.HuurWaarschuwing, "Huur te hoog");
  EXPECT_TRUE(l.StandplaatsNoot);
  EXPECT_FALSE(ToeslagIndeling(Persoon()).StandplaatsNoot);
}

TEST(ToeslagIndeling, AssetQuestionsAndTheirLimits) {
  // The heading depends on the base amount: 69370 is still within the limit for choice "5", 69371
  // is over it. Answer "j" removes the heading again, while an empty answer or "n" leaves it. With
  // a partner the rent limit doubles from 31.747 to 63.494, and 50468 already brings up the
  // heading. The rent question has no heading in any of these cases.
  const struct {
    const char* Partner;
    int32_t Grondslag;
    const char* Toets;
    const char* Zorg;
    const char* Huur;
    bool Kop;
  } gevallen[] = {
      {"5", 69370, "", "Is het vermogen box 3 hoger dan €  120.020", "Is vermogen hoger dan € 31.747", false},
      {"5", 69371, "", "Is het vermogen box 3 hoger dan €  120.020", "Is vermogen hoger dan € 31.747", true},
      {"5", 69371, "j", "Is het vermogen box 3 hoger dan €  120.020", "Is vermogen hoger dan € 31.747", false},
      {"1", 50468, "n", "Is het vermogen box 3 hoger dan €  151.767", "Is vermogen hoger dan € 63.494", true},
  };
  for (const auto& g : gevallen) {
    TKadRecord r = Persoon();
    r.ToeslagKeuze(10) = g.Partner;
    r.ToeslagBedrag(9024) = g.Grondslag;
    r.ToeslagKeuze(12) = g.Toets;
    const TToeslagIndeling l = ToeslagIndeling(r);
    EXPECT_EQ(l.ZorgVermogen.Tekst, g.Zorg) << g.Partner;
    EXPECT_EQ(l.KgbVermogen.Tekst, g.Zorg) << g.Partner;
    EXPECT_EQ(l.HuurVermogen.Tekst, g.Huur) << g.Partner;
    EXPECT_EQ(l.ZorgVermogen.Kop, g.Kop) << g.Partner << " " << g.Grondslag << g.Toets;
    EXPECT_EQ(l.KgbVermogen.Kop, g.Kop) << g.Partner << " " << g.Grondslag << g.Toets;
    EXPECT_FALSE(l.HuurVermogen.Kop);
  }
}

TEST(ToeslagIndeling, MutationLetterAndReportColours) {
  // The counter is an int because a char could never reach 256 and the loop would not end. Values
  // above 127 also test characters that are negative where char is signed.
  for (int c = 1; c < 256; ++c) {
    const bool goed = std::string("JjNnAa").find(static_cast<char>(c)) != std::string::npos;
    EXPECT_EQ(IsJaMutatieTeken(static_cast<char>(c)), goed) << c;
  }
  // The mark goes before the text: "j" is green with or without a text. A text without a mark is
  // red, and "n" without a text keeps the normal colour.
  const struct {
    const char* Merk;
    const char* Tekst;
    TOpvangKleur Kleur;
  } gevallen[] = {{"j", "Verzenden", TOpvangKleur::Groen}, {"j", "", TOpvangKleur::Groen},
                  {"", "Uren ontbreken", TOpvangKleur::Rood}, {"n", "", TOpvangKleur::Normaal}};
  for (const auto& g : gevallen) {
    TKadRecord r = Persoon();
    r.OpvangKeuze(14, 1) = g.Merk;
    r.OpvangTekst(14, 1) = g.Tekst;
    EXPECT_EQ(OpvangStatusKleur(r, 14), g.Kleur) << g.Merk << g.Tekst;
  }
}
