// One item of the code table of the annual accounts, as the return import
// fills it (code, caption, help text, search words, type, grid columns), and
// the card box reads which of a card's fields it shows. Plain data without
// any window, so the import can share it.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/ShortString.h"

// A value an item refers to; the import gives it its contents.
struct TCodeWaarde {
  std::string Tekst;
};

// The one empty value every new item's references point to.
extern const TCodeWaarde LegeCodeWaarde;

// The members in their order; InitCode gives each the value in its comment,
// members marked "kept" it leaves as they are.
struct TCode {
  uint8_t Soort = 0;                                // 0; 3: the card box shows its amounts in natural order
  platform::ShortString<7> Code1, Code2, Code3;     // empty
  platform::ShortString<10> Code4;                  // empty
  std::string Omschrijving, Hulptekst, Zoekwoorden, Tekst4;  // empty
  std::string Tekst5;                               // kept
  std::string Tekst6;                               // one character 0
  int32_t Getal1 = 0;                               // 0
  // Headers and show flags of the card's further texts and its one-character text.
  std::string Kop1;                                 // empty
  uint8_t ToonTekst1 = 0;                           // 0
  std::string Kop2;                                 // empty
  uint8_t ToonTekst2 = 0;                           // 0
  int32_t Getal2 = 0;                               // 0
  std::string Kop3;                                 // empty
  uint8_t ToonTekst3 = 0;                           // 0
  std::string Kop4;                                 // empty
  uint8_t ToonKarakter = 0;                         // 0
  int32_t Getal3 = 0;                               // 0
  std::array<int16_t, 19> Kolommen{};               // all 0
  std::array<uint8_t, 18> ToonBedrag{};             // all 0: the amount slots the card box shows
  std::array<const TCodeWaarde*, 18> Waarden{};     // all the shared empty value
  std::array<uint8_t, 18> Bytes2{};                 // all 0
  std::array<uint8_t, 18> Blok1{};                  // kept
  std::array<uint8_t, 18> Bytes3{};                 // all 0
  uint8_t Byte6 = 0;                                // 0
  std::array<uint8_t, 18> Blok2{};                  // kept
  std::string Tekst11;                              // empty
  uint8_t Byte7 = 0;                                // 0
  uint8_t Byte8 = 0;                                // 100
  std::string Tekst12, Tekst13;                     // empty
  std::array<uint8_t, 18> Blok3{};                  // kept
  uint8_t Byte9 = 0;                                // 0
  std::array<uint8_t, 18> Blok4{};                  // kept
  int32_t Getal4 = 0;                               // 0
  int32_t Getal5 = 0;                               // 1
  std::array<uint8_t, 18> Blok5{};                  // kept
  uint8_t Byte10 = 0;                               // 0
  int32_t Getal6 = 0;                               // 0
  uint8_t Byte11 = 0;                               // 0
};

void InitCode(TCode& code);
