// The profit of the ships under the tonnage regime in the corporate-tax
// computation.
#pragma once

class TQebVariabelen;

// Every ship of TModelC computed (daily amount, days, profit by its share);
// VpArray[314] their total, GwwArray[131] 1 when it is not 0.
void BerekenTonnage(TQebVariabelen& set);
