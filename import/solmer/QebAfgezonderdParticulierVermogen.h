// TApv: the separated private assets of a corporate-tax return. After
// reading the list holds its filled rows followed by one empty row.
#pragma once
#include <string>

#include "import/solmer/QebSchemaLijst.h"
#include "import/solmer/QebSchemaVelden.h"

struct TApvData {
  TQebTekst<255> NaamApv;
  TQebTekst<255> RechtsvormApv;
  TQebTekst<3> Landcode;
  TQebTekst<1> IsOnderneming;
  TQebTekst<255> activiteitenond;
  TQebTekst<1> IsAandeelhouder;
  TQebTekst<1> HeeftTransacties;
  TQebTekst<1> MoestWinstbelastingBetalen;
  TQebTekst<255> ActiviteitenEngOnd;
  TQebTekst<1> IsVermogenIngebracht;
  TQebTekst<255> RechtsvormEngAPV;

  // Not stored: set by the computation's check of the row.
  std::string Foutmelding;
  TQebTekst<1> LandMarkering;  // "?" for a country code not accepted
  bool Fout = false;

  static TQebVelden<TApvData> Velden();
  void Wis();
  // Name, country and legal form blank.
  bool IsLeeg() const;
  bool Lees(TQebReader& lezer);
};

class TApv : public TQebSchemaLijst<TApvData, TQebLijstBasis::KorObjectList> {
 public:
  // A new list holds one empty row.
  TApv() { NieuweRegel(); }
  // The empty rows removed, then one empty row appended.
  void Opschonen();
  // The count shape: the rows cleared, n and n rows, then Opschonen.
  bool Lees(TQebReader& lezer);
};
