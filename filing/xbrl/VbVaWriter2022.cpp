/*
 * Holds the taxonomy table of the VA corporate-tax request and writes its single cube from one
 * company record. Build sends the software and consultant details first, then the book-year
 * amounts, and adds the functional-currency tuple only when that scheme applies. The ids passed to
 * the write calls are those of the table, so table, enum and builder have to agree on them. The
 * exchange rate is the one amount that goes out as prepared text instead of a number.
 */
#include "filing/xbrl/VbVaWriter2022.h"

#include <algorithm>

#include "filing/xbrl/SoftwareGegevens.h"
#include "filing/xbrl/XbrlTaxData.h"
#include "framework/core/StrTypes.h"
#include "platform/core/NumConv.h"
#include "store/clientfile/LijstTeksten.h"

namespace {

constexpr auto Rij = TaxoRij;

// Columns: id, parent, level, element, Dutch label, data type, data kind
// (none for the tuple and the abstract titles).
constexpr TTaxoRecordCsv kTaxonomie[] = {
    Rij(2000, 0, 1, "bd-abstr-ext2:CorporationTaxProvisionalTitle",
        "Vennootschapsbelasting verzoek of wijziging voorlopig aanslag", "abstract", dkTuple),
    Rij(2001, 2000, 2, "bd-abstr:MessageDetailsTitle", "Berichtgegevens", "abstract", dkTuple),
    Rij(2002, 2001, 3, "bd-i:SoftwareVendorAccountNumber", "Relatienummer softwareontwikkelaar", "anstring8F", dkTekst),
    Rij(2003, 2001, 3, "bd-i:SoftwarePackageName", "Naam softwarepakket", "anstring30V", dkTekst),
    Rij(2004, 2001, 3, "bd-i:SoftwarePackageVersion", "Versie softwarepakket", "anstring20V", dkTekst),
    Rij(2005, 2001, 3, "bd-i:SoftwareSupplierCode", "Code softwareleverancier", "aCAPITALstring4F", dkTekst),
    Rij(2006, 2000, 2, "bd-abstr:TaxConsultantDataTitle", "Belastingconsulent gegevens", "abstract", dkTuple),
    Rij(2007, 2006, 3, "bd-i:TaxConsultantNumber", "Beconnummer", "nonNegativeInteger6F", dkTekst),
    Rij(2008, 2006, 3, "bd-i:TaxConsultantInitials", "Voorletters belastingconsulent", "anstring10V", dkTekst),
    Rij(2009, 2006, 3, "bd-i:TaxConsultantPrefix", "Tussenvoegsel belastingconsulent", "anstring10V", dkTekst),
    Rij(2010, 2006, 3, "bd-i:TaxConsultantSurname", "Achternaam belastingconsulent", "anstring200V", dkTekst),
    Rij(2011, 2006, 3, "bd-i:TaxConsultantTelephoneNumber", "Telefoonnummer belastingconsulent", "anstring14V",
        dkTekst),
    Rij(2012, 2000, 2, "bd-abstr-ext2:FinancialYearInformationTitle", "Boekjaar gegevens", "abstract", dkTuple),
    Rij(2013, 2012, 3, "bd-i:FunctionalCurrencySchemeExists", "Regeling voor functionele valuta van toepassing",
        "boolean", dkJaNee),
    Rij(2014, 2012, 3, "bd-i:TaxableProfit", "Belastbare winst", "monetaryNoDecimals", dkBedrag),
    Rij(2015, 2012, 3, "bd-i:LossesToBeSetOffThisYearTotal", "In dit boekjaar totaal te verrekenen verliezen",
        "nonNegativeMonetaryNoDecimals", dkBedrag),
    Rij(2016, 2012, 3, "bd-i:CorporationTaxTaxableAmount", "Belastbaar bedrag", "monetaryNoDecimals", dkBedrag),
    Rij(2017, 2012, 3, "bd-i:TaxReductionsTotal", "Totaal belastingverminderingen", "nonNegativeMonetaryNoDecimals",
        dkBedrag),
    Rij(2018, 2012, 3, "bd-i:AdvanceLeviesTotal", "Totaal voorheffingen", "nonNegativeMonetaryNoDecimals", dkBedrag),
    Rij(2019, 2012, 3, "bd-t:FunctionalCurrencyOrderSpecification", "Regeling functionele valuta", "tuple", dkTuple),
    Rij(2020, 2019, 4, "bd-i:TaxableAmountBaseForTaxCalculation",
        "Belastbaar bedrag grondslag voor berekening belasting", "monetaryNoDecimals", dkBedrag),
    // A monetary type with eight decimals: the rate goes in euro with its unit.
    Rij(2021, 2019, 4, "bd-i:ExchangeRateFinancialYearFunctionalCurrencySchemeAverage",
        "Gemiddelde koers boekjaar in verband met regeling functionele valuta", "monetary10_8", dkBedrag),
    Rij(2022, 2019, 4, "bd-i:FunctionalCurrencySchemeCurrencyFactor",
        "Valutafactor in verband met regeling voor functionele valuta", "functionalCurrencyFactor", dkDecimaal),
};
// Guards the number of rows only: ids 2000 to 2022 make 23. That each id still names the same
// element as in TVbVaElement has to be kept by hand, and TVbVaBuilder::IsAltValuta also relies on
// 2014 to 2016.
static_assert(std::size(kTaxonomie) == 23);

}  // namespace

// With constinit the object has its value before any dynamic initialisation, so other static
// objects can use it at start-up.
constinit const TXbrlSoort VbVaXbrlSoort = {'G', "vDecl", kTaxonomie};

// The span views a static table and stays valid for the whole run.
std::span<const TTaxoRecordCsv> VbVaTaxonomie() { return kTaxonomie; }

// A rate of 1.25 becomes "1.25000000" and then "01.25000000"; 12.5 gives "12.50000000" and stays
// as it is, because its second character is a digit.
std::string VbVaKoersTekst(long double koers) {
  // The separator is passed to the conversion; no global setting changes.
  std::string s = platform::FormatFixed(koers, 8, '.');
  // These words are how the conversion spells values that are no number; they must not reach the
  // message as a rate.
  if (s == "NAN" || s == "INF" || s == "-INF") return std::string();
  // The size test comes first, since s[1] may only be compared when there is a second character.
  if (s.size() > 1 && s[1] == '.') s = "0" + s;
  return s;
}

// Returns false at the first write that fails, and the later facts are then not tried. The calls
// do not follow the id order: the supplier code precedes the version, and the currency flag 2013
// comes after the amounts.
bool TVbVaWriter2022::Build() {
  const TKadConstView& r = bron_.Record;
  const TKantoorGegevens& k = bron_.Kantoor;
  // One flag for all five consultant facts, so sending without a Becon number switches them
  // together.
  const bool consulent = !bron_.IndienerZonderBecon;
  auto v = [&](int32_t item) { return r.VaVpbBedrag(item); };
  // An average rate that cannot be read (NaN, infinity) gives an empty text.
  long double koers = 0;
  // Read through LeesExt and not through v(), because its result tells whether the rate could be
  // read. The rate starts at 0, so it is defined either way.
  const bool koersGelezen = r.LeesExt(TKadVeldRef(KadVelden::VaVpbBedrag, 6011), koers);
  // The same test as in VaVpbParams, which sets the alternative currency only under "j"; the tuple
  // and that currency therefore go together.
  const bool valutaRegeling = r.VaKeuze(5014) == "j";
  // Losses are typed as non-negative in the table, so a negative 6002 is raised to zero: -500 goes
  // out as 0, 500 stays 500. The profit and the taxable amount may be negative and are passed
  // unchanged.
  bool ok =
      WriteString(std::string(SoftwareOntwikkelaarNummer), true, false, vbSoftwareVendorAccountNumber) &&
      WriteString(std::string(SoftwarePakketNaam), true, false, vbSoftwarePackageName) &&
      WriteString(std::string(SoftwareLeverancierCode), true, false, vbSoftwareSupplierCode) &&
      WriteString(bron_.ProgrammaVersie, true, false, vbSoftwarePackageVersion) &&
      WriteString(k.ContactBecon, consulent, false, vbTaxConsultantNumber) &&
      WriteString(KapAf(k.ContactVoorletters, 10), consulent, false, vbTaxConsultantInitials) &&
      WriteString(KapAf(k.ContactTussenvoegsels, 10), consulent, false, vbTaxConsultantPrefix) &&
      WriteString(k.ContactAchternaam, consulent, false, vbTaxConsultantSurname) &&
      WriteString(AlleenCijfersMax14(k.ContactTelefoon), consulent, false, vbTaxConsultantTelephoneNumber) &&
      WriteInteger(true, vbTaxableProfit, true, v(6004)) &&
      WriteInteger(true, vbLossesToBeSetOffThisYearTotal, true, std::max(v(6002), 0.0L)) &&
      WriteInteger(true, vbCorporationTaxTaxableAmount, true, v(6010)) &&
      WriteInteger(true, vbTaxReductionsTotal, false, v(6015)) &&
      WriteInteger(true, vbAdvanceLeviesTotal, false, v(6001)) &&
      WriteJN(r.VaKeuze(5014), true, false, vbFunctionalCurrencySchemeExists);
  // Covers two outcomes: false after a failed write, true when all went well and no scheme
  // applies.
  if (!ok || !valutaRegeling) return ok;
  // Push and Pull must enclose the tuple's facts with the same id. The base amount 2020 lies
  // outside the builder's functional-currency range, unlike the taxable amount 2016 written before
  // it. An unreadable rate goes in as an empty text, not as 0.
  return Push(vbFunctionalCurrencyOrderSpecification, "") &&
         WriteInteger(true, vbTaxableAmountBaseForTaxCalculation, true, v(6009)) &&
         WriteString(koersGelezen ? VbVaKoersTekst(koers) : std::string(), true, false,
                     vbExchangeRateFinancialYearFunctionalCurrencySchemeAverage) &&
         WriteInteger(true, vbFunctionalCurrencySchemeCurrencyFactor, false, v(6006)) &&
         Pull(vbFunctionalCurrencyOrderSpecification);
}
