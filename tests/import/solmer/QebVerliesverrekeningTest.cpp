/*
 * Reads the four loss lists from encoded bytes and checks their values, their tests for empty rows
 * and amounts, and the tidying to ten rows. Each test writes the values in the order the row reads
 * them and hands them to LeesSchema, which also fails when bytes are left over, so a wrong order
 * or version gate tends to show twice.
 */
#include <gtest/gtest.h>

#include <string>

#include "import/solmer/QebVerliesverrekening.h"
#include "tests/import/solmer/QebSchemaLezer.h"

using filertest::TCodeerder;
using qebtest::LeesSchema;

namespace {

// metResteert has to agree with the version the bytes are read at; otherwise the values after it
// shift or bytes are left over.
TCodeerder& DochterRij(TCodeerder& c, const std::string& naam, long double verrekening, bool metResteert,
                       long double resteert = 0) {
  c.Str(naam).Str("123456782").Str("").Str("01012020").Str("31122020").Ext(verrekening).Int(-1);
  if (metResteert) c.Ext(resteert);
  return c;
}

}  // namespace

// "Resteert" is in files above version 2019000 only.
TEST(QebVerliesverrekening, ResteertOfASubsidiaryFromAbove2019000) {
  // The two versions lie on either side of the gate: 2019000 itself is still without the value.
  for (int32_t versie : {2019000, 2019001}) {
    bool metResteert = versie > 2019000;
    TCodeerder c;
    c.Int(1);
    DochterRij(c, "Dochter BV", 1200, metResteert, 300);
    TCFDochterList lijst;
    EXPECT_TRUE(LeesSchema(lijst, c, versie));
    ASSERT_EQ(lijst.Count(), 1);
    const TCFDochterRec& r = lijst.Regel(0);
    EXPECT_EQ(r.NaamDochter.Str(), "Dochter BV");
    EXPECT_EQ(r.boekjaareind.Str(), "31122020");
    EXPECT_EQ(r.Verrekening, 1200);
    EXPECT_EQ(r.FoutBoekjaar, -1);
    EXPECT_EQ(r.Resteert, metResteert ? 300 : 0) << versie;
  }
}

// Each list reads exactly the rows of the file, in its field order.
TEST(QebVerliesverrekening, TheOtherListsReadTheirRows) {
  TCodeerder m;
  m.Int(2).Str("01012019").Str("31122019").Ext(500).Ext(200).Ext(300).Int(1);
  m.Str("01012020").Str("31122020").Ext(0).Ext(0).Ext(0).Int(0);
  TCFMoederList moeder;
  // Puts empty rows in the list first, so the count of 2 below shows that reading replaces rows
  // and does not add to them.
  moeder.VulAan();
  EXPECT_TRUE(LeesSchema(moeder, m, 2015002));
  ASSERT_EQ(moeder.Count(), 2);
  EXPECT_EQ(moeder.Regel(0).Resteert, 300);
  EXPECT_EQ(moeder.Regel(0).FoutBoekjaar, 1);
  // Each row points back to the list that holds it.
  EXPECT_EQ(moeder.Regel(1).Lijst, &moeder);

  TCodeerder b;
  b.Int(1).Str("Dochter").Str("999").Str(" ? ").Ext(40000).Ext(2500);
  TCarryBackList carryBack;
  EXPECT_TRUE(LeesSchema(carryBack, b, 2022001));
  ASSERT_EQ(carryBack.Count(), 1);
  EXPECT_EQ(carryBack.Regel(0).Vraagteken.Str(), " ? ");
  EXPECT_EQ(carryBack.Regel(0).BelastbaarDochter, 40000);
  EXPECT_TRUE(carryBack.Regel(0).HeeftBedrag());
  EXPECT_TRUE(carryBack.Moederregel.IsLeeg());  // the parent's row is not among the rows

  TCodeerder r;
  // The begin date has nine characters on purpose: this list keeps all nine.
  r.Int(1).Str("Dochter").Str("010120210").Str("31122021").Str("123456782").Str("").Ext(-7);
  TCarryForwardFeRabList feRab;
  EXPECT_TRUE(LeesSchema(feRab, r, 2020001));
  ASSERT_EQ(feRab.Count(), 1);
  EXPECT_EQ(feRab.Regel(0).BeginBoekjaar.Str(), "010120210");
  EXPECT_EQ(feRab.Regel(0).VerrekeningRente, -7);
  EXPECT_FALSE(feRab.Regel(0).HeeftBedrag());
}

// Texts count as empty when blank after trimming; FoutBoekjaar does not count.
TEST(QebVerliesverrekening, EmptyRows) {
  TCFDochterRec d;
  d.Wis();
  d.FoutBoekjaar = 1;
  d.NaamDochter = "  ";
  EXPECT_TRUE(d.IsLeeg());
  // IsLeeg and HeeftBedrag look at different values: a remainder alone makes the row not empty,
  // yet gives it no amount.
  d.Resteert = 1;
  EXPECT_FALSE(d.IsLeeg());
  EXPECT_FALSE(d.HeeftBedrag());

  TCFMoederRec m;
  m.Wis();
  m.FoutBoekjaar = -1;
  EXPECT_TRUE(m.IsLeeg());
  m.Verrekening = 1;
  EXPECT_FALSE(m.IsLeeg());
  EXPECT_FALSE(m.HeeftBedrag());

  TCarryForwardFeRabRec r;
  r.Wis();
  r.BoekjaarOngeldig = 1;
  r.FinrOngeldig = 1;
  EXPECT_TRUE(r.IsLeeg());
  r.Vraagteken = " ? ";
  EXPECT_FALSE(r.IsLeeg());
}

// VerwijderLegeRegels and VulAan as the body applies them: a row holding only
// FoutBoekjaar is removed, the filled rows come first, then empty rows up to
// 10; more filled rows stay.
TEST(QebVerliesverrekening, TidiedToTenRows) {
  // One case below ten rows and one above, since VulAan adds rows only in the first.
  for (int gevuld : {3, 12}) {
    TCodeerder c;
    c.Int(gevuld + 1);
    for (int i = 0; i < gevuld; ++i) DochterRij(c, "D" + std::to_string(i), 100 + i, true);
    c.Str("").Str("").Str("").Str("").Str("").Ext(0).Int(1).Ext(0);  // only FoutBoekjaar
    TCFDochterList lijst;
    EXPECT_TRUE(LeesSchema(lijst, c, 2022001));
    // Reading itself drops nothing: the empty row still counts, giving 4 and 13.
    EXPECT_EQ(lijst.Count(), gevuld + 1);
    // Has to come before VulAan. The other way round, 3 filled rows would first grow to 10 and
    // then shrink back to 3.
    lijst.VerwijderLegeRegels();
    EXPECT_EQ(lijst.Count(), gevuld);
    lijst.VulAan();
    ASSERT_EQ(lijst.Count(), gevuld < 10 ? 10 : gevuld);
    for (int i = 0; i < gevuld; ++i) EXPECT_EQ(lijst.Regel(i).NaamDochter.Str(), "D" + std::to_string(i));
    for (int i = gevuld; i < lijst.Count(); ++i) EXPECT_TRUE(lijst.Regel(i).IsLeeg());
  }
}
