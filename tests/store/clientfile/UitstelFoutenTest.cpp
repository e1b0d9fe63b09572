/*
 * Checks the set of error codes, the Dutch text of a code, and the book-year rules that fill the
 * set. The rules turn a begin and an end written as ddmmyyyy, with flags for "Apart" and VA, into
 * codes in a TUitstelFoutSet; UitstelFoutTekst turns a code and a year into a message. The last
 * two tests use the record-level checks, which take the same inputs from a TKadRecord or from the
 * global Kad.
 */
#include "store/clientfile/UitstelFouten.h"

#include <gtest/gtest.h>

#include "platform/core/Checked.h"
#include "store/clientfile/BoekjaarControle.h"
#include "store/record/KadRecord.h"

namespace {

using Codes = std::vector<int32_t>;

// Codes 34 and 39 share byte 4: 34 sets bit 2 (0x04) and 39 sets bit 7 (0x80), together 0x84. Five
// bytes hold codes 0 to 39, so 40 and -1 throw instead of reaching outside the array.
TEST(UitstelFoutSet, CodeCIsBitCMod8OfByteCDiv8) {
  TUitstelFoutSet f;
  EXPECT_TRUE(f.Leeg());
  for (int32_t c : {0, 9, 34, 39}) f.Voeg(c);
  EXPECT_EQ(f.Bytes(), (std::array<uint8_t, 5>{0x01, 0x02, 0x00, 0x00, 0x84}));
  EXPECT_EQ(f.Codes(), (Codes{0, 9, 34, 39}));
  EXPECT_TRUE(f.Bevat(34));
  EXPECT_FALSE(f.Bevat(33));
  EXPECT_THROW(f.Voeg(40), platform::ERangeError);
  EXPECT_THROW(f.Bevat(-1), platform::ERangeError);
  f.Wis();
  EXPECT_TRUE(f.Leeg());
}

struct TTekstGeval {
  int32_t code;
  int32_t jaar;
  const char* tekst;
};

// The year selects the wording as well as the years filled in: code 16 speaks of the extension for
// 2021 and of VA-VpB for 2022. A code without a text yields a fallback with its number.
TEST(UitstelFoutTekst, EveryCodeWithTheTextsOfItsYear) {
  const TTekstGeval gevallen[] = {
      {1, 2021, "Onjuist fiscaal nummer"},
      {2, 2022, "Naam niet ingevuld"},
      {3, 2021, "Voormalige klant: heractiveer voor uitstel"},
      {9, 2021, "Uitstel op papier"},
      {11, 2021, "Niet in uitstelregeling"},
      {13, 2021, "Fout in gegevens schatting"},
      {14, 2021, "Begin boekjaar uitstel in vorig bel.jaar. Gebruik TAL2021"},
      {15, 2021, "C biljet: EINDE boekj. moet 2021 zijn"},
      {16, 2021, "Begin boekjaar uitstel moet 2021 zijn"},
      {16, 2022, "Begin boekjaar VA-VpB moet 2022 zijn"},
      {17, 2022, "Begin boekjaar VA-VpB moet 1e dag vd maand zijn"},
      {18, 2021, "Einde boekjaar uitstel moet laatste dag maand zijn"},
      {19, 2021, "Begin boekjaar uitstel foutief ingevuld"},
      {20, 2022, "Einde boekjaar VA-VpB foutief ingevuld"},
      {22, 2021, "Lang jr + eind = dec 2022 moet Apart zijn"},
      {23, 2021, "Einde boekjaar voor december 2021; uitstelregeling moet 'Apart' zijn"},
      {24, 2021, "Boekjaar duurt 2 jaar; uitstelregeling moet 'Apart' zijn"},
      {25, 2022, "Begin of einde boekjaar VA-VpB niet ingevuld"},
      {26, 2021, "Boekjaar uitstel: einde ligt voor begin"},
      // Code 27 names the range that its rule tests.
      {27, 2021, "Boekjaar uitstel ligt niet tussen 1 januari 2021 en 31 oktober 2023"},
      {27, 2022, "Boekjaar VA-VpB ligt niet tussen 1 januari 2022 en 30 december 2024"},
      {28, 2022, "Boekjaar VA-VpB is langer dan 2 jaar minus 1 dag"},
      {29, 2021,
       "Bij het aanvragen van Aanvullend uitstel moet de motivatie zijn ingevuld; klik daarvoor op [=]-knop."},
      {30, 2021, "Bij afmelden moet uitstel wel eerst zijn verkregen"},
      {34, 2022, "Boekjaar Va-Vpb sluit niet aan op boekjaar uitstel"},
      {0, 2021, "Onbekende fout (0)"},
      {21, 2021, "Onbekende fout (21)"},
      {200, 2021, "Onbekende fout (200)"},
  };
  for (const auto& g : gevallen) EXPECT_EQ(UitstelFoutTekst(g.code, g.jaar), g.tekst) << g.code << "/" << g.jaar;
}

// ---- Book years ----

struct TBoekjaarGeval {
  const char* begin;
  const char* einde;
  bool apart;
  bool vaVpb;
  Codes codes;
};

// Code 28 ends the checks: 29-02-2020 to 28-02-2022 gives 28 alone, while an end one day earlier
// gives 14 and 27. The limit is begin plus two years minus two days, so a begin of 01-11-2021
// allows 30-10-2023 and the row ending 31-10-2023 is too long. The "Apart" rules need their flag:
// 01-01-2021 to 30-06-2021 gives 23 with it and nothing without.
TEST(ControleerBoekjaar, TheRulesOfBothKindsOfBookYear) {
  const TBoekjaarGeval gevallen[] = {
      // Extension book years.
      {"01012021", "31122021", false, false, {}},
      {"01072021", "30062022", false, false, {}},
      {"", "31122021", false, false, {25}},
      {"01012021", "", false, true, {25}},
      {"31121999", "31122021", false, false, {19}},
      {"01012021", "31121999", false, false, {20}},
      {"01072021", "30062021", false, false, {26}},
      {"01012020", "31122020", false, false, {14, 27}},
      {"01012021", "31122023", false, false, {28}},
      // The limit for this begin is 30-12-2022.
      {"01012021", "30122022", false, false, {}},
      {"01012021", "31122022", false, false, {28}},
      // A begin of 29 February counts as 1 March two years on, minus two days.
      {"29022020", "27022022", false, false, {14, 27}},
      {"29022020", "28022022", false, false, {28}},
      {"01012022", "31122022", false, false, {16}},
      {"01112021", "31102023", false, false, {28}},
      {"01022022", "31102023", false, false, {16}},
      {"01022022", "01112023", false, false, {16, 27}},
      // The "Apart" rules.
      {"01012021", "30122022", true, false, {22}},
      {"01012021", "30062021", true, false, {23}},
      {"01012021", "31122021", true, false, {}},
      {"01012021", "30062021", false, false, {}},
      // VA corporate-tax book years.
      {"01012022", "31122022", false, true, {}},
      {"01012023", "30122024", false, true, {19}},
      {"01012022", "30122023", false, true, {}},
      {"01012021", "31122021", false, true, {27}},
      {"01022023", "31122024", false, true, {27, 19}},
      {"01012022", "01012022", false, true, {}},
      // The length rule comes before the range: the whole range is too long a book year.
      {"01012022", "30122024", false, true, {28}},
      {"01012022", "31122024", false, true, {28}},
      // The VA rules never apply the extension's year tests.
      {"01072022", "30062023", true, true, {}},
      // A text that is no date is filled in wrongly.
      {"31022021", "31122021", false, false, {19}},
      {"01012021", "1234", false, false, {20}},
  };
  for (const auto& g : gevallen) {
    TUitstelFoutSet f;
    f.Voeg(5);  // cleared first
    ControleerBoekjaar(g.begin, g.einde, g.apart, g.vaVpb, f);
    Codes verwacht = g.codes;
    // Codes() returns the codes in ascending order, while a row such as {27, 19} is written in
    // another order.
    std::sort(verwacht.begin(), verwacht.end());
    EXPECT_EQ(f.Codes(), verwacht) << g.begin << ".." << g.einde << " apart " << g.apart << " va " << g.vaVpb;
  }
}

// Code 23 appears here only with the mark in the record, scheme "e" and a true second argument
// together; the calls switch these one at a time. The same set is passed on, so an empty result
// also shows that the previous code was cleared.
TEST(ControleerBoekjaar, TheApartRulesOfARecordNeedItsMarkTheSchemeAndTheCheck) {
  TKadRecord r;
  r.BoekjaarBegin() = "01012021";
  r.BoekjaarEinde() = "30062021";
  r.UitstelRegeling() = "e";
  TUitstelFoutSet f;
  ControleerBoekjaarUitstelVpb(r, true, f);
  EXPECT_TRUE(f.Leeg());
  // The mark is the one-character text at its offset.
  r.Data()[ApartRegelsOffset] = 1;
  r.Data()[ApartRegelsOffset + 1] = 'j';
  ControleerBoekjaarUitstelVpb(r, true, f);
  EXPECT_EQ(f.Codes(), (Codes{23}));
  ControleerBoekjaarUitstelVpb(r, false, f);
  EXPECT_TRUE(f.Leeg());
  r.UitstelRegeling() = "a";
  ControleerBoekjaarUitstelVpb(r, true, f);
  EXPECT_TRUE(f.Leeg());
}

// The VA year has to begin on the day after the extension year ends: 31-12-2021 goes with
// 01-01-2022, and 01-02-2022 gives 34. The rule is skipped when choice 5056 is "j" or the
// extension end is empty.
TEST(ControleerBoekjaar, TheVaBookYearMustFollowTheExtensionBookYear) {
  struct TGeval {
    const char* uitstelEinde;
    const char* vaBegin;
    const char* nvt;
    Codes codes;
  };
  const TGeval gevallen[] = {
      {"31122021", "01012022", "", {}},
      {"31122021", "01022022", "", {34}},
      {"31122021", "01022022", "j", {}},
      {"", "01022022", "", {}},
      {"30062022", "01072022", "", {}},
      // An extension end that is no date cannot connect.
      {"31132021", "01012022", "", {34}},
  };
  for (const auto& g : gevallen) {
    // ControleerBoekjaarVaVpb reads the global Kad, so a fresh record keeps the fields of the
    // previous row out.
    Kad = TKadRecord();
    Kad.BoekjaarEinde() = g.uitstelEinde;
    Kad.VaBoekjaarBegin() = g.vaBegin;
    Kad.VaBoekjaarEinde() = "31122022";
    Kad.VaKeuze(5056) = g.nvt;
    TUitstelFoutSet f;
    ControleerBoekjaarVaVpb(f);
    EXPECT_EQ(f.Codes(), g.codes) << g.uitstelEinde << " " << g.vaBegin;
  }
  // The VA book year's own codes come first.
  Kad = TKadRecord();
  Kad.BoekjaarEinde() = "31122021";
  Kad.VaBoekjaarBegin() = "01012021";
  Kad.VaBoekjaarEinde() = "31122021";
  TUitstelFoutSet f;
  ControleerBoekjaarVaVpb(f);
  // A begin of 01-01-2021 lies before 1 January 2022, hence 27, and is not the day after
  // 31-12-2021, hence 34. The connection rule adds to the set without clearing it.
  EXPECT_EQ(f.Codes(), (Codes{27, 34}));
  Kad = TKadRecord();
}

}  // namespace
