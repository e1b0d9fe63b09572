// The Dravik figures in the client record: from the return for taxpayer and
// partner, the column and slot choices, item 827 by birth date, the further
// amounts, and the recalculated estimate; a return without a partner leaves
// the partner fields as they were, and an error leaves the record unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "import/dravik/DravImpStream.h"
#include "import/dravik/DravNaarKlant.h"
#include "import/dravik/DravPosten.h"
#include "import/dravik/HerberekenIb.h"
#include "platform/core/Exceptions.h"
#include "tests/import/dravik/DravTestBestand.h"

namespace {

// The areas and an empty client record. Both are large and live on the heap, so that returning the
// pair moves only two pointers.
struct TGelezen {
  std::unique_ptr<TDravGebieden> g = std::make_unique<TDravGebieden>();
  std::unique_ptr<TKadRecord> klant = std::make_unique<TKadRecord>();
};

// Reads the files a test needs and leaves the client record empty for it. The main file goes
// first, because it clears the companion areas. A failed read is recorded as a test failure but
// does not stop the helper.
TGelezen Lees(const TDravHoofdBestand& hoofd, const TDravMetgezelBestand* metgezel = nullptr, bool vorigJaar = false) {
  TGelezen r;
  r.g->WisAlles();
  TDravImpStream s(*r.g);
  std::string bytes = hoofd.Bytes();
  s.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  s.VorigJaar = vorigJaar;
  EXPECT_TRUE(s.ReadAll());
  // Without a companion its areas stay zero, as WisAlles left them.
  if (metgezel) {
    TDravImpVjStream vj(*r.g);
    bytes = metgezel->Bytes();
    vj.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
    EXPECT_TRUE(vj.ReadAll());
  }
  return r;
}

// Sets DravKolom for one test and puts it back.
struct TKolom {
  // DravKolom is global and would otherwise leak into the next test. The destructor sets it to 0,
  // not to the value found, so these objects must not be nested.
  explicit TKolom(int32_t k) { DravKolom = k; }
  ~TKolom() { DravKolom = 0; }
};

// The partner fields of the record: partner name to the partner flag, and the
// allowance partner's name, BSN, income and birth date.
struct TBereik {
  // Byte offsets in the record; tot is the first byte after the range.
  size_t van, tot;
};
constexpr TBereik kPartnerVelden[] = {{5911, 6012}, {42316, 42413}, {42755, 42764}};

}  // namespace

TEST(DravNaarKlant, ReturnWithPartnerFillsThePartnerFields) {
  TDravHoofdBestand b = VoorbeeldAangifte();
  // The two amounts come from different slots: item 456 is the taxpayer's (slot 0) and item 417
  // the partner's (slot 1).
  b.Post(0, 0, 456) = 777;
  b.Post(0, 1, 417) = 31000;
  TGelezen r = Lees(b);
  TKadRecord& k = *r.klant;
  // Person 0 is the taxpayer. Year "2" takes the amounts from this year's buffer and "1" from last
  // year's.
  DravAangifteNaarKlant(k, *r.g, 0, "2");

  EXPECT_EQ(k.PartnerGeboorteDatum(), "20081972");
  EXPECT_EQ(k.ImportTekst(), "M. Bakker");
  EXPECT_EQ(k.VaTekst35(3050), "M.");
  EXPECT_EQ(k.VaTekst35(3051), "");
  EXPECT_EQ(k.VaTekst50(2002), "Bakker");
  // The digits of a formatted number, never its first nine characters.
  EXPECT_EQ(k.PartnerFiscaalNummer(), "444555666");
  EXPECT_EQ(k.VaIbBedrag(1051), 777);
  EXPECT_EQ(k.VaIbBedrag(1024), 31000);
  EXPECT_EQ(k.VaKeuze(5019), "2");
  EXPECT_EQ(k.NaamPartner(), "M. Bakker");
  EXPECT_EQ(k.BsnPartner(), "444555666");
  EXPECT_EQ(k.AanvragerKort(1), "20081972");
  // The same item 417 that filled 1024 also serves as the allowance partner's income.
  EXPECT_EQ(k.JaarInkomenPartner(), 31000);
  // Taxpayer code 12010 "m" keeps choice 5026 as it was.
  EXPECT_EQ(k.VaKeuze(5026), "");

  // A filled allowance partner is kept.
  TKadRecord k2;
  // The name alone decides: once it is filled, the number stays empty and the income stays 5, so
  // details of two people never get mixed.
  k2.NaamPartner() = "Andere partner";
  k2.JaarInkomenPartner() = 5;
  DravAangifteNaarKlant(k2, *r.g, 0, "2");
  EXPECT_EQ(k2.NaamPartner(), "Andere partner");
  EXPECT_EQ(k2.BsnPartner(), "");
  EXPECT_EQ(k2.JaarInkomenPartner(), 5);
}

TEST(DravNaarKlant, ReturnWithoutPartnerLeavesThePartnerFields) {
  TDravHoofdBestand b = VoorbeeldAangifte();
  b.Kop[3] = "0";
  TGelezen r = Lees(b);
  TKadRecord& k = *r.klant;
  // A changing pattern instead of zeros, so that clearing a field shows as well as writing one:
  // offset 5911 gets 5911 * 7 + 1 = 41378, which is 162 in one byte.
  for (const TBereik& bereik : kPartnerVelden)
    for (size_t i = bereik.van; i < bereik.tot; ++i) k.Data()[i] = static_cast<uint8_t>(i * 7 + 1);
  k.VaTekst35(3050) = "x";
  k.VaTekst50(2002) = "y";
  k.VaIbBedrag(1024) = 99;
  const TKadRecord voor = k;
  DravAangifteNaarKlant(k, *r.g, 0, "2");
  for (const TBereik& bereik : kPartnerVelden)
    EXPECT_TRUE(std::equal(k.Data() + bereik.van, k.Data() + bereik.tot, voor.Data() + bereik.van))
        << bereik.van;
  EXPECT_EQ(k.VaTekst35(3050), "x");
  EXPECT_EQ(k.VaTekst50(2002), "y");
  EXPECT_EQ(k.VaIbBedrag(1024), 99);
  EXPECT_EQ(k.VaKeuze(5019), "");
}

TEST(DravNaarKlant, ReturnFiguresAndTexts) {
  TDravHoofdBestand b = VoorbeeldAangifte();
  b.Code(0, 12010) = "c";
  b.Code(0, 12076) = "x";
  b.Code(0, 12050) = "j";
  b.Code(0, 12021) = "j";
  b.Code(0, 12032) = "j";
  b.Item(0, 10100) = std::string(80, 'a');  // the reader keeps 40
  b.Item(0, 10101) = "Alimentatiestraat met een lange naam";
  b.Item(0, 10093) = "17";
  b.Post(0, 0, 691) = 3;
  // Items 41 and 51 are zero to test rows whose description has to stay; the texts for that are
  // put in the record below.
  b.Post(0, 0, 41) = 0;
  b.Post(0, 0, 51) = 0;
  b.Post(0, 0, 484) = 1;
  b.Post(0, 0, 473) = 2;
  // No own home for the taxpayer, so that the partner's amount has to be used.
  b.Post(0, 0, 177) = 0;
  TGelezen r = Lees(b);
  TKadRecord& k = *r.klant;
  k.WerkgeversOmschrijving(0) = "eigen omschrijving";
  k.VaTekst35(3009) = "blijft";
  DravAangifteNaarKlant(k, *r.g, 0, "2");

  EXPECT_EQ(k.VaKeuze(5026), "j");
  EXPECT_EQ(k.VaKeuze(5028), "x");
  EXPECT_EQ(k.VaTekst50(2001), "Eigen bedrijf");
  EXPECT_EQ(k.VaKeuze(5029), "1");
  EXPECT_EQ(k.AliOntAchternaam(), std::string(40, 'a'));
  // The street field is shorter than the reader's 40 characters: 22 remain, with the space at the
  // end.
  EXPECT_EQ(k.AliOntStraat(), "Alimentatiestraat met ");
  EXPECT_EQ(k.AliOntHuisNrBINN(), 17);
  // Post n of the taxpayer in column 0 is n in this fixture.
  EXPECT_EQ(k.VaIbBedrag(1007), 64);
  EXPECT_EQ(k.VaIbBedrag(1368), 89);
  // A difference may become negative; it is not cut off at zero.
  EXPECT_EQ(k.VaIbBedrag(1191), 7 - 14);
  EXPECT_EQ(k.VaIbBedrag(1030), 584);
  EXPECT_EQ(k.VaIbBedrag(1147), 589);
  EXPECT_EQ(k.VaKeuze(5043), "2");
  // A zero amount leaves the row's description, another one sets it.
  EXPECT_EQ(k.WerkgeversBedrag(0, 1), -827);  // item 827 off the wage row
  EXPECT_EQ(k.WerkgeversOmschrijving(0), "eigen omschrijving");
  EXPECT_EQ(k.PensioenenBedrag(0, 1), 92);
  EXPECT_EQ(k.PensioenenOmschrijving(0), "Totaal uitkeringen uit Dravik");
  EXPECT_EQ(k.VaTekst35(3009), "blijft");
  EXPECT_EQ(k.VaTekst35(3013), "Totaal vroeger loon int.org. Dravik");
  EXPECT_EQ(k.VaTekst60(4005), "Totaal vroegere ink. buitenl. uit Dravik");
  EXPECT_EQ(k.VaKeuze(5010), "j");
  EXPECT_EQ(k.VaKeuze(5004), "j");
  EXPECT_EQ(k.VaKeuze(5009), "j");
  EXPECT_EQ(k.VaKeuze(5011), "");
  // Own home from the partner when the taxpayer has none.
  EXPECT_EQ(k.VaIbBedrag(1086), 100177);
  EXPECT_EQ(k.Periode(7), "0101-3112");
  EXPECT_EQ(k.GeboorteDatumJongsteKind(), "01062015");
  EXPECT_EQ(k.VaKeuze(5042), "n");
  EXPECT_EQ(k.OnbekendeDatum(), "j");
}

// Item 827 of this year's returns comes off the benefit row for a person born
// before 1960, else off the wage row.
TEST(DravNaarKlant, Item827ByBirthDate) {
  // The date is text in day-month-year order, so it cannot be compared as it stands: "01011960"
  // sorts before "31121959" as text but is the later day. In this fixture the wage is 41 and the
  // benefit 92, so 500 off the benefit gives -408.
  struct Geval {
    const char* geboorte;
    const char* jaar;
    int32_t loon, uitkering;
  } gevallen[] = {
      {"31121959", "2", 41, 92 - 500}, {"01011960", "2", 41 - 500, 92}, {"01011960", "1", 41, 92},
      {"", "2", 41, 92 - 500},  // an empty date sorts before every date
  };
  for (const Geval& c : gevallen) {
    TDravHoofdBestand b = VoorbeeldAangifte();
    b.Item(0, 10027) = c.geboorte;
    b.Post(0, 0, 827) = 500;
    // The read must fill the buffer that the year code selects, or every amount would be 0.
    TGelezen r = Lees(b, nullptr, std::string(c.jaar) == "1");
    DravAangifteNaarKlant(*r.klant, *r.g, 0, c.jaar);
    EXPECT_EQ(r.klant->WerkgeversBedrag(0, 1), c.loon) << c.geboorte << " " << c.jaar;
    EXPECT_EQ(r.klant->PensioenenBedrag(0, 1), c.uitkering) << c.geboorte << " " << c.jaar;
  }
}

// Slot G (items 1279-1320) and slot K (items 1089-1093) by the column.
TEST(DravNaarKlant, ColumnAndSlotChoice) {
  // With column 1 and item 2 of slot 2 at zero, slot G is the shared slot 2; when that item is
  // filled it is the person's own. Slot K is 2 for column 1 in both cases. The other columns use
  // the person's own slot.
  struct Geval {
    int32_t kolom, item2Slot2, persoon;
    int32_t slotG, slotK;
  } gevallen[] = {
      {0, 0, 0, 0, 0}, {0, 0, 1, 1, 1}, {1, 0, 0, 2, 2}, {1, 0, 1, 2, 2}, {1, 5, 1, 1, 2}, {2, 0, 1, 1, 1},
  };
  for (const Geval& c : gevallen) {
    TDravHoofdBestand b = VoorbeeldAangifte();
    // Each amount spells out its place: 1020249 is column 1, slot 2, item 249. A wrong column,
    // slot or item therefore shows directly in the failure text.
    for (int k = 0; k < 3; ++k)
      for (int s = 0; s < 12; ++s)
        for (int i = 1; i <= 1000; ++i) b.Post(k, s, i) = k * 1000000 + s * 10000 + i;
    // Has to come after the loop, which would overwrite it.
    b.Post(c.kolom, 2, 2) = c.item2Slot2;
    TGelezen r = Lees(b);
    TKolom kolom(c.kolom);
    TKadRecord& k = *r.klant;
    // A value no item has, to show later whether 1305 was written at all.
    k.VaIbBedrag(1305) = -1;
    DravAangifteNaarKlant(k, *r.g, c.persoon, "2");
    int32_t basisG = c.kolom * 1000000 + c.slotG * 10000;
    EXPECT_EQ(k.VaIbBedrag(1279), basisG + 249) << c.kolom << c.item2Slot2 << c.persoon;
    EXPECT_EQ(k.VaIbBedrag(1281), basisG + 286);
    EXPECT_EQ(k.VaIbBedrag(1288), basisG + 259);
    // A sum of two items, so the base counts twice: for column 1 and slot 2 it is 2 * 1020000 +
    // 874 + 879 = 2041753.
    EXPECT_EQ(k.VaIbBedrag(1320), 2 * basisG + 874 + 879);
    int32_t q = 1 - c.persoon;
    // Only when slot G is the shared slot is 1305 filled, and then with item 279 of the other
    // person; otherwise the -1 stays.
    EXPECT_EQ(k.VaIbBedrag(1305), c.slotG == 2 ? c.kolom * 1000000 + q * 10000 + 279 : -1);
    int32_t basisK = c.kolom * 1000000 + c.slotK * 10000;
    EXPECT_EQ(k.VaIbBedrag(1089), basisK + 132);
    EXPECT_EQ(k.VaIbBedrag(1216), basisK + 151);
    EXPECT_EQ(k.VaIbBedrag(1093), basisK + 137);
    // Everything else comes from the person's own slot.
    EXPECT_EQ(k.VaIbBedrag(1007), c.kolom * 1000000 + c.persoon * 10000 + 64);
  }
}

TEST(DravNaarKlant, LastYearsReturnsReadOtherItems) {
  TDravHoofdBestand b = VoorbeeldAangifte();
  TGelezen r = Lees(b, nullptr, true);
  DravAangifteNaarKlant(*r.klant, *r.g, 0, "1");
  // Amounts 1216 and 1217 are not filled for last year, and 1281 takes item 252 where this year's
  // return uses 286. Item 137 serves both years.
  EXPECT_EQ(r.klant->VaIbBedrag(1216), 0);
  EXPECT_EQ(r.klant->VaIbBedrag(1217), 0);
  EXPECT_EQ(r.klant->VaIbBedrag(1281), 252);
  EXPECT_EQ(r.klant->VaIbBedrag(1093), 137);
}

TEST(DravNaarKlant, FurtherAmountsFromColumnZero) {
  TDravHoofdBestand b = VoorbeeldAangifte();
  // One character too many: the period keeps nine.
  b.Item(1, 10112) = "0107-3112x";
  // Put in column 1 as a decoy. If the selected column were used, 1036 would become -5 instead of
  // 100723.
  b.Post(1, 1, 723) = -5;
  TGelezen r = Lees(b);
  TKolom kolom(1);
  DravAanvullendePosten(*r.klant, *r.g, 1, "2");
  // Reading from column 0 must not change the column that the caller has selected.
  EXPECT_EQ(DravKolom, 1);
  EXPECT_EQ(r.klant->Periode(3), "0107-3112");
  EXPECT_EQ(r.klant->VaIbBedrag(1036), 100723);
  EXPECT_EQ(r.klant->VaIbBedrag(1037), 100736);
  EXPECT_EQ(r.klant->VaIbBedrag(1041), 100716);
}

TEST(DravNaarKlant, EstimateIntoTheRecord) {
  TDravHoofdBestand b = VoorbeeldAangifte();
  TDravMetgezelBestand m;
  m.GeboorteDatums = {"15031970", "20081972", "01062015"};
  m.PartnerVlag = "j";
  m.Vlaggen[0] = {"", "1", "n", "j"};
  m.Vlaggen[1] = {"", "", "x", "n"};
  m.A(0, 0) = 50000;
  m.A(0, 11) = 8000;
  m.A(0, 13) = 0;
  m.A(0, 14) = 250;
  m.A(1, 11) = 35000;
  m.A(0, 31) = 400000;
  m.A(0, 33) = 6000;
  m.A(0, 70) = 150000;
  m.A(0, 24) = 11;
  m.A(1, 90) = 12;
  m.A(1, 108) = 13;
  // Index 1 belongs to split 501 and index 10 to split 510.
  m.Percentage[1] = 50;
  m.Percentage[10] = 70;
  TGelezen r = Lees(b, &m);
  TKadRecord& k = *r.klant;
  k.VaTekst60(4001) = "blijft";
  // A mark that shows whether the choice was written: it becomes "j" for the taxpayer here and
  // stays "?" in the partner's record below.
  k.VaKeuze(5016) = "?";
  DravSchattingNaarKlant(k, *r.g, 0);

  const TDravMetgezel& g = r.g->Metgezel;
  EXPECT_EQ(k.VaIbBedrag(1191), 50000);
  EXPECT_EQ(k.VaKeuze(5043), "1");
  EXPECT_EQ(k.WerkgeversBedrag(0, 1), 8000);
  EXPECT_EQ(k.WerkgeversOmschrijving(0), "Totaal huidig loon uit Indic. Drav");
  EXPECT_EQ(k.VaTekst60(4001), "blijft");
  EXPECT_EQ(k.VaIbBedrag(1076), 250);
  // The space at the end is part of the text.
  EXPECT_EQ(k.VaTekst60(4005), "Totaal buitenl. vroeger loon uit Indic. Drav ");
  EXPECT_EQ(k.VaIbBedrag(1086), 400000);
  EXPECT_EQ(k.VaBedragX(1), 100.0L);
  EXPECT_EQ(k.Periode(7), "0101-3112");
  EXPECT_EQ(k.VaIbBedrag(1092), 6000);
  EXPECT_EQ(k.VaIbBedrag(1096), DravAandeel(g, 1, 501));
  // A fixed number next to the call above, since a mistake inside DravAandeel would otherwise
  // appear on both sides and go unseen.
  EXPECT_EQ(k.VaIbBedrag(1096), -2100);
  EXPECT_EQ(k.VaIbBedrag(1305), DravAandeel(g, 1, 510));
  EXPECT_EQ(k.VaIbBedrag(1279), 150000);
  EXPECT_EQ(k.VaIbBedrag(1033), 11);
  EXPECT_EQ(k.GeboorteDatumJongsteKind(), "01062015");
  // Combination credit for the higher income with a young child; no credit 109.
  EXPECT_EQ(k.VaKeuze(5004), "j");
  EXPECT_EQ(k.VaKeuze(5011), "");
  EXPECT_EQ(k.VaKeuze(5015), "n");
  EXPECT_EQ(k.VaKeuze(5016), "j");

  // The partner gets a fresh record, so nothing of the taxpayer's result can make these checks
  // pass.
  auto partner = std::make_unique<TKadRecord>();
  TKadRecord& k1 = *partner;
  k1.VaKeuze(5016) = "?";
  k1.VaKeuze(5015) = "?";
  DravSchattingNaarKlant(k1, *r.g, 1);
  EXPECT_EQ(k1.VaIbBedrag(1034), 12);
  EXPECT_EQ(k1.VaIbBedrag(1030), 13);
  EXPECT_EQ(k1.VaIbBedrag(1086), 400000);  // the taxpayer's element
  // The person passed to DravAandeel is the opposite of the record's: 1 for the taxpayer's record
  // and 0 for the partner's.
  EXPECT_EQ(k1.VaIbBedrag(1096), DravAandeel(g, 0, 501));
  EXPECT_EQ(k1.VaKeuze(5004), "");
  EXPECT_EQ(k1.VaKeuze(5015), "j");
  EXPECT_EQ(k1.VaKeuze(5016), "?");
}

// An overflow or a column out of range raises, and the record stays as it was.
TEST(DravNaarKlant, ErrorsLeaveTheRecordUnchanged) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  TDravHoofdBestand b = VoorbeeldAangifte();
  // Items 874 and 879 are added together for amount 1320, so the largest value plus 1 no longer
  // fits in 32 bits.
  b.Post(0, 0, 874) = kMax;
  b.Post(0, 0, 879) = 1;
  TGelezen r = Lees(b);
  TKadRecord& k = *r.klant;
  k.Achternaam() = "Klant";
  // The whole record is compared with this copy, so an amount filled in before the error would be
  // noticed too.
  const TKadRecord voor = k;
  EXPECT_THROW(DravAangifteNaarKlant(k, *r.g, 0, "2"), platform::ERangeError);
  EXPECT_TRUE(k == voor);
  {
    // Columns run from 0 to 2. The inner block puts the column back before the next call, which
    // has to fail on person 2 alone.
    TKolom kolom(3);
    EXPECT_THROW(DravAangifteNaarKlant(k, *r.g, 0, "2"), platform::ERangeError);
  }
  EXPECT_THROW(DravAangifteNaarKlant(k, *r.g, 2, "2"), platform::ERangeError);
  EXPECT_TRUE(k == voor);

  TDravMetgezelBestand m;
  // Elements 0 and 1 are summed for the estimate, so this overflows in the same way.
  m.A(0, 0) = kMax;
  m.A(0, 1) = 1;
  TGelezen r2 = Lees(VoorbeeldAangifte(), &m);
  EXPECT_THROW(DravSchattingNaarKlant(k, *r2.g, 0), platform::ERangeError);
  EXPECT_TRUE(k == voor);
}

TEST(DravPosten, GeefDravPost) {
  TDravHoofdBestand b = VoorbeeldAangifte();
  TGelezen r = Lees(b);
  EXPECT_EQ(GeefDravPost(*r.g, 1, "2", 5, 417), 100417);
  // The file was read as this year's, so last year's buffer holds only zeros.
  EXPECT_EQ(GeefDravPost(*r.g, 1, "1", 5, 417), 0);
  // Item 0 or a negative one means there is no item and gives 0, while an item above 1000 raises
  // an error.
  EXPECT_EQ(GeefDravPost(*r.g, 1, "2", 5, 0), 0);
  EXPECT_EQ(GeefDravPost(*r.g, 1, "2", 5, -3), 0);
  // Written out because the message itself is checked; ADD_FAILURE covers the case that nothing is
  // raised.
  try {
    GeefDravPost(*r.g, 0, "3", 1, 1);
    ADD_FAILURE() << "no error";
  } catch (const platform::Exception& e) {
    EXPECT_STREQ(e.what(), "Geen geldig jaar in interne functie");
  }
  // One past the end in each direction: slots run from 0 to 11 and items up to 1000.
  EXPECT_THROW(GeefDravPost(*r.g, 12, "2", 1, 1), platform::ERangeError);
  EXPECT_THROW(GeefDravPost(*r.g, 0, "2", 1, 1001), platform::ERangeError);
  EXPECT_EQ(JaTekst(3), "j");
  EXPECT_EQ(JaTekst(0), "");
}
