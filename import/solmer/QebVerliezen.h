// The loss steps of the corporate-tax computation: the fiscal unity's
// carry-forward, the carry-back and the subsidiaries' carried-forward interest.
#pragma once
#include <string>

class TQebVariabelen;

// The loss year from begin to end (ddmmyyyy, each cut to 40 characters) does
// not fit: the end before the begin, more than two years apart, ending after
// 2022 or beginning in 2010 or earlier.
bool PeriodeFout(const std::string& begin, const std::string& einde);

// The subsidiaries' and the parent's losses set off against this year's
// profit; VpArray[191] the loss set off.
void VerrekenVerliezenFE(TQebVariabelen& set);
// This year's loss carried back to last year's taxable amount and, in a
// fiscal unity, to the subsidiaries.
void VerrekenVerliesTerug(TQebVariabelen& set);
// The interest of subsidiaries set off under earnings stripping.
void VerrekenRenteDochtersFE(TQebVariabelen& set);
