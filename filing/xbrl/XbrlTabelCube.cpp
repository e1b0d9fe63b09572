/*
 * Sets the switches of the table-driven cubes and builds their element source from the taxonomy
 * tree.
 */
#include "filing/xbrl/XbrlTabelCube.h"

#include <memory>

#include "filing/xbrl/TaxDataCsv.h"

TXBRL_TabelCust::TXBRL_TabelCust(char letter) : TXBRL_Custom(letter) {
  NoVerify = true;
  AllItems = true;
}

void TXBRL_TabelCust::DefineTaxData() { ZetTaxData(std::make_unique<TTaxdataCsv>(TaxoRoot())); }
