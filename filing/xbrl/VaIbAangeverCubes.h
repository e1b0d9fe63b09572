// The declarant's further cubes of the VA income-tax message, each with its
// letter, context and test: the Dutch and world income of a non-resident, the
// residence cubes and the resident's and non-resident's box-3 cubes.
#pragma once
#include "filing/xbrl/VaIbCube.h"

// Letter 1 "DeclNL": a qualifying non-resident (C5030 "j").
class TJDeclNL : public TVaIbCube {
 public:
  explicit TJDeclNL(const TVaBerichtBron& bron) : TVaIbCube('1', "DeclNL", bron) {}
  bool Geschreven() const override;

 protected:
  bool SchrijfFeiten() override;
};

// Letter 2 "DeclWorld": a non-resident with C5030 or C5031 "j".
class TJDeclWorld : public TVaIbCube {
 public:
  explicit TJDeclWorld(const TVaBerichtBron& bron) : TVaIbCube('2', "DeclWorld", bron) {}
  bool Geschreven() const override;

 protected:
  bool SchrijfFeiten() override;
};

// Letter X "DeclNational".
class TJDeclNational : public TVaIbCube {
 public:
  explicit TJDeclNational(const TVaBerichtBron& bron) : TVaIbCube('X', "DeclNational", bron) {}

 protected:
  bool SchrijfFeiten() override;
};

// Letter Y "DeclAbroad" (the class name is spelled so).
class TJDelcAbroad : public TVaIbCube {
 public:
  explicit TJDelcAbroad(const TVaBerichtBron& bron) : TVaIbCube('Y', "DeclAbroad", bron) {}

 protected:
  bool SchrijfFeiten() override;
};

// Letter W "DeclDom": facts only for a resident.
class TJDeclDom : public TVaIbCube {
 public:
  explicit TJDeclDom(const TVaBerichtBron& bron) : TVaIbCube('W', "DeclDom", bron) {}

 protected:
  bool SchrijfFeiten() override;
};

// Letter R "DeclDomesticAbroad": facts only for a resident.
class TJDeclDomAbr : public TVaIbCube {
 public:
  explicit TJDeclDomAbr(const TVaBerichtBron& bron) : TVaIbCube('R', "DeclDomesticAbroad", bron) {}

 protected:
  bool SchrijfFeiten() override;
};

// Letter U "DeclDomesticNL": facts only for a resident.
class TJDeclDomNL : public TVaIbCube {
 public:
  explicit TJDeclDomNL(const TVaBerichtBron& bron) : TVaIbCube('U', "DeclDomesticNL", bron) {}

 protected:
  bool SchrijfFeiten() override;
};

// Letter w "DeclForeigner": facts only for a non-resident.
class TJDeclFor : public TVaIbCube {
 public:
  explicit TJDeclFor(const TVaBerichtBron& bron) : TVaIbCube('w', "DeclForeigner", bron) {}

 protected:
  bool SchrijfFeiten() override;
};

// Letter u "DeclForeignerNL": facts only for a non-resident.
class TJDeclForNL : public TVaIbCube {
 public:
  explicit TJDeclForNL(const TVaBerichtBron& bron) : TVaIbCube('u', "DeclForeignerNL", bron) {}

 protected:
  bool SchrijfFeiten() override;
};
