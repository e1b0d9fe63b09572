/*
 * Turns a downloaded news feed into a list of items. RSSTekst prepares the bytes as text; LeesRSS
 * parses a text as XML and walks the children of the channel, using the filter, version and date
 * functions for each item. Items that fail the filter are appended too, with Gefilterd false, so
 * the choice to show them is left to the caller. No state is kept between calls.
 */
#include "tools/core/RSSLezen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <string_view>

#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Cp1252.h"
#include "platform/core/XmlDom.h"

namespace {

const std::string Bom = "\xEF\xBB\xBF";

// Characters from..tot (1-based, both included) as far as the text reaches.
std::string Deel(const std::string& s, size_t van, size_t lengte) {
  // substr throws when the start lies past the end, so such a start gives an empty text instead.
  // Deel("19-12-2021", 4, 2) is "12".
  if (van < 1 || van > s.size()) return {};
  return s.substr(van - 1, lengte);
}

// The first child element whose lower-cased name is `naam`; empty when none.
platform::TDOMNode KindElement(const platform::TDOMNode& ouder, std::string_view naam) {
  // Only the element's name is lower-cased, so `naam` has to be passed in lower case: "pubdate"
  // finds pubDate.
  platform::TDOMNodeList kinderen = ouder.childNodes();
  for (int i = 0; i < kinderen.length(); ++i) {
    platform::TDOMNode k = kinderen.item(i);
    if (k.nodeType() == platform::TDOMNodeType::Element && KleineLetters(k.nodeName()) == naam) return k;
  }
  return {};
}

struct TDagNaam {
  std::string_view Engels, Nederlands;
};
constexpr std::array<TDagNaam, 7> DagNamen{{{"Sun", "Zo"}, {"Mon", "Ma"}, {"Tue", "Di"}, {"Wed", "Wo"},
                                            {"Thu", "Do"}, {"Fri", "Vr"}, {"Sat", "Za"}}};
// The other nine English abbreviations have the same letters in Dutch.
constexpr std::array<TDagNaam, 3> MaandAfkortingen{{{"Mar", "Maa"}, {"May", "Mei"}, {"Oct", "Okt"}}};

}  // namespace

std::string RSSTekst(const std::string& bytes) {
  std::string t = bytes;
  // The mark is tested first: the other branch would remove only its first byte and leave two
  // before the XML.
  if (t.compare(0, Bom.size(), Bom) == 0) t.erase(0, Bom.size());
  else if (!t.empty() && t[0] != '<') t.erase(0, 1);
  std::string uit;
  return platform::Utf8NaarCp1252Strikt(t, uit) ? uit : t;
}

bool PastFilter(const std::string& titel, const std::string& trefwoordCode, bool heeftCode,
                const std::string& filter) {
  if (filter.empty() || filter == "Alles") return true;
  size_t begin = 0;
  // With "a;b" begin goes 0, 2, 4 and the loop ends past size 3. The <= also lets an empty last
  // word, as after "a;", be tested.
  while (begin <= filter.size()) {
    size_t eind = filter.find(';', begin);
    if (eind == std::string::npos) eind = filter.size();
    const std::string woord = filter.substr(begin, eind - begin);
    if (BevatGenormaliseerd(woord, titel) || (heeftCode && BevatGenormaliseerd(woord, trefwoordCode))) return true;
    begin = eind + 1;
  }
  return false;
}

std::string AangekondigdeVersieVan(const std::string& titel, const std::string& product) {
  if (product.empty()) return {};
  const std::string t = KleineLetters(Trim(titel));
  if (t.compare(0, 7, "update ") != 0) return {};
  const size_t p = t.find(product);
  // Requires at least three characters between "update " and the blank before the product, and
  // keeps p - 8 from wrapping. In "update 2.1 abc" the product is at 11, which gives three
  // characters from 7: "2.1".
  if (p == std::string::npos || p + 1 <= 11) return {};
  // From position 8 up to the character before the blank ahead of the product.
  std::string versie = t.substr(7, p - 8);
  // Drops extra words too: "versie 2.1" becomes "2.1".
  versie.erase(std::remove_if(versie.begin(), versie.end(), [](char c) { return !(c == '.' || (c >= '0' && c <= '9')); }),
               versie.end());
  return versie;
}

bool LeesRSS(const std::string& tekst, const std::string& filter, const std::string& product,
             std::vector<TRSSData>& items, std::string& aangekondigd, std::string& fout) {
  fout.clear();
  try {
    platform::TDOMDocument doc;
    if (!doc.loadXML(tekst)) {
      fout = doc.parseError().reason;
      return false;
    }
    platform::TDOMNode rss = doc.documentElement();
    // Well-formed XML with another root is no error: the result is true and no item is added.
    if (KleineLetters(rss.nodeName()) != "rss") return true;
    platform::TDOMNode kanaal = KindElement(rss, "channel");
    platform::TDOMNodeList kinderen = kanaal.childNodes();
    for (int i = 0; i < kinderen.length(); ++i) {
      platform::TDOMNode item = kinderen.item(i);
      if (item.nodeType() != platform::TDOMNodeType::Element || KleineLetters(item.nodeName()) != "item") continue;
      TRSSData d;
      d.Titel = KindElement(item, "title").text();
      d.Link = KindElement(item, "link").text();
      platform::TDOMNode code = KindElement(item, "trefwoordcode");
      // The null test tells an item without a keyword code from one whose code is empty.
      d.Gefilterd = PastFilter(d.Titel, code.text(), !code.IsNull(), filter);
      std::string versie = AangekondigdeVersieVan(d.Titel, product);
      // Overwritten by each later announcement, so the last one in feed order remains.
      if (!versie.empty()) aangekondigd = versie;
      if (platform::TDOMNode datum = KindElement(item, "pubdate")) d.Datum = ParseRSSDatum(datum.text());
      items.push_back(std::move(d));
    }
    return true;
  } catch (const std::exception& e) {
    fout = e.what();
    return false;
  }
}

std::string ParseRSSDatum(const std::string& tekst) {
  // Up to ten characters is taken as dd-mm-yyyy. A month number beyond the table leaves the name
  // empty: "19-99-2021" gives "19", two blanks and "2021".
  if (tekst.size() <= 10) {
    std::string maand;
    int32_t nummer = 0;
    const std::string cijfers = Deel(tekst, 4, 2);
    // Digits are checked first because stoi throws on other text; two digits can't overflow.
    if (!cijfers.empty() && std::all_of(cijfers.begin(), cijfers.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      nummer = std::stoi(cijfers);
      if (nummer >= 0 && nummer < static_cast<int32_t>(MaandNamen.size()))
        maand = std::string(MaandNamen[static_cast<size_t>(nummer)].substr(0, 3));
    }
    return Deel(tekst, 1, 2) + " " + maand + " " + Deel(tekst, 7, 4);
  }
  std::string dag = Deel(tekst, 1, 3);
  for (const TDagNaam& d : DagNamen)
    if (dag == d.Engels) dag = std::string(d.Nederlands);
  // In "Sun, 19 Dec 2021 10:00:00 +0100" positions 6 to 16 hold "19 Dec 2021" and 18 to 22
  // "10:00". The zone is dropped without converting the time.
  std::string midden = Deel(tekst, 6, 11);
  for (const TDagNaam& m : MaandAfkortingen)
    for (size_t p = midden.find(m.Engels); p != std::string::npos; p = midden.find(m.Engels, p + m.Nederlands.size()))
      midden.replace(p, m.Engels.size(), m.Nederlands);
  return dag + " " + midden + " " + Deel(tekst, 18, 5);
}
