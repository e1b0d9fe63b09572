/*
 * Builds trees of named nodes and compares them with the indented XML lines they produce. The
 * first test opens and closes tuples directly on the root, which keeps track of the node now open.
 * The second lets a writer in event mode send the same kind of steps through a callback to the
 * stream, which owns its tree, and also covers the conversion of names and values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/KorWriter.h"
#include "import/solmer/PellionBoom.h"
#include "import/solmer/QebIOBase.h"
#include "platform/core/Stream.h"
#include "platform/core/StringList.h"

namespace {

std::vector<std::string> Xml(const TPellionNode& knoop) {
  platform::TStringList regels;
  EXPECT_TRUE(knoop.SchrijfXml(regels, 0));
  return regels.Lines();
}

}  // namespace

TEST(PellionBoom, TuplesElementsAndGeneratedNames) {
  TTreeRoot boom("Solmer");
  EXPECT_EQ(boom.IsTuple, 1);
  // Empty names are numbered over the whole tree, with separate counters for elements and tuples:
  // the element inside Tuple1 becomes Element2, not Element1.
  boom.VoegElementToe("", "1");
  boom.OpenTuple("");
  boom.VoegElementToe("", "2");
  boom.OpenTuple("");
  boom.CloseTuple("Tuple2");
  boom.CloseTuple("Tuple1");
  boom.CloseTuple("Solmer");  // at the root: nothing
  boom.CloseTuple("Anders");
  EXPECT_EQ(boom.Huidig, &boom);
  EXPECT_EQ(boom.Kind(1)->IsTuple, 1);
  EXPECT_EQ(boom.Kind(1)->Ouder, &boom);
  EXPECT_EQ(Xml(boom), (std::vector<std::string>{"<Solmer>", "  <Element1>1</Element1>", "  <Tuple1>",
                                                  "    <Element2>2</Element2>", "    <Tuple2></Tuple2>", "  </Tuple1>",
                                                  "</Solmer>"}));

  boom.OpenTuple("A");
  try {
    // Names are compared with regard to case, and a refused close leaves A open.
    boom.CloseTuple("a");
    ADD_FAILURE() << "closed with another name";
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "TTreeRoot.CloseTuple. ElementName is anders: a");
  }
  EXPECT_EQ(boom.Huidig->ElementNaam, "A");

  // Clearing with A still open must bring the current node back to the root and restart the
  // numbering, as the new Element1 shows.
  boom.Clear();
  EXPECT_EQ(boom.Count(), 0);
  EXPECT_EQ(boom.Huidig, &boom);
  boom.VoegElementToe("", "");
  EXPECT_EQ(boom[0], "Element1");
  EXPECT_THROW(boom.Kind(1), std::out_of_range);
}

// The dual writer's events build the tree through the stream's handler.
TEST(PellionBoom, FedByTheWritersEvents) {
  TQEB_IOBase stroom("V", "22A");
  platform::TMemoryStream uit;
  TKorWriter schrijver(uit, 64);
  schrijver.Modus = TKorWriter::XmlEventModus;
  // The callback holds a reference to the stream, which is declared before the writer and so
  // outlives it.
  schrijver.OnXmlEvent = [&stroom](const std::string& waarde, const std::string& naam, int soort) {
    stroom.WriterCallBack(waarde, naam, soort);
  };
  schrijver.BeginElement("A");
  schrijver.SchrijfInteger(1, "B", false);
  schrijver.EindeElement("A");
  EXPECT_EQ(stroom.Boom.ElementNaam, "Solmer");
  EXPECT_EQ(Xml(stroom.Boom),
            (std::vector<std::string>{"<Solmer>", "  <A>", "    <B>1</B>", "  </A>", "</Solmer>"}));

  schrijver.BeginElement("jn benodigde-documenten");
  // The value is trimmed before its special characters are escaped. Byte 80 is the euro sign in
  // Windows-1252, hence the Unicode reference 20AC.
  schrijver.SchrijfString(" R&D <5> \x80 ", "Naam");
  schrijver.EindeElement("jn benodigde-documenten");
  EXPECT_EQ(stroom.Boom.Kind(1)->ElementNaam, "JnBenodigdeDocumenten");
  EXPECT_EQ(stroom.Boom.Kind(1)->Kind(0)->Waarde, "R&amp;D &lt;5&gt; &#x20AC;");

  stroom.WriterCallBack("x", "y", 1);
  stroom.WriterCallBack("x", "y", 2);
  // Kinds 1 and 2 are accepted but add no node, so only the two elements written above are
  // counted.
  EXPECT_EQ(stroom.Boom.Count(), 2);
  try {
    stroom.WriterCallBack("x", "y", 6);
    ADD_FAILURE() << "kind 6 taken";
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "TQEB_IOBase.WriterCallBack: Onbekend TXmlWriteMode");
  }
}
