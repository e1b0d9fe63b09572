// The rules of the filing schedule dialog that need no window: the row of the
// current period and the count's lines grouped by month.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/StringList.h"

// The row of the current period for a date ddmmyyyy: 2022 May - August 0,
// September - December 1 - 4; 2023 January - April 5 - 8; -1 otherwise.
int32_t HuidigeInleverRij(const std::string& datum);
// The lines of the count with a total line closing every month group
// ("++++ Totaal ingeleverd in " + month + ": " + count), sorted.
platform::TStringList InleverDetails(const platform::TStringList& regels);
