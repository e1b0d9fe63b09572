// The VA and allowance messages of the current client placed in the substitute
// module's outbox: the instance, its send report, the waiting record and the
// client's send fields in the order a retry relies on.
#include "filing/berichten/VaVerzenden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "filing/sending/StatusRec.h"
#include "filing/berichten/VerzendVelden.h"
#include "filing/xbrl/XBuilder2022.h"
#include "filing/xbrl/XbrlCube.h"
#include "filing/xbrl/XbrlDefs_VAIB.h"
#include "filing/xbrl/XbrlDubbel.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/Wijzigvlaggen.h"
#include "platform/MessageDlg.h"
#include "platform/core/Exceptions.h"
#include "store/VaVerzendOpties.h"
#include "store/allowances/Toeslagen.h"
#include "tests/filing/uitstel/UitstelFixture.h"
#include "tests/filing/xbrl/VaBerichtTestSupport.h"

namespace {

namespace fs = std::filesystem;
using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;
using TTeksten = std::vector<std::string>;
using namespace StatusVeld;

class VaVerzendenTest : public UitstelRunTest {
 protected:
  void SetUp() override {
    UitstelRunTest::SetUp();
    HoofdvensterHaken().Versienummer = [] { return std::string("2022.1"); };
    KantoorGegevens = TestKantoor();
    HerstelVaVerzendOpties();
    ToeslagBerichtKeuze = TToeslagBerichtKeuze{};
    ProgrammaDatum = "14032022";
    BestandGewijzigd = false;
    Kad = TKadRecord{};
  }
  void TearDown() override {
    Kad = TKadRecord{};
    ToeslagSoort = 0;
    ToeslagBerichtKeuze = TToeslagBerichtKeuze{};
    BestandGewijzigd = false;
    UitstelRunTest::TearDown();
    // The module's storage areas go with the test: later tests find none.
    std::filesystem::remove(GeefLokaleIniNaam());
  }
  std::vector<TStatusRec> Wachtend() const { return Records(StatusMap() + "Waiting.bpi"); }
  std::string Verslag(const std::string& id) const { return Bytes(VerslagMap() + id + ".rtf"); }
  // The waiting list held by another program: the placement is refused once
  // the user gives up waiting.
  void HoudWachtlijstVast() {
    platform::KlokTest::Herstel();
    fs::create_directories(StatusMap());
    if (!fs::exists(StatusMap() + "Waiting.bpi")) SchrijfRecords(StatusMap() + "Waiting.bpi", {});
    SchrijfLock(StatusMap() + "Waiting.inf", 1, 3);
  }
  void LaatWachtlijstLos() { fs::remove(StatusMap() + "Waiting.inf"); }
  static std::string Laatste() { return Getoond().empty() ? std::string() : Getoond().back().tekst; }

  // A resident with a valid BSN, VA counter 4 and an old send date.
  static TKadRecord VaKlant(bool partner) {
    TKadRecord r = Ingezetene("p");
    r.FiscaalNummer() = GeldigNummer(1, false);
    if (partner) MetPartner(r, true);
    r.VaIbBedrag(VaBerichtTellerItem) = 4;
    r.VaIbBedrag(VaStatusItem) = VaStatusVerzonden;
    r.VaVerzonden() = "01022022";
    return r;
  }
};

TEST_F(VaVerzendenTest, ACleanVaIbClientIsPlacedAndMarkedAsWaiting) {
  Kad = VaKlant(false);
  const std::string bsn = Kad.FiscaalNummer();
  const std::string id = bsn + "X2205";
  ASSERT_TRUE(MaakVaIbXbrl());
  EXPECT_TRUE(Getoond().empty());

  ASSERT_EQ(Verzonden(), TTeksten{id + ".xbrl"});
  const std::string instantie = Bericht(id + ".xbrl");
  EXPECT_EQ(Bevindingen(instantie), TTeksten{});
  TXbrlDubbelCust dubbel;
  EXPECT_TRUE(dubbel.LoadEnCheck(instantie, VaIbElementen(), static_cast<int>(VaIbElementen().size())));
  EXPECT_EQ(dubbel.Meldingen.Count(), 0);
  EXPECT_NE(Verslag(id).find("{\\rtf"), std::string::npos);

  const std::vector<TStatusRec> w = Wachtend();
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0].Tekst(BerichtID), id);
  EXPECT_EQ(w[0].Tekst(FiNummer), bsn);
  EXPECT_EQ(w[0].Tekst(Naam), "J.A. van Dijk");
  EXPECT_EQ(w[0].Tekst(Achternaam), "Dijk");
  EXPECT_EQ(w[0].Int(ProgramID), 213);
  EXPECT_EQ(w[0].Int(Runnummer), 5);
  EXPECT_EQ(w[0].Int(Soort), 1);
  EXPECT_EQ(w[0].Int(Periode), 99);
  EXPECT_EQ(w[0].Int(Jaar), 2022);
  EXPECT_EQ(w[0].Tekst(VerzendMedium), "d");

  EXPECT_EQ(Kad.VaIbBedrag(VaBerichtTellerItem), 5);
  EXPECT_EQ(Kad.VaTekst35(VaBerichtIdItem).Str(), id);
  EXPECT_EQ(Kad.VaIbBedrag(VaStatusItem), VaStatusWachtOpBevestiging);
  EXPECT_EQ(Kad.VaVerzonden().Str(), "");
  EXPECT_TRUE(BestandGewijzigd);
}

TEST_F(VaVerzendenTest, ThePartnerBsnAddsTheFivePartnerCubes) {
  for (const bool partner : {false, true}) {
    Kad = VaKlant(partner);
    TXBuilder builder;
    ASSERT_TRUE(MaakVaIbXbrl(builder)) << partner;
    EXPECT_EQ(builder.CubeCount(), partner ? 15 : 10);
  }
}

TEST_F(VaVerzendenTest, AnInvalidBsnBuildsNothing) {
  Kad = VaKlant(false);
  Kad.FiscaalNummer() = "123456789";
  Antwoord(platform::mrOk);
  EXPECT_FALSE(MaakVaIbXbrl());
  EXPECT_EQ(Laatste(), "BSN 123456789 onjuist");
  EXPECT_EQ(Verzonden(), TTeksten{});
  EXPECT_EQ(Kad.VaTekst35(VaBerichtIdItem).Str(), "");
  EXPECT_EQ(Kad.VaIbBedrag(VaBerichtTellerItem), 4);
}

// A builder whose instance cannot be written, with its report.
class TWeigerendeBuilder : public TXBuilder {
 protected:
  bool Header1() override {
    Meldingen.AddMessage(1, "Kop van het bericht niet geschreven");
    return false;
  }
};

TEST_F(VaVerzendenTest, AFailedBuildShowsTheBuildersOwnReportAndPlacesNothing) {
  Kad = VaKlant(false);
  TWeigerendeBuilder builder;
  Antwoord(platform::mrOk);
  EXPECT_FALSE(MaakVaIbXbrl(builder));
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Laatste(), "Het XBRL-bericht kon niet worden gemaakt:\r\nKop van het bericht niet geschreven");
  EXPECT_EQ(Getoond()[0].soort, platform::mtError);
  EXPECT_EQ(Verzonden(), TTeksten{});
  EXPECT_EQ(Kad.VaIbBedrag(VaStatusItem), VaStatusVerzonden);
}

// The new id is kept, the counter and status wait for a placement; the retry
// places the message under that same id.
TEST_F(VaVerzendenTest, ARefusedVaIbPlacementShowsItsCauseOnceAndTheRetryUsesTheSameId) {
  Kad = VaKlant(false);
  const std::string id = Kad.FiscaalNummer().Str() + "X2205";
  HoudWachtlijstVast();
  Antwoord(platform::mrAbort);
  Antwoord(platform::mrOk);
  EXPECT_FALSE(MaakVaIbXbrl());
  // The wait for the locked list, then its cause: nothing more.
  ASSERT_EQ(Getoond().size(), 2u);
  EXPECT_EQ(Laatste().rfind("Fout in ZetInZendra", 0), 0u) << Laatste();
  EXPECT_EQ(Kad.VaTekst35(VaBerichtIdItem).Str(), id);
  EXPECT_EQ(Kad.VaIbBedrag(VaBerichtTellerItem), 4);
  EXPECT_EQ(Kad.VaIbBedrag(VaStatusItem), VaStatusVerzonden);
  EXPECT_EQ(Kad.VaVerzonden().Str(), "01022022");
  EXPECT_EQ(Verzonden(), TTeksten{});

  LaatWachtlijstLos();
  ASSERT_TRUE(MaakVaIbXbrl());
  EXPECT_EQ(Verzonden(), TTeksten{id + ".xbrl"});
  EXPECT_EQ(Kad.VaIbBedrag(VaBerichtTellerItem), 5);
}

TEST_F(VaVerzendenTest, AVaVpbCompanyIsPlacedAndARefusalIsReportedHere) {
  Kad = Vennootschap(false);
  Kad.VaIbBedrag(VaBerichtTellerItem) = 1;
  const std::string id = Kad.FiscaalNummer().Str() + "X2202";
  ASSERT_TRUE(MaakVpbVaXbrl());
  ASSERT_EQ(Verzonden(), TTeksten{id + ".xbrl"});
  EXPECT_EQ(Bevindingen(Bericht(id + ".xbrl")), TTeksten{});
  const std::vector<TStatusRec> w = Wachtend();
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0].Int(Soort), 4);
  EXPECT_EQ(w[0].Int(ProgramID), 213);
  EXPECT_EQ(w[0].Tekst(Naam), Kad.Bedrijfsnaam().Str().substr(0, 40));
  EXPECT_EQ(Kad.VaIbBedrag(VaBerichtTellerItem), 2);
  EXPECT_EQ(Kad.VaIbBedrag(VaStatusItem), VaStatusWachtOpBevestiging);

  HoudWachtlijstVast();
  Antwoord(platform::mrAbort);
  Antwoord(platform::mrOk);
  const size_t voor = Getoond().size();
  EXPECT_FALSE(MaakVpbVaXbrl());
  ASSERT_EQ(Getoond().size(), voor + 2);
  EXPECT_EQ(Laatste().rfind("Fout in ZetInZendra", 0), 0u) << Laatste();
  EXPECT_EQ(Kad.VaTekst35(VaBerichtIdItem).Str(), Kad.FiscaalNummer().Str() + "X2203");
  EXPECT_EQ(Kad.VaIbBedrag(VaBerichtTellerItem), 2);
}

// Applicant with an allowance partner and two co-residents for the rent.
TKadRecord Huurder() {
  TKadRecord r;
  r.KlantSoort() = "p";
  r.FiscaalNummer() = GeldigNummer(2, false);
  r.Voornaam() = "J.A.";
  r.Tussenvoegsel() = "van";
  r.Achternaam() = "Dijk";
  r.GeboorteDatum() = "15031975";
  r.ToeslagKeuze(10) = "1";
  r.BsnPartner() = GeldigNummer(3, false);
  r.JaarInkomenPartner() = 9500;
  r.ToeslagBedrag(9001) = 18000;
  for (int32_t n : {1, 2, 3, 4}) r.ToeslagKeuze(n) = "n";
  r.ToeslagKeuze(6) = "v";
  r.ToeslagDatum(2) = "01032022";
  r.MedebewonersNaam(1) = "Piet";
  r.MedebewonersBsn(1) = GeldigNummer(4, false);
  r.MedebewonersInkomen(1) = 6000;
  r.MedebewonersNaam(2) = "Kees";
  r.MedebewonersBsn(2) = GeldigNummer(5, false);
  r.MedebewonersInkomen(2) = 7100;
  r.ToeslagBedragX(7001) = 650.0L;
  r.ToeslagBedrag(ToeslagBerichtTellerItem) = 2;
  return r;
}

TEST_F(VaVerzendenTest, ARentRequestWithPartnerAndTwoCoResidentsPlacesSixMessagesOfOneRun) {
  Kad = Huurder();
  ToeslagSoort = 2;
  const std::string f = Kad.FiscaalNummer();
  ASSERT_TRUE(MaakToeslagBerichten());
  const TTeksten verwacht = {
      f + "T2203Huur", f + "T2203Hr", f + "T2203InAv", NegenCijfers(Kad.BsnPartner()) + "T2203InPa",
      NegenCijfers(Kad.MedebewonersBsn(1)) + "T2203InB1", NegenCijfers(Kad.MedebewonersBsn(2)) + "T2203InB2"};
  const std::vector<TStatusRec> w = Wachtend();
  ASSERT_EQ(w.size(), 6u);
  TTeksten ids, bestanden;
  for (const TStatusRec& r : w) {
    ids.push_back(r.Tekst(BerichtID));
    EXPECT_EQ(r.Int(Runnummer), 3) << r.Tekst(BerichtID);
    EXPECT_EQ(r.Int(ProgramID), 205);
    EXPECT_EQ(r.Int(Soort), 7);
  }
  EXPECT_EQ(ids, verwacht);
  for (const std::string& id : ids) {
    bestanden.push_back(id + ".xbrl");
    EXPECT_EQ(Bevindingen(Bericht(id + ".xbrl")), TTeksten{}) << id;
  }
  std::sort(bestanden.begin(), bestanden.end());
  EXPECT_EQ(Verzonden(), bestanden);
  // The period numbers tell the messages of one run apart.
  EXPECT_EQ(w[0].Int(Periodenummer), 2);
  EXPECT_EQ(w[1].Int(Periodenummer), 10);
  EXPECT_EQ(w[2].Int(Periodenummer), 40);
  EXPECT_EQ(w[3].Int(Periodenummer), 49);
  EXPECT_EQ(w[5].Int(Periodenummer), 42);
  EXPECT_EQ(w[0].Tekst(Naam), "J.A. van Dijk vrg Huur");
  EXPECT_EQ(Kad.ToeslagKeuze(2).Str(), "a");
  EXPECT_EQ(Kad.ToeslagBedrag(ToeslagBerichtTellerItem), 3);
  EXPECT_EQ(Kad.ToeslagTekst(ToeslagBerichtIdItem).Str(), verwacht.back());
  EXPECT_TRUE(BestandGewijzigd);
}

// A message that stops the run leaves the status letter and the counter; what
// was placed before it stays, and the retry of the run replaces its waiting
// entry. A failing income message does not stop the run.
TEST_F(VaVerzendenTest, AStoppingFailureKeepsTheStatusAndTheCounterAndAFailingIncomeMessageDoesNot) {
  Kad = Huurder();
  ToeslagSoort = 2;
  const std::string f = Kad.FiscaalNummer();
  const std::string edi = data_ + "Verzenden/EDIfact/";
  // A folder in the place of the rent figures' file: that placement is refused.
  fs::create_directories(edi + f + "T2203Hr.xbrl");
  // The failed save and "Fout in ZetInZendra" with its cause, once.
  for (int i = 0; i < 2; ++i) Antwoord(platform::mrOk);
  const size_t voor = Getoond().size();
  EXPECT_FALSE(MaakToeslagBerichten());
  EXPECT_EQ(Getoond().size(), voor + 2);
  EXPECT_EQ(Laatste().rfind("Fout in ZetInZendra", 0), 0u) << Laatste();
  EXPECT_EQ(Kad.ToeslagKeuze(2).Str(), "n");
  EXPECT_EQ(Kad.ToeslagBedrag(ToeslagBerichtTellerItem), 2);
  ASSERT_EQ(Wachtend().size(), 1u);
  EXPECT_EQ(Wachtend()[0].Tekst(BerichtID), f + "T2203Huur");

  // The retry, now with the partner's income refused.
  fs::remove(edi + f + "T2203Hr.xbrl");
  fs::create_directories(edi + NegenCijfers(Kad.BsnPartner()) + "T2203InPa.xbrl");
  for (int i = 0; i < 2; ++i) Antwoord(platform::mrOk);
  EXPECT_TRUE(MaakToeslagBerichten());
  TTeksten ids;
  for (const TStatusRec& r : Wachtend()) ids.push_back(r.Tekst(BerichtID));
  EXPECT_EQ(ids, (TTeksten{f + "T2203Huur", f + "T2203Hr", f + "T2203InAv", NegenCijfers(Kad.MedebewonersBsn(1)) + "T2203InB1",
                           NegenCijfers(Kad.MedebewonersBsn(2)) + "T2203InB2"}));
  EXPECT_EQ(Kad.ToeslagKeuze(2).Str(), "a");
  EXPECT_EQ(Kad.ToeslagBedrag(ToeslagBerichtTellerItem), 3);
}

TEST_F(VaVerzendenTest, ARunThatPlacesNothingIsNoSuccess) {
  Kad = Huurder();
  ToeslagSoort = 6;  // partner choice "1": no income message is asked for
  EXPECT_FALSE(MaakToeslagBerichten());
  EXPECT_EQ(Wachtend().size(), 0u);
  EXPECT_EQ(Kad.ToeslagBedrag(ToeslagBerichtTellerItem), 2);
  EXPECT_FALSE(BestandGewijzigd);
}

}  // namespace
