/*
 * Pins the byte layout of the 753-byte status record and the lookup of program numbers to names,
 * edition years and classes. The record tests go both ways: they set values through the typed
 * writers and inspect raw bytes, or spoil raw bytes and see what the typed readers return. Each of
 * them builds its own record, so no state passes between tests. The program number tests run over
 * tables or over the whole range of ids.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "filing/sending/ProgramIDs.h"
#include "filing/sending/StatusRec.h"

namespace {

TEST(StatusRecTest, TheFieldsLieAtTheirOffsetsAndTheReservedPartsFillTheRest) {
  struct Regel {
    const TStatusVeld& veld;
    int32_t offset, grootte;
  };
  // A text field's size includes its leading length byte: FiNummer takes 10 bytes for 9
  // characters, Verwerkdatum 56 bytes for 55.
  const Regel tabel[] = {
      {StatusVeld::Naam, 0, 41},           {StatusVeld::Achternaam, 41, 41},       {StatusVeld::FiNummer, 82, 10},
      {StatusVeld::Bestandsnaam, 92, 41},  {StatusVeld::Datum, 262, 9},            {StatusVeld::Tijd, 271, 5},
      {StatusVeld::Status, 276, 1},        {StatusVeld::Runnummer, 277, 4},        {StatusVeld::Fout, 281, 4},
      {StatusVeld::Fouttekst, 285, 256},   {StatusVeld::ProgramID, 541, 4},        {StatusVeld::BelastingNummer, 545, 23},
      {StatusVeld::AanmaakTijd, 568, 7},   {StatusVeld::Jaar, 575, 4},             {StatusVeld::Periode, 579, 4},
      {StatusVeld::Soort, 583, 4},         {StatusVeld::Periodenummer, 587, 4},    {StatusVeld::KlantAkkoordVia, 595, 4},
      {StatusVeld::AanmaakDatum, 603, 9},  {StatusVeld::Extra, 612, 23},           {StatusVeld::GebruikPin, 640, 2},
      {StatusVeld::BerichtID, 659, 23},    {StatusVeld::VerzendMedium, 687, 2},    {StatusVeld::Verwerkdatum, 697, 56},
  };
  for (const Regel& r : tabel) {
    EXPECT_EQ(r.veld.offset, r.offset) << r.veld.naam;
    EXPECT_EQ(r.veld.grootte, r.grootte) << r.veld.naam;
  }
  // The named fields do not overlap; with the reserved parts 133 (129), 591,
  // 599, 635, 642, 682 and 689 they cover exactly 753 bytes.
  std::set<int32_t> bezet;
  // insert(b).second is false for a byte that was claimed before, so an overlap fails on the name
  // of the second field that claims it.
  for (const TStatusVeld& v : StatusVeld::Alle)
    for (int32_t b = v.offset; b < v.offset + v.grootte; ++b) EXPECT_TRUE(bezet.insert(b).second) << v.naam;
  const std::pair<int32_t, int32_t> gereserveerd[] = {{133, 129}, {591, 4}, {599, 4}, {635, 5},
                                                       {642, 17}, {682, 5}, {689, 8}};
  for (auto [offset, grootte] : gereserveerd)
    for (int32_t b = offset; b < offset + grootte; ++b) EXPECT_TRUE(bezet.insert(b).second) << offset;
  // 753 different bytes with 752 as the highest leave no gap from 0 on, so a shifted field cannot
  // hide behind a correct total.
  EXPECT_EQ(bezet.size(), 753u);
  EXPECT_EQ(*bezet.rbegin(), 752);
}

TEST(StatusRecTest, ValuesAreWrittenLittleEndianAndShortStringsWithTheirLength) {
  TStatusRec r;
  r.ZetInt(StatusVeld::ProgramID, 213);
  // -2 is 0xFFFFFFFE in two's complement, stored lowest byte first as FE FF FF FF.
  r.ZetInt(StatusVeld::Runnummer, -2);
  r.ZetTekst(StatusVeld::FiNummer, "1234567890123");  // cut to string[9]
  r.ZetStatus(8);
  const uint8_t* p = r.Data();
  EXPECT_EQ(std::vector<uint8_t>(p + 541, p + 545), (std::vector<uint8_t>{213, 0, 0, 0}));
  EXPECT_EQ(std::vector<uint8_t>(p + 277, p + 281), (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}));
  // Offset 82 holds the length after cutting, 9 and not 13; the characters start one byte later.
  EXPECT_EQ(p[82], 9);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(p + 83), 9), "123456789");
  EXPECT_EQ(p[276], 8);
  EXPECT_EQ(r.Int(StatusVeld::Runnummer), -2);
  EXPECT_EQ(r.Tekst(StatusVeld::FiNummer), "123456789");
}

TEST(StatusRecTest, ALengthByteBeyondItsFieldReadsNoFurtherThanTheField) {
  TStatusRec r;
  std::memset(r.Data(), 'x', TStatusRec::Grootte);
  r.Data()[StatusVeld::FiNummer.offset] = 200;
  // The field starts at 697, so its 55 characters end at 752, the record's last byte. Following
  // the length of 255 would read beyond the record's memory.
  r.Data()[StatusVeld::Verwerkdatum.offset] = 255;  // the last field: 55 characters remain
  // Two bytes leave room for one character behind the length byte, whatever length is claimed.
  r.Data()[StatusVeld::GebruikPin.offset] = 9;
  EXPECT_EQ(r.Tekst(StatusVeld::FiNummer).size(), 9u);
  EXPECT_EQ(r.Tekst(StatusVeld::Verwerkdatum).size(), 55u);
  EXPECT_EQ(r.Tekst(StatusVeld::GebruikPin), "x");
}

TEST(StatusRecTest, SettingTheProcessingDateKeepsTheModulesBytesBehindIt) {
  TStatusRec r;
  // Byte 752 belongs to Verwerkdatum itself. The date uses 697 for its length and 698 to 705 for
  // its characters, so a writer that cleared the rest of the field would wipe this value.
  r.Data()[752] = 0x5A;
  r.ZetTekst(StatusVeld::Verwerkdatum, "15022022");
  EXPECT_EQ(r.Tekst(StatusVeld::Verwerkdatum), "15022022");
  EXPECT_EQ(r.Data()[752], 0x5A);
}

TEST(StatusRecTest, AnEmptySlotHasNoProgramAndNoStatus) {
  TStatusRec r;
  EXPECT_TRUE(r.IsLeeg());
  r.ZetStatus(1);
  EXPECT_FALSE(r.IsLeeg());
  r.ZetStatus(0);
  // A negative program number counts as none, so with status 0 the slot is empty again; program 9
  // alone is enough to fill it.
  r.ZetInt(StatusVeld::ProgramID, -4);
  EXPECT_TRUE(r.IsLeeg());
  r.ZetInt(StatusVeld::ProgramID, 9);
  EXPECT_FALSE(r.IsLeeg());
}

TEST(ProgramIDTest, NamesAndEditionYears) {
  struct Regel {
    int32_t id;
    const char* naam;
    int32_t jaar;
  };
  // Year 0 stands for an id without an edition year. Name and year are separate answers: 27 is
  // "Onbekend" and still gives 2005, and even -1 gives 2003.
  const Regel tabel[] = {
      {9, "UZGB", 0},           {204, "IB 2021", 2022},     {205, "Toeslagen 2022", 2022},
      {206, "VpB 2021", 2022},  {207, "OBSUP 2022", 2022},  {208, "OB 2022", 2022},
      {209, "ICP 2022", 2022},  {210, "Loon 2022", 2022},   {211, "Uitstel 2021", 2022},
      {212, "Aanw.ps 2021", 2022}, {213, "VA 2022", 2022},  {214, "Erven 2022", 2022},
      {215, "Schenken 2022", 2022}, {0, "IB 2001", 2002},   {14, "OB 2004", 2004},
      {15, "ICL 2004", 2004},   {16, "Loon 2004", 2004},    {57, "Uitstel 2007", 2008},
      {69, "VA 2009", 2009},    {81, "Toeslagen 2011", 2011}, {98, "Aanw.ps 2011", 2012},
      {123, "OBSUP 2015", 2015}, {154, "Erven 2017", 2017}, {201, "VA 2021", 2021},
      {192, "IB 2020", 2021},   {27, "Onbekend", 2005},     {88, "Onbekend", 2011},
      {151, "Onbekend", 2018},  {152, "Onbekend", 2016},    {216, "Onbekend", 2024},
      {-1, "Onbekend", 2003},   {103, "Bericht", 0},        {8, "Bericht", 0},
      {159, "Schenken 2019", 2019}, {3, "Best.EKA's", 2003},
  };
  for (const Regel& r : tabel) {
    EXPECT_EQ(ProgramIDNaam(r.id), r.naam) << r.id;
    EXPECT_EQ(ProgramIDJaar(r.id), r.jaar) << r.id;
  }
}

TEST(ProgramIDTest, EveryKindOfAClassCarriesItsNameAndTheClassesDoNotOverlap) {
  struct Klasse {
    bool (*test)(int32_t);
    const char* voorvoegsel;
  };
  const Klasse klassen[] = {{IsIBProgramID, "IB "},    {IsVpBProgramID, "VpB "}, {IsOBSupProgramID, "OBSUP "},
                            {IsOBProgramID, "OB "},    {IsICPProgramID, "IC"},   {IsLoonProgramID, "Loon "},
                            {IsVaProgramID, "VA 20"},  {IsVaNieuwProgramID, "VA 20"}, {IsSchattingProgramID, "S"}};
  for (int32_t id = 0; id < ProgramIDAantal; ++id) {
    int in = 0;
    for (const Klasse& k : klassen)
      if (k.test(id)) {
        ++in;
        // rfind from position 0 is a starts-with test. The prefix "IC" fits both "ICP 2022" and
        // "ICL 2004".
        EXPECT_EQ(ProgramIDNaam(id).rfind(k.voorvoegsel, 0), 0u) << id << " " << ProgramIDNaam(id);
      }
    // An id may belong to no class at all, but two would be ambiguous. The two VA classes share
    // one prefix, so this count is what keeps them apart.
    EXPECT_LE(in, 1) << id;
  }
  EXPECT_TRUE(IsAangifteProgramID(204) && IsAangifteProgramID(206) && !IsAangifteProgramID(213));
  EXPECT_TRUE(IsVaNieuwProgramID(73) && !IsVaProgramID(73));
  // The ids with a message id are not one closed range: 8 and 9 have it, 10 and 16 do not, 17 does
  // again.
  EXPECT_TRUE(ProgramIDMetBerichtID(8) && ProgramIDMetBerichtID(9) && ProgramIDMetBerichtID(17));
  EXPECT_FALSE(ProgramIDMetBerichtID(16) || ProgramIDMetBerichtID(0) || ProgramIDMetBerichtID(10));
}

}  // namespace
