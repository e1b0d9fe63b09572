// The one entry of the VA computations on the current client Kad: the
// corporate-tax computation for a company, the income-tax computation for
// every other client, each writing its results into the record.
#pragma once

// Day number of the return's sending date, fiscal numbers in nine digits, the
// extension status, then BerekenVaVpb for client type "v" and BerekenVaIb for
// every other type. Reads no file and shows nothing; an arithmetic error
// (platform::ERangeError, EInvalidOp) reaches the caller, whose boundary
// reports it.
void BerekenVa();

// The income-tax computation of Kad: ages, residence and partner answers,
// income of boxes 1 to 3, taxes, premiums, rate adjustment, relief for income
// taxed abroad, credits, the increase for the lower-earning partner, the
// healthcare-insurance contribution and the amount to be assessed. Every item
// it derives is written on every run, so a run depends only on the inputs.
void BerekenVaIb();
