/*
 * Tests the routines that record sent tax returns in the client file: finding a client by fiscal
 * number, setting a sent date, and storing figures and reference rows in the record's tables. All
 * tests but the one on full tables start from the closed three-client file of MaakKlanten and
 * check the result code or exception together with what is left behind, such as saved fields,
 * locks and an open file. A successful lookup leaves the file open and the client locked for its
 * caller, while the setters close the file again. Record numbers count from 1, but RecordInBestand
 * counts from 0.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "framework/core/Datum.h"
#include "platform/core/Extended.h"
#include "platform/MessageDlg.h"
#include "store/clientfile/VerzondenAangiften.h"
#include "tests/store/UitstelFixture.h"

namespace {

using Lijst = std::vector<int32_t>;

class VerzondenAangiftenTest : public UitstelTest {
 protected:
  // Clients with fiscal numbers "012345678", "", "987654321"; the file is
  // closed, as the sent-return routines expect.
  void MaakKlanten() {
    // The index i starts at 0, so klant0 is record 1. The middle client has no number, so that an
    // empty search has something it could wrongly match.
    MaakBestand(3, [](int32_t i, TKadRecord& r) {
      static const char* nummers[] = {"012345678", "", "987654321"};
      r.FiscaalNummer() = nummers[i];
      r.Achternaam() = "klant" + std::to_string(i);
    });
  }
  // Packs each value as 8 bytes, lowest byte first, from VerzendCijferOffset on; figures not given
  // stay 0. The value 258, for example, becomes the bytes 2, 1 and six zeros.
  static TVerzendCijfers Cijfers(std::initializer_list<int64_t> waarden) {
    TVerzendCijfers c{};
    size_t k = 0;
    for (int64_t w : waarden) {
      auto u = static_cast<uint64_t>(w);
      for (int b = 0; b < 8; ++b) c[VerzendCijferOffset + 8 * k + static_cast<size_t>(b)] = uint8_t(u >> (8 * b));
      ++k;
    }
    return c;
  }
  // Builds a row with its first amount as an int32 at byte 30, where a row of table C or D also
  // keeps it. The second amount and the date stay zero.
  static TVerzendRegel Regel(const std::string& referentie, int32_t bedrag) {
    TVerzendRegel r{};
    platform::SchrijfShortString(r.data(), 22, referentie);
    SchrijfKadInt(r.data() + 30, bedrag);
    return r;
  }
  // Builds the wider input row: its amounts are 10-byte extendeds at 30 and 40, which puts the
  // date at 50. A table D row has int32 amounts at 30 and 34 and the date at 38, so the bytes
  // cannot be copied across unchanged.
  static TAangifteRegel Aangifte(const std::string& referentie, long double a, long double b,
                                 const std::string& datum) {
    TAangifteRegel r{};
    platform::SchrijfShortString(r.data(), 22, referentie);
    platform::SchrijfShortString(r.data() + 23, 4, "IB");
    platform::SchrijfShortString(r.data() + 28, 1, "A");
    platform::SchrijfExtended(r.data() + 30, a);
    platform::SchrijfExtended(r.data() + 40, b);
    platform::SchrijfShortString(r.data() + 50, 8, datum);
    return r;
  }
};

TEST_F(VerzondenAangiftenTest, FindingAClientByItsNineDigitNumber) {
  MaakKlanten();
  int32_t recNr = -5, code = -5;
  // Eight digits must match the stored nine-digit number with its leading zero.
  ASSERT_TRUE(ZoekKlantOpFiscaalNummer("12345678", recNr, code));
  EXPECT_EQ(recNr, 1);
  EXPECT_EQ(Kad.Achternaam().Str(), "klant0");
  EXPECT_EQ(LockTabelInhoud(), (Lijst{1}));
  EXPECT_TRUE(UitstelBestand.IsOpen());
  // Closes the file but keeps the lock on record 1, which the last case of the failure table below
  // relies on.
  SluitUitstelBestand(1);
  ASSERT_TRUE(ZoekKlantOpFiscaalNummer("9876.54.321", recNr, code));
  EXPECT_EQ(recNr, 3);
  SluitUitstelBestand(1);
  struct {
    const char* nummer;
    int32_t code;
  } mislukt[] = {{"", VerzendGeenNummer}, {"geen cijfers", VerzendGeenNummer}, {"111111111", VerzendNietGevonden},
                 {"12345678", VerzendFout}};  // the last one is locked
  for (const auto& m : mislukt) {
    EXPECT_FALSE(ZoekKlantOpFiscaalNummer(m.nummer, recNr, code)) << m.nummer;
    EXPECT_EQ(code, m.code) << m.nummer;
    EXPECT_FALSE(UitstelBestand.IsOpen()) << m.nummer;
  }
  // A lookup without a client file must report that and must not create an empty one.
  std::filesystem::remove(naam_);
  EXPECT_FALSE(ZoekKlantOpFiscaalNummer("12345678", recNr, code));
  EXPECT_EQ(code, VerzendGeenBestand);
  EXPECT_FALSE(std::filesystem::exists(naam_));
}

TEST_F(VerzondenAangiftenTest, TheSentDateOfAReturn) {
  MaakKlanten();
  EXPECT_EQ(ZetAangifteVerzondenDatum("987654321", "15032022"), VerzendGelukt);
  TKadRecord r = RecordInBestand(2);
  EXPECT_EQ(r.AangifteVerzondenOp().Str(), "15032022");
  EXPECT_EQ(r.AangifteVerzondenDagNr(), DagNummer("15032022"));
  // A released lock leaves a 0 in its slot; the slot itself remains.
  EXPECT_EQ(LockTabelInhoud(), (Lijst{0}));
  EXPECT_FALSE(UitstelBestand.IsOpen());
  EXPECT_EQ(ZetAangifteVerzondenDatum("", "15032022"), VerzendGeenNummer);
  EXPECT_EQ(ZetAangifteVerzondenDatum("5", "15032022"), VerzendNietGevonden);
  // No sent return lands on the client without a number.
  EXPECT_EQ(RecordInBestand(1).AangifteVerzondenOp().Str(), "");
}

TEST_F(VerzondenAangiftenTest, AFailedWriteGivesFour) {
  MaakKlanten();
  // The failure and the answer to a message are both set up before the call that meets them.
  platform::BestandTest::Faal("UitSchat.21", platform::TBestandActie::Schrijf, platform::ioSchijfVol);
  platform::MeldingTest::Antwoord(platform::mrOk);
  EXPECT_EQ(ZetAangifteVerzondenDatum("12345678", "15032022"), VerzendSchrijfFout);
  EXPECT_FALSE(UitstelBestand.IsOpen());
}

TEST_F(VerzondenAangiftenTest, FiguresGoToTheFirstFreeRowsOfTheTables) {
  MaakKlanten();
  TVerzendCijfers eerste = Cijfers({0, 0, 0, 4, 5, 6, 7, 8, 9});
  ASSERT_EQ(ZetVerzendGegevens("12345678", "01042022", true, eerste, Regel("ref-1", 11),
                               Aangifte("ref-D1", 100.995L, -3.5L, "02042022")),
            VerzendGelukt);
  TVerzendCijfers tweede = Cijfers({10, 20, 30, 40, 50, 60, 70, 80, 90});
  ASSERT_EQ(ZetVerzendGegevens("12345678", "05042022", true, tweede, Regel("ref-2", 22),
                               Aangifte("ref-D2", 1, 2, "06042022")),
            VerzendGelukt);
  TKadRecord r = RecordInBestand(0);
  EXPECT_EQ(r.AangifteVerzondenOp().Str(), "05042022");
  // The first return, whose first three figures are 0, is kept in row 1.
  for (int32_t k = 1; k <= 7; ++k) {
    EXPECT_EQ(r.VerzondenTabelAFiguur(1, k), k <= 3 ? 0 : k);
    EXPECT_EQ(r.VerzondenTabelAFiguur(2, k), 10 * k);
  }
  EXPECT_EQ(r.VerzondenTabelBFiguur(1, 8), 8);
  EXPECT_EQ(r.VerzondenTabelBFiguur(2, 9), 90);
  EXPECT_EQ(r.VerzondenTabelCReferentie(1).Str(), "ref-1");
  EXPECT_EQ(r.VerzondenTabelCBedrag(2, 1), 22);
  EXPECT_EQ(r.VerzondenTabelDReferentie(1).Str(), "ref-D1");
  EXPECT_EQ(r.VerzondenTabelDTekst(1).Str(), "IB");
  EXPECT_EQ(r.VerzondenTabelDCode(1).Str(), "A");
  // The extended amounts are rounded to whole numbers: 100.995 gives 101 and -3.5 gives -3. Plain
  // truncation would break the first, rounding halves away from zero the second.
  EXPECT_EQ(r.VerzondenTabelDBedrag(1, 1), 101);
  EXPECT_EQ(r.VerzondenTabelDBedrag(1, 2), -3);
  EXPECT_EQ(r.VerzondenTabelDDatum(1).Str(), "02042022");
  EXPECT_EQ(r.VerzondenTabelDReferentie(2).Str(), "ref-D2");
  EXPECT_EQ(r.VerzondenTabelDReferentie(3).Str(), "");
}

TEST_F(VerzondenAangiftenTest, FullTablesAreLeftAlone) {
  TKadRecord r;
  for (int32_t i = 1; i <= 9; ++i) {
    r.VerzondenTabelAFiguur(i, 7) = i;
    r.VerzondenTabelCBedrag(i, 2) = i;
    // Byte 0 is the length byte of the reference, so this alone marks the row as used. Tables A
    // and C are marked by their last amount only, and table B is not filled, yet it must stay
    // unchanged too.
    r.VerzondenTabelD(i)[0] = 1;
  }
  TKadRecord voor = r;
  VulVerzendGegevens(r, "01012022", Cijfers({1, 2, 3, 4, 5, 6, 7, 8, 9}), Regel("c", 1), Regel("d", 1));
  // The sent date and its day number may change even when the tables are full, so they are put
  // back before the whole records are compared.
  r.AangifteVerzondenOp() = voor.AangifteVerzondenOp().Str();
  r.AangifteVerzondenDagNr() = voor.AangifteVerzondenDagNr().Waarde();
  EXPECT_EQ(r, voor);
}

TEST_F(VerzondenAangiftenTest, AFigureOutOfRangeIsRefusedBeforeTheClientIsLocked) {
  MaakKlanten();
  TVerzendCijfers groot = Cijfers({1, 2, 3, 4, 5, 6, 7, 8, int64_t{1} << 40});
  EXPECT_THROW(ZetVerzendGegevens("12345678", "01042022", true, groot, Regel("x", 1), Aangifte("y", 1, 1, "")),
               platform::ERangeError);
  EXPECT_THROW(ZetVerzendGegevens("12345678", "01042022", true, Cijfers({}), Regel("x", 1),
                                  Aangifte("y", 1e12L, 1, "")),
               platform::ERangeError);
  // An empty table, rather than one holding a 0, shows that no lock was taken at all.
  EXPECT_TRUE(LockTabelInhoud().empty());
  EXPECT_FALSE(UitstelBestand.IsOpen());
  EXPECT_EQ(RecordInBestand(0).AangifteVerzondenOp().Str(), "");
}

TEST_F(VerzondenAangiftenTest, TheVaSentDateByKind) {
  MaakKlanten();
  EXPECT_EQ(ZetVaVerzondenDatum("12345678", "07072022", 2, 2), VerzendGelukt);
  EXPECT_EQ(ZetVaVerzondenDatum("987654321", "08072022", 3, 9), VerzendGelukt);
  EXPECT_EQ(ZetVaVerzondenDatum("987654321", "09072022", 4, 9), VerzendGelukt);
  TKadRecord a = RecordInBestand(0), b = RecordInBestand(2);
  EXPECT_EQ(a.VaVerzonden().Str(), "07072022");
  // Kind 2 also stores the last argument as the send medium. Kind 3 sets only the Vpb date of the
  // fields checked here, and kind 4 succeeds without changing any of them.
  EXPECT_EQ(a.VaIbBedrag(1152), 2);
  EXPECT_EQ(a.VaVpbVerzonden().Str(), "");
  EXPECT_EQ(b.VaVpbVerzonden().Str(), "08072022");
  EXPECT_EQ(b.VaVerzonden().Str(), "");
  EXPECT_EQ(b.VaIbBedrag(1152), 0);
  EXPECT_EQ(LockTabelInhoud(), (Lijst{0}));
}

}  // namespace
