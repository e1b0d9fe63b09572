// TDeelneming: the participations of a corporate-tax return with their
// values, benefits, acquisitions and disposals, the low-taxed participations
// and the hidden distributions with up to four related persons. Bereken tidies
// the rows, marks the faulty ones and computes the list's totals.
#pragma once
#include <array>
#include <cstdint>

#include "import/solmer/QebPersoonGegevens.h"
#include "import/solmer/QebSchemaLijst.h"
#include "import/solmer/QebSchemaVelden.h"

class TDeelneming;

struct TDeelnemingData {
  int32_t Volgnummer = 0;
  TQebTekst<255> Guid;
  TQebTekst<255> Naam;
  TQebTekst<255> Finum;
  TQebTekst<255> Plaats;
  TQebTekst<40> Land;
  long double Aandeel = 0;
  long double Nominal = 0;
  long double Opgeoffer = 0;
  long double Waardering = 0;
  long double xVoordelenBelast = 0;
  long double VoordelenOnbelast = 0;
  long double Voordelen = 0;
  long double Vordering = 0;
  long double Schuld = 0;
  long double RenteVorderingOntvangen = 0;
  long double RenteSchuldBetaald = 0;
  TQebTekst<1> IsGevoegd;
  TQebTekst<1> IsVerworven;
  TQebTekst<1> IsVervreemd;
  TQebTekst<1> IsLiquideerd;
  TQebTekst<1> IsToepasing13a;
  TQebTekst<1> IsLaagbelaste;
  TQebTekst<255> DatumVoeging;
  TQebTekst<255> DatumOntvoeging;
  long double Worv_PcAndeel = 0;
  long double Worv_Nominal = 0;
  long double Worv_Opgeofferd = 0;
  TQebTekst<1> Worv_IsVanPersoon;
  long double Vremd_PcAndeel = 0;
  long double Vremd_Nominal = 0;
  long double Vremd_Oprengst = 0;
  TQebTekst<1> Vremd_IsVanPersoon;
  TQebTekst<255> Liq_Datum;
  long double Liq_Verlies = 0;
  long double T13a_Waarde = 0;
  TQebTekst<1> T13a_IsGedald;
  long double T13a_WaardeMutatie = 0;
  long double Laag_Brutering = 0;
  TQebTekst<1> Laag_IsEU;
  TQebTekst<1> Laag_IsBrutering;
  TQebTekst<1> Laag_IsAfwijk;
  TQebTekst<1> IsVerkapt_dividend;
  TQebTekst<255> HeeftVoordeelLatenOntgaan;  // "j"/"n" in a long text
  TQebTekst<255> Adres;
  TQebTekst<255> Huisnummer;
  long double Worv_Kosten = 0;
  long double Vremd_Kosten = 0;
  long double Worv_bruto = 0;   // computed
  long double Vremd_bruto = 0;  // computed
  long double OmVangVerkapt = 0;
  TQebTekst<255> RedenVerkapteUitkering1;
  TQebTekst<255> RedenVerkapteUitkering2;
  TQebTekst<255> RedenVerkapteUitkering3;
  // The parent company and persons 1 to 3.
  std::array<TPersoonGegevens, 4> Personen{};
  TQebTekst<255> HuisnummerToevoeging;
  TQebTekst<255> Postcode;
  TQebTekst<255> EngRedenVerkapteUitkering1;
  TQebTekst<255> EngRedenVerkapteUitkering2;
  TQebTekst<255> EngRedenVerkapteUitkering3;
  long double Laag_Kosten = 0;
  long double Laag_winstbelasting = 0;
  long double Laag_WinstbelastingVorigJaar = 0;

  bool Fout = false;  // not stored: set by Bereken
  TDeelneming* Lijst = nullptr;

  static TQebVelden<TDeelnemingData> Velden();
  void Wis();
  // Every stored value empty or zero, the persons empty; the sequence number,
  // the key, the addition, the computed benefits and gross amounts and most
  // answers are not looked at.
  bool IsLeeg() const;
  // Named, with a valid fiscal number, or else a known place and country.
  bool IsCompleet() const;
  // Still held at the end of the year: not empty, not disposed of without
  // value left, not liquidated. An acquisition of the year is emptied.
  bool BlijftInBezit();
  // Every stored value and the persons' texts; list, Fout and the persons'
  // Status stay.
  void Kopieer(const TDeelnemingData& ander);
  bool Lees(TQebReader& lezer);
};

class TDeelneming : public TQebSchemaLijst<TDeelnemingData, TQebLijstBasis::KorObjectList> {
 public:
  // Stored after the rows, from above 2008004.
  long double NominOntvangenRente = 0;
  long double OpgeofBetaaldeRente = 0;
  long double Balans = 0;
  long double xVoordel = 0;  // not summed: zero after Bereken
  long double Schuld = 0;
  long double Vordering = 0;
  // Not stored.
  long double TotaalVoordelen = 0;
  long double TotaalLiquidatieverlies = 0;
  long double TotaalVoordelenLaagbelast = 0;
  long double TotaalBrutering = 0;
  static TQebVelden<TDeelneming> Totalen();

  // The trailer shape: the rows cleared, n and n rows, then the stored totals
  // of the file's version. False when a row gives false.
  bool Lees(TQebReader& lezer);
  // Tidies every row, sets its Fout and its persons' Status, and sums the
  // complete rows into the totals.
  void Bereken();
};
