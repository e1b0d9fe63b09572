/*
 * Keeps three rows of flows in which the third is derived: Bereken totals the first two and
 * overwrites the third with their difference. Lees ends with Bereken, so totals and differences
 * stored in a file never survive the reading. After changing a flow a caller must run Bereken
 * again, as nothing else updates the totals.
 */
#include "import/solmer/QebHoudsteractiviteiten.h"

#include "import/solmer/QebVariabelen.h"

namespace {

using R = TModelBData;
constexpr TQebVeld<R> StroomVelden[] = {
    QebVeld<&R::Houdster>("Houdster"), QebVeld<&R::Licentie>("Licentie"),
    QebVeld<&R::Financiering>("Financiering"), QebVeld<&R::Overige>("Overige"),
    QebVeld<&R::Totaal>("Totaal"),
};

using B = TModelB;
constexpr TQebVeld<B> ModelBAntwoorden[] = {
    QebAntwoord<&B::WerkzaamhedenBinnenConcern>("WerkzaamhedenBinnenConcern"),
    QebAntwoord<&B::BeroepOpVerdrag>("BeroepOpVerdrag"),
    QebAntwoord<&B::VereistenAanwezigheid>("VereistenAanwezigheid"),
};

}  // namespace

TQebVelden<TModelBData> TModelBData::Velden() { return StroomVelden; }
void TModelBData::Wis() { QebWisVelden(*this, Velden()); }
bool TModelBData::IsLeeg() const {
  return Houdster == 0 && Licentie == 0 && Financiering == 0 && Overige == 0 && Totaal == 0;
}
void TModelBData::BerekenTotaal() { Totaal = Houdster + Licentie + Financiering + Overige; }
bool TModelBData::Lees(TQebReader& lezer) {
  Wis();
  QebLeesVelden(*this, Velden(), lezer);
  return true;
}

TModelB::TModelB() {
  for (int i = 0; i < Regels; ++i) NieuweRegel();
}

TQebVelden<TModelB> TModelB::Antwoorden() { return ModelBAntwoorden; }

bool TModelB::HeeftGegevens() const {
  // Fetched before the test, so that a list of fewer than three rows raises even when its first
  // row holds data.
  const TModelBData& derde = Regel(2);
  return !Regel(0).IsLeeg() || !Regel(1).IsLeeg() || !derde.IsLeeg();
}

bool TModelB::IsVanToepassing(const TQebVariabelen& set) const {
  return HeeftGegevens() || set.JaNee[QebJnModelBGeldtMaarIsLeeg].Str() == "j";
}

void TModelB::Bereken() {
  TModelBData& verschil = Regel(2);
  TModelBData& eerste = Regel(0);
  TModelBData& tweede = Regel(1);
  verschil.Wis();
  // Both totals must be fresh before the subtraction: flows adding up to 500 and 300 give a third
  // Totaal of 200.
  eerste.BerekenTotaal();
  tweede.BerekenTotaal();
  verschil.Houdster = eerste.Houdster - tweede.Houdster;
  verschil.Licentie = eerste.Licentie - tweede.Licentie;
  verschil.Financiering = eerste.Financiering - tweede.Financiering;
  verschil.Overige = eerste.Overige - tweede.Overige;
  verschil.Totaal = eerste.Totaal - tweede.Totaal;
}

bool TModelB::Lees(TQebReader& lezer) {
  // Removes the three rows of the constructor. The file then decides the number of rows, and with
  // fewer than three Bereken raises.
  Clear();
  if (!LeesRegels(lezer)) return false;
  QebLeesVelden(*this, Antwoorden(), lezer);
  Bereken();
  return true;
}
