/*
 * Keeps cost schedules at a fixed number of rows with a total that is recomputed after reading and
 * cleaning, not while rows are edited.
 */
#include "import/solmer/QebKostenLijsten.h"

namespace {

using K = TKostenSpec;
constexpr TQebVeld<K> KostenVelden[] = {
    QebVeld<&K::Waarde>("Waarde"),
    QebVeld<&K::Omsch>("Omsch"),
    QebVeld<&K::EngOmsch>("EngOmsch"),
};

}  // namespace

TQebVelden<TKostenSpec> TKostenSpec::Velden() { return KostenVelden; }
void TKostenSpec::Wis() { QebWisVelden(*this, Velden()); }
bool TKostenSpec::IsLeeg() const { return Waarde == 0 && Omsch.lengte == 0 && EngOmsch.lengte == 0; }
// A description of spaces alone is neither empty nor filled in, so such a row stays in the list.
bool TKostenSpec::IsIngevuld() const { return !QebBlanco(Omsch) || Waarde != 0; }
bool TKostenSpec::Lees(TQebReader& lezer) {
  QebLeesVelden(*this, Velden(), lezer);
  return true;
}

void TKostenLijstCust::BerekenTotaal() {
  Totaal = 0;
  for (int i = 0; i < Count(); ++i) {
    const TKostenSpec& rij = Regel(i);
    if (!rij.IsLeeg() && rij.IsIngevuld()) Totaal += rij.Waarde;
  }
}

void TKostenLijstCust::Opschonen() {
  VerwijderLegeRegels();
  VulAanTot(QebVasteRegels);
  BerekenTotaal();
}

bool TKostenLijstCust::Lees(TQebReader& lezer) {
  VerwijderLegeRegels();
  NieuweRegel();
  // On failure Opschonen is skipped, so Totaal is not recomputed.
  if (!LeesRegels(lezer)) return false;
  Opschonen();
  return true;
}
