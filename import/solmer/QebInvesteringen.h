// The investment schedules of a corporate-tax return: the investments of the
// year (TInvList of TInvRec), the disinvestments (TDesList of TDesRec) and the
// investments of the previous year (TIVJList of TIVJRec). Every row has the
// layout of TInvBaseRec; the rows differ in when they are empty and when they
// count.
#pragma once
#include <cstdint>

#include "import/solmer/QebSchemaLijst.h"
#include "import/solmer/QebSchemaVelden.h"

class TQebVariabelen;

struct TInvBaseRec {
  TInvBaseRec() = default;
  TInvBaseRec(const TInvBaseRec&) = default;
  TInvBaseRec& operator=(const TInvBaseRec&) = default;
  virtual ~TInvBaseRec() = default;

  uint16_t Nummer = 0;  // a word: the low 16 bits of the file's integer
  int32_t WelkBedrijf = 0;
  int32_t Volgnummer = 0;
  int32_t JuldatInvest = 0;
  int32_t JuldatIngebruik = 0;
  TQebTekst<255> Omschr;
  TQebTekst<255> DatumInvest;
  TQebTekst<255> DatumIngebruik;
  TQebTekst<1> InvAftrekkeus;
  TQebTekst<1> xFilmdeswirkeus;
  TQebTekst<1> Antillen;
  // "1", "2", "3" the environmental categories I to III, "4" energy.
  TQebTekst<1> Milieucategorie;
  TQebTekst<79> MiaMeldingsNummer;
  long double InvestBedrag = 0;
  long double Betaald = 0;
  long double PercentInvestAftrek = 0;
  long double PercentMilieuAftrek = 0;
  long double EigenMiEAinvestering = 0;
  long double InvestAftrek = 0;
  long double VoorAftrek = 0;
  long double DitInvestAftrek = 0;
  long double MiaEaMaximaleInvestering = 0;
  long double EnergieAftrek = 0;
  long double MilieuAftrek = 0;
  long double DitMilieuAftrek = 0;
  long double TotAftrek = 0;
  long double DitEnergieAftrek = 0;
  long double DitTotaalAftrek = 0;
  long double VolgAftrek = 0;
  long double NormaalInvestering = 0;
  long double EnergyInvestering = 0;
  long double MilieuInvestering = 0;
  long double MiaEaInvesteringGemaximeerd = 0;
  long double EigenInvestbedrag = 0;
  long double GebruikInvestbedrag = 0;
  long double TotPerc = 0;
  long double AandeelOnderneming = 0;
  long double PercEnergieAftrek = 0;

  // Not stored: set by TInvList::BepaalMilieuEnergieAftrek.
  long double MilieuEnergiePercentage = 0;
  long double MilieuEnergieAftrek = 0;

  static TQebVelden<TInvBaseRec> Velden();
  void Wis();
  // Every stored value empty or zero; JuldatInvest is not looked at.
  virtual bool IsLeeg() const;
  virtual bool TeltMee() const { return false; }
  bool Lees(TQebReader& lezer);
};

struct TInvRec : TInvBaseRec {
  bool Fout = false;  // not stored
  // Not stored: 1 an energy asset, 2 an environmental asset whose report
  // number fails its check; 0 none.
  int32_t Foutmarkering = 0;
  // No description or dates, no investment amount and nothing paid.
  bool IsLeeg() const override;
  // Not empty, described, not faulty and with an investment amount.
  bool TeltMee() const override;
};

struct TDesRec : TInvBaseRec {
  bool IsLeeg() const override;
  // Not empty, described and with an investment amount.
  bool TeltMee() const override;
};

struct TIVJRec : TInvBaseRec {
  bool IsLeeg() const override;
  // Not empty and described.
  bool TeltMee() const override;
};

// An investment row that no list makes.
struct TBijRec : TInvBaseRec {
  bool IsLeeg() const override;
};

template <class Rij>
class TInvBaseList : public TQebSchemaLijst<Rij, TQebLijstBasis::ObjectList> {
 public:
  // A new list holds one empty row.
  TInvBaseList() { this->NieuweRegel(); }
  // The count shape: the list cleared, n and n rows.
  bool Lees(TQebReader& lezer) {
    this->Clear();
    return this->LeesRegels(lezer);
  }
  // The empty rows removed, then one empty row appended.
  void Opschonen() {
    this->VerwijderLegeRegels();
    this->NieuweRegel();
  }
};

class TInvList : public TInvBaseList<TInvRec> {
 public:
  // Per row: Fout for a row that cannot carry an energy or environmental
  // deduction, and the percentage and deduction of its category. The amount
  // is taken into euro by the rate of `set`.
  void BepaalMilieuEnergieAftrek(const TQebVariabelen& set);
};

class TDesList : public TInvBaseList<TDesRec> {};
class TIVJList : public TInvBaseList<TIVJRec> {
 public:
  // Last year's investment (of the year or of earlier years) with deduction
  // left for later years becomes a row of this list, numbered nummer + 1
  // (nummer is then raised); its deduction so far adds last year's. nullptr,
  // and nummer unchanged, for a row without deduction left. Amounts as they
  // were: the carry-over converts the new row.
  TIVJRec* NeemRegelOver(const TInvBaseRec& vorig, int32_t& nummer);
};
