// The cost schedules of a corporate-tax return: the fines (TBoeteLijst) and
// the non-deductible costs (TNietAfLijst) on their common base
// TKostenLijstCust, kept at 99 rows with the total of their filled rows.
#pragma once
#include "import/solmer/QebSchemaLijst.h"
#include "import/solmer/QebSchemaVelden.h"

class TKostenLijstCust;

struct TKostenSpec {
  long double Waarde = 0;
  TQebTekst<50> Omsch;
  TQebTekst<50> EngOmsch;
  const TKostenLijstCust* Lijst = nullptr;

  static TQebVelden<TKostenSpec> Velden();
  void Wis();
  // No amount, both descriptions of length 0.
  bool IsLeeg() const;
  // A description that is not blank, or an amount.
  bool IsIngevuld() const;
  bool Lees(TQebReader& lezer);
};

class TKostenLijstCust : public TQebSchemaLijst<TKostenSpec, TQebLijstBasis::KorObjectList> {
 public:
  long double Totaal = 0;  // not stored

  // The sum of Waarde over the rows that are not empty and filled in.
  void BerekenTotaal();
  // The empty rows removed, empty rows appended up to 99, the total computed.
  void Opschonen();
  // n and n rows after the rows already held (the body clears the list
  // first), then Opschonen. False when a row gives false.
  bool Lees(TQebReader& lezer);
};

class TBoeteLijst : public TKostenLijstCust {};
class TNietAfLijst : public TKostenLijstCust {};
