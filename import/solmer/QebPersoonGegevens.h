// The name and address of a person related to a participation or a
// shareholder of a corporate-tax return: the parent company and up to three
// persons, each written under its prefix ("Persoon1" + "_Adres").
#pragma once
#include <cstddef>
#include <cstdint>

#include "import/solmer/QebSchemaVelden.h"

// Status of a person's check.
enum : int32_t {
  QebPersoonNietGecontroleerd = 0,
  QebPersoonCompleet = 1,
  QebPersoonAdresOnvolledig = 2,
  QebPersoonLandOnbekend = 3,
};

// The persons of a participation and of a shareholder.
enum : std::size_t { QebMoederMij = 0, QebPersoon1 = 1, QebPersoon2 = 2, QebPersoon3 = 3 };

struct TQebPersoon {
  TQebTekst<255> Naam;
  TQebTekst<255> Adres;
  TQebTekst<255> Huisnummer;
  TQebTekst<255> Huisnummertoevoeging;
  TQebTekst<255> Plaats;
  TQebTekst<255> Land;
  TQebTekst<255> Postcode;  // from above 2018000
  int32_t Status = QebPersoonNietGecontroleerd;  // not stored

  static TQebVelden<TQebPersoon> Velden();
  void Wis();
  // All seven texts blank once trimmed.
  bool IsLeeg() const;
  // The seven texts of the other person; Status stays.
  void Kopieer(const TQebPersoon& ander);
  bool Lees(TQebReader& lezer);
};

struct TPersoonGegevens : TQebPersoon {};   // of a participation
struct TAPersoonGegevens : TQebPersoon {};  // of a shareholder

// A person without name stays untouched. Otherwise Status := complete when
// street, place and country are filled and the country is a known code (NLD
// allowed, empty not), country unknown when only the code is refused, address
// incomplete when one of the three is empty. The person's code is not changed.
void ControleerPersoon(TQebPersoon& persoon);

// The table entry of text Veld of person K of a row that holds its persons in
// Personen; the row's empty test leaves it to the person's own.
template <class Rij, std::size_t K, TQebTekst<255> TQebPersoon::*Veld>
constexpr TQebVeld<Rij> QebPersoonVeld(const char* naam, TQebPoort poort) {
  return {naam, TQebVeldSoort::Tekst, 255, poort,
          [](Rij& r, TQebReader& l) { r.Personen[K].*Veld = l.ReadString(); },
          [](Rij& r) { r.Personen[K].*Veld = TQebTekst<255>{}; }, nullptr};
}

// The seven values of person K under `prefix` in a row: present in files
// above 2017000, the postcode above 2018000.
#define QEB_PERSOON_VELDEN(Rij, K, prefix)                                                    \
  QebPersoonVeld<Rij, K, &TQebPersoon::Naam>(prefix "_Naam", Boven(2017000)),                          \
      QebPersoonVeld<Rij, K, &TQebPersoon::Adres>(prefix "_Adres", Boven(2017000)),                    \
      QebPersoonVeld<Rij, K, &TQebPersoon::Huisnummer>(prefix "_Huisnummer", Boven(2017000)),          \
      QebPersoonVeld<Rij, K, &TQebPersoon::Huisnummertoevoeging>(prefix "_Huisnummertoevoeging",     \
                                                                 Boven(2017000)),                      \
      QebPersoonVeld<Rij, K, &TQebPersoon::Plaats>(prefix "_Plaats", Boven(2017000)),                  \
      QebPersoonVeld<Rij, K, &TQebPersoon::Land>(prefix "_Land", Boven(2017000)),                      \
      QebPersoonVeld<Rij, K, &TQebPersoon::Postcode>(prefix "_Postcode", Boven(2018000))
