// TWillekList: the schedule of assets depreciated at will in a corporate-tax
// return, kept at 99 rows (its filled rows in file order, then empty rows; more
// filled rows stay) with the totals of its filled rows.
#pragma once
#include "import/solmer/QebSchemaLijst.h"
#include "import/solmer/QebSchemaVelden.h"

class TWillekList;

struct TWillekAfsc {
  long double Boekwaarde = 0;
  long double Afgeschreven = 0;
  TQebTekst<1> jnIndWillekeurigeAfsch;  // arbitrary depreciation applied
  TQebTekst<45> Omsch;
  TQebTekst<45> EngOmsch;
  const TWillekList* Lijst = nullptr;

  static TQebVelden<TWillekAfsc> Velden();
  void Wis();
  // No amount, the answer not yes, both descriptions of length 0.
  bool IsLeeg() const;
  bool Lees(TQebReader& lezer);
};

class TWillekList : public TQebSchemaLijst<TWillekAfsc, TQebLijstBasis::KorObjectList> {
 public:
  // Not stored.
  long double TotaalBoekwaarde = 0;
  long double TotaalAfgeschreven = 0;

  // Both totals over the rows that are not empty.
  void BerekenTotalen();
  // The empty rows removed, empty rows appended up to 99, the totals computed.
  void Opschonen();
  // n and n rows after the rows already held (the body clears the list
  // first), then Opschonen. False when a row gives false.
  bool Lees(TQebReader& lezer);
};
