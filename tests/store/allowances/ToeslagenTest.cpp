/*
 * Checks the allowance rules: small validations, healthcare, child budget, childcare, rent, and
 * the codes and texts of the messages. The computations take no client argument. They read
 * numbered fields of the shared record Kad and write amounts, texts and send marks back into it,
 * so a test fills Kad, calls the computation and reads Kad again. Some steps build on fields left
 * by an earlier call in the same test, which makes the order within a test matter. The fixture
 * empties Kad and fixes the program date before each test.
 */
#include <gtest/gtest.h>

#include "store/record/KadRecord.h"
#include "store/allowances/Toeslagen.h"

namespace {

// Every test starts from an empty current client.
class Toeslagen : public testing::Test {
 protected:
  void SetUp() override {
    Kad = TKadRecord{};
    // A fixed program date keeps the outcomes that depend on today, such as the five-month check,
    // the same on any day the tests run.
    ProgrammaDatum = "15032022";
    ToeslagBerichtKeuze = {};
    GekozenKotMaand = 1;
  }
  // Choice 10 on "1" is one of the values that make a partner; the income alone is not set without
  // it here.
  static void Partner(int32_t inkomen) {
    Kad.ToeslagKeuze(10) = "1";
    Kad.JaarInkomenPartner() = inkomen;
  }
};

}  // namespace

TEST_F(Toeslagen, StatusActionAndMessageTexts) {
  struct { const char* status; const char* actie; int32_t geldig; const char* tekst; } gevallen[] = {
      {"l", "m", 1, ""}, {"n", "m", 0, "Toeslag loopt niet"}, {"a", "s", 1, ""}, {"x", "w", 0, "Toeslag loopt niet"},
      {"l", "n", 0, "Geen actie"}, {"n", "v", 1, ""}, {"m", "v", 0, "Toeslag loopt al"}, {"l", "", 0, ""}};
  for (auto& g : gevallen) {
    // Both outputs start with values that no case expects, so cases with an empty text still prove
    // that it was written.
    int32_t geldig = -1;
    std::string tekst = "?";
    ToeslagStatusTekst(g.status, g.actie, geldig, tekst);
    EXPECT_EQ(geldig, g.geldig) << g.status << g.actie;
    EXPECT_EQ(tekst, g.tekst) << g.status << g.actie;
  }
  std::string t;
  ToeslagActieTekst("w", t);
  EXPECT_EQ(t, "Wijziging(en) medebewoners");
  ToeslagActieTekst("q", t);
  EXPECT_EQ(t, "niet ingevuld");

  int32_t code;
  // The number is a base for the message kind plus the person or the month. Kind 11 gives 20 + 3 =
  // 23, kind 12 gives 30 + 9 = 39, kind 9 gives 50 + 4 = 54 and kind 14 gives 40 + 7 = 47.
  ToeslagBerichtKeuze = {11, 3, 0};
  ToeslagBerichtCode(code, t);
  EXPECT_EQ(code, 23);
  EXPECT_EQ(t, "HsB3");
  ToeslagBerichtOmschrijving(t);
  EXPECT_EQ(t, " verhuis (mb 3)");
  ToeslagBerichtKeuze = {12, 9, 0};
  ToeslagBerichtCode(code, t);
  EXPECT_EQ(code, 39);
  EXPECT_EQ(t, "TePa");
  ToeslagBerichtOmschrijving(t);
  EXPECT_EQ(t, " Medeb. tekent (partnr)");
  ToeslagBerichtKeuze = {9, 0, 4};
  ToeslagBerichtCode(code, t);
  EXPECT_EQ(code, 54);
  EXPECT_EQ(t, "Ki4");
  ToeslagBerichtOmschrijving(t);
  EXPECT_EQ(t, " Opvng (4)");
  ToeslagBerichtKeuze = {14, 7, 0};
  ToeslagBerichtCode(code, t);
  EXPECT_EQ(t, "InAv");
  EXPECT_EQ(code, 47);
}

TEST_F(Toeslagen, SmallChecks) {
  Kad.FiscaalNummer() = "111222333";
  EXPECT_EQ(BsnControle(""), 0);
  // The results are 0 for empty, 1 for a failed eleven test, 2 for a valid number of someone else
  // and 3 for the client's own. Dots are ignored in the comparison.
  EXPECT_EQ(BsnControle("111222334"), 1);
  EXPECT_EQ(BsnControle("1112.22.333"), 3);  // the client's own number
  EXPECT_EQ(BsnControle("123456782"), 2);
  EXPECT_TRUE(IsDatumIn2022(""));
  EXPECT_TRUE(IsDatumIn2022("01012022"));
  EXPECT_FALSE(IsDatumIn2022("31122021"));
  EXPECT_FALSE(IsDatumIn2022("01012023"));
  EXPECT_TRUE(BinnenVijfMaanden("01012022"));
  // August 2021 is seven months before the program date of 15 March 2022.
  EXPECT_FALSE(BinnenVijfMaanden("01082021"));
  EXPECT_TRUE(BinnenVijfMaanden("01012020"));  // more than a year back counts 0
  EXPECT_TRUE(IsGeldigRegistratienummer("123456782", 9));
  EXPECT_FALSE(IsGeldigRegistratienummer("123456783", 9));
  EXPECT_TRUE(IsGeldigRegistratienummer("10000008", 9));  // padded to 010000008
  EXPECT_FALSE(IsGeldigRegistratienummer("1234567890", 9));
  EXPECT_TRUE(MaandInPeriode("01012022", "31032022", 3));
  // Month numbers run on past 12. Month 13 falls outside a period ending in March 2022, but inside
  // one without an end date.
  EXPECT_FALSE(MaandInPeriode("01012022", "31032022", 13));
  EXPECT_TRUE(MaandInPeriode("01012022", "", 13));
  EXPECT_TRUE(MaandInPeriode("", "", 1));
  // Type d hours are divided by 1.4 and type b hours by 0.7, then rounded up: 100 / 1.4 = 71.43
  // becomes 72.
  EXPECT_EQ(UrenPercentage(100, "d"), 72);
  EXPECT_EQ(UrenPercentage(70, "b"), 100);
  EXPECT_EQ(UrenPercentage(71, "b"), 102);  // 101.43 rounded up
  EXPECT_EQ(BegrensOpTwaalf(20), 12);

  // Despite the name of the accessor, item 4 holds the postcode and item 3 the house number. The
  // house number is checked first, and lower-case letters in the postcode are accepted.
  Kad.MedebewonersDatum(1, 4) = "3511ab";
  std::string t;
  EXPECT_FALSE(ControleerAdresMedebewoner(1, t));
  EXPECT_EQ(t, "Huisnr is leeg");
  Kad.MedebewonersDatum(1, 3) = "12";
  EXPECT_TRUE(ControleerAdresMedebewoner(1, t));
  EXPECT_EQ(t, "");
  Kad.MedebewonersDatum(1, 4) = "351";
  EXPECT_FALSE(ControleerAdresMedebewoner(1, t));
  EXPECT_EQ(t, "Postcode (351) niet OK");
  // A rejected postcode stays as typed, so the user can correct it.
  EXPECT_EQ(Kad.MedebewonersDatum(1, 4), "351");
}

TEST_F(Toeslagen, HealthcareAllowanceAndChildBudget) {
  Kad.ToeslagBedrag(9001) = 22356;
  BerekenZorgtoeslag();
  // 1,336 and the 413 below add up to 1,749, half of the 3,498 used for the couple. The month
  // amount is 1,336 / 12 = 111.33, stored as 111.
  EXPECT_EQ(Kad.ToeslagBedrag(9020), 1336);
  EXPECT_EQ(Kad.ToeslagBedrag(9022), 413);
  EXPECT_EQ(Kad.ToeslagBedrag(9023), 111);
  Kad.ToeslagKeuze(12) = "j";
  BerekenZorgtoeslag();
  // The earlier amount has to be overwritten with 0, not left standing.
  EXPECT_EQ(Kad.ToeslagBedrag(9020), 0);

  // Partner in military service: the couple's formula on 3,498, halved.
  Kad.ToeslagKeuze(12) = "n";
  Kad.ToeslagBedrag(9001) = 20000;
  Partner(20000);
  Kad.ToeslagKeuze(13) = "j";
  BerekenZorgtoeslag();
  EXPECT_EQ(Kad.ToeslagBedrag(9008), 40000);
  EXPECT_EQ(Kad.ToeslagBedrag(9020), 77);  // (3,498 - 3,345) / 2, rounded

  Kad.ToeslagBedrag(9029) = 2;
  BerekenKindgebondenBudget();
  EXPECT_EQ(Kad.ToeslagBedrag(9026), 2326 - 27);  // 6.75 % of 40,000 - 39,596
  // 2,299 / 12 = 191.58, so the month amount is cut off and not rounded to 192.
  EXPECT_EQ(Kad.ToeslagBedrag(9036), 191);
  EXPECT_EQ(Kad.ToeslagBedrag(9039), 2299);
  // Assets above the limit: no child budget, also for partners.
  Kad.ToeslagKeuze(12) = "j";
  BerekenKindgebondenBudget();
  EXPECT_EQ(Kad.ToeslagBedrag(9026), 0);
  EXPECT_EQ(Kad.ToeslagBedrag(9039), 0);
}

namespace {

// Two children share one institution, with one care record per child. The registration number has
// dashes and the house number a letter, so that the computation has something to strip.
void VulKinderopvang() {
  Kad.KinderenBsn(1) = "111222333";
  Kad.KinderenNaam(1) = "Anna";
  Kad.KinderenBsn(2) = "123456782";
  Kad.KinderenNaam(2) = "Bram";
  Kad.InstellingenNaam(1) = "KDV De Zon";
  Kad.InstellingenAdres(1) = "Laan 1";
  Kad.InstellingenPlaats(1) = "Utrecht";
  Kad.InstellingenPostcode(1) = "3511AB";
  Kad.InstellingenHuisnummer(1) = "1a";
  Kad.InstellingenRegistratienummer(1) = "1234-5678-2";
  struct { int32_t kind, uren; long double prijs; const char* soort; } opvang[] = {
      {1, 100, 8.00L, "d"}, {2, 50, 7.00L, "b"}};
  for (int32_t r = 1; r <= 2; ++r) {
    const auto& o = opvang[r - 1];
    Kad.OpvangKind(r) = o.kind;
    Kad.OpvangInstelling(r) = 1;
    Kad.OpvangUren(r) = o.uren;
    Kad.OpvangBedragX(r, 1) = o.prijs;
    Kad.OpvangSoort(r) = o.soort;
    Kad.OpvangAanbieder(r) = "c";
    Kad.OpvangDatum(r, 1) = "01012022";
  }
}

}  // namespace

TEST_F(Toeslagen, ChildcarePartnersWithTwoChildren) {
  Kad.ToeslagBedrag(9001) = 20000;
  Partner(10000);
  Kad.ToeslagKeuze(7) = "v";
  VulKinderopvang();
  int32_t norm = 0, totaal = 0;
  BerekenKinderopvangtoeslag(1, norm, totaal);

  // These match the two children and the one institution filled in.
  EXPECT_EQ(Kad.ToeslagBedrag(9002), 2);
  EXPECT_EQ(Kad.ToeslagBedrag(9006), 1);
  EXPECT_EQ(Kad.InstellingenRegistratienummer(1), "123456782");
  EXPECT_EQ(Kad.InstellingenHuisnummer(1), "1");
  EXPECT_EQ(Kad.InstellingenTekst(1), "");
  EXPECT_EQ(Kad.OpvangNaam(1, 1), "Anna");
  // Record 1 belongs to child 1, so this matches the stripped registration number of its
  // institution. The BSN of child 2 merely has the same digits.
  EXPECT_EQ(Kad.OpvangNaam(1, 2), "123456782");
  // Child 1 has the most hours and gets the first-child percentage (93.4 % at 30,000).
  EXPECT_EQ(Kad.KinderenWaarde(1), 1);
  EXPECT_EQ(Kad.KinderenWaarde(2), 0);
  EXPECT_EQ(Kad.KinderenGetal(1, 2), 100);
  EXPECT_EQ(Kad.KinderenGetal(1, 3), 100);
  // 100 / 1.4 and 50 / 0.7 both come to 71.43. The children keep 71, while norm below gets the
  // rounded-up 72.
  EXPECT_EQ(Kad.KinderenGetal(1, 5), 71);
  EXPECT_EQ(Kad.KinderenGetal(2, 5), 71);
  // Hours times price: 100 x 8.00 and 50 x 7.00.
  EXPECT_EQ(Kad.OpvangKosten(1), 800);
  EXPECT_EQ(Kad.OpvangKosten(2), 350);
  EXPECT_EQ(Kad.OpvangBedragX(1, 2), 93.40L);
  // 93.4 % of 800 is 747.2. The second child gets a higher share, 333 of 350, and 747 + 333 makes
  // the total of 1,080.
  EXPECT_EQ(Kad.OpvangToeslag(1), 747);
  EXPECT_EQ(Kad.OpvangToeslag(2), 333);
  EXPECT_EQ(totaal, 1080);
  EXPECT_EQ(Kad.ToeslagBedrag(9012), 1080);
  EXPECT_EQ(Kad.ToeslagBedrag(9010), 1150);
  EXPECT_EQ(norm, 72);
  // An empty end date is open-ended; only the two filled records are sent.
  EXPECT_EQ(Kad.OpvangTekst(1, 1), "Wordt verzonden");
  EXPECT_EQ(Kad.OpvangKeuze(1, 1), "j");
  EXPECT_EQ(Kad.OpvangKeuze(3, 1), "");
  EXPECT_EQ(Kad.ToeslagBedrag(9004), 2);

  // The month pair: the chosen month into 9040, the working month into 9011/9012.
  GekozenKotMaand = 13;
  // With this end date record 2 no longer counts in month 13, so 9040 holds just the 747 of record
  // 1. The working month still has both, 1,080.
  Kad.OpvangDatum(2, 2) = "31032022";
  BerekenKinderopvangtoeslagMaanden();
  EXPECT_EQ(Kad.ToeslagBedrag(9040), 747);
  EXPECT_EQ(Kad.ToeslagBedrag(9012), 1080);
  EXPECT_EQ(Kad.ToeslagBedrag(9011), 72);
}

TEST_F(Toeslagen, ChildcareRecordChecks) {
  Kad.ToeslagBedrag(9001) = 20000;
  Kad.ToeslagKeuze(7) = "v";
  VulKinderopvang();
  Kad.OpvangAanbieder(1) = "g";  // a childminder takes the 6.52 maximum even for day care
  Kad.OpvangDatum(2, 2) = "01122021";
  // Fails the eleven test even when padded to 012345678: 112 - 8 = 104 is no multiple of 11.
  // Record 3 uses this institution and so gets the same text.
  Kad.InstellingenRegistratienummer(2) = "12345678";
  Kad.InstellingenNaam(2) = "X";
  Kad.OpvangKind(3) = 1;
  Kad.OpvangInstelling(3) = 2;
  Kad.OpvangUren(3) = 10;
  Kad.OpvangBedragX(3, 1) = 5.0L;
  Kad.OpvangSoort(3) = "b";
  Kad.OpvangAanbieder(3) = "c";
  Kad.OpvangStop(4) = "x";
  Kad.OpvangKind(4) = 2;
  Kad.OpvangInstelling(4) = 9;  // cut to 8
  int32_t norm, totaal;
  BerekenKinderopvangtoeslag(2, norm, totaal);
  EXPECT_EQ(Kad.OpvangKosten(1), 652);
  EXPECT_EQ(Kad.OpvangTekst(2, 1), "Einde voor start?");
  EXPECT_EQ(Kad.InstellingenTekst(2), "LRK-id<>11-proef");
  EXPECT_EQ(Kad.OpvangTekst(3, 1), "LRK-id<>11-proef");
  EXPECT_EQ(Kad.OpvangInstelling(4), 8);
  // Institution 8 was never filled, so the record it was cut to has no registration number.
  EXPECT_EQ(Kad.OpvangTekst(4, 1), "LRK-id?");

  // Passes the eleven test once padded, but has eight digits. The length is therefore reported
  // separately from the check digit.
  Kad.InstellingenRegistratienummer(2) = "10000008";
  BerekenKinderopvangtoeslag(2, norm, totaal);
  EXPECT_EQ(Kad.InstellingenTekst(2), "LRK-id 9 cijfers?");

  // Changing: records marked for removal or addition are sent.
  Kad.ToeslagKeuze(7) = "m";
  // In a change, "j" in this field means the record is added and "x" that it is removed.
  Kad.OpvangStop(1) = "j";
  // The end date before the start has to go first, or record 2 would keep its error.
  Kad.OpvangDatum(2, 2) = "";
  Kad.OpvangStop(2) = "x";
  BerekenKinderopvangtoeslag(2, norm, totaal);
  EXPECT_EQ(Kad.OpvangTekst(1, 1), "Wordt toegevoegd");
  EXPECT_EQ(Kad.OpvangTekst(2, 1), "Wordt verwijderd");
  // Record 4 is also marked "x" but is not counted; its institution is still empty.
  EXPECT_EQ(Kad.ToeslagBedrag(9004), 2);
}

TEST_F(Toeslagen, RentAllowanceSingleTenantAndCoResidents) {
  Kad.GeboorteDatum() = "01011992";
  Kad.ToeslagDatum(2) = "01012022";
  Kad.ToeslagBedrag(9001) = 20000;
  Kad.ToeslagBedragX(7001) = 550.0L;
  Kad.ToeslagBedragX(7003) = 20.0L;
  Kad.ToeslagBedragX(7004) = 5.0L;
  Kad.ToeslagBedragX(7005) = -3.0L;
  // Besides the co-residents this call works out the whole rent allowance, so no separate call
  // follows.
  ControleerMedebewoners();
  EXPECT_EQ(Kad.ToeslagBedragX(7005), 0.0L);
  // The 20 counts for no more than 12, so 12 + 5 + 0 = 17, and with the rent of 550 that makes
  // 567.
  EXPECT_EQ(Kad.ToeslagBedragX(7017), 17.0L);
  EXPECT_EQ(Kad.ToeslagBedragX(7015), 567.0L);
  EXPECT_EQ(Kad.ToeslagBedrag(9016), 0);
  EXPECT_NEAR(static_cast<double>(Kad.ToeslagBedragX(7007)), 302.98, 1e-9);
  // 302.98 + 139.48 = 442.46. The next part, 80.95, is 65 % of the 124.54 between that and 567,
  // and the two parts add up to 220.43.
  EXPECT_NEAR(static_cast<double>(Kad.ToeslagBedragX(7010)), 139.48, 1e-9);
  EXPECT_NEAR(static_cast<double>(Kad.ToeslagBedragX(7011)), 80.95, 1e-9);
  EXPECT_NEAR(static_cast<double>(Kad.ToeslagBedragX(7008)), 220.43, 1e-9);

  // A co-resident of 20 with 6,000 adds 890 and makes the household multi-person.
  Kad.MedebewonersDatum(1, 1) = "01062001";
  Kad.MedebewonersInkomen(1) = 6000;
  Kad.MedebewonersBsn(1) = "123456782";
  // With choice 6 on "w", the "x" on the co-resident puts the record in the message, as the "j"
  // and the text below show.
  Kad.ToeslagKeuze(6) = "w";
  Kad.MedebewonersKeuze(1, 1) = "x";
  ControleerMedebewoners();
  EXPECT_EQ(Kad.ToeslagBedrag(9016), 1);
  EXPECT_EQ(Kad.ToeslagBedrag(9017), 20890);
  EXPECT_EQ(Kad.MedebewonersKeuze(1, 3), "j");
  EXPECT_EQ(Kad.MedebewonersTekst(1, 4), "In verzending");
  EXPECT_EQ(Kad.ToeslagBedrag(9013), 1);
  EXPECT_EQ(Kad.ToeslagBedrag(9014), 1);
  // A value of -1 marks a part that does not apply, as distinct from a part that comes to 0.
  EXPECT_EQ(Kad.ToeslagBedragX(7012), -1.0L);  // no C part for this household

  // An applicant of 17 gets no rent allowance.
  Kad.MedebewonersDatum(1, 1) = "";
  // Turns 18 on 1 June 2022, so is still 17 on the program date.
  Kad.GeboorteDatum() = "01062004";
  ControleerMedebewoners();
  EXPECT_EQ(Kad.ToeslagBedragX(7008), 0.0L);
}

TEST_F(Toeslagen, TheMessageKindTableAndTheCodesOfAnyChoice) {
  struct {
    int32_t soort;
    const char *form, *type, *kort, *toeslag, *omschrijving;
  } rijen[] = {
      {1, "FRSae", "0084", "008", "04", "Aanvraag zorgtoeslag"},
      {8, "FRSaj", "0093", "009", "03", "Stoppen kindgebonden budget"},
      {9, "FRSar", "0218", "218", "", "Gegevens kinderopvang"},
      {13, "FRSba", "0077", "077", "", "Partner tekent"},
      {14, "FRSax", "0049", "049", "", "Inkomen"}};
  for (auto& r : rijen) {
    const TToeslagBerichtSoort& s = ToeslagBerichtSoortVan(r.soort);
    EXPECT_STREQ(s.FormCode, r.form);
    EXPECT_STREQ(s.BerichtType, r.type);
    EXPECT_STREQ(s.KortType, r.kort);
    EXPECT_STREQ(s.ToeslagCode, r.toeslag);
    EXPECT_STREQ(s.Omschrijving, r.omschrijving);
  }
  // Numbers outside 1 to 14 still return a row: 0 gives "Zorg" and 15 gives "In", the prefix of
  // the codes of kind 14.
  EXPECT_STREQ(ToeslagBerichtSoortVan(0).Code, "Zorg");
  EXPECT_STREQ(ToeslagBerichtSoortVan(15).Code, "In");

  // The choice as arguments, without the send dialog's globals.
  ToeslagBerichtKeuze = {1, 0, 0};
  int32_t code = 0;
  std::string t;
  ToeslagBerichtCode(14, 3, 0, code, t);
  EXPECT_EQ(code, 43);
  EXPECT_EQ(t, "InB3");
  ToeslagBerichtCode(9, 0, 12, code, t);
  EXPECT_EQ(code, 62);
  EXPECT_EQ(t, "Ki12");

  // A local record shows that the partner check goes by its argument and not by Kad. An empty
  // choice and "4" mean no partner.
  TKadRecord r;
  EXPECT_FALSE(HeeftToeslagPartner(r));
  r.ToeslagKeuze(10) = "2";
  EXPECT_TRUE(HeeftToeslagPartner(r));
  r.ToeslagKeuze(10) = "4";
  EXPECT_FALSE(HeeftToeslagPartner(r));
}

TEST_F(Toeslagen, TheApplicantsNewAddress) {
  std::string t;
  // The postcode is empty too, but the house number is reported first.
  EXPECT_FALSE(ControleerAdresAanvrager(t));
  EXPECT_EQ(t, "Huisnr is leeg");
  Kad.AanvragerKort(3) = "7";
  // A space and lower-case letters in the postcode are accepted.
  Kad.AanvragerKort(4) = "1234 ab";
  EXPECT_TRUE(ControleerAdresAanvrager(t));
  EXPECT_EQ(t, "");
}
