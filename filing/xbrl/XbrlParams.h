// TXParams: what a sender tells the XBRL builder about one message: the return
// kind, the fiscal numbers, the period and the switches of the build; and which
// fiscal number and party a cube letter stands for.
#pragma once
#include <cstdint>
#include <string>

class TXParams {
 public:
  explicit TXParams(uint8_t aangifteSoort) : AangifteSoort(aangifteSoort) {}

  uint8_t AangifteSoort;      // return kind 1..21
  std::string Finum;          // declarant (BSN or RSIN)
  std::string FinumPartner;   // fiscal partner; empty when there is none
  std::string Valuta;         // alternative currency code; empty = euro only
  std::string BeginDatum;     // yyyy-mm-dd (MakeXBRLDate)
  std::string EindDatum;
  std::string DitJaar;        // 4 characters after trimming
  std::string VolgJaar;
  uint8_t KeyMode = 0;        // fact order: 0, 1 or 2
  bool CheckIngevuld = false; // report empty values in Meldingen
  int16_t Generatie = 1;      // layout generation of kind 7

  // The identifier of a cube letter's contexts; raises platform::Exception for
  // the subsidiary letters and unknown letters.
  std::string GiveFinum(char letter) const;
  // Party 1 Declarant, 2 Partner, 3 Company, 4 HoldingCompany, 5 SubsidiaryCompany;
  // raises platform::Exception for an unknown letter.
  int GiveParty(char letter) const;
};
