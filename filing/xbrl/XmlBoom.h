// The XML viewer's content without its window: the rows of an XML document's
// elements (name or XBRL label, value, context and unit), the search index
// and search, the paths and the copy texts of a row.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/StringList.h"
#include "platform/core/XmlDom.h"

struct TXmlRij {
  std::string Naam;  // displayed: the node name, or in XBRL mode its label
  std::string Waarde;
  std::string ContextId, Unit;  // XBRL mode only
  int Ouder = -1;               // row index of the parent, -1 at the top
  int Niveau = 1;               // 1 for a top-level row
  std::vector<int> Kinderen;
};

struct TXmlZoekOpties {
  bool Omhoog = false;
  bool HeelWoord = false;
  bool GelijkLettertypen = false;  // compare as typed, else lower-cased
};

class TXmlBoom {
 public:
  bool XBRL = false;

  // Rows deeper than this are not shown: the walk (and the copy) recurse per level.
  static constexpr int MaxNiveau = 256;

  // Parses the lines and fills the rows from the document element's children.
  // Invalid XML, or elements nested deeper than MaxNiveau: reported as "Fout
  // in ShowXML:" and false; a failed walk: reported as "Fout in ParseXMLNode:"
  // and false. `bijRij` runs for each row
  // as it is added (the window adds its tree row there).
  bool Lees(const platform::TStringList& regels, const std::function<void(int rij)>& bijRij = {});
  // One step of the walk: the element children of `knoop` under row `ouder`.
  bool ParseXMLNode(const platform::TDOMNode& knoop, int ouder, const std::function<void(int rij)>& bijRij);
  void Leeg();

  int Aantal() const { return static_cast<int>(rijen_.size()); }
  const TXmlRij& Rij(int i) const { return rijen_.at(static_cast<size_t>(i)); }
  // Rows in parse order are rows in depth-first order.
  const std::vector<TXmlRij>& Rijen() const { return rijen_; }
  // Name, " ~ " and value of each row, in row order.
  const std::vector<std::string>& ZoekIndex() const { return zoekIndex_; }

  // "/" + name for every level from the top row down to the row.
  std::string Pad(int rij) const;
  // "position/count Niveau:level", the position counted from 0.
  std::string Positie(int rij) const;
  // A row's own value without children; for a row with children the subtree
  // as XML (declaration, two blanks a level, CR LF between lines).
  std::string KopieWaarde(int rij) const;
  // The first row after (or before, with Omhoog) `vanaf` whose index entry
  // contains the trimmed text; -1 when none or nothing to search.
  int Zoek(const std::string& tekst, int vanaf, const TXmlZoekOpties& opties) const;

 private:
  void KopieRegels(int rij, int diepte, std::vector<std::string>& regels) const;
  std::vector<TXmlRij> rijen_;
  std::vector<std::string> zoekIndex_;
};
