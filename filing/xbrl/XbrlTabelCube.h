// The cube set of the messages whose elements come from a table of their own
// (VA corporate tax, allowances, van declaration, extension request). A kind
// gives its cube letter, context name and taxonomy table (TXbrlSoort) and
// writes its facts; the classes here do the rest:
// - TXBRL_TabelCust: values not checked (NoVerify), every top-level item
//   written, the cube's taxonomy tree as element source (TTaxdataCsv);
// - TXbrlSoortCust<kind>: the kind's cube letter;
// - TXbrlWriterCust<kind>: the kind's table loaded and its context name set.
// The kind's writer derives from TXbrlWriterCust<kind> and implements Build;
// its message is that one cube (BouwTabelBericht).
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "filing/xbrl/TaxoNode.h"
#include "filing/xbrl/XbrlBase.h"
#include "filing/xbrl/XbrlCube.h"
#include "platform/core/StringList.h"

// The element table of one message kind.
struct TXbrlSoort {
  char Letter;                               // the cube letter
  std::string_view ContextNaam;              // the context of its facts
  std::span<const TTaxoRecordCsv> Taxonomie;  // the kind's records, in tree order
};

class TXBRL_TabelCust : public TXBRL_Custom {
 public:
  explicit TXBRL_TabelCust(char letter);

 protected:
  // A TTaxdataCsv over the cube's taxonomy tree.
  void DefineTaxData() override;
};

template <const TXbrlSoort& Soort>
class TXbrlSoortCust : public TXBRL_TabelCust {
 public:
  TXbrlSoortCust() : TXBRL_TabelCust(Soort.Letter) {}
};

template <const TXbrlSoort& Soort>
class TXbrlWriterCust : public TXbrlSoortCust<Soort> {
 public:
  TXbrlWriterCust() { this->LoadTaxonomy(Soort.Taxonomie, static_cast<int>(Soort.Taxonomie.size()) - 1, false); }

 protected:
  void NaAanmaken() override { this->TaxData().SetContextName(std::string(Soort.ContextNaam)); }
};

// Start, the one cube of the writer made from the arguments, and Finish: true
// when the instance was appended to uit; false when Start or a writer failed
// (the builder's Meldingen say why). Raises what the builder raises.
template <class Writer, class... A>
bool BouwTabelBericht(TXBuilderCust& builder, TXParams& params, platform::TStringList& uit, A&&... args) {
  if (!builder.Start(uit, params)) return false;
  builder.AddCube(MaakCube<Writer>(std::forward<A>(args)...), "", -1);
  return builder.Finish();
}
