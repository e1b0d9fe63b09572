// The box-3 stage of the VA income-tax computation on the current client Kad:
// assets and debts, the thresholds and tax-free capital, the split of the base
// between client and partner, the yields and the non-resident's reduction.
#pragma once

// Writes B1017, B1155, B1186, B1290 to B1309, B1341 to B1358, B1387 to B1413,
// B1460 to B1467 and the non-resident's box-3 items B1234 to B1292.
void BerekenBox3VaIb();
