// The layout rules of the "VA VPB" screen as functions of a company record:
// what the pages show, enable and make editable, the clearing of a currency
// that no longer applies and the choice of a currency from the list.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "store/record/KadRecord.h"

// The send status of the VA (1 sent, 2 waiting for the acknowledgement, 3 failed).
constexpr int32_t VaStatusItem = 1152;
// The answer whether the functional-currency scheme applies, the book years
// need not connect; the currency code; the factor and the average rate.
constexpr int32_t VaVpbValutaVraag = 5014;
constexpr int32_t VaVpbBoekjarenLos = 5056;
constexpr int32_t VaVpbValutaCode = 2004;
constexpr int32_t VaVpbValutaFactor = 6006;
constexpr int32_t VaVpbKoers = 6011;

// The edit state of the currency cells.
struct TValutaCellen {
  bool CodeBewerkbaar = false;
  bool FactorBewerkbaar = false;
  bool KoersBewerkbaar = false;
  // "h Belastbare grondslag ..." with its amount, the c/d remark, the two marks.
  bool Opmerking = false;
  // "Zie Help voor toevoegen/gebruik functionele valuta".
  bool HelpValuta = false;
  // "1 " + code + " = " (the picture shown with it), empty without a code.
  std::string Eenheid;
};

struct TVaVpbIndeling {
  // Page "Vragen vooraf".
  bool UitstelBoekjaarZichtbaar = false;  // labels, grid and error list
  std::vector<std::string> UitstelFouten;
  std::vector<std::string> VaFouten;
  std::vector<std::string> BoekjaarNotitie;
  std::string StatusTekst;
  bool StatusZichtbaar = false;
  bool WisStatusKnop = false;
  // "Verwachte aanslag VPB gebroken boekjaar " in place of the regular one.
  bool GebrokenBoekjaar = false;
  // Page "Schatting".
  bool ValutaLabelsAan = false;  // the labels of the currency cells enabled
  bool ValutaZichtbaar = false;  // combo box, cells, unit label and picture
  TValutaCellen Cellen;
  int32_t ValutaKeuze = -1;      // the combo box's entry; -1 no selection
  // Both pages.
  std::string Naam;
  std::string Aanvrager;  // the first 35 characters of the name
  std::string Aangiften;
  bool GeenKlanttype = false;
};

// "Verzonden ", "Wacht op ontvangstbevestiging ", "Verzending niet gelukt " or "Onbekend ".
std::string VaVpbStatusTekst(int32_t status);

// The currency cells for the record's answer and code: only under "j" can
// anything be edited; the code and the factor of "Andere (specificeer)" (a
// code not in the list, "XXX" included), the rate once a code is filled.
TValutaCellen VaVpbValutaCellen(const TKadConstView& record);

// The whole layout of both pages for the record as it is.
TVaVpbIndeling VaVpbIndeling(const TKadConstView& record);

// Without the scheme (an answer other than "j", empty included) a currency
// code and factor entered earlier are cleared and the document is marked
// changed; true when something was cleared.
bool WisValutaZonderRegeling(TKadRecord& record);

// The currency of list entry `index` (0 - 31) chosen: its code and factor
// stored; another index changes nothing.
void KiesValuta(TKadRecord& record, int32_t index);
