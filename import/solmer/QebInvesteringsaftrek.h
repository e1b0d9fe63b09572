// The investment deductions of the corporate-tax computation: the small-scale
// (KIA), energy (EIA) and environmental (MIA) deductions of the year per
// region, the deductions carried from earlier years' investments and the
// addition for disinvestments.
#pragma once

class TQebVariabelen;

// Day number of an investment without date.
constexpr int QebGeenInvesteringsdatum = 536870969;

// The three lists cleaned, the shareholders tidied, then the three steps
// below and the totals VpArray[322..324].
void BerekenInvesteringen(TQebVariabelen& set);
// The rows of TIVJList: VpArray[332], [334..336], [338], [339].
void InvesteringenVorigeJaren(TQebVariabelen& set);
// The rows of TInvList into InvestTotal, the row deductions and VpArray[340].
void InvesteringenDitJaar(TQebVariabelen& set);
// The rows of TDesList: VpArray[333] and the deduction added back, [320].
void Desinvesteringen(TQebVariabelen& set);
