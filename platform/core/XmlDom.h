// The XML document object the system used ("Msxml2.DOMDocument"): a document
// parsed from text, its elements by qualified name, and each node's markup,
// text, parent, children and attributes. Texts in and out are Windows-1252.
// Parsing never loads anything (no network, no DTD, no external entities) and
// never validates; an element or attribute prefix without a namespace
// declaration in scope is a parse error, as the original parser had it.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace platform {

class TDOMNodeList;

enum class TDOMNodeType { Element, Text, CData, Comment, ProcessingInstruction, Document, Other };

struct TDOMAttribute {
  std::string Name;   // qualified, as written
  std::string Value;  // entities resolved
};

// A reference to a node; it keeps its document alive. A default node is empty
// (the original's nil): every query on it gives an empty answer.
class TDOMNode {
 public:
  TDOMNode() = default;
  bool IsNull() const { return node_ == nullptr; }
  explicit operator bool() const { return !IsNull(); }

  TDOMNodeType nodeType() const;
  // Qualified name of an element; "#text", "#cdata-section", "#comment",
  // "#document" or the target of a processing instruction otherwise.
  std::string nodeName() const;
  // The node's markup (the element with its attributes and content as
  // written, entities escaped again); equal markup gives equal texts.
  std::string xml() const;
  // The text of the node and all its descendants, concatenated in document
  // order. Text that is only white space between elements is not kept.
  std::string text() const;
  // Empty for the document node.
  TDOMNode parentNode() const;
  TDOMNodeList childNodes() const;
  std::vector<TDOMAttribute> attributes() const;
  // The attribute's value; empty when the element has no such attribute.
  std::string getAttribute(std::string_view naam) const;
  // All descendant elements whose qualified name is naam, in document order.
  TDOMNodeList getElementsByTagName(std::string_view naam) const;

  bool operator==(const TDOMNode& ander) const { return node_ == ander.node_; }

 private:
  friend class TDOMDocument;
  friend class TDOMNodeList;
  struct Doc;
  TDOMNode(std::shared_ptr<const Doc> doc, pugi::xml_node_struct* node) : doc_(std::move(doc)), node_(node) {}
  std::shared_ptr<const Doc> doc_;
  pugi::xml_node_struct* node_ = nullptr;
};

class TDOMNodeList {
 public:
  int length() const { return static_cast<int>(nodes_.size()); }
  // An empty node outside 0..length-1.
  TDOMNode item(int index) const;

 private:
  friend class TDOMNode;
  std::vector<TDOMNode> nodes_;
};

struct TDOMParseError {
  long errorCode = 0;  // 0 when the text was parsed
  std::string reason;  // Dutch text of the error
};

class TDOMDocument {
 public:
  TDOMDocument();
  // Parses the text; true and errorCode 0 when it is well-formed XML.
  // Otherwise false, parseError says why and the document is empty.
  bool loadXML(std::string_view tekst);
  const TDOMParseError& parseError() const { return parseError_; }
  // The root element; empty when nothing was parsed.
  TDOMNode documentElement() const;

 private:
  std::shared_ptr<TDOMNode::Doc> doc_;
  TDOMParseError parseError_;
};

}  // namespace platform
