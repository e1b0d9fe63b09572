// TJDeclDJ: the declarant's main cube of the VA income-tax message (letter A,
// context "Decl"): message and person data, the non-resident's answers, the
// partner situation, work and income, business income, the own house, box 2
// and 3, maintenance, deductions, premiums, tax credits and the income taxed
// elsewhere.
#pragma once
#include "filing/xbrl/VaIbCube.h"

class TJDeclDJ : public TVaIbCube {
 public:
  explicit TJDeclDJ(const TVaBerichtBron& bron) : TVaIbCube('A', "Decl", bron) {}

 protected:
  bool SchrijfFeiten() override;

 private:
  bool Bericht();
  bool Buitenland();
  bool Partnersituatie();
  bool Werk();
  bool Winst();
  bool OverigeBedragen();
  bool EigenWoning();
  bool PremiesEnAanmerkelijkBelang();
  bool SparenEnBeleggen();
  bool Alimentatie();
  bool AlimentatieAdres();
  bool Aftrekposten();
  bool PremieGrondslag();
  bool Kortingen();
  bool EldersBelast();
  bool Zorgverzekeringswet();
};
