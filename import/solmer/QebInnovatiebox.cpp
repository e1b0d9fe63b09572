/*
 * Computes the innovation box from the stored assets and threshold amounts. Each asset first works
 * out its own qualifying benefit; the list then adds these up, sets them off against the threshold
 * or replaces them by a lump sum, and splits the outcome over the periods before and after the
 * rate change. Inputs and results are shared with the owning variable set through BiljetArray and
 * JaNee, so the answers and amounts there must be filled in before Bereken runs.
 */
#include "import/solmer/QebInnovatiebox.h"

#include "import/solmer/QebRekenRoutines.h"
#include "import/solmer/QebVariabelen.h"
#include "store/va/VpbTarieven.h"

namespace {

constexpr int32_t KostenVanaf = 2018000;

using D = TInnovData;
// One table drives both Wis and Lees, so a field added here is cleared and read alike. The amounts
// that Bereken derives are left out because they are not in the file.
constexpr TQebVeld<D> InnovVelden[] = {
    QebVeld<&D::Omsch>("Omsch"),
    QebVeld<&D::OmschEN>("OmschEN"),
    QebVeld<&D::Bedrag>("Bedrag"),
    QebVeld<&D::EigenKostenActivumVorigJaar>("EigenKostenActivumVorigJaar", Boven(KostenVanaf)),
    QebVeld<&D::EigenKostenActivumDitjaar>("EigenKostenActivumDitjaar", Boven(KostenVanaf)),
    QebVeld<&D::VlkostenVorigjaar>("VlkostenVorigjaar", Boven(KostenVanaf)),
    QebVeld<&D::VlkostenDitjaar>("VlkostenDitjaar", Boven(KostenVanaf)),
    QebVeld<&D::VoordeelDJActivumSec>("VoordeelDJActivumSec", Boven(KostenVanaf)),
    QebVeld<&D::VoordeelDJActivumSecNa1jan>("VoordeelDJActivumSecNa1jan", Boven(KostenVanaf)),
};

using B = TInnovatiebox;
// Computed totals are in the table too, since the file stores them and they have to be read past;
// Bereken then replaces them.
constexpr TQebVeld<B> BoxVelden[] = {
    QebVeld<&B::SaldoDrempelEB>("SaldoDrempelEB"),
    QebVeld<&B::SaldoDrempelVB>("SaldoDrempelVB"),
    QebVeld<&B::TotVoortbr>("TotVoortbr"),
    QebVeld<&B::ExplVerliezen>("ExplVerliezen"),
    QebVeld<&B::OvergDrempelVoegOntv>("OvergDrempelVoegOntv"),
    QebVeld<&B::VoordeelInnovatie>("VoordeelInnovatie"),
    QebVeld<&B::GenotVoordKlDrempel>("GenotVoordKlDrempel"),
    QebVeld<&B::GenotVoordGrDrempel>("GenotVoordGrDrempel"),
    QebVeld<&B::GenotenVoordelen>("GenotenVoordelen"),
    QebVeld<&B::SaldoDrempelVoorVerrekening>("SaldoDrempelVoorVerrekening"),
    QebVeld<&B::VoordelenTijdensAanvraagInput>("VoordelenTijdensAanvraagInput"),
    QebVeld<&B::EerderGeclaimdVoordeel>("EerderGeclaimdVoordeel", Boven(KostenVanaf)),
};

// The items of the variable set the box reads and sets.
constexpr int JnForfaitInput = 131;       // "Jn_InnovatieBoxforfaitInput"
constexpr int JnForfaitVerzend = 134;     // "Jn_InnovatieBoxforfaitVerzend"
constexpr int JnSamenwerking = 136;       // "Jn_InnovatieBoxSamenwerkingsverband"
constexpr int JnTijdBerekening = 148;     // "Jn_InnovatieboxTijdBerekeningGebrokenBOekjaar"
constexpr int InkomenVoorForfait = 173;   // "b_InkomenVoorInnovatieForfait"
constexpr int NietInAanmerking = 174;     // "B_InnovatieboxNietInAanmerking"
constexpr int MaxInnovatieinkomen = 175;  // "b_maxInnovatieinkomenINFV"
constexpr int Forfait = 192;
constexpr int BovenDrempelSamenwerking = 193;  // "b_VOordelenBovenDrempelSamenwerking"
// Holds the benefit above the threshold at first and is overwritten when the lump sum applies; the
// deduction is taken from whatever it holds last.
constexpr int BovenDrempel = 194;
constexpr int TijdensAanvraag = 195;
constexpr int BinnenDrempel = 196;
constexpr int WeerInAanmerking = 199;   // "B_InnovatieboxWeerInInAanmerking"
constexpr int SaldoNietInAanmerking = 200;  // "B_InnovatieboxSaldoNietInAanmerking"

constexpr long double BoxTarief = 0.09L;

}  // namespace

TQebVelden<TInnovData> TInnovData::Velden() { return InnovVelden; }
void TInnovData::Wis() { QebWisVelden(*this, Velden()); }
bool TInnovData::Lees(TQebReader& lezer) {
  QebLeesVelden(*this, Velden(), lezer);
  return true;
}

void TInnovData::Bereken() {
  Bedrag = 0;
  // A negative input becomes 0 and does not change sign, so it cannot lower the totals below.
  EigenKostenActivumDitjaar = Max0(EigenKostenActivumDitjaar);
  EigenKostenActivumVorigJaar = Max0(EigenKostenActivumVorigJaar);
  VlkostenDitjaar = Max0(VlkostenDitjaar);
  VlkostenVorigjaar = Max0(VlkostenVorigjaar);
  VoordeelDJActivumSec = Max0(VoordeelDJActivumSec);
  VoordeelDJActivumSecNa1jan = Max0(VoordeelDJActivumSecNa1jan);
  EigenKostenTotaal = EigenKostenActivumVorigJaar + EigenKostenActivumDitjaar;
  OverigeKostenTotaal = VlkostenVorigjaar + VlkostenDitjaar;
  KostenTotaal = EigenKostenTotaal + OverigeKostenTotaal;
  KwalificerendeFactor = 1;
  KwalVoordeel = VoordeelDJActivumSec;
  KwalVoordeelNa1jan = VoordeelDJActivumSecNa1jan;
  // Without other costs the factor stays 1 and the benefit is taken whole; the test on the total
  // also prevents a division by zero.
  if (KostenTotaal > 0 && OverigeKostenTotaal > 0) {
    // Own costs 60 and other costs 40 give 60 x 1.3 / 100 = 0.78; with 80 and 20 the result 1.04
    // is cut to 1.
    KwalificerendeFactor = EigenKostenTotaal * 1.3L / KostenTotaal;
    if (KwalificerendeFactor > 1) KwalificerendeFactor = 1;
    // Adding 0.9 before the fraction is dropped rounds up from a fraction of 0.1: 780.78 becomes
    // 781, while 780.05 stays 780.
    KwalVoordeel = QebInt(KwalificerendeFactor * VoordeelDJActivumSec + 0.9L);
    KwalVoordeelNa1jan = QebInt(KwalificerendeFactor * VoordeelDJActivumSecNa1jan + 0.9L);
  }
  KwalVoordeelTotaal = KwalVoordeel + KwalVoordeelNa1jan;
}

TQebVelden<TInnovatiebox> TInnovatiebox::Totalen() { return BoxVelden; }

bool TInnovatiebox::Lees(TQebReader& lezer) {
  if (!LeesRegels(lezer)) return false;
  QebLeesVelden(*this, Totalen(), lezer);
  // The stored totals are recomputed from the rows and the set. That works during a file read
  // because the blocks with JaNee and BiljetArray come before the schedule lists.
  Bereken();
  return true;
}

void TInnovatiebox::TijdSplitsing() {
  DeelVoorWijziging = 1;
  const TQebBoekjaarDagen dagen = BoekjaarDagen(set_);
  // A book year that does not run past the change, or has no length, keeps the share at 1:
  // everything falls before the change.
  if (BoekjaarLooptNaWijziging(set_) && dagen.einde - dagen.begin > 0) {
    // With begin 1000, change 1091 and end 1364 the share is 91 / 364 = 0.25. The cast comes
    // before the division to keep the fraction, and the limits below catch a change date outside
    // the book year.
    DeelVoorWijziging = static_cast<long double>(dagen.wijziging - dagen.begin) / (dagen.einde - dagen.begin);
    if (DeelVoorWijziging < 0) DeelVoorWijziging = 0;
    if (DeelVoorWijziging > 1) DeelVoorWijziging = 1;
  }
}

void TInnovatiebox::Bereken() {
  auto& biljet = set_.BiljetArray;
  auto ja = [this](int item) { return set_.JaNee[item].Str() == "j"; };

  TotVoortbr = 0;
  GenotenVoordelen = 0;
  TotKwalVoordeel = 0;
  TotKwalVoordeelNa1jan = 0;
  for (int i = 0; i < Count(); ++i) {
    TInnovData& activum = Regel(i);
    activum.Bereken();
    TotVoortbr += activum.EigenKostenActivumDitjaar;
    GenotenVoordelen += activum.KwalVoordeelTotaal;
    TotKwalVoordeel += activum.KwalVoordeel;
    TotKwalVoordeelNa1jan += activum.KwalVoordeelNa1jan;
  }
  TotVoortbr = Max0(TotVoortbr);
  GenotenVoordelen = Max0(GenotenVoordelen);
  TotKwalVoordeel = Max0(TotKwalVoordeel);
  TotKwalVoordeelNa1jan = Max0(TotKwalVoordeelNa1jan);

  DeelVoorWijziging = 1;
  // The share follows the benefits per period: 300 before and 100 after give 0.75. Both totals are
  // at least 0 here, so the divisor is positive.
  if (TotKwalVoordeelNa1jan > 0) DeelVoorWijziging = TotKwalVoordeel / (TotKwalVoordeel + TotKwalVoordeelNa1jan);
  // With this answer on "j" the division by days replaces the one by benefits.
  if (ja(JnTijdBerekening)) TijdSplitsing();

  // The threshold: production costs to be earned back first.
  SaldoDrempelVB = Max0(SaldoDrempelVB);
  // With 1000 brought forward, 500 of this year's costs and no losses the balance is 1500. If 200
  // is used during the application and nothing is transferred, 1300 remains; benefits of 1700 then
  // split into 1300 within the threshold and 400 above it.
  const long double saldo = SaldoDrempelVB + TotVoortbr + ExplVerliezen;
  biljet[TijdensAanvraag] = Min(saldo, VoordelenTijdensAanvraagInput);
  SaldoNaAanvraag = saldo - biljet[TijdensAanvraag];
  SaldoDrempelVoorVerrekening = Max0(SaldoNaAanvraag + OvergDrempelVoegOntv);
  GenotVoordKlDrempel = Max0(Min(SaldoDrempelVoorVerrekening, GenotenVoordelen));
  GenotVoordGrDrempel = Max0(GenotenVoordelen - GenotVoordKlDrempel);
  biljet[BinnenDrempel] = GenotVoordKlDrempel;
  biljet[BovenDrempel] = GenotVoordGrDrempel;
  biljet[Forfait] = 0;
  biljet[MaxInnovatieinkomen] = NaarFunctioneel(set_, InnovatieboxMaximum());
  // Emptied on each run, so that a "j" from an earlier lump sum does not stay behind.
  set_.JaNee[JnForfaitVerzend] = "";

  // The lump sum instead of the threshold.
  if (ja(JnForfaitInput) && ExplVerliezen == 0 && biljet[InkomenVoorForfait] > 0) {
    // The lump sum uses up nothing of the threshold, so the closing balance below equals the full
    // balance before set-off.
    biljet[BinnenDrempel] = 0;
    // A quarter of the income, without its fraction and at most the maximum: 80000 gives 20000
    // unless the maximum is lower.
    biljet[Forfait] = Min(biljet[MaxInnovatieinkomen], QebInt(biljet[InkomenVoorForfait] * 0.25L));
    biljet[BovenDrempel] = biljet[Forfait];
    set_.JaNee[JnForfaitVerzend] = "j";
    // In a joint venture the entered amount takes the place of the quarter, under the same
    // maximum; the item Forfait keeps the quarter.
    if (ja(JnSamenwerking)) biljet[BovenDrempel] = Min(biljet[MaxInnovatieinkomen], biljet[BovenDrempelSamenwerking]);
    // The lump sum is not tied to assets, so the benefit-based share does not fit it and the days
    // decide, whatever the answer in JnTijdBerekening.
    TijdSplitsing();
  }

  SaldoDrempelEB = SaldoDrempelVoorVerrekening - biljet[BinnenDrempel];
  const TQebBoekjaarDagen dagen = BoekjaarDagen(set_);
  // The two calls get complementary parts of the same amount: 400 with a share of 0.75 goes in as
  // 300 here and 100 in the next call.
  VoordeelInnovatie = InnovatieboxVoordeel(dagen.begin, dagen.einde, dagen.wijziging, true, BoxTarief,
                                           biljet[BovenDrempel] * DeelVoorWijziging);
  VoordeelInnovatieNa = InnovatieboxVoordeel(dagen.begin, dagen.einde, dagen.wijziging, true, BoxTarief,
                                             biljet[BovenDrempel] * (1 - DeelVoorWijziging));
  biljet[NietInAanmerking] = VoordeelInnovatie + VoordeelInnovatieNa;
  // A negative entry is set to 0 in the set itself, so that the balance below cannot exceed the
  // deduction.
  biljet[WeerInAanmerking] = Max0(biljet[WeerInAanmerking]);
  biljet[SaldoNietInAanmerking] = biljet[NietInAanmerking] - biljet[WeerInAanmerking];
}
