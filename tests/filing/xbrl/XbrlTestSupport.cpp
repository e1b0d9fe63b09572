/*
 * Builds XBRL instances for the tests and judges the result. A test wraps its cubes with EenCube
 * or TestCube, TTestBouw passes them to the builder, and the output list then holds the instance.
 * That text can go through StructuurFouten, which combines xmllint with a small tag scan of its
 * own, or through VergelijkGolden for a byte comparison with a stored file. Both report in words
 * and give an empty result when there is nothing to report.
 */
#include "tests/filing/xbrl/XbrlTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "filing/xbrl/XbrlTekst.h"
#include "tests/support/TestSupport.h"

std::unique_ptr<TTestCube> TestCube(char letter, std::span<const TTaxoRecordCsv> tabel, const std::string& naam,
                                    TTestCube::TBouw bouw, std::set<int> verplicht, std::set<int> instant) {
  return MaakCube<TTestCube>(letter, tabel, naam, std::move(bouw), std::move(verplicht), std::move(instant));
}

TXParams TestParams(uint8_t soort) {
  TXParams p(soort);
  p.Finum = "123456782";
  // Held in ISO form, 2022-01-01 and 2022-12-31, not as the ddmmyyyy given here.
  p.BeginDatum = MakeXBRLDate("01012022");
  p.EindDatum = MakeXBRLDate("31122022");
  p.DitJaar = "2021";
  p.VolgJaar = "2022";
  return p;
}

std::string InstantieTekst(const platform::TStringList& uitvoer) { return uitvoer.Text(); }

namespace {

// Binary mode keeps CR LF as it stands, which the byte comparison needs. A file that cannot be
// opened reads as an empty string.
std::string LeesBestand(const std::string& pad) {
  std::ifstream in(pad, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct TElement {
  std::string Naam;
  std::vector<std::pair<std::string, std::string>> Attributen;
  std::string Tekst;  // text directly inside, for QName contents
};

// "bd-i:Amount" gives "bd-i"; a name without a colon gives an empty prefix, which the declaration
// check lets pass.
std::string Prefix(const std::string& qname) {
  size_t p = qname.find(':');
  return p == std::string::npos ? std::string() : qname.substr(0, p);
}

// The start tags of a simple instance (no comments, no CDATA), with the text
// that directly follows each.
std::vector<TElement> StartTags(const std::string& s) {
  std::vector<TElement> uit;
  size_t i = 0;
  auto ws = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while ((i = s.find('<', i)) != std::string::npos) {
    // The XML declaration and end tags carry nothing to check. If their '>' is missing, i becomes
    // npos and the next find ends the loop.
    if (s.compare(i, 2, "<?") == 0 || s.compare(i, 2, "</") == 0) {
      i = s.find('>', i);
      continue;
    }
    TElement e;
    size_t j = i + 1;
    while (j < s.size() && !ws(s[j]) && s[j] != '>' && s[j] != '/') e.Naam += s[j++];
    // Ends with j on the '>' of the tag. Values are taken from quote to matching quote, so a '>'
    // inside a value does not end the tag early.
    while (j < s.size() && s[j] != '>') {
      while (j < s.size() && (ws(s[j]) || s[j] == '/')) ++j;
      if (j >= s.size() || s[j] == '>') break;
      std::string naam;
      while (j < s.size() && s[j] != '=' && !ws(s[j])) naam += s[j++];
      // The opening quote may be of either kind; the closing one has to be the same character, so
      // the other kind can occur inside the value.
      size_t q = s.find_first_of("\"'", j);
      size_t eind = s.find(s[q], q + 1);
      e.Attributen.emplace_back(naam, s.substr(q + 1, eind - q - 1));
      j = eind + 1;
    }
    // j stands on '>', so the character before it tells <a/> from <a>. An empty element has no
    // text of its own, and what follows it belongs to its parent.
    bool leeg = j > 0 && s[j - 1] == '/';
    if (!leeg) {
      size_t t = s.find('<', j);
      e.Tekst = s.substr(j + 1, t - j - 1);
    }
    uit.push_back(e);
    i = j;
  }
  return uit;
}

}  // namespace

std::vector<std::string> StructuurFouten(const std::string& instantie) {
  std::vector<std::string> fouten;
  // Read as unsigned char, because a signed char would never reach 128. One finding is enough,
  // however many such bytes there are.
  for (unsigned char c : instantie)
    if (c >= 128) {
      fouten.push_back("byte above 127 in the instance");
      break;
    }

  std::string map = testsupport::NieuweMap("xmllint");
  std::string bestand = map + "/instantie.xbrl", uitvoer = map + "/xmllint.txt";
  {
    // The inner block closes the stream, so that the whole text is on disk before xmllint reads
    // it.
    std::ofstream f(bestand, std::ios::binary);
    f << instantie;
  }
  // Error output goes into the same file as normal output. With --noout a well-formed document
  // prints nothing, so any text counts as a finding even with exit code 0; an xmllint that cannot
  // be started shows up here too.
  int rc = std::system(("xmllint --noout " + bestand + " >" + uitvoer + " 2>&1").c_str());
  std::string lint = LeesBestand(uitvoer);
  if (rc != 0 || !lint.empty()) fouten.push_back("xmllint: " + lint);

  std::vector<TElement> tags = StartTags(instantie);
  // The xml prefix is bound by the XML standard and needs no declaration.
  std::set<std::string> prefixen{"xml"};
  std::set<std::string> contexts, units, ids;
  // A first pass collects all prefixes, contexts and units, so that a fact may stand before the
  // context or unit it refers to.
  for (const TElement& e : tags)
    for (const auto& [naam, waarde] : e.Attributen) {
      if (naam.rfind("xmlns:", 0) == 0) prefixen.insert(naam.substr(6));
      // Ids share one set across all elements: a unit with the id of a context is a duplicate as
      // well.
      if (naam == "id" && !ids.insert(waarde).second) fouten.push_back("duplicate id " + waarde);
      if (naam == "id" && e.Naam == "xbrli:context") contexts.insert(waarde);
      if (naam == "id" && e.Naam == "xbrli:unit") units.insert(waarde);
    }
  auto gedeclareerd = [&](const std::string& qname, const std::string& waar) {
    std::string p = Prefix(qname);
    // xmlns is let through because declarations such as xmlns:bd-i are themselves attributes with
    // that prefix.
    if (!p.empty() && p != "xmlns" && !prefixen.count(p))
      fouten.push_back("prefix " + p + " not declared (" + waar + " " + qname + ")");
  };
  for (const TElement& e : tags) {
    gedeclareerd(e.Naam, "element");
    bool heeftUnit = false, heeftDecimals = false;
    for (const auto& [naam, waarde] : e.Attributen) {
      gedeclareerd(naam, "attribute");
      // Here the value is a qualified name too. xmllint does not look for prefixes inside values
      // or text, so this check and the one on the element text below do it.
      if (naam == "dimension") gedeclareerd(waarde, "dimension");
      if (naam == "contextRef" && !contexts.count(waarde)) fouten.push_back("contextRef " + waarde + " not written");
      if (naam == "unitRef") {
        heeftUnit = true;
        if (!units.count(waarde)) fouten.push_back("unitRef " + waarde + " not written");
      }
      if (naam == "decimals") heeftDecimals = true;
    }
    // A unitRef marks the fact as numeric. Judged after the attribute loop, since decimals may
    // come after unitRef.
    if (heeftUnit && !heeftDecimals) fouten.push_back("numeric fact " + e.Naam + " without decimals");
    if (e.Naam == "xbrldi:explicitMember" || e.Naam == "xbrli:measure") gedeclareerd(e.Tekst, "value");
  }
  return fouten;
}

std::string VergelijkGolden(const std::string& naam, const std::string& instantie) {
  std::filesystem::path pad = std::filesystem::path(QUILOR_GOLDEN) / naam;
  const char* schrijf = std::getenv("QUILOR_GOLDEN_SCHRIJVEN");
  // Only the value 1 switches to writing. The empty return makes the comparison succeed in such a
  // run, so it proves nothing about the content.
  if (schrijf != nullptr && std::string(schrijf) == "1") {
    std::ofstream f(pad, std::ios::binary);
    f << instantie;
    return std::string();
  }
  if (!std::filesystem::exists(pad)) return "golden file missing: " + pad.string();
  std::string verwacht = LeesBestand(pad.string());
  if (verwacht == instantie) return std::string();
  // Finds the first differing byte. If one text is the start of the other, i stops at the end of
  // the shorter one, whose excerpt is then empty: "abc" against "abcd" gives byte 3, expected []
  // got [d].
  size_t i = 0;
  while (i < verwacht.size() && i < instantie.size() && verwacht[i] == instantie[i]) ++i;
  return "differs from " + pad.string() + " at byte " + std::to_string(i) + ": expected [" +
         verwacht.substr(i, 60) + "] got [" + instantie.substr(i, 60) + "]";
}

namespace {

// The second figure is the level in the tree: the level 2 records directly after eSpec are its
// children, and eAlt returns to level 1. Moving a record can therefore change its parent.
const TTaxoRecordCsv kTestTabel[] = {
    Rec(eNaam, 1, "bd-i:SoftwarePackageName", "Naam pakket", 1),
    Rec(eBedrag, 1, "bd-i:Amount", "Bedrag", 2),
    Rec(eAantal, 1, "bd-i:Count", "Aantal", 3),
    Rec(eVlag, 1, "bd-i:Flag", "Vlag", 4),
    Rec(ePerc, 1, "bd-i:Percentage", "Percentage", 5),
    Rec(eDatum, 1, "bd-i:Date", "Datum", 6),
    Rec(eRatio, 1, "bd-i:Ratio", "Verhouding", 7),
    Rec(eSpec, 1, "bd-t:Details", "Onderdeel", 0),
    Rec(eSpecNaam, 2, "bd-i:DetailName", "Naam", 1),
    Rec(eSpecBedrag, 2, "bd-i:DetailAmount", "Bedrag onderdeel", 2),
    Rec(eSpecVlag, 2, "bd-i:Ok", "Goed", 4),
    Rec(eAlt, 1, "bd-i:AlternativeAmount", "Ander bedrag", 2),
    Rec(eAlt2, 1, "bd-i:AlternativeAmount2", "Ander bedrag 2", 2),
    Rec(eAlt3, 1, "bd-i:AlternativeAmount3", "Ander bedrag 3", 2),
    Rec(eAlt4, 1, "bd-i:AlternativeAmount4", "Ander bedrag 4", 2),
    Rec(eZAchter, 1, "bd-i:Zz", "Achteraan", 1),
    Rec(eA, 1, "bd-i:A", "A", 1),
    Rec(eBbbbbbbbb, 1, "bd-i:Bbbbbbbbb", "B", 1),
};

}  // namespace

// The span points into a constant array that lives as long as the program, so cubes may keep it.
std::span<const TTaxoRecordCsv> TestTabel() { return kTestTabel; }

TTestBouw::TTestBouw(TXParams params, std::unique_ptr<TXBuilderCust> builder)
    : Params(std::move(params)), Builder(std::move(builder)) {}

// The cubes are moved out of the vector. A test that wants to inspect one afterwards takes its raw
// pointer first and uses it while this object, and with it the builder, exists.
bool TTestBouw::Bouw(std::vector<std::unique_ptr<TTestCube>> cubes) {
  Builder->Start(Uit, Params);
  for (auto& c : cubes) Builder->AddCube(std::move(c), "", -1);
  return Builder->Finish();
}

// A failed build leaves the list empty; with fewer than two items the result is an empty string
// instead of a read before the start.
std::string TTestBouw::Feiten() const { return Uit.Count() >= 2 ? Uit[Uit.Count() - 2] : std::string(); }

std::vector<std::unique_ptr<TTestCube>> EenCube(char letter, const std::string& naam, TTestCube::TBouw bouw,
                                                std::set<int> verplicht, std::set<int> instant) {
  // Filled with push_back because an initializer list would have to copy the unique_ptr.
  std::vector<std::unique_ptr<TTestCube>> v;
  v.push_back(TestCube(letter, TestTabel(), naam, std::move(bouw), std::move(verplicht), std::move(instant)));
  return v;
}
