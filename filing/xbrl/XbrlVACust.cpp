/*
 * Switches NoVerify and AllItems on for the VA cubes and gives the letter "G" cube an element
 * source built on TaxoRoot().
 */
#include "filing/xbrl/XbrlVACust.h"

#include <memory>

#include "filing/xbrl/TaxDataCsv.h"

TXBRL_VACust::TXBRL_VACust(char letter) : TXBRL_Custom(letter) {
  NoVerify = true;
  AllItems = true;
}

TVpbVaCust::TVpbVaCust() : TXBRL_VACust('G') {}

void TVpbVaCust::DefineTaxData() { ZetTaxData(std::make_unique<TTaxdataCsv>(TaxoRoot())); }
