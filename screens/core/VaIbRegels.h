// The rules of the VA IB screen as functions of the client record: which
// controls of a page are shown and which can be edited, and the texts the
// screen derives (send status, phone, bank account, partner situation,
// C-return kind, the child's age, the credit marks, the premium days). The
// screen applies them; nothing here touches a window.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "store/record/KadRecord.h"

// The facts of the record that the rules read. The indicators are those the
// VA computation left in the record, so the rules follow its last run.
struct TVaIbFeiten {
  bool TypeLeeg = false;             // no client type
  bool Geboren1Januari = false;      // the birth date is 1 January
  bool PartnerGeboren1Januari = false;
  bool Buitenlands = false;          // non-resident taxpayer (5026 "j")
  bool PartnerVlag = false;          // a partner situation the computation counts (PartnerKeuze 1)
  bool KortingPartner = false;       // 5020: partner for the tax credits
  bool FiscaalPartner = false;       // 5022: fiscal (year) partner
  bool KeuzeJaarpartner = false;     // 5023: the year partnership can be chosen
  bool KwalificerendMetPartner = false;
  std::string Partnersituatie;       // 5021
  std::string AowAnw, WlzZvw;        // 5015, 5016
  bool BovenMaximumZvw = false;      // 5012 "j"
  int32_t TbsVrijstelling = 0;       // 1210
  int32_t Rendementsgrondslag = 0;   // 1302
  int32_t NietIngezetenModus = 0;    // the computation's non-resident case
};

TVaIbFeiten VaIbFeiten(const TKadConstView& r, int32_t nietIngezetenModus);

// The yield-base limits above which the partner shares cannot be edited.
constexpr int32_t VaIbGrensRendementsgrondslag = 101300;
constexpr int32_t VaIbGrensVrijstellingPartner = 63494;

// The state of one control (with its captions and "=" button) or of one row
// caption of a grid (Rij 0 and up).
struct TVaIbStand {
  std::string Control;
  int Rij = -1;
  bool Zichtbaar = true;
  bool Actief = true;
  friend bool operator==(const TVaIbStand&, const TVaIbStand&) = default;
};

// The controls of the page whose state depends on the record, each once.
std::vector<TVaIbStand> VaIbStanden(int pagina, const TVaIbFeiten& f);

// ---- Derived texts ----

// The top panel: the client type's text and the name (initials, prefix and
// surname, each followed by one blank before the next, nothing trimmed).
std::string VaIbTypeTekst(const std::string& soort);
std::string VaIbNaamTekst(const TKadConstView& r);

// Page 0: the bank-account notice, the chosen phone in parentheses, the send
// status and whether "-" is shown.
std::string VaIbBankTekst(const TKadConstView& r);
std::string VaIbTelefoonTekst(const TKadConstView& r);
std::string VaIbStatusTekst(int32_t status);
bool VaIbStatusWisbaar(int32_t status);
// Page 1: the partner-situation text and the C-return text.
std::string VaIbPartnersituatieTekst(const TKadConstView& r);
std::string VaIbCBiljetTekst(const TKadConstView& r);
// The radio item whose caption is drawn as the chosen answer: the index of the
// letter in the letters, -1 for none.
int VaIbGekozenItem(const std::string& letters, const std::string& antwoord);
// Page 7: the youngest child's age label from LeeftijdOp1Januari's result;
// a credit's mark from its computed amount and the client's answer.
std::string VaIbKindLeeftijdTekst(int32_t leeftijd);
std::string VaIbKortingTeken(int32_t berekend, const std::string& antwoord);
// Page 10: the days label of the AOW/Anw period: the liability days, and from
// age 64 the days of the AOW part before them.
std::string VaIbAowDagenTekst(int32_t dagen, int32_t leeftijd, int32_t dagenAowDeel);
std::string VaIbDagenTekst(int32_t dagen);
// The text of the confirmation before the send status is cleared.
std::string VaIbWisStatusVraag();

// The record's VA send status item and its values.
constexpr int32_t VaIbStatusItem = 1152;
