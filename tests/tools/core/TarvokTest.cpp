// The almanac link's windowless half: the link-file reader, the discovery of
// the almanacs, the topic lines and the online address.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "platform/core/Exceptions.h"
#include "platform/core/Registry.h"
#include "tests/support/TestSupport.h"
#include "tests/tools/core/KtlProef.h"
#include "tools/core/TarvokOnderwerpen.h"
#include "tools/core/TaxoriaAdres.h"

namespace {

using ktltest::IbAlmanak;
using ktltest::KtlBytes;
using ktltest::TAlmanakProef;

// A reader that has the PDF of every almanac asked for and shows nothing.
struct TAllesPdf : IPdfLezer {
  // Both lists keep the order of the calls, so a test can also prove that the reader was not
  // called.
  std::vector<std::string> gevraagd;
  std::vector<std::string> getoond;
  bool HeeftDocument(const std::string& code) override {
    gevraagd.push_back(code);
    return true;
  }
  bool ToonDocument(const std::string& code, const std::string& bestemming) override {
    getoond.push_back(code + " " + bestemming);
    return true;
  }
};

std::string SchrijfKtl(const std::string& map, const std::string& naam, const std::string& bytes) {
  std::string pad = map + "/" + naam;
  testsupport::SchrijfBestand(pad, bytes);
  return pad;
}

TEST(KtlBestand, ReadsTheEditionItsProgramColumnsAndTopics) {
  std::string map = testsupport::NieuweMap("ktl-goed");
  TKTLInfo info;
  ASSERT_TRUE(info.LeesBestand(SchrijfKtl(map, "ib.ktl", KtlBytes(IbAlmanak()))));
  EXPECT_EQ(info.Editie, "2022");
  EXPECT_EQ(info.Code, "TIB2022");
  EXPECT_EQ(info.Naam, "Pellion Tarvok Inkomstenbelasting");
  EXPECT_EQ(info.Kleur, 0x00C0FFC0u);
  EXPECT_EQ(info.ProgrammaNamen, (std::vector<std::string>{"dravik", "quilor"}));
  ASSERT_EQ(info.Onderwerpen.size(), 6u);
  const TKtlRecord& r = *info.Onderwerpen[2];
  EXPECT_EQ(r.Index, 2);
  EXPECT_EQ(r.Titel, "Auto van de zaak");
  EXPECT_EQ(r.Kwalificatie, "privegebruik");
  EXPECT_EQ(r.DocumentVerwijzing(), "ib_zaak");
  EXPECT_EQ(r.OmpVerwijzing, "ref3");
  EXPECT_EQ(r.Trefwoorden, (std::vector<std::string>{"", "bijtelling"}));
}

TEST(KtlBestand, AnUnreadableFileLeavesTheAlmanacWithoutTopics) {
  std::string map = testsupport::NieuweMap("ktl-fout");
  TAlmanakProef oud = IbAlmanak();
  oud.magic = "KTL1";
  std::string goed = KtlBytes(IbAlmanak());
  // A text of tag 12 whose length runs far past the end of the file.
  filertest::TCodeerder lang;
  lang.Tag(12).LE(0x7FFFFFF0, 4).Ruw("abc");
  // A text starts with a tag byte and a length byte, so the cut two bytes before "Reiskosten"
  // removes the whole start of that title and the oversized text takes its place.
  std::string telang = goed.substr(0, goed.find("Reiskosten") - 2) + lang.bytes;
  std::string verkeerd = goed;
  verkeerd[verkeerd.find("2022") - 2] = 4;  // the edition: an integer tag
  // Each case damages one thing. The cut in a topic keeps "Reis" of the title; the topic count is
  // overwritten by tag 4 and the bytes FF FF FF 7F, low byte first, which is 2147483647.
  struct Geval {
    const char* naam;
    std::string bytes;
  } gevallen[] = {
      {"KTL1", KtlBytes(oud)},
      {"cut short in a topic", goed.substr(0, goed.find("Reiskosten") + 4)},
      {"length past the end", telang},
      {"wrong tag", verkeerd},
      {"empty", ""},
      {"huge topic count", goed.substr(0, goed.find("Bijtelling auto") - 5) + std::string("\x04\xff\xff\xff\x7f", 5)},
  };
  for (const Geval& g : gevallen) {
    TKTLInfo info;
    EXPECT_FALSE(info.LeesBestand(SchrijfKtl(map, "x.ktl", g.bytes))) << g.naam;
    // Topics read before the damage must go as well: the first topic stands whole in the file cut
    // at "Reiskosten", yet the list has to be empty.
    EXPECT_TRUE(info.Onderwerpen.empty()) << g.naam;
  }
}

TEST(KtlBestand, DiscoveryReadsEveryLinkFileAndGoesOnAfterABadOne) {
  std::string map = testsupport::NieuweMap("ktl-zoek");
  TAlmanakLijst lijst;
  ZoekLinkBestanden(map, lijst);
  EXPECT_TRUE(lijst.empty());

  std::string goed = KtlBytes(IbAlmanak());
  // Three bytes are missing at the end: the file must fail to read but keep its place in the list,
  // with Info set and no topics.
  SchrijfKtl(map, "A_Kapot.KTL", goed.substr(0, goed.size() - 3));
  SchrijfKtl(map, "B_IB.ktl", goed);
  // Good contents under another extension: the name decides, in capitals or not, as A_Kapot.KTL
  // shows.
  SchrijfKtl(map, "C_anders.txt", goed);
  ZoekLinkBestanden(map, lijst);
  ASSERT_EQ(lijst.size(), 2u);
  EXPECT_EQ(lijst[0].Naam, "a_kapot");
  EXPECT_TRUE(lijst[0].Info->Onderwerpen.empty());
  EXPECT_EQ(lijst[1].Naam, "b_ib");
  EXPECT_EQ(lijst[1].Info->Onderwerpen.size(), 6u);
}

TEST(KtlBestand, OnlyTheFirstAlmanacWithAPdfGetsTheFlag) {
  std::string map = testsupport::NieuweMap("ktl-pdf");
  TAlmanakProef lh = IbAlmanak();
  lh.code = "TLH2022";
  SchrijfKtl(map, "ib.ktl", KtlBytes(IbAlmanak()));
  SchrijfKtl(map, "lh.ktl", KtlBytes(lh));
  TAlmanakLijst lijst;
  ZoekLinkBestanden(map, lijst);
  TAllesPdf pdf;
  ZoekLezers(lijst, &pdf);
  // The search stops at the first almanac that has a document: TLH2022 is not even asked for,
  // though this reader would say yes.
  EXPECT_EQ(pdf.gevraagd, (std::vector<std::string>{"TIB2022"}));
  EXPECT_TRUE(lijst[0].Info->HeeftPdf);
  EXPECT_FALSE(lijst[1].Info->HeeftPdf);

  // A topic opened locally goes to the PDF reader at its document reference.
  EXPECT_TRUE(lijst[0].Info->Toon(*lijst[0].Info->Onderwerpen[0], tmLokaal));
  EXPECT_EQ(pdf.getoond, (std::vector<std::string>{"TIB2022 ib_auto"}));
  EXPECT_TRUE(lijst[1].Info->Toon(*lijst[1].Info->Onderwerpen[0], tmLokaal));
  EXPECT_EQ(pdf.getoond.size(), 1u);
}

TEST(KtlBestand, ANewerLinkFileInTheRegisteredFolderReplacesTheOneInUse) {
  std::string programma = testsupport::NieuweMap("ktl-programma");
  std::string installatie = testsupport::NieuweMap("ktl-installatie");
  std::string pad = SchrijfKtl(programma, "ib.ktl", KtlBytes(IbAlmanak()));
  TAlmanakProef nieuw = IbAlmanak();
  // One topic instead of six makes the topic count tell which of the two files was loaded.
  nieuw.onderwerpen.resize(1);
  std::string nieuwPad = SchrijfKtl(installatie, "TIB2022.ktl", KtlBytes(nieuw));
  namespace fs = std::filesystem;
  // Both ages are set relative to this time, because two files written in quick succession could
  // carry the same one.
  auto tijd = fs::last_write_time(pad);

  platform::TRegistry reg;
  ASSERT_TRUE(reg.OpenKey(std::string(TarvokRegisterSleutel) + "\\NET_TIB2022", true));
  reg.WriteString("", installatie);
  reg.CloseKey();

  // Older: ignored.
  fs::last_write_time(nieuwPad, tijd - std::chrono::hours(1));
  TAlmanakLijst lijst;
  ZoekLinkBestanden(programma, lijst);
  ZoekNieuwereLinkBestanden(lijst);
  EXPECT_EQ(lijst[0].Info->Pad, pad);
  EXPECT_EQ(lijst[0].Info->Onderwerpen.size(), 6u);

  fs::last_write_time(nieuwPad, tijd + std::chrono::hours(1));
  // The same list goes in again: the entry is renewed in place, although its file was ib.ktl and
  // the newer one is called TIB2022.ktl.
  ZoekNieuwereLinkBestanden(lijst);
  EXPECT_EQ(lijst[0].Info->Pad, nieuwPad);
  EXPECT_EQ(lijst[0].Info->Onderwerpen.size(), 1u);

  std::string map;
  EXPECT_TRUE(InstallatieMap("TIB2022", map));
  EXPECT_EQ(map, installatie);
  EXPECT_FALSE(InstallatieMap("TLH2022", map));
  ASSERT_TRUE(reg.OpenKey(std::string(TarvokRegisterSleutel) + "\\NET_TIB2022", false));
  reg.DeleteValue("");
}

// The key is made from the last part of the path, cut at the first dot or digit and put in lower
// case. "/a/b/Dravik.v2.exe" gives "Dravik" and so "dravik"; "2022quilor" begins with a digit and
// leaves nothing.
TEST(Tarvok, TheProgramKeyIsTheFileNameBeforeItsDotAndDigits) {
  struct Geval {
    const char* pad;
    const char* sleutel;
  } gevallen[] = {
      {"/opt/quilor/quilor2022", "quilor"}, {"Quilor2022.exe", "quilor"}, {"/a/b/Dravik.v2.exe", "dravik"},
      {"2022quilor", ""}, {"/x/test_tools", "test_tools"}, {"", ""},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(ProgrammaSleutel(g.pad), g.sleutel) << g.pad;
  EXPECT_EQ(EersteCijfers("TB21x2022"), "21");
  EXPECT_EQ(EersteCijfers("TB"), "");
}

// Two almanacs in a folder of their own, made anew for each test, with ib ahead of lh in the list.
// That order matters where both hold the same title.
class TarvokLijst : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string map = testsupport::NieuweMap("ktl-lijst");
    SchrijfKtl(map, "ib.ktl", KtlBytes(IbAlmanak()));
    TAlmanakProef lh = IbAlmanak();
    lh.code = "TLH2022";
    lh.naam = "Pellion Tarvok Loonheffingen";
    // A row gives title, qualification and document name first and the keywords per program column
    // last. The empty first keyword keeps these topics away from dravik.
    lh.onderwerpen = {{"Bijtelling auto", "", "lhauto", "", "", {"", "bijtelling"}},
                      {"Bijtelling auto", "loon", "lhauto2", "", "", {"", "bijtelling"}},
                      {"Werkkostenregeling", "", "wkr", "", "", {"", "loon"}}};
    SchrijfKtl(map, "lh.ktl", KtlBytes(lh));
    ZoekLinkBestanden(map, lijst);
  }
  std::vector<std::string> Regels(const std::string& sleutel, bool alles, int32_t max = 0) {
    std::vector<std::string> uit;
    for (const auto& r : BouwOnderwerpen(lijst, sleutel, "quilor", alles, max)) uit.push_back(r.Titel);
    return uit;
  }
  TAlmanakLijst lijst;
};

// Titles of both almanacs come back as one sorted list, a qualification added between brackets.
// "Bijtelling auto" is in both almanacs and appears once; the one qualified "loon" counts as a
// separate line.
TEST_F(TarvokLijst, TheSearchKeyChoosesTheTopicsOfThisProgram) {
  EXPECT_EQ(Regels("bijtelling", false),
            (std::vector<std::string>{"Auto van de zaak (privegebruik)", "Bijtelling auto", "Bijtelling auto (loon)"}));
  EXPECT_EQ(Regels("  BIJTELLING ", false), Regels("bijtelling", false));
  EXPECT_TRUE(Regels("", false).empty());
  EXPECT_TRUE(Regels("onbekend", false).empty());
  // "*" and "Alles tonen": every topic with a keyword for this program, one per title.
  std::vector<std::string> alles{"Auto van de zaak (privegebruik)", "Bijtelling auto", "Reiskosten",
                                 "Werkkostenregeling"};
  EXPECT_EQ(Regels("*", false), alles);
  EXPECT_EQ(Regels("", true), alles);
  EXPECT_EQ(Regels("bijtelling", true), alles);
  // The program key selects the column: the other program's topic only there.
  auto drav = BouwOnderwerpen(lijst, "bijtelling", "dravik", false, 0);
  ASSERT_EQ(drav.size(), 1u);
  EXPECT_EQ(drav[0].Titel, "Alleen dravik");
}

TEST_F(TarvokLijst, EachLineKnowsItsAlmanacAndTheSortKeyIsCutToTheMaximum) {
  // Only Sleutel is cut, Titel stays whole. With a maximum of 9, "Auto van de zaak" keeps "Auto
  // van ", space included, then gets "..." and its uncut qualification.
  auto regels = BouwOnderwerpen(lijst, "bijtelling", "quilor", false, 9);
  ASSERT_EQ(regels.size(), 3u);
  EXPECT_EQ(regels[0].Sleutel, "Auto van ...privegebruik");
  EXPECT_EQ(regels[1].Sleutel, "Bijtellin...");
  // For the shared title the first almanac in the list wins: document "auto" of TIB2022, not
  // "lhauto" of TLH2022.
  EXPECT_EQ(regels[1].Info->Code, "TIB2022");
  EXPECT_EQ(regels[1].Record->DocumentNaam, "auto");
  EXPECT_EQ(regels[2].Titel, "Bijtelling auto (loon)");
}

TEST(Taxoria, TheOnlineAddressOfATopic) {
  TKTLInfo info;
  info.Code = "TIB2022";
  info.Editie = "2022";
  info.DocumentPrefix = "ib_";
  TKtlRecord rec;
  rec.Eigenaar = &info;
  rec.DocumentNaam = "auto";
  // The path is built from the section, the edition and the document reference: TIB2022 without
  // its T and digits gives ib, and ib_ plus auto gives the page.
  EXPECT_EQ(TaxoriaAdres(info, rec), "http://www.pellion.nl/content/tarvokken/ib/2022/ib_auto.aspx");
  struct Geval {
    const char* code;
    const char* sectie;
  } gevallen[] = {{"TB2022", "belasting"}, {"TLH2022", "loonheffing"}, {"TSEV2022", "schenkenerven"},
                  {"ABCD2022", "abcd"},    {"TSV2022", "sv"},          {"TPN2022", "pensioen"}};
  // Some codes have a section name of their own; for others a leading T and the digits go and the
  // rest is put in lower case, so TSV2022 gives sv and ABCD2022 gives abcd.
  for (const Geval& g : gevallen) EXPECT_EQ(TaxoriaSectie(g.code), g.sectie) << g.code;
  info.Code = "IB202";
  try {
    TaxoriaAdres(info, rec);
    ADD_FAILURE() << "no error for a code of 5 characters";
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "TKTLInfo.ExecuteTaxoria(): Fout in tarvok link 1");
  }
  // Seven characters, so longer than the code refused above, but only blanks stand before the
  // digits.
  info.Code = "  \t2022";
  EXPECT_THROW(TaxoriaSectie(info.Code), platform::Exception);
}

}  // namespace
