// The cube bases of the VA corporate-tax message: TXBRL_VACust, whose values
// are not checked (NoVerify) and which writes every top-level item, and
// TVpbVaCust, the cube of letter "G" whose element source is its taxonomy
// tree. The corporate-tax writer derives from TVpbVaCust and loads its table.
#pragma once
#include "filing/xbrl/XbrlCube.h"

class TXBRL_VACust : public TXBRL_Custom {
 public:
  explicit TXBRL_VACust(char letter);
};

class TVpbVaCust : public TXBRL_VACust {
 public:
  TVpbVaCust();

 protected:
  // A TTaxdataCsv over the cube's taxonomy tree.
  void DefineTaxData() override;
};
