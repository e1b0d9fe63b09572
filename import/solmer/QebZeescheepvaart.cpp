/*
 * Reads the ships under the tonnage regime and their list header with two field tables, in which
 * an entry can be bound to a range of file versions. TModelC::Lees empties the list, reads the
 * header, then the rows, and lets Opschonen restore the single empty row at the end.
 */
#include "import/solmer/QebZeescheepvaart.h"

namespace {

using S = TModCData;
constexpr TQebVeld<S> SchipVelden[] = {
    QebVeld<&S::NaamSchip>("NaamSchip"),
    QebVeld<&S::Tonnage>("Tonnage"),
    QebVeld<&S::PercDeelname>("PercDeelname"),
    QebVeld<&S::Periode>("Periode"),
    QebVeld<&S::Tarief>("Tarief"),
    QebVeld<&S::Winst>("Winst"),
    QebVeld<&S::AantalDagen>("AantalDagen"),
    QebVeld<&S::Indic>("Indic"),
    QebVeld<&S::Landcode>("Landcode", Boven(2021000)),
};

// Stored in binary form only: the names are those of the fields.
constexpr TQebPoort MetKop = Boven(2007001);
// Fields behind this gate have an upper version bound as well; those behind MetKop have just the
// lower one and stay in newer files.
constexpr TQebPoort OudeKop = Boven(2007001).Onder(2010002);
using C = TModelC;
constexpr TQebVeld<C> ModelCKop[] = {
    QebVeld<&C::JnModelC>("JnModelC", MetKop),         QebVeld<&C::OudAntwoord>("OudAntwoord", OudeKop),
    QebVeld<&C::OudBedrag1>("OudBedrag1", OudeKop),    QebVeld<&C::OudBedrag2>("OudBedrag2", OudeKop),
    QebVeld<&C::TotaalWinst>("TotaalWinst", MetKop),   QebVeld<&C::ExtraBedrag1>("ExtraBedrag1", MetKop),
    QebVeld<&C::ExtraBedrag2>("ExtraBedrag2", MetKop), QebVeld<&C::ExtraBedrag3>("ExtraBedrag3", MetKop),
    QebVeld<&C::ExtraBedrag4>("ExtraBedrag4", MetKop),
};

}  // namespace

TQebVelden<TModCData> TModCData::Velden() { return SchipVelden; }
void TModCData::Wis() { QebWisVelden(*this, Velden()); }
bool TModCData::IsLeeg() const {
  return QebBlanco(NaamSchip) && QebBlanco(Landcode) && QebBlanco(Periode) && Tonnage == 0 && PercDeelname == 0;
}
bool TModCData::Lees(TQebReader& lezer) {
  QebLeesVelden(*this, Velden(), lezer);
  return true;
}

TQebVelden<TModelC> TModelC::KopVelden() { return ModelCKop; }

void TModelC::Opschonen() {
  VerwijderLegeRegels();
  NieuweRegel();
}

bool TModelC::Lees(TQebReader& lezer) {
  // A second read replaces the ships of the first; Opschonen by itself would keep them.
  Clear();
  QebLeesVelden(*this, KopVelden(), lezer);
  LeesRegels(lezer);
  Opschonen();
  return true;
}
