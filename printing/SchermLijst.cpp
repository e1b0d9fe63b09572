/*
 * Stores screen output's lines and pages; after GeefPaginaObjectenVrij indexes still hold, but
 * Objects returns nullptr.
 */
#include "printing/SchermLijst.h"

platform::TStringList SchermRegels;
TSchermPaginaLijst SchermPaginas;

int TSchermPaginaLijst::AddObject(const std::string& tekst, std::unique_ptr<TAfdrukProps> props) {
  items_.push_back(Item{tekst, std::move(props)});
  return Count() - 1;
}

void TSchermPaginaLijst::GeefPaginaObjectenVrij() {
  for (Item& item : items_) item.props.reset();
}
