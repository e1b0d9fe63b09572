// TModelC: the ships of a corporate-tax return under the tonnage regime, with
// the list's own header values before the rows. The computation fills the
// columns Tarief, Winst and AantalDagen and the header's TotaalWinst. After
// reading the list holds its filled rows followed by one empty row.
#pragma once
#include <cstdint>

#include "import/solmer/QebSchemaLijst.h"
#include "import/solmer/QebSchemaVelden.h"

struct TModCData {
  TQebTekst<255> NaamSchip;
  int32_t Tonnage = 0;  // net tonnage
  long double PercDeelname = 0;
  TQebTekst<9> Periode;  // ddmm-ddmm
  long double Tarief = 0;  // daily amount, computed
  long double Winst = 0;   // computed
  int32_t AantalDagen = 0;  // computed
  TQebTekst<1> Indic;
  TQebTekst<3> Landcode;

  static TQebVelden<TModCData> Velden();
  void Wis();
  // Name, country and period blank, tonnage and participation zero; the
  // computed columns and Indic do not count.
  bool IsLeeg() const;
  bool Lees(TQebReader& lezer);
};

class TModelC : public TQebSchemaLijst<TModCData, TQebLijstBasis::KorObjectList> {
 public:
  // A new list holds one empty row.
  TModelC() { NieuweRegel(); }

  // The header, before the rows.
  TQebTekst<1> JnModelC;  // the tonnage regime applies
  TQebTekst<1> OudAntwoord;
  long double OudBedrag1 = 0;
  long double OudBedrag2 = 0;
  long double TotaalWinst = 0;
  long double ExtraBedrag1 = 0;
  long double ExtraBedrag2 = 0;
  long double ExtraBedrag3 = 0;
  long double ExtraBedrag4 = 0;
  static TQebVelden<TModelC> KopVelden();

  // The empty rows removed, then one empty row appended.
  void Opschonen();
  // The header shape: the rows cleared, the header values of the file's
  // version, n and n rows, then Opschonen.
  bool Lees(TQebReader& lezer);
};
