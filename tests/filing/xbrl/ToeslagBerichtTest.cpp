// The allowance messages from a household fixture: every kind for every client
// type and partner choice is sound, the facts per kind, the child-care and
// rent blocks, the message ids and period numbers, and two golden instances.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing/xbrl/ToeslagBericht.h"
#include "filing/xbrl/ToeslagWriter.h"
#include "filing/xbrl/XBuilder2022.h"
#include "store/allowances/Toeslagen.h"
#include "tests/filing/xbrl/VaBerichtTestSupport.h"
#include "tests/filing/xbrl/XbrlTestSupport.h"

namespace {

// Applicant with an allowance partner (choice "1"), two co-residents, two
// children in care at two institutions, rent figures and a new address.
TKadRecord Huishouden(const std::string& soort = "p", const std::string& partnerKeuze = "1") {
  // The golden instances are built from this record as it stands, so changing a value here also
  // changes the texts they are compared with.
  TKadRecord r;
  r.KlantSoort() = soort;
  r.FiscaalNummer() = "123456782";
  r.Voornaam() = "J.A.";
  r.Tussenvoegsel() = "van";
  r.Achternaam() = "Dijk";
  r.GeboorteDatum() = "15031975";
  r.ToeslagKeuze(10) = partnerKeuze;
  r.BsnPartner() = "111222333";
  r.JaarInkomenPartner() = 18500;
  // The applicant's own income; it comes back as IncomeAmount in message kind 14 for person 0.
  r.ToeslagBedrag(9001) = 32000;
  for (int32_t n : {1, 2, 3, 4}) r.ToeslagKeuze(n) = "n";
  r.ToeslagKeuze(5) = "v";
  r.ToeslagKeuze(6) = "v";
  // The value "v" belongs to a request. The child-care test sets choice 7 to "m" and the rent test
  // sets choice 6 to "m" to get a change, which selects other dates.
  r.ToeslagKeuze(7) = "v";
  r.ToeslagKeuze(8) = "v";
  r.ToeslagDatum(1) = "01022022";
  r.ToeslagDatum(2) = "01032022";
  // Dates are stored as ddmmyyyy. This third one is the rent date for a change, so the child-care
  // and child-budget requests take numbers 4 and 5 instead of 3 and 4.
  r.ToeslagDatum(3) = "15062022";
  r.ToeslagDatum(4) = "01042022";
  r.ToeslagDatum(5) = "01052022";
  r.MedebewonersNaam(1) = "Piet";
  r.MedebewonersBsn(1) = "200000007";
  r.MedebewonersInkomen(1) = 6000;
  r.MedebewonersNaam(2) = "Kees";
  r.MedebewonersBsn(2) = "200000019";
  r.MedebewonersInkomen(2) = 7100;
  r.KinderenBsn(1) = "200000020";
  r.KinderenNaam(1) = "Anna";
  r.KinderenBsn(2) = "200000032";
  r.KinderenNaam(2) = "Bram";
  r.InstellingenNaam(1) = "Kinderdagverblijf De Eik";
  r.InstellingenAdres(1) = "Eikenlaan";
  r.InstellingenHuisnummer(1) = "12";
  r.InstellingenToevoeging(1) = "a";
  // Lower case with a space on purpose: the message must carry 1234AB, and building also writes
  // that form back into the record.
  r.InstellingenPostcode(1) = "1234 ab";
  r.InstellingenPlaats(1) = "Utrecht";
  r.InstellingenRegistratienummer(1) = "123456782";
  r.InstellingenNaam(2) = "BSO Zon";
  r.InstellingenAdres(2) = "Zonnestraat";
  r.InstellingenHuisnummer(2) = "3";
  r.InstellingenPostcode(2) = "3511AB";
  r.InstellingenPlaats(2) = "Utrecht";
  r.InstellingenRegistratienummer(2) = "111222333";
  // Record 1: day care at a centre; record 2: out of school with a childminder, stopped.
  r.OpvangKind(1) = 1;
  r.OpvangInstelling(1) = 1;
  r.OpvangSoort(1) = "d";
  r.OpvangAanbieder(1) = "c";
  r.OpvangStop(1) = "j";
  r.OpvangUren(1) = 120;
  r.OpvangBedragX(1, 1) = 8.5L;
  r.OpvangDatum(1, 1) = "01042022";
  r.OpvangDatum(1, 2) = "30112022";
  r.OpvangKeuze(1, 1) = "j";
  r.OpvangKind(2) = 2;
  r.OpvangInstelling(2) = 2;
  r.OpvangSoort(2) = "b";
  r.OpvangAanbieder(2) = "g";
  r.OpvangStop(2) = "x";
  r.OpvangUren(2) = 40;
  r.OpvangBedragX(2, 1) = 6.25L;
  // Record 2 has an end date but no start date of its own, so its message falls back on the
  // request date in ToeslagDatum(4).
  r.OpvangDatum(2, 2) = "30062022";
  r.OpvangKeuze(2, 1) = "j";
  r.ToeslagBedragX(7001) = 650.0L;
  r.ToeslagBedragX(7002) = 0.0L;
  // Chosen around the limit of 12.00 for service costs: 15.5 and 30 lie above it, 12 exactly on it
  // and 8.25 below it.
  r.ToeslagBedragX(7003) = 15.5L;
  r.ToeslagBedragX(7004) = 8.25L;
  r.ToeslagBedragX(7005) = 12.0L;
  r.ToeslagBedragX(7006) = 30.0L;
  // Longer than the 24 characters the message allows for a street, so the text ends at "Oldenba".
  r.AanvragerTekst(101) = "Burgemeester van Oldenbarneveltstraat";
  // The digits become house number 17. The letter does not reach the addition, which comes from
  // AanvragerTekst(103).
  r.AanvragerKort(3) = "17b";
  r.AanvragerTekst(103) = "II";
  r.AanvragerKort(4) = "1234 ab";
  r.AanvragerTekst(102) = "Amsterdam";
  return r;
}

struct TBouw {
  bool Ok = false;
  std::string Tekst;
  std::vector<std::string> Meldingen;
};

// Runs the whole chain for one message: office data and record go into the source, the fiscal
// number into the parameters, and the builder writes the instance to a string list. The record is
// passed by reference without const because building can store a tidied postcode back. The default
// run 4 shows up in the message ids as "T2204".
TBouw Bouw(TKadRecord& r, int32_t soort, int32_t persoon = 0, int32_t nr = 0, int32_t run = 4) {
  TKantoorGegevens k = TestKantoor();
  // The id here and the fiscal number below are derived from the same kind and person, so message
  // id and entity belong together.
  TToeslagBerichtBron bron(r, k, "2022.1", ToeslagBerichtId(r, run, soort, persoon, nr), soort, persoon, nr);
  TXParams params = ToeslagParams(ToeslagFiscaalNummer(r, soort, persoon));
  TXBuilder builder;
  platform::TStringList uit;
  TBouw b;
  b.Ok = BouwToeslagBericht(builder, params, bron, uit);
  b.Tekst = uit.Text();
  for (int i = 0; i < builder.Meldingen.Count(); ++i) b.Meldingen.push_back(builder.Meldingen[i]);
  return b;
}

// For a fact that must occur once. Any other count gives a text such as "<0 facts>", which matches
// no expected value and shows the count in the failure.
std::string Een(const std::string& tekst, const char* naam) {
  std::vector<std::string> w = Waarden(tekst, naam);
  return w.size() == 1 ? w[0] : "<" + std::to_string(w.size()) + " facts>";
}

// Sound, parsed, every date fact a calendar date, and of the right entity.
void ToetsGezond(const TBouw& b, const std::string& finum) {
  // A failed ASSERT leaves just this function; the calling test goes on with its own checks.
  ASSERT_TRUE(b.Ok);
  for (const std::string& f : Bevindingen(b.Tekst)) ADD_FAILURE() << f;
  // Ten characters is the length of yyyy-mm-dd. A kind without one of these dates passes, because
  // there is then no value to loop over.
  for (const char* datum : {"RentCommencingDate", "DayCareCenterCommencingDate", "PeriodEndDate", "ExpressionWillDate"})
    for (const std::string& w : Waarden(b.Tekst, datum)) EXPECT_EQ(w.size(), 10u) << datum << " " << w;
  EXPECT_NE(b.Tekst.find(">" + finum + "</xbrli:identifier>"), std::string::npos);
  // These three facts must stay out of each message checked here, whatever its kind.
  EXPECT_EQ(Waarden(b.Tekst, "HealthInsuranceCommencingDate").size(), 0u);
  EXPECT_EQ(Waarden(b.Tekst, "HealthInsurerName").size(), 0u);
  EXPECT_EQ(Waarden(b.Tekst, "MessageSourceIdentification").size(), 0u);
}

}  // namespace

TEST(AllowanceMessages, EveryKindForEveryClientTypeAndPartnerChoiceIsSound) {
  for (const char* soort : {"p", "d", "o"})
    for (const char* keuze : {"1", "2", "3", "4", "5"})
      for (int32_t kind = 1; kind <= 14; ++kind) {
        SCOPED_TRACE(std::string(soort) + " partner " + keuze + " kind " + std::to_string(kind));
        TKadRecord r = Huishouden(soort, keuze);
        // Most kinds have one message per household. Kind 9 needs a child-care record number, kind
        // 12 a co-resident, and kind 14 a person: 0 the applicant, 9 the partner, 1 and 2 the
        // co-residents. That makes 11 + 2 + 2 + 4 = 19 messages per combination, and 285 over the
        // 15 combinations of client type and partner choice.
        std::vector<std::pair<int32_t, int32_t>> keuzes = {{0, 0}};
        if (kind == 14) keuzes = {{0, 0}, {9, 0}, {1, 0}, {2, 0}};
        if (kind == 12) keuzes = {{1, 0}, {2, 0}};
        if (kind == 9) keuzes = {{0, 1}, {0, 2}};
        for (auto [persoon, nr] : keuzes) {
          TBouw b = Bouw(r, kind, persoon, nr);
          // The entity depends on kind and person: an income message stands under that person's
          // own number, while a co-resident's signature, kind 12, stays under the applicant's.
          ToetsGezond(b, ToeslagFiscaalNummer(r, kind, persoon));
          EXPECT_EQ(Een(b.Tekst, "TaxReturnMessageType"), ToeslagBerichtSoortVan(kind).BerichtType);
          EXPECT_EQ(Een(b.Tekst, "SoftwareVendorAccountNumber"), "SWO00731");
          EXPECT_EQ(Een(b.Tekst, "SoftwarePackageName"), "Pellion TAL Programma 2022");
          EXPECT_EQ(Een(b.Tekst, "SoftwarePackageVersion"), "2022.1");
          EXPECT_EQ(Een(b.Tekst, "MessageSourceType"), "24");
          EXPECT_EQ(Een(b.Tekst, "TaxConsultantNumber"), "234567");
          EXPECT_EQ(Een(b.Tekst, "MessageIdentification"), ToeslagBerichtId(r, 4, kind, persoon, nr));
        }
      }
}

TEST(AllowanceMessages, RequestsCarryThePartnerOnlyWithAnAllowancePartner) {
  struct TGeval {
    int32_t soort;
    const char* datum;
  };
  for (TGeval g : {TGeval{1, "2022-02-01"}, {2, "2022-03-01"}, {3, "2022-04-01"}, {4, "2022-05-01"}})
    for (const char* keuze : {"1", "3", "4", "5", ""}) {
      SCOPED_TRACE(std::to_string(g.soort) + " keuze " + keuze);
      TKadRecord r = Huishouden("p", keuze);
      TBouw b = Bouw(r, g.soort);
      // Choices 1 and 3 count as an allowance partner. With the others the partner's number must
      // stay out although the record still holds it in BsnPartner.
      const bool partner = std::string(keuze) == "1" || std::string(keuze) == "3";
      EXPECT_EQ(Waarden(b.Tekst, "PartnerIdentificationNumber").size(), partner ? 1u : 0u);
      EXPECT_EQ(Waarden(b.Tekst, "PartnerSignatureIndication").size(), partner ? 1u : 0u);
      if (partner) {
        EXPECT_EQ(Een(b.Tekst, "PartnerIdentificationNumber"), "111222333");
        EXPECT_EQ(Een(b.Tekst, "PartnerSignatureIndication"), "1");
      }
      // The will date and the applicant's signature come with every request.
      EXPECT_EQ(Een(b.Tekst, "ExpressionWillDate"), g.datum);
      EXPECT_EQ(Een(b.Tekst, "TaxPayerSignatureIndication"), "1");
    }
}

TEST(AllowanceMessages, StopsCarryTheirAllowancesDateOnly) {
  const char* datums[] = {"2022-02-01", "2022-03-01", "2022-04-01", "2022-05-01"};
  for (int32_t soort = 5; soort <= 8; ++soort) {
    TKadRecord r = Huishouden();
    TBouw b = Bouw(r, soort);
    // Stops 5 to 8 send the dates of requests 1 to 4 in the same order: kind 7 takes index 2, the
    // child-care date 2022-04-01.
    EXPECT_EQ(Een(b.Tekst, "ExpressionWillDate"), datums[soort - 5]) << soort;
    EXPECT_EQ(Waarden(b.Tekst, "TaxPayerSignatureIndication").size(), 0u);
    EXPECT_EQ(Waarden(b.Tekst, "PartnerIdentificationNumber").size(), 0u);
  }
}

TEST(AllowanceMessages, IncomeMessagesPerPersonWithTheirIdsAndPeriodNumbers) {
  struct TGeval {
    int32_t persoon;
    const char* finum;
    const char* inkomen;
    const char* eindeId;
    int32_t periode;
  };
  for (TGeval g : {TGeval{0, "123456782", "32000", "InAv", 40}, {9, "111222333", "18500", "InPa", 49},
                   {1, "200000007", "6000", "InB1", 41}, {3, "012345672", "0", "InB3", 43}}) {
    SCOPED_TRACE(g.persoon);
    TKadRecord r = Huishouden();
    // Eight digits, so the message and its id must pad the number to 012345672. The fixture gives
    // this third co-resident no income, which makes him the case for a written 0.
    r.MedebewonersBsn(3) = "12345672";
    TBouw b = Bouw(r, 14, g.persoon);
    ToetsGezond(b, g.finum);
    EXPECT_EQ(Een(b.Tekst, "IncomeAmount"), g.inkomen);  // written also when 0
    EXPECT_EQ(Feiten(b.Tekst, "IncomeAmount")[0].Unit, "EUR");
    EXPECT_EQ(Een(b.Tekst, "IncomeYear"), "2022");
    const std::string id = ToeslagBerichtId(r, 4, 14, g.persoon, 0);
    // Fiscal number, "T22", the run in two digits and a suffix for the person: 012345672 + T2204 +
    // InB3.
    EXPECT_EQ(id, std::string(g.finum) + "T2204" + g.eindeId);
    // Income messages count from 40 by person, so the partner, person 9, gets 49 and co-resident 3
    // gets 43.
    EXPECT_EQ(ToeslagPeriodeNummer(14, g.persoon, 0), g.periode);
  }
  TKadRecord r = Huishouden();
  r.MedebewonersInkomen(3) = 9100;
  // With an amount filled in, the third co-resident's income is sent, so the 0 above came from the
  // empty field and not from his position.
  EXPECT_EQ(Een(Bouw(r, 14, 3).Tekst, "IncomeAmount"), "9100");
}

TEST(AllowanceMessages, IdsAndPeriodNumbersOfTheOtherKinds) {
  TKadRecord r = Huishouden();
  struct TGeval {
    int32_t soort, persoon, nr;
    const char* id;
    int32_t periode;
  };
  // Run 7 turns the middle part into T2207. Kinds 1, 8, 10 and 13 use their own number as period;
  // moving gets 20, co-resident 2 gets 32 and child-care record 2 gets 52, which keeps these clear
  // of the kind numbers.
  for (TGeval g : {TGeval{1, 0, 0, "123456782T2207Zorg", 1}, {8, 0, 0, "123456782T2207GbX", 8},
                   {9, 0, 2, "123456782T2207Ki2", 52}, {10, 0, 0, "123456782T2207Hr", 10},
                   {11, 0, 0, "123456782T2207HsAv", 20}, {12, 2, 0, "123456782T2207TeB2", 32},
                   {13, 0, 0, "123456782T2207Tt", 13}}) {
    EXPECT_EQ(ToeslagBerichtId(r, 7, g.soort, g.persoon, g.nr), g.id);
    EXPECT_EQ(ToeslagPeriodeNummer(g.soort, g.persoon, g.nr), g.periode);
  }
}

TEST(AllowanceMessages, ChildCareRecordsWithTheInstitutionAsResidenceAddressTexts) {
  TKadRecord r = Huishouden();
  TBouw b = Bouw(r, 9, 0, 1);
  ToetsGezond(b, "123456782");
  EXPECT_EQ(Een(b.Tekst, "ChildIdentificationNumber"), "200000020");
  EXPECT_EQ(Een(b.Tekst, "DayCareCenterCommencingDate"), "2022-04-01");
  EXPECT_EQ(Waarden(b.Tekst, "PeriodEndDate").size(), 0u);  // only for a change
  EXPECT_EQ(Een(b.Tekst, "DayCareCenterName"), "Kinderdagverblijf De Eik");
  // Een looks a fact up by its name without prefix, so the raw text is searched here to pin the
  // nl-cd prefix and the context. The search for bd-i:StreetNameNL further down rules out the
  // other form.
  EXPECT_NE(b.Tekst.find("<nl-cd:StreetNameNL contextRef=\"tDecl\">Eikenlaan</nl-cd:StreetNameNL>"),
            std::string::npos);
  EXPECT_EQ(Een(b.Tekst, "HouseNumberNL"), "12");
  EXPECT_EQ(Een(b.Tekst, "HouseNumberAddition"), "a");
  EXPECT_EQ(Een(b.Tekst, "PostalCodeNL"), "1234AB");
  EXPECT_EQ(r.InstellingenPostcode(1).Str(), "1234AB");  // stored back
  EXPECT_EQ(Een(b.Tekst, "PlaceOfResidenceNL"), "Utrecht");
  EXPECT_EQ(b.Tekst.find("bd-i:StreetNameNL"), std::string::npos);
  EXPECT_EQ(Een(b.Tekst, "DayCareCenterIdentification"), "123456782");
  EXPECT_EQ(Een(b.Tekst, "DayCareIndication"), "true");
  EXPECT_EQ(Waarden(b.Tekst, "DayCareOutOfSchoolIndication").size(), 0u);
  EXPECT_EQ(Een(b.Tekst, "DayCareCenterIndication"), "true");
  EXPECT_EQ(Een(b.Tekst, "DayCareMonthlyHours"), "120");
  EXPECT_EQ(Een(b.Tekst, "DayCareHourlyRate"), "8.50");
  EXPECT_NE(b.Tekst.find("<bd-t-ext2:DayCareSpecificPresentation>"), std::string::npos);

  // A stopped record with a childminder, out of school: 0 hours and rate 0.00.
  TBouw x = Bouw(r, 9, 0, 2);
  ToetsGezond(x, "123456782");
  EXPECT_EQ(Een(x.Tekst, "ChildIdentificationNumber"), "200000032");
  EXPECT_EQ(Een(x.Tekst, "DayCareCenterCommencingDate"), "2022-04-01");  // the request date
  EXPECT_EQ(Een(x.Tekst, "DayCareOutOfSchoolIndication"), "true");
  EXPECT_EQ(Een(x.Tekst, "DayCareGuestParentIndication"), "true");
  EXPECT_EQ(Waarden(x.Tekst, "DayCareCenterIndication").size(), 0u);
  // The record holds 40 hours and a rate of 6.25. The stop mark "x" sends both as zero instead of
  // leaving the facts out.
  EXPECT_EQ(Een(x.Tekst, "DayCareMonthlyHours"), "0");
  EXPECT_EQ(Een(x.Tekst, "DayCareHourlyRate"), "0.00");

  // A change sends the end date of a record that is not stopped.
  r.ToeslagKeuze(7) = "m";
  EXPECT_EQ(Een(Bouw(r, 9, 0, 1).Tekst, "PeriodEndDate"), "2022-11-30");
  // Record 2 does have an end date, 30062022, but its stop mark keeps it out. Its start date is
  // gone as well: in a change the request date no longer fills in for it.
  EXPECT_EQ(Waarden(Bouw(r, 9, 0, 2).Tekst, "PeriodEndDate").size(), 0u);
  EXPECT_EQ(Waarden(Bouw(r, 9, 0, 2).Tekst, "DayCareCenterCommencingDate").size(), 0u);
}

TEST(AllowanceMessages, RentFiguresCapTheServiceCostsAndLeaveAnInvalidPostcodeOut) {
  TKadRecord r = Huishouden();
  TBouw b = Bouw(r, 10);
  ToetsGezond(b, "123456782");
  EXPECT_EQ(Een(b.Tekst, "RentCommencingDate"), "2022-03-01");
  EXPECT_EQ(Een(b.Tekst, "PlainRent"), "650.00");
  EXPECT_EQ(Een(b.Tekst, "HabitatRent"), "0.00");
  // The stored 15.5 and 30 come out as 12.00, while 8.25 passes unchanged and 12 stays as it is.
  EXPECT_EQ(Een(b.Tekst, "Energycosts"), "12.00");
  EXPECT_EQ(Een(b.Tekst, "Cleaningcosts"), "8.25");
  EXPECT_EQ(Een(b.Tekst, "Caretakercosts"), "12.00");
  EXPECT_EQ(Een(b.Tekst, "ServiceRecreationRoomCosts"), "12.00");
  EXPECT_EQ(Een(b.Tekst, "StreetNameNL"), "Burgemeester van Oldenba");
  EXPECT_EQ(Een(b.Tekst, "HouseNumberNL"), "17");
  EXPECT_EQ(Feiten(b.Tekst, "HouseNumberNL")[0].Unit, "pure");
  EXPECT_EQ(Een(b.Tekst, "HouseNumberAddition"), "II");
  EXPECT_EQ(Een(b.Tekst, "PostalCodeNL"), "1234AB");
  EXPECT_EQ(Een(b.Tekst, "PlaceOfResidenceNL"), "Amsterdam");
  EXPECT_NE(b.Tekst.find("<bd-t-ext2:ResidenceAddressPresentation>"), std::string::npos);

  // As a change the message takes its date from ToeslagDatum(3) instead of ToeslagDatum(2), so
  // 2022-03-01 becomes 2022-06-15.
  r.ToeslagKeuze(6) = "m";
  // A Dutch postcode doesn't begin with 0. The postcode fact is then left out, while street and
  // place are still sent.
  r.AanvragerKort(4) = "0123AB";
  TBouw m = Bouw(r, 10);
  ToetsGezond(m, "123456782");
  EXPECT_EQ(Een(m.Tekst, "RentCommencingDate"), "2022-06-15");
  EXPECT_EQ(Waarden(m.Tekst, "PostalCodeNL").size(), 0u);
  EXPECT_EQ(Een(m.Tekst, "StreetNameNL"), "Burgemeester van Oldenba");
  EXPECT_EQ(Een(m.Tekst, "PlaceOfResidenceNL"), "Amsterdam");
}

TEST(AllowanceMessages, MovingAndSignatures) {
  TKadRecord r = Huishouden();
  // The spaces must be gone from the number in the co-resident's signature message below.
  r.MedebewonersBsn(2) = "200 000 019";
  TBouw v = Bouw(r, 11);
  ToetsGezond(v, "123456782");
  // The household has a partner and request dates, yet the moving message carries no partner,
  // signature or will date.
  for (const char* naam : {"PartnerIdentificationNumber", "TaxPayerSignatureIndication", "ExpressionWillDate"})
    EXPECT_EQ(Waarden(v.Tekst, naam).size(), 0u) << naam;

  TBouw m = Bouw(r, 12, 2);
  ToetsGezond(m, "123456782");
  EXPECT_EQ(Een(m.Tekst, "InhabitantIdentificationNumber"), "200000019");
  EXPECT_EQ(Een(m.Tekst, "InhabitantSignatureIndication"), "1");
  EXPECT_EQ(Een(m.Tekst, "TaxPayerSignatureIndication"), "1");
  EXPECT_NE(m.Tekst.find("<bd-t-ext2:InhabitantSpecification>"), std::string::npos);

  TBouw p = Bouw(r, 13);
  ToetsGezond(p, "123456782");
  EXPECT_EQ(Een(p.Tekst, "PartnerIdentificationNumber"), "111222333");
  EXPECT_EQ(Een(p.Tekst, "TaxPayerSignatureIndication"), "1");
  EXPECT_EQ(Een(p.Tekst, "PartnerSignatureIndication"), "1");
}

TEST(AllowanceMessages, TheTaxonomyTableHasItsSixtyRecords) {
  std::span<const TTaxoRecordCsv> t = ToeslagTaxonomie();
  // Has to be an ASSERT: the fixed indexes below may be read only if the table is long enough.
  ASSERT_EQ(t.size(), 60u);
  // Ids run from 2000 without gaps, so a record's index is its id minus 2000; index 45 is id 2045.
  for (size_t i = 0; i < t.size(); ++i) EXPECT_EQ(t[i].Id, static_cast<int16_t>(2000 + i));
  EXPECT_EQ(t[45].Name, "bd-t:AddressPresentation");
  EXPECT_EQ(t[1].TitleFlag, 1);
  EXPECT_EQ(t[2].TitleFlag, 0);
}

TEST(AllowanceMessages, GoldenCareAndRentRequests) {
  TKadRecord r = Huishouden();
  TBouw zorg = Bouw(r, 1);
  ASSERT_TRUE(zorg.Ok);
  // VergelijkGolden returns an empty text on a match, so a failure prints the difference it found.
  EXPECT_EQ(VergelijkGolden("toeslag-zorg-aanvraag.xbrl", zorg.Tekst), "");
  TBouw huur = Bouw(r, 2);
  ASSERT_TRUE(huur.Ok);
  EXPECT_EQ(VergelijkGolden("toeslag-huur-aanvraag.xbrl", huur.Tekst), "");
}

TEST(AllowanceMessages, GoldenEveryOtherKind) {
  struct TGeval {
    int32_t soort, persoon, nr;
    const char* naam;
  };
  const TGeval gevallen[] = {
      {3, 0, 0, "toeslag-opvang-aanvraag.xbrl"},  {4, 0, 0, "toeslag-kindgebonden-aanvraag.xbrl"},
      {5, 0, 0, "toeslag-zorg-stop.xbrl"},        {6, 0, 0, "toeslag-huur-stop.xbrl"},
      {7, 0, 0, "toeslag-opvang-stop.xbrl"},      {8, 0, 0, "toeslag-kindgebonden-stop.xbrl"},
      {9, 0, 1, "toeslag-opvang-record1.xbrl"},   {9, 0, 2, "toeslag-opvang-record2.xbrl"},
      {10, 0, 0, "toeslag-huurcijfers.xbrl"},   {11, 0, 0, "toeslag-verhuizing.xbrl"},
      {12, 1, 0, "toeslag-medebewoner1-tekent.xbrl"},    {13, 0, 0, "toeslag-partner-tekent.xbrl"},
      {14, 0, 0, "toeslag-inkomen-aanvrager.xbrl"}, {14, 9, 0, "toeslag-inkomen-partner.xbrl"},
      {14, 1, 0, "toeslag-inkomen-medebewoner1.xbrl"},
  };
  for (const TGeval& g : gevallen) {
    // A fresh record for each case, because building can write into it and one message must not
    // influence the next.
    TKadRecord r = Huishouden();
    TBouw b = Bouw(r, g.soort, g.persoon, g.nr);
    ASSERT_TRUE(b.Ok) << g.naam;
    EXPECT_EQ(VergelijkGolden(g.naam, b.Tekst), "");
  }
}
