#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "import/solmer/QebIOStream.h"
#include "import/solmer/QebVariabelen.h"
#include "platform/core/Exceptions.h"
#include "tests/import/solmer/QebAangifteCodeerder.h"
#include "tests/import/solmer/QebSchemaLezer.h"
#include "tests/support/TestSupport.h"

using qebtest::TAangifte;
using qebtest::TCodeerder;

namespace {

const std::string& FixtureMap() {
  static const std::string map = std::string(QUILOR_IMPORT_FIXTURES) + "/qeb/";
  return map;
}

class QebIOStream : public ::testing::Test {
 protected:
  void SetUp() override { map_ = testsupport::NieuweMap("qeb_body"); }

  // The bytes as the return file bv.V22A in a folder of its own, read with Lees.
  bool Lees(const std::string& bytes) {
    testsupport::SchrijfBestand(map_ + "/bv.V22A", bytes);
    return lezer.Lees(map_ + "/bv");
  }
  bool LeesFixture(const std::string& naam) { return Lees(testsupport::LeesBestand(FixtureMap() + naam)); }

  // What a reset leaves, in the parts a read fills.
  static void VerwachtAlsNaReset() {
    const TQebVariabelen& s = QebHuidig;
    EXPECT_EQ(s.Strings[1].Str(), "");
    EXPECT_EQ(s.Strings[7].Str(), "01012021");
    EXPECT_EQ(s.JaNee[1].Str(), "");
    EXPECT_EQ(s.VpArray[1], 0);
    EXPECT_EQ(s.VpVjArray[5], 0);
    EXPECT_EQ(s.BiljetArray[173], 0);
    EXPECT_EQ(s.MemoRegels[QebTaalNL][1][1].Str(), "");
    EXPECT_EQ(s.KopWaarde1, -1);
    EXPECT_EQ(s.KopWaarde2, -1);
    EXPECT_EQ(s.InvList->Count(), 0);
    EXPECT_EQ(s.AandeelList->Count(), 1);
    EXPECT_TRUE(s.AandeelList->IsLeeg());
    EXPECT_EQ(s.Innovatiebox->Count(), 0);
    EXPECT_EQ(s.CarryBackList->Count(), 10);
    EXPECT_TRUE(s.CarryBackList->IsLeeg());
  }

  TQebReservering reservering;
  std::string map_;
  TQEBReader lezer;
};

}  // namespace

// The fixture return reads whole: every block to its items, the header
// values, the fiscal number normalised and the marker file written.
TEST_F(QebIOStream, ReadsAWholeReturnOfTheYear) {
  ASSERT_TRUE(LeesFixture("aangifte_2022.bin")) << lezer.LeesFout;
  EXPECT_EQ(lezer.LeesFout, "");
  EXPECT_EQ(lezer.Size(), 0);
  const TQebVariabelen& s = QebHuidig;
  EXPECT_EQ(lezer.AangiftePeriode, 12);
  EXPECT_EQ(s.KopWaarde1, 123);
  EXPECT_EQ(s.KopWaarde2, 78);  // 77.5 to the even number
  EXPECT_EQ(s.Strings[1].Str(), "Bakkerij De Korenaar BV");
  EXPECT_EQ(s.Strings[4].Str(), "123456789");
  EXPECT_EQ(s.Strings[8].Str(), "31122021");
  EXPECT_EQ(s.Strings[9].Str(), "");
  EXPECT_EQ(s.ExtraStrings[2].Str(), "r2");
  EXPECT_EQ(s.JaNee[1].Str(), "j");
  EXPECT_EQ(s.JaNee[2].Str(), "n");
  // A count of 10 fills items 1 to 10 only.
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(s.VpArray[i], 99 + i) << i;
  EXPECT_EQ(s.VpArray[11], 0);
  // First index 5 and count 7 fill items 5 to 7 only.
  EXPECT_EQ(s.VpVjArray[4], 0);
  EXPECT_EQ(s.VpVjArray[5], 50);
  EXPECT_EQ(s.VpVjArray[7], 70);
  EXPECT_EQ(s.VpVjArray[8], 0);
  EXPECT_EQ(s.GwwArray[2], 2);
  EXPECT_EQ(s.GwwVjArray[1], 3);
  EXPECT_EQ(s.BiljetArray[173], 200000);
  EXPECT_EQ(s.InvestTotal[2][1], 30);
  EXPECT_EQ(s.MemoRegels[QebTaalEN][1][1].Str(), "System");
  EXPECT_EQ(s.LaatsteRegel[QebTaalNL][1], 1);
  EXPECT_EQ(s.LaatsteRegel[QebTaalNL][3], 0);
  EXPECT_EQ(s.LaatsteRegel[QebTaalEN][3], 1);
  EXPECT_EQ(s.EngelsTeksten1[1].Str(), "Bakery");
  EXPECT_EQ(s.EngelsTeksten2[1].Str(), "e2");
  EXPECT_EQ(s.VrijeBijlage[1].Str(), "Bijlage regel 1");
  EXPECT_EQ(s.BestuurderEVC[1].Tekst(BestuurderVeld::AchterNaam), "Jansen");
  EXPECT_EQ(s.BestuurderEVC[1].Bedrag(BestuurderVeld::SalarisMetTantieme), 65000);
  EXPECT_EQ(s.BestuurderEVC[2].Nummer(), 2);  // not in the file: as reset
  EXPECT_EQ(s.ABEVC[1].Tekst(ABEVCVeld::NaamVennootschap), "Holding BV");
  EXPECT_EQ(s.OndEVC[1].Tekst(OndEVCVeld::NaamOnd), "");
  EXPECT_EQ(s.OndEVC[2].Tekst(OndEVCVeld::NaamOnd), "Winkel");

  // Every list of block 12.
  EXPECT_EQ(s.InvList->Count(), 1);
  EXPECT_EQ(s.InvList->Regel(0).Nummer, 4464);  // 70,000 kept to 16 bits
  EXPECT_EQ(s.DesList->Regel(0).Omschr.Str(), "Oude heftruck");
  EXPECT_EQ(s.IVJList->Regel(0).TotAftrek, 500);
  EXPECT_EQ(s.AandeelList->Regel(0).Naam.Str(), "Jansen");
  EXPECT_EQ(s.Deelneming->Regel(0).Naam.Str(), "Dochter BV");
  ASSERT_EQ(s.Innovatiebox->Count(), 1);
  EXPECT_EQ(s.Innovatiebox->Regel(0).KwalVoordeel, 650);  // computed on reading
  EXPECT_EQ(s.Innovatiebox->Regel(0).Bedrag, 0);
  EXPECT_EQ(s.ModelB->Regel(2).Houdster, -100);  // the difference of the first two
  EXPECT_EQ(s.ModelC->Regel(0).NaamSchip.Str(), "Zeemeeuw");
  EXPECT_EQ(s.BuitOvergang->Regel(0).LandCode.Str(), "BEL");
  EXPECT_EQ(s.BuitenBelast->ExInnov().Regel(0).LandCode.Str(), "USA");
  EXPECT_EQ(s.BuitenBelast->Innov().Count(), 0);
  EXPECT_EQ(s.BuitLaag->Regel(0).LandCode.Str(), "DEU");
  EXPECT_EQ(s.ObjVrij->Regel(0).LandCode.Str(), "DEU");
  EXPECT_EQ(s.WillekList->Regel(0).Omsch.Str(), "Machine");
  EXPECT_EQ(s.BoeteLijst->Regel(0).Omsch.Str(), "Boete");
  EXPECT_EQ(s.NietAfLijst->Regel(0).Omsch.Str(), "Geschenken");
  EXPECT_EQ(s.DivTaxList->Regel(0).Uitgedeeld, 1000);
  EXPECT_EQ(s.BuitControlled->Regel(0).LandCode.Str(), "CYM");
  EXPECT_EQ(s.Apv->Regel(0).NaamApv.Str(), "Stichting");
  // The loss lists without their empty row, padded to 10; the interest list
  // exactly as the file has it.
  EXPECT_EQ(s.CarryBackList->Count(), 10);
  EXPECT_EQ(s.CarryBackList->Regel(1).NaamDochter.Str(), "Dochter B");
  EXPECT_EQ(s.CFDochterList->Regel(1).NaamDochter.Str(), "Dochter B");
  EXPECT_EQ(s.CFMoederList->Count(), 10);
  EXPECT_EQ(s.CFMoederList->Regel(1).Boekjaarbegin.Str(), "01012021");
  ASSERT_EQ(s.CarryForwardFeRabList->Count(), 2);
  EXPECT_EQ(s.CarryForwardFeRabList->Regel(0).NaamDochter.Str(), "Dochter A");
  EXPECT_TRUE(s.CarryForwardFeRabList->Regel(1).IsLeeg());

  EXPECT_EQ(testsupport::LeesBestand(map_ + "/bv.V22A$"), map_ + "/bv");
}

// The prechecks and a header value no 32-bit integer holds raise their
// messages before any block; a year of 2022 with serial 0 reads.
TEST_F(QebIOStream, PrechecksRaiseTheirMessages) {
  const struct {
    const char* bestand;
    const char* melding;
  } gevallen[] = {
      {"aangifte_2023001.bin", "Er is een update nodig om de gegevens te lezen"},
      {"aangifte_2021005.bin", "Fout. Data is van het jaar 2021 en niet van 2022"},
      {"aangifte_versie_0.bin", "Bestand formaat is niet bekend"},
      {"aangifte_kopwaarde.bin", "Kopwaarde buiten bereik"},
  };
  for (const auto& g : gevallen) {
    try {
      LeesFixture(g.bestand);
      ADD_FAILURE() << g.bestand << " read";
    } catch (const platform::Exception& e) {
      EXPECT_STREQ(e.what(), g.melding);
      EXPECT_EQ(lezer.LeesFout, g.melding);
    }
    VerwachtAlsNaReset();
  }
  EXPECT_TRUE(LeesFixture("aangifte_2022000.bin")) << lezer.LeesFout;
  EXPECT_EQ(QebHuidig.VpArray[10], 109);
  // The header's range error is the platform's, and a first value in range is
  // not kept when the second is not.
  TAangifte a;
  a.kop8 = -3e9L;
  EXPECT_THROW(Lees(qebtest::CodeerAangifte(a)), platform::ERangeError);
  VerwachtAlsNaReset();
}

// A damaged file ends with false and a reason; the set holds what was read
// up to the failure and the blocks not reached stay as the reset left them:
// counts beyond their table, a first index of 0, a missing mark, a file that
// ends early. The last-line numbers stay
// those the reset took from the return before.
TEST_F(QebIOStream, ADamagedFileKeepsWhatWasReadBeforeTheFailure) {
  // How far each file is read: the header values, then Strings, JaNee,
  // VpArray, BiljetArray, the memo lines and the lists of block 12.
  enum Tot { Kop, Strings, JaNee, VpArray, Memo, Lijsten };
  const struct {
    const char* bestand;
    const char* reden;
    Tot tot;
  } gevallen[] = {
      {"aangifte_strings_61.bin", "Aantal 61 van Strings buiten 0..60", Kop},
      {"aangifte_vpvj_501.bin", "Aantal 501 van VpVjArray buiten 0..500", VpArray},
      {"aangifte_vpvj_eerste_0.bin", "Eerste index 0 van VpVjArray buiten 1..500", VpArray},
      {"aangifte_memo_21.bin", "Aantal regels 21 van memoblok 2 buiten 0..20", Memo},
      {"aangifte_sectie_janee.bin", "Sectieteken ontbreekt na JaNee", JaNee},
      {"aangifte_afgekapt.bin", "Leesfout", Lijsten},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.bestand);
    ASSERT_TRUE(LeesFixture("aangifte_2022.bin"));
    std::filesystem::remove(map_ + "/bv.V22A$");
    EXPECT_FALSE(LeesFixture(g.bestand));
    EXPECT_NE(lezer.LeesFout.find(g.reden), std::string::npos) << lezer.LeesFout;
    const TQebVariabelen& s = QebHuidig;
    EXPECT_EQ(s.KopWaarde1, 123);
    EXPECT_EQ(s.Strings[1].Str(), g.tot >= Strings ? "Bakkerij De Korenaar BV" : "");
    EXPECT_EQ(s.Strings[4].Str(), g.tot >= Strings ? "123456789" : "");
    EXPECT_EQ(s.Strings[7].Str(), "01012021");
    EXPECT_EQ(s.JaNee[1].Str(), g.tot >= JaNee ? "j" : "");
    EXPECT_EQ(s.VpArray[1], g.tot >= VpArray ? 100 : 0);
    EXPECT_EQ(s.VpVjArray[5], g.tot >= Memo ? 50 : 0);
    EXPECT_EQ(s.BiljetArray[173], g.tot >= Memo ? 200000 : 0);
    EXPECT_EQ(s.MemoRegels[QebTaalNL][1][1].Str(), g.tot >= Memo ? "Stelsel" : "");
    EXPECT_EQ(s.InvList->Count(), g.tot >= Lijsten ? 1 : 0);
    EXPECT_EQ(s.Innovatiebox->Count(), g.tot >= Lijsten ? 1 : 0);
    EXPECT_EQ(s.CarryBackList->Count(), 10);
    EXPECT_EQ(s.CarryBackList->IsLeeg(), g.tot < Lijsten);
    EXPECT_EQ(QebHuidig.LaatsteRegel[QebTaalNL][1], 1);
    EXPECT_FALSE(std::filesystem::exists(map_ + "/bv.V22A$"));
  }
  EXPECT_FALSE(lezer.Lees(map_ + "/bestaat_niet"));
  EXPECT_NE(lezer.LeesFout, "");
}

// A fiscal number without digits becomes empty, not a key that every such
// company shares; a set extension block is read by the event, else ignored.
TEST_F(QebIOStream, FiscalNumberWithoutDigitsAndTheExtensionBlock) {
  ASSERT_TRUE(LeesFixture("aangifte_nvt_uitbreiding.bin")) << lezer.LeesFout;
  EXPECT_EQ(QebHuidig.Strings[4].Str(), "");

  std::string extra;
  TQEBReader metExtra("V", "22A", [&extra](TQEB_IOBase&, TQebReader& l) { extra = l.ReadString(); });
  testsupport::SchrijfBestand(map_ + "/ext.V22A", testsupport::LeesBestand(FixtureMap() + "aangifte_nvt_uitbreiding.bin"));
  ASSERT_TRUE(metExtra.Lees(map_ + "/ext"));
  EXPECT_EQ(extra, "uitbreiding");

  TAangifte a;
  a.strings[3] = "1234567";
  ASSERT_TRUE(Lees(qebtest::CodeerAangifte(a)));
  EXPECT_EQ(QebHuidig.Strings[4].Str(), "001234567");
}

// The lists of block 12 by the file's version, read with the version set
// directly: each list from its first version, the loss lists padded to 10.
TEST_F(QebIOStream, ListsByTheFilesVersion) {
  struct Geval {
    int32_t versie;
    bool innovatie, objVrij, willek, boetes, divTax, verlies, controlled, apv;
  } gevallen[] = {
      {2010003, false, false, true, false, false, false, false, false},
      {2011003, true, false, true, false, true, false, false, false},
      {2014001, true, true, true, false, true, false, false, false},
      {2015001, true, true, true, true, true, false, false, false},
      {2015002, true, true, true, true, true, true, false, false},
      {2020001, true, true, true, true, true, true, true, false},
      {2021001, true, true, true, true, true, true, true, true},
  };
  for (const Geval& g : gevallen) {
    QebHuidig.Reset();
    TCodeerder c;
    qebtest::CodeerSchemas(c, g.versie);
    qebtest::TSchemaLezer l(c.bytes, g.versie);
    ASSERT_TRUE(TQEB_IOStream::LeesSchemas(QebHuidig, l.lezer)) << g.versie;
    EXPECT_EQ(l.lezer.Resterend(), 0) << g.versie;
    const TQebVariabelen& s = QebHuidig;
    EXPECT_EQ(s.Innovatiebox->Count(), g.innovatie ? 1 : 0) << g.versie;
    EXPECT_EQ(s.ObjVrij->IsLeeg(), !g.objVrij) << g.versie;
    EXPECT_EQ(s.WillekList->IsLeeg(), !g.willek) << g.versie;
    EXPECT_EQ(s.BoeteLijst->Count(), g.boetes ? 99 : 0) << g.versie;
    EXPECT_EQ(s.NietAfLijst->IsLeeg(), !g.boetes) << g.versie;
    EXPECT_EQ(s.DivTaxList->Count(), g.divTax ? 1 : 0) << g.versie;
    for (int rijen : {s.CarryBackList->Count(), s.CFDochterList->Count(), s.CFMoederList->Count()})
      EXPECT_EQ(rijen, 10) << g.versie;
    EXPECT_EQ(s.CFDochterList->IsLeeg(), !g.verlies) << g.versie;
    EXPECT_EQ(s.CarryForwardFeRabList->Count(), g.controlled ? 2 : 10) << g.versie;
    EXPECT_EQ(s.BuitControlled->IsLeeg(), !g.controlled) << g.versie;
    EXPECT_EQ(s.Apv->IsLeeg(), !g.apv) << g.versie;
  }
}
