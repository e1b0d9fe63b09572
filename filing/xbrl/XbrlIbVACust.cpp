/*
 * Gives the income-tax cubes their element source and keeps value checking on; a letter outside
 * Letters is refused before the source is created.
 */
#include "filing/xbrl/XbrlIbVACust.h"

#include <memory>
#include <string>

#include "filing/xbrl/VAIB_Custom.h"
#include "platform/core/Exceptions.h"

TXBRL_IBVACust::TXBRL_IBVACust(char letter) : TXBRL_Custom(letter) { NoVerify = false; }

void TXBRL_IBVACust::DefineTaxData() {
  if (Letters.find(Letter()) == std::string_view::npos)
    throw platform::Exception(std::string("TXBRL_IBVACust.DefineTaxData: Cube is onbekend =[") + Letter() + "].");
  ZetTaxData(std::make_unique<TVAIB_Custom>());
}
