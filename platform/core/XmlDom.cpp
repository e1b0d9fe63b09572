/*
 * Parses Windows-1252 text into a pugixml tree and answers queries on it, converting names and
 * values at the border because the tree itself holds UTF-8. Loading runs in two stages: pugixml
 * checks the syntax, then ControleerNamen checks names, prefixes and duplicate attributes; only a
 * tree that passes both becomes the document. Nodes are a raw pointer plus a shared pointer to
 * their tree, so they stay usable after the document object loads another text. Searching, text
 * collection and the name check share one walk in document order, Volgende.
 */
#include "platform/core/XmlDom.h"

#include <algorithm>
#include <pugixml.hpp>

#include "platform/core/Cp1252.h"

namespace platform {

// Defined here so that users of the header need no pugixml. It must stay at a fixed address while
// nodes point into it, hence the shared pointer.
struct TDOMNode::Doc {
  pugi::xml_document document;
};

namespace {

using pugi::xml_node;

// The parser's errors in the system's language.
struct TParseReden {
  pugi::xml_parse_status Status;
  const char* Tekst;
};
constexpr TParseReden kParseRedenen[] = {
    {pugi::status_out_of_memory, "Onvoldoende geheugen"},
    {pugi::status_internal_error, "Interne fout van de XML-parser"},
    {pugi::status_unrecognized_tag, "Onbekend soort tag"},
    {pugi::status_bad_pi, "Fout in een declaratie of verwerkingsinstructie"},
    {pugi::status_bad_comment, "Fout in commentaar"},
    {pugi::status_bad_cdata, "Fout in een CDATA-sectie"},
    {pugi::status_bad_doctype, "Fout in de documenttypedeclaratie"},
    {pugi::status_bad_pcdata, "Fout in tekst"},
    {pugi::status_bad_start_element, "Fout in een begintag"},
    {pugi::status_bad_attribute, "Fout in een attribuut"},
    {pugi::status_bad_end_element, "Fout in een eindtag"},
    {pugi::status_end_element_mismatch, "Begin- en eindtag komen niet overeen"},
    {pugi::status_no_document_element, "Het document heeft geen element"},
};

// Error codes of the checks the parser itself does not make.
constexpr long kMeerdereElementen = 101;
// These codes share errorCode with pugixml's own status values, so they must not overlap them.
constexpr long kDubbelAttribuut = 102;
constexpr long kOnbekendPrefix = 103;
constexpr long kOngeldigeNaam = 104;

std::string Positie(std::string_view utf8, ptrdiff_t offset) {
  size_t eind = std::min(utf8.size(), static_cast<size_t>(std::max<ptrdiff_t>(offset, 0)));
  long regel = 1, kolom = 1;
  for (size_t i = 0; i < eind; ++i) {
    if (utf8[i] == '\n') {
      ++regel;
      kolom = 1;
    } else if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
      ++kolom;
    }
  }
  return " (regel " + std::to_string(regel) + ", positie " + std::to_string(kolom) + ")";
}

// The next node in document order below top, or an empty node.
xml_node Volgende(xml_node n, xml_node top) {
  if (n.first_child()) return n.first_child();
  // Without children, climbs until some ancestor has a next sibling. Stopping at top keeps the
  // walk from running on into the siblings of top.
  while (n && n != top) {
    if (n.next_sibling()) return n.next_sibling();
    n = n.parent();
  }
  return xml_node();
}

// Code 0 means no fault; Reden then stays empty.
struct TNaamFout {
  long Code = 0;
  std::string Reden;
};

// Prefix and local part of a qualified name; false when it is no valid QName.
bool SplitsQName(std::string_view naam, std::string_view& prefix) {
  // "a:b" gives prefix "a" and "b" gives an empty prefix; ":b", "a:" and "a:b:c" are refused. The
  // prefix is a view into naam and lives no longer than that text.
  size_t p = naam.find(':');
  if (p == std::string_view::npos) {
    prefix = {};
    return !naam.empty();
  }
  prefix = naam.substr(0, p);
  std::string_view lokaal = naam.substr(p + 1);
  return !prefix.empty() && !lokaal.empty() && lokaal.find(':') == std::string_view::npos;
}

// The namespace rules of the original parser: every prefix used is declared
// on the element or an ancestor; also one document element and no attribute
// twice on an element.
TNaamFout ControleerNamen(const pugi::xml_document& doc) {
  int elementen = 0;
  for (xml_node c : doc.children())
    if (c.type() == pugi::node_element) ++elementen;
  if (elementen > 1) return {kMeerdereElementen, "Meer dan een documentelement"};

  // Declared prefixes in scope, with for every open element where its own begin.
  std::vector<std::string_view> scope{"xml"};
  std::vector<std::pair<xml_node, size_t>> open;
  // Closes the elements that ended before the current node: it pops until the node's parent is on
  // top and cuts scope back to the size it had before each popped element. For a top-level node
  // the parent is the document, which is never on the stack, so everything is popped.
  auto sluitTot = [&](xml_node ouder) {
    while (!open.empty() && open.back().first != ouder) {
      scope.resize(open.back().second);
      open.pop_back();
    }
  };
  for (xml_node n = doc.first_child(); n; n = Volgende(n, doc)) {
    sluitTot(n.parent());
    if (n.type() != pugi::node_element) continue;
    // The size is stored before the element's own declarations are added, so closing it removes
    // exactly those.
    open.emplace_back(n, scope.size());
    std::vector<std::string_view> namen;
    // All declarations are gathered before a name is checked, because an element and its
    // attributes may use a prefix that is declared later in the same tag.
    for (pugi::xml_attribute a : n.attributes()) {
      std::string_view naam = a.name();
      namen.push_back(naam);
      if (naam.substr(0, 6) == "xmlns:") {
        std::string_view p = naam.substr(6);
        // An empty value is refused as well: a prefix cannot be undeclared that way.
        if (p.empty() || p.find(':') != std::string_view::npos || p == "xmlns" || *a.value() == '\0')
          return {kOngeldigeNaam, "Ongeldige namespacedeclaratie " + Utf8NaarCp1252(naam)};
        scope.push_back(p);
      }
    }
    // Sorting brings equal names together, so comparing neighbours finds a duplicate. Names are
    // compared as written, with their prefix.
    std::sort(namen.begin(), namen.end());
    auto dubbel = std::adjacent_find(namen.begin(), namen.end());
    if (dubbel != namen.end()) return {kDubbelAttribuut, "Attribuut " + Utf8NaarCp1252(*dubbel) + " komt dubbel voor"};
    auto controleer = [&](std::string_view naam) -> TNaamFout {
      std::string_view prefix;
      if (!SplitsQName(naam, prefix)) return {kOngeldigeNaam, "Ongeldige naam " + Utf8NaarCp1252(naam)};
      // A name without a prefix needs no declaration, and an xmlns: attribute is itself one.
      if (prefix.empty() || prefix == "xmlns") return {};
      if (std::find(scope.begin(), scope.end(), prefix) == scope.end())
        return {kOnbekendPrefix, "Namespaceprefix " + Utf8NaarCp1252(prefix) + " is niet gedeclareerd (" +
                                     Utf8NaarCp1252(naam) + ")"};
      return {};
    };
    if (TNaamFout f = controleer(n.name()); f.Code != 0) return f;
    for (pugi::xml_attribute a : n.attributes())
      if (TNaamFout f = controleer(a.name()); f.Code != 0) return f;
  }
  return {};
}

// Collects the printed markup, which pugixml may deliver in several pieces.
struct TStringWriter : pugi::xml_writer {
  std::string Uit;
  void write(const void* data, size_t size) override { Uit.append(static_cast<const char*>(data), size); }
};

}  // namespace

// An empty node has a type not listed here and so gives Other.
TDOMNodeType TDOMNode::nodeType() const {
  switch (xml_node(node_).type()) {
    case pugi::node_element: return TDOMNodeType::Element;
    case pugi::node_pcdata: return TDOMNodeType::Text;
    case pugi::node_cdata: return TDOMNodeType::CData;
    case pugi::node_comment: return TDOMNodeType::Comment;
    case pugi::node_pi: return TDOMNodeType::ProcessingInstruction;
    case pugi::node_document: return TDOMNodeType::Document;
    default: return TDOMNodeType::Other;
  }
}

std::string TDOMNode::nodeName() const {
  xml_node n(node_);
  switch (n.type()) {
    case pugi::node_null: return std::string();
    case pugi::node_pcdata: return "#text";
    case pugi::node_cdata: return "#cdata-section";
    case pugi::node_comment: return "#comment";
    case pugi::node_document: return "#document";
    default: return Utf8NaarCp1252(n.name());
  }
}

std::string TDOMNode::xml() const {
  if (IsNull()) return std::string();
  TStringWriter w;
  // Raw format adds no indentation or line breaks, which would otherwise show up as differences in
  // the markup.
  xml_node(node_).print(w, "", pugi::format_raw, pugi::encoding_utf8);
  return Utf8NaarCp1252(w.Uit);
}

// Elements and the document collect the text and CDATA below them; other nodes give their own
// value. For "<a>x<b>y</b><!--z--></a>" the element a gives "xy", while the comment node itself
// gives "z".
std::string TDOMNode::text() const {
  xml_node top(node_);
  switch (top.type()) {
    case pugi::node_null: return std::string();
    case pugi::node_element:
    case pugi::node_document: break;
    default: return Utf8NaarCp1252(top.value());
  }
  std::string uit;
  for (xml_node n = top.first_child(); n; n = Volgende(n, top))
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) uit += n.value();
  return Utf8NaarCp1252(uit);
}

// The root element's parent is the document node, which is not empty and is named "#document"; a
// loop going upwards ends one step after it.
TDOMNode TDOMNode::parentNode() const {
  if (IsNull()) return TDOMNode();
  xml_node p = xml_node(node_).parent();
  return p ? TDOMNode(doc_, p.internal_object()) : TDOMNode();
}

TDOMNodeList TDOMNode::childNodes() const {
  TDOMNodeList l;
  if (IsNull()) return l;
  for (xml_node c : xml_node(node_).children()) l.nodes_.push_back(TDOMNode(doc_, c.internal_object()));
  return l;
}

std::vector<TDOMAttribute> TDOMNode::attributes() const {
  std::vector<TDOMAttribute> uit;
  if (IsNull()) return uit;
  for (pugi::xml_attribute a : xml_node(node_).attributes())
    uit.push_back({Utf8NaarCp1252(a.name()), Utf8NaarCp1252(a.value())});
  return uit;
}

std::string TDOMNode::getAttribute(std::string_view naam) const {
  if (IsNull()) return std::string();
  // The tree holds UTF-8, so the name is converted once before the comparison. An absent attribute
  // and one with an empty value give the same answer.
  std::string n = Cp1252NaarUtf8(naam);
  for (pugi::xml_attribute a : xml_node(node_).attributes())
    if (n == a.name()) return Utf8NaarCp1252(a.value());
  return std::string();
}

TDOMNodeList TDOMNode::getElementsByTagName(std::string_view naam) const {
  TDOMNodeList l;
  if (IsNull()) return l;
  std::string n = Cp1252NaarUtf8(naam);
  xml_node top(node_);
  // The walk starts at the first child, so the node itself is not in the list even when its name
  // matches.
  for (xml_node c = top.first_child(); c; c = Volgende(c, top))
    if (c.type() == pugi::node_element && n == c.name()) l.nodes_.push_back(TDOMNode(doc_, c.internal_object()));
  return l;
}

TDOMNode TDOMNodeList::item(int index) const {
  if (index < 0 || index >= length()) return TDOMNode();
  return nodes_[static_cast<size_t>(index)];
}

TDOMDocument::TDOMDocument() = default;

bool TDOMDocument::loadXML(std::string_view tekst) {
  // The old tree and error go first, so every failing return leaves an empty document. Nodes
  // handed out earlier still hold the old tree.
  doc_.reset();
  parseError_ = TDOMParseError();
  auto doc = std::make_shared<TDOMNode::Doc>();
  const std::string utf8 = Cp1252NaarUtf8(tekst);
  // The default options expand only the predefined entities and character
  // references; a document type declaration is skipped, never read.
  const unsigned opties = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;
  // load_buffer makes its own copy, so the tree does not depend on the local utf8.
  pugi::xml_parse_result r = doc->document.load_buffer(utf8.data(), utf8.size(), opties, pugi::encoding_utf8);
  if (!r) {
    parseError_.errorCode = static_cast<long>(r.status);
    // Remains for a status that has no entry in the table.
    parseError_.reason = "Ongeldige XML";
    for (const TParseReden& p : kParseRedenen)
      if (p.Status == r.status) parseError_.reason = p.Tekst;
    // The offset counts bytes of the converted text, so Positie must get utf8 and not tekst.
    parseError_.reason += Positie(utf8, r.offset);
    return false;
  }
  TNaamFout f = ControleerNamen(doc->document);
  if (f.Code != 0) {
    parseError_.errorCode = f.Code;
    parseError_.reason = f.Reden;
    return false;
  }
  // Only here does the tree become visible to documentElement.
  doc_ = std::move(doc);
  return true;
}

TDOMNode TDOMDocument::documentElement() const {
  if (!doc_) return TDOMNode();
  xml_node e = doc_->document.document_element();
  return e ? TDOMNode(doc_, e.internal_object()) : TDOMNode();
}

}  // namespace platform
