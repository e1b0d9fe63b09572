// TXBuilder: the instance builder with the header writers of this edition's
// taxonomy releases: per return kind the root start tag with its namespace
// declarations and the schema reference to the kind's entry point.
// TVbVaBuilder: the builder of the VA corporate-tax message, whose amounts of
// elements 2014-2016 are in the alternative currency.
#pragma once
#include "filing/xbrl/XbrlBase.h"

class TXBuilder : public TXBuilderCust {
 protected:
  bool Header1() override;
  // Raises platform::Exception "Zet de Generatie tot 2 in XParams".
  bool Header2() override;
  bool Header3() override;
  bool Header4() override;
  bool Header5() override;
  bool Header6() override;
  // Kind 16 has no instance text: writes nothing and returns false.
  bool Header7() override;
  bool Header8() override;
  bool Header9() override;
  bool Header10() override;
  bool Header11() override;

 private:
  bool SchrijfHeaderVanSoort();
};

class TVbVaBuilder : public TXBuilder {
 public:
  bool IsAltValuta(int elementId) const override;
};
