// The cube bases of the VA corporate-tax message: TXBRL_VACust, whose values
// are not checked (NoVerify) and which writes every top-level item, and
// TVpbVaCust, the cube of letter "G" whose element source is its taxonomy
// tree. The corporate-tax writer (VbVaWriter2022.h) loads the kind's table.
#pragma once
#include "filing/xbrl/XbrlTabelCube.h"

// The VA corporate-tax kind: letter "G", context "vDecl", its 23 records.
extern const TXbrlSoort VbVaXbrlSoort;

using TXBRL_VACust = TXBRL_TabelCust;
using TVpbVaCust = TXbrlSoortCust<VbVaXbrlSoort>;
