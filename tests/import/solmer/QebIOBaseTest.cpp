#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "import/solmer/QebEvcRecords.h"
#include "import/solmer/QebIOBase.h"
#include "platform/MessageDlg.h"
#include "tests/import/solmer/QebCodeerder.h"
#include "tests/support/TestSupport.h"

using qebtest::TCodeerder;

namespace {

// A container with a body of one text, one flag, one amount, one boolean, a
// director record and a section mark.
class TTestBestand : public TQEB_IOBase {
 public:
  TTestBestand() : TQEB_IOBase("V", "22A") {}

  bool StreamInhoud() override {
    if (!metInhoud) return true;
    versieInBody = Lezer().BestandVersie;
    programmaInBody = Lezer().ProgrammaVersie;
    VeldString(tekst, 40);
    VeldJN(jn, "jn_Houdster");
    VeldExtended(bedrag, "");
    VeldBoolean(vlag);
    VeldBlob(bestuurder.Data(), TBestuurderRec::RecordGrootte);
    return VeldSectie();
  }

  bool metInhoud = false;
  int32_t versieInBody = 0, programmaInBody = 0;
  platform::ShortString<40> tekst;
  platform::ShortString<1> jn;
  long double bedrag = 0;
  bool vlag = false;
  TBestuurderRec bestuurder;

  bool Lees(const std::string& bytes) {
    Reset();
    WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
    SetPosition(0);
    return ReadAll();
  }
};

std::string Body(const std::string& tekst = "Omschrijving") {
  TBestuurderRec rec;
  rec.ZetNummer(1);
  rec.ZetTekst(BestuurderVeld::AchterNaam, "Jansen");
  rec.ZetBedrag(BestuurderVeld::SalarisMetTantieme, 65000);
  return TCodeerder()
      .Str(tekst)
      .Str6("jx")
      .Dbl(2.5)
      .Bool(true)
      .Ruw(std::string(reinterpret_cast<const char*>(rec.Data()), TBestuurderRec::RecordGrootte))
      .Sectie()
      .bytes;
}

}  // namespace

// The header by version: none up to 2003001, without its extension up to
// 2004000, whole after that; the body follows directly.
TEST(QebIOBase, ReadsTheHeaderByTheFilesVersion) {
  struct Geval {
    int32_t versie;
    bool kop, uitbreiding;
  } gevallen[] = {{2021001, true, true}, {2004001, true, true}, {2004000, true, false}, {2003001, false, false}};
  for (const Geval& g : gevallen) {
    TCodeerder c;
    qebtest::Begin(c, g.versie);
    if (g.kop) qebtest::Kop(c, g.uitbreiding);
    c.Ruw(Body());
    TTestBestand b;
    b.EigenVersie = 2022001;
    b.metInhoud = true;
    ASSERT_TRUE(b.Lees(c.bytes)) << g.versie;
    EXPECT_EQ(b.BestandVersie, g.versie);
    EXPECT_EQ(b.versieInBody, g.versie);
    EXPECT_EQ(b.programmaInBody, 2022001);
    EXPECT_EQ(b.Kop.Aanwezig, g.kop ? 1 : 0) << g.versie;
    EXPECT_EQ(b.Kop.Tekst[1].Str(), g.kop ? "123456782" : "");
    EXPECT_EQ(b.Kop.Tekst[2].Str(), g.kop ? "Bakkerij De Korenaar BV" : "");
    EXPECT_EQ(b.Kop.Tekst[4].Str(), g.kop ? "vier" : "");
    EXPECT_EQ(b.Kop.Getal[2], g.kop ? -12 : 0);
    EXPECT_EQ(b.Kop.Bedrag[1], g.kop ? 44926.5L : 0);
    EXPECT_EQ(b.Kop.Bedrag[9], g.kop ? 123 : 0);
    EXPECT_EQ(b.KopTekst.Str(), g.uitbreiding ? "kop" : "");
    EXPECT_EQ(b.KopGetal1, g.uitbreiding ? 300 : 0);
    EXPECT_EQ(b.KopGetal2, g.uitbreiding ? -70000 : 0);
    // The body's values.
    EXPECT_EQ(b.tekst.Str(), "Omschrijving");
    EXPECT_EQ(b.jn.Str(), "j");
    EXPECT_EQ(b.bedrag, 2.5L);
    EXPECT_TRUE(b.vlag);
    EXPECT_EQ(b.bestuurder.Tekst(BestuurderVeld::AchterNaam), "Jansen");
    EXPECT_EQ(b.bestuurder.Bedrag(BestuurderVeld::SalarisMetTantieme), 65000);
    // After a successful read the buffer is empty and the reader released.
    EXPECT_EQ(b.Size(), 0);
    EXPECT_THROW(b.Lezer(), platform::Exception);
  }
}

// Another application name is no return file: false, no message. Version
// 2005007 is refused with its message; a damaged header raises the reader's
// error; a body that gives false makes the read false.
TEST(QebIOBase, RefusesOtherApplicationsAndTheUnreadableVersion) {
  TTestBestand b;
  TCodeerder andere;
  qebtest::Begin(andere, 2021001, "Ulvanx");
  qebtest::Kop(andere, true);
  EXPECT_FALSE(b.Lees(andere.bytes));
  EXPECT_EQ(b.BestandVersie, 0);
  EXPECT_TRUE(platform::MeldingTest::Getoond().empty());

  TCodeerder onleesbaar;
  qebtest::Begin(onleesbaar, 2005007);
  qebtest::Kop(onleesbaar, true);
  try {
    b.Lees(onleesbaar.bytes);
    ADD_FAILURE() << "2005007 read";
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "Dit bestand is niet goed leesbaar. Maak de aangifte opnieuw.");
  }

  TCodeerder afgekapt;
  qebtest::Begin(afgekapt, 2021001);
  qebtest::Kop(afgekapt, true);
  EXPECT_THROW(b.Lees(afgekapt.bytes.substr(0, afgekapt.bytes.size() - 2)), platform::EReadError);
  EXPECT_THROW(b.Lees(TCodeerder().Int8(6).bytes), platform::EReadError);  // no name at all
  EXPECT_THROW(b.Lezer(), platform::Exception);  // released also after an error

  TCodeerder zonderMarkering;
  qebtest::Begin(zonderMarkering, 2003001);
  zonderMarkering.Ruw(Body()).bytes.back() = '!';  // "!" instead of "~"
  b.metInhoud = true;
  EXPECT_FALSE(b.Lees(zonderMarkering.bytes));
}

// Typed fields: texts cut to their field (at most 255), a flag's first
// character, only tags 8 and 9 as booleans, blobs of at least 9 bytes.
TEST(QebIOBase, TypedFieldsCutTextsAndRefuseWrongTags) {
  class TVelden : public TQEB_IOBase {
   public:
    TVelden() : TQEB_IOBase("V", "22A") {}
    std::function<void()> inhoud;
    bool StreamInhoud() override {
      inhoud();
      return true;
    }
  } b;
  auto lees = [&b](const std::string& body) {
    TCodeerder c;
    qebtest::Begin(c, 2003001).Ruw(body);
    b.Reset();
    b.WriteBuffer(c.bytes.data(), static_cast<int64_t>(c.bytes.size()));
    b.SetPosition(0);
    return b.ReadAll();
  };

  std::string lang;
  platform::ShortString<255> kort255;
  platform::ShortString<40> kort40;
  b.inhoud = [&] {
    b.VeldString(lang, 300);
    b.VeldString(kort255, 255);
    b.VeldNaamString(kort40, 10, "naam");
  };
  ASSERT_TRUE(lees(TCodeerder().Str12(std::string(300, 'a')).Str12(std::string(300, 'b')).Str("0123456789abc").bytes));
  EXPECT_EQ(lang, std::string(255, 'a'));
  EXPECT_EQ(kort255.Str(), std::string(255, 'b'));
  EXPECT_EQ(kort40.Str(), "0123456789");

  bool vlag = true;
  b.inhoud = [&] { b.VeldBoolean(vlag); };
  EXPECT_THROW(lees(TCodeerder().Int8(0).bytes), platform::EReadError);
  EXPECT_THROW(lees(TCodeerder().Str6("n").bytes), platform::EReadError);
  ASSERT_TRUE(lees(TCodeerder().Bool(false).bytes));
  EXPECT_FALSE(vlag);

  unsigned char blob[8];
  b.inhoud = [&] { b.VeldBlob(blob, 8); };
  try {
    lees(TCodeerder().Ruw("12345678").bytes);
    ADD_FAILURE() << "a blob of 8 bytes read";
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "Verkeerde Blob pointer");
  }
  TBestuurderRec rec;
  b.inhoud = [&] { b.VeldBlob(rec.Data(), TBestuurderRec::RecordGrootte); };
  EXPECT_THROW(lees(std::string(596, '\0')), platform::EReadError);

  bool sectie = false;
  b.inhoud = [&] { sectie = b.VeldSectie(); };
  ASSERT_TRUE(lees(TCodeerder().Str6("~x").bytes));
  EXPECT_TRUE(sectie);
  ASSERT_TRUE(lees(TCodeerder().Str6("").bytes));
  EXPECT_FALSE(sectie);
  EXPECT_THROW(lees(TCodeerder().Int8(126).bytes), platform::EReadError);

  long double x = 0;
  int32_t aantal = 0;
  b.inhoud = [&] {
    b.VeldAantal(aantal);
    b.VeldExtended(x, "naam");
  };
  ASSERT_TRUE(lees(TCodeerder().Int16(500).Int8(-4).bytes));
  EXPECT_EQ(aantal, 500);
  EXPECT_EQ(x, -4);
  EXPECT_THROW(lees(TCodeerder().Int8(1).ExtBits(0, 0x7FFF).bytes), platform::EReadError);
}

// LeesBestand finds the name or the name with the extension without regard
// to case, and marks a read file; a file it cannot find is false.
TEST(QebIOBase, ReadsTheFileFoundWithoutRegardToCaseAndMarksIt) {
  const std::string map = testsupport::NieuweMap("qeb");
  TCodeerder c;
  qebtest::Begin(c, 2022001);
  qebtest::Kop(c, true);
  testsupport::SchrijfBestand(map + "/abc.v22a", c.bytes);

  TTestBestand b;
  EXPECT_EQ(b.GeefExtensie(), "V22A");
  EXPECT_FALSE(b.LeesBestand(map + "/abd"));
  EXPECT_FALSE(std::filesystem::exists(map + "/abd.V22A$"));

  ASSERT_TRUE(b.LeesBestand(map + "/abc"));
  EXPECT_EQ(b.Kop.Tekst[1].Str(), "123456782");
  EXPECT_EQ(testsupport::LeesBestand(map + "/abc.V22A$"), map + "/abc");

  // The name itself, when it exists; a marker there is replaced.
  testsupport::SchrijfBestand(map + "/Volledig.V22A", c.bytes);
  testsupport::SchrijfBestand(map + "/volledig.v22a.V22A$", "oud en langer dan de nieuwe markering");
  ASSERT_TRUE(b.LeesBestand(map + "/volledig.v22a"));
  EXPECT_EQ(testsupport::LeesBestand(map + "/volledig.v22a.V22A$"), map + "/volledig.v22a");

  // A marker that cannot be written does not fail the read (it is logged).
  std::filesystem::remove(map + "/abc.V22A$");
  std::filesystem::create_directory(map + "/abc.V22A$");
  EXPECT_TRUE(b.LeesBestand(map + "/abc"));
  EXPECT_TRUE(platform::MeldingTest::Getoond().empty());

  // A file that is no return: false and no marker.
  testsupport::SchrijfBestand(map + "/ander.V22A", TCodeerder().Str("Ulvanx").Int(2022001).bytes);
  EXPECT_FALSE(b.LeesBestand(map + "/ander"));
  EXPECT_FALSE(std::filesystem::exists(map + "/ander.V22A$"));
}
