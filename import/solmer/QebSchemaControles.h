// The schedule steps of the corporate-tax computation: the participations,
// the shareholders' totals and percentages, the substantial interests and
// directors of form C and the check of the separated private assets. A
// faulty row gets a short text and its error flag.
#pragma once
#include <string>

class TQebVariabelen;

// VpArray[345..354] emptied, the participations recomputed, JaNee[89].
void DeelnemingenBijwerken(TQebVariabelen& set);
// The shareholders list cleaned, their percentages and VpArray[388..400].
void AandeelhoudersBerekenen(TQebVariabelen& set);
// Each shareholder's share of the paid-up capital VpArray[36], two decimals.
void AandelenPercentages(TQebVariabelen& set);
// The substantial interests of form C: BiljetArray[271], [273], [274].
void CBiljetABBerekenen(TQebVariabelen& set);
// The separated private assets checked; JaNee[113..115], GwwArray[132].
void ApvControleren(TQebVariabelen& set);
// The profit of form C, BiljetArray[259..263], and its directors checked.
void CBiljetBerekenen(TQebVariabelen& set);

// The text upper-cased and reduced to digits and capital letters when it is
// a Dutch postal code, else empty.
std::string PostcodeTekens(const std::string& tekst);
