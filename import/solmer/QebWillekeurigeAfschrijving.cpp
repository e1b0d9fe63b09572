/*
 * Reads, blanks and tidies the assets schedule through one field table, WillekVelden, so that
 * reading and clearing work on the same fields. A list read drops its empty rows, takes the file's
 * rows behind the filled ones and ends in Opschonen, which pads and totals.
 */
#include "import/solmer/QebWillekeurigeAfschrijving.h"

#include "framework/core/StrTypes.h"

namespace {

using W = TWillekAfsc;
constexpr TQebVeld<W> WillekVelden[] = {
    QebVeld<&W::Boekwaarde>("Boekwaarde"),
    QebVeld<&W::Afgeschreven>("Afgeschreven"),
    QebAntwoord<&W::jnIndWillekeurigeAfsch>("jnIndWillekeurigeAfsch", Boven(2010001)),
    QebVeld<&W::Omsch>("Omsch"),
    QebVeld<&W::EngOmsch>("EngOmsch"),
};

}  // namespace

TQebVelden<TWillekAfsc> TWillekAfsc::Velden() { return WillekVelden; }
void TWillekAfsc::Wis() { QebWisVelden(*this, Velden()); }
bool TWillekAfsc::IsLeeg() const {
  return Boekwaarde == 0 && Afgeschreven == 0 && !IsJa(jnIndWillekeurigeAfsch) && Omsch.lengte == 0 &&
         EngOmsch.lengte == 0;
}
bool TWillekAfsc::Lees(TQebReader& lezer) {
  QebLeesVelden(*this, Velden(), lezer);
  return true;
}

void TWillekList::BerekenTotalen() {
  TotaalBoekwaarde = 0;
  TotaalAfgeschreven = 0;
  for (int i = 0; i < Count(); ++i) {
    const TWillekAfsc& rij = Regel(i);
    if (rij.IsLeeg()) continue;
    TotaalBoekwaarde += rij.Boekwaarde;
    TotaalAfgeschreven += rij.Afgeschreven;
  }
}

void TWillekList::Opschonen() {
  // Removing comes first, so the padding ends up behind the filled rows: 3 filled rows get 96
  // empty ones.
  VerwijderLegeRegels();
  VulAanTot(QebVasteRegels);
  BerekenTotalen();
}

bool TWillekList::Lees(TQebReader& lezer) {
  VerwijderLegeRegels();
  // This empty row does not last: after a good read Opschonen removes it before padding.
  NieuweRegel();
  if (!LeesRegels(lezer)) return false;
  Opschonen();
  return true;
}
