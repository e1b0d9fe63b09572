/*
 * Turns the added cubes into the text of one XBRL instance. Start checks the parameters and fixes
 * the entry-point name and the units, and AddCube links a cube to the builder and its message
 * list. Finish then fills and merges the contexts, lets the cubes build their fact trees and
 * writes the text. Use counts tie these steps together: adding a fact raises its context's count,
 * GebruikUnit raises a unit's, and what stays at zero is left out. The prefixes read back from the
 * written header are the list against which later names are checked.
 */
#include "filing/xbrl/XbrlBase.h"

#include <algorithm>
#include <stdexcept>

#include "filing/xbrl/XbrlCube.h"
#include "filing/xbrl/XbrlTaxData.h"
#include "filing/xbrl/XbrlTekst.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Exceptions.h"
#include "platform/core/NumConv.h"

namespace {

// The entry-point file name that Start stores per return kind; empty for the
// kinds Start refuses.
std::string EntryPointFileVan(int soort, const std::string& dit, const std::string& volg) {
  // Kinds 4 to 8 are named after the following year, kind 18 carries no year and the others use
  // this year: kind 4 with volg 2023 gives bd-rpt-ob-aangifte-2023.xsd. A new kind also needs a
  // case in WriteHeader, which raises an exception for kinds it does not know.
  switch (soort) {
    case 1: return "bd-rpt-vpb-aangifte-" + dit + ".xsd";
    case 2: return "bd-rpt-ihz-aangifte-" + dit + ".xsd";
    case 4: return "bd-rpt-ob-aangifte-" + volg + ".xsd";
    case 5: return "bd-rpt-ob-suppletie-" + volg + ".xsd";
    case 6: return "bd-rpt-icp-opgaaf-" + volg + ".xsd";
    case 7: return "bd-rpt-ihz-verzoekwijzigingva-" + volg + ".xsd";
    case 8: return "bd-rpt-vpb-verzoekwijzigingva-" + volg + ".xsd";
    case 9: return "rpt-bd-ih-sba-" + dit + ".xsd";
    case 10: return "rpt-bd-vpb-sba-" + dit + ".xsd";
    case 11: return "rpt-bd-zvw-sba-" + dit + ".xsd";
    case 13: return "rpt-kvk-fiscaal-publicatiestukken-" + dit + ".xsd";
    case 14: return "rpt-kvk-kleine-rechtspersoon-publicatiestukken-" + dit + ".xsd";
    case 15: return "rpt-bd-ihz-vpb-uitstel-" + dit + ".xsd";
    case 16: return "rpt-bd-ihz-vpb-aanwijsposten-" + dit + ".xsd";
    case 17: return "bd-rpt-tsl-" + dit + ".xsd";
    case 18: return "bd-rpt-uzgb.xsd";
    case 19: return "bd-rpt-ihz-via-" + dit + ".xsd";
    case 20: return "bd-rpt-schenk-aangifte-" + dit + ".xsd";
    case 21: return "bd-rpt-erf-aangifte-" + dit + ".xsd";
    default: return std::string();
  }
}

// Kinds whose contexts carry a scenario with the dimensions.
bool MetScenario(int soort) {
  // Kinds left out here get contexts with only an entity and a period, so their headers need not
  // declare the dimension prefixes.
  switch (soort) {
    case 1: case 2: case 7: case 9: case 10: case 11: case 13: case 14: return true;
    default: return false;
  }
}

// Exactly three capitals: "USD" passes, "usd" and "EURO" do not.
bool IsValutaCode(const std::string& s) {
  return s.size() == 3 && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::string Inspring(int depth) { return std::string(static_cast<size_t>(2 * depth), ' '); }

}  // namespace

TXBuilderCust::~TXBuilderCust() = default;

const TXParams& TXBuilderCust::Params() const {
  if (params_ == nullptr) throw std::logic_error("TXBuilderCust: Start was not called");
  return *params_;
}

bool TXBuilderCust::IsAltValuta(int) const { return false; }

// The result becomes that of AddCube. The cube is already in the list by then, so an override
// returning false does not take it out again.
bool TXBuilderCust::CubeAdded(TTaxData&, const std::string&, int) { return true; }

// Only the addresses of the list and the parameters are kept, so both must outlive Finish.
bool TXBuilderCust::Start(platform::TStringList& uitvoer, TXParams& params) {
  uitvoer_ = &uitvoer;
  params_ = &params;
  instellingen_ = XbrlInstellingen();
  ditJaar_ = Trim(params.DitJaar);
  if (ditJaar_.size() != 4) throw platform::Exception("TXBuilderCust.Start: Foutieve DitJaar " + params.DitJaar);
  volgJaar_ = Trim(params.VolgJaar);
  if (volgJaar_.size() != 4) throw platform::Exception("TXBuilderCust.Start: Foutieve VolgJaar " + params.VolgJaar);
  // Kind 3 is tested before the name lookup, which would otherwise report it as an unknown kind.
  if (params.AangifteSoort == 3)
    throw platform::Exception("TXBuilderCust.Start. Report Loon is nog niet gedefinieerd");
  entryPointFile_ = EntryPointFileVan(params.AangifteSoort, ditJaar_, volgJaar_);
  if (entryPointFile_.empty()) throw platform::Exception("TXBuilderCust.Start: Aangiftesoort onbekend");
  // The context pointers refer to contexts held by the cubes, so both lists have to be emptied
  // together.
  cubes_.clear();
  units_.clear();
  alleContexten_.clear();
  // Units start with a count of zero; registering one here does not yet put it in the instance.
  units_.push_back({"EUR", "iso4217:EUR", 0});
  units_.push_back({"pure", "xbrli:pure", 0});
  std::string valuta = Trim(params.Valuta);
  if (!valuta.empty()) {
    if (!IsValutaCode(valuta)) throw platform::Exception("TXBuilderCust.Start: Foutieve Valuta " + params.Valuta);
    // A currency that is already a unit ("EUR") gets no second unit.
    if (std::none_of(units_.begin(), units_.end(), [&](const TXUnit& u) { return u.Id == valuta; }))
      units_.push_back({valuta, "iso4217:" + valuta, 0});
  }
  return true;
}

bool TXBuilderCust::AddCube(std::unique_ptr<THolder> cube, const std::string& finum, int serial) {
  if (cube == nullptr) throw std::logic_error("TXBuilderCust.AddCube: no cube");
  cube->ZetBuilder(this);
  TTaxData& td = cube->TaxData();
  td.ZetToevoeging(&Meldingen, finum, serial);
  // The reference td survives the move, because only the pointer changes owner and the cube stays
  // where it is.
  cubes_.push_back(std::move(cube));
  return CubeAdded(td, finum, serial);
}

// The reference points into units_ and holds until the next Start rebuilds that list. An
// unregistered id is a programming error, hence logic_error and not a platform::Exception.
TXUnit& TXBuilderCust::GebruikUnit(const std::string& id) {
  for (auto& u : units_)
    if (u.Id == id) {
      ++u.UseCount;
      return u;
    }
  throw std::logic_error("TXBuilderCust: unit " + id + " is not registered");
}

// Trimming also removes the indentation of a line passed on its own; within a text of several
// lines only the outer ends are affected.
void TXBuilderCust::WriteLine(const std::string& tekst) {
  std::string s = Trim(tekst);
  if (!s.empty()) uitvoer_->Add(s);
}

// Has to run before any cube builds: Vul resets the use counts that AddFact raises, and facts need
// contexts that are already filled.
void TXBuilderCust::PrepareContexts() {
  alleContexten_.clear();
  for (auto& cube : cubes_) {
    TTaxData& td = cube->TaxData();
    td.Contexts().Vul(Params(), td.CubeLetter(), td.ContextName(), td.Finum(), td.Serial());
    for (int i = 0; i < td.Contexts().Count(); ++i) alleContexten_.push_back(&td.Contexts()[i]);
  }
  // A context equal to an earlier one refers to the first of its kind.
  for (size_t q = 0; q < alleContexten_.size(); ++q)
    for (size_t p = 0; p < q; ++p)
      if (alleContexten_[p]->MergedInto == nullptr && alleContexten_[p]->ZelfdeInhoud(*alleContexten_[q])) {
        // Only contexts that are not merged themselves are accepted as target, so a link is one
        // step long. Within one cube "3" has the same content as "1" and ends up at "1", or at the
        // equal context of an earlier cube.
        alleContexten_[q]->MergedInto = alleContexten_[p];
        break;
      }
}

bool TXBuilderCust::Finish() {
  if (uitvoer_ == nullptr) throw std::logic_error("TXBuilderCust.Finish: Start was not called");
  PrepareContexts();
  for (auto& cube : cubes_) {
    // A failed Build ends the run before WriteXML, so no declaration or header has been appended
    // yet.
    if (!cube->Build()) return false;
    cube->TaxData().Root().RemoveEmpty();
  }
  return WriteXML();
}

bool TXBuilderCust::WriteHeader() {
  int soort = Params().AangifteSoort;
  switch (soort) {
    case 1: case 2: case 4: case 5: case 6: return Header1();
    case 7:
      // The generation matters for the header of kind 7 alone: 1 selects Header2, 2 and 3 select
      // Header1, any other value raises.
      if (Params().Generatie < 1 || Params().Generatie > 3)
        throw platform::Exception("TXBuilderCust.WriteXML. Onbekend Generatie header");
      return Params().Generatie == 1 ? Header2() : Header1();
    case 8: return Header3();
    case 9: case 10: case 11: return Header5();
    case 13: case 14: return Header4();
    case 15: return Header6();
    case 16: return Header7();
    case 17: return Header8();
    case 18: return Header9();
    case 20: return Header10();
    case 21: return Header11();
    default: throw platform::Exception("TXBuilderCust.WriteXML. Onbekend fAangifteSoort");
  }
}

// Takes a qualified name or a bare prefix with its colon. A name without a colon passes unchecked,
// since it has no prefix to look up.
void TXBuilderCust::ControleerPrefix(const std::string& qname) {
  size_t p = qname.find(':');
  if (p == std::string::npos) return;
  std::string prefix = qname.substr(0, p);
  if (std::find(prefixen_.begin(), prefixen_.end(), prefix) == prefixen_.end())
    throw platform::Exception("TXBuilderCust.WriteXML. Prefix " + prefix + " is niet gedeclareerd (" + qname + ")");
}

bool TXBuilderCust::WriteXML() {
  WriteLine("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
  // The output list may hold earlier text, so the scan for prefixes starts at this run's own
  // header.
  int eersteHeaderRegel = uitvoer_->Count();
  if (!WriteHeader()) return false;
  // The prefixes the header declared; every name written must use one of them.
  prefixen_.assign({"xml"});
  for (int i = eersteHeaderRegel; i < uitvoer_->Count(); ++i) {
    const std::string& regel = (*uitvoer_)[i];
    // One line may hold several declarations. The six characters of "xmlns:" are skipped and the
    // name runs to the equals sign, so xmlns:xbrli="..." yields xbrli; a default namespace has no
    // colon and is not collected.
    for (size_t p = regel.find("xmlns:"); p != std::string::npos; p = regel.find("xmlns:", p + 1)) {
      size_t b = p + 6, e = regel.find('=', b);
      if (e != std::string::npos) prefixen_.push_back(regel.substr(b, e - b));
    }
  }
  ControleerPrefix("xbrli:xbrl");
  WriteContexts();
  platform::TStringList regels;
  // The facts are rendered into a separate list before the units are written. MakeAttribute
  // receives the builder, and a unit counted during that rendering would be missed if WriteUnits
  // had already run.
  WriteFacts(regels);
  WriteUnits();
  // Added directly as one item, past the trimming of WriteLine.
  uitvoer_->Add(regels.Text());
  WriteLine("</xbrli:xbrl>");
  return true;
}

void TXBuilderCust::WriteContexts() {
  int soort = Params().AangifteSoort;
  std::vector<std::string> ids;
  for (TXContext* c : alleContexten_) {
    TXContext& eerste = c->Eerste();
    int som = &eerste == c ? 0 : c->UseCount;
    // Use of a merged context is carried over to the first of its kind. If "1" is unused and "3",
    // merged into it, has 4 facts, "1" is skipped at its own turn and written when the loop
    // reaches "3". Afterwards only zero or not zero matters, so counts are not added up.
    if (som > 0 && eerste.UseCount == 0) eerste.UseCount = som;
    if (eerste.Written || eerste.UseCount == 0) continue;
    eerste.Written = true;
    // Two different contexts under one id would make the instance invalid.
    std::string id = eerste.GetNameStr();
    // Can occur within one cube: GJ and M both have an empty suffix, so they share an id, and they
    // stay unmerged when GJ has a different fiscal number of its own. If both are used, the run
    // stops here.
    if (std::find(ids.begin(), ids.end(), id) != ids.end())
      throw platform::Exception("TXBuilderCust.WriteXML. Context id " + id + " komt dubbel voor");
    ids.push_back(id);
    TContextOpmaak opmaak{instellingen_.SchemeHost, MetScenario(soort), Params().Generatie};
    for (const std::string& p : eerste.Prefixen(opmaak)) ControleerPrefix(p + ":");
    std::vector<std::string> regels = eerste.XmlRegels(opmaak);
    // For kind 8 each line is a list item of its own and loses its indentation in WriteLine. Other
    // kinds get the whole context as one item, with the inner indentation kept.
    if (soort == 8) {
      for (const std::string& r : regels) WriteLine(r);
    } else {
      std::string item;
      for (size_t i = 0; i < regels.size(); ++i) item += (i == 0 ? "" : "\r\n") + regels[i];
      WriteLine(item);
    }
  }
}

void TXBuilderCust::WriteUnits() {
  for (const TXUnit& u : units_) {
    // Skipped before the prefix check, so a header needs to declare iso4217 only when a currency
    // unit is used.
    if (u.UseCount <= 0) continue;
    ControleerPrefix(u.Measure);
    WriteLine("<xbrli:unit id=\"" + XmlTekst(u.Id) + "\">");
    WriteLine("<xbrli:measure>" + XmlTekst(u.Measure) + "</xbrli:measure>");
    WriteLine("</xbrli:unit>");
  }
}

void TXBuilderCust::WriteFacts(platform::TStringList& regels) {
  for (auto& cube : cubes_) {
    TTaxData& td = cube->TaxData();
    td.Root().PrepareKey(Params().KeyMode, td);
    // The root is only a container; its children are the top-level elements. With AllItems off,
    // just the first of them is written.
    for (const auto& kind : td.Root().Children) {
      WriteNode(td, *kind, 0, regels);
      if (!cube->AllItems) break;
    }
  }
}

void TXBuilderCust::WriteNode(TTaxData& td, const TXTree& node, int depth, platform::TStringList& regels) {
  std::string naam = td.GetName(node.ElementId);
  if (naam.empty())
    throw platform::Exception("TXBuilderCust.WriteXML. Onbekend element " + platform::IntToStr(node.ElementId));
  ControleerPrefix(naam);
  // A node without children is written as a fact with attributes and value. One with children is
  // written as a tuple, and the value given to Push does not appear.
  if (node.Children.empty()) {
    regels.Add(Inspring(depth) + "<" + naam + td.MakeAttribute(node, *this) + ">" + XmlTekst(node.Value) + "</" +
               naam + ">");
    return;
  }
  regels.Add(Inspring(depth) + "<" + naam + ">");
  for (const auto& kind : node.Children) WriteNode(td, *kind, depth + 1, regels);
  regels.Add(Inspring(depth) + "</" + naam + ">");
}
