// The four loss set-off schedules of a fiscal unity in a corporate-tax return:
// the losses of subsidiaries set off (TCFDochterList), the parent's losses per
// book year (TCFMoederList), the losses carried back to subsidiaries
// (TCarryBackList) and the interest set off per subsidiary
// (TCarryForwardFeRabList). The computation fills the fields marked not stored.
#pragma once
#include <cstdint>
#include <string>

#include "import/solmer/QebSchemaLijst.h"
#include "import/solmer/QebSchemaVelden.h"

// Rows of a loss list: the list holds its filled rows followed by empty rows
// up to this many.
constexpr int QebVerliesRegels = 10;

struct TCFDochterRec {
  TQebTekst<40> NaamDochter;
  TQebTekst<40> FinrDochter;
  TQebTekst<4> Vraagteken;  // " ? " when the fiscal number fails its check
  TQebTekst<8> Boekjaarbegin;
  TQebTekst<8> boekjaareind;
  long double Verrekening = 0;
  int32_t FoutBoekjaar = 0;  // 0 in order, 1 a date missing, -1 the period does not fit
  long double Resteert = 0;
  int32_t FinrOngeldig = 0;  // not stored

  static TQebVelden<TCFDochterRec> Velden();
  void Wis();
  // FoutBoekjaar does not count.
  bool IsLeeg() const;
  bool HeeftBedrag() const { return Verrekening > 0; }
  bool Lees(TQebReader& lezer);
};

class TCFMoederList;

struct TCFMoederRec {
  TQebTekst<8> Boekjaarbegin;
  TQebTekst<8> boekjaareind;
  long double VerliesDochter = 0;
  long double Verrekening = 0;
  long double Resteert = 0;
  int32_t FoutBoekjaar = 0;
  const TCFMoederList* Lijst = nullptr;

  static TQebVelden<TCFMoederRec> Velden();
  void Wis();
  bool IsLeeg() const;
  bool HeeftBedrag() const { return VerliesDochter > 0; }
  bool Lees(TQebReader& lezer);
};

struct TCarryBackRec {
  TQebTekst<40> NaamDochter;
  TQebTekst<40> FinrDochter;
  TQebTekst<4> Vraagteken;
  long double BelastbaarDochter = 0;
  long double VerliesDochter = 0;
  int32_t FinrOngeldig = 0;  // not stored

  static TQebVelden<TCarryBackRec> Velden();
  void Wis();
  bool IsLeeg() const;
  bool HeeftBedrag() const { return VerliesDochter > 0; }
  bool Lees(TQebReader& lezer);
};

struct TCarryForwardFeRabRec {
  TQebTekst<40> NaamDochter;
  TQebTekst<9> BeginBoekjaar;
  TQebTekst<9> EindeBoekjaar;
  TQebTekst<9> FinrDochter;
  TQebTekst<4> Vraagteken;
  long double VerrekeningRente = 0;
  int32_t FinrOngeldig = 0;      // not stored
  int32_t BoekjaarOngeldig = 0;  // not stored: a date missing or the period does not fit

  static TQebVelden<TCarryForwardFeRabRec> Velden();
  void Wis();
  bool IsLeeg() const;
  bool HeeftBedrag() const { return VerrekeningRente > 0; }
  bool Lees(TQebReader& lezer);
};

// The operations the four lists share.
template <class Rij>
class TQebVerliesLijst : public TQebSchemaLijst<Rij, TQebLijstBasis::ObjectList> {
 public:
  // Empty rows appended up to QebVerliesRegels; more filled rows stay.
  void VulAan() { this->VulAanTot(QebVerliesRegels); }
  // The count shape: the list cleared, n and n rows, exactly as the file has them.
  bool Lees(TQebReader& lezer) {
    this->Clear();
    return this->LeesRegels(lezer);
  }
};

class TCFDochterList : public TQebVerliesLijst<TCFDochterRec> {};

class TCFMoederList : public TQebVerliesLijst<TCFMoederRec> {
 public:
  // Filled by the computation from the return's company data.
  std::string NaamMoeder;
  std::string FinrMoeder;
  bool FinrMoederGeldig = false;
};

class TCarryBackList : public TQebVerliesLijst<TCarryBackRec> {
 public:
  TCarryBackList() { Moederregel.Wis(); }
  // The parent's own row, not among the rows; the computation fills it.
  TCarryBackRec Moederregel;
};

class TCarryForwardFeRabList : public TQebVerliesLijst<TCarryForwardFeRabRec> {};
