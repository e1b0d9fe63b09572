/*
 * Checks the search for repeated tuples in an XBRL instance. Most tests fill a TVaIbBouw with
 * cubes, build its Tekst, load that into a TXbrlDubbelCust and compare the lines left in
 * Meldingen; the last two also load hand-written XML. Load has to succeed before Check has a root
 * to walk. Repetitions show up in Meldingen and not in the result: Check returns true when it
 * found some, and false when it was stopped or had nothing loaded.
 */
#include "filing/xbrl/XbrlDubbel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "filing/xbrl/XbrlDefs_VAIB.h"
#include "platform/core/Exceptions.h"
#include "tests/filing/xbrl/VaIbTestSupport.h"
#include "tests/support/TerugkoppelingRecorder.h"

namespace {

std::vector<std::string> Regels(const platform::TStringList& l) { return l.Lines(); }

// The messages of the check over the VA income-tax table of the instance.
std::vector<std::string> Dubbel(const std::string& instantie) {
  TXbrlDubbelCust d;
  EXPECT_TRUE(d.Load(instantie));
  EXPECT_TRUE(d.Check(d.Root(), VaIbElementen(), static_cast<int>(VaIbElementen().size())));
  return Regels(d.Meldingen);
}

// The label that closes a message about tuple 8201; messages name the label of the table record,
// not the id.
const std::string kLabel8201 = "ExemptedWagesInternationalOrganisationPresentWorkSpecification";

}  // namespace

// The children of a tuple are written by local name: the amount before the name.
TEST(DubbeleTuples, IdenticalOccurrencesGiveOneMessagePerTuple) {
  TVaIbBouw b;
  b.Cube('A', "Decl", [](TVaIbTestCube& c) {
    // Three equal occurrences must give one message, not one per extra occurrence. The NAVO tuple
    // differs in its text and the two 8241 tuples differ by 500 against 501, so none of those is
    // reported. The text in brackets joins the child values: 1000 and WHO give 1000WHO.
    for (int i = 0; i < 3; ++i)
      if (!c.Tuple(8201, {{8202, "WHO"}}, {{8203, 1000}})) return false;
    return c.Tuple(8201, {{8202, "NAVO"}}, {{8203, 1000}}) &&
           c.Tuple(8241, {{8243, "Werkgever"}}, {{8242, 500}}) && c.Tuple(8241, {{8243, "Werkgever"}}, {{8242, 501}});
  });
  ASSERT_TRUE(b.Bouw());
  EXPECT_EQ(Dubbel(b.Tekst),
            std::vector<std::string>{"Meerdere regels met dezelfde inhoud (1000WHO) in " + kLabel8201});
}

TEST(DubbeleTuples, OccurrencesThatDifferInTheirContextAreNoRepetitions) {
  TVaIbBouw b;
  // Both cubes run the same lambda, so the tuples are equal in content and differ just in the cube
  // they come from.
  auto tuple = [](TVaIbTestCube& c) { return c.Tuple(8201, {{8202, "WHO"}}, {{8203, 1000}}); };
  b.Cube('A', "Decl", tuple);
  b.Cube('C', "Partner", tuple);
  ASSERT_TRUE(b.Bouw());
  EXPECT_EQ(Dubbel(b.Tekst), std::vector<std::string>{});
}

TEST(DubbeleTuples, NestedTuplesAreComparedWithinEqualParentsOnly) {
  // Writes one person with one nested address. Push and Pull must name the same tuple, and the
  // address has to be written between them to end up inside it.
  auto persoon = [](TVaIbTestCube& c, const std::string& naam, const std::string& plaats) {
    return c.Push(8217, "") && c.WriteString(naam, true, false, 8218) &&
           c.Tuple(8223, {{8227, plaats}, {8225, "BEL"}}) && c.Pull(8217);
  };
  {
    // The same address abroad under two different persons.
    TVaIbBouw b;
    b.Cube('A', "Decl", [&](TVaIbTestCube& c) {
      // Gent with BEL occurs twice, but under parents with different names, so the addresses are
      // not compared with each other.
      return persoon(c, "Jansen", "Gent") && persoon(c, "Pietersen", "Gent");
    });
    ASSERT_TRUE(b.Bouw());
    EXPECT_EQ(Dubbel(b.Tekst), std::vector<std::string>{});
  }
  {
    // Two addresses under one person: repetitions within the same parent.
    TVaIbBouw b;
    b.Cube('A', "Decl", [](TVaIbTestCube& c) {
      // Here one Push of 8217 encloses both addresses. The message names the inner tuple; the
      // person occurs once and is not reported.
      return c.Push(8217, "") && c.WriteString("Jansen", true, false, 8218) &&
             c.Tuple(8223, {{8227, "Gent"}}) && c.Tuple(8223, {{8227, "Gent"}}) && c.Pull(8217);
    });
    ASSERT_TRUE(b.Bouw());
    EXPECT_EQ(Dubbel(b.Tekst),
              std::vector<std::string>{"Meerdere regels met dezelfde inhoud (Gent) in AddressAbroadPresentation"});
  }
}

TEST(DubbeleTuples, ProgressEveryTenOccurrencesAndStop) {
  TVaIbBouw b;
  b.Cube('A', "Decl", [](TVaIbTestCube& c) {
    // The amounts run from 100 to 2500, so the 25 tuples all differ and the checks below have to
    // go through the whole set without a find.
    for (int i = 1; i <= 25; ++i)
      if (!c.Tuple(8241, {{8243, "Werkgever"}}, {{8242, 100.0L * i}})) return false;
    return true;
  });
  ASSERT_TRUE(b.Bouw());
  TXbrlDubbelCust d;
  ASSERT_TRUE(d.Load(b.Tekst));
  TTerugkoppelingRecorder recorder;
  // Without a stop request (the pre-send checks) no run is shown.
  EXPECT_TRUE(d.Check(d.Root(), VaIbElementen(), 292));
  EXPECT_TRUE(recorder.voortgang.empty());
  EXPECT_EQ(d.Meldingen.Count(), 0);

  // Setting OnStop is what turns the progress display on, even when it answers false to let the
  // check go on. With 25 tuples the steps are 10, 20 and the remainder at 25.
  d.OnStop = [] { return false; };
  EXPECT_TRUE(d.Check(d.Root(), VaIbElementen(), 292));
  // The bar holds the last ten within the total.
  EXPECT_EQ(recorder.voortgang,
            (std::vector<std::string>{"begin Check op dubbele tuples 25", "10", "20", "25", "einde"}));
  EXPECT_EQ(d.Meldingen.Count(), 0);

  recorder.voortgang.clear();
  int gevraagd = 0;
  // OnStop is asked once per ten tuples: the first question, at 10, gets false and the second, at
  // 20, gets true. Step 25 is therefore missing, yet the display is still closed with "einde" and
  // the stop is reported in Meldingen.
  d.OnStop = [&] { return ++gevraagd == 2; };
  EXPECT_FALSE(d.Check(d.Root(), VaIbElementen(), 292));
  EXPECT_EQ(gevraagd, 2);
  EXPECT_EQ(recorder.voortgang, (std::vector<std::string>{"begin Check op dubbele tuples 25", "10", "20", "einde"}));
  EXPECT_EQ(Regels(d.Meldingen), std::vector<std::string>{"Check op dubbele tuples is gestopt."});
}

TEST(DubbeleTuples, OnlyRepeatingTuplesOfTheGivenRecordsAreExamined) {
  const char* instantie =
      "<r xmlns:bd-t=\"u\" xmlns:bd-i=\"v\">"
      "<bd-t:Enkel><bd-i:A>1</bd-i:A></bd-t:Enkel><bd-t:Enkel><bd-i:A>1</bd-i:A></bd-t:Enkel>"
      "<bd-t:Veel><bd-i:A>1</bd-i:A></bd-t:Veel><bd-t:Veel><bd-i:A>1</bd-i:A></bd-t:Veel>"
      "<bd-i:A>1</bd-i:A></r>";
  TXbrlRecord enkel{}, veel{}, item{};
  // Both tuples are repeated in the instance. This one may occur once according to its record, so
  // its repetition is not a matter for this check; the item has no children and is passed over as
  // well.
  enkel.Name = "bd-t:Enkel", enkel.Label = "Enkel", enkel.MaxOccurs = 1, enkel.Children = 1;
  veel.Name = "bd-t:Veel", veel.Label = "Veel", veel.MaxOccurs = 99, veel.Children = 1;
  item.Name = "bd-i:A", item.Label = "A", item.MaxOccurs = 99, item.Children = 0;
  const TXbrlRecord tabel[] = {enkel, item, veel};
  TXbrlDubbelCust d;
  ASSERT_TRUE(d.Load(instantie));
  EXPECT_TRUE(d.Check(d.Root(), tabel, 2));  // the third record is not among the first two
  EXPECT_EQ(d.Meldingen.Count(), 0);
  // With the third record included, Veel is known as a tuple that may repeat, and its two
  // occurrences with value 1 are reported.
  EXPECT_TRUE(d.Check(d.Root(), tabel, 3));
  EXPECT_EQ(Regels(d.Meldingen), std::vector<std::string>{"Meerdere regels met dezelfde inhoud (1) in Veel"});
  // The array has three records, so a count of 4 or -1 falls outside it and must throw instead of
  // reading past the end.
  EXPECT_THROW(d.Check(d.Root(), tabel, 4), platform::ERangeError);
  EXPECT_THROW(d.Check(d.Root(), tabel, -1), platform::ERangeError);
}

TEST(DubbeleTuples, AnInstanceThatDoesNotParseIsAFinding) {
  TXbrlDubbelCust d;
  // Load alone reports nothing and keeps nothing.
  ASSERT_TRUE(d.Load("<r><a/></r>"));
  // The prefix bd-t is not declared, which makes the parse fail. The successful Load just before
  // it shows that a failure also drops the instance loaded earlier.
  EXPECT_FALSE(d.Load("<r><bd-t:A/></r>"));
  EXPECT_TRUE(d.Root().IsNull());
  EXPECT_FALSE(d.LoadFout().empty());
  EXPECT_EQ(d.Meldingen.Count(), 0);
  // Checking without a loaded instance is no clean result.
  EXPECT_FALSE(d.Check(d.Root(), VaIbElementen(), 292));
  EXPECT_EQ(Regels(d.Meldingen), std::vector<std::string>{"Check op dubbele tuples: er is geen bericht geladen."});

  TXbrlDubbelCust e;
  // LoadEnCheck, unlike Load, puts the parse error in Meldingen itself.
  EXPECT_FALSE(e.LoadEnCheck("<r><bd-t:A/></r>", VaIbElementen(), 292));
  ASSERT_EQ(e.Meldingen.Count(), 1);
  // Compares just the start of the message, because the part after the bracket is the parser's own
  // text.
  EXPECT_EQ(e.Meldingen[0].rfind("Check op dubbele tuples: het bericht is geen geldige XML (", 0), 0u) << e.Meldingen[0];

  TVaIbBouw b;
  b.Cube('A', "Decl", [](TVaIbTestCube& c) {
    return c.Tuple(8201, {{8202, "WHO"}}, {{8203, 1}}) && c.Tuple(8201, {{8202, "WHO"}}, {{8203, 1}});
  });
  ASSERT_TRUE(b.Bouw());
  TXbrlDubbelCust f;
  // The result is true although a repetition is reported; false is kept for a check that could not
  // be done.
  EXPECT_TRUE(f.LoadEnCheck(b.Tekst, VaIbElementen(), 292));
  EXPECT_EQ(Regels(f.Meldingen), std::vector<std::string>{"Meerdere regels met dezelfde inhoud (1WHO) in " + kLabel8201});
}
