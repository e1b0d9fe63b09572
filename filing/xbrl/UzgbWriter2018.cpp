/*
 * Holds the element table of the van declaration and writes one client record into it. The table,
 * the letter and the context name together form UzgbXbrlSoort, the template argument on which the
 * cube classes are based. Build reads two answers, the van user and the kind of statement, and
 * these pick one of two person blocks and one of two statement blocks. The software data, the
 * general part and the signature are written for each combination. The facts are addressed by the
 * uz ids of TUzgbElement, which have to match the ids in the first column of the table.
 */
#include "filing/xbrl/UzgbWriter2018.h"

#include "filing/xbrl/SoftwareGegevens.h"
#include "filing/xbrl/XbrlTaxData.h"
#include "framework/core/Datum.h"
#include "framework/core/StrTypes.h"
#include "store/clientfile/KlantHulp.h"

namespace {

constexpr auto Rij = TaxoTitelRij;  // the abstract titles carry the title flags

// Columns: id, parent, level, element, Dutch label, item type, data kind.
constexpr TTaxoRecordCsv kTaxonomie[] = {
    Rij(2000, 0, 1, "bd-i:ExclusiveBusinessUseDeliveryVanTitle", "Uitsluitend zakelijk gebruik bestelauto",
        "abstract", dkTuple),
    Rij(2001, 2000, 2, "bd-i:MessageDetailsTitle", "Berichtgegevens", "abstract", dkTuple),
    Rij(2002, 2001, 3, "bd-i:SoftwareVendorAccountNumber", "Relatienummer softwareontwikkelaar", "anstring8F", dkTekst),
    Rij(2003, 2001, 3, "bd-i:SoftwarePackageName", "Naam softwarepakket", "anstring30V", dkTekst),
    Rij(2004, 2001, 3, "bd-i:SoftwarePackageVersion", "Versie softwarepakket", "anstring20V", dkTekst),
    Rij(2005, 2000, 2, "bd-i:CommonPartTitle", "Algemeen deel", "abstract", dkTuple),
    Rij(2006, 2005, 3, "bd-i:DeliveryVanUser", "Gebruiker Bestelauto", "deliveryVanUser", dkTekst),
    Rij(2007, 2005, 3, "bd-i:StatementType", "Soort verklaring", "statement", dkTekst),
    Rij(2008, 2000, 2, "bd-i:WithholdingAgentDetailsTitle", "Gegevens Inhoudinsplichtige", "abstract", dkTuple),
    Rij(2009, 2008, 3, "bd-i:WithholdingAgentName", "Naam inhoudingsplichtige", "anstring200V", dkTekst),
    Rij(2010, 2008, 3, "bd-i:WithholdingAgentTelephoneNumber", "Telefoonnummer inhoudingsplichtige", "anstring14V",
        dkTekst),
    Rij(2011, 2000, 2, "bd-i:EmployeeTitle", "Gegevens werknemer", "abstract", dkTuple),
    Rij(2012, 2011, 3, "bd-i:EmployeeInitials", "Voorletters werknemer", "anstring10V", dkTekst),
    Rij(2013, 2011, 3, "bd-i:EmployeePrefix", "Tussenvoegsel werknemer", "anstring10V", dkTekst),
    Rij(2014, 2011, 3, "bd-i:EmployeeSurname", "Achternaam werknemer", "anstring200V", dkTekst),
    Rij(2015, 2011, 3, "bd-i:EmployeeIdentificationNumber", "BSN/Sofinummer Werknemer", "test11", dkTekst),
    Rij(2016, 2011, 3, "bd-i:EmployeeDateOfBirth", "Geboortedatum werknemer", "date", dkDatum),
    Rij(2017, 2000, 2, "bd-i:EntrepreneurTitle", "Gegevens ondernemer", "abstract", dkTuple),
    Rij(2018, 2017, 3, "bd-i:EntrepreneurInitials", "Voorletters ondernemer", "anstring10V", dkTekst),
    Rij(2019, 2017, 3, "bd-i:EntrepreneurPrefix", "Tussenvoegsel ondernemer", "anstring10V", dkTekst),
    Rij(2020, 2017, 3, "bd-i:EntrepreneurSurname", "Achternaam ondernemer", "anstring200V", dkTekst),
    Rij(2021, 2017, 3, "bd-i:EntrepreneurTelephoneNumber", "Telefoonnummer ondernemer", "anstring14V", dkTekst),
    Rij(2022, 2000, 2, "bd-i:StatementTitle", "Gegevens verklaring", "abstract", dkTuple),
    Rij(2023, 2022, 3, "bd-i:StatementCommencingDate", "Ingangsdatum verklaring", "date", dkDatum),
    Rij(2024, 2022, 3, "bd-i:StatementDeliveryVanLicensePlate", "Kenteken bestelauto verklaring", "anstring10V",
        dkTekst),
    Rij(2025, 2022, 3, "bd-i:StatementDeliveryVanRegistrationCountry", "Land kenteken bestelauto verklaring",
        "isoCountryCodes2Characters", dkTekst),
    Rij(2026, 2000, 2, "bd-i:AbrogationTitle", "Gegevens intrekking", "abstract", dkTuple),
    Rij(2027, 2026, 3, "bd-i:AbrogationStatementEndDate", "Einddatum verklaring", "date", dkDatum),
    Rij(2028, 2026, 3, "bd-i:AbrogationStatementDeliveryVanLicensePlate", "Kenteken bestelauto intrekking",
        "anstring10V", dkTekst),
    Rij(2029, 2026, 3, "bd-i:AbrogationStatementDeliveryVanRegistrationCountry", "Land kenteken bestelauto intrekking",
        "isoCountryCodes2Characters", dkTekst),
    Rij(2030, 2026, 3, "bd-i:AbrogationReasonEmployee", "Reden intrekking werknemer", "abrogationEmployee", dkTekst),
    Rij(2031, 2026, 3, "bd-i:AbrogationReasonEntrepreneur", "Reden intrekking ondernemer", "abrogationEntrpeneur",
        dkTekst),
    Rij(2032, 2000, 2, "bd-i:SignatureTitle", "Handtekening", "abstract", dkTuple),
    Rij(2033, 2032, 3, "bd-i:SignatorySurname", "Naam ondertekenaar", "anstring200V", dkTekst),
    Rij(2034, 2032, 3, "bd-i:SignatoryInitials", "Voorletters ondertekenaar", "anstring10V", dkTekst),
    Rij(2035, 2032, 3, "bd-i:SignatoryPrefix", "Tussenvoegsel ondertekenaar", "anstring10V", dkTekst),
    Rij(2036, 2032, 3, "bd-i:SignatoryFunction", "Functie ondertekenaar", "anstring200V", dkTekst),
    Rij(2037, 2032, 3, "bd-i:SignatureDate", "Datum ondertekening", "date", dkDatum),
};
// TUzgbElement counts up from 2000 to 2037, which makes 38 ids for 38 rows. The assert sees only
// the number of rows: two swapped rows or a wrong id still compile, so a change in the table needs
// the same change in the enum.
static_assert(std::size(kTaxonomie) == 38);

// A phone number as the message takes it: its digits, at most ten.
std::string Telefoon(const std::string& nummer) { return AlleenCijfers(nummer).substr(0, 10); }

}  // namespace

// constinit makes the compiler refuse any initialisation at run time, so the kind is complete
// before dynamic initialisation starts in any source file. It holds the table by reference or
// view, and kTaxonomie has static storage, so it stays valid for the whole run.
constinit const TXbrlSoort UzgbXbrlSoort = {'A', "uDecl", kTaxonomie};

// The span points into the static table and copies nothing, so a caller may keep it.
std::span<const TTaxoRecordCsv> UzgbTaxonomie() { return kTaxonomie; }

// The blocks are written from software data to signature, and each one ends in a test of ok. After
// a failure nothing further is written, but the facts already written are not taken back here.
bool TUZGBWriter2018::Build() {
  const TKadConstView& r = record_;
  const std::string gebruiker = r.VaKeuze(5048);
  const std::string soort = r.VaKeuze(5049);
  // Only "1" selects the employee; an empty or other answer takes the entrepreneur's branch. The
  // next line works the same way: any kind of statement but "1" is handled as a withdrawal.
  const bool werknemer = gebruiker == "1";
  const bool indienen = soort == "1";
  auto tekst = [&](int32_t n) { return r.VaTekst35(n); };
  // Both statement blocks use these three texts. Item 3094 is the commencing date in a declaration
  // and the end date in a withdrawal; the licence plate and its country keep their meaning but go
  // to other elements.
  const std::string datum = tekst(3094), kenteken = tekst(3096), land = tekst(3097);

  // The two answers are written as stored, while the branches below follow from comparing them
  // with "1". The code in the message and the block that follows it therefore come from the same
  // value.
  bool ok = WriteString(std::string(SoftwareOntwikkelaarNummer), true, false, uzSoftwareVendorAccountNumber) &&
            WriteString(std::string(SoftwarePakketNaam), true, false, uzSoftwarePackageName) &&
            WriteString(versie_, true, false, uzSoftwarePackageVersion) &&
            WriteString(gebruiker, true, false, uzDeliveryVanUser) &&
            WriteString(soort, true, false, uzStatementType);
  if (!ok) return false;

  // The employee's block also carries the withholding agent, whose phone is item 3098; the
  // entrepreneur's own phone is item 3085. Initials are trimmed before the cut to ten, so leading
  // spaces do not use up room that the table's "anstring10V" leaves for letters.
  if (werknemer)
    ok = WriteString(r.VaTekst60(4009), true, false, uzWithholdingAgentName) &&
         WriteString(Telefoon(tekst(3098)), true, false, uzWithholdingAgentTelephoneNumber) &&
         WriteString(KapAf(Trim(r.Voornaam()), 10), true, false, uzEmployeeInitials) &&
         WriteString(KapAf(r.Tussenvoegsel(), 10), true, false, uzEmployeePrefix) &&
         WriteString(r.Achternaam(), true, false, uzEmployeeSurname) &&
         WriteString(r.FiscaalNummer(), true, false, uzEmployeeIdentificationNumber) &&
         WriteDate(r.GeboorteDatum(), true, uzEmployeeDateOfBirth);
  else
    ok = WriteString(KapAf(Trim(r.Voornaam()), 10), true, false, uzEntrepreneurInitials) &&
         WriteString(KapAf(r.Tussenvoegsel(), 10), true, false, uzEntrepreneurPrefix) &&
         WriteString(r.Achternaam(), true, false, uzEntrepreneurSurname) &&
         WriteString(Telefoon(tekst(3085)), true, false, uzEntrepreneurTelephoneNumber);
  if (!ok) return false;

  if (indienen) {
    ok = WriteDate(datum, true, uzStatementCommencingDate) &&
         WriteString(kenteken, true, false, uzStatementDeliveryVanLicensePlate) &&
         WriteString(land, true, false, uzStatementDeliveryVanRegistrationCountry);
  } else {
    // The reason is read only for a withdrawal. An employee's code goes out as stored, an
    // entrepreneur's first passes through VertaalRedenIntrekking, and each has its own element, so
    // one message holds one of the two reasons.
    const std::string reden = r.VaKeuze(5050);
    ok = WriteDate(datum, true, uzAbrogationStatementEndDate) &&
         WriteString(kenteken, true, false, uzAbrogationStatementDeliveryVanLicensePlate) &&
         WriteString(land, true, false, uzAbrogationStatementDeliveryVanRegistrationCountry) &&
         (werknemer ? WriteString(reden, true, false, uzAbrogationReasonEmployee)
                    : WriteString(VertaalRedenIntrekking("2", reden), true, false, uzAbrogationReasonEntrepreneur));
  }
  if (!ok) return false;

  // The signatory comes from the record, but the date is that of the build: building the same
  // record again on another day gives a different signature date.
  return WriteString(tekst(3099), true, false, uzSignatorySurname) &&
         WriteString(tekst(3100), true, false, uzSignatoryInitials) &&
         WriteString(tekst(3101), true, false, uzSignatoryPrefix) &&
         WriteString(tekst(3102), true, false, uzSignatoryFunction) &&
         WriteDate(Vandaag(), true, uzSignatureDate);
}
