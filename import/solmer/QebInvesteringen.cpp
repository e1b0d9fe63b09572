/*
 * Reading, clearing and the base empty test of an investment row all run over one table of its
 * stored members. The row types replace that empty test with shorter ones and decide when a row
 * counts. The list of the year then judges rows by deduction amounts that must already be in them,
 * and the previous-year list takes over rows that still have deduction left.
 */
#include "import/solmer/QebInvesteringen.h"

#include <algorithm>
#include <limits>

#include "import/solmer/QebRekenRoutines.h"
#include "store/va/Investeringsaftrek.h"

namespace {

using R = TInvBaseRec;
// MilieuEnergiePercentage, MilieuEnergieAftrek, Fout and Foutmarkering are not in this table, so
// Wis leaves them as they are.
constexpr TQebVeld<R> InvVelden[] = {
    QebVeld<&R::Nummer>("Nummer"),
    QebVeld<&R::WelkBedrijf>("WelkBedrijf"),
    QebVeld<&R::Volgnummer>("Volgnummer"),
    QebVeld<&R::JuldatInvest>("JuldatInvest"),
    QebVeld<&R::JuldatIngebruik>("JuldatIngebruik"),
    QebVeld<&R::Omschr>("Omschr"),
    QebVeld<&R::DatumInvest>("DatumInvest"),
    QebVeld<&R::DatumIngebruik>("DatumIngebruik"),
    QebVeld<&R::InvAftrekkeus>("InvAftrekkeus"),
    QebVeld<&R::xFilmdeswirkeus>("xFilmdeswirkeus"),
    QebVeld<&R::Antillen>("Antillen"),
    QebVeld<&R::Milieucategorie>("Milieucategorie"),
    QebVeld<&R::MiaMeldingsNummer>("MiaMeldingsNummer"),
    QebVeld<&R::InvestBedrag>("InvestBedrag"),
    QebVeld<&R::Betaald>("Betaald"),
    QebVeld<&R::PercentInvestAftrek>("PercentInvestAftrek"),
    QebVeld<&R::PercentMilieuAftrek>("PercentMilieuAftrek"),
    QebVeld<&R::EigenMiEAinvestering>("EigenMiEAinvestering"),
    QebVeld<&R::InvestAftrek>("InvestAftrek"),
    QebVeld<&R::VoorAftrek>("VoorAftrek"),
    QebVeld<&R::DitInvestAftrek>("DitInvestAftrek"),
    QebVeld<&R::MiaEaMaximaleInvestering>("MiaEaMaximaleInvestering"),
    QebVeld<&R::EnergieAftrek>("EnergieAftrek"),
    QebVeld<&R::MilieuAftrek>("MilieuAftrek"),
    QebVeld<&R::DitMilieuAftrek>("DitMilieuAftrek"),
    QebVeld<&R::TotAftrek>("TotAftrek"),
    QebVeld<&R::DitEnergieAftrek>("DitEnergieAftrek"),
    QebVeld<&R::DitTotaalAftrek>("DitTotaalAftrek"),
    QebVeld<&R::VolgAftrek>("VolgAftrek"),
    QebVeld<&R::NormaalInvestering>("NormaalInvestering"),
    QebVeld<&R::EnergyInvestering>("EnergyInvestering"),
    QebVeld<&R::MilieuInvestering>("MilieuInvestering"),
    QebVeld<&R::MiaEaInvesteringGemaximeerd>("MiaEaInvesteringGemaximeerd"),
    QebVeld<&R::EigenInvestbedrag>("EigenInvestbedrag"),
    QebVeld<&R::GebruikInvestbedrag>("GebruikInvestbedrag"),
    QebVeld<&R::TotPerc>("TotPerc"),
    QebVeld<&R::AandeelOnderneming>("AandeelOnderneming"),
    QebVeld<&R::PercEnergieAftrek>("PercEnergieAftrek"),
};

}  // namespace

TQebVelden<TInvBaseRec> TInvBaseRec::Velden() { return InvVelden; }
void TInvBaseRec::Wis() { QebWisVelden(*this, Velden()); }
// JuldatInvest is exempt because the computation gives a row without date the nonzero
// QebGeenInvesteringsdatum, which would make an otherwise blank row look filled.
bool TInvBaseRec::IsLeeg() const { return QebVeldenLeeg(*this, Velden(), {"JuldatInvest"}); }
bool TInvBaseRec::Lees(TQebReader& lezer) {
  QebLeesVelden(*this, Velden(), lezer);
  return true;
}

// A row with nothing but, say, a Milieucategorie still counts as empty, so Opschonen removes it.
bool TInvRec::IsLeeg() const {
  return Omschr.lengte == 0 && DatumInvest.lengte == 0 && DatumIngebruik.lengte == 0 && InvestBedrag == 0 &&
         Betaald == 0;
}
bool TInvRec::TeltMee() const { return !IsLeeg() && Omschr.lengte > 0 && !Fout && InvestBedrag != 0; }

bool TDesRec::IsLeeg() const {
  return Omschr.lengte == 0 && DatumInvest.lengte == 0 && xFilmdeswirkeus.lengte == 0 && Volgnummer == 0 &&
         InvestBedrag == 0 && InvestAftrek == 0 && TotPerc == 0 && VoorAftrek == 0 && Betaald == 0 &&
         VolgAftrek == 0;
}
bool TDesRec::TeltMee() const { return !IsLeeg() && Omschr.lengte > 0 && InvestBedrag != 0; }

bool TIVJRec::IsLeeg() const {
  return Omschr.lengte == 0 && DatumInvest.lengte == 0 && DatumIngebruik.lengte == 0 && Betaald == 0 &&
         TotAftrek == 0 && VoorAftrek == 0;
}
bool TIVJRec::TeltMee() const { return !IsLeeg() && Omschr.lengte > 0; }

bool TBijRec::IsLeeg() const {
  return Omschr.lengte == 0 && DatumInvest.lengte == 0 && Volgnummer == 0 && InvestBedrag == 0 &&
         PercentInvestAftrek == 0 && InvestAftrek == 0 && VoorAftrek == 0;
}

void TInvList::BepaalMilieuEnergieAftrek(const TQebVariabelen& set) {
  for (int i = 0; i < Count(); ++i) {
    TInvRec& rij = Regel(i);
    // Cleared before TeltMee, which rejects a row with Fout set; otherwise a fault from an earlier
    // run would never go away.
    rij.Fout = false;
    if (!rij.TeltMee()) rij.Fout = true;
    // The euro amount cut to a whole number; one beyond 32 bits meets any minimum.
    const long double euro = QebInt(NaarEuro(set, rij.InvestBedrag));
    // Clamped before the cast, because converting a floating value outside the range of int32_t is
    // undefined.
    const auto bedrag = static_cast<int32_t>(std::clamp<long double>(
        euro, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    if (!VoldoetAanMinimumInvestering(0, bedrag, false)) rij.Fout = true;
    // Uses the deductions as the row holds them, so InvesteringenDitJaar has to run first when
    // amounts have changed.
    if (rij.EnergieAftrek + rij.MilieuAftrek == 0) rij.Fout = true;
    rij.MilieuEnergiePercentage = 0;
    rij.MilieuEnergieAftrek = 0;
    // Filled for faulty rows too: category 4 takes the energy pair, an environmental category the
    // environmental pair, and other rows keep zero.
    if (rij.Milieucategorie.Str() == "4") {
      rij.MilieuEnergiePercentage = rij.PercEnergieAftrek;
      rij.MilieuEnergieAftrek = rij.EnergieAftrek;
    } else if (IsMiaCategorie(rij.Milieucategorie.Str())) {
      rij.MilieuEnergiePercentage = rij.PercentMilieuAftrek;
      rij.MilieuEnergieAftrek = rij.MilieuAftrek;
    }
  }
}

TIVJRec* TIVJList::NeemRegelOver(const TInvBaseRec& vorig, int32_t& nummer) {
  if (!(vorig.VolgAftrek > 0)) return nullptr;
  ++nummer;
  TIVJRec& rij = NieuweRegel();
  // The row number keeps the low 16 bits, so 65536 is stored as 0 while nummer itself counts on.
  rij.Nummer = static_cast<uint16_t>(nummer);
  rij.Omschr = vorig.Omschr;
  rij.TotAftrek = vorig.TotAftrek;
  rij.Antillen = vorig.Antillen;
  rij.DatumInvest = vorig.DatumInvest;
  rij.VolgAftrek = vorig.VolgAftrek;
  // With TotAftrek 1000, VoorAftrek 200 and DitTotaalAftrek 300 the new row starts at 500, and
  // InvesteringenVorigeJaren then finds 1000 - 500 = 500 left.
  rij.VoorAftrek = vorig.VoorAftrek + vorig.DitTotaalAftrek;
  return &rij;
}
