/*
 * Reads the rows of distributions through one field table, which also drives the clearing, and
 * sums the distributed amounts of the rows that count as filled in.
 */
#include "import/solmer/QebDividendbelasting.h"

namespace {

using R = TDivTaxRec;
constexpr TQebVeld<R> DivTaxVelden[] = {
    QebVeld<&R::DatumUitdel>("DatumUitdel"),
    QebVeld<&R::DatumAangifte>("DatumAangifte"),
    QebVeld<&R::Ingehouden>("Ingehouden"),
    QebVeld<&R::Uitgedeeld>("Uitgedeeld"),
};

}  // namespace

TQebVelden<TDivTaxRec> TDivTaxRec::Velden() { return DivTaxVelden; }
void TDivTaxRec::Wis() { QebWisVelden(*this, Velden()); }
bool TDivTaxRec::IsLeeg() const {
  return QebBlanco(DatumUitdel) && QebBlanco(DatumAangifte) && Ingehouden == 0 && Uitgedeeld == 0;
}
bool TDivTaxRec::IsIngevuld() const {
  return DatumUitdel.lengte + DatumAangifte.lengte > 0 || Ingehouden + Uitgedeeld != 0;
}
bool TDivTaxRec::Lees(TQebReader& lezer) {
  QebLeesVelden(*this, Velden(), lezer);
  return true;
}

// Clear also drops the empty row that a new list starts with.
bool TDivTaxList::Lees(TQebReader& lezer) {
  Clear();
  return LeesRegels(lezer);
}

// A row without a date counts too, as long as its two amounts do not add up to zero.
long double TDivTaxList::TotaalUitgedeeld() const {
  long double totaal = 0;
  for (int i = 0; i < Count(); ++i)
    if (Regel(i).IsIngevuld()) totaal += Regel(i).Uitgedeeld;
  return totaal;
}
