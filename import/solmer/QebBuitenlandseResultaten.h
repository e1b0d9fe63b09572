// The foreign-income schedules of a corporate-tax return: the transition of
// foreign losses (TBuitOvergang), the object exemption of foreign permanent
// establishments (TObjVrij), the controlled foreign entities
// (TBuitControlled) and the low-taxed foreign profits (TBuitLaag). A row takes
// part in its list's totals only when its country code is accepted (TeltMee);
// the country checks upper-case the row's code in place.
#pragma once
#include "import/solmer/QebSchemaLijst.h"
#include "import/solmer/QebSchemaVelden.h"

struct TBuitOvergangData {
  TQebTekst<40> LandCode;
  long double NStalling = 0;  // carried to the next year
  long double Gestald = 0;    // carried in from the previous year

  static TQebVelden<TBuitOvergangData> Velden();
  void Wis();
  bool IsLeeg() const;  // no country code
  // A known code (NLD and empty allowed), not empty, and Gestald not zero.
  bool TeltMee();
  bool Lees(TQebReader& lezer);
};

class TObjVrij;

struct TObjVrijData {
  TQebTekst<40> LandCode;
  long double WinstValuta = 0;
  long double Verliezen = 0;
  long double StakingVerlies = 0;
  long double Vrijstelling = 0;     // computed
  long double CumulatiefWinst = 0;  // computed
  long double Oudewinst1 = 0;
  long double Oudewinst2 = 0;
  long double Oudewinst3 = 0;
  long double Oudewinst4 = 0;
  long double Oudewinst5 = 0;
  TObjVrij* Lijst = nullptr;

  static TQebVelden<TObjVrijData> Velden();
  void Wis();
  // No country code; the profit, losses, exemption, cumulative profit and the
  // fifth earlier profit zero.
  bool IsLeeg() const;
  bool TeltMee();
  // The exemption: profit and cessation loss less the losses up to the
  // profit; the cumulative profit.
  void Bereken();
  bool Lees(TQebReader& lezer);
};

struct TBuitControlledData {
  TQebTekst<40> NaamLichaam;
  TQebTekst<40> LandCode;
  long double ControlledWinstInput = 0;
  long double NegControlledWinstInput = 0;
  long double NegControlledWinstCalc = 0;      // computed
  long double NegControlledWinstStalling = 0;  // computed
  long double SaldoVoordelenControlled = 0;    // computed
  long double BuitBronControlledInput = 0;
  long double BuitBronControlledGestaldInput = 0;
  long double BuitBronControlledTeVerrekenen = 0;        // computed
  long double BuitBronControlledTeVerrekenen23e2ab = 0;  // computed
  long double BuitBronControlledVerrekenbaar = 0;        // stored only
  long double BuitBronControlledStallingTotaal = 0;      // stored only

  static TQebVelden<TBuitControlledData> Velden();
  void Wis();
  bool IsLeeg() const;
  // A low-tax jurisdiction with a result, earlier losses or foreign tax.
  bool TeltMee() const;
  // The set-off of earlier losses, the balance and the creditable tax, at
  // most the balance times bronBreuk.
  void Bereken(long double bronBreuk);
  bool Lees(TQebReader& lezer);
};

struct TBuitLaagData {
  TQebTekst<40> LandCode;
  long double xWinstVal = 0;
  long double xKoers = 0;
  long double WinstEuroOfFV = 0;
  long double NegLaagbelWinst = 0;
  long double OudeBronbelast = 0;
  long double GehevenBelasting = 0;
  TQebTekst<1> GebruikVerrekening;  // from above 2008005, a plain text
  long double Evenredigheidsbedrag = 0;
  long double Verrekeningsbedrag = 0;
  long double TeVerrekenen = 0;
  long double ResteertAanWinst = 0;
  long double NietverrekenbaarLimiet1 = 0;
  long double Stalling = 0;

  static TQebVelden<TBuitLaagData> Velden();
  void Wis();
  bool IsLeeg() const;
  // A known code with one of the four amounts of IsLeeg adding up to not zero.
  bool TeltMee();
  bool Lees(TQebReader& lezer);
};

// What the four lists share: Opschonen, and the count shape after the list's
// own values. A new list holds one empty row.
template <class Rij>
class TQebBuitenlandLijst : public TQebSchemaLijst<Rij, TQebLijstBasis::KorObjectList> {
 public:
  // The empty rows removed, then one empty row appended.
  void Opschonen() {
    this->VerwijderLegeRegels();
    this->NieuweRegel();
  }

 protected:
  // The rows cleared, then n and n rows. False at the first row that fails.
  bool LeesRijen(TQebReader& lezer) {
    this->Clear();
    return this->LeesRegels(lezer);
  }
};

class TBuitOvergang : public TQebBuitenlandLijst<TBuitOvergangData> {
 public:
  TBuitOvergang() { Opschonen(); }
  bool Lees(TQebReader& lezer) { return LeesRijen(lezer); }
  // Last year's row with an amount carried forward becomes a row carried in.
  void NeemRegelOver(const TBuitOvergangData& vorig);
  bool Bereken() { return true; }
};

class TObjVrij : public TQebBuitenlandLijst<TObjVrijData> {
 public:
  TObjVrij() { Opschonen(); }
  long double TotaalVrijstelling = 0;  // not stored
  bool Lees(TQebReader& lezer) { return LeesRijen(lezer); }
  // Every row computed; the exemptions of the rows that count summed.
  bool Bereken();
};

class TBuitControlled : public TQebBuitenlandLijst<TBuitControlledData> {
 public:
  TBuitControlled() { Opschonen(); }
  // Stored before the rows.
  long double TotControlledWinstPosVoordeel = 0;
  long double TotControlledWinstNegVoordeel = 0;
  long double TOTNegControlledWinstCalcEnSend = 0;
  long double TOTSaldoVoordelenControlled = 0;
  long double TOTBuitBronControlledInput = 0;
  long double TOTBuitBronControlledGestaldInput = 0;
  long double TOTBuitBronControlledTeVerrekenen = 0;
  long double TOTBuitBronControlledVerrekenbaar = 0;  // zero after Bereken
  static TQebVelden<TBuitControlled> Totalen();
  // Not stored.
  long double TOTBuitBronControlledTeVerrekenen23e2ab = 0;
  // The credit fraction 0..1, set by the computation before Bereken.
  long double BronBreuk = 0;

  // The header shape: the rows cleared, the eight totals, n and n rows.
  bool Lees(TQebReader& lezer);
  // Every row computed; the rows that count summed.
  bool Bereken();
};

class TBuitLaag : public TQebBuitenlandLijst<TBuitLaagData> {
 public:
  TBuitLaag() { Opschonen(); }
  // Stored before the rows; the last three only read and kept.
  long double TotWinstEuroFuntValLaagBelWinst = 0;
  long double TotNEglaagbelWinst = 0;
  long double TotVoortwLaagBelWinst = 0;
  long double TotBuitenlLaagBelWinstBelasting = 0;
  long double TotEldersBelast = 0;
  long double EldersBelastVrijstMethode = 0;
  long double EldersBelastBronbe = 0;
  long double EldersBelastPasWinst = 0;
  static TQebVelden<TBuitLaag> Totalen();

  // The header shape: the rows cleared, the eight amounts, n and n rows.
  bool Lees(TQebReader& lezer);
  // Nothing of last year's rows is taken over.
  void NeemRegelOver(const TBuitLaagData&) {}
  // The first five amounts summed over the rows that count; the tax credited
  // elsewhere never negative.
  bool Bereken();
};
