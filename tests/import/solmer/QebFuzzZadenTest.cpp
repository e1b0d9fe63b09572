/*
 * Builds input files for the return reader's fuzz target in code, then checks that the copies on
 * disk match and read with the results listed beside them. Helpers append blocks to an encoder,
 * and one function joins the blocks into named seeds, some whole and some damaged at a chosen
 * spot. The first test compares or rewrites the files and runs them through the target; the second
 * reads two of them from disk and looks at their computations. After a change to the encoding the
 * files must be rewritten first, or both tests work on old bytes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/QebProef.h"
#include "import/solmer/QebAandeelhouders.h"
#include "import/solmer/QebBuitenlandseBelasting.h"
#include "import/solmer/QebBuitenlandseResultaten.h"
#include "import/solmer/QebDeelnemingen.h"
#include "import/solmer/QebEvcRecords.h"
#include "tests/import/solmer/QebAangifteCodeerder.h"
#include "tests/import/solmer/QebCodeerder.h"
#include "tests/import/solmer/QebRijCodeerder.h"
#include "tests/support/TestSupport.h"

using qebtest::TCodeerder;

namespace {

std::string Record(const std::string& naam, long double salaris) {
  TBestuurderRec rec;
  rec.ZetNummer(1);
  rec.ZetTekst(BestuurderVeld::AchterNaam, naam);
  rec.ZetBedrag(BestuurderVeld::SalarisMetTantieme, salaris);
  // The explicit length keeps the zero bytes inside the record; a plain C string would end at the
  // first one.
  return std::string(reinterpret_cast<const char*>(rec.Data()), TBestuurderRec::RecordGrootte);
}

// The fuzz target's body: texts, flags, amounts and directors, each block
// behind its count and closed by a mark.
TCodeerder& Body(TCodeerder& c) {
  // Three encodings of a text follow one count, so one seed reaches each of them; 0x20AC is the
  // euro sign.
  c.Int(3).Str("Bakkerij").Utf8("Caf\xC3\xA9").Utf16({0x20AC, 0x41}).Sectie();
  c.Int(2).Str("j").Str("n").Sectie();
  c.Int(3).Ext(1000).Dbl(2.5).Int(-7).Sectie();
  // Two places but one director: a false flag has no record after it, which is why the seeds with
  // this body expect 1.
  c.Int(2).Bool(true).Ruw(Record("Jansen", 65000)).Bool(false).Sectie();
  return c;
}

// The participations, shareholders and foreign-income schedules after the
// others, one filled row each; `dividend` the dividend of the credit row.
void Buitenland(TCodeerder& c, long double dividend) {
  using qebtest::CodeerRij;
  constexpr int32_t v = 2022001;
  c.Int(1);
  CodeerRij(c, TDeelnemingData::Velden(), v,
            {{"Naam", std::string("Dochter BV")}, {"Finum", std::string("812345605")}, {"IsVerworven", std::string("j")},
             {"VoordelenOnbelast", 100.0L}, {"Worv_Kosten", -5.0L}, {"Persoon1_Naam", std::string("Jansen")}});
  CodeerRij(c, TDeelneming::Totalen(), v);
  c.Int(1);
  CodeerRij(c, TAandeelData::Velden(), v,
            {{"Naam", std::string("Jansen")}, {"FiscNumAandeelhouder", std::string("12345672")}});
  c.Int(1);
  CodeerRij(c, TBuitOvergangData::Velden(), v, {{"LandCode", std::string("BEL")}, {"Gestald", 500.0L}});
  c.Int(1);
  CodeerRij(c, TBuitVerrekeningData::Velden(), v,
            {{"LandCode", std::string("USA")}, {"InkomenDividend", dividend}, {"BuitBelDividend", 200.0L},
             {"PercDividend", 15.0L}});
  // A count of zero still has to be written, or the totals row after it would be read as the
  // count.
  c.Int(0);
  CodeerRij(c, TBuitLaag::Totalen(), v);
  c.Int(1);
  CodeerRij(c, TBuitLaagData::Velden(), v, {{"LandCode", std::string("DEU")}, {"WinstEuroOfFV", 200.0L}});
  c.Int(1);
  CodeerRij(c, TObjVrijData::Velden(), v,
            {{"LandCode", std::string("DEU")}, {"WinstValuta", 100.0L}, {"Verliezen", 30.0L}});
  CodeerRij(c, TBuitControlled::Totalen(), v);
  c.Int(1);
  CodeerRij(c, TBuitControlledData::Velden(), v,
            {{"LandCode", std::string("CYM")}, {"ControlledWinstInput", 1000.0L}, {"BuitBronControlledInput", 400.0L}});
}

// The schedules of the fuzz target at version 2022001, one filled row each,
// with the foreign-income schedules when `dividend` is given; the target
// takes the version from the size.
std::string Schemas(long double dividend = -1) {
  TCodeerder c;
  // The first schedule takes three rows of five amounts, then its texts and closing amounts; here
  // the rows begin with 100, 30 and 0.
  c.Int(3).Ext(100).Ext(0).Ext(0).Ext(0).Ext(0).Ext(30).Ext(0).Ext(0).Ext(0).Ext(0);
  c.Ext(0).Ext(0).Ext(0).Ext(0).Ext(0).Str("j").Str("n").Str("");
  c.Str("j").Ext(1200).Ext(0).Ext(0).Ext(0).Ext(0);
  c.Int(1).Str("Zeemeeuw").Int(1500).Ext(100).Str("0101-3112").Ext(9.08L).Ext(1200).Int(365).Str("").Str("NLD");
  c.Int(1).Ext(1000).Ext(250).Str("j").Str("Machine").Str("");
  c.Int(1).Ext(300).Str("Boete").Str("Fine");
  c.Int(1).Str("01052021").Str("15052021").Ext(150).Ext(1000);
  c.Int(1).Str("Dochter BV").Str("123456782").Str("").Str("01012020").Str("31122020").Ext(500).Int(0).Ext(0);
  c.Int(1).Str("Dochter BV").Str("01012021").Str("31122021").Str("123456782").Str("").Ext(70);
  c.Int(1).Str("Stichting").Str("stichting").Str("CUW").Str("j").Str("").Str("n").Str("n").Str("n").Str("");
  c.Str("n").Str("foundation");
  // A dividend of 0 still adds the foreign schedules; only a negative one leaves them out. They
  // bring the number of schedules from 8 to 15.
  if (dividend >= 0) Buitenland(c, dividend);
  while (c.bytes.size() % 5 != 4) c.bytes += '\0';
  // The length now leaves remainder 4 when divided by 5, which gives the target version 2022001. A
  // length of 1000 would have received four zero bytes.
  return c.bytes;
}

struct TZaad {
  std::string naam;
  std::string bytes;
  int container;  // 0 false, 1 true, 2 error
  int bestuurders;
  // Schedules read from the same bytes before reading stops, apart from how the container read
  // ends.
  int schemas;
  int aangifte = -1;  // how the whole-return read ends; -1 not looked at
};

std::vector<TZaad> Zaden() {
  std::vector<TZaad> zaden;
  // kop is 0 for no header, 1 for one without its extension and 2 for a whole one. It must suit
  // the version, since the reader decides by version which parts to expect.
  auto bestand = [](int32_t versie, int kop, const std::string& naam = "Ulvane") {
    TCodeerder c;
    qebtest::Begin(c, versie, naam);
    if (kop) qebtest::Kop(c, kop == 2);
    return c;
  };
  TCodeerder goed = bestand(2022001, 2);
  Body(goed);
  zaden.push_back({"goed.bin", goed.bytes, 1, 1, 0});
  TCodeerder zonderKop = bestand(2003001, 0);
  zaden.push_back({"zonder_kop.bin", Body(zonderKop).bytes, 1, 1, 0});
  TCodeerder kop2004 = bestand(2004000, 1);
  zaden.push_back({"kop_2004000.bin", Body(kop2004).bytes, 1, 1, 0});
  TCodeerder ander = bestand(2022001, 2, "Ulvanx");
  zaden.push_back({"andere_naam.bin", Body(ander).bytes, 0, 0, 0});
  TCodeerder onleesbaar = bestand(2005007, 2);
  zaden.push_back({"onleesbaar.bin", Body(onleesbaar).bytes, 2, 0, 0});
  // The last 300 bytes reach back into the only director record, so no director is counted.
  zaden.push_back({"afgekapt.bin", goed.bytes.substr(0, goed.bytes.size() - 300), 2, 0, 0});
  zaden.push_back({"leeg.bin", "", 2, 0, 0});

  TCodeerder utf8 = bestand(2003001, 0);
  // C3 opens a two-byte UTF-8 character whose second byte is missing.
  utf8.Int(1).Utf8("a\xC3").Sectie();
  zaden.push_back({"verkeerde_utf8.bin", utf8.bytes, 2, 0, 0});
  TCodeerder utf16 = bestand(2003001, 0);
  // D800 is the first half of a surrogate pair, but 0x41 is no second half.
  utf16.Int(1).Utf16({0xD800, 0x41}).Sectie();
  zaden.push_back({"losse_surrogaat.bin", utf16.bytes, 2, 0, 0});
  TCodeerder lengte = bestand(2003001, 0);
  // The length promises 2147483632 bytes and three follow.
  lengte.Int(1).Tag(12).LE(0x7FFFFFF0u, 4).Ruw("abc");
  zaden.push_back({"lengte_te_groot.bin", lengte.bytes, 2, 0, 0});
  TCodeerder nan = bestand(2003001, 0);
  // Two empty blocks lead to the amounts, where exponent 7FFF with this mantissa is a NaN.
  nan.Int(0).Sectie().Int(0).Sectie().Int(1).ExtBits(0xC000000000000000u, 0x7FFF).Sectie();
  zaden.push_back({"nan_bedrag.bin", nan.bytes, 2, 0, 0});
  TCodeerder tag = bestand(2003001, 0);
  // An integer stands where the director's flag should be; only the boolean tags are accepted
  // there.
  tag.Int(0).Sectie().Int(0).Sectie().Int(0).Sectie().Int(1).Int(1).Ruw(Record("X", 1)).Sectie();
  zaden.push_back({"boolean_tag.bin", tag.bytes, 2, 0, 0});
  std::string recordNan = Record("Y", 1);
  // Bytes 8 and 9 of a ten-byte extended hold its sign and exponent, low byte first, so FF 7F
  // gives 7FFF, which no finite number has.
  recordNan[352 + 8] = '\xFF';
  recordNan[352 + 9] = '\x7F';
  TCodeerder inRecord = bestand(2003001, 0);
  inRecord.Int(0).Sectie().Int(0).Sectie().Int(0).Sectie().Int(1).Bool(true).Ruw(recordNan).Sectie();
  zaden.push_back({"nan_in_record.bin", inRecord.bytes, 2, 0, 0});
  TCodeerder markering = bestand(2003001, 0);
  // A wrong mark makes the read return false instead of raising an error, hence 0 and not 2.
  markering.Int(0).Str("!");
  zaden.push_back({"geen_markering.bin", markering.bytes, 0, 0, 0});
  zaden.push_back({"schemas.bin", Schemas(), 2, 0, 8});
  zaden.push_back({"schemas_buitenland.bin", Schemas(1000), 2, 0, 15});
  // Reading still yields all 15 schedules; the computation fails, as 15 percent of 1e30 is 1.5e29
  // and a 64-bit integer ends near 9.2e18.
  zaden.push_back({"reken_te_groot.bin", Schemas(1e30L), 2, 0, 15});
  TCodeerder tweeRegels;
  tweeRegels.Int(2).Ext(100).Ext(0).Ext(0).Ext(0).Ext(0).Ext(30).Ext(0).Ext(0).Ext(0).Ext(0).Str("").Str("").Str("");
  zaden.push_back({"modelb_twee_regels.bin", tweeRegels.bytes, 2, 0, 0});
  TCodeerder aantal;
  aantal.Int(3).Ext(1).Ext(0).Ext(0).Ext(0).Ext(0).Ext(0).Ext(0).Ext(0).Ext(0).Ext(0);
  aantal.Ext(0).Ext(0).Ext(0).Ext(0).Ext(0).Str("").Str("").Str("").Str("").Ext(0).Ext(0).Ext(0).Ext(0).Ext(0);
  // The first schedule is complete and counts as 1; the second then claims 2147483647 rows.
  aantal.Int(2147483647).Str("Zeemeeuw");
  zaden.push_back({"aantal_te_groot.bin", aantal.bytes, 2, 0, 1});
  // Whole returns of this year: their container is not the small body's.
  for (const qebtest::TAangifteBestand& b : qebtest::AangifteBestanden())
    zaden.push_back({b.naam, b.bytes, 2, 0, 0, b.aangifte});
  return zaden;
}

}  // namespace

// The fuzzer's seeds are the encoder's files (QUILOR_ZADEN_SCHRIJVEN=1
// rewrites them), and each reads as it was made.
TEST(QebFuzzZaden, SeedsReplayAsMade) {
  const std::string map = std::string(QUILOR_IMPORT_FIXTURES) + "/qeb/";
  // Any value switches writing on, even an empty one, because only the variable's presence is
  // tested.
  const bool schrijf = std::getenv("QUILOR_ZADEN_SCHRIJVEN") != nullptr;
  for (const TZaad& z : Zaden()) {
    // Writing comes before reading, so in this mode the byte comparison checks the fresh file and
    // only the read results can reveal a changed outcome.
    if (schrijf) testsupport::SchrijfBestand(map + z.naam, z.bytes);
    const std::string bytes = testsupport::LeesBestand(map + z.naam);
    EXPECT_EQ(bytes, z.bytes) << z.naam << " differs from the encoder's file";
    TQebProef p = LeesQebProef(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    // This must stay false for damaged seeds too; their expected read error shows as container 2.
    EXPECT_FALSE(p.fout) << z.naam;
    EXPECT_EQ(p.container, z.container) << z.naam;
    EXPECT_EQ(p.bestuurders, z.bestuurders) << z.naam;
    EXPECT_EQ(p.schemas, z.schemas) << z.naam;
    if (z.aangifte >= 0) {
      EXPECT_EQ(p.aangifte, z.aangifte) << z.naam;
    }
  }
}

// The schedules' computations over the seeds: in order, or the range error
// for a dividend that no integer holds once limited by its rate.
TEST(QebFuzzZaden, ForeignSchedulesComputeOrRaiseTheRangeError) {
  const std::string map = std::string(QUILOR_IMPORT_FIXTURES) + "/qeb/";
  for (auto [naam, fouten] : {std::pair{"schemas_buitenland.bin", 0}, std::pair{"reken_te_groot.bin", 1}}) {
    const std::string bytes = testsupport::LeesBestand(map + naam);
    TQebProef p = LeesQebProef(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    EXPECT_EQ(p.schemas, 15) << naam;
    EXPECT_EQ(p.rekenFouten, fouten) << naam;
  }
}
