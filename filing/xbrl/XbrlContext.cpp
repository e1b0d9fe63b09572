/*
 * Defines the fixed set of contexts a cube can refer to and renders a context as XML lines. The
 * constructor of the list copies the fixed properties from a table, and Vul adds the data of the
 * cube and the run and clears the bookkeeping. The builder then links contexts of equal content
 * through MergedInto, and writes a context using the prefixes and lines it returns.
 */
#include "filing/xbrl/XbrlContext.h"

#include <string_view>

#include "filing/xbrl/XbrlParams.h"
#include "filing/xbrl/XbrlTekst.h"
#include "platform/core/Exceptions.h"
#include "platform/core/NumConv.h"

namespace {

// One table row, copied to a TXContext by the list's constructor. The three numbers use the codes
// of the TXContext fields of the same name, with 0 for a dimension that is absent.
struct TContextDef {
  std::string_view ShortName;
  std::string_view Suffix;
  bool Instant;
  int Residence;
  int EarningsSetup;
  int Taxpayer;
};

// The contexts of every cube, in creation order. VJ and VJI (the year before)
// are never referred to by a fact.
constexpr TContextDef kContexten[TContextList::kAantal] = {
    {"GJ", "", false, 0, 0, 0},
    {"DJ", "DJ", false, 0, 0, 0},
    {"DJI", "DJI", true, 0, 0, 0},
    {"VJ", "VJ", false, 0, 0, 0},
    {"VJI", "VJI", true, 0, 0, 0},
    {"M", "", false, 0, 0, 0},
    {"1", "NL", false, 0, 1, 0},
    {"2", "World", false, 0, 2, 0},
    {"3", "NL", false, 0, 1, 0},
    {"4", "World", false, 0, 2, 0},
    {"X", "National", false, 1, 0, 0},
    {"Y", "Abroad", false, 2, 0, 0},
    {"W", "Domestic", false, 0, 0, 1},
    {"w", "Foreigner", false, 0, 0, 2},
    {"V", "DomesticNL", false, 1, 0, 1},
    {"v", "ForeignNL", false, 1, 0, 2},
    {"U", "DomesticNL", false, 1, 0, 1},
    {"u", "ForeignNL", false, 1, 0, 2},
    {"T", "Domestic", false, 0, 0, 1},
    {"t", "Foreign", false, 0, 0, 2},
    {"R", "DomesticAbroad", false, 2, 0, 1},
    {"r", "DomesticAbroad", false, 2, 0, 1},
};

// Contexts that take the cube's own fiscal number when it was added with one.
bool EigenFinumContext(std::string_view s) {
  // Exactly the five year contexts. M has no dimensions either, but keeps the number that belongs
  // to the cube letter.
  return s == "GJ" || s == "DJ" || s == "DJI" || s == "VJ" || s == "VJI";
}

// Indexed by party number minus one, so the order is fixed: party 3 is "Company".
constexpr std::string_view kPartijen[] = {"Declarant", "Partner", "Company", "HoldingCompany",
                                          "SubsidiaryCompany"};

std::string DimPrefix(int generatie) { return generatie == 3 ? "bd-dim-mem" : "bd-dim-dom"; }

std::string Inspring(int niveau) { return std::string(static_cast<size_t>(2 * niveau), ' '); }

std::string ExplicitMember(const std::string& dimensie, const std::string& lid) {
  return Inspring(2) + "<xbrldi:explicitMember dimension=\"bd-dim-dim:" + dimensie + "\">" + XmlTekst(lid) +
         "</xbrldi:explicitMember>";
}

}  // namespace

// With "Decl" and suffix "DJ", serial 3 gives Decl03DJ, 12 gives Decl12DJ, and 0 or -1 gives
// DeclDJ.
std::string TXContext::GetNameStr() const {
  if (ContextName.empty()) throw platform::Exception("TXContext.GetNameStr");
  std::string s = ContextName;
  if (Serial > 0) s += (Serial < 10 ? "0" : "") + platform::IntToStr(Serial);
  return s + Suffix;
}

// A party outside 1 to 5 leaves just the prefix and its colon.
std::string TXContext::GetPartyStr(int generatie) const {
  std::string lid = Party >= 1 && Party <= 5 ? std::string(kPartijen[Party - 1]) : std::string();
  return DimPrefix(generatie) + ":" + lid;
}

// Follows the links to a context that has none; a link back to itself would keep the loop from
// ending.
TXContext& TXContext::Eerste() {
  TXContext* c = this;
  while (c->MergedInto != nullptr) c = c->MergedInto;
  return *c;
}

// Names and suffixes are left out on purpose of the merge: equal contexts of different cubes, or
// "V" and "U" of one cube, can then share one element. The start date counts for an instant too,
// although it is not written there.
bool TXContext::ZelfdeInhoud(const TXContext& b) const {
  return Instant == b.Instant && Identifier == b.Identifier && StartDate == b.StartDate &&
         EndDate == b.EndDate && Party == b.Party && Serial == b.Serial && Residence == b.Residence &&
         EarningsSetup == b.EarningsSetup && Taxpayer == b.Taxpayer;
}

std::vector<std::string> TXContext::XmlRegels(const TContextOpmaak& o) const {
  std::vector<std::string> r;
  char l = CubeLetter;
  // Cube letters O, P and S identify the entity by its VAT number, the others by the general
  // scheme.
  std::string schema = o.SchemeHost + ((l == 'O' || l == 'P' || l == 'S') ? "/omzetbelastingnummer" : "/identificatie");
  r.push_back("<xbrli:context id=\"" + XmlTekst(GetNameStr()) + "\">");
  r.push_back(Inspring(1) + "<xbrli:entity>");
  r.push_back(Inspring(2) + "<xbrli:identifier scheme=\"" + XmlTekst(schema) + "\">" + XmlTekst(Identifier) +
              "</xbrli:identifier>");
  r.push_back(Inspring(1) + "</xbrli:entity>");
  r.push_back(Inspring(1) + "<xbrli:period>");
  // An instant is the end date of the period; the start date is not used.
  if (Instant) {
    r.push_back(Inspring(2) + "<xbrli:instant>" + XmlTekst(EndDate) + "</xbrli:instant>");
  } else {
    r.push_back(Inspring(2) + "<xbrli:startDate>" + XmlTekst(StartDate) + "</xbrli:startDate>");
    r.push_back(Inspring(2) + "<xbrli:endDate>" + XmlTekst(EndDate) + "</xbrli:endDate>");
  }
  r.push_back(Inspring(1) + "</xbrli:period>");
  // Without a scenario the dimensions do not show in the text, yet they still count in
  // ZelfdeInhoud, so such contexts stay apart.
  if (o.MetScenario) {
    std::string dim = DimPrefix(o.Generatie) + ":";
    r.push_back(Inspring(1) + "<xbrli:scenario>");
    r.push_back(ExplicitMember("PartyDimension", GetPartyStr(o.Generatie)));
    if (Residence != 0)
      r.push_back(ExplicitMember("ResidenceDimension", dim + (Residence == 1 ? "Netherlands" : "Abroad")));
    if (EarningsSetup != 0)
      r.push_back(ExplicitMember("EarningsSetupDimension", dim + (EarningsSetup == 1 ? "National" : "World")));
    if (Taxpayer != 0)
      r.push_back(ExplicitMember("TaxpayerDimension", dim + (Taxpayer == 1 ? "Domestic" : "Foreign")));
    // This member has the prefix bd-dim-dom in every generation, also in 3, where the other
    // members use bd-dim-mem.
    if (Instant) r.push_back(ExplicitMember("TimeDimension", "bd-dim-dom:End"));
    // Cubes E and F state their serial as a plain number: serial 3 is "3" here but "03" in the
    // context id.
    if (l == 'E' || l == 'F') {
      r.push_back(Inspring(2) + "<xbrldi:typedMember dimension=\"bd-dim-dim:CompanySerialNumberDimension\">");
      r.push_back(Inspring(2) + "<bd-dim-dom:CompanySerialNumberDomain>" + platform::IntToStr(Serial) +
                  "</bd-dim-dom:CompanySerialNumberDomain>");
      r.push_back(Inspring(2) + "</xbrldi:typedMember>");
    }
    r.push_back(Inspring(1) + "</xbrli:scenario>");
  }
  r.push_back("</xbrli:context>");
  return r;
}

// Must stay in step with XmlRegels: the builder checks these prefixes before it writes the lines,
// so one missing here would go unnoticed. In generations 1 and 2 bd-dim-dom can appear twice,
// which changes nothing for a lookup.
std::vector<std::string> TXContext::Prefixen(const TContextOpmaak& o) const {
  std::vector<std::string> p{"xbrli"};
  if (!o.MetScenario) return p;
  p.insert(p.end(), {"xbrldi", "bd-dim-dim", DimPrefix(o.Generatie)});
  if (Instant || CubeLetter == 'E' || CubeLetter == 'F') p.push_back("bd-dim-dom");
  return p;
}

TContextList::TContextList() {
  for (int i = 0; i < kAantal; ++i) {
    const TContextDef& d = kContexten[i];
    TXContext& c = contexts_[static_cast<size_t>(i)];
    c.ShortName = d.ShortName;
    c.Suffix = d.Suffix;
    c.Instant = d.Instant;
    c.Residence = d.Residence;
    c.EarningsSetup = d.EarningsSetup;
    c.Taxpayer = d.Taxpayer;
  }
}

// Upper and lower case differ: "W" is the domestic and "w" the foreign taxpayer.
TXContext* TContextList::Zoek(const std::string& shortName) {
  for (auto& c : contexts_)
    if (c.ShortName == shortName) return &c;
  return nullptr;
}

// Besides filling the data it clears use count, written flag and merge link, so calling it after
// facts were added would drop their counts.
void TContextList::Vul(const TXParams& params, char cubeLetter, const std::string& contextName,
                       const std::string& eigenFinum, int serial) {
  std::string finum = params.GiveFinum(cubeLetter);
  int partij = params.GiveParty(cubeLetter);
  for (auto& c : contexts_) {
    c.Identifier = !eigenFinum.empty() && EigenFinumContext(c.ShortName) ? eigenFinum : finum;
    c.Party = partij;
    c.StartDate = params.BeginDatum;
    c.EndDate = params.EindDatum;
    c.ContextName = contextName;
    c.CubeLetter = cubeLetter;
    c.Serial = serial;
    c.UseCount = 0;
    c.Written = false;
    c.MergedInto = nullptr;
  }
}
