// TAandeelList: the shareholders of a corporate-tax return with their holding,
// interest, debts and receivables, remarks, informal capital with up to four
// related persons, and the dividend paid to them. Files before 2009001 hold
// the address on one line ("adres2008"), split on reading.
#pragma once
#include <array>
#include <cstdint>

#include "import/solmer/QebPersoonGegevens.h"
#include "import/solmer/QebSchemaLijst.h"
#include "import/solmer/QebSchemaVelden.h"

struct TAandeelData {
  int32_t Volgnummer = 0;
  TQebTekst<255> Naam;
  TQebTekst<255> FiscNumAandeelhouder;
  TQebTekst<1> xIdentDigra;
  TQebTekst<255> Woonplaats;
  TQebTekst<40> Landcode;
  TQebTekst<255> adres2008;  // older files only; empty once read
  TQebTekst<255> StraatNaam;
  TQebTekst<255> HuisNum;
  TQebTekst<255> ToevNum;
  long double TotaalBezit = 0;
  long double NominaleWaarde = 0;
  long double Pref = 0;
  long double Prior = 0;
  long double Perc = 0;
  long double BetaaldeRente = 0;
  long double OntvangenRente = 0;
  long double Schuld = 0;
  long double Vordering = 0;
  long double xVergoed = 0;
  long double xInformeel = 0;
  long double NomW_bj = 0;
  TQebTekst<8> xDatum;
  TQebTekst<255> Opmerking1;
  TQebTekst<255> Opmerking2;
  TQebTekst<255> opmerking3;
  TQebTekst<255> Remark1;
  TQebTekst<255> Remark2;
  TQebTekst<255> Remark3;
  TQebTekst<255> IsInformeel;
  TQebTekst<255> IsCooperatie;
  TQebTekst<255> HeeftVoordeelvanAandeelhouder;
  long double OmVangInformeelKapitaal = 0;
  TQebTekst<255> RedenInformeelKapitaal1;
  TQebTekst<255> RedenInformeelKapitaal2;
  TQebTekst<255> RedenInformeelKapitaal3;
  // The parent company and persons 1 to 3.
  std::array<TAPersoonGegevens, 4> Personen{};
  TQebTekst<255> Postcode;
  TQebTekst<255> EngRedenInformeelKapitaal1;
  TQebTekst<255> EngRedenInformeelKapitaal2;
  TQebTekst<255> EngRedenInformeelKapitaal3;
  long double Dividendaandeelhouder = 0;

  static TQebVelden<TAandeelData> Velden();
  void Wis();
  // The identifying texts, remarks, answers and reasons of length 0, the
  // amounts zero and the persons empty; the sequence number, the
  // identification code, the one-line address, the compensation, the informal
  // amount and the date are not looked at.
  bool IsLeeg() const;
  // Every stored value and the persons' texts, except the answer
  // HeeftVoordeelvanAandeelhouder and the dividend, which keep their own.
  void Kopieer(const TAandeelData& ander);
  // The values of the file's version; from a file before 2009001 the one-line
  // address split into street, number and addition, else that address emptied.
  bool Lees(TQebReader& lezer);
};

// Not empty: the computation's test of a shareholder.
bool IsIngevuld(const TAandeelData& rij);

class TAandeelList : public TQebSchemaLijst<TAandeelData, TQebLijstBasis::KorObjectList> {
 public:
  // A new list holds one empty row.
  TAandeelList() { NieuweRegel(); }
  // The count shape: the list cleared, n and n rows.
  bool Lees(TQebReader& lezer);
  // The empty rows removed, then one empty row appended.
  void Opschonen();
  // Tidies the filled rows: the fiscal number trimmed and, as a citizen
  // number, padded to nine digits; the country code upper-cased; negative
  // informal capital and dividend cut to 0; the persons checked.
  void Bereken();
};
