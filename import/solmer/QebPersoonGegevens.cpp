/*
 * Reads, clears, copies and checks a person's name and address through one table of seven texts.
 * The check result lives in Status, outside that table, and therefore needs its own handling.
 */
#include "import/solmer/QebPersoonGegevens.h"

#include <string>

#include "store/tables/Landcodes.h"

namespace {

using P = TQebPersoon;
constexpr TQebVeld<P> PersoonVelden[] = {
    QebVeld<&P::Naam>("_Naam"),
    QebVeld<&P::Adres>("_Adres"),
    QebVeld<&P::Huisnummer>("_Huisnummer"),
    QebVeld<&P::Huisnummertoevoeging>("_Huisnummertoevoeging"),
    QebVeld<&P::Plaats>("_Plaats"),
    QebVeld<&P::Land>("_Land"),
    QebVeld<&P::Postcode>("_Postcode", Boven(2018000)),
};

}  // namespace

TQebVelden<TQebPersoon> TQebPersoon::Velden() { return PersoonVelden; }

void TQebPersoon::Wis() {
  QebWisVelden(*this, Velden());
  // Not in the table, so it is reset separately.
  Status = QebPersoonNietGecontroleerd;
}

bool TQebPersoon::IsLeeg() const {
  return QebBlanco(Naam) && QebBlanco(Adres) && QebBlanco(Huisnummer) && QebBlanco(Huisnummertoevoeging) &&
         QebBlanco(Plaats) && QebBlanco(Land) && QebBlanco(Postcode);
}

void TQebPersoon::Kopieer(const TQebPersoon& ander) {
  // The assignment below copies Status as well, so the own value is kept aside and put back.
  int32_t status = Status;
  *this = ander;
  Status = status;
}

bool TQebPersoon::Lees(TQebReader& lezer) {
  QebLeesVelden(*this, Velden(), lezer);
  return true;
}

void ControleerPersoon(TQebPersoon& persoon) {
  if (persoon.Naam.lengte == 0) return;
  if (persoon.Adres.lengte == 0 || persoon.Plaats.lengte == 0 || persoon.Land.lengte == 0) {
    persoon.Status = QebPersoonAdresOnvolledig;
    return;
  }
  // A local copy is checked, so the person's own code cannot change.
  std::string land = persoon.Land;
  persoon.Status = ControleerLandcode(land, true, false, true) ? QebPersoonCompleet : QebPersoonLandOnbekend;
}
