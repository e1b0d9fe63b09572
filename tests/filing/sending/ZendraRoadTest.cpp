/*
 * Sends tax messages all the way round with real files. ZetInZendra writes a message and its
 * waiting entry, the module works through what waits, and UpdateVerwerkteAangifteStatussen carries
 * the outcome into the client file. The module runs either through ZendraDLL or as a one-shot
 * command in its own process. The two sides meet in files under the status, data and program
 * folders, so each test has to place first, let the module run next and apply the statuses last.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "filing/sending/ProgramIDs.h"
#include "filing/sending/StatusUpdates.h"
#include "filing/sending/VerzendRec.h"
#include "filing/sending/ZendraFormDLL.h"
#include "filing/sending/ZetInZendra.h"
#include "framework/core/Datum.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Resultaten.h"
#include "platform/MessageDlg.h"
#include "tests/filing/sending/ZendraFixture.h"
#include "tests/filing/sending/ZendraProces.h"

namespace {

namespace fs = std::filesystem;

// The road of one VA message: placed in the outbox, taken by the substitute
// module, acknowledged, and read back into the client file.
class ZendraRoadTest : public ZendraTest {
 protected:
  void SetUp() override {
    ZendraTest::SetUp();
    MaakKlanten({"111111111", "123456789"});
    bericht_.SetText("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<xbrli:xbrl xmlns:xbrli=\"http://www.xbrl.org/2003/instance\"></xbrli:xbrl>");
    verslag_.SetText("{\\rtf1 verslag}");
    // Stands in for the results window. Each showing overwrites wachtend_, so a test reads the
    // list of the latest ToonTeVerzendenAangiften call.
    HoofdvensterHaken().ResultatenVenster = [this](const platform::TStringList& r, const std::string&) {
      wachtend_ = r;
    };
  }
  void TearDown() override {
    // The handler captures this, so leaving it installed would keep a pointer to a fixture that is
    // gone after the test.
    HoofdvensterHaken().ResultatenVenster = nullptr;
    ZendraTest::TearDown();
  }
  bool PlaatsVa(const std::string& fi, int32_t run) {
    TVerzendRec r;
    int32_t n = run;
    std::string id;
    // With false as last argument the run enters the id unchanged: run 1 for 111111111 gives
    // 111111111X2201, the file name that a later test removes.
    MakeMessageId(BerichtIdVa, fi, n, id, "", false);
    r.BerichtID = id;
    r.FiNummer = fi;
    r.Jaar = 2022;
    r.Soort = 1;
    r.Periode = 99;
    r.Runnummer = run;
    r.VerzendMedium = "d";
    r.Naam = "Klant " + fi;
    r.Achternaam = "Klant";
    r.ProgramID = PidVA2022;
    r.verzendStatus = VerzendViaWachtlijst;
    return ZetInZendra(r, bericht_, verslag_);
  }
  platform::TStringList bericht_, verslag_, wachtend_;
};

TEST_F(ZendraRoadTest, PlacedSentByTheModuleAcknowledgedAndAppliedAtTheNextStart) {
  ASSERT_TRUE(PlaatsVa("123456789", 1));
  ToonTeVerzendenAangiften();
  // Two fixed lines precede the messages, so one waiting message makes three lines and an emptied
  // list makes two.
  ASSERT_EQ(wachtend_.Count(), 3);
  EXPECT_EQ(wachtend_[2].substr(0, 36), "VA 2022    Klant 123456789          ");

  // The start: the module is loaded, shown (it sends what waits) and closed again.
  ASSERT_TRUE(ZendraDLL().Laden(0));
  ZendraDLL().Tonen();
  ZendraDLL().Sluiten();
  ToonTeVerzendenAangiften();
  EXPECT_EQ(wachtend_.Count(), 2);

  // The statuses are applied: on its way, waiting for the acknowledgement.
  EXPECT_TRUE(UpdateVerwerkteAangifteStatussen());
  // Klant(1) is 123456789, the second number given to MaakKlanten. This field reads 2 once the
  // message is sent and 1 once it is acknowledged.
  EXPECT_EQ(Klant(1).VaIbBedrag(1152), 2);
  EXPECT_EQ(Klant(1).VaVerzonden().Str(), Vandaag());
  EXPECT_FALSE(fs::exists(StatusMap() + "Processing.bpi"));

  // The acknowledgement comes back; at the next start the client is "Verzonden".
  EXPECT_EQ(TZendraProces::Eenmalig(prog_, {"bevestig", "8", "15022022"}), "bevestig 1");
  EXPECT_TRUE(UpdateVerwerkteAangifteStatussen());
  EXPECT_EQ(Klant(1).VaIbBedrag(1152), 1);
  EXPECT_EQ(Klant(1).VaVerzonden().Str(), "15022022");
  EXPECT_EQ(Klant(0).VaIbBedrag(1152), 0);
  EXPECT_FALSE(fs::exists(StatusMap() + "Processing.bpi"));
  // Nothing more to apply.
  EXPECT_FALSE(UpdateVerwerkteAangifteStatussen());
}

TEST_F(ZendraRoadTest, AFailedSendingAndAMessageWithoutItsFile) {
  ASSERT_TRUE(PlaatsVa("123456789", 1));
  ASSERT_TRUE(PlaatsVa("111111111", 1));
  // Only the message file goes; its waiting entry stays. Of the two entries just one can then be
  // sent, hence "verzend 1".
  fs::remove(data_ + "Verzenden/EDIfact/111111111X2201.xbrl");
  ASSERT_TRUE(LeesOpslag());
  EXPECT_EQ(TZendraProces::Eenmalig(prog_, {"verzend", "10", "16022022"}), "verzend 1");
  EXPECT_TRUE(UpdateVerwerkteAangifteStatussen());
  EXPECT_EQ(Klant(1).VaIbBedrag(1152), 3);  // "Verzending niet gelukt"
  EXPECT_EQ(Klant(0).VaIbBedrag(1152), 0);
  // The message without its file waits, with the module's reason.
  ToonTeVerzendenAangiften();
  ASSERT_EQ(wachtend_.Count(), 3);
  // The reason with its leading space is 29 characters, so this compares the end of the line
  // whatever columns come before it.
  EXPECT_EQ(wachtend_[2].substr(wachtend_[2].size() - 29), " Verzendbestand niet gevonden");
}

TEST_F(ZendraRoadTest, TheDatabaseVersionTakesTheStatusFiles) {
  SchrijfIni(prog_ + "ZENDRA.INI", "Zendra", "ZendraMode", "db");
  testsupport::SchrijfBestand(prog_ + "ZendraDb.exe", "");
  TVerzendRec r;
  r.BerichtID = "123456789X2205";
  r.FiNummer = "123456789";
  r.Jaar = 2022;
  r.Soort = 1;
  r.Periode = 99;
  r.Runnummer = 5;
  r.ProgramID = PidVA2022;
  r.verzendStatus = VerzendViaStatusBestand;
  ASSERT_TRUE(ZetInZendra(r, bericht_, verslag_));
  ASSERT_TRUE(fs::exists(data_ + "Verzenden/EDIfact/123456789X2205.sts"));
  // Code 8 brings the client straight to 1 here, where code 10 in the test above ended in 3.
  EXPECT_EQ(TZendraProces::Eenmalig(prog_, {"verzend", "8", "17022022"}), "verzend 1");
  EXPECT_FALSE(fs::exists(data_ + "Verzenden/EDIfact/123456789X2205.sts"));
  EXPECT_TRUE(UpdateVerwerkteAangifteStatussen());
  EXPECT_EQ(Klant(1).VaIbBedrag(1152), 1);
  EXPECT_EQ(Klant(1).VaVerzonden().Str(), "17022022");
}

}  // namespace
