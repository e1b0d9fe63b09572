// TInnovatiebox: the self-developed intangible assets of a corporate-tax
// return with their costs and benefits (TInnovData), and the threshold
// bookkeeping of the innovation box after the rows. Bereken computes the
// qualifying benefit per asset, the threshold set-off, the optional lump sum
// and the deduction before and after the rate change, into the list and into
// amounts and answers of the variable set that owns it.
#pragma once
#include "import/solmer/QebSchemaLijst.h"
#include "import/solmer/QebSchemaVelden.h"

class TQebVariabelen;

struct TInnovData {
  TQebTekst<255> Omsch;
  TQebTekst<255> OmschEN;
  long double Bedrag = 0;  // 0 after Bereken
  // From above 2018000.
  long double EigenKostenActivumVorigJaar = 0;
  long double EigenKostenActivumDitjaar = 0;
  long double VlkostenVorigjaar = 0;
  long double VlkostenDitjaar = 0;
  long double VoordeelDJActivumSec = 0;
  long double VoordeelDJActivumSecNa1jan = 0;

  // Not stored: set by Bereken.
  long double EigenKostenTotaal = 0;
  long double OverigeKostenTotaal = 0;
  long double KostenTotaal = 0;
  long double KwalificerendeFactor = 0;
  long double KwalVoordeel = 0;
  long double KwalVoordeelNa1jan = 0;
  long double KwalVoordeelTotaal = 0;

  static TQebVelden<TInnovData> Velden();
  void Wis();
  bool Lees(TQebReader& lezer);
  // The costs and benefits made positive, the qualifying factor (own costs
  // x 1.3 over all costs, at most 1, only with other costs) and the
  // qualifying benefits.
  void Bereken();
};

class TInnovatiebox : public TQebSchemaLijst<TInnovData, TQebLijstBasis::KorObjectList> {
 public:
  explicit TInnovatiebox(TQebVariabelen& set) : set_(set) {}

  // Stored after the rows.
  long double SaldoDrempelEB = 0;  // computed
  long double SaldoDrempelVB = 0;
  long double TotVoortbr = 0;  // computed
  long double ExplVerliezen = 0;
  long double OvergDrempelVoegOntv = 0;
  long double VoordeelInnovatie = 0;            // computed
  long double GenotVoordKlDrempel = 0;          // computed
  long double GenotVoordGrDrempel = 0;          // computed
  long double GenotenVoordelen = 0;             // computed
  long double SaldoDrempelVoorVerrekening = 0;  // computed
  long double VoordelenTijdensAanvraagInput = 0;
  long double EerderGeclaimdVoordeel = 0;  // from above 2018000, stored only
  // Not stored.
  long double SaldoNaAanvraag = 0;
  long double VoordeelInnovatieNa = 0;
  long double TotKwalVoordeel = 0;
  long double TotKwalVoordeelNa1jan = 0;
  long double DeelVoorWijziging = 1;
  static TQebVelden<TInnovatiebox> Totalen();

  // The trailer shape after the rows already held (the body clears the list
  // first): n and n rows, the values after them, then Bereken.
  bool Lees(TQebReader& lezer);
  // The whole computation of the box; writes BiljetArray 174, 175, 192 and
  // 194 to 196, 199, 200 and JaNee 134 of the owning set.
  void Bereken();

 private:
  // DeelVoorWijziging by the days of the book year before the rate change.
  void TijdSplitsing();

  TQebVariabelen& set_;
};
