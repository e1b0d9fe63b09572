// The relief for foreign profits and foreign withholding taxes and the credit
// for controlled foreign companies in the corporate-tax computation. The
// foreign profits are the rows of TBuitOvergang (the amount "Gestald", the
// rest "NStalling"); the withholding taxes the rows of TBuitenBelast, normal
// outside the innovation box and royalties inside it (income
// "SomWinstBuitDitJaar", tax entered "BuitBelIngetikt" + "OudeBelast", tax
// after the country check "TotaleBelast", the non-creditable part carried
// forward as "Stalling2").
#pragma once

class TQebVariabelen;

// The foreign lists recomputed; GwwArray[40] the qualifying foreign profits.
void BuitenlandseWinst(TQebVariabelen& set);
// The foreign profits set off against the taxable amount, smallest first.
void VerrekenBuitenlandseWinst(TQebVariabelen& set);
// The withholding taxes summed per group; GwwArray[57] the Dutch tax burden.
void BuitenlandseBronbelasting(TQebVariabelen& set);
// The credit for foreign taxes, BiljetArray[93], [94], [216], [217], and the
// non-creditable part spread over the rows, the largest first.
void VerrekenElders(TQebVariabelen& set);
// The credit for controlled foreign companies, BiljetArray[97] and [212].
void VerrekenControlled(TQebVariabelen& set);
