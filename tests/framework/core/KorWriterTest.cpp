/*
 * Drives TKorWriter in its two modes. In binary mode values end up in a memory stream as bytes
 * with a leading type byte; in event mode each accepted write becomes a call to OnXmlEvent with a
 * value, a name and a kind. EventSchrijver ties a stream, a writer and the collected events
 * together, so that the event tests can compare the calls and also see that the stream stays
 * empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "framework/core/KorWriter.h"
#include "platform/core/Exceptions.h"

namespace {

using Event = std::tuple<std::string, std::string, int>;

struct EventSchrijver {
  platform::TMemoryStream stroom;
  // Needs stroom to be declared above it: members are built in that order and destroyed in
  // reverse, so the stream outlives the writer.
  TKorWriter w{stroom, 64};
  std::vector<Event> events;
  EventSchrijver() {
    w.Modus = TKorWriter::XmlEventModus;
    // The handler holds this, so an EventSchrijver must not be copied or moved while its writer is
    // in use.
    w.OnXmlEvent = [this](const std::string& v, const std::string& n, int k) { events.emplace_back(v, n, k); };
  }
};

}  // namespace

TEST(KorWriter, BinaryModeWritesFilerValuesAndNoEvents) {
  platform::TMemoryStream m;
  int events = 0;
  {
    TKorWriter w(m, 8000000);
    w.OnXmlEvent = [&](const std::string&, const std::string&, int) { ++events; };
    w.BeginElement("Grid");
    w.SchrijfInteger(0, "Aantal", true);
    w.SchrijfString("ab", "Naam");
    w.SchrijfJN("ja", "Vraag");
    w.SchrijfJN("", "Vraag");
    w.SchrijfBoolean(true, "B");
    w.SchrijfFloat("F", 0.0L);
    w.EindeElement("Grid");
    w.BlockXML(false);  // never raises in binary mode
    w.BlockXML(false);
    EXPECT_FALSE(w.IsGeblokkeerd());
  }
  EXPECT_EQ(events, 0);
  // The element calls leave no bytes, and "ja" is stored as just "j". Literals are split because a
  // hex escape runs on through hex digits ("\x02ab" would be one escape), and pieces with a zero
  // byte get an explicit length.
  std::string verwacht = std::string("\x02\x00", 2) + "\x06\x02" "ab" "\x06\x01" "j" + std::string("\x06\x00", 2) +
                         "\x09" + std::string("\x05", 1) + std::string(10, '\0');
  EXPECT_EQ(std::string(m.Memory(), static_cast<size_t>(m.Size())), verwacht);
}

TEST(KorWriter, EventModeValues) {
  EventSchrijver s;
  s.w.BeginElement("Grid");
  s.w.SchrijfBoolean(false, "b");
  s.w.SchrijfInteger(0, "nul", false);
  s.w.SchrijfInteger(5, "overslaan", true);
  s.w.SchrijfInteger(-12, "i", false);
  s.w.SchrijfString("", "leeg");
  s.w.SchrijfString(std::string(1, '\0'), "nulteken");
  s.w.SchrijfString(" tekst ", "s");
  for (const char* jn : {"j", "n", "J", "x", "nee", " ", "", "\0"}) s.w.SchrijfJN(jn, "jn");
  s.w.EindeElement("Grid");
  // Kind 3 opens an element, 4 closes it and 5 carries a value. Zero, empty strings, a lone NUL
  // and a blank JN value send nothing, nor does the integer written with true as its last
  // argument.
  std::vector<Event> verwacht = {
      {"", "Grid", 3},   {"false", "b", 5}, {"-12", "i", 5},  {" tekst ", "s", 5}, {"true", "jn", 5},
      {"false", "jn", 5}, {"J", "jn", 5},    {"x", "jn", 5},  {"false", "jn", 5},  {"", "Grid", 4}};
  EXPECT_EQ(s.events, verwacht);
  EXPECT_EQ(s.stroom.Size(), 0);
}

TEST(KorWriter, EventModeFloats) {
  struct {
    long double x;
    const char* tekst;
  } gevallen[] = {
      {2.0L, "2"},
      {-300000.0L, "-300000"},
      {1234.5L, "1.234,50000000"},
      {-0.25L, "-0,25000000"},
      {1.0L / 3, "0,33333333"},
      {12345.678901234L, "12.345,67890120"},  // 12 significant digits
      {0.000123456789L, "0,00012346"},        // at most 8 decimals
      {999999999999.5L, "1E12"},
      {1234567890123.25L, "1,23456789012E12"},
  };
  for (const auto& g : gevallen) {
    EventSchrijver s;
    s.w.SchrijfFloat("f", g.x);
    ASSERT_EQ(s.events.size(), 1u) << g.tekst;
    EXPECT_EQ(s.events[0], Event(g.tekst, "f", 5));
  }
  EventSchrijver nul;
  nul.w.SchrijfFloat("f", 0.0L);
  nul.w.SchrijfFloat("f", -0.0L);
  EXPECT_TRUE(nul.events.empty());
}

TEST(KorWriter, BlocksNestAndSuppressEvents) {
  EventSchrijver s;
  s.w.BlockXML(true);
  // Blocks are counted: two calls with true need two with false, so element "b" is still
  // suppressed after the first release.
  s.w.BlockXML(true);
  EXPECT_TRUE(s.w.IsGeblokkeerd());
  s.w.SchrijfInteger(1, "a", false);
  s.w.BlockXML(false);
  s.w.BeginElement("b");
  s.w.BlockXML(false);
  EXPECT_FALSE(s.w.IsGeblokkeerd());
  s.w.SchrijfInteger(2, "c", false);
  EXPECT_EQ(s.events, std::vector<Event>({{"2", "c", 5}}));
  try {
    s.w.BlockXML(false);
    ADD_FAILURE() << "no error";
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "TKorWriter.BlockXML is meer daan een keer opgeroepen.");
  }
  // The surplus release raised an error but did not disturb the count.
  EXPECT_FALSE(s.w.IsGeblokkeerd());

  // Without an event handler nothing is sent and nothing fails.
  s.w.OnXmlEvent = nullptr;
  s.w.SchrijfString("x", "y");
  EXPECT_EQ(s.stroom.Size(), 0);
}
