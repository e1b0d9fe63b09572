#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "store/clientfile/KlantHulp.h"
#include "store/OpslagHaken.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"
#include "store/clientfile/Voortgang.h"

namespace {

TEST(KlantHulpTest, TheStandardExtensionDate) {
  struct {
    int32_t keuze;
    const char* soort;
    const char* buitenland;
    const char* datum;
  } gevallen[] = {
      {0, "v", "j", "01052023"}, {2, "p", "n", "01052023"}, {1, "v", "n", "01062022"},
      {1, "p", "n", "01052022"}, {1, "b", "", "01052022"},  {1, "v", "j", "01072022"},
      {1, "p", "j", "01072022"},
  };
  for (const auto& g : gevallen) {
    UitstelDatumKeuze = g.keuze;
    EXPECT_EQ(StandaardUitstelTot(g.soort, g.buitenland), g.datum) << g.keuze << g.soort << g.buitenland;
  }
  UitstelDatumKeuze = 0;
}

TEST(KlantHulpTest, WithdrawalReasons) {
  struct {
    const char* soort;
    const char* reden;
    const char* code;
  } gevallen[] = {{"2", "1", "1"}, {"2", "2", "1"}, {"3", "3", "2"}, {"2", "4", "2"}, {"2", "5", "3"},
                  {"2", "6", "6"}, {"2", "x", "x"}, {"1", "4", "4"}, {"2", "45", "4"}, {"2", "", ""}};
  for (const auto& g : gevallen)
    EXPECT_EQ(VertaalRedenIntrekking(g.soort, g.reden), g.code) << g.soort << "/" << g.reden;
}

TEST(KlantHulpTest, PositionAfterTheDigits) {
  EXPECT_EQ(PositieNaCijfers("123 Amsterdam"), 4);
  EXPECT_EQ(PositieNaCijfers("Amsterdam"), 1);
  EXPECT_EQ(PositieNaCijfers("123"), 1);
  EXPECT_EQ(PositieNaCijfers(""), 1);
}

TEST(KlantHulpTest, TypeAndDisplayName) {
  EXPECT_EQ(KiesTekstOpKlantType("d", "persoon", "bedrijf"), "persoon");
  EXPECT_EQ(KiesTekstOpKlantType("b", "persoon", "bedrijf"), "bedrijf");
  EXPECT_EQ(KiesTekstOpKlantType("", "persoon", "bedrijf"), "bedrijf");
  Kad = TKadRecord{};
  Kad.KlantSoort() = "b";
  EXPECT_EQ(KlantTypeHuidig(), "b");
  EXPECT_TRUE(IsVennootschapType());
  Kad.KlantSoort() = "o";
  EXPECT_FALSE(IsVennootschapType());

  TKadRecord r;
  r.Voornaam() = "J.";
  r.Tussenvoegsel() = "van";
  r.Achternaam() = "Dijk";
  r.Bedrijfsnaam() = "Dijk BV";
  r.KlantSoort() = "p";
  EXPECT_EQ(KlantWeergaveNaam(r), "J. van Dijk");
  r.KlantSoort() = "v";
  EXPECT_EQ(KlantWeergaveNaam(r), "Dijk BV");
  std::vector<uint8_t> lijstRecord(LijstRecordKop + KadRecordGrootte, 0xAB);
  std::memcpy(lijstRecord.data() + LijstRecordKop, r.Data(), KadRecordGrootte);
  EXPECT_EQ(RecordWeergaveNaam(lijstRecord.data()), "Dijk BV");
  Kad = TKadRecord{};
}

TEST(KlantHulpTest, CountingLinesStartsTheTextAgain) {
  std::istringstream tekst("een\r\ntwee\r\ndrie");
  EXPECT_EQ(TelRegels(tekst), 4);
  std::string eerste;
  std::getline(tekst, eerste);
  EXPECT_EQ(eerste, "een\r");
  std::istringstream leeg("");
  EXPECT_EQ(TelRegels(leeg), 1);
}

class Vensters : public TVoortgangVensters {
 public:
  bool ErIsActieveDialoog() override { return dialoog; }
  std::string ActieveDialoogTitel() override { return titel; }
  void ZetActieveDialoogTitel(const std::string& t) override { titel = t; }
  void ToonVoortgangVenster(const std::string& t) override { venster = t; }
  void VerbergVoortgangVenster() override { venster = "<verborgen>"; }
  bool dialoog = false;
  std::string titel = "Verzenden";
  std::string venster;
};

TEST(VoortgangTest, TheWindowForMoreThan150RecordsOrTheDialogsTitle) {
  Vensters v;
  OpslagHaken().VoortgangVensters = &v;
  AantalKlantRecords = 150;
  ToonVoortgang(false, "Zetten van de verwijder-vlag");
  EXPECT_EQ(v.venster, "");
  AantalKlantRecords = 151;
  ToonVoortgang(false, "Zetten van de verwijder-vlag");
  EXPECT_EQ(v.venster, "Zetten van de verwijder-vlag");
  VerbergVoortgang(false);
  EXPECT_EQ(v.venster, "<verborgen>");
  // From a dialog the pass reports in the dialog's title, which comes back after.
  v.dialoog = true;
  v.venster.clear();
  ToonVoortgang(true, "Bezig");
  EXPECT_EQ(VoortgangBewaardeTekst, "Verzenden");
  EXPECT_EQ(v.venster, "");
  ZetVoortgangTekst("Inladen 50 %");
  EXPECT_EQ(v.titel, "Inladen 50 %");
  VerbergVoortgang(true);
  EXPECT_EQ(v.titel, "Verzenden");
  // Without status use the window is shown even over a dialog.
  ToonVoortgang(false, "Venster");
  EXPECT_EQ(v.venster, "Venster");
  OpslagHaken().VoortgangVensters = nullptr;
  AantalKlantRecords = 0;
}

}  // namespace
