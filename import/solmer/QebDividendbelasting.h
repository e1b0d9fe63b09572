// TDivTaxList: the profit distributions of a corporate-tax return with the
// dividend tax withheld on them.
#pragma once
#include "import/solmer/QebSchemaLijst.h"
#include "import/solmer/QebSchemaVelden.h"

struct TDivTaxRec {
  TQebTekst<255> DatumUitdel;
  TQebTekst<255> DatumAangifte;
  long double Ingehouden = 0;
  long double Uitgedeeld = 0;

  static TQebVelden<TDivTaxRec> Velden();
  void Wis();
  // Both dates blank, both amounts zero.
  bool IsLeeg() const;
  // A date (untrimmed) or a non-zero sum of the amounts.
  bool IsIngevuld() const;
  bool Lees(TQebReader& lezer);
};

class TDivTaxList : public TQebSchemaLijst<TDivTaxRec, TQebLijstBasis::ObjectList> {
 public:
  // A new list holds one empty row.
  TDivTaxList() { NieuweRegel(); }
  // The count shape: the list cleared, n and n rows.
  bool Lees(TQebReader& lezer);
  // The sum of Uitgedeeld over the rows filled in.
  long double TotaalUitgedeeld() const;
};
