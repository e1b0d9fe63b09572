/*
 * Runs the RSS reader against a local HTTP server and checks its callback, its messages and the
 * news window. A download test sets the server's answer, starts the reader, waits for the worker,
 * pumps the main-thread queue and only then reads the collected callbacks. The window tests skip
 * the reader: they hand items to the dialog, and an action registered beforehand drives it while
 * its modal run is going on. The fixture holds the server, the settings file, the stop flag and
 * the reader, and the reader depends on the other three.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "framework/core/TressomaIni.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/MessageDlg.h"
#include "platform/core/Download.h"
#include "platform/core/Registry.h"
#include "tests/support/TestSupport.h"
#include "tests/tools/ProefServer.h"
#include "tools/RSSReaderDlg.h"
#include "tools/core/RSSLezen.h"
#include "tools/core/RSSReader.h"

using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;

namespace {

// The title is also the last part of the link, and nothing is escaped, so a title or extra text
// must already be valid inside XML.
std::string Item(const std::string& titel, const std::string& extra = "") {
  return "<item><title>" + titel + "</title><link>https://www.quilor.nl/" + titel + "</link>" + extra + "</item>";
}
std::string Feed(const std::string& items) { return "<rss version=\"2.0\"><channel>" + items + "</channel></rss>"; }

// Members are destroyed in reverse order of declaration. The reader comes last, so it goes first,
// while the flag, the mutex and the list its callback uses still exist.
class RSSReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The application object exists before a worker hands anything over, as in the program.
    platform::Application().ProcessMessages();
    // The tests expect exact numbers of shown messages, so nothing from an earlier test may be
    // counted.
    platform::MeldingTest::Wis();
    std::filesystem::create_directories(std::filesystem::path(GeefLokaleIniNaam()).parent_path());
    ini = std::make_unique<TTressomaINI>(GeefLokaleIniNaam());
    ini->pc_SectieNaam = "Quilor2022Veltra";
    // The server gets a free port from the system at each start, so its address has to reach the
    // reader through the settings. The section here must be the one set in pc_SectieNaam.
    ini->WriteString("Quilor2022Veltra", TRSSReader::HostSleutel, server.Host());
    // The hook captures the fixture, so TearDown has to clear it before the next test builds
    // another one.
    HoofdvensterHaken().IniBestand = [this] { return ini.get(); };
    lezer = std::make_unique<TRSSReader>(&stop, [this](const std::string& titel, uint8_t code) {
      // The list is shared through this mutex, which keeps it consistent whichever thread the
      // callback runs on.
      std::lock_guard<std::mutex> s(slot);
      antwoorden.push_back({titel, code});
    });
    // The local server speaks plain HTTP without TLS.
    lezer->Schema = "http://";
    // Work handed over this way stays queued until the main thread processes messages, which is
    // why a test sees no result before Wacht.
    lezer->NaarHoofdThread = [](std::function<void()> a) { platform::QueueNaarHoofdThread(std::move(a)); };
  }
  void TearDown() override {
    // The reader goes while the settings hook is still set, so a worker that is still ending never
    // finds it empty.
    lezer.reset();
    HoofdvensterHaken() = {};
  }
  // Waits for the worker and runs what it queued.
  void Wacht() {
    // The worker must be finished first; otherwise it could queue its result after the last round
    // of messages. The repeated rounds give queued work that queues more work a chance to run too.
    lezer->WachtOpWerker();
    for (int i = 0; i < 5; ++i) platform::Application().ProcessMessages();
  }
  // Returns a copy made under the lock, so a caller can index it without holding the mutex.
  std::vector<std::pair<std::string, uint8_t>> Antwoorden() {
    std::lock_guard<std::mutex> s(slot);
    return antwoorden;
  }
  TProefServer server;
  std::unique_ptr<TTressomaINI> ini;
  std::atomic<bool> stop{false};
  std::mutex slot;
  std::vector<std::pair<std::string, uint8_t>> antwoorden;
  std::unique_ptr<TRSSReader> lezer;
};

TEST_F(RSSReaderTest, DeCodesVanDeFeedVanDeLokaleServer) {
  server.Zet({200, Feed(Item("Loonheffing 2022") + Item("Btw nieuws") + Item("Overig")), false});
  struct Geval {
    bool controleren;
    std::string filter, titel;
    uint8_t code;
    std::string terug;
  };
  // Without the check, a filled feed gives code 2 and no title. With it, the first title passing
  // the filter is compared with the known one: "btw" finds "Btw nieuws" despite the capital,
  // giving 3 against "Oud" and 0 against itself. If nothing passes, as with "pensioen", the code
  // is 3 and the known title comes back.
  for (const Geval& g : std::vector<Geval>{{false, "", "", 2, ""},
                                           {true, "", "Oud", 3, "Loonheffing 2022"},
                                           {true, "btw", "Oud", 3, "Btw nieuws"},
                                           {true, "btw", "Btw nieuws", 0, "Btw nieuws"},
                                           {true, "pensioen", "Oud", 3, "Oud"},
                                           {false, "pensioen", "", 2, ""}}) {
    SCOPED_TRACE(g.filter + "/" + g.titel);
    antwoorden.clear();
    ASSERT_TRUE(lezer->StartMetFilter(true, g.controleren, g.titel, g.filter));
    Wacht();
    ASSERT_EQ(Antwoorden().size(), 1u);
    EXPECT_EQ(Antwoorden()[0].second, g.code);
    EXPECT_EQ(Antwoorden()[0].first, g.terug);
    // The filter only marks items: all three stay in the list, even for "pensioen", which matches
    // none.
    EXPECT_EQ(lezer->Items().size(), 3u);
  }
  EXPECT_EQ(lezer->FeedAdres(), "http://" + server.Host() + "/feed");
  EXPECT_EQ(server.Paden().back(), "/feed");
  EXPECT_TRUE(Getoond().empty());

  // An empty feed: code 0.
  server.Zet({200, Feed(""), false});
  antwoorden.clear();
  lezer->Start(true, false, "");
  Wacht();
  ASSERT_EQ(Antwoorden().size(), 1u);
  EXPECT_EQ(Antwoorden()[0].second, 0);
}

TEST_F(RSSReaderTest, DeAangekondigdeVersie) {
  // The expected version is 2022.2, from the second item, although 2022.3.1 is the higher one: the
  // last announcement in the feed counts.
  server.Zet({200, Feed(Item("Update 2022.3.1 Quilor2022") + Item("Update 2022.2 Quilor2022")), false});
  EXPECT_TRUE(lezer->IsNieuwsteVersie("0"));  // nothing announced
  // The spaces around the product name must not matter, since the titles end directly after
  // "Quilor2022".
  lezer->StartMetProduct(false, true, "", "", " Quilor2022 ");
  Wacht();
  EXPECT_EQ(lezer->AangekondigdeVersie(), "2022.2");
  EXPECT_TRUE(lezer->IsNieuwsteVersie("2022.3"));
  EXPECT_FALSE(lezer->IsNieuwsteVersie("2022.1"));
  // Chosen because text order and number order differ: after "2022." the texts compare '1' with
  // '9', so 2022.9 passes as newer than 2022.10.
  server.Zet({200, Feed(Item("Update 2022.10 Quilor2022")), false});
  lezer->StartMetProduct(false, true, "", "", "Quilor2022");
  Wacht();
  // Versions compare as texts.
  EXPECT_TRUE(lezer->IsNieuwsteVersie("2022.9"));
  // A feed without an announcement keeps the last one.
  server.Zet({200, Feed(Item("Iets anders")), false});
  lezer->StartMetProduct(false, true, "", "", "Quilor2022");
  Wacht();
  EXPECT_EQ(lezer->AangekondigdeVersie(), "2022.10");
}

TEST_F(RSSReaderTest, EenMislukteDownloadMeldtZichBuitenDeControle) {
  server.Zet({404, "weg", false});
  // One answer for the one message this test expects; the two later downloads must not ask for
  // any.
  Antwoord(platform::mrOk);
  lezer->Start(true, false, "");
  Wacht();
  ASSERT_EQ(Getoond().size(), 1u);
  // rfind with position 0 looks only at the start, so a result of 0 means the text begins with
  // this.
  EXPECT_EQ(Getoond()[0].tekst.rfind("DownloadRSS() \r\nHTTP-fout 404", 0), 0u);
  EXPECT_NE(Getoond()[0].tekst.find(" \r\ntbv de RSS van http://" + server.Host() + "/feed"), std::string::npos);
  // A failed download still calls back once, with code 0, so the caller always learns that it
  // ended.
  ASSERT_EQ(Antwoorden().size(), 1u);
  EXPECT_EQ(Antwoorden()[0].second, 0);
  // In check mode: no message, code 0.
  antwoorden.clear();
  lezer->Start(true, true, "");
  Wacht();
  EXPECT_EQ(Getoond().size(), 1u);
  ASSERT_EQ(Antwoorden().size(), 1u);
  // Not a feed: no message, the parse error only in the log.
  server.Zet({200, "Fout: niets te melden", false});
  lezer->Start(true, false, "");
  Wacht();
  EXPECT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Antwoorden().back().second, 0);
}

TEST_F(RSSReaderTest, EenServerDieNooitAntwoordtEnEenStopTijdensDeDownload) {
  // The server keeps the first connection until it is destroyed and accepts no other meanwhile.
  // The later downloads of this test connect but wait unaccepted, so they get no answer either.
  server.Zet({200, "", true});
  lezer->TijdslimietMs = 300;
  Antwoord(platform::mrOk);
  lezer->Start(true, false, "");
  EXPECT_TRUE(lezer->Bezig());
  EXPECT_FALSE(lezer->Start(true, false, ""));  // one download at a time
  Wacht();
  EXPECT_FALSE(lezer->Bezig());
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst.rfind("DownloadRSS() \r\nGeen antwoord binnen", 0), 0u);
  ASSERT_EQ(Antwoorden().size(), 1u);

  // The stop flag set while the download waits: no callback, no message.
  lezer->TijdslimietMs = 30000;
  antwoorden.clear();
  lezer->Start(true, false, "");
  // Gives the worker time to get into its wait, so the flag interrupts a running download and not
  // one about to start.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  auto begin = std::chrono::steady_clock::now();
  stop = true;
  Wacht();
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(20));  // well before the 30-second limit
  EXPECT_TRUE(Antwoorden().empty());
  EXPECT_EQ(Getoond().size(), 1u);

  // Released while downloading: the worker ends with it.
  stop = false;
  // The flag is down again, so this time only the destruction of the reader can end the download
  // before its 30 seconds.
  lezer->Start(true, false, "");
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  lezer.reset();
  EXPECT_TRUE(Antwoorden().empty());
}

TEST_F(RSSReaderTest, DeNieuwsdialoogToontAlleenDeDoorgelatenItems) {
  // The last field, Gefilterd, is true for items that pass the filter, so "Twee" is the one left
  // out.
  std::vector<TRSSData> items{{"19 dec 2021", "Een", "https://a", true},
                              {"", "Twee", "https://b", false},
                              {"20 dec 2021", "Drie", "https://c", true}};
  auto* dlg = platform::Create<TRSSReaderDlg>(nullptr);
  EXPECT_EQ(dlg->Caption(), "Belastingadvies & Accountancy nieuws");
  EXPECT_FALSE(dlg->bLeesVerder->Enabled());
  platform::ModaalTest::Actie([&](platform::TCustomForm&) {
    EXPECT_EQ(dlg->LV1->RowCount(), 2);
    // Cells takes the column first: column 0 has the title behind a space, column 1 the date.
    // "Drie" is on row 1 because hidden items take no row.
    EXPECT_EQ(dlg->LV1->Cells(0, 1), " Drie");
    EXPECT_EQ(dlg->LV1->Cells(1, 1), "20 dec 2021");
    // The one-shot timer of the showing selects the first line.
    for (int i = 0; i < 500 && dlg->FocusTimer->Enabled(); ++i) {
      // At most 500 rounds of 10 ms, five seconds. The timer can fire only when messages are
      // processed here, because this action holds up the modal loop.
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      platform::Application().ProcessAlleBerichten();
    }
    ASSERT_FALSE(dlg->FocusTimer->Enabled());
    EXPECT_EQ(dlg->LV1->Row(), 0);
    EXPECT_EQ(dlg->StatusBar1->Caption(), "https://a");
    EXPECT_TRUE(dlg->bLeesVerder->Enabled());
    dlg->KiesRegel(1);
    EXPECT_EQ(dlg->StatusBar1->Caption(), "https://c");
    EXPECT_TRUE(dlg->bLeesVerder->Enabled());
    dlg->LV1->SetRow(0);
    dlg->LV1->VerwerkMouseWheel({}, -120, {});  // towards the user: one line down
    EXPECT_EQ(dlg->LV1->Row(), 1);
    dlg->LV1->VerwerkMouseWheel({}, -120, {});  // not beyond the last line
    EXPECT_EQ(dlg->LV1->Row(), 1);
    dlg->LV1->VerwerkMouseWheel({}, 120, {});
    EXPECT_EQ(dlg->LV1->Row(), 0);
    dlg->bSluiten->Click();
  });
  dlg->ToonBerichten(items);
  // Shows that the action was used up; without this its expectations could be skipped unnoticed if
  // the window never opened.
  EXPECT_EQ(platform::ModaalTest::OpenActies(), 0);
  // None passes: nothing shown (the strict hook would fail an unexpected modal run).
  items[0].Gefilterd = items[2].Gefilterd = false;
  dlg->ToonBerichten(items);
  EXPECT_TRUE(dlg->Regels().empty());
  dlg->Free();
}

TEST_F(RSSReaderTest, ADownloadOverTheBoundIsRefusedWithItsReason) {
  const size_t grens = static_cast<size_t>(platform::MaxDownloadBytes);
  // Each size is sent with and without Content-Length. Without it the size is known only by
  // counting what arrives, and both ways must end alike. The bound itself is still accepted; one
  // byte more is refused.
  const struct {
    size_t grootte;
    bool zonderLengte, goed;
  } gevallen[] = {{grens, false, true},         {grens, true, true},
                  {grens + 1, false, false},    {grens + 1, true, false},
                  {50 * 1024 * 1024, false, false}, {50 * 1024 * 1024, true, false}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.grootte) + (g.zonderLengte ? " without length" : " with length"));
    server.Zet({200, std::string(g.grootte, 'x'), false, g.zonderLengte});
    // Starts filled, so an empty text after a refusal proves that the call cleared it.
    std::string inhoud = "oud", reden;
    EXPECT_EQ(platform::HaalUrlOp("http://" + server.Host() + "/feed", 20000, {}, inhoud, reden), g.goed);
    if (g.goed) {
      EXPECT_EQ(inhoud.size(), g.grootte);
      EXPECT_EQ(reden, "");
    } else {
      EXPECT_EQ(inhoud, "");
      EXPECT_EQ(reden, "Download groter dan 4 MB");
    }
  }
  // The feed reader reports it as any failed download.
  server.Zet({200, std::string(grens + 1, '<'), false, true});
  Antwoord(platform::mrOk);
  lezer->Start(true, false, "");
  Wacht();
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_NE(Getoond()[0].tekst.find("Download groter dan 4 MB"), std::string::npos) << Getoond()[0].tekst;
}

TEST_F(RSSReaderTest, OnlyHttpAndHttpsLinksOfTheFeedOpenOthersAreShownAsText) {
  // The browser of the registry stand-in: a script that notes its argument.
  const std::string map = testsupport::NieuweMap("rssbrowser");
  const std::string script = map + "/browser.sh";
  testsupport::SchrijfBestand(script, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + map + "/uit'\n");
  ::chmod(script.c_str(), 0755);
  platform::TRegistry reg;
  reg.RootKey = platform::TRootKey::HKEY_CLASSES_ROOT;
  ASSERT_TRUE(reg.OpenKey("\\http\\shell\\open\\command", true));
  // The value without a name holds the open command, with %1 standing for the link. It is deleted
  // at the end so that no later test starts the script.
  reg.WriteString("", "\"" + script + "\" \"%1\"");
  const struct {
    const char* link;
    bool web;
  } gevallen[] = {{"file:///home/kantoor/.ssh/id_rsa", false}, {"smb://server/deel/start.exe", false},
                  {"/usr/bin/xterm", false}, {"javascript:alert(1)", false}, {"ms-settings:", false},
                  {"HTTPS://www.quilor.nl/b", true}, {"http://www.quilor.nl/a", true}};
  std::string items;
  for (const auto& g : gevallen) items += "<item><title>T</title><link>" + std::string(g.link) + "</link></item>";
  std::vector<TRSSData> gelezen;
  std::string versie, fout;
  // Empty filters let every item pass, so row i of the window matches case i of the table.
  ASSERT_TRUE(LeesRSS(Feed(items), "", "", gelezen, versie, fout)) << fout;
  auto* dlg = platform::Create<TRSSReaderDlg>(nullptr);
  platform::ModaalTest::Actie([&](platform::TCustomForm&) {
    for (int i = 0; i < static_cast<int>(std::size(gevallen)); ++i) {
      SCOPED_TRACE(gevallen[i].link);
      dlg->LV1->SetRow(i);
      dlg->KiesRegel(i);
      EXPECT_EQ(dlg->StatusBar1->Caption(), gevallen[i].link);
      EXPECT_EQ(dlg->bLeesVerder->Enabled(), gevallen[i].web);
      // Called directly, also when the button is disabled, so the method itself has to refuse the
      // other links.
      dlg->LeesVerder();
    }
    dlg->bSluiten->Click();
  });
  dlg->ToonBerichten(gelezen);
  dlg->Free();
  std::string uit;
  for (int i = 0; i < 100 && std::count(uit.begin(), uit.end(), '\n') < 2; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    uit = testsupport::LeesBestand(map + "/uit");
  }
  // Two lines are enough to end the loop above; this extra wait lets a wrongly opened third link
  // show up as well.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // The two browsers run side by side: their lines come in either order.
  std::vector<std::string> geopend;
  std::istringstream regels(testsupport::LeesBestand(map + "/uit"));
  for (std::string r; std::getline(regels, r);) geopend.push_back(r);
  // Capitals sort before small letters, so the HTTPS line comes first whichever browser wrote
  // first.
  std::sort(geopend.begin(), geopend.end());
  EXPECT_EQ(geopend, (std::vector<std::string>{"HTTPS://www.quilor.nl/b", "http://www.quilor.nl/a"}));
  reg.DeleteValue("");
}

}  // namespace
