/*
 * Unpacks a workbook into its named parts in memory and turns the first sheet into maps of cells
 * and columns, which the lookups then read. The constructor does all the work. It reads the shared
 * texts and the styles before the sheet, because cells and columns refer to them by index only. A
 * lookup that finds nothing gives an empty value and does not fail the test.
 */
#include "tests/support/XlsxLezer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <tuple>
#include <vector>

#include <pugixml.hpp>

namespace testsupport {

namespace {

// Lowest byte first: the bytes 50 4B 05 06 give 0x06054b50. An offset past the end makes at()
// throw instead of reading outside the string.
uint32_t Le(const std::string& b, size_t p, int n) {
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b.at(p + static_cast<size_t>(i)));
  return v;
}

bool Inflate(const std::string& in, size_t grootte, std::string& uit) {
  uit.assign(grootte, '\0');
  z_stream z{};
  // Negative window bits mean bare deflate data; a zip entry has no zlib header or checksum around
  // it.
  if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return false;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  z.avail_in = static_cast<uInt>(in.size());
  z.next_out = reinterpret_cast<Bytef*>(uit.data());
  z.avail_out = static_cast<uInt>(uit.size());
  const int r = inflate(&z, Z_FINISH);
  inflateEnd(&z);
  // The data must end exactly at the size the directory gave; shorter or longer output counts as a
  // failure.
  return r == Z_STREAM_END && z.total_out == grootte;
}

// The parts of a zip package by name.
bool LeesZip(const std::string& b, std::map<std::string, std::string>& delen) {
  if (b.size() < 22) return false;
  // The end record is 22 bytes without a comment. A comment pushes it forward, so the search steps
  // back from the last possible place until the signature matches.
  size_t eocd = b.size() - 22;
  while (Le(b, eocd, 4) != 0x06054b50) {
    if (eocd == 0) return false;
    --eocd;
  }
  const uint32_t aantal = Le(b, eocd + 10, 2);
  size_t p = Le(b, eocd + 16, 4);
  for (uint32_t i = 0; i < aantal; ++i) {
    if (Le(b, p, 4) != 0x02014b50) return false;
    const uint32_t methode = Le(b, p + 10, 2), gepakt = Le(b, p + 20, 4), grootte = Le(b, p + 24, 4);
    const uint32_t naamLen = Le(b, p + 28, 2), extraLen = Le(b, p + 30, 2), notaLen = Le(b, p + 32, 2);
    const uint32_t lokaal = Le(b, p + 42, 4);
    const std::string naam = b.substr(p + 46, naamLen);
    // The local header has its own name and extra lengths, and its extra field can differ from the
    // directory's, so the start of the data is computed from the local one.
    const size_t data = lokaal + 30 + Le(b, lokaal + 26, 2) + Le(b, lokaal + 28, 2);
    const std::string ruw = b.substr(data, gepakt);
    std::string inhoud;
    if (methode == 0) inhoud = ruw;
    else if (methode != 8 || !Inflate(ruw, grootte, inhoud)) return false;
    delen[naam] = inhoud;
    p += 46 + naamLen + extraLen + notaLen;
  }
  return true;
}

// Letters count in base 26 with A as 1: "AB12" gives column 1 * 26 + 2 = 28 and the pair {12, 28},
// row first like the keys of cellen_.
std::pair<int, int> Plaats(const std::string& ref) {
  int kolom = 0;
  size_t i = 0;
  for (; i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z'; ++i) kolom = kolom * 26 + (ref[i] - 'A' + 1);
  return {std::atoi(ref.c_str() + i), kolom};
}

std::string SiTekst(const pugi::xml_node& si) {
  std::string t;
  // A text with mixed formatting is split over several t elements; they are joined in document
  // order.
  for (pugi::xpath_node n : si.select_nodes(".//t")) t += n.node().text().get();
  return t;
}

}  // namespace

TXlsxLezer::TXlsxLezer(const std::string& pad) {
  std::ifstream in(pad, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!LeesZip(bytes, delen_)) {
    ADD_FAILURE() << pad << " is geen werkmap";
    return;
  }
  pugi::xml_document sst, stijl, blad;
  // A text of blanks only is a text too.
  sst.load_string(Deel("xl/sharedStrings.xml").c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
  stijl.load_string(Deel("xl/styles.xml").c_str());
  if (!blad.load_string(Deel("xl/worksheets/sheet1.xml").c_str())) {
    ADD_FAILURE() << pad << " heeft geen eerste werkblad";
    return;
  }
  std::vector<std::string> teksten;
  for (pugi::xml_node si : sst.child("sst").children("si")) teksten.push_back(SiTekst(si));
  // Built-in formats have no entry in the styles part, so these three are given here. Another
  // number without an entry yields an empty code.
  std::map<int, std::string> codes{{0, ""}, {49, "@"}, {14, "m/d/yyyy"}};
  for (pugi::xml_node f : stijl.child("styleSheet").child("numFmts").children("numFmt"))
    codes[f.attribute("numFmtId").as_int()] = f.attribute("formatCode").value();
  std::vector<std::pair<std::string, std::string>> xfs;
  for (pugi::xml_node xf : stijl.child("styleSheet").child("cellXfs").children("xf"))
    xfs.push_back({codes[xf.attribute("numFmtId").as_int()], xf.child("alignment").attribute("horizontal").value()});
  // An index outside the list gives an empty format and alignment.
  auto xf = [&](int s) { return s >= 0 && s < static_cast<int>(xfs.size()) ? xfs[static_cast<size_t>(s)] : std::pair<std::string, std::string>{}; };

  pugi::xml_node ws = blad.child("worksheet");
  for (pugi::xml_node c : ws.child("cols").children("col")) {
    // One col element can cover a range: min 2 and max 4 fill columns 2, 3 and 4 alike.
    for (int k = c.attribute("min").as_int(); k <= c.attribute("max").as_int(); ++k) {
      TXlsxKolom kol;
      kol.breedte = c.attribute("width").as_double();
      std::tie(kol.opmaak, kol.uitlijning) = xf(c.attribute("style").as_int());
      kolommen_[k] = kol;
    }
  }
  for (pugi::xml_node r : ws.child("sheetData").children("row")) {
    for (pugi::xml_node c : r.children("c")) {
      TXlsxCel cel;
      // A cell without a type attribute is a number.
      cel.soort = c.attribute("t") ? c.attribute("t").value() : "n";
      cel.waarde = c.child("v").text().get();
      if (cel.soort == "s") {
        // For a shared text the value is an index into teksten; it is replaced by the text, or by
        // nothing when out of range.
        const auto i = static_cast<size_t>(std::atoi(cel.waarde.c_str()));
        cel.waarde = i < teksten.size() ? teksten[i] : "";
      }
      std::tie(cel.opmaak, cel.uitlijning) = xf(c.attribute("s").as_int());
      cellen_[Plaats(c.attribute("r").value())] = cel;
    }
  }
  // Reached only when both the package and the sheet could be read; the early returns leave it
  // false.
  gelezen_ = true;
}

TXlsxCel TXlsxLezer::Cel(int rij, int kolom) const {
  auto it = cellen_.find({rij, kolom});
  return it == cellen_.end() ? TXlsxCel{} : it->second;
}

TXlsxKolom TXlsxLezer::Kolom(int kolom) const {
  auto it = kolommen_.find(kolom);
  return it == kolommen_.end() ? TXlsxKolom{} : it->second;
}

int TXlsxLezer::Rijen() const {
  int n = 0;
  // The keys sort by row first, but the maximum is taken over all cells and needs no such order.
  for (const auto& [plaats, cel] : cellen_) n = std::max(n, plaats.first);
  return n;
}

std::string TXlsxLezer::Deel(const std::string& naam) const {
  auto it = delen_.find(naam);
  return it == delen_.end() ? std::string() : it->second;
}

}  // namespace testsupport
