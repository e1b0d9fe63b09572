// TVaIbCube: the base of the fifteen cubes of the VA income-tax message. A cube
// has its letter and context name, reads one client record of its message
// source and writes its facts by element name with the typed writers; its own
// test says whether it writes anything at all.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "filing/xbrl/VaBerichtBron.h"
#include "filing/xbrl/VaIbWereldcijfers.h"
#include "filing/xbrl/XbrlIbVACust.h"

class TVaIbCube : public TXBRL_IBVACust {
 public:
  // The source stays the caller's and must outlive the cube.
  TVaIbCube(char letter, std::string contextNaam, const TVaBerichtBron& bron);

  // Whether the cube writes facts for its record; a cube that does not
  // succeeds without writing.
  virtual bool Geschreven() const { return true; }
  // The cube's facts in one pass over element 0 (Push and Pull of 0 do nothing).
  bool Build() final;

 protected:
  // The facts in writing order; false at the first writer that failed.
  virtual bool SchrijfFeiten() = 0;
  void NaAanmaken() override;

  // The record's items and answers.
  const TKadConstView& R() const { return bron_.Record; }
  const TVaBerichtBron& Bron() const { return bron_; }
  int32_t B(int32_t item) const { return R().VaIbBedrag(item); }
  std::string C(int32_t item) const { return R().VaKeuze(item); }
  bool Ja(int32_t item) const { return C(item) == "j"; }
  // VA IB text item 2001 - 2010, 3001 - 3105 or 4001 - 4010.
  std::string T(int32_t item) const;
  bool Buitenlands() const;
  bool KwalificerendePartner() const;
  // The fiscal-partner mark of the VA computation.
  bool FiscaalPartner() const { return R().PartnerKeuze() == 1; }
  int32_t Wereld(TWereldPersoon persoon, TWereldKolom kolom, std::string_view naam) const {
    return Wereldcijfer(R(), persoon, kolom, naam);
  }

  // The writers by the element's local name; `als` false skips the fact,
  // the ...Altijd forms write zero or empty too.
  bool S(std::string_view naam, const std::string& waarde, bool als = true);
  bool I(std::string_view naam, long double waarde, bool als = true);
  bool IAltijd(std::string_view naam, long double waarde, bool als = true);
  bool J(std::string_view naam, const std::string& waarde, bool als = true);
  bool JAltijd(std::string_view naam, const std::string& waarde, bool als = true);
  // "j" or "n" from a test.
  bool JTest(std::string_view naam, bool test, bool als = true);
  bool JTestAltijd(std::string_view naam, bool test, bool als = true);
  // ddmmyyyy; a text that is not a calendar date fails the writer with a
  // message, so no date element carries an invalid date.
  bool D(std::string_view naam, const std::string& datum, bool als = true);
  bool P(std::string_view naam, long double waarde, bool als = true);
  // Amount items in order, each a fact of its element (I).
  struct TBedrag {
    std::string_view Naam;
    int32_t Item;
  };
  bool Bedragen(std::initializer_list<TBedrag> bedragen, bool als = true);
  // Each world figure of the person and column in order (I).
  bool Wereldcijfers(TWereldPersoon persoon, TWereldKolom kolom, std::initializer_list<std::string_view> namen,
                     bool als = true);

  // Opens and closes a tuple.
  bool Open(std::string_view tuple);
  bool Sluit(std::string_view tuple);
  // A tuple with its facts; without `metFeiten` it stays empty and the
  // builder drops it.
  template <class F>
  bool Tuple(std::string_view tuple, bool metFeiten, F feiten) {
    return Open(tuple) && (!metFeiten || feiten()) && Sluit(tuple);
  }

 private:
  std::string contextNaam_;
  const TVaBerichtBron& bron_;
};
