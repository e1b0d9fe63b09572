// The fiscal partner's cubes of the VA income-tax message, added when the
// partner's fiscal number is known; each has its own test.
#pragma once
#include "filing/xbrl/VaIbCube.h"

// Letter C "Partner": the client has a partner (HeeftPartner).
class TJPartDJ : public TVaIbCube {
 public:
  explicit TJPartDJ(const TVaBerichtBron& bron) : TVaIbCube('C', "Partner", bron) {}
  bool Geschreven() const override;

 protected:
  bool SchrijfFeiten() override;
};

// Letter 3 "partnerNL": a qualifying non-resident (C5030 "j") with a qualifying partner.
class TJPartNL : public TVaIbCube {
 public:
  explicit TJPartNL(const TVaBerichtBron& bron) : TVaIbCube('3', "partnerNL", bron) {}
  bool Geschreven() const override;

 protected:
  bool SchrijfFeiten() override;
};

// Letter 4 "PartnerWorld": as TJPartNL.
class TJPartWorld : public TVaIbCube {
 public:
  explicit TJPartWorld(const TVaBerichtBron& bron) : TVaIbCube('4', "PartnerWorld", bron) {}
  bool Geschreven() const override;

 protected:
  bool SchrijfFeiten() override;
};

// Letter t "partnerForeign": facts only for a qualifying partner.
class TJPartFor : public TVaIbCube {
 public:
  explicit TJPartFor(const TVaBerichtBron& bron) : TVaIbCube('t', "partnerForeign", bron) {}

 protected:
  bool SchrijfFeiten() override;
};

// Letter v "partnerForeignNL": facts only for a non-resident with a qualifying partner.
class TJPartForNL : public TVaIbCube {
 public:
  explicit TJPartForNL(const TVaBerichtBron& bron) : TVaIbCube('v', "partnerForeignNL", bron) {}

 protected:
  bool SchrijfFeiten() override;
};
