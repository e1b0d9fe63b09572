// The VA corporate-tax change request (return kind 8) of one company record:
// its builder parameters and the whole build with the builder whose amounts
// 2014 - 2016 are in the functional currency.
#pragma once
#include "filing/xbrl/VaBerichtBron.h"
#include "filing/xbrl/XBuilder2022.h"
#include "filing/xbrl/XbrlParams.h"
#include "platform/core/StringList.h"

// Kind 8: the fiscal number (NegenCijfers), the VA VPB book year, the years
// "2021" and "2022", and as alternative currency the currency code (text item
// 2004, as ValutaBerichtCode of the currency list gives it) only when the
// functional-currency scheme applies (choice item 5014 "j"). Raises
// platform::Exception for a book-year date that is not ddmmyyyy.
TXParams VaVpbParams(const TKadConstView& record);

// Start, the cube and Finish: true when the instance was appended to uit;
// false when a writer failed (the builder's Meldingen say why). Raises what
// the builder raises (an invalid currency code among them).
bool BouwVaVpbBericht(TVbVaBuilder& builder, TXParams& params, const TVaBerichtBron& bron,
                      platform::TStringList& uit);
