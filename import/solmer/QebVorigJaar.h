// The carry-over of last year's corporate-tax return (the previous-year set)
// into this year's starting position (the current-year set): the book year,
// the loss carry-forward, the investments with deduction left, the
// shareholders, the participations still held and a set of single items.
#pragma once
#include <string>

class TQebVariabelen;

// x divided by the conversion factor, rounded half away from zero; x itself
// when the factor is 0.
long double Omrekenen(long double x, long double factor);

// The same day and month a year later, as ddmmyyyy; a six-character ddmmyy
// text is taken as 19yy. Empty for an empty text and for one whose year is
// not four digits.
std::string VolgendJaarDatum(const std::string& datum);

// Last year's set `vorig` carried into `huidig`, amounts converted by
// `factor` (0: as they are); with alleenTeksten only the texts keep the
// book year. Then the computation runs on `huidig`. More than ten parent-loss
// rows with a remaining loss raise the list's index error.
void NeemOver(TQebVariabelen& vorig, TQebVariabelen& huidig, bool alleenTeksten, long double factor);
