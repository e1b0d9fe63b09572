/*
 * Turns an XML text into a flat list of rows that refer to each other by index, and answers
 * searches, paths and copy texts from that list. Lees empties the old content, joins and parses
 * the lines, and lets ParseXMLNode walk the elements depth first. The walk adds one entry to
 * rijen_ and one to zoekIndex_ per element, so an index is valid in both; code that adds or
 * removes rows must keep them equally long. The document element itself gets no row, its children
 * are the top level.
 */
#include "filing/xbrl/XmlBoom.h"

#include <exception>
#include <string>

#include "filing/xbrl/XbrlLabels.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "platform/core/Cp1252.h"

using platform::TDOMNode;
using platform::TDOMNodeType;

namespace {

// A file in UTF-8 (what the system writes) is read as its Windows-1252
// letters; any other text is taken as it is.
std::string AlsCp1252(const std::string& tekst) {
  // Pure ASCII reads the same in both encodings and needs no conversion. If the strict conversion
  // fails, the text is taken to be in Windows-1252 already.
  bool ascii = true;
  for (char c : tekst)
    if (static_cast<unsigned char>(c) >= 0x80) {
      ascii = false;
      break;
    }
  std::string uit;
  if (!ascii && platform::Utf8NaarCp1252Strikt(tekst, uit)) return uit;
  return tekst;
}

}  // namespace

void TXmlBoom::Leeg() {
  rijen_.clear();
  zoekIndex_.clear();
}

bool TXmlBoom::Lees(const platform::TStringList& regels, const std::function<void(int rij)>& bijRij) {
  // Comes first, so after a failed read the previous document is gone too.
  Leeg();
  std::string tekst;
  for (int i = 0; i < regels.Count(); ++i) {
    if (i > 0) tekst += "\r\n";
    tekst += regels[i];
  }
  try {
    platform::TDOMDocument doc;
    if (!doc.loadXML(AlsCp1252(tekst))) {
      MeldFout("Fout in ShowXML:\r\nXML data is niet geldig.\n\rReden: " + doc.parseError().reason);
      return false;
    }
    return ParseXMLNode(doc.documentElement(), -1, bijRij);
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in ShowXML:\r\n") + e.what());
    return false;
  }
}

bool TXmlBoom::ParseXMLNode(const TDOMNode& knoop, int ouder, const std::function<void(int rij)>& bijRij) {
  try {
    platform::TDOMNodeList kinderen = knoop.childNodes();
    for (int i = 0; i < kinderen.length(); ++i) {
      HoudVensterLevend();
      TDOMNode kind = kinderen.item(i);
      // Comments, text and other nodes get no row of their own; text is picked up through its
      // element below.
      if (kind.nodeType() != TDOMNodeType::Element) continue;
      TXmlRij rij;
      rij.Naam = kind.nodeName();
      platform::TDOMNode eerste = kind.childNodes().item(0);
      // Only a text node in first place counts as the value, so text that follows a child element
      // or a comment is not shown.
      if (eerste && eerste.nodeType() == TDOMNodeType::Text) rij.Waarde = eerste.text();
      if (XBRL) {
        // The node name is kept apart because the label replaces rij.Naam, while the tests for
        // context and unit need the original name.
        const std::string naam = rij.Naam;
        rij.Naam = XbrlLabel(naam);
        const std::string id = kind.getAttribute("id");
        if (naam == "xbrli:context" && !id.empty()) rij.Naam += " van context id \"" + id + "\"";
        if (naam == "xbrli:unit" && !id.empty()) rij.Naam += " van unit " + id;
        rij.ContextId = kind.getAttribute("contextRef");
        rij.Unit = kind.getAttribute("unitRef");
      }
      rij.Ouder = ouder;
      // A top-level row has parent -1 and level 1; its child gets 2, and so on up to MaxNiveau. A
      // row at level 257 is refused before it is added.
      rij.Niveau = ouder < 0 ? 1 : rijen_[static_cast<size_t>(ouder)].Niveau + 1;
      if (rij.Niveau > MaxNiveau) {
        MeldFout("Fout in ShowXML:\r\nXML data is te diep genest (meer dan " + std::to_string(MaxNiveau) +
                 " niveaus).");
        return false;
      }
      // The count before the push is the index the new row will get.
      const int nr = Aantal();
      // Has to precede the move below, which takes the texts out of rij.
      zoekIndex_.push_back(rij.Naam + " ~ " + rij.Waarde);
      rijen_.push_back(std::move(rij));
      // The parent is looked up by index each time, since a push_back can move the rows in memory
      // and would leave a held reference dangling.
      if (ouder >= 0) rijen_[static_cast<size_t>(ouder)].Kinderen.push_back(nr);
      if (bijRij) bijRij(nr);
      // A deeper step that returns false has already reported its error, so it is only passed up.
      // Rows added until then stay.
      if (!ParseXMLNode(kind, nr, bijRij)) return false;
    }
    return true;
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in ParseXMLNode:\r\n") + e.what());
    return false;
  }
}

std::string TXmlBoom::Pad(int rij) const {
  std::string pad;
  // Climbs from the row to the top and puts each name in front, so row "c" under "b" under "a"
  // gives "/a/b/c".
  for (int r = rij; r >= 0; r = Rij(r).Ouder) pad = "/" + Rij(r).Naam + pad;
  return pad;
}

std::string TXmlBoom::Positie(int rij) const {
  return std::to_string(rij) + "/" + std::to_string(Aantal()) + " Niveau:" + std::to_string(Rij(rij).Niveau);
}

void TXmlBoom::KopieRegels(int rij, int diepte, std::vector<std::string>& regels) const {
  const TXmlRij& r = Rij(rij);
  const std::string inspringing(static_cast<size_t>(2 * diepte), ' ');
  if (r.Kinderen.empty()) {
    regels.push_back(inspringing + "<" + r.Naam + ">" + r.Waarde + "</" + r.Naam + ">");
    return;
  }
  regels.push_back(inspringing + "<" + r.Naam + ">");
  for (int kind : r.Kinderen) KopieRegels(kind, diepte + 1, regels);
  regels.push_back(inspringing + "</" + r.Naam + ">");
}

std::string TXmlBoom::KopieWaarde(int rij) const {
  const TXmlRij& r = Rij(rij);
  if (r.Kinderen.empty()) return r.Waarde;
  std::vector<std::string> regels{"<?xml version=\"1.0\" encoding=\"utf-8\"?>"};
  KopieRegels(rij, 0, regels);
  std::string uit;
  for (size_t i = 0; i < regels.size(); ++i) {
    if (i > 0) uit += "\r\n";
    uit += regels[i];
  }
  return uit;
}

int TXmlBoom::Zoek(const std::string& tekst, int vanaf, const TXmlZoekOpties& opties) const {
  std::string gezocht = Trim(tekst);
  if (gezocht.empty() || zoekIndex_.empty()) return -1;
  if (!opties.GelijkLettertypen) gezocht = KleineLetters(gezocht);
  // Blanks around both texts let a word at the start or end of a row match as well. Only blanks
  // count as word borders: "jan" is found in "naam ~ jan" but not in "jan,".
  if (opties.HeelWoord) gezocht = " " + gezocht + " ";
  auto past = [&](int i) {
    std::string regel = zoekIndex_[static_cast<size_t>(i)];
    if (!opties.GelijkLettertypen) regel = KleineLetters(regel);
    if (opties.HeelWoord) regel = " " + regel + " ";
    return regel.find(gezocht) != std::string::npos;
  };
  if (vanaf < 0) vanaf = 0;
  // Both directions skip row `vanaf` itself, so passing the last hit finds the next one.
  if (opties.Omhoog) {
    for (int i = vanaf - 1; i >= 0; --i)
      if (past(i)) return i;
  } else {
    for (int i = vanaf + 1; i < static_cast<int>(zoekIndex_.size()); ++i)
      if (past(i)) return i;
  }
  return -1;
}
