// The batch of corporate-tax forms over a client file: the kind and
// tax-office filters, the record range, one document per client, the
// progress texts of a long pass and the messages when nothing passes or the
// file is shorter than counted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/RapportStatus.h"
#include "printing/printouts/VaVpbReeks.h"
#include "store/clientfile/KlantToetsen.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/Voortgang.h"
#include "tests/printing/printouts/VaAfdrukFixture.h"

namespace {

class VaVpbReeksTest : public VaAfdrukTest {
 protected:
  void SetUp() override {
    VaAfdrukTest::SetUp();
  }
  // Record i: a company when i % 3 is 0 (at Hoorn when i % 6 is 0, else at
  // Almelo), a private client when 1, an entrepreneur when 2.
  void Bestand(int n) {
    Open(n, [](int32_t i, TKadRecord& r) {
      r.FiscaalNummer() = std::to_string(100000000 + i);
      r.Bedrijfsnaam() = "Bedrijf " + std::to_string(i + 1);
      r.KlantSoort() = i % 3 == 0 ? "v" : i % 3 == 1 ? "p" : "o";
      r.Inspectie() = i % 6 == 0 ? "130 Hoorn" : "122 Almelo";
      r.VaBoekjaarBegin() = "01012022";
      r.VaBoekjaarEinde() = "31122022";
    });
  }
  // The batch as text; the number of forms in it.
  int Formulieren(std::string* tekst = nullptr) {
    const std::string t = TekstVan(PrintVaVpbReeks, true);
    if (tekst) *tekst = t;
    int n = 0;
    for (size_t p = t.find("VA Vennootschapsbelasting 2022"); p != std::string::npos;
         p = t.find("VA Vennootschapsbelasting 2022", p + 1))
      ++n;
    return n;
  }
};

const char* const NietsGevonden = "Geen schattingformulieren gevonden die aan selectie voldoen";

TEST_F(VaVpbReeksTest, ZestigRecordsVanSoortV) {
  Bestand(60);
  BiljetSoort = "v";
  GekozenInspectie = "130 hoorn";
  // The batch reads into a buffer of its own: the current client stays.
  Particulier();
  const TKadRecord huidig = Kad;
  std::string tekst;
  EXPECT_EQ(Formulieren(&tekst), 10);
  EXPECT_TRUE(Kad == huidig);
  EXPECT_EQ(DocumentNummer, 10);
  EXPECT_NE(tekst.find("Bedrijf 55"), std::string::npos);
  EXPECT_EQ(tekst.find("Bedrijf 4 "), std::string::npos);
  EXPECT_TRUE(melder_->meldingen.empty());
  // The per cent of the records searched after each record, at most 100.
  const std::vector<std::string>& v = melder_->voortgang;
  ASSERT_EQ(v.size(), 62u);
  EXPECT_EQ(v[0], "begin Doorzoeken van het bestand: 100");
  EXPECT_EQ(v[1], "1");
  EXPECT_EQ(v[30], "50");
  EXPECT_EQ(v[60], "100");
  EXPECT_EQ(v[61], "einde");
  // The batch prints zero amounts blank, forced or not.
  EXPECT_NE(tekst.find("d Te verrekenen verliezen\n"), std::string::npos);
}

TEST_F(VaVpbReeksTest, VoortgangNooitBovenHonderdProcent) {
  // From a first record on and up to a last one: the share of the pass's own records.
  struct Geval {
    int32_t eerste, laatste;
    std::vector<std::string> eersteEnLaatste;
  } gevallen[] = {{0, 0, {"1", "100"}}, {11, 0, {"1", "100"}}, {0, 60, {"1", "100"}},
                  {40, 95, {"1", "100"}}};
  Bestand(100);
  BiljetSoort = "v";
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.eerste);
    EersteBiljet = g.eerste;
    LaatsteBiljet = g.laatste;
    melder_->voortgang.clear();
    Formulieren();
    const std::vector<std::string>& v = melder_->voortgang;
    ASSERT_GE(v.size(), 3u);
    EXPECT_EQ(v[1], g.eersteEnLaatste[0]);
    EXPECT_EQ(v[v.size() - 2], g.eersteEnLaatste[1]);
  }
}

TEST_F(VaVpbReeksTest, DeNulSchakelaarBlijftZoalsHijWas) {
  // The batch prints zeros blank, and leaves the switch as it found it for
  // the next printout of the run.
  Bestand(6);
  BiljetSoort = "v";
  for (bool voor : {false, true}) {
    const std::string tekst = TekstVan(
        [&] {
          NulBlanco = voor;
          PrintVaVpbReeks();
        },
        true);
    EXPECT_NE(tekst.find("d Te verrekenen verliezen\n"), std::string::npos);
    EXPECT_EQ(NulBlanco, voor);
  }
}

TEST_F(VaVpbReeksTest, KortePassageZonderVoortgang) {
  Bestand(6);
  BiljetSoort = "v";
  EXPECT_EQ(Formulieren(), 2);
  EXPECT_TRUE(melder_->voortgang.empty());
}

TEST_F(VaVpbReeksTest, SelectieEnBereik) {
  struct Geval {
    const char* naam;
    const char* soort;
    int32_t eerste, laatste;
    int formulieren, documenten;
    bool nietsGevonden;
  };
  const Geval gevallen[] = {
      {"alle bedrijven", "v", 0, 0, 4, 4, false},
      {"vanaf record 4 zonder einde", "v", 4, 0, 3, 3, false},
      {"record 4 t/m 7", "v", 4, 7, 2, 2, false},
      {"eerste voorbij het bestand", "v", 13, 0, 0, 0, true},
      {"laatste voor de eerste", "v", 5, 3, 0, 0, true},
      {"ondernemers tellen zonder formulier", "o", 0, 0, 0, 4, false},
      {"particulieren tellen zonder formulier", "p", 0, 0, 0, 4, false},
      {"geen soort: geen ondernemers of bedrijven", "", 0, 0, 0, 4, false},
  };
  Bestand(12);
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    BiljetSoort = g.soort;
    EersteBiljet = g.eerste;
    LaatsteBiljet = g.laatste;
    DocumentNummer = 0;
    melder_->meldingen.clear();
    if (g.nietsGevonden) melder_->antwoorden.push_back(platform::mrOk);
    EXPECT_EQ(Formulieren(), g.formulieren);
    EXPECT_EQ(DocumentNummer, g.documenten);
    EXPECT_EQ(melder_->meldingen, g.nietsGevonden ? std::vector<std::string>{NietsGevonden} : std::vector<std::string>{});
  }
}

TEST_F(VaVpbReeksTest, EersteRecordVoorbijKleinBestand) {
  Bestand(3);
  BiljetSoort = "v";
  EersteBiljet = 5;
  LaatsteBiljet = 0;
  melder_->antwoorden.push_back(platform::mrOk);
  EXPECT_EQ(Formulieren(), 0);
  EXPECT_EQ(melder_->meldingen, std::vector<std::string>{NietsGevonden});
}

// A count larger than the file: the pass stops at its end with an error.
TEST_F(VaVpbReeksTest, VoorbijEindeBestand) {
  Bestand(3);
  AantalKlantRecords = 5;
  BiljetSoort = "v";
  melder_->antwoorden.push_back(platform::mrOk);
  EXPECT_EQ(Formulieren(), 1);
  EXPECT_EQ(melder_->meldingen, std::vector<std::string>{"Het programma probeert voorbij einde bestand te lezen"});
}

}  // namespace
