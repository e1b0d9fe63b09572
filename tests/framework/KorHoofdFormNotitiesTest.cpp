/*
 * Checks what the main window manages besides navigation: page notes in a file or stream, warning
 * and marking levels, the error log, the helpdesk mail and the news reader. The fixture swaps in a
 * reader that answers from its own thread, steered and observed through the shared state in
 * `lezer`. Its answer reaches the window through the message loop and a timer, so those tests let
 * the loop run before they look. Addresses meant for the desktop go to a small script that writes
 * them to a file, which is then polled.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/Foutmelding.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/KorIOStream.h"
#include "framework/core/Naslag.h"
#include "framework/KorHoofdForm.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/MessageDlg.h"
#include "platform/core/Files.h"
#include "platform/core/Shell.h"
#include "tests/framework/TestHoofdvenster.h"

using namespace testhoofd;
using platform::MeldingTest::Antwoord;
using platform::MeldingTest::Getoond;

namespace {

// A main window with a notes button and warnings collected from a table.
class TNotitieHoofd : public TTestHoofd {
 public:
  // Both buttons are plain panels. Assigning NotitieKnop is what switches the notes on; with a
  // null button the window neither reads nor writes them.
  explicit TNotitieHoofd(platform::TComponent* owner) : TTestHoofd(owner) {
    knop = platform::Create<platform::TPanel>(this);
    knop->SetParent(this);
    NotitieKnop = knop;
    waarschuwing = platform::Create<platform::TPanel>(this);
    waarschuwing->SetParent(this);
    WaarschuwingKnop = waarschuwing;
  }
  // One warning: `toc` is the contents index of its page, and `item` is 0 when it concerns the
  // page as a whole.
  struct TW {
    int32_t niveau;
    std::string tekst;
    int32_t toc;
    int32_t item;
  };
  // Hands over the table again at each collection, so a test fills `te` first and then refreshes
  // the window.
  void VerzamelWaarschuwingen() override {
    for (const TW& w : te)
      PaginaWaarschuwingen->VoegToe(w.niveau, w.tekst, w.toc, "", w.item);
  }
  std::vector<TW> te;
  platform::TPanel* knop = nullptr;
  platform::TPanel* waarschuwing = nullptr;
};

// Both transfers succeed without doing anything; the items stay in memory, where they can be
// written and then read back.
class TTestStroom : public TKorIOStream {
 public:
  bool WriteAll() override { return true; }
  bool ReadAll() override { return true; }
};

// The news reader of the tests: a start answers on a thread of its own.
struct TLezerStaat {
  // The counter and the busy flag are atomic because the flag is written by the worker while the
  // test polls it. The plain fields rely on order instead: the answer is set before a start, and
  // the received values are stored before the thread exists.
  std::atomic<int> starts{0};
  std::atomic<bool> bezig{false};
  std::string titel, filter, product;
  bool controleren = false;
  // The answer code. In the tests below 0 shows nothing, 1 shows news without a caption, 3 shows
  // it as "RSS Productservice" and also stores the title, and 4 reports a failed connection.
  uint8_t antwoord = 2;
  std::string antwoordTitel = "Nieuws van vandaag";
  std::vector<std::string> getoond;  // the captions of ToonBerichten
  bool nieuwste = true;
};

class TProefLezer : public TKorRSSLezer {
 public:
  TProefLezer(TLezerStaat& s, TResultaat r) : s_(s), r_(std::move(r)) {}
  // Waits for the worker, which still uses the callback and the shared state; destroying a
  // std::thread that is still joinable would end the program.
  ~TProefLezer() override {
    if (t_.joinable()) t_.join();
  }
  // The shorter starts pass empty strings for what they lack, so a test sees an empty filter or
  // product when the window chose a shorter form.
  bool Start(bool tonen, bool controleren, const std::string& titel) override {
    return StartMetProduct(tonen, controleren, titel, "", "");
  }
  bool StartMetFilter(bool tonen, bool controleren, const std::string& titel, const std::string& filter) override {
    return StartMetProduct(tonen, controleren, titel, filter, "");
  }
  bool StartMetProduct(bool, bool controleren, const std::string& titel, const std::string& filter,
                       const std::string& product) override {
    // A second start first waits for the previous run, because assigning to a std::thread that is
    // still joinable ends the program.
    if (t_.joinable()) t_.join();
    ++s_.starts;
    s_.titel = titel;
    s_.filter = filter;
    s_.product = product;
    s_.controleren = controleren;
    // Set before the thread starts, so a caller that polls after the start never finds the reader
    // idle too early.
    s_.bezig = true;
    t_ = std::thread([this] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      r_(s_.antwoordTitel, s_.antwoord);
      // The reader stays busy for a while after answering, so having an answer and being finished
      // are two separate moments.
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      s_.bezig = false;
    });
    return true;
  }
  bool IsNieuwsteVersie(const std::string&) const override { return s_.nieuwste; }
  bool Bezig() const override { return s_.bezig; }
  std::string FeedAdres() const override { return "https://nieuws.test/feed"; }
  void ToonBerichten(platform::TComponent*, const std::string& caption) override { s_.getoond.push_back(caption); }

 private:
  // Refers to the fixture's member, which therefore has to outlive the reader.
  TLezerStaat& s_;
  TResultaat r_;
  std::thread t_;
};

// A script standing in for the desktop's opener: it writes its argument to `uit`.
std::string Opener(const std::string& map, const std::string& uit) {
  std::string pad = map + "/opener.sh";
  // The address is an argument of printf and not its format, so the percent codes in it stay as
  // they are. The closing newline tells the waiting side that the line is complete, and the script
  // appends, so a reused file must be removed first.
  testsupport::SchrijfBestand(pad, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + uit + "'\n");
  std::filesystem::permissions(pad, std::filesystem::perms::owner_all);
  return pad;
}

// Polls up to 200 times with 20 ms between, about four seconds, until the text ends in a newline.
// After that it returns what is there, possibly nothing, so the caller has to check.
std::string WachtOpBestand(const std::string& pad) {
  for (int i = 0; i < 200; ++i) {
    std::string s = testsupport::LeesBestand(pad);
    if (!s.empty() && s.back() == '\n') return s;
    platform::Slaap(20);
  }
  return testsupport::LeesBestand(pad);
}

class KorHoofdFormNotitiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    logboek.clear();
    platform::MeldingTest::Wis();
    // News mode 0 keeps the start of the window from starting the reader, so the counter begins at
    // zero.
    ZetInstellingen("[Quilor2022Veltra]\r\nVersie=22.3.1\r\nRSS Productservice mode=0\r\n");
    HoofdvensterHaken().ResultatenVenster = [](const platform::TStringList&, const std::string&) {};
    // Must be set before the window exists. The stop flag is ignored: this reader simply runs to
    // its end.
    HoofdvensterHaken().MaakRssLezer = [this](const std::atomic<bool>*, TKorRSSLezer::TResultaat r) {
      return std::unique_ptr<TKorRSSLezer>(std::make_unique<TProefLezer>(lezer, std::move(r)));
    };
    map = testsupport::NieuweMap("notities");
    h = platform::Create<TNotitieHoofd>(nullptr);
    // Drops messages shown while the window was being created, so the tests count only their own.
    platform::MeldingTest::Wis();
  }
  void TearDown() override {
    // Releasing the window waits for a running worker, while `lezer` and the hooks still exist.
    if (h) h->Free();
    h = nullptr;
    HuidigBestand.clear();
    HoofdvensterHaken() = {};
    platform::ZetOpener("");
  }
  // Lets the message loop run until `klaar` or five seconds pass.
  template <class F>
  void LaatLopen(F klaar) {
    // Running out of time is not reported here; the check after the call has to fail in that case.
    for (int i = 0; i < 500 && !klaar(); ++i) {
      platform::Application().ProcessMessages();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  // The marker keeps a page without a note apart from a page whose note is empty.
  std::string Notitie(int sub, int pagina) {
    platform::TStringList regels;
    return h->Sub(sub)->GeefPaginaNotitie(pagina, regels) ? regels.Text() : "<geen>";
  }
  TLezerStaat lezer;
  std::string map;
  TNotitieHoofd* h = nullptr;
};

TEST_F(KorHoofdFormNotitiesTest, DeNotitiesGaanByteVoorByteHeenEnTerugMetHetBlokVanEenNooitGemaaktScherm) {
  HuidigBestand = map + "/Jansen";
  // A block is a subform title, a page title, the note lines and a line with one form feed. The
  // last block names a subform this window does not have; its lines are kept in NotitieRegels and
  // written after the known ones, which gives the same bytes again.
  const std::string inhoud =
      "Sub Een\r\nEerste\r\nregel een\r\n\r\nregel drie\r\n\f\r\n"
      "Sub Twee\r\nDerde\r\ntwee-drie\r\n\f\r\n"
      "VA IB\r\nAlgemeen\r\nvan een scherm dat nooit gemaakt werd\r\n\f\r\n";
  testsupport::SchrijfBestand(HuidigBestand + ".X22Q", inhoud);
  h->NaOpenenSubForms();
  EXPECT_EQ(Notitie(0, 0), "regel een\r\n\r\nregel drie\r\n");
  EXPECT_EQ(Notitie(1, 2), "twee-drie\r\n");
  EXPECT_EQ(Notitie(0, 1), "<geen>");
  EXPECT_EQ(h->NotitieRegels.Text(), "VA IB\r\nAlgemeen\r\nvan een scherm dat nooit gemaakt werd\r\n\f\r\n");
  h->SchrijfNotities();
  EXPECT_EQ(testsupport::LeesBestand(HuidigBestand + ".X22Q"), inhoud);

  // The same lines as string items of a document stream.
  TTestStroom stroom;
  h->SchrijfNotitiesNaarStream(stroom);
  // An item of another kind behind the notes: reading has to stop at it and leave it as the
  // current item, so the next reader finds it.
  stroom.WriteInteger(7);
  h->WisNotities();
  EXPECT_EQ(Notitie(0, 0), "<geen>");
  ASSERT_TRUE(stroom.First());
  h->LeesNotitiesUitStream(stroom);
  EXPECT_EQ(stroom.ItemType(), TKorIOStream::ItemInteger);
  // Reading the stream only puts the lines in waiting; this hands out the blocks of the named
  // subform, and those of "Sub Een" stay behind until the later call.
  h->VoorzieVanNotities("Sub Twee");
  EXPECT_EQ(Notitie(0, 0), "<geen>");
  EXPECT_EQ(Notitie(1, 2), "twee-drie\r\n");
  h->VoorzieVanNotities("");
  EXPECT_EQ(Notitie(0, 0), "regel een\r\n\r\nregel drie\r\n");
}

TEST_F(KorHoofdFormNotitiesTest, EenGetalAlsPaginasleutelEenVerdwenenPaginaEnEenFormFeedInDeNotitie) {
  HuidigBestand = map + "/Pietersen";
  // " 1 " is a page number counted from zero with spaces around it, so it means "Tweede". "Vierde"
  // and 7 point to no page of a known subform; those notes are dropped and not kept in waiting.
  testsupport::SchrijfBestand(HuidigBestand + ".X22Q",
                              "Sub Een\r\n 1 \r\noud bestand\r\n\f\r\n"
                              "Sub Een\r\nVierde\r\nweg\r\n\f\r\n"
                              "Sub Twee\r\n7\r\nook weg\r\n\f\r\n");
  h->NaOpenenSubForms();
  EXPECT_EQ(Notitie(0, 1), "oud bestand\r\n");
  EXPECT_TRUE(h->NotitieRegels.Empty());

  // A line of one form feed would end the block early: the character goes.
  platform::TStringList regels;
  // The lone form feed leaves an empty line and the one inside a word disappears, so "na\fdien"
  // comes back as "nadien".
  regels.SetText("voor\r\n\f\r\nna\fdien");
  h->Sub(0)->KoppelPaginaNotitie(0, regels);
  // The block that was read with a number as its key is written with the page title from now on.
  h->SchrijfNotities();
  EXPECT_EQ(testsupport::LeesBestand(HuidigBestand + ".X22Q"),
            "Sub Een\r\nEerste\r\nvoor\r\n\r\nnadien\r\n\f\r\nSub Een\r\nTweede\r\noud bestand\r\n\f\r\n");
  h->WisNotities();
  h->NaOpenenSubForms();
  EXPECT_EQ(Notitie(0, 0), "voor\r\n\r\nnadien\r\n");

  // Without a notes button nothing is read or written.
  h->NotitieKnop = nullptr;
  // Removed first, so finding the file again would prove that something was written.
  std::filesystem::remove(HuidigBestand + ".X22Q");
  h->SchrijfNotities();
  EXPECT_FALSE(std::filesystem::exists(HuidigBestand + ".X22Q"));
}

TEST_F(KorHoofdFormNotitiesTest, EenOnleesbaarOfOnschrijfbaarNotitiebestandWordtGemeld) {
  // The folder "map-weg" is never made, so opening the file for writing fails.
  HuidigBestand = map + "/map-weg/Klaas";
  Antwoord(platform::mrOk);
  h->SchrijfNotities();
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst.rfind("Fout bij opslaan notities:\n\r", 0), 0u);
  EXPECT_EQ(Getoond()[0].soort, platform::mtError);
}

TEST_F(KorHoofdFormNotitiesTest, DeNiveausVanDeInhoudEnDeWaarschuwingsknop) {
  // Contents: 0 Sub Een, 1-3 its pages, 4 Sub Twee, 5-7 its pages.
  ASSERT_EQ(h->TocLijst->Count(), 8);
  h->Sub(0)->ongeldig = {2};
  // A page's level is the highest of its warnings with item 0, and its item level the highest of
  // the others: entry 1 gets 8 from 7 and 8, and 9 from 9 and 2. Entry 3 gets 10 because its page
  // is invalid, and entry 5 takes 6 from its own mark.
  h->te = {{7, "opmerking", 1, 0}, {8, "waarschuwing", 1, 0}, {9, "fout in veld", 1, 1201},
           {2, "informatie", 1, 1201}, {5, "laag", 2, 0}, {9, "elders", 6, 0}};
  h->PaginaMarkeringen->VoegToe(6, "eigen", 5);
  std::vector<std::pair<int32_t, std::string>> knop;
  h->OpWaarschuwingKnop = [&](int32_t n, const std::string& t) { knop.push_back({n, t}); };
  int gebeurd = 0;
  h->OpGebeurtenis = [&](int32_t, int32_t) { ++gebeurd; };
  // Set directly, without navigating, so only the refresh below takes effect.
  h->HuidigeToc = 1;
  h->Verversen();
  EXPECT_EQ(gebeurd, 1);
  struct Niveaus {
    int toc, pagina, item;
  };
  for (const Niveaus& n : std::vector<Niveaus>{{1, 8, 9}, {2, 5, 0}, {3, 10, 0}, {5, 6, 0}, {6, 9, 0}, {7, 0, 0}}) {
    SCOPED_TRACE(n.toc);
    EXPECT_EQ(h->TocLijst->GetTocRec(n.toc)->PaginaNiveau, n.pagina);
    EXPECT_EQ(h->TocLijst->GetTocRec(n.toc)->ItemNiveau, n.item);
  }
  std::string tekst;
  // Item 0 gives just the page's own warnings, in the order they were added and without a line end
  // after the last.
  h->GeefWaarschuwingTekst(0, tekst);
  EXPECT_EQ(tekst, "opmerking\r\nwaarschuwing");

  // With an item number the button shows the highest level, 9, together with the texts of all
  // warnings of that item, also the one of level 2. The button moves to the holder of the current
  // page.
  h->ToonWaarschuwingKnop(1201);
  EXPECT_TRUE(h->waarschuwing->Visible());
  EXPECT_EQ(h->waarschuwing->Parent(), h->Sub(0)->GeefPaginaHouder());
  ASSERT_EQ(knop.size(), 1u);
  EXPECT_EQ(knop[0], std::make_pair(9, std::string("fout in veld\r\ninformatie")));
  h->HuidigeToc = 2;  // level 5: hidden
  h->ToonWaarschuwingKnop(0);
  EXPECT_FALSE(h->waarschuwing->Visible());
  h->HuidigeToc = 5;  // the own mark of level 6
  h->ToonWaarschuwingKnop(0);
  EXPECT_TRUE(h->waarschuwing->Visible());
  EXPECT_EQ(knop.back(), std::make_pair(6, std::string("eigen")));
}

TEST_F(KorHoofdFormNotitiesTest, PaginamarkeringenPerInhoudsregel) {
  h->HuidigeToc = 2;
  h->ZetPaginaMarkering(8, "twee");
  h->HuidigeToc = 3;
  h->ZetPaginaMarkering(7, "drie");
  // A contents line holds one mark, so this replaces level 7 and the count stays at 2.
  h->ZetPaginaMarkering(9, "drie opnieuw");
  EXPECT_EQ(h->PaginaMarkeringen->Count(), 2);
  int32_t niveau = 0;
  std::string tekst;
  EXPECT_TRUE(h->GeefPaginaMarkeringOpNaam("Sub Een", "Derde", niveau, tekst));
  EXPECT_EQ(niveau, 9);
  EXPECT_EQ(tekst, "drie opnieuw");
  // Level 0 removes the mark of the current line only. A failed lookup afterwards also resets the
  // level to 0, so an old value does not linger in the caller's variable.
  h->ZetPaginaMarkering(0, "");
  EXPECT_FALSE(h->GeefPaginaMarkeringOpNaam("Sub Een", "Derde", niveau, tekst));
  EXPECT_EQ(niveau, 0);
  EXPECT_TRUE(h->GeefPaginaMarkering(2, niveau, tekst));
  EXPECT_EQ(tekst, "twee");
  EXPECT_FALSE(h->GeefPaginaMarkeringOpNaam("Sub Drie", "Eerste", niveau, tekst));
  EXPECT_FALSE(h->GeefPaginaMarkeringOpNaam("Sub Een", "Vierde", niveau, tekst));
}

TEST_F(KorHoofdFormNotitiesTest, DeNotitieVanDeHuidigePagina) {
  std::vector<std::string> geopend;
  HoofdvensterHaken().BewerkNotitie = [&](bool uitgebreid, const std::string& s, const std::string& p) {
    geopend.push_back((uitgebreid ? "U " : "") + s + "/" + p);
  };
  // The class name in the call bypasses overrides, so the framework's own method runs.
  h->TKorHoofdForm::Notitie();
  ASSERT_EQ(geopend.size(), 1u);
  EXPECT_EQ(geopend[0], "Sub Een/Eerste");
  platform::TStringList regels;
  regels.SetText("een\r\ntwee");
  // Takes no page number: the note goes to the current page, here the first of "Sub Een". The hint
  // returns it with a line end added after the last line.
  h->Sub(0)->ZetPaginaNotitie(regels);
  std::string hint;
  bool heeft = false;
  h->NotitieHint(hint, heeft);
  EXPECT_TRUE(heeft);
  EXPECT_EQ(hint, "een\r\ntwee\r\n");
  // The lookup also accepts the component name with its underscore and ignores upper and lower
  // case.
  EXPECT_TRUE(h->GeefNotitieOpNaam("Sub_Een", "eerste", regels));
  // Spaces, tabs and line ends do not count as visible, but a byte such as 0xA0 does, although it
  // can look like a space.
  for (const auto& [t, zichtbaar] : std::vector<std::pair<std::string, bool>>{
           {"", false}, {" \t\r\n", false}, {"\x01 a", true}, {"\xA0", true}})
    EXPECT_EQ(TKorHoofdForm::HeeftZichtbaarTeken(t), zichtbaar) << t;
  h->NotitieKnop = nullptr;
  h->TKorHoofdForm::Notitie();
  EXPECT_EQ(geopend.size(), 1u);
}

TEST_F(KorHoofdFormNotitiesTest, DeFoutmeldingenNieuwsteEerst) {
  const std::string log = GeefLogNaam();
  std::filesystem::remove(log);
  platform::TStringList lijst;
  h->FoutmeldingenLijst(lijst);
  EXPECT_TRUE(lijst.Empty());
  // The entries differ in their endings on purpose: one blank line, several with spaces in one,
  // and none at the end of the file. The list gives each entry exactly one blank line and puts the
  // last one first.
  testsupport::SchrijfBestand(log,
                              "01-01-2022 10:00:00 Quilor 1\r\neerste fout\r\n\r\n"
                              "02-01-2022 11:00:00 Quilor 1\r\ntweede fout\r\nregel twee\r\n\r\n  \r\n"
                              "03-01-2022 12:00:00 Quilor 1\r\nderde fout");
  h->FoutmeldingenLijst(lijst);
  EXPECT_EQ(lijst.Text(),
            "FOUTMELDINGEN\r\n"
            "03-01-2022 12:00:00 Quilor 1\r\nderde fout\r\n\r\n"
            "02-01-2022 11:00:00 Quilor 1\r\ntweede fout\r\nregel twee\r\n\r\n"
            "01-01-2022 10:00:00 Quilor 1\r\neerste fout\r\n\r\n");

  // Shown in the results window under the log's file name.
  std::string caption;
  // Queued beforehand, because the results window is modal and would otherwise not be closed.
  platform::ModaalTest::Actie([&](platform::TCustomForm& f) {
    caption = f.Caption();
    f.SetModalResult(platform::mrOk);
  });
  h->ToonFoutmeldingen();
  EXPECT_EQ(caption, std::filesystem::path(log).filename().string());
  std::filesystem::remove(log);
}

TEST_F(KorHoofdFormNotitiesTest, DeHelpdeskmailTotPrecies2000TekensEnDaarboven) {
  std::filesystem::remove(GeefLogNaam());
  const std::string uit = map + "/mail";
  platform::ZetOpener(Opener(map, uit));
  ASSERT_TRUE(h->MailHelpDesk(nullptr));
  std::string basis = WachtOpBestand(uit);
  ASSERT_FALSE(basis.empty());
  basis.pop_back();
  // Without this the next wait would return at once with the old address.
  std::filesystem::remove(uit);
  const std::string kop = "mailto:servicedesk@quilor.nl?Subject=Quilor2022Veltra 22.3.1&Body=%0D%0A%0D%0A%0D%0A%0D%0A";
  EXPECT_EQ(basis.rfind(kop, 0), 0u);
  EXPECT_NE(basis.find("%0D%0AApplicatie%3A%20Quilor2022%20Veltra%20versie%2022%2E3%2E1%0D%0A"), std::string::npos);
  EXPECT_EQ(basis.compare(basis.size() - 6, 6, "%0D%0A"), 0);
  // The address as built starts "Mailto: ": one character more than handed over.
  const size_t lengte = basis.size() + 1;
  // The extra line is enclosed by two encoded line ends of six characters each, 12 together; the
  // check leaves room for more than ten filler characters below the limit of 2000.
  ASSERT_LT(lengte + 12 + 10, 2000u);

  for (size_t doel : {size_t(2000), size_t(2001)}) {
    SCOPED_TRACE(doel);
    platform::TStringList extra;
    // The filler brings the address to exactly the wanted length: if the base counted 300, that
    // would be 2000 - 300 - 12 = 1688 characters. At 2000 it stays whole; at 2001 the final
    // encoded line end is cut off, which leaves 1995.
    extra.Add(std::string(doel - lengte - 12, 'x'));
    ASSERT_TRUE(h->MailHelpDesk(&extra));
    std::string adres = WachtOpBestand(uit);
    adres.pop_back();
    std::filesystem::remove(uit);
    if (doel == 2000) {
      EXPECT_EQ(adres.size() + 1, 2000u);
      EXPECT_EQ(adres, basis + "%0D%0A" + extra[0] + "%0D%0A");
    } else {
      // Cut before the last line end that starts at or before position 2001.
      EXPECT_EQ(adres, basis + "%0D%0A" + extra[0]);
    }
  }
}

TEST_F(KorHoofdFormNotitiesTest, EenNieuwereVersieVraagtEerstEnEenFoutStartGeenMail) {
  const std::string uit = map + "/mail";
  platform::ZetOpener(Opener(map, uit));
  lezer.nieuwste = false;
  // Declining the question ends the call with false before the opener is used; the missing output
  // file at the end confirms it.
  Antwoord(platform::mrNo);
  EXPECT_FALSE(h->MailHelpDesk(nullptr));
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst.rfind("Uw huidige versie (22.3.1) is NIET de nieuwste versie.\r\n", 0), 0u);
  EXPECT_EQ(Getoond()[0].knoppen, platform::mbYesNo);
  EXPECT_EQ(Getoond()[0].titel, "Helpdesk e-mailen");
  EXPECT_EQ(Getoond()[0].standaardKnop, platform::mbNo);
  lezer.nieuwste = true;
  // There is no script at this path, so starting the mail fails and the second message appears.
  platform::ZetOpener(map + "/geen-opener");
  Antwoord(platform::mrOk);
  EXPECT_FALSE(h->MailHelpDesk(nullptr));
  ASSERT_EQ(Getoond().size(), 2u);
  EXPECT_EQ(Getoond()[1].tekst.rfind("Fout in MailHelpDesk: %0D%0A", 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(uit));
}

TEST_F(KorHoofdFormNotitiesTest, HetNieuwsKomtVanDeWerkerViaDeTimerEnWachtOpEenModaleDialoog) {
  std::string namen;
  h->GeefProgrammaNamen(namen);
  EXPECT_EQ(namen, "Quilor2022 ;Quilor2022;Zendra;Zendra");
  // At start-up with news mode 0 nothing was started.
  EXPECT_EQ(lezer.starts, 0);
  h->ShowRSSProductService(true, true);
  EXPECT_EQ(lezer.starts, 0);

  h->RssModus = 2;
  // The stored title goes along with the start as the last news known; the answer then replaces it
  // in the settings.
  h->IniBestand().WriteString("Quilor2022Veltra", "RSS Titel", "Oud nieuws");
  lezer.antwoord = 3;
  h->ShowRSSProductService(true, true);
  EXPECT_EQ(lezer.titel, "Oud nieuws");
  EXPECT_EQ(lezer.filter, namen);
  EXPECT_EQ(RssAdres, "https://nieuws.test/feed");

  // A modal dialog is open meanwhile: the timer waits for it.
  auto* dlg = platform::Create<platform::TForm>(nullptr);
  platform::ModaalTest::Actie([&](platform::TCustomForm& f) {
    // Waits until the answer has switched the timer on and the worker is done, so that only the
    // open dialog can still hold the news back.
    LaatLopen([&] { return h->RssTimer->Enabled() && !lezer.bezig; });
    // About 300 ms of extra messages give the timer time to fire; it must stay enabled and show
    // nothing.
    for (int i = 0; i < 30; ++i) {
      platform::Application().ProcessMessages();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(lezer.getoond.empty());
    EXPECT_TRUE(h->RssTimer->Enabled());
    f.SetModalResult(platform::mrOk);
  });
  dlg->ShowModal();
  dlg->Free();
  LaatLopen([&] { return !lezer.getoond.empty(); });
  ASSERT_EQ(lezer.getoond.size(), 1u);
  EXPECT_EQ(lezer.getoond[0], "RSS Productservice");
  EXPECT_FALSE(h->RssTimer->Enabled());
  EXPECT_EQ(h->IniBestand().ReadString("Quilor2022Veltra", "RSS Titel", ""), "Nieuws van vandaag");

  // Plain news (code 1) keeps the dialog's caption; code 0 shows nothing.
  for (uint8_t code : {uint8_t(1), uint8_t(0)}) {
    lezer.antwoord = code;
    h->ShowRSSProductService(false, false);
    EXPECT_FALSE(lezer.controleren);
    // The busy flag is already set when the start returns, so this wait does not end before the
    // worker has run.
    LaatLopen([&] { return !lezer.bezig && !h->RssTimer->Enabled(); });
  }
  // One from the earlier code 3 and one from code 1; code 0 added none.
  ASSERT_EQ(lezer.getoond.size(), 2u);
  EXPECT_EQ(lezer.getoond[1], "");
}

TEST_F(KorHoofdFormNotitiesTest, ZonderVerbindingNoemtDeMeldingHetFeedadres) {
  const std::string uit = map + "/geopend";
  platform::ZetOpener(Opener(map, uit));
  h->RssModus = 1;
  lezer.antwoord = 4;
  Antwoord(platform::mrOk);
  h->ShowRSSProductServicePlus(true, true, "Quilor2022");
  // This form passes a product and leaves the filter empty, where the other one passed the program
  // names as the filter.
  EXPECT_EQ(lezer.product, "Quilor2022");
  EXPECT_EQ(lezer.filter, "");
  LaatLopen([&] { return !Getoond().empty(); });
  ASSERT_EQ(Getoond().size(), 1u);
  EXPECT_EQ(Getoond()[0].tekst, "Kan geen verbinding leggen met https://nieuws.test/feed tbv de RSS-berichten.");
  // The answer OK also hands the feed address to the desktop's opener.
  EXPECT_EQ(WachtOpBestand(uit), "https://nieuws.test/feed\n");
  EXPECT_TRUE(lezer.getoond.empty());
  // Code 4 does not write the title.
  EXPECT_EQ(h->IniBestand().ReadString("Quilor2022Veltra", "RSS Titel", "<geen>"), "<geen>");
}

TEST_F(KorHoofdFormNotitiesTest, EenResultaatNaHetSluitenRaaktNiets) {
  lezer.antwoord = 2;
  h->ShowRSSProductService(false, false);
  h->Free();  // joins the worker; its queued result finds no window
  h = nullptr;
  // Gives the queued result its chance to be delivered; it has to be dropped, since the window it
  // was meant for is gone.
  for (int i = 0; i < 20; ++i) platform::Application().ProcessMessages();
  EXPECT_TRUE(lezer.getoond.empty());
}

}  // namespace
