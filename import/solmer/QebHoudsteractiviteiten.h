// TModelB: the holding, licence and financing flows of a service entity in a
// corporate-tax return: three rows, the third the first minus the second, and
// three answers after the rows.
#pragma once
#include "import/solmer/QebSchemaLijst.h"
#include "import/solmer/QebSchemaVelden.h"

class TQebVariabelen;

// The JaNee item "Jn_modelBGeldtmaarIsLeeg": the schedule applies though empty.
constexpr int QebJnModelBGeldtMaarIsLeeg = 15;

struct TModelBData {
  long double Houdster = 0;
  long double Licentie = 0;
  long double Financiering = 0;
  long double Overige = 0;
  long double Totaal = 0;

  static TQebVelden<TModelBData> Velden();
  void Wis();
  bool IsLeeg() const;
  // Totaal := the four flows.
  void BerekenTotaal();
  bool Lees(TQebReader& lezer);
};

class TModelB : public TQebSchemaLijst<TModelBData, TQebLijstBasis::ObjectList> {
 public:
  static constexpr int Regels = 3;
  // Three empty rows, the answers empty.
  TModelB();

  // After the rows.
  TQebTekst<1> WerkzaamhedenBinnenConcern;
  TQebTekst<1> BeroepOpVerdrag;
  TQebTekst<1> VereistenAanwezigheid;
  static TQebVelden<TModelB> Antwoorden();

  // One of the first three rows is not empty. Like Bereken it raises the
  // list-index error for a list of fewer than three rows.
  bool HeeftGegevens() const;
  // HeeftGegevens, or the set's answer "Jn_modelBGeldtmaarIsLeeg" is exactly "j".
  bool IsVanToepassing(const TQebVariabelen& set) const;
  // The totals of the first two rows; the third row := the first minus the
  // second, value by value.
  void Bereken();
  // The trailer shape: the rows cleared, n and n rows, the three answers,
  // then Bereken. False when a row gives false.
  bool Lees(TQebReader& lezer);
};
