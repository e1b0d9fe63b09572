/*
 * Writes the facts of one allowance message from a client record. Build first writes the facts
 * shared by all kinds, then branches on the kind: requests, child care and rent have their own
 * method, the shorter kinds are written in place. The writers are chained with &&, so they run in
 * the written order and the first failure ends the build with false. Push and Pull open and close
 * a tuple around the facts between them, and must stay paired and nested. The client record is
 * only read, except in the child-care message.
 */
#include "filing/xbrl/ToeslagWriter.h"

#include <algorithm>

#include "filing/xbrl/SoftwareGegevens.h"
#include "filing/xbrl/XbrlTekst.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "store/allowances/Toeslagen.h"

namespace {

// The flags follow the item type, not the data kind: row 2000 is "abstract" and gets 1, row 2023
// is "tuple" and gets 0, though both are dkTuple.
constexpr auto Rij = TaxoTitelRij;  // the abstract titles carry the title flags

// Columns: id, parent, level, element, Dutch label, item type, data kind.
constexpr TTaxoRecordCsv kTaxonomie[] = {
    Rij(2000, 0, 1, "bd-abstr-ext2:AllowanceTitle", "Toeslagen", "abstract", dkTuple),
    Rij(2001, 2000, 2, "bd-abstr:MessageDetailsTitle", "Berichtgegevens", "abstract", dkTuple),
    Rij(2002, 2001, 3, "bd-i:TaxReturnMessageType", "Berichtsoort", "string", dkTekst),
    Rij(2003, 2001, 3, "bd-i:SoftwareVendorAccountNumber", "Relatienummer softwareontwikkelaar", "anstring8F", dkTekst),
    Rij(2004, 2001, 3, "bd-i:SoftwarePackageName", "Naam softwarepakket", "anstring30V", dkTekst),
    Rij(2005, 2001, 3, "bd-i:SoftwarePackageVersion", "Versie softwarepakket", "anstring20V", dkTekst),
    Rij(2006, 2001, 3, "bd-i-ext2:MessageSourceType", "Brontype", "anstring2F", dkTekst),
    Rij(2007, 2001, 3, "bd-i-ext2:MessageSourceIdentification", "Bronidentificatie", "test11", dkTekst),
    Rij(2008, 2001, 3, "bd-i-ext2:MessageIdentification", "Berichtidentificatie", "anstring50V", dkTekst),
    Rij(2009, 2000, 2, "bd-abstr-ext2:IdentificationNumbersTitle", "Burgerservicenummers", "abstract", dkTuple),
    Rij(2010, 2009, 3, "bd-i-ext2:PartnerIdentificationNumber", "Burgerservicenummer partner", "test11", dkTekst),
    Rij(2011, 2009, 3, "bd-i-ext2:ChildIdentificationNumber", "Burgerservicenummer kind", "test11", dkTekst),
    Rij(2012, 2000, 2, "bd-abstr-ext2:DatesTitle", "Datums", "abstract", dkTuple),
    Rij(2013, 2012, 3, "bd-i-ext2:RentCommencingDate", "Datum ingang huuraanpassing", "date", dkDatum),
    Rij(2014, 2012, 3, "bd-i-ext2:DayCareCenterCommencingDate", "Datum ingang kinderopvang", "date", dkDatum),
    Rij(2015, 2012, 3, "bd-i-ext2:PeriodEndDate", "Datum einde periode", "date", dkDatum),
    Rij(2016, 2012, 3, "bd-i-ext2:ExpressionWillDate", "Datum wilsuiting", "date", dkDatum),
    Rij(2017, 2012, 3, "bd-i-ext2:HealthInsuranceCommencingDate", "Datum afsluiten zorgverzekering", "date", dkDatum),
    Rij(2018, 2000, 2, "bd-abstr:TaxConsultantDataTitle", "Belastingconsulent gegevens", "abstract", dkTuple),
    Rij(2019, 2018, 3, "bd-i:TaxConsultantNumber", "Beconnummer", "nonNegativeInteger6F", dkTekst),
    Rij(2020, 2000, 2, "bd-abstr:SignatureTitle", "Handtekening", "abstract", dkTuple),
    Rij(2021, 2020, 3, "bd-i-ext2:TaxPayerSignatureIndication", "Indicatie ondertekend subject", "signatureIndication",
        dkTekst),
    Rij(2022, 2020, 3, "bd-i-ext2:PartnerSignatureIndication", "Indicatie ondertekend partner", "signatureIndication",
        dkTekst),
    Rij(2023, 2000, 2, "bd-t-ext2:ResidenceAddressPresentation", "Woonadres", "tuple", dkTuple),
    Rij(2024, 2023, 3, "bd-t:AddressPresentation", "Adresgegevens binnenland", "tuple", dkTuple),
    Rij(2025, 2024, 4, "nl-cd:HouseNumberNL", "Huisnummer", "nonNegativeInteger5V", dkGetal),
    Rij(2026, 2024, 4, "nl-cd:HouseNumberAddition", "Huisnummertoevoeging", "anstring4V", dkTekst),
    Rij(2027, 2024, 4, "nl-cd:PostalCodeNL", "Postcode", "nlzip", dkTekst),
    Rij(2028, 2024, 4, "nl-cd:StreetNameNL", "Straatnaam", "anstring24V", dkTekst),
    Rij(2029, 2024, 4, "nl-cd:PlaceOfResidenceNL", "Woonplaats", "anstring24V", dkTekst),
    Rij(2030, 2000, 2, "bd-abstr-ext2:RentAllowanceSpecificTitle", "Huurtoeslagspecifieke gegevens", "abstract",
        dkTuple),
    Rij(2031, 2030, 3, "bd-i-ext2:PlainRent", "Kale huur", "monetary6_2", dkBedrag),
    Rij(2032, 2030, 3, "bd-i-ext2:HabitatRent", "Standplaats huur", "monetary6_2", dkBedrag),
    Rij(2033, 2030, 3, "bd-i-ext2:Energycosts", "Energiekosten", "monetary4_2", dkBedrag),
    Rij(2034, 2030, 3, "bd-i-ext2:Cleaningcosts", "Schoonmaakkosten", "monetary4_2", dkBedrag),
    Rij(2035, 2030, 3, "bd-i-ext2:Caretakercosts", "Huismeesterkosten", "monetary4_2", dkBedrag),
    Rij(2036, 2030, 3, "bd-i-ext2:ServiceRecreationRoomCosts", "Dienst- en recreatieruimten kosten", "monetary4_2",
        dkBedrag),
    Rij(2037, 2000, 2, "bd-t-ext2:DayCareSpecificPresentation", "Kinderopvangspecifieke gegevens", "tuple", dkTuple),
    Rij(2038, 2037, 3, "bd-i-ext2:DayCareMonthlyHours", "Aantal uren per maand", "nonNegativeInteger3V", dkGetal),
    Rij(2039, 2037, 3, "bd-i-ext2:DayCareHourlyRate", "Uurtarief", "monetary4_2", dkBedrag),
    Rij(2040, 2037, 3, "bd-i-ext2:DayCareIndication", "Indicatie dagopvang", "boolean", dkJaNee),
    Rij(2041, 2037, 3, "bd-i-ext2:DayCareOutOfSchoolIndication", "Indicatie buitenschoolse opvang", "boolean", dkJaNee),
    Rij(2042, 2037, 3, "bd-i-ext2:DayCareGuestParentIndication", "Indicatie gastouderopvang", "boolean", dkJaNee),
    Rij(2043, 2037, 3, "bd-i-ext2:DayCareCenterIndication", "Indicatie kindercentrum", "boolean", dkJaNee),
    Rij(2044, 2037, 3, "bd-i-ext2:DayCareCenterName", "Naam kinderopvanginstelling", "anstring200V", dkTekst),
    Rij(2045, 2037, 3, "bd-t:AddressPresentation", "Adresgegevens binnenland", "tuple", dkTuple),
    Rij(2046, 2045, 4, "bd-i:HouseNumberNL", "Huisnummer", "nonNegativeInteger5V", dkGetal),
    Rij(2047, 2045, 4, "bd-i:HouseNumberAddition", "Huisnummertoevoeging", "anstring4V", dkTekst),
    Rij(2048, 2045, 4, "bd-i:PostalCodeNL", "Postcode", "nlzip", dkTekst),
    Rij(2049, 2045, 4, "bd-i:StreetNameNL", "Straatnaam", "anstring24V", dkTekst),
    Rij(2050, 2045, 4, "bd-i:PlaceOfResidenceNL", "Woonplaats", "anstring24V", dkTekst),
    Rij(2051, 2037, 3, "bd-i-ext2:DayCareCenterIdentification", "Kinderopvanginstelling identificatie", "anstring12V",
        dkTekst),
    Rij(2052, 2000, 2, "bd-abstr-ext2:HealthInsuranceSpecificTitle", "Zorgtoeslagspecifieke gegevens", "abstract",
        dkTuple),
    Rij(2053, 2052, 3, "bd-i-ext2:HealthInsurerName", "Naam zorgverzekeraar", "anstring200V", dkTekst),
    Rij(2054, 2000, 2, "bd-abstr-ext2:IncomeTitle", "Inkomensgegevens", "abstract", dkTuple),
    Rij(2055, 2054, 3, "bd-i-ext2:IncomeAmount", "Inkomensbedrag", "monetaryNoDecimals7V", dkBedrag),
    Rij(2056, 2054, 3, "bd-i-ext2:IncomeYear", "Periode aanduiding", "gYear", dkTekst),
    Rij(2057, 2000, 2, "bd-t-ext2:InhabitantSpecification", "Medebewoner", "tuple", dkTuple),
    Rij(2058, 2057, 3, "bd-i-ext2:InhabitantIdentificationNumber", "Burgerservicenummer medebewoner", "test11",
        dkTekst),
    Rij(2059, 2057, 3, "bd-i-ext2:InhabitantSignatureIndication", "Indicatie ondertekend medebewoner",
        "signatureIndication", dkTekst),
};
// Ids 2000 to 2059 make 60 rows, one for each TToeslagElement value. The check catches a row added
// or dropped, but not two rows swapped or a wrong id, so keep the table and the enum in step by
// hand.
static_assert(std::size(kTaxonomie) == 60);

// A postcode kept to its digits and letters, upper-cased.
std::string CijfersEnLetters(const std::string& tekst) {
  std::string uit;
  // "1234 ab" becomes "1234AB". Spaces, punctuation and other bytes outside 0-9 and A-Z drop out,
  // so a text without any of these gives an empty string.
  for (char c : HoofdLetters(tekst))
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) uit += c;
  return uit;
}

}  // namespace

// constinit makes the compiler refuse a start value that needs code at run time, so the kind is
// complete before any dynamic initialisation can use it. The writer classes take this object
// itself as their template argument, and it refers to the table above instead of holding a copy.
constinit const TXbrlSoort ToeslagXbrlSoort = {'A', "tDecl", kTaxonomie};

std::span<const TTaxoRecordCsv> ToeslagTaxonomie() { return kTaxonomie; }

// The request of kinds 1 to 4, with the date chosen by Build. The partner's number and the
// partner's signature hang on the same test, so they are asked for together or not at all; the
// applicant's signature and the date do not depend on it.
bool TToeslagWriter::Verzoek(const std::string& datum) {
  const TKadConstView r(bron_.Record);
  const bool partner = HeeftToeslagPartner(r);
  return WriteString(NegenCijfers(r.BsnPartner()), partner, false, tsPartnerIdentificationNumber) &&
         WriteDate(datum, true, tsExpressionWillDate) &&
         WriteString("1", true, false, tsTaxPayerSignatureIndication) &&
         WriteString("1", partner, false, tsPartnerSignatureIndication);
}

bool TToeslagWriter::Kinderopvang() {
  // A writable view, unlike the const views in the other methods, because the postcode is stored
  // back below.
  TKadView r = bron_.Record;
  const int32_t nr = bron_.OpvangNr;
  const std::string keuze = r.ToeslagKeuze(7);
  const bool gestopt = r.OpvangStop(nr).Str() == "x";
  // Child and institution numbers are forced into 0 - 8, so a stored 12 reads row 8 and a negative
  // number reads row 0. The child-care record number itself is not adjusted.
  const int32_t kind = std::clamp<int32_t>(r.OpvangKind(nr), 0, 8);
  const int32_t instelling = std::clamp<int32_t>(r.OpvangInstelling(nr), 0, 8);
  std::string begin = r.OpvangDatum(nr, 1);
  // Only for choice "v" does an empty start date fall back on date 4, the date that the child-care
  // kinds 3 and 7 also send. With another choice an empty date is passed on as it is.
  if (keuze == "v" && begin.empty()) begin = r.ToeslagDatum(4);
  const std::string einde = r.OpvangDatum(nr, 2);
  // This must come before the chain, which reads the postcode from the record again. The cleaned
  // text is cut to 12 characters and stays in the record even when a writer fails afterwards.
  r.InstellingenPostcode(instelling) = CijfersEnLetters(r.InstellingenPostcode(instelling)).substr(0, 12);
  // The end date counts only for choice "m", when the care is not marked as stopped and a date is
  // filled in. Care type "d" gives the day-care indication and any other value the out-of-school
  // one; provider "g" gives guest parent and any other value centre, so one indication of each
  // pair is written. Stopped care sends 0 hours and a rate of 0 instead of the stored figures. The
  // outer tuple is closed last, since these facts belong inside it.
  return WriteString(r.KinderenBsn(kind), true, false, tsChildIdentificationNumber) &&
         WriteDate(begin, true, tsDayCareCenterCommencingDate) &&
         WriteDate(einde, keuze == "m" && !gestopt && !einde.empty(), tsPeriodEndDate) &&
         Push(tsDayCareSpecificPresentation, "") &&
         WriteString(r.InstellingenNaam(instelling), true, false, tsDayCareCenterName) &&
         Push(tsAddressPresentation, "") &&
         WriteString(r.InstellingenAdres(instelling), true, false, tsStreetNameNL) &&
         WriteString(r.InstellingenHuisnummer(instelling), true, false, tsHouseNumberNL) &&
         WriteString(r.InstellingenToevoeging(instelling), true, false, tsHouseNumberAddition) &&
         WriteString(r.InstellingenPostcode(instelling), true, false, tsPostalCodeNL) &&
         WriteString(r.InstellingenPlaats(instelling), true, false, tsPlaceOfResidenceNL) &&
         Pull(tsAddressPresentation) &&
         WriteString(r.InstellingenRegistratienummer(instelling), true, false, tsDayCareCenterIdentification) &&
         (r.OpvangSoort(nr).Str() == "d" ? WriteJN("j", true, false, tsDayCareIndication)
                                        : WriteJN("j", true, false, tsDayCareOutOfSchoolIndication)) &&
         (r.OpvangAanbieder(nr).Str() != "g" ? WriteJN("j", true, false, tsDayCareCenterIndication)
                                            : WriteJN("j", true, false, tsDayCareGuestParentIndication)) &&
         (gestopt ? WriteInteger(true, tsDayCareMonthlyHours, true, 0) &&
                        WriteAmount(true, tsDayCareHourlyRate, true, 0)
                  : WriteInteger(true, tsDayCareMonthlyHours, false, r.OpvangUren(nr)) &&
                        WriteAmount(true, tsDayCareHourlyRate, false, r.OpvangBedragX(nr, 1))) &&
         Pull(tsDayCareSpecificPresentation);
}

bool TToeslagWriter::Huur() {
  const TKadConstView r(bron_.Record);
  auto x = [&](int32_t n) { return r.ToeslagBedragX(n); };
  // Cleaned for this message only: unlike in the child-care message, the result is not put back in
  // the record.
  const std::string postcode = CijfersEnLetters(r.AanvragerKort(4));
  // Choice "v" takes date 2, which the rent kinds 2 and 6 also send; any other choice takes date
  // 3. The two rents go out as stored, while the four service costs first pass through
  // BegrensOpTwaalf. The street is cut to 24 characters to fit its item type anstring24V, and the
  // postcode is offered only if IsPostcode accepts the cleaned text. The address tuple sits inside
  // the residence tuple, so it is closed first.
  return WriteDate(r.ToeslagKeuze(6) == "v" ? r.ToeslagDatum(2) : r.ToeslagDatum(3), true, tsRentCommencingDate) &&
         WriteAmount(true, tsPlainRent, true, x(7001)) && WriteAmount(true, tsHabitatRent, true, x(7002)) &&
         WriteAmount(true, tsEnergycosts, true, BegrensOpTwaalf(x(7003))) &&
         WriteAmount(true, tsCleaningcosts, true, BegrensOpTwaalf(x(7004))) &&
         WriteAmount(true, tsCaretakercosts, true, BegrensOpTwaalf(x(7005))) &&
         WriteAmount(true, tsServiceRecreationRoomCosts, true, BegrensOpTwaalf(x(7006))) &&
         Push(tsResidenceAddressPresentation, "") && Push(tsAddressPresentation, "") &&
         WriteString(r.AanvragerTekst(101).substr(0, 24), true, false, tsStreetNameNL) &&
         WriteInteger(true, tsHouseNumberNL, false, StrNaarInt(AlleenCijfers(r.AanvragerKort(3)))) &&
         WriteString(r.AanvragerTekst(103), true, false, tsHouseNumberAddition) &&
         WriteString(postcode, IsPostcode(postcode), false, tsPostalCodeNL) &&
         WriteString(r.AanvragerTekst(102), true, false, tsPlaceOfResidenceNL) && Pull(tsAddressPresentation) &&
         Pull(tsResidenceAddressPresentation);
}

bool TToeslagWriter::Build() {
  const TKadConstView r(bron_.Record);
  const int32_t soort = bron_.Soort;
  const int32_t persoon = bron_.Persoon;
  // These ten facts go into every message, whatever its kind. The message type is the one that
  // depends on the kind, through ToeslagBerichtSoortVan.
  bool ok = WriteDate(std::string(GeenWaardeDatum), true, tsHealthInsuranceCommencingDate) &&
            WriteString(std::string(GeenWaardeTekst), true, false, tsHealthInsurerName) &&
            WriteString(ToeslagBerichtSoortVan(soort).BerichtType, true, false, tsTaxReturnMessageType) &&
            WriteString(std::string(SoftwareOntwikkelaarNummer), true, false, tsSoftwareVendorAccountNumber) &&
            WriteString(std::string(SoftwarePakketNaam), true, false, tsSoftwarePackageName) &&
            WriteString(bron_.ProgrammaVersie, true, false, tsSoftwarePackageVersion) &&
            WriteString("24", true, false, tsMessageSourceType) &&
            WriteString(std::string(GeenWaardeTekst), true, false, tsMessageSourceIdentification) &&
            WriteString(bron_.BerichtId, true, false, tsMessageIdentification) &&
            WriteString(bron_.Kantoor.ContactBecon, true, false, tsTaxConsultantNumber);
  // After a failure here no fact of the kind itself is tried, and the child-care message leaves
  // the record untouched.
  if (!ok) return false;
  // The date of each allowance: care, rent, child care, child budget.
  static constexpr int32_t kDatum[] = {1, 2, 4, 5};
  switch (soort) {
    case 1: case 2: case 3: case 4:
      // Kind 3 takes kDatum[2], so date 4. The case labels keep the index within 0 - 3; another
      // kind added here needs its own entry in the table.
      return Verzoek(r.ToeslagDatum(kDatum[soort - 1]));
    case 5: case 6: case 7: case 8:
      // The same four dates shifted by four kinds: kind 8 takes kDatum[3], so date 5. These
      // messages carry the date alone, without partner number or signatures.
      return WriteDate(r.ToeslagDatum(kDatum[soort - 5]), true, tsExpressionWillDate);
    case 9:
      return Kinderopvang();
    case 10:
      return Huur();
    case 12:
      // The co-resident's number and signature belong inside the tuple. It is closed before the
      // applicant's signature, which the table places under the signature title 2020.
      return Push(tsInhabitantSpecification, "") &&
             WriteString(NegenCijfers(r.MedebewonersBsn(persoon)), true, false, tsInhabitantIdentificationNumber) &&
             WriteString("1", true, false, tsInhabitantSignatureIndication) && Pull(tsInhabitantSpecification) &&
             WriteString("1", true, false, tsTaxPayerSignatureIndication);
    case 13:
      // No partner test here, unlike in Verzoek: the partner's number and both signatures are
      // asked for in any case, so this kind presumes a client with a partner.
      return WriteString(NegenCijfers(r.BsnPartner()), true, false, tsPartnerIdentificationNumber) &&
             WriteString("1", true, false, tsTaxPayerSignatureIndication) &&
             WriteString("1", true, false, tsPartnerSignatureIndication);
    case 14: {
      // The same split as in ToeslagFiscaalNummer, and the two must stay alike: for person 3 both
      // the message's fiscal number and this income come from co-resident 3. Any number other than
      // 9 or 1 - 5, such as 0, means the applicant, whose income is amount 9001.
      const int32_t inkomen = persoon == 9                   ? r.JaarInkomenPartner()
                              : persoon >= 1 && persoon <= 5 ? r.MedebewonersInkomen(persoon)
                                                             : r.ToeslagBedrag(9001);
      // The income year is fixed. It belongs with the "22" in the message id and the 2022 period
      // in ToeslagParams, so a change of year has to touch all three.
      return WriteInteger(true, tsIncomeAmount, true, inkomen) && WriteString("2022", true, false, tsIncomeYear);
    }
    default:
      // A kind without a case of its own, such as 11, succeeds with just the shared facts.
      return true;
  }
}
