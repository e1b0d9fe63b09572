#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "fuzz/QebVorigProef.h"
#include "import/solmer/QebAandeelhouders.h"
#include "import/solmer/QebBerekening.h"
#include "import/solmer/QebIOStream.h"
#include "import/solmer/QebInvesteringen.h"
#include "import/solmer/QebVariabelen.h"
#include "import/solmer/QebVerliesverrekening.h"
#include "import/solmer/QebVorigJaar.h"
#include "import/solmer/QebZeescheepvaart.h"
#include "platform/core/Exceptions.h"
#include "tests/import/solmer/QebVorigJaarCodeerder.h"
#include "tests/support/TerugkoppelingRecorder.h"
#include "tests/support/TestSupport.h"

namespace {

class QebVorigJaar : public ::testing::Test {
 protected:
  void SetUp() override { map_ = testsupport::NieuweMap("qeb_vorig"); }

  // Last year's parent-loss rows, each with the given remaining loss.
  void MoederRijen(int aantal, long double resteert) {
    TCFMoederList& lijst = *QebVorig.CFMoederList;
    lijst.Clear();
    for (int i = 0; i < aantal; ++i) {
      TCFMoederRec& r = lijst.NieuweRegel();
      r.Boekjaarbegin = "01012019";
      r.boekjaareind = "31122019";
      r.Resteert = resteert;
    }
  }

  bool LeesVorigJaar(const std::string& bytes) {
    testsupport::SchrijfBestand(map_ + "/bv.V21A", bytes);
    return lezer.LeesVorigJaar(map_ + "/bv.V21A", false, 1);
  }

  TQebReservering reservering;
  std::string map_;
  TQEBReader lezer;
};

}  // namespace

TEST_F(QebVorigJaar, ConversionAndNextYearDate) {
  EXPECT_EQ(Omrekenen(1000, 2.20371L), 454);
  EXPECT_EQ(Omrekenen(-1000, 2.20371L), -454);
  EXPECT_EQ(Omrekenen(12.75L, 0), 12.75L);
  struct Geval {
    const char* datum;
    const char* volgend;
  } gevallen[] = {{"31122021", "31122022"}, {"311299", "31122000"}, {"", ""},
                  {"3112abcd", ""},         {"3112", ""},             {"29022020", "28022021"},
                  {"29022019", ""},         {"28022019", "28022020"}, {"29021999", ""},
                  {"31062021", ""},         {"00122021", ""},         {"31132021", ""},
                  {"31120021", ""},         {"291299", "29122000"},   {"31122021x", ""},
                  {"29022096", "28022097"}};
  for (const Geval& g : gevallen) EXPECT_EQ(VolgendJaarDatum(g.datum), g.volgend) << g.datum;
}

// Rows with a remaining loss, then last year's own loss with its book year;
// the list is filled to ten rows.
TEST_F(QebVorigJaar, ParentLossesCarried) {
  TCFMoederList& vorig = *QebVorig.CFMoederList;
  vorig.Clear();
  for (long double rest : {100.0L, 0.0L, 50.0L}) {
    TCFMoederRec& r = vorig.NieuweRegel();
    r.Boekjaarbegin = "01012020";
    r.boekjaareind = "31122020";
    r.Resteert = rest;
  }
  QebVorig.Strings[7] = "01012021";
  QebVorig.Strings[8] = "31122021";
  QebVorig.VpArray[241] = 70;
  NeemOver(QebVorig, QebHuidig, false, 0);
  const TCFMoederList& h = *QebHuidig.CFMoederList;
  ASSERT_EQ(h.Count(), 10);
  EXPECT_EQ(h.Regel(0).VerliesDochter, 100);
  EXPECT_EQ(h.Regel(1).VerliesDochter, 50);
  EXPECT_EQ(h.Regel(1).Boekjaarbegin.Str(), "01012020");
  EXPECT_EQ(h.Regel(2).VerliesDochter, 70);
  EXPECT_EQ(h.Regel(2).Boekjaarbegin.Str(), "01012021");
  EXPECT_EQ(h.Regel(2).boekjaareind.Str(), "31122021");
  EXPECT_TRUE(h.Regel(3).IsLeeg());
  EXPECT_EQ(QebHuidig.Strings[7].Str(), "01012022");
  EXPECT_EQ(QebHuidig.Strings[8].Str(), "31122022");
}

// Nine rows leave row ten to the own loss; with ten or more rows it is left
// out, and every row with a loss left is carried, also past the tenth.
TEST_F(QebVorigJaar, ParentLossRoom) {
  struct Geval {
    int rijen;
    int aantal;
    long double tiende;
  } gevallen[] = {{9, 10, 70}, {10, 10, 10}, {11, 11, 10}, {14, 14, 10}};
  QebVorig.VpArray[241] = 70;
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.rijen);
    MoederRijen(g.rijen, 10);
    ASSERT_NO_THROW(NeemOver(QebVorig, QebHuidig, false, 0));
    const TCFMoederList& h = *QebHuidig.CFMoederList;
    ASSERT_EQ(h.Count(), g.aantal);
    EXPECT_EQ(h.Regel(9).VerliesDochter, g.tiende);
    long double som = 0;
    for (int i = 0; i < h.Count(); ++i) som += h.Regel(i).VerliesDochter;
    EXPECT_EQ(som, 10 * g.rijen + (g.rijen < 10 ? 70 : 0));
    EXPECT_EQ(h.Regel(g.aantal - 1).Boekjaarbegin.Str(), g.rijen < 10 ? "" : "01012019");
  }
}

// Investments with deduction left become earlier years' rows numbered across
// both lists, converted by the factor.
TEST_F(QebVorigJaar, InvestmentsCarried) {
  TInvRec& zonder = QebVorig.InvList->NieuweRegel();
  zonder.Omschr = "Zonder rest";
  zonder.TotAftrek = 800;
  TInvRec& met = QebVorig.InvList->NieuweRegel();
  met.Omschr = "Bestelbus";
  met.TotAftrek = 2203.71L;
  met.VoorAftrek = 100;
  met.DitTotaalAftrek = 1000;
  met.VolgAftrek = 1103.71L;
  TIVJRec& oud = QebVorig.IVJList->NieuweRegel();
  oud.Omschr = "Machine";
  oud.TotAftrek = 1000;
  oud.VoorAftrek = 400;
  oud.DitTotaalAftrek = 300;
  oud.VolgAftrek = 300;
  NeemOver(QebVorig, QebHuidig, false, 2.20371L);
  const TIVJList& h = *QebHuidig.IVJList;
  ASSERT_GE(h.Count(), 2);
  EXPECT_EQ(h.Regel(0).Nummer, 1);
  EXPECT_EQ(h.Regel(0).Omschr.Str(), "Bestelbus");
  EXPECT_EQ(h.Regel(0).TotAftrek, 1000);
  EXPECT_EQ(h.Regel(0).VoorAftrek, 499);  // 1,100 converted
  EXPECT_EQ(h.Regel(1).Nummer, 2);
  EXPECT_EQ(h.Regel(1).VoorAftrek, 318);  // 700 converted
  EXPECT_EQ(QebHuidig.VpArray[357], 2.20371L);
}

// Last year's file read, carried over and computed: the next book year, the
// losses unconverted and not set off, last year's taxable amount.
TEST_F(QebVorigJaar, FileReadCarriedAndComputed) {
  const std::string bytes = qebtest::CodeerAangifte(qebtest::VorigJaarAangifte());
  ASSERT_TRUE(LeesVorigJaar(bytes)) << lezer.LeesFout;
  const TQebVariabelen& h = QebHuidig;
  EXPECT_EQ(QebVorig.Strings[8].Str(), "31122021");
  EXPECT_EQ(QebVorig.Strings[4].Str(), "812345605");
  EXPECT_EQ(h.Strings[7].Str(), "01012022");
  EXPECT_EQ(h.Strings[8].Str(), "31122022");
  EXPECT_EQ(h.JaNee[QebJnIndicatorBoekjaar].Str(), "b");
  EXPECT_EQ(h.KopWaarde1, 123);
  EXPECT_EQ(QebVorig.KopWaarde1, -1);
  EXPECT_EQ(h.VpArray[184], 1000.5L);  // factor 0 while reading: fractions stay
  const TCFMoederList& m = *h.CFMoederList;
  ASSERT_EQ(m.Count(), 10);
  EXPECT_EQ(m.Regel(0).VerliesDochter, 100);
  EXPECT_EQ(m.Regel(1).VerliesDochter, 50);
  EXPECT_EQ(m.Regel(2).VerliesDochter, 70);
  EXPECT_EQ(m.Regel(2).boekjaareind.Str(), "31122021");
  for (int i = 0; i < 10; ++i) EXPECT_EQ(m.Regel(i).Verrekening, 0) << i;
  EXPECT_EQ(h.BiljetArray[63], 0);
  const TIVJList& ivj = *h.IVJList;
  ASSERT_GE(ivj.Count(), 2);
  EXPECT_EQ(ivj.Regel(0).Omschr.Str(), "Bestelbus");
  EXPECT_EQ(ivj.Regel(0).VoorAftrek, 300);
  EXPECT_EQ(ivj.Regel(1).Nummer, 2);
  EXPECT_EQ(ivj.Regel(1).VoorAftrek, 700);
  EXPECT_EQ(h.AandeelList->Regel(0).NomW_bj, 6000);
  EXPECT_EQ(h.AandeelList->Regel(0).BetaaldeRente, 0);
  EXPECT_EQ(h.AandeelList->Regel(0).Schuld, 900);
  EXPECT_TRUE(h.AandeelList->Regel(1).IsLeeg());
  EXPECT_EQ(h.ModelC->Regel(0).NaamSchip.Str(), "Zeemeeuw");
  EXPECT_EQ(h.ModelC->Regel(0).AantalDagen, 365);
  EXPECT_EQ(h.ModelC->Regel(0).Winst, 0);
  EXPECT_EQ(h.VpArray[358], 1);
  EXPECT_EQ(lezer.Factor, 1);
  EXPECT_FALSE(lezer.VorigJaarModus);
  EXPECT_EQ(lezer.Kop.Aanwezig, 0);
}

// A last book year's end that is no date gives no book year.
TEST_F(QebVorigJaar, InvalidEndGivesEmptyDates) {
  qebtest::TAangifte a = qebtest::VorigJaarAangifte();
  a.strings[7] = "3112abcd";
  ASSERT_TRUE(LeesVorigJaar(qebtest::CodeerAangifte(a)));
  EXPECT_EQ(QebHuidig.Strings[7].Str(), "");
  EXPECT_EQ(QebHuidig.Strings[8].Str(), "");
  EXPECT_EQ(QebHuidig.JaNee[QebJnIndicatorBoekjaar].Str(), "a");
}

// A body that cannot be read is reported and leaves both sets as their reset
// left them; a missing file gives false without a message.
TEST_F(QebVorigJaar, BadFileLeavesBothSetsReset) {
  TTerugkoppelingRecorder recorder;
  recorder.antwoorden = {1};
  qebtest::TAangifte a = qebtest::VorigJaarAangifte();
  a.kapotteSectie = 4;
  EXPECT_FALSE(LeesVorigJaar(qebtest::CodeerAangifte(a)));
  ASSERT_EQ(recorder.meldingen.size(), 1u);
  EXPECT_EQ(recorder.meldingen[0].rfind("General error reading: ", 0), 0u) << recorder.meldingen[0];
  EXPECT_EQ(QebHuidig.Strings[1].Str(), "");
  EXPECT_EQ(QebHuidig.Strings[7].Str(), "01012021");
  EXPECT_EQ(QebVorig.Strings[1].Str(), "");
  EXPECT_EQ(QebVorig.VpArray[241], 0);
  EXPECT_EQ(lezer.Factor, 1);
  EXPECT_FALSE(lezer.VorigJaarModus);
  EXPECT_FALSE(lezer.LeesVorigJaar(map_ + "/ontbreekt.V21A", false, 1));
  EXPECT_EQ(recorder.meldingen.size(), 1u);
}

// A header value no 32-bit integer holds raises to the caller, as the
// prechecks do, without the body's message; both sets stay as reset.
TEST_F(QebVorigJaar, AHeaderValueOutOfRangeRaises) {
  TTerugkoppelingRecorder recorder;
  qebtest::TAangifte a = qebtest::VorigJaarAangifte();
  a.kop9 = 3e9L;
  EXPECT_THROW(LeesVorigJaar(qebtest::CodeerAangifte(a)), platform::ERangeError);
  EXPECT_TRUE(recorder.meldingen.empty());
  EXPECT_EQ(lezer.LeesFout, "Kopwaarde buiten bereik");
  EXPECT_EQ(QebHuidig.KopWaarde1, -1);
  EXPECT_EQ(QebHuidig.Strings[7].Str(), "01012021");
  EXPECT_EQ(QebVorig.Strings[1].Str(), "");
  EXPECT_FALSE(lezer.VorigJaarModus);
}

// A file with more than ten parent rows with a loss left reads, and every
// row is carried and set off.
TEST_F(QebVorigJaar, ElevenParentRowsCarried) {
  qebtest::TVorigJaar elf;
  elf.moeder.assign(11, {"01012020", "31122020", 10});
  ASSERT_TRUE(LeesVorigJaar(qebtest::CodeerAangifte(qebtest::VorigJaarAangifte(elf)))) << lezer.LeesFout;
  EXPECT_EQ(lezer.LeesFout, "");
  EXPECT_EQ(QebHuidig.Strings[1].Str(), "Bakkerij De Korenaar BV");
  const TCFMoederList& h = *QebHuidig.CFMoederList;
  ASSERT_EQ(h.Count(), 11);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(h.Regel(i).VerliesDochter, 10) << i;
  EXPECT_EQ(QebHuidig.VpArray[188], 110);
}

// The fuzzer's seeds are the encoder's files (QUILOR_ZADEN_SCHRIJVEN=1
// rewrites them), and each ends as it was made.
TEST_F(QebVorigJaar, SeedsReplayAsMade) {
  TTerugkoppelingRecorder recorder;
  const std::string map = std::string(QUILOR_IMPORT_FIXTURES) + "/qeb_vorig/";
  const bool schrijf = std::getenv("QUILOR_ZADEN_SCHRIJVEN") != nullptr;
  for (const qebtest::TVorigJaarBestand& b : qebtest::VorigJaarBestanden()) {
    if (schrijf) testsupport::SchrijfBestand(map + b.naam, b.bytes);
    const std::string bytes = testsupport::LeesBestand(map + b.naam);
    EXPECT_TRUE(bytes == b.bytes) << b.naam << " differs from the encoder's file";
    recorder.antwoorden = {1};
    const TQebVorigProef p = LeesQebVorigProef(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    EXPECT_FALSE(p.fout) << b.naam;
    EXPECT_EQ(p.uitkomst, b.uitkomst) << b.naam;
  }
}
