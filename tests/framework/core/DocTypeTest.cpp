/*
 * Checks how a document's kind is recognised from its content and how that kind decides the file
 * name on saving. The same kinds are tried as text, as a list of lines and as a stream, since each
 * has its own entry point. The save tests write real files and compare them byte for byte. They
 * also cover names that leave the folder, links already at the target path and folders that cannot
 * be made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/core/DocType.h"
#include "platform/MessageDlg.h"
#include "tests/support/TestSupport.h"

namespace {

// The lengths are passed along because the signatures contain zero bytes; without them the string
// would end at the first zero.
const std::string kZip = std::string("PK\x03\x04\x14\x00\x06\x00\x08\x00", 10) + "word/document.xml";
const std::string kCompound = std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\x00\x00\x00\x00", 12) + "rest";

// After WriteBuffer the position is at the end, so the functions under test have to read from the
// start by themselves.
struct Stroom : platform::TMemoryStream {
  explicit Stroom(const std::string& bytes) { WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size())); }
};

// Opened in binary mode so that CR LF is compared as stored. A file that cannot be opened gives an
// empty text.
std::string LeesBestand(const std::string& pad) {
  std::ifstream in(pad, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(DocType, KindsFromText) {
  // Leading blanks are skipped, and comments and a DOCTYPE may stand before the root tag. Another
  // processing instruction there ends the search, as does a tag that is cut off; both leave plain
  // XML. A namespace prefix before xbrl is allowed. Case is ignored for the XML, RTF, PDF and HTML
  // openings, but not for the X-BAPI content type.
  struct {
    std::string tekst;
    int soort;
  } gevallen[] = {
      {"", dtGeen},
      {"  \r\n <?XML version=\"1.0\"?><root/>", dtXml},
      {"<?xml version=\"1.0\"?>\r\n<!-- <b> -->\r\n<!DOCTYPE x>\r\n<xbrli:xbrl xmlns:xbrli=\"x\">", dtXbrl},
      {"<?xml version=\"1.0\"?><xbrl>", dtXbrl},
      {"<?xml version=\"1.0\"?><XBRL>", dtXml},  // the tag test keeps case
      {"<?xml version=\"1.0\"?><?xml-stylesheet href=\"a\"?><xbrl>", dtXml},
      {"<?xml version=\"1.0\"?><", dtXml},
      {"<?xml version=\"1.0\"?><xbr", dtXml},
      {"{\\RTF1\\ansi", dtRtf},
      {"%pdf-1.4\n%\xE2\xE3\xCF\xD3", dtPdf},
      {"UNB\x1DUNOC:3", dtEdi},
      {"UNB+UNOC:3", dtTekst},
      {"Content-Type: APPLICATION/X-BAPI; versie 1", dtXbapi},
      {"Content-Type: application/x-bapi; versie 1", dtTekst},
      {"<!doctype html><html>", dtHtml},
      {"<html><body>", dtHtml},
      {kZip, dtDocx},
      {kCompound, dtDoc},
      // Only the version-2.0 zip signature counts; another zip is binary.
      {std::string("PK\x03\x04\x0A\x00\x00\x00\x08\x00", 10) + "naam.txt", dtAnders},
      {"Beste klant,\r\n\tregel\x0B\x0C\x1A\x1B einde\r\n", dtTekst},
      {"   ", dtTekst},
      {"tekst\x01tekst", dtAnders},
      {"tekst\x1Ctekst", dtAnders},
      {"tekst\x01", dtTekst},  // trailing control characters are trimmed first
  };
  for (const auto& g : gevallen) EXPECT_EQ(GetDocType(g.tekst), g.soort) << g.tekst;
}

TEST(DocType, KindsFromListsAndStreams) {
  platform::TStringList regels;
  regels.Add("%PDF-1.7");
  regels.Add("rest");
  EXPECT_EQ(GetDocTypeVanLijst(regels), dtPdf);

  // Binary signatures are compared with the stream's raw first bytes.
  for (auto [bytes, soort] : {std::pair{kZip, dtDocx}, std::pair{kCompound, dtDoc}}) {
    auto m = Stroom(bytes);
    EXPECT_EQ(GetDocType(bytes), soort);
    EXPECT_EQ(GetDocTypeVanStream(m), soort);
    EXPECT_EQ(m.Position(), static_cast<int64_t>(bytes.size()));  // position kept
  }
  // The text part ends at the first zero byte; bare LF and CR become CR LF.
  auto tekst = Stroom(std::string("regel 1\nregel 2\0\x01\x02", 18));
  EXPECT_EQ(GetDocTypeVanStream(tekst), dtTekst);
  // The leading line feed and the bare CR between declaration and root tag must not hide the xbrl
  // tag.
  auto xml = Stroom("\n<?xml version=\"1.0\"?>\r<xbrl>");
  EXPECT_EQ(GetDocTypeVanStream(xml), dtXbrl);
  auto leeg = Stroom("");
  EXPECT_EQ(GetDocTypeVanStream(leeg), dtGeen);
}

TEST(DocType, Extensions) {
  // The index is the kind's number. Kinds 0, 11 and 12 have no extension and must clear the old
  // text in ext.
  const char* verwacht[] = {"", ".xml", ".xbrl", ".EDI", ".XBAPI", ".txt", ".rtf", ".pdf", ".htm", ".doc", ".docx", "", ""};
  for (int i = 0; i <= 12; ++i) {
    std::string ext = "oud";
    DocTypeExtensie(static_cast<uint8_t>(i), ext);
    EXPECT_EQ(ext, verwacht[i]) << i;
  }
}

TEST(DocType, SaveAppendsTheExtensionOfItsKind) {
  std::string map = testsupport::NieuweMap("docs") + "/nieuw";  // made when missing
  auto pdf = Stroom("%PDF-1.4 inhoud");
  // A position halfway must not matter: the saved files hold the full content, also when the same
  // stream is saved three times.
  pdf.SetPosition(5);
  // The extension follows from the content. One that already fits is kept in its own case, while
  // another one is added to instead of replaced.
  struct {
    std::string naam, bestand;
  } gevallen[] = {
      {"aanslag", "aanslag.pdf"},
      {"aanslag2.PDF", "aanslag2.PDF"},
      {"brief.txt", "brief.txt.pdf"},
  };
  for (const auto& g : gevallen) {
    EXPECT_TRUE(SaveDocumentnaarBestand(&pdf, map, g.naam)) << g.naam;
    EXPECT_EQ(LeesBestand(map + "/" + g.bestand), "%PDF-1.4 inhoud") << g.naam;
  }
  EXPECT_FALSE(std::filesystem::exists(map + "/aanslag2.PDF.pdf"));

  // A kind without extension appends nothing.
  auto binair = Stroom("A\x01" "B");
  // The folder may end in a separator.
  EXPECT_TRUE(SaveDocumentnaarBestand(&binair, map + "/", "blob"));
  EXPECT_EQ(LeesBestand(map + "/blob"), "A\x01" "B");

  platform::TStringList regels;
  regels.Add("<?xml version=\"1.0\"?>");
  regels.Add("<xbrl/>");
  EXPECT_TRUE(SaveStringsNaarBestand(regels, map, "bericht"));
  // Each line is closed with CR LF, the last one included.
  EXPECT_EQ(LeesBestand(map + "/bericht.xbrl"), "<?xml version=\"1.0\"?>\r\n<xbrl/>\r\n");
}

TEST(DocType, ALinkPlantedUnderTheNameInASharedFolderIsReplacedNotWrittenThrough) {
  const std::string gedeeld = testsupport::NieuweMap("uitbox"), eigen = testsupport::NieuweMap("eigen") + "/eigen";
  testsupport::SchrijfBestand(eigen, "van de afzender");
  // The link carries the full name that the save will arrive at, including the .xbrl taken from
  // the content; under another name it would not be in the way.
  std::filesystem::create_symlink(eigen, gedeeld + "/123456U2102.xbrl");
  platform::TStringList regels;
  regels.Add("<?xml version=\"1.0\"?>");
  regels.Add("<xbrl/>");
  EXPECT_TRUE(SaveStringsNaarBestand(regels, gedeeld, "123456U2102"));
  // The file behind the link is unchanged, and a regular file with the new content has taken the
  // link's place.
  EXPECT_EQ(LeesBestand(eigen), "van de afzender");
  EXPECT_FALSE(std::filesystem::is_symlink(gedeeld + "/123456U2102.xbrl"));
  EXPECT_EQ(LeesBestand(gedeeld + "/123456U2102.xbrl"), "<?xml version=\"1.0\"?>\r\n<xbrl/>\r\n");
}

TEST(DocType, SaveRefusesMissingStreamsAndUnsafeNames) {
  std::string map = testsupport::NieuweMap("weigeren");
  auto leeg = Stroom("");
  // No stream or an empty one gives false without a message; a bad name below does give one.
  EXPECT_FALSE(SaveDocumentnaarBestand(nullptr, map, "a"));
  EXPECT_FALSE(SaveDocumentnaarBestand(&leeg, map, "a"));
  EXPECT_TRUE(platform::MeldingTest::Getoond().empty());

  auto pdf = Stroom("%PDF-1.4");
  // Both kinds of slash are refused, also for a subfolder. The name with a zero byte needs its
  // length, or it would be plain "a".
  for (std::string naam : {std::string(), std::string(".."), std::string("../buiten"), std::string("sub/a"),
                           std::string("..\\buiten"), std::string("/tmp/a"), std::string("a\0b", 3)}) {
    // Clears the previous round's message, so that index 0 belongs to this name.
    platform::MeldingTest::Wis();
    platform::MeldingTest::Antwoord(platform::mrOk);
    EXPECT_FALSE(SaveDocumentnaarBestand(&pdf, map + "/binnen", naam)) << naam;
    ASSERT_EQ(platform::MeldingTest::Getoond().size(), 1u) << naam;
    EXPECT_EQ(platform::MeldingTest::Getoond()[0].tekst, "SaveDocumentnaarBestand: documentnaam niet opgegeven");
    EXPECT_EQ(platform::MeldingTest::Getoond()[0].soort, platform::mtError);
  }
  // Not even the folder "binnen" was made, so the name is checked before anything is created.
  EXPECT_TRUE(std::filesystem::is_empty(map));
}

TEST(DocType, SaveReportsAFolderThatCannotBeMade) {
  std::string map = testsupport::NieuweMap("bezet");
  // A regular file in the place of a parent folder makes creating "sub" fail, for root as well.
  std::ofstream(map + "/bestand") << "x";
  auto pdf = Stroom("%PDF-1.4");
  platform::MeldingTest::Antwoord(platform::mrOk);
  EXPECT_FALSE(SaveDocumentnaarBestand(&pdf, map + "/bestand/sub", "a"));
  ASSERT_EQ(platform::MeldingTest::Getoond().size(), 1u);
  const std::string& t = platform::MeldingTest::Getoond()[0].tekst;
  // Only the opening and the path are compared, which leaves the text in between free. The path
  // already has its .pdf, so the kind was known before the failure.
  EXPECT_EQ(t.rfind("Fout bij opslaan document:\r\n", 0), 0u) << t;
  EXPECT_NE(t.find("\r\n" + map + "/bestand/sub/a.pdf"), std::string::npos) << t;
}
