// The annual-accounts steps of the corporate-tax computation: the balance
// sheet and profit-and-loss totals, the non-deductible costs, earnings
// stripping, the gifts and the taxable amount.
#pragma once

class TQebVariabelen;

// GwwArray from VpArray and GwwVjArray from VpVjArray.
void BerekenBalansTotalen(TQebVariabelen& set);
void BerekenResultaatTotalen(TQebVariabelen& set);
void BerekenNietAftrekbareKosten(TQebVariabelen& set);
// From equity to the taxable amount BiljetArray[64], with the loss steps.
void BerekenBelastbaarBedrag(TQebVariabelen& set);
// The earnings-stripping limitation and the bank leverage rule.
void BerekenRenteaftrekBeperking(TQebVariabelen& set);
// The gifts deduction, BiljetArray[58..60], [184..187] and [252].
void BerekenGiften(TQebVariabelen& set);
