/*
 * Writes the opening of an XBRL instance: the root tag with its namespaces, then the schemaRef to
 * the entry point. Per return kind the tables hold the attributes in output order, and kHeaders
 * ties a kind to its attributes, entry point and layout. Apart from 2 and 7, the numbered header
 * methods all run the same routine, which selects by Params().AangifteSoort and not by the header
 * number. Taxonomy paths are stored without their base address, which comes from the settings at
 * run time. The last method tells which VA corporate-tax amounts are in the functional currency.
 */
#include "filing/xbrl/XBuilder2022.h"

#include <span>
#include <string_view>

#include "filing/xbrl/XbrlTekst.h"
#include "platform/core/Exceptions.h"

namespace {

// The standard namespaces.
constexpr std::string_view XI = "http://www.xbrl.org/2003/instance";
// Namespace names are compared character by character and are not fetched as pages; even a change
// from http to https would name a different namespace.
constexpr std::string_view XL = "http://www.xbrl.org/2003/linkbase";
// Prefix for currency units, as in iso4217:EUR.
constexpr std::string_view ISO = "http://www.xbrl.org/2003/iso4217";
constexpr std::string_view XDI = "http://xbrl.org/2006/xbrldi";
constexpr std::string_view XLINK = "http://www.w3.org/1999/xlink";
constexpr std::string_view XSI = "http://www.w3.org/2001/XMLSchema-instance";
// A schemaLocation value is a pair: the namespace, a space, then the place of its schema. The
// space is part of the syntax.
constexpr std::string_view LOC = "http://xbrl.org/2006/xbrldi http://www.xbrl.org/2006/xbrldi-2006.xsd";
// Used only on the schemaRef of the Arcrole layout, which kinds 13 and 14 have.
constexpr std::string_view ARC = "http://www.w3.org/1999/xlink/properties/linkbase";

// One attribute of the root tag. A taxonomy value is a path below the
// taxonomy base address.
struct TRootAttribuut {
  // The views point at string literals, so the tables own no text and can be constexpr.
  std::string_view Naam;
  std::string_view Waarde;
  bool Taxonomie;
  // Two spaces before the attribute instead of one. An XML reader sees no difference; it matters
  // only to the exact text.
  bool TweeSpaties;
};

// For values that go out as they stand, apart from XML escaping.
constexpr TRootAttribuut Std(std::string_view naam, std::string_view uri, bool twee = false) {
  return {naam, uri, false, twee};
}
// The path must start without a slash, because the base address and a "/" are put in front of it.
constexpr TRootAttribuut Tax(std::string_view naam, std::string_view pad, bool twee = false) {
  return {naam, pad, true, twee};
}

// The forms differ in how the root tag and the schemaRef are spread over WriteLine calls, and in
// the attributes of the latter.
enum class TSchemaRefVorm {
  Los,        // a second item <link:schemaRef .../>
  InRootTag,  // in the root tag's item, directly after its ">"
  Arcrole,    // a second item with xlink:arcrole and " />"
};

// Attributen is only a view, so the array behind it has to live as long as the table; here they
// are all static.
struct THeaderDef {
  int Soort;
  std::span<const TRootAttribuut> Attributen;
  bool SpatieVoorSluiten;  // " >" instead of ">"
  std::string_view EntryPoint;  // path below the base; for Arcrole the folder of the stored file name
  TSchemaRefVorm Vorm;
};

// Header 1.
constexpr TRootAttribuut kSoort2[] = {
    Std("xmlns:xsi", XSI),
    Std("xsi:schemaLocation", LOC),
    Std("xmlns:link", XL),
    Tax("xmlns:nl-cd", "nt16/sbr/20210301/dictionary/nl-common-data"),
    Tax("xmlns:bd-i", "nt16/bd/20211208/dictionary/bd-data", true),
    Tax("xmlns:bd-t", "nt16/bd/20211208/dictionary/bd-tuples", true),
    Tax("xmlns:bd-dim-mem", "nt16/bd/20211208/dictionary/bd-domain-members", true),
    Tax("xmlns:bd-dim-dom", "nt16/bd/20211208/validation/bd-domains", true),
    Tax("xmlns:bd-dim-dim", "nt16/bd/20211208/validation/bd-axes", true),
    Std("xmlns:xbrldi", XDI, true),
    Std("xmlns:xbrli", XI),
    Std("xmlns:iso4217", ISO),
    Std("xmlns:xlink", XLINK),
};
// Kind 1 is kind 2 without xmlns:xsi and xsi:schemaLocation: 13 attributes become 11, starting at
// xmlns:link. Those two must stay at the front of kSoort2, or the cut removes something else.
constexpr std::span<const TRootAttribuut> kSoort1 = std::span(kSoort2).subspan(2);
// Shared by kinds 4, 5 and 6, which differ only in their entry point.
constexpr TRootAttribuut kSoort456[] = {
    Std("xmlns:xsi", XSI),
    Std("xsi:schemaLocation", LOC),
    Std("xmlns:link", XL),
    Tax("xmlns:bd-i", "nt16/bd/20211208/dictionary/bd-data"),
    Tax("xmlns:bd-t", "nt16/bd/20211208/dictionary/bd-tuples", true),
    Std("xmlns:xbrli", XI),
    Std("xmlns:iso4217", ISO),
    Std("xmlns:xlink", XLINK),
};
// Kind 7 uses nt15 paths where kind 8 uses nt16. The ext2 namespaces carry the same 20210915 as
// the entry point in kHeaders, so a move to another taxonomy has to change both places.
constexpr TRootAttribuut kSoort7[] = {
    Std("xmlns:link", XL),
    Tax("xmlns:bd-t", "nt15/bd/20201209/dictionary/bd-tuples"),
    Tax("xmlns:bd-t-ext2", "nt15/bd/20210915/dictionary/bd-tuples-ext2"),
    Tax("xmlns:bd-i", "nt15/bd/20201209/dictionary/bd-data"),
    Tax("xmlns:bd-i-ext1", "nt15/bd/20210217/dictionary/bd-data-ext1"),
    Tax("xmlns:bd-i-ext2", "nt15/bd/20210915/dictionary/bd-data-ext2"),
    Tax("xmlns:nl-cd", "nt15/sbr/20200301/dictionary/nl-common-data"),
    Tax("xmlns:bd-dim-dim", "nt15/bd/20201209/validation/bd-axes"),
    Tax("xmlns:bd-dim-mem", "nt15/bd/20201209/dictionary/bd-domain-members"),
    Std("xmlns:xbrldi", XDI),
    Std("xmlns:xbrli", XI),
    Std("xmlns:iso4217", ISO),
    Std("xmlns:xlink", XLINK),
};
// Header 3.
constexpr TRootAttribuut kSoort8[] = {
    Std("xmlns:link", XL),
    Tax("xmlns:bd-i", "nt16/bd/20211208/dictionary/bd-data"),
    Tax("xmlns:bd-t", "nt16/bd/20211208/dictionary/bd-tuples"),
    Std("xmlns:xbrli", XI),
    Std("xmlns:iso4217", ISO),
    Std("xmlns:xlink", XLINK),
};
// Header 4.
constexpr TRootAttribuut kSoort13[] = {
    Std("xmlns:xbrli", XI),
    Std("xmlns:link", XL),
    Std("xmlns:xlink", XLINK),
    Std("xmlns:xbrldi", XDI),
    Std("xmlns:iso4217", ISO),
    Tax("xmlns:kvk-t", "11.0/domein/kvk/tuples/kvk-tuples"),
    Tax("xmlns:kvk-i", "11.0/basis/kvk/items/kvk-data"),
    Tax("xmlns:nl-cd", "11.0/basis/sbr/items/nl-common-data"),
    Tax("xmlns:nl-gen", "11.0/basis/sbr/items/nl-genbase"),
};
// Header 5; kind 10 leaves out the last one.
constexpr TRootAttribuut kSoort9[] = {
    Std("xmlns:xsi", XSI),
    Std("xsi:schemaLocation", LOC),
    Std("xmlns:link", XL),
    Std("xmlns:xbrldi", XDI),
    Std("xmlns:xbrli", XI),
    Std("xmlns:iso4217", ISO),
    Std("xmlns:xlink", XLINK),
    Tax("xmlns:bd-dim-dom", "11.0/basis/bd/domains/bd-domains"),
    Tax("xmlns:nl-cd", "11.0/basis/sbr/items/nl-common-data"),
    Tax("xmlns:bd-asl", "11.0/basis/bd/items/bd-aanslag"),
    Tax("xmlns:bd-asl-tuple", "11.0/domein/bd/tuples/bd-asl-tuples"),
    Tax("xmlns:bd-dim-dim", "11.0/domein/bd/axes/bd-axes"),
    Tax("xmlns:bd-bedr", "11.0/basis/bd/items/bd-bedrijven"),
    Tax("xmlns:bd-burg", "11.0/basis/bd/items/bd-burgers"),
};
// Cuts 14 attributes to 13 by position, dropping xmlns:bd-burg. An attribute added after that one
// would be dropped in its place.
constexpr std::span<const TRootAttribuut> kSoort10 = std::span(kSoort9).first(std::size(kSoort9) - 1);
// Header 6.
constexpr TRootAttribuut kSoort15[] = {
    Std("xmlns:link", XL),
    Tax("xmlns:bd-i", "nt16/bd/20211208/dictionary/bd-data"),
    Tax("xmlns:bd-t-ext1", "nt16/bd/20220216/dictionary/bd-tuples-ext1"),
    Std("xmlns:xbrli", XI),
    Std("xmlns:xlink", XLINK),
    Tax("xmlns:bd-i-ext1", "nt16/bd/20220216/dictionary/bd-data-ext1"),
};
// Header 8.
constexpr TRootAttribuut kSoort17[] = {
    Tax("xmlns:bd-i", "nt15/bd/20201209/dictionary/bd-data"),
    Tax("xmlns:bd-i-ext2", "nt15/bd/20210915/dictionary/bd-data-ext2"),
    Tax("xmlns:bd-t", "nt15/bd/20201209/dictionary/bd-tuples"),
    Tax("xmlns:bd-t-ext2", "nt15/bd/20210915/dictionary/bd-tuples-ext2"),
    Tax("xmlns:nl-cd", "nt15/sbr/20200301/dictionary/nl-common-data"),
    Std("xmlns:iso4217", ISO),
    Std("xmlns:xbrli", XI),
    Std("xmlns:link", XL),
    Std("xmlns:xlink", XLINK),
};
// Header 9.
constexpr TRootAttribuut kSoort18[] = {
    Tax("xmlns:bd-i", "nt13/bd/20181212/dictionary/bd-data"),
    Std("xmlns:link", XL),
    Std("xmlns:xlink", XLINK),
    Std("xmlns:xbrli", XI),
};
// Header 10.
constexpr TRootAttribuut kSoort20[] = {
    Std("xmlns:link", XL),
    Std("xmlns:xbrli", XI),
    Std("xmlns:iso4217", ISO),
    Tax("xmlns:bd-t", "nt16/bd/20211208/dictionary/bd-tuples"),
    Tax("xmlns:bd-i", "nt16/bd/20211208/dictionary/bd-data"),
    Tax("xmlns:bd-i-ext1", "nt16/bd/20220216/dictionary/bd-data-ext1"),
    Tax("xmlns:nl-cd", "nt16/sbr/20210301/dictionary/nl-common-data"),
    Tax("xmlns:bd-t-ext1", "nt16/bd/20220216/dictionary/bd-tuples-ext1"),
    Std("xmlns:xlink", XLINK),
};
// Header 11.
constexpr TRootAttribuut kSoort21[] = {
    Std("xmlns:link", XL),
    Std("xmlns:xbrli", XI),
    Std("xmlns:iso4217", ISO),
    Tax("xmlns:bd-i", "nt16/bd/20211208/dictionary/bd-data"),
    Tax("xmlns:bd-i-ext1", "nt16/bd/20220216/dictionary/bd-data-ext1"),
    Tax("xmlns:bd-t", "nt16/bd/20211208/dictionary/bd-tuples"),
    Tax("xmlns:bd-t-ext1", "nt16/bd/20220216/dictionary/bd-tuples-ext1"),
    Tax("xmlns:nl-cd", "nt16/sbr/20210301/dictionary/nl-common-data"),
    Std("xmlns:xlink", XLINK),
};

// The root tag and entry point of every kind that has an instance text.
const THeaderDef kHeaders[] = {
    {1, kSoort1, false, "nt16/bd/20211208/entrypoints/bd-rpt-vpb-aangifte-2021.xsd", TSchemaRefVorm::Los},
    {2, kSoort2, false, "nt16/bd/20211208/entrypoints/bd-rpt-ihz-aangifte-2021.xsd", TSchemaRefVorm::Los},
    {4, kSoort456, false, "nt16/bd/20211208/entrypoints/bd-rpt-ob-aangifte-2022.xsd", TSchemaRefVorm::Los},
    {5, kSoort456, false, "nt16/bd/20211208/entrypoints/bd-rpt-ob-suppletie-2022.xsd", TSchemaRefVorm::Los},
    {6, kSoort456, false, "nt16/bd/20211208/entrypoints/bd-rpt-icp-opgaaf-2022.xsd", TSchemaRefVorm::Los},
    {7, kSoort7, false, "nt15/bd/20210915/entrypoints/bd-rpt-ihz-verzoekwijzigingva-2022.xsd",
     TSchemaRefVorm::InRootTag},
    {8, kSoort8, false, "nt16/bd/20211208/entrypoints/bd-rpt-vpb-verzoekwijzigingva-2022.xsd", TSchemaRefVorm::Los},
    {9, kSoort9, true, "10.0/report/bd/entrypoints/bd-rpt-ih-sba-2015.xsd", TSchemaRefVorm::Los},
    {10, kSoort10, true, "10.0/report/bd/entrypoints/bd-rpt-vpb-sba-2015.xsd", TSchemaRefVorm::Los},
    {11, kSoort9, true, "10.0/report/bd/entrypoints/bd-rpt-zvw-sba-2015.xsd", TSchemaRefVorm::Los},
    {13, kSoort13, true, "11.0/report/kvk/entrypoints/", TSchemaRefVorm::Arcrole},
    {14, kSoort13, true, "11.0/report/kvk/entrypoints/", TSchemaRefVorm::Arcrole},
    {15, kSoort15, true, "nt16/bd/20220216/entrypoints/bd-rpt-ihz-vpb-uitstel-2021.xsd", TSchemaRefVorm::Los},
    {17, kSoort17, true, "nt15/bd/20210915/entrypoints/bd-rpt-tsl-2022.xsd", TSchemaRefVorm::Los},
    {18, kSoort18, true, "nt13/bd/20181212/entrypoints/bd-rpt-uzgb.xsd", TSchemaRefVorm::Los},
    {20, kSoort20, true, "nt16/bd/20220216/entrypoints/bd-rpt-schenk-aangifte-2022.xsd", TSchemaRefVorm::Los},
    {21, kSoort21, true, "nt16/bd/20220216/entrypoints/bd-rpt-erf-aangifte-2022.xsd", TSchemaRefVorm::Los},
};

}  // namespace

// Looks up the kind, builds the whole root tag in memory and only then writes, so an unknown kind
// leaves no partial output.
bool TXBuilder::SchrijfHeaderVanSoort() {
  const THeaderDef* def = nullptr;
  // The loop runs to the end and would keep the last match; each kind occurs once in the table, so
  // there is one match at most.
  for (const THeaderDef& h : kHeaders)
    if (h.Soort == Params().AangifteSoort) def = &h;
  // Reached for kinds without a row, such as 3, 12, 16 or 19.
  if (def == nullptr) throw platform::Exception("TXBuilderCust.WriteXML. Onbekend fAangifteSoort");
  // Expected without a closing slash, since one is added at each use.
  const std::string& basis = Instellingen().TaxonomieBasis;
  std::string root = "<xbrli:xbrl xml:lang=\"nl\"";
  for (const TRootAttribuut& a : def->Attributen) {
    // For bd-i of kind 8 this gives the base, a slash and nt16/bd/20211208/dictionary/bd-data. The
    // escaping follows on the joined value, because the base is a setting and may hold characters
    // that XML reserves.
    std::string waarde = a.Taxonomie ? basis + "/" + std::string(a.Waarde) : std::string(a.Waarde);
    root += std::string(a.TweeSpaties ? "  " : " ") + std::string(a.Naam) + "=\"" + XmlTekst(waarde) + "\"";
  }
  // Both endings mean the same in XML; the space only keeps the layout of that kind.
  root += def->SpatieVoorSluiten ? " >" : ">";
  // For the Arcrole form this is still a folder and ends in a slash; the other forms have the
  // complete address here.
  std::string entry = basis + "/" + std::string(def->EntryPoint);
  switch (def->Vorm) {
    case TSchemaRefVorm::Los:
      WriteLine(root);
      WriteLine("<link:schemaRef xlink:type=\"simple\" xlink:href=\"" + XmlTekst(entry) + "\"/>");
      break;
    case TSchemaRefVorm::InRootTag:
      // A single WriteLine call, so tag and reference form one item; only kind 7 has this form.
      WriteLine(root + "<link:schemaRef xlink:type=\"simple\" xlink:href=\"" + XmlTekst(entry) + "\"/>");
      break;
    case TSchemaRefVorm::Arcrole:
      WriteLine(root);
      // EntryPointFile() supplies the file name behind the folder. Without the closing slash in
      // the table, folder and name would run together.
      WriteLine("<link:schemaRef xlink:type=\"simple\" xlink:arcrole=\"" + std::string(ARC) + "\" xlink:href=\"" +
                XmlTekst(entry + EntryPointFile()) + "\" />");
      break;
  }
  // False is never returned from here; an unknown kind raises an exception instead.
  return true;
}

bool TXBuilder::Header1() { return SchrijfHeaderVanSoort(); }
// Raises where Header7 returns false, so this header ends the call with a message and not with a
// plain failure.
bool TXBuilder::Header2() { throw platform::Exception("Zet de Generatie tot 2 in XParams"); }
bool TXBuilder::Header3() { return SchrijfHeaderVanSoort(); }
bool TXBuilder::Header4() { return SchrijfHeaderVanSoort(); }
bool TXBuilder::Header5() { return SchrijfHeaderVanSoort(); }
bool TXBuilder::Header6() { return SchrijfHeaderVanSoort(); }
// Reports failure without writing anything.
bool TXBuilder::Header7() { return false; }
bool TXBuilder::Header8() { return SchrijfHeaderVanSoort(); }
bool TXBuilder::Header9() { return SchrijfHeaderVanSoort(); }
bool TXBuilder::Header10() { return SchrijfHeaderVanSoort(); }
bool TXBuilder::Header11() { return SchrijfHeaderVanSoort(); }

// The range covers the taxable profit, the losses to set off and the taxable amount of
// TVbVaElement. Tax reductions (2017), advance levies (2018) and the facts inside the currency
// tuple (2020 to 2022) fall outside it. The bounds are bare numbers, so renumbering the enum has
// to be followed here.
bool TVbVaBuilder::IsAltValuta(int elementId) const { return elementId >= 2014 && elementId <= 2016; }
