// The derived texts of the extension screen as pure functions of the record.
#include <gtest/gtest.h>

#include "framework/core/StrTypes.h"
#include "screens/core/UitstelRegels.h"
#include "store/tables/InspectieTabel.h"

namespace {

TEST(UitstelRegels, TypeAgeAndNameTexts) {
  // KlantSoortTekst tells through its result whether it knows the letter and writes the text
  // through its second argument. An empty letter is known and gives "Niet ingevuld"; "b" is not,
  // so the result is false and the argument keeps the caller's "vorige".
  struct Soort {
    const char* letter;
    bool heeft;
    const char* tekst;
  };
  for (const Soort& s : {Soort{"", true, "Niet ingevuld"}, Soort{"p", true, "Particulier"},
                         Soort{"d", true, "Dga of partner ondernemer"}, Soort{"v", true, "Vennootschap"},
                         Soort{"o", true, "Ondernemer (met winst)"}, Soort{"b", false, "vorige"}}) {
    std::string tekst = "vorige";
    EXPECT_EQ(KlantSoortTekst(s.letter, tekst), s.heeft) << s.letter;
    EXPECT_EQ(tekst, s.tekst) << s.letter;
  }
  struct Leeftijd {
    const char* datum;
    const char* tekst;
  };
  // The age is taken on 1 January 2022: born 15 June 1980 gives 2022 - 1980 = 42, less one because
  // the birthday is still to come, so 41. A date needs its eight digits, so the seven of "1506198"
  // count as not filled in.
  for (const Leeftijd& l : {Leeftijd{"15061980", "Lft. 1-1-22 = 41 jaar"}, Leeftijd{"", "(Niet ingevuld)"},
                            Leeftijd{"1506198", "(Niet ingevuld)"},
                            // An invalid age (born after the year, or over 120 years) is no age.
                            Leeftijd{"01012023", "(Niet ingevuld)"}, Leeftijd{"01011850", "(Niet ingevuld)"}})
    EXPECT_EQ(LeeftijdLabel(l.datum), l.tekst) << l.datum;

  TKadRecord r;
  r.Voornaam() = "J.";
  r.Achternaam() = "Jansen";
  r.Bedrijfsnaam() = "Jansen BV";
  r.KlantSoort() = "p";
  // Each part is followed by a space, even an empty one: without an infix two spaces stand before
  // the surname, and the last space stays at the end.
  EXPECT_EQ(KopNaam(r), "J.  Jansen ");
  r.Tussenvoegsel() = "de";
  EXPECT_EQ(KopNaam(r), "J. de Jansen ");
  // "b" takes the company name here although KlantSoortTekst has no text for it, so the two
  // functions know different letters.
  for (const char* soort : {"v", "b"}) {
    r.KlantSoort() = soort;
    EXPECT_EQ(KopNaam(r), "Jansen BV");
    EXPECT_TRUE(IsVpbNaw(soort));
  }
  EXPECT_FALSE(IsVpbNaw("o"));
}

TEST(UitstelRegels, BookYearTextForCompaniesOnly) {
  TKadRecord r;
  r.KlantSoort() = "v";
  r.BoekjaarBegin() = "01012021";
  r.BoekjaarEinde() = "31122021";
  EXPECT_EQ(BoekjaarTekst(r), "Boekjaar 01-01-2021 tm 31-12-2021");
  r.BoekjaarBegin() = "01072020";
  r.BoekjaarEinde() = "30062021";
  EXPECT_EQ(BoekjaarTekst(r), "* gebroken boekjaar * 01-07-2020 tm 30-06-2021");
  // The dates are still filled and IsVpbNaw accepts "b", yet no text comes out: here the letter
  // "v" is what gives the line.
  r.KlantSoort() = "b";
  EXPECT_EQ(BoekjaarTekst(r), "");
}

TEST(UitstelRegels, MediaAndTheLinkedFile) {
  const std::vector<std::string> lijst = MediumLijst();
  // An ASSERT, because the lines below index up to 11 and must not run on a shorter list.
  ASSERT_EQ(lijst.size(), 12u);
  EXPECT_EQ(lijst[0], "");
  EXPECT_EQ(lijst[3], "BAPI certificaten (vervallen!)");
  EXPECT_EQ(lijst[4], "BAPI pincode (vervallen!)");
  EXPECT_EQ(lijst[5], "Elektronisch (DigiPoort)");
  EXPECT_EQ(lijst[11], "Niet verzenden (Klant stuurt in)");
  // The index is a position in MediumLijst. Letters "e" and "d" share position 5, and "e" is
  // stored as "d"; the unknown "x" shows as the empty entry 0 but is stored unchanged, so showing
  // a record does not by itself lose its letter.
  struct Medium {
    const char* letter;
    int32_t index;
    const char* opgeslagen;
  };
  for (const Medium& m : {Medium{"", 0, ""}, Medium{"g", 1, "g"}, Medium{"e", 5, "d"}, Medium{"n", 4, "n"},
                          Medium{"d", 5, "d"}, Medium{"z", 11, "z"}, Medium{"x", 0, "x"}}) {
    EXPECT_EQ(MediumIndex(m.letter), m.index) << m.letter;
    EXPECT_EQ(OpgeslagenMedium(m.letter), m.opgeslagen) << m.letter;
  }
  for (auto [regeling, wijze] : std::vector<std::pair<const char*, const char*>>{
           {"e", "e"}, {"a", "e"}, {"p", "p"}, {"n", ""}, {"", ""}})
    EXPECT_EQ(VerzoekWijze(regeling), wijze) << regeling;

  // KortPad gives nothing for a bare file name, because there is no folder to show.
  // C:\Aangiften\12\Jansen.21 is 3 + 10 + 3 + 9 = 25 characters; a third digit in the folder makes
  // 26, and then only the drive and the file name remain. A drive without a backslash also ends
  // the folder part.
  struct Pad {
    const char* naam;
    const char* deel;
    const char* kort;
  };
  for (const Pad& p : {Pad{"Jansen.21", "Jansen.21", ""}, Pad{"C:\\Jansen.21", "Jansen.21", "C:\\Jansen.21"},
                       // 25 characters stay whole, 26 are shortened.
                       Pad{"C:\\Aangiften\\12\\Jansen.21", "Jansen.21", "C:\\Aangiften\\12\\Jansen.21"},
                       Pad{"C:\\Aangiften\\123\\Jansen.21", "Jansen.21", "C:\\ ..\\ Jansen.21"},
                       Pad{"C:\\Aangiften\\2021\\Klanten\\Jansen.21", "Jansen.21", "C:\\ ..\\ Jansen.21"},
                       Pad{"D:Jansen.21", "Jansen.21", "D:Jansen.21"}, Pad{"", "", ""}}) {
    EXPECT_EQ(BestandsDeel(p.naam), p.deel) << p.naam;
    EXPECT_EQ(KortPad(p.naam), p.kort) << p.naam;
  }
}

TEST(UitstelRegels, TaxOfficeSelections) {
  std::string laatste, eerste;
  InspectieTekst(96, laatste);
  InspectieTekst(1, eerste);
  // InspectieTekst counts offices from 1 and InspectieVoorkeuze from 0, so text 96 comes back as
  // 95. The three-character code in front decides, whatever name follows it.
  EXPECT_EQ(InspectieVoorkeuze(laatste), 95);
  // By the code alone, and by the code with another name.
  EXPECT_EQ(InspectieVoorkeuze(Trim(laatste.substr(0, 3))), 95);
  EXPECT_EQ(InspectieVoorkeuze(Trim(laatste.substr(0, 3)) + " Elders"), 95);
  // Without a code: the first office whose text contains the text.
  EXPECT_EQ(InspectieVoorkeuze(laatste.substr(4)), InspectieVoorkeuze(HoofdLetters(laatste.substr(4))));
  // No match gives 0, not a negative number as InspectieBijLetter can; 0 is also the position that
  // belongs to InspectieTekst(1).
  EXPECT_EQ(InspectieVoorkeuze("geen kantoor met deze naam"), 0);
  EXPECT_EQ(InspectieVoorkeuze("999 Nergens"), 0);
  // Type-ahead: the first office whose name starts at or after the letter.
  for (char c : {'a', 'H', 'z'}) {
    const int32_t i = InspectieBijLetter(c);
    if (i < 0) continue;
    std::string t;
    InspectieTekst(i + 1, t);
    // The name starts at position 4, after the code and a separator. The cast to unsigned char is
    // needed because toupper is undefined for a negative char.
    EXPECT_GE(std::toupper(static_cast<unsigned char>(t[4])), std::toupper(static_cast<unsigned char>(c))) << c;
    for (int j = 1; j <= i; ++j) {
      InspectieTekst(j, t);
      EXPECT_LT(std::toupper(static_cast<unsigned char>(t[4])), std::toupper(static_cast<unsigned char>(c))) << c;
    }
  }
  EXPECT_EQ(InspectieBijLetter(eerste[4]), 0);
}

// One row of the check lines: the record's fields, the error codes in the order they are added,
// the signals as a bit mask, and the lines expected in exactly this order.
struct MemoGeval {
  const char* naam;
  const char* regeling;
  const char* overig;
  const char* einde;
  bool verwijderd;
  std::vector<int32_t> codes;
  std::string opmerking;
  int32_t signalen;
  std::vector<std::string> regels;
};

TEST(UitstelRegels, TheRequestCheckLinesInOrder) {
  // The code texts come from UitstelFoutTekst itself, so the rows pin which lines appear and in
  // what order, not the wording of the codes.
  const std::string fout3 = UitstelFoutTekst(3, 2021), fout12 = UitstelFoutTekst(12, 2021);
  const std::string blokkeert = "Uitstelverzoek kan (door bovengenoemde fout[en]) nog niet worden ingediend";
  const std::string apart = "Kies bij Uitstelregeling voor Apart voor een boekjaar dat niet op 31-12 eindigt";
  // The order is deletion notice, codes ascending ({12, 3} comes out as 3, 12), the blocking line
  // with an empty line after it, advice on the scheme, remark, signals. Scheme "n" has codes but
  // no blocking line. A signal's line is left out when the remark already says it: "eerste
  // AANMANING" with signal 2 gives the remark alone.
  const std::vector<MemoGeval> gevallen = {
      {"nothing to say", "e", "n", "31122021", false, {}, "", 0, {}},
      {"broken book year, nvt", "e", "n", "30062021", false, {}, "", 0, {apart}},
      {"broken book year, individual", "e", "d", "30062021", false, {}, "", 0, {}},
      {"no book year", "e", "n", "", false, {}, "", 0, {}},
      {"paper without individual", "p", "n", "", false, {}, "", 0,
       {"Uitstel aanvragen op papier alleen mogelijk voor individueel uitstel"}},
      {"paper with individual", "p", "d", "", false, {}, "", 0, {}},
      {"apart with individual", "a", "d", "", false, {}, "", 0,
       {"Uitstelregeling \"Apart\" kan niet samengaan met Individueel uitstel"}},
      {"codes in order, then the block", "a", "n", "", false, {12, 3}, "", 0, {fout3, fout12, blokkeert, ""}},
      {"codes without the block for Niet", "n", "n", "", false, {3}, "", 0, {fout3}},
      {"deletion first", "e", "n", "30062021", true, {3}, "", 0,
       {" Record is gemarkeerd           ", " om te worden verwijderd.       ", " Opheffen = F6                  ",
        std::string(32, ' '), fout3, blokkeert, "", apart}},
      {"remark and signals in their order", "n", "n", "", false, {}, "Herinnering gestuurd", 1 | 2 | 4 | 128 | 256,
       {"Herinnering gestuurd", " AANMANING verzonden naar klant ", " Boekjaar in de terugkoppeling wijkt af ",
        " Klant in terugkoppeling niet gevonden ", " Aangifte op tijd verzonden, te laat ontvangen "}},
      {"every other signal", "n", "n", "", false, {}, "", 1 | 8 | 16 | 32 | 64,
       {" Herinnering verzonden naar klant ", " Uitstel verkregen maar niet aangevraagd ",
        " Aangifte niet verzonden maar wel ontvangen ", " Aangifte wel verzonden maar niet ontvangen ",
        " Klant zit in terugkoppeling ander kantoor "}},
      {"a reminder in the remark, any case", "n", "n", "", false, {}, "eerste AANMANING", 2, {"eerste AANMANING"}},
  };
  for (const MemoGeval& g : gevallen) {
    TKadRecord r;
    r.UitstelRegeling() = g.regeling;
    r.OverigUitstel() = g.overig;
    r.BoekjaarEinde() = g.einde;
    if (g.verwijderd) r.VerwijderTeken() = "*";
    TUitstelFoutSet fouten;
    for (int32_t c : g.codes) fouten.Voeg(c);
    EXPECT_EQ(UitstelMemoRegels(r, fouten, g.opmerking, g.signalen), g.regels) << g.naam;
  }
}

}  // namespace
