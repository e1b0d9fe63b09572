/*
 * Writes the facts of an extension request: first the software and consultant data, then the
 * clients through the callback `klanten_`, which calls back into SchrijfKlant for each tuple. The
 * two levels fail differently. A sender fact that cannot be written ends Build, since the message
 * is worthless without it; a client that cannot be written is taken out again, so that the clients
 * before and after it can still go into the same message. The table at the top describes the
 * elements, and the writers address its rows by the TUitElement ids.
 */
#include "filing/uitstel/UitWriter2022.h"

#include <exception>

#include "filing/xbrl/SoftwareGegevens.h"
#include "filing/xbrl/XbrlBase.h"
#include "filing/xbrl/XbrlTaxData.h"

namespace {

// The short name keeps the table rows readable. The second column links a row to its parent: ids
// 2014 - 2023 hang under 2013, so these ten facts are repeated inside each client's tuple, while
// the facts under 2001 and 2005 belong to the message as a whole.
constexpr auto Rij = TaxoRij;

// Columns: id, parent, level, element, Dutch label, item type, data kind.
constexpr TTaxoRecordCsv kTaxonomie[] = {
    Rij(2000, 0, 1, "bd-abstr:PostponementTaxReturnIncomeTaxAndCorporationTaxTitle",
        "Uitstel doen voor de aangifte Inkomstenbelasting en Vennootschapsbelasting", "abstract", dkTuple),
    Rij(2001, 2000, 2, "bd-abstr:MessageDetailsTitle", "Berichtgegevens", "abstract", dkTuple),
    Rij(2002, 2001, 3, "bd-i:SoftwareVendorAccountNumber", "Relatienummer softwareontwikkelaar", "anstring8F", dkTekst),
    Rij(2003, 2001, 3, "bd-i:SoftwarePackageName", "Naam softwarepakket", "anstring30V", dkTekst),
    Rij(2004, 2001, 3, "bd-i:SoftwarePackageVersion", "Versie softwarepakket", "anstring20V", dkTekst),
    Rij(2005, 2000, 2, "bd-abstr:TaxConsultantDataTitle", "Belastingconsulent gegevens", "abstract", dkTuple),
    Rij(2006, 2005, 3, "bd-i:TaxConsultantNumber", "Beconnummer", "nonNegativeInteger6F", dkTekst),
    Rij(2007, 2005, 3, "bd-i:TaxConsultantInitials", "Voorletters belastingconsulent", "anstring10V", dkTekst),
    Rij(2008, 2005, 3, "bd-i:TaxConsultantPrefix", "Tussenvoegsel belastingconsulent", "anstring10V", dkTekst),
    Rij(2009, 2005, 3, "bd-i:TaxConsultantSurname", "Achternaam belastingconsulent", "anstring200V", dkTekst),
    Rij(2010, 2005, 3, "bd-i:TaxConsultantTelephoneNumber", "Telefoonnummer belastingconsulent", "anstring14V",
        dkTekst),
    Rij(2011, 2005, 3, "bd-i:TaxConsultantFeedbackSignalIndication", "Indicatie terugmelding belastingconsulent",
        "mediaCode", dkTekst),
    Rij(2012, 2005, 3, "bd-i-ext1:TaxConsultantMessageAttribute", "Bericht kenmerk belastingconsulent",
        "anstring34V", dkTekst),
    Rij(2013, 2000, 2, "bd-t-ext1:PostponementSpecification", "Uitstel gegevens van de belastingplichtige", "tuple",
        dkTuple),
    Rij(2014, 2013, 3, "bd-i-ext1:PostponementRequestType", "Soort uitstelverzoek", "postponementCode", dkTekst),
    Rij(2015, 2013, 3, "bd-i-ext1:MotivationCodeTaxConsultant", "Motivatiecode uitstel becon", "motivationCode",
        dkTekst),
    Rij(2016, 2013, 3, "bd-i-ext1:SpecialMotivationPostponementTaxConsultant", "Motivatie aanvullend uitstel becon",
        "string512", dkTekst),
    Rij(2017, 2013, 3, "bd-i-ext1:TaxName", "Belastingmiddel", "taxName", dkTekst),
    Rij(2018, 2013, 3, "bd-i-ext1:TaxpayerIdentificationNumber", "Identificatienummer belastingplichtige", "test11",
        dkTekst),
    Rij(2019, 2013, 3, "bd-i-ext1:TaxpayerInitials", "Voorletters belastingplichtige", "anstring10V", dkTekst),
    Rij(2020, 2013, 3, "bd-i-ext1:TaxpayerPrefix", "Tussenvoegsel belastingplichtige", "anstring10V", dkTekst),
    Rij(2021, 2013, 3, "bd-i-ext1:TaxpayerSurname", "Achternaam belastingplichtige", "anstring200V", dkTekst),
    Rij(2022, 2013, 3, "bd-i-ext1:FinancialYearStart", "Boekjaar begin", "date", dkDatum),
    Rij(2023, 2013, 3, "bd-i-ext1:FinancialYearEnd", "Boekjaar eind", "date", dkDatum),
};
// Guards the number of rows, not their order. Each id must also match its TUitElement value, which
// counts on from 2000: uiTaxName is the 18th name and so 2017, the row of "bd-i-ext1:TaxName". A
// row put in between therefore needs an enum name at the same place.
static_assert(std::size(kTaxonomie) == 24);

}  // namespace

// constinit has the compiler refuse an initialiser that would need to run at start-up, so the kind
// is complete before any other static object can use it. The header's extern declaration gives
// this const its external linkage.
constinit const TXbrlSoort UitXbrlSoort = {'A', "iUitstel", kTaxonomie};

std::span<const TTaxoRecordCsv> UitTaxonomie() { return kTaxonomie; }

bool TUitWriter2022::Build() {
  const TZenderGegevens& z = zender_;
  // The name parts may be missing, so their condition is whether they are filled; the other sender
  // facts are passed with a fixed true. The && chain stops at the first writer that returns false.
  auto gevuld = [](const std::string& s) { return !s.empty(); };
  const bool ok =
      WriteString(std::string(SoftwareOntwikkelaarNummer), true, false, uiSoftwareVendorAccountNumber) &&
      WriteString(std::string(SoftwarePakketNaam), true, false, uiSoftwarePackageName) &&
      WriteString(versie_, true, false, uiSoftwarePackageVersion) &&
      WriteString(z.Becon, true, false, uiTaxConsultantNumber) &&
      WriteString(z.Voorletters, gevuld(z.Voorletters), false, uiTaxConsultantInitials) &&
      WriteString(z.Tussenvoegsel, gevuld(z.Tussenvoegsel), false, uiTaxConsultantPrefix) &&
      WriteString(z.Achternaam, gevuld(z.Achternaam), false, uiTaxConsultantSurname) &&
      WriteString(z.Telefoon, true, false, uiTaxConsultantTelephoneNumber) &&
      WriteString(z.BerichtId, true, false, uiTaxConsultantMessageAttribute);
  if (!ok) return false;
  // Runs last, once the sender facts are in, and its result becomes that of Build. Without a
  // callback the message holds the sender data alone and still counts as built.
  return klanten_ ? klanten_(*this) : true;
}

bool TUitWriter2022::SchrijfKlant(const TGegsKlantUi& k) {
  TTaxData& td = TaxData();
  // The tuple goes under the active node, or under the root when none is active. This parent, its
  // number of children and the number of messages are noted before anything is written, because
  // the clean-up below goes back to exactly these three.
  TXTree* ouder = td.ActiveTreeNode != nullptr ? td.ActiveTreeNode : &td.Root();
  const size_t kinderen = ouder->Children.size();
  // There may be no builder; the check on new messages and their removal are then both skipped.
  TXMeldingen* meldingen = Builder() != nullptr ? &Builder()->Meldingen : nullptr;
  const int eerdereMeldingen = meldingen != nullptr ? meldingen->Count() : 0;
  const std::string code = k.VerzoekCode;
  auto gevuld = [](const std::string& s) { return !s.empty(); };
  bool ok = false;
  try {
    // Push opens the tuple and Pull, last in the chain, closes it. A writer that returns false
    // thus leaves the tuple open, which is why the clean-up sets the active node itself. The
    // motivation depends on request code "6", additional extension, and not on whether the text is
    // filled.
    ok = Push(uiPostponementSpecification, "") &&
         WriteString(code, true, false, uiPostponementRequestType) &&
         WriteString(k.Motivering, code == "6", false, uiSpecialMotivationPostponementTaxConsultant) &&
         WriteString(k.Belastingmiddel, true, false, uiTaxName) &&
         WriteString(k.FiscaalNummer, true, false, uiTaxpayerIdentificationNumber) &&
         WriteString(k.Voorletters, gevuld(k.Voorletters), false, uiTaxpayerInitials) &&
         WriteString(k.Tussenvoegsel, gevuld(k.Tussenvoegsel), false, uiTaxpayerPrefix) &&
         WriteString(k.Naam, gevuld(k.Naam), false, uiTaxpayerSurname) &&
         WriteDate(k.BoekjaarBegin, true, uiFinancialYearStart) &&
         WriteDate(k.BoekjaarEinde, true, uiFinancialYearEnd) && Pull(uiPostponementSpecification);
  } catch (const std::exception&) {
    // A raised error counts as a false result, so the same clean-up runs and the pass can go on
    // with the next client.
    ok = false;
  }
  // A fact of the tuple left empty is reported by the builder and would stop
  // the whole file: the client is left out instead.
  if (meldingen != nullptr && meldingen->Count() > eerdereMeldingen) ok = false;
  if (!ok) {
    // A half-written tuple must not stay in the message, nor stay open, nor
    // leave its messages behind.
    if (ouder->Children.size() > kinderen) ouder->Children.resize(kinderen);
    // When no node was active at the start this makes the root active, which gives the next client
    // the same parent.
    td.ActiveTreeNode = ouder;
    // Removes from the end down to the old count, so messages from before this client stay: with 2
    // before and 5 now, indexes 4, 3 and 2 go.
    if (meldingen != nullptr)
      while (meldingen->Count() > eerdereMeldingen) meldingen->Delete(meldingen->Count() - 1);
  }
  return ok;
}
