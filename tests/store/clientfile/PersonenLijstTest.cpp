// The persons of the client list: the rows of the two passes, the columns'
// texts, the text sort, and the copy into the partner fields by mode with
// the fields' limits and the signed amounts.
#include "store/clientfile/PersonenLijst.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/store/UitstelFixture.h"
#include "tests/support/TerugkoppelingRecorder.h"

namespace {

using PersonenLijstTest = UitstelTest;

// Gives a record a known text for the columns under test. The income at (0, 43, 131) ends up in
// column 7 and the tax amount 1044 in column 8; the other fields are fixed, so rows differ only by
// the arguments.
void Persoon(TKadRecord& r, const std::string& naam, const std::string& soort, int32_t inkomen, int32_t belasting) {
  r.KlantSoort() = soort;
  r.Achternaam() = naam;
  r.Voornaam() = "J.";
  r.Tussenvoegsel() = "van";
  r.FiscaalNummer() = "123456782";
  r.GeboorteDatum() = "15061970";
  r.Straat() = "Dorpsstraat";
  r.Huisnummer() = "12";
  r.HuisnummerToevoeging() = "a";
  r.Postcode() = "1234 AB";
  r.Woonplaats() = "Ede";
  r.Wereldinkomen(0, 43, 131) = inkomen;
  r.VaIbBedrag(1044) = belasting;
}

// Reads column k in sorted order. The order is a list of indices into the rows, so the rows
// themselves stay where they are and one set can be sorted several ways.
std::vector<std::string> Kolom(const std::vector<TNAWRec>& rijen, const std::vector<size_t>& volgorde, int k) {
  std::vector<std::string> r;
  for (size_t i : volgorde) r.push_back(rijen[i].Kolom[static_cast<size_t>(k)]);
  return r;
}

}  // namespace

TEST_F(PersonenLijstTest, CompaniesOnlyGiveNoRowsAfterTwoPassesOverEveryRecord) {
  Open(3, [](int32_t, TKadRecord& r) { r.KlantSoort() = "v"; });
  TTerugkoppelingRecorder recorder;
  EXPECT_TRUE(TPersonenDoorloop{}.LeesPersonen().empty());
  // The count's rounded per cent, then the filling pass as a run.
  EXPECT_EQ(recorder.voortgang, (std::vector<std::string>{"tekst 33 %", "tekst 67 %", "tekst 100 %",
                                                          "begin Lezen van gegevens 3", "1", "2", "3", "einde"}));
}

TEST_F(PersonenLijstTest, EveryTypeButVGivesARowInListOrder) {
  // The position in this array is the record number. Only record 1 is a company; the empty type at
  // record 5 still gives a row.
  const char* soorten[] = {"p", "v", "d", "o", "b", ""};
  Open(6, [&](int32_t i, TKadRecord& r) {
    Persoon(r, "Klant" + std::to_string(i), soorten[i], 1000 * i, -1234567);
    r.KlantNummer() = std::to_string(i);
  });
  // Client number and name both rise with the record number, so a descending sort turns the file
  // round and shows that rows follow the index, not the file.
  SorteerIndex(2, "DESC");
  const std::vector<int32_t> index = IndexInhoud();
  ASSERT_EQ(index, (std::vector<int32_t>{5, 4, 3, 2, 1, 0}));
  const std::vector<TNAWRec> rijen = TPersonenDoorloop{}.LeesPersonen();
  ASSERT_EQ(rijen.size(), 5u);
  std::vector<std::string> verwacht, gekregen;
  // The row number is the place in the list, with the skipped company counted in. Record 1 stands
  // fifth, so the rows are numbered 1, 2, 3, 4 and 6.
  for (size_t rij = 0; rij < index.size(); ++rij)
    if (index[rij] != 1) verwacht.push_back(std::to_string(rij + 1) + " Klant" + std::to_string(index[rij]));
  for (const TNAWRec& r : rijen) gekregen.push_back(r.Kolom[0] + " " + r.Kolom[2].substr(0, 6));
  EXPECT_EQ(gekregen, verwacht);

  // The last row is record 0, the end of the descending index.
  const TNAWRec& r = rijen.back();
  EXPECT_EQ(r.Kolom[1], "123456782");
  EXPECT_EQ(r.Kolom[2].substr(6), ", J. van");
  EXPECT_EQ(r.Kolom[3], "15-06-1970");
  EXPECT_EQ(r.Kolom[4], "Dorpsstraat 12a");
  EXPECT_EQ(r.Kolom[5], "1234 AB");
  EXPECT_EQ(r.Kolom[6], "Ede");
  EXPECT_EQ(r.Kolom[8], " -1.234.567");
  // The row keeps the amount as a number too, next to its formatted text.
  EXPECT_EQ(r.Belasting, -1234567);
}

TEST_F(PersonenLijstTest, AmountsAreRightAlignedAndBlankForZero) {
  TKadRecord r;
  struct Geval {
    int32_t bedrag;
    const char* tekst;
  };
  // The texts are eleven wide: 12345 becomes six characters with its point and gets five spaces in
  // front. Zero gives eleven spaces, not an empty string.
  for (const Geval& g : {Geval{0, "           "}, Geval{7, "          7"}, Geval{12345, "     12.345"},
                         Geval{-50, "        -50"}, Geval{1234567, "  1.234.567"}}) {
    Persoon(r, "A", "p", g.bedrag, g.bedrag);
    const TNAWRec rij = MaakPersoonRij(r, 1);
    EXPECT_EQ(rij.Kolom[7], g.tekst);
    EXPECT_EQ(rij.Kolom[8], g.tekst);
  }
}

TEST_F(PersonenLijstTest, SortingComparesTextsWithoutRegardToCaseAndRowNumbersPadded) {
  std::vector<TNAWRec> rijen;
  const char* namen[] = {"de Vries", "Bakker", "aalders", "Mulder", "Zwart"};
  // As texts of equal width these sort on the first differing character, where a space comes
  // before a minus and a minus before a digit. So 900 precedes -1.000, whose minus stands further
  // to the left.
  const int32_t belasting[] = {12345, -1000, 0, 900, -50};
  TKadRecord r;
  for (int i = 0; i < 5; ++i) {
    Persoon(r, namen[i], "p", 0, belasting[i]);
    // Gives the row numbers 9, 8, 7, 6 and 10, so that one of them has two digits.
    rijen.push_back(MaakPersoonRij(r, i == 4 ? 10 : 9 - i));
  }
  EXPECT_EQ(Kolom(rijen, SorteerPersonen(rijen, 2), 2),
            (std::vector<std::string>{"aalders, J. van", "Bakker, J. van", "de Vries, J. van", "Mulder, J. van",
                                      "Zwart, J. van"}));
  // The right-aligned texts, not the amounts: -1.000 after 900.
  EXPECT_EQ(Kolom(rijen, SorteerPersonen(rijen, 8), 8),
            (std::vector<std::string>{"           ", "        -50", "        900", "     -1.000", "     12.345"}));
  // Compared as bare texts, "10" would come before "6"; the padding puts it last.
  EXPECT_EQ(Kolom(rijen, SorteerPersonen(rijen, 0), 0), (std::vector<std::string>{"6", "7", "8", "9", "10"}));
  // Equal keys keep their order.
  EXPECT_EQ(SorteerPersonen(rijen, 6), (std::vector<size_t>{0, 1, 2, 3, 4}));
}

TEST_F(PersonenLijstTest, TheVaIbCopyTurnsTheNameRoundAndTakesTheSignedAmounts) {
  TKadRecord bron;
  Persoon(bron, "Jansen", "p", 41000, -1234);
  const TNAWRec p = MaakPersoonRij(bron, 1);
  // The copy has to split this display name again: surname before the comma, then initials, then
  // prefix.
  ASSERT_EQ(p.Kolom[2], "Jansen, J. van");
  TKadRecord doel;
  KopieerAlsPartner(p, PartnerVoorVaIb, doel);
  EXPECT_EQ(doel.VaTekst35(3050).Str(), "J.");
  EXPECT_EQ(doel.VaTekst35(3051).Str(), "van");
  EXPECT_EQ(doel.VaTekst50(2002).Str(), "Jansen");
  // The column shows 15-06-1970; the partner field takes the digits without the dashes.
  EXPECT_EQ(doel.PartnerGeboorteDatum().Str(), "15061970");
  EXPECT_EQ(doel.PartnerFiscaalNummer().Str(), "123456782");
  EXPECT_EQ(doel.VaIbBedrag(1051), -1234);  // with its sign
  EXPECT_EQ(doel.VaIbBedrag(1024), 41000);
  // Nothing of the allowance partner.
  EXPECT_EQ(doel.NaamPartner().Str(), "");

  // Empty amount columns leave the partner's amounts as they were.
  Persoon(bron, "Jansen", "p", 0, 0);
  // Values other than zero tell an amount that was left alone from one overwritten with 0.
  doel.VaIbBedrag(1051) = 77;
  doel.VaIbBedrag(1024) = 88;
  KopieerAlsPartner(MaakPersoonRij(bron, 1), PartnerVoorVaIb, doel);
  EXPECT_EQ(doel.VaIbBedrag(1051), 77);
  EXPECT_EQ(doel.VaIbBedrag(1024), 88);
}

TEST_F(PersonenLijstTest, TheAllowanceCopyKeepsTheNameAndOtherModesCopyNothing) {
  TKadRecord bron;
  // Ninety characters exceed both name limits, 79 for the allowance partner and 50 for the VA
  // surname.
  Persoon(bron, std::string(90, 'x'), "p", -300, 5);
  const TNAWRec p = MaakPersoonRij(bron, 1);
  TKadRecord doel;
  KopieerAlsPartner(p, PartnerVoorToeslagen, doel);
  // The name goes over in display order, surname first, and is cut at 79 characters.
  EXPECT_EQ(doel.NaamPartner().Str(), p.Kolom[2].substr(0, 79));
  EXPECT_EQ(doel.BsnPartner().Str(), "123456782");
  EXPECT_EQ(doel.AanvragerKort(1).Str(), "15061970");
  EXPECT_EQ(doel.JaarInkomenPartner(), -300);
  // The VA partner's fields stay blank: each mode fills its own set of fields.
  EXPECT_EQ(doel.VaTekst50(2002).Str(), "");
  EXPECT_EQ(doel.VaIbBedrag(1051), 0);

  // The VA surname is cut to its 50 characters.
  KopieerAlsPartner(p, PartnerVoorVaIb, doel);
  EXPECT_EQ(doel.VaTekst50(2002).Str(), std::string(50, 'x'));

  TKadRecord leeg, ander;
  // The same target is used for all three modes and compared as a whole record, so a change to any
  // field by any of them shows up.
  for (int32_t modus : {-1, 1, 3}) KopieerAlsPartner(p, modus, ander);
  EXPECT_EQ(ander, leeg);
}
