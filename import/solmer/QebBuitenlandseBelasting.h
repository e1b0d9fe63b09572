// TBuitenBelast: the foreign income per country with the tax withheld on it
// and the part of that tax that may be credited, outside the innovation box
// (ExInnov, a TBuitExInnov) and inside it (Innov, a TBuitInnov). A row of the
// innovation-box list counts only its royalties.
#pragma once
#include <memory>

#include "import/solmer/QebSchemaLijst.h"
#include "import/solmer/QebSchemaVelden.h"

class TBuitVerrekening;

struct TBuitVerrekeningData {
  TQebTekst<40> LandCode;
  long double InkomenDividend = 0;
  long double InkomenInterest = 0;
  long double InkomenRoyalty = 0;
  long double InkomenOverige = 0;
  long double Kosten = 0;
  long double SomWinstBuitDitJaar = 0;  // computed
  long double BuitBelDividend = 0;
  long double BuitBelInterest = 0;
  long double BuitBelRoyalty = 0;
  long double BuitBelOverige = 0;
  long double BuitBelIngetikt = 0;          // computed
  long double BuitBelVerrekenbaar = 0;      // computed
  long double BuitBelNietVerrekenbaar = 0;  // computed
  long double Stalling2 = 0;
  long double VerrekenbaarBelOVerDividend = 0;  // computed
  long double VerrekenbaarBelOVerInterest = 0;  // computed
  long double VerrekenbaarBelOVerRoyalty = 0;   // computed
  long double VerrekenbaarBelOVerOvBruto = 0;   // computed
  long double OudeBelast = 0;
  long double xMaximaalTeVerrekenenLandenMethode = 0;  // stored only
  long double xStalling = 0;                           // stored only
  long double TotaleBelast = 0;                        // computed
  long double Belasting = 0;                           // computed
  long double TotaleWinst = 0;                         // computed
  TQebTekst<1> GebruikLandenCheck;  // "n": the country's rates are not used
  long double PercDividend = 0;     // the rates, in percent, from above 2020000
  long double PercInterest = 0;
  long double PercRoyalty = 0;
  long double PercOverige = 0;
  const TBuitVerrekening* Lijst = nullptr;

  static TQebVelden<TBuitVerrekeningData> Velden();
  void Wis();
  // No country code; costs, profit, earlier tax, the four incomes and the four
  // taxes withheld zero.
  bool IsLeeg() const;
  // The row is in an innovation-box list.
  bool IsInnovatie() const;
  // The code upper-cased in place and checked (NLD and empty allowed).
  bool ControleerLand();
  // A known code with profit, costs or earlier tax.
  bool TeltMee();
  // The part of `tax` within `rate` percent of `income`, rounded half up and at
  // least 0.
  static long double Begrensd(long double rate, long double tax, long double income);
  // The creditable tax per income kind and in total, the profit and the
  // totals of the row.
  void Bereken();
  bool Lees(TQebReader& lezer);
};

class TBuitVerrekening : public TQebSchemaLijst<TBuitVerrekeningData, TQebLijstBasis::KorObjectList> {
 public:
  // A new list holds one empty row.
  TBuitVerrekening() { Opschonen(); }

  long double TotaalBelasting = 0;   // not stored
  long double TotaalOudeBelast = 0;  // not stored

  // The empty rows removed, then one empty row appended.
  void Opschonen();
  // The count shape: the list cleared, n and n rows. False at the first row
  // that fails.
  bool Lees(TQebReader& lezer);
  // Last year's row with tax carried forward becomes a row with that tax as
  // earlier tax.
  void NeemRegelOver(const TBuitVerrekeningData& vorig);
  // Every row computed; the tax and earlier tax of the rows that count summed.
  bool Bereken();
};

class TBuitExInnov : public TBuitVerrekening {};
class TBuitInnov : public TBuitVerrekening {};

class TBuitenBelast {
 public:
  TBuitenBelast();
  TBuitenBelast(const TBuitenBelast&) = delete;
  TBuitenBelast& operator=(const TBuitenBelast&) = delete;

  TBuitVerrekening& ExInnov() { return *exInnov_; }
  TBuitVerrekening& Innov() { return *innov_; }
  const TBuitVerrekening& ExInnov() const { return *exInnov_; }
  const TBuitVerrekening& Innov() const { return *innov_; }

  long double TotaalBelasting = 0;   // not stored
  long double TotaalOudeBelast = 0;  // not stored

  // Both lists computed and their totals added.
  void Bereken();
  // The income outside the box, then inside it.
  bool Lees(TQebReader& lezer);

 private:
  std::unique_ptr<TBuitVerrekening> exInnov_;
  std::unique_ptr<TBuitVerrekening> innov_;
};
