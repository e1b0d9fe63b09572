/*
 * Reads the rows of a list from a stream and keeps the list ready for further entry. One field
 * table drives both reading and wiping a row, and TApv::Lees clears the list, reads the rows and
 * then restores the single empty row at the end.
 */
#include "import/solmer/QebAfgezonderdParticulierVermogen.h"

namespace {

// The answers are written as plain texts.
using A = TApvData;
// Foutmelding, LandMarkering and Fout are not in this table, so Wis and Lees do not pass them on.
constexpr TQebVeld<A> ApvVelden[] = {
    QebVeld<&A::NaamApv>("NaamApv"),
    QebVeld<&A::RechtsvormApv>("RechtsvormApv"),
    QebVeld<&A::Landcode>("Landcode"),
    QebVeld<&A::IsOnderneming>("IsOnderneming"),
    QebVeld<&A::activiteitenond>("activiteitenond"),
    QebVeld<&A::IsAandeelhouder>("IsAandeelhouder"),
    QebVeld<&A::HeeftTransacties>("HeeftTransacties"),
    QebVeld<&A::MoestWinstbelastingBetalen>("MoestWinstbelastingBetalen"),
    QebVeld<&A::ActiviteitenEngOnd>("ActiviteitenEngOnd"),
    QebVeld<&A::IsVermogenIngebracht>("IsVermogenIngebracht"),
    QebVeld<&A::RechtsvormEngAPV>("RechtsvormEngAPV"),
};

}  // namespace

TQebVelden<TApvData> TApvData::Velden() { return ApvVelden; }
void TApvData::Wis() { QebWisVelden(*this, Velden()); }
bool TApvData::IsLeeg() const { return QebBlanco(NaamApv) && QebBlanco(Landcode) && QebBlanco(RechtsvormApv); }
bool TApvData::Lees(TQebReader& lezer) {
  QebLeesVelden(*this, Velden(), lezer);
  return true;
}

void TApv::Opschonen() {
  // Removing comes first, so an older closing row does not end up between filled rows.
  VerwijderLegeRegels();
  NieuweRegel();
}

bool TApv::Lees(TQebReader& lezer) {
  Clear();
  LeesRegels(lezer);
  Opschonen();
  return true;
}
