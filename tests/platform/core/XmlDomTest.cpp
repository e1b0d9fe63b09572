/*
 * Checks parsing, navigation and output of XML through TDOMDocument and TDOMNode. A test loads a
 * text, takes the document element and walks from there by tag name, child list or parent. Lookups
 * that find nothing give a null node, an empty list or an empty string, so calls can be chained
 * without checks. Failures are read from parseError, and texts go in and come out in the
 * single-byte Windows code page.
 */
#include "platform/core/XmlDom.h"

#include <gtest/gtest.h>

using platform::TDOMDocument;
using platform::TDOMNode;
using platform::TDOMNodeType;

namespace {

// The third t:deel sits inside a t:sub of the second, which lets the tests tell a search of all
// descendants from one of direct children.
constexpr const char* kInstantie =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<r:root xmlns:r=\"urn:r\" xmlns:t=\"urn:t\" xml:lang=\"nl\">\r\n"
    "  <t:deel>\r\n"
    "    <t:naam r:ref=\"c1\">Jan &amp; Piet</t:naam>\r\n"
    "    <t:bedrag>10</t:bedrag>\r\n"
    "  </t:deel>\r\n"
    "  <t:deel>\r\n"
    "    <t:sub><t:deel><t:naam>diep</t:naam></t:deel></t:sub>\r\n"
    "  </t:deel>\r\n"
    "</r:root>\r\n";

// A failed load is reported with the parser's reason but does not stop the test; the caller then
// gets whatever documentElement returns, which is a null node after a failure.
TDOMNode Root(TDOMDocument& doc, const char* tekst) {
  EXPECT_TRUE(doc.loadXML(tekst)) << doc.parseError().reason;
  return doc.documentElement();
}

}  // namespace

TEST(XmlDom, ElementsByQualifiedNameInDocumentOrder) {
  TDOMDocument doc;
  TDOMNode root = Root(doc, kInstantie);
  EXPECT_EQ(doc.parseError().errorCode, 0);
  EXPECT_EQ(root.nodeName(), "r:root");
  auto delen = root.getElementsByTagName("t:deel");
  ASSERT_EQ(delen.length(), 3);  // the nested one after its ancestor
  // The text of an element joins that of its descendants: "Jan & Piet" from t:naam and "10" from
  // t:bedrag, without the line breaks and indentation between the tags.
  EXPECT_EQ(delen.item(0).text(), "Jan & Piet10");
  EXPECT_EQ(delen.item(2).text(), "diep");
  EXPECT_EQ(delen.item(2).parentNode().nodeName(), "t:sub");
  EXPECT_EQ(delen.item(0).parentNode(), root);
  EXPECT_TRUE(delen.item(3).IsNull());
  EXPECT_TRUE(delen.item(-1).IsNull());
  EXPECT_EQ(root.getElementsByTagName("deel").length(), 0);  // the name as written, prefix included
  EXPECT_EQ(root.parentNode().nodeType(), TDOMNodeType::Document);
  // The document node is the top, so its own parent is null.
  EXPECT_TRUE(root.parentNode().parentNode().IsNull());
}

// Callers can compare nodes by their markup. The output escapes < and > again and leaves out the
// namespace declaration made on the ancestor, so equal fragments give equal strings.
TEST(XmlDom, MarkupOfEqualNodesIsEqual) {
  TDOMDocument doc;
  TDOMNode root = Root(doc,
                       "<a xmlns:p=\"u\"><p:x k=\"1\"><p:y>&lt;v&gt;</p:y></p:x><p:x k=\"1\"><p:y>&lt;v&gt;</p:y></p:x>"
                       "<p:x k=\"2\"><p:y>&lt;v&gt;</p:y></p:x></a>");
  auto x = root.getElementsByTagName("p:x");
  ASSERT_EQ(x.length(), 3);
  EXPECT_EQ(x.item(0).xml(), "<p:x k=\"1\"><p:y>&lt;v&gt;</p:y></p:x>");
  EXPECT_EQ(x.item(0).xml(), x.item(1).xml());
  EXPECT_NE(x.item(0).xml(), x.item(2).xml());
  EXPECT_EQ(x.item(0).text(), "<v>");
}

TEST(XmlDom, ChildrenAndAttributes) {
  TDOMDocument doc;
  TDOMNode root = Root(doc, "<a id=\"7\" b='x &quot;y&quot;'><!--c-->tekst<b/><![CDATA[<z>]]></a>");
  auto attr = root.attributes();
  ASSERT_EQ(attr.size(), 2u);
  EXPECT_EQ(attr[0].Name, "id");
  EXPECT_EQ(attr[1].Value, "x \"y\"");
  EXPECT_EQ(root.getAttribute("id"), "7");
  EXPECT_EQ(root.getAttribute("geen"), "");
  auto kinderen = root.childNodes();
  // The comment, the text, the empty element and the CDATA section each count as a child; the two
  // attributes do not.
  ASSERT_EQ(kinderen.length(), 4);
  EXPECT_EQ(kinderen.item(0).nodeType(), TDOMNodeType::Comment);
  EXPECT_EQ(kinderen.item(1).nodeType(), TDOMNodeType::Text);
  EXPECT_EQ(kinderen.item(1).nodeName(), "#text");
  EXPECT_EQ(kinderen.item(1).text(), "tekst");
  EXPECT_EQ(kinderen.item(2).nodeName(), "b");
  EXPECT_EQ(kinderen.item(3).nodeType(), TDOMNodeType::CData);
  EXPECT_EQ(root.text(), "tekst<z>");  // comments are no text
}

// Without an encoding declaration the bytes are taken as Windows text. The reference &#233;
// becomes the single byte E9 and is written back as that byte, not as a reference.
TEST(XmlDom, WindowsTextsInAndOut) {
  TDOMDocument doc;
  TDOMNode root = Root(doc, "<a n=\"Zo\xEB\">\x80 &#233;</a>");
  EXPECT_EQ(root.text(), "\x80 \xE9");
  EXPECT_EQ(root.getAttribute("n"), "Zo\xEB");
  EXPECT_EQ(root.xml(), "<a n=\"Zo\xEB\">\x80 \xE9</a>");
}

TEST(XmlDom, ParseFailures) {
  const char* fout[] = {
      "",
      "geen xml",
      "<a><b></a>",
      "<a/><b/>",                                   // two document elements
      "<a x=\"1\" x=\"2\"/>",                       // an attribute twice
      "<p:a/>",                                     // undeclared element prefix
  };
  for (const char* tekst : fout) {
    TDOMDocument doc;
    EXPECT_FALSE(doc.loadXML(tekst)) << tekst;
    EXPECT_NE(doc.parseError().errorCode, 0) << tekst;
    EXPECT_FALSE(doc.parseError().reason.empty()) << tekst;
    // After a failure no part of the tree may be reachable, even where a first element such as
    // <a/> was complete.
    EXPECT_TRUE(doc.documentElement().IsNull()) << tekst;
  }
  TDOMDocument doc;
  // The wrong end tag stands on the third line, and the reason has to name that line.
  EXPECT_FALSE(doc.loadXML("<a>\n<b>\n</a>"));
  EXPECT_NE(doc.parseError().reason.find("regel 3"), std::string::npos) << doc.parseError().reason;
}

// Prefixes are resolved while loading, so an undeclared one makes the whole load fail instead of
// giving a node without a namespace.
TEST(XmlDom, NamespacePrefixMustBeInScope) {
  struct {
    const char* Tekst;
    bool Goed;
  } gevallen[] = {
      {"<a xmlns:p=\"u\"><p:b/></a>", true},
      {"<a xmlns:p=\"u\"><b p:k=\"1\"/></a>", true},
      {"<a xml:lang=\"nl\"/>", true},                      // xml is always declared
      {"<a xmlns=\"u\"><b/></a>", true},                   // a default namespace has no prefix
      {"<a><b xmlns:p=\"u\"/><p:c/></a>", false},          // declared on a sibling only
      {"<a><b q:k=\"1\"/></a>", false},                    // attribute prefix
      {"<a xmlns:p=\"\"><p:b/></a>", false},               // a prefix cannot be undeclared
      {"<a:b:c xmlns:a=\"u\"/>", false},                   // no valid qualified name
  };
  for (const auto& g : gevallen) {
    TDOMDocument doc;
    EXPECT_EQ(doc.loadXML(g.Tekst), g.Goed) << g.Tekst << ": " << doc.parseError().reason;
  }
  TDOMDocument doc;
  EXPECT_FALSE(doc.loadXML("<a><q:b/></a>"));
  // The reason names the offending prefix.
  EXPECT_NE(doc.parseError().reason.find("q"), std::string::npos);
}

TEST(XmlDom, NothingIsLoadedFromOutside) {
  // The document type declaration is skipped: its entities are not defined and
  // no file or address is read.
  TDOMDocument doc;
  TDOMNode root = Root(doc,
                       "<!DOCTYPE a SYSTEM \"file:///etc/passwd\" [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
                       "<a>&e;</a>");
  // The undefined reference stays in the text as written, neither expanded nor treated as a parse
  // error.
  EXPECT_EQ(root.text(), "&e;");
  EXPECT_EQ(root.nodeName(), "a");
}

TEST(XmlDom, ALoadReplacesTheEarlierDocument) {
  TDOMDocument doc;
  TDOMNode oud = Root(doc, "<oud><x>1</x></oud>");
  // A failed load also drops the earlier document; it does not fall back to it.
  EXPECT_FALSE(doc.loadXML("<kapot>"));
  EXPECT_TRUE(doc.documentElement().IsNull());
  // A node keeps its own document alive.
  EXPECT_EQ(oud.getElementsByTagName("x").item(0).text(), "1");
  // A default-made node belongs to no document, yet its methods may be called and give empty
  // results.
  EXPECT_TRUE(TDOMNode().getElementsByTagName("x").length() == 0);
  EXPECT_EQ(TDOMNode().xml(), "");
}
