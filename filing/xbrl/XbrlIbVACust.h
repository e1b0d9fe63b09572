// TXBRL_IBVACust: the base of the fifteen VA income-tax cubes. Its element
// source is the VA income-tax element definitions table (TVAIB_Custom) and
// every value is checked against its data type before it is added.
#pragma once
#include <string_view>

#include "filing/xbrl/XbrlCube.h"

class TXBRL_IBVACust : public TXBRL_Custom {
 public:
  // The letters a VA income-tax cube may have.
  static constexpr std::string_view Letters = "AC1234XYRrTtUuVvWw";

  explicit TXBRL_IBVACust(char letter);

 protected:
  // Creates a TVAIB_Custom; raises platform::Exception
  // "TXBRL_IBVACust.DefineTaxData: Cube is onbekend =[" + letter + "]." for a
  // letter outside Letters.
  void DefineTaxData() override;
};
