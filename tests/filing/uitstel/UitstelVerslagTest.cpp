// The send reports of an extension batch, read through a channel that also
// notes the size of the block each line was printed in; and the RTF
// document of a file's report.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "filing/uitstel/UitstelRedenen.h"
#include "filing/uitstel/UitstelRegeling.h"
#include "filing/uitstel/UitstelVerslag.h"
#include "printing/AfdrukTaak.h"
#include "printing/PaginaMotor.h"
#include "printing/RapportStatus.h"
#include "printing/UitvoerKanaal.h"
#include "printing/WinRtf.h"
#include "tests/filing/uitstel/UitstelFixture.h"

namespace {

using TTeksten = std::vector<std::string>;

struct TBlokRegel {
  std::string Tekst;  // without the codes and the column blanks
  int Blok;           // the lines of the block it was printed in
};
// The print task makes its own channel through the maker, so a test has no channel object to ask.
// The lines are gathered in this one shared list instead, which must be emptied before each print
// that is checked by itself.
std::vector<TBlokRegel>& Gevangen() {
  static std::vector<TBlokRegel> regels;
  return regels;
}

class TBlokKanaal : public TUitvoerKanaal {
 public:
  bool Open() override { return true; }
  void Sluit() override {}
  void StuurRegel(const std::string& regel) override {
    // Codes out, runs of blanks as one: the columns are the engine's.
    std::string tekst;
    // The cast matters where char is signed: an accented letter would be negative there and be
    // dropped as a code. A blank is skipped at the start or after another blank, so "Becon
    // 123456" is kept as "Becon 123456".
    for (char c : regel) {
      if (static_cast<unsigned char>(c) < 32) continue;
      if (c == ' ' && (tekst.empty() || tekst.back() == ' ')) continue;
      tekst += c;
    }
    if (!tekst.empty() && tekst.back() == ' ') tekst.pop_back();
    // RegelsInBuffer is read while the block is being sent, which ties the line to the size of its
    // own block.
    Gevangen().push_back({tekst, RegelsInBuffer});
  }
  void EindePagina(int) override {}
};

class UitstelVerslagTest : public UitstelRunTest {
 protected:
  void SetUp() override {
    UitstelRunTest::SetUp();
    RapportModuleStart();
    UitvoerModuleStart();
    Gevangen().clear();
    // The printer channel is replaced by the catching one and the old maker is kept, because
    // TearDown has to put it back for tests that come after.
    oud_ = ZetUitvoerKanaal(uvPrinter, [] { return std::make_unique<TBlokKanaal>(); });
    UitvoerSoort = uvPrinter;
    // With this many lines on a page, no page break falls inside the short reports, and the empty
    // margins add nothing to the lines compared.
    RegelsPerPagina = 10000;
    LinkerMargeTekst.clear();
    BovenMarge = 0;
    UitstelRegeling.VerzendDatum = "14032022";
    VulZenderGegevens(UitstelBatch);
    UitstelRegeling.Zender.BerichtId = "123456U2102";
  }
  void TearDown() override {
    ZetUitvoerKanaal(uvPrinter, oud_);
    UitstelRunTest::TearDown();
  }
  static TTeksten Teksten() {
    TTeksten t;
    for (const TBlokRegel& r : Gevangen()) t.push_back(r.Tekst);
    return t;
  }
  static bool Bevat(const std::string& deel) {
    for (const TBlokRegel& r : Gevangen())
      if (r.Tekst.find(deel) != std::string::npos) return true;
    return false;
  }
  // Keeps the count per reason, the total and the list of names in step, as the report uses all
  // three. SluitUit(urVoormalig, 25) gives the names Klant7-1 to Klant7-25.
  static void SluitUit(int reden, int aantal, const std::string& naam = "Klant") {
    for (int i = 0; i < aantal; ++i) {
      ++UitstelRegeling.PerReden[static_cast<size_t>(reden)];
      ++UitstelRegeling.AantalUitgesloten;
      UitstelRegeling.Uitgesloten.push_back({reden, naam + std::to_string(reden) + "-" + std::to_string(i + 1)});
    }
  }
  TUitvoerMaker oud_;
};

TEST_F(UitstelVerslagTest, WithoutExclusionsNoReasonsHintsOrListing) {
  UitstelRegeling.AantalInBestand = 12;
  VoerAfdrukUit(UitstelVerslag);
  EXPECT_EQ(Teksten(), (TTeksten{"Rapport Uitstel verzendbestand (IB en VpB) 2021", "tbv EIGEN GEBRUIK", "",
                                 "Becon 123456", "MessageID 123456U2102", "Datum 14-03-2022", "",
                                 "Totaal aantal klanten in verzendbestand: 12", ""}));
}

TEST_F(UitstelVerslagTest, ReasonsInTheirOrderAndReasonFourCountedNotListed) {
  UitstelRegeling.AantalInBestand = 3;
  // Added in another order than they are printed in, so the order must come from the report. The
  // counts start with reason 9, then 3 and 4, while the listing below puts 3 before 9.
  SluitUit(urReedsIngezonden, 2);
  SluitUit(urOnjuistBsn, 1);
  SluitUit(urIndividueel, 1);
  VoerAfdrukUit(UitstelVerslag);
  const TTeksten t = Teksten();
  const TTeksten verwacht = {
      "Aantal klanten niet in verzendbestand wegens",
      "- Individueel uitstel 1",
      "- Onjuist BSN/(So)finummer 1",
      "- Reeds ingezonden 2",
  };
  const auto begin = std::find(t.begin(), t.end(), verwacht[0]);
  ASSERT_NE(begin, t.end());
  EXPECT_EQ(TTeksten(begin, begin + 4), verwacht);
  // The total adds all reasons, 2 + 1 + 1 = 4, including the two clients that are not listed by
  // name.
  EXPECT_EQ(*(begin + 5), "Totaal NIET in verzendbestand 4");
  EXPECT_TRUE(Bevat("Een overzicht van uitstelaanvragen van al uw klanten staat in kolom \"Status\"."));
  EXPECT_TRUE(Bevat("NIET in verzendbestand opgenomen klanten:"));
  // Listed: reason 3 before 9; reason 4 only counted.
  const auto bsn = std::find(t.begin(), t.end(), "Onjuist BSN/(So)finummer");
  const auto individueel = std::find(t.begin(), t.end(), "Individueel uitstel");
  ASSERT_NE(bsn, t.end());
  ASSERT_NE(individueel, t.end());
  EXPECT_LT(bsn, individueel);
  EXPECT_EQ(*(bsn + 1), "Klant3-1");
  EXPECT_FALSE(Bevat("Klant4-"));
  // Compares whole lines, so the count line "- Reeds ingezonden 2" does not match; only a heading
  // in the listing would.
  EXPECT_EQ(std::count(t.begin(), t.end(), "Reeds ingezonden"), 0);
}

TEST_F(UitstelVerslagTest, AListingOfTwentyFiveIsPrintedInBlocksOfTen) {
  SluitUit(urVoormalig, 25);
  VoerAfdrukUit(UitstelVerslag);
  std::vector<int> blokken;
  for (const TBlokRegel& r : Gevangen())
    if (r.Tekst.rfind("Klant7-", 0) == 0) blokken.push_back(r.Blok);
  ASSERT_EQ(blokken.size(), 25u);
  // The first ten end the block that began with the report.
  EXPECT_GT(blokken[0], 10);
  for (int i = 10; i < 20; ++i) EXPECT_EQ(blokken[static_cast<size_t>(i)], 10) << i;
  for (int i = 20; i < 25; ++i) EXPECT_EQ(blokken[static_cast<size_t>(i)], 5) << i;
  const TTeksten t = Teksten();
  // The 25 names are the last lines, so their heading stands 26 from the end.
  EXPECT_EQ(t[t.size() - 26], "Gemarkeerd als \"Voormalig\" op tabblad \"Klantenlijst\"");
}

TEST_F(UitstelVerslagTest, ClientsSentButNotMarkedAreNamed) {
  UitstelRegeling.NietGemarkeerd.push_back("1234 56 782   J. Klant1");
  VoerAfdrukUit(UitstelVerslag);
  const TTeksten t = Teksten();
  ASSERT_GE(t.size(), 2u);
  EXPECT_EQ(t[t.size() - 2], UitstelNietGemarkeerdKop);
  // The three blanks between number and name were made one by the channel; the stored text has
  // them all.
  EXPECT_EQ(t.back(), "1234 56 782 J. Klant1");
}

TEST_F(UitstelVerslagTest, ConsultantPageWithTheFaxLineOnlyWhenFilled) {
  // The private persons are what remains: 1234 requests less 34 entrepreneurs and 200 companies is
  // 1000, printed with a point for the thousands.
  UitstelRegeling.AantalVerzoeken = 1234;
  UitstelRegeling.AantalOndernemers = 34;
  UitstelRegeling.AantalVennootschappen = 200;
  VoerAfdrukUit(ConsulentInfo);
  EXPECT_TRUE(Bevat("Consulent info uitstel verzendbestand 2021"));
  EXPECT_TRUE(Bevat("Postbus 12"));
  EXPECT_TRUE(Bevat("1000 AA Amsterdam"));
  EXPECT_TRUE(Bevat("Contactpersoon P.J. de Vries"));
  EXPECT_TRUE(Bevat("Telefoonnummer 020-5551234"));
  EXPECT_FALSE(Bevat("Faxnummer"));
  EXPECT_TRUE(Bevat("BSN consulent/bedrijf 111222333"));
  EXPECT_TRUE(Bevat("Aantal uitstelverzoeken 1.234"));
  EXPECT_TRUE(Bevat("- IB: particulieren/dga's 1.000"));
  EXPECT_TRUE(Bevat("- IB: ondernemers 34"));
  EXPECT_TRUE(Bevat("- VPB: ondernemingen 200"));
  EXPECT_TRUE(Bevat("pakket en versie Quilor2022 2022.1"));
  EXPECT_TRUE(Bevat("Datum 14-03-2022"));

  // Without this the lines of the first print would still be in the list when the fax line is
  // looked for.
  Gevangen().clear();
  KantoorGegevens.Fax = "020-5550000";
  VoerAfdrukUit(ConsulentInfo);
  EXPECT_TRUE(Bevat("Faxnummer 020-5550000"));
}

TEST_F(UitstelVerslagTest, HeaderAndListOfTheSelection) {
  UitstelRegeling.BestandVerslag.Add("Aantal klanten in verzendbestand: 1");
  UitstelRegeling.TotaalVerslag.Add("Totaal");
  VoerAfdrukUit(LijstVerslag16);
  const TTeksten t = Teksten();
  ASSERT_EQ(t.size(), 11u);
  EXPECT_EQ(t[0], "Rapport Uitstel verzendbestand (IB en VpB) 2021");
  EXPECT_EQ(t[3], "Kantoor Adviesbureau Veltra");
  EXPECT_EQ(t[8], "BSN consulent 111222333");
  EXPECT_EQ(t[10], "Aantal klanten in verzendbestand: 1");
  // The list line is sent as a block of its own, apart from the header above it.
  EXPECT_EQ(Gevangen()[10].Blok, 1);
  Gevangen().clear();
  VoerAfdrukUit(LijstVerslag17);
  EXPECT_EQ(Teksten().back(), "Totaal");
}

TEST_F(UitstelVerslagTest, TheSendReportIsAnRtfDocument) {
  UitstelRegeling.BestandVerslag.Add("Aantal klanten in verzendbestand: 7");
  platform::TStringList verslag;
  // An old line in the list must be gone afterwards: the report replaces the contents and does not
  // add to them.
  verslag.Add("oud");
  MaakUitstelVerslag(verslag);
  ASSERT_GT(verslag.Count(), 4);
  EXPECT_EQ(verslag[0].rfind("{\\rtf1", 0), 0u);
  EXPECT_NE(verslag.Text().find("Aantal klanten in verzendbestand: 7"), std::string::npos);
  EXPECT_EQ(verslag.Text().find("oud"), std::string::npos);
  // The call leaves the output set to RTF to file, so whoever prints next has to choose a channel
  // again.
  EXPECT_TRUE(WinRtf.NaarBestand());
  EXPECT_EQ(UitvoerSoort, uvRtf);
}

}  // namespace
