// What screen output in list mode delivers to the previews: every output line
// in SchermRegels, and one entry per page in SchermPaginas with the page's
// properties.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/StringList.h"

// The properties of one page of the screen list.
class TAfdrukProps {
 public:
  bool KleinLetter = false;
  int32_t TitelWijdte = 0;
  // Index in SchermRegels of the page's first (top-margin) line.
  int32_t EersteRegel = 0;
  // File name part of the output file; the printer title of the page.
  std::string Bestand;
};

// The page list: a text per entry (the document number) and the page's
// properties, which the list owns.
class TSchermPaginaLijst {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& Strings(int index) const { return items_.at(static_cast<size_t>(index)).tekst; }
  // The page's properties; nullptr for an entry without them.
  TAfdrukProps* Objects(int index) const { return items_.at(static_cast<size_t>(index)).props.get(); }
  int AddObject(const std::string& tekst, std::unique_ptr<TAfdrukProps> props);
  // Releases the page objects; the entries stay.
  void GeefPaginaObjectenVrij();
  void Clear() { items_.clear(); }

 private:
  struct Item {
    std::string tekst;
    std::unique_ptr<TAfdrukProps> props;
  };
  std::vector<Item> items_;
};

extern platform::TStringList SchermRegels;
extern TSchermPaginaLijst SchermPaginas;
